#pragma once

#include <QByteArray>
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
    void Flush() const;

    // One line as it goes out, with no line break, for a display redrawn in
    // place; width > 0: cut to so many characters once made safe, so that
    // it cannot wrap.
    static QByteArray Shown(const QString &line, qsizetype width = -1);

private:
    std::FILE *m_stream;
};
