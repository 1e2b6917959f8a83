#include "cli/cliviews.h"

#include "cli/clitable.h"
#include "cli/progressline.h"

#include "core/multiupgrade.h"
#include "core/usertext.h"

#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

namespace {

// Several devices: on a terminal one line for each, redrawn in place; else
// one plain line for each event, the port in front. Then a summary table and
// a line that says how many failed, and which.
class CMultiView final : public CCliView
{
public:
    CMultiView(const CliOptions &options, const CMultiUpgrade &run, std::FILE *out, std::FILE *err,
               bool terminal)
        : CCliView(options, run, out, err)
        // Trace lines on the same terminal would tear the redrawn block apart.
        , m_bTerminal(terminal && !options.quiet && !options.trace)
        , m_ports(static_cast<std::size_t>(run.Count()))
    {
        for (int port = 0; port < run.Count(); ++port)
            m_nNameWidth = std::max(m_nNameWidth, static_cast<int>(Name(port).size()));
        m_redraw.setInterval(kRedrawMs);
        connect(&m_redraw, &QTimer::timeout, this, [this] { Draw(); });
    }

    void Begin() override
    {
        m_clock.start();
        if (m_options.quiet)
            return;
        Say(FileLine());
    }

    void Starting(int port) override
    {
        At(port).startMs = m_clock.elapsed();
        if (m_bTerminal && !m_redraw.isActive())
            m_redraw.start();
    }

    void State(int port, TransferState state) override
    {
        PortLine &line = At(port);
        line.state = state;
        if (state == TransferState::SendBlock && line.progress.programmingStartMs < 0)
            line.progress.programmingStartMs = m_clock.elapsed();
    }

    void Status(int port, const QString &text) override
    {
        PortLine &line = At(port);
        const bool changed = text != line.progress.status;
        line.progress.status = text;
        if (changed && !m_bTerminal && !m_options.quiet)
            Say(QStringLiteral("%1: %2").arg(Name(port), text));
    }

    void Progress(int port, int block, int percent) override
    {
        At(port).progress.block = block;
        At(port).progress.percent = percent;
    }

    void PortUnavailable(int port, const QString &message, const QString &detail, const PortStatus &status) override
    {
        At(port).failure = status.reason;
        Err(QStringLiteral("%1: %2").arg(Name(port), message));
        Err(detail);
    }

    void Finished(int port, const TransferOutcome &outcome) override
    {
        PortLine &line = At(port);
        line.finished = true;
        line.outcome = outcome;
        if (outcome.Ok())
            line.progress.block = outcome.block;
        if (m_bTerminal || m_options.quiet)
            return;
        Say(UserText::PortResult(Name(port), outcome));
    }

    void Traffic(int port, quint64 tick, char direction, const QByteArray &bytes) override
    {
        TraceTo(port, tick, direction, bytes);
    }

    void End(int) override
    {
        m_redraw.stop();
        if (m_bTerminal)
            Draw();
        m_nDrawn = 0;
        QList<QStringList> rows {UserText::RunHeading()};
        QStringList failed;
        for (int port = 0; port < m_run.Count(); ++port) {
            const TransferOutcome &outcome = m_run.Outcome(port);
            if (!outcome.Ok())
                failed << Name(port);
            rows << QStringList {Name(port), m_run.Device(port),
                                 UserText::ResultWord(outcome.Ok()),
                                 UserText::Cause(outcome), FormatDuration(m_run.ElapsedMs(port))};
        }
        if (!m_options.quiet)
            Say(QString());
        for (const QString &line : FormatTable(rows))
            Say(line);
        Say(UserText::RunResult(m_run.Count(), failed));
    }

protected:
    void BreakDisplay() override
    {
        // What follows goes below the block; the next drawing starts afresh
        // under it.
        m_nDrawn = 0;
    }

private:
    struct PortLine {
        TransferState state = TransferState::PowerPrompt;
        ProgressTrack progress;
        QString failure; // why the port would not open
        qint64 startMs = -1;
        bool finished = false;
        TransferOutcome outcome;
    };

    PortLine &At(int port) { return m_ports.at(static_cast<std::size_t>(port)); }

    QString StateWord(const PortLine &line) const
    {
        return line.finished ? UserText::EndWord(line.outcome) : UserText::StageWord(line.state);
    }

    QString Detail(int port, const PortLine &line) const
    {
        const qint64 elapsed = line.finished ? m_run.ElapsedMs(port)
                                             : (line.startMs >= 0 ? m_clock.elapsed() - line.startMs : 0);
        if (line.finished && !line.outcome.Ok()) {
            if (line.outcome.cause == TransferCause::PortUnavailable)
                return line.failure;
            return QStringLiteral("%1  %2").arg(UserText::Cause(line.outcome), FormatDuration(elapsed));
        }
        return FormatProgressLine(line.progress.View(elapsed, line.finished ? -1 : m_clock.elapsed()), 20);
    }

    int Columns() const
    {
        winsize size {};
        if (::ioctl(::fileno(m_out), TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
            return size.ws_col;
        return 80;
    }

    void Draw()
    {
        // A line as wide as the terminal or wider would wrap, and moving up
        // over the block would then miss its top.
        const int width = std::max(Columns() - 1, 10);
        QByteArray text;
        if (m_nDrawn > 0)
            text += "\x1b[" + QByteArray::number(m_nDrawn) + 'A';
        for (int port = 0; port < m_run.Count(); ++port) {
            const PortLine &line = m_ports.at(static_cast<std::size_t>(port));
            const QString shown = FormatPortLine(Name(port), m_nNameWidth, StateWord(line), Detail(port, line));
            text += '\r' + CCliPrinter::Shown(shown, width) + "\x1b[K\n";
        }
        std::fputs(text.constData(), m_out);
        std::fflush(m_out);
        m_nDrawn = m_run.Count();
    }

    bool m_bTerminal;
    std::vector<PortLine> m_ports;
    int m_nNameWidth = 0;
    int m_nDrawn = 0; // lines of the block on screen above the cursor
    QTimer m_redraw;
    QElapsedTimer m_clock;
};

} // namespace

std::unique_ptr<CCliView> MakeMultiView(const CliOptions &options, const CMultiUpgrade &run, std::FILE *out,
                                        std::FILE *err, bool terminal)
{
    return std::make_unique<CMultiView>(options, run, out, err, terminal);
}
