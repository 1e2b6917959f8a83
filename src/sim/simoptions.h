#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// How one simulated device misbehaves. Each device of a run has its own.
struct SimFaults {
    bool noStart = false;
    bool noHandshakeAck = false;
    int noAckBlock = -1;           // withhold the acknowledgement of this block
    bool noise = false;            // noise before the start byte
    bool splitAck = false;         // each acknowledgement in two writes
    bool nulInAck = false;         // NUL bytes inside each acknowledgement
    bool doubleAck = false;        // a second acknowledgement behind each one
    bool wrongReply = false;       // a wrong reply before each right one
    int hangUpAfter = -1;          // hang up after acknowledging this block
    int splitDelayMs = 25;         // gap inside a split or corrected reply
    int replyDelayMs = 0;          // hold every reply to the host this long
};

// What one simulated device needs to know to play its part.
struct SimDeviceOptions {
    std::int64_t powerOnDelayMs = 1000;
    std::optional<unsigned char> expectReg; // the handshake byte the host must send
    int lingerMs = 500;            // watch for stray bytes after the last acknowledgement
    bool serve = false;            // after a host, wait for the next one
    int units = 1;                 // units one after another for a host that keeps the port open
    SimFaults faults;
};

// What quorvel-sim was asked to do.
struct SimOptions {
    int count = 1;                 // devices, each on its own pty
    QString link;                  // also reachable under this path (a symlink)
    std::int64_t powerOnDelayMs = 1000;
    std::optional<unsigned char> expectReg;
    QString save;                  // keep the received image here
    bool baudEmulate = false;      // pace like a 115200 8N2 line
    bool serve = false;            // keep serving hosts until stopped
    int units = 1;                 // see SimDeviceOptions::units
    double timeoutS = 0;           // give up after this long (0: never)
    int lingerMs = 500;
    QList<SimFaults> faults {SimFaults()}; // one for each device

    QString writeImage;            // only write a demo image here and exit

    SimDeviceOptions Device(int k) const;
    // The link and the saved image of device k: as given for a single
    // device, with the device's number behind them for several.
    QString LinkOf(int k) const;
    QString SaveOf(int k) const;
};

enum class SimParse { Run, Help, Error };

SimParse ParseSimOptions(const QStringList &arguments, SimOptions &options, QString &error);
QString SimUsage();
