// pelagor-cli against quorvel-sim over a real pseudo-terminal.

#include "programs.h"
#include "pseudoterminal.h"
#include "testimage.h"

#include "core/appsettings.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// How the host names the simulator's port.
enum Route { Direct, ThroughEnv, ThroughLink, ThroughById };

constexpr int kImageSent = 128 * 2050;

// The lock files the serial port leaves for a device node while it is open
// ("LCK..pts_3" for /dev/pts/3), wherever they are kept.
QStringList LockFiles(const QString &node)
{
    QString name = node;
    if (name.startsWith(QLatin1String("/dev/")))
        name = name.mid(5);
    name = QStringLiteral("LCK..") + name.replace(QLatin1Char('/'), QLatin1Char('_'));
    QStringList found;
    for (const char *dir : {"/var/lock", "/tmp", "/var/tmp"}) {
        const QString path = QLatin1String(dir) + QLatin1Char('/') + name;
        if (QFileInfo::exists(path))
            found << path;
    }
    return found;
}

// Of those, the ones a program that has ended left behind, with what they
// say (a lock's first line is its program's pid). Once the simulator has let
// its pseudo-terminal go, the same number can be another suite's, whose
// program has it open and locked (or is writing its lock, still empty):
// such a lock names a program that runs, or none yet.
QStringList LocksLeft(const QString &node)
{
    QStringList left;
    for (const QString &path : LockFiles(node)) {
        QFile lock(path);
        if (!lock.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = lock.readAll();
        const pid_t pid = static_cast<pid_t>(text.split('\n').value(0).trimmed().toLongLong());
        if (pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH)
            left << path + QStringLiteral(": ") + QString::fromUtf8(text).simplified();
    }
    return left;
}

// The one child process of pid (a shell running a program); 0 if it has
// none.
pid_t ChildOf(pid_t pid)
{
    QFile children(QStringLiteral("/proc/%1/task/%1/children").arg(pid));
    if (!children.open(QIODevice::ReadOnly))
        return 0;
    return static_cast<pid_t>(children.readAll().trimmed().split(' ').value(0).toLongLong());
}

// A pipe that holds as much as it can: a program that writes to it waits
// until the other end reads.
bool FillPipe(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0)
        return false;
    const QByteArray filler(4096, 'x');
    while (::write(fd, filler.constData(), static_cast<std::size_t>(filler.size())) > 0) {
    }
    const bool full = errno == EAGAIN;
    return ::fcntl(fd, F_SETFL, flags) == 0 && full;
}

// Reads fd to its end, for ms at most.
QByteArray ReadToEnd(int fd, int ms)
{
    QByteArray all;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        pollfd ready {fd, POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        char buffer[65536];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n > 0)
            all.append(buffer, n);
    }
    return all;
}

// The process has path open (a folder it waits to lock, say).
bool HasOpen(pid_t pid, const QString &path)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    const QByteArray wanted = QFile::encodeName(path);
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t n = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(), target, sizeof target);
        if (n > 0 && QByteArray(target, n) == wanted)
            return true;
    }
    return false;
}

// A thread of the process waits in a write to a pipe (as the kernel tells
// it): its output, which nobody reads.
bool WaitsToWrite(pid_t pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile wchan(tasks.filePath(task + QStringLiteral("/wchan")));
        if (wchan.open(QIODevice::ReadOnly) && wchan.readAll().contains("pipe_write"))
            return true;
        QFile syscall(tasks.filePath(task + QStringLiteral("/syscall")));
        if (syscall.open(QIODevice::ReadOnly) && syscall.readAll().startsWith("1 0x2 "))
            return true;
    }
    return false;
}

} // namespace

class TestE2eCli : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void goodUpgrade_data();
    void goodUpgrade();
    void deviceQuirks_data();
    void deviceQuirks();
    void failedUpgrade_data();
    void failedUpgrade();
    void noStartByte();
    void interrupted_data();
    void interrupted();
    void interruptedInShell_data();
    void interruptedInShell();
    void stopSignalAtTheEdges_data();
    void stopSignalInTheLookup_data();
    void stopSignalInTheLookup();
    void stalledReader_data();
    void stalledReader();
    void stopSignalAtTheEdges();
    void ignoredStopSignals_data();
    void ignoredStopSignals();
    void upgradeSurvives_data();
    void upgradeSurvives();
    void ownTerminalRefused_data();
    void ownTerminalRefused();
    void namesNotUtf8_data();
    void namesNotUtf8();
    void fileWarnings_data();
    void fileWarnings();
    void outputModes_data();
    void outputModes();
    void terminalProgressLine();
    void listPorts_data();
    void listPorts();
    void settingsNotAFile_data();
    void settingsNotAFile();
    void sharedPortWarned_data();
    void sharedPortWarned();
    void portUnavailable_data();
    void portUnavailable();
    void fileMissing_data();
    void fileMissing();
    void usageError_data();
    void usageError();
    void simulatorCatchesBadHost_data();
    void simulatorCatchesBadHost();
    void baudEmulation();
    void replyDelay();
    void simulatorPlaysSeveral_data();
    void simulatorPlaysSeveral();
    void serveHostsInTurn_data();
    void serveHostsInTurn();

private:
    void Upgrade(const QByteArray &file, const QString &expectReg, const QStringList &faults, int tickMs,
                 int route);
    QString Path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QString m_strFullImage;
};

void TestE2eCli::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY2(QFile::exists(SimPath()), qPrintable(SimPath()));
    QVERIFY2(QFile::exists(CliPath()), qPrintable(CliPath()));
    m_strFullImage = Path(QStringLiteral("full.img"));
    QVERIFY(WriteFile(m_strFullImage, MakeImage(524288, "3A")));
}

// One upgrade that must succeed: the device gets exactly the bytes the file
// calls for, with the handshake byte it calls for.
void TestE2eCli::Upgrade(const QByteArray &file, const QString &expectReg, const QStringList &faults, int tickMs,
                         int route)
{
    const QString image = Path(QStringLiteral("upgrade.img"));
    const QString saved = Path(QStringLiteral("received.bin"));
    QVERIFY(WriteFile(image, file));
    QFile::remove(saved);

    const QString link = Path(QStringLiteral("quorvel-link"));
    QStringList simArgs {QStringLiteral("--expect-reg"), expectReg, QStringLiteral("--save"), saved};
    if (route == ThroughLink)
        simArgs << QStringLiteral("--link") << link;
    CSimProcess sim;
    QVERIFY(sim.Start(simArgs + faults));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QStringList args {QStringLiteral("--tick-ms"), QString::number(tickMs), QStringLiteral("--port")};
    if (route == ThroughEnv) {
        env.insert(QStringLiteral("PELAGOR_COM2"), sim.Device());
        args << QStringLiteral("COM2");
    } else if (route == ThroughLink) {
        QCOMPARE(QFileInfo(link).canonicalFilePath(), sim.Device());
        args << link;
    } else if (route == ThroughById) {
        // Named as udev names a USB adapter for good.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("by-id")));
        const QString byId = Path(QStringLiteral("by-id/usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0"));
        QFile::remove(byId);
        QVERIFY(QFile::link(sim.Device(), byId));
        args << byId;
    } else {
        args << sim.Device();
    }
    const CliResult cli = RunCli(args << image, 60000, env);

    QVERIFY(cli.finished);
    QVERIFY(sim.Finish(10000));
    QVERIFY2(cli.exitCode == 0, cli.out + cli.err + sim.Out() + sim.Err());
    QCOMPARE(cli.LastLine(), QStringLiteral("Quorvel upgrade OK"));
    QVERIFY(cli.OutLines().contains(QStringLiteral("Upgrade Complete")));
    QVERIFY2(sim.ExitCode() == 0, sim.Out() + sim.Err());
    QCOMPARE(sim.Field(QStringLiteral("exchange")), QStringLiteral("OK"));
    QCOMPARE(sim.BytesReceived(), qint64(3 + kImageSent));

    const QByteArray expected = ExpectedSent(file);
    const QByteArray received = ReadFile(saved);
    QCOMPARE(received.size(), expected.size());
    QVERIFY(received == expected);
    QCOMPARE(sim.Field(QStringLiteral("image")),
             QStringLiteral("sha256 ")
                 + QString::fromLatin1(QCryptographicHash::hash(expected, QCryptographicHash::Sha256).toHex()));
    if (route == ThroughLink)
        QVERIFY2(!QFileInfo::exists(link) && !QFileInfo(link).isSymLink(), "the link outlived the simulator");
}

void TestE2eCli::goodUpgrade_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("expectReg");
    QTest::addColumn<int>("tickMs");
    QTest::addColumn<int>("route");

    QTest::newRow("full file, default tick") << MakeImage(524288, "3A") << "3A" << 10 << int(Direct);
    QTest::newRow("lower-case digits") << MakeImage(524288, "3a", 2) << "3A" << 2 << int(Direct);
    QTest::newRow("digits F0") << MakeImage(524288, "F0", 3) << "F0" << 2 << int(Direct);
    QTest::newRow("digit that is not hex counts 0") << MakeImage(524288, "G7", 4) << "07" << 2 << int(Direct);
    QTest::newRow("handshake byte 02 sent raw") << MakeImage(524288, "02", 5) << "02" << 2 << int(Direct);
    QTest::newRow("short file: F fill, byte 0") << MakeImage(1000, "") << "00" << 2 << int(Direct);
    QTest::newRow("through the --link symlink") << MakeImage(524288, "3A", 9) << "3A" << 2 << int(ThroughLink);
    QTest::newRow("through a by-id name") << MakeImage(524288, "3A", 10) << "3A" << 2 << int(ThroughById);
    QTest::newRow("COM2 through PELAGOR_COM2") << MakeImage(524288, "3A", 6) << "3A" << 2 << int(ThroughEnv);
}

