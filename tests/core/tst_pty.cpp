// The serial link over a real pseudo-terminal with the QSerialPort backend:
// line settings as the kernel sees them, bytes in both directions, discarding
// input, exclusive opens, and what a hang-up looks like. The test plays the
// device on the master side.

#include "pseudoterminal.h"
#include "recorder.h"
#include "testbytes.h"
#include "testimage.h"

#include "core/nativeio.h"
#include "core/serial/qserialdevice.h"
#include "core/serial/uart.h"
#include "core/transferrunner.h"
#include "core/upgradefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSerialPort>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <sys/inotify.h>
#include <termios.h>
#include <unistd.h>

using namespace TestBytes;

namespace {

// Calls WaitFor the way the transfer does, once per "tick", until it
// matches or 2 s have passed; optionally lets the event loop run between
// ticks as the wizard's would.
bool PollFor(CUart &uart, const QByteArray &expected, bool eventLoop)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 2000) {
        if (eventLoop)
            QCoreApplication::processEvents();
        if (uart.WaitFor(expected))
            return true;
        QThread::msleep(2);
    }
    return false;
}

// Counts the opens and closes of one file from the outside, through the
// kernel's file notifications: what the device at the far end of a real
// line would feel, since each open of a tty raises DTR and RTS and each
// last close drops them.
class COpenWatch
{
public:
    explicit COpenWatch(const QString &path)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0 && ::inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN | IN_CLOSE) < 0) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~COpenWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    COpenWatch(const COpenWatch &) = delete;
    COpenWatch &operator=(const COpenWatch &) = delete;

    bool ok() const { return m_fd >= 0; }
    // Opens and closes seen since the watch began.
    int Opens() { Collect(); return m_nOpens; }
    int Closes() { Collect(); return m_nCloses; }

private:
    void Collect()
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                return;
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                m_nOpens += (event->mask & IN_OPEN) != 0;
                m_nCloses += (event->mask & IN_CLOSE) != 0;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

    int m_fd = -1;
    int m_nOpens = 0;
    int m_nCloses = 0;
};

} // namespace

Q_DECLARE_METATYPE(PortFailure)

class TestPty : public QObject
{
    Q_OBJECT

private slots:
    void lineSettings_data();
    void lineSettings();
    void refusedSettingsLeaveNothingOpen_data();
    void refusedSettingsLeaveNothingOpen();
    void readsWithoutEventLoop_data();
    void readsWithoutEventLoop();
    void nulDropped();
    void sendsEveryByteUnchanged();
    void blockLeavesInOneGo();
    void outputPendingUntilTaken();
    void clearInputThenMoreBytes_data();
    void clearInputThenMoreBytes();
    void samePortTwice();
    void otherNamesForAHeldPort_data();
    void otherNamesForAHeldPort();
    void linkNameNotUtf8();
    void relativePathWithFolder_data();
    void relativePathWithFolder();
    void receiveSideBounded();
    void switchKeepsHeldPortOnFailure();
    void opensThePortOnce_data();
    void opensThePortOnce();
    void missingDevice();
    void notASerialDevice();
    void hangUpIsSeen_data();
    void hangUpIsSeen();
    void transferOverPty();
    void classifyOpenFailures_data();
    void classifyOpenFailures();
    void lowLatencyRefusedByPty();
};

void TestPty::lineSettings_data()
{
    // A pseudo-terminal keeps the speed and the stop bits it is given; the
    // kernel holds it at 8 data bits without parity.
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("twoStop");

    QTest::newRow("transfer's own") << kSettings << int(B115200) << true;
    QTest::newRow("9600,n,8,1") << QByteArray("9600,n,8,1") << int(B9600) << false;
    QTest::newRow("57600,N,8,2") << QByteArray("57600,N,8,2") << int(B57600) << true;
}

