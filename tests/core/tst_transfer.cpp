// The transfer machine, tick by tick, against the in-memory port: what it
// shows, what it sends on which tick, and when it gives up. No real time
// passes, so waits of tens of thousands of ticks run in full.

#include "testbytes.h"
#include "serial/memorydevice.h"
#include "transfer.h"

#include <QTest>

#include <functional>
#include <map>

using namespace Protocol;
using namespace TestBytes;

namespace {

const QByteArray kStx(1, '\x02');
const QString kPrompt = QStringLiteral("Please turn device power ON.....");

// Everything the engine tells its front end, with the tick it happened on.
class Recorder final : public ITransferReport
{
public:
    struct Event {
        quint64 tick;
        char kind; // 's'tatus, 'p'rogress, 'f'inished, 'u'navailable, 't'x, 'r'x
        QString text;
        int value = 0;
        QByteArray bytes;
    };

    void StatusChanged(const QString &text) override { Add('s', text); }
    void ProgressChanged(int /*block*/, int percent) override { Add('p', {}, percent); }
    void TransferFinished(const TransferOutcome &outcome) override { Add('f', {}, outcome.Ok() ? 1 : 0); }
    void PortUnavailable(const QString &message, const PortStatus &status,
                         const QString &device) override
    {
        Add('u', message, int(status.failure), device.toUtf8());
    }
    void FrameSent(quint64 tick, const QByteArray &bytes) override
    {
        m_events.append({tick, 't', {}, 0, bytes});
    }
    void BytesReceived(quint64 tick, const QByteArray &bytes) override
    {
        m_events.append({tick, 'r', {}, 0, bytes});
    }

    QList<Event> Of(char kind) const
    {
        QList<Event> out;
        for (const Event &e : m_events)
            if (e.kind == kind)
                out.append(e);
        return out;
    }
    QStringList Statuses() const
    {
        QStringList out;
        for (const Event &e : Of('s'))
            out.append(e.text);
        return out;
    }

    const CTransfer *m_transfer = nullptr;
    QList<Event> m_events;

private:
    void Add(char kind, const QString &text, int value = 0, const QByteArray &bytes = {})
    {
        m_events.append({m_transfer ? m_transfer->TickCount() : 0, kind, text, value, bytes});
    }
};

struct Write {
    quint64 tick;
    QByteArray bytes;
};

// A transfer on an in-memory port, with every write noted with its tick.
class Rig
{
public:
    explicit Rig(std::uint8_t reg = 0x3A)
    {
        m_port = m_backend.Add(QStringLiteral("mem"));
        m_transfer.m_strDevice = QStringLiteral("mem");
        m_transfer.m_nReg = reg;
        m_report.m_transfer = &m_transfer;
        // Image byte i = i * 7 mod 251: no two blocks alike, and block 0
        // starts with a 00 byte.
        for (std::size_t i = 0; i < 645124; ++i)
            m_transfer.m_image[i] = static_cast<std::uint8_t>(i * 7 % 251);
    }

    bool Start() { return m_transfer.Start(); }

    void Tick()
    {
        const auto fed = m_feeds.find(m_transfer.TickCount() + 1);
        if (fed != m_feeds.end()) {
            m_port->Feed(fed->second);
            m_feeds.erase(fed);
        }
        const qsizetype before = m_port->Writes().size();
        m_transfer.Tick();
        for (qsizetype i = before; i < m_port->Writes().size(); ++i) {
            m_writes.append({m_transfer.TickCount(), m_port->Writes().at(i)});
            if (m_onWrite)
                m_onWrite(m_writes.last());
        }
    }

    // Ticks until the transfer ends or tick n has run.
    void RunTo(quint64 n)
    {
        while (!m_transfer.IsFinished() && m_transfer.TickCount() < n)
            Tick();
    }

    // Bytes that reach the port just before tick n runs.
    void FeedBefore(quint64 n, const QByteArray &bytes) { m_feeds[n] += bytes; }

    // A device that acknowledges every frame `delay` ticks after it left.
    void AnswerEveryFrame(quint64 delay)
    {
        m_onWrite = [this, delay](const Write &w) { FeedBefore(w.tick + delay, kAck); };
    }

    QByteArray Block(int k) const
    {
        return QByteArray(reinterpret_cast<const char *>(m_transfer.m_image.get()) + k * BLOCK_SIZE,
                          BLOCK_SIZE);
    }
    qsizetype BytesWritten() const
    {
        qsizetype n = 0;
        for (const Write &w : m_writes)
            n += w.bytes.size();
        return n;
    }
    // Tick on which the status line first showed text, or 0.
    quint64 StatusTick(const QString &text, int nth = 0) const
    {
        for (const Recorder::Event &e : m_report.Of('s'))
            if (e.text == text && nth-- == 0)
                return e.tick;
        return 0;
    }

