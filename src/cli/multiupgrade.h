#pragma once

#include "cliargs.h"

#include "transferrunner.h"
#include "upgradehistory.h"

#include <QEventLoop>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class IPortBackend;

// What every transfer of a run sends, and where it came from.
struct UpgradeImage {
    QString file;             // as given
    QString absoluteFile;
    std::uint64_t fileSize = 0;
    std::uint8_t reg = 0;     // the handshake byte
    QString sha256;           // of the 262,400 bytes sent
};

// What a front end shows of a run: every call names the port by its place
// on the command line. All calls come from inside Start(), the event loop
// of Run() and Stop().
class IUpgradeView
{
public:
    virtual ~IUpgradeView() = default;

    // The transfer on port is about to open its port.
    virtual void Starting(int port) { Q_UNUSED(port) }
    virtual void State(int port, TransferState state) { Q_UNUSED(port) Q_UNUSED(state) }
    virtual void Status(int port, const QString &text) = 0;
    // block: blocks acknowledged so far.
    virtual void Progress(int port, int block, int percent) = 0;
    virtual void PortUnavailable(int port, const QString &message, const PortStatus &status,
                                 const QString &device) = 0;
    virtual void Finished(int port, const TransferOutcome &outcome) = 0;
    virtual void Traffic(int port, quint64 tick, char direction, const QByteArray &bytes)
    {
        Q_UNUSED(port) Q_UNUSED(tick) Q_UNUSED(direction) Q_UNUSED(bytes)
    }
    // The user stopped the run; the transfers still running end next.
    virtual void Interrupted() {}
    // Something the user should know that is no failure of an upgrade.
    virtual void Warning(const QString &text) = 0;
    // The port opened, but other programs have its device open too; told
    // before anything is sent.
    virtual void PortShared(int port, const QList<PortHolder> &holders) { Q_UNUSED(port) Q_UNUSED(holders) }
    // What opening the port did beyond the line settings (the driver's low
    // latency), only when tracing.
    virtual void OpenNote(int port, const QString &text) { Q_UNUSED(port) Q_UNUSED(text) }
};

// Upgrades one device on each of several ports at once, in one event loop:
// one image, loaded once, one transfer with its own port and its own tick
// timer per device. One device's failure ends its own transfer only.
class CMultiUpgrade final : public QObject
{
    Q_OBJECT

public:
    // backend null: real serial ports.
    CMultiUpgrade(const QList<CliPort> &ports, const UpgradeImage &image, const std::uint8_t *data,
                  IPortBackend *backend = nullptr);
    ~CMultiUpgrade() override;

    void SetTickInterval(int ms);
    // Reports traffic to the views (only then: tracing every block costs).
    void SetTrace(bool on) { m_bTrace = on; }
    // Appends each attempt that opens its port to this history file, as
    // program; empty path: no history.
    void SetHistory(const QString &path, const QString &program);
    // Views are told in the order added; they must outlive the run.
    void AddView(IUpgradeView *view) { m_views.push_back(view); }

    // Opens every port and runs every transfer until all have ended; returns
    // the exit status.
    int Run();
    // Stops every transfer still running, at once: nothing more is sent.
    // False when none was running (a signal that comes as the run ends).
    bool Stop();

    int Count() const { return static_cast<int>(m_ports.size()); }
    const CliPort &Port(int port) const { return m_ports.at(static_cast<std::size_t>(port)).choice; }
    // The device node the port stands for.
    const QString &Device(int port) const { return m_ports.at(static_cast<std::size_t>(port)).device; }
    // The port's runner, for a test or tool that listens to it; null once
    // its transfer has ended and its port has been let go.
    const CTransferRunner *Runner(int port) const { return m_ports.at(static_cast<std::size_t>(port)).runner.get(); }
    // How the port's transfer ended, and how long it ran from opening the
    // port; a default outcome and 0 while it runs.
    const TransferOutcome &Outcome(int port) const { return m_ports.at(static_cast<std::size_t>(port)).outcome; }
    qint64 ElapsedMs(int port) const { return m_ports.at(static_cast<std::size_t>(port)).elapsedMs; }
    bool IsFinished(int port) const { return m_ports.at(static_cast<std::size_t>(port)).finished; }
    const UpgradeImage &Image() const { return m_image; }
    int Succeeded() const;
    int Opened() const;
    // The exit status the results so far give.
    int ExitStatus() const;

private:
    struct Slot {
        CliPort choice;
        QString device;
        std::unique_ptr<CTransferRunner> runner; // gone once its transfer has ended
        TransferOutcome outcome;
        qint64 elapsedMs = 0;
        bool opened = false;
        bool finished = false;
    };

    void Connect(int port);
    // Tells the views about every opened port whose device others have open.
    void WarnShared();
    void OnFinished(int port, const TransferOutcome &outcome);
    void Record(int port);

    std::vector<Slot> m_ports;
    std::vector<IUpgradeView *> m_views;
    UpgradeImage m_image;
    QEventLoop m_loop;
    int m_nRunning = 0;
    bool m_bTrace = false;
    bool m_bInterrupted = false;
    bool m_bHistoryWarned = false;
    QString m_strHistory;
    QString m_strProgram;
};
