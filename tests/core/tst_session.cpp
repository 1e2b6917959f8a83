// One device's upgrade session on the in-memory port: where its port leads
// is looked up once and kept (name, path, node, label, why not), the device
// opened is the one every text names, a port that cannot be had is refused
// with its reason and reported once, and every attempt goes into the
// history, one that reached no device as untouched. Also a several-port run: one lookup for
// all its sessions, and one device named twice caught before anything opens.

#include "core/multiupgrade.h"
#include "core/serial/comports.h"
#include "core/serial/portnames.h"
#include "core/upgradehistory.h"
#include "core/upgradesession.h"
#include "devices/memorydevice.h"

#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QDir>
#include <QTest>

#include <sys/file.h>
#include <QTimer>

#include <sys/inotify.h>
#include <unistd.h>

namespace {

UpgradeJob Job(int port, const QString &device = {})
{
    UpgradeJob job;
    job.port = port;
    job.device = device;
    return job;
}

SessionOptions Quick(const QString &history = {})
{
    SessionOptions options;
    options.program = QStringLiteral("pelagor-cli");
    options.history = history;
    options.tickMs = 0;
    return options;
}

// A map as a lookup finds it when no port is there and nothing is set.
ComMap NothingThere()
{
    ComMap map;
    for (unsigned i = 0; i < ComPorts::kCount; ++i) {
        ComTarget com;
        com.index = i;
        map.coms << com;
    }
    return map;
}

// Counts the times a file in a folder is opened, from inotify. Closes are
// watched too: inotify merges an event into the one before it when both are
// the same and unread, and an open and a close between two opens keep them
// apart.
class COpenCounter
{
public:
    COpenCounter(const QString &dir, const QString &name)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
        , m_name(QFile::encodeName(name))
    {
        if (m_fd >= 0)
            ::inotify_add_watch(m_fd, QFile::encodeName(dir).constData(), IN_OPEN | IN_CLOSE_NOWRITE | IN_CLOSE_WRITE);
    }
    ~COpenCounter()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    COpenCounter(const COpenCounter &) = delete;
    COpenCounter &operator=(const COpenCounter &) = delete;

    bool ok() const { return m_fd >= 0; }
    int Opens()
    {
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                break;
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if ((event->mask & IN_OPEN) != 0 && event->len > 0 && QByteArray(event->name) == m_name)
                    ++m_nOpens;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return m_nOpens;
    }

private:
    int m_fd;
    QByteArray m_name;
    int m_nOpens = 0;
};

} // namespace

class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void targetNamesDeviceOpened_data();
    void targetNamesDeviceOpened();
    void comLeadingNowhereRefusedWithoutSecondLook();
    void ownTerminalRefusedOnce();
    void unopenedPortRecordedUntouched_data();
    void unopenedPortRecordedUntouched();
    void historyNamesPortAndNode();
    void historyTurnHeldElsewhere();
    void consoleNamedOnPurposeWarns_data();
    void consoleNamedOnPurposeWarns();
    void sharedWarningNamesLabel();
    void severalPortsOneLookup();
    void runTakesLookupTargets();
    void chosenComChanged_data();
    void chosenComChanged();
    void sameDeviceTwice_data();
    void sameDeviceTwice();

private:
    QTemporaryDir m_dir;
    CMemoryBackend m_backend;
};

void TestSession::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // No system console unless a test names one.
    QFile none(m_dir.filePath(QStringLiteral("no-consoles")));
    QVERIFY(none.open(QIODevice::WriteOnly));
    qputenv("PELAGOR_CONSOLES", QFile::encodeName(none.fileName()));
}

void TestSession::init()
{
    for (int i = 1; i <= 4; ++i)
        qunsetenv(QStringLiteral("PELAGOR_COM%1").arg(i).toLatin1().constData());
}

void TestSession::cleanup()
{
    init();
}

void TestSession::targetNamesDeviceOpened_data()
{
    QTest::addColumn<bool>("com");
    QTest::addColumn<QString>("label"); // "@" stands for the test's folder
    QTest::newRow("a path given") << false << "@/link";
    QTest::newRow("a COM set by its variable") << true << "COM2 (@/link, set by PELAGOR_COM2)";
}

