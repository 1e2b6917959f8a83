#include "sim/simdevice.h"

#include "core/protocol.h"

#include <algorithm>

using Protocol::ACK;
using Protocol::ETX;
using Protocol::STX;

namespace {

// Bytes a misbehaving device sends that are no part of the exchange.
constexpr char kNul = 0x00; // the host's serial link drops it, so it must not break a reply
constexpr char kNak = 0x15; // a refusal, which the host must not take for an acknowledgement

// Noise on the line before the start byte: junk, the exchange's own bytes out
// of order and a refusal, but no STX, which would be taken for the start byte.
constexpr char kNoise[] = {'\xFF', kNul, '\x55', ACK, ETX, '\xA5', '\x7E', kNak};
// A reply the host must not take for an acknowledgement.
constexpr char kWrongReply[] = {STX, kNak, ETX};
// An acknowledgement with NUL bytes inside it.
constexpr char kNulAck[] = {STX, kNul, ACK, kNul, ETX};

QByteArray Bytes(const char *bytes, qsizetype n)
{
    return QByteArray(bytes, n);
}

QString Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex(' '));
}

} // namespace

CSimDevice::CSimDevice(const SimDeviceOptions &options, ISimDeviceSink &sink)
    : m_opt(options)
    , m_sink(sink)
{
    ResetSession();
}

void CSimDevice::HostOpened()
{
    ++m_nHostOpens;
}

void CSimDevice::HostClosed()
{
    m_nHostOpens = std::max(0, m_nHostOpens - 1);
    // Kept apart from the count: the next host may open the port before
    // this close is acted on, and its session must not run on in this one.
    if (m_nHostOpens == 0)
        m_bHostLeft = true;
}

bool CSimDevice::HostLeft() const
{
    return m_nHostOpens == 0 || m_bHostLeft;
}

void CSimDevice::ResetSession()
{
    m_phase = Phase::WaitHost;
    m_bStartSent = false;
    m_tx.clear();
    m_txDoneAt = TimePoint::min();
    m_handshake.clear();
    m_image.clear();
    m_image.reserve(Protocol::IMAGE_BYTES_SENT);
    m_nBlockFill = 0;
    m_nBlocksAcked = 0;
    m_nReceived = 0;
    m_nUnexpected = 0;
    m_nEarly = 0;
    m_errors.clear();
    m_bHangUpPending = false;
    m_bHostLeft = false;
}

void CSimDevice::QueueWrite(const QByteArray &bytes, TimePoint notBefore)
{
    m_tx.push_back(Write {bytes, notBefore, ++m_nWrites});
}

// The start byte, with the noise fault in front of it.
void CSimDevice::QueueStart(TimePoint now)
{
    if (m_opt.faults.noise) {
        QueueWrite(Bytes(kNoise, sizeof kNoise), now);
        QueueWrite(Protocol::StartByte(), now + std::chrono::milliseconds(m_opt.faults.splitDelayMs));
    } else {
        QueueWrite(Protocol::StartByte(), now);
    }
}

// The acknowledgement of what arrived at the moment at, shaped by the faults
// asked for.
void CSimDevice::QueueReply(TimePoint at)
{
    const SimFaults &f = m_opt.faults;
    const auto gap = std::chrono::milliseconds(f.splitDelayMs);
    at += std::chrono::milliseconds(f.replyDelayMs);
    QByteArray ack = f.nulInAck ? Bytes(kNulAck, sizeof kNulAck) : Protocol::BlockAck();
    if (f.wrongReply) {
        QueueWrite(Bytes(kWrongReply, sizeof kWrongReply), at);
        at += gap;
    }
    if (f.doubleAck)
        ack += Protocol::BlockAck();
    if (f.splitAck) {
        QueueWrite(ack.left(1), at);
        QueueWrite(ack.mid(1), at + gap);
    } else {
        QueueWrite(ack, at);
    }
}

void CSimDevice::WriteDone(TimePoint at)
{
    if (m_tx.empty())
        return;
    m_tx.pop_front();
    if (!m_tx.empty())
        return;
    m_txDoneAt = at;
    if ((m_phase == Phase::Blocks || m_phase == Phase::Done) && m_bStartSent)
        m_lastAck = at;
}

void CSimDevice::WriteFailed(const QString &why)
{
    m_errors << QStringLiteral("write failed: %1").arg(why);
    m_tx.clear();
}

