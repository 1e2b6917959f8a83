#pragma once

#include <QList>
#include <QString>

// What the engine says about a port that could not be had, or that others
// hold: small enough for any front end's header, with nothing of the serial
// stack behind it.

// A process that holds a serial device.
struct PortHolder {
    qint64 pid = 0;
    QString program; // its name as the system shows it, or as its lock file gives it

    bool operator==(const PortHolder &) const = default;
};

// Why a port could not be had. The wizard shows one message for all of them;
// the reason goes into the detail and into the command line's exit text.
enum class PortFailure {
    None,
    Missing,          // no such device
    PermissionDenied, // the user may not open it
    Busy,             // held by another program (or by us under another name)
    BadSettings,      // the line settings could not be applied
    NoPort,           // the COM named leads to no port now
    Other,
};

struct PortStatus {
    PortStatus() = default;
    PortStatus(PortFailure f, QString why, QList<PortHolder> who = {})
        : failure(f), reason(std::move(why)), holders(std::move(who)) {}

    PortFailure failure = PortFailure::None;
    QString reason; // the operating system's words, for the detail text
    QList<PortHolder> holders; // Busy: the other programs that hold it, where they can be seen
    QString lockFile;          // Busy, with no holder named: the lock file that holds it
    // Busy: the lock file was left by a program that no longer runs (its
    // pid, lockPid, runs nothing here), and it could not be removed.
    bool lockStale = false;
    qint64 lockPid = 0;
    bool lockForeign = false; // the stale lock is another user's: only an administrator may remove it

    bool ok() const { return failure == PortFailure::None; }
    static PortStatus Ok() { return {}; }
};

// Where the link reports a port it could not open.
class IPortReport
{
public:
    virtual ~IPortReport() = default;
    // message is the text for the user; status holds the reason and the
    // operating system's words; device is the node that was tried.
    virtual void PortUnavailable(const QString &message, const PortStatus &status,
                                 const QString &device) = 0;
};
