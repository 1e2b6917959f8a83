#pragma once

#include "serial/uart.h"

#include <QByteArray>
#include <QString>

// What the transfer tells its front end (the wizard's dialog, the command
// line, a test). All calls come from inside Start() or Tick().
class ITransferReport : public IPortReport
{
public:
    // The status line changed.
    virtual void StatusChanged(const QString &text) = 0;
    // The progress bar position changed (0..100).
    virtual void ProgressChanged(int percent) = 0;
    // The transfer has ended. The front end stops its timer first, then tells
    // the user; no further Tick() does anything.
    virtual void TransferFinished(bool ok) = 0;

    // Optional traffic trace, with the number of the tick it happened on.
    virtual void FrameSent(quint64 tick, const QByteArray &bytes) { Q_UNUSED(tick) Q_UNUSED(bytes) }
    virtual void BytesReceived(quint64 tick, const QByteArray &bytes) { Q_UNUSED(tick) Q_UNUSED(bytes) }
};