void TestPty::lineSettings()
{
    QFETCH(QByteArray, settings);
    QFETCH(int, speed);
    QFETCH(bool, twoStop);

    CPty pty;
    QVERIFY(pty.ok());
    CRecorder report;
    CUart uart(nullptr, &report);
    // A pseudo-terminal has no modem lines: the DTR and RTS calls fail, the
    // open must not.
    QCOMPARE(uart.OpenDevice(0, pty.Path(), settings), 1);
    QVERIFY(report.Events().isEmpty());
    QVERIFY(uart.IsOpen());
    QVERIFY(!uart.PortFailed());

    const termios t = pty.Line();
    QCOMPARE(int(cfgetospeed(&t)), speed);
    QCOMPARE(int(cfgetispeed(&t)), speed);
    QCOMPARE(int(t.c_cflag & CSIZE), int(CS8));
    QVERIFY(!(t.c_cflag & PARENB));
    QCOMPARE(bool(t.c_cflag & CSTOPB), twoStop);
    // No flow control of either kind, and a raw line: no byte is eaten or
    // translated on the way.
    QVERIFY(!(t.c_cflag & CRTSCTS));
    QVERIFY(!(t.c_iflag & (IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP)));
    QVERIFY(!(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN)));
    QVERIFY(!(t.c_oflag & OPOST));
    QVERIFY(t.c_cflag & CREAD);
}

void TestPty::refusedSettingsLeaveNothingOpen_data()
{
    QTest::addColumn<QByteArray>("settings");
    // Each parses, but cannot be put on this line.
    QTest::newRow("1.5 stop bits (none on Unix)") << QByteArray("9600,n,8,1.5");
    QTest::newRow("even parity (refused by a pty)") << QByteArray("9600,e,8,1");
    QTest::newRow("7 data bits (refused by a pty)") << QByteArray("115200,n,7,2");
}

void TestPty::refusedSettingsLeaveNothingOpen()
{
    QFETCH(QByteArray, settings);
    CPty pty;
    QVERIFY(pty.ok());
    CRecorder report;
    CUart uart(nullptr, &report);
    QCOMPARE(uart.OpenDevice(0, pty.Path(), settings), 0);
    QVERIFY(!uart.IsOpen());
    QCOMPARE(report.Events().size(), 1);
    QCOMPARE(report.Events().first().text, QStringLiteral("Selected COM port unavailable"));
    QCOMPARE(report.Events().first().status.failure, PortFailure::BadSettings);

    // Nothing was left behind: no descriptor, no lock.
    CUart other;
    QCOMPARE(other.OpenDevice(0, pty.Path(), kSettings), 1);
}

void TestPty::readsWithoutEventLoop_data()
{
    QTest::addColumn<bool>("eventLoop");
    QTest::newRow("polled only") << false;
    QTest::newRow("with event loop") << true;
}

void TestPty::readsWithoutEventLoop()
{
    QFETCH(bool, eventLoop);
    CPty pty;
    QVERIFY(pty.ok());
    CUart uart;
    QCOMPARE(uart.OpenDevice(0, pty.Path(), kSettings), 1);

    QCOMPARE(uart.WaitFor(kAck), 0); // nothing there yet
    QVERIFY(pty.Send("noise" + kAck + "tail"));
    QVERIFY(PollFor(uart, kAck, eventLoop));
    // Bytes behind the reply stay for the next wait.
    QVERIFY(PollFor(uart, "tail", eventLoop));
    QVERIFY(uart.Rx().isEmpty());
    QVERIFY(!uart.PortFailed());
}

void TestPty::nulDropped()
{
    CPty pty;
    QVERIFY(pty.ok());
    CUart uart;
    QCOMPARE(uart.OpenDevice(0, pty.Path(), kSettings), 1);
    QVERIFY(pty.Send(Bytes({0, 2, 0, 0, 6, 0, 3, 0, 0x80, 0xFF})));
    QVERIFY(pty.WaitUntilQueued(10));
    QVERIFY(PollFor(uart, kAck, false));
    QVERIFY(PollFor(uart, Bytes({0x80, 0xFF}), false));
    QVERIFY(uart.Rx().isEmpty());
    QVERIFY(!uart.Rx().contains('\0'));
}

