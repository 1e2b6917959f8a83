#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdio>

// The one way pelagor-cli's text for people reaches stdout or stderr. Every
// line may carry outside text (a file or port name as given, a device's own
// strings, a process's name, an entry of the history file), which a
// terminal must show and never obey: controls come out as visible escapes
// (TerminalText::SafeAsGiven), a line break in the text starts a line of its
// own, and a name's bytes come out as the user gave them. JSON goes out as
// JSON: it escapes what it carries itself, and the controls it would write
// as they are (DEL, C1) go as their \u00XX escapes (TerminalText::SafeJson),
// the same text to any JSON reader.
class CCliPrinter
{
public:
    explicit CCliPrinter(std::FILE *stream)
        : m_stream(stream)
    {
    }

    // text, each of its lines on a line of its own.
    void Line(const QString &text) const;
    void Lines(const QStringList &lines) const;
    // One JSON document or record, on a line (or lines) of its own.
    void Json(const QByteArray &json) const;
    // The terminal's bell, on no line: only for a stream that is a terminal.
    void Bell() const;
    void Flush() const;

    // One line as it goes out, with no line break, for a display redrawn in
    // place; width > 0: cut to so many characters once made safe, so that
    // it cannot wrap.
    static QByteArray Shown(const QString &line, qsizetype width = -1);

private:
    std::FILE *m_stream;
};

// What the updating progress line shows.
struct ProgressView {
    QString status;         // the transfer's status text
    int percent = 0;
    int block = 0;          // blocks acknowledged so far
    bool programming = false;
    qint64 elapsedMs = 0;   // since the transfer started
    qint64 remainingMs = -1; // estimate; negative while unknown
};

// What one transfer has shown so far, kept for its updating progress line.
struct ProgressTrack {
    QString status;
    int block = 0;                  // blocks acknowledged so far
    int percent = 0;
    qint64 programmingStartMs = -1; // when the first block went out; negative before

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

// Trace lines for bytes sent ('>') or received ('<') on a tick: short
// frames on one line, long ones as offset and 32 bytes a line.
QStringList TraceLines(quint64 tick, char direction, const QByteArray &bytes);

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
