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

    bool Ok() const { return cause == TransferCause::Ok; }
};
Q_DECLARE_METATYPE(TransferOutcome)
Q_DECLARE_METATYPE(TransferState)
