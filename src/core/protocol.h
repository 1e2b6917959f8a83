#pragma once

#include <QByteArray>

// Bytes, sizes and waits of the device upgrade exchange.
namespace Protocol {

inline constexpr char STX = 0x02; // start of a frame; alone, the device's start byte
inline constexpr char ETX = 0x03; // end of the handshake and acknowledgement frames
inline constexpr char ACK = 0x06;

inline constexpr int TIMEOUT_UNIT = 5000;     // ticks; waits are set in these units
inline constexpr int START_WAIT_UNITS = 1;    // for the start byte, after each power-on prompt
inline constexpr int ACK_WAIT_UNITS = 2;      // for the acknowledgement of the handshake or a block
inline constexpr int TX_QUEUE_SIZE = 10000;   // bytes in the transmit queue
inline constexpr int BLOCK_SIZE = 2050;       // bytes in one block frame
inline constexpr int BLOCK_COUNT = 128;       // block frames in one transfer
inline constexpr int RETRY_COUNT = 5;         // restarts of the power-on prompt
inline constexpr int TICK_MS = 10;            // nominal tick period
inline constexpr int WAIT_REPORT_TICKS = 1000 / TICK_MS; // a wait is reported once a nominal second

inline constexpr char PORT_SETTINGS[] = "115200,n,8,2";
inline constexpr int BAUD = 115200;           // bits a second on the line
inline constexpr int BITS_PER_BYTE = 11;      // start bit, 8 data bits, 2 stop bits

// The part of the image one good transfer sends: all blocks.
inline constexpr int IMAGE_BYTES_SENT = BLOCK_COUNT * BLOCK_SIZE; // 262,400

// Both refer to constant bytes instead of copying them: the machine looks
// for one of them on every tick.
inline QByteArray StartByte() { return QByteArray::fromRawData("\x02", 1); }
inline QByteArray BlockAck() { return QByteArray::fromRawData("\x02\x06\x03", 3); }
inline QByteArray Handshake(unsigned char reg)
{
    QByteArray frame(3, STX);
    frame[1] = static_cast<char>(reg);
    frame[2] = ETX;
    return frame;
}

} // namespace Protocol
