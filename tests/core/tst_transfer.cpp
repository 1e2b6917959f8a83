// The transfer machine, tick by tick, against the in-memory port: what it
// shows, what it sends on which tick, and when it gives up. The runner is
// stepped by hand, so no real time passes and waits of tens of thousands of
// ticks run in full.

#include "memorytransfer.h"
#include "testbytes.h"
#include "testimage.h"

#include "core/transferrunner.h"
#include "core/upgradefile.h"

#include <QTest>

#include <limits>
#include <map>

using namespace Protocol;
using namespace TestBytes;

namespace {

const QByteArray kStx(1, '\x02');
const QString kPrompt = QStringLiteral("Please turn device power ON.....");

// A real line at 115200 8N2 carries this many bytes between two ticks, and
// a block takes this many ticks to leave the port.
constexpr qsizetype kLinePace = qsizetype(BAUD / BITS_PER_BYTE) * TICK_MS / 1000; // 104
constexpr quint64 kBlockLeaves = quint64((BLOCK_SIZE + kLinePace - 1) / kLinePace);   // 20

// A transfer on an in-memory port with a known image, stepped tick by tick
// by the device player, with everything the runner reports recorded.
class Rig : public CMemoryTransfer
{
public:
    explicit Rig(std::uint8_t reg = 0x3A)
    {
        // Made once: building it costs more than most tests' ticks.
        static const auto image = SharedImage(MakeImage(qsizetype(UpgradeFile::kImageCapacity)));
        SetJob(reg, image);
    }

    const CTransfer &Transfer() const { return runner.Transfer(); }
    bool Open() { return runner.Open(); }
    void Tick() { device.Tick(); }
    void RunTo(quint64 n) { device.RunTo(n); }
    void FeedBefore(quint64 n, const QByteArray &bytes) { device.FeedBefore(n, bytes); }
    const QList<CDevicePlayer::Write> &Writes() const { return device.Writes(); }

    QByteArray Block(int k) const
    {
        return QByteArray(reinterpret_cast<const char *>(runner.Transfer().Image()) + k * BLOCK_SIZE,
                          BLOCK_SIZE);
    }
};

QString Programming(int percent)
{
    return QStringLiteral("Programming %1%").arg(percent);
}

// Drives a rig by words, each with an optional repeat count ("tick*5000"):
// tick; start, ack, half (02 06), noise (NULs and stray bytes): bytes at the
// port now; answer: ack for the frame that is out, then three ticks (the
// reply seen, the next block built, sent); cut: the cable is pulled; stop:
// the user stops the transfer.
void Play(Rig &rig, const QString &script)
{
    const std::map<QString, QByteArray> bytes {
        {QStringLiteral("start"), kStx},
        {QStringLiteral("ack"), kAck},
        {QStringLiteral("half"), Bytes({2, 6})},
        {QStringLiteral("noise"), Bytes({0, 0x41, 0, 0xFF, 6})},
    };
    for (const QString &word : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = word.split(QLatin1Char('*'));
        const int count = parts.size() > 1 ? parts[1].toInt() : 1;
        const QString &what = parts[0];
        for (int i = 0; i < count; ++i) {
            if (what == QLatin1String("tick")) {
                rig.Tick();
            } else if (what == QLatin1String("answer")) {
                rig.port->Feed(kAck);
                rig.Tick();
                rig.Tick();
                rig.Tick();
            } else if (what == QLatin1String("cut")) {
                rig.port->Fail();
            } else if (what == QLatin1String("stop")) {
                rig.runner.Stop();
            } else {
                QVERIFY2(bytes.count(what), qPrintable(word));
                rig.port->Feed(bytes.at(what));
            }
        }
    }
}

// All a front end can learn of the transfer, the link's kept bytes, and
// every report and write with its tick, a line each.
QStringList Trace(Rig &rig)
{
    const CTransfer &t = rig.Transfer();
    QStringList out {QStringLiteral("tick %1 state %2 timeout %3 retry %4 block %5 progress %6 queued %7 "
                                    "finished %8 outcome %9/%10 kept %11 status %12")
                         .arg(t.TickCount())
                         .arg(int(t.State()))
                         .arg(t.Timeout())
                         .arg(t.Retry())
                         .arg(t.Block())
                         .arg(t.Progress())
                         .arg(t.QueuedBytes())
                         .arg(t.IsFinished())
                         .arg(int(t.Outcome().cause))
                         .arg(t.Outcome().ticks)
                         .arg(QString::fromLatin1(t.Uart().Rx().toHex()), t.Status())};
    for (const CRecorder::Event &e : rig.report.Events())
        out.append(QStringLiteral("%1 on %2: %3 %4 %5 %6 %7/%8/%9 %10 bytes %11")
                       .arg(int(e.kind))
                       .arg(e.tick)
                       .arg(int(e.state))
                       .arg(e.text)
                       .arg(e.block)
                       .arg(e.percent)
                       .arg(int(e.outcome.cause))
                       .arg(e.outcome.block)
                       .arg(e.outcome.ticks)
                       .arg(e.bytes.size())
                       .arg(qHash(e.bytes)));
    for (const CDevicePlayer::Write &w : rig.Writes())
        out.append(QStringLiteral("write on %1: %2 bytes %3").arg(w.tick).arg(w.bytes.size()).arg(qHash(w.bytes)));
    return out;
}

} // namespace

