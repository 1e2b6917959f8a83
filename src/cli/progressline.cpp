#include "cli/progressline.h"

#include "core/protocol.h"
#include "core/usertext.h"

#include <algorithm>

QString FormatDuration(qint64 ms)
{
    if (ms < 0)
        ms = 0;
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
    return programmingMs * left / blocksDone;
}

ProgressView ProgressTrack::View(qint64 elapsedMs, qint64 nowMs) const
{
    ProgressView view;
    view.status = status;
    view.block = block;
    // The last acknowledgement ends the transfer without moving the bar.
    view.percent = block >= Protocol::BLOCK_COUNT ? 100 : percent;
    view.programming = programmingStartMs >= 0;
    view.elapsedMs = elapsedMs;
    view.waiting = waiting;
    if (view.programming && nowMs >= 0)
        view.remainingMs = EstimateRemainingMs(nowMs - programmingStartMs, block, Protocol::BLOCK_COUNT);
    return view;
}

QString FormatProgressLine(const ProgressView &view, int barWidth)
{
    if (!view.programming)
        return QStringLiteral("%1  %2").arg(view.status, FormatDuration(view.elapsedMs));

    const int percent = std::clamp(view.percent, 0, 100);
    const int filled = barWidth * percent / 100;
    const QString bar = QString(filled, QLatin1Char('#')) + QString(barWidth - filled, QLatin1Char('.'));
    // The block on the wire: one more than those acknowledged, until all are.
    const int block = std::min(view.block + 1, Protocol::BLOCK_COUNT);
    QString line = QStringLiteral("[%1] %2%  %3  %4")
                       .arg(bar)
                       .arg(percent, 3)
                       .arg(UserText::BlockOf(block, Protocol::BLOCK_COUNT), FormatDuration(view.elapsedMs));
    if (view.block >= Protocol::BLOCK_COUNT)
        line += QStringLiteral("  ") + view.status; // "Upgrade Complete"
    else if (!view.waiting.isEmpty())
        // A stalled device would make the estimate grow for as long as it
        // stalls: say what it waits for instead.
        line += QStringLiteral("  ") + view.waiting;
    else if (view.remainingMs >= 0)
        line += QStringLiteral("  ") + UserText::TimeLeft(FormatDuration(view.remainingMs));
    return line;
}

QString FormatPortLine(const QString &port, int portWidth, const QString &state, const QString &detail)
{
    // The longest state, "programming", sets the column.
    // All at once: a port's name may itself hold "%2".
    return QStringLiteral("%1  %2  %3").arg(port.leftJustified(portWidth), state.leftJustified(11), detail);
}
