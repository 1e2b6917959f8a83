#pragma once

#include <QString>

// Where the per-user settings live; the wizard's application object uses the
// same names, so the command line and the wizard share Ports/COMn.
namespace AppSettings {
inline const QString kOrganisation = QStringLiteral("Local AppWizard-Generated Applications");
inline const QString kApplication = QStringLiteral("Quorvel Upgrade Wizard");

// Why the settings cannot be read, worded (the path raw): "the settings
// cannot be read (/home/ann/.config/.../Quorvel Upgrade Wizard.conf: not a
// regular file)"; empty when they can (none at all counts as readable).
// QSettings opens its files as they are, and a FIFO in a file's place would
// keep it waiting for a writer for ever: look here first, and use no
// QSettings for them while this says why not.
QString Unreadable();

// The folder of the state the programs keep (the upgrade history, the COM
// numbers): $XDG_STATE_HOME/pelagor, or ~/.local/state/pelagor when that is
// unset or not an absolute path.
QString StateFolder();

// The bench's name for the record of every upgrade, the setting
// Bench/Station; empty when it is not set (or the settings cannot be read).
QString Station();
} // namespace AppSettings