class TestTransfer : public QObject
{
    Q_OBJECT

private slots:
    void startOpensPortAndSendsNothing();
    void startWithoutDeviceOpensNothing();
    void startFailureEndsWithoutTick();
    void noDevicePromptsSixTimesThenFails();
    void startByteOnExpiryTickRestartsPrompt_data();
    void startByteOnExpiryTickRestartsPrompt();
    void frameLeavesOnNextTickBeforePoll();
    void replyOnExpiryTickIsNotSeen_data();
    void replyOnExpiryTickIsNotSeen();
    void goodTransfer_data();
    void goodTransfer();
    void handshakeByteSentRaw_data();
    void handshakeByteSentRaw();
    void ackBehindStartByte();
    void staleAckDroppedWhenBlockBuilt_data();
    void staleAckDroppedWhenBlockBuilt();
    void ackBeforeBlockLeavesIsStale_data();
    void ackBeforeBlockLeavesIsStale();
    void ackWhileBlockLeavesIsStale_data();
    void ackWhileBlockLeavesIsStale();
    void stuckLineEndsByTimeout();
    void ackSplitOverTicks_data();
    void ackSplitOverTicks();
    void stopSendsNothingMore();
    void portGoneEndsTheNextTick_data();
    void portGoneEndsTheNextTick();
    void quietTicksMatchSteppedTicks_data();
    void quietTicksMatchSteppedTicks();
    void quietRunsMatchSteppedTransfer_data();
    void quietRunsMatchSteppedTransfer();
    void unitAfterUnit();
};

void TestTransfer::startOpensPortAndSendsNothing()
{
    Rig rig;
    QVERIFY(rig.Open());
    QVERIFY(rig.port->IsOpen());
    QCOMPARE(rig.port->Settings().baud, 115200);
    QCOMPARE(rig.port->Settings().dataBits, 8);
    QCOMPARE(rig.port->Settings().parity, PortSettings::Parity::None);
    QCOMPARE(rig.port->Settings().stopBits, PortSettings::StopBits::Two);
    QVERIFY(rig.Transfer().Status().isEmpty()); // nothing shown before the first tick
    QCOMPARE(rig.Transfer().TickCount(), quint64(0));
    QVERIFY(rig.report.Of(CRecorder::Unavailable).isEmpty());

    QVERIFY(rig.report.Of(CRecorder::Status).isEmpty());

    rig.Tick();
    QCOMPARE(rig.Transfer().TickCount(), quint64(1));
    QCOMPARE(rig.Transfer().Status(), kPrompt);
    QCOMPARE(rig.report.StatusTick(kPrompt), quint64(1));
    QCOMPARE(rig.Transfer().State(), TransferState::WaitStart);
    QCOMPARE(rig.Transfer().Timeout(), 5000);
    QVERIFY(rig.Writes().isEmpty());
}

void TestTransfer::startWithoutDeviceOpensNothing()
{
    // Where a COM leads is the session's lookup, made once: the transfer
    // never looks again, so a job with only an index opens nothing.
    CMemoryBackend backend;
    auto com2 = backend.Add(QStringLiteral("mem-com2"));
    CTransferRunner runner(&backend);
    CRecorder report(runner);
    UpgradeJob job;
    job.port = 1;
    runner.SetJob(job);
    qputenv("PELAGOR_COM2", "mem-com2");
    const bool started = runner.Open();
    qunsetenv("PELAGOR_COM2");
    QVERIFY(!started);
    QVERIFY(!com2->IsOpen());
    QCOMPARE(runner.Outcome().cause, TransferCause::PortUnavailable);
    QCOMPARE(report.Of(CRecorder::Unavailable).size(), 1);
}

void TestTransfer::startFailureEndsWithoutTick()
{
    CMemoryBackend backend; // no ports at all
    CTransferRunner runner(&backend);
    CRecorder report(runner);
    runner.SetJob(JobOn(QStringLiteral("gone")));

    QVERIFY(!runner.Open());
    QVERIFY(runner.IsFinished());
    QVERIFY(!runner.IsRunning());
    const auto failures = report.Of(CRecorder::Unavailable);
    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures.first().text, QStringLiteral("Selected COM port unavailable"));
    QCOMPARE(failures.first().status.failure, PortFailure::Missing);
    QCOMPARE(failures.first().device, QStringLiteral("gone"));
    // The link has told the user why; the end is reported once, after it.
    QCOMPARE(report.Events().first().kind, CRecorder::Unavailable);
    QCOMPARE(report.Events().last().kind, CRecorder::Finished);
    QCOMPARE(report.Outcomes().first().cause, TransferCause::PortUnavailable);

    for (int i = 0; i < 10; ++i)
        runner.Tick();
    QCOMPARE(runner.Transfer().TickCount(), quint64(0));
    QVERIFY(report.Of(CRecorder::Status).isEmpty());
    QCOMPARE(report.Outcomes().size(), 1);
}

void TestTransfer::noDevicePromptsSixTimesThenFails()
{
    Rig rig;
    QVERIFY(rig.Open());
    rig.RunTo(30005);
    QVERIFY(!rig.Transfer().IsFinished());
    rig.RunTo(40000);

    QList<quint64> promptTicks;
    for (const CRecorder::Event &e : rig.report.Of(CRecorder::Status)) {
        QCOMPARE(e.text, kPrompt);
        promptTicks.append(e.tick);
    }
    QCOMPARE(promptTicks, (QList<quint64>{1, 5002, 10003, 15004, 20005, 25006}));

    const auto finished = rig.report.Of(CRecorder::Finished);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().tick, quint64(30006));
    QCOMPARE(finished.first().outcome.cause, TransferCause::NoStartByte);
    QVERIFY(rig.Transfer().IsFinished());
    QVERIFY(rig.Writes().isEmpty());
    QCOMPARE(rig.Transfer().Status(), kPrompt); // the last text stays
    QCOMPARE(rig.Transfer().TickCount(), quint64(30006)); // later ticks do nothing
    QVERIFY(rig.port->IsOpen()); // released only with the transfer
}

void TestTransfer::startByteOnExpiryTickRestartsPrompt_data()
{
    QTest::addColumn<quint64>("arrival");
    QTest::addColumn<quint64>("handshakeSent");
    QTest::addColumn<int>("prompts");

    // The first wait polls on ticks 2..5000 and expires on 5001.
    QTest::newRow("first polling tick") << quint64(2) << quint64(3) << 1;
    QTest::newRow("last polling tick") << quint64(5000) << quint64(5001) << 1;
    // Not looked at on 5001; the prompt comes back on 5002 and the byte,
    // still waiting at the port, is found on the first poll after it.
    QTest::newRow("expiry tick") << quint64(5001) << quint64(5004) << 2;
    QTest::newRow("prompt tick") << quint64(5002) << quint64(5004) << 2;
    QTest::newRow("last wait, last polling tick") << quint64(30005) << quint64(30006) << 6;
}