void TestPty::sendsEveryByteUnchanged()
{
    CPty pty;
    QVERIFY(pty.ok());
    CUart uart;
    QCOMPARE(uart.OpenDevice(0, pty.Path(), kSettings), 1);

    // 00 and 80..FF, and the bytes a cooked line would touch: LF, CR,
    // XON/XOFF, DEL, the interrupt and end-of-file characters.
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    uart.Send(all);
    QCOMPARE(pty.Receive(all.size() + 1), all); // and nothing added behind
    uart.Send(QByteArray(3, '\0'));
    QCOMPARE(pty.Receive(4), QByteArray(3, '\0'));
}

void TestPty::blockLeavesInOneGo()
{
    // A whole block is handed to the kernel by Send itself, without the
    // event loop: the device has it before the transfer's next tick.
    CPty pty;
    QVERIFY(pty.ok());
    CUart uart;
    QCOMPARE(uart.OpenDevice(0, pty.Path(), kSettings), 1);
    QByteArray block(2050, Qt::Uninitialized);
    for (int i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>(i * 7 % 251);
    uart.Send(Bytes({2, 0x3A, 3}));
    uart.Send(block);
    // A pseudo-terminal's output queue reads empty at once: the transfer
    // may look for the block's acknowledgement on the tick it was sent.
    QCOMPARE(uart.OutputPending(), 0);
    QCOMPARE(pty.Receive(3 + block.size()), Bytes({2, 0x3A, 3}) + block);
}

void TestPty::outputPendingUntilTaken()
{
    // More than the terminal can hold while nobody reads the far end: what
    // the kernel had no room for counts as not yet gone out, and asking
    // hands it on, without an event loop, as the far end takes it.
    CPty pty;
    QVERIFY(pty.ok());
    CUart uart;
    QCOMPARE(uart.OpenDevice(0, pty.Path(), kSettings), 1);
    QByteArray lot(1 << 20, Qt::Uninitialized);
    for (int i = 0; i < lot.size(); ++i)
        lot[i] = static_cast<char>(i % 253);
    uart.Send(lot);
    const int pending = uart.OutputPending();
    QVERIFY2(pending > 0 && pending < lot.size(), qPrintable(QString::number(pending)));

    QByteArray got;
    QElapsedTimer clock;
    clock.start();
    while (uart.OutputPending() != 0 && clock.elapsed() < 10000) {
        got += pty.Drain();
        QThread::msleep(1);
    }
    QCOMPARE(uart.OutputPending(), 0);
    got += pty.Receive(lot.size() - got.size());
    QCOMPARE(got.size(), lot.size());
    QVERIFY(got == lot);
}

void TestPty::clearInputThenMoreBytes_data()
{
    QTest::addColumn<bool>("eventLoop");
    QTest::newRow("polled only") << false;
    QTest::newRow("with event loop") << true;
}

void TestPty::clearInputThenMoreBytes()
{
    // As in a transfer: before every block the input is discarded, then the
    // acknowledgement must still arrive. A port whose reading stopped after
    // a clear, or that called itself failed, would end every transfer.
    QFETCH(bool, eventLoop);
    CPty pty;
    QVERIFY(pty.ok());
    CUart uart;
    QCOMPARE(uart.OpenDevice(0, pty.Path(), kSettings), 1);

    for (int block = 0; block < 128; ++block) {
        // Stale bytes: some already read into the receive text, some still
        // in the kernel when the clear comes.
        QVERIFY(pty.Send(Bytes({2, 6})));
        QVERIFY(pty.WaitUntilQueued(2));
        QCOMPARE(uart.WaitFor(kAck), 0);
        QVERIFY(pty.Send(kAck));
        QVERIFY(pty.WaitUntilQueued(3));
        if (eventLoop && block % 2)
            QCoreApplication::processEvents(); // may pull them into Qt's buffer

        uart.ClearInput();
        QVERIFY(uart.Rx().isEmpty());
        QVERIFY2(!uart.PortFailed(), qPrintable(QStringLiteral("failed after clear, block %1").arg(block)));
        QCOMPARE(uart.WaitFor(Bytes({3})), 0); // nothing of the old bytes left

        QVERIFY(pty.Send(kAck));
        QVERIFY2(PollFor(uart, kAck, eventLoop),
                 qPrintable(QStringLiteral("no ack after clear, block %1").arg(block)));
        QVERIFY2(!uart.PortFailed(), qPrintable(QStringLiteral("failed, block %1").arg(block)));
    }
}

void TestPty::samePortTwice()
{
    CPty pty;
    QVERIFY(pty.ok());
    CRecorder report;
    CUart uart(nullptr, &report);
    QCOMPARE(uart.OpenDevice(0, pty.Path(), kSettings), 1);

    // Again in the same link: refused, the port stays open and working.
    QCOMPARE(uart.OpenDevice(0, pty.Path(), kSettings), 0);
    QCOMPARE(report.Events().size(), 1);
    QCOMPARE(report.Events().first().status.failure, PortFailure::Busy);
    QVERIFY(uart.IsOpen());
    uart.Send("still here");
    QCOMPARE(pty.Receive(10), QByteArray("still here"));

    // From another link (another program would see the same): busy.
    CRecorder otherReport;
    CUart other(nullptr, &otherReport);
    QCOMPARE(other.OpenDevice(1, pty.Path(), kSettings), 0);
    QVERIFY(!other.IsOpen());
    QCOMPARE(otherReport.Events().size(), 1);
    QCOMPARE(otherReport.Events().first().text, QStringLiteral("Selected COM port unavailable"));
    QCOMPARE(otherReport.Events().first().status.failure, PortFailure::Busy);
    QCOMPARE(otherReport.Events().first().device, pty.Path());

    // The first link is unharmed by the other's attempt.
    QVERIFY(pty.Send(kAck));
    QVERIFY(PollFor(uart, kAck, false));
}

void TestPty::otherNamesForAHeldPort_data()
{
    QTest::addColumn<QString>("route");
    QTest::newRow("symlink") << QStringLiteral("link");
    QTest::newRow("symlink to a symlink") << QStringLiteral("chain");
    QTest::newRow("path with dot-dot") << QStringLiteral("dotdot");
}

void TestPty::otherNamesForAHeldPort()
{
    // The port is held; another link asks for it under another name of the
    // same device node. Root passes the kernel's exclusive mode, so only a
    // lock named after the node itself can refuse it.
    QFETCH(QString, route);
    CPty pty;
    QVERIFY(pty.ok());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString other;
    if (route == QLatin1String("dotdot")) {
        other = QStringLiteral("/dev/../dev/") + pty.Path().mid(5);
    } else {
        other = dir.filePath(QStringLiteral("ttyQuorvel"));
        QVERIFY(QFile::link(pty.Path(), other));
        if (route == QLatin1String("chain")) {
            const QString second = dir.filePath(QStringLiteral("ttyAgain"));
            QVERIFY(QFile::link(other, second));
            other = second;
        }
    }

    CUart holder;
    QCOMPARE(holder.OpenDevice(0, pty.Path(), kSettings), 1);
    CRecorder report;
    CUart uart(nullptr, &report);
    QCOMPARE(uart.OpenDevice(1, other, kSettings), 0);
    QVERIFY(!uart.IsOpen());
    QCOMPARE(report.Events().size(), 1);
    QCOMPARE(report.Events().first().status.failure, PortFailure::Busy);
    QCOMPARE(report.Events().first().device, other); // reported as the user named it

    // Free again: the other name opens the same device.
    holder.Close();
    QCOMPARE(uart.OpenDevice(1, other, kSettings), 1);
    uart.Send("via link");
    QCOMPARE(pty.Receive(8), QByteArray("via link"));
}

void TestPty::linkNameNotUtf8()
{
    // A link whose name is not valid UTF-8 (a Latin-1 file name): opened by
    // its bytes, not by a lossy round trip through text.
    CPty pty;
    QVERIFY(pty.ok());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray link = QFile::encodeName(dir.path()) + "/tty\xe9\xff";
    QCOMPARE(::symlink(QFile::encodeName(pty.Path()).constData(), link.constData()), 0);
    // QTemporaryDir would look for it under a changed name.
    const auto remove = qScopeGuard([&link] { ::unlink(link.constData()); });

    CRecorder report;
    CUart uart(nullptr, &report);
    QCOMPARE(uart.OpenDevice(0, NativeIo::DecodeName(link), kSettings), 1);
    QVERIFY(report.Events().isEmpty());
    uart.Send("latin");
    QCOMPARE(pty.Receive(5), QByteArray("latin"));
}

void TestPty::relativePathWithFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("folder/name") << QStringLiteral("q/dev0");
    QTest::newRow("./folder/name") << QStringLiteral("./q/dev0");
}

