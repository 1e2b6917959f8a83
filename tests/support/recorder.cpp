/*
 * Turns the signals of a transfer runner, and port failures reported through IPortReport, into one
 * ordered list of events. Each handler fills in the fields its kind uses and passes the event to
 * Add, which settles its tick, stores it and then calls m_onEvent. The query methods filter that
 * list by kind, so their results keep the order of arrival.
 */
#include "recorder.h"

#include "core/transferrunner.h"

CRecorder::CRecorder(const CTransferRunner &runner)
    : m_runner(&runner)
{
    connect(&runner, &CTransferRunner::stateChanged, this, [this](TransferState state) {
        Event e;
        e.kind = State;
        e.state = state;
        Add(e);
    });
    connect(&runner, &CTransferRunner::statusChanged, this, [this](const QString &text) {
        Event e;
        e.kind = Status;
        e.text = text;
        Add(e);
    });
    connect(&runner, &CTransferRunner::progressChanged, this, [this](int block, int percent) {
        Event e;
        e.kind = Progress;
        e.block = block;
        e.percent = percent;
        Add(e);
    });
    connect(&runner, &CTransferRunner::finished, this, [this](const TransferOutcome &outcome) {
        Event e;
        e.kind = Finished;
        e.outcome = outcome;
        // Sampled while the signal is handled; a look at the runner later could find the timer in
        // another state.
        e.timerActive = m_runner->Timer().isActive();
        Add(e);
    });
    connect(&runner, &CTransferRunner::portUnavailable, this, &CRecorder::PortUnavailable);
    connect(&runner, &CTransferRunner::frameSent, this, [this](quint64 tick, const QByteArray &bytes) {
        Event e;
        e.kind = Sent;
        e.tick = tick;
        e.bytes = bytes;
        Add(e);
    });
    connect(&runner, &CTransferRunner::bytesReceived, this, [this](quint64 tick, const QByteArray &bytes) {
        Event e;
        e.kind = Received;
        e.tick = tick;
        e.bytes = bytes;
        Add(e);
    });
}

void CRecorder::PortUnavailable(const QString &message, const PortStatus &status, const QString &device)
{
    Event e;
    e.kind = Unavailable;
    e.text = message;
    e.status = status;
    e.device = device;
    Add(e);
}

void CRecorder::Add(Event event)
{
    // Traffic carries its own tick; everything else comes on the current one.
    if (event.kind != Sent && event.kind != Received)
        event.tick = m_runner ? m_runner->Transfer().TickCount() : 0;
    // Stored before the callback runs, so a callback that queries the recorder already finds this
    // event.
    m_events.append(event);
    if (m_onEvent)
        m_onEvent(m_events.last());
}

QList<CRecorder::Event> CRecorder::Of(Kind kind) const
{
    QList<Event> out;
    for (const Event &e : m_events) {
        if (e.kind == kind)
            out.append(e);
    }
    return out;
}

QStringList CRecorder::Statuses() const
{
    QStringList out;
    for (const Event &e : Of(Status))
        out.append(e.text);
    return out;
}

quint64 CRecorder::StatusTick(const QString &text, int nth) const
{
    for (const Event &e : Of(Status)) {
        // The count drops only on a matching text, since && stops at a mismatch. With A on tick 3,
        // B on 5 and A on 9, asking for A with nth 1 passes the first A, leaves nth at 0 across B
        // and returns 9.
        if (e.text == text && nth-- == 0)
            return e.tick;
    }
    return 0;
}

QList<TransferOutcome> CRecorder::Outcomes() const
{
    QList<TransferOutcome> out;
    for (const Event &e : Of(Finished))
        out.append(e.outcome);
    return out;
}

QByteArray CRecorder::SentBytes() const
{
    QByteArray out;
    for (const Event &e : Of(Sent))
        out += e.bytes;
    return out;
}