// The target is looked up once and names what is opened: the label the
// texts use, the node behind a symlink; the device opened is the path.
void TestSession::targetNamesDeviceOpened()
{
    QFETCH(bool, com);
    QFETCH(QString, label);
    const QString node = m_dir.filePath(QStringLiteral("node"));
    const QString link = m_dir.filePath(QStringLiteral("link"));
    {
        QFile file(node);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QFile::remove(link);
    QVERIFY(QFile::link(node, link));
    const auto port = m_backend.Add(link);
    if (com)
        qputenv("PELAGOR_COM2", QFile::encodeName(link));

    CUpgradeSession run(com ? Job(1) : Job(0, link), Quick(), &m_backend);
    const PortTarget &target = run.Resolve();
    QCOMPARE(target.name, com ? QStringLiteral("COM2") : link);
    QCOMPARE(target.path, link);
    QCOMPARE(target.node, node);
    QCOMPARE(target.label, QString(label).replace(QLatin1Char('@'), m_dir.path()));
    QVERIFY(target.nowhere.isEmpty());

    QVERIFY(run.Open());
    QVERIFY(port->IsOpen());
    QCOMPARE(run.Device(), link);
    QVERIFY(run.Stop());
}

// A COM that led nowhere at the session's look is refused with that look's
// reason, even when something has come since: nothing below the session
// looks again, so the device opened is never one that no text names.
void TestSession::comLeadingNowhereRefusedWithoutSecondLook()
{
    const auto late = m_backend.Add(QStringLiteral("late-adapter"));
    CUpgradeSession session(Job(1), Quick(), &m_backend);
    const PortTarget looked = PortTarget::Of(Job(1), NothingThere());
    const PortTarget &target = session.Resolve(&looked);
    QVERIFY(!target.LeadsSomewhere());
    QCOMPARE(target.label, QStringLiteral("COM2"));
    const QString nowhere = QStringLiteral("leads to no port now; no COM number does: plug in a serial adapter, or "
                                           "name a port with PELAGOR_COM2 or the setting Ports/COM2");
    QCOMPARE(target.nowhere, nowhere);

    // Plugged in between the look and the open.
    qputenv("PELAGOR_COM2", "late-adapter");
    QSignalSpy unavailable(&session, &CUpgradeSession::portUnavailable);
    QSignalSpy finished(&session, &CUpgradeSession::finished);
    QVERIFY(!session.Open());
    QCOMPARE(late->OpenCount(), 0);
    QCOMPARE(unavailable.size(), 1);
    QCOMPARE(unavailable.at(0).at(0).toString(), QStringLiteral("Selected COM port unavailable"));
    QCOMPARE(unavailable.at(0).at(1).toStringList(), QStringList {QStringLiteral("COM2 ") + nowhere});
    QCOMPARE(finished.size(), 1);
    QCOMPARE(session.Outcome().cause, TransferCause::PortUnavailable);
    QVERIFY(session.IsFinished());
    QVERIFY(!session.WasOpened());
    // Asking again changes nothing and says nothing more.
    QVERIFY(!session.Open());
    QCOMPARE(unavailable.size(), 1);
    QCOMPARE(finished.size(), 1);
}

// The terminal the program runs in, named as the port: refused before the
// backend sees it, told once, then finished once, in that order.
void TestSession::ownTerminalRefusedOnce()
{
    const auto tty = m_backend.Add(QStringLiteral("/dev/tty"));
    CUpgradeSession session(Job(0, QStringLiteral("/dev/tty")), Quick(), &m_backend);
    QStringList order;
    connect(&session, &CUpgradeSession::portUnavailable, this,
            [&](const QString &, const QStringList &detail, const PortStatus &) {
                order << QStringLiteral("unavailable: ") + detail.join(QLatin1Char('\n'));
            });
    connect(&session, &CUpgradeSession::finished, this, [&](const TransferOutcome &outcome) {
        order << QStringLiteral("finished %1").arg(int(outcome.cause));
    });
    QVERIFY(!session.Open());
    QCOMPARE(order.size(), 2);
    QCOMPARE(order.at(0),
             QStringLiteral("unavailable: /dev/tty: this is the terminal pelagor-cli runs in, not a serial port"));
    QCOMPARE(order.at(1), QStringLiteral("finished %1").arg(int(TransferCause::PortUnavailable)));
    QCOMPARE(tty->OpenCount(), 0);
    session.Run();
    QVERIFY(!session.Stop());
    QCOMPARE(order.size(), 2);
}

void TestSession::unopenedPortRecordedUntouched_data()
{
    QTest::addColumn<QString>("device"); // empty: COM2, which leads nowhere
    QTest::newRow("a COM that leads nowhere") << QString();
    QTest::newRow("a path that is not there") << QStringLiteral("no-such-port");
    QTest::newRow("the own terminal") << QStringLiteral("/dev/tty");
}

// An attempt whose port could not be had is history too: untouched, with
// no phase reached.
void TestSession::unopenedPortRecordedUntouched()
{
    QFETCH(QString, device);
    const QString history = m_dir.filePath(QStringLiteral("unopened/history.jsonl"));
    QFile::remove(history);
    CUpgradeSession session(Job(1, device), Quick(history), &m_backend);
    const PortTarget looked = PortTarget::Of(Job(1, device), NothingThere());
    session.Resolve(&looked);
    QSignalSpy finished(&session, &CUpgradeSession::finished);
    QVERIFY(!session.Open());
    // The entry is written off this thread; finished() follows it.
    QTRY_COMPARE(finished.size(), 1);
    QList<QJsonObject> entries;
    QVERIFY(UpgradeHistory::ReadLast(history, 10, entries, nullptr));
    QCOMPARE(entries.size(), 1);
    const QJsonObject entry = entries.first();
    // The port as named: the COM, or the path given.
    QCOMPARE(entry.value(QStringLiteral("port")).toString(), device.isEmpty() ? QStringLiteral("COM2") : device);
    QCOMPARE(entry.value(QStringLiteral("cause")).toString(), QStringLiteral("port-unavailable"));
    QCOMPARE(entry.value(QStringLiteral("result")).toString(), QStringLiteral("untouched"));
    QCOMPARE(entry.value(QStringLiteral("seconds")).toDouble(), 0.0);
    QVERIFY(!entry.contains(QStringLiteral("wait_seconds")));
}

// An attempt that opened its port is recorded with the port as named and
// the node the target names.
void TestSession::historyNamesPortAndNode()
{
    const QString history = m_dir.filePath(QStringLiteral("opened/history.jsonl"));
    const QString path = m_dir.filePath(QStringLiteral("opened-port"));
    const auto port = m_backend.Add(path);
    CUpgradeSession session(Job(0, path), Quick(history), &m_backend);
    QVERIFY(session.Open());
    QVERIFY(port->IsOpen());
    session.Run();
    QSignalSpy finished(&session, &CUpgradeSession::finished);
    QVERIFY(session.Stop());
    QCOMPARE(session.Outcome().cause, TransferCause::Interrupted);
    // Once the entry is written.
    QVERIFY(finished.wait(5000));
    QFile file(history);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray entry = file.readAll();
    QCOMPARE(entry.count('\n'), 1);
    // No link on the way: the node is the port's own path.
    const QByteArray node = QFile::encodeName(QFileInfo(m_dir.path()).canonicalFilePath() + QStringLiteral("/opened-port"));
    QVERIFY2(entry.contains("\"port\":\"" + QFile::encodeName(path) + '"'), entry);
    QVERIFY2(entry.contains("\"device\":\"" + node + '"'), entry);
}

// Another program holds the history's turn: the transfer's end does not
// wait for it on the thread that ticks (and paints); the entry follows,
// and finished() with it.
void TestSession::historyTurnHeldElsewhere()
{
    const QString history = m_dir.filePath(QStringLiteral("held/history.jsonl"));
    QVERIFY(QDir().mkpath(QFileInfo(history).absolutePath()));
    QFile other(history);
    QVERIFY(other.open(QIODevice::WriteOnly | QIODevice::Append));
    QCOMPARE(::flock(other.handle(), LOCK_EX | LOCK_NB), 0);
    const QString path = m_dir.filePath(QStringLiteral("held-port"));
    m_backend.Add(path);
    CUpgradeSession session(Job(0, path), Quick(history), &m_backend);
    QVERIFY(session.Open());
    session.Run();
    QSignalSpy finished(&session, &CUpgradeSession::finished);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(session.Stop());
    const qint64 stopped = clock.elapsed();
    QVERIFY(finished.wait(10000));
    qInfo("stopped in %lld ms; finished after %lld ms", stopped, clock.elapsed());
    QVERIFY2(stopped < 500, qPrintable(QString::number(stopped)));
    other.close();
    QFile file(history);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count('\n'), 1);
}

