// Hostile ports: one held by another program, and one that disappears
// just before it is opened. Either way the transfer ends before its
// first tick with the one port message, and nothing is left open. And what
// the search for a port's holders makes of lock files that name the wrong
// program, and of a process that has run out of descriptors.

#include "programs.h"
#include "pseudoterminal.h"
#include "recorder.h"
#include "testimage.h"

#include "devices/memorydevice.h"
#include "core/serial/portholders.h"
#include "core/serial/qserialdevice.h"
#include "core/transferrunner.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QSerialPort>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <functional>
#include <stdlib.h>
#include <unistd.h>

namespace {

const QString kPort = QStringLiteral("ttyMEM0");

// Passes everything to another backend; once it has made a device it runs
// a hook, so that the port can vanish before the device is opened.
class VanishingBackend final : public IPortBackend
{
public:
    VanishingBackend(IPortBackend &inner, std::function<void()> afterCreate)
        : m_inner(inner), m_afterCreate(std::move(afterCreate)) {}

    std::unique_ptr<IPortDevice> Create(const QString &name) override
    {
        std::unique_ptr<IPortDevice> device = m_inner.Create(name);
        ++m_nCreated;
        m_afterCreate();
        return device;
    }

    int m_nCreated = 0;

private:
    IPortBackend &m_inner;
    std::function<void()> m_afterCreate;
};

// The transfer could not have its port: the port message once, with the
// standard text, then the end as "port unavailable", before any tick; the
// machine does nothing afterwards. Returns why the port was refused.
PortFailure CheckRefused(CTransferRunner &runner, const CRecorder &report, const QString &device)
{
    [&] {
        const QList<CRecorder::Event> refusals = report.Of(CRecorder::Unavailable);
        QCOMPARE(refusals.size(), 1);
        QCOMPARE(refusals.first().text, QStringLiteral("Selected COM port unavailable"));
        QCOMPARE(refusals.first().device, device);
        QVERIFY(!refusals.first().status.ok());
        QVERIFY(runner.IsFinished());
        QVERIFY(!runner.Transfer().Uart().IsOpen());
        runner.Tick();
        QCOMPARE(runner.Transfer().TickCount(), quint64(0));
        QVERIFY(report.Statuses().isEmpty());
        QCOMPARE(report.Outcomes().size(), 1);
        QCOMPARE(report.Outcomes().first().cause, TransferCause::PortUnavailable);
    }();
    const QList<CRecorder::Event> refusals = report.Of(CRecorder::Unavailable);
    return refusals.isEmpty() ? PortFailure::None : refusals.first().status.failure;
}

} // namespace

class TestPortFaults : public QObject
{
    Q_OBJECT

private slots:
    void heldInMemory();
    void heldByAnotherProcess_data();
    void heldByAnotherProcess();
    void goneBeforeTheOpen_data();
    void goneBeforeTheOpen();
    void notATerminal_data();
    void notATerminal();
    void lockFileNamesItsProgramOnly_data();
    void lockFileNamesItsProgramOnly();
    void holderSearchOutOfDescriptors_data();
    void holderSearchOutOfDescriptors();
};

void TestPortFaults::heldInMemory()
{
    CMemoryBackend backend;
    const auto port = backend.Add(kPort);
    CUart other(&backend);
    QCOMPARE(other.OpenDevice(0, kPort, "115200,n,8,2"), 1);

    CTransferRunner runner(&backend);
    CRecorder report(runner);
    runner.SetJob(JobOn(kPort));
    QVERIFY(!runner.Open());
    QCOMPARE(CheckRefused(runner, report, kPort), PortFailure::Busy);
    // The holder keeps its port, untouched.
    QVERIFY(other.IsOpen());
    QVERIFY(port->IsOpen());
    QCOMPARE(port->OpenCount(), 1);
    QVERIFY(port->Writes().isEmpty());
}

void TestPortFaults::heldByAnotherProcess_data()
{
    QTest::addColumn<bool>("plain");       // a program of no kin, with a lock file of its own
    QTest::addColumn<bool>("seen");        // its descriptors show the device (not so for another user's)
    QTest::addColumn<bool>("throughLink"); // the others name it by a symlink
    QTest::newRow("pelagor-cli, same path") << false << true << false;
    QTest::newRow("pelagor-cli, through a symlink") << false << true << true;
    QTest::newRow("plain process with a lock file") << true << true << false;
    QTest::newRow("plain process known by its lock file only") << true << false << true;
}

