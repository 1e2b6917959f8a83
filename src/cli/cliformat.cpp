#include "cli/cliformat.h"

#include "core/failuretext.h"
#include "core/nativeio.h"
#include "core/protocol.h"
#include "core/terminaltext.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonValue>

#include <algorithm>

// The cut comes after the escaping, since escapes lengthen the line; cutting first could let it
// grow past width again.
QByteArray CCliPrinter::Shown(const QString &line, qsizetype width)
{
    const QString safe = TerminalText::SafeAsGiven(line);
    return NativeIo::EncodeName(width > 0 ? safe.left(width) : safe);
}

void CCliPrinter::Line(const QString &text) const
{
    // Split before Shown, so that a line break starts a new line. Empty text still prints one
    // blank line, and text ending in a break prints a blank line after it.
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
    // A compact QJsonDocument has no line break at its end and an indented one has, so one is
    // added only where it lacks.
    if (!safe.endsWith('\n'))
        std::fputc('\n', m_stream);
}

void CCliPrinter::Bell() const
{
    std::fputc('\a', m_stream);
    std::fflush(m_stream);
}

void CCliPrinter::Flush() const
{
    std::fflush(m_stream);
}

QString FormatDuration(qint64 ms)
{
    if (ms < 0)
        ms = 0;
    // Cut, not rounded: 65399 ms is 653 tenths, which gives 1 minute, 5 seconds and 3 tenths,
    // "1:05.3". Minutes run on past 59, so an hour is "60:00.0".
    const qint64 tenths = ms / 100;
    return QStringLiteral("%1:%2.%3")
        .arg(tenths / 600)
        .arg((tenths / 10) % 60, 2, 10, QLatin1Char('0'))
        .arg(tenths % 10);
}

qint64 EstimateRemainingMs(qint64 programmingMs, int blocksDone, int blocksTotal)
{
    if (blocksDone <= 0 || programmingMs < 0)
        return -1;
    const int left = std::max(0, blocksTotal - blocksDone);
    // Multiplied before dividing, to keep the precision: 32 of 128 blocks in 8000 ms leave 96, so
    // 8000 * 96 / 32 = 24000 ms.
    return programmingMs * left / blocksDone;
}

ProgressView ProgressTrack::View(qint64 elapsedMs, qint64 nowMs) const
{
    ProgressView view;
    view.status = status;
    view.block = block;
    // The last acknowledgement ends the transfer without moving the bar.
    view.percent = block >= Protocol::BLOCK_COUNT ? 100 : percent;
    // 0 is a valid start time; only a negative one means that no block has gone out.
    view.programming = programmingStartMs >= 0;
    view.elapsedMs = elapsedMs;
    // Otherwise remainingMs keeps its -1, and FormatProgressLine leaves the estimate out.
    if (view.programming && nowMs >= 0)
        view.remainingMs = EstimateRemainingMs(nowMs - programmingStartMs, block, Protocol::BLOCK_COUNT);
    return view;
}

QString FormatProgressLine(const ProgressView &view, int barWidth)
{
    if (!view.programming)
        return QStringLiteral("%1  %2").arg(view.status, FormatDuration(view.elapsedMs));

    const int percent = std::clamp(view.percent, 0, 100);
    // Rounded down, so the bar is full only at 100: with 30 places, 50 percent fills 15 and 99
    // percent fills 29.
    const int filled = barWidth * percent / 100;
    const QString bar = QString(filled, QLatin1Char('#')) + QString(barWidth - filled, QLatin1Char('.'));
    // The block on the wire: one more than those acknowledged, until all are.
    const int block = std::min(view.block + 1, Protocol::BLOCK_COUNT);
    // Percentage and block number are padded to three places, so the text after them stays put as
    // they grow.
    QString line = QStringLiteral("[%1] %2%  block %3 of %4  %5")
                       .arg(bar)
                       .arg(percent, 3)
                       .arg(block, 3)
                       .arg(Protocol::BLOCK_COUNT)
                       .arg(FormatDuration(view.elapsedMs));
    if (view.block >= Protocol::BLOCK_COUNT)
        line += QStringLiteral("  ") + view.status; // "Upgrade Complete"
    else if (view.remainingMs >= 0)
        line += QStringLiteral("  about %1 left").arg(FormatDuration(view.remainingMs));
    return line;
}

