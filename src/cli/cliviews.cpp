#include "cliviews.h"

#include "cliformat.h"

#include "nativeio.h"
#include "protocol.h"
#include "serial/comports.h"
#include "serial/portnames.h"
#include "upgradefile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <grp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

QString OwnerGroup(const QString &device)
{
    struct stat st {};
    if (::stat(NativeIo::EncodeName(PortNames::SystemPath(device)).constData(), &st) != 0)
        return {};
    if (const group *g = ::getgrgid(st.st_gid))
        return QString::fromLocal8Bit(g->gr_name);
    return QString::number(st.st_gid);
}

constexpr int kRedrawMs = 100;

// One device, as the single-port progress line has always shown it.
class CSingleView final : public CCliView
{
public:
    CSingleView(const CliOptions &options, const CMultiUpgrade &run, std::FILE *out, std::FILE *err,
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
        const UpgradeImage &image = m_run.Image();
        Say(QStringLiteral("Upgrade file %1: %2 bytes, handshake byte %3")
                .arg(image.file)
                .arg(image.fileSize)
                .arg(UpgradeFile::HexByte(image.reg)));
        Say(QStringLiteral("Port %1").arg(PortLabel()));
    }

    void Starting(int) override
    {
        m_clock.start();
        if (m_bTerminal)
            m_redraw.start();
    }

    void State(int, TransferState state) override
    {
        // The estimate of the time left counts from the first block.
        if (state == TransferState::SendBlock && m_nProgrammingStartMs < 0)
            m_nProgrammingStartMs = m_clock.elapsed();
    }

    void Status(int, const QString &text) override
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

    void Progress(int, int block, int percent) override
    {
        m_nBlock = block;
        m_nPercent = percent;
        Redraw(false);
    }

    void PortUnavailable(int, const QString &message, const PortStatus &status, const QString &device) override
    {
        QString label = PortLabel();
        if (m_options.ports.first().device.isEmpty() && !label.contains(device))
            label += QStringLiteral(" ") + device;
        Err(message);
        Err(PortFailureText(status, label, OwnerGroup(device)));
    }

    void Finished(int, const TransferOutcome &outcome) override
    {
        m_redraw.stop();
        switch (outcome.cause) {
        case TransferCause::Ok:
            m_nBlock = outcome.block;
            Redraw(true);
            break;
        case TransferCause::Interrupted:
        case TransferCause::PortUnavailable:
            break;
        default:
            // Say why, so that no failure looks like every other.
            if (outcome.cause == TransferCause::PortGone)
                Err(QStringLiteral("The port has gone: %1").arg(PortLabel()));
            Err(QStringLiteral("Cause: %1").arg(TransferText::Cause(outcome)));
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
            Say(QStringLiteral("Elapsed %1 s, %2 ticks").arg(m_clock.elapsed() / 1000.0, 0, 'f', 2).arg(outcome.ticks));
        Say(TransferText::Result(outcome.Ok()));
    }

protected:
    void BreakDisplay() override
    {
        if (!m_bLineOpen)
            return;
        std::fputs("\n", m_out);
        std::fflush(m_out);
        m_bLineOpen = false;
    }

private:
    QString PortLabel() const
    {
        const CliPort &port = m_options.ports.first();
        if (!port.device.isEmpty())
            return port.device;
        const ComTarget com = ComPorts::Resolve(static_cast<unsigned>(port.index));
        if (!com.LeadsSomewhere())
            return com.Com();
        if (com.source == ComTarget::Source::Variable || com.source == ComTarget::Source::Setting)
            return QStringLiteral("%1 (%2, %3)").arg(com.Com(), com.Path(), com.SourceText());
        return QStringLiteral("%1 (%2: %3)").arg(com.Com(), com.Path(), com.Description());
    }

    void Redraw(bool force)
    {
        // Progress 0 comes as the port opens, before any status: a line
        // then would be an empty one left above the first prompt.
        if (!m_bTerminal || m_strLastStatus.isEmpty())
            return;
        const qint64 now = m_clock.isValid() ? m_clock.elapsed() : 0;
        if (!force && m_nLastDrawMs >= 0 && now - m_nLastDrawMs < kRedrawMs)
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

    bool m_bTerminal;
    bool m_bLineOpen = false; // an updating line is on screen
    QTimer m_redraw;          // keeps the line's clock moving between events
    QElapsedTimer m_clock;
    qint64 m_nProgrammingStartMs = -1;
    qint64 m_nLastDrawMs = -1;
    QString m_strLastStatus;
    int m_nPercent = 0;
    int m_nBlock = 0;
};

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
        const UpgradeImage &image = m_run.Image();
        Say(QStringLiteral("Upgrade file %1: %2 bytes, handshake byte %3; %4 ports")
                .arg(image.file)
                .arg(image.fileSize)
                .arg(UpgradeFile::HexByte(image.reg))
                .arg(m_run.Count()));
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
        if (state == TransferState::SendBlock && line.programmingStartMs < 0)
            line.programmingStartMs = m_clock.elapsed();
    }

