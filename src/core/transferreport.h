#pragma once

#include "core/portstatus.h"
#include "core/transferoutcome.h"

#include <QByteArray>
#include <QString>

// What the transfer tells whoever drives it (the runner, the fuzz harness).
// All calls come from inside Start() or Tick().
class ITransferReport : public IPortReport
{
public:
    // The machine moved to another state.
    virtual void StateChanged(TransferState state) { Q_UNUSED(state) }
    // The status line changed.
    virtual void StatusChanged(const QString &text) = 0;
    // The progress bar moved: block is the number of blocks acknowledged so
    // far, percent the bar's position (0..100).
    virtual void ProgressChanged(int block, int percent) = 0;
    // The machine has been waiting for the device for another whole second
    // of ticks (Protocol::WAIT_REPORT_TICKS).
    virtual void Waiting(const TransferWait &wait) { Q_UNUSED(wait) }
    // The transfer has ended; no further Tick() does anything.
    virtual void TransferFinished(const TransferOutcome &outcome) = 0;

    // Optional traffic trace, with the number of the tick it happened on.
    virtual void FrameSent(quint64 tick, const QByteArray &bytes) { Q_UNUSED(tick) Q_UNUSED(bytes) }
    virtual void BytesReceived(quint64 tick, const QByteArray &bytes) { Q_UNUSED(tick) Q_UNUSED(bytes) }
};