QStringList TraceLines(quint64 tick, char direction, const QByteArray &bytes)
{
    constexpr int kPerLine = 32;
    const QString head = QStringLiteral("tick %1 %2").arg(tick).arg(QLatin1Char(direction));
    if (bytes.size() <= kPerLine)
        return {QStringLiteral("%1 %2").arg(head, QString::fromLatin1(bytes.toHex(' ')))};
    QStringList lines {QStringLiteral("%1 %2 bytes").arg(head).arg(bytes.size())};
    // 70 bytes give the line with the count, then offsets 0000, 0020 and 0040 in hex, the last
    // with the 6 bytes left over.
    for (qsizetype at = 0; at < bytes.size(); at += kPerLine)
        lines << QStringLiteral("  %1  %2")
                     .arg(at, 4, 16, QLatin1Char('0'))
                     .arg(QString::fromLatin1(bytes.mid(at, kPerLine).toHex(' ')));
    return lines;
}

void WidenColumns(QList<qsizetype> &widths, const QStringList &row)
{
    for (qsizetype c = 0; c < row.size(); ++c) {
        // Rows may differ in length; a column first met here starts at 0. Widths only grow, so the
        // order of the rows does not matter.
        if (c >= widths.size())
            widths << 0;
        widths[c] = std::max(widths[c], row.at(c).size());
    }
}

QString FormatTableRow(const QStringList &row, const QList<qsizetype> &widths)
{
    QString line;
    for (qsizetype c = 0; c < row.size(); ++c) {
        if (c > 0)
            line += QStringLiteral("  ");
        // value() gives 0 for a column that was not measured, and leftJustified does not cut a
        // cell longer than its width.
        line += c + 1 < row.size() ? row.at(c).leftJustified(widths.value(c)) : row.at(c);
    }
    return line;
}

QStringList FormatTable(const QList<QStringList> &rows)
{
    QList<qsizetype> widths;
    for (const QStringList &row : rows)
        WidenColumns(widths, row);
    QStringList lines;
    for (const QStringList &row : rows)
        lines << FormatTableRow(row, widths);
    return lines;
}

// The negative field widths align to the left, and a longer port or state is not cut.
QString FormatPortLine(const QString &port, int portWidth, const QString &state, const QString &detail)
{
    // The longest state, "programming", sets the column.
    return QStringLiteral("%1  %2  %3").arg(port, -portWidth).arg(state, -11).arg(detail);
}

// An empty failedPorts means success. Otherwise its size is the number of failures, so each failed
// port belongs in it once.
QString FormatRunResult(int total, const QStringList &failedPorts)
{
    if (failedPorts.isEmpty())
        return QStringLiteral("%1 on all %2 devices").arg(TransferText::Result(true)).arg(total);
    return QStringLiteral("%1 on %2 of %3 devices: %4")
        .arg(TransferText::Result(false))
        .arg(failedPorts.size())
        .arg(total)
        .arg(failedPorts.join(QStringLiteral(", ")));
}

// The labels stand in the order of HistoryRow's cells; a column added or moved in one needs the
// same in the other.
QStringList HistoryHeading()
{
    return {QStringLiteral("time (UTC)"), QStringLiteral("program"), QStringLiteral("port"),
            QStringLiteral("device"), QStringLiteral("file"), QStringLiteral("sha256"),
            QStringLiteral("hs"), QStringLiteral("result"), QStringLiteral("cause"),
            QStringLiteral("blocks"), QStringLiteral("seconds")};
}

QStringList HistoryRow(const QJsonObject &e)
{
    // A time that cannot be parsed is shown as recorded. Other missing fields come out as empty
    // text, 0 or a failed result, so an incomplete entry still fills its row.
    const QDateTime time = QDateTime::fromString(e.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
    return {
        time.isValid() ? time.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                       : e.value(QStringLiteral("time")).toString(),
        e.value(QStringLiteral("program")).toString(),
        e.value(QStringLiteral("port")).toString(),
        e.value(QStringLiteral("device")).toString(),
        QFileInfo(e.value(QStringLiteral("file")).toString()).fileName(),
        // Enough of the digest to tell images apart at a glance.
        e.value(QStringLiteral("sha256")).toString().left(12),
        e.value(QStringLiteral("handshake")).toString(),
        TransferText::ResultWord(e.value(QStringLiteral("ok")).toBool()),
        e.value(QStringLiteral("cause")).toString(),
        QString::number(e.value(QStringLiteral("blocks")).toInt()),
        QString::number(e.value(QStringLiteral("seconds")).toDouble(), 'f', 1),
    };
}

QStringList FormatHistory(const QList<QJsonObject> &entries)
{
    QList<QStringList> rows {HistoryHeading()};
    for (const QJsonObject &e : entries)
        rows << HistoryRow(e);
    return FormatTable(rows);
}