    void Status(int port, const QString &text) override
    {
        PortLine &line = At(port);
        const bool changed = text != line.status;
        line.status = text;
        if (changed && !m_bTerminal && !m_options.quiet)
            Say(QStringLiteral("%1: %2").arg(Name(port), text));
    }

    void Progress(int port, int block, int percent) override
    {
        At(port).block = block;
        At(port).percent = percent;
    }

    void PortUnavailable(int port, const QString &message, const PortStatus &status, const QString &device) override
    {
        At(port).failure = status.reason;
        Err(QStringLiteral("%1: %2").arg(Name(port), message));
        Err(PortFailureText(status, Name(port), OwnerGroup(device)));
    }

    void Finished(int port, const TransferOutcome &outcome) override
    {
        PortLine &line = At(port);
        line.finished = true;
        line.outcome = outcome;
        if (outcome.Ok())
            line.block = outcome.block;
        if (m_bTerminal || m_options.quiet)
            return;
        const QString result = TransferText::Result(outcome.Ok());
        Say(outcome.Ok() ? QStringLiteral("%1: %2").arg(Name(port), result)
                         : QStringLiteral("%1: %2: %3").arg(Name(port), result, TransferText::Cause(outcome)));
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
        QList<QStringList> rows {{QStringLiteral("port"), QStringLiteral("device"), QStringLiteral("result"),
                                  QStringLiteral("cause"), QStringLiteral("time")}};
        QStringList failed;
        for (int port = 0; port < m_run.Count(); ++port) {
            const TransferOutcome &outcome = m_run.Outcome(port);
            if (!outcome.Ok())
                failed << Name(port);
            rows << QStringList {Name(port), m_run.Device(port),
                                 outcome.Ok() ? QStringLiteral("OK") : QStringLiteral("failed"),
                                 TransferText::Cause(outcome), FormatDuration(m_run.ElapsedMs(port))};
        }
        if (!m_options.quiet)
            Say(QString());
        for (const QString &line : FormatTable(rows))
            Say(line);
        Say(FormatRunResult(m_run.Count(), failed));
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
        QString status;
        QString failure; // why the port would not open
        int block = 0;
        int percent = 0;
        qint64 startMs = -1;
        qint64 programmingStartMs = -1;
        bool finished = false;
        TransferOutcome outcome;
    };

    PortLine &At(int port) { return m_ports.at(static_cast<std::size_t>(port)); }

    QString StateWord(const PortLine &line) const
    {
        if (line.finished) {
            switch (line.outcome.cause) {
            case TransferCause::Ok:
                return QStringLiteral("OK");
            case TransferCause::PortUnavailable:
                return QStringLiteral("unavailable");
            case TransferCause::Interrupted:
                return QStringLiteral("stopped");
            default:
                return QStringLiteral("failed");
            }
        }
        switch (line.state) {
        case TransferState::PowerPrompt:
        case TransferState::WaitStart:
            return QStringLiteral("power on");
        case TransferState::WaitStartAck:
            return QStringLiteral("handshake");
        case TransferState::SendBlock:
        case TransferState::WaitBlockAck:
            break;
        }
        return QStringLiteral("programming");
    }

