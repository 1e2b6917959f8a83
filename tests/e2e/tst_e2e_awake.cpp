// The machine stays awake while firmware is written: pelagor-cli and the
// engine take logind's inhibitor lock once a port is open and let go of it
// when the run ends, however it ends. logind is python3-dbusmock's template
// on a private bus that stands in for the system bus.

#include "programs.h"
#include "testimage.h"

#include "core/multiupgrade.h"
#include "core/sleepinhibitor.h"
#include "core/upgradeload.h"
#include "devices/memorydevice.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <QElapsedTimer>
#include <QScopeGuard>

#include <csignal>
#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Service name, object path and interface that logind owns on the system bus; the mock answers to
// the same three, so Mock() reaches it through them.
constexpr const char *kLogind = "org.freedesktop.login1";
constexpr const char *kLogindPath = "/org/freedesktop/login1";
constexpr const char *kManager = "org.freedesktop.login1.Manager";

struct Inhibitor {
    QString what;
    QString who;
    QString why;
    QString mode;

    QStringList Fields() const { return {what, who, why, mode}; }
};

// What logind is asked for, and holds, for a program named who.
QStringList Lock(const QString &who)
{
    return {QStringLiteral("sleep:idle"), who, QStringLiteral("Upgrading a Quorvel's firmware"), QStringLiteral("block")};
}

} // namespace

class TestE2eAwake : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void cliHoldsWhileWriting_data();
    void cliHoldsWhileWriting();
    void engineLetsGoAtTheEnd_data();
    void engineLetsGoAtTheEnd();
    void noSystemBus();
    void silentBus_data();
    void silentBus();
    void slowLogindCli();
    void slowLogindEngine_data();
    void slowLogindEngine();

private:
    QDBusMessage Mock(const QString &interface, const QString &method, const QVariantList &args = {});
    // The locks logind holds now, as its ListInhibitors tells.
    QList<Inhibitor> Inhibitors();
    // The what, who, why and mode of each Inhibit call since init().
    QList<QStringList> InhibitCalls();
    QProcessEnvironment Env() const;
    // logind's Inhibit answers after this many seconds (0: at once), and
    // its whole stand-in waits meanwhile.
    bool SetInhibitDelay(int seconds);

    QTemporaryDir m_dir;
    QString m_strImage;
    // Empty until initTestCase() has read it from the daemon; the mock, the test's own connection
    // and Env() all depend on it.
    QString m_strAddress;
    // Runs with --nofork, so that the daemon itself is this child and cleanupTestCase() can end
    // it.
    QProcess m_bus;
    QProcess m_logind;
    // A pointer because the connection can only be made once the private bus has told its address.
    std::unique_ptr<QDBusConnection> m_conn;
};

void TestE2eAwake::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_strImage = m_dir.filePath(QStringLiteral("fw.img"));
    // 524288 bytes is the full length of an upgrade file, with the handshake digits 3A at its end.
    QVERIFY(WriteFile(m_strImage, MakeImage(524288, "3A")));

    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    // Both programs are needed, and a skip here skips every test of the class.
    if (daemon.isEmpty() || !QFile::exists(QStringLiteral("/usr/lib/python3/dist-packages/dbusmock/__init__.py")))
        QSKIP("needs dbus-daemon and python3-dbusmock (scripts/install-deps installs them)");
    // A bus of our own; the session bus's rules serve as well as any.
    m_bus.start(daemon, {QStringLiteral("--config-file=/usr/share/dbus-1/session.conf"), QStringLiteral("--nofork"),
                         QStringLiteral("--print-address=1")});
    QVERIFY(m_bus.waitForStarted());
    QByteArray line;
    // The daemon prints its address as one line, so waiting for the newline also waits until the
    // address is complete.
    QVERIFY(ReadUntil(m_bus, line, "\n", 10000));
    m_strAddress = QString::fromUtf8(line.trimmed());
    QVERIFY(!m_strAddress.isEmpty());
    // The engine finds "the system bus" through this, as in every process.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_strAddress.toUtf8());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_strAddress);
    // With --system the mock claims logind's name on whatever this variable names; without it, it
    // would turn to the machine's real system bus.
    m_logind.setProcessEnvironment(env);
    m_logind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_logind.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-m"), QStringLiteral("dbusmock"),
                                                        QStringLiteral("--system"), QStringLiteral("--template"),
                                                        QStringLiteral("logind")});
    QVERIFY(m_logind.waitForStarted());
    m_conn = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(m_strAddress, QStringLiteral("test")));
    QVERIFY(m_conn->isConnected());
    // A started process does not own its bus name yet, and calls made before it does would fail.
    QTRY_VERIFY_WITH_TIMEOUT(m_conn->interface()->isServiceRegistered(QLatin1String(kLogind)).value(), 15000);
}