void TestE2eCli::goodUpgrade()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, expectReg);
    QFETCH(int, tickMs);
    QFETCH(int, route);
    Upgrade(file, expectReg, {}, tickMs, route);
}

// Device behaviour the host must ride out.
void TestE2eCli::deviceQuirks_data()
{
    QTest::addColumn<QStringList>("faults");
    QTest::newRow("noise before the start byte") << QStringList {QStringLiteral("--noise")};
    QTest::newRow("acknowledgements in two writes") << QStringList {QStringLiteral("--split-ack")};
    QTest::newRow("NUL bytes inside acknowledgements") << QStringList {QStringLiteral("--nul-in-ack")};
    QTest::newRow("second acknowledgement behind one") << QStringList {QStringLiteral("--double-ack")};
    QTest::newRow("wrong reply before the right one") << QStringList {QStringLiteral("--wrong-reply")};
    QTest::newRow("replies held by a USB adapter")
        << QStringList {QStringLiteral("--reply-delay"), QStringLiteral("20")};
}

void TestE2eCli::deviceQuirks()
{
    QFETCH(QStringList, faults);
    Upgrade(MakeImage(524288, "3A", 7), QStringLiteral("3A"), faults, 2, Direct);
}

void TestE2eCli::failedUpgrade_data()
{
    QTest::addColumn<QStringList>("faults");
    QTest::addColumn<QByteArray>("digits");
    QTest::addColumn<qint64>("received");
    QTest::addColumn<QString>("message");

    QTest::newRow("no-handshake-ack") << QStringList {QStringLiteral("--no-handshake-ack")} << QByteArray("3A")
                                      << qint64(3) << QString();
    QTest::newRow("no-ack-block-5") << QStringList {QStringLiteral("--no-ack"), QStringLiteral("5")}
                                    << QByteArray("3A") << qint64(3 + 6 * 2050) << QString();
    QTest::newRow("hangup-after-block-2") << QStringList {QStringLiteral("--hangup-after"), QStringLiteral("2")}
                                          << QByteArray("3A") << qint64(3 + 3 * 2050)
                                          << QStringLiteral("The port has gone");
    QTest::newRow("wrong-handshake-byte") << QStringList {} << QByteArray("41") << qint64(3) << QString();
}

// The host gives up, says so, and sends nothing after the failure. Ticks
// back to back: the wait that fails is 10,000 ticks whatever their length,
// and the device answers everything before it within a few milliseconds,
// far inside the wait even on a busy machine.
void TestE2eCli::failedUpgrade()
{
    QFETCH(QStringList, faults);
    QFETCH(QByteArray, digits);
    QFETCH(qint64, received);
    QFETCH(QString, message);

    const QString image = Path(QStringLiteral("failing.img"));
    QVERIFY(WriteFile(image, MakeImage(524288, digits, 8)));
    CSimProcess sim;
    QVERIFY(sim.Start(QStringList {QStringLiteral("--expect-reg"), QStringLiteral("3A"),
                                   QStringLiteral("--power-on-delay"), QStringLiteral("0")}
                      + faults));

    // A hang-up is seen as it happens, not when a wait runs out, so ticks of
    // 1 ms cost nothing there and keep the wait for the next block ten
    // seconds long: 10,000 ticks back to back can pass before a busy machine
    // has run the simulator up to its hang-up.
    const QString tickMs = message.isEmpty() ? QStringLiteral("0") : QStringLiteral("1");
    const CliResult cli = RunCli({QStringLiteral("--tick-ms"), tickMs, QStringLiteral("-p"),
                                  sim.Device(), image},
                                 60000);
    QVERIFY(cli.finished);
    QVERIFY(sim.Finish(10000));
    QVERIFY2(cli.exitCode == 1, cli.out + cli.err);
    QCOMPARE(cli.LastLine(), QStringLiteral("Quorvel upgrade failed"));
    if (!message.isEmpty())
        QVERIFY2(cli.err.contains(message.toLocal8Bit()), cli.err);
    QCOMPARE(sim.ExitCode(), 1);
    QCOMPARE(sim.BytesReceived(), received);
    QVERIFY2(sim.Field(QStringLiteral("received")).contains(QLatin1String("0 unexpected")), sim.Out());
}

// Six waits of 5000 ticks, each opened by the prompt, then failure. Ticks
// back to back: a device that never speaks makes the count independent of
// time, and 30,000 ticks of 1 ms would take half a minute.
void TestE2eCli::noStartByte()
{
    CSimProcess sim;
    QVERIFY(sim.Start({QStringLiteral("--no-start")}));
    const CliResult cli = RunCli({QStringLiteral("--tick-ms"), QStringLiteral("0"), QStringLiteral("-p"),
                                  sim.Device(), m_strFullImage},
                                 90000);
    QVERIFY(cli.finished);
    QVERIFY(sim.Finish(10000));
    QCOMPARE(cli.exitCode, 1);
    QCOMPARE(cli.LastLine(), QStringLiteral("Quorvel upgrade failed"));
    QVERIFY(cli.OutLines().contains(QStringLiteral("Please turn device power ON.....")));
    QCOMPARE(cli.Ticks(), qint64(6 * 5001));
    QCOMPARE(sim.BytesReceived(), qint64(0));
}

void TestE2eCli::interrupted_data()
{
    QTest::addColumn<int>("ports");     // devices upgraded at once, one host for all
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("bySignal"); // the program dies by the signal itself; else it exits 130

    for (const int ports : {1, 3}) {
        // Dies by SIGINT, once it has tidied up, as any program that Ctrl+C
        // ends, so that a shell loop around it stops too.
        QTest::addRow("%d port(s), SIGINT", ports) << ports << SIGINT << true;
        QTest::addRow("%d port(s), SIGTERM", ports) << ports << SIGTERM << false;
        QTest::addRow("%d port(s), SIGQUIT", ports) << ports << SIGQUIT << false;
    }
}

// Stops every transfer at once: nothing more is sent on any port, every port
// is closed and its lock removed, and the last line says the upgrade failed
// (on how many devices, and which, when there are several).
void TestE2eCli::interrupted()
{
    QFETCH(int, ports);
    QFETCH(int, signal);
    QFETCH(bool, bySignal);
    CSimProcess sim;
    QVERIFY(sim.Start({QStringLiteral("--count"), QString::number(ports), QStringLiteral("--no-ack"),
                       QStringLiteral("3")},
                      ports));

    QStringList args;
    for (const QString &device : sim.Devices())
        args << QStringLiteral("-p") << device;
    QProcess cli;
    cli.start(CliPath(), args << m_strFullImage);
    QVERIFY(cli.waitForStarted());
    // Until block 3 has reached every device, each holding back its
    // acknowledgement: the host is waiting for them.
    QVERIFY2(sim.WaitForLog("block 3 not acknowledged, as asked", ports, 20000), sim.Err());
    for (const QString &device : sim.Devices())
        QVERIFY(!LockFiles(device).isEmpty());
    const qint64 took = SignalAndWait(cli, signal);
    QVERIFY(took >= 0);
    QVERIFY2(took < 2000, "the host did not stop at once");
    const QByteArray out = cli.readAllStandardOutput();

    if (bySignal) {
        QCOMPARE(cli.exitStatus(), QProcess::CrashExit);
        QCOMPARE(cli.exitCode(), signal);
    } else {
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), 130);
    }
    const QString last = ports == 1 ? QStringLiteral("Quorvel upgrade failed")
                                    : QStringLiteral("Quorvel upgrade failed on %1 of %1 devices: %2")
                                          .arg(ports)
                                          .arg(sim.Devices().join(QStringLiteral(", ")));
    QVERIFY2(out.trimmed().endsWith(last.toLocal8Bit()), out.right(500));
    // Closing the port ends each device's session; a device of several
    // reports under its number.
    QVERIFY(sim.Finish(5000));
    for (int k = 0; k < ports; ++k) {
        const int device = ports == 1 ? -1 : k;
        const QStringList left = LocksLeft(sim.Devices().at(k));
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
        const QString exchange = device < 0 ? sim.Field(QStringLiteral("exchange"))
                                            : sim.Field(QStringLiteral("exchange"), device);
        QVERIFY2(exchange.contains(QLatin1String("the host closed the port")), sim.Out());
        QCOMPARE(sim.BytesReceived(device), qint64(3 + 4 * 2050));
    }
}

void TestE2eCli::interruptedInShell_data()
{
    QTest::addColumn<QString>("shell"); // how bash runs it: $0 the program, $@ its arguments
    QTest::addColumn<bool>("group");    // Ctrl+C: the signal goes to the shell's whole process group
    QTest::addColumn<QByteArray>("expected"); // the shell's last line; empty: it died by SIGINT

    // Ctrl+C during a loop over devices: the loop stops with the program,
    // instead of going on to the next device.
    QTest::newRow("Ctrl+C stops a shell loop")
        << QStringLiteral("for i in 1 2; do \"$0\" \"$@\"; echo \"status $?\"; done; echo loop ended")
        << true << QByteArray();
    // The program alone: the shell sees the status 130, as before.
    QTest::newRow("SIGINT to the program alone")
        << QStringLiteral("\"$0\" \"$@\"; echo \"status $?\"") << false << QByteArray("\nstatus 130\n");
}