void TestPty::relativePathWithFolder()
{
    // Only a name without a folder is a node under /dev: "q/dev0" is the
    // path from the working folder, as for any other program.
    QFETCH(QString, name);
    CPty pty;
    QVERIFY(pty.ok());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("q")));
    QVERIFY(QFile::link(pty.Path(), dir.filePath(QStringLiteral("q/dev0"))));
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    const auto back = qScopeGuard([&previous] { QDir::setCurrent(previous); });

    CRecorder report;
    CUart uart(nullptr, &report);
    QCOMPARE(uart.OpenDevice(0, name, kSettings), 1);
    QVERIFY(report.Events().isEmpty());
    uart.Send("relative");
    QCOMPARE(pty.Receive(8), QByteArray("relative"));
}

void TestPty::receiveSideBounded()
{
    // The device floods the line while nothing reads it (no tick runs while
    // a result box is open) and the event loop runs on. What the program
    // holds stays bounded; the kernel's queue takes the rest and then makes
    // the device wait.
    CPty pty;
    QVERIFY(pty.ok());
    CUart uart;
    QCOMPARE(uart.OpenDevice(0, pty.Path(), kSettings), 1);

    const QByteArray chunk(4096, 'x');
    qint64 accepted = 0;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 400) {
        accepted += pty.Offer(chunk);
        QCoreApplication::processEvents();
    }
    // Without a bound the program would have taken all of it: megabytes.
    QVERIFY2(accepted < 1024 * 1024, qPrintable(QString::number(accepted)));

    // The next read finds what was held and what one more pull gets.
    uart.ReadInput();
    QVERIFY2(uart.Rx().size() <= 2 * CQSerialDevice::kReadBufferSize,
             qPrintable(QString::number(uart.Rx().size())));
    QVERIFY(uart.Rx().size() > 0);

    // And the link still works: a reply that comes after the flood is found.
    uart.ClearInput();
    QVERIFY(pty.Send(kAck));
    QVERIFY(PollFor(uart, kAck, true));
}

