// The simulated device without a pty: a host played byte by byte on a clock
// of its own, what the device answers and when, what it makes of a host that
// breaks the exchange, and how the line paces bytes both ways.

#include "testbytes.h"
#include "testimage.h"
#include "sim/simdevice.h"
#include "sim/simline.h"
#include "sim/simoptions.h"

#include <QTest>

using namespace TestBytes;
using namespace std::chrono_literals;
using TimePoint = CSimDevice::TimePoint;

namespace {

constexpr int kBlockSize = 2050;
constexpr int kBlocks = 128;
const QByteArray kStart = Bytes({0x02});

class RecordingSink final : public ISimDeviceSink
{
public:
    void Log(const QString &text) override { m_log << text; }
    void SessionEnded(const SimSummary &summary) override { m_summaries << summary; }
    void HangUp() override { ++m_nHangUps; }
    void LineReset() override { ++m_nLineResets; }

    QStringList m_log;
    QList<SimSummary> m_summaries;
    int m_nHangUps = 0;
    int m_nLineResets = 0;
};

// Device 0's options from a command line, as quorvel-sim would take them.
SimDeviceOptions Options(const QStringList &args)
{
    SimOptions options;
    QString error;
    const SimParse parsed = ParseSimOptions(QStringList {QStringLiteral("quorvel-sim")} + args, options, error);
    if (parsed != SimParse::Run)
        qFatal("bad options in the test: %s", qPrintable(error));
    return options.Device(0);
}

// What the host sends: the blocks of one image.
QByteArray Block(int k)
{
    static const QByteArray image = MakeImage(kBlocks * kBlockSize);
    return image.mid(qsizetype(k) * kBlockSize, kBlockSize);
}

// A host on a millisecond clock. The device's writes reach it at their
// moment, and it sends only what a test tells it to.
class Host
{
public:
    explicit Host(const QStringList &args)
        : m_device(Options(args), m_sink)
    {
    }

    // One write the host received, with its moment counted from the host's
    // last send.
    struct Got {
        QByteArray bytes;
        int atMs;
    };

    // Lets ms pass a millisecond at a time, taking in what the device writes;
    // stops a millisecond after a reply has wholly arrived.
    QList<Got> Wait(int ms)
    {
        QList<Got> got;
        for (int i = 0; i <= ms; ++i) {
            m_device.Advance(m_now);
            while (m_device.HasOutput() && m_device.NextWrite().notBefore <= m_now) {
                const auto at = std::chrono::duration_cast<std::chrono::milliseconds>(
                    m_device.NextWrite().notBefore - m_lastSend);
                got.append({m_device.NextWrite().bytes, int(at.count())});
                m_device.WriteDone(m_now);
            }
            const bool replied = !got.isEmpty() && !m_device.HasOutput();
            if (replied)
                m_device.Advance(m_now); // what the device does once its reply is out
            m_now += 1ms;
            if (replied)
                break;
        }
        return got;
    }
    QByteArray Reply(int ms = 1000)
    {
        QByteArray bytes;
        for (const Got &g : Wait(ms))
            bytes += g.bytes;
        return bytes;
    }
    // Sends bytes one at a time, all arriving at this moment; the next
    // moment is a millisecond later.
    void Send(const QByteArray &bytes)
    {
        m_lastSend = m_now;
        for (char byte : bytes)
            m_device.Receive(QByteArrayView(&byte, 1), m_now);
        m_now += 1ms;
    }
    // Opens the port and waits out the power-on delay: what came first.
    QByteArray Open()
    {
        m_device.HostOpened();
        m_lastSend = m_now;
        return Reply(2000);
    }
    void Close()
    {
        m_device.HostClosed();
        m_device.Advance(m_now);
    }
    // The whole good exchange from the handshake on; false at the first
    // reply that is not an acknowledgement.
    bool Upgrade(int &blocksAcked)
    {
        blocksAcked = 0;
        Send(Bytes({0x02, 0x3A, 0x03}));
        if (!Reply().endsWith(kAck))
            return false;
        for (int k = 0; k < kBlocks; ++k) {
            Send(Block(k));
            if (!Reply().endsWith(kAck))
                return false;
            ++blocksAcked;
        }
        return true;
    }

    RecordingSink m_sink;
    CSimDevice m_device;
    TimePoint m_now {1h};
    TimePoint m_lastSend {1h};
};

} // namespace

