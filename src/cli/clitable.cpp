#include "cli/clitable.h"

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
        widths[c] = std::max(widths[c], row.at(c).size());
    }
}

namespace {

constexpr qsizetype kNarrowest = 8;

// The end of a name tells it from its neighbours (a by-id link's serial
// number and interface, a file's version): what goes is its start.
QString CutToWidth(const QString &cell, qsizetype width)
{
    if (cell.size() <= width || width < 2)
        return cell;
    return QChar(0x2026) + cell.right(width - 1);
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
        line += c + 1 < row.size() ? cell.leftJustified(widths.value(c)) : cell;
    }
    return line;
}

void FitColumns(QList<qsizetype> &widths, qsizetype maxWidth, const QList<int> &narrowable)
{
    while (TableWidth(widths) > maxWidth) {
        int widest = -1;
        for (const int c : narrowable) {
            if (c < widths.size() && widths.at(c) > kNarrowest && (widest < 0 || widths.at(c) > widths.at(widest)))
                widest = c;
        }
        if (widest < 0)
            return;
        --widths[widest];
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

QList<int> HistoryNarrowable()
{
    return {2, 3, 4};
}

QStringList HistoryRow(const QJsonObject &e)
{
    const QDateTime time = QDateTime::fromString(e.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
    const QString device = e.value(QStringLiteral("device")).toString();
    const bool ok = e.value(QStringLiteral("ok")).toBool();
    return {
        time.isValid() ? time.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                       : e.value(QStringLiteral("time")).toString(),
        e.value(QStringLiteral("program")).toString(),
        e.value(QStringLiteral("port")).toString(),
        // Every node is under /dev: the rest says which.
        device.startsWith(QLatin1String("/dev/")) ? device.mid(5) : device,
        QFileInfo(e.value(QStringLiteral("file")).toString()).fileName(),
        // Enough of the digest to tell images apart at a glance.
        e.value(QStringLiteral("sha256")).toString().left(8),
        e.value(QStringLiteral("handshake")).toString(),
        // A failure by its cause, which says that it failed.
        ok ? UserText::ResultWord(true) : e.value(QStringLiteral("cause")).toString(),
        QString::number(e.value(QStringLiteral("blocks")).toInt()),
        QString::number(e.value(QStringLiteral("seconds")).toDouble(), 'f', 1),
    };
}

QStringList FormatHistory(const QList<QJsonObject> &entries)
{
    QList<qsizetype> widths;
    WidenColumns(widths, UserText::HistoryHeading());
    for (const QJsonObject &e : entries)
        WidenColumns(widths, HistoryRow(e));
    FitColumns(widths, kHistoryWidth, HistoryNarrowable());
    QStringList lines {FormatTableRow(UserText::HistoryHeading(), widths)};
    for (const QJsonObject &e : entries)
        lines << FormatTableRow(HistoryRow(e), widths);
    return lines;
}
