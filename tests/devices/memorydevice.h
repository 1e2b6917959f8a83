#pragma once

#include "core/serial/portdevice.h"

#include <QList>
#include <QMap>
#include <memory>

// The far end of an in-memory port, kept by the test: it feeds bytes towards
// the program, records every write and can refuse to open or fail.
class CMemoryPort
{
public:
    // Bytes that arrive at the program's side, NUL bytes included.
    void Feed(const QByteArray &bytes) { m_rx += bytes; }
    // Every Write() call, one entry each, in order.
    const QList<QByteArray> &Writes() const { return m_writes; }
    QByteArray Written() const;

    // Next Open() fails with this status; Ok() to allow again.
    void RefuseOpen(PortStatus status) { m_refusal = status; }
    // The device reports itself gone, as after a hang-up.
    void Fail() { m_bFailed = true; }

    // Written bytes wait in the line's output queue until Drain() lets them
    // go, as on a real line that sends at its own pace; off (the default),
    // they leave at once, as on a pseudo-terminal.
    void HoldOutput(bool hold) { m_bHoldOutput = hold; }
    // Up to n of the bytes still queued leave the line.
    void Drain(qsizetype n) { m_nOutQueued -= qMin(n, m_nOutQueued); }
    // Bytes written and not yet gone down the line.
    qsizetype OutputQueued() const { return m_nOutQueued; }

    bool IsOpen() const { return m_bOpen; }
    int OpenCount() const { return m_nOpens; }
    const PortSettings &Settings() const { return m_settings; }
    // Bytes fed but not yet read by the program.
    const QByteArray &Pending() const { return m_rx; }

private:
    friend class CMemoryDevice;
    friend class CMemoryBackend;

    QByteArray m_rx;
    QList<QByteArray> m_writes;
    PortStatus m_refusal;
    PortSettings m_settings;
    bool m_bOpen = false;
    bool m_bFailed = false;
    bool m_bHoldOutput = false;
    qsizetype m_nOutQueued = 0;
    int m_nOpens = 0;
};

class CMemoryDevice final : public IPortDevice
{
public:
    explicit CMemoryDevice(std::shared_ptr<CMemoryPort> port);
    ~CMemoryDevice() override;

    PortStatus Open(const PortSettings &settings) override;
    void Close() override;
    bool IsOpen() const override;
    QByteArray ReadAll() override;
    void ClearInput() override;
    void Write(const QByteArray &bytes) override;
    qint64 OutputPending() override;
    bool HasFailed() const override;

private:
    std::shared_ptr<CMemoryPort> m_port;
    bool m_bOpen = false;
};

// Named in-memory ports; a name that was never added does not exist.
class CMemoryBackend final : public IPortBackend
{
public:
    std::shared_ptr<CMemoryPort> Add(const QString &name);
    std::shared_ptr<CMemoryPort> Port(const QString &name) const { return m_ports.value(name); }

    std::unique_ptr<IPortDevice> Create(const QString &name) override;

private:
    QMap<QString, std::shared_ptr<CMemoryPort>> m_ports;
};
