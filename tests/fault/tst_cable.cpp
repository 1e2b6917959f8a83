// A pulled cable: the device end goes away in the middle of a transfer. The
// engine, the wizard and the command line must end the transfer as failed,
// without crashing and without spinning the processor on a dead port.

#include "faultsupport.h"

#include "lib/upgradefile.h"
#include "serial/memorydevice.h"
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

#include <memory>

using namespace Protocol;

namespace {

const QString kPort = QStringLiteral("ttyMEM0");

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

} // namespace

class TestCable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void linkStaysQuietAfterHangUp();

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

void TestCable::linkStaysQuietAfterHangUp()
{
    // A transfer on a real pseudo-terminal, ticked from the event loop as the
    // front ends do, with the simulator hanging up after block 2. Afterwards
    // the port stays open (as behind the result box) while the loop runs on.
    Sim sim({QStringLiteral("--power-on-delay"), QStringLiteral("0.05"),
             QStringLiteral("--hangup-after"), QStringLiteral("2"),
             QStringLiteral("--timeout"), QStringLiteral("60")});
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

    QElapsedTimer clock;
    clock.start();
    while (sim.Process().state() != QProcess::NotRunning && clock.elapsed() < 30000)
        QTest::qWait(20);
    QVERIFY2(sim.Finish(1000), "the simulator did not hang up");
    QVERIFY2(sim.Err().contains(QStringLiteral("hanging up")), qPrintable(sim.Err()));

    const double cpu = CpuPercentWhileIdle(2000);
    qInfo("after the hang-up: %.1f %% CPU, port failed %d, finished %d ok %d, block %d, tick %llu",
          cpu, transfer.Uart().PortFailed(), transfer.IsFinished(), transfer.Succeeded(),
          transfer.Block(), static_cast<unsigned long long>(transfer.TickCount()));
    QVERIFY2(cpu < kIdleCpuPercent, qPrintable(QStringLiteral("%1 % CPU").arg(cpu)));
}

QTEST_GUILESS_MAIN(TestCable)
#include "tst_cable.moc"
