/*
 * Puts a transfer's status and outcome into words. Cause builds a sentence from the outcome's
 * block count and the protocol's limits, so its numbers follow those constants, while CauseKey
 * gives a fixed word with no numbers in it. The functions keep no state between calls.
 */
#include "core/transferaccount.h"

#include "core/protocol.h"

using namespace Protocol;

namespace {

// A wait of so many units, in whole seconds at the nominal tick.
int WaitSeconds(int units)
{
    // Multiplied out to milliseconds before dividing, so only the final result loses its fraction:
    // 2,500 ms gives 2.
    return units * TIMEOUT_UNIT * TICK_MS / 1000;
}

} // namespace

namespace TransferText {

QString PowerOn()
{
    return QStringLiteral("Please turn device power ON.....");
}

QString Programming(int percent)
{
    return QStringLiteral("Programming %1%").arg(percent);
}

QString Complete()
{
    return QStringLiteral("Upgrade Complete");
}

QString Result(bool ok)
{
    return ok ? QStringLiteral("Quorvel upgrade OK") : QStringLiteral("Quorvel upgrade failed");
}

QString Cause(const TransferOutcome &outcome)
{
    switch (outcome.cause) {
    case TransferCause::Ok:
        return QStringLiteral("all %1 blocks acknowledged").arg(BLOCK_COUNT);
    case TransferCause::NoStartByte:
        // The first prompt uses up no retry: with RETRY_COUNT at 2 the device would be asked three
        // times.
        return QStringLiteral("no start byte from the device after %1 prompts of %2 s each")
            .arg(RETRY_COUNT + 1)
            .arg(WaitSeconds(START_WAIT_UNITS));
    case TransferCause::NoHandshakeAck:
        return QStringLiteral("no acknowledgement of the handshake within %1 s").arg(WaitSeconds(ACK_WAIT_UNITS));
    case TransferCause::NoBlockAck:
        // Blocks are counted from 1 for people, as on the progress line.
        return QStringLiteral("no acknowledgement for block %1 of %2 within %3 s")
            .arg(outcome.block + 1)
            .arg(BLOCK_COUNT)
            .arg(WaitSeconds(ACK_WAIT_UNITS));
    case TransferCause::PortGone:
        // Here block serves as a count, so nothing is added: if the port goes while the fourth
        // block waits for its reply, block is 3 and three were acknowledged.
        return QStringLiteral("the port has gone (cable pulled or device hung up) after %1 of %2 blocks")
            .arg(outcome.block)
            .arg(BLOCK_COUNT);
    case TransferCause::Interrupted:
        return QStringLiteral("stopped by the user after %1 of %2 blocks").arg(outcome.block).arg(BLOCK_COUNT);
    case TransferCause::PortUnavailable:
        return QStringLiteral("the port could not be opened; nothing was sent");
    }
    // Reached only by a value outside the enumerators. Having no default label lets a compiler
    // warn when a new cause lacks its case.
    return {};
}

QString CauseKey(TransferCause cause)
{
    switch (cause) {
    case TransferCause::Ok:
        return QStringLiteral("ok");
    case TransferCause::NoStartByte:
        return QStringLiteral("no-start-byte");
    case TransferCause::NoHandshakeAck:
        return QStringLiteral("no-handshake-ack");
    case TransferCause::NoBlockAck:
        return QStringLiteral("no-block-ack");
    case TransferCause::PortGone:
        return QStringLiteral("port-gone");
    case TransferCause::Interrupted:
        return QStringLiteral("interrupted");
    case TransferCause::PortUnavailable:
        return QStringLiteral("port-unavailable");
    }
    return {};
}

} // namespace TransferText