    CMemoryBackend m_backend;
    std::shared_ptr<CMemoryPort> m_port;
    Recorder m_report;
    CTransfer m_transfer{&m_report, &m_backend};
    QList<Write> m_writes;
    std::map<quint64, QByteArray> m_feeds;
    std::function<void(const Write &)> m_onWrite;
};

QString Programming(int percent)
{
    return QStringLiteral("Programming %1%").arg(percent);
}

} // namespace

class TestTransfer : public QObject
{
    Q_OBJECT

private slots:
    void startOpensPortAndSendsNothing();
    void startOpensThePortByIndex();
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
    void ackSplitOverTicks_data();
    void ackSplitOverTicks();
    void abortSendsNothingMore();
    void queueRefusesWhatDoesNotFit();
    void flushTakesFromTheFront();
};

void TestTransfer::startOpensPortAndSendsNothing()
{
    Rig rig;
    QVERIFY(rig.Start());
    QVERIFY(rig.m_port->IsOpen());
    QCOMPARE(rig.m_port->Settings().baud, 115200);
    QCOMPARE(rig.m_port->Settings().dataBits, 8);
    QCOMPARE(rig.m_port->Settings().parity, PortSettings::Parity::None);
    QCOMPARE(rig.m_port->Settings().stopBits, PortSettings::StopBits::Two);
    QVERIFY(rig.m_transfer.Status().isEmpty()); // nothing shown before the first tick
    QCOMPARE(rig.m_transfer.TickCount(), quint64(0));
    QVERIFY(rig.m_report.Of('u').isEmpty());

    rig.Tick();
    QCOMPARE(rig.m_transfer.TickCount(), quint64(1));
    QCOMPARE(rig.m_transfer.Status(), kPrompt);
    QCOMPARE(rig.m_transfer.State(), TransferState::WaitStart);
    QCOMPARE(rig.m_transfer.Timeout(), 5000);
    QVERIFY(rig.m_writes.isEmpty());
}

void TestTransfer::startOpensThePortByIndex()
{
    // The wizard sets only the index; its node comes from PELAGOR_COMn.
    CMemoryBackend backend;
    auto com2 = backend.Add(QStringLiteral("mem-com2"));
    Recorder report;
    CTransfer transfer(&report, &backend);
    transfer.m_nPort = 1;
    qputenv("PELAGOR_COM2", "mem-com2");
    const bool started = transfer.Start();
    qunsetenv("PELAGOR_COM2");
    QVERIFY(started);
    QVERIFY(com2->IsOpen());
    QCOMPARE(transfer.Uart().m_nPort, 1);
    QVERIFY(report.Of('u').isEmpty());
}

void TestTransfer::startFailureEndsWithoutTick()
{
    CMemoryBackend backend; // no ports at all
    Recorder report;
    CTransfer transfer(&report, &backend);
    report.m_transfer = &transfer;
    transfer.m_strDevice = QStringLiteral("gone");

    QVERIFY(!transfer.Start());
    QVERIFY(transfer.IsFinished());
    QVERIFY(!transfer.Outcome().Ok());
    const auto failures = report.Of('u');
    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures.first().text, QStringLiteral("Selected COM port unavailable"));
    QCOMPARE(failures.first().value, int(PortFailure::Missing));
    QCOMPARE(failures.first().bytes, QByteArray("gone"));
    // The link has told the user; the engine adds no result of its own.
    QVERIFY(report.Of('f').isEmpty());

    for (int i = 0; i < 10; ++i)
        transfer.Tick();
    QCOMPARE(transfer.TickCount(), quint64(0));
    QVERIFY(report.Of('s').isEmpty());
    QVERIFY(report.Of('f').isEmpty());
}

