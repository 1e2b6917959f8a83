#pragma once

#include "core/portstatus.h"

#include <QList>
#include <QString>
#include <QStringList>

// Who else holds a serial device, as far as this user may see: for the
// messages about a busy or shared port. Looks, never touches: no process is
// signalled, no lock is removed.
namespace PortHolders {

// The other processes that hold node (a device path; symlinks are
// followed): the one a lock file names for it, while that process runs the
// program the lock gives, then those that have the node open, from
// /proc/*/fd where readable. This process is left out, and so is a process
// that holds the master side of the same pseudo-terminal: that is the far
// end of the line, not a rival. None at all when the search ran out of
// descriptors: it could no longer tell the far end from a rival.
QList<PortHolder> Find(const QString &node);

// The same for several nodes with one pass over /proc; one list per node,
// in order.
QList<QList<PortHolder>> FindEach(const QStringList &nodes);

// "pelagor-cli (pid 4242)", several joined with ", ". The names are as the
// programs chose them.
QString Describe(const QList<PortHolder> &holders);

// One line for each well-known taker of serial ports among holders, with
// its fix. With no holder named (their descriptors may be root's, which
// this user cannot see), the same for each such program that runs at all.
QStringList Advice(const QList<PortHolder> &holders);

// The lock file of node that another program may have left: the first of
// the places serial locks are kept where one exists, else empty.
QString LockFile(const QString &node);

// A lock file of node left by a program that is no longer running: the pid
// it gives runs nothing, and it was written on this machine (a lock from
// another host, on a shared folder, cannot be judged from here). The
// serial port removes such a lock itself where this user may; one that is
// another user's stays. file empty: there is none.
struct StaleLock {
    QString file;
    qint64 pid = 0;
    bool foreign = false; // another user's, and this one is not root
};
StaleLock FindStaleLock(const QString &node);

// The lock file of node when it is another process's: for a busy port whose
// holder cannot be named (the lock's pid runs some other program now, or
// has ended, or the lock gives none), the lock itself is what holds it.
// Empty when there is none, or it is this process's own.
QString HoldingLock(const QString &node);

} // namespace PortHolders