void TestE2eCli::interruptedInShell()
{
    QFETCH(QString, shell);
    QFETCH(bool, group);
    QFETCH(QByteArray, expected);
    CSimProcess sim;
    QVERIFY(sim.Start({QStringLiteral("--no-ack"), QStringLiteral("3")}));

    QProcess bash;
    bash.setChildProcessModifier([] { ::setpgid(0, 0); });
    bash.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), shell, CliPath(), QStringLiteral("-p"),
                                             sim.Device(), m_strFullImage});
    QVERIFY(bash.waitForStarted());
    // Until the program waits for the withheld acknowledgement of block 3.
    QVERIFY2(sim.WaitForLog("block 3 not acknowledged, as asked", 1, 20000), sim.Err());
    const pid_t shellPid = static_cast<pid_t>(bash.processId());
    const pid_t program = ChildOf(shellPid);
    QVERIFY(program > 0);
    QCOMPARE(::kill(group ? -shellPid : program, SIGINT), 0);
    QVERIFY(bash.waitForFinished(10000));
    const QByteArray out = bash.readAllStandardOutput();
    QVERIFY2(out.contains("Quorvel upgrade failed\n"), out);
    if (expected.isEmpty()) {
        QVERIFY2(bash.exitStatus() == QProcess::CrashExit && bash.exitCode() == SIGINT, out);
        QVERIFY2(!out.contains("status"), out);
    } else {
        QCOMPARE(bash.exitStatus(), QProcess::NormalExit);
        QVERIFY2(out.endsWith(expected), out);
    }
}

void TestE2eCli::stopSignalAtTheEdges_data()
{
    QTest::addColumn<int>("ports");     // 0: one port on which no device answers; else ports that do not exist
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("bySignal"); // the program dies by the signal itself; else it exits 130

    QTest::newRow("1 port fails to open, SIGINT") << 1 << SIGINT << true;
    QTest::newRow("2 ports fail to open, SIGINT") << 2 << SIGINT << true;
    QTest::newRow("2 ports fail to open, SIGTERM") << 2 << SIGTERM << false;
    QTest::newRow("after the last result, SIGINT") << 0 << SIGINT << true;
    QTest::newRow("after the last result, SIGTERM") << 0 << SIGTERM << false;
}

// A stop signal that comes at the edges of the run (while every port fails
// to open, or once the last result is told) still ends the program as that
// signal asks: a shell loop around it stops instead of going on. The signal
// comes while the program's output waits for its reader (standard error is
// a full pipe), which then reads it all.
void TestE2eCli::stopSignalAtTheEdges()
{
    QFETCH(int, ports);
    QFETCH(int, signal);
    QFETCH(bool, bySignal);
    QStringList args;
    CPty silent; // no device behind it: no start byte ever comes
    QVERIFY(silent.ok());
    if (ports == 0)
        args << QStringLiteral("--tick-ms") << QStringLiteral("0") << QStringLiteral("-p") << silent.Path();
    for (int k = 0; k < ports; ++k)
        args << QStringLiteral("-p") << Path(QStringLiteral("no-such-port%1").arg(k));
    int err[2] = {-1, -1};
    QCOMPARE(::pipe2(err, O_CLOEXEC), 0);
    auto closeRead = qScopeGuard([&] { ::close(err[0]); });
    QVERIFY(FillPipe(err[1]));

    QProcess cli;
    const int writeEnd = err[1];
    cli.setChildProcessModifier([writeEnd] { ::dup2(writeEnd, STDERR_FILENO); });
    cli.start(CliPath(), args << m_strFullImage);
    const bool started = cli.waitForStarted();
    ::close(err[1]);
    QVERIFY(started);
    const pid_t pid = static_cast<pid_t>(cli.processId());
    QTRY_VERIFY_WITH_TIMEOUT(WaitsToWrite(pid), 10000);
    QCOMPARE(::kill(pid, signal), 0);

    // Let it write on, and read what it tells.
    QByteArray told;
    QElapsedTimer clock;
    clock.start();
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(err[0], buffer, sizeof buffer);
        if (n > 0)
            told.append(buffer, n);
        else if (n == 0 || errno != EINTR)
            break;
    }
    QVERIFY(cli.waitForFinished(10000));
    QVERIFY(clock.elapsed() < 5000);
    // Told in full, after the filler.
    QVERIFY2(told.contains(ports == 0 ? QByteArray("Cause: ") : QByteArray("no-such-port0")),
             told.right(500).constData());
    if (bySignal) {
        QCOMPARE(cli.exitStatus(), QProcess::CrashExit);
        QCOMPARE(cli.exitCode(), signal);
    } else {
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), 130);
    }
}

void TestE2eCli::stopSignalInTheLookup_data()
{
    QTest::addColumn<QStringList>("command"); // empty: an upgrade on COM1
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("bySignal"); // the program dies by the signal itself; else it exits 130

    const QStringList upgrade;
    const QStringList listing {QStringLiteral("--list-ports")};
    const QStringList forget {QStringLiteral("--forget"), QStringLiteral("unplugged")};
    QTest::newRow("SIGINT") << upgrade << SIGINT << true;
    QTest::newRow("SIGTERM") << upgrade << SIGTERM << false;
    QTest::newRow("SIGQUIT") << upgrade << SIGQUIT << false;
    QTest::newRow("--list-ports, SIGTERM") << listing << SIGTERM << false;
    QTest::newRow("--list-ports, SIGINT") << listing << SIGINT << true;
    QTest::newRow("--forget, SIGQUIT") << forget << SIGQUIT << false;
}

// A stop signal while the program waits for the COM numbers' turn, which
// another program holds: the wait ends at once, nothing is opened, and the
// program ends as a stop signal says, never by the signal's own default
// (143, or 131 with a core file).
void TestE2eCli::stopSignalInTheLookup()
{
    QFETCH(QStringList, command);
    QFETCH(int, signal);
    QFETCH(bool, bySignal);
    QTemporaryDir state;
    QVERIFY(state.isValid());
    const QString folder = state.filePath(QStringLiteral("pelagor"));
    QVERIFY(QDir().mkpath(folder));
    const int other = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(other >= 0);
    auto closeOther = qScopeGuard([&] { ::close(other); });
    QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_STATE_HOME"), state.path());
    QProcess cli;
    cli.setProcessEnvironment(env);
    cli.start(CliPath(), command.isEmpty() ? QStringList {QStringLiteral("-p"), QStringLiteral("COM1"), m_strFullImage}
                                           : command);
    QVERIFY(cli.waitForStarted());
    const pid_t pid = static_cast<pid_t>(cli.processId());
    QTRY_VERIFY_WITH_TIMEOUT(HasOpen(pid, folder), 10000);
    const qint64 took = SignalAndWait(cli, signal);
    QVERIFY(took >= 0);
    QVERIFY2(took < 1000, qPrintable(QString::number(took)));
    const QByteArray err = cli.readAllStandardError();
    if (bySignal) {
        QCOMPARE(cli.exitStatus(), QProcess::CrashExit);
        QCOMPARE(cli.exitCode(), signal);
    } else {
        QVERIFY2(cli.exitStatus() == QProcess::NormalExit && cli.exitCode() == 130, err);
    }
    QVERIFY2(err.contains("Interrupted") && !err.contains("Selected COM port unavailable"), err);
    // Nothing listed, nothing said forgotten.
    if (!command.isEmpty())
        QCOMPARE(cli.readAllStandardOutput(), QByteArray());
}

void TestE2eCli::stalledReader_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<bool>("interrupt"); // Ctrl+C while nothing is read

    QTest::newRow("text") << QStringList() << false;
    QTest::newRow("--trace") << QStringList {QStringLiteral("--trace")} << false;
    QTest::newRow("--json") << QStringList {QStringLiteral("--json")} << false;
    QTest::newRow("--trace, Ctrl+C") << QStringList {QStringLiteral("--trace")} << true;
}

