#pragma once

#include "core/portstatus.h"
#include "core/sleepinhibitor.h"
#include "core/transferoutcome.h"
#include "core/upgradehistory.h"
#include "core/upgradejob.h"
#include "core/usertext.h"

#include <QByteArray>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class CTransferRunner;
class IPortBackend;
struct ComMap;

// How a session runs and records, beside what it upgrades.
struct SessionOptions {
    QString program;  // as the history and the texts name it ("pelagor-cli")
    QString history;  // the history file every attempt goes into; empty: none
    int tickMs = 10;  // 0: ticks back to back (tests, tools)
    bool trace = false; // report traffic and what opening the port did (tracing every block costs)
    bool journal = true; // every attempt also goes to the system journal
    // Who and where, for the record of every attempt; empty: not given.
    QString station;
    QString operatorName;
    // Unit after unit on the one port, until stopped: see CUpgradeSession.
    bool repeat = false;
    // Who reads the texts about a port that cannot be had.
    UserText::Audience audience = UserText::Audience::Terminal;
};

// Where a session's port leads, looked up once: the device every text about
// the port names is the device that is opened.
struct PortTarget {
    QString name;    // as the user named it: "COM2" or the path given
    QString path;    // what is opened; empty: leads nowhere
    QString node;    // the device node it stands for, symlinks followed; empty: none
    // For people, with outside text raw: the path given (with the node under
    // /dev that a name without a folder stands for: "ttyUSB0
    // (/dev/ttyUSB0)"), or the COM with where it leads and why ("COM1
    // (/dev/ttyUSB0: FT232R USB UART, FTDI, ttyUSB0)").
    QString label;
    QString nowhere; // why it leads nowhere, worded; empty when it leads somewhere
    // The adapter behind node, as the lookup listed it; unknown when the
    // node is not a port the system lists.
    UpgradeHistory::Adapter adapter;
    QString identity; // a COM: what it leads to (ComTarget::Identity()); empty for a path given

    bool LeadsSomewhere() const { return !path.isEmpty(); }
    // Where job's port leads by map (which is only read: no lookup).
    static PortTarget Of(const UpgradeJob &job, const ComMap &map);
};

// One device's upgrade from start to end: resolves the port (once), opens
// exactly what that found, warns about other programs that have its device
// open, runs the transfer and records the attempt in the upgrade history. It
// tells what happens through its signals, with the texts already worded; a
// front end only shows them.
//
// Every attempt is recorded, also one whose port could not be had: in the
// history (when options name one) and in the system journal (unless
// options turn it off).
//
// Signals come from inside Resolve(), Open(), Run(), the event loop and
// Stop(); finished() comes once, after the tick timer has stopped and the
// attempt has been recorded, so a receiver may run a nested event loop
// (a message box) without another tick running. The history entry is
// written by a thread of its own: when there is a history, finished() comes
// from the event loop, a moment after the transfer has ended.
//
// With SessionOptions::repeat it upgrades unit after unit on the port it
// keeps open: a unit is one from its start byte on, and each unit's result
// (unitFinished()) is recorded with its number on the port. The next unit's
// wait starts once the line has been quiet for kQuietTicks (whatever comes
// before is dropped, so the last unit's bytes, or a unit being switched
// off, never start the next one), and the wait for its start byte never
// runs out. It goes on until it is stopped or its port goes; a unit under
// way then ends as Interrupted (or PortGone) and is recorded, and a port
// that was only waiting ends with portEnded() and no record. Each unit's
// entry is written as it ends, while the next unit's wait goes on.
class CUpgradeSession : public QObject
{
    Q_OBJECT

public:
    // backend null: real serial ports.
    CUpgradeSession(const UpgradeJob &job, const SessionOptions &options, IPortBackend *backend = nullptr,
                    QObject *parent = nullptr);
    ~CUpgradeSession() override;

    // Where the port leads, looked up once; later calls return what the
    // first found. target: where the caller found it leads (a several-port
    // run looks once for all its sessions, and checks them against each
    // other); null: the session looks itself (the COM numbers when its port
    // is a COM, else the ports there, for the adapter behind it), and
    // reports the lookup's warnings through warning().
    const PortTarget &Resolve(const PortTarget *target = nullptr);
    // What Resolve() found (empty before it).
    const PortTarget &Target() const { return m_target; }

    // Resolves first if not done, then opens exactly Target().path, without
    // ticking yet. A COM that leads nowhere or elsewhere than when it was
    // chosen (UpgradeJob::chosen), and a port that is the terminal the
    // program runs in, are refused untouched. False when the
    // port was not opened: portUnavailable() has been emitted, finished()
    // comes once (from inside Open() when there is no history to write, else
    // from the event loop once the entry is written), and nothing will tick.
    bool Open();
    // Tells about the programs that hold the opened device too (nothing
    // when none do), then starts ticking. holders: what a look the caller
    // made found for this device (one look serves several sessions); null:
    // the session looks itself. Nothing has been sent before.
    void Run(const QList<PortHolder> *holders = nullptr);
    // The user stops the transfer where it stands: nothing more is sent, and
    // finished() reports Interrupted. False when it was not running.
    bool Stop();

    // Ticks of quiet on the line before the next unit's prompt: longer than
    // any pause inside what a device sends, far shorter than swapping one.
    static constexpr int kQuietTicks = 100;

