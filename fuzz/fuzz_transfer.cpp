// The transfer engine fed random device bytes, tick by tick.
//
// Input: the handshake byte, a flag byte, then steps: ticks of silence, raw
// bytes, start bytes and acknowledgements (whole, split or with NUL bytes in
// them) and, rarely, an abort or a pulled cable. With flag bit 0 the clock
// runs on at the end until the transfer ends by itself. Silences go through
// the engine's quiet runs, which count through a wait in one call: after
// each, nothing that was due may have passed unseen.
//
// Checked on every frame that reaches the device and on the end: what goes
// out is the handshake and then blocks 0, 1, 2 ... each equal to its image
// slice, one frame per send and never one twice; a frame goes out only after
// the device acknowledged the previous one (a block by bytes that came after
// it was written; at most one outstanding), and
// exactly two ticks after that reply could first be seen; the transfer fails
// exactly when a wait runs out (or on the tick after the port reported its
// device gone) and succeeds on the last acknowledgement; nothing is sent or
// reported after it ended or was aborted.

#include "fuzzsupport.h"

#include "core/upgradefile.h"
#include "devices/memorydevice.h"
#include "core/protocol.h"
#include "core/transfer.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace {

using namespace Protocol;

constexpr quint64 kNever = std::numeric_limits<quint64>::max();
constexpr quint64 kMaxTicks = 200000; // work bound per input
constexpr quint64 kRunOut = 40000;    // enough for the longest single wait
constexpr int kFrames = 1 + BLOCK_COUNT;

const QString kPortName = QStringLiteral("ttyFUZZ");

class Report final : public ITransferReport
{
public:
    void PortUnavailable(const QString &, const PortStatus &, const QString &) override
    {
        Fuzz::Fail(__FILE__, __LINE__, "in-memory port reported unavailable");
    }
    void StatusChanged(const QString &) override { FUZZ_CHECK(!m_bEnded, "status after the end"); }
    void ProgressChanged(int /*block*/, int percent) override
    {
        FUZZ_CHECK(!m_bEnded, "progress after the end");
        FUZZ_CHECK(percent >= 0 && percent <= 100, "progress out of range");
        FUZZ_CHECK(percent >= m_nProgress, "progress went backwards");
        m_nProgress = percent;
    }
    void TransferFinished(const TransferOutcome &outcome) override
    {
        const bool ok = outcome.Ok();
        FUZZ_CHECK(!m_bEnded, "end reported twice, or after an abort");
        m_bEnded = true;
        m_bOk = ok;
        m_nEndTick = m_transfer->TickCount();
    }
    void FrameSent(quint64 tick, const QByteArray &) override
    {
        FUZZ_CHECK(!m_bEnded, "frame sent after the end");
        m_sendTicks.push_back(tick);
    }

    const CTransfer *m_transfer = nullptr;
    bool m_bEnded = false; // finished, or aborted by us
    bool m_bOk = false;
    quint64 m_nEndTick = 0;
    int m_nProgress = 0;
    std::vector<quint64> m_sendTicks;
};

// The image's blocks: every block different, every byte value in them, the
// protocol's own bytes included. Built once: filling an image per input
// would cost more than most runs of the engine.
const std::vector<QByteArray> &Blocks()
{
    static const std::vector<QByteArray> blocks = [] {
        std::vector<QByteArray> all;
        for (int k = 0; k < BLOCK_COUNT; ++k) {
            QByteArray block(BLOCK_SIZE, '\0');
            for (int i = 0; i < BLOCK_SIZE; ++i)
                block[i] = static_cast<char>(i * 131 + k * 7 + (i >> 8));
            all.push_back(block);
        }
        return all;
    }();
    return blocks;
}

// The image, filled with the blocks once and shared by every input's
// transfer, which only reads it: a fresh one per input (645 KB, zeroed)
// would cost more than most runs of the engine.
const std::shared_ptr<const std::uint8_t[]> &SharedImage()
{
    static const std::shared_ptr<const std::uint8_t[]> image = [] {
        std::shared_ptr<std::uint8_t[]> filled(new std::uint8_t[UpgradeFile::kImageCapacity]());
        const std::vector<QByteArray> &blocks = Blocks();
        for (int k = 0; k < BLOCK_COUNT; ++k) {
            const QByteArray &block = blocks[static_cast<std::size_t>(k)];
            std::memcpy(filled.get() + static_cast<std::size_t>(k) * BLOCK_SIZE, block.constData(),
                        static_cast<std::size_t>(block.size()));
        }
        return filled;
    }();
    return image;
}