void TestSession::consoleNamedOnPurposeWarns_data()
{
    QTest::addColumn<bool>("com");
    QTest::addColumn<QString>("label");
    QTest::newRow("a path given") << false << "/dev/ttyS0";
    QTest::newRow("a COM set by its variable") << true << "COM1 (/dev/ttyS0, set by PELAGOR_COM1)";
}

// The system console named on purpose is used as asked, with a warning.
void TestSession::consoleNamedOnPurposeWarns()
{
    QFETCH(bool, com);
    QFETCH(QString, label);
    const QString consoles = m_dir.filePath(QStringLiteral("consoles"));
    {
        QFile file(consoles);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("tty0                 -WU (E  p  )    4:1\nttyS0                -W- (EC p a)    4:64\n");
    }
    const QByteArray none = qgetenv("PELAGOR_CONSOLES");
    qputenv("PELAGOR_CONSOLES", QFile::encodeName(consoles));
    if (com)
        qputenv("PELAGOR_COM1", "/dev/ttyS0");
    const auto port = m_backend.Add(QStringLiteral("/dev/ttyS0"));
    CUpgradeSession session(com ? Job(0) : Job(0, QStringLiteral("/dev/ttyS0")), Quick(), &m_backend);
    QSignalSpy warnings(&session, &CUpgradeSession::warning);
    const bool opened = session.Open();
    qputenv("PELAGOR_CONSOLES", none);
    QVERIFY(opened);
    QVERIFY(port->IsOpen());
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.at(0).at(0).toString(),
             label + QStringLiteral(" is the system console: kernel messages or a login prompt on it may "
                                    "disturb the upgrade"));
    QVERIFY(session.Stop());
}

