#pragma once

#include <QString>

// Keeps the machine from suspending while firmware goes down the line: a
// device whose transfer stops half way is left without firmware. Held
// through logind's inhibitor lock ("sleep:idle", mode block) for as long
// as any hold lives in this process: the first takes the lock, the last to
// go lets go of it, so a run of several devices holds one lock throughout.
//
// Where there is no system bus or no logind (a container, a minimal
// system) nothing is held and the upgrade goes on; Note() says why, for a
// trace.
class CSleepInhibitor
{
public:
    CSleepInhibitor();
    ~CSleepInhibitor();
    CSleepInhibitor(const CSleepInhibitor &) = delete;
    CSleepInhibitor &operator=(const CSleepInhibitor &) = delete;

    // What taking the lock came to, in words: that logind holds off sleep,
    // or why the machine may sleep all the same.
    static QString Note();
    // A hold lives in this process now (with logind's lock, where logind
    // gave one).
    static bool Held();
};