void TestTransfer::startByteOnExpiryTickRestartsPrompt()
{
    QFETCH(quint64, arrival);
    QFETCH(quint64, handshakeSent);
    QFETCH(int, prompts);

    Rig rig(0x5C);
    QVERIFY(rig.Open());
    rig.FeedBefore(arrival, kStx);
    rig.RunTo(handshakeSent + 5);

    QCOMPARE(rig.Writes().size(), 1);
    QCOMPARE(rig.Writes().first().tick, handshakeSent);
    QCOMPARE(rig.Writes().first().bytes, Bytes({2, 0x5C, 3}));
    QCOMPARE(rig.report.Of(CRecorder::Status).size(), prompts);
    QVERIFY(!rig.Transfer().IsFinished());
    QCOMPARE(rig.Transfer().State(), TransferState::WaitStartAck);
}

void TestTransfer::frameLeavesOnNextTickBeforePoll()
{
    Rig rig;
    QVERIFY(rig.Open());
    rig.FeedBefore(10, kStx);
    rig.RunTo(10);
    QCOMPARE(rig.Transfer().QueuedBytes(), 3); // queued on the tick it was found
    QVERIFY(rig.Writes().isEmpty());

    // The acknowledgement is already at the port when tick 11 starts; the
    // frame must still go out first.
    rig.FeedBefore(11, kAck);
    rig.RunTo(11);
    QCOMPARE(rig.Transfer().QueuedBytes(), 0);
    QCOMPARE(rig.Writes().size(), 1);
    QCOMPARE(rig.Writes().first().tick, quint64(11));

    QList<char> order;
    for (const CRecorder::Event &e : rig.report.Events())
        if (e.tick == 11 && (e.kind == CRecorder::Sent || e.kind == CRecorder::Received))
            order.append(e.kind == CRecorder::Sent ? 't' : 'r');
    QCOMPARE(order, (QList<char>{'t', 'r'}));
    QCOMPARE(rig.Transfer().State(), TransferState::SendBlock);

    // Block 0 is built on tick 12 and leaves at the start of tick 13.
    rig.RunTo(12);
    QCOMPARE(rig.Writes().size(), 1);
    QCOMPARE(rig.Transfer().QueuedBytes(), BLOCK_SIZE);
    rig.RunTo(13);
    QCOMPARE(rig.Writes().size(), 2);
    QCOMPARE(rig.Writes().last().tick, quint64(13));
    QCOMPARE(rig.Writes().last().bytes, rig.Block(0));
}

void TestTransfer::replyOnExpiryTickIsNotSeen_data()
{
    QTest::addColumn<bool>("blockAck"); // false: the handshake's acknowledgement
    QTest::addColumn<int>("offset");    // arrival relative to the expiry tick
    QTest::addColumn<bool>("seen");

    QTest::newRow("handshake ack, last polling tick") << false << -1 << true;
    QTest::newRow("handshake ack, expiry tick") << false << 0 << false;
    QTest::newRow("block ack, last polling tick") << true << -1 << true;
    QTest::newRow("block ack, expiry tick") << true << 0 << false;
}

void TestTransfer::replyOnExpiryTickIsNotSeen()
{
    QFETCH(bool, blockAck);
    QFETCH(int, offset);
    QFETCH(bool, seen);

    Rig rig;
    QVERIFY(rig.Open());
    rig.FeedBefore(2, kStx); // handshake queued on tick 2, its wait opens there
    quint64 waitOpened = 2;
    if (blockAck) {
        rig.FeedBefore(4, kAck); // found on tick 4; block 0 queued on tick 5
        waitOpened = 5;
    }
    const quint64 expiry = waitOpened + 10000;
    rig.FeedBefore(expiry + offset, kAck);
    rig.RunTo(expiry + 3);

    const auto finished = rig.report.Of(CRecorder::Finished);
    if (seen) {
        QVERIFY(finished.isEmpty());
        // The next frame is built on the tick after the acknowledgement.
        const int nextBlock = blockAck ? 1 : 0;
        QCOMPARE(rig.report.StatusTick(Programming(0), nextBlock), expiry + offset + 1);
    } else {
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().tick, expiry);
        QCOMPARE(finished.first().outcome.cause,
                 blockAck ? TransferCause::NoBlockAck : TransferCause::NoHandshakeAck);
        // The frame that was not acknowledged is never repeated.
        QCOMPARE(rig.Writes().size(), blockAck ? 2 : 1);
    }
}

void TestTransfer::goodTransfer_data()
{
    QTest::addColumn<quint64>("startAt");
    QTest::addColumn<quint64>("ackDelay"); // ticks after the frame has left
    QTest::addColumn<int>("prompts");
    QTest::addColumn<qsizetype>("pace");   // bytes the line carries a tick; 0: all at once

    QTest::newRow("prompt answered at once, quick acks") << quint64(2) << quint64(1) << 1 << qsizetype(0);
    QTest::newRow("slow acks") << quint64(700) << quint64(37) << 1 << qsizetype(0);
    QTest::newRow("second prompt, acks at the last polling tick") << quint64(6000) << quint64(9998) << 2 << qsizetype(0);
    QTest::newRow("line at 115200 8N2, acks as soon as a block is in")
        << quint64(2) << quint64(0) << 1 << kLinePace;
    QTest::newRow("line at 115200 8N2, quick acks") << quint64(2) << quint64(1) << 1 << kLinePace;
}

