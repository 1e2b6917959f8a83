#include "core/serial/qserialdevice.h"

#include "core/nativeio.h"
#include "core/serial/portholders.h"
#include "core/serial/portnames.h"
#include "core/usertext.h"

#include <QFileInfo>
#include <QSerialPort>

#include <cerrno>
#include <linux/serial.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

QSerialPort::Parity ToQt(PortSettings::Parity p)
{
    switch (p) {
    case PortSettings::Parity::None: return QSerialPort::NoParity;
    case PortSettings::Parity::Even: return QSerialPort::EvenParity;
    case PortSettings::Parity::Odd: return QSerialPort::OddParity;
    case PortSettings::Parity::Mark: return QSerialPort::MarkParity;
    case PortSettings::Parity::Space: return QSerialPort::SpaceParity;
    }
    return QSerialPort::NoParity;
}

QSerialPort::StopBits ToQt(PortSettings::StopBits s)
{
    switch (s) {
    case PortSettings::StopBits::One: return QSerialPort::OneStop;
    case PortSettings::StopBits::OneAndHalf: return QSerialPort::OneAndHalfStop;
    case PortSettings::StopBits::Two: return QSerialPort::TwoStop;
    }
    return QSerialPort::OneStop;
}

// A terminal whose far end has gone (USB adapter pulled, pseudo-terminal
// master closed) reads as end of file; QSerialPort then reports a ReadError
// with whatever errno was left over, never ResourceError, so ask the
// descriptor itself: a hung-up terminal polls as POLLHUP/POLLERR.
bool HungUp(const QSerialPort &port)
{
    pollfd p{static_cast<int>(port.handle()), POLLIN, 0};
    if (p.fd < 0)
        return false;
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// The device node itself, symlinks followed: Qt names its lock file after
// the name it is given, so two names for one port (a link under
// /dev/serial/by-id, or one of the user's own) would be two locks, and the
// kernel's exclusive mode does not stop root. A name that cannot be
// resolved is left for the open to report.
QString NodePath(const QString &name)
{
    const QString node = PortNames::Canonical(name);
    // QSerialPort would put a relative path without ./ or ../ in front under
    // /dev, as it does a bare name.
    if (!node.startsWith(QLatin1Char('/')) && !node.startsWith(QLatin1String("./"))
        && !node.startsWith(QLatin1String("../")))
        return QStringLiteral("./") + node;
    return node;
}

// A USB adapter holds received bytes for its latency timer (16 ms by default
// on FTDI) before passing them on, so every acknowledgement would come a
// tick or two late and each block leave that much later. Ask the driver to
// pass them on at once. A driver or a pseudo-terminal that does not offer
// it costs nothing; the note says what happened, for the trace. *oldFlags
// is set only when the flags were changed.
QString RequestLowLatency(int fd, int *oldFlags)
{
    serial_struct serial {};
    if (::ioctl(fd, TIOCGSERIAL, &serial) != 0)
        return UserText::LowLatencyNotOffered(NativeIo::ErrorText(errno));
    if (serial.flags & ASYNC_LOW_LATENCY)
        return UserText::LowLatencyAlreadyOn();
    const int old = serial.flags;
    serial.flags |= ASYNC_LOW_LATENCY;
    if (::ioctl(fd, TIOCSSERIAL, &serial) != 0)
        return UserText::LowLatencyRefused(NativeIo::ErrorText(errno));
    *oldFlags = old;
    return UserText::LowLatencyOn();
}

// Puts the driver's low-latency flag back as it was before the open; the
// rest of the flags stay as the driver has them now.
void RestoreLowLatency(int fd, int oldFlags)
{
    serial_struct serial {};
    if (::ioctl(fd, TIOCGSERIAL, &serial) != 0)
        return;
    serial.flags = (serial.flags & ~ASYNC_LOW_LATENCY) | (oldFlags & ASYNC_LOW_LATENCY);
    ::ioctl(fd, TIOCSSERIAL, &serial);
}

} // namespace

