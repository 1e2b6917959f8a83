/*
 * Lets a test act as one end of a serial line. CTerminal owns a non-blocking descriptor and closes
 * it once; CPty opens a pseudo-terminal pair, with the master in m_fd and the slave held open
 * beside it. Send() and ReadWhile() wait in short polls so that they can watch their time limit,
 * and Receive() and Expect() are ReadWhile() with different conditions. A descriptor of -1 stands
 * for closed or never opened, and no bytes move then.
 */
#include "pseudoterminal.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <utility>

namespace {

void SetNonBlocking(int fd)
{
    // F_SETFL replaces the flags as a whole, so the present ones are read and kept.
    if (fd >= 0)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

} // namespace

CTerminal::CTerminal(int fd)
    : m_fd(fd)
{
    SetNonBlocking(m_fd);
}

CTerminal CTerminal::OpenRaw(const QString &path)
{
    // O_NOCTTY keeps the device from becoming the test's controlling terminal, and O_CLOEXEC keeps
    // it from programs the test starts. A failed open is carried on as -1.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    termios tio {};
    if (fd >= 0 && ::tcgetattr(fd, &tio) == 0) {
        ::cfmakeraw(&tio);
        ::tcsetattr(fd, TCSANOW, &tio);
    }
    return CTerminal(fd);
}

CTerminal::~CTerminal()
{
    Close();
}

CTerminal::CTerminal(CTerminal &&other) noexcept
    : m_fd(std::exchange(other.m_fd, -1))
{
}

CTerminal &CTerminal::operator=(CTerminal &&other) noexcept
{
    // Moving an object onto itself would otherwise close the descriptor it is to keep.
    if (this != &other) {
        Close();
        m_fd = std::exchange(other.m_fd, -1);
    }
    return *this;
}

void CTerminal::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

// One write without waiting: returns how many bytes were taken, and 0 alike for a full queue, an
// error or a closed terminal.
qint64 CTerminal::Offer(const QByteArray &bytes)
{
    const ssize_t n = m_fd >= 0 ? ::write(m_fd, bytes.constData(), size_t(bytes.size())) : -1;
    return n > 0 ? n : 0;
}

bool CTerminal::Send(const QByteArray &bytes, int ms)
{
    qsizetype done = 0;
    QElapsedTimer clock;
    clock.start();
    while (m_fd >= 0 && done < bytes.size() && clock.elapsed() < ms) {
        // A write may take only a part: of 10000 bytes with 4096 taken, the next one starts at
        // byte 4096.
        const ssize_t n = ::write(m_fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n > 0) {
            done += n;
        } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
            return false;
        } else {
            pollfd p {m_fd, POLLOUT, 0};
            ::poll(&p, 1, 10);
        }
    }
    return done == bytes.size();
}

QByteArray CTerminal::ReadWhile(const std::function<bool(const QByteArray &)> &more, int ms)
{
    QByteArray got;
    QElapsedTimer clock;
    clock.start();
    // The condition is asked before the first read, so one that nothing satisfies, as Receive()
    // with a count of 0, returns at once and empty.
    while (m_fd >= 0 && more(got) && clock.elapsed() < ms) {
        pollfd p {m_fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        char buf[4096];
        const ssize_t n = ::read(m_fd, buf, sizeof buf);
        if (n > 0)
            got.append(buf, n);
        else if (n < 0 && errno != EAGAIN && errno != EINTR)
            break; // the other side has gone
    }
    return got;
}

// May return more than count, since a read takes whatever is there: asked for 5 with 12 waiting,
// it gives 12.
QByteArray CTerminal::Receive(qsizetype count, int ms)
{
    return ReadWhile([count](const QByteArray &got) { return got.size() < count; }, ms);
}

QByteArray CTerminal::Drain()
{
    QByteArray out;
    char buf[4096];
    ssize_t n;
    // Ends when the queue is empty only because the descriptor is non-blocking.
    while (m_fd >= 0 && (n = ::read(m_fd, buf, sizeof buf)) > 0)
        out.append(buf, n);
    return out;
}

// The tail has to end what was read; when more bytes follow it in the same read, the wait goes on.
bool CTerminal::Expect(const QByteArray &tail, int ms)
{
    return ReadWhile([&tail](const QByteArray &got) { return !got.endsWith(tail); }, ms).endsWith(tail);
}

CPty::CPty()
{
    int master = -1;
    char name[128] = {};
    // On failure both the descriptor and the path stay unset.
    if (::openpty(&master, &m_slave, name, nullptr, nullptr) != 0)
        return;
    ::fcntl(master, F_SETFD, FD_CLOEXEC);
    ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
    m_fd = master;
    SetNonBlocking(m_fd);
    m_path = QString::fromLocal8Bit(name);
}

// While this slave is open, the master sees no hang-up when a program under test closes its own.
CPty::~CPty()
{
    if (m_slave >= 0)
        ::close(m_slave);
}

termios CPty::Line() const
{
    termios t {};
    ::tcgetattr(m_slave, &t);
    return t;
}

bool CPty::MakeRaw()
{
    termios t = Line();
    ::cfmakeraw(&t);
    return ::tcsetattr(m_slave, TCSANOW, &t) == 0;
}

bool CPty::SetColumns(int columns, int rows)
{
    winsize size {};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    return ::ioctl(m_slave, TIOCSWINSZ, &size) == 0;
}

// Counts the bytes written to the master that nobody has read from the slave. In line mode Linux
// counts only finished lines, so call MakeRaw() first for single bytes.
int CPty::Waiting() const
{
    int n = 0;
    ::ioctl(m_slave, FIONREAD, &n);
    return n;
}

bool CPty::WaitUntilQueued(int count, int ms) const
{
    QElapsedTimer clock;
    clock.start();
    while (Waiting() < count && clock.elapsed() < ms)
        QThread::msleep(1);
    return Waiting() >= count;
}
