#pragma once

#include "core/upgradehistory.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// One port named on the command line.
struct CliPort {
    int index = 0;   // COM1 = 0 .. COM4 = 3; 0 when a device path is given
    QString device;  // a device path given instead of a COM name
    QString unit;    // --unit after it: the unit on this port, for the record; empty: not given

    // As the user wrote it: "COM2" or the path.
    QString Name() const;
};

// The command line of pelagor-cli, parsed.
struct CliOptions {
    QList<CliPort> ports {CliPort {}}; // in the order given; COM1 when none is
    bool trace = false;
    bool quiet = false;
    bool json = false;        // JSON Lines on stdout instead of the human output
    bool noHistory = false;   // leave the upgrade history alone
    bool noJournal = false;   // leave the system journal alone
    QString station;          // --station, else the setting; empty: none
    QString operatorName;     // --operator
    int historyCount = 20;    // entries --history shows
    bool historyCountGiven = false;
    UpgradeHistory::Filter historyFilter; // --since, --until, --ok, --failed
    bool csv = false;         // --history as CSV
    bool summary = false;     // --history as a summary per image
    int tickMs = 10;
    QString sha256;           // the upgrade file's own SHA-256 it must have (lower case); empty: any
    bool repeat = false;      // unit after unit on each port, until stopped
    bool bell = false;        // the terminal's bell at each result
    QString file;
    // --forget: the COM numbers to free (0 = COM1), and whether every one
    // kept for a port that is not plugged in goes too.
    QList<unsigned> forget;
    bool forgetUnplugged = false;

    // How many entries --history reads: the count given; else every entry
    // of a time range or a summary, and the last 20 of anything else.
    qint64 HistoryEntries() const;
};

enum class CliParse { Run, Help, Version, ListPorts, History, Inspect, Forget, Error };

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitNoFile = 3;
inline constexpr int kExitNoPort = 4;
inline constexpr int kExitInterrupted = 130;

inline constexpr int kMaxTickMs = 1000;

enum class UpgradeRunResult; // upgradeview.h

// The exit status a run over the ports comes to.
int ExitStatus(UpgradeRunResult result);

// The command line that runs options again on the given ports only, each
// with its --unit, each word quoted for a POSIX shell where it needs it.
QString AgainCommand(const CliOptions &options, const QList<CliPort> &ports);

// A time for --since and --until: "today", "yesterday", "now", a date
// (2024-03-01: its start) or a date and time (2024-03-01 14:30, or with
// seconds, a "T" between, or a Z or an offset), in local time unless it has
// an offset. now: the moment the words count from. Invalid when it is none.
QDateTime ParseHistoryTime(const QString &text, const QDateTime &now = QDateTime::currentDateTime());

// arguments include the program name first, as QCoreApplication gives them.
CliParse ParseCliArgs(const QStringList &arguments, CliOptions &options, QString &error);
QString CliUsage();
