#include "cli/cliupgrade.h"

#include "cli/clioutput.h"
#include "cli/cliprinter.h"
#include "cli/cliviews.h"

#include "core/multiupgrade.h"
#include "core/stopsignals.h"
#include "core/upgradehistory.h"
#include "core/upgradeload.h"
#include "core/appsettings.h"
#include "core/usertext.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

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
        job.unit = port.unit;
        m_jobs << job;
    }
    // From before the lookup, which may wait for the COM numbers' lock: a
    // stop signal that comes meanwhile ends the wait and then the program,
    // as one that comes during the transfer does.
    CatchSignals();
    m_ports = RunPorts::LookUp(m_jobs);
}

CCliUpgrade::~CCliUpgrade() = default;

int CCliUpgrade::Run()
{
    // From here on nothing written waits for a reader.
    m_outOutput = std::make_unique<CCliOutput>(m_out);
    m_errOutput = std::make_unique<CCliOutput>(m_err, m_outOutput.get());
    const int status = Upgrade();
    AwaitReader();
    return status;
}

int CCliUpgrade::Upgrade()
{
    // One buffer, read once, for every port; a file that is not the image
    // pinned goes no further.
    const UpgradeLoad load = LoadUpgrade(m_options.file, m_options.sha256);
    if (!load.ok) {
        CCliPrinter(*m_errOutput).Lines(QStringList {load.FailureHeadline()} + load.FailureDetail());
        return kExitNoFile;
    }
    // Sent as it is (the device decides), but not without a word.
    for (const QString &warning : load.warnings)
        Err(UserText::Warning(warning));

    QList<UpgradeJob> jobs;
    for (const UpgradeJob &port : std::as_const(m_jobs)) {
        jobs << load.Job(port.port, port.device);
        jobs.last().unit = port.unit;
    }
    SessionOptions options;
    options.program = QCoreApplication::applicationName();
    options.history = m_options.noHistory ? QString() : UpgradeHistory::DefaultPath();
    options.tickMs = m_options.tickMs;
    options.trace = m_options.trace;
    options.journal = !m_options.noJournal;
    options.station = m_options.station.isEmpty() ? AppSettings::Station() : m_options.station;
    options.operatorName = m_options.operatorName;
    options.repeat = m_options.repeat;
    CMultiUpgrade run(jobs, options, nullptr, &m_ports);
    const std::unique_ptr<CCliView> view =
        MakeCliView(m_options, run, *m_outOutput, *m_errOutput, ::isatty(m_outOutput->Fd()) != 0);
    run.AddView(view.get());
    // After the view: the result is on the screen when it rings.
    const std::unique_ptr<IUpgradeView> bell = MakeBell(m_options, *m_outOutput, *m_errOutput);
    if (bell)
        run.AddView(bell.get());

    view->Begin();
    // Stopped while the ports were looked up or the file read: nothing is
    // opened.
    if (m_signals->Pending() != 0) {
        view->Interrupted();
        return kExitInterrupted;
    }
    m_run = &run;
    const int status = ExitStatus(run.Run());
    m_run = nullptr;
    // No trace line comes after the transfers: the count of those left out
    // goes before the summary, which stays last.
    m_errOutput->SayDropped();
    view->End(status);
    return status;
}

void CCliUpgrade::Err(const QString &line)
{
    CCliPrinter(*m_errOutput).Line(line);
}

void CCliUpgrade::AwaitReader()
{
    const auto written = [this] { return m_outOutput->IsWritten() && m_errOutput->IsWritten(); };
    if (written())
        return;
    // The ports are closed and the history written: what is left is the
    // reader's to take, with no time limit, as a pipe's reader expects. A
    // stop signal (before or now) gives it kReaderGraceMs more; what it has
    // not taken by then is dropped with the program.
    QEventLoop wait;
    QTimer grace;
    grace.setSingleShot(true);
    grace.setInterval(kReaderGraceMs);
    connect(&grace, &QTimer::timeout, &wait, &QEventLoop::quit);
    for (CCliOutput *output : {m_outOutput.get(), m_errOutput.get()}) {
        connect(output, &CCliOutput::written, &wait, [&] {
            if (written())
                wait.quit();
        });
    }
    connect(m_signals.get(), &CStopSignals::received, &grace, [&] {
        if (!grace.isActive())
            grace.start();
    });
    if (m_signals->First() != 0)
        grace.start();
    if (!written())
        wait.exec();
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
