#pragma once

#include <QString>

// Text that other programs and devices choose (a process's name, a lock
// file's contents, a USB adapter's maker and product strings, a link udev
// made from them) goes to a terminal only through Safe: any user can name a
// process, and any USB device can name itself, and a terminal obeys the
// control sequences in what it is given (set its title, clear the screen,
// move the cursor over the lines above).
namespace TerminalText {

// text with every control character (C0, DEL and C1) written as a visible
// escape, "\x1b" for ESC, so it stays on one line and only shows; the same
// for a byte that was not UTF-8 (as NativeIo::DecodeName keeps it), which an
// 8-bit terminal could take for a C1 control. Everything else, backslashes
// included, is left as it is: udev's names carry "\x20" escapes of their own
// that a user copies into a setting.
QString Safe(const QString &text);
// The same for a line that goes out through NativeIo::EncodeName, which
// gives a name's bytes back as the user gave them: a byte that was not UTF-8
// stays that byte, unless an 8-bit terminal would take it for a C1 control
// (0x80 to 0x9F), which is escaped as Safe does.
QString SafeAsGiven(const QString &text);

// JSON text (UTF-8, as QJsonDocument writes it) for a terminal: QJsonDocument
// escapes C0 controls but writes DEL and the C1 controls as they are, and a
// terminal obeys U+009B (CSI) in UTF-8 as it does ESC [. Each is written as
// its "\u00XX" escape instead, which any JSON reader takes back to the very
// same text; they can only stand inside strings.
QByteArray SafeJson(const QByteArray &json);

// How many columns of a terminal text takes: two for a wide letter (Chinese,
// Japanese, Korean, full-width forms, emoji), none for a combining mark or
// an invisible format character, one for any other. Tables line up by it,
// and a line redrawn in place is cut by it so that it cannot wrap.
qsizetype Columns(const QString &text);
// The longest start of text, and the longest end, that take at most
// columns; a wide letter that would half fit is left out.
QString LeftColumns(const QString &text, qsizetype columns);
QString RightColumns(const QString &text, qsizetype columns);
// text with spaces after it to fill columns (as it is when it takes them
// already).
QString PadColumns(const QString &text, qsizetype columns);

} // namespace TerminalText
