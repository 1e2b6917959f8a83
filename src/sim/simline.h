#pragma once

// The line between host and device, in both directions. Unpaced, bytes
// cross at once; paced, as fast as a 115200 baud line with 11 bits a byte
// carries them, each byte due at a fixed moment reckoned from when the line
// became busy, so that late wake-ups never add up.

#include "sim/simdevice.h"

#include <QByteArray>

#include <chrono>
#include <deque>
#include <functional>

namespace SimLine {
using TimePoint = CSimDevice::TimePoint;
using Nanos = std::chrono::nanoseconds;

// How long n bytes take on the line.
Nanos ByteTimes(std::int64_t n);
} // namespace SimLine

// Bytes from the host: read from the pty at once, handed to the device when
// their last stop bit would have arrived.
class CRxLine
{
public:
    using TimePoint = SimLine::TimePoint;

    explicit CRxLine(bool paced)
        : m_bPaced(paced)
    {
    }

    void Arrived(const QByteArray &bytes, TimePoint readAt);
    // Hands every byte whose time has come, oldest first, to take(byte, at).
    void Deliver(TimePoint now, const std::function<void(char, TimePoint)> &take);
    // When the next byte is due; TimePoint::max() if none waits.
    TimePoint NextDue() const;
    void Clear() { m_chunks.clear(); }

private:
    struct Chunk {
        QByteArray bytes;
        TimePoint start; // when the first byte's start bit began
        qsizetype taken = 0;
    };
    TimePoint DueAt(const Chunk &c, qsizetype index) const;

    bool m_bPaced;
    std::deque<Chunk> m_chunks;
    TimePoint m_lineFree;
};

// The device's writes to the host: none before its moment and, paced, byte
// by byte as each would leave the line. Tells the device when a write has
// wholly gone out.
class CTxLine
{
public:
    using TimePoint = SimLine::TimePoint;
    // Writes like ::write: the bytes taken, or -1 with errno set.
    using WriteFn = std::function<qint64(const char *, qint64)>;

    explicit CTxLine(bool paced)
        : m_bPaced(paced)
    {
    }

    void Pump(CSimDevice &device, TimePoint now, const WriteFn &write);
    // When the next byte is due; TimePoint::max() if the device has nothing to send.
    TimePoint NextDue(const CSimDevice &device) const;

private:
    // The line time of the device's oldest write, fixed when it is first due.
    TimePoint LineStart(const CSimDevice::Write &w) const;

    bool m_bPaced;
    quint64 m_nId = 0;        // the write under way
    bool m_bOnLine = false;   // paced: its line time has been fixed
    TimePoint m_lineStart;    // paced: when its first byte starts
    qsizetype m_nWritten = 0;
    TimePoint m_lineFree;
};