void TestTransfer::goodTransfer()
{
    QFETCH(quint64, startAt);
    QFETCH(quint64, ackDelay);
    QFETCH(int, prompts);
    QFETCH(qsizetype, pace);

    Rig rig(0x02);
    QVERIFY(rig.Open());
    rig.FeedBefore(startAt, kStx);
    rig.device.LinePace(pace).AnswerFrames(ackDelay);
    const quint64 leaves = pace ? kBlockLeaves : 0;
    rig.RunTo(std::numeric_limits<quint64>::max());

    const auto finished = rig.report.Of(CRecorder::Finished);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().outcome.cause, TransferCause::Ok);
    QCOMPARE(finished.first().outcome.block, BLOCK_COUNT);
    QCOMPARE(finished.first().outcome.ticks, finished.first().tick);

    // On the wire: one handshake, then blocks 0..127 in order, once each.
    QCOMPARE(rig.Writes().size(), 1 + BLOCK_COUNT);
    QCOMPARE(rig.Writes().first().bytes, Bytes({2, 2, 3}));
    for (int k = 0; k < BLOCK_COUNT; ++k)
        QVERIFY2(rig.Writes()[k + 1].bytes == rig.Block(k), qPrintable(QStringLiteral("block %1").arg(k)));
    QCOMPARE(rig.port->Written().size(), qsizetype(262403));
    // The trace shows exactly what reached the port.
    QCOMPARE(rig.report.SentBytes(), rig.port->Written());

    // Status: the prompts, then "Programming p%" for every block, then done.
    const QStringList statuses = rig.report.Statuses();
    QStringList expected;
    for (int i = 0; i < prompts; ++i)
        expected.append(kPrompt);
    for (int k = 0; k < BLOCK_COUNT; ++k)
        expected.append(Programming(k * 100 / BLOCK_COUNT));
    expected.append(QStringLiteral("Upgrade Complete"));
    QCOMPARE(statuses, expected);
    // Blocks 0 and 1 both show 0 %; the last block shows 99 %, never 100 %.
    QCOMPARE(statuses.at(prompts), QStringLiteral("Programming 0%"));
    QCOMPARE(statuses.at(prompts + 1), QStringLiteral("Programming 0%"));
    QCOMPARE(statuses.at(statuses.size() - 2), QStringLiteral("Programming 99%"));

    // The bar: 0 at the start, then each block's number and percentage; it
    // stays at 99.
    QList<int> blocks;
    QList<int> bar;
    for (const CRecorder::Event &e : rig.report.Of(CRecorder::Progress)) {
        blocks.append(e.block);
        bar.append(e.percent);
    }
    QList<int> expectedBlocks {0};
    QList<int> expectedBar {0};
    for (int k = 0; k < BLOCK_COUNT; ++k) {
        expectedBlocks.append(k);
        expectedBar.append(k * 100 / BLOCK_COUNT);
    }
    QCOMPARE(blocks, expectedBlocks);
    QCOMPARE(bar, expectedBar);
    QCOMPARE(bar.last(), 99);
    QCOMPARE(rig.Transfer().Progress(), 99);

    // Each block leaves as one write on the tick after the one that built it.
    const auto shown = rig.report.Of(CRecorder::Status);
    for (int k = 0; k < BLOCK_COUNT; ++k)
        QCOMPARE(rig.Writes()[k + 1].tick, shown[prompts + k].tick + 1);
    // The handshake leaves on the tick after the start byte was found.
    QCOMPARE(rig.Writes().first().tick, startAt + 1);
    // Each acknowledgement is found on the tick it came, and the next block
    // is built on the tick after and sent on the one after that.
    for (int k = 1; k < BLOCK_COUNT; ++k)
        QCOMPARE(rig.Writes()[k + 1].tick - rig.Writes()[k].tick, leaves + ackDelay + 2);
    // Success is declared on the tick the last acknowledgement is found.
    QCOMPARE(finished.first().tick, rig.Writes().last().tick + leaves + ackDelay);
    QCOMPARE(shown.last().tick, finished.first().tick);
}

void TestTransfer::handshakeByteSentRaw_data()
{
    QTest::addColumn<int>("reg");
    QTest::newRow("00") << 0x00;
    QTest::newRow("02 (looks like a start byte)") << 0x02;
    QTest::newRow("03 (looks like an end byte)") << 0x03;
    QTest::newRow("06") << 0x06;
    QTest::newRow("3A") << 0x3A;
    QTest::newRow("FF") << 0xFF;
}

void TestTransfer::handshakeByteSentRaw()
{
    QFETCH(int, reg);
    Rig rig(static_cast<std::uint8_t>(reg));
    QVERIFY(rig.Open());
    rig.FeedBefore(3, kStx);
    rig.RunTo(10);
    QCOMPARE(rig.Writes().size(), 1);
    QCOMPARE(rig.Writes().first().tick, quint64(4));
    QCOMPARE(rig.Writes().first().bytes, Bytes({2, reg, 3}));
}

void TestTransfer::ackBehindStartByte()
{
    // The device's start byte and an acknowledgement arrive together: the
    // acknowledgement counts for the handshake frame on its first poll.
    Rig rig;
    QVERIFY(rig.Open());
    rig.FeedBefore(20, kStx + kAck);
    rig.RunTo(20);
    QCOMPARE(rig.Transfer().State(), TransferState::WaitStartAck);
    rig.RunTo(21);
    QCOMPARE(rig.Writes().size(), 1);
    QCOMPARE(rig.Transfer().State(), TransferState::SendBlock);
    rig.RunTo(23);
    QCOMPARE(rig.report.StatusTick(Programming(0)), quint64(22));
    QCOMPARE(rig.Writes().size(), 2);
    QCOMPARE(rig.Writes().last().tick, quint64(23));
    QCOMPARE(rig.Writes().last().bytes, rig.Block(0));
}

void TestTransfer::staleAckDroppedWhenBlockBuilt_data()
{
    // Block 0 leaves on tick 6 (start byte found on 2, handshake sent on 3,
    // its ack found on 4, block 0 built on 5); what arrives is fed relative
    // to that tick.
    QTest::addColumn<QList<int>>("at");           // ticks after block 0 left
    QTest::addColumn<QList<QByteArray>>("bytes"); // fed before those ticks

    QTest::newRow("two acks read together")
        << QList<int>{1} << QList<QByteArray>{kAck + kAck};
    QTest::newRow("second ack waits at the port")
        << QList<int>{1, 2} << QList<QByteArray>{kAck, kAck};
    QTest::newRow("start of an ack, completed after the clear")
        << QList<int>{1, 2, 4} << QList<QByteArray>{kAck + kStx, Bytes({6}), Bytes({3})};
    QTest::newRow("noise after the ack")
        << QList<int>{1} << QList<QByteArray>{kAck + "junk" + kStx};
}