// Standard output and error go to one pipe whose reader has stopped
// reading (a pager, Ctrl+S): the upgrade runs to its end all the same, and
// the reader then gets every line for people and every JSON event, with
// the trace lines that did not fit left out and counted; Ctrl+C stops the
// transfer at once, and the program ends soon after though nobody reads.
void TestE2eCli::stalledReader()
{
    QFETCH(QStringList, options);
    QFETCH(bool, interrupt);
    CSimProcess sim;
    QVERIFY(sim.Start(interrupt ? QStringList {QStringLiteral("--no-ack"), QStringLiteral("3")}
                                : QStringList {QStringLiteral("--expect-reg"), QStringLiteral("3A")}));
    int pipe[2] = {-1, -1};
    QCOMPARE(::pipe2(pipe, O_CLOEXEC), 0);
    auto closeRead = qScopeGuard([&] { ::close(pipe[0]); });
    QVERIFY(FillPipe(pipe[1]));

    QProcess cli;
    const int writeEnd = pipe[1];
    cli.setChildProcessModifier([writeEnd] {
        ::dup2(writeEnd, STDOUT_FILENO);
        ::dup2(writeEnd, STDERR_FILENO);
    });
    QElapsedTimer clock;
    clock.start();
    cli.start(CliPath(), options + QStringList {QStringLiteral("--tick-ms"), interrupt ? QStringLiteral("10")
                                                                                      : QStringLiteral("0"),
                                                QStringLiteral("-p"), sim.Device(), m_strFullImage});
    const bool started = cli.waitForStarted();
    ::close(pipe[1]);
    QVERIFY(started);
    if (interrupt) {
        QVERIFY2(sim.WaitForLog("block 3 not acknowledged, as asked", 1, 20000), sim.Err());
        QVERIFY(::kill(static_cast<pid_t>(cli.processId()), SIGINT) == 0);
    }
    // The device is done with while the pipe is still full.
    QVERIFY2(sim.Finish(20000), "the transfer waited for the reader");
    const qint64 transfer = clock.elapsed();
    if (interrupt) {
        QVERIFY(cli.waitForFinished(5000));
        qInfo("the device was let go %lld ms after the start, the program ended after %lld ms", transfer,
              clock.elapsed());
        QCOMPARE(cli.exitStatus(), QProcess::CrashExit);
        QCOMPARE(cli.exitCode(), int(SIGINT));
        QCOMPARE(sim.BytesReceived(), qint64(3 + 4 * 2050));
        return;
    }
    QCOMPARE(sim.Field(QStringLiteral("exchange")), QStringLiteral("OK"));
    // Then the reader reads again, and gets the rest.
    const QByteArray all = ReadToEnd(pipe[0], 20000);
    QVERIFY(cli.waitForFinished(5000));
    qInfo("the transfer ended %lld ms after the start while nobody read; %lld bytes read after it", transfer,
          static_cast<qint64>(all.size()));
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QCOMPARE(cli.exitCode(), 0);
    qsizetype filler = 0;
    while (filler < all.size() && all.at(filler) == 'x')
        ++filler;
    const QByteArray told = all.mid(filler);
    if (options.contains(QStringLiteral("--json"))) {
        int progress = 0;
        QList<QJsonObject> events;
        for (const QByteArray &line : told.split('\n')) {
            const QJsonDocument doc = QJsonDocument::fromJson(line);
            if (doc.isObject())
                events << doc.object();
        }
        for (const QJsonObject &event : std::as_const(events))
            progress += event.value(QStringLiteral("event")) == QLatin1String("progress") ? 1 : 0;
        QCOMPARE(progress, 128);
        QVERIFY(!events.isEmpty());
        QCOMPARE(events.last().value(QStringLiteral("event")).toString(), QStringLiteral("summary"));
        QCOMPARE(events.last().value(QStringLiteral("ok")).toInt(), 1);
        return;
    }
    QVERIFY2(told.endsWith("Quorvel upgrade OK\n"), told.right(300));
    QVERIFY2(told.contains("\nElapsed "), told.right(300));
    if (options.contains(QStringLiteral("--trace"))) {
        static const QRegularExpression leftOut(QStringLiteral("\\((\\d+) trace lines left out: the output was not read"));
        const QRegularExpressionMatch match = leftOut.match(QString::fromLatin1(told));
        QVERIFY2(match.hasMatch() && match.captured(1).toInt() > 0, told.right(300));
    }
}

void TestE2eCli::ignoredStopSignals_data()
{
    QTest::addColumn<QString>("shell"); // how bash runs it: $0 the program, $@ its arguments
    QTest::addColumn<bool>("child");    // the program is the shell's child, not the shell itself
    QTest::addColumn<int>("signal");

    QTest::newRow("trap '' INT, then SIGINT") << QStringLiteral("trap '' INT; exec \"$0\" \"$@\"") << false << SIGINT;
    // A script's background job has SIGINT and SIGQUIT ignored.
    QTest::newRow("a script's background job, SIGQUIT")
        << QStringLiteral("\"$0\" \"$@\" & wait $!") << true << SIGQUIT;
}

// A stop signal that the caller ignored stays ignored: the caller meant the
// upgrade not to be stopped that way, and it runs to its end.
void TestE2eCli::ignoredStopSignals()
{
    QFETCH(QString, shell);
    QFETCH(bool, child);
    QFETCH(int, signal);
    CSimProcess sim;
    QVERIFY(sim.Start({QStringLiteral("--expect-reg"), QStringLiteral("3A")}));

    QProcess bash;
    bash.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), shell, CliPath(), QStringLiteral("--tick-ms"),
                                             QStringLiteral("2"), QStringLiteral("-p"), sim.Device(),
                                             m_strFullImage});
    QVERIFY(bash.waitForStarted());
    QByteArray out;
    QVERIFY2(ReadUntil(bash, out, "Programming 10%"), out);
    const pid_t program = child ? ChildOf(static_cast<pid_t>(bash.processId())) : static_cast<pid_t>(bash.processId());
    QVERIFY(program > 0);
    QCOMPARE(::kill(program, signal), 0);
    QVERIFY(bash.waitForFinished(60000));
    out += bash.readAllStandardOutput();
    QCOMPARE(bash.exitStatus(), QProcess::NormalExit);
    QVERIFY2(bash.exitCode() == 0, qPrintable(QString::number(bash.exitCode()) + bash.readAllStandardError()));
    QVERIFY2(out.endsWith("Quorvel upgrade OK\n"), out.right(300));
    QVERIFY(sim.Finish(10000));
    QCOMPARE(sim.Field(QStringLiteral("exchange")), QStringLiteral("OK"));
}

void TestE2eCli::upgradeSurvives_data()
{
    QTest::addColumn<QString>("shell"); // how bash runs it: $0 the program, $@ its arguments
    QTest::addColumn<bool>("hangup");   // the terminal closes half-way

    QTest::newRow("output pipe closed after two lines (SIGPIPE)")
        << QStringLiteral("\"$0\" \"$@\" | head -n 2 >/dev/null; exit ${PIPESTATUS[0]}") << false;
    QTest::newRow("terminal closed half-way (SIGHUP)") << QStringLiteral("exec \"$0\" \"$@\"") << true;
    QTest::newRow("standard error closed, tracing") << QStringLiteral("exec \"$0\" --trace \"$@\" 2>&-") << false;
    QTest::newRow("all three standard descriptors closed, tracing")
        << QStringLiteral("exec \"$0\" --trace \"$@\" <&- >&- 2>&-") << false;
}

// What surrounds the program goes wrong: the reader of its output goes away
// (as with `| head`), the terminal closes, or it starts with standard
// descriptors closed (which its own pipes must not take over). The upgrade
// goes on to its end, the exit status says how it went, and no lock is
// left behind.
void TestE2eCli::upgradeSurvives()
{
    QFETCH(QString, shell);
    QFETCH(bool, hangup);
    CSimProcess sim;
    QVERIFY(sim.Start({QStringLiteral("--expect-reg"), QStringLiteral("3A")}));

    QProcess cli;
    cli.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), shell, CliPath(), QStringLiteral("--tick-ms"),
                                            QStringLiteral("2"), QStringLiteral("-p"), sim.Device(), m_strFullImage});
    QVERIFY(cli.waitForStarted());
    QByteArray out;
    if (hangup) {
        QVERIFY2(ReadUntil(cli, out, "Programming 10%"), out);
        ::kill(static_cast<pid_t>(cli.processId()), SIGHUP);
    }
    QVERIFY(cli.waitForFinished(60000));
    out += cli.readAllStandardOutput();

    // How it ended first: a program that crashed leaves its lock too.
    QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
    QVERIFY2(cli.exitCode() == 0, qPrintable(QString::number(cli.exitCode()) + cli.readAllStandardError()));
    const QStringList left = LocksLeft(sim.Device());
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    if (hangup)
        QVERIFY2(out.endsWith("Quorvel upgrade OK\n"), out);
    QVERIFY(sim.Finish(10000));
    QCOMPARE(sim.Field(QStringLiteral("exchange")), QStringLiteral("OK"));
    QCOMPARE(sim.BytesReceived(), qint64(3 + kImageSent));
}

void TestE2eCli::ownTerminalRefused_data()
{
    QTest::addColumn<QString>("as"); // how the terminal is the program's own
    QTest::newRow("standard input") << QStringLiteral("stdin");
    QTest::newRow("standard output") << QStringLiteral("stdout");
    QTest::newRow("standard error") << QStringLiteral("stderr");
    QTest::newRow("/dev/tty") << QStringLiteral("tty");
    // Every stream redirected away from it, as in a script: only the
    // terminal that controls the process tells.
    QTest::newRow("the controlling terminal, streams redirected") << QStringLiteral("controlling");
}

// The terminal the program runs in, given as its port: refused before it is
// touched (no raw mode under the user's shell, no handshake on the screen).
// Ticks back to back, so that a host that took it fails quickly instead.
void TestE2eCli::ownTerminalRefused()
{
    QFETCH(QString, as);
    CPty terminal; // the test holds the other end
    QVERIFY(terminal.ok());
    QProcess cli;
    QString port = terminal.Path();
    if (as == QLatin1String("stdin")) {
        cli.setStandardInputFile(terminal.Path());
    } else if (as == QLatin1String("stdout")) {
        cli.setStandardOutputFile(terminal.Path());
    } else if (as == QLatin1String("stderr")) {
        cli.setStandardErrorFile(terminal.Path());
    } else {
        // A session of its own whose controlling terminal is this one.
        const QByteArray path = QFile::encodeName(terminal.Path());
        cli.setChildProcessModifier([path]() {
            ::setsid();
            const int fd = ::open(path.constData(), O_RDWR);
            if (fd >= 0) {
                ::ioctl(fd, TIOCSCTTY, 0);
                ::close(fd);
            }
        });
        if (as == QLatin1String("controlling"))
            cli.setStandardInputFile(QProcess::nullDevice());
        else
            port = QStringLiteral("/dev/tty");
    }
    cli.start(CliPath(), {QStringLiteral("--tick-ms"), QStringLiteral("0"), QStringLiteral("-p"), port,
                          m_strFullImage});
    QVERIFY(cli.waitForFinished(60000));
    const QByteArray err = cli.readAllStandardError();
    QVERIFY2(cli.exitCode() == 4, qPrintable(QString::number(cli.exitCode()) + QLatin1Char(' ') + err));
    if (as != QLatin1String("stderr")) {
        QVERIFY2(err.startsWith("Selected COM port unavailable\n"), err);
        QVERIFY2(err.contains(": this is the terminal pelagor-cli runs in, not a serial port"), err);
    }
    QVERIFY(!cli.readAllStandardOutput().contains("Please turn device power ON"));
}

