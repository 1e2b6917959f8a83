#include "cliupgrade.h"

#include "cliformat.h"

#include "upgradefile.h"
#include "serial/portnames.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Ctrl+C and SIGTERM reach the event loop through a pipe: the handler only
// writes one byte, which is safe in a signal handler.
int g_signalPipe[2] = {-1, -1};

void OnSignalHandler(int sig)
{
    const int saved = errno;
    const char byte = static_cast<char>(sig);
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &byte, 1);
    errno = saved;
}

QString OwnerGroup(const QString &device)
{
    struct stat st {};
    if (::stat(QFile::encodeName(device).constData(), &st) != 0)
        return {};
    if (const group *g = ::getgrgid(st.st_gid))
        return QString::fromLocal8Bit(g->gr_name);
    return QString::number(st.st_gid);
}

} // namespace

CCliUpgrade::CCliUpgrade(const CliOptions &options, std::FILE *out, std::FILE *err)
    : m_options(options)
    , m_out(out)
    , m_err(err)
{
    m_bTerminal = !m_options.quiet && ::isatty(::fileno(m_out));
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(m_options.tickMs);
    connect(&m_timer, &QTimer::timeout, this, &CCliUpgrade::OnTick);
}

CCliUpgrade::~CCliUpgrade()
{
    if (m_signals) {
        for (int sig : {SIGINT, SIGTERM})
            std::signal(sig, SIG_DFL);
        ::close(g_signalPipe[0]);
        ::close(g_signalPipe[1]);
        g_signalPipe[0] = g_signalPipe[1] = -1;
    }
}

QString CCliUpgrade::PortLabel() const
{
    if (!m_options.device.isEmpty())
        return m_options.device;
    const unsigned index = static_cast<unsigned>(m_options.portIndex);
    return QStringLiteral("%1 (%2, %3)")
        .arg(PortNames::ComName(index), PortNames::Resolve(index), PortNames::Source(index));
}

int CCliUpgrade::Run()
{
    m_transfer = std::make_unique<CTransfer>(this);
    m_transfer->m_nPort = m_options.portIndex;
    m_transfer->m_strDevice = m_options.device;

    const UpgradeFile::LoadResult load =
        UpgradeFile::Load(m_options.file, m_transfer->m_image.get(), m_transfer->m_nReg);
    if (!load.ok) {
        std::fprintf(m_err, "Cannot find upgrade file\n%s: %s\n", QFile::encodeName(m_options.file).constData(),
                     load.reason.toLocal8Bit().constData());
        return kExitNoFile;
    }
    if (!m_options.quiet) {
        Say(QStringLiteral("Upgrade file %1: %2 bytes, handshake byte %3")
                .arg(m_options.file)
                .arg(load.fileSize)
                .arg(QString::number(m_transfer->m_nReg, 16).rightJustified(2, QLatin1Char('0')).toUpper()));
        Say(QStringLiteral("Port %1").arg(PortLabel()));
    }

    if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        m_signals = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
        connect(m_signals, &QSocketNotifier::activated, this, &CCliUpgrade::OnSignal);
        struct sigaction sa {};
        sa.sa_handler = OnSignalHandler;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        for (int sig : {SIGINT, SIGTERM})
            ::sigaction(sig, &sa, nullptr);
    }

    if (!m_transfer->Start()) {
        m_transfer.reset();
        return kExitNoPort;
    }
    m_clock.start();
    m_timer.start();
    m_loop.exec();

    // Destroying the transfer closes the port.
    const quint64 ticks = m_transfer->TickCount();
    m_transfer.reset();
    EndLine();
    if (m_nExit != kExitInterrupted && !m_options.quiet)
        Say(QStringLiteral("Elapsed %1 s, %2 ticks").arg(m_clock.elapsed() / 1000.0, 0, 'f', 2).arg(ticks));
    std::fprintf(m_out, "%s\n", m_nExit == kExitOk ? "Quorvel upgrade OK" : "Quorvel upgrade failed");
    std::fflush(m_out);
    return m_nExit;
}

void CCliUpgrade::OnTick()
{
    if (!m_transfer || m_transfer->IsFinished())
        return;
    m_transfer->Tick();
    if (m_transfer->IsFinished())
        return;
    Redraw(false);
}

