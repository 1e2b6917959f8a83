#pragma once

#include "core/serial/uart.h"
#include "core/transferoutcome.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class CTransferRunner;

// Records, in order, everything the engine reports: each signal of a
// transfer runner with the tick it came on, and the port failures a bare
// serial link reports (as an IPortReport, on tick 0).
class CRecorder : public QObject, public IPortReport
{
public:
    enum Kind { State, Status, Progress, Finished, Unavailable, Sent, Received };

    struct Event {
        Kind kind = Status;
        quint64 tick = 0;           // the tick it came on; 0 before the first
        TransferState state {};     // State
        QString text;               // Status; Unavailable: the message
        int block = 0;              // Progress
        int percent = 0;            // Progress
        TransferOutcome outcome;    // Finished
        bool timerActive = false;   // Finished: the runner's timer was still running
        PortStatus status;          // Unavailable
        QString device;             // Unavailable
        QByteArray bytes;           // Sent, Received
    };

    // For a bare link: hand the recorder to it as its IPortReport.
    CRecorder() = default;
    // Connects to every signal of runner, which must outlive the recorder.
    explicit CRecorder(const CTransferRunner &runner);

    const QList<Event> &Events() const { return m_events; }
    QList<Event> Of(Kind kind) const;
    // The status texts, in order.
    QStringList Statuses() const;
    // The tick on which text was shown for the (nth + 1)-th time; 0 if never.
    quint64 StatusTick(const QString &text, int nth = 0) const;
    // Every finished() the runner emitted.
    QList<TransferOutcome> Outcomes() const;
    // Every frame sent, concatenated.
    QByteArray SentBytes() const;

    // Runs after each event has been recorded (a test's device may answer).
    std::function<void(const Event &)> m_onEvent;

    // IPortReport
    void PortUnavailable(const QString &message, const PortStatus &status, const QString &device) override;

private:
    void Add(Event event);

    const CTransferRunner *m_runner = nullptr;
    QList<Event> m_events;
};
