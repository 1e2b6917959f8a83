#pragma once

#include "core/serial/comports.h"
#include "core/upgradejob.h"
#include "core/upgradesession.h"
#include "core/upgradeview.h"

#include <QEventLoop>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <memory>
#include <vector>

class IPortBackend;

// Where each port of a several-port run leads, from one lookup for all of
// them (none when only paths are named), made before anything is read or
// opened.
struct RunPorts {
    ComMap map;
    QList<PortTarget> targets; // one for each job, in order

    static RunPorts LookUp(const QList<UpgradeJob> &jobs);
    // Two of the ports lead to one device (the same path twice, a symlink
    // and its node, a COM leading to a path named too): the error text,
    // else empty. A COM that leads nowhere is only itself: its transfer
    // says so.
    QString SameDevice() const;
};

// Upgrades one device on each of several ports at once, in one event loop:
// one session per device, each with its own port and its own tick timer,
// all sending from the one shared image. One device's failure ends its own
// transfer only.
//
// With SessionOptions::repeat each port upgrades unit after unit (see
// CUpgradeSession) and keeps its own count: the units of one port never
// mix with another's. The run then goes on until it is stopped, or until
// no port is left (each would not open or has gone).
class CMultiUpgrade final : public QObject
{
    Q_OBJECT

public:
    // One job per device, in order, each run with options. ports: the
    // lookup made for these jobs (RunPorts::LookUp(), a target for each
    // job), whose targets the sessions take as they are; null: the run makes
    // it, once for all its sessions. backend null: real serial ports.
    CMultiUpgrade(const QList<UpgradeJob> &jobs, const SessionOptions &options, IPortBackend *backend = nullptr,
                  const RunPorts *ports = nullptr);
    ~CMultiUpgrade() override;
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
    const QString &Device(int port) const { return At(port).target.node; }
    // The port for people: the path given, or the COM with where it leads.
    const QString &Label(int port) const { return At(port).target.label; }
    // How the port's transfer ended, and how long it ran from opening the
    // port; a default outcome and 0 while it runs. Unit after unit: the
    // last unit's result and time (from the wait for that unit).
    const TransferOutcome &Outcome(int port) const { return At(port).outcome; }
    qint64 ElapsedMs(int port) const { return At(port).elapsedMs; }
    // The port's session has ended: it takes no more units.
    bool IsFinished(int port) const { return At(port).finished; }
    // The port's session while its transfer runs; null once it has ended
    // and its port has been let go.
    const CUpgradeSession *Session(int port) const { return At(port).session.get(); }
    // The record of the port's attempt, once it has ended.
    const UpgradeHistory::Entry &Attempt(int port) const { return At(port).attempt; }
    int Succeeded() const;
    // Of those that failed, how many ended before the first block: nothing
    // was written to those devices.
    int Untouched() const;
    int Opened() const;

    // Unit after unit (Repeat()): the units that have sent their start byte
    // on port so far (the one under way included), how many of them were
    // upgraded, the numbers of those that failed, and how many of those
    // failed before the first block (nothing was written to them).
    bool Repeat() const { return m_bRepeat; }
    int Units(int port) const { return At(port).units; }
    int UnitsOk(int port) const { return At(port).unitsOk; }
    const QList<int> &FailedUnits(int port) const { return At(port).failedUnits; }
    const QList<int> &UntouchedUnits(int port) const { return At(port).untouchedUnits; }
    // A unit of port is under way: it has sent its start byte.
    bool UnitUnderWay(int port) const { return At(port).underWay; }
    // How port ended when no unit was under way (stopped, or its port gone,
    // while it waited): the cause, else Ok.
    TransferCause EndedWaiting(int port) const { return At(port).endedWaiting; }
    // What the results so far come to.
    UpgradeRunResult Result() const;

private:
    struct Slot {
        UpgradeJob job;
        PortTarget target;
        std::unique_ptr<CUpgradeSession> session; // gone once its transfer has ended
        TransferOutcome outcome;
        UpgradeHistory::Entry attempt;
        qint64 elapsedMs = 0;
        bool opened = false;
        bool finished = false;
        int units = 0;
        int unitsOk = 0;
        QList<int> failedUnits;
        QList<int> untouchedUnits;
        bool underWay = false;
        TransferCause endedWaiting = TransferCause::Ok;
    };

    const Slot &At(int port) const { return m_ports.at(static_cast<std::size_t>(port)); }
    Slot &At(int port) { return m_ports.at(static_cast<std::size_t>(port)); }
    void Connect(int port);
    // Runs every session that opened, after one look for all of them at
    // the programs that hold their devices too.
    void RunOpened();
    void Warn(const QString &text);
    void Note(const QString &text);
    void OnUnitFinished(int port, const TransferOutcome &outcome);
    void OnEnded(int port);

    std::vector<Slot> m_ports;
    std::vector<IUpgradeView *> m_views;
    QEventLoop m_loop;
    int m_nRunning = 0;
    QStringList m_lookupWarnings;
    bool m_bInterrupted = false;
    bool m_bRepeat = false;
    QSet<QString> m_warned; // each warning once a run, however many sessions give it
    QSet<QString> m_noted;  // and each note
};
