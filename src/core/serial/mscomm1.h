#pragma once

#include "core/serial/portdevice.h"

#include <QByteArray>
#include <QString>
#include <memory>

// The serial control the link drives: open with a settings text, close,
// count and read waiting bytes (NUL bytes dropped), discard waiting input,
// write. It sits on a device backend so that tests can swap the port.
class CMscomm1
{
public:
    // backend may be null: real serial ports through QSerialPort.
    explicit CMscomm1(IPortBackend *backend = nullptr);
    ~CMscomm1();

    CMscomm1(const CMscomm1 &) = delete;
    CMscomm1 &operator=(const CMscomm1 &) = delete;

    // Opens device with a text such as "115200,n,8,2", exclusively. Only
    // once it is open is a port held before let go, so a failure (a text
    // that cannot be applied included) leaves the held port as it was.
    PortStatus Open(const QString &device, const QByteArray &settings);
    void Close();
    bool IsOpen() const;
    // The device this control has open, empty when closed.
    QString Device() const { return m_strDevice; }

    // Bytes waiting to be read (NUL bytes already dropped).
    int InBufferCount();
    // Everything waiting, in arrival order, without NUL bytes.
    QByteArray Input();
    // Drops everything waiting.
    void ClearInBuffer();
    // Sends every byte as given, NUL included.
    void Output(const QByteArray &bytes);
    // Bytes sent that have not yet left the port.
    int OutBufferCount();
    // The device reported itself gone.
    bool HasFailed() const;
    // What the open did beyond the line settings, for a trace.
    QString OpenNote() const { return m_device ? m_device->OpenNote() : QString(); }

private:
    void Pull();

    IPortBackend *m_backend = nullptr;
    std::unique_ptr<IPortDevice> m_device;
    QString m_strDevice;
    QByteArray m_pending; // read from the device, not yet taken by Input()
};
