#include "core/serial/portholders.h"

#include "core/nativeio.h"
#include "core/serial/portnames.h"
#include "core/usertext.h"

#include <QSysInfo>

#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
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
    QString (*advice)();
};
constexpr Taker kTakers[] = {
    {"ModemManager", UserText::ModemManagerAdvice},
    {"brltty", UserText::BrlttyAdvice},
};

// A search that ran short of descriptors (ulimit -n, a run over many ports)
// cannot read what tells the far end of a pseudo-terminal from a rival, and
// would name the wrong program: it then names none.
struct Search {
    bool starved = false;

    void Note(int err) { starved = starved || err == EMFILE || err == ENFILE; }
};

QByteArray ReadSmall(const QByteArray &path, Search *search = nullptr)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        if (search)
            search->Note(errno);
        return {};
    }
    QByteArray bytes(4096, Qt::Uninitialized);
    ssize_t n = -1;
    do {
        n = ::read(fd, bytes.data(), static_cast<size_t>(bytes.size()));
    } while (n < 0 && errno == EINTR);
    ::close(fd);
    bytes.truncate(n < 0 ? 0 : n);
    return bytes;
}

// A process's name as the system keeps it: at most 15 bytes of the name its
// program was started by, or of the one it gave itself.
QByteArray CommBytes(qint64 pid, Search *search = nullptr)
{
    QByteArray comm = ReadSmall("/proc/" + QByteArray::number(pid) + "/comm", search);
    if (comm.endsWith('\n'))
        comm.chop(1);
    return comm;
}

QString Comm(qint64 pid, Search *search = nullptr)
{
    return QString::fromLocal8Bit(CommBytes(pid, search));
}

// Every process's pid, from the names under /proc.
QList<qint64> ProcessIds(Search *search = nullptr)
{
    QList<qint64> pids;
    DIR *proc = ::opendir("/proc");
    if (!proc) {
        if (search)
            search->Note(errno);
        return pids;
    }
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
int MasterIndex(const QByteArray &procPid, const char *fd, Search &search)
{
    const QByteArray info = ReadSmall(procPid + "/fdinfo/" + fd, &search);
    const qsizetype at = info.indexOf("tty-index:");
    if (at < 0)
        return -1;
    const qsizetype end = info.indexOf('\n', at);
    bool ok = false;
    const int n = info.mid(at + 10, end < 0 ? -1 : end - at - 10).trimmed().toInt(&ok);
    return ok ? n : -1;
}

void Add(QList<PortHolder> &holders, qint64 pid, Search &search)
{
    for (const PortHolder &h : holders) {
        if (h.pid == pid)
            return;
    }
    QString name = Comm(pid, &search);
    if (name.isEmpty())
        name = UserText::UnknownProgram();
    holders.append({pid, name});
}

// What a lock file says: the pid on the first line (in text, as every
// current locker writes it) and, from the serial port library's own, the
// program's name on the second. pid 0 when there is none to be read.
struct LockContent {
    qint64 pid = 0;
    QByteArray program;
    QByteArray host; // the serial port library's own lock names the host on its third line
};

LockContent ReadLock(const QString &lock, Search *search = nullptr)
{
    const QList<QByteArray> lines = ReadSmall(NativeIo::EncodeName(lock), search).split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&ok);
    return {ok && pid > 0 ? pid : 0, lines.value(1).trimmed(), lines.value(2).trimmed()};
}

// The process a lock file names, while it runs that very program. Anyone
// may write a lock file, and its pid may have passed to another program
// since: the name the system shows for that pid must be the one the lock
// gives (as far as the system keeps it).
void AddLockHolder(QList<PortHolder> &holders, const QString &node, Search &search)
{
    const QString lock = LockFile(node);
    if (lock.isEmpty())
        return;
    const LockContent content = ReadLock(lock, &search);
    if (content.pid <= 0 || content.pid == ::getpid() || !Runs(content.pid) || content.program.isEmpty())
        return;
    if (CommBytes(content.pid, &search) != content.program.left(15))
        return;
    Add(holders, content.pid, search);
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
    Search search;
    QList<QByteArray> targets;
    for (qsizetype i = 0; i < nodes.size(); ++i) {
        targets << Canonical(nodes.at(i));
        AddLockHolder(found[i], nodes.at(i), search);
    }

    const qint64 self = ::getpid();
    char link[4096];
    for (const qint64 pid : ProcessIds(&search)) {
        if (pid == self)
            continue;
        const QByteArray procPid = "/proc/" + QByteArray::number(pid);
        // Another user's descriptors cannot be read: that process is not seen.
        DIR *fds = ::opendir((procPid + "/fd").constData());
        if (!fds) {
            search.Note(errno);
            continue;
        }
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
                masters << MasterIndex(procPid, fd->d_name, search);
                continue;
            }
            for (qsizetype i = 0; i < targets.size(); ++i)
                opens[i] = opens[i] || target == targets.at(i);
        }
        ::closedir(fds);
        for (qsizetype i = 0; i < targets.size(); ++i) {
            const int pty = PtyIndex(targets.at(i));
            if (opens[i] && (pty < 0 || !masters.contains(pty)))
                Add(found[i], pid, search);
        }
    }
    if (search.starved)
        return QList<QList<PortHolder>>(nodes.size());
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
        names << UserText::Holder(h.program, h.pid);
    return names.join(QStringLiteral(", "));
}

namespace {

// The lock file of node and what it says, when there is one, it is not this
// process's own and it could be read.
bool ReadOthersLock(const QString &node, QString &lock, LockContent &content)
{
    lock = LockFile(node);
    if (lock.isEmpty())
        return false;
    Search search;
    content = ReadLock(lock, &search);
    return !search.starved && content.pid != ::getpid();
}

} // namespace

StaleLock FindStaleLock(const QString &node)
{
    QString lock;
    LockContent content;
    if (!ReadOthersLock(node, lock, content) || content.pid <= 0 || Runs(content.pid))
        return {};
    if (!content.host.isEmpty() && content.host != QSysInfo::machineHostName().toUtf8())
        return {};
    struct stat st {};
    if (::stat(NativeIo::EncodeName(lock).constData(), &st) != 0)
        return {};
    const uid_t self = ::geteuid();
    return {lock, content.pid, self != 0 && st.st_uid != self};
}

QString HoldingLock(const QString &node)
{
    QString lock;
    LockContent content;
    return ReadOthersLock(node, lock, content) ? lock : QString();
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
            lines << taker.advice();
    }
    return lines;
}

} // namespace PortHolders
