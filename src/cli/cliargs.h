#pragma once

#include <QString>
#include <QStringList>

// The command line of pelagor-cli, parsed.
struct CliOptions {
    int portIndex = 0;      // COM1 = 0 .. COM4 = 3; 0 when a device path is given
    QString device;         // a device path given instead of a COM name
    bool listPorts = false;
    bool trace = false;
    bool quiet = false;
    int tickMs = 10;
    QString file;
};

enum class CliParse { Run, Help, Version, ListPorts, Error };

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitNoFile = 3;
inline constexpr int kExitNoPort = 4;
inline constexpr int kExitInterrupted = 130;

inline constexpr int kMaxTickMs = 1000;

// arguments include the program name first, as QCoreApplication gives them.
CliParse ParseCliArgs(const QStringList &arguments, CliOptions &options, QString &error);
QString CliUsage();
