// quorvel-sim: a Quorvel device on a pseudo-terminal.
//
// The program opens a pty pair, prints the slave's path for the host and
// plays the device's side of an upgrade: start byte, handshake check and
// acknowledgement, 128 blocks of 2050 bytes each acknowledged, then a check
// that the host sends nothing more. Faults can be asked for, so that the
// host's handling of a misbehaving device can be tested over a real tty.
//
// Telling when the host opens the port: the simulator keeps its own
// descriptor on the slave for its whole life (without it the master sees a
// hang-up whenever no host holds the slave, and bytes written then may be
// lost), so a hang-up on the master cannot signal the host's open. Instead an
// inotify watch on the slave node counts opens and closes by others. A host
// that probes the port (open, close, open again) is followed correctly, and
// the power-on delay starts afresh whenever the host lets go.

#include "demoimage.h"
#include "simoptions.h"

#include "protocol.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <poll.h>
#include <sys/inotify.h>
#include <termios.h>
#include <unistd.h>

using Clock = std::chrono::steady_clock;
using Nanos = std::chrono::nanoseconds;

namespace {

volatile std::sig_atomic_t g_nSignal = 0;

void OnSignal(int sig)
{
    g_nSignal = sig;
}

// One byte on a 115200 baud line with 8 data bits, no parity and 2 stop bits:
// start bit, 8 data bits, 2 stop bits.
constexpr std::int64_t kBitsPerByte = 11;
constexpr std::int64_t kBaud = 115200;

Nanos ByteTimes(std::int64_t n)
{
    return Nanos(n * kBitsPerByte * 1'000'000'000LL / kBaud);
}

QByteArray Hex(const QByteArray &bytes)
{
    return bytes.toHex(' ');
}

void Log(const QString &text)
{
    std::fprintf(stderr, "quorvel-sim: %s\n", text.toLocal8Bit().constData());
}

// Received bytes waiting for the moment they would have arrived on a real line.
struct RxChunk {
    QByteArray bytes;
    Clock::time_point start; // when the first byte's start bit began
    qsizetype taken = 0;
};

// A write the device makes, not before the given time.
struct TxWrite {
    QByteArray bytes;
    Clock::time_point notBefore;
    bool onLine = false;          // paced: its line time has been fixed
    Clock::time_point lineStart;  // paced: when its first byte starts
    qsizetype written = 0;
};

class CSimDevice
{
public:
    explicit CSimDevice(const SimOptions &options)
        : m_opt(options)
    {
    }

    int Run();

private:
    enum class Phase {
        WaitHost,   // no host has the port open
        PowerOn,    // a host has it open; the power-on delay runs
        Silent,     // powered on, but told never to send the start byte
        Handshake,  // start byte sent, collecting the handshake frame
        Blocks,     // collecting block frames
        Stalled,    // an acknowledgement was withheld or refused: the host must stop
        Done,       // all blocks acknowledged; watching for stray bytes
        HostGone,   // serving: waiting for the host to let go before the next round
    };

    bool Setup();
    void ResetSession();
    void WatchHost();
    void ReadMaster(Clock::time_point now);
    void Advance(Clock::time_point now);
    void TakeByte(char byte);
    void QueueReply(bool withStart);
    void QueueWrite(const QByteArray &bytes, Clock::time_point notBefore);
    void WriteDue(Clock::time_point now);
    Clock::time_point NextWake(Clock::time_point now) const;
    bool ExchangeOk() const;
    void EndSession(const QString &why);
    void HangUp();

    SimOptions m_opt;
    int m_master = -1;
    int m_slaveHold = -1;
    int m_inotify = -1;
    QByteArray m_slavePath;
    int m_nHostOpens = 0;

    Phase m_phase = Phase::WaitHost;
    Clock::time_point m_powerOnAt;
    Clock::time_point m_lingerUntil;
    Clock::time_point m_giveUpAt = Clock::time_point::max();
    Clock::time_point m_startSent;
    Clock::time_point m_lastAck;
    bool m_bStartSent = false;

    std::deque<RxChunk> m_rx;
    Clock::time_point m_rxLineFree;
    std::deque<TxWrite> m_tx;
    Clock::time_point m_txLineFree;

    QByteArray m_handshake;
    QByteArray m_image;
    int m_nBlockFill = 0;
    int m_nBlocksAcked = 0;
    qint64 m_nReceived = 0;
    qint64 m_nUnexpected = 0;
    qint64 m_nEarly = 0; // bytes sent before the device's reply was complete
    QStringList m_errors;
    bool m_bHangUpPending = false;
    bool m_bHungUp = false;
    bool m_bFinished = false;
    int m_nExit = 1;
};

bool CSimDevice::Setup()
{
    m_master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0) {
        Log(QStringLiteral("cannot open a pseudo-terminal: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
        return false;
    }
    const char *name = ::ptsname(m_master);
    if (!name) {
        Log(QStringLiteral("cannot name the pseudo-terminal"));
        return false;
    }
    m_slavePath = name;
    m_slaveHold = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_slaveHold < 0) {
        Log(QStringLiteral("cannot open %1: %2").arg(QString::fromLocal8Bit(name),
                                                     QString::fromLocal8Bit(std::strerror(errno))));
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
        Log(QStringLiteral("cannot watch %1 for the host's open (%2); assuming the host is there")
                .arg(QString::fromLocal8Bit(name), QString::fromLocal8Bit(std::strerror(errno))));
        if (m_inotify >= 0)
            ::close(m_inotify);
        m_inotify = -1;
        m_nHostOpens = 1;
    }

    if (!m_opt.link.isEmpty()) {
        const QByteArray link = QFile::encodeName(m_opt.link);
        ::unlink(link.constData()); // a stale link from an earlier run
        if (::symlink(name, link.constData()) != 0) {
            Log(QStringLiteral("cannot make the link %1: %2").arg(m_opt.link,
                                                                QString::fromLocal8Bit(std::strerror(errno))));
            return false;
        }
    }

    std::printf("%s\n", name);
    std::fflush(stdout);
    return true;
}

void CSimDevice::ResetSession()
{
    m_phase = Phase::WaitHost;
    m_bStartSent = false;
    m_rx.clear();
    m_tx.clear();
    m_handshake.clear();
    m_image.clear();
    m_image.reserve(Protocol::IMAGE_BYTES_SENT);
    m_nBlockFill = 0;
    m_nBlocksAcked = 0;
    m_nReceived = 0;
    m_nUnexpected = 0;
    m_nEarly = 0;
    m_errors.clear();
    m_bHangUpPending = false;
}

void CSimDevice::WatchHost()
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
                ++m_nHostOpens;
            if (ev->mask & (IN_CLOSE_WRITE | IN_CLOSE_NOWRITE))
                m_nHostOpens = std::max(0, m_nHostOpens - 1);
            p += sizeof(inotify_event) + ev->len;
        }
    }
}

