#include "cli/cliprinter.h"

#include "core/nativeio.h"
#include "core/terminaltext.h"

QByteArray CCliPrinter::Shown(const QString &line, qsizetype width)
{
    const QString safe = TerminalText::SafeAsGiven(line);
    return NativeIo::EncodeName(width > 0 ? safe.left(width) : safe);
}

void CCliPrinter::Line(const QString &text) const
{
    for (const QString &line : text.split(QLatin1Char('\n')))
        std::fprintf(m_stream, "%s\n", Shown(line).constData());
}

void CCliPrinter::Lines(const QStringList &lines) const
{
    for (const QString &line : lines)
        Line(line);
}

void CCliPrinter::Json(const QByteArray &json) const
{
    const QByteArray safe = TerminalText::SafeJson(json);
    std::fwrite(safe.constData(), 1, static_cast<std::size_t>(safe.size()), m_stream);
    if (!safe.endsWith('\n'))
        std::fputc('\n', m_stream);
}

void CCliPrinter::Flush() const
{
    std::fflush(m_stream);
}
