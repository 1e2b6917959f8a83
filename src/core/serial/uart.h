#pragma once

#include "core/serial/mscomm1.h"
#include "core/serial/portdevice.h"

#include <QByteArray>
#include <QString>
#include <functional>

// The serial link: opens one port, keeps the bytes that have arrived and
// not been consumed, and finds replies in them without ever waiting.
class CUart
{
public:
    // backend null: real ports. report null: failures are only returned.
    explicit CUart(IPortBackend *backend = nullptr, IPortReport *report = nullptr);

    // Opens device (a path, or a bare name under /dev) for port index (0 =
    // COM1), exactly as given: where a COM leads is the session's to look up,
    // once. 1 on success; 0 on failure, already reported.
    int OpenDevice(unsigned index, const QString &device, QByteArray settings);

    // Drops every byte received so far, in the port and in m_strRx.
    void ClearInput();
    // Appends everything waiting at the port to m_strRx.
    void ReadInput();
    // 1 once s has arrived: s and everything before it are consumed, later
    // bytes stay. 0 while not; then at most s.size() - 1 newest bytes stay.
    int WaitFor(QByteArray s);
    // Sends every byte of text unchanged.
    void Send(QByteArray text);
    // Bytes sent that have not yet left the port; 0 once all have.
    int OutputPending() { return m_comm.OutBufferCount(); }

    // Lets go of the port, as destroying the link would.
    void Close() { m_comm.Close(); }

    bool IsOpen() const { return m_comm.IsOpen(); }
    // The open port reported itself gone (cable pulled, device hung up).
    bool PortFailed() const { return m_comm.HasFailed(); }
    // Why the last Open failed.
    const PortStatus &LastFailure() const { return m_lastFailure; }
    // The index last given to Open, also when it failed.
    int Port() const { return m_nPort; }
    // Received and not yet consumed.
    const QByteArray &Rx() const { return m_strRx; }
    // The serial control, for what it says of the open port.
    const CMscomm1 &Comm() const { return m_comm; }

    // Optional observers of the raw traffic, for tracing.
    void SetObservers(std::function<void(const QByteArray &)> onSent,
                      std::function<void(const QByteArray &)> onReceived)
    {
        m_onSent = std::move(onSent);
        m_onReceived = std::move(onReceived);
    }

private:
    int Fail(const PortStatus &status, const QString &device);

    int m_nPort = 0;
    QByteArray m_strRx; // received, not yet consumed; never holds a NUL byte
    CMscomm1 m_comm;
    IPortReport *m_report = nullptr;
    PortStatus m_lastFailure;
    std::function<void(const QByteArray &)> m_onReceived;
    std::function<void(const QByteArray &)> m_onSent;
};