void TestTransfer::staleAckDroppedWhenBlockBuilt()
{
    QFETCH(QList<int>, at);
    QFETCH(QList<QByteArray>, bytes);

    Rig rig;
    QVERIFY(rig.Open());
    rig.FeedBefore(2, kStx); // handshake queued 2, sent 3
    rig.FeedBefore(4, kAck); // found 4; block 0 built 5, sent 6
    rig.RunTo(6);
    QCOMPARE(rig.Writes().size(), 2);
    const quint64 sent0 = rig.Writes().last().tick;
    QCOMPARE(sent0, quint64(6));
    for (qsizetype i = 0; i < at.size(); ++i)
        rig.FeedBefore(sent0 + at[i], bytes[i]);

    rig.RunTo(sent0 + 30000);
    // Block 1 was built on sent0 + 2 and sent once; nothing acknowledged it.
    QCOMPARE(rig.report.StatusTick(Programming(0), 1), sent0 + 2);
    QCOMPARE(rig.Writes().size(), 3);
    QCOMPARE(rig.Writes().last().bytes, rig.Block(1));
    QCOMPARE(rig.Transfer().Block(), 1);
    const auto finished = rig.report.Of(CRecorder::Finished);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().outcome.cause, TransferCause::NoBlockAck);
    QCOMPARE(finished.first().outcome.block, 1);
    QCOMPARE(finished.first().tick, sent0 + 2 + 10000);
}

void TestTransfer::ackBeforeBlockLeavesIsStale_data()
{
    // A device that repeats its acknowledgement a little late: the repeat
    // lands after the next block was built but before it was written.
    QTest::addColumn<int>("block");        // the block it lands in front of
    QTest::addColumn<QByteArray>("before"); // between building and writing
    QTest::addColumn<QByteArray>("after");  // on the tick after the write

    QTest::newRow("block 0, after the handshake's ack") << 0 << kAck << QByteArray();
    QTest::newRow("block 1") << 1 << kAck << QByteArray();
    QTest::newRow("block 127") << 127 << kAck << QByteArray();
    QTest::newRow("block 5, the repeat split by the write") << 5 << Bytes({2, 6}) << Bytes({3});
}

void TestTransfer::ackBeforeBlockLeavesIsStale()
{
    QFETCH(int, block);
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);

    // Every frame is acknowledged two ticks after it left, but for `block`,
    // which gets no acknowledgement of its own. The frame before it is
    // acknowledged a second time after `block` was built (3 ticks after that
    // frame left) and before it was written (4 ticks after).
    Rig rig;
    QVERIFY(rig.Open());
    rig.FeedBefore(2, kStx);
    rig.device.AnswerFrames(2).Withhold(block + 1);
    int frame = -1; // the handshake
    quint64 sentAt = 0;
    rig.report.m_onEvent = [&](const CRecorder::Event &e) {
        if (e.kind != CRecorder::Sent)
            return;
        if (frame + 1 == block)
            rig.FeedBefore(e.tick + 4, before);
        if (frame == block) {
            sentAt = e.tick;
            if (!after.isEmpty())
                rig.FeedBefore(e.tick + 1, after);
        }
        ++frame;
    };
    rig.RunTo(std::numeric_limits<quint64>::max());

    QVERIFY(sentAt > 0);
    // Only what came after the write could answer it: nothing did, so the
    // wait runs out and nothing further is sent.
    QCOMPARE(rig.Transfer().Block(), block);
    QCOMPARE(rig.Writes().size(), block + 2);
    QCOMPARE(rig.Writes().last().bytes, rig.Block(block));
    const auto finished = rig.report.Of(CRecorder::Finished);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().outcome.cause, TransferCause::NoBlockAck);
    QCOMPARE(finished.first().outcome.block, block);
    QCOMPARE(finished.first().tick, sentAt - 1 + 10000);
}

void TestTransfer::ackWhileBlockLeavesIsStale_data()
{
    // A device that repeats its acknowledgement: the repeat of block's
    // acknowledgement comes while the next block is still on its way out on
    // a line at 115200 8N2 (it takes kBlockLeaves ticks).
    QTest::addColumn<int>("block");
    QTest::addColumn<QList<quint64>>("at");       // ticks after the next block was written
    QTest::addColumn<QList<QByteArray>>("bytes"); // fed before those ticks

    QTest::newRow("block 0, the repeat right behind the write")
        << 0 << QList<quint64>{1} << QList<QByteArray>{kAck};
    QTest::newRow("block 1, halfway") << 1 << QList<quint64>{kBlockLeaves / 2} << QList<QByteArray>{kAck};
    QTest::newRow("block 126, on the last tick the next one leaves")
        << 126 << QList<quint64>{kBlockLeaves - 1} << QList<QByteArray>{kAck};
    QTest::newRow("block 5, the repeat split by the end of the next one")
        << 5 << QList<quint64>{kBlockLeaves - 1, kBlockLeaves} << QList<QByteArray>{Bytes({2, 6}), Bytes({3})};
}

void TestTransfer::ackWhileBlockLeavesIsStale()
{
    QFETCH(int, block);
    QFETCH(QList<quint64>, at);
    QFETCH(QList<QByteArray>, bytes);

    // Every frame is acknowledged once it is in, but block + 1, which gets
    // none of its own: only the repeat of block's comes while it leaves.
    Rig rig;
    QVERIFY(rig.Open());
    rig.FeedBefore(2, kStx);
    rig.device.LinePace(kLinePace).AnswerFrames(0).Withhold(block + 2);
    int frame = -1; // the handshake
    quint64 sentAt = 0;
    rig.report.m_onEvent = [&](const CRecorder::Event &e) {
        if (e.kind != CRecorder::Sent)
            return;
        if (frame == block + 1) {
            sentAt = e.tick;
            for (qsizetype i = 0; i < at.size(); ++i)
                rig.FeedBefore(e.tick + at[i], bytes[i]);
        }
        ++frame;
    };
    rig.RunTo(std::numeric_limits<quint64>::max());

    // Nothing can acknowledge a block before it has left the port: the wait
    // runs out, and nothing further is sent.
    QVERIFY(sentAt > 0);
    QCOMPARE(rig.Transfer().Block(), block + 1);
    QCOMPARE(rig.Writes().size(), block + 3);
    QCOMPARE(rig.Writes().last().bytes, rig.Block(block + 1));
    const auto finished = rig.report.Of(CRecorder::Finished);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().outcome.cause, TransferCause::NoBlockAck);
    QCOMPARE(finished.first().outcome.block, block + 1);
    QCOMPARE(finished.first().tick, sentAt - 1 + 10000);
}

