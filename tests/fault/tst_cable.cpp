// A pulled cable: the device end goes away in the middle of a transfer. The
// engine, the wizard and the command line must end the transfer as failed,
// without crashing and without spinning the processor on a dead port.

#include "boxrecorder.h"
#include "busymeter.h"
#include "programs.h"
#include "recorder.h"
#include "testimage.h"

#include "wizard/messagebox.h"
#include "wizard/progress.h"
#include "core/transferrunner.h"
#include "core/upgradefile.h"
#include "core/upgradeload.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <functional>

#include <sys/resource.h>

using namespace Protocol;

namespace {

// Runs the event loop for a while; how busy this process kept a processor
// meanwhile, in percent (see CBusyMeter: the machine's load does not count).
double BusyPercentWhileIdle()
{
    CBusyMeter meter;
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    return meter.Percent();
}

// Upper bound for "not spinning": a 10 ms tick costs well under 1 %; a loop
// woken by a dead descriptor without pause costs close to 100 %.
constexpr double kIdleCpuPercent = 25.0;

// How the device end goes away.
enum class Pull {
    HangUpAfterAck, // the simulator acknowledges block 2, then closes its end
    KillInAckWait,  // the simulator withholds block 2's acknowledgement and is killed
    KillBeforeStart // the simulator never sends its start byte and is killed
};

QStringList SimArgs(Pull pull)
{
    QStringList args {QStringLiteral("--power-on-delay"), QStringLiteral("0.05"),
                      QStringLiteral("--timeout"), QStringLiteral("60")};
    switch (pull) {
    case Pull::HangUpAfterAck:
        return args << QStringLiteral("--hangup-after") << QStringLiteral("2");
    case Pull::KillInAckWait:
        return args << QStringLiteral("--no-ack") << QStringLiteral("2");
    case Pull::KillBeforeStart:
        return args << QStringLiteral("--no-start");
    }
    return args;
}

// Waits (running the event loop) until the device end is gone: the simulator
// hung up by itself, or was killed once ready() said the host is waiting.
bool PullCable(CSimProcess &sim, Pull pull, const std::function<bool()> &ready)
{
    QElapsedTimer clock;
    clock.start();
    if (pull == Pull::HangUpAfterAck) {
        while (sim.Process().state() != QProcess::NotRunning && clock.elapsed() < 30000)
            QTest::qWait(10);
        return sim.Finish(1000) && sim.Err().contains("hanging up");
    }
    while (!ready() && clock.elapsed() < 30000)
        QTest::qWait(10);
    if (!ready())
        return false;
    QTest::qWait(200); // well inside the wait
    sim.Process().kill();
    return sim.Finish(5000);
}

void AddPullRows()
{
    QTest::addColumn<int>("pullKind");
    QTest::newRow("hangs up after an acknowledgement") << int(Pull::HangUpAfterAck);
    QTest::newRow("killed while the host waits for an acknowledgement") << int(Pull::KillInAckWait);
    QTest::newRow("killed before its start byte") << int(Pull::KillBeforeStart);
}

} // namespace

class TestCable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void engineOnDeadPort_data() { AddPullRows(); }
    void engineOnDeadPort();
    void wizardOnDeadPort_data() { AddPullRows(); }
    void wizardOnDeadPort();
    void commandLineOnDeadPort_data() { AddPullRows(); }
    void commandLineOnDeadPort();

private:
    QTemporaryDir m_dir;
    QString m_strImage;
};

void TestCable::init()
{
    QVERIFY(m_dir.isValid());
    m_strImage = m_dir.filePath(QStringLiteral("cable.img"));
    if (!QFile::exists(m_strImage))
        QVERIFY(WriteFile(m_strImage, MakeImage(kFullImageSize, "3A")));
}

void TestCable::engineOnDeadPort()
{
    // The engine on a real pseudo-terminal, ticked by the runner's own timer
    // as in the front ends. Once the device end is gone the link says so,
    // the transfer fails within a few ticks instead of waiting out its wait,
    // and the process idles while the dead port's object is still held.
    QFETCH(int, pullKind);
    const Pull pull = static_cast<Pull>(pullKind);
    CSimProcess sim;
    QVERIFY(sim.Start(SimArgs(pull)));
    CTransferRunner runner;
    CRecorder report(runner);
    const CTransfer &transfer = runner.Transfer();
    const UpgradeLoad load = LoadUpgrade(m_strImage);
    QVERIFY(load.ok);
    runner.SetJob(load.Job(0, sim.Device()));
    QVERIFY(runner.Start());

    const TransferState waitState = pull == Pull::KillBeforeStart ? TransferState::WaitStart
                                                        : TransferState::WaitBlockAck;
    QVERIFY2(PullCable(sim, pull, [&] {
                 return transfer.State() == waitState && (pull == Pull::KillBeforeStart || transfer.Block() == 2);
             }),
             sim.Err().constData());
    QTRY_VERIFY_WITH_TIMEOUT(runner.IsFinished(), 2000);
    QVERIFY(transfer.Uart().PortFailed());
    QCOMPARE(report.Outcomes().size(), 1);
    QCOMPARE(report.Outcomes().first().cause, TransferCause::PortGone);
    QVERIFY(transfer.Timeout() > 0); // well before its wait ran out

    const double busy = BusyPercentWhileIdle();
    QVERIFY2(busy < kIdleCpuPercent, qPrintable(QStringLiteral("%1 % CPU after the cable was pulled").arg(busy)));
}