class TestSimDevice : public QObject
{
    Q_OBJECT

private slots:
    void goodExchange();
    void faults_data();
    void faults();
    void catchesBadHost_data();
    void catchesBadHost();
    void probeRestartsPowerOn();
    void servesHostsInTurn_data();
    void servesHostsInTurn();
    void endings_data();
    void endings();
    void lineKeepsAbsoluteTime();
};

// Every byte of a good upgrade, one call each: nothing answers before the
// frame is whole, every answer is due the moment the frame's last byte came.
void TestSimDevice::goodExchange()
{
    RecordingSink sink;
    CSimDevice device(Options({QStringLiteral("--power-on-delay"), QStringLiteral("0.1"),
                               QStringLiteral("--expect-reg"), QStringLiteral("3A")}),
                      sink);
    TimePoint now {1h};
    const auto take = [&](char byte) {
        device.Receive(QByteArrayView(&byte, 1), now);
        now += 10us;
    };
    // Takes the device's one write, due at `due`, as the host receives it.
    const auto reply = [&](TimePoint due) {
        if (!device.HasOutput())
            return QByteArray();
        const CSimDevice::Write w = device.NextWrite();
        if (w.notBefore != due)
            return QByteArray("due at the wrong moment");
        device.WriteDone(now);
        now += 10us; // the host's next byte comes after the reply
        return device.HasOutput() ? QByteArray("more than one write") : w.bytes;
    };

    device.Advance(now);
    QVERIFY(!device.HasOutput());
    device.HostOpened();
    device.Advance(now);
    const TimePoint powerOn = now + 100ms;
    QCOMPARE(device.NextDeadline(), powerOn);
    device.Advance(powerOn - 1us);
    QVERIFY(!device.HasOutput());
    now = powerOn;
    device.Advance(now);
    QCOMPARE(reply(powerOn), kStart);

    now += 1ms;
    for (char byte : Bytes({0x02, 0x3A})) {
        take(byte);
        QVERIFY(!device.HasOutput());
    }
    const TimePoint last = now;
    take(0x03);
    QCOMPARE(reply(last), kAck);

    TimePoint lastAck;
    for (int k = 0; k < kBlocks; ++k) {
        const QByteArray block = Block(k);
        for (int i = 0; i < kBlockSize - 1; ++i)
            take(block[i]);
        QVERIFY2(!device.HasOutput(), qPrintable(QString::number(k)));
        const TimePoint blockEnd = now;
        take(block[kBlockSize - 1]);
        lastAck = now;
        QVERIFY2(reply(blockEnd) == kAck, qPrintable(QString::number(k)));
    }

    // Then it listens for stray bytes a while, and sums up.
    device.Advance(now + 499ms);
    QVERIFY(sink.m_summaries.isEmpty());
    device.Advance(now + 500ms);
    QCOMPARE(sink.m_summaries.size(), 1);
    const SimSummary &s = sink.m_summaries.first();
    QVERIFY2(s.ok, qPrintable(s.problems.join(QLatin1Char(';'))));
    QCOMPARE(s.received, qint64(3 + kBlocks * kBlockSize));
    QCOMPARE(s.handshake, Bytes({0x02, 0x3A, 0x03}));
    QVERIFY(s.image == MakeImage(kBlocks * kBlockSize));
    QCOMPARE(s.blocksAcked, kBlocks);
    QCOMPARE(s.unexpected, qint64(0));
    QCOMPARE(s.elapsedS, std::chrono::duration<double>(lastAck - powerOn).count());
    QVERIFY(device.Finished());
    QCOMPARE(device.ExitCode(), 0);
    QCOMPARE(sink.m_nHangUps, 0);
}