// The warning about others on the port names it as every other text does.
void TestSession::sharedWarningNamesLabel()
{
    qputenv("PELAGOR_COM3", "mem-shared");
    m_backend.Add(QStringLiteral("mem-shared"));
    CUpgradeSession session(Job(2), Quick(), &m_backend);
    QVERIFY(session.Open());
    QSignalSpy shared(&session, &CUpgradeSession::portShared);
    const QList<PortHolder> holders {{4242, QStringLiteral("minicom")}};
    session.Run(&holders);
    QCOMPARE(shared.size(), 1);
    const QStringList lines = shared.at(0).at(0).toStringList();
    QVERIFY(!lines.isEmpty());
    QVERIFY2(lines.first().startsWith(
                 QStringLiteral("COM3 (/dev/mem-shared, set by PELAGOR_COM3) is also open in minicom (pid 4242)")),
             qPrintable(lines.first()));
    QCOMPARE(session.SharedWarning(), lines);
    QVERIFY(session.Stop());
}

// A run over three COMs looks up where they lead once for all: the ports
// are scanned once (each scan reads the list of system consoles), and what
// is opened is what that look found, even when a variable changes before
// the ports are opened.
void TestSession::severalPortsOneLookup()
{
    for (int i = 1; i <= 3; ++i) {
        const QString name = QStringLiteral("mem-com%1").arg(i);
        m_backend.Add(name);
        qputenv(QStringLiteral("PELAGOR_COM%1").arg(i).toLatin1().constData(), name.toLatin1());
    }
    const auto moved = m_backend.Add(QStringLiteral("mem-moved"));
    const QString consoles = QFile::decodeName(qgetenv("PELAGOR_CONSOLES"));
    const QString folder = consoles.left(consoles.lastIndexOf(QLatin1Char('/')));
    COpenCounter counter(folder, consoles.mid(folder.size() + 1));
    QVERIFY(counter.ok());
    // What one lookup does.
    ComPorts::Resolve();
    QCOMPARE(counter.Opens(), 1);

    CMultiUpgrade run({Job(0), Job(1), Job(2)}, Quick(), &m_backend);
    QCOMPARE(counter.Opens(), 2);
    QCOMPARE(run.Label(1), QStringLiteral("COM2 (/dev/mem-com2, set by PELAGOR_COM2)"));
    QCOMPARE(run.Device(1), QStringLiteral("/dev/mem-com2"));
    qputenv("PELAGOR_COM2", "mem-moved");
    // No device answers: stopped as soon as the loop runs.
    QTimer::singleShot(0, &run, [&run] { run.Stop(); });
    QCOMPARE(run.Run(), UpgradeRunResult::Interrupted);
    QCOMPARE(run.Opened(), 3);
    QCOMPARE(moved->OpenCount(), 0);
    QCOMPARE(m_backend.Port(QStringLiteral("mem-com2"))->OpenCount(), 1);
}

// The sessions of a run open what its lookup's targets name, the very ones
// the same-device check saw, and look at nothing again.
void TestSession::runTakesLookupTargets()
{
    const auto given = m_backend.Add(QStringLiteral("mem-given"));
    RunPorts lookup;
    lookup.map = NothingThere();
    PortTarget target;
    target.name = QStringLiteral("COM1");
    target.path = QStringLiteral("mem-given");
    target.node = QStringLiteral("/dev/mem-given");
    target.label = QStringLiteral("COM1 (mem-given: as the lookup found it)");
    lookup.targets << target;
    QVERIFY(lookup.SameDevice().isEmpty());

    CMultiUpgrade run({Job(0)}, Quick(), &m_backend, &lookup);
    QCOMPARE(run.Label(0), target.label);
    QCOMPARE(run.Device(0), target.node);
    QTimer::singleShot(0, &run, [&run] { run.Stop(); });
    QCOMPARE(run.Run(), UpgradeRunResult::Interrupted);
    QCOMPARE(given->OpenCount(), 1);
}

