#pragma once

#include "core/transfer.h"
#include "core/transferoutcome.h"
#include "core/transferreport.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class IPortBackend;

// Drives one transfer: owns the precise tick timer and reports what happens
// as typed signals. The wizard's dialog, the command line and the tests all
// run transfers through it; nothing else starts a tick timer.
//
// Signals are emitted from inside Start(), Tick() and Stop(); finished() is
// emitted once, after the timer has stopped, so a receiver may run a nested
// event loop (a message box) without another tick running.
class CTransferRunner : public QObject, private ITransferReport
{
    Q_OBJECT

public:
    // backend null: real serial ports.
    explicit CTransferRunner(IPortBackend *backend = nullptr, QObject *parent = nullptr);
    ~CTransferRunner() override;

    // What to send and where, set before Start(); see CTransfer::SetJob().
    void SetJob(const UpgradeJob &job) { m_transfer.SetJob(job); }
    const CTransfer &Transfer() const { return m_transfer; }

    // See CTransfer::SetEndlessStartWait(); before Start().
    void SetEndlessStartWait(bool endless) { m_transfer.SetEndlessStartWait(endless); }

    // Tick period in ms; 0 runs ticks back to back (for tests and tools).
    void SetTickInterval(int ms) { m_timer.setInterval(ms); }

    // Opens the port and starts ticking. False when the port could not be
    // opened: portUnavailable() and finished(PortUnavailable) have been
    // emitted and nothing will tick.
    bool Start();
    // Opens the port without starting the timer, for a caller that calls
    // Tick() itself (a test stepping tick by tick), or that starts it later.
    bool Open();
    // Starts the tick timer on a port Open() has opened.
    void StartTicking();
    // One tick, as the timer would run it.
    void Tick();
    // Up to n quiet ticks at once, for a caller that keeps the clock
    // itself; see CTransfer::RunQuietTicks().
    int RunQuietTicks(int n) { return m_transfer.RunQuietTicks(n); }
    // The user stops the transfer where it stands: nothing more is sent,
    // and finished() reports Interrupted. Does nothing once it has ended.
    void Stop();
    // Once the transfer has ended, the next unit on the port that stays
    // open (CTransfer::NextUnit()), ticking on as before (on the timer once
    // StartTicking() has started it); the clock starts again, so
    // that ElapsedMs() is the next unit's time from here. False, and
    // nothing ticks, when the transfer cannot go on.
    bool NextUnit(int quietTicks);

    bool IsRunning() const { return m_bOpened && !m_transfer.IsFinished(); }
    // The port was opened: the transfer was really attempted.
    bool WasOpened() const { return m_bOpened; }
    // The device node the transfer opened; empty when it opened none.
    const QString &Device() const { return m_strDevice; }
    // What opening the port did beyond the line settings (the driver's low
    // latency), for a trace; empty when it opened none or there is nothing
    // to say.
    QString OpenNote() const;
    // Milliseconds from opening the port to the end of the transfer (so far,
    // while it runs); 0 when the port was never opened.
    qint64 ElapsedMs() const;
    // How long each phase took (so far, while it runs); every phase -1 when
    // the port was never opened.
    PhaseTimes Phases() const;
    bool IsFinished() const { return m_transfer.IsFinished(); }
    const TransferOutcome &Outcome() const { return m_transfer.Outcome(); }
    const QTimer &Timer() const { return m_timer; }

signals:
    void stateChanged(TransferState state);
    void statusChanged(const QString &text);
    // block: blocks acknowledged so far; percent: the bar's position.
    void progressChanged(int block, int percent);
    // The transfer has waited for the device another whole second.
    void waiting(const TransferWait &wait);
    void finished(const TransferOutcome &outcome);
    // The port could not be opened: the text for the user, the reason and
    // the device node tried.
    void portUnavailable(const QString &message, const PortStatus &status, const QString &device);
    // Traffic, for tracing, with the tick it happened on.
    void frameSent(quint64 tick, const QByteArray &bytes);
    void bytesReceived(quint64 tick, const QByteArray &bytes);

private:
    // ITransferReport
    void StateChanged(TransferState state) override;
    void StatusChanged(const QString &text) override;
    void ProgressChanged(int block, int percent) override;
    void Waiting(const TransferWait &wait) override;
    void TransferFinished(const TransferOutcome &outcome) override;
    void PortUnavailable(const QString &message, const PortStatus &status, const QString &device) override;
    void FrameSent(quint64 tick, const QByteArray &bytes) override;
    void BytesReceived(quint64 tick, const QByteArray &bytes) override;

    void StopClock();

    QTimer m_timer;
    CTransfer m_transfer;
    bool m_bOpened = false;
    bool m_bOwnClock = false; // StartTicking() started the timer
    QString m_strDevice;
    QElapsedTimer m_clock;
    qint64 m_nElapsedMs = -1; // set when the transfer ends
    qint64 m_nHandshakeAtMs = -1; // the start byte came: the handshake went out
    qint64 m_nBlocksAtMs = -1;    // the handshake was acknowledged: the first block is next
};
