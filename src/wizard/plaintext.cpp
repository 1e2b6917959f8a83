/*
 * Escapes each line on its own and adds the line breaks afterwards, so a break inside outside text
 * cannot start a new line.
 */
#include "wizard/plaintext.h"

#include "core/nativeio.h"
#include "core/terminaltext.h"

#include <cstdio>

namespace PlainText {

QString Line(const QString &text)
{
    return TerminalText::Safe(text);
}

QString Lines(const QStringList &lines)
{
    QStringList shown;
    shown.reserve(lines.size());
    for (const QString &line : lines)
        shown << Line(line);
    return shown.join(QLatin1Char('\n'));
}

void ToStderr(const QStringList &lines)
{
    QString said;
    for (const QString &line : lines)
        said += TerminalText::SafeAsGiven(line) + QLatin1Char('\n');
    // fputs() reads no format, so a percent sign in a line prints as it stands.
    std::fputs(NativeIo::EncodeName(said).constData(), stderr);
    std::fflush(stderr);
}

} // namespace PlainText
