#pragma once

#include "core/portstatus.h"
#include "core/sleepinhibitor.h"
#include "core/transferaccount.h"
#include "core/upgradejob.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class CTransferRunner;
class IPortBackend;

// One device's upgrade from start to end: resolves the port, opens it (once),
// warns about other programs that have its device open, runs the transfer
// through the runner and records the attempt in the upgrade history. It
// tells what happens through its signals, with the texts already worded; a
// front end only shows them.
//
// Signals come from inside Open(), Start(), the event loop and Stop();
// finished() comes once, after the runner's timer has stopped and the
// history entry has been written, so a receiver may run a nested event loop
// (a message box) without another tick running.
class CUpgradeSession : public QObject
{
    Q_OBJECT

public:
    // backend null: real serial ports.
    explicit CUpgradeSession(IPortBackend *backend = nullptr, QObject *parent = nullptr);
    CUpgradeSession(const UpgradeJob &job, IPortBackend *backend = nullptr, QObject *parent = nullptr);
    ~CUpgradeSession() override;

    // What to upgrade, before Open().
    void SetJob(const UpgradeJob &job);
    const UpgradeJob &Job() const { return m_job; }
    // The program, as the history and the texts name it ("pelagor-cli").
    void SetProgram(const QString &program) { m_strProgram = program; }
    // The history file that an attempt which opens its port goes into;
    // empty (as it starts): none.
    void SetHistory(const QString &path) { m_strHistory = path; }
    // Tick period in ms; 0 runs ticks back to back (for tests and tools).
    void SetTickInterval(int ms);
    // Reports traffic and what opening the port did (only then: tracing
    // every block costs).
    void SetTrace(bool on) { m_bTrace = on; }

    // Everything: Open(), then the look for other holders of the device,
    // then Run(). False when the port could not be opened: portUnavailable()
    // and finished() have been emitted and nothing will tick.
    bool Start();
    // Resolves the port and opens it, without ticking yet. A port that is
    // the terminal the program runs in is refused untouched.
    bool Open();
    // Tells about the programs that hold the opened device too, from a look
    // the caller made (one look serves several sessions); nothing when there
    // are none. Call before Run(): nothing has been sent yet.
    void ReportShared(const QList<PortHolder> &holders);
    // Starts the tick timer.
    void Run();
    // One tick, for a caller that keeps the clock itself.
    void Tick();
    // The user stops the transfer where it stands: nothing more is sent, and
    // finished() reports Interrupted. False when it was not running.
    bool Stop();

    // The port as the user named it: "COM2" or the device path.
    QString PortName() const { return m_job.PortName(); }
    // The device node it stands for, symlinks followed.
    QString Node() const;
    // The port for people, as in a failure text: the path given, or the COM
    // with where it leads and why ("COM2 (/dev/ttyUSB0, set by
    // PELAGOR_COM2)").
    QString Label() const;
    // The device opened; empty when none was.
    const QString &Device() const;
    // The warning about others on the port, one line a line; empty when
    // there were none. For a failure box.
    const QStringList &SharedWarning() const { return m_sharedWarning; }

    const CTransferRunner &Runner() const { return *m_runner; }
    bool IsRunning() const;
    bool IsFinished() const;
    bool WasOpened() const;
    const TransferOutcome &Outcome() const;
    // From opening the port to the end of the transfer (so far, while it
    // runs); 0 when the port was never opened.
    qint64 ElapsedMs() const;

signals:
    void stateChanged(TransferState state);
    void statusChanged(const QString &text);
    // block: blocks acknowledged so far; percent: the bar's position.
    void progressChanged(int block, int percent);
    // The port could not be had: the headline ("Selected COM port
    // unavailable"), then the reason and its fix in words (lines apart);
    // status for a caller that tells reasons apart.
    void portUnavailable(const QString &message, const QString &detail, const PortStatus &status);
    // The port opened, but others have its device open too: the warning
    // that names them, then one line for each known taker's fix. Comes
    // before anything is sent; the upgrade goes on.
    void portShared(const QStringList &lines, const QList<PortHolder> &holders);
    // What opening the port did beyond the line settings (the driver's low
    // latency), only when tracing.
    void openNote(const QString &text);
    // Something the user should know that is no failure of the upgrade (the
    // history cannot be written).
    void warning(const QString &text);
    // Traffic, only when tracing, with the tick it happened on.
    void frameSent(quint64 tick, const QByteArray &bytes);
    void bytesReceived(quint64 tick, const QByteArray &bytes);
    void finished(const TransferOutcome &outcome);

private:
    void Connect();
    void OnPortUnavailable(const PortStatus &status, const QString &device);
    void OnFinished(const TransferOutcome &outcome);
    void Record();
    // Where the port leads, looked up once (on first need) so that the
    // device opened is the one every text about it names.
    void ResolvePort() const;

    UpgradeJob m_job;
    std::unique_ptr<CTransferRunner> m_runner;
    QString m_strProgram;
    QString m_strHistory;
    mutable bool m_bResolved = false;
    mutable QString m_strTarget; // what to open; empty for a COM that leads nowhere
    mutable QString m_strLabel;
    QStringList m_sharedWarning;
    bool m_bTrace = false;
    bool m_bRefused = false; // the port was refused before the runner saw it
    TransferOutcome m_refusedOutcome;
    std::optional<CSleepInhibitor> m_awake; // from the port's opening to the transfer's end
};