CQSerialDevice::CQSerialDevice(const QString &name)
    : m_strName(name)
{
}

CQSerialDevice::~CQSerialDevice() = default;

PortStatus CQSerialDevice::Classify(const QString &name, int qtError, const QString &qtText)
{
    PortStatus status = ClassifyError(name, qtError, qtText);
    if (status.failure == PortFailure::Busy) {
        status.holders = PortHolders::Find(name);
        if (status.holders.isEmpty()) {
            // A lock that stands for no program holds the port only because
            // this user may not remove it: said as that, never as a program.
            if (const PortHolders::StaleLock stale = PortHolders::FindStaleLock(name); !stale.file.isEmpty()) {
                status.reason = UserText::StaleLockReason();
                status.lockFile = stale.file;
                status.lockStale = true;
                status.lockPid = stale.pid;
                status.lockForeign = stale.foreign;
            } else {
                status.lockFile = PortHolders::HoldingLock(name);
            }
        }
    }
    return status;
}

PortStatus CQSerialDevice::ClassifyError(const QString &name, int qtError, const QString &qtText)
{
    switch (static_cast<QSerialPort::SerialPortError>(qtError)) {
    case QSerialPort::DeviceNotFoundError:
        return {PortFailure::Missing, qtText};
    case QSerialPort::OpenError:
        return {PortFailure::Busy, qtText};
    case QSerialPort::PermissionError: {
        // Qt gives the same error for EACCES and for a lock held by another
        // program; only the former is a matter of access rights. The lock is
        // tried before the device: a device that is not there (an adapter
        // pulled out while a terminal program keeps its lock) is missing.
        const QByteArray path = NativeIo::EncodeName(PortNames::SystemPath(name));
        if (::access(path.constData(), R_OK | W_OK) != 0) {
            const int error = errno;
            if (error == ENOENT || error == ENOTDIR)
                return {PortFailure::Missing, qt_error_string(error)};
            return {PortFailure::PermissionDenied, UserText::PermissionDeniedReason()};
        }
        return {PortFailure::Busy, UserText::DeviceBusy()};
    }
    default:
        if (!QFileInfo::exists(PortNames::SystemPath(name)))
            return {PortFailure::Missing, qtText};
        return {PortFailure::Other, qtText};
    }
}

PortStatus CQSerialDevice::Open(const PortSettings &settings)
{
    Close();
    m_bFailed = false;
    // termios has no 1.5 stop bits; QSerialPort would quietly use one.
    if (settings.stopBits == PortSettings::StopBits::OneAndHalf)
        return {PortFailure::BadSettings, UserText::NoOneAndAHalfStopBits()};
    const QString node = NodePath(m_strName);
    m_port = std::make_unique<QSerialPort>();
    m_port->setPortName(node);
    // Hold at most 1,024 received bytes, ample for replies of 3 bytes and
    // a start byte: once that much waits unread (no tick reads while a
    // result box is open) Qt stops reading the port, and the kernel's own
    // bounded queue takes the rest, so memory stays flat however long the
    // device keeps sending.
    m_port->setReadBufferSize(kReadBufferSize);
    if (!m_port->open(QIODevice::ReadWrite)) {
        const PortStatus status = Classify(node, m_port->error(), m_port->errorString());
        m_port.reset();
        return status;
    }
    const bool applied = m_port->setBaudRate(settings.baud)
        && m_port->setParity(ToQt(settings.parity))
        && m_port->setDataBits(static_cast<QSerialPort::DataBits>(settings.dataBits))
        && m_port->setStopBits(ToQt(settings.stopBits))
        && m_port->setFlowControl(QSerialPort::NoFlowControl);
    if (!applied) {
        const QString why = m_port->errorString();
        m_port->close();
        m_port.reset();
        return {PortFailure::BadSettings, why};
    }
    // A pseudo-terminal has no modem lines and refuses these calls (ENOTTY);
    // that is no reason to fail the open.
    m_port->setDataTerminalReady(false);
    m_port->setRequestToSend(false);
    m_port->clearError();
    m_nOldSerialFlags = -1;
    m_strOpenNote = RequestLowLatency(static_cast<int>(m_port->handle()), &m_nOldSerialFlags);
    QObject::connect(m_port.get(), &QSerialPort::errorOccurred, m_port.get(),
                     [this](QSerialPort::SerialPortError e) {
                         // Qt can report a ResourceError that is stale (after
                         // clearing the input) while the port works on, so
                         // only the descriptor's own hang-up counts as the
                         // device gone: a false alarm would fail a good
                         // upgrade. This also catches a hung-up terminal when
                         // no tick reads it (a result box is open), which Qt
                         // would otherwise wake the event loop on without
                         // pause. Close it, but not from inside Qt's own
                         // notification that reported it.
                         if ((e == QSerialPort::ReadError || e == QSerialPort::ResourceError)
                             && HungUp(*m_port)) {
                             m_bFailed = true;
                             QMetaObject::invokeMethod(m_port.get(), [this] { StopWatching(); },
                                                       Qt::QueuedConnection);
                         }
                     });
    return PortStatus::Ok();
}