void TestE2eAwake::cleanupTestCase()
{
    // The mock goes first, while its bus still runs. This also runs when initTestCase() skipped or
    // failed, so either process may never have started.
    for (QProcess *process : {&m_logind, &m_bus}) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(3000))
                process->kill();
            process->waitForFinished(3000);
        }
    }
    // Our own handle is dropped before the named connection is removed from Qt's list of
    // connections.
    m_conn.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("test"));
}

void TestE2eAwake::init()
{
    // Without this, the Inhibit calls of earlier rows would be counted in the next one, and the
    // checks for exactly one call would fail.
    const QDBusMessage reply = Mock(QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("ClearCalls"));
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
}

// Blocks for up to 5 seconds. A failure comes back as a message of another type than ReplyMessage,
// which the callers check.
QDBusMessage TestE2eAwake::Mock(const QString &interface, const QString &method, const QVariantList &args)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kLogind), QLatin1String(kLogindPath),
                                                       interface, method);
    call.setArguments(args);
    return m_conn->call(call, QDBus::Block, 5000);
}

// Decodes an array of structures of four strings and two unsigned integers. A failed call gives an
// empty list.
QList<Inhibitor> TestE2eAwake::Inhibitors()
{
    const QDBusMessage reply = Mock(QLatin1String(kManager), QStringLiteral("ListInhibitors"));
    QList<Inhibitor> out;
    if (reply.type() != QDBusMessage::ReplyMessage)
        return out;
    // Must be const: on a non-const QDBusArgument, beginStructure() and its like select the
    // overloads that write.
    const auto arg = reply.arguments().value(0).value<QDBusArgument>();
    arg.beginArray();
    while (!arg.atEnd()) {
        Inhibitor inhibitor;
        uint uid = 0;
        uint pid = 0;
        arg.beginStructure();
        // The order and types must match the reply exactly; uid and pid are read only to get past
        // them.
        arg >> inhibitor.what >> inhibitor.who >> inhibitor.why >> inhibitor.mode >> uid >> pid;
        arg.endStructure();
        out << inhibitor;
    }
    arg.endArray();
    return out;
}

// The mock records each call as a time and a list of variants. The time is dropped and the
// arguments become strings in call order: what at 0, who at 1, why at 2, mode at 3.
QList<QStringList> TestE2eAwake::InhibitCalls()
{
    const QDBusMessage reply = Mock(QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("GetMethodCalls"),
                                    {QStringLiteral("Inhibit")});
    QList<QStringList> out;
    if (reply.type() != QDBusMessage::ReplyMessage)
        return out;
    const auto arg = reply.arguments().value(0).value<QDBusArgument>();
    arg.beginArray();
    while (!arg.atEnd()) {
        qulonglong time = 0;
        QVariantList args;
        arg.beginStructure();
        arg >> time >> args;
        arg.endStructure();
        QStringList strings;
        for (const QVariant &value : std::as_const(args))
            strings << value.toString();
        out << strings;
    }
    arg.endArray();
    return out;
}

QProcessEnvironment TestE2eAwake::Env() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_strAddress);
    return env;
}

void TestE2eAwake::cliHoldsWhileWriting_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<bool>("interrupt");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("ok") << 1 << QStringList() << false << 0;
    QTest::newRow("two devices, one lock") << 2 << QStringList() << false << 0;
    QTest::newRow("failed") << 1 << QStringList {QStringLiteral("--hangup-after"), QStringLiteral("2")} << false
                            << 1;
    // A process killed by a signal has that signal's number as its QProcess exit code, hence
    // SIGINT here instead of an ordinary status.
    QTest::newRow("ctrl+c") << 1 << QStringList {QStringLiteral("--no-ack"), QStringLiteral("3")} << true
                            << int(SIGINT);
}

