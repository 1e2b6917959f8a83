// A pulled cable: the device end goes away in the middle of a transfer. The
// engine, the wizard and the command line must end the transfer as failed,
// without crashing and without spinning the processor on a dead port.

#include "faultsupport.h"

#include "lib/upgradefile.h"
#include "transfer/protocol.h"
#include "transfer/transfer.h"

#ifdef PELAGOR_HAVE_WIZARD
#include "gui/messagebox.h"
#include "progress/progress.h"
#endif

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

#include <sys/resource.h>

using namespace Protocol;

namespace {

// Runs the event loop for ms milliseconds; the share of one processor this
// process used meanwhile, in percent.
double CpuPercentWhileIdle(int ms)
{
    const double cpu0 = ProcessCpuMs();
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return (ProcessCpuMs() - cpu0) * 100.0 / static_cast<double>(clock.elapsed());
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
bool PullCable(Sim &sim, Pull pull, const std::function<bool()> &ready)
{
    QElapsedTimer clock;
    clock.start();
    if (pull == Pull::HangUpAfterAck) {
        while (sim.Process().state() != QProcess::NotRunning && clock.elapsed() < 30000)
            QTest::qWait(10);
        return sim.Finish(1000) && sim.Err().contains(QStringLiteral("hanging up"));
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
#ifdef PELAGOR_HAVE_WIZARD
    void wizardOnDeadPort_data() { AddPullRows(); }
    void wizardOnDeadPort();
#endif
    void commandLineOnDeadPort_data() { AddPullRows(); }
    void commandLineOnDeadPort();

private:
    QTemporaryDir m_dir;
    QString m_strImage;
};

void TestCable::init()
{
    QVERIFY(m_dir.isValid());
    m_strImage = m_dir.filePath(QStringLiteral("demo.img"));
    if (!QFile::exists(m_strImage))
        QCOMPARE(QProcess::execute(QStringLiteral(QUORVEL_SIM),
                                   {QStringLiteral("--write-image"), m_strImage}), 0);
}

void TestCable::engineOnDeadPort()
{
    // The engine on a real pseudo-terminal, ticked from the event loop as the
    // front ends do. Once the device end is gone the link says so, the
    // process idles while the port is still held, and the transfer fails
    // when its wait runs out (ticked fast here: waits are tick counts).
    QFETCH(int, pullKind);
    const Pull pull = static_cast<Pull>(pullKind);
    Sim sim(SimArgs(pull));
    QVERIFY(sim.ok());
    RecordingReport report;
    CTransfer transfer(&report);
    transfer.m_strDevice = sim.Path();
    QVERIFY(UpgradeFile::Load(m_strImage, transfer.m_image.get(), transfer.m_nReg).ok);
    QVERIFY(transfer.Start());
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(TICK_MS);
    QObject::connect(&timer, &QTimer::timeout, [&] { transfer.Tick(); });
    timer.start();

    const int waitState = pull == Pull::KillBeforeStart ? CTransfer::STATE_WAIT_START
                                                        : CTransfer::STATE_WAIT_BLOCK_ACK;
    QVERIFY2(PullCable(sim, pull, [&] {
                 return transfer.State() == waitState && (pull == Pull::KillBeforeStart || transfer.Block() == 2);
             }),
             qPrintable(sim.Err()));
    QTRY_VERIFY_WITH_TIMEOUT(transfer.Uart().PortFailed(), 2000);

    const double cpu = CpuPercentWhileIdle(2000);
    QVERIFY2(cpu < kIdleCpuPercent, qPrintable(QStringLiteral("%1 % CPU after the cable was pulled").arg(cpu)));
    QVERIFY(!transfer.Succeeded());

    timer.stop();
    // A block's wait is 2 units; the start byte's is up to six of one unit,
    // each reopened by a prompt tick.
    const quint64 limit = transfer.TickCount()
        + (pull == Pull::KillBeforeStart ? (RETRY_COUNT + 1) * (TIMEOUT_UNIT + 1) : 2 * TIMEOUT_UNIT + 1);
    while (!transfer.IsFinished() && transfer.TickCount() < limit)
        transfer.Tick();
    QVERIFY(transfer.IsFinished());
    QCOMPARE(report.m_nFinished, 1);
    QVERIFY(!report.m_bOk);
}

#ifdef PELAGOR_HAVE_WIZARD
void TestCable::wizardOnDeadPort()
{
    // The wizard's transfer dialog after the cable is pulled: no crash, no
    // busy loop, the wait still running down towards "Quorvel upgrade
    // failed" (100 s at 10 ms a tick, too long to sit out here; the engine
    // case above runs a wait out), and Esc still ends it at once.
    QFETCH(int, pullKind);
    const Pull pull = static_cast<Pull>(pullKind);
    Sim sim(SimArgs(pull));
    QVERIFY(sim.ok());
    QList<BoxRequest> boxes;
    const MessageBoxes::Hook old = MessageBoxes::SetHook([&](const BoxRequest &box) { boxes.append(box); });

    CProgress dlg;
    dlg.m_strDevice = sim.Path();
    QVERIFY(UpgradeFile::Load(m_strImage, dlg.m_image, dlg.m_nReg).ok);
    const CTransfer &transfer = dlg.Transfer();
    const int waitState = pull == Pull::KillBeforeStart ? CTransfer::STATE_WAIT_START
                                                        : CTransfer::STATE_WAIT_BLOCK_ACK;
    bool pulled = false;
    double cpu = -1;
    int timeoutBefore = 0;
    int timeoutAfter = 0;
    QTimer::singleShot(0, &dlg, [&] {
        pulled = PullCable(sim, pull, [&] {
            return transfer.State() == waitState && (pull == Pull::KillBeforeStart || transfer.Block() == 2);
        });
        QTest::qWait(300); // the link notices on its next reads
        timeoutBefore = transfer.Timeout();
        cpu = CpuPercentWhileIdle(2000);
        timeoutAfter = transfer.Timeout();
        if (dlg.isVisible() && !transfer.IsFinished())
            dlg.reject();
    });
    const int result = dlg.exec();
    MessageBoxes::SetHook(old);

    QVERIFY2(pulled, qPrintable(sim.Err()));
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY2(cpu >= 0 && cpu < kIdleCpuPercent, qPrintable(QStringLiteral("%1 % CPU after the cable was pulled").arg(cpu)));
    QVERIFY(!transfer.Succeeded());
    if (boxes.isEmpty()) {
        // Still inside its wait, and counting down.
        QVERIFY(timeoutAfter > 0);
        QVERIFY2(timeoutAfter < timeoutBefore - 50,
                 qPrintable(QStringLiteral("wait %1 -> %2").arg(timeoutBefore).arg(timeoutAfter)));
    } else {
        // Ended at once: then only with the failure box.
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, QStringLiteral("Quorvel upgrade failed"));
        QCOMPARE(boxes.first().caption, QStringLiteral("Error"));
    }
}
#endif

void TestCable::commandLineOnDeadPort()
{
    // pelagor-cli at its normal 10 ms tick: it ends soon after the device
    // end goes away, says "Quorvel upgrade failed" and exits with 1, and
    // uses little processor time meanwhile.
#ifndef PELAGOR_CLI
    QSKIP("pelagor-cli is not built");
#else
    QFETCH(int, pullKind);
    const Pull pull = static_cast<Pull>(pullKind);
    Sim sim(SimArgs(pull));
    QVERIFY(sim.ok());
    rusage before {};
    ::getrusage(RUSAGE_CHILDREN, &before);
    QElapsedTimer wall;
    wall.start();
    QProcess cli;
    cli.start(QStringLiteral(PELAGOR_CLI), {QStringLiteral("--tick-ms"), QStringLiteral("10"),
                                            QStringLiteral("--trace"), QStringLiteral("-p"), sim.Path(), m_strImage});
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
             qPrintable(sim.Err() + QString::fromLocal8Bit(trace)));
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
#endif
}

#ifdef PELAGOR_HAVE_WIZARD
QTEST_MAIN(TestCable)
#else
QTEST_GUILESS_MAIN(TestCable)
#endif
#include "tst_cable.moc"
