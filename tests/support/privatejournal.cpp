/*
 * Runs a real journald in a mount namespace of its own and reads back what it stored. Start()
 * launches unshare, whose shell mounts the private folders and then becomes journald, all under
 * the one pid that m_process holds. Socket() builds on that pid, so it is of use only while the
 * child runs. Entries() and Explain() need no way into journald's namespace: they have journalctl
 * read the files in Folder(), which lies in the test's temporary folder.
 */
#include "privatejournal.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QThread>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// The first path that is executable wins; an empty string means neither is, which Start() turns
// into a reason to skip.
QString Journald()
{
    for (const char *path : {"/usr/lib/systemd/systemd-journald", "/lib/systemd/systemd-journald"}) {
        if (QFileInfo(QString::fromLatin1(path)).isExecutable())
            return QString::fromLatin1(path);
    }
    return {};
}

// Nothing of the test's own environment (a preload library, as the adapter
// suite's umockdev) for journald and journalctl.
QProcessEnvironment Plain()
{
    QProcessEnvironment env;
    // PATH is the one variable carried over: the shell scripts below call mount, mkdir and
    // journalctl by bare name.
    env.insert(QStringLiteral("PATH"), QProcessEnvironment::systemEnvironment().value(QStringLiteral("PATH")));
    return env;
}

// In the namespace: its own /run and /var/log, the test's folder for the
// files, then journald itself (the same process, so its pid is this one's).
constexpr char kInNamespace[] = R"(set -e
mount -t tmpfs tmpfs /run
mount -t tmpfs tmpfs /var/log
mkdir -p /run/log/journal /run/systemd
mount --bind "$1" /run/log/journal
exec "$2")";

} // namespace

// The child must be gone before the members are destroyed, since m_dir removes the folder that
// journald writes to. SIGTERM lets journald close its files; SIGKILL follows only after 5 s.
CPrivateJournal::~CPrivateJournal()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
}

bool CPrivateJournal::Start(QString *reason)
{
    const QString journald = Journald();
    if (journald.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("journalctl")).isEmpty()) {
        *reason = QStringLiteral("systemd-journald or journalctl is not installed");
        return false;
    }
    if (::geteuid() != 0 || QStandardPaths::findExecutable(QStringLiteral("unshare")).isEmpty()) {
        *reason = QStringLiteral("a journald of its own needs root and unshare, for a mount namespace");
        return false;
    }
    // Without a valid m_dir, filePath() gives empty strings, and Folder() would name nothing to
    // mount.
    if (!m_dir.isValid()) {
        *reason = QStringLiteral("no temporary folder");
        return false;
    }
    // The script's bind mount needs a source that exists, and set -e would end the script without
    // it.
    QDir().mkpath(Folder());
    m_process.setProcessEnvironment(Plain());
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setStandardOutputFile(QProcess::nullDevice());
    // A test that dies takes its journal with it.
    m_process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // After the script, "sh" becomes $0, Folder() $1 and journald $2. Neither unshare (no --fork)
    // nor the shell (exec) leaves a parent process behind, so processId() and the death signal set
    // above both apply to journald itself. Private propagation keeps the tmpfs over /run out of
    // the machine's own namespace.
    m_process.start(QStringLiteral("unshare"), {QStringLiteral("--mount"), QStringLiteral("--propagation"),
                                                QStringLiteral("private"), QStringLiteral("sh"), QStringLiteral("-c"),
                                                QString::fromLatin1(kInNamespace), QStringLiteral("sh"), Folder(),
                                                journald});
    if (!m_process.waitForStarted(5000)) {
        *reason = QStringLiteral("unshare did not start");
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(Socket())) {
        if (m_process.state() == QProcess::NotRunning || clock.elapsed() > 10000) {
            *reason = QStringLiteral("systemd-journald did not start in a mount namespace of its own");
            return false;
        }
        QThread::msleep(20);
    }
    return true;
}

// /proc/PID/root shows the file system as that process sees it, so pid 4321 gives
// /proc/4321/root/run/systemd/journal/socket, a path under the private /run. Without a running
// child the pid is 0 and the path names nothing.
QString CPrivateJournal::Socket() const
{
    return QStringLiteral("/proc/%1/root/run/systemd/journal/socket").arg(m_process.processId());
}

