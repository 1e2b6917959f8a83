/*
 * Turns byte counts into due moments, so that both directions run on the times the caller passes
 * in. Host bytes enter through Arrived and leave through Deliver; the device's writes are pulled
 * by Pump, which closes each with WriteDone or gives up with WriteFailed. NextDue on either class
 * names the moment to call again. When paced, m_lineFree chains each transfer to the end of the
 * one before it.
 */
#include "sim/simline.h"

#include "core/nativeio.h"
#include "core/protocol.h"

#include <algorithm>
#include <cerrno>

namespace SimLine {

Nanos ByteTimes(std::int64_t n)
{
    // Multiplying before dividing rounds the whole span once, not each byte: at 115200 baud and 11
    // bits, one byte gives 95,486 ns, while 128 bytes give 12,222,222 ns, 14 more than 128 single
    // ones.
    return Nanos(n * Protocol::BITS_PER_BYTE * 1'000'000'000LL / Protocol::BAUD);
}

} // namespace SimLine

using SimLine::ByteTimes;

void CRxLine::Arrived(const QByteArray &bytes, TimePoint readAt)
{
    Chunk chunk;
    chunk.bytes = bytes;
    chunk.start = readAt;
    if (m_bPaced) {
        // A byte can start only once the one before it has finished.
        chunk.start = std::max(readAt, m_lineFree);
        m_lineFree = chunk.start + ByteTimes(bytes.size());
    }
    m_chunks.push_back(std::move(chunk));
}

CRxLine::TimePoint CRxLine::DueAt(const Chunk &c, qsizetype index) const
{
    return m_bPaced ? c.start + ByteTimes(index + 1) : c.start;
}

void CRxLine::Deliver(TimePoint now, const std::function<void(char, TimePoint)> &take)
{
    while (!m_chunks.empty()) {
        Chunk &c = m_chunks.front();
        while (c.taken < c.bytes.size()) {
            const TimePoint due = DueAt(c, c.taken);
            if (due > now)
                return;
            // The count goes up before take runs, since c is dangling once take has cleared the
            // line.
            take(c.bytes[c.taken++], due);
            // take may have ended the session and cleared the line.
            if (m_chunks.empty())
                return;
        }
        m_chunks.pop_front();
    }
}

CRxLine::TimePoint CRxLine::NextDue() const
{
    if (m_chunks.empty())
        return TimePoint::max();
    const Chunk &c = m_chunks.front();
    return DueAt(c, c.taken);
}

CTxLine::TimePoint CTxLine::LineStart(const CSimDevice::Write &w) const
{
    if (w.id == m_nId && m_bOnLine)
        return m_lineStart;
    return std::max(w.notBefore, m_lineFree);
}

void CTxLine::Pump(CSimDevice &device, TimePoint now, const WriteFn &write)
{
    while (device.HasOutput()) {
        const CSimDevice::Write &w = device.NextWrite();
        if (w.id != m_nId) {
            m_nId = w.id;
            m_bOnLine = false;
            m_nWritten = 0;
        }
        if (now < w.notBefore)
            return;
        qsizetype due = w.bytes.size();
        if (m_bPaced) {
            if (!m_bOnLine) {
                m_lineStart = LineStart(w);
                m_bOnLine = true;
                m_lineFree = m_lineStart + ByteTimes(w.bytes.size());
            }
            // A byte reaches the host when its last stop bit has gone out.
            const auto elapsed = now - m_lineStart;
            // ByteTimes(1) is rounded down, so at the moment NextDue names, the byte it waits for
            // already counts as due.
            due = elapsed.count() <= 0 ? 0 : std::min<qsizetype>(w.bytes.size(), elapsed / ByteTimes(1));
        }
        if (due > m_nWritten) {
            const qint64 n = write(w.bytes.constData() + m_nWritten, due - m_nWritten);
            if (n > 0) {
                m_nWritten += n;
            } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
                device.WriteFailed(NativeIo::ErrorText(errno));
                return;
            }
        }
        // A short write, EAGAIN or EINTR leaves the write open here; the next Pump goes on from
        // m_nWritten.
        if (m_nWritten < w.bytes.size())
            return;
        device.WriteDone(now);
    }
}

CTxLine::TimePoint CTxLine::NextDue(const CSimDevice &device) const
{
    if (!device.HasOutput())
        return TimePoint::max();
    const CSimDevice::Write &w = device.NextWrite();
    if (!m_bPaced)
        return w.notBefore;
    const qsizetype written = w.id == m_nId ? m_nWritten : 0;
    return LineStart(w) + ByteTimes(written + 1);
}