void TestPty::switchKeepsHeldPortOnFailure()
{
    CPty a;
    CPty b;
    QVERIFY(a.ok() && b.ok());
    CUart uart;
    QCOMPARE(uart.OpenDevice(0, a.Path(), kSettings), 1);
    CUart holder;
    QCOMPARE(holder.OpenDevice(1, b.Path(), kSettings), 1);

    // b is busy: a stays open and keeps working.
    QCOMPARE(uart.OpenDevice(1, b.Path(), kSettings), 0);
    QVERIFY(uart.IsOpen());
    uart.Send("a");
    QCOMPARE(a.Receive(1), QByteArray("a"));

    // b is free: the switch goes through and a is let go.
    holder.Close();
    QCOMPARE(uart.OpenDevice(1, b.Path(), kSettings), 1);
    uart.Send("b");
    QCOMPARE(b.Receive(1), QByteArray("b"));
    CUart again;
    QCOMPARE(again.OpenDevice(0, a.Path(), kSettings), 1);
}

void TestPty::opensThePortOnce_data()
{
    QTest::addColumn<bool>("switching"); // the link holds another port first
    QTest::newRow("an upgrade's open") << false;
    QTest::newRow("switching from another port") << true;
}

void TestPty::opensThePortOnce()
{
    // The device sees every open and close of a real line as a pulse on DTR
    // and RTS, which the upgrade keeps off: the port is opened once and
    // stays open, and a port given up is closed once.
    QFETCH(bool, switching);
    CPty pty;
    CPty old;
    QVERIFY(pty.ok() && old.ok());
    CTransferRunner runner;
    runner.SetJob(JobOn(pty.Path()));
    CUart link;
    if (switching)
        QCOMPARE(link.OpenDevice(0, old.Path(), kSettings), 1);
    COpenWatch watch(pty.Path());
    COpenWatch oldWatch(old.Path());
    QVERIFY(watch.ok() && oldWatch.ok());

    if (switching)
        QCOMPARE(link.OpenDevice(1, pty.Path(), kSettings), 1);
    else
        QVERIFY(runner.Open());
    QCOMPARE(watch.Opens(), 1);
    QCOMPARE(watch.Closes(), 0);
    QCOMPARE(oldWatch.Opens(), 0);
    QCOMPARE(oldWatch.Closes(), switching ? 1 : 0);
    QCOMPARE(switching ? link.IsOpen() : runner.Transfer().Uart().IsOpen(), true);
}

