#include "cli/clitable.h"

#include "cli/cliprinter.h"
#include "cli/progressline.h"

#include "core/terminaltext.h"
#include "core/upgradehistory.h"
#include "core/usertext.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonValue>

#include <algorithm>

void WidenColumns(QList<qsizetype> &widths, const QStringList &row)
{
    for (qsizetype c = 0; c < row.size(); ++c) {
        if (c >= widths.size())
            widths << 0;
        widths[c] = std::max(widths[c], TerminalText::Columns(row.at(c)));
    }
}

namespace {

// The end of a name tells it from its neighbours (a by-id link's serial
// number and interface, a file's version): what goes is its start.
QString CutToWidth(const QString &cell, qsizetype width)
{
    if (TerminalText::Columns(cell) <= width || width < 2)
        return cell;
    return QChar(0x2026) + TerminalText::RightColumns(cell, width - 1);
}

qsizetype TableWidth(const QList<qsizetype> &widths)
{
    qsizetype total = 0;
    for (const qsizetype w : widths)
        total += w;
    return total + 2 * std::max<qsizetype>(0, widths.size() - 1);
}

} // namespace

QString FormatTableRow(const QStringList &row, const QList<qsizetype> &widths)
{
    QString line;
    for (qsizetype c = 0; c < row.size(); ++c) {
        if (c > 0)
            line += QStringLiteral("  ");
        const QString cell = c < widths.size() ? CutToWidth(row.at(c), widths.at(c)) : row.at(c);
        line += c + 1 < row.size() ? TerminalText::PadColumns(cell, widths.value(c)) : cell;
    }
    return line;
}

void FitColumns(QList<qsizetype> &widths, qsizetype maxWidth, const QList<NarrowColumn> &narrowable)
{
    while (TableWidth(widths) > maxWidth) {
        // The column with the most to spare above its least gives a
        // character.
        const NarrowColumn *roomiest = nullptr;
        qsizetype spare = 0;
        for (const NarrowColumn &column : narrowable) {
            if (column.index < widths.size() && widths.at(column.index) - column.least > spare) {
                spare = widths.at(column.index) - column.least;
                roomiest = &column;
            }
        }
        if (!roomiest)
            return;
        --widths[roomiest->index];
    }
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

QList<NarrowColumn> HistoryNarrowable()
{
    // The port keeps the most: a by-id name's end says which adapter.
    return {{2, 13}, {3, 8}, {4, 12}, {7, 12}}; // port, device, file, cause
}

namespace {

// A time as the history writes it, to the minute, in UTC.
QString ShortTime(const QString &time)
{
    const QDateTime parsed = QDateTime::fromString(time, Qt::ISODateWithMs);
    return parsed.isValid() ? parsed.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm")) : time;
}

} // namespace

QStringList HistoryRow(const QJsonObject &e)
{
    const QString device = e.value(QStringLiteral("device")).toString();
    return {
        // To the minute, as the rest of a row tells two attempts apart.
        ShortTime(e.value(QStringLiteral("time")).toString()),
        e.value(QStringLiteral("program")).toString(),
        e.value(QStringLiteral("port")).toString(),
        // Every node is under /dev: the rest says which.
        device.startsWith(QLatin1String("/dev/")) ? device.mid(5) : device,
        QFileInfo(e.value(QStringLiteral("file")).toString()).fileName(),
        // Enough of the digest to tell images apart at a glance (the
        // handshake byte is the image's too: the JSON and CSV have it).
        e.value(QStringLiteral("sha256")).toString().left(8),
        UserText::ResultWord(UpgradeHistory::ResultOf(e)),
        e.value(QStringLiteral("cause")).toString(),
        QString::number(e.value(QStringLiteral("blocks")).toInt()),
        QString::number(e.value(QStringLiteral("seconds")).toDouble(), 'f', 1),
    };
}

QString JsonCell(const QJsonValue &value)
{
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 15);
    return value.toString();
}

namespace {

QString MeanDuration(const QJsonValue &seconds)
{
    return seconds.isDouble() ? FormatDuration(qRound64(seconds.toDouble() * 1000)) : QStringLiteral("-");
}

} // namespace

QStringList SummaryRow(const QJsonObject &t)
{
    return {
        QFileInfo(t.value(QStringLiteral("file")).toString()).fileName(),
        t.value(QStringLiteral("sha256")).toString().left(12),
        JsonCell(t.value(QStringLiteral("ok"))),
        JsonCell(t.value(QStringLiteral("failed"))),
        JsonCell(t.value(QStringLiteral("untouched"))),
        MeanDuration(t.value(QStringLiteral("seconds_mean"))),
        MeanDuration(t.value(QStringLiteral("wait_seconds_mean"))),
        ShortTime(t.value(QStringLiteral("first")).toString()),
        ShortTime(t.value(QStringLiteral("last")).toString()),
    };
}

QStringList VisibleCells(QStringList cells)
{
    for (QString &cell : cells)
        cell = CCliPrinter::Visible(cell);
    return cells;
}

CHistoryTable::CHistoryTable()
{
    WidenColumns(m_widths, UserText::HistoryHeading());
}

void CHistoryTable::Measure(const QJsonObject &entry)
{
    WidenColumns(m_widths, VisibleCells(HistoryRow(entry)));
}

void CHistoryTable::Fit()
{
    FitColumns(m_widths, kHistoryWidth, HistoryNarrowable());
}

QString CHistoryTable::Heading() const
{
    return FormatTableRow(UserText::HistoryHeading(), m_widths);
}

QString CHistoryTable::Line(const QJsonObject &entry) const
{
    return FormatTableRow(VisibleCells(HistoryRow(entry)), m_widths);
}

QStringList FormatHistory(const QList<QJsonObject> &entries)
{
    CHistoryTable table;
    for (const QJsonObject &e : entries)
        table.Measure(e);
    table.Fit();
    QStringList lines {table.Heading()};
    for (const QJsonObject &e : entries)
        lines << table.Line(e);
    return lines;
}