void TestPortFaults::heldByAnotherProcess()
{
    // A real pseudo-terminal held by another program: a running pelagor-cli
    // that waits for the device, or a plain process that has it open and
    // has left a lock file as serial programs do. This process and a second
    // command line both find it busy, also under another name for the same
    // device (root passes the kernel's exclusive mode, so only the lock
    // stops it), and both name the holder with its pid.
    QFETCH(bool, plain);
    QFETCH(bool, seen);
    QFETCH(bool, throughLink);
    CPty pty;
    QVERIFY(pty.ok());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString other = pty.Path();
    if (throughLink) {
        other = dir.filePath(QStringLiteral("ttyQuorvel"));
        QVERIFY(QFile::link(pty.Path(), other));
    }
    const QString image = dir.filePath(QStringLiteral("empty.img"));
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QProcess cli;
    CDeviceOpener opener;
    QString lock;
    const auto removeLock = qScopeGuard([&lock] {
        if (!lock.isEmpty())
            QFile::remove(lock);
    });
    qint64 pid = 0;
    if (plain) {
        // Where the serial port keeps its locks: where it puts one for us.
        // It honours a lock whose second line names the program that runs
        // as its pid, as its own locks do.
        {
            QSerialPort probe(pty.Path());
            QVERIFY(probe.open(QIODevice::ReadWrite));
            lock = PortHolders::LockFile(pty.Path());
        }
        QVERIFY(!lock.isEmpty());
        QVERIFY(!QFileInfo::exists(lock));
        QVERIFY(opener.Start(seen ? pty.Path() : QStringLiteral("/dev/null"), lock));
        pid = opener.Pid();
    } else {
        cli.start(CliPath(), {QStringLiteral("-p"), pty.Path(), image});
        QVERIFY(cli.waitForStarted(5000));
        QByteArray out;
        // The prompt comes on the first tick, after the port was opened.
        QVERIFY2(ReadUntil(cli, out, "Please turn device power ON"), out.constData());
        pid = cli.processId();
    }
    const PortHolder expected {pid, plain ? QStringLiteral("sleep") : QStringLiteral("pelagor-cli")};

    CTransferRunner runner;
    CRecorder report(runner);
    runner.SetJob(JobOn(other));
    QVERIFY(!runner.Open());
    QCOMPARE(CheckRefused(runner, report, other), PortFailure::Busy);
    QCOMPARE(report.Of(CRecorder::Unavailable).first().status.holders, QList<PortHolder> {expected});

    QProcess second;
    second.start(CliPath(), {QStringLiteral("-q"), QStringLiteral("-p"), other, image});
    QVERIFY(second.waitForFinished(30000));
    const QByteArray err = second.readAllStandardError();
    QCOMPARE(second.exitCode(), 4);
    // (The warning about the empty upgrade file may come first.)
    QVERIFY2(err.contains("Selected COM port unavailable\n"), err.constData());
    const QByteArray named = QStringLiteral("%1: in use by %2 (pid %3); let it finish or end it, then try again\n")
                                 .arg(other, expected.program)
                                 .arg(expected.pid)
                                 .toLocal8Bit();
    QVERIFY2(err.contains(named), err.constData());

    // The holder was not disturbed: it still runs (and pelagor-cli stops
    // when told).
    if (plain) {
        QVERIFY(opener.IsRunning());
        return;
    }
    QCOMPARE(cli.state(), QProcess::Running);
    cli.terminate();
    QVERIFY(cli.waitForFinished(10000));
    QCOMPARE(cli.exitCode(), 130);
}

void TestPortFaults::goneBeforeTheOpen_data()
{
    QTest::addColumn<bool>("real");
    QTest::newRow("in-memory port") << false;
    QTest::newRow("pseudo-terminal") << true;
}