void TestTransfer::stuckLineEndsByTimeout()
{
    // A driver that never lets the block go (the line wedged): the wait for
    // its acknowledgement still runs out on time, whatever comes in.
    Rig rig;
    QVERIFY(rig.Open());
    rig.port->HoldOutput(true);
    rig.FeedBefore(2, kStx); // handshake queued 2, sent 3
    rig.FeedBefore(4, kAck); // found 4; block 0 built 5, sent 6
    for (quint64 tick = 7; tick < 6 + 10000; tick += 997)
        rig.FeedBefore(tick, kAck);
    rig.RunTo(std::numeric_limits<quint64>::max());

    QCOMPARE(rig.port->OutputQueued(), qsizetype(3 + BLOCK_SIZE));
    QCOMPARE(rig.Writes().size(), 2);
    const auto finished = rig.report.Of(CRecorder::Finished);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().outcome.cause, TransferCause::NoBlockAck);
    QCOMPARE(finished.first().outcome.block, 0);
    QCOMPARE(finished.first().tick, quint64(6 - 1 + 10000));
}

void TestTransfer::ackSplitOverTicks_data()
{
    QTest::addColumn<QList<int>>("at");           // ticks after block 0 left
    QTest::addColumn<QList<QByteArray>>("bytes"); // fed before those ticks
    QTest::addColumn<int>("complete");            // tick (after sending) the ack is whole

    QTest::newRow("02 | 06 03") << QList<int>{1, 2} << QList<QByteArray>{kStx, Bytes({6, 3})} << 2;
    QTest::newRow("02 06 | 03") << QList<int>{1, 2} << QList<QByteArray>{Bytes({2, 6}), Bytes({3})} << 2;
    QTest::newRow("02 | 06 | 03, far apart")
        << QList<int>{3, 500, 9000} << QList<QByteArray>{kStx, Bytes({6}), Bytes({3})} << 9000;
    QTest::newRow("noise, 02 | 06 03")
        << QList<int>{1, 2} << QList<QByteArray>{Bytes({0x15, 0x02, 0x15, 0x02}), Bytes({6, 3})} << 2;
    QTest::newRow("02 | NUL | 06 03")
        << QList<int>{1, 2, 3} << QList<QByteArray>{kStx, Bytes({0}), Bytes({6, 3})} << 3;
}

void TestTransfer::ackSplitOverTicks()
{
    QFETCH(QList<int>, at);
    QFETCH(QList<QByteArray>, bytes);
    QFETCH(int, complete);

    Rig rig;
    QVERIFY(rig.Open());
    rig.FeedBefore(2, kStx);
    rig.FeedBefore(4, kAck);
    rig.RunTo(6);
    QCOMPARE(rig.Writes().size(), 2);
    const quint64 sent0 = rig.Writes().last().tick;
    for (qsizetype i = 0; i < at.size(); ++i)
        rig.FeedBefore(sent0 + at[i], bytes[i]);
    rig.RunTo(sent0 + complete + 2);

    QVERIFY(!rig.Transfer().IsFinished());
    QCOMPARE(rig.Transfer().Block(), 1);
    QCOMPARE(rig.report.StatusTick(Programming(0), 1), sent0 + complete + 1);
    QCOMPARE(rig.Writes().size(), 3);
    QCOMPARE(rig.Writes().last().tick, sent0 + complete + 2);
}

void TestTransfer::stopSendsNothingMore()
{
    Rig rig;
    QVERIFY(rig.Open());
    rig.FeedBefore(2, kStx);
    rig.FeedBefore(4, kAck);
    rig.RunTo(5); // block 0 built and queued, not yet sent
    QCOMPARE(rig.Transfer().QueuedBytes(), BLOCK_SIZE);
    const qsizetype writes = rig.Writes().size();

    rig.runner.Stop();
    QVERIFY(rig.runner.IsFinished());
    QCOMPARE(rig.Transfer().QueuedBytes(), 0);
    rig.FeedBefore(6, kAck);
    for (int i = 0; i < 20; ++i)
        rig.Tick();
    QCOMPARE(rig.Writes().size(), writes);
    QCOMPARE(rig.port->Writes().size(), writes);
    QCOMPARE(rig.Transfer().TickCount(), quint64(5));
    // Reported once, as stopped where it stood.
    QCOMPARE(rig.report.Outcomes().size(), 1);
    QCOMPARE(rig.report.Outcomes().first().cause, TransferCause::Interrupted);
    QCOMPARE(rig.report.Outcomes().first().block, 0);
    QCOMPARE(rig.report.Outcomes().first().ticks, quint64(5));
}

void TestTransfer::portGoneEndsTheNextTick_data()
{
    QTest::addColumn<TransferState>("state");
    QTest::addColumn<int>("block");
    QTest::addColumn<bool>("replyFirst"); // the awaited reply came just before the hang-up

    const struct {
        const char *name;
        TransferState state;
        int block;
    } waits[] = {
        {"waiting for the start byte", TransferState::WaitStart, 0},
        {"waiting for the handshake's reply", TransferState::WaitStartAck, 0},
        {"waiting for block 5's reply", TransferState::WaitBlockAck, 5},
        {"waiting for the last block's reply", TransferState::WaitBlockAck, BLOCK_COUNT - 1},
    };
    for (const auto &w : waits) {
        QTest::addRow("%s", w.name) << w.state << w.block << false;
        QTest::addRow("%s, reply first", w.name) << w.state << w.block << true;
    }
}