void CSimDevice::ReadMaster(Clock::time_point now)
{
    char buf[8192];
    for (;;) {
        const ssize_t n = ::read(m_master, buf, sizeof buf);
        if (n <= 0)
            break;
        RxChunk chunk;
        chunk.bytes = QByteArray(buf, n);
        if (m_opt.baudEmulate) {
            // A byte can start only once the one before it has finished.
            chunk.start = std::max(now, m_rxLineFree);
            m_rxLineFree = chunk.start + ByteTimes(n);
        } else {
            chunk.start = now;
        }
        m_rx.push_back(std::move(chunk));
    }
}

void CSimDevice::QueueWrite(const QByteArray &bytes, Clock::time_point notBefore)
{
    TxWrite w;
    w.bytes = bytes;
    w.notBefore = notBefore;
    m_tx.push_back(std::move(w));
}

// The device's acknowledgement, shaped by the faults asked for. withStart:
// the start byte instead (with the noise fault in front of it).
void CSimDevice::QueueReply(bool withStart)
{
    const Clock::time_point now = Clock::now();
    const Clock::time_point later = now + std::chrono::milliseconds(m_opt.splitDelayMs);
    if (withStart) {
        if (m_opt.noise) {
            QueueWrite(QByteArray("\xFF\x00\x55\x06\x03\xA5\x7E\x15", 8), now);
            QueueWrite(Protocol::StartByte(), later);
        } else {
            QueueWrite(Protocol::StartByte(), now);
        }
        return;
    }
    QByteArray ack = m_opt.nulInAck ? QByteArray("\x02\x00\x06\x00\x03", 5) : Protocol::BlockAck();
    Clock::time_point at = now;
    if (m_opt.wrongReply) {
        QueueWrite(QByteArray("\x02\x15\x03", 3), at);
        at = later;
    }
    if (m_opt.doubleAck)
        ack += Protocol::BlockAck();
    if (m_opt.splitAck) {
        QueueWrite(ack.left(1), at);
        QueueWrite(ack.mid(1), at + std::chrono::milliseconds(m_opt.splitDelayMs));
    } else {
        QueueWrite(ack, at);
    }
}