void CQSerialDevice::Close()
{
    if (m_port) {
        if (m_nOldSerialFlags >= 0 && m_port->isOpen())
            RestoreLowLatency(static_cast<int>(m_port->handle()), m_nOldSerialFlags);
        m_nOldSerialFlags = -1;
        m_port->disconnect();
        m_port->close();
        m_port.reset();
    }
}

void CQSerialDevice::StopWatching()
{
    // The device is gone for good: closing the descriptor is the only way to
    // switch Qt's read notifier off. HasFailed() stays true.
    if (m_port && m_port->isOpen()) {
        m_port->disconnect();
        m_port->close();
    }
}

bool CQSerialDevice::IsOpen() const
{
    return m_port && m_port->isOpen();
}

QByteArray CQSerialDevice::ReadAll()
{
    if (!IsOpen())
        return {};
    // Pull what the kernel holds now, without waiting: QSerialPort otherwise
    // only fills its buffer from the event loop.
    m_port->waitForReadyRead(0);
    if (m_port->error() == QSerialPort::TimeoutError)
        m_port->clearError();
    QByteArray bytes = m_port->readAll();
    if (HungUp(*m_port)) {
        m_bFailed = true;
        StopWatching(); // nothing more can come
    }
    return bytes;
}

void CQSerialDevice::ClearInput()
{
    if (!IsOpen())
        return;
    m_port->readAll();
    m_port->clear(QSerialPort::Input);
    m_port->clearError();
}

void CQSerialDevice::Write(const QByteArray &bytes)
{
    if (!IsOpen() || bytes.isEmpty())
        return;
    m_port->write(bytes);
    // Hand the bytes to the kernel now rather than at the next event loop turn.
    m_port->flush();
}

qint64 CQSerialDevice::OutputPending()
{
    if (!IsOpen())
        return 0;
    // What the kernel had no room for at the write waits in Qt's buffer until
    // the event loop hands it on; hand on what fits now, as a tick may come
    // before the event loop does.
    if (m_port->bytesToWrite() > 0)
        m_port->flush();
    int queued = 0;
    if (::ioctl(static_cast<int>(m_port->handle()), TIOCOUTQ, &queued) != 0 || queued < 0)
        queued = 0;
    return m_port->bytesToWrite() + queued;
}

bool CQSerialDevice::HasFailed() const
{
    return m_bFailed;
}

std::unique_ptr<IPortDevice> CQSerialBackend::Create(const QString &name)
{
    return std::make_unique<CQSerialDevice>(name);
}
