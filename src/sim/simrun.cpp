#include "sim/simrun.h"

#include "sim/simdevice.h"
#include "sim/simline.h"
#include "sim/simpty.h"
#include "sim/simsummary.h"

#include "core/nativeio.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <poll.h>
#include <vector>

namespace {

using TimePoint = CSimDevice::TimePoint;
using Clock = CSimDevice::Clock;

volatile std::sig_atomic_t g_nSignal = 0;

void OnSignal(int sig)
{
    g_nSignal = sig;
}

void Log(const QByteArray &prefix, const QString &text)
{
    std::fprintf(stderr, "quorvel-sim: %s%s\n", prefix.constData(), text.toLocal8Bit().constData());
}

// One device with its pty, the line both ways, its summary and its saved image.
class CSimUnit final : public ISimDeviceSink
{
public:
    CSimUnit(const SimOptions &options, int k)
        : m_prefix(options.count > 1 ? "device " + QByteArray::number(k) + ": " : QByteArray())
        , m_strLink(options.LinkOf(k))
        , m_strSave(options.SaveOf(k))
        , m_device(options.Device(k), *this)
        , m_rx(options.baudEmulate)
        , m_tx(options.baudEmulate)
    {
    }

    bool Open()
    {
        QString error;
        const bool ok = m_pty.Open(m_strLink, error);
        if (!error.isEmpty())
            Log(error);
        if (ok && !m_pty.Watching())
            m_device.HostOpened();
        return ok;
    }

    const QByteArray &Path() const { return m_pty.SlavePath(); }
    CSimDevice &Device() { return m_device; }

    void AddPollFds(std::vector<pollfd> &fds) const
    {
        for (int fd : {m_pty.MasterFd(), m_pty.WatchFd()}) {
            if (fd >= 0)
                fds.push_back({fd, POLLIN, 0});
        }
    }

    void Step(TimePoint now)
    {
        // Opens and closes first: a host that wrote and closed at once has
        // still sent its bytes, which are read below before the close counts.
        m_pty.ReadHostEvents([this](bool opened) { opened ? m_device.HostOpened() : m_device.HostClosed(); });
        const QByteArray bytes = m_pty.Read();
        if (!bytes.isEmpty())
            m_rx.Arrived(bytes, now);
        m_rx.Deliver(now, [this, now](char byte, TimePoint at) {
            m_device.Receive(QByteArrayView(&byte, 1), at);
            // A reply this byte called for goes out as soon as it is due;
            // bytes read with this one still count as sent before it.
            Pump(now);
        });
        Pump(now);
        m_device.Advance(now);
        Pump(now);
    }

    TimePoint NextWake() const
    {
        return std::min({m_rx.NextDue(), m_tx.NextDue(m_device), m_device.NextDeadline()});
    }

    void Log(const QString &text) override { ::Log(m_prefix, text); }

    void SessionEnded(const SimSummary &summary) override
    {
        // The image first: once the summary is out, whoever reads it may
        // read the saved image too.
        if (!m_strSave.isEmpty()) {
            QFile file(m_strSave);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                || file.write(summary.image) != summary.image.size())
                Log(QStringLiteral("cannot save the image to %1: %2").arg(m_strSave, file.errorString()));
        }
        const QByteArray text = FormatSummary(summary, m_prefix);
        std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
        std::fflush(stdout);
        // What the host sent and the device has not yet taken belongs to the
        // session that ended.
        m_rx.Clear();
    }

    void HangUp() override { m_pty.HangUp(); }

    void LineReset() override
    {
        m_pty.Flush();
        m_rx.Clear();
    }

private:
    void Pump(TimePoint now)
    {
        m_tx.Pump(m_device, now, [this](const char *data, qint64 n) { return m_pty.Write(data, n); });
    }

    QByteArray m_prefix;
    QString m_strLink;
    QString m_strSave;
    CSimPty m_pty;
    CSimDevice m_device;
    CRxLine m_rx;
    CTxLine m_tx;
};

} // namespace

int RunSim(const SimOptions &options)
{
    std::vector<std::unique_ptr<CSimUnit>> units;
    for (int k = 0; k < options.count; ++k) {
        units.push_back(std::make_unique<CSimUnit>(options, k));
        if (!units.back()->Open())
            return 1;
    }
    for (const auto &unit : units)
        std::printf("%s\n", unit->Path().constData());
    std::fflush(stdout);

    TimePoint giveUpAt = TimePoint::max();
    if (options.timeoutS > 0)
        giveUpAt = Clock::now() + std::chrono::milliseconds(static_cast<std::int64_t>(options.timeoutS * 1000));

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

    const auto running = [&units] {
        return std::any_of(units.begin(), units.end(), [](const auto &u) { return !u->Device().Finished(); });
    };
    std::vector<pollfd> fds;
    while (running()) {
        TimePoint now = Clock::now();
        TimePoint wake = std::min(now + std::chrono::milliseconds(200), giveUpAt);
        fds.clear();
        // A finished device's descriptors stay out: a host still writing to
        // it would otherwise wake the loop without end.
        for (const auto &unit : units) {
            if (unit->Device().Finished())
                continue;
            wake = std::min(wake, unit->NextWake());
            unit->AddPollFds(fds);
        }
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(std::max(wake, now) - now).count();
        timespec ts {static_cast<time_t>(ns / 1'000'000'000), static_cast<long>(ns % 1'000'000'000)};
        const int r = ::ppoll(fds.data(), fds.size(), &ts, &waitMask);
        now = Clock::now();
        if (g_nSignal) {
            Log({}, QStringLiteral("stopped by signal %1").arg(static_cast<int>(g_nSignal)));
            for (const auto &unit : units)
                unit->Device().Stop(now);
            return 128 + g_nSignal;
        }
        if (r < 0 && errno != EINTR) {
            Log({}, QStringLiteral("poll failed: %1").arg(NativeIo::ErrorText(errno)));
            return 1;
        }
        for (const auto &unit : units) {
            if (unit->Device().Finished())
                continue;
            unit->Step(now);
            if (now >= giveUpAt)
                unit->Device().TimeUp(now);
        }
    }
    const bool allGood =
        std::all_of(units.begin(), units.end(), [](const auto &u) { return u->Device().ExitCode() == 0; });
    return allGood ? 0 : 1;
}