void CSimDevice::WriteDue(Clock::time_point now)
{
    while (!m_tx.empty()) {
        TxWrite &w = m_tx.front();
        if (now < w.notBefore)
            return;
        qsizetype due = w.bytes.size();
        if (m_opt.baudEmulate) {
            if (!w.onLine) {
                w.onLine = true;
                w.lineStart = std::max(w.notBefore, m_txLineFree);
                m_txLineFree = w.lineStart + ByteTimes(w.bytes.size());
            }
            // A byte reaches the host when its last stop bit has gone out.
            const auto elapsed = now - w.lineStart;
            due = std::min<qsizetype>(w.bytes.size(), elapsed / ByteTimes(1));
        }
        if (due > w.written) {
            const ssize_t n = ::write(m_master, w.bytes.constData() + w.written,
                                      static_cast<size_t>(due - w.written));
            if (n > 0)
                w.written += n;
            else if (n < 0 && errno != EAGAIN && errno != EINTR) {
                m_errors << QStringLiteral("write failed: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
                m_tx.clear();
                return;
            }
        }
        if (w.written < w.bytes.size())
            return;
        m_tx.pop_front();
        if (m_tx.empty() && (m_phase == Phase::Blocks || m_phase == Phase::Done) && m_bStartSent)
            m_lastAck = now;
    }
}

void CSimDevice::TakeByte(char byte)
{
    ++m_nReceived;
    // The host may send only once the device's reply is complete.
    if (!m_tx.empty() && (m_phase == Phase::Handshake || m_phase == Phase::Blocks))
        ++m_nEarly;

    switch (m_phase) {
    case Phase::Handshake: {
        m_handshake += byte;
        if (m_handshake.size() < 3)
            return;
        QByteArray expected = Protocol::Handshake(m_opt.expectReg.value_or(static_cast<unsigned char>(m_handshake[1])));
        if (m_handshake != expected) {
            m_errors << QStringLiteral("handshake frame %1, expected %2")
                            .arg(QString::fromLatin1(Hex(m_handshake)), QString::fromLatin1(Hex(expected)));
            Log(m_errors.last() + QStringLiteral(": not acknowledged"));
            m_phase = Phase::Stalled;
            return;
        }
        Log(QStringLiteral("handshake %1").arg(QString::fromLatin1(Hex(m_handshake))));
        if (m_opt.noHandshakeAck) {
            Log(QStringLiteral("handshake not acknowledged, as asked"));
            m_phase = Phase::Stalled;
            return;
        }
        QueueReply(false);
        m_phase = Phase::Blocks;
        return;
    }
    case Phase::Blocks: {
        m_image += byte;
        if (++m_nBlockFill < Protocol::BLOCK_SIZE)
            return;
        m_nBlockFill = 0;
        const int block = m_nBlocksAcked;
        if (m_opt.noAckBlock == block) {
            Log(QStringLiteral("block %1 not acknowledged, as asked").arg(block));
            m_phase = Phase::Stalled;
            return;
        }
        QueueReply(false);
        ++m_nBlocksAcked;
        if (m_opt.hangUpAfter == block) {
            m_bHangUpPending = true;
            m_phase = Phase::Stalled;
            return;
        }
        if (m_nBlocksAcked == Protocol::BLOCK_COUNT) {
            m_phase = Phase::Done;
            m_lingerUntil = Clock::now() + std::chrono::milliseconds(m_opt.lingerMs);
        }
        return;
    }
    case Phase::WaitHost:
    case Phase::PowerOn:
    case Phase::Silent:
    case Phase::Stalled:
    case Phase::Done:
        ++m_nUnexpected;
        return;
    case Phase::HostGone:
        return;
    }
}

void CSimDevice::Advance(Clock::time_point now)
{
    // Hand over received bytes whose time on the line has come.
    while (!m_rx.empty()) {
        RxChunk &c = m_rx.front();
        qsizetype due = c.bytes.size();
        if (m_opt.baudEmulate) {
            const auto elapsed = now - c.start;
            due = elapsed.count() <= 0 ? 0 : std::min<qsizetype>(c.bytes.size(), elapsed / ByteTimes(1));
        }
        while (c.taken < due) {
            TakeByte(c.bytes[c.taken++]);
            // A reply queued by this byte goes out before later bytes count.
            WriteDue(now);
        }
        if (c.taken < c.bytes.size())
            break;
        m_rx.pop_front();
    }
    WriteDue(now);

    switch (m_phase) {
    case Phase::WaitHost:
        if (m_nHostOpens > 0) {
            // At least a short settle, so that a host's probe (open, close,
            // open again) does not receive the start byte.
            const auto delay = std::max<std::int64_t>(m_opt.powerOnDelayMs, 50);
            m_powerOnAt = now + std::chrono::milliseconds(delay);
            m_phase = Phase::PowerOn;
            Log(QStringLiteral("host opened the port"));
        }
        break;
    case Phase::PowerOn:
        if (m_nHostOpens == 0) {
            m_phase = Phase::WaitHost;
        } else if (now >= m_powerOnAt) {
            if (m_opt.noStart) {
                Log(QStringLiteral("powered on; no start byte, as asked"));
                m_phase = Phase::Silent;
            } else {
                QueueReply(true);
                m_startSent = now;
                m_bStartSent = true;
                m_phase = Phase::Handshake;
                WriteDue(now);
                Log(QStringLiteral("start byte sent"));
            }
        }
        break;
    case Phase::Silent:
    case Phase::Handshake:
    case Phase::Blocks:
    case Phase::Stalled:
        if (m_bHangUpPending && m_tx.empty()) {
            HangUp();
            break;
        }
        if (m_nHostOpens == 0)
            EndSession(QStringLiteral("the host closed the port"));
        break;
    case Phase::Done:
        if (m_nHostOpens == 0 || (m_tx.empty() && now >= m_lingerUntil))
            EndSession(m_nHostOpens == 0 ? QStringLiteral("the host closed the port")
                                         : QStringLiteral("no more bytes from the host"));
        break;
    case Phase::HostGone:
        if (m_nHostOpens == 0) {
            ::tcflush(m_master, TCIOFLUSH);
            ResetSession();
        }
        break;
    }
    if (!m_bFinished && now >= m_giveUpAt)
        EndSession(QStringLiteral("timed out"));
}

Clock::time_point CSimDevice::NextWake(Clock::time_point now) const
{
    Clock::time_point wake = now + std::chrono::milliseconds(200);
    if (m_giveUpAt < wake)
        wake = m_giveUpAt;
    if (!m_rx.empty()) {
        const RxChunk &c = m_rx.front();
        wake = std::min(wake, c.start + ByteTimes(c.taken + 1));
    }
    if (!m_tx.empty()) {
        const TxWrite &w = m_tx.front();
        Clock::time_point at = w.notBefore;
        if (m_opt.baudEmulate)
            at = (w.onLine ? w.lineStart : std::max(w.notBefore, m_txLineFree)) + ByteTimes(w.written + 1);
        wake = std::min(wake, at);
    }
    if (m_phase == Phase::PowerOn)
        wake = std::min(wake, m_powerOnAt);
    if (m_phase == Phase::Done)
        wake = std::min(wake, m_lingerUntil);
    return std::max(wake, now);
}

bool CSimDevice::ExchangeOk() const
{
    return m_phase == Phase::Done && m_errors.isEmpty() && m_nUnexpected == 0 && m_nEarly == 0
        && m_image.size() == Protocol::IMAGE_BYTES_SENT;
}

void CSimDevice::EndSession(const QString &why)
{
    const bool ok = ExchangeOk();
    const double elapsed = m_bStartSent
        ? std::chrono::duration<double>((m_phase == Phase::Done ? m_lastAck : Clock::now()) - m_startSent).count()
        : 0.0;
    QStringList problems = m_errors;
    if (m_phase != Phase::Done)
        problems << QStringLiteral("incomplete: %1 of %2 blocks acknowledged (%3)")
                        .arg(m_nBlocksAcked).arg(Protocol::BLOCK_COUNT).arg(why);
    if (m_nUnexpected)
        problems << QStringLiteral("%1 unexpected bytes").arg(m_nUnexpected);
    if (m_nEarly)
        problems << QStringLiteral("%1 bytes sent before the reply was complete").arg(m_nEarly);

    std::printf("received %lld bytes (%lld handshake, %lld image, %lld unexpected)\n",
                static_cast<long long>(m_nReceived), static_cast<long long>(m_handshake.size()),
                static_cast<long long>(m_image.size()), static_cast<long long>(m_nUnexpected));
    std::printf("handshake %s\n", m_handshake.isEmpty() ? "none" : Hex(m_handshake).constData());
    std::printf("blocks acknowledged %d\n", m_nBlocksAcked);
    std::printf("image sha256 %s\n",
                QCryptographicHash::hash(m_image, QCryptographicHash::Sha256).toHex().constData());
    std::printf("elapsed %.3f s\n", elapsed);
    if (ok)
        std::printf("exchange OK\n");
    else
        std::printf("exchange FAILED: %s\n", problems.join(QStringLiteral("; ")).toLocal8Bit().constData());
    std::fflush(stdout);

    if (!m_opt.save.isEmpty()) {
        QFile file(m_opt.save);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(m_image) != m_image.size())
            Log(QStringLiteral("cannot save the image to %1: %2").arg(m_opt.save, file.errorString()));
    }

    m_nExit = ok ? 0 : 1;
    if (m_opt.serve && !m_bHungUp) {
        m_phase = Phase::HostGone;
        m_rx.clear();
        m_tx.clear();
    } else {
        m_bFinished = true;
    }
}

