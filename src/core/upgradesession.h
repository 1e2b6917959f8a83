#pragma once

#include "core/portstatus.h"
#include "core/sleepinhibitor.h"
#include "core/transferoutcome.h"
#include "core/upgradejob.h"

#include <QByteArray>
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
    QString history;  // the history file that an attempt which opens its port goes into; empty: none
    int tickMs = 10;  // 0: ticks back to back (tests, tools)
    bool trace = false; // report traffic and what opening the port did (tracing every block costs)
};

// Where a session's port leads, looked up once: the device every text about
// the port names is the device that is opened.
struct PortTarget {
    QString name;    // as the user named it: "COM2" or the path given
    QString path;    // what is opened; empty: leads nowhere
    QString node;    // the device node it stands for, symlinks followed; empty: none
    // For people, terminal-safe: the path given, or the COM with where it
    // leads and why ("COM1 (/dev/ttyUSB0: FT232R USB UART, FTDI, ttyUSB0)").
    QString label;
    QString nowhere; // why it leads nowhere, worded; empty when it leads somewhere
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
// Signals come from inside Resolve(), Open(), Run(), the event loop and
// Stop(); finished() comes once, after the tick timer has stopped and the
// history entry has been written, so a receiver may run a nested event loop
// (a message box) without another tick running.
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
    // other); null: the session looks itself when its port is a COM, and
    // reports the lookup's warnings through warning().
    const PortTarget &Resolve(const PortTarget *target = nullptr);
    // What Resolve() found (empty before it).
    const PortTarget &Target() const { return m_target; }

    // Resolves first if not done, then opens exactly Target().path, without
    // ticking yet. A COM that leads nowhere or elsewhere than when it was
    // chosen (UpgradeJob::chosen), and a port that is the terminal the
    // program runs in, are refused untouched. False when the
    // port was not opened: portUnavailable() and finished() have been
    // emitted, once each, and nothing will tick.
    bool Open();
    // Tells about the programs that hold the opened device too (nothing
    // when none do), then starts ticking. holders: what a look the caller
    // made found for this device (one look serves several sessions); null:
    // the session looks itself. Nothing has been sent before.
    void Run(const QList<PortHolder> *holders = nullptr);
    // The user stops the transfer where it stands: nothing more is sent, and
    // finished() reports Interrupted. False when it was not running.
    bool Stop();

    const UpgradeJob &Job() const { return m_job; }
    // The device opened; empty when none was.
    const QString &Device() const;
    // The warning about others on the port, one line a line; empty when
    // there were none. For a failure box.
    const QStringList &SharedWarning() const { return m_sharedWarning; }
    bool IsRunning() const;
    bool IsFinished() const;
    bool WasOpened() const;
    const TransferOutcome &Outcome() const;
    // From opening the port to the end of the transfer (so far, while it
    // runs); 0 when the port was never opened.
    qint64 ElapsedMs() const;
    // The runner that ticks the transfer, to look at only: a test plays the
    // device along with its ticks or reads its clock here. A front end shows
    // what the signals below tell, never this.
    const CTransferRunner &Runner() const { return *m_runner; }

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
    // history cannot be written, the port is the system console, the COM
    // numbers cannot be kept).
    void warning(const QString &text);
    // Traffic, only when tracing, with the tick it happened on.
    void frameSent(quint64 tick, const QByteArray &bytes);
    void bytesReceived(quint64 tick, const QByteArray &bytes);
    void finished(const TransferOutcome &outcome);

private:
    void Connect();
    void Refuse(const PortStatus &status, const QString &device);
    void OnPortUnavailable(const PortStatus &status, const QString &device);
    void OnFinished(const TransferOutcome &outcome);
    void Record();

    UpgradeJob m_job;
    SessionOptions m_options;
    std::unique_ptr<CTransferRunner> m_runner;
    bool m_bResolved = false;
    PortTarget m_target;
    QStringList m_sharedWarning;
    bool m_bRefused = false; // the port was refused before the runner saw it
    TransferOutcome m_refusedOutcome;
    std::optional<CSleepInhibitor> m_awake; // from the port's opening to the transfer's end
};
