#pragma once

#include "core/protocol.h"
#include "core/transferreport.h"
#include "core/upgradejob.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>

class CUart;
class IPortBackend;

// One upgrade transfer: the image, the transmit queue, the serial link and
// the five-state machine that advances one step per tick. It owns no timer
// and no window: its front end calls Start() once, then Tick() every
// TICK_MS until TransferFinished() is reported (or the user aborts).
class CTransfer
{
public:
    // report must outlive the transfer. backend null: real serial ports.
    explicit CTransfer(ITransferReport *report, IPortBackend *backend = nullptr);
    ~CTransfer();

    CTransfer(const CTransfer &) = delete;
    CTransfer &operator=(const CTransfer &) = delete;

    // What to send and where, before Start(): the device to open (the
    // session has looked up where a COM leads), the handshake byte and the
    // image, which the transfer shares and only reads. The rest of the job
    // is not its concern.
    void SetJob(const UpgradeJob &job);
    int Port() const { return m_nPort; }
    // The device asked for; empty: none, and Start() fails.
    const QString &Device() const { return m_strDevice; }
    std::uint8_t Reg() const { return m_nReg; }
    // UpgradeFile::kImageCapacity bytes.
    const std::uint8_t *Image() const { return m_image.get(); }

    // Opens the port and resets the machine. False when the port could not
    // be opened (already reported through PortUnavailable; the outcome is
    // PortUnavailable): no tick does anything.
    bool Start();
    // One tick: send what the previous tick queued, count down, one step.
    void Tick();
    // While the machine waits for the device: ticks until the one that ends
    // the wait if no reply comes, that one included (1 when the port has
    // reported its device gone). 0 when it is not waiting: prompting,
    // building a block, ended or not started.
    int TicksLeftInWait() const;
    // The wait the machine is in, as Waiting() reports it; false when it is
    // not waiting for the device (building a block, ended, not started).
    bool CurrentWait(TransferWait &wait) const;
    // Runs up to n ticks with the result of as many Tick() calls while no
    // byte arrives: same state, timeout, tick count and reports. Only the
    // first is stepped; the quiet ones after it only count down, so a caller
    // that keeps the clock itself (a simulation, a fuzzer) gets through long
    // waits at once. It stops after the first tick when that one sent a
    // frame (the device may answer it), found a reply, ended the transfer or
    // saw the port go, and never runs the tick that ends the wait. Returns
    // the ticks run: 0 when the next tick is not a quiet one, so the caller
    // runs it with Tick(). A front end on a real clock has bytes arriving
    // between ticks and keeps to Tick().
    int RunQuietTicks(int n);
    // Unit after unit: the wait for the start byte never runs out. The
    // prompt comes again after every wait, for as long as it takes, since
    // a bench waits for its next unit however long the operator takes; a
    // unit that has sent its start byte still has every other wait. Set
    // before Start().
    void SetEndlessStartWait(bool endless) { m_bEndlessStart = endless; }
    // The next unit on the port that stays open, once the transfer has
    // ended: the machine starts again from the power prompt (block 0, tick
    // 0, a fresh outcome) after the line has been quiet for quietTicks ticks
    // in a row. Every byte that comes before is dropped: what the last unit
    // still sends, and a unit being switched off or still chattering, must
    // not start the next one. False when the transfer cannot go on (it was
    // never started, has not ended, or its port has gone).
    bool NextUnit(int quietTicks);
    // Ticks of quiet still needed before the next unit's prompt; 0 when the
    // machine is not between units.
    int QuietTicksLeft() const { return m_nQuiet; }
    // The user stops the transfer where it stands: nothing more is sent and
    // the outcome is Interrupted, which is not reported (the one who stopped
    // it knows). The port stays open until the object goes.
    void Abort();

    bool IsFinished() const { return m_bFinished; }
    const TransferOutcome &Outcome() const { return m_outcome; }
    // While it runs: the outcome it would have if stopped now.
    TransferOutcome SoFar() const { return m_bFinished ? m_outcome : OutcomeNow(TransferCause::Interrupted); }
    TransferState State() const { return m_nState; }
    int Block() const { return m_nBlock; }
    int Timeout() const { return m_nTimeout; }
    int Retry() const { return m_nRetry; }
    int Progress() const { return m_nProgress; }
    const QString &Status() const { return m_strStatus; }
    int QueuedBytes() const { return m_nTxLen; }
    // Ticks run so far; the first tick is tick 1.
    quint64 TickCount() const { return m_nTick; }
    const CUart &Uart() const { return *m_uart; }

private:
    // What one tick does in each state, after the queue has gone out and
    // the wait has been counted down.
    void StepPowerPrompt();
    void StepWaitStart();
    void StepWaitStartAck();
    void StepSendBlock();
    void StepWaitBlockAck();
    // A tick between two units: drops what came, counts the quiet.
    void StepQuiet();
    // What each unit starts afresh: its wait, blocks, retries, tick count,
    // outcome and queue (a run's first unit and each next one alike).
    void ResetUnit();

    void SetState(TransferState nState, int nUnits);
    void SetStatus(const QString &text);
    void SetProgress(int percent);
    // Appends every byte of text to the queue. A text that does not fit is
    // refused (false) and the queue is left as it was.
    bool QueueTx(const QByteArray &text);
    // Sends up to nMax queued bytes in one piece (0: everything queued).
    void FlushTx(int nMax);
    void ClearTx();
    void Finish(TransferCause cause);
    // The outcome as it stands, with cause.
    TransferOutcome OutcomeNow(TransferCause cause) const;
    // Reports the wait on each whole second of it.
    void ReportWait();

    int m_nPort = 0;               // 0 = COM1 .. 3 = COM4
    QString m_strDevice;           // what Start() opens
    std::uint8_t m_nReg = 0;       // middle byte of the handshake frame
    std::shared_ptr<const std::uint8_t[]> m_image; // UpgradeFile::kImageCapacity bytes
    ITransferReport *m_report;
    QString m_strStatus;
    std::unique_ptr<CUart> m_uart; // the serial link, behind a pointer so that users of the transfer need no serial header
    int m_nBlock = 0;
    TransferState m_nState = TransferState::PowerPrompt;
    int m_nTimeout = 0;
    int m_nRetry = Protocol::RETRY_COUNT;
    std::uint8_t m_txBuf[Protocol::TX_QUEUE_SIZE] = {};
    int m_nTxLen = 0;
    int m_nProgress = 0;
    quint64 m_nTick = 0;
    quint64 m_nFirstPromptTick = 0; // the wait for the start byte counts from it
    bool m_bHandshakeSent = false;
    bool m_bStarted = false;
    bool m_bFinished = false;
    bool m_bPortGone = false; // the port reported its device gone by the end of the last tick
    bool m_bBlockSent = false; // a block has gone out to the device
    bool m_bEndlessStart = false;
    int m_nQuiet = 0;         // ticks of quiet still needed before the next unit's prompt
    int m_nQuietTicks = 0;    // as many as NextUnit() asked for
    TransferOutcome m_outcome;
};
