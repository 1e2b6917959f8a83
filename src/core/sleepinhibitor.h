#pragma once

#include <QString>

#include <functional>

class QObject;

// Keeps the machine from suspending while firmware goes down the line: a
// device whose transfer stops half way is left without firmware. Held
// through logind's inhibitor lock ("sleep:idle", mode block) for as long
// as any hold lives in this process: the first asks for the lock, the last
// to go lets go of it, so a run of several devices holds one lock
// throughout.
//
// Nobody waits for logind: the first hold asks on the system bus and
// returns at once, and the upgrade runs while the answer is on its way. The
// lock is held from the moment it comes; one that comes after the last hold
// has gone is let go of at once. A bus that accepts a connection and never
// answers is found out before Qt's D-Bus is let near it (whose connection
// would wait for it for good): the bus must answer its greeting within a
// few seconds. Where there is no system bus or no logind (a container, a
// minimal system) nothing is held and the upgrade goes on; Note() says why,
// for a trace. All of it on the thread of the first hold, in its event loop.
class CSleepInhibitor
{
public:
    CSleepInhibitor();
    ~CSleepInhibitor();
    CSleepInhibitor(const CSleepInhibitor &) = delete;
    CSleepInhibitor &operator=(const CSleepInhibitor &) = delete;

    // What the last request for the lock came to, in words: that logind
    // holds off sleep, or why the machine may sleep all the same; empty
    // before the first answer.
    static QString Note();
    // A hold lives in this process now.
    static bool Held();
    // logind's lock is held now: its answer came while a hold lived.
    static bool Locked();
    // An answer is awaited (from the bus, or from logind).
    static bool Asking();
    // Calls then with Note() once the request under way has its answer (at
    // once when none is under way), on this thread, unless context has gone
    // by then.
    static void WhenSettled(QObject *context, std::function<void(const QString &note)> then);
};