void CSimDevice::HangUp()
{
    Log(QStringLiteral("hanging up after block %1, as asked").arg(m_opt.hangUpAfter));
    m_bHungUp = true;
    ::close(m_master);
    m_master = -1;
    ::close(m_slaveHold);
    m_slaveHold = -1;
    EndSession(QStringLiteral("hung up"));
    m_bFinished = true;
}

int CSimDevice::Run()
{
    if (!Setup())
        return 1;
    ResetSession();
    if (m_opt.timeoutS > 0)
        m_giveUpAt = Clock::now() + std::chrono::milliseconds(static_cast<std::int64_t>(m_opt.timeoutS * 1000));

    sigset_t blocked;
    sigset_t waitMask;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGINT);
    sigaddset(&blocked, SIGTERM);
    sigaddset(&blocked, SIGHUP);
    // Signals are taken only while waiting, so a handler never cuts into the
    // bookkeeping.
    sigprocmask(SIG_BLOCK, &blocked, &waitMask);
    struct sigaction sa {};
    sa.sa_handler = OnSignal;
    sigemptyset(&sa.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        sigaction(sig, &sa, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    while (!m_bFinished) {
        Clock::time_point now = Clock::now();
        const auto wait = NextWake(now) - now;
        const auto ns = std::chrono::duration_cast<Nanos>(wait).count();
        timespec ts {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
        pollfd fds[2] = {{m_master, POLLIN, 0}, {m_inotify, POLLIN, 0}};
        const int r = ::ppoll(fds, m_inotify >= 0 ? 2 : 1, &ts, &waitMask);
        if (g_nSignal) {
            Log(QStringLiteral("stopped by signal %1").arg(static_cast<int>(g_nSignal)));
            if (m_phase != Phase::WaitHost && m_phase != Phase::HostGone)
                EndSession(QStringLiteral("stopped"));
            m_nExit = 128 + g_nSignal;
            break;
        }
        if (r < 0 && errno != EINTR) {
            Log(QStringLiteral("poll failed: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
            break;
        }
        now = Clock::now();
        // Opens and closes first: a host that wrote and closed at once has
        // still sent its bytes, which are read below before the close counts.
        WatchHost();
        ReadMaster(now);
        Advance(now);
    }

    if (!m_opt.link.isEmpty())
        ::unlink(QFile::encodeName(m_opt.link).constData());
    if (m_master >= 0)
        ::close(m_master);
    if (m_slaveHold >= 0)
        ::close(m_slaveHold);
    return m_nExit;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    SimOptions options;
    QString error;
    switch (ParseSimOptions(args, options, error)) {
    case SimParse::Help:
        std::fputs(SimUsage().toLocal8Bit().constData(), stdout);
        return 0;
    case SimParse::Error:
        std::fprintf(stderr, "quorvel-sim: %s\n%s", error.toLocal8Bit().constData(),
                     SimUsage().toLocal8Bit().constData());
        return 2;
    case SimParse::Run:
        break;
    }

    if (!options.writeImage.isEmpty()) {
        QFile file(options.writeImage);
        const QByteArray image = DemoImage::Make(options.expectReg.value_or(0x3A));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(image) != image.size()) {
            std::fprintf(stderr, "quorvel-sim: cannot write %s: %s\n",
                         options.writeImage.toLocal8Bit().constData(), file.errorString().toLocal8Bit().constData());
            return 1;
        }
        return 0;
    }

    CSimDevice device(options);
    return device.Run();
}
