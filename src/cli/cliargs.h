#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One port named on the command line.
struct CliPort {
    int index = 0;   // COM1 = 0 .. COM4 = 3; 0 when a device path is given
    QString device;  // a device path given instead of a COM name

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
    int historyCount = 20;    // entries --history shows
    int tickMs = 10;
    QString file;
    // --forget: the COM numbers to free (0 = COM1), and whether every one
    // kept for a port that is not plugged in goes too.
    QList<unsigned> forget;
    bool forgetUnplugged = false;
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

// arguments include the program name first, as QCoreApplication gives them.
CliParse ParseCliArgs(const QStringList &arguments, CliOptions &options, QString &error);
QString CliUsage();
