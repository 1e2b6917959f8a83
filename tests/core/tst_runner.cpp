// The runner as front ends use it: how each transfer ends (the outcome, in
// types and in words), that the end is reported once with the timer
// stopped, and that the image is fixed once the transfer has started.

#include "memorytransfer.h"
#include "testimage.h"

#include "core/transferrunner.h"
#include "core/upgradefile.h"
#include "core/upgradeload.h"
#include "core/usertext.h"

#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace Protocol;

Q_DECLARE_METATYPE(TransferCause)

namespace {

// How a transfer is made to end.
enum class End {
    Ok,              // the device answers everything
    NoStartByte,     // the device never sends its start byte
    NoHandshakeAck,  // it does not acknowledge the handshake
    NoAckBlock5,     // it does not acknowledge block 5
    PortGoneBlock2,  // block 2 unanswered, then the port goes before tick 20
    StopBlock2,      // block 2 unanswered, then the user stops before tick 20
    PortUnavailable, // the port refuses to open
    NoAckBlock0,     // it does not acknowledge the first block
    StopBeforeBlock0,     // the user stops once the handshake is acknowledged, before block 0 goes out
    PortGoneBeforeBlock0, // the port goes while block 0 waits to go out
};

// A runner on an in-memory port with a device that answers at once but
// for what the way of ending asks.
struct Bench : CMemoryTransfer {
    explicit Bench(End end)
    {
        SetJob(0x3A, SharedImage(MakeImage(IMAGE_BYTES_SENT)));
        if (end != End::NoStartByte)
            device.AnswerPrompt();
        device.AnswerFrames();
        switch (end) {
        case End::NoHandshakeAck:
            device.Withhold(0);
            break;
        case End::NoAckBlock5:
            device.Withhold(5 + 1);
            break;
        case End::NoAckBlock0:
            device.Withhold(0 + 1);
            break;
        case End::PortGoneBlock2:
        case End::StopBlock2:
            device.Withhold(2 + 1);
            break;
        case End::PortUnavailable:
            port->RefuseOpen({PortFailure::Busy, QStringLiteral("Device or resource busy")});
            break;
        default:
            break;
        }
    }
};

} // namespace

class TestRunner : public QObject
{
    Q_OBJECT

private slots:
    void outcome_data();
    void outcome();
    void finishedOnceWithTimerStopped_data();
    void finishedOnceWithTimerStopped();
    void fileChangedDuringTransfer_data();
    void fileChangedDuringTransfer();
};

void TestRunner::outcome_data()
{
    QTest::addColumn<int>("end");
    QTest::addColumn<TransferCause>("cause");
    QTest::addColumn<int>("block");
    QTest::addColumn<quint64>("ticks");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("written"); // a block went out: the device may hold part of the image
    QTest::addColumn<QString>("phases"); // those reached: wait, handshake, blocks

    // With answers at once the start byte is found on tick 2, the handshake
    // leaves and is acknowledged on tick 3, and block k is built on tick
    // 4 + 2k and acknowledged on the next. A wait is 5000 ticks for the
    // start byte and 10000 for an acknowledgement.
    QTest::newRow("upgrade OK") << int(End::Ok) << TransferCause::Ok << 128 << quint64(259)
                                << "all 128 blocks acknowledged" << "ok" << true << "wait handshake blocks";
    QTest::newRow("no start byte after every prompt")
        << int(End::NoStartByte) << TransferCause::NoStartByte << 0 << quint64(6 * 5001)
        << "no start byte from the device after 6 prompts of 50 s each" << "no-start-byte" << false << "wait";
    QTest::newRow("no acknowledgement of the handshake")
        << int(End::NoHandshakeAck) << TransferCause::NoHandshakeAck << 0 << quint64(2 + 10000)
        << "no acknowledgement of the handshake within 100 s" << "no-handshake-ack" << false << "wait handshake";
    QTest::newRow("no acknowledgement of block 5")
        << int(End::NoAckBlock5) << TransferCause::NoBlockAck << 5 << quint64(14 + 10000)
        << "no acknowledgement for block 6 of 128 within 100 s" << "no-block-ack" << true << "wait handshake blocks";
    // The first block went out, whatever the device made of it.
    QTest::newRow("no acknowledgement of block 0")
        << int(End::NoAckBlock0) << TransferCause::NoBlockAck << 0 << quint64(4 + 10000)
        << "no acknowledgement for block 1 of 128 within 100 s" << "no-block-ack" << true << "wait handshake blocks";
    // Seen at the end of tick 20, failed on tick 21.
    QTest::newRow("the port has gone")
        << int(End::PortGoneBlock2) << TransferCause::PortGone << 2 << quint64(21)
        << "the port has gone (cable pulled or device hung up) after 2 of 128 blocks" << "port-gone" << true
        << "wait handshake blocks";
    // Block 0 is built on tick 4 and would go out at the start of tick 5.
    QTest::newRow("the port gone before block 0 went out")
        << int(End::PortGoneBeforeBlock0) << TransferCause::PortGone << 0 << quint64(5)
        << "the port has gone (cable pulled or device hung up) after 0 of 128 blocks" << "port-gone" << false
        << "wait handshake blocks";
    QTest::newRow("stopped by the user")
        << int(End::StopBlock2) << TransferCause::Interrupted << 2 << quint64(19)
        << "stopped by the user after 2 of 128 blocks" << "interrupted" << true << "wait handshake blocks";
    QTest::newRow("stopped before block 0 went out")
        << int(End::StopBeforeBlock0) << TransferCause::Interrupted << 0 << quint64(4)
        << "stopped by the user after 0 of 128 blocks" << "interrupted" << false << "wait handshake blocks";
    QTest::newRow("port unavailable at the start")
        << int(End::PortUnavailable) << TransferCause::PortUnavailable << 0 << quint64(0)
        << "the port could not be opened; nothing was sent" << "port-unavailable" << false << "";
}

