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

QString FormatTableRow(const QStringList &row, const QList<qsizetype> &widths)
{
    QString line;
    for (qsizetype c = 0; c < row.size(); ++c) {
        if (c > 0)
            line += QStringLiteral("  ");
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

QStringList HistoryRow(const QJsonObject &e)
{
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
        UserText::ResultWord(e.value(QStringLiteral("ok")).toBool()),
        e.value(QStringLiteral("cause")).toString(),
        QString::number(e.value(QStringLiteral("blocks")).toInt()),
        QString::number(e.value(QStringLiteral("seconds")).toDouble(), 'f', 1),
    };
}

QStringList FormatHistory(const QList<QJsonObject> &entries)
{
    QList<QStringList> rows {UserText::HistoryHeading()};
    for (const QJsonObject &e : entries)
        rows << HistoryRow(e);
    return FormatTable(rows);
}