QProcessEnvironment CPrivateJournal::Environment(QProcessEnvironment env) const
{
    // Replaces the value that the private home set, a socket that is never there. The path holds
    // the pid, so call this after Start().
    env.insert(QStringLiteral("PELAGOR_TEST_JOURNAL_SOCKET"), Socket());
    return env;
}

QString CPrivateJournal::Folder() const
{
    return m_dir.filePath(QStringLiteral("root/run/log/journal"));
}

bool CPrivateJournal::Explain(const QString &catalogFolder, const QStringList &args, QByteArray &out) const
{
    const QString root = m_dir.filePath(QStringLiteral("catalog-root"));
    const QString catalogs = root + QStringLiteral("/usr/lib/systemd/catalog");
    if (!QDir().mkpath(catalogs))
        return false;
    for (const QFileInfo &file : QDir(catalogFolder).entryInfoList({QStringLiteral("*.catalog")}, QDir::Files)) {
        const QString copy = catalogs + QLatin1Char('/') + file.fileName();
        // QFile::copy() refuses to overwrite, so a copy left by an earlier call has to go first.
        QFile::remove(copy);
        if (!QFile::copy(file.absoluteFilePath(), copy))
            return false;
    }
    // With --root the compiled catalog lands below root/var/lib/systemd, the folder mounted over
    // the machine's own in the next step. Until that step has finished, out holds this command's
    // output.
    if (!Query({QStringLiteral("--root=") + root, QStringLiteral("--update-catalog")}, out))
        return false;
    // journalctl -x reads the machine's compiled catalog only.
    QProcess journalctl;
    journalctl.setProcessEnvironment(Plain());
    journalctl.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The shell gets the compiled folder as $1; shift drops it after the mount, so "$@" starts at
    // --directory= and ends with the caller's args.
    journalctl.start(QStringLiteral("unshare"),
                     QStringList {QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"),
                                  QStringLiteral("mount --bind \"$1\" /var/lib/systemd && shift && exec journalctl \"$@\""),
                                  QStringLiteral("sh"), root + QStringLiteral("/var/lib/systemd"),
                                  QStringLiteral("--directory=") + Folder(), QStringLiteral("-x")}
                         + args);
    if (!journalctl.waitForFinished(20000))
        return false;
    out = journalctl.readAllStandardOutput();
    return journalctl.exitStatus() == QProcess::NormalExit && journalctl.exitCode() == 0;
}

bool CPrivateJournal::Query(const QStringList &args, QByteArray &out)
{
    QProcess journalctl;
    journalctl.setProcessEnvironment(Plain());
    journalctl.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    journalctl.start(QStringLiteral("journalctl"), args);
    // False also when journalctl could not be started. In both cases out stays as it was, while a
    // run that ends with an error code still fills it.
    if (!journalctl.waitForFinished(20000))
        return false;
    out = journalctl.readAllStandardOutput();
    return journalctl.exitStatus() == QProcess::NormalExit && journalctl.exitCode() == 0;
}

QList<QJsonObject> CPrivateJournal::Entries(const QStringList &matches, int count, int ms) const
{
    QList<QJsonObject> entries;
    QElapsedTimer clock;
    clock.start();
    do {
        // Each round asks for the whole journal again, so entries kept from the round before would
        // be counted twice.
        entries.clear();
        QByteArray out;
        Query(QStringList {QStringLiteral("--directory=") + Folder(), QStringLiteral("-a"), QStringLiteral("-o"),
                           QStringLiteral("json")}
                  + matches,
              out);
        // The json format puts one object on each line; the piece after the last newline is empty
        // and skipped.
        for (const QByteArray &line : out.split('\n')) {
            if (!line.isEmpty())
                entries << QJsonDocument::fromJson(line).object();
        }
        if (entries.size() >= count)
            break;
        // At least one query runs, even with ms at 0. When time runs out, the last round's entries
        // are returned, perhaps fewer than count, so the caller checks the size.
        QThread::msleep(50);
    } while (clock.elapsed() < ms);
    return entries;
}
