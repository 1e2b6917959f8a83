#pragma once

#include "core/portstatus.h"
#include "core/serial/portsettings.h"

#include <QByteArray>
#include <QString>
#include <memory>

// One serial device as the link sees it. Implementations: QSerialPort for real
// ports and pseudo-terminals, and an in-memory device for unit tests.
class IPortDevice
{
public:
    virtual ~IPortDevice() = default;

    // Exclusive open with the given line settings, DTR and RTS off and no
    // flow control. On failure nothing is left open.
    virtual PortStatus Open(const PortSettings &settings) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // Everything that has arrived and not been read yet, NUL bytes included.
    virtual QByteArray ReadAll() = 0;
    // Drops everything waiting in the receive buffers.
    virtual void ClearInput() = 0;
    // Queues bytes for sending, exactly as given.
    virtual void Write(const QByteArray &bytes) = 0;
    // Bytes written that have not yet gone out on the line: in the driver's
    // output queue or still waiting to be handed to it, which this call may
    // do without waiting. 0 once everything has left (a pseudo-terminal's
    // driver queue reads empty, so there only the bytes not yet handed to
    // it count).
    virtual qint64 OutputPending() = 0;
    // True once the device reported that it is gone (cable pulled, hang-up).
    virtual bool HasFailed() const { return false; }
    // What the last open did beyond the line settings, for a trace (the
    // driver's low-latency mode); empty when there is nothing to say.
    virtual QString OpenNote() const { return {}; }
};

// Finds devices by name.
class IPortBackend
{
public:
    virtual ~IPortBackend() = default;

    // The device of that name, not yet opened: its Open() tells whether the
    // port exists and is free.
    virtual std::unique_ptr<IPortDevice> Create(const QString &name) = 0;
};