void TestSimDevice::faults_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("start");      // what the host gets on opening
    QTest::addColumn<QByteArray>("reply");      // every acknowledgement, as the host gets it
    QTest::addColumn<QList<int>>("replyAtMs");  // its writes' moments after the host's last byte
    QTest::addColumn<int>("blocksAcked");
    QTest::addColumn<qint64>("received");
    QTest::addColumn<bool>("hangsUp");

    const QByteArray stx = kStart;
    const QByteArray none;
    const qint64 all = 3 + kBlocks * kBlockSize;
    const QByteArray noise = Bytes({0xFF, 0x00, 0x55, 0x06, 0x03, 0xA5, 0x7E, 0x15});
    // clang-format off
    QTest::newRow("none") << QStringList {} << stx << kAck << QList<int> {0} << kBlocks << all << false;
    QTest::newRow("--no-start") << QStringList {"--no-start"} << none << none << QList<int> {} << 0 << qint64(0) << false;
    QTest::newRow("--no-handshake-ack") << QStringList {"--no-handshake-ack"} << stx << none << QList<int> {} << 0
                                        << qint64(3) << false;
    QTest::newRow("--no-ack 5") << QStringList {"--no-ack", "5"} << stx << kAck << QList<int> {0} << 5
                                << qint64(3 + 6 * kBlockSize) << false;
    QTest::newRow("--hangup-after 2") << QStringList {"--hangup-after", "2"} << stx << kAck << QList<int> {0} << 3
                                      << qint64(3 + 3 * kBlockSize) << true;
    QTest::newRow("--noise") << QStringList {"--noise"} << noise + stx << kAck << QList<int> {0} << kBlocks << all << false;
    QTest::newRow("--split-ack") << QStringList {"--split-ack"} << stx << kAck << QList<int> {0, 25} << kBlocks << all
                                 << false;
    QTest::newRow("--split-ack --split-delay 7") << QStringList {"--split-ack", "--split-delay", "7"} << stx << kAck
                                                 << QList<int> {0, 7} << kBlocks << all << false;
    QTest::newRow("--nul-in-ack") << QStringList {"--nul-in-ack"} << stx << Bytes({0x02, 0x00, 0x06, 0x00, 0x03})
                                  << QList<int> {0} << kBlocks << all << false;
    QTest::newRow("--double-ack") << QStringList {"--double-ack"} << stx << kAck + kAck << QList<int> {0} << kBlocks
                                  << all << false;
    QTest::newRow("--wrong-reply") << QStringList {"--wrong-reply"} << stx << Bytes({0x02, 0x15, 0x03}) + kAck
                                   << QList<int> {0, 25} << kBlocks << all << false;
    QTest::newRow("--reply-delay 16") << QStringList {"--reply-delay", "16"} << stx << kAck << QList<int> {16}
                                      << kBlocks << all << false;
    QTest::newRow("--reply-delay 4 --wrong-reply --split-ack")
        << QStringList {"--reply-delay", "4", "--wrong-reply", "--split-ack"} << stx << Bytes({0x02, 0x15, 0x03}) + kAck
        << QList<int> {4, 29, 54} << kBlocks << all << false;
    QTest::newRow("--no-ack 5@1: not this device") << QStringList {"--count", "2", "--no-ack", "5@1"} << stx << kAck
                                                   << QList<int> {0} << kBlocks << all << false;
    QTest::newRow("--noise@0: this device") << QStringList {"--count", "2", "--noise@0"} << noise + stx << kAck
                                            << QList<int> {0} << kBlocks << all << false;
    // clang-format on
}

// A host that keeps to the rules against each fault: what it gets and when,
// how far the upgrade goes, and what the device makes of it.
void TestSimDevice::faults()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, reply);
    QFETCH(QList<int>, replyAtMs);
    QFETCH(int, blocksAcked);
    QFETCH(qint64, received);
    QFETCH(bool, hangsUp);

    Host host(args << QStringLiteral("--expect-reg") << QStringLiteral("3A") << QStringLiteral("--power-on-delay")
                   << QStringLiteral("0.1"));
    QCOMPARE(host.Open(), start);
    if (!start.isEmpty()) {
        host.Send(Bytes({0x02, 0x3A, 0x03}));
        // The handshake's answer, then each block's, until one is withheld.
        for (int k = 0; k <= kBlocks; ++k) {
            QByteArray bytes;
            QList<int> at;
            for (const Host::Got &g : host.Wait(1000)) {
                bytes += g.bytes;
                at << g.atMs;
            }
            if (bytes.isEmpty())
                break;
            QCOMPARE(bytes, reply);
            QCOMPARE(at, replyAtMs);
            if (k == kBlocks || host.m_device.HungUp())
                break;
            host.Send(Block(k));
        }
    }
    host.Wait(600); // past the linger
    host.Close();

    RecordingSink &sink = host.m_sink;
    QCOMPARE(sink.m_nHangUps, hangsUp ? 1 : 0);
    QCOMPARE(sink.m_summaries.size(), 1);
    const SimSummary &s = sink.m_summaries.first();
    QCOMPARE(s.blocksAcked, blocksAcked);
    QCOMPARE(s.received, received);
    QCOMPARE(s.ok, blocksAcked == kBlocks);
    if (!s.ok) {
        const QString why = hangsUp ? QStringLiteral("hung up") : QStringLiteral("the host closed the port");
        QCOMPARE(s.problems, QStringList {QStringLiteral("incomplete: %1 of 128 blocks acknowledged (%2)")
                                              .arg(blocksAcked)
                                              .arg(why)});
    }
    QCOMPARE(host.m_device.ExitCode(), s.ok ? 0 : 1);
    QVERIFY(host.m_device.Finished());
}

