#include "cli/cliviews.h"

#include "cli/clitable.h"
#include "cli/progressline.h"

#include "core/multiupgrade.h"
#include "core/terminaltext.h"
#include "core/usertext.h"

#include <utility>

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
    CMultiView(const CliOptions &options, const CMultiUpgrade &run, CCliOutput &out, CCliOutput &err,
               bool terminal)
        : CCliView(options, run, out, err)
        // Trace lines on the same terminal would tear the redrawn block apart.
        , m_bTerminal(terminal && !options.quiet && !options.trace)
        , m_ports(static_cast<std::size_t>(run.Count()))
    {
        for (int port = 0; port < run.Count(); ++port)
            m_nNameWidth = std::max(m_nNameWidth, static_cast<int>(TerminalText::Columns(CCliPrinter::Visible(Name(port)))));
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
        // The first port to start sets the timer going for all of them; without the check each
        // later port would restart its interval.
        if (m_bTerminal && !m_redraw.isActive())
            m_redraw.start();
    }

    void State(int port, TransferState state) override
    {
        PortLine &line = At(port);
        line.state = state;
        if (state != TransferState::WaitBlockAck)
            line.progress.waiting.clear();
        if (state == TransferState::SendBlock && line.progress.programmingStartMs < 0)
            line.progress.programmingStartMs = m_clock.elapsed();
    }

    void Status(int port, const QString &text) override
    {
        PortLine &line = At(port);
        // The next unit's first prompt: the last unit's result has been
        // shown until now.
        if (line.finished && m_run.Repeat()) {
            line = PortLine {};
            line.startMs = m_clock.elapsed();
        }
        const bool changed = text != line.progress.status;
        line.progress.status = text;
        if (changed && !m_bTerminal && !m_options.quiet)
            Say(QStringLiteral("%1: %2").arg(Name(port), text));
    }

    void Progress(int port, int block, int percent) override
    {
        // Unit after unit, the bar is set back as the next unit's wait
        // begins, while the last unit's result is still shown.
        if (At(port).finished)
            return;
        At(port).progress.block = block;
        At(port).progress.percent = percent;
    }

    void Waiting(int port, const TransferWait &wait) override
    {
        if (wait.state == TransferState::WaitBlockAck)
            At(port).progress.waiting = UserText::Waiting(wait);
    }

    void PortUnavailable(int port, const QString &message, const QStringList &detail,
                         const PortStatus &status) override
    {
        At(port).failure = status.reason;
        // Once for the port: the headline and the reason, which names the
        // port as tried, on one line (a fix follows on its own); the table
        // sums it up at the end.
        QStringList lines = detail;
        if (lines.isEmpty())
            lines << QString();
        lines.first() = QStringLiteral("%1: %2").arg(message, lines.first());
        Err(lines);
    }

    void Finished(int port, const TransferOutcome &outcome) override
    {
        PortLine &line = At(port);
        line.finished = true;
        line.outcome = outcome;
        if (outcome.Ok())
            line.progress.block = outcome.block;
        // A port that would not open has said so on stderr.
        if (m_bTerminal || m_options.quiet || outcome.cause == TransferCause::PortUnavailable)
            return;
        if (m_run.Repeat())
            Say(UserText::UnitResult(Name(port), m_run.Units(port), outcome));
        else
            Say(UserText::PortResult(Name(port), outcome));
    }

    void PortEnded(int port, const TransferOutcome &outcome) override
    {
        if (outcome.cause == TransferCause::PortGone)
            Err(UserText::PortGoneWaiting(m_run.Label(port)));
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
        if (m_run.Repeat())
            return EndUnits();
        QList<QStringList> rows {UserText::RunHeading()};
        QStringList failed;
        QList<CliPort> again; // the failed ones, as given
        QStringList incomplete;
        QStringList untouched;
        for (int port = 0; port < m_run.Count(); ++port) {
            const TransferOutcome &outcome = m_run.Outcome(port);
            if (!outcome.Ok()) {
                failed << Name(port);
                const UpgradeJob &job = m_run.Job(port);
                again << CliPort {job.port, job.device, job.unit};
            }
            if (!outcome.Ok() && outcome.written)
                incomplete << Name(port);
            if (ResultOf(outcome) == AttemptResult::Untouched)
                untouched << Name(port);
            // Measured as they will show.
            rows << QStringList {CCliPrinter::Visible(Name(port)), CCliPrinter::Visible(m_run.Device(port)),
                                 UserText::ResultWord(outcome.Ok()), UserText::FirmwareWord(outcome),
                                 UserText::Cause(outcome), FormatDuration(m_run.ElapsedMs(port))};
        }
        if (!m_options.quiet)
            Say(QString());
        for (const QString &line : FormatTable(rows))
            Say(line);
        // What the owner of the failed units does next, before the line
        // that sums the run up, which stays the last.
        if (!incomplete.isEmpty())
            Say(UserText::PartlyWritten(incomplete));
        if (!failed.isEmpty())
            Say(UserText::FailedAgain(AgainCommand(m_options, again)));
        Say(UserText::RunResult(m_run.Count(), failed, untouched));
    }