    const UpgradeJob &Job() const { return m_job; }
    // The device opened; empty when none was.
    const QString &Device() const;
    // The warning about others on the port, one line a line; empty when
    // there were none. For a failure box.
    const QStringList &SharedWarning() const { return m_sharedWarning; }
    // Running: also between two units.
    bool IsRunning() const;
    bool IsFinished() const;
    // Units that have sent their start byte on this port so far (the one
    // under way included); 0 without repeat.
    int Units() const { return m_nUnits; }
    bool WasOpened() const;
    const TransferOutcome &Outcome() const;
    // While it runs: the outcome if it were stopped now (blocks written so
    // far, what has been sent). Once it has ended, Outcome().
    TransferOutcome SoFar() const;
    // From opening the port to the end of the transfer (so far, while it
    // runs); 0 when the port was never opened.
    qint64 ElapsedMs() const;
    // The runner that ticks the transfer, to look at only: a test plays the
    // device along with its ticks or reads its clock here. A front end shows
    // what the signals below tell, never this.
    const CTransferRunner &Runner() const { return *m_runner; }
    // Up to n quiet ticks at once, between two of the timer's, for a caller
    // that keeps the clock itself (CTransferRunner::RunQuietTicks()): a test
    // gets through a long wait without waiting for it. 0 when the next tick
    // is not a quiet one.
    int RunQuietTicks(int n);
    // The record of the attempt, as the history and the journal got it; set
    // once it has ended (before finished()).
    const UpgradeHistory::Entry &Attempt() const { return m_attempt; }

signals:
    void stateChanged(TransferState state);
    void statusChanged(const QString &text);
    // block: blocks acknowledged so far; percent: the bar's position.
    void progressChanged(int block, int percent);
    // The transfer has waited for the device another whole second; the
    // words for it are UserText::WaitNote() and UserText::Waiting().
    void waiting(const TransferWait &wait);
    // The port could not be had: the headline ("Selected COM port
    // unavailable"), then the reason and its fix in words, a line each;
    // status for a caller that tells reasons apart.
    void portUnavailable(const QString &message, const QStringList &detail, const PortStatus &status);
    // The port opened, but others have its device open too: the warning
    // that names them, then one line for each known taker's fix. Comes
    // before anything is sent; the upgrade goes on.
    void portShared(const QStringList &lines, const QList<PortHolder> &holders);
    // What opening the port did beyond the line settings (the driver's low
    // latency), and what asking logind to hold off sleep came to, which may
    // come while the transfer runs; only when tracing.
    void openNote(const QString &text);
    // Something the user should know that is no failure of the upgrade (the
    // history cannot be written, the port is the system console, the COM
    // numbers cannot be kept).
    void warning(const QString &text);
    // What tracing tells of the run rather than of this port (no system
    // journal to write to): the same text from every session of a run.
    void runNote(const QString &text);
    // Traffic, only when tracing, with the tick it happened on.
    void frameSent(quint64 tick, const QByteArray &bytes);
    void bytesReceived(quint64 tick, const QByteArray &bytes);
    // One attempt's result, recorded: a unit's with repeat (see Units()), or
    // the port's one result (a port that would not open included). Comes
    // before finished() when that attempt ends the session.
    void unitFinished(const TransferOutcome &outcome);
    // Repeat: unit Units() has sent its start byte.
    void unitStarted(int unit);
    // Repeat: the port waits for its next unit.
    void nextUnit();
    // Repeat: the session ends with no unit under way (stopped, or its port
    // gone, while it waited for a unit); comes just before finished().
    void portEnded(const TransferOutcome &outcome);
    void finished(const TransferOutcome &outcome);

private:
    void Connect();
    void Refuse(const PortStatus &status, const QString &device);
    void OnPortUnavailable(const PortStatus &status, const QString &device);
    void OnState(TransferState state);
    void OnFinished(const TransferOutcome &outcome);
    void StartNextUnit();
    // No more units: finished() comes once every entry is in the history.
    void End(const TransferOutcome &outcome);
    // Makes the record of the attempt (one unit's, unit after unit), sends
    // it to the journal and starts writing it into the history.
    void Record(const TransferOutcome &outcome);
    void EntryWritten(QFutureWatcher<QString> *write);

    UpgradeJob m_job;
    SessionOptions m_options;
    std::unique_ptr<CTransferRunner> m_runner;
    bool m_bResolved = false;
    PortTarget m_target;
    QStringList m_sharedWarning;
    QString m_strNode; // the node opened, symlinks followed, as it was at the opening
    bool m_bRefused = false; // the port was refused before the runner saw it
    TransferOutcome m_refusedOutcome;
    UpgradeHistory::Entry m_attempt;
    int m_nUnits = 0;
    bool m_bUnitUnderWay = false; // repeat: the unit has sent its start byte
    bool m_bBetweenUnits = false; // repeat: a result is in, the next unit's wait not yet begun
    bool m_bEnded = false;        // finished() has come
    std::optional<CSleepInhibitor> m_awake; // from the port's opening to the transfer's end
    // The entries on their way, oldest first (the history's thread writes
    // them in turn).
    std::vector<std::unique_ptr<QFutureWatcher<QString>>> m_writes;
    TransferOutcome m_endOutcome; // what finished() tells, once the writes are done
};
