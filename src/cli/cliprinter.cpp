#include "cli/cliprinter.h"

#include "cli/clioutput.h"

#include "core/nativeio.h"
#include "core/terminaltext.h"

QString CCliPrinter::Visible(const QString &line)
{
    return TerminalText::SafeAsGiven(line);
}

QByteArray CCliPrinter::Shown(const QString &line, qsizetype width)
{
    const QString safe = Visible(line);
    return NativeIo::EncodeName(width > 0 ? TerminalText::LeftColumns(safe, width) : safe);
}

void CCliPrinter::Write(const QByteArray &bytes) const
{
    if (m_output)
        m_output->Put(bytes);
    else
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), m_stream);
}

void CCliPrinter::Line(const QString &text) const
{
    Write(Shown(text) + '\n');
}

namespace {

// Lines made safe, each ended, as one piece of output: no other line goes
// out between them.
QByteArray SafeLines(const QStringList &lines)
{
    QByteArray text;
    for (const QString &line : lines)
        text += CCliPrinter::Shown(line) + '\n';
    return text;
}

} // namespace

void CCliPrinter::Lines(const QStringList &lines) const
{
    Write(SafeLines(lines));
}

void CCliPrinter::Json(const QByteArray &json) const
{
    QByteArray safe = TerminalText::SafeJson(json);
    if (!safe.endsWith('\n'))
        safe += '\n';
    Write(safe);
}

void CCliPrinter::Trace(const QStringList &lines) const
{
    const QByteArray text = SafeLines(lines);
    if (m_output)
        m_output->PutTrace(text, static_cast<int>(lines.size()));
    else
        Write(text);
}

void CCliPrinter::Redraw(const QByteArray &head, const QByteArray &body) const
{
    if (m_output) {
        m_output->PutRedraw(head, body);
    } else {
        Write(head + body);
        Flush();
    }
}

void CCliPrinter::EndLine() const
{
    Write("\n");
    Flush();
}

void CCliPrinter::Bell() const
{
    Write("\a");
    Flush();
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
    Write(record);
}

void CCliPrinter::Flush() const
{
    if (m_stream)
        std::fflush(m_stream);
}
