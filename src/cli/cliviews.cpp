/*
 * Gathers what the run's views share, and chooses which view and which bell a run gets.
 * MakeCliView() goes by the options and the number of ports; the view then writes through Say(),
 * Err() and TraceTo(), which each call BreakDisplay() first, so that a display being redrawn is
 * ended before other text comes. The bell is a view of its own, added beside the main one.
 */
#include "cli/cliviews.h"

#include "cli/tracelines.h"

#include "core/multiupgrade.h"
#include "core/upgradefile.h"
#include "core/usertext.h"

#include <unistd.h>

CCliView::CCliView(const CliOptions &options, const CMultiUpgrade &run, CCliOutput &out, CCliOutput &err)
    : m_options(options)
    , m_run(run)
    , m_out(out)
    , m_outText(out)
    , m_errText(err)
{
}

void CCliView::Warning(const QString &text)
{
    Err(UserText::Warning(text));
}

void CCliView::Note(const QString &text)
{
    Err(text);
}

QString CCliView::Name(int port) const
{
    return m_run.Name(port);
}

QString CCliView::FileLine() const
{
    // Every port's job is made from the one loaded file, so the first job's size and handshake
    // byte hold for all of them.
    const UpgradeJob &job = m_run.Job(0);
    const QString byte = UpgradeFile::HexByte(job.reg);
    if (m_run.Repeat())
        return UserText::FileLineForUnits(m_options.file, job.fileSize, byte, m_run.Count());
    if (Several())
        return UserText::FileLineForPorts(m_options.file, job.fileSize, byte, m_run.Count());
    return UserText::FileLine(m_options.file, job.fileSize, byte);
}

bool CCliView::Several() const
{
    return m_run.Count() > 1;
}

void CCliView::PortShared(int, const QStringList &lines, const QList<PortHolder> &)
{
    // The warning, then the fixes as they are.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Called by its class name to bypass overrides: CJsonView::Warning() would emit a second
        // event beside the one its own PortShared() sends.
        if (i == 0)
            CCliView::Warning(lines.at(i));
        else
            Err(lines.at(i));
    }
}

void CCliView::OpenNote(int port, const QString &text)
{
    const QString prefix = Several() ? Name(port) + QStringLiteral(": ") : QString();
    Err(prefix + text);
}

void CCliView::Interrupted()
{
    Err(UserText::Interrupted());
}

void CCliView::Say(const QString &line)
{
    BreakDisplay();
    m_outText.Line(line);
    m_outText.Flush();
}

void CCliView::Err(const QString &line)
{
    Err(QStringList {line});
}

void CCliView::Err(const QStringList &lines)
{
    BreakDisplay();
    m_errText.Lines(lines);
    m_errText.Flush();
}

void CCliView::TraceTo(int port, quint64 tick, char direction, const QByteArray &bytes)
{
    BreakDisplay();
    const QString prefix = Several() ? Name(port) + QStringLiteral(": ") : QString();
    QStringList lines = TraceLines(tick, direction, bytes);
    for (QString &line : lines)
        line.prepend(prefix);
    // Trace() rather than Lines(): trace lines may be left out, and CCliUpgrade::Upgrade() has
    // their count told before the summary.
    m_errText.Trace(lines);
}

namespace {

class CBell final : public IUpgradeView
{
public:
    explicit CBell(CCliOutput &output)
        : m_printer(output)
    {
    }

    // The outcome is not looked at, so a failure rings as a success does: three results, three
    // rings.
    void Finished(int, const TransferOutcome &) override { m_printer.Bell(); }
    void Status(int, const QString &) override {}
    void Progress(int, int, int) override {}
    void PortUnavailable(int, const QString &, const QStringList &, const PortStatus &) override {}
    void Warning(const QString &) override {}

private:
    CCliPrinter m_printer;
};

} // namespace

std::unique_ptr<IUpgradeView> MakeBell(const CliOptions &options, CCliOutput &out, CCliOutput &err)
{
    if (!options.bell)
        return nullptr;
    if (::isatty(err.Fd()))
        return std::make_unique<CBell>(err);
    // Reached when stderr is redirected, say to a log. With --json a ring here would put a control
    // character among the events.
    if (!options.json && ::isatty(out.Fd()))
        return std::make_unique<CBell>(out);
    return nullptr;
}

std::unique_ptr<CCliView> MakeCliView(const CliOptions &options, const CMultiUpgrade &run, CCliOutput &out,
                                      CCliOutput &err, bool terminal)
{
    if (options.json)
        return MakeJsonView(options, run, out, err);
    // A bench's ports each keep their count, one port as well as several.
    if (run.Count() == 1 && !options.repeat)
        return MakeSingleView(options, run, out, err, terminal);
    return MakeMultiView(options, run, out, err, terminal);
}