void TestTransfer::noDevicePromptsSixTimesThenFails()
{
    Rig rig;
    QVERIFY(rig.Start());
    rig.RunTo(30005);
    QVERIFY(!rig.m_transfer.IsFinished());
    rig.RunTo(40000);

    QList<quint64> promptTicks;
    for (const Recorder::Event &e : rig.m_report.Of('s')) {
        QCOMPARE(e.text, kPrompt);
        promptTicks.append(e.tick);
    }
    QCOMPARE(promptTicks, (QList<quint64>{1, 5002, 10003, 15004, 20005, 25006}));

    const auto finished = rig.m_report.Of('f');
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().tick, quint64(30006));
    QCOMPARE(finished.first().value, 0);
    QVERIFY(rig.m_transfer.IsFinished());
    QVERIFY(!rig.m_transfer.Outcome().Ok());
    QVERIFY(rig.m_writes.isEmpty());
    QCOMPARE(rig.m_transfer.Status(), kPrompt); // the last text stays
    QCOMPARE(rig.m_transfer.TickCount(), quint64(30006)); // later ticks do nothing
    QVERIFY(rig.m_port->IsOpen()); // released only with the transfer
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
    QVERIFY(rig.Start());
    rig.FeedBefore(arrival, kStx);
    rig.RunTo(handshakeSent + 5);

    QCOMPARE(rig.m_writes.size(), 1);
    QCOMPARE(rig.m_writes.first().tick, handshakeSent);
    QCOMPARE(rig.m_writes.first().bytes, Bytes({2, 0x5C, 3}));
    QCOMPARE(rig.m_report.Of('s').size(), prompts);
    QVERIFY(!rig.m_transfer.IsFinished());
    QCOMPARE(rig.m_transfer.State(), TransferState::WaitStartAck);
}

void TestTransfer::frameLeavesOnNextTickBeforePoll()
{
    Rig rig;
    QVERIFY(rig.Start());
    rig.FeedBefore(10, kStx);
    rig.RunTo(10);
    QCOMPARE(rig.m_transfer.QueuedBytes(), 3); // queued on the tick it was found
    QVERIFY(rig.m_writes.isEmpty());

    // The acknowledgement is already at the port when tick 11 starts; the
    // frame must still go out first.
    rig.FeedBefore(11, kAck);
    rig.RunTo(11);
    QCOMPARE(rig.m_transfer.QueuedBytes(), 0);
    QCOMPARE(rig.m_writes.size(), 1);
    QCOMPARE(rig.m_writes.first().tick, quint64(11));

    QList<char> order;
    for (const Recorder::Event &e : rig.m_report.m_events)
        if (e.tick == 11 && (e.kind == 't' || e.kind == 'r'))
            order.append(e.kind);
    QCOMPARE(order, (QList<char>{'t', 'r'}));
    QCOMPARE(rig.m_transfer.State(), TransferState::SendBlock);

    // Block 0 is built on tick 12 and leaves at the start of tick 13.
    rig.RunTo(12);
    QCOMPARE(rig.m_writes.size(), 1);
    QCOMPARE(rig.m_transfer.QueuedBytes(), BLOCK_SIZE);
    rig.RunTo(13);
    QCOMPARE(rig.m_writes.size(), 2);
    QCOMPARE(rig.m_writes.last().tick, quint64(13));
    QCOMPARE(rig.m_writes.last().bytes, rig.Block(0));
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
    QVERIFY(rig.Start());
    rig.FeedBefore(2, kStx); // handshake queued on tick 2, its wait opens there
    quint64 waitOpened = 2;
    if (blockAck) {
        rig.FeedBefore(4, kAck); // found on tick 4; block 0 queued on tick 5
        waitOpened = 5;
    }
    const quint64 expiry = waitOpened + 10000;
    rig.FeedBefore(expiry + offset, kAck);
    rig.RunTo(expiry + 3);

    const auto finished = rig.m_report.Of('f');
    if (seen) {
        QVERIFY(finished.isEmpty());
        // The next frame is built on the tick after the acknowledgement.
        const int nextBlock = blockAck ? 1 : 0;
        QCOMPARE(rig.StatusTick(Programming(0), nextBlock), expiry + offset + 1);
    } else {
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().tick, expiry);
        QCOMPARE(finished.first().value, 0);
        // The frame that was not acknowledged is never repeated.
        QCOMPARE(rig.m_writes.size(), blockAck ? 2 : 1);
    }
}

void TestTransfer::goodTransfer_data()
{
    QTest::addColumn<quint64>("startAt");
    QTest::addColumn<quint64>("ackDelay");

    QTest::newRow("prompt answered at once, quick acks") << quint64(2) << quint64(1);
    QTest::newRow("slow acks") << quint64(700) << quint64(37);
    QTest::newRow("second prompt, acks at the last polling tick") << quint64(6000) << quint64(9998);
}

