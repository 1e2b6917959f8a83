#pragma once

#include <QObject>

#include <csignal>
#include <iterator>

class QSocketNotifier;

// Ctrl+C, SIGTERM and SIGQUIT for a program that must stop its transfers
// and let its ports go before it ends. Each signal reaches the event loop as
// received(); the handler itself only writes a byte to a pipe, which is safe
// in a signal handler. A signal that was ignored when the program started
// (`trap '' INT`, a background job of a script, nohup) stays ignored: who
// started the program meant the upgrade not to be stopped that way. The
// signals' earlier actions come back with the object's end. One at a time.
class CStopSignals final : public QObject
{
    Q_OBJECT

public:
    explicit CStopSignals(QObject *parent = nullptr);
    ~CStopSignals() override;
    CStopSignals(const CStopSignals &) = delete;
    CStopSignals &operator=(const CStopSignals &) = delete;

    // False when the signals could not be caught (no pipe for them).
    bool IsActive() const { return m_bActive; }
    // The first stop signal that came; 0 while none has.
    int First() const { return m_nFirst; }
    // Reads the signals that came while no event loop ran to read them
    // (received() comes for each), and returns First(): for a program that
    // must not start what a signal already stopped.
    int Pending();
    // Stops catching them, however the run ended: their earlier actions come
    // back first, so that one sent from now on does what it would have done
    // without this object, and then one that came while the event loop was
    // not running to read it (every port failed to open before the loop
    // started, or the last result came and the loop ended) is read, and
    // counts. Returns First(). What stops a program must never be lost at
    // its edges: the program would end as if nobody had asked it to stop,
    // and a shell loop around it would go on.
    int Release();

    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGQUIT};

signals:
    void received(int signal);

private:
    void OnReadable();

    struct sigaction m_old[std::size(kSignals)] {};
    bool m_caught[std::size(kSignals)] {};
    bool m_bActive = false;
    bool m_bReleased = false;
    int m_nFirst = 0;
};

namespace StopSignals {

// A stop signal that a CStopSignals catches has come since it was made:
// safe to ask from any thread, for a wait that should end when the program
// is being stopped (a lock held by another program).
bool Came();

// Ends the program as the signal that stopped it asks, once what it stopped
// has been tidied up (the results told, the ports closed). After SIGINT the
// program dies by SIGINT itself, with its default action, so that the shell
// that ran it (in a loop over devices, in a script) stops as well, as it does
// for any program that Ctrl+C ends; the shell's $? is 130 all the same.
// Returns for any other signal: SIGTERM and SIGQUIT end with the exit status
// 130, which callers may rely on.
void EndAsStoppedBy(int signal);

} // namespace StopSignals