void TestPortFaults::goneBeforeTheOpen()
{
    QFETCH(bool, real);
    CMemoryBackend memory;
    const auto memPort = memory.Add(kPort);
    CPty pty;
    CQSerialBackend system;
    QString device = kPort;
    std::function<void()> vanish = [&] {
        memPort->RefuseOpen({PortFailure::Missing, QStringLiteral("No such file or directory")});
    };
    QTemporaryDir dir;
    if (real) {
        // The port is reached through a link, as under /dev/serial/by-id/,
        // and the link goes. (Closing the pty's master would free its number
        // for another test's pty, which the open might then find.)
        QVERIFY(pty.ok());
        QVERIFY(dir.isValid());
        device = dir.filePath(QStringLiteral("ttyQuorvel"));
        QVERIFY(QFile::link(pty.Path(), device));
        vanish = [&] { QFile::remove(device); };
    }
    VanishingBackend backend(real ? static_cast<IPortBackend &>(system) : memory, vanish);

    CTransferRunner runner(&backend);
    CRecorder report(runner);
    runner.SetJob(JobOn(device));
    QVERIFY(!runner.Open());
    QCOMPARE(backend.m_nCreated, 1);
    QCOMPARE(CheckRefused(runner, report, device), PortFailure::Missing);
    if (real) {
        QVERIFY(!QFileInfo::exists(device));
    } else {
        QCOMPARE(memPort->OpenCount(), 0);
        QVERIFY(!memPort->IsOpen());
    }
}

void TestPortFaults::notATerminal_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("regular file") << QStringLiteral("file");
    QTest::newRow("FIFO") << QStringLiteral("fifo");
    QTest::newRow("directory") << QStringLiteral("dir");
    QTest::newRow("/dev/null") << QStringLiteral("null");
}

void TestPortFaults::notATerminal()
{
    // A port setting (PELAGOR_COMn, the settings file, --port) that names
    // something other than a serial device: refused at once like a missing
    // port, without waiting and without writing into it.
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString device = dir.filePath(kind);
    const QByteArray content("left alone\n");
    if (kind == QLatin1String("file")) {
        QFile file(device);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    } else if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(device).constData(), 0600), 0);
    } else if (kind == QLatin1String("dir")) {
        QVERIFY(QDir(dir.path()).mkpath(kind));
    } else {
        device = QStringLiteral("/dev/null");
    }

    CTransferRunner runner;
    CRecorder report(runner);
    runner.SetJob(JobOn(device));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!runner.Open());
    QVERIFY(clock.elapsed() < 5000);
    CheckRefused(runner, report, device);
    if (kind == QLatin1String("file")) {
        QFile file(device);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }
}

void TestPortFaults::lockFileNamesItsProgramOnly_data()
{
    QTest::addColumn<QByteArray>("program"); // the program's name that the lock gives
    QTest::addColumn<bool>("runs");          // its pid runs (as sleep, which does not have the device open)
    QTest::addColumn<bool>("named");         // the holder is named from it
    QTest::newRow("the program under its pid") << QByteArray("sleep") << true << true;
    QTest::newRow("its pid now runs another program") << QByteArray("minicom") << true << false;
    QTest::newRow("no program's name") << QByteArray() << true << false;
    QTest::newRow("a name of control characters") << QByteArray("\x1b]0;owned\x07\x1b[2J") << true << false;
    QTest::newRow("its pid runs nothing") << QByteArray("minicom") << false << false;
}

