#include "core/serial/uart.h"

#include "core/usertext.h"

CUart::CUart(IPortBackend *backend, IPortReport *report)
    : m_comm(backend)
    , m_report(report)
{
}

int CUart::OpenDevice(unsigned index, const QString &device, QByteArray settings)
{
    // Both hold after a failure too.
    m_strRx.clear();
    m_nPort = static_cast<int>(index);
    m_lastFailure = PortStatus::Ok();

    // Nothing to open, so nothing to wait for: fail as a port that will not
    // open does.
    if (device.isEmpty())
        return Fail({PortFailure::NoPort, UserText::NoPortGiven()}, device);

    // The port we hold is not free: asking for it again fails and keeps it.
    if (m_comm.IsOpen() && m_comm.Device() == device)
        return Fail({PortFailure::Busy, UserText::AlreadyOpenHere()}, device);

    // One open, no trial open first: on a real line each open raises DTR and
    // RTS and each close drops them, a pulse the device would see. The open
    // finds every reason the port cannot be had, and a port we hold is let
    // go only once the new one is open.
    const PortStatus opened = m_comm.Open(device, settings);
    if (!opened.ok())
        return Fail(opened, device);
    return 1;
}

int CUart::Fail(const PortStatus &status, const QString &device)
{
    m_lastFailure = status;
    if (m_report)
        m_report->PortUnavailable(UserText::PortUnavailable(), status, device);
    return 0;
}

void CUart::ClearInput()
{
    m_comm.ClearInBuffer();
    m_strRx.clear();
}

void CUart::ReadInput()
{
    if (m_comm.InBufferCount() == 0)
        return;
    const QByteArray bytes = m_comm.Input();
    if (m_onReceived)
        m_onReceived(bytes);
    m_strRx += bytes;
}

int CUart::WaitFor(QByteArray s)
{
    ReadInput();
    const qsizetype at = m_strRx.indexOf(s);
    if (at >= 0) {
        m_strRx.remove(0, at + s.size());
        return 1;
    }
    // No match: only a tail shorter than s can still grow into one.
    const qsizetype keep = s.size() - 1;
    if (m_strRx.size() > keep)
        m_strRx.remove(0, m_strRx.size() - keep);
    return 0;
}

void CUart::Send(QByteArray text)
{
    if (text.isEmpty())
        return;
    if (m_onSent)
        m_onSent(text);
    m_comm.Output(text);
}
