#include "sim/simpty.h"

#include "core/nativeio.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

QString Why()
{
    return NativeIo::ErrorText(errno);
}

} // namespace

CSimPty::~CSimPty()
{
    HangUp();
    if (m_inotify >= 0)
        ::close(m_inotify);
    // Only the link this run made: another may have taken the name since.
    if (!m_link.isEmpty()) {
        char target[4096];
        const ssize_t n = ::readlink(m_link.constData(), target, sizeof target);
        if (n >= 0 && QByteArray(target, n) == m_slavePath)
            ::unlink(m_link.constData());
    }
}

bool CSimPty::Open(const QString &link, QString &error)
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        error = QStringLiteral("cannot open a pseudo-terminal: %1").arg(Why());
        return false;
    }
    const char *name = ::ptsname(m_master);
    if (!name) {
        error = QStringLiteral("cannot name the pseudo-terminal");
        return false;
    }
    m_slavePath = name;
    m_slaveHold = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slaveHold < 0) {
        error = QStringLiteral("cannot open %1: %2").arg(QString::fromLocal8Bit(name), Why());
        return false;
    }
    // Raw on both sides: no echo, no line editing, no translation, every byte
    // value passes, so the host sees exactly what the device sends.
    for (int fd : {m_slaveHold, m_master}) {
        termios tio {};
        if (::tcgetattr(fd, &tio) == 0) {
            ::cfmakeraw(&tio);
            ::cfsetispeed(&tio, B115200);
            ::cfsetospeed(&tio, B115200);
            tio.c_cflag |= CSTOPB | CLOCAL | CREAD;
            ::tcsetattr(fd, TCSANOW, &tio);
        }
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);

    // Watch after our own open, so that only the host's opens are counted.
    m_inotify = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_inotify < 0 || ::inotify_add_watch(m_inotify, name, IN_OPEN | IN_CLOSE) < 0) {
        error = QStringLiteral("cannot watch %1 for the host's open (%2); assuming the host is there")
                    .arg(QString::fromLocal8Bit(name), Why());
        if (m_inotify >= 0)
            ::close(m_inotify);
        m_inotify = -1;
    }

    if (!link.isEmpty()) {
        const QByteArray path = QFile::encodeName(link);
        // A stale link from an earlier run goes; anything else at that path stays.
        struct stat st {};
        if (::lstat(path.constData(), &st) == 0 && S_ISLNK(st.st_mode))
            ::unlink(path.constData());
        if (::symlink(name, path.constData()) != 0) {
            error = QStringLiteral("cannot make the link %1: %2").arg(link, Why());
            return false;
        }
        m_link = path;
    }
    return true;
}

void CSimPty::ReadHostEvents(const std::function<void(bool)> &onEvent)
{
    if (m_inotify < 0)
        return;
    alignas(inotify_event) char buf[4096];
    for (;;) {
        const ssize_t n = ::read(m_inotify, buf, sizeof buf);
        if (n <= 0)
            break;
        for (char *p = buf; p < buf + n;) {
            const auto *ev = reinterpret_cast<const inotify_event *>(p);
            if (ev->mask & IN_OPEN)
                onEvent(true);
            if (ev->mask & (IN_CLOSE_WRITE | IN_CLOSE_NOWRITE))
                onEvent(false);
            p += sizeof(inotify_event) + ev->len;
        }
    }
}

QByteArray CSimPty::Read()
{
    QByteArray bytes;
    if (m_master < 0)
        return bytes;
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n <= 0)
            break;
        bytes.append(buf, n);
    }
    return bytes;
}

qint64 CSimPty::Write(const char *data, qint64 n)
{
    return ::write(m_master, data, static_cast<size_t>(n));
}

void CSimPty::Flush()
{
    if (m_master >= 0)
        ::tcflush(m_master, TCIOFLUSH);
}

void CSimPty::HangUp()
{
    if (m_master >= 0)
        ::close(m_master);
    m_master = -1;
    if (m_slaveHold >= 0)
        ::close(m_slaveHold);
    m_slaveHold = -1;
}