void CCliUpgrade::OnSignal()
{
    char sig = 0;
    while (::read(g_signalPipe[0], &sig, 1) > 0) {
    }
    // A transfer that has just ended keeps its result.
    if (!m_transfer || m_transfer->IsFinished())
        return;
    m_transfer->Abort();
    EndLine();
    std::fprintf(m_err, "Interrupted\n");
    Stop(kExitInterrupted);
}

void CCliUpgrade::Stop(int exitCode)
{
    m_timer.stop();
    m_nExit = exitCode;
    m_loop.exit(exitCode);
}

void CCliUpgrade::StatusChanged(const QString &text)
{
    if (text.startsWith(QLatin1String("Programming")) && m_nProgrammingStartMs < 0)
        m_nProgrammingStartMs = m_clock.elapsed();
    const bool changed = text != m_strLastStatus;
    m_strLastStatus = text;
    if (m_options.quiet)
        return;
    if (m_bTerminal)
        Redraw(true);
    else if (changed)
        Say(text);
}

void CCliUpgrade::ProgressChanged(int percent)
{
    m_nPercent = percent;
}

void CCliUpgrade::TransferFinished(bool ok)
{
    // The timer stops before anything else; Run() reports once the loop ends.
    m_timer.stop();
    if (m_bTerminal && ok)
        Redraw(true);
    // The transfer ends at once on a port that has gone (cable pulled,
    // device hung up); say that this, not a silent device, was the cause.
    if (!ok && m_transfer && m_transfer->Uart().PortFailed()) {
        EndLine();
        std::fprintf(m_err, "The port has gone: %s\n", PortLabel().toLocal8Bit().constData());
    }
    m_nExit = ok ? kExitOk : kExitFailed;
    m_loop.exit(m_nExit);
}

void CCliUpgrade::PortUnavailable(const QString &message, const PortStatus &status, const QString &device)
{
    QString label = PortLabel();
    if (m_options.device.isEmpty() && !label.contains(device))
        label += QStringLiteral(" ") + device;
    std::fprintf(m_err, "%s\n%s\n", message.toLocal8Bit().constData(),
                 PortFailureText(status, label, OwnerGroup(device)).toLocal8Bit().constData());
    std::fflush(m_err);
}

void CCliUpgrade::FrameSent(quint64 tick, const QByteArray &bytes)
{
    if (!m_options.trace)
        return;
    EndLine();
    for (const QString &line : TraceLines(tick, '>', bytes))
        std::fprintf(m_err, "%s\n", line.toLatin1().constData());
}

void CCliUpgrade::BytesReceived(quint64 tick, const QByteArray &bytes)
{
    if (!m_options.trace)
        return;
    EndLine();
    for (const QString &line : TraceLines(tick, '<', bytes))
        std::fprintf(m_err, "%s\n", line.toLatin1().constData());
}

void CCliUpgrade::Redraw(bool force)
{
    if (!m_bTerminal || !m_transfer)
        return;
    const qint64 now = m_clock.isValid() ? m_clock.elapsed() : 0;
    if (!force && m_nLastDrawMs >= 0 && now - m_nLastDrawMs < 100)
        return;
    m_nLastDrawMs = now;
    ProgressView view;
    view.status = m_strLastStatus;
    view.percent = m_nPercent;
    view.block = m_transfer->Block();
    view.programming = m_nProgrammingStartMs >= 0;
    view.elapsedMs = now;
    if (view.programming)
        view.remainingMs = EstimateRemainingMs(now - m_nProgrammingStartMs, view.block, Protocol::BLOCK_COUNT);
    if (m_transfer->Block() >= Protocol::BLOCK_COUNT)
        view.percent = 100;
    std::fprintf(m_out, "\r%s\x1b[K", FormatProgressLine(view).toLocal8Bit().constData());
    std::fflush(m_out);
    m_bLineOpen = true;
}

void CCliUpgrade::EndLine()
{
    if (!m_bLineOpen)
        return;
    std::fputs("\n", m_out);
    std::fflush(m_out);
    m_bLineOpen = false;
}

void CCliUpgrade::Say(const QString &line)
{
    EndLine();
    std::fprintf(m_out, "%s\n", line.toLocal8Bit().constData());
    std::fflush(m_out);
}