// A file and a port link whose names are not valid UTF-8 (Latin-1 names)
// are opened by the bytes given, and shown as given.
void TestE2eCli::namesNotUtf8_data()
{
    QTest::addColumn<bool>("json");
    QTest::newRow("text") << false;
    QTest::newRow("JSON events and the history") << true;
}

// An upgrade file and a port link named in Latin-1: the upgrade works, the
// text shows the names byte for byte, and JSON (events and history) stays
// valid Unicode with each name's exact bytes beside it.
void TestE2eCli::namesNotUtf8()
{
    QFETCH(bool, json);
    CSimProcess sim;
    QVERIFY(sim.Start({QStringLiteral("--expect-reg"), QStringLiteral("3A")}));
    const QByteArray dir = QFile::encodeName(m_dir.path());
    const QByteArray file = dir + "/mise-\xe0-jour.img";
    const QByteArray link = dir + "/quorvel-\xe9";
    QVERIFY(WriteFile(Path(QStringLiteral("latin.img")), MakeImage(524288, "3A", 11)));
    QCOMPARE(::rename(QFile::encodeName(Path(QStringLiteral("latin.img"))).constData(), file.constData()), 0);
    QCOMPARE(::symlink(QFile::encodeName(sim.Device()).constData(), link.constData()), 0);
    // QTemporaryDir would look for them under changed names.
    const auto remove = qScopeGuard([&file, &link] {
        ::unlink(file.constData());
        ::unlink(link.constData());
    });
    QTemporaryDir state;
    QVERIFY(state.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_STATE_HOME"), state.path());

    // QProcess would pass the names through text; the shell passes bytes.
    QProcess cli;
    cli.setProcessEnvironment(env);
    cli.start(QStringLiteral("/bin/sh"),
              {QStringLiteral("-c"),
               QStringLiteral("exec \"$0\" $2 --tick-ms 2 -p \"$(printf '%s/quorvel-\\351' \"$1\")\" "
                              "\"$(printf '%s/mise-\\340-jour.img' \"$1\")\""),
               CliPath(), m_dir.path(), json ? QStringLiteral("--json") : QString()});
    QVERIFY(cli.waitForFinished(60000));
    const QByteArray out = cli.readAllStandardOutput();
    const QByteArray err = cli.readAllStandardError();
    QVERIFY2(cli.exitCode() == 0, out + err);
    QVERIFY(sim.Finish(10000));
    QCOMPARE(sim.Field(QStringLiteral("exchange")), QStringLiteral("OK"));
    if (!json) {
        QVERIFY2(out.contains("Upgrade file " + file + ": 524288 bytes"), out);
        QVERIFY2(out.contains("Port " + link + "\n"), out);
        return;
    }

    // Strict: UTF-8 throughout, and no string that holds half a surrogate
    // pair (written as a lone \udcXX escape, which strict decoders refuse).
    const auto strict = [](const QByteArray &line) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8(line);
        if (utf8.hasError())
            return QJsonObject();
        const QJsonObject object = QJsonDocument::fromJson(line).object();
        for (const QJsonValue &value : object) {
            if (value.isString() && !QStringView(value.toString()).isValidUtf16())
                return QJsonObject();
        }
        return object;
    };
    QList<QJsonObject> events;
    for (const QByteArray &line : out.split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject event = strict(line);
        QVERIFY2(!event.isEmpty(), line.constData());
        events << event;
        if (event.contains(QStringLiteral("port")))
            QCOMPARE(event.value(QStringLiteral("port_hex")).toString().toLatin1(), link.toHex());
    }
    const QJsonObject start = events.first();
    QCOMPARE(start.value(QStringLiteral("event")).toString(), QStringLiteral("start"));
    QCOMPARE(start.value(QStringLiteral("file_hex")).toString().toLatin1(), file.toHex());
    QCOMPARE(start.value(QStringLiteral("file")).toString(), QString::fromUtf8(file)); // U+FFFD where the bytes were
    // The node itself, found through the link by its bytes.
    QCOMPARE(start.value(QStringLiteral("device")).toString(), sim.Device());
    QVERIFY(!start.contains(QStringLiteral("device_hex")));

    QFile history(state.filePath(QStringLiteral("pelagor/history.jsonl")));
    QVERIFY(history.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = history.readAll().split('\n');
    QCOMPARE(lines.size(), 2);
    const QJsonObject entry = strict(lines.first());
    QVERIFY2(!entry.isEmpty(), lines.first().constData());
    QCOMPARE(entry.value(QStringLiteral("file_hex")).toString().toLatin1(), file.toHex());
    QCOMPARE(entry.value(QStringLiteral("port_hex")).toString().toLatin1(), link.toHex());
    QCOMPARE(entry.value(QStringLiteral("device")).toString(), sim.Device());
}

void TestE2eCli::fileWarnings_data()
{
    QTest::addColumn<QString>("file");   // a name in the test's folder, or a path
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("warnings");

    const QByteArray noDigits = ": it has no handshake characters and the handshake byte is 00";
    QTest::newRow("full, good digits") << "good.img" << MakeImage(524288, "3A") << QByteArrayList();
    QTest::newRow("empty") << "empty.img" << QByteArray()
                           << QByteArrayList{"Warning: the upgrade file is 0 bytes, not 524288" + noDigits};
    QTest::newRow("1 byte") << "one.img" << QByteArray("x")
                            << QByteArrayList{"Warning: the upgrade file is 1 byte, not 524288" + noDigits};
    QTest::newRow("digits not hex") << "g7.img" << MakeImage(524288, "G7")
                                    << QByteArrayList{"Warning: the handshake characters (bytes 524286 and 524287 "
                                                      "of the file: 47 37 in hex) are not both hex digits; "
                                                      "the handshake byte is 07"};
    QTest::newRow("/proc/self/status") << "/proc/self/status" << QByteArray()
                                       << QByteArrayList{"Warning: the upgrade file is "};
}

// The file is sent as it is (the device decides), but an odd one is
// pointed out on standard error first. The port here does not exist, so
// nothing is sent.
void TestE2eCli::fileWarnings()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, warnings);
    QString path = file;
    if (!file.startsWith(QLatin1Char('/'))) {
        path = Path(file);
        QVERIFY(WriteFile(path, bytes));
    }
    const CliResult cli = RunCli({QStringLiteral("-p"), QStringLiteral("/dev/pelagor-no-such-tty"), path}, 20000);
    QCOMPARE(cli.exitCode, 4);
    const QByteArrayList lines = cli.err.split('\n');
    QByteArrayList got;
    for (const QByteArray &line : lines)
        if (line.startsWith("Warning: "))
            got << line;
    QCOMPARE(got.size(), warnings.size());
    for (qsizetype i = 0; i < got.size(); ++i)
        QVERIFY2(got[i].startsWith(warnings[i]), got[i]);
    // Warnings come before anything about the port.
    QVERIFY(cli.err.indexOf("Selected COM port unavailable") >= cli.err.lastIndexOf("Warning: "));
}

void TestE2eCli::outputModes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("quiet") << "--quiet";
    QTest::newRow("trace") << "--trace";
}

void TestE2eCli::outputModes()
{
    QFETCH(QString, mode);
    CSimProcess sim;
    QVERIFY(sim.Start({}));
    const CliResult cli = RunCli({mode, QStringLiteral("--tick-ms"), QStringLiteral("2"), QStringLiteral("-p"),
                                  sim.Device(), m_strFullImage},
                                 60000);
    QVERIFY(sim.Finish(10000));
    QCOMPARE(cli.exitCode, 0);
    if (mode == QLatin1String("--quiet")) {
        QCOMPARE(cli.OutLines(), QStringList {QStringLiteral("Quorvel upgrade OK")});
        QVERIFY(cli.err.isEmpty());
        return;
    }
    // Every frame sent and every reply received, with the tick it happened on.
    const QStringList lines = QString::fromLatin1(cli.err).split(QLatin1Char('\n'));
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^tick \\d+ > 02 3a 03$"))).size(), 1);
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^tick \\d+ > 2050 bytes$"))).size(), 128);
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^tick \\d+ < 02$"))).size(), 1);
    QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^tick \\d+ < 02 06 03$"))).size(), 129);
    // A pseudo-terminal has no driver to ask for low latency: said in the
    // trace only (the quiet run's stderr is empty).
    const QString refused = QStringLiteral("low latency not offered (%1)").arg(QString::fromLocal8Bit(strerror(ENOTTY)));
    QVERIFY2(lines.contains(refused),
             cli.err.constData());
    QCOMPARE(cli.LastLine(), QStringLiteral("Quorvel upgrade OK"));
}

