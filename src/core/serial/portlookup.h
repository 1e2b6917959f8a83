#pragma once

#include "core/serial/comports.h"
#include "core/serial/usbbridges.h"

#include <QFutureWatcher>
#include <QList>
#include <QObject>

#include <optional>

// What a window shows of the ports: where COM1..COM4 lead (with the
// lookup's warnings) and the USB serial adapters that gave no serial port.
struct PortsLook {
    ComMap map;
    QList<PortlessBridge> portless;
    // For each COM of a listing: when this user may not open the port it
    // leads to, why and what it takes, for the desktop, a line each; empty:
    // nothing stands in the way (or it leads nowhere).
    QList<QStringList> noAccess;
};

// Looks at the ports on a thread of its own, so that what the lookup waits
// for (another program's turn on the COM numbers, two seconds at most; the
// walk through sysfs) never holds up the thread that paints a window or
// ticks a transfer. found() comes on the thread that made the object. The
// object may go at any time: a lookup still running ends on its own, and
// what it finds is dropped.
class CPortLookup final : public QObject
{
    Q_OBJECT

public:
    // portless: look for the adapters without a serial port too (a walk
    // through sysfs that only a listing needs), and at who may open each
    // COM's port (the group database, which may be a network's).
    explicit CPortLookup(bool portless, QObject *parent = nullptr);
    ~CPortLookup() override;

    // Starts a lookup; with forget, frees those numbers first (see
    // ComPorts::Forget()). While one runs, another follows once it has
    // ended (the ports may have changed since it began), however often this
    // is called meanwhile, with the last forgetting asked for: found()
    // brings the newest look.
    void Start(const std::optional<ComForgetting> &forget = std::nullopt);
    // A lookup is running or waits to follow one.
    bool IsLooking() const;

    // Waits on the calling thread until every lookup any object started has
    // ended: for a program's end, when nothing is left to paint.
    static void WaitForAll();

signals:
    void found(const PortsLook &look);

private:
    void OnFinished();

    QFutureWatcher<PortsLook> m_watcher;
    bool m_bPortless;
    bool m_bRunning = false;
    bool m_bAgain = false;
    std::optional<ComForgetting> m_forgetAgain; // for the lookup that follows
};
