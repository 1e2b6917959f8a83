/*
 * Finds out whether a test can run a program as nobody, and copies what such a program needs into
 * a folder. CannotRunAsNobody() returns the first obstacle it meets as text, cheap checks before
 * the one that starts a process. The two copying functions do not repeat those checks, and set the
 * mode of each copy themselves, because QFile::copy() carries over the source's permissions.
 */
#include "asnobody.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first folder on the way to path that users other than its owner
// cannot pass; empty when there is none.
QString ClosedOnTheWay(const QString &path)
{
    for (QString at = QFileInfo(path).absoluteFilePath(); !at.isEmpty();) {
        struct stat st {};
        // A failed stat counts as closed, so a missing path is returned too. With /a/b open to
        // others and /a at mode 0700, the walk passes /a/b and returns /a.
        if (::stat(QFile::encodeName(at).constData(), &st) != 0 || (st.st_mode & S_IXOTH) == 0)
            return at;
        // The parent of "/" is "/" again, so the walk has to end here.
        if (at == QLatin1String("/"))
            break;
        at = QFileInfo(at).path();
    }
    return {};
}

constexpr QFile::Permissions kRunnable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
    | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

} // namespace

QString CannotRunAsNobody(const QString &folder)
{
    if (::geteuid() != 0)
        return QStringLiteral("needs root: to run a program as another user with a group database of its own");
    for (const char *tool : {"unshare", "setpriv"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return QStringLiteral("%1 is missing (util-linux)").arg(QLatin1String(tool));
    }
    if (!::getpwnam("nobody"))
        return QStringLiteral("there is no user nobody");
    QProcess probe;
    // Being root does not ensure this, as in some containers, so a harmless command is really run
    // in a new namespace.
    probe.start(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("true")});
    if (!probe.waitForFinished(5000) || probe.exitCode() != 0)
        return QStringLiteral("no mount namespace can be made here");
    // The folder itself is the test's, to open as it needs.
    if (const QString closed = ClosedOnTheWay(QFileInfo(folder).path()); !closed.isEmpty())
        return QStringLiteral("nobody cannot reach the temporary folder %1: %2 is closed to other users (set TMPDIR "
                              "to a folder they can reach)")
            .arg(folder, closed);
    return {};
}

QString CopyForNobody(const QString &program, const QString &folder)
{
    const QString copy = folder + QLatin1Char('/') + QFileInfo(program).fileName();
    // QFile::copy() never overwrites, so a copy left by an earlier call would make it fail.
    QFile::remove(copy);
    if (!QFile::copy(program, copy) || !QFile::setPermissions(copy, kRunnable))
        return {};
    return copy;
}

QString LeakOptionsForNobody(const QString &folder)
{
    QStringList options;
    for (const QString &option : qEnvironmentVariable("LSAN_OPTIONS").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        if (!option.startsWith(QLatin1String("suppressions="))) {
            options << option;
            continue;
        }
        const QString copy = folder + QStringLiteral("/lsan.supp");
        QFile::remove(copy);
        // 13 is the length of "suppressions="; the rest is the file's path. If the copy fails,
        // this option is dropped and the others stay.
        if (!QFile::copy(option.mid(13), copy)
            || !QFile::setPermissions(copy, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther))
            continue;
        options << QStringLiteral("suppressions=") + copy;
    }
    return options.isEmpty() ? QString() : QStringLiteral("LSAN_OPTIONS=") + options.join(QLatin1Char(':'));
}