// With standard output on a terminal the progress is one line, redrawn in
// place: a carriage return, the line, and an erase to its end.
void TestE2eCli::terminalProgressLine()
{
    CSimProcess sim;
    QVERIFY(sim.Start({QStringLiteral("--expect-reg"), QStringLiteral("3A")}));
    CPty pty;
    QVERIFY(pty.ok());
    QVERIFY(pty.MakeRaw()); // what the program writes arrives unchanged

    QProcess cli;
    cli.setStandardOutputFile(pty.Path());
    cli.start(CliPath(), {QStringLiteral("--tick-ms"), QStringLiteral("2"), QStringLiteral("-p"), sim.Device(),
                          m_strFullImage});
    QVERIFY(cli.waitForStarted(10000));
    QByteArray screen;
    // Read as it comes: a terminal that is not read stops the writer.
    while (!cli.waitForFinished(20))
        screen += pty.Drain();
    screen += pty.Drain();
    QVERIFY(sim.Finish(10000));
    QCOMPARE(cli.exitCode(), 0);

    const QString text = QString::fromLocal8Bit(screen);
    // First the plain lines about the file and the port, then the updating
    // line, which starts with the first prompt: no empty line before it.
    QVERIFY2(text.startsWith(QStringLiteral("Upgrade file %1: 524288 bytes, handshake byte 3A\nPort %2\n"
                                            "\rPlease turn device power ON")
                                 .arg(m_strFullImage, sim.Device())),
             screen.constData());
    // A regular expression; \r, \x1b and \n stand for the control bytes.
    const auto re = [](const char *pattern) { return QRegularExpression(QString::fromLatin1(pattern)); };
    QVERIFY2(text.contains(re(R"(\rPlease turn device power ON\.\.\.\.\.  \d+:\d\d\.\d\x1b\[K)")), screen.constData());
    const QRegularExpression programming =
        re(R"(\r\[[#.]{30}\] +\d+%  block +\d+ of 128  \d+:\d\d\.\d(  about \d+:\d\d\.\d left)?\x1b\[K)");
    QVERIFY2(text.count(programming) >= 2, screen.constData());
    // The status lines of a plain output are not printed on a terminal.
    QVERIFY2(!text.contains(QStringLiteral("Programming")), screen.constData());
    // The last redraw is full and complete; the line is then ended, and the
    // result follows on lines of its own.
    const QRegularExpression done = re(R"(\r\[#{30}\] 100%  block 128 of 128  \d+:\d\d\.\d  Upgrade Complete\x1b\[K\n)"
                                       R"(Elapsed \d+\.\d\d s, \d+ ticks\nQuorvel upgrade OK\n$)");
    QVERIFY2(text.contains(done), screen.constData());
}

void TestE2eCli::listPorts_data()
{
    QTest::addColumn<bool>("uart"); // COM4 is a /dev/ttyS* node instead of a setting that leads nowhere
    QTest::newRow("pseudo-terminals only") << false;
    QTest::newRow("with a /dev/ttyS* node") << true;
}

// The machine's serial ports, and where COM1..COM4 point, each with where
// the name came from and whether the node is there; as text and as JSON,
// which say the same.
void TestE2eCli::listPorts()
{
    QFETCH(bool, uart);
    QString ttyS;
    if (uart) {
        const QStringList nodes = QDir(QStringLiteral("/dev")).entryList({QStringLiteral("ttyS*")}, QDir::System);
        if (nodes.isEmpty())
            QSKIP("this machine has no /dev/ttyS* node");
        ttyS = QStringLiteral("/dev/") + nodes.first();
    }
    CPty pty;
    QVERIFY(pty.ok());
    // A stable name as udev makes them for a USB adapter.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("serial/by-id")));
    const QString byId = dir.filePath(QStringLiteral("serial/by-id/usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0"));
    QVERIFY(QFile::link(pty.Path(), byId));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PELAGOR_COM1"), pty.Path());
    env.insert(QStringLiteral("PELAGOR_COM2"), byId);
    // Names without a folder, from the environment and from the settings
    // file, are nodes under /dev, as the port is opened.
    env.insert(QStringLiteral("PELAGOR_COM3"), QStringLiteral("null"));
    if (uart)
        env.insert(QStringLiteral("PELAGOR_COM4"), ttyS);
    else
        env.remove(QStringLiteral("PELAGOR_COM4"));
    QSettings settings(AppSettings::kOrganisation, AppSettings::kApplication);
    settings.setValue(QStringLiteral("Ports/COM4"), QStringLiteral("pelagor-no-such-tty-4"));
    settings.sync();
    const auto clear = qScopeGuard([&settings] {
        settings.remove(QStringLiteral("Ports"));
        settings.sync();
    });
    const CliResult cli = RunCli({QStringLiteral("--list-ports")}, 20000, env);
    const CliResult json = RunCli({QStringLiteral("--list-ports"), QStringLiteral("--json")}, 20000, env);
    QVERIFY(cli.finished && json.finished);
    QCOMPARE(cli.exitCode, 0);
    QCOMPARE(json.exitCode, 0);
    QVERIFY2(cli.err.isEmpty(), cli.err);
    QVERIFY2(json.err.isEmpty(), json.err);

    const QStringList lines = cli.OutLines();
    QVERIFY2(!lines.isEmpty() && lines.first() == QLatin1String("Serial ports:"), cli.out);
    const qsizetype com = lines.indexOf(QStringLiteral("COM ports:"));
    QVERIFY2(com > 0, cli.out);
    const QString com4 = uart ? QStringLiteral("  COM4 -> %1 (set by PELAGOR_COM4)").arg(ttyS)
                              : QStringLiteral("  COM4 -> /dev/pelagor-no-such-tty-4 (set in the settings, Ports/COM4), missing");
    QCOMPARE(lines.mid(com + 1),
             (QStringList {QStringLiteral("  COM1 -> %1 (set by PELAGOR_COM1)").arg(pty.Path()),
                           QStringLiteral("  COM2 -> %1 (set by PELAGOR_COM2), which is %2").arg(byId, pty.Path()),
                           QStringLiteral("  COM3 -> /dev/null (set by PELAGOR_COM3)"), com4}));

    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(json.out, &error);
    QVERIFY2(error.error == QJsonParseError::NoError && doc.isArray(), json.out);
    QStringList devices; // the ports' nodes, as the text lists them
    QList<QJsonObject> coms;
    for (const QJsonValue &value : doc.array()) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QStringLiteral("kind")) == QLatin1String("port"))
            devices << QStringLiteral("  ") + entry.value(QStringLiteral("device")).toString();
        else
            coms << entry;
    }
    QStringList listed;
    for (const QString &line : lines.mid(1, com - 1)) {
        if (!line.startsWith(QLatin1String("    ")) && line != QLatin1String("  none found"))
            listed << line;
    }
    QCOMPARE(devices, listed);
    // A pseudo-terminal is no serial port of the machine's.
    QVERIFY2(!listed.contains(QStringLiteral("  ") + pty.Path()), cli.out);
    QCOMPARE(coms.size(), 4);
    const QJsonObject second = coms.at(1);
    QCOMPARE(second.value(QStringLiteral("com")).toString(), QStringLiteral("COM2"));
    QCOMPARE(second.value(QStringLiteral("target")).toString(), byId);
    QCOMPARE(second.value(QStringLiteral("device")).toString(), pty.Path());
    QCOMPARE(second.value(QStringLiteral("source")).toString(), QStringLiteral("variable"));
    QCOMPARE(second.value(QStringLiteral("origin")).toString(), QStringLiteral("PELAGOR_COM2"));
    QCOMPARE(second.value(QStringLiteral("exists")).toBool(), true);
    QCOMPARE(coms.at(3).value(QStringLiteral("exists")).toBool(), uart);
    QCOMPARE(coms.at(3).value(QStringLiteral("device")).toString(),
             uart ? ttyS : QStringLiteral("/dev/pelagor-no-such-tty-4"));
}

void TestE2eCli::settingsNotAFile_data()
{
    QTest::addColumn<QString>("file"); // under the settings folder
    QTest::addColumn<bool>("fifo");    // else a directory
    QTest::addColumn<QString>("why");
    const QString app = QStringLiteral("Local AppWizard-Generated Applications/Quorvel Upgrade Wizard.conf");
    QTest::newRow("a FIFO") << app << true << QStringLiteral("not a regular file");
    QTest::newRow("a directory") << app << false << QStringLiteral("is a directory");
    QTest::newRow("the organisation's, a FIFO")
        << QStringLiteral("Local AppWizard-Generated Applications.conf") << true << QStringLiteral("not a regular file");
}