// One Inhibit call for the run, for sleep, in block mode, held while the
// device is written, and no lock left once the run has ended.
void TestE2eAwake::cliHoldsWhileWriting()
{
    QFETCH(int, devices);
    QFETCH(QStringList, faults);
    QFETCH(bool, interrupt);
    QFETCH(int, exitCode);

    CSimProcess sim;
    QVERIFY(sim.Start(QStringList {QStringLiteral("--count"), QString::number(devices)} + faults, devices));
    QStringList args {QStringLiteral("--tick-ms"), interrupt ? QStringLiteral("10") : QStringLiteral("0")};
    for (const QString &device : sim.Devices())
        args << QStringLiteral("-p") << device;
    QProcess cli;
    cli.setProcessEnvironment(Env());
    cli.start(CliPath(), args << m_strImage);
    QVERIFY(cli.waitForStarted());
    if (interrupt) {
        QVERIFY2(sim.WaitForLog("block 3 not acknowledged, as asked", 1, 20000), sim.Err());
        // logind's answer comes while the transfer runs.
        QTRY_COMPARE_WITH_TIMEOUT(Inhibitors().size(), 1, 10000);
        const QList<Inhibitor> held = Inhibitors();
        QCOMPARE(held.size(), 1);
        QCOMPARE(held.first().Fields(), Lock(QStringLiteral("pelagor-cli")));
        QVERIFY(SignalAndWait(cli, SIGINT) >= 0);
        QCOMPARE(cli.exitStatus(), QProcess::CrashExit);
    } else {
        QVERIFY(cli.waitForFinished(60000));
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    }
    QVERIFY2(cli.exitCode() == exitCode, cli.readAllStandardError());
    sim.Finish(10000);

    QCOMPARE(InhibitCalls(), QList<QStringList> {Lock(QStringLiteral("pelagor-cli"))});
    QTRY_COMPARE_WITH_TIMEOUT(Inhibitors().size(), 0, 5000);
}

void TestE2eAwake::engineLetsGoAtTheEnd_data()
{
    QTest::addColumn<bool>("fail");

    QTest::newRow("stopped") << false;
    QTest::newRow("device gone") << true;
}

// In this very process, which goes on: two devices (the second's port
// refuses to open) hold one lock between them, and it is let go of the
// moment the run ends, by a stop or by the device going away.
void TestE2eAwake::engineLetsGoAtTheEnd()
{
    QFETCH(bool, fail);

    const UpgradeLoad load = LoadUpgrade(m_strImage);
    QVERIFY(load.ok);
    CMemoryBackend backend;
    const std::shared_ptr<CMemoryPort> port = backend.Add(QStringLiteral("/fake/0"));
    backend.Add(QStringLiteral("/fake/1"))->RefuseOpen({PortFailure::Busy, QStringLiteral("busy")});
    const std::shared_ptr<CMemoryPort> third = backend.Add(QStringLiteral("/fake/2"));
    SessionOptions options;
    options.program = QStringLiteral("tst_e2e_awake");
    options.tickMs = 1;
    CMultiUpgrade run({load.Job(0, QStringLiteral("/fake/0")), load.Job(0, QStringLiteral("/fake/1")),
                       load.Job(0, QStringLiteral("/fake/2"))},
                      options, &backend);
    QList<QStringList> held;
    // Once logind's lock has come (the run does not wait for it), or after
    // ten seconds without it.
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        if (!CSleepInhibitor::Locked() && clock.elapsed() < 10000)
            return;
        poll.stop();
        for (const Inhibitor &inhibitor : Inhibitors())
            held << inhibitor.Fields();
        if (fail) {
            port->Fail();
            third->Fail();
        } else {
            run.Stop();
        }
    });
    poll.start();
    run.Run();
    // Let go of as the run returns; logind hears of it soon after.
    QVERIFY(!CSleepInhibitor::Held());
    // The process's own name, as logind shows it.
    QCOMPARE(held, QList<QStringList> {Lock(QStringLiteral("tst_e2e_awake"))});
    QCOMPARE(InhibitCalls(), QList<QStringList> {Lock(QStringLiteral("tst_e2e_awake"))});
    QTRY_COMPARE_WITH_TIMEOUT(Inhibitors().size(), 0, 5000);
}