enum class Misstep {
    HandshakeByte,      // 02 41 03 where 3A is expected
    HandshakeFrame,     // 02 3A 04
    BlockBeforeAck,     // the next block's first byte together with the block
    ByteWithAck,        // a byte that arrives as the reply goes out
    ByteBeforeDelayed,  // a byte while the adapter still holds the reply
    ByteBeforeStart,    // bytes before the start byte
    ByteAfterLastAck,   // stray bytes after the last acknowledgement
};

void TestSimDevice::catchesBadHost_data()
{
    QTest::addColumn<int>("misstep");
    QTest::addColumn<QString>("problem");
    QTest::newRow("wrong handshake byte")
        << int(Misstep::HandshakeByte) << "handshake frame 02 41 03, expected 02 3a 03";
    QTest::newRow("handshake frame not ended by ETX")
        << int(Misstep::HandshakeFrame) << "handshake frame 02 3a 04, expected 02 3a 03";
    QTest::newRow("next block with the block") << int(Misstep::BlockBeforeAck)
                                               << "1 bytes sent before the reply was complete";
    QTest::newRow("a byte as the reply goes out") << int(Misstep::ByteWithAck)
                                                  << "1 bytes sent before the reply was complete";
    QTest::newRow("a byte while the reply is held") << int(Misstep::ByteBeforeDelayed)
                                                    << "1 bytes sent before the reply was complete";
    QTest::newRow("bytes before the start byte") << int(Misstep::ByteBeforeStart) << "2 unexpected bytes";
    QTest::newRow("bytes after the last acknowledgement") << int(Misstep::ByteAfterLastAck) << "5 unexpected bytes";
}

// A host that breaks the exchange fails it, whatever happens after, and the
// device says how.
void TestSimDevice::catchesBadHost()
{
    QFETCH(int, misstep);
    QFETCH(QString, problem);
    const auto step = Misstep(misstep);
    QStringList args {QStringLiteral("--expect-reg"), QStringLiteral("3A"), QStringLiteral("--power-on-delay"),
                      QStringLiteral("0.1")};
    if (step == Misstep::ByteBeforeDelayed)
        args << QStringLiteral("--reply-delay") << QStringLiteral("16");
    Host host(args);
    if (step == Misstep::ByteBeforeStart) {
        host.m_device.HostOpened();
        host.Send("xy");
        QCOMPARE(host.Reply(2000), kStart);
    } else {
        QCOMPARE(host.Open(), kStart);
    }

    switch (step) {
    case Misstep::HandshakeByte:
        host.Send(Bytes({0x02, 0x41, 0x03}));
        break;
    case Misstep::HandshakeFrame:
        host.Send(Bytes({0x02, 0x3A, 0x04}));
        break;
    case Misstep::BlockBeforeAck:
        host.Send(Bytes({0x02, 0x3A, 0x03}));
        QCOMPARE(host.Reply(), kAck);
        host.Send(Block(0) + Block(1).left(1));
        break;
    case Misstep::ByteWithAck: {
        host.Send(Bytes({0x02, 0x3A, 0x03}));
        QCOMPARE(host.Reply(), kAck);
        host.Send(Block(0));
        // The reply is written at the moment the next byte arrives: the host
        // cannot have seen it before it sent that byte.
        const TimePoint at = host.m_device.NextWrite().notBefore + 1ms;
        host.m_device.WriteDone(at);
        const char byte = Block(1).at(0);
        host.m_device.Receive(QByteArrayView(&byte, 1), at);
        break;
    }
    case Misstep::ByteBeforeDelayed:
        host.Send(Bytes({0x02, 0x3A, 0x03}));
        host.m_now += 5ms;
        host.Send(Block(0).left(1));
        break;
    case Misstep::ByteBeforeStart:
        break;
    case Misstep::ByteAfterLastAck: {
        int acked = 0;
        QVERIFY(host.Upgrade(acked));
        host.Send("stray");
        break;
    }
    }
    host.Wait(600);
    host.Close();

    QCOMPARE(host.m_sink.m_summaries.size(), 1);
    const SimSummary &s = host.m_sink.m_summaries.first();
    QVERIFY(!s.ok);
    QVERIFY2(s.problems.contains(problem), qPrintable(s.problems.join(QLatin1String("; "))));
    QCOMPARE(host.m_device.ExitCode(), 1);
}

