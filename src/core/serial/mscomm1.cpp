/*
 * Stands between the link and one serial device, buffering input and passing output straight on.
 * Both InBufferCount() and Input() first move what has arrived into m_pending through Pull(), so
 * bytes counted stay there for the next Input(), which may return more. Bytes already pulled can
 * still be read after the device closes itself.
 */
#include "core/serial/mscomm1.h"

#include "core/serial/qserialdevice.h"
#include "core/usertext.h"

#include <algorithm>
#include <limits>

namespace {

IPortBackend *SystemBackend()
{
    static CQSerialBackend backend;
    return &backend;
}

} // namespace

// A backend passed in is not owned and must outlive the last Open().
CMscomm1::CMscomm1(IPortBackend *backend)
    : m_backend(backend ? backend : SystemBackend())
{
}

CMscomm1::~CMscomm1()
{
    Close();
}

PortStatus CMscomm1::Open(const QString &device, const QByteArray &settings)
{
    const std::optional<PortSettings> parsed = PortSettings::Parse(settings);
    if (!parsed)
        return {PortFailure::BadSettings,
                UserText::UnsupportedSettings(QString::fromLatin1(settings))};
    std::unique_ptr<IPortDevice> port = m_backend->Create(device);
    if (!port)
        return {PortFailure::Missing, UserText::NoSuchDevice()};
    const PortStatus status = port->Open(*parsed);
    if (!status.ok())
        return status;
    // Has to precede the assignments: it clears the device, its name and the old port's unread
    // bytes.
    Close();
    m_device = std::move(port);
    m_strDevice = device;
    return status;
}

void CMscomm1::Close()
{
    if (m_device)
        m_device->Close();
    m_device.reset();
    m_strDevice.clear();
    m_pending.clear();
}

bool CMscomm1::IsOpen() const
{
    return m_device && m_device->IsOpen();
}

void CMscomm1::Pull()
{
    if (!IsOpen())
        return;
    QByteArray bytes = m_device->ReadAll();
    // "A\0B" adds 2 to the count, not 3.
    bytes.removeIf([](char c) { return c == '\0'; });
    m_pending += bytes;
}

int CMscomm1::InBufferCount()
{
    Pull();
    return static_cast<int>(m_pending.size());
}

QByteArray CMscomm1::Input()
{
    Pull();
    QByteArray out;
    out.swap(m_pending);
    return out;
}

void CMscomm1::ClearInBuffer()
{
    if (m_device)
        m_device->ClearInput();
    // Bytes already pulled are out of the device's reach.
    m_pending.clear();
}

void CMscomm1::Output(const QByteArray &bytes)
{
    if (IsOpen())
        m_device->Write(bytes);
}

int CMscomm1::OutBufferCount()
{
    if (!IsOpen())
        return 0;
    // Capped before narrowing, as a larger count could turn negative or zero.
    return static_cast<int>(std::min<qint64>(m_device->OutputPending(), std::numeric_limits<int>::max()));
}

bool CMscomm1::HasFailed() const
{
    return m_device && m_device->HasFailed();
}
