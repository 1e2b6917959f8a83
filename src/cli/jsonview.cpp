#include "cli/cliviews.h"

#include "core/multiupgrade.h"
#include "core/nativeio.h"
#include "core/terminaltext.h"
#include "core/upgradefile.h"
#include "core/upgradehistory.h"
#include "core/usertext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <vector>

namespace {

// JSON Lines, one object a line, flushed at once.
class CJsonView final : public CCliView
{
public:
    CJsonView(const CliOptions &options, const CMultiUpgrade &run, CCliOutput &out, CCliOutput &err)
        : CCliView(options, run, out, err)
        , m_ports(static_cast<std::size_t>(run.Count()))
    {
    }

    void Starting(int port) override
    {
        const UpgradeJob &job = m_run.Job(port);
        QJsonObject event = Event("start", port);
        NativeIo::PutName(event, QStringLiteral("device"), m_run.Device(port));
        NativeIo::PutName(event, QStringLiteral("file"), job.file);
        event.insert(QStringLiteral("size"), static_cast<qint64>(job.fileSize));
        event.insert(QStringLiteral("sha256"), job.sha256);
        event.insert(QStringLiteral("file_sha256"), job.fileSha256);
        event.insert(QStringLiteral("handshake"), UpgradeFile::HexByte(job.reg));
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

    void NextUnit(int port) override
    {
        // The next unit's bar starts again from nothing.
        At(port).block = 0;
        At(port).status.clear();
    }

    void PortEnded(int port, const TransferOutcome &outcome) override
    {
        if (outcome.cause != TransferCause::PortGone)
            return;
        const QString text = UserText::PortGoneWaiting(m_run.Label(port));
        Err(text);
        QJsonObject event = Event("warning", port);
        event.insert(QStringLiteral("text"), NativeIo::ValidText(text));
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

    void PortUnavailable(int port, const QString &message, const QStringList &detail,
                         const PortStatus &status) override
    {
        // One text, its lines apart, as it has always been.
        At(port).detail = QStringLiteral("%1: %2").arg(message, detail.join(QLatin1Char('\n')));
        At(port).holders = status.holders;
    }

    void Finished(int port, const TransferOutcome &outcome) override
    {
        // The last acknowledgement ends the transfer without moving the bar.
        if (outcome.Ok())
            Progress(port, outcome.block, 100);
        QJsonObject result = Event("result", port);
        result.insert(QStringLiteral("ok"), outcome.Ok());
        result.insert(QStringLiteral("cause"), UserText::CauseKey(outcome.cause));
        result.insert(QStringLiteral("block"), outcome.block);
        result.insert(QStringLiteral("seconds"), static_cast<double>(m_run.ElapsedMs(port)) / 1000.0);
        result.insert(QStringLiteral("text"), UserText::Cause(outcome));
        // Unit after unit: which of the port's units this was.
        if (m_run.Repeat() && outcome.cause != TransferCause::PortUnavailable)
            result.insert(QStringLiteral("count"), m_run.Units(port));
        // Text for people, with the port's name in it: valid Unicode, the
        // exact bytes being in port_hex.
        if (!At(port).detail.isEmpty())
            result.insert(QStringLiteral("detail"), NativeIo::ValidText(At(port).detail));
        if (!At(port).holders.isEmpty())
            result.insert(QStringLiteral("holders"), HoldersJson(At(port).holders));
        // The bench's record: who, where, which adapter, each phase, what it did to the device.
        UpgradeHistory::PutRecord(result, m_run.Attempt(port));
        Emit(result);
    }

    // What stderr tells people comes as an event too, and still goes there.
    void Warning(const QString &text) override
    {
        CCliView::Warning(text);
        Emit({{QStringLiteral("event"), QStringLiteral("warning")}, {QStringLiteral("text"), NativeIo::ValidText(text)}});
    }

    void PortShared(int port, const QStringList &lines, const QList<PortHolder> &holders) override
    {
        CCliView::PortShared(port, lines, holders);
        QJsonObject event = Event("warning", port);
        event.insert(QStringLiteral("text"), NativeIo::ValidText(lines.value(0)));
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
        if (m_run.Repeat())
            return EndUnits();
        const int ok = m_run.Succeeded();
        Emit({{QStringLiteral("event"), QStringLiteral("summary")},
              {QStringLiteral("ok"), ok},
              {QStringLiteral("failed"), m_run.Count() - ok},
              {QStringLiteral("untouched"), m_run.Untouched()}});
    }

    // Unit after unit: the units of all ports, then each port's own.
    void EndUnits()
    {
        int ok = 0;
        int failed = 0;
        int untouched = 0;
        QJsonArray ports;
        for (int port = 0; port < m_run.Count(); ++port) {
            const int portOk = m_run.UnitsOk(port);
            const int portFailed = static_cast<int>(m_run.FailedUnits(port).size());
            const int portUntouched = static_cast<int>(m_run.UntouchedUnits(port).size());
            ok += portOk;
            failed += portFailed;
            untouched += portUntouched;
            QJsonObject entry;
            NativeIo::PutName(entry, QStringLiteral("port"), Name(port));
            entry.insert(QStringLiteral("units"), m_run.Units(port));
            entry.insert(QStringLiteral("ok"), portOk);
            entry.insert(QStringLiteral("failed"), portFailed);
            entry.insert(QStringLiteral("untouched"), portUntouched);
            ports.append(entry);
        }
        Emit({{QStringLiteral("event"), QStringLiteral("summary")},
              {QStringLiteral("ok"), ok},
              {QStringLiteral("failed"), failed},
              {QStringLiteral("untouched"), untouched},
              {QStringLiteral("ports"), ports}});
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
        m_outText.Json(QJsonDocument(event).toJson(QJsonDocument::Compact));
        m_outText.Flush();
    }

    std::vector<PortState> m_ports;
};

} // namespace

std::unique_ptr<CCliView> MakeJsonView(const CliOptions &options, const CMultiUpgrade &run, CCliOutput &out,
                                       CCliOutput &err)
{
    return std::make_unique<CJsonView>(options, run, out, err);
}
