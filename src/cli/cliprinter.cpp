#include "cli/cliprinter.h"

#include "core/nativeio.h"
#include "core/terminaltext.h"

QString CCliPrinter::Visible(const QString &line)
{
    return TerminalText::SafeAsGiven(line);
}

QByteArray CCliPrinter::Shown(const QString &line, qsizetype width)
{
    const QString safe = Visible(line);
    return NativeIo::EncodeName(width > 0 ? safe.left(width) : safe);
}

void CCliPrinter::Line(const QString &text) const
{
    std::fprintf(m_stream, "%s\n", Shown(text).constData());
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

void CCliPrinter::Csv(const QStringList &cells) const
{
    QByteArray record;
    for (qsizetype i = 0; i < cells.size(); ++i) {
        QString cell = TerminalText::SafeAsGiven(cells.at(i));
        if (!cell.isEmpty() && QStringLiteral("=+-@").contains(cell.front()))
            cell.prepend(QLatin1Char('\''));
        if (cell.contains(QLatin1Char(',')) || cell.contains(QLatin1Char('"')))
            cell = QLatin1Char('"') + cell.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
        if (i > 0)
            record += ',';
        record += NativeIo::EncodeName(cell);
    }
    record += "\r\n";
    std::fwrite(record.constData(), 1, static_cast<std::size_t>(record.size()), m_stream);
}

void CCliPrinter::Flush() const
{
    std::fflush(m_stream);
}