// Settings that are not a regular file are refused at once, with the
// reason, as the history is: a FIFO would keep the program waiting for a
// writer for ever. Without them only a variable says where a COM leads.
void TestE2eCli::settingsNotAFile()
{
    QFETCH(QString, file);
    QFETCH(bool, fifo);
    QFETCH(QString, why);
    QTemporaryDir config;
    QVERIFY(config.isValid());
    QVERIFY(QDir(config.path()).mkpath(QStringLiteral("Local AppWizard-Generated Applications")));
    const QString path = config.filePath(file);
    if (fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QDir(config.path()).mkdir(file));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    for (int i = 1; i <= 4; ++i)
        env.remove(QStringLiteral("PELAGOR_COM%1").arg(i));
    env.insert(QStringLiteral("PELAGOR_COM2"), Path(QStringLiteral("no-such-tty")));
    const QString reason = QStringLiteral("the settings cannot be read (%1: %2)").arg(path, why);

    QElapsedTimer clock;
    clock.start();
    const CliResult list = RunCli({QStringLiteral("--list-ports")}, 10000, env);
    QVERIFY2(list.finished, "--list-ports waited");
    QCOMPARE(list.exitCode, 0);
    const QStringList lines = list.OutLines();
    QVERIFY2(lines.contains(QStringLiteral("  COM1 -> not known: ") + reason), list.out.constData());
    QVERIFY2(lines.contains(QStringLiteral("  COM2 -> %1 (set by PELAGOR_COM2), missing").arg(Path(QStringLiteral("no-such-tty")))),
             list.out.constData());

    const CliResult com = RunCli({QStringLiteral("-p"), QStringLiteral("COM1"), m_strFullImage}, 10000, env);
    QVERIFY2(com.finished, "-p COM1 waited");
    QCOMPARE(com.exitCode, 4);
    QCOMPARE(QString::fromUtf8(com.err),
             QStringLiteral("Selected COM port unavailable\nCOM1 cannot be looked up: %1\n").arg(reason));
    QVERIFY(clock.elapsed() < 8000);
    // Still what it was: nothing was written in its place.
    QFileInfo after(path);
    QVERIFY(fifo ? !after.isFile() && after.exists() : after.isDir());
}

void TestE2eCli::sharedPortWarned_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("program"); // the other program's name
    QTest::addColumn<QString>("shown");   // as the warning shows it
    QTest::newRow("named by its node") << false << false << "sleep" << "sleep";
    QTest::newRow("by a link, JSON on stdout") << true << true << "sleep" << "sleep";
    // Any user can name a process so: the title set, the screen cleared.
    QTest::newRow("a name of control characters, JSON on stdout")
        << false << true << "\x1b]0;owned\x07\x1b[2J" << "\\x1b]0;owned\\x07\\x1b[2J";
}

// Another program has the device open as the upgrade starts (it never reads
// here): a warning names it before anything is sent, and the upgrade goes
// on. The simulator's own hold on its pseudo-terminal is no such program.
// With --json the warning is an event too, with the name as it is.
void TestE2eCli::sharedPortWarned()
{
    QFETCH(bool, throughLink);
    QFETCH(bool, json);
    QFETCH(QString, program);
    QFETCH(QString, shown);
    CSimProcess sim;
    QVERIFY(sim.Start({QStringLiteral("--expect-reg"), QStringLiteral("3A")}));
    QString sleep;
    if (program != QLatin1String("sleep")) {
        sleep = Path(program);
        QFile::remove(sleep);
        QVERIFY(QFile::link(QStringLiteral("/bin/sleep"), sleep));
    }
    CDeviceOpener other;
    QVERIFY(other.Start(sim.Device(), {}, sleep));

    QString port = sim.Device();
    QString label = port;
    if (throughLink) {
        port = Path(QStringLiteral("ttyShared"));
        QFile::remove(port);
        QVERIFY(QFile::link(sim.Device(), port));
        // Named as every other text about the port names it: as given.
        label = port;
    }
    QStringList args {QStringLiteral("--tick-ms"), QStringLiteral("2"), QStringLiteral("-p"), port, m_strFullImage};
    if (json)
        args.prepend(QStringLiteral("--json"));
    const CliResult cli = RunCli(args, 60000);
    QVERIFY(sim.Finish(10000));
    QCOMPARE(cli.exitCode, 0);
    QCOMPARE(sim.Field(QStringLiteral("exchange")), QStringLiteral("OK"));
    const QString warning = QStringLiteral("%1 is also open in %2 (pid %3), which may take the device's replies")
                                .arg(label, shown)
                                .arg(other.Pid());
    QVERIFY2(cli.err.contains(QStringLiteral("Warning: %1\n").arg(warning).toUtf8()), cli.err.constData());
    QVERIFY2(!cli.err.contains('\x1b') && !cli.err.contains('\x07'), cli.err.constData());
    if (!json)
        return;
    QList<QJsonObject> warnings;
    for (const QString &line : cli.OutLines()) {
        const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8());
        QVERIFY2(doc.isObject(), qPrintable(line));
        if (doc.object().value(QStringLiteral("event")).toString() == QLatin1String("warning"))
            warnings << doc.object();
    }
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings.first().value(QStringLiteral("port")).toString(), port);
    // JSON names the program as it is.
    QCOMPARE(warnings.first().value(QStringLiteral("text")).toString(),
             QStringLiteral("%1 is also open in %2 (pid %3), which may take the device's replies")
                 .arg(label, program)
                 .arg(other.Pid()));
    const QJsonArray holders {QJsonObject {{QStringLiteral("pid"), other.Pid()}, {QStringLiteral("program"), program}}};
    QCOMPARE(warnings.first().value(QStringLiteral("holders")).toArray(), holders);
}

void TestE2eCli::portUnavailable_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("env");
    QTest::addColumn<QString>("detail");
    QTest::newRow("missing device path") << "/dev/pelagor-no-such-tty" << "" << "/dev/pelagor-no-such-tty: no such device";
    QTest::newRow("COM3 pointing nowhere") << "COM3" << "/dev/pelagor-no-such-tty" << "COM3 (/dev/pelagor-no-such-tty, set by PELAGOR_COM3)";
    QTest::newRow("a directory") << "/tmp" << "" << "/tmp:";
}

void TestE2eCli::portUnavailable()
{
    QFETCH(QString, port);
    QFETCH(QString, env);
    QFETCH(QString, detail);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!env.isEmpty())
        environment.insert(QStringLiteral("PELAGOR_COM3"), env);
    const CliResult cli = RunCli({QStringLiteral("-p"), port, m_strFullImage}, 20000, environment);
    QCOMPARE(cli.exitCode, 4);
    QVERIFY2(cli.err.startsWith("Selected COM port unavailable\n"), cli.err);
    QVERIFY2(cli.err.contains(detail.toLocal8Bit()), cli.err);
    QVERIFY(!cli.out.contains("Quorvel upgrade"));
}

void TestE2eCli::fileMissing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such file") << "no-such-file.img" << "No such file or directory";
    QTest::newRow("a directory") << "." << "is a directory";
    // Opens, then fails to read (EIO): not an end of file to pad and send.
    QTest::newRow("read error") << "/proc/self/mem" << "Input/output error";
}

void TestE2eCli::fileMissing()
{
    QFETCH(QString, file);
    QFETCH(QString, reason);
    const QString path = file.startsWith(QLatin1Char('/')) ? file : Path(file);
    // The port is never touched: a missing one would give 4.
    const CliResult cli = RunCli({QStringLiteral("-p"), QStringLiteral("/dev/pelagor-no-such-tty"), path}, 20000);
    QCOMPARE(cli.exitCode, 3);
    QVERIFY2(cli.err.startsWith("Cannot find upgrade file\n"), cli.err);
    QVERIFY2(cli.err.contains(QFile::encodeName(path) + ": " + reason.toLocal8Bit()), cli.err);
    QVERIFY(!cli.err.contains("Selected COM port unavailable"));
    QVERIFY(!cli.out.contains("Quorvel upgrade"));
}

void TestE2eCli::usageError_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("said"); // in the first line, when it quotes what was given
    QTest::newRow("no file") << QStringList {} << QByteArray();
    QTest::newRow("COM9") << QStringList {QStringLiteral("-p"), QStringLiteral("COM9"), QStringLiteral("x.img")}
                          << QByteArray("pelagor-cli: COM9: the ports are COM1 to COM4");
    QTest::newRow("tick 2000") << QStringList {QStringLiteral("--tick-ms"), QStringLiteral("2000"), QStringLiteral("x.img")}
                               << QByteArray();
    QTest::newRow("unknown option") << QStringList {QStringLiteral("--fast"), QStringLiteral("x.img")} << QByteArray();
    // What was given is quoted, shown and never obeyed.
    QTest::newRow("a port that clears the screen, named twice")
        << QStringList {QStringLiteral("-p"), QStringLiteral("/nowhere/\x1b[2J\x1b[31m"), QStringLiteral("-p"),
                        QStringLiteral("/nowhere/\x1b[2J\x1b[31m"), QStringLiteral("x.img")}
        << QByteArray("pelagor-cli: /nowhere/\\x1b[2J\\x1b[31m is named twice");
    QTest::newRow("an option that sets the title")
        << QStringList {QStringLiteral("--\x1b]0;owned\x07"), QStringLiteral("x.img")}
        << QByteArray("\\x1b]0;owned\\x07");
}

void TestE2eCli::usageError()
{
    QFETCH(QStringList, args);
    QFETCH(QByteArray, said);
    const CliResult cli = RunCli(args, 20000);
    QCOMPARE(cli.exitCode, 2);
    QVERIFY2(cli.err.contains("usage: pelagor-cli"), cli.err);
    QVERIFY2(cli.err.split('\n').first().contains(said), cli.err);
    QVERIFY2(!cli.err.contains('\x1b') && !cli.err.contains('\x07'), cli.err);
}

void TestE2eCli::simulatorCatchesBadHost_data()
{
    QTest::addColumn<bool>("blockBeforeAck");
    QTest::addColumn<QString>("problem");
    QTest::newRow("next block before the acknowledgement") << true << "bytes sent before the reply was complete";
    QTest::newRow("bytes after the last acknowledgement") << false << "5 unexpected bytes";
}