void TestTransfer::portGoneEndsTheNextTick()
{
    // The port reports its device gone during a wait. The tick that saw it
    // still looks at what arrived; the next one fails the transfer and sends
    // nothing. A reply that came before the hang-up still counts.
    QFETCH(TransferState, state);
    QFETCH(int, block);
    QFETCH(bool, replyFirst);

    Rig rig;
    QVERIFY(rig.Open());
    // The device answers everything up to the wait, and that not.
    if (state != TransferState::WaitStart)
        rig.device.AnswerPrompt();
    rig.device.AnswerFrames().Withhold(state == TransferState::WaitStartAck ? 0 : block + 1);
    rig.device.RunUntil([&] { return rig.Transfer().State() == state && rig.Transfer().Block() == block; });
    QCOMPARE(rig.Transfer().State(), state);
    QCOMPARE(rig.Transfer().Block(), block);
    rig.Tick(); // the frame goes out; the wait is on
    const qsizetype writes = rig.port->Writes().size();

    if (replyFirst)
        rig.port->Feed(state == TransferState::WaitStart ? kStx : kAck);
    rig.port->Fail();
    const quint64 seenOn = rig.Transfer().TickCount() + 1;
    rig.Tick();
    if (replyFirst && state == TransferState::WaitBlockAck && block == BLOCK_COUNT - 1) {
        // The last reply made it in time.
        QCOMPARE(rig.report.Outcomes().size(), 1);
        QCOMPARE(rig.report.Outcomes().first().cause, TransferCause::Ok);
        return;
    }
    QVERIFY(!rig.runner.IsFinished());
    rig.Tick();
    QVERIFY(rig.runner.IsFinished());
    QCOMPARE(rig.report.Outcomes().size(), 1);
    const TransferOutcome outcome = rig.report.Outcomes().first();
    QCOMPARE(outcome.cause, TransferCause::PortGone);
    QCOMPARE(outcome.block, replyFirst && state == TransferState::WaitBlockAck ? block + 1 : block);
    QCOMPARE(outcome.ticks, seenOn + 1);
    QCOMPARE(rig.Transfer().QueuedBytes(), 0);
    QCOMPARE(rig.port->Writes().size(), writes); // nothing more sent, not even a queued frame
    rig.Tick();
    QCOMPARE(rig.Transfer().TickCount(), seenOn + 1);
}

void TestTransfer::quietTicksMatchSteppedTicks_data()
{
    QTest::addColumn<QString>("script"); // how the machine got where it stands
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("left");       // TicksLeftInWait() there
    QTest::addColumn<int>("ran");

    // The start-byte wait opens on tick 1 and ends on tick 5001.
    QTest::newRow("start wait") << "tick" << 100 << 5000 << 100;
    QTest::newRow("start wait, asked past its end") << "tick" << 20000 << 5000 << 4999;
    QTest::newRow("start wait, noise at the port") << "tick noise" << 300 << 5000 << 300;
    QTest::newRow("start wait, start byte at the port") << "tick start" << 300 << 5000 << 1;
    QTest::newRow("start wait, its last tick next") << "tick*5000" << 10 << 1 << 0;
    QTest::newRow("prompt next") << "tick*5001" << 10 << 0 << 0;
    QTest::newRow("start wait, last round") << "tick*25006" << 4999 << 5000 << 4999;
    // A tick that sends runs alone: the device may answer what it sent.
    QTest::newRow("handshake queued") << "tick start tick" << 50 << 10000 << 1;
    QTest::newRow("handshake ack half there") << "tick start tick*2 half" << 9000 << 9999 << 9000;
    QTest::newRow("handshake ack there") << "tick start tick*2 ack" << 9000 << 9999 << 1;
    QTest::newRow("handshake ack behind noise") << "tick start tick*2 noise ack" << 70 << 9999 << 1;
    // The handshake leaves on tick 3; each answer has the next block out.
    QTest::newRow("block built next") << "tick start tick*2 ack tick" << 10 << 0 << 0;
    QTest::newRow("block 0 queued") << "tick start tick*2 ack tick*2" << 10000 << 10000 << 1;
    QTest::newRow("block 0 queued, stale ack there") << "tick start tick*2 ack tick*2 ack" << 10000 << 10000 << 1;
    QTest::newRow("block 5 sent, ack half there") << "tick start tick*2 answer*6 half" << 4000 << 9999 << 4000;
    QTest::newRow("last block sent, its ack there") << "tick start tick*2 answer*128 ack" << 500 << 9999 << 1;
    QTest::newRow("cable pulled, start wait") << "tick*3 cut" << 500 << 4998 << 1;
    QTest::newRow("cable pulled, block wait") << "tick start tick*2 answer*3 cut" << 500 << 9999 << 1;
    QTest::newRow("port gone noted") << "tick start tick*2 answer*3 cut tick" << 500 << 1 << 0;
    QTest::newRow("stopped") << "tick start tick*2 answer*2 stop" << 500 << 0 << 0;
    QTest::newRow("none asked") << "tick" << 0 << 5000 << 0;
}

// A quiet run leaves the engine exactly where as many single ticks would,
// and from there both go on alike.
void TestTransfer::quietTicksMatchSteppedTicks()
{
    QFETCH(QString, script);
    QFETCH(int, asked);
    QFETCH(int, left);
    QFETCH(int, ran);

    Rig quick;
    Rig stepped;
    for (Rig *rig : {&quick, &stepped}) {
        QVERIFY(rig->Open());
        Play(*rig, script);
    }
    QCOMPARE(Trace(quick), Trace(stepped));
    QCOMPARE(quick.Transfer().TicksLeftInWait(), left);

    QCOMPARE(quick.device.RunQuiet(quint64(asked)), ran);
    for (int i = 0; i < ran; ++i)
        stepped.Tick();
    QCOMPARE(Trace(quick), Trace(stepped));
    QCOMPARE(quick.port->Writes(), stepped.port->Writes());

    // The device answers late, then falls silent until the end.
    for (Rig *rig : {&quick, &stepped}) {
        rig->FeedBefore(rig->Transfer().TickCount() + 40, kAck);
        rig->device.AnswerFrames(3);
    }
    quick.device.RunQuietlyTo(quick.Transfer().TickCount() + 60000);
    stepped.RunTo(stepped.Transfer().TickCount() + 60000);
    QCOMPARE(Trace(quick), Trace(stepped));
}

