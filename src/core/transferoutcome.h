#pragma once

#include <QMetaType>
#include <QtGlobal>

// The typed account of one transfer: where the machine stands, and why a
// transfer ended. Front ends read these, never the status text; the words
// for them are in core/usertext.h.

enum class TransferState {
    PowerPrompt = 0,  // about to ask for the device to be switched on
    WaitStart = 1,    // waiting for the device's start byte
    WaitStartAck = 2, // handshake sent, waiting for its acknowledgement
    SendBlock = 3,    // about to queue the next block
    WaitBlockAck = 4, // block sent, waiting for its acknowledgement
};

enum class TransferCause {
    Ok,              // every block acknowledged
    NoStartByte,     // no start byte after every prompt
    NoHandshakeAck,  // the handshake was not acknowledged in time
    NoBlockAck,      // a block was not acknowledged in time
    PortGone,        // the port reported its device gone (cable pulled, hang-up)
    Interrupted,     // stopped by the user
    PortUnavailable, // the port could not be opened; nothing was sent
};

struct TransferOutcome {
    TransferCause cause = TransferCause::Interrupted;
    int block = 0;       // blocks acknowledged when it ended (the failing block's index)
    quint64 ticks = 0;   // ticks run
    // A block went out to the device (the first one, at least, was handed to
    // the port): it may hold part of an image now. False when the transfer
    // ended before that, whatever the cause: nothing was written to it.
    bool written = false;
    // The handshake reached the port: the device has been spoken to.
    bool handshakeSent = false;

    bool Ok() const { return cause == TransferCause::Ok; }
};

// A wait for the device that is taking long, as the transfer reports it
// once a second of ticks while it waits.
struct TransferWait {
    // WaitStart (the power-on prompts count as part of it), WaitStartAck or
    // WaitBlockAck.
    TransferState state = TransferState::WaitStart;
    int block = 0;       // WaitBlockAck: the block waited for, counted from 0
    int waitedTicks = 0; // so far; for the start byte since the first prompt
    int limitTicks = 0;  // when waitedTicks reaches it, the transfer fails
};
Q_DECLARE_METATYPE(TransferOutcome)
Q_DECLARE_METATYPE(TransferWait)

// What an attempt did to the device, for the record and its counts.
enum class AttemptResult {
    Ok,        // every block acknowledged
    Failed,    // failed after blocks were written: the device may hold part of an image
    Untouched, // failed before the first block: nothing was written to the device
};

inline AttemptResult ResultOf(const TransferOutcome &outcome)
{
    if (outcome.Ok())
        return AttemptResult::Ok;
    return outcome.written ? AttemptResult::Failed : AttemptResult::Untouched;
}

// How long each phase of one attempt took, on the clock that starts when
// the port opens; -1 for a phase the attempt never reached.
struct PhaseTimes {
    qint64 waitMs = -1;      // waiting for the device: from the opening (unit after unit: from the
                             // start of the wait for that unit) to its start byte
    qint64 handshakeMs = -1; // from the start byte to the handshake's acknowledgement
    qint64 blocksMs = -1;    // from then to the end: the blocks
};
Q_DECLARE_METATYPE(TransferState)
