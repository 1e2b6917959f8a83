#include "cliupgrade.h"

#include "cliformat.h"

#include "nativeio.h"
#include "upgradefile.h"
#include "serial/portnames.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// Ctrl+C, SIGTERM and SIGQUIT reach the event loop through a pipe: the
// handler only writes one byte, which is safe in a signal handler. Each
// stops the transfer at once and lets the port be closed (and its lock
// removed) on the way out.
int g_signalPipe[2] = {-1, -1};
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGQUIT};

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
    if (::stat(NativeIo::EncodeName(PortNames::SystemPath(device)).constData(), &st) != 0)
        return {};
    if (const group *g = ::getgrgid(st.st_gid))
        return QString::fromLocal8Bit(g->gr_name);
    return QString::number(st.st_gid);
}

// True when device is the terminal this program runs in: /dev/tty, or the
// terminal on its standard input, output or error. Opened as a port it
// would be put into raw mode under the user's shell, Ctrl+C would no longer
// reach the program, and the handshake would land on the screen.
bool IsOwnTerminal(const QString &device)
{
    struct stat port {};
    if (::stat(NativeIo::EncodeName(PortNames::SystemPath(device)).constData(), &port) != 0
        || !S_ISCHR(port.st_mode))
        return false;
    if (port.st_rdev == makedev(5, 0)) // /dev/tty, whatever it is linked as
        return true;
    for (int fd = 0; fd <= 2; ++fd) {
        struct stat own {};
        if (::isatty(fd) && ::fstat(fd, &own) == 0 && S_ISCHR(own.st_mode) && own.st_rdev == port.st_rdev)
            return true;
    }
    return false;
}

} // namespace

CCliUpgrade::CCliUpgrade(const CliOptions &options, std::FILE *out, std::FILE *err)
    : m_options(options)
    , m_out(out)
    , m_err(err)
{
    m_bTerminal = !m_options.quiet && ::isatty(::fileno(m_out));
    m_redraw.setInterval(100);
    connect(&m_redraw, &QTimer::timeout, this, [this] { Redraw(false); });
}

