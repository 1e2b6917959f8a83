#pragma once

#include <QString>
#include <QStringList>

// The one place where the wizard makes outside text safe to show. The
// engine's texts carry what others chose (a file or port name as given, a
// device's own strings, a process's name, a settings file's path) raw; here
// every control character, a line break included, becomes a visible escape
// ("\x1b"), so that a line stays one line and nothing in it can pass for
// another. For the plain-text widgets a byte that was not UTF-8 shows as
// "\xe9" too; on standard error it goes out as it was given.
namespace PlainText {

// One line, and lines one under the other, for a plain-text widget.
QString Line(const QString &text);
QString Lines(const QStringList &lines);

// Lines on standard error, for whoever started the wizard from a terminal.
void ToStderr(const QStringList &lines);

} // namespace PlainText
