#include "cliupgrade.h"

#include "cliviews.h"
#include "multiupgrade.h"

#include "nativeio.h"
#include "upgradefile.h"
#include "upgradehistory.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

// Ctrl+C, SIGTERM and SIGQUIT reach the event loop through a pipe: the
// handler only writes one byte, which is safe in a signal handler. Each
// stops every transfer at once and lets the ports be closed (and their
// locks removed) on the way out.
int g_signalPipe[2] = {-1, -1};
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGQUIT};

void OnSignalHandler(int sig)
{
    const int saved = errno;
    const char byte = static_cast<char>(sig);
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

CCliUpgrade::CCliUpgrade(const CliOptions &options, std::FILE *out, std::FILE *err)
    : m_options(options)
    , m_out(out)
    , m_err(err)
{
}

CCliUpgrade::~CCliUpgrade()
{
    if (m_bSignals) {
        for (int sig : kStopSignals)
            std::signal(sig, SIG_DFL);
        ::close(g_signalPipe[0]);
        ::close(g_signalPipe[1]);
        g_signalPipe[0] = g_signalPipe[1] = -1;
    }
}

int CCliUpgrade::Run()
{
    // One buffer, read once, for every port.
    const auto data = std::make_unique<std::uint8_t[]>(UpgradeFile::kImageCapacity);
    UpgradeImage image;
    image.file = m_options.file;
    const UpgradeFile::LoadResult load = UpgradeFile::Load(m_options.file, data.get(), image.reg);
    if (!load.ok) {
        std::fprintf(m_err, "Cannot find upgrade file\n%s: %s\n", NativeIo::EncodeName(m_options.file).constData(),
                     load.reason.toLocal8Bit().constData());
        return kExitNoFile;
    }
    // Sent as it is (the device decides), but not without a word.
    for (const QString &warning : UpgradeFile::Warnings(load, data.get()))
        std::fprintf(m_err, "Warning: %s\n", warning.toLocal8Bit().constData());
    std::fflush(m_err);
    image.absoluteFile = NativeIo::AbsolutePath(m_options.file);
    image.fileSize = load.fileSize;
    image.sha256 = UpgradeFile::SentSha256(data.get());

    CMultiUpgrade run(m_options.ports, image, data.get());
    run.SetTickInterval(m_options.tickMs);
    run.SetTrace(m_options.trace);
    if (!m_options.noHistory)
        run.SetHistory(UpgradeHistory::DefaultPath(), QCoreApplication::applicationName());
    const std::unique_ptr<CCliView> view =
        MakeCliView(m_options, run, m_out, m_err, ::isatty(::fileno(m_out)) != 0);
    run.AddView(view.get());

    view->Begin();
    m_run = &run;
    CatchSignals();
    const int status = run.Run();
    m_run = nullptr;
    view->End(status);
    return status;
}

void CCliUpgrade::CatchSignals()
{
    if (m_bSignals || ::pipe2(g_signalPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_bSignals = true;
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &CCliUpgrade::OnSignal);
    struct sigaction sa {};
    sa.sa_handler = OnSignalHandler;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : kStopSignals)
        ::sigaction(sig, &sa, nullptr);
}

void CCliUpgrade::OnSignal()
{
    char sig = 0;
    while (::read(g_signalPipe[0], &sig, 1) > 0) {
    }
    // Transfers that have just ended keep their results.
    if (m_run)
        m_run->Stop();
}