// What the engine must do next, worked out from the bytes the device sent.
struct Event {
    enum Kind { Send, Success, Failure } kind;
    quint64 tick;
};

class Harness
{
public:
    explicit Harness(std::uint8_t reg)
        : m_transfer(&m_report, &m_backend)
        , m_handshake(Handshake(reg))
    {
        m_report.m_transfer = &m_transfer;
        UpgradeJob job;
        job.device = kPortName;
        job.reg = reg;
        job.image = SharedImage();
        m_transfer.SetJob(job);
        FUZZ_CHECK(m_transfer.Start(), "in-memory port did not open");
    }
    ~Harness() = default;

    Harness(const Harness &) = delete;
    Harness &operator=(const Harness &) = delete;

    bool Ended() const { return m_report.m_bEnded; }
    bool OutOfWork() const { return m_transfer.TickCount() >= kMaxTicks || m_nIdleTicks >= kMaxTicks; }

    void Feed(const QByteArray &bytes)
    {
        m_port->Feed(bytes);
        // The bytes are first seen by the next tick.
        for (char c : bytes)
            if (c != '\0')
                m_stream.push_back({m_transfer.TickCount() + 1, c});
    }

    void Tick()
    {
        const Before before = Now();
        m_transfer.Tick();
        CheckSince(before, 1);
    }

    // n ticks in which the device sends nothing. The engine counts through
    // the quiet stretches of its waits in one call, and steps every tick
    // that can do something; checked as closely as single ticks.
    void Silence(quint64 n)
    {
        while (n > 0 && !Ended()) {
            const Before before = Now();
            const quint64 asked = std::min<quint64>(n, std::numeric_limits<int>::max());
            int ran = m_transfer.RunQuietTicks(static_cast<int>(asked));
            if (ran == 0) {
                m_transfer.Tick();
                ran = 1;
            }
            CheckSince(before, ran);
            n -= static_cast<quint64>(ran);
        }
        if (n > 0) {
            // After the end a tick does nothing at all: one stands for them all.
            Tick();
            m_nIdleTicks += n - 1;
        }
    }

    // One line about how the input ended, for checking what a seed reaches.
    void Describe() const
    {
        std::fprintf(stderr, "transfer: %s after %llu ticks, %zu frames sent\n",
                     m_bAborted ? "aborted"
                         : !Ended() ? "running"
                         : m_report.m_bOk ? "succeeded" : "failed",
                     static_cast<unsigned long long>(m_transfer.TickCount()),
                     m_report.m_sendTicks.size());
    }

    // The cable is pulled: the port reports its device gone from now on.
    void PullCable()
    {
        if (m_nFailTick == kNever && !Ended())
            m_nFailTick = m_transfer.TickCount() + 1; // seen by the end of the next tick
        m_port->Fail();
    }

    void Abort()
    {
        if (!Ended())
            m_report.m_bEnded = true; // from here on nothing may happen
        m_transfer.Abort();
        m_bAborted = true;
    }

    // At the end of the input: whatever is due by now has happened.
    void CheckNothingMissed() const
    {
        if (Ended())
            return;
        const Event next = Next();
        FUZZ_CHECK(next.tick > m_transfer.TickCount(), "the engine missed a reply or a timeout");
    }

private:
    struct Before {
        bool ended;
        quint64 ticks;
        qsizetype writes;
    };
    Before Now() const { return {Ended(), m_transfer.TickCount(), m_port->Writes().size()}; }

