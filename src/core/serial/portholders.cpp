#include "serial/portholders.h"

#include "nativeio.h"
#include "serial/portnames.h"

#include <QFile>

#include <dirent.h>
#include <unistd.h>

namespace PortHolders {

namespace {

// Where serial lock files are kept, in the order the serial port library
// looks for a place to put its own.
constexpr const char *kLockDirs[] = {"/var/lock", "/etc/locks", "/var/spool/locks", "/var/spool/uucp",
                                     "/tmp",      "/var/tmp",   "/var/lock/lockdev", "/run/lock"};

// Programs known to open serial ports they were not asked to, with the fix.
struct Taker {
    const char *program;
    const char *advice;
};
constexpr Taker kTakers[] = {
    {"ModemManager", "ModemManager probes new serial ports for modems: sudo systemctl stop ModemManager "
                     "(sudo systemctl disable ModemManager keeps it off)"},
    {"brltty", "brltty takes USB serial adapters for braille displays: sudo apt-get remove brltty "
               "(if no braille display is used here)"},
};

QByteArray ReadSmall(const QByteArray &path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(4096);
}

QString Comm(qint64 pid)
{
    return QString::fromLocal8Bit(ReadSmall("/proc/" + QByteArray::number(pid) + "/comm").trimmed());
}

// Every process's pid, from the names under /proc.
QList<qint64> ProcessIds()
{
    QList<qint64> pids;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return pids;
    while (const dirent *entry = ::readdir(proc)) {
        char *end = nullptr;
        const qint64 pid = std::strtoll(entry->d_name, &end, 10);
        if (pid > 0 && *end == '\0')
            pids << pid;
    }
    ::closedir(proc);
    return pids;
}

bool Runs(qint64 pid)
{
    return ::access(("/proc/" + QByteArray::number(pid)).constData(), F_OK) == 0;
}

QByteArray Canonical(const QString &node)
{
    return NativeIo::EncodeName(PortNames::Canonical(node));
}

// N for /dev/pts/N, else -1.
int PtyIndex(const QByteArray &node)
{
    if (!node.startsWith("/dev/pts/"))
        return -1;
    bool ok = false;
    const int n = node.mid(9).toInt(&ok);
    return ok ? n : -1;
}

// The pseudo-terminal a master descriptor belongs to, from its fdinfo.
int MasterIndex(const QByteArray &procPid, const char *fd)
{
    const QByteArray info = ReadSmall(procPid + "/fdinfo/" + fd);
    const qsizetype at = info.indexOf("tty-index:");
    if (at < 0)
        return -1;
    const qsizetype end = info.indexOf('\n', at);
    bool ok = false;
    const int n = info.mid(at + 10, end < 0 ? -1 : end - at - 10).trimmed().toInt(&ok);
    return ok ? n : -1;
}

void Add(QList<PortHolder> &holders, qint64 pid, const QString &fallbackName)
{
    for (const PortHolder &h : holders) {
        if (h.pid == pid)
            return;
    }
    QString name = Comm(pid);
    if (name.isEmpty())
        name = fallbackName.isEmpty() ? QStringLiteral("unknown program") : fallbackName;
    holders.append({pid, name});
}

// The process a lock file names, while it runs.
void AddLockHolder(QList<PortHolder> &holders, const QString &node)
{
    const QString lock = LockFile(node);
    if (lock.isEmpty())
        return;
    // The pid on the first line (in text, as every current locker writes
    // it), and the serial port library's own adds the program's name.
    const QList<QByteArray> lines = ReadSmall(NativeIo::EncodeName(lock)).split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&ok);
    if (!ok || pid <= 0 || pid == ::getpid() || !Runs(pid))
        return;
    Add(holders, pid, QString::fromUtf8(lines.value(1).trimmed()));
}

} // namespace

QString LockFile(const QString &node)
{
    QByteArray name = Canonical(node);
    if (name.startsWith("/dev/"))
        name = name.mid(5);
    name.replace('/', '_');
    for (const char *dir : kLockDirs) {
        const QByteArray path = QByteArray(dir) + "/LCK.." + name;
        if (::access(path.constData(), F_OK) == 0)
            return NativeIo::DecodeName(path);
    }
    return {};
}

QList<QList<PortHolder>> FindEach(const QStringList &nodes)
{
    QList<QList<PortHolder>> found(nodes.size());
    if (nodes.isEmpty())
        return found;
    QList<QByteArray> targets;
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        targets << Canonical(nodes.at(i));
        AddLockHolder(found[i], nodes.at(i));
    }

    const qint64 self = ::getpid();
    char link[4096];
    for (const qint64 pid : ProcessIds()) {
        if (pid == self)
            continue;
        const QByteArray procPid = "/proc/" + QByteArray::number(pid);
        // Another user's descriptors cannot be read: that process is not seen.
        DIR *fds = ::opendir((procPid + "/fd").constData());
        if (!fds)
            continue;
        QList<bool> opens(targets.size(), false);
        QList<int> masters;
        while (const dirent *fd = ::readdir(fds)) {
            if (fd->d_name[0] == '.')
                continue;
            const ssize_t n = ::readlink((procPid + "/fd/" + fd->d_name).constData(), link, sizeof link);
            if (n <= 0 || n == sizeof link)
                continue;
            const QByteArray target(link, n);
            if (target == "/dev/ptmx" || target == "/dev/pts/ptmx") {
                masters << MasterIndex(procPid, fd->d_name);
                continue;
            }
            for (qsizetype i = 0; i < targets.size(); ++i)
                opens[i] = opens[i] || target == targets.at(i);
        }
        ::closedir(fds);
        for (qsizetype i = 0; i < targets.size(); ++i) {
            const int pty = PtyIndex(targets.at(i));
            if (opens[i] && (pty < 0 || !masters.contains(pty)))
                Add(found[i], pid, {});
        }
    }
    return found;
}

QList<PortHolder> Find(const QString &node)
{
    return FindEach({node}).constFirst();
}

QString Describe(const QList<PortHolder> &holders)
{
    QStringList names;
    for (const PortHolder &h : holders)
        names << QStringLiteral("%1 (pid %2)").arg(h.program).arg(h.pid);
    return names.join(QStringLiteral(", "));
}

QStringList Advice(const QList<PortHolder> &holders)
{
    QStringList lines;
    QStringList running;
    if (holders.isEmpty()) {
        // Only the names: /proc/PID/comm can be read for every process.
        for (const qint64 pid : ProcessIds())
            running << Comm(pid);
    }
    for (const Taker &taker : kTakers) {
        const QString program = QString::fromLatin1(taker.program);
        bool named = running.contains(program);
        for (const PortHolder &h : holders)
            named = named || h.program == program;
        if (named)
            lines << QString::fromLatin1(taker.advice);
    }
    return lines;
}

} // namespace PortHolders
