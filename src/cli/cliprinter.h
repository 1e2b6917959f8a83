#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdio>

class CCliOutput;

// The one way pelagor-cli's text for people reaches stdout or stderr, and
// the one place where it is made safe: the engine's texts carry outside text
// (a file or port name as given, a device's own strings, a process's name,
// an entry of the history file) raw, and a terminal must show it, never obey
// it. Controls, line breaks included, come out as visible escapes
// (TerminalText::SafeAsGiven), so that a line is one line on the terminal
// whatever it names (text of several lines comes as a list of them), and a
// name's bytes come out as the user gave them. JSON goes out as JSON: it
// escapes what it carries itself, and the controls it would write as they
// are (DEL, C1) go as their \u00XX escapes (TerminalText::SafeJson), the
// same text to any JSON reader.
//
// Printed to a stream, it writes there and then; to an output (an upgrade's,
// see CCliOutput) it hands the bytes to the output's own thread.
class CCliPrinter
{
public:
    explicit CCliPrinter(std::FILE *stream)
        : m_stream(stream)
    {
    }
    explicit CCliPrinter(CCliOutput &output)
        : m_output(&output)
    {
    }

    // A line, and lines each on a line of their own.
    void Line(const QString &text) const;
    void Lines(const QStringList &lines) const;
    // One JSON document or record, on a line (or lines) of its own.
    void Json(const QByteArray &json) const;
    // The terminal's bell, on no line: only for a stream that is a terminal.
    void Bell() const;
    // One CSV record (RFC 4180: a cell with a comma or a quote in quotes,
    // its quotes doubled; CRLF at the end). Each cell is made safe as a line
    // is (a line break too is shown as an escape, so a record is a line), and
    // one that starts as a formula does (=, +, -, @) gets a ' before it, so
    // that a spreadsheet shows it and never runs it.
    void Csv(const QStringList &cells) const;
    // Trace lines: to an output, left out while its reader is behind.
    void Trace(const QStringList &lines) const;
    // A display redrawn in place, already made safe (Shown()): head moves to
    // its top, body draws it; to an output, it replaces a redraw the reader
    // has not taken yet.
    void Redraw(const QByteArray &head, const QByteArray &body) const;
    // Ends a line that a redraw left open.
    void EndLine() const;
    void Flush() const;

    // One line as it will show, for a layout that measures it first (a
    // table's columns).
    static QString Visible(const QString &line);
    // One line as it goes out, with no line break, for a display redrawn in
    // place; width > 0: cut to so many characters once made safe, so that
    // it cannot wrap.
    static QByteArray Shown(const QString &line, qsizetype width = -1);

private:
    void Write(const QByteArray &bytes) const;

    std::FILE *m_stream = nullptr;
    CCliOutput *m_output = nullptr;
};
