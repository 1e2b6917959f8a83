#include "cli/cliupgrade.h"

#include "cli/cliprinter.h"
#include "cli/cliviews.h"

#include "core/multiupgrade.h"
#include "core/stopsignals.h"
#include "core/upgradehistory.h"
#include "core/upgradeload.h"
#include "core/usertext.h"

#include <QCoreApplication>

#include <memory>
#include <unistd.h>

CCliUpgrade::CCliUpgrade(const CliOptions &options, std::FILE *out, std::FILE *err)
    : m_options(options)
    , m_out(out)
    , m_err(err)
{
    for (const CliPort &port : std::as_const(m_options.ports)) {
        UpgradeJob job;
        job.port = port.index;
        job.device = port.device;
        m_jobs << job;
    }
    m_ports = RunPorts::LookUp(m_jobs);
}

CCliUpgrade::~CCliUpgrade() = default;

int CCliUpgrade::Run()
{
    // One buffer, read once, for every port.
    const UpgradeLoad load = LoadUpgrade(m_options.file);
    if (!load.ok) {
        Err(UserText::NoFile());
        Err(load.FailureDetail());
        return kExitNoFile;
    }
    // Sent as it is (the device decides), but not without a word.
    for (const QString &warning : load.warnings)
        Err(UserText::Warning(warning));

    QList<UpgradeJob> jobs;
    for (const UpgradeJob &port : std::as_const(m_jobs))
        jobs << load.Job(port.port, port.device);
    SessionOptions options;
    options.program = QCoreApplication::applicationName();
    options.history = m_options.noHistory ? QString() : UpgradeHistory::DefaultPath();
    options.tickMs = m_options.tickMs;
    options.trace = m_options.trace;
    CMultiUpgrade run(jobs, options, nullptr, &m_ports);
    const std::unique_ptr<CCliView> view =
        MakeCliView(m_options, run, m_out, m_err, ::isatty(::fileno(m_out)) != 0);
    run.AddView(view.get());

    view->Begin();
    m_run = &run;
    CatchSignals();
    const int status = ExitStatus(run.Run());
    m_run = nullptr;
    view->End(status);
    return status;
}

void CCliUpgrade::Err(const QString &line)
{
    const CCliPrinter err(m_err);
    err.Line(line);
    err.Flush();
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

int CCliUpgrade::ReleaseSignals()
{
    return m_signals ? m_signals->Release() : 0;
}

void CCliUpgrade::OnSignal()
{
    // Transfers that have just ended keep their results.
    if (m_run)
        m_run->Stop();
}