    // After `ran` ticks: at most one send, only on a single tick; an end
    // only on a single tick; nothing after the end; and nothing that was
    // due counted past unseen.
    void CheckSince(const Before &before, int ran)
    {
        const qsizetype writes = m_port->Writes().size();
        if (before.ended) {
            ++m_nIdleTicks;
            FUZZ_CHECK(writes == before.writes, "a frame went out after the end");
            FUZZ_CHECK(m_transfer.TickCount() == before.ticks, "a tick ran after the end");
            return;
        }
        FUZZ_CHECK(m_transfer.TickCount() == before.ticks + static_cast<quint64>(ran),
                   "the engine ran other than the ticks it said");
        FUZZ_CHECK(m_transfer.QueuedBytes() <= BLOCK_SIZE, "more than one frame queued");
        FUZZ_CHECK(writes - before.writes <= 1, "two sends on one tick");
        if (writes > before.writes) {
            FUZZ_CHECK(ran == 1, "a quiet run went on after a send");
            CheckSend(static_cast<int>(writes - 1));
        }
        if (Ended()) {
            FUZZ_CHECK(ran == 1, "a quiet run went on to the end");
            CheckEnd();
        } else if (ran > 1) {
            FUZZ_CHECK(Next().tick > m_transfer.TickCount(), "a quiet run passed a reply or a timeout");
        }
    }

    // Tick on which the 03 of the first 02 06 03 among stream bytes from
    // index from on, seen no earlier than tick notBefore, was fed.
    quint64 AckEnd(std::size_t from, quint64 notBefore) const
    {
        // The stream is in arrival order: what came before notBefore is
        // passed over at once, not looked at on every call.
        const auto seen = std::partition_point(m_stream.begin(), m_stream.end(),
                                               [notBefore](const Arrival &a) { return a.tick < notBefore; });
        for (std::size_t i = std::max(from, static_cast<std::size_t>(seen - m_stream.begin()));
             i + 2 < m_stream.size(); ++i) {
            if (m_stream[i].byte == STX && m_stream[i + 1].byte == ACK && m_stream[i + 2].byte == ETX)
                return m_stream[i + 2].tick;
        }
        return kNever;
    }

    std::size_t StartIndex() const
    {
        for (std::size_t i = 0; i < m_stream.size(); ++i)
            if (m_stream[i].byte == STX)
                return i;
        return m_stream.size();
    }

    // The first tick from `from` on on which the power-on wait looks for the
    // start byte: prompts on ticks 1, 5002, ... each opening 4999 polls.
    static quint64 NextStartPoll(quint64 from)
    {
        for (int round = 0; round <= RETRY_COUNT; ++round) {
            const quint64 prompt = 1 + static_cast<quint64>(round) * (TIMEOUT_UNIT + 1);
            const quint64 first = prompt + 1;
            const quint64 last = prompt + TIMEOUT_UNIT - 1;
            if (from <= last)
                return std::max(from, first);
        }
        return kNever;
    }

    // A port that reported its device gone by the end of a tick ends the
    // transfer on the next one, unless something was due before.
    Event Next() const
    {
        const Event due = NextFromDevice();
        if (m_nFailTick != kNever && due.tick > m_nFailTick)
            return {Event::Failure, m_nFailTick + 1};
        return due;
    }

    Event NextFromDevice() const
    {
        const std::size_t sent = m_report.m_sendTicks.size();
        if (sent == 0) {
            const std::size_t start = StartIndex();
            const quint64 seen = start < m_stream.size() ? m_stream[start].tick : kNever;
            const quint64 poll = seen == kNever ? kNever : NextStartPoll(seen);
            if (poll == kNever)
                return {Event::Failure, 1 + static_cast<quint64>(RETRY_COUNT + 1) * (TIMEOUT_UNIT + 1) - 1};
            return {Event::Send, poll + 1};
        }
        const quint64 lastSend = m_report.m_sendTicks.back();
        // The handshake's reply may have come with the start byte; a block's
        // only after the block was written: the input is cleared on the tick
        // that builds it and again just before the write.
        const quint64 ack = sent == 1 ? AckEnd(StartIndex() + 1, 0) : AckEnd(0, lastSend + 1);
        const quint64 found = ack == kNever ? kNever : std::max(ack, lastSend);
        const quint64 expiry = lastSend - 1 + 2 * TIMEOUT_UNIT;
        if (found < expiry)
            return {sent == kFrames ? Event::Success : Event::Send, sent == kFrames ? found : found + 2};
        return {Event::Failure, expiry};
    }