// A host that opens, closes and opens again gets its start byte one whole
// power-on delay after the last open.
void TestSimDevice::probeRestartsPowerOn()
{
    RecordingSink sink;
    CSimDevice device(Options({QStringLiteral("--power-on-delay"), QStringLiteral("0.1")}), sink);
    TimePoint now {1h};
    device.HostOpened();
    device.Advance(now);
    now += 60ms;
    device.HostClosed();
    device.Advance(now);
    now += 10ms;
    device.HostOpened();
    device.Advance(now);
    QCOMPARE(device.NextDeadline(), now + 100ms);
    device.Advance(now + 99ms);
    QVERIFY(!device.HasOutput());
    device.Advance(now + 100ms);
    QVERIFY(device.HasOutput());
    QCOMPARE(device.NextWrite().bytes, kStart);
    QVERIFY(sink.m_summaries.isEmpty());
}

// Serving, the device starts afresh for the next host once the last has let
// go, and the line is cleared in between; also when the next host opens the
// port before the device has seen the last one close (a host that opens the
// port once, straight after another).
void TestSimDevice::servesHostsInTurn_data()
{
    QTest::addColumn<bool>("reopenAtOnce");
    QTest::newRow("next host after a pause") << false;
    QTest::newRow("next host opens as the last closes") << true;
}

void TestSimDevice::servesHostsInTurn()
{
    QFETCH(bool, reopenAtOnce);
    Host host({QStringLiteral("--serve"), QStringLiteral("--power-on-delay"), QStringLiteral("0.1")});
    for (int round = 1; round <= 3; ++round) {
        QCOMPARE(host.Open(), kStart);
        int acked = 0;
        QVERIFY(host.Upgrade(acked));
        if (reopenAtOnce) {
            // Still lingering after the last acknowledgement: the close and
            // the next open come in one batch, before the device moves.
            host.m_device.HostClosed();
            QCOMPARE(host.m_sink.m_summaries.size(), round - 1);
            if (round < 3)
                continue;
            host.m_device.Advance(host.m_now);
        } else {
            host.Wait(600);
            // Bytes between two hosts count for neither.
            host.Send("between");
            host.Close();
        }
        QCOMPARE(host.m_sink.m_summaries.size(), round);
        QVERIFY(host.m_sink.m_summaries.last().ok);
        QCOMPARE(host.m_sink.m_summaries.last().received, qint64(3 + kBlocks * kBlockSize));
        QCOMPARE(host.m_sink.m_nLineResets, round);
        QVERIFY(!host.m_device.Finished());
    }
    QCOMPARE(host.m_sink.m_summaries.size(), 3);
    QCOMPARE(host.m_sink.m_nLineResets, 3);
    QCOMPARE(host.m_device.ExitCode(), 0);
}

void TestSimDevice::endings_data()
{
    QTest::addColumn<bool>("serve");
    QTest::addColumn<bool>("hostThere");
    QTest::addColumn<bool>("timeUp"); // else stopped
    QTest::addColumn<QString>("why"); // empty: no summary

    QTest::newRow("time up, no host") << false << false << true << "timed out";
    QTest::newRow("time up mid-exchange") << false << true << true << "timed out";
    QTest::newRow("serving, time up between hosts") << true << false << true << "";
    QTest::newRow("serving, time up mid-exchange") << true << true << true << "timed out";
    QTest::newRow("stopped, no host") << false << false << false << "";
    QTest::newRow("stopped mid-exchange") << true << true << false << "stopped";
}