void CSimDevice::Receive(QByteArrayView bytes, TimePoint at)
{
    for (char byte : bytes)
        TakeByte(byte, at);
}

void CSimDevice::TakeByte(char byte, TimePoint at)
{
    ++m_nReceived;
    // The host may send only once the device's reply is complete.
    const bool replying = !m_tx.empty() || at <= m_txDoneAt;
    if (replying && (m_phase == Phase::Handshake || m_phase == Phase::Blocks))
        ++m_nEarly;

    switch (m_phase) {
    case Phase::Handshake: {
        m_handshake += byte;
        if (m_handshake.size() < 3)
            return;
        const QByteArray expected =
            Protocol::Handshake(m_opt.expectReg.value_or(static_cast<unsigned char>(m_handshake[1])));
        if (m_handshake != expected) {
            m_errors << QStringLiteral("handshake frame %1, expected %2").arg(Hex(m_handshake), Hex(expected));
            m_sink.Log(m_errors.last() + QStringLiteral(": not acknowledged"));
            m_phase = Phase::Stalled;
            return;
        }
        m_sink.Log(QStringLiteral("handshake %1").arg(Hex(m_handshake)));
        if (m_opt.faults.noHandshakeAck) {
            m_sink.Log(QStringLiteral("handshake not acknowledged, as asked"));
            m_phase = Phase::Stalled;
            return;
        }
        QueueReply(at);
        m_phase = Phase::Blocks;
        return;
    }
    case Phase::Blocks: {
        m_image += byte;
        if (++m_nBlockFill < Protocol::BLOCK_SIZE)
            return;
        m_nBlockFill = 0;
        const int block = m_nBlocksAcked;
        if (m_opt.faults.noAckBlock == block) {
            m_sink.Log(QStringLiteral("block %1 not acknowledged, as asked").arg(block));
            m_phase = Phase::Stalled;
            return;
        }
        QueueReply(at);
        ++m_nBlocksAcked;
        if (m_opt.faults.hangUpAfter == block) {
            m_bHangUpPending = true;
            m_phase = Phase::Stalled;
            return;
        }
        if (m_nBlocksAcked == Protocol::BLOCK_COUNT) {
            m_phase = Phase::Done;
            m_lingerUntil = at + std::chrono::milliseconds(m_opt.lingerMs);
        }
        return;
    }
    case Phase::WaitHost:
    case Phase::PowerOn:
    case Phase::Silent:
    case Phase::Stalled:
    case Phase::Done:
        ++m_nUnexpected;
        return;
    case Phase::HostGone:
        return;
    }
}

void CSimDevice::Advance(TimePoint now)
{
    // A step may lead to another that is due at once (a session that ended
    // as its host left makes way for the next host, who may be there
    // already): nothing else would wake the device for it.
    for (int steps = 0; steps < 4 && !m_bFinished; ++steps) {
        const Phase before = m_phase;
        AdvanceOnce(now);
        if (m_phase == before)
            break;
    }
}

void CSimDevice::AdvanceOnce(TimePoint now)
{
    if (m_bFinished)
        return;
    switch (m_phase) {
    case Phase::WaitHost:
        if (m_nHostOpens > 0) {
            m_bHostLeft = false;
            m_nUnitsPlayed = 0;
            // At least a short settle, so that a host's probe (open, close,
            // open again) does not receive the start byte.
            const auto delay = std::max<std::int64_t>(m_opt.powerOnDelayMs, 50);
            m_powerOnAt = now + std::chrono::milliseconds(delay);
            m_phase = Phase::PowerOn;
            m_sink.Log(QStringLiteral("host opened the port"));
        }
        break;
    case Phase::PowerOn:
        if (HostLeft()) {
            m_phase = Phase::WaitHost;
        } else if (now >= m_powerOnAt) {
            if (m_opt.faults.noStart) {
                m_sink.Log(QStringLiteral("powered on; no start byte, as asked"));
                m_phase = Phase::Silent;
            } else {
                QueueStart(now);
                m_startSent = now;
                m_bStartSent = true;
                m_phase = Phase::Handshake;
                m_sink.Log(QStringLiteral("start byte sent"));
            }
        }
        break;
    case Phase::Silent:
    case Phase::Handshake:
    case Phase::Blocks:
    case Phase::Stalled:
        if (m_bHangUpPending && m_tx.empty()) {
            HangUp(now);
            break;
        }
        if (HostLeft())
            EndSession(QStringLiteral("the host closed the port"), now);
        break;
    case Phase::Done:
        if (HostLeft() || (m_tx.empty() && now >= m_lingerUntil))
            EndSession(HostLeft() ? QStringLiteral("the host closed the port")
                                         : QStringLiteral("no more bytes from the host"),
                       now, !HostLeft());
        break;
    case Phase::HostGone:
        if (HostLeft()) {
            // Units in a row for one host, and no more hosts to come.
            if (!m_opt.serve) {
                m_bFinished = true;
                break;
            }
            m_sink.LineReset();
            ResetSession();
        }
        break;
    }
}

