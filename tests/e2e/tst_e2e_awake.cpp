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

#include <csignal>
#include <memory>

namespace {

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

private:
    QDBusMessage Mock(const QString &interface, const QString &method, const QVariantList &args = {});
    // The locks logind holds now, as its ListInhibitors tells.
    QList<Inhibitor> Inhibitors();
    // The what, who, why and mode of each Inhibit call since init().
    QList<QStringList> InhibitCalls();
    QProcessEnvironment Env() const;

    QTemporaryDir m_dir;
    QString m_strImage;
    QString m_strAddress;
    QProcess m_bus;
    QProcess m_logind;
    std::unique_ptr<QDBusConnection> m_conn;
};

void TestE2eAwake::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_strImage = m_dir.filePath(QStringLiteral("fw.img"));
    QVERIFY(WriteFile(m_strImage, MakeImage(524288, "3A")));

    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty() || !QFile::exists(QStringLiteral("/usr/lib/python3/dist-packages/dbusmock/__init__.py")))
        QSKIP("needs dbus-daemon and python3-dbusmock (scripts/install-deps installs them)");
    // A bus of our own; the session bus's rules serve as well as any.
    m_bus.start(daemon, {QStringLiteral("--config-file=/usr/share/dbus-1/session.conf"), QStringLiteral("--nofork"),
                         QStringLiteral("--print-address=1")});
    QVERIFY(m_bus.waitForStarted());
    QByteArray line;
    QVERIFY(ReadUntil(m_bus, line, "\n", 10000));
    m_strAddress = QString::fromUtf8(line.trimmed());
    QVERIFY(!m_strAddress.isEmpty());
    // The engine finds "the system bus" through this, as in every process.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", m_strAddress.toUtf8());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), m_strAddress);
    m_logind.setProcessEnvironment(env);
    m_logind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_logind.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-m"), QStringLiteral("dbusmock"),
                                                        QStringLiteral("--system"), QStringLiteral("--template"),
                                                        QStringLiteral("logind")});
    QVERIFY(m_logind.waitForStarted());
    m_conn = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(m_strAddress, QStringLiteral("test")));
    QVERIFY(m_conn->isConnected());
    QTRY_VERIFY_WITH_TIMEOUT(m_conn->interface()->isServiceRegistered(QLatin1String(kLogind)).value(), 15000);
}

void TestE2eAwake::cleanupTestCase()
{
    for (QProcess *process : {&m_logind, &m_bus}) {
        if (process->state() != QProcess::NotRunning) {
            process->terminate();
            if (!process->waitForFinished(3000))
                process->kill();
            process->waitForFinished(3000);
        }
    }
    m_conn.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("test"));
}

void TestE2eAwake::init()
{
    const QDBusMessage reply = Mock(QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("ClearCalls"));
    QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
}

QDBusMessage TestE2eAwake::Mock(const QString &interface, const QString &method, const QVariantList &args)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(kLogind), QLatin1String(kLogindPath),
                                                       interface, method);
    call.setArguments(args);
    return m_conn->call(call, QDBus::Block, 5000);
}

QList<Inhibitor> TestE2eAwake::Inhibitors()
{
    const QDBusMessage reply = Mock(QLatin1String(kManager), QStringLiteral("ListInhibitors"));
    QList<Inhibitor> out;
    if (reply.type() != QDBusMessage::ReplyMessage)
        return out;
    const auto arg = reply.arguments().value(0).value<QDBusArgument>();
    arg.beginArray();
    while (!arg.atEnd()) {
        Inhibitor inhibitor;
        uint uid = 0;
        uint pid = 0;
        arg.beginStructure();
        arg >> inhibitor.what >> inhibitor.who >> inhibitor.why >> inhibitor.mode >> uid >> pid;
        arg.endStructure();
        out << inhibitor;
    }
    arg.endArray();
    return out;
}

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
    CMultiUpgrade run({load.Job(0, QStringLiteral("/fake/0")), load.Job(0, QStringLiteral("/fake/1")),
                       load.Job(0, QStringLiteral("/fake/2"))},
                      SessionOptions {QStringLiteral("tst_e2e_awake"), {}, 1, false}, &backend);
    QList<QStringList> held;
    QTimer::singleShot(50, this, [&] {
        for (const Inhibitor &inhibitor : Inhibitors())
            held << inhibitor.Fields();
        if (fail) {
            port->Fail();
            third->Fail();
        } else {
            run.Stop();
        }
    });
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
        QCOMPARE(cli.err.contains("the machine may sleep during the upgrade"), trace);
        QVERIFY(sim.Finish(10000));
    }
    QCOMPARE(InhibitCalls().size(), 0);
}

QTEST_GUILESS_MAIN(TestE2eAwake)
#include "tst_e2e_awake.moc"
