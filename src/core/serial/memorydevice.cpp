/*
 * Plays a serial port in memory: written blocks are recorded and reads drain a buffer. The port's
 * state is held by shared pointer, so it can outlive the device that opened it. The backend hands
 * out devices by port name, and no bytes move until one is opened.
 */
#include "serial/memorydevice.h"

QByteArray CMemoryPort::Written() const
{
    QByteArray all;
    for (const QByteArray &w : m_writes)
        all += w;
    return all;
}

CMemoryDevice::CMemoryDevice(std::shared_ptr<CMemoryPort> port)
    : m_port(std::move(port))
{
}

CMemoryDevice::~CMemoryDevice()
{
    Close();
}

PortStatus CMemoryDevice::Open(const PortSettings &settings)
{
    if (!m_port)
        return {PortFailure::Missing, QStringLiteral("No such file or directory")};
    if (!m_port->m_refusal.ok())
        return m_port->m_refusal;
    // One opener at a time: a second Open, even by the same device, is busy until Close.
    if (m_port->m_bOpen)
        return {PortFailure::Busy, QStringLiteral("Device or resource busy")};
    m_port->m_bOpen = true;
    m_port->m_bFailed = false;
    m_port->m_nOutQueued = 0;
    m_port->m_settings = settings;
    ++m_port->m_nOpens;
    m_bOpen = true;
    return PortStatus::Ok();
}

void CMemoryDevice::Close()
{
    // Only the device that opened the port frees it, so destroying one refused as busy leaves the
    // holder's port open.
    if (m_bOpen && m_port)
        m_port->m_bOpen = false;
    m_bOpen = false;
}

bool CMemoryDevice::IsOpen() const
{
    return m_bOpen;
}

QByteArray CMemoryDevice::ReadAll()
{
    if (!m_bOpen)
        return {};
    QByteArray out;
    out.swap(m_port->m_rx);
    return out;
}

void CMemoryDevice::ClearInput()
{
    if (m_bOpen)
        m_port->m_rx.clear();
}

void CMemoryDevice::Write(const QByteArray &bytes)
{
    if (!m_bOpen)
        return;
    m_port->m_writes.append(bytes);
    // While output is held, writes of 3 and 5 bytes leave 8 pending.
    if (m_port->m_bHoldOutput)
        m_port->m_nOutQueued += bytes.size();
}

qint64 CMemoryDevice::OutputPending()
{
    return m_bOpen ? m_port->m_nOutQueued : 0;
}

bool CMemoryDevice::HasFailed() const
{
    return m_bOpen && m_port->m_bFailed;
}

std::shared_ptr<CMemoryPort> CMemoryBackend::Add(const QString &name)
{
    auto port = std::make_shared<CMemoryPort>();
    m_ports.insert(name, port);
    return port;
}

std::unique_ptr<IPortDevice> CMemoryBackend::Create(const QString &name)
{
    // An unknown name gives a null port, which Open reports as missing.
    return std::make_unique<CMemoryDevice>(m_ports.value(name));
}