CSimDevice::TimePoint CSimDevice::NextDeadline() const
{
    if (m_bFinished)
        return TimePoint::max();
    if (m_phase == Phase::PowerOn)
        return m_powerOnAt;
    if (m_phase == Phase::Done)
        return m_lingerUntil;
    return TimePoint::max();
}

bool CSimDevice::SessionUnderWay() const
{
    return m_phase != Phase::WaitHost && m_phase != Phase::HostGone;
}

void CSimDevice::TimeUp(TimePoint now)
{
    if (m_bFinished)
        return;
    // Serving, the time may run out between two hosts: nothing to report then.
    if (!m_opt.serve || SessionUnderWay())
        EndSession(QStringLiteral("timed out"), now);
    m_bFinished = true;
}

void CSimDevice::Stop(TimePoint now)
{
    if (m_bFinished)
        return;
    if (SessionUnderWay())
        EndSession(QStringLiteral("stopped"), now);
    m_bFinished = true;
}

void CSimDevice::EndSession(const QString &why, TimePoint now, bool unitOver)
{
    SimSummary summary;
    summary.received = m_nReceived;
    summary.unexpected = m_nUnexpected;
    summary.handshake = m_handshake;
    summary.image = m_image;
    summary.blocksAcked = m_nBlocksAcked;
    summary.ok = m_phase == Phase::Done && m_errors.isEmpty() && m_nUnexpected == 0 && m_nEarly == 0
        && m_image.size() == Protocol::IMAGE_BYTES_SENT;
    summary.elapsedS = m_bStartSent
        ? std::chrono::duration<double>((m_phase == Phase::Done ? m_lastAck : now) - m_startSent).count()
        : 0.0;
    summary.problems = m_errors;
    if (m_phase != Phase::Done)
        summary.problems << QStringLiteral("incomplete: %1 of %2 blocks acknowledged (%3)")
                                .arg(m_nBlocksAcked)
                                .arg(Protocol::BLOCK_COUNT)
                                .arg(why);
    if (m_nUnexpected)
        summary.problems << QStringLiteral("%1 unexpected bytes").arg(m_nUnexpected);
    if (m_nEarly)
        summary.problems << QStringLiteral("%1 bytes sent before the reply was complete").arg(m_nEarly);

    // Of a host's units in a row, every one must have been good.
    m_nExit = summary.ok && (m_nUnitsPlayed == 0 || m_nExit == 0) ? 0 : 1;
    ++m_nUnitsPlayed;
    m_sink.SessionEnded(summary);

    if (unitOver && m_nUnitsPlayed < m_opt.units) {
        NextUnit(now);
    } else if (!m_bHungUp && (m_opt.serve || (m_opt.units > 1 && !HostLeft()))) {
        // The last unit has gone (or, serving, this host's): the line stays
        // silent until the host lets go.
        m_phase = Phase::HostGone;
        m_tx.clear();
    } else {
        m_bFinished = true;
    }
}

void CSimDevice::NextUnit(TimePoint now)
{
    // Swapped on the bench: the unit that was upgraded is switched off and
    // taken away, and the next is plugged in and switched on.
    const auto delay = std::max<std::int64_t>(m_opt.powerOnDelayMs, 50);
    m_sink.Log(QStringLiteral("unit %1 done; unit %2 switched on in %3 ms")
                   .arg(m_nUnitsPlayed)
                   .arg(m_nUnitsPlayed + 1)
                   .arg(delay));
    ResetSession();
    m_powerOnAt = now + std::chrono::milliseconds(delay);
    m_phase = Phase::PowerOn;
}

void CSimDevice::HangUp(TimePoint now)
{
    m_sink.Log(QStringLiteral("hanging up after block %1, as asked").arg(m_opt.faults.hangUpAfter));
    m_bHungUp = true;
    m_sink.HangUp();
    EndSession(QStringLiteral("hung up"), now);
    m_bFinished = true;
}