    QString Detail(int port, const PortLine &line) const
    {
        const qint64 elapsed = line.finished ? m_run.ElapsedMs(port)
                                             : (line.startMs >= 0 ? m_clock.elapsed() - line.startMs : 0);
        if (line.finished && !line.outcome.Ok()) {
            if (line.outcome.cause == TransferCause::PortUnavailable)
                return line.failure;
            return QStringLiteral("%1  %2").arg(TransferText::Cause(line.outcome), FormatDuration(elapsed));
        }
        ProgressView view;
        view.status = line.status;
        view.block = line.block;
        view.percent = line.block >= Protocol::BLOCK_COUNT ? 100 : line.percent;
        view.programming = line.programmingStartMs >= 0;
        view.elapsedMs = elapsed;
        if (view.programming && !line.finished)
            view.remainingMs = EstimateRemainingMs(m_clock.elapsed() - line.programmingStartMs, view.block,
                                                   Protocol::BLOCK_COUNT);
        return FormatProgressLine(view, 20);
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
            text += '\r' + NativeIo::EncodeName(shown.left(width)) + "\x1b[K\n";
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

// JSON Lines, one object a line, flushed at once.
class CJsonView final : public CCliView
{
public:
    CJsonView(const CliOptions &options, const CMultiUpgrade &run, std::FILE *out, std::FILE *err)
        : CCliView(options, run, out, err)
        , m_ports(static_cast<std::size_t>(run.Count()))
    {
    }

    void Starting(int port) override
    {
        const UpgradeImage &image = m_run.Image();
        QJsonObject event = Event("start", port);
        NativeIo::PutName(event, QStringLiteral("device"), m_run.Device(port));
        NativeIo::PutName(event, QStringLiteral("file"), image.absoluteFile);
        event.insert(QStringLiteral("size"), static_cast<qint64>(image.fileSize));
        event.insert(QStringLiteral("sha256"), image.sha256);
        event.insert(QStringLiteral("handshake"), UpgradeFile::HexByte(image.reg));
        Emit(event);
    }

    void Status(int port, const QString &text) override
    {
        PortState &state = At(port);
        if (text == state.status)
            return;
        state.status = text;
        QJsonObject event = Event("status", port);
        event.insert(QStringLiteral("text"), text);
        Emit(event);
    }

    void Progress(int port, int block, int percent) override
    {
        // One event for each block acknowledged; the runner also reports the
        // bar when it is reset.
        PortState &state = At(port);
        if (block <= state.block)
            return;
        state.block = block;
        QJsonObject event = Event("progress", port);
        event.insert(QStringLiteral("block"), block);
        event.insert(QStringLiteral("percent"), percent);
        Emit(event);
    }

    void PortUnavailable(int port, const QString &message, const PortStatus &status, const QString &device) override
    {
        At(port).detail = QStringLiteral("%1: %2").arg(message, PortFailureText(status, device, OwnerGroup(device)));
        At(port).holders = status.holders;
    }

    void Finished(int port, const TransferOutcome &outcome) override
    {
        // The last acknowledgement ends the transfer without moving the bar.
        if (outcome.Ok())
            Progress(port, outcome.block, 100);
        QJsonObject result = Event("result", port);
        result.insert(QStringLiteral("ok"), outcome.Ok());
        result.insert(QStringLiteral("cause"), TransferText::CauseKey(outcome.cause));
        result.insert(QStringLiteral("block"), outcome.block);
        result.insert(QStringLiteral("seconds"), static_cast<double>(m_run.ElapsedMs(port)) / 1000.0);
        result.insert(QStringLiteral("text"), TransferText::Cause(outcome));
        // Text for people, with the port's name in it: valid Unicode, the
        // exact bytes being in port_hex.
        if (!At(port).detail.isEmpty())
            result.insert(QStringLiteral("detail"), NativeIo::ValidText(At(port).detail));
        if (!At(port).holders.isEmpty())
            result.insert(QStringLiteral("holders"), HoldersJson(At(port).holders));
        Emit(result);
    }

    // What stderr tells people comes as an event too, and still goes there.
    void Warning(const QString &text) override
    {
        CCliView::Warning(text);
        Emit({{QStringLiteral("event"), QStringLiteral("warning")}, {QStringLiteral("text"), NativeIo::ValidText(text)}});
    }

    void PortShared(int port, const QList<PortHolder> &holders) override
    {
        CCliView::PortShared(port, holders);
        QJsonObject event = Event("warning", port);
        event.insert(QStringLiteral("text"), NativeIo::ValidText(SharedText(port, holders)));
        event.insert(QStringLiteral("holders"), HoldersJson(holders));
        Emit(event);
    }

    void Interrupted() override
    {
        CCliView::Interrupted();
        Emit({{QStringLiteral("event"), QStringLiteral("interrupted")}});
    }

    void Traffic(int port, quint64 tick, char direction, const QByteArray &bytes) override
    {
        TraceTo(port, tick, direction, bytes);
    }

    void End(int) override
    {
        const int ok = m_run.Succeeded();
        Emit({{QStringLiteral("event"), QStringLiteral("summary")},
              {QStringLiteral("ok"), ok},
              {QStringLiteral("failed"), m_run.Count() - ok}});
    }

private:
    struct PortState {
        QString status;
        QString detail;
        QList<PortHolder> holders; // of a port that would not open
        int block = 0;
    };

    PortState &At(int port) { return m_ports.at(static_cast<std::size_t>(port)); }

    // The names as the system gives them (the text shows them made safe for
    // a terminal); JSON escapes what needs it.
    static QJsonArray HoldersJson(const QList<PortHolder> &holders)
    {
        QJsonArray named;
        for (const PortHolder &holder : holders)
            named.append(QJsonObject {{QStringLiteral("pid"), holder.pid},
                                      {QStringLiteral("program"), NativeIo::ValidText(holder.program)}});
        return named;
    }

    // An event about one port: its name as given, and its bytes too when
    // they are not UTF-8.
    QJsonObject Event(const char *name, int port) const
    {
        QJsonObject event {{QStringLiteral("event"), QLatin1String(name)}};
        NativeIo::PutName(event, QStringLiteral("port"), Name(port));
        return event;
    }

    void Emit(const QJsonObject &event)
    {
        const QByteArray line = QJsonDocument(event).toJson(QJsonDocument::Compact);
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), m_out);
        std::fputc('\n', m_out);
        std::fflush(m_out);
    }