void TestPty::missingDevice()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("ttyNone"));
    CRecorder report;
    CUart uart(nullptr, &report);
    // Bytes received and not consumed, from a port now let go.
    CPty spare;
    QVERIFY(spare.ok());
    QCOMPARE(uart.OpenDevice(0, spare.Path(), kSettings), 1);
    QVERIFY(spare.Send("old"));
    QTRY_VERIFY((uart.ReadInput(), uart.Rx() == "old"));
    uart.Close();
    QCOMPARE(uart.OpenDevice(2, path, kSettings), 0);
    QVERIFY(!uart.IsOpen());
    QVERIFY(uart.Rx().isEmpty());
    QCOMPARE(uart.Port(), 2);
    QCOMPARE(report.Events().size(), 1);
    QCOMPARE(report.Events().first().text, QStringLiteral("Selected COM port unavailable"));
    QCOMPARE(report.Events().first().status.failure, PortFailure::Missing);
    QVERIFY(!report.Events().first().status.reason.isEmpty());
    QCOMPARE(report.Events().first().device, path);
}

void TestPty::notASerialDevice()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("plain"));
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a tty");
    }
    CRecorder report;
    CUart uart(nullptr, &report);
    QCOMPARE(uart.OpenDevice(0, path, kSettings), 0);
    QVERIFY(!uart.IsOpen());
    QCOMPARE(report.Events().size(), 1);
    QVERIFY(report.Events().first().status.failure != PortFailure::None);
}

void TestPty::hangUpIsSeen_data()
{
    QTest::addColumn<bool>("eventLoop");
    QTest::newRow("polled only") << false;
    QTest::newRow("with event loop") << true;
}

void TestPty::hangUpIsSeen()
{
    // The device end goes away (cable pulled, simulator killed): the link
    // must say so rather than look like a port that is merely quiet.
    QFETCH(bool, eventLoop);
    CPty pty;
    QVERIFY(pty.ok());
    CUart uart;
    QCOMPARE(uart.OpenDevice(0, pty.Path(), kSettings), 1);
    QVERIFY(pty.Send(kAck));
    QVERIFY(PollFor(uart, kAck, eventLoop));
    QVERIFY(!uart.PortFailed());

    pty.CloseMaster();
    QElapsedTimer clock;
    clock.start();
    while (!uart.PortFailed() && clock.elapsed() < 2000) {
        if (eventLoop)
            QCoreApplication::processEvents();
        uart.WaitFor(kAck);
        QThread::msleep(2);
    }
    QVERIFY(uart.PortFailed());
}

