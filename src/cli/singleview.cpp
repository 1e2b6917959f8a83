#include "cli/cliviews.h"

#include "cli/progressline.h"

#include "core/multiupgrade.h"
#include "core/usertext.h"

namespace {

// One device, as the single-port progress line has always shown it.
class CSingleView final : public CCliView
{
public:
    CSingleView(const CliOptions &options, const CMultiUpgrade &run, CCliOutput &out, CCliOutput &err,
                bool terminal)
        : CCliView(options, run, out, err)
        , m_bTerminal(terminal && !options.quiet)
    {
        m_redraw.setInterval(kRedrawMs);
        connect(&m_redraw, &QTimer::timeout, this, [this] { Redraw(false); });
    }

    void Begin() override
    {
        if (m_options.quiet)
            return;
        Say(FileLine());
        Say(UserText::PortLine(PortLabel()));
    }

    void Starting(int) override
    {
        m_clock.start();
        if (m_bTerminal)
            m_redraw.start();
    }

    void State(int, TransferState state) override
    {
        if (state != TransferState::WaitBlockAck)
            m_track.waiting.clear();
        // The estimate of the time left counts from the first block.
        if (state == TransferState::SendBlock && m_track.programmingStartMs < 0)
            m_track.programmingStartMs = m_clock.elapsed();
    }

    void Status(int, const QString &text) override
    {
        const bool changed = text != m_track.status;
        m_track.status = text;
        if (m_options.quiet)
            return;
        if (m_bTerminal)
            Redraw(true);
        else if (changed)
            Say(text);
    }

    void Progress(int, int block, int percent) override
    {
        m_track.block = block;
        m_track.percent = percent;
        Redraw(false);
    }

    void Waiting(int, const TransferWait &wait) override
    {
        if (wait.state == TransferState::WaitBlockAck)
            m_track.waiting = UserText::Waiting(wait);
    }

    void PortUnavailable(int, const QString &message, const QStringList &detail, const PortStatus &) override
    {
        Err(message);
        Err(detail);
    }

    void Finished(int, const TransferOutcome &outcome) override
    {
        m_redraw.stop();
        switch (outcome.cause) {
        case TransferCause::Ok:
            m_track.block = outcome.block;
            Redraw(true);
            break;
        case TransferCause::Interrupted:
        case TransferCause::PortUnavailable:
            break;
        default:
            // Say why, so that no failure looks like every other.
            if (outcome.cause == TransferCause::PortGone)
                Err(UserText::PortGone(PortLabel()));
            Err(UserText::CauseLine(outcome));
            // What it did to the device, and what to do now.
            Err(UserText::DeviceState(outcome));
            Err(UserText::NextSteps(outcome, m_run.Name(0)));
            break;
        }
    }

    void Traffic(int port, quint64 tick, char direction, const QByteArray &bytes) override
    {
        TraceTo(port, tick, direction, bytes);
    }

    void End(int) override
    {
        const TransferOutcome &outcome = m_run.Outcome(0);
        // A port that would not open has said so on stderr, and that is all.
        if (outcome.cause == TransferCause::PortUnavailable)
            return;
        BreakDisplay();
        if (outcome.cause != TransferCause::Interrupted && !m_options.quiet)
            Say(UserText::Elapsed(m_clock.elapsed() / 1000.0, outcome.ticks));
        Say(UserText::Result(outcome.Ok()));
    }

protected:
    void BreakDisplay() override
    {
        if (!m_bLineOpen)
            return;
        m_outText.EndLine();
        m_bLineOpen = false;
    }

private:
    QString PortLabel() const
    {
        return m_run.Label(0);
    }

    void Redraw(bool force)
    {
        // Progress 0 comes as the port opens, before any status: a line
        // then would be an empty one left above the first prompt.
        if (!m_bTerminal || m_track.status.isEmpty())
            return;
        const qint64 now = m_clock.isValid() ? m_clock.elapsed() : 0;
        if (!force && m_nLastDrawMs >= 0 && now - m_nLastDrawMs < kRedrawMs)
            return;
        m_nLastDrawMs = now;
        m_outText.Redraw("\r", CCliPrinter::Shown(FormatProgressLine(m_track.View(now, now))) + "\x1b[K");
        m_bLineOpen = true;
    }

    bool m_bTerminal;
    bool m_bLineOpen = false; // an updating line is on screen
    QTimer m_redraw;          // keeps the line's clock moving between events
    QElapsedTimer m_clock;
    qint64 m_nLastDrawMs = -1;
    ProgressTrack m_track;
};

} // namespace

std::unique_ptr<CCliView> MakeSingleView(const CliOptions &options, const CMultiUpgrade &run, CCliOutput &out,
                                         CCliOutput &err, bool terminal)
{
    return std::make_unique<CSingleView>(options, run, out, err, terminal);
}