// A lock file is anyone's to write in /run/lock, and its pid may have passed
// to another program since. It names the holder only when the program under
// that pid is the one the lock says; otherwise the busy port is put down to
// the lock file itself, which is named, with nothing from it shown.
void TestPortFaults::lockFileNamesItsProgramOnly()
{
    QFETCH(QByteArray, program);
    QFETCH(bool, runs);
    QFETCH(bool, named);
    CPty pty;
    QVERIFY(pty.ok());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString image = dir.filePath(QStringLiteral("empty.img"));
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    QString lock;
    {
        QSerialPort probe(pty.Path());
        QVERIFY(probe.open(QIODevice::ReadWrite));
        lock = PortHolders::LockFile(pty.Path());
    }
    QVERIFY(!lock.isEmpty());
    const auto removeLock = qScopeGuard([&lock] { QFile::remove(lock); });
    QProcess sleeper;
    sleeper.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    QVERIFY(sleeper.waitForStarted(5000));
    const auto stop = qScopeGuard([&sleeper] {
        sleeper.kill();
        sleeper.waitForFinished(5000);
    });
    // No pid runs beyond the kernel's largest.
    const qint64 pid = runs ? sleeper.processId() : 99999999;
    // Written on another host, as on a shared lock folder: the serial port
    // honours it, however it judges the pid.
    QFile lockFile(lock);
    QVERIFY(lockFile.open(QIODevice::WriteOnly));
    lockFile.write(QByteArray::number(pid) + '\n' + program + "\nanother-host.invalid\n");
    lockFile.close();

    const QList<PortHolder> expected =
        named ? QList<PortHolder> {{pid, QStringLiteral("sleep")}} : QList<PortHolder> {};
    QCOMPARE(PortHolders::Find(pty.Path()), expected);

    const CliResult cli = RunCli({QStringLiteral("-q"), QStringLiteral("-p"), pty.Path(), image}, 30000);
    QCOMPARE(cli.exitCode, 4);
    const QByteArray said = named ? QStringLiteral("%1: in use by sleep (pid %2); ").arg(pty.Path()).arg(pid).toUtf8()
                                  : QStringLiteral("%1: in use: the lock file %2 holds it; ").arg(pty.Path(), lock).toUtf8();
    QVERIFY2(cli.err.contains(said), cli.err.constData());
    QVERIFY2(!cli.err.contains('\x1b') && !cli.err.contains('\x07'), cli.err.constData());
    // JSON names the holders as they are, beside the text.
    const CliResult json = RunCli({QStringLiteral("--json"), QStringLiteral("-p"), pty.Path(), image}, 30000);
    QCOMPARE(json.exitCode, 4);
    const QJsonObject result = QJsonDocument::fromJson(json.out.split('\n').value(1)).object();
    QCOMPARE(result.value(QStringLiteral("cause")).toString(), QStringLiteral("port-unavailable"));
    const QJsonArray holders =
        named ? QJsonArray {QJsonObject {{QStringLiteral("pid"), pid}, {QStringLiteral("program"), QStringLiteral("sleep")}}}
              : QJsonArray {};
    QCOMPARE(result.value(QStringLiteral("holders")).toArray(), holders);
    // Looked at, never touched.
    QVERIFY(QFileInfo::exists(lock));
}

void TestPortFaults::holderSearchOutOfDescriptors_data()
{
    QTest::addColumn<int>("spare"); // descriptors the search may still open
    for (int spare = 0; spare <= 4; ++spare)
        QTest::addRow("%d spare", spare) << spare;
}

// The simulator holds both sides of its pseudo-terminal: it is the far end
// of the line, which the search recognises by the master side's index. A
// process short of descriptors (ulimit -n, a run over many ports) cannot
// read that, and would name the simulator as a rival: it says nothing
// instead.
void TestPortFaults::holderSearchOutOfDescriptors()
{
    QFETCH(int, spare);
    CSimProcess sim;
    QVERIFY(sim.Start({QStringLiteral("--expect-reg"), QStringLiteral("3A")}));
    QCOMPARE(PortHolders::Find(sim.Device()), QList<PortHolder> {});

    rlimit saved {};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    QList<int> taken;
    QList<PortHolder> found;
    {
        // Take every descriptor under a lower limit, then give back the spare ones.
        rlimit low = saved;
        low.rlim_cur = std::min<rlim_t>(saved.rlim_cur, 512);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &low), 0);
        const auto restore = qScopeGuard([&] {
            for (const int fd : std::as_const(taken))
                ::close(fd);
            ::setrlimit(RLIMIT_NOFILE, &saved);
        });
        for (;;) {
            const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            if (fd < 0)
                break;
            taken << fd;
        }
        QCOMPARE(errno, EMFILE);
        for (int i = 0; i < spare && !taken.isEmpty(); ++i)
            ::close(taken.takeLast());
        found = PortHolders::Find(sim.Device());
    }
    QCOMPARE(found, QList<PortHolder> {});
}

QTEST_GUILESS_MAIN(TestPortFaults)
#include "tst_portfaults.moc"
