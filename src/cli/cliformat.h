#pragma once

#include "serial/portdevice.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// What the updating progress line shows.
struct ProgressView {
    QString status;         // the transfer's status text
    int percent = 0;
    int block = 0;          // blocks acknowledged so far
    bool programming = false;
    qint64 elapsedMs = 0;   // since the transfer started
    qint64 remainingMs = -1; // estimate; negative while unknown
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

// Trace lines for bytes sent ('>') or received ('<') on a tick: short
// frames on one line, long ones as offset and 32 bytes a line.
QStringList TraceLines(quint64 tick, char direction, const QByteArray &bytes);

// The reason a port could not be had, for the line after "Selected COM port
// unavailable"; group is the device's owning group, for the permission hint.
// A busy port names its holders (or the lock file that holds it, when no
// holder can be named) and, on lines of their own, the fix for a well-known
// taker of ports.
QString PortFailureText(const PortStatus &status, const QString &label, const QString &group);

// Rows as columns, each as wide as its widest cell, two spaces apart; the
// first row is the heading. The last column is not padded.
QStringList FormatTable(const QList<QStringList> &rows);
// The same a row at a time, for a table too long to hold: the widths are
// widened to fit every row first, then each row is laid out with them.
void WidenColumns(QList<qsizetype> &widths, const QStringList &row);
QString FormatTableRow(const QStringList &row, const QList<qsizetype> &widths);

// One device's line of the several-port display: port, state, and the
// progress line or why it ended.
QString FormatPortLine(const QString &port, int portWidth, const QString &state, const QString &detail);

// The last line of a run over several ports: how many failed, and which.
QString FormatRunResult(int total, const QStringList &failedPorts);

// The upgrade history's entries as a table, oldest first: its heading, one
// entry's row, and the whole table.
QStringList HistoryHeading();
QStringList HistoryRow(const QJsonObject &entry);
QStringList FormatHistory(const QList<QJsonObject> &entries);