// The run's end ends the device for good, with a summary only when a host
// was there (or the device was told to expect one).
void TestSimDevice::endings()
{
    QFETCH(bool, serve);
    QFETCH(bool, hostThere);
    QFETCH(bool, timeUp);
    QFETCH(QString, why);

    QStringList args {QStringLiteral("--power-on-delay"), QStringLiteral("0.1")};
    if (serve)
        args << QStringLiteral("--serve");
    Host host(args);
    if (hostThere) {
        QCOMPARE(host.Open(), kStart);
        host.Send(Bytes({0x02, 0x3A, 0x03}));
        QCOMPARE(host.Reply(), kAck);
        host.Send(Block(0));
    }
    if (timeUp)
        host.m_device.TimeUp(host.m_now);
    else
        host.m_device.Stop(host.m_now);
    QVERIFY(host.m_device.Finished());
    host.Wait(300);
    QVERIFY(host.m_device.Finished());
    if (why.isEmpty()) {
        QVERIFY(host.m_sink.m_summaries.isEmpty());
        return;
    }
    QCOMPARE(host.m_sink.m_summaries.size(), 1);
    QCOMPARE(host.m_sink.m_summaries.first().problems.last(),
             QStringLiteral("incomplete: %1 of 128 blocks acknowledged (%2)").arg(hostThere ? 1 : 0).arg(why));
    QCOMPARE(host.m_device.ExitCode(), 1);
}

// Paced, the n-th byte of a burst is due n byte times (11 bits at 115200
// bit/s) after the line became busy, however late the bytes are looked at,
// and a burst waits for the one before it.
void TestSimDevice::lineKeepsAbsoluteTime()
{
    const auto byteTimes = [](qint64 n) { return std::chrono::nanoseconds(n * 11 * 1'000'000'000LL / 115200); };
    const TimePoint t0 {1h};

    CRxLine rx(true);
    rx.Arrived(QByteArray(kBlockSize, 'a'), t0);
    rx.Arrived(QByteArray(10, 'b'), t0 + 1ms); // while the line is still busy
    QList<TimePoint> due;
    const auto take = [&due](char, TimePoint at) { due << at; };
    // Late and irregular looks: byte times stay fixed.
    for (TimePoint now = t0; rx.NextDue() != TimePoint::max(); now += 7ms + 333us)
        rx.Deliver(now, take);
    QCOMPARE(due.size(), kBlockSize + 10);
    QCOMPARE(due.first(), t0 + byteTimes(1));
    QCOMPARE(due[kBlockSize - 1], t0 + byteTimes(kBlockSize));
    QCOMPARE(due.last(), t0 + byteTimes(kBlockSize) + byteTimes(10));

    // The device's acknowledgement, due at t0, leaves a byte at a time.
    RecordingSink sink;
    CSimDevice device(Options({QStringLiteral("--power-on-delay"), QStringLiteral("0")}), sink);
    CTxLine tx(true);
    QByteArray written;
    const auto write = [&written](const char *data, qint64 n) {
        written.append(data, n);
        return n;
    };
    device.HostOpened();
    device.Advance(t0 - 50ms);
    device.Advance(t0);
    QCOMPARE(tx.NextDue(device), t0 + byteTimes(1));
    tx.Pump(device, t0 + byteTimes(1) - 1ns, write);
    QVERIFY(written.isEmpty());
    tx.Pump(device, t0 + byteTimes(1), write);
    QCOMPARE(written, kStart);
    QVERIFY(!device.HasOutput());

    device.Receive(Bytes({0x02, 0x3A, 0x03}), t0 + 1ms);
    QCOMPARE(tx.NextDue(device), t0 + 1ms + byteTimes(1));
    tx.Pump(device, t0 + 1ms + byteTimes(2), write); // a look that comes late
    QCOMPARE(written, kStart + kAck.left(2));
    QCOMPARE(tx.NextDue(device), t0 + 1ms + byteTimes(3));
    tx.Pump(device, t0 + 1ms + byteTimes(3), write);
    QCOMPARE(written, kStart + kAck);
    QVERIFY(!device.HasOutput());
}

QTEST_GUILESS_MAIN(TestSimDevice)
#include "tst_simdevice.moc"
