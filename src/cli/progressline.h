#pragma once

#include <QString>
#include <QStringList>

// The lines that show how a run goes: one transfer's updating progress
// line, and a device's line among several.

// What the updating progress line shows.
struct ProgressView {
    QString status;         // the transfer's status text
    int percent = 0;
    int block = 0;          // blocks acknowledged so far
    bool programming = false;
    qint64 elapsedMs = 0;   // since the transfer started
    qint64 remainingMs = -1; // estimate; negative while unknown
    // A block's acknowledgement that is late, in words ("waiting for block
    // 61 (30 s)"), shown instead of the estimate; empty while none is.
    QString waiting;
};

// What one transfer has shown so far, kept for its updating progress line.
struct ProgressTrack {
    QString status;
    int block = 0;                  // blocks acknowledged so far
    int percent = 0;
    qint64 programmingStartMs = -1; // when the first block went out; negative before
    QString waiting;                // as in ProgressView; cleared by the next block

    // The line's content elapsedMs into the transfer. nowMs is the time on
    // the clock programmingStartMs is on, for the estimate of the time
    // left; negative: no estimate (the transfer has ended).
    ProgressView View(qint64 elapsedMs, qint64 nowMs) const;
};

// "1:05.3": minutes, seconds and tenths.
QString FormatDuration(qint64 ms);

// One terminal line: bar, percentage, block k of 128, elapsed time and
// estimate while programming (the final status once every block is done);
// the status and elapsed time before that.
QString FormatProgressLine(const ProgressView &view, int barWidth = 30);

// Estimated time left, from the time the blocks so far took: -1 before the
// first block is done.
qint64 EstimateRemainingMs(qint64 programmingMs, int blocksDone, int blocksTotal);

// One device's line of the several-port display: port, state, and the
// progress line or why it ended.
QString FormatPortLine(const QString &port, int portWidth, const QString &state, const QString &detail);