void TestTransfer::quietRunsMatchSteppedTransfer_data()
{
    QTest::addColumn<int>("prompt"); // the prompt the device answers; 0: none
    QTest::addColumn<quint64>("startDelay");
    QTest::addColumn<quint64>("ackDelay");
    QTest::addColumn<quint64>("last"); // the last tick run
    QTest::addColumn<int>("cause");    // a TransferCause; -1: still running

    const quint64 all = std::numeric_limits<quint64>::max();
    QTest::newRow("quick replies") << 1 << quint64(0) << quint64(0) << all << int(TransferCause::Ok);
    QTest::newRow("third prompt, slow replies") << 3 << quint64(1234) << quint64(321) << all
                                                << int(TransferCause::Ok);
    QTest::newRow("replies on the last polling tick") << 2 << quint64(4998) << quint64(9998) << quint64(60000)
                                                      << -1;
    QTest::newRow("replies on the expiry tick") << 1 << quint64(1) << quint64(9999) << all
                                                << int(TransferCause::NoHandshakeAck);
    QTest::newRow("no device") << 0 << quint64(0) << quint64(0) << all << int(TransferCause::NoStartByte);
}

// Whole transfers driven through quiet runs between the device's replies
// end as the ones stepped tick by tick, with the same reports on the same
// ticks.
void TestTransfer::quietRunsMatchSteppedTransfer()
{
    QFETCH(int, prompt);
    QFETCH(quint64, startDelay);
    QFETCH(quint64, ackDelay);
    QFETCH(quint64, last);
    QFETCH(int, cause);

    Rig quick;
    Rig stepped;
    for (Rig *rig : {&quick, &stepped}) {
        QVERIFY(rig->Open());
        rig->device.AnswerPrompt(prompt, startDelay).AnswerFrames(ackDelay);
    }
    quick.device.RunQuietlyTo(last);
    stepped.RunTo(last);

    QCOMPARE(quick.runner.IsFinished() ? int(quick.Transfer().Outcome().cause) : -1, cause);
    QCOMPARE(Trace(quick), Trace(stepped));
}

// Unit after unit on one port: the wait for the start byte does not run
// out, and once a unit has ended the next one starts only from a start
// byte that comes after the line has been quiet: what the last unit still
// sent, and a unit that keeps talking, start nothing.
void TestTransfer::unitAfterUnit()
{
    Rig rig;
    rig.runner.SetEndlessStartWait(true);
    QVERIFY(rig.Open());
    // Far past the six waits that end a single upgrade: the prompt comes
    // again after each wait, and nothing is sent.
    rig.device.RunQuietlyTo(50010);
    QVERIFY(!rig.Transfer().IsFinished());
    QList<quint64> promptTicks;
    for (const CRecorder::Event &e : rig.report.Of(CRecorder::Status))
        promptTicks.append(e.tick);
    QCOMPARE(promptTicks, (QList<quint64>{1, 5002, 10003, 15004, 20005, 25006, 30007, 35008, 40009, 45010}));
    QVERIFY(rig.Writes().isEmpty());

    rig.device.AnswerFrames();
    rig.port->Feed(kStx);
    rig.RunTo(std::numeric_limits<quint64>::max());
    QCOMPARE(rig.Transfer().Outcome().cause, TransferCause::Ok);
    const QByteArray unit = rig.port->Written();
    QCOMPARE(unit.size(), qsizetype(262403));

    // Waiting at the port as the unit ends, and coming while the line has
    // not yet been quiet for five ticks: dropped. A NUL byte, as a unit
    // being switched off may leave, is no talk.
    rig.port->Feed(kStx);
    QVERIFY(rig.runner.NextUnit(5));
    QVERIFY(!rig.Transfer().IsFinished());
    QCOMPARE(rig.Transfer().State(), TransferState::PowerPrompt);
    QCOMPARE(rig.Transfer().Block(), 0);
    QCOMPARE(rig.Transfer().QuietTicksLeft(), 5);
    Play(rig, QStringLiteral("tick*3"));
    QCOMPARE(rig.Transfer().QuietTicksLeft(), 2);
    Play(rig, QStringLiteral("start tick"));
    QCOMPARE(rig.Transfer().QuietTicksLeft(), 5);
    rig.port->Feed(QByteArray(1, '\0'));
    Play(rig, QStringLiteral("tick*5"));
    QCOMPARE(rig.Transfer().QuietTicksLeft(), 0);
    QCOMPARE(rig.Transfer().TickCount(), quint64(9));
    QCOMPARE(rig.Transfer().Status(), QStringLiteral("Upgrade Complete"));
    Play(rig, QStringLiteral("tick"));
    QCOMPARE(rig.Transfer().Status(), kPrompt);
    Play(rig, QStringLiteral("tick*20"));
    QCOMPARE(rig.Transfer().State(), TransferState::WaitStart);
    QCOMPARE(rig.port->Written(), unit);

    // The next unit, from its own start byte: the same bytes again.
    rig.port->Feed(kStx);
    rig.RunTo(std::numeric_limits<quint64>::max());
    QCOMPARE(rig.Transfer().Outcome().cause, TransferCause::Ok);
    QCOMPARE(rig.port->Written(), unit + unit);

    // A port that goes while it waits for quiet ends there, and goes on no more.
    QVERIFY(rig.runner.NextUnit(5));
    Play(rig, QStringLiteral("cut tick"));
    QVERIFY(rig.Transfer().IsFinished());
    QCOMPARE(rig.Transfer().Outcome().cause, TransferCause::PortGone);
    QVERIFY(!rig.runner.NextUnit(5));
    QCOMPARE(rig.port->Written(), unit + unit);
}

QTEST_GUILESS_MAIN(TestTransfer)
#include "tst_transfer.moc"
