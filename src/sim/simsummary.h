#pragma once

#include <QByteArray>
#include <QStringList>

// What the device saw of one host's session.
struct SimSummary {
    qint64 received = 0;       // every byte from the host
    qint64 unexpected = 0;     // bytes the exchange had no room for
    QByteArray handshake;      // the handshake frame as received
    QByteArray image;          // the block bytes as received
    int blocksAcked = 0;
    double elapsedS = 0;       // start byte to last acknowledgement (or to the end)
    bool ok = false;           // a complete exchange by the rules
    QStringList problems;      // why not, when not
};

// The summary as quorvel-sim prints it, one fact a line, each line behind
// prefix (empty for a single device).
QByteArray FormatSummary(const SimSummary &summary, const QByteArray &prefix = {});
