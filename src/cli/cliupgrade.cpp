#include "cliupgrade.h"

#include "cliviews.h"
#include "multiupgrade.h"

#include "nativeio.h"
#include "stopsignals.h"
#include "upgradefile.h"
#include "upgradehistory.h"

#include <QCoreApplication>

#include <memory>
#include <unistd.h>

CCliUpgrade::CCliUpgrade(const CliOptions &options, std::FILE *out, std::FILE *err)
    : m_options(options)
    , m_out(out)
    , m_err(err)
{
}

CCliUpgrade::~CCliUpgrade() = default;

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
    // Each stops every transfer at once and lets the ports be closed (and
    // their locks removed) on the way out.
    if (m_signals)
        return;
    m_signals = std::make_unique<CStopSignals>();
    connect(m_signals.get(), &CStopSignals::received, this, &CCliUpgrade::OnSignal);
}

int CCliUpgrade::StopSignal() const
{
    return m_signals ? m_signals->First() : 0;
}

void CCliUpgrade::OnSignal()
{
    // Transfers that have just ended keep their results.
    if (m_run)
        m_run->Stop();
}
