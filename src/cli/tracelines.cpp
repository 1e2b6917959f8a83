/*
 * Turns one tick's bytes into hex text, on one line or as rows under a count.
 */
#include "cli/tracelines.h"

QStringList TraceLines(quint64 tick, char direction, const QByteArray &bytes)
{
    constexpr int kPerLine = 32;
    const QString head = QStringLiteral("tick %1 %2").arg(tick).arg(QLatin1Char(direction));
    if (bytes.size() <= kPerLine)
        return {QStringLiteral("%1 %2").arg(head, QString::fromLatin1(bytes.toHex(' ')))};
    QStringList lines {QStringLiteral("%1 %2 bytes").arg(head).arg(bytes.size())};
    // 33 bytes give two rows, at offsets 0000 and 0020; mid() stops at the data's end, so the last
    // row may be short.
    for (qsizetype at = 0; at < bytes.size(); at += kPerLine)
        lines << QStringLiteral("  %1  %2")
                     .arg(at, 4, 16, QLatin1Char('0'))
                     .arg(QString::fromLatin1(bytes.mid(at, kPerLine).toHex(' ')));
    return lines;
}