void TestRunner::outcome()
{
    QFETCH(int, end);
    QFETCH(TransferCause, cause);
    QFETCH(int, block);
    QFETCH(quint64, ticks);
    QFETCH(QString, words);
    QFETCH(QString, key);
    QFETCH(bool, written);
    QFETCH(QString, phases);

    Bench bench {End(end)};
    if (End(end) == End::PortGoneBlock2)
        bench.device.Before(20, [&] { bench.port->Fail(); });
    if (End(end) == End::StopBlock2)
        bench.device.Before(20, [&] { bench.runner.Stop(); });
    if (End(end) == End::PortGoneBeforeBlock0)
        bench.device.Before(4, [&] { bench.port->Fail(); });
    if (End(end) == End::StopBeforeBlock0)
        bench.device.Before(5, [&] { bench.runner.Stop(); });

    QCOMPARE(bench.runner.Open(), End(end) != End::PortUnavailable);
    bench.device.RunTo(40000);

    QVERIFY(bench.runner.IsFinished());
    QCOMPARE(bench.report.Outcomes().size(), 1);
    const TransferOutcome outcome = bench.report.Outcomes().first();
    QCOMPARE(outcome.cause, cause);
    QCOMPARE(outcome.block, block);
    QCOMPARE(outcome.ticks, ticks);
    QCOMPARE(outcome.Ok(), cause == TransferCause::Ok);
    // The runner holds the same account afterwards.
    QCOMPARE(bench.runner.Outcome().cause, cause);
    QCOMPARE(bench.runner.Outcome().ticks, ticks);
    // What the command line says about it.
    QCOMPARE(UserText::Cause(outcome), words);
    QCOMPARE(UserText::CauseKey(outcome.cause), key);
    QCOMPARE(UserText::Result(outcome.Ok()),
             outcome.Ok() ? QStringLiteral("Quorvel upgrade OK") : QStringLiteral("Quorvel upgrade failed"));
    // What the device got, and the phases the attempt reached.
    QCOMPARE(outcome.written, written);
    QCOMPARE(bench.runner.Outcome().written, written);
    const PhaseTimes times = bench.runner.Phases();
    QStringList reached;
    for (const auto &[name, ms] : {std::pair {"wait", times.waitMs}, std::pair {"handshake", times.handshakeMs},
                                   std::pair {"blocks", times.blocksMs}}) {
        if (ms >= 0)
            reached << QLatin1String(name);
    }
    QCOMPARE(reached.join(QLatin1Char(' ')), phases);
}

