#pragma once

#include <QString>

// Where the per-user settings live; the wizard's application object uses the
// same names, so the command line and the wizard share Ports/COMn.
namespace AppSettings {
inline const QString kOrganisation = QStringLiteral("Local AppWizard-Generated Applications");
inline const QString kApplication = QStringLiteral("Quorvel Upgrade Wizard");
} // namespace AppSettings