CCliUpgrade::~CCliUpgrade()
{
    if (m_signals) {
        for (int sig : kStopSignals)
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
        .arg(PortNames::ComName(index), PortNames::SystemPath(PortNames::Resolve(index)), PortNames::Source(index));
}

int CCliUpgrade::Run()
{
    m_runner = std::make_unique<CTransferRunner>();
    CTransfer &transfer = m_runner->Transfer();
    transfer.m_nPort = m_options.portIndex;
    transfer.m_strDevice = m_options.device;
    m_runner->SetTickInterval(m_options.tickMs);
    connect(m_runner.get(), &CTransferRunner::stateChanged, this, &CCliUpgrade::OnState);
    connect(m_runner.get(), &CTransferRunner::statusChanged, this, &CCliUpgrade::OnStatus);
    connect(m_runner.get(), &CTransferRunner::progressChanged, this, &CCliUpgrade::OnProgress);
    connect(m_runner.get(), &CTransferRunner::finished, this, &CCliUpgrade::OnFinished);
    connect(m_runner.get(), &CTransferRunner::portUnavailable, this, &CCliUpgrade::OnPortUnavailable);
    if (m_options.trace) {
        connect(m_runner.get(), &CTransferRunner::frameSent, this,
                [this](quint64 tick, const QByteArray &bytes) { OnTraffic(tick, '>', bytes); });
        connect(m_runner.get(), &CTransferRunner::bytesReceived, this,
                [this](quint64 tick, const QByteArray &bytes) { OnTraffic(tick, '<', bytes); });
    }

    const UpgradeFile::LoadResult load = UpgradeFile::Load(m_options.file, transfer.m_image.get(), transfer.m_nReg);
    if (!load.ok) {
        std::fprintf(m_err, "Cannot find upgrade file\n%s: %s\n", NativeIo::EncodeName(m_options.file).constData(),
                     load.reason.toLocal8Bit().constData());
        return kExitNoFile;
    }
    // Sent as it is (the device decides), but not without a word.
    for (const QString &warning : UpgradeFile::Warnings(load, transfer.m_image.get()))
        std::fprintf(m_err, "Warning: %s\n", warning.toLocal8Bit().constData());
    std::fflush(m_err);
    if (!m_options.quiet) {
        Say(QStringLiteral("Upgrade file %1: %2 bytes, handshake byte %3")
                .arg(m_options.file)
                .arg(load.fileSize)
                .arg(QString::number(transfer.m_nReg, 16).rightJustified(2, QLatin1Char('0')).toUpper()));
        Say(QStringLiteral("Port %1").arg(PortLabel()));
    }

    const QString device = m_options.device.isEmpty()
        ? PortNames::Resolve(static_cast<unsigned>(m_options.portIndex))
        : m_options.device;
    if (IsOwnTerminal(device)) {
        std::fprintf(m_err, "%s\n%s: this is the terminal pelagor-cli runs in, not a serial port\n",
                     kPortUnavailableText.toLocal8Bit().constData(), NativeIo::EncodeName(PortLabel()).constData());
        std::fflush(m_err);
        m_runner.reset();
        return kExitNoPort;
    }

    if (::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
        m_signals = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
        connect(m_signals, &QSocketNotifier::activated, this, &CCliUpgrade::OnSignal);
        struct sigaction sa {};
        sa.sa_handler = OnSignalHandler;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        for (int sig : kStopSignals)
            ::sigaction(sig, &sa, nullptr);
    }

    m_clock.start();
    if (!m_runner->Start()) {
        m_runner.reset();
        return kExitNoPort;
    }
    if (m_bTerminal)
        m_redraw.start();
    m_loop.exec();
    m_redraw.stop();

    // Destroying the runner closes the port.
    const TransferOutcome outcome = m_runner->Outcome();
    m_runner.reset();
    EndLine();
    if (outcome.cause != TransferCause::Interrupted && !m_options.quiet)
        Say(QStringLiteral("Elapsed %1 s, %2 ticks").arg(m_clock.elapsed() / 1000.0, 0, 'f', 2).arg(outcome.ticks));
    std::fprintf(m_out, "%s\n", TransferText::Result(outcome.Ok()).toLocal8Bit().constData());
    std::fflush(m_out);
    return m_nExit;
}

void CCliUpgrade::OnSignal()
{
    char sig = 0;
    while (::read(g_signalPipe[0], &sig, 1) > 0) {
    }
    // A transfer that has just ended keeps its result.
    if (!m_runner || !m_runner->IsRunning())
        return;
    EndLine();
    std::fprintf(m_err, "Interrupted\n");
    m_runner->Stop();
}

void CCliUpgrade::OnState(TransferState state)
{
    // The estimate of the time left counts from the first block.
    if (state == TransferState::SendBlock && m_nProgrammingStartMs < 0)
        m_nProgrammingStartMs = m_clock.elapsed();
}

void CCliUpgrade::OnStatus(const QString &text)
{
    const bool changed = text != m_strLastStatus;
    m_strLastStatus = text;
    if (m_options.quiet)
        return;
    if (m_bTerminal)
        Redraw(true);
    else if (changed)
        Say(text);
}

void CCliUpgrade::OnProgress(int block, int percent)
{
    m_nBlock = block;
    m_nPercent = percent;
    Redraw(false);
}

void CCliUpgrade::OnFinished(const TransferOutcome &outcome)
{
    switch (outcome.cause) {
    case TransferCause::Ok:
        m_nBlock = outcome.block;
        if (m_bTerminal)
            Redraw(true);
        m_nExit = kExitOk;
        break;
    case TransferCause::Interrupted:
        m_nExit = kExitInterrupted;
        break;
    case TransferCause::PortUnavailable:
        m_nExit = kExitNoPort;
        return; // no loop runs yet
    default:
        // Say why, so that no failure looks like every other.
        EndLine();
        if (outcome.cause == TransferCause::PortGone)
            std::fprintf(m_err, "The port has gone: %s\n", PortLabel().toLocal8Bit().constData());
        std::fprintf(m_err, "Cause: %s\n", TransferText::Cause(outcome).toLocal8Bit().constData());
        std::fflush(m_err);
        m_nExit = kExitFailed;
        break;
    }
    m_loop.exit(m_nExit);
}

void CCliUpgrade::OnPortUnavailable(const QString &message, const PortStatus &status, const QString &device)
{
    QString label = PortLabel();
    if (m_options.device.isEmpty() && !label.contains(device))
        label += QStringLiteral(" ") + device;
    std::fprintf(m_err, "%s\n%s\n", message.toLocal8Bit().constData(),
                 NativeIo::EncodeName(PortFailureText(status, label, OwnerGroup(device))).constData());
    std::fflush(m_err);
}

void CCliUpgrade::OnTraffic(quint64 tick, char direction, const QByteArray &bytes)
{
    EndLine();
    for (const QString &line : TraceLines(tick, direction, bytes))
        std::fprintf(m_err, "%s\n", line.toLatin1().constData());
}

void CCliUpgrade::Redraw(bool force)
{
    if (!m_bTerminal)
        return;
    const qint64 now = m_clock.isValid() ? m_clock.elapsed() : 0;
    if (!force && m_nLastDrawMs >= 0 && now - m_nLastDrawMs < 100)
        return;
    m_nLastDrawMs = now;
    ProgressView view;
    view.status = m_strLastStatus;
    view.percent = m_nPercent;
    view.block = m_nBlock;
    view.programming = m_nProgrammingStartMs >= 0;
    view.elapsedMs = now;
    if (view.programming)
        view.remainingMs = EstimateRemainingMs(now - m_nProgrammingStartMs, view.block, Protocol::BLOCK_COUNT);
    if (m_nBlock >= Protocol::BLOCK_COUNT)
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
    // Names in the line come out as the user gave them.
    std::fprintf(m_out, "%s\n", NativeIo::EncodeName(line).constData());
    std::fflush(m_out);
}