void TestRunner::finishedOnceWithTimerStopped_data()
{
    QTest::addColumn<int>("end");
    QTest::newRow("upgrade OK") << int(End::Ok);
    QTest::newRow("no acknowledgement of the handshake") << int(End::NoHandshakeAck);
    QTest::newRow("the port has gone") << int(End::PortGoneBlock2);
    QTest::newRow("stopped by the user") << int(End::StopBlock2);
    QTest::newRow("port unavailable") << int(End::PortUnavailable);
}

void TestRunner::finishedOnceWithTimerStopped()
{
    // The runner's own timer, ticks back to back: finished() comes once,
    // with the timer already stopped, so a receiver may run a nested event
    // loop (a message box) without another tick running under it.
    QFETCH(int, end);
    Bench bench {End(end)};
    bench.runner.SetTickInterval(0);
    QEventLoop loop;
    QObject::connect(&bench.runner, &CTransferRunner::finished, &loop, [&] {
        QCOMPARE(bench.runner.Timer().isActive(), false);
        QTimer::singleShot(50, &loop, &QEventLoop::quit); // room for a stray tick to show
    });
    QObject::connect(&bench.runner, &CTransferRunner::progressChanged, &loop, [&](int block) {
        if (block != 2)
            return;
        if (End(end) == End::PortGoneBlock2)
            bench.port->Fail();
        if (End(end) == End::StopBlock2) // as the user does: from outside a tick
            QTimer::singleShot(0, &bench.runner, [&] { bench.runner.Stop(); });
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);

    const bool started = bench.runner.Start();
    QCOMPARE(started, End(end) != End::PortUnavailable);
    if (started)
        loop.exec();

    QCOMPARE(bench.report.Of(CRecorder::Finished).size(), 1);
    QVERIFY(!bench.report.Of(CRecorder::Finished).first().timerActive);
    QVERIFY(!bench.runner.Timer().isActive());
    QCOMPARE(bench.runner.Transfer().TickCount(), bench.runner.Outcome().ticks);
    // Nothing comes after the end.
    QCOMPARE(bench.report.Events().last().kind, CRecorder::Finished);
}

void TestRunner::fileChangedDuringTransfer_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("deleted") << QStringLiteral("delete");
    QTest::newRow("overwritten in place") << QStringLiteral("overwrite");
    QTest::newRow("truncated to nothing") << QStringLiteral("truncate");
    QTest::newRow("replaced by rename") << QStringLiteral("rename");
}

void TestRunner::fileChangedDuringTransfer()
{
    // The file is read whole before the transfer starts: what happens to it
    // afterwards does not reach the device.
    QFETCH(QString, change);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("upgrade.img"));
    const QByteArray original = MakeImage(kFullImageSize, "3A", 1);
    const QByteArray other = MakeImage(kFullImageSize, "5C", 99);
    QVERIFY(WriteFile(path, original));

    Bench bench(End::Ok);
    const CTransfer &transfer = bench.runner.Transfer();
    const UpgradeLoad load = LoadUpgrade(path);
    QVERIFY(load.ok);
    bench.runner.SetJob(load.Job(0, QStringLiteral("mem")));
    QVERIFY(bench.runner.Open());
    bench.device.RunUntil([&] { return transfer.Block() == BLOCK_COUNT / 2; });
    QCOMPARE(transfer.Block(), BLOCK_COUNT / 2);

    if (change == QLatin1String("delete")) {
        QVERIFY(QFile::remove(path));
    } else if (change == QLatin1String("overwrite")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite)); // same inode, no truncation
        QCOMPARE(file.write(other), other.size());
    } else if (change == QLatin1String("truncate")) {
        QVERIFY(QFile::resize(path, 0));
    } else {
        const QString fresh = path + QStringLiteral(".new");
        QVERIFY(WriteFile(fresh, other));
        QCOMPARE(std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()), 0);
    }
    bench.device.RunTo(100000);

    QCOMPARE(bench.report.Outcomes().size(), 1);
    QCOMPARE(bench.report.Outcomes().first().cause, TransferCause::Ok);
    const QList<QByteArray> &writes = bench.port->Writes();
    QCOMPARE(writes.size(), 1 + BLOCK_COUNT);
    QCOMPARE(writes.first(), QByteArray("\x02\x3A\x03", 3));
    QCOMPARE(bench.port->Written().mid(3), original.left(IMAGE_BYTES_SENT));
}

QTEST_GUILESS_MAIN(TestRunner)
#include "tst_runner.moc"