void TestSession::chosenComChanged_data()
{
    // Where COM2 led when it was chosen, where it leads now ("" nowhere),
    // and the reason given; "" when it is opened.
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("now");
    QTest::addColumn<QString>("reason");
    QTest::newRow("the same port") << "mem-chosen" << "mem-chosen" << "";
    QTest::newRow("another port")
        << "mem-chosen" << "mem-other"
        << "COM2 (/dev/mem-other, set by PELAGOR_COM2) is another port now than Setup, ComPort showed for it when "
           "you chose it (mem-chosen, set by PELAGOR_COM2, not there); nothing was sent: choose the port again";
    QTest::newRow("no port")
        << "mem-chosen" << ""
        << "COM2 leads to no port now, not to what Setup, ComPort showed for it when you chose it (mem-chosen, set "
           "by PELAGOR_COM2, not there); nothing was sent: choose the port again";
    QTest::newRow("a port where there was none")
        << "" << "mem-other"
        << "COM2 (/dev/mem-other, set by PELAGOR_COM2) is another port now than Setup, ComPort showed for it when "
           "you chose it (nothing plugged in); nothing was sent: choose the port again";
}

// A COM chosen where the owner saw what it led to is opened only while it
// still leads there; else the owner is told and nothing is opened.
void TestSession::chosenComChanged()
{
    QFETCH(QString, chosen);
    QFETCH(QString, now);
    QFETCH(QString, reason);
    const auto mine = m_backend.Add(QStringLiteral("mem-chosen"));
    const auto other = m_backend.Add(QStringLiteral("mem-other"));
    const auto lookAt = [this](const QString &target) {
        qputenv("PELAGOR_COM2", target.toLatin1());
        return ComPorts::Resolve({}, m_dir.filePath(QStringLiteral("com-numbers"))).coms.at(1);
    };
    const ComTarget shown = lookAt(chosen);
    UpgradeJob job = Job(1);
    job.chosen = ComChoice {shown.Identity(), shown.Description()};
    lookAt(now);
    CUpgradeSession session(job, Quick(), &m_backend);
    QSignalSpy unavailable(&session, &CUpgradeSession::portUnavailable);
    QCOMPARE(session.Open(), reason.isEmpty());
    QCOMPARE(mine->OpenCount() + other->OpenCount(), reason.isEmpty() ? 1 : 0);
    if (!reason.isEmpty())
        QCOMPARE(unavailable.value(0).value(1).toString(), reason);
    session.Stop();
}

void TestSession::sameDeviceTwice_data()
{
    QTest::addColumn<QStringList>("ports"); // "@" stands for the test's folder; COM3 leads to @/node
    QTest::addColumn<QString>("error");     // empty: none
    QTest::newRow("distinct") << QStringList {"@/node", "COM1", "@/missing"} << "";
    QTest::newRow("a COM and the path it leads to")
        << QStringList {"@/node", "COM3"} << "@/node and COM3 are the same device (@/node); give each port once";
    QTest::newRow("one COM twice") << QStringList {"COM3", "COM3"} << "COM3 is named twice; give each port once";
    QTest::newRow("a COM leading nowhere twice") << QStringList {"COM1", "COM1"}
                                                 << "COM1 is named twice; give each port once";
}

// Two transfers on one device would each take the other's replies: the
// run's one lookup tells before anything is opened.
void TestSession::sameDeviceTwice()
{
    QFETCH(QStringList, ports);
    QFETCH(QString, error);
    const QString node = m_dir.filePath(QStringLiteral("node"));
    {
        QFile file(node);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    qputenv("PELAGOR_COM3", QFile::encodeName(node));
    // COM1 leads nowhere whatever this machine has.
    const ComMap map = NothingThere();
    QList<UpgradeJob> jobs;
    RunPorts lookup;
    lookup.map = map;
    lookup.map.coms[2].source = ComTarget::Source::Variable;
    lookup.map.coms[2].target = node;
    for (QString port : std::as_const(ports)) {
        port.replace(QLatin1Char('@'), m_dir.path());
        jobs << (port.startsWith(QStringLiteral("COM")) ? Job(port.mid(3).toInt() - 1) : Job(0, port));
        lookup.targets << PortTarget::Of(jobs.last(), lookup.map);
    }
    QCOMPARE(lookup.SameDevice(), error.replace(QLatin1Char('@'), m_dir.path()));
}

QTEST_GUILESS_MAIN(TestSession)
#include "tst_session.moc"
