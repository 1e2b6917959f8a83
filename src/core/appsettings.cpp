#include "core/appsettings.h"

#include "core/nativeio.h"
#include "core/usertext.h"

#include <QDir>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <sys/stat.h>

namespace AppSettings {

QString Unreadable()
{
    // The files QSettings reads for these names: the user's own and the
    // system's, each for the application and for the whole organisation.
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    folders << QLibraryInfo::path(QLibraryInfo::SettingsPath);
    for (const QString &folder : std::as_const(folders)) {
        for (const QString &name : {kOrganisation + QLatin1Char('/') + kApplication, kOrganisation}) {
            const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".conf");
            struct stat st {};
            // A link counts as what it leads to; one that leads nowhere is
            // no file to read.
            if (::stat(NativeIo::EncodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
                continue;
            return UserText::SettingsUnreadable(path, S_ISDIR(st.st_mode) ? UserText::IsDirectory()
                                                                          : UserText::NotRegularFile());
        }
    }
    return {};
}

QString StateFolder()
{
    // XDG_STATE_HOME counts only when it is an absolute path; a relative one
    // is ignored, as every XDG variable is. (QStandardPaths of Qt 6.4 has no
    // state location.)
    QString base = NativeIo::DecodeName(qgetenv("XDG_STATE_HOME"));
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base + QStringLiteral("/pelagor"));
}

QString Station()
{
    if (!Unreadable().isEmpty())
        return {};
    return QSettings(kOrganisation, kApplication).value(QStringLiteral("Bench/Station")).toString().trimmed();
}

} // namespace AppSettings