// No system bus at all: the upgrade ends as it would anyway, and only a
// trace says that the machine may sleep.
void TestE2eAwake::noSystemBus()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A socket path in the test's folder where nothing listens, so connecting fails; Env() would
    // lead to the mock.
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=") + m_dir.filePath(QStringLiteral("no-bus")));
    for (const bool trace : {false, true}) {
        CSimProcess sim;
        QVERIFY(sim.Start({}));
        QStringList args {QStringLiteral("--tick-ms"), QStringLiteral("0"), QStringLiteral("-p"), sim.Device(),
                          m_strImage};
        if (trace)
            args.prepend(QStringLiteral("--trace"));
        const CliResult cli = RunCli(args, 60000, env);
        QVERIFY(cli.finished);
        QVERIFY2(cli.exitCode == 0, cli.err);
        QCOMPARE(cli.LastLine(), QStringLiteral("Quorvel upgrade OK"));
        // Compared with the flag itself, so the message must be there with --trace and absent
        // without it.
        QCOMPARE(cli.err.contains("the machine may sleep during the upgrade"), trace);
        QVERIFY(sim.Finish(10000));
    }
    // The mock still runs on its own bus, and neither run may have reached it.
    QCOMPARE(InhibitCalls().size(), 0);
}

bool TestE2eAwake::SetInhibitDelay(int seconds)
{
    // The template's own Inhibit, after the wait.
    const QString code = QStringLiteral("import time, dbusmock.templates.logind as l\n"
                                        "time.sleep(%1)\n"
                                        "ret = l.Inhibit(self, *args)\n")
                             .arg(seconds);
    const QDBusMessage reply = Mock(QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("AddMethod"),
                                    {QLatin1String(kManager), QStringLiteral("Inhibit"), QStringLiteral("ssss"),
                                     QStringLiteral("h"), code});
    return reply.type() == QDBusMessage::ReplyMessage;
}

void TestE2eAwake::silentBus_data()
{
    QTest::addColumn<bool>("interrupt");
    QTest::newRow("an upgrade to its end") << false;
    QTest::newRow("Ctrl+C once the bus has been given up") << true;
}

// A system bus that takes the connection and never says a word (a stopped
// dbus-daemon): the upgrade starts at once and runs to its end, a trace
// says after a few seconds that the bus does not answer, Ctrl+C works
// throughout, and the program ends when it is done.
void TestE2eAwake::silentBus()
{
    QFETCH(bool, interrupt);
    const QString path = m_dir.filePath(QStringLiteral("silent-bus"));
    const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    QVERIFY(listening >= 0);
    auto closeSocket = qScopeGuard([&] {
        ::close(listening);
        QFile::remove(path);
    });
    sockaddr_un where {};
    where.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    QVERIFY(name.size() < static_cast<qsizetype>(sizeof where.sun_path));
    std::memcpy(where.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    QCOMPARE(::bind(listening, reinterpret_cast<const sockaddr *>(&where), sizeof where), 0);
    // Connections are taken (the kernel queues them) and never served.
    QCOMPARE(::listen(listening, 16), 0);

    CSimProcess sim;
    QVERIFY(sim.Start(interrupt ? QStringList {QStringLiteral("--no-ack"), QStringLiteral("3")} : QStringList {}));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=") + path);
    QProcess cli;
    cli.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    cli.start(CliPath(), {QStringLiteral("--trace"), QStringLiteral("--tick-ms"), interrupt ? QStringLiteral("10")
                                                                                           : QStringLiteral("0"),
                          QStringLiteral("-p"), sim.Device(), m_strImage});
    QVERIFY(cli.waitForStarted());
    if (!interrupt) {
        QVERIFY2(cli.waitForFinished(30000), "the upgrade waited on the bus");
        qInfo("to its end in %lld ms", clock.elapsed());
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().right(500));
        QVERIFY(cli.readAllStandardOutput().endsWith("Quorvel upgrade OK\n"));
        QVERIFY(sim.Finish(10000));
        return;
    }
    QVERIFY2(sim.WaitForLog("block 3 not acknowledged, as asked", 1, 20000), sim.Err());
    const qint64 started = clock.elapsed();
    QByteArray err;
    QVERIFY2(ReadUntil(
                 cli, err, [&](const QByteArray &) { return (err += cli.readAllStandardError()).contains("does not answer"); },
                 20000),
             err.right(500));
    const qint64 givenUp = clock.elapsed();
    QVERIFY2(err.contains(") does not answer: the machine may sleep during the upgrade"), err.right(500));
    const qint64 took = SignalAndWait(cli, SIGINT);
    qInfo("block 3 went out after %lld ms; the bus was given up after %lld ms; Ctrl+C took %lld ms", started,
          givenUp, took);
    QVERIFY2(started < 5000, qPrintable(QString::number(started)));
    QVERIFY(took >= 0 && took < 2000);
    QCOMPARE(cli.exitStatus(), QProcess::CrashExit);
    QCOMPARE(cli.exitCode(), int(SIGINT));
    QVERIFY(sim.Finish(10000));
}