    void CheckSend(int index)
    {
        FUZZ_CHECK(index < kFrames, "more than the handshake and 128 blocks sent");
        FUZZ_CHECK(m_report.m_sendTicks.size() == static_cast<std::size_t>(index) + 1,
                   "the port got bytes the engine did not report");
        const QByteArray &frame = m_port->Writes().at(index);
        FUZZ_CHECK(index == 0 ? frame == m_handshake
                              : frame == Blocks()[static_cast<std::size_t>(index - 1)],
                   "frame is not the handshake or the next image block");
        const quint64 tick = m_transfer.TickCount();
        m_report.m_sendTicks.pop_back(); // judge it by what was known before it
        const Event due = Next();
        m_report.m_sendTicks.push_back(tick);
        FUZZ_CHECK(due.kind == Event::Send, "a frame went out without its reply (or too late)");
        FUZZ_CHECK(due.tick == tick, "a frame went out on the wrong tick");
        if (index > 0)
            FUZZ_CHECK(m_transfer.Progress() == (index - 1) * 100 / BLOCK_COUNT, "wrong progress");
    }

    void CheckEnd() const
    {
        const Event due = Next();
        FUZZ_CHECK(m_report.m_nEndTick == m_transfer.TickCount(), "end reported off its tick");
        if (m_report.m_bOk) {
            FUZZ_CHECK(due.kind == Event::Success, "success reported without every acknowledgement");
            FUZZ_CHECK(m_transfer.Status() == QStringLiteral("Upgrade Complete"), "wrong final status");
        } else {
            FUZZ_CHECK(due.kind == Event::Failure, "failure reported while a reply was there in time");
        }
        FUZZ_CHECK(due.tick == m_report.m_nEndTick, "the transfer ended on the wrong tick");
        FUZZ_CHECK(m_transfer.IsFinished() && m_transfer.Outcome().Ok() == m_report.m_bOk,
                   "engine state disagrees with its report");
    }

    struct Arrival {
        quint64 tick; // first tick that can see the byte
        char byte;
    };

    CMemoryBackend m_backend;
    std::shared_ptr<CMemoryPort> m_port = m_backend.Add(kPortName);
    Report m_report;
    CTransfer m_transfer;
    const QByteArray m_handshake;
    std::vector<Arrival> m_stream; // NUL bytes left out, as the link drops them
    quint64 m_nIdleTicks = 0;
    quint64 m_nFailTick = kNever;
    bool m_bAborted = false;
};

} // namespace

int FuzzTransfer(const std::uint8_t *data, std::size_t size)
{
    Fuzz::Reader in(data, size);
    const std::uint8_t reg = in.Byte();
    const std::uint8_t flags = in.Byte();
    Harness h(reg);

    while (!in.AtEnd() && !h.OutOfWork()) {
        switch (in.Byte() % 8) {
        case 0:
            h.Silence(in.Word() % 16384 + 1);
            break;
        case 1: {
            std::size_t got = 0;
            const std::uint8_t *raw = in.Take(in.Byte() % 32, got);
            h.Feed(QByteArray(reinterpret_cast<const char *>(raw), static_cast<qsizetype>(got)));
            h.Tick();
            break;
        }
        case 2:
            h.Feed(StartByte());
            h.Tick();
            break;
        case 3:
            h.Feed(BlockAck());
            h.Tick();
            break;
        case 4:
            h.Feed(QByteArray("\x02\x06", 2));
            h.Tick();
            h.Feed(QByteArray("\x03", 1));
            h.Tick();
            break;
        case 5:
            h.Feed(QByteArray("\x02\x00\x06\x03\x00", 5));
            h.Tick();
            break;
        case 6: {
            const std::uint8_t what = in.Byte();
            if (what == 0xA5)
                h.Abort();
            else if (what == 0x5A)
                h.PullCable();
            h.Tick();
            break;
        }
        default:
            h.Silence(in.Byte() % 4 + 1);
            break;
        }
    }
    h.CheckNothingMissed();
    if (flags & 1) {
        h.Silence(kRunOut);
        FUZZ_CHECK(h.Ended(), "the transfer did not end once the device fell silent");
    }
    static const bool verbose = std::getenv("PELAGOR_FUZZ_VERBOSE") != nullptr;
    if (verbose)
        h.Describe();
    return 0;
}

#ifdef PELAGOR_LIBFUZZER
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return FuzzTransfer(data, size);
}
#endif
