#pragma once

#include "core/portstatus.h"
#include "core/transferoutcome.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// How a run of upgrades over several ports ended.
enum class UpgradeRunResult {
    AllOk,       // every device upgraded
    SomeFailed,  // at least one failed (or could not be opened), and one opened
    NoneOpened,  // not a single port could be opened
    Interrupted, // the user stopped the run
};

// What a front end shows of a run over several ports: every call names the
// port by its place in the run, with the texts already worded. All calls
// come from inside the run's Run() and Stop().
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
    // The transfer on port has waited for its device another whole second.
    virtual void Waiting(int port, const TransferWait &wait) { Q_UNUSED(port) Q_UNUSED(wait) }
    // The port could not be had: the headline, the reason with its fix (a
    // line each), and the status it comes from (the bare reason, the holders).
    virtual void PortUnavailable(int port, const QString &message, const QStringList &detail,
                                 const PortStatus &status) = 0;
    // An attempt's result: the device's, or unit after unit a unit's (its
    // number is the run's Units(port)); a port that would not open has one
    // too.
    virtual void Finished(int port, const TransferOutcome &outcome) = 0;
    // Unit after unit: the port waits for its next unit.
    virtual void NextUnit(int port) { Q_UNUSED(port) }
    // Unit after unit: the port takes no more units, and none was under way
    // (the run was stopped, or the port has gone, while it waited).
    virtual void PortEnded(int port, const TransferOutcome &outcome) { Q_UNUSED(port) Q_UNUSED(outcome) }
    virtual void Traffic(int port, quint64 tick, char direction, const QByteArray &bytes)
    {
        Q_UNUSED(port) Q_UNUSED(tick) Q_UNUSED(direction) Q_UNUSED(bytes)
    }
    // The user stopped the run; the transfers still running end next.
    virtual void Interrupted() {}
    // Something the user should know that is no failure of an upgrade.
    virtual void Warning(const QString &text) = 0;
    // What tracing tells once a run, of the run rather than one port.
    virtual void Note(const QString &text) { Q_UNUSED(text) }
    // The port opened, but other programs have its device open too: the
    // warning, then one line for each known taker's fix, and the holders
    // themselves. Told before anything is sent.
    virtual void PortShared(int port, const QStringList &lines, const QList<PortHolder> &holders)
    {
        Q_UNUSED(port) Q_UNUSED(lines) Q_UNUSED(holders)
    }
    // What opening the port did beyond the line settings (the driver's low
    // latency), only when tracing.
    virtual void OpenNote(int port, const QString &text) { Q_UNUSED(port) Q_UNUSED(text) }
};