void TestPty::transferOverPty()
{
    // The whole exchange through the runner with the real backend and no
    // event loop, the test answering as the device: what arrives is exactly
    // the handshake and the 128 blocks, nothing more.
    CPty pty;
    QVERIFY(pty.ok());
    CTransferRunner runner;
    CRecorder report(runner);
    const QByteArray image = MakeImage(qsizetype(UpgradeFile::kImageCapacity));
    runner.SetJob(JobOn(pty.Path(), 0x00, SharedImage(image)));
    QVERIFY(runner.Open());

    const QByteArray expected = Bytes({2, 0, 3}) + image.left(128 * 2050);
    QByteArray received;
    qsizetype acked = 0; // bytes of `expected` acknowledged so far
    QVERIFY(pty.Send(Bytes({0x55, 2})));
    QElapsedTimer clock;
    clock.start();
    while (!runner.IsFinished() && clock.elapsed() < 30000) {
        runner.Tick();
        received += pty.Drain();
        // Acknowledge each complete frame once.
        const qsizetype frameEnd = acked == 0 ? 3 : acked + 2050;
        if (received.size() >= frameEnd && frameEnd <= expected.size()) {
            acked = frameEnd;
            QVERIFY(pty.Send(kAck));
        }
        QThread::usleep(50);
    }
    received += pty.Drain();

    QCOMPARE(report.Outcomes().size(), 1);
    QCOMPARE(report.Outcomes().first().cause, TransferCause::Ok);
    QCOMPARE(report.Statuses().last(), QStringLiteral("Upgrade Complete"));
    QCOMPARE(report.Of(CRecorder::Progress).last().percent, 99);
    QCOMPARE(received.size(), qsizetype(262403));
    QVERIFY(received == expected);
    QVERIFY(!runner.Transfer().Uart().PortFailed());
}

void TestPty::classifyOpenFailures_data()
{
    QTest::addColumn<QString>("node");
    QTest::addColumn<int>("qtError");
    QTest::addColumn<PortFailure>("failure");

    const QString tty = QStringLiteral("/dev/tty"); // exists, readable and writable by all
    const QString none = QStringLiteral("/dev/pelagor-no-such-tty");
    QTest::newRow("not found") << none << int(QSerialPort::DeviceNotFoundError) << PortFailure::Missing;
    // Qt reports a lock held by another program as a permission error; with
    // access rights in order it can only be that.
    QTest::newRow("locked elsewhere") << tty << int(QSerialPort::PermissionError) << PortFailure::Busy;
    // The lock is tried before the device: a lock kept for an adapter that
    // has been pulled out leaves it missing, not a matter of access rights.
    QTest::newRow("locked elsewhere, node gone") << none << int(QSerialPort::PermissionError) << PortFailure::Missing;
    QTest::newRow("already open") << tty << int(QSerialPort::OpenError) << PortFailure::Busy;
    QTest::newRow("other error, node gone") << none << int(QSerialPort::UnknownError) << PortFailure::Missing;
    QTest::newRow("other error, node there") << tty << int(QSerialPort::UnsupportedOperationError)
                                             << PortFailure::Other;
    // Root may open anything, so a refusal of access can only be shown to
    // an ordinary user.
    if (::geteuid() != 0) {
        QTest::newRow("permission denied") << QStringLiteral("/dev/mem") << int(QSerialPort::PermissionError)
                                           << PortFailure::PermissionDenied;
    }
}

void TestPty::classifyOpenFailures()
{
    QFETCH(QString, node);
    QFETCH(int, qtError);
    QFETCH(PortFailure, failure);
    const PortStatus status = CQSerialDevice::Classify(node, qtError, QStringLiteral("qt says"));
    QCOMPARE(status.failure, failure);
    QVERIFY(!status.reason.isEmpty());
}

// A pseudo-terminal has no serial driver to ask for low latency: the open
// goes on as if it had not been asked, and says why only for a trace.
void TestPty::lowLatencyRefusedByPty()
{
    CPty pty;
    QVERIFY(pty.ok());
    CRecorder report;
    CUart uart(nullptr, &report);
    for (int round = 0; round < 2; ++round) {
        QCOMPARE(uart.OpenDevice(0, pty.Path(), kSettings), 1);
        QVERIFY(report.Events().isEmpty());
        QCOMPARE(uart.Comm().OpenNote(),
                 QStringLiteral("low latency not offered (%1)").arg(NativeIo::ErrorText(ENOTTY)));
        uart.Send("after");
        QCOMPARE(pty.Receive(5), QByteArray("after"));
        QVERIFY(pty.Send(kAck));
        QVERIFY(PollFor(uart, kAck, false));
        // Closing puts nothing back and leaves the port free to open again.
        uart.Close();
    }
}

QTEST_GUILESS_MAIN(TestPty)
#include "tst_pty.moc"