    std::vector<PortState> m_ports;
};

} // namespace

CCliView::CCliView(const CliOptions &options, const CMultiUpgrade &run, std::FILE *out, std::FILE *err)
    : m_options(options)
    , m_run(run)
    , m_out(out)
    , m_err(err)
{
}

void CCliView::Warning(const QString &text)
{
    Err(QStringLiteral("Warning: %1").arg(text));
}

QString CCliView::SharedText(int port, const QList<PortHolder> &holders) const
{
    const QString name = Name(port);
    const QString device = m_run.Device(port);
    const QString label = name == device ? name : QStringLiteral("%1 (%2)").arg(name, device);
    return PortHolders::SharedWarning(label, holders);
}

void CCliView::PortShared(int port, const QList<PortHolder> &holders)
{
    CCliView::Warning(SharedText(port, holders));
    for (const QString &line : PortHolders::Advice(holders))
        Err(line);
}

void CCliView::OpenNote(int port, const QString &text)
{
    const QString prefix = Several() ? Name(port) + QStringLiteral(": ") : QString();
    Err(prefix + text);
}

void CCliView::Interrupted()
{
    Err(QStringLiteral("Interrupted"));
}

void CCliView::Say(const QString &line)
{
    BreakDisplay();
    // Names in the line come out as the user gave them.
    std::fprintf(m_out, "%s\n", NativeIo::EncodeName(line).constData());
    std::fflush(m_out);
}

void CCliView::Err(const QString &line)
{
    BreakDisplay();
    std::fprintf(m_err, "%s\n", NativeIo::EncodeName(line).constData());
    std::fflush(m_err);
}

void CCliView::TraceTo(int port, quint64 tick, char direction, const QByteArray &bytes)
{
    BreakDisplay();
    const QByteArray prefix = Several() ? NativeIo::EncodeName(Name(port) + QStringLiteral(": ")) : QByteArray();
    for (const QString &line : TraceLines(tick, direction, bytes))
        std::fprintf(m_err, "%s%s\n", prefix.constData(), line.toLatin1().constData());
}

std::unique_ptr<CCliView> MakeCliView(const CliOptions &options, const CMultiUpgrade &run, std::FILE *out,
                                      std::FILE *err, bool terminal)
{
    if (options.json)
        return std::make_unique<CJsonView>(options, run, out, err);
    if (run.Count() == 1)
        return std::make_unique<CSingleView>(options, run, out, err, terminal);
    return std::make_unique<CMultiView>(options, run, out, err, terminal);
}
