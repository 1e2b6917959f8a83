#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

// What quorvel-sim was asked to do.
struct SimOptions {
    QString link;                  // also reachable under this path (a symlink)
    std::int64_t powerOnDelayMs = 1000;
    std::optional<unsigned char> expectReg; // the handshake byte the host must send
    QString save;                  // keep the received image here
    bool baudEmulate = false;      // pace like a 115200 8N2 line
    bool serve = false;            // keep serving hosts until stopped
    double timeoutS = 0;           // give up after this long (0: never)
    int lingerMs = 500;            // watch for stray bytes after the last acknowledgement
    int splitDelayMs = 25;         // gap inside a split or corrected reply

    // Faults.
    bool noStart = false;
    bool noHandshakeAck = false;
    int noAckBlock = -1;           // withhold the acknowledgement of this block
    bool noise = false;            // noise before the start byte
    bool splitAck = false;         // each acknowledgement in two writes
    bool nulInAck = false;         // NUL bytes inside each acknowledgement
    bool doubleAck = false;        // a second acknowledgement behind each one
    bool wrongReply = false;       // a wrong reply before each right one
    int hangUpAfter = -1;          // hang up after acknowledging this block

    QString writeImage;            // only write a demo image here and exit
};

enum class SimParse { Run, Help, Error };

SimParse ParseSimOptions(const QStringList &arguments, SimOptions &options, QString &error);
QString SimUsage();