void TestTransfer::goodTransfer()
{
    QFETCH(quint64, startAt);
    QFETCH(quint64, ackDelay);

    Rig rig(0x02);
    QVERIFY(rig.Start());
    rig.FeedBefore(startAt, kStx);
    rig.AnswerEveryFrame(ackDelay);
    rig.RunTo(std::numeric_limits<quint64>::max());

    QVERIFY(rig.m_transfer.Outcome().Ok());
    const auto finished = rig.m_report.Of('f');
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().value, 1);

    // On the wire: one handshake, then blocks 0..127 in order, once each.
    QCOMPARE(rig.m_writes.size(), 1 + BLOCK_COUNT);
    QCOMPARE(rig.m_writes.first().bytes, Bytes({2, 2, 3}));
    for (int k = 0; k < BLOCK_COUNT; ++k)
        QVERIFY2(rig.m_writes[k + 1].bytes == rig.Block(k), qPrintable(QStringLiteral("block %1").arg(k)));
    QCOMPARE(rig.BytesWritten(), qsizetype(262403));
    QCOMPARE(rig.BytesWritten(), qsizetype(BYTES_SENT));

    // Status: prompt(s), then "Programming p%" for every block, then done.
    QStringList expected;
    for (const QString &s : rig.m_report.Statuses())
        if (s == kPrompt)
            expected.append(kPrompt);
    for (int k = 0; k < BLOCK_COUNT; ++k)
        expected.append(Programming(k * 100 / BLOCK_COUNT));
    expected.append(QStringLiteral("Upgrade Complete"));
    QCOMPARE(rig.m_report.Statuses(), expected);
    QCOMPARE(expected.at(expected.size() - BLOCK_COUNT - 1), Programming(0));
    QCOMPARE(expected.at(expected.size() - BLOCK_COUNT), Programming(0));
    QCOMPARE(expected.at(expected.size() - 2), Programming(99));

    // The bar: 0 at the start, then each block's percentage; it stays at 99.
    QList<int> bar;
    for (const Recorder::Event &e : rig.m_report.Of('p'))
        bar.append(e.value);
    QList<int> expectedBar{0};
    for (int k = 0; k < BLOCK_COUNT; ++k)
        expectedBar.append(k * 100 / BLOCK_COUNT);
    QCOMPARE(bar, expectedBar);
    QCOMPARE(rig.m_transfer.Progress(), 99);

    // Each block leaves as one write on the tick after the one that built it.
    const auto statuses = rig.m_report.Of('s');
    const qsizetype firstBlock = statuses.size() - 1 - BLOCK_COUNT;
    for (int k = 0; k < BLOCK_COUNT; ++k)
        QCOMPARE(rig.m_writes[k + 1].tick, statuses[firstBlock + k].tick + 1);
    // The handshake leaves on the tick after the start byte was found.
    QCOMPARE(rig.m_writes.first().tick, startAt + 1);
    // Success is declared on the tick the last acknowledgement is found.
    QCOMPARE(finished.first().tick, rig.m_writes.last().tick + ackDelay);
    QCOMPARE(statuses.last().tick, finished.first().tick);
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
    QVERIFY(rig.Start());
    rig.FeedBefore(3, kStx);
    rig.RunTo(10);
    QCOMPARE(rig.m_writes.size(), 1);
    QCOMPARE(rig.m_writes.first().tick, quint64(4));
    QCOMPARE(rig.m_writes.first().bytes, Bytes({2, reg, 3}));
}

void TestTransfer::ackBehindStartByte()
{
    // The device's start byte and an acknowledgement arrive together: the
    // acknowledgement counts for the handshake frame on its first poll.
    Rig rig;
    QVERIFY(rig.Start());
    rig.FeedBefore(20, kStx + kAck);
    rig.RunTo(20);
    QCOMPARE(rig.m_transfer.State(), TransferState::WaitStartAck);
    rig.RunTo(21);
    QCOMPARE(rig.m_writes.size(), 1);
    QCOMPARE(rig.m_transfer.State(), TransferState::SendBlock);
    rig.RunTo(23);
    QCOMPARE(rig.StatusTick(Programming(0)), quint64(22));
    QCOMPARE(rig.m_writes.size(), 2);
    QCOMPARE(rig.m_writes.last().tick, quint64(23));
    QCOMPARE(rig.m_writes.last().bytes, rig.Block(0));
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
    QVERIFY(rig.Start());
    rig.FeedBefore(2, kStx); // handshake queued 2, sent 3
    rig.FeedBefore(4, kAck); // found 4; block 0 built 5, sent 6
    rig.RunTo(6);
    QCOMPARE(rig.m_writes.size(), 2);
    const quint64 sent0 = rig.m_writes.last().tick;
    QCOMPARE(sent0, quint64(6));
    for (qsizetype i = 0; i < at.size(); ++i)
        rig.FeedBefore(sent0 + at[i], bytes[i]);

    rig.RunTo(sent0 + 30000);
    // Block 1 was built on sent0 + 2 and sent once; nothing acknowledged it.
    QCOMPARE(rig.StatusTick(Programming(0), 1), sent0 + 2);
    QCOMPARE(rig.m_writes.size(), 3);
    QCOMPARE(rig.m_writes.last().bytes, rig.Block(1));
    QCOMPARE(rig.m_transfer.Block(), 1);
    const auto finished = rig.m_report.Of('f');
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.first().value, 0);
    QCOMPARE(finished.first().tick, sent0 + 2 + 10000);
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
    QVERIFY(rig.Start());
    rig.FeedBefore(2, kStx);
    rig.FeedBefore(4, kAck);
    rig.RunTo(6);
    QCOMPARE(rig.m_writes.size(), 2);
    const quint64 sent0 = rig.m_writes.last().tick;
    for (qsizetype i = 0; i < at.size(); ++i)
        rig.FeedBefore(sent0 + at[i], bytes[i]);
    rig.RunTo(sent0 + complete + 2);

    QVERIFY(!rig.m_transfer.IsFinished());
    QCOMPARE(rig.m_transfer.Block(), 1);
    QCOMPARE(rig.StatusTick(Programming(0), 1), sent0 + complete + 1);
    QCOMPARE(rig.m_writes.size(), 3);
    QCOMPARE(rig.m_writes.last().tick, sent0 + complete + 2);
}

