#include "sim/simsummary.h"

#include <QCryptographicHash>

QByteArray FormatSummary(const SimSummary &summary, const QByteArray &prefix)
{
    const QByteArray sha = QCryptographicHash::hash(summary.image, QCryptographicHash::Sha256).toHex();
    const QList<QByteArray> lines {
        "received " + QByteArray::number(summary.received) + " bytes ("
            + QByteArray::number(summary.handshake.size()) + " handshake, "
            + QByteArray::number(summary.image.size()) + " image, " + QByteArray::number(summary.unexpected)
            + " unexpected)",
        "handshake " + (summary.handshake.isEmpty() ? QByteArray("none") : summary.handshake.toHex(' ')),
        "blocks acknowledged " + QByteArray::number(summary.blocksAcked),
        "image sha256 " + sha,
        "elapsed " + QByteArray::number(summary.elapsedS, 'f', 3) + " s",
        summary.ok ? QByteArray("exchange OK")
                   : "exchange FAILED: " + summary.problems.join(QStringLiteral("; ")).toLocal8Bit(),
    };
    QByteArray text;
    for (const QByteArray &line : lines)
        text += prefix + line + '\n';
    return text;
}
