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
    // What reached the port before it ended: the handshake, and how many
    // block frames (a block sent again is counted again).
    bool handshakeSent = false;
    int blocksSent = 0;

    bool Ok() const { return cause == TransferCause::Ok; }
    // Some of the firmware went to the device: a failure now leaves it
    // incomplete, where one before the first block leaves it as it was.
    bool Touched() const { return blocksSent > 0; }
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
Q_DECLARE_METATYPE(TransferState)
