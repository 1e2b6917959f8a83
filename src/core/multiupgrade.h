#pragma once

#include "core/upgradejob.h"
#include "core/upgradeview.h"

#include <QEventLoop>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class CTransferRunner;
class CUpgradeSession;
class IPortBackend;

// Upgrades one device on each of several ports at once, in one event loop:
// one session per device, each with its own port and its own tick timer,
// all sending from the one shared image. One device's failure ends its own
// transfer only.
class CMultiUpgrade final : public QObject
{
    Q_OBJECT

public:
    // One job per device, in order. backend null: real serial ports.
    explicit CMultiUpgrade(const QList<UpgradeJob> &jobs, IPortBackend *backend = nullptr);
    ~CMultiUpgrade() override;

    void SetTickInterval(int ms);
    // Reports traffic to the views (only then: tracing every block costs).
    void SetTrace(bool on);
    // Appends each attempt that opens its port to this history file, as
    // program; empty path: no history.
    void SetHistory(const QString &path, const QString &program);
    // Views are told in the order added; they must outlive the run.
    void AddView(IUpgradeView *view) { m_views.push_back(view); }

    // Opens every port and runs every transfer until all have ended.
    UpgradeRunResult Run();
    // Stops every transfer still running, at once: nothing more is sent.
    // False when none was running (a signal that comes as the run ends).
    bool Stop();

    int Count() const { return static_cast<int>(m_ports.size()); }
    const UpgradeJob &Job(int port) const;
    // The port as the user named it.
    QString Name(int port) const { return Job(port).PortName(); }
    // The device node the port stands for.
    const QString &Device(int port) const { return At(port).device; }
    // The port for people: the path given, or the COM with where it leads.
    const QString &Label(int port) const { return At(port).label; }
    // The port's runner, for a test or tool that listens to it; null once
    // its transfer has ended and its port has been let go.
    const CTransferRunner *Runner(int port) const;
    // How the port's transfer ended, and how long it ran from opening the
    // port; a default outcome and 0 while it runs.
    const TransferOutcome &Outcome(int port) const { return At(port).outcome; }
    qint64 ElapsedMs(int port) const { return At(port).elapsedMs; }
    bool IsFinished(int port) const { return At(port).finished; }
    int Succeeded() const;
    int Opened() const;
    // What the results so far come to.
    UpgradeRunResult Result() const;

private:
    struct Slot {
        UpgradeJob job;
        QString device;
        QString label;
        std::unique_ptr<CUpgradeSession> session; // gone once its transfer has ended
        TransferOutcome outcome;
        qint64 elapsedMs = 0;
        bool opened = false;
        bool finished = false;
    };

    const Slot &At(int port) const { return m_ports.at(static_cast<std::size_t>(port)); }
    Slot &At(int port) { return m_ports.at(static_cast<std::size_t>(port)); }
    void Connect(int port);
    // Tells the views about every opened port whose device others have open.
    void WarnShared();
    void OnFinished(int port, const TransferOutcome &outcome);

    std::vector<Slot> m_ports;
    std::vector<IUpgradeView *> m_views;
    QEventLoop m_loop;
    int m_nRunning = 0;
    bool m_bInterrupted = false;
    bool m_bHistoryWarned = false;
};
