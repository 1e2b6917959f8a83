#pragma once

#include "core/transferrunner.h"
#include "core/upgradesession.h"

// What a test needs of a session beyond what a front end may do: its runner
// (and through it the transfer and its clock), to play the device along
// with it or to step its ticks. The product's classes let this one class in;
// no front end uses it.
class CSessionProbe
{
public:
    static CTransferRunner &Runner(CUpgradeSession &session) { return *session.m_runner; }
    static const CTransferRunner &Runner(const CUpgradeSession &session) { return *session.m_runner; }

    // A several-port run's session for port; null once its transfer has
    // ended and its port has been let go (CMultiUpgrade).
    template <class Run>
    static CUpgradeSession *Session(Run &run, int port)
    {
        return run.At(port).session.get();
    }
    template <class Run>
    static const CTransferRunner *Runner(Run &run, int port)
    {
        const CUpgradeSession *session = Session(run, port);
        return session ? &Runner(*session) : nullptr;
    }

    // The transfer dialog's session (CProgress), made now from the dialog's
    // fields if exec() has not made it yet.
    template <class Dialog>
    static const CUpgradeSession &DialogSession(Dialog &dialog)
    {
        return dialog.Session();
    }
    template <class Dialog>
    static const CTransferRunner &DialogRunner(Dialog &dialog)
    {
        return Runner(dialog.Session());
    }
    // Up to n quiet ticks of the dialog's transfer at once, between two
    // ticks of its timer (CTransferRunner::RunQuietTicks()): a test gets
    // through a long wait without waiting for it. 0 when the next tick is
    // not a quiet one.
    template <class Dialog>
    static int RunQuietTicks(Dialog &dialog, int n)
    {
        return Runner(dialog.Session()).RunQuietTicks(n);
    }
};
