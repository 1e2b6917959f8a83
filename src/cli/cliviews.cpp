#include "cli/cliviews.h"

#include "cli/tracelines.h"

#include "core/multiupgrade.h"
#include "core/upgradefile.h"
#include "core/usertext.h"

CCliView::CCliView(const CliOptions &options, const CMultiUpgrade &run, std::FILE *out, std::FILE *err)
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

QString CCliView::Name(int port) const
{
    return m_run.Name(port);
}

QString CCliView::FileLine() const
{
    const UpgradeJob &job = m_run.Job(0);
    const QString byte = UpgradeFile::HexByte(job.reg);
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
    BreakDisplay();
    m_errText.Line(line);
    m_errText.Flush();
}

void CCliView::TraceTo(int port, quint64 tick, char direction, const QByteArray &bytes)
{
    BreakDisplay();
    const QString prefix = Several() ? Name(port) + QStringLiteral(": ") : QString();
    for (const QString &line : TraceLines(tick, direction, bytes))
        m_errText.Line(prefix + line);
}

std::unique_ptr<CCliView> MakeCliView(const CliOptions &options, const CMultiUpgrade &run, std::FILE *out,
                                      std::FILE *err, bool terminal)
{
    if (options.json)
        return MakeJsonView(options, run, out, err);
    if (run.Count() == 1)
        return MakeSingleView(options, run, out, err, terminal);
    return MakeMultiView(options, run, out, err, terminal);
}