void TestCable::wizardOnDeadPort()
{
    // The wizard's transfer dialog after the cable is pulled: it shows
    // "Quorvel upgrade failed" within a few ticks, and while that box is open
    // (the dead port's object still held) the process idles.
    QFETCH(int, pullKind);
    const Pull pull = static_cast<Pull>(pullKind);
    CSimProcess sim;
    QVERIFY(sim.Start(SimArgs(pull)));
    QElapsedTimer clock;
    clock.start();
    BoxRecorder recorder;
    const QList<BoxRequest> &boxes = recorder.Boxes();
    qint64 boxAt = -1;
    double cpuBehindBox = -1;
    recorder.OnBox([&](const BoxRequest &) {
        boxAt = clock.elapsed();
        cpuBehindBox = BusyPercentWhileIdle(); // as a real box's own loop would run
    });

    CProgress dlg;
    dlg.m_strDevice = sim.Device();
    QVERIFY(UpgradeFile::Load(m_strImage, dlg.m_image, dlg.m_nReg).ok);
    const CTransfer &transfer = dlg.Session().Runner().Transfer();
    const TransferState waitState = pull == Pull::KillBeforeStart ? TransferState::WaitStart
                                                        : TransferState::WaitBlockAck;
    bool pulled = false;
    qint64 pulledAt = -1;
    QTimer::singleShot(0, &dlg, [&] {
        pulled = PullCable(sim, pull, [&] {
            return transfer.State() == waitState && (pull == Pull::KillBeforeStart || transfer.Block() == 2);
        });
        pulledAt = clock.elapsed();
        while (boxes.isEmpty() && clock.elapsed() < pulledAt + 5000)
            QTest::qWait(10);
        if (dlg.isVisible() && !transfer.IsFinished())
            dlg.reject(); // Esc, so that a failing case still ends
    });
    const int result = dlg.exec();

    QVERIFY2(pulled, sim.Err().constData());
    QCOMPARE(result, int(QDialog::Rejected));
    QCOMPARE(transfer.Outcome().cause, TransferCause::PortGone);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text, QStringLiteral("Quorvel upgrade failed"));
    QCOMPARE(boxes.first().caption, QStringLiteral("Error"));
    QCOMPARE(boxes.first().icon, QMessageBox::Critical);
    QVERIFY2(boxAt - pulledAt < 1000, qPrintable(QStringLiteral("box %1 ms after the pull").arg(boxAt - pulledAt)));
    QVERIFY2(cpuBehindBox >= 0 && cpuBehindBox < kIdleCpuPercent,
             qPrintable(QStringLiteral("%1 % CPU behind the result box").arg(cpuBehindBox)));
}

void TestCable::commandLineOnDeadPort()
{
    // pelagor-cli at its normal 10 ms tick: it ends soon after the device
    // end goes away, says "Quorvel upgrade failed" and exits with 1, and
    // uses little processor time meanwhile.
    QFETCH(int, pullKind);
    const Pull pull = static_cast<Pull>(pullKind);
    CSimProcess sim;
    QVERIFY(sim.Start(SimArgs(pull)));
    rusage before {};
    ::getrusage(RUSAGE_CHILDREN, &before);
    QElapsedTimer wall;
    wall.start();
    QProcess cli;
    cli.start(CliPath(), {QStringLiteral("--tick-ms"), QStringLiteral("10"),
                                            QStringLiteral("--trace"), QStringLiteral("-p"), sim.Device(), m_strImage});
    QVERIFY(cli.waitForStarted(5000));
    // --trace shows on stderr each frame as it goes: "> " lines.
    QByteArray out;
    QByteArray trace;
    const auto sentFrames = [&] {
        trace += cli.readAllStandardError();
        return static_cast<int>(trace.count(" > "));
    };
    QVERIFY2(PullCable(sim, pull, [&] {
                 // Before the start byte: the prompt, shown on the first tick
                 // after the port opened. Else handshake and blocks 0..2 sent.
                 out += cli.readAllStandardOutput();
                 return pull == Pull::KillBeforeStart ? out.contains("Please turn device power ON")
                                                      : sentFrames() >= 4;
             }),
             (sim.Err() + trace).constData());
    QElapsedTimer sincePull;
    sincePull.start();
    QVERIFY2(cli.state() == QProcess::NotRunning || cli.waitForFinished(10000),
             "pelagor-cli still running 10 s after the cable was pulled");
    const qint64 endedAfter = sincePull.elapsed();
    rusage after {};
    ::getrusage(RUSAGE_CHILDREN, &after);
    const double cpuMs = (after.ru_utime.tv_sec - before.ru_utime.tv_sec + after.ru_stime.tv_sec - before.ru_stime.tv_sec) * 1000.0
        + (after.ru_utime.tv_usec - before.ru_utime.tv_usec + after.ru_stime.tv_usec - before.ru_stime.tv_usec) / 1000.0;
    out += cli.readAllStandardOutput();
    QCOMPARE(cli.exitCode(), 1);
    QVERIFY2(out.endsWith("Quorvel upgrade failed\n"), out.constData());
    QVERIFY2(endedAfter < 5000, qPrintable(QStringLiteral("ended %1 ms after the pull").arg(endedAfter)));
    // Both children together (the command line and the simulator).
    QVERIFY2(cpuMs < 0.5 * static_cast<double>(wall.elapsed()) + 500,
             qPrintable(QStringLiteral("%1 ms CPU in %2 ms").arg(cpuMs).arg(wall.elapsed())));
}

QTEST_MAIN(TestCable)
#include "tst_cable.moc"
