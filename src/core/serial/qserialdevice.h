#pragma once

#include "core/serial/portdevice.h"

class QSerialPort;

// A real serial port (or pseudo-terminal) through QSerialPort.
class CQSerialDevice final : public IPortDevice
{
public:
    // Received bytes held for reading at most; Qt stops reading the port
    // while that many wait.
    static constexpr qint64 kReadBufferSize = 1024;

    // name: a device path, or a bare name under /dev; symlinks are followed
    // to the device node, which is what is opened and locked.
    explicit CQSerialDevice(const QString &name);
    ~CQSerialDevice() override;

    PortStatus Open(const PortSettings &settings) override;
    void Close() override;
    bool IsOpen() const override;
    QByteArray ReadAll() override;
    void ClearInput() override;
    void Write(const QByteArray &bytes) override;
    qint64 OutputPending() override;
    bool HasFailed() const override;
    QString OpenNote() const override { return m_strOpenNote; }

    // Maps a failed QSerialPort open to our reasons; Qt reports both
    // "permission denied" and "locked by someone else" as PermissionError.
    // A busy port names the programs that hold it, where they can be seen.
    static PortStatus Classify(const QString &name, int qtError, const QString &qtText);

private:
    static PortStatus ClassifyError(const QString &name, int qtError, const QString &qtText);
    // Closes a port whose device has gone, so that nothing polls it again.
    void StopWatching();

    QString m_strName;
    std::unique_ptr<QSerialPort> m_port;
    bool m_bFailed = false;
    int m_nOldSerialFlags = -1; // the driver's flags before the open, while low latency is ours to undo
    QString m_strOpenNote;
};

class CQSerialBackend final : public IPortBackend
{
public:
    std::unique_ptr<IPortDevice> Create(const QString &name) override;
};