void TestTransfer::abortSendsNothingMore()
{
    Rig rig;
    QVERIFY(rig.Start());
    rig.FeedBefore(2, kStx);
    rig.FeedBefore(4, kAck);
    rig.RunTo(5); // block 0 built and queued, not yet sent
    QCOMPARE(rig.m_transfer.QueuedBytes(), BLOCK_SIZE);
    const qsizetype writes = rig.m_writes.size();

    rig.m_transfer.Abort();
    QVERIFY(rig.m_transfer.IsFinished());
    QVERIFY(!rig.m_transfer.Outcome().Ok());
    QCOMPARE(rig.m_transfer.QueuedBytes(), 0);
    rig.FeedBefore(6, kAck);
    for (int i = 0; i < 20; ++i)
        rig.Tick();
    QCOMPARE(rig.m_writes.size(), writes);
    QVERIFY(rig.m_report.Of('f').isEmpty()); // no result box on abort
    QCOMPARE(rig.m_transfer.TickCount(), quint64(5));
}

void TestTransfer::queueRefusesWhatDoesNotFit()
{
    Rig rig;
    QVERIFY(rig.Start());
    CTransfer &t = rig.m_transfer;

    QVERIFY(!t.QueueTx(QByteArray(TX_QUEUE_SIZE + 1, 'x')));
    QCOMPARE(t.QueuedBytes(), 0);

    QByteArray first(9000, Qt::Uninitialized);
    for (int i = 0; i < first.size(); ++i)
        first[i] = static_cast<char>(i % 256);
    QVERIFY(t.QueueTx(first));
    QVERIFY(!t.QueueTx(QByteArray(1001, 'y')));
    QCOMPARE(t.QueuedBytes(), 9000);
    QVERIFY(t.QueueTx(QByteArray(1000, '\0'))); // exactly full
    QCOMPARE(t.QueuedBytes(), TX_QUEUE_SIZE);
    QVERIFY(!t.QueueTx(QByteArray(1, 'z')));
    QVERIFY(t.QueueTx(QByteArray())); // nothing always fits

    // What was refused never reaches the wire; what was accepted is intact.
    t.FlushTx(0);
    QCOMPARE(rig.m_port->Writes().size(), 1);
    QCOMPARE(rig.m_port->Writes().first(), first + QByteArray(1000, '\0'));
    QCOMPARE(t.QueuedBytes(), 0);
}

void TestTransfer::flushTakesFromTheFront()
{
    Rig rig;
    QVERIFY(rig.Start());
    CTransfer &t = rig.m_transfer;

    t.FlushTx(0); // empty queue: no write at all
    QVERIFY(rig.m_port->Writes().isEmpty());

    QVERIFY(t.QueueTx(QByteArray("\0abc", 4)));
    QVERIFY(t.QueueTx("defgh"));
    t.FlushTx(3);
    QCOMPARE(t.QueuedBytes(), 6);
    t.FlushTx(100); // more than queued: everything left
    QCOMPARE(t.QueuedBytes(), 0);
    QVERIFY(t.QueueTx("ij"));
    t.FlushTx(0);

    QCOMPARE(rig.m_port->Writes(),
             (QList<QByteArray>{QByteArray("\0ab", 3), "cdefgh", "ij"}));
}

QTEST_GUILESS_MAIN(TestTransfer)
#include "tst_transfer.moc"