// logind answers only after seconds (and its stand-in does nothing else
// meanwhile): the upgrade starts at once, Ctrl+C ends it at once, and the
// lock that comes after the program has gone is logind's to drop.
void TestE2eAwake::slowLogindCli()
{
    QVERIFY(SetInhibitDelay(3));
    auto noDelay = qScopeGuard([&] { SetInhibitDelay(0); });
    CSimProcess sim;
    QVERIFY(sim.Start({QStringLiteral("--no-ack"), QStringLiteral("3")}));
    QProcess cli;
    cli.setProcessEnvironment(Env());
    QElapsedTimer clock;
    clock.start();
    cli.start(CliPath(), {QStringLiteral("-p"), sim.Device(), m_strImage});
    QVERIFY(cli.waitForStarted());
    QVERIFY2(sim.WaitForLog("block 3 not acknowledged, as asked", 1, 20000), sim.Err());
    const qint64 started = clock.elapsed();
    const qint64 took = SignalAndWait(cli, SIGINT);
    qInfo("block 3 went out after %lld ms; Ctrl+C took %lld ms", started, took);
    QVERIFY2(started < 2500, qPrintable(QString::number(started)));
    QVERIFY(took >= 0 && took < 2000);
    QCOMPARE(cli.exitStatus(), QProcess::CrashExit);
    QCOMPARE(cli.exitCode(), int(SIGINT));
    QVERIFY(sim.Finish(10000));
    // Asked once; nothing held once logind has answered a program that has gone.
    QCOMPARE(InhibitCalls().size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(Inhibitors().size(), 0, 10000);
}

void TestE2eAwake::slowLogindEngine_data()
{
    QTest::addColumn<bool>("endFirst");
    QTest::newRow("the lock comes while the transfer runs: held from then on") << false;
    QTest::newRow("the lock comes after the end: let go of at once") << true;
}

// In this very process, which goes on: the transfer does not wait for a slow
// logind; the lock is held once it comes and let go of at the end, or at
// once when it comes after the end.
void TestE2eAwake::slowLogindEngine()
{
    QFETCH(bool, endFirst);
    QVERIFY(SetInhibitDelay(2));
    auto noDelay = qScopeGuard([&] { SetInhibitDelay(0); });
    const UpgradeLoad load = LoadUpgrade(m_strImage);
    QVERIFY(load.ok);
    CMemoryBackend backend;
    backend.Add(QStringLiteral("/fake/0"));
    CMultiUpgrade run({load.Job(0, QStringLiteral("/fake/0"))},
                      SessionOptions {QStringLiteral("tst_e2e_awake"), {}, 10, false, false, {}, {}, {}}, &backend);
    bool askedAtFirst = false;
    bool lockedWhileRunning = false;
    QTimer::singleShot(50, this, [&] {
        askedAtFirst = CSleepInhibitor::Asking();
        if (endFirst)
            run.Stop();
    });
    QTimer poll;
    poll.setInterval(10);
    connect(&poll, &QTimer::timeout, this, [&] {
        if (CSleepInhibitor::Locked()) {
            lockedWhileRunning = true;
            run.Stop();
        }
    });
    if (!endFirst)
        poll.start();
    QElapsedTimer clock;
    clock.start();
    run.Run();
    const qint64 ran = clock.elapsed();
    poll.stop();
    QVERIFY(askedAtFirst);
    if (endFirst) {
        QVERIFY2(ran < 1000, qPrintable(QString::number(ran)));
        QVERIFY(CSleepInhibitor::Asking());
        QTRY_VERIFY_WITH_TIMEOUT(!CSleepInhibitor::Asking(), 10000);
    } else {
        QVERIFY(lockedWhileRunning);
    }
    QCOMPARE(CSleepInhibitor::Note(), QStringLiteral("logind holds off sleep until the upgrade ends"));
    QVERIFY(!CSleepInhibitor::Locked());
    QTRY_COMPARE_WITH_TIMEOUT(Inhibitors().size(), 0, 5000);
    QCOMPARE(InhibitCalls().size(), 1);
}

// A QCoreApplication is enough: it gives the timer and D-Bus their event loop without needing a
// display.
QTEST_GUILESS_MAIN(TestE2eAwake)
#include "tst_e2e_awake.moc"