protected:
    // Unit after unit: each port's units, how many were upgraded and how
    // many failed, and its last result (or why it took no more); then the
    // run's last line.
    void EndUnits()
    {
        QList<QStringList> rows {UserText::RepeatHeading()};
        int units = 0;
        QStringList failed;
        QStringList untouched;
        QStringList lost;
        for (int port = 0; port < m_run.Count(); ++port) {
            const int done = m_run.Units(port);
            const QList<int> &failures = m_run.FailedUnits(port);
            units += done;
            for (int unit : failures)
                failed << UserText::FailedUnit(Name(port), unit);
            for (int unit : m_run.UntouchedUnits(port))
                untouched << UserText::FailedUnit(Name(port), unit);
            const TransferCause ended = m_run.Outcome(port).cause == TransferCause::PortUnavailable
                ? TransferCause::PortUnavailable
                : m_run.EndedWaiting(port);
            QString last;
            if (ended == TransferCause::PortUnavailable || ended == TransferCause::PortGone) {
                lost << UserText::LostPort(Name(port), ended);
                last = ended == TransferCause::PortGone ? UserText::GoneWaiting() : UserText::Cause({ended, 0, 0});
            } else if (done > 0) {
                last = UserText::LastUnit(done, UserText::Cause(m_run.Outcome(port)));
            }
            rows << QStringList {CCliPrinter::Visible(Name(port)), CCliPrinter::Visible(m_run.Device(port)),
                                 QString::number(done),
                                 QString::number(m_run.UnitsOk(port)), QString::number(failures.size()),
                                 QString::number(m_run.UntouchedUnits(port).size()), last};
        }
        if (!m_options.quiet)
            Say(QString());
        for (const QString &line : FormatTable(rows))
            Say(line);
        Say(UserText::RepeatResult(units, failed, untouched, lost));
    }

    void BreakDisplay() override
    {
        // What follows goes below the block; the next drawing starts afresh
        // under it.
        m_nDrawn = 0;
    }

private:
    // What the block knows of one port. Times are milliseconds on m_clock, and a startMs of -1
    // means not started. The outcome has a meaning only once finished is set.
    struct PortLine {
        TransferState state = TransferState::PowerPrompt;
        ProgressTrack progress;
        QString failure; // why the port would not open
        qint64 startMs = -1;
        bool finished = false;
        TransferOutcome outcome;
    };

    // A number outside the run throws std::out_of_range, and so does a negative one, which the
    // cast turns into a huge index.
    PortLine &At(int port) { return m_ports.at(static_cast<std::size_t>(port)); }

    // Unit after unit: the port's tally and last result, then the unit it
    // works on or waits for, or why it takes no more; and the detail.
    std::pair<QString, QString> RepeatLine(int port, const PortLine &line) const
    {
        const int units = m_run.Units(port);
        const int done = units - (m_run.UnitUnderWay(port) ? 1 : 0);
        const QString tally =
            UserText::PortTally(done, static_cast<int>(m_run.FailedUnits(port).size()), m_run.Outcome(port).Ok())
            + QStringLiteral("  |  ");
        if (line.finished && line.outcome.cause == TransferCause::PortUnavailable)
            return {tally + StateWord(line), line.failure};
        if (m_run.IsFinished(port) && !line.finished)
            return {tally + UserText::PortEndWord(m_run.EndedWaiting(port)), QString()};
        const int unit = line.finished || m_run.UnitUnderWay(port) ? units : units + 1;
        return {tally + UserText::UnitAtWork(unit, StateWord(line)), Detail(port, line)};
    }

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
            if (line.outcome.written)
                return QStringLiteral("%1  %2")
                    .arg(UserText::CauseWithFirmware(UserText::Cause(line.outcome), UserText::FirmwareWord(line.outcome)),
                         FormatDuration(elapsed));
            return QStringLiteral("%1  %2").arg(UserText::Cause(line.outcome), FormatDuration(elapsed));
        }
        return FormatProgressLine(line.progress.View(elapsed, line.finished ? -1 : m_clock.elapsed()), 20);
    }

    int Columns() const
    {
        winsize size {};
        if (::ioctl(m_out.Fd(), TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
            return size.ws_col;
        return 80;
    }

    void Draw()
    {
        // A line as wide as the terminal or wider would wrap, and moving up
        // over the block would then miss its top.
        const int width = std::max(Columns() - 1, 10);
        QByteArray up;
        if (m_nDrawn > 0)
            up = "\x1b[" + QByteArray::number(m_nDrawn) + 'A';
        QByteArray text;
        for (int port = 0; port < m_run.Count(); ++port) {
            const PortLine &line = m_ports.at(static_cast<std::size_t>(port));
            const auto [state, detail] =
                m_run.Repeat() ? RepeatLine(port, line) : std::pair {StateWord(line), Detail(port, line)};
            const QString shown = FormatPortLine(CCliPrinter::Visible(Name(port)), m_nNameWidth, state, detail);
            text += '\r' + CCliPrinter::Shown(shown, width) + "\x1b[K\n";
        }
        m_outText.Redraw(up, text);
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

std::unique_ptr<CCliView> MakeMultiView(const CliOptions &options, const CMultiUpgrade &run, CCliOutput &out,
                                        CCliOutput &err, bool terminal)
{
    return std::make_unique<CMultiView>(options, run, out, err, terminal);
}