// The end-to-end tests trust the simulator to notice a host that breaks the
// exchange; here a host does.
void TestE2eCli::simulatorCatchesBadHost()
{
    QFETCH(bool, blockBeforeAck);
    QFETCH(QString, problem);
    CSimProcess sim;
    QVERIFY(sim.Start({QStringLiteral("--expect-reg"), QStringLiteral("3A"), QStringLiteral("--linger"),
                       QStringLiteral("300")}));
    // A bare host on the simulator's pty, for behaviour pelagor-cli never shows.
    CTerminal host = CTerminal::OpenRaw(sim.Device());
    QVERIFY(host.IsOpen());
    QVERIFY(host.Expect(QByteArray("\x02", 1)));
    QVERIFY(host.Send(QByteArray("\x02\x3A\x03", 3)));
    QVERIFY(host.Expect(QByteArray("\x02\x06\x03", 3)));
    const QByteArray block(2050, 'x');
    if (blockBeforeAck) {
        QVERIFY(host.Send(block + block.left(10)));
    } else {
        for (int k = 0; k < 128; ++k) {
            QVERIFY(host.Send(block));
            QVERIFY2(host.Expect(QByteArray("\x02\x06\x03", 3)), qPrintable(QString::number(k)));
        }
        QVERIFY(host.Send("stray"));
        QTest::qWait(100);
    }
    host.Close();
    QVERIFY(sim.Finish(10000));
    QCOMPARE(sim.ExitCode(), 1);
    QVERIFY2(sim.Field(QStringLiteral("exchange")).contains(problem), sim.Out());
}

// Paced like the real line, ten blocks cannot go faster than the wire allows
// (the benchmark relies on it), and the pacing adds nothing on top of it.
void TestE2eCli::baudEmulation()
{
    CSimProcess sim;
    QVERIFY(sim.Start({QStringLiteral("--baud-emulate"), QStringLiteral("--hangup-after"), QStringLiteral("9")}));
    const CliResult cli = RunCli({QStringLiteral("-p"), sim.Device(), m_strFullImage}, 60000);
    QVERIFY(sim.Finish(10000));
    QCOMPARE(cli.exitCode, 1);
    QCOMPARE(sim.BytesReceived(), qint64(3 + 10 * 2050));
    // From the start byte to the hang-up after the tenth acknowledgement: the
    // handshake and ten blocks out, the start byte and 11 replies back, 11
    // bits a byte at 115200 bit/s.
    const double wire = (3 + 10 * 2050 + 1 + 11 * 3) * 11.0 / 115200;
    const double elapsed = sim.Field(QStringLiteral("elapsed")).section(QLatin1Char(' '), 0, 0).toDouble();
    QVERIFY2(elapsed >= wire, qPrintable(QStringLiteral("%1 s, wire %2 s").arg(elapsed).arg(wire)));
    QVERIFY2(elapsed < 2 * wire, qPrintable(QStringLiteral("%1 s, wire %2 s").arg(elapsed).arg(wire)));
}

// The held acknowledgement reaches the host no sooner than asked, and not
// much later.
void TestE2eCli::replyDelay()
{
    constexpr int kDelayMs = 300;
    CSimProcess sim;
    QVERIFY(sim.Start({QStringLiteral("--expect-reg"), QStringLiteral("3A"), QStringLiteral("--reply-delay"),
                       QString::number(kDelayMs)}));
    CTerminal host = CTerminal::OpenRaw(sim.Device());
    QVERIFY(host.IsOpen());
    QVERIFY(host.Expect(QByteArray("\x02", 1)));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(host.Send(QByteArray("\x02\x3A\x03", 3)));
    QVERIFY(host.Expect(QByteArray("\x02\x06\x03", 3)));
    const qint64 waited = clock.elapsed();
    QVERIFY2(waited >= kDelayMs && waited < kDelayMs + 1000, qPrintable(QString::number(waited)));
}

void TestE2eCli::simulatorPlaysSeveral_data()
{
    QTest::addColumn<QStringList>("faults");
    // For each of the three devices: the bytes it must receive, 0 for a
    // whole good upgrade.
    QTest::addColumn<QList<qint64>>("received");

    QTest::newRow("a quirk for all, all good") << QStringList {QStringLiteral("--split-ack")}
                                               << QList<qint64> {0, 0, 0};
    QTest::newRow("device 1 withholds block 5")
        << QStringList {QStringLiteral("--no-ack"), QStringLiteral("5@1")} << QList<qint64> {0, 3 + 6 * 2050, 0};
    QTest::newRow("device 0 hangs up, device 2 doubles its replies")
        << QStringList {QStringLiteral("--hangup-after"), QStringLiteral("2@0"), QStringLiteral("--double-ack@2")}
        << QList<qint64> {3 + 3 * 2050, 0, 0};
}

// Three devices in one run, each with its own host at the same time, its own
// link, saved image and faults, and a summary of its own.
void TestE2eCli::simulatorPlaysSeveral()
{
    QFETCH(QStringList, faults);
    QFETCH(QList<qint64>, received);
    const int count = int(received.size());
    const QString link = Path(QStringLiteral("several-link"));
    const QString saved = Path(QStringLiteral("several.bin"));
    CSimProcess sim;
    QVERIFY(sim.Start(QStringList {QStringLiteral("--count"), QString::number(count), QStringLiteral("--expect-reg"),
                                   QStringLiteral("3A"), QStringLiteral("--link"), link, QStringLiteral("--save"),
                                   saved} + faults,
                      count));
    QCOMPARE(QSet<QString>(sim.Devices().begin(), sim.Devices().end()).size(), count);

    QList<QByteArray> images;
    std::vector<std::unique_ptr<QProcess>> hosts;
    for (int k = 0; k < count; ++k) {
        const QString name = link + QString::number(k);
        QCOMPARE(QFileInfo(name).canonicalFilePath(), sim.Devices()[k]);
        images << MakeImage(524288, "3A", 20 + k);
        const QString image = Path(QStringLiteral("several%1.img").arg(k));
        QVERIFY(WriteFile(image, images.last()));
        hosts.push_back(std::make_unique<QProcess>());
        hosts.back()->start(CliPath(), {QStringLiteral("--tick-ms"), QStringLiteral("1"), QStringLiteral("-p"),
                                        name, image});
    }
    for (int k = 0; k < count; ++k) {
        QVERIFY(hosts[k]->waitForFinished(60000));
        QCOMPARE(hosts[k]->exitCode(), received[k] ? 1 : 0);
    }
    QVERIFY(sim.Finish(10000));
    const bool allGood = received == QList<qint64>(count, 0);
    QVERIFY2(sim.ExitCode() == (allGood ? 0 : 1), sim.Out() + sim.Err());
    for (int k = 0; k < count; ++k) {
        if (received[k]) {
            QVERIFY(sim.Field(QStringLiteral("exchange"), k).startsWith(QLatin1String("FAILED")));
            QCOMPARE(sim.BytesReceived(k), received[k]);
            continue;
        }
        QCOMPARE(sim.Field(QStringLiteral("exchange"), k), QStringLiteral("OK"));
        QVERIFY(ReadFile(saved + QString::number(k)) == ExpectedSent(images[k]));
    }
    // Only prefixed lines after the paths, so that no device's line can be
    // taken for another's.
    QVERIFY2(sim.Field(QStringLiteral("exchange")).isEmpty(), sim.Out());
    for (int k = 0; k < count; ++k)
        QVERIFY(!QFileInfo(link + QString::number(k)).isSymLink());
}

void TestE2eCli::serveHostsInTurn_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("stopped by SIGTERM") << "signal" << 128 + SIGTERM;
    QTest::newRow("the time runs out between hosts") << "timeout" << 0;
}

// Serving, one host after the other gets a whole upgrade, each saved in
// turn; the run ends without a summary for a host that never came.
void TestE2eCli::serveHostsInTurn()
{
    QFETCH(QString, end);
    QFETCH(int, exitCode);
    const QString saved = Path(QStringLiteral("served.bin"));
    QStringList args {QStringLiteral("--serve"), QStringLiteral("--save"), saved};
    // The simulator's time counts from its start, and must outlast both
    // upgrades also under the sanitizers on a busy machine, where one has
    // taken more than five seconds.
    if (end == QLatin1String("timeout"))
        args << QStringLiteral("--timeout") << QStringLiteral("20");
    CSimProcess sim;
    QVERIFY(sim.Start(args));
    for (int host = 1; host <= 2; ++host) {
        const QByteArray file = MakeImage(524288, host == 1 ? "3A" : "C5", 30 + host);
        const QString image = Path(QStringLiteral("served.img"));
        QVERIFY(WriteFile(image, file));
        const CliResult cli = RunCli({QStringLiteral("--tick-ms"), QStringLiteral("1"), QStringLiteral("-p"),
                                      sim.Device(), image},
                                     30000);
        QVERIFY2(cli.exitCode == 0, cli.out + cli.err);
        QVERIFY2(sim.WaitForOutput("exchange OK\n", host, 10000), sim.Out() + sim.Err());
        QVERIFY(ReadFile(saved) == ExpectedSent(file));
    }
    if (end == QLatin1String("signal"))
        ::kill(static_cast<pid_t>(sim.Process().processId()), SIGTERM);
    QVERIFY(sim.Finish(25000));
    QCOMPARE(sim.ExitCode(), exitCode);
    QCOMPARE(sim.Out().count("exchange "), 2);
    QCOMPARE(sim.Out().count("exchange OK\n"), 2);
}

QTEST_GUILESS_MAIN(TestE2eCli)
#include "tst_e2e_cli.moc"
