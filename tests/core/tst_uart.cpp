// The serial link on the in-memory device: finding replies without waiting,
// discarding input, sending raw bytes, and opening ports (with the failure
// report the wizard and the command line show).

#include "recorder.h"
#include "testbytes.h"

#include "devices/memorydevice.h"
#include "core/serial/uart.h"

#include <QTest>

using namespace TestBytes;

// Exercises a CUart against in-memory ports: a test feeds bytes at the far end, calls the link,
// then checks the result, what stays in Rx() and what the port recorded. QtTest runs init() and
// cleanup() around every test function and every data row, so each case gets its own backend,
// recorder, link and port memA. A _data() function fills the rows that the function of the same
// name fetches. Refused opens are read back from the recorder. PortFailure is declared as a
// metatype so that it can be a column in those rows.
Q_DECLARE_METATYPE(PortFailure)

class TestUart : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void waitFor_data();
    void waitFor();
    void clearInputDropsBothBuffers();
    void nulNeverReachesReceiveText();
    void sendIsRaw();

    void openUsesGivenNodeAndSettings();
    void openFails_data();
    void openFails();
    void badSettingsLeaveNothingOpen_data();
    void badSettingsLeaveNothingOpen();
    void samePortTwiceKeepsItOpen();
    void switchOpensBeforeLettingGo();
    void failedPortIsSeen();

private:
    CMemoryBackend *m_backend = nullptr;
    CRecorder *m_report = nullptr;

    // Filters on the Unavailable kind, so other events in the recorder do not disturb the size
    // checks.
    QList<CRecorder::Event> Failures() const { return m_report->Of(CRecorder::Unavailable); }
    // Leaves bytes received and not consumed in the link, its port closed.
    void LeaveUnread(const QByteArray &bytes);
    CUart *m_uart = nullptr;
    // Shared with the backend, so a test can feed and inspect the port whether or not the link has
    // it open.
    std::shared_ptr<CMemoryPort> m_port;
};

void TestUart::init()
{
    m_backend = new CMemoryBackend;
    m_report = new CRecorder;
    m_uart = new CUart(m_backend, m_report);
    m_port = m_backend->Add(QStringLiteral("memA"));
}

void TestUart::cleanup()
{
    // The link goes first: it was given plain pointers to the recorder and the backend, which must
    // outlive it.
    delete m_uart;
    m_uart = nullptr;
    m_port.reset();
    delete m_report;
    delete m_backend;
    qunsetenv("PELAGOR_COM3");
}

void TestUart::LeaveUnread(const QByteArray &bytes)
{
    // A port of its own, so that memA's open count and settings stay untouched and the helper
    // still works when a test has already told memA to refuse.
    const auto spare = m_backend->Add(QStringLiteral("spare"));
    QCOMPARE(m_uart->OpenDevice(0, QStringLiteral("spare"), kSettings), 1);
    spare->Feed(bytes);
    m_uart->ReadInput();
    m_uart->Close();
    // Closing keeps the receive text. That is what lets a later check for an empty Rx() prove that
    // OpenDevice emptied it.
    QCOMPARE(m_uart->Rx(), bytes);
}

// With an expected reply of L bytes, a match removes everything up to its end and keeps what
// follows; a miss keeps only the newest L-1 bytes, the most that can still begin a reply. For
// kAck, 02 06 03, that is two bytes.
void TestUart::waitFor_data()
{
    // Each step feeds one chunk at the far end, then calls WaitFor once.
    QTest::addColumn<QList<QByteArray>>("feeds");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<QList<int>>("results");
    QTest::addColumn<QByteArray>("rxAfter");

    const QByteArray stx(1, '\x02');

    // The inner braces are one empty chunk, so WaitFor still runs once, matching the single
    // result.
    QTest::newRow("nothing there") << QList<QByteArray>{{}} << kAck << QList<int>{0} << QByteArray();
    QTest::newRow("exact reply") << QList<QByteArray>{kAck} << kAck << QList<int>{1} << QByteArray();
    QTest::newRow("noise in front, bytes behind")
        << QList<QByteArray>{"ab" + kAck + "cd"} << kAck << QList<int>{1} << QByteArray("cd");
    QTest::newRow("two replies: the first is consumed")
        << QList<QByteArray>{kAck + kAck} << kAck << QList<int>{1} << kAck;
    // The match starts at the second byte. A search that gave up the second 02 along with the
    // failed first attempt would miss it.
    QTest::newRow("02 then a proper reply")
        << QList<QByteArray>{stx + kAck} << kAck << QList<int>{1} << QByteArray();
    // The same at greater depth: 02 06 fails on the next 02, and the reply begins at that byte.
    QTest::newRow("02 06 02 06 03") << QList<QByteArray>{Bytes({2, 6, 2, 6, 3})} << kAck
                                    << QList<int>{1} << QByteArray();
    QTest::newRow("wrong reply is not a reply") << QList<QByteArray>{Bytes({2, 0x15, 3})} << kAck
                                                << QList<int>{0} << Bytes({0x15, 3});
    QTest::newRow("long text, no match keeps L-1 newest")
        << QList<QByteArray>{"abcdefg"} << kAck << QList<int>{0} << QByteArray("fg");
    QTest::newRow("start of a reply at the end is kept")
        << QList<QByteArray>{"xyz" + Bytes({2, 6})} << kAck << QList<int>{0} << Bytes({2, 6});
    QTest::newRow("shorter than the reply is kept")
        << QList<QByteArray>{stx} << kAck << QList<int>{0} << stx;
    QTest::newRow("reply split 2 + 1 over two calls")
        << QList<QByteArray>{Bytes({2, 6}), Bytes({3})} << kAck << QList<int>{0, 1} << QByteArray();
    // 41 02 is kept whole; adding 06 gives 41 02 06, a miss that keeps 02 06; adding 03 42
    // completes the reply and leaves 42, the letter B.
    QTest::newRow("reply split 1 + 1 + 1 with noise first")
        << QList<QByteArray>{Bytes({0x41, 2}), Bytes({6}), Bytes({3, 0x42})} << kAck
        << QList<int>{0, 0, 1} << QByteArray("B");
    QTest::newRow("noise between parts breaks the reply")
        << QList<QByteArray>{Bytes({2, 6}), Bytes({0x7F, 3})} << kAck << QList<int>{0, 0}
        << Bytes({0x7F, 3});
    QTest::newRow("NUL inside a reply is dropped before matching")
        << QList<QByteArray>{Bytes({2, 0, 6, 0, 3})} << kAck << QList<int>{1} << QByteArray();
    // L is 1 here: the first 02 is the third byte, so 80 FF and that 02 go, and 02 06 03 remains.
    QTest::newRow("start byte: earlier bytes dropped, later stay")
        << QList<QByteArray>{Bytes({0x80, 0xFF, 2, 2, 6, 3})} << stx << QList<int>{1} << kAck;
    // L-1 is 0, so a miss empties the receive text.
    QTest::newRow("start byte absent: nothing kept")
        << QList<QByteArray>{Bytes({0x80, 0x03, 0x06})} << stx << QList<int>{0} << QByteArray();
    // Nothing is consumed by the match, yet the waiting bytes are still read from the port into
    // the receive text.
    QTest::newRow("empty expected string matches at once")
        << QList<QByteArray>{"abc"} << QByteArray() << QList<int>{1} << QByteArray("abc");
    // These are 02 06 03 with the top bit set; a comparison of seven bits would wrongly accept
    // them.
    QTest::newRow("high bytes compare exactly")
        << QList<QByteArray>{Bytes({0x82, 0x86, 0x83})} << kAck << QList<int>{0} << Bytes({0x86, 0x83});
}

void TestUart::waitFor()
{
    QFETCH(QList<QByteArray>, feeds);
    QFETCH(QByteArray, expected);
    QFETCH(QList<int>, results);
    QFETCH(QByteArray, rxAfter);

    QCOMPARE(m_uart->OpenDevice(0, QStringLiteral("memA"), kSettings), 1);
    // The loop indexes results by the position in feeds, so a row must give one result for each
    // chunk.
    QCOMPARE(feeds.size(), results.size());
    for (qsizetype i = 0; i < feeds.size(); ++i) {
        m_port->Feed(feeds[i]);
        QCOMPARE(m_uart->WaitFor(expected), results[i]);
        // Whatever WaitFor does not keep is gone: it reads everything waiting.
        QVERIFY(m_port->Pending().isEmpty());
        // After a miss fewer than L bytes may remain, which keeps the receive text from growing
        // during a long wait. A match is exempt, since any number of bytes may follow the reply.
        QVERIFY(m_uart->Rx().size() < std::max<qsizetype>(expected.size(), 1) || results[i] == 1);
    }
    QCOMPARE(m_uart->Rx(), rxAfter);
}

void TestUart::clearInputDropsBothBuffers()
{
    QCOMPARE(m_uart->OpenDevice(0, QStringLiteral("memA"), kSettings), 1);
    m_port->Feed(Bytes({2, 6}));
    // The miss moves 02 06 into the receive text, so that with the 03 fed below each buffer holds
    // one part of a reply when the clear comes.
    QCOMPARE(m_uart->WaitFor(kAck), 0);
    QCOMPARE(m_uart->Rx(), Bytes({2, 6}));
    m_port->Feed(Bytes({3})); // waiting at the port, not yet read

    m_uart->ClearInput();
    QVERIFY(m_uart->Rx().isEmpty());
    QVERIFY(m_port->Pending().isEmpty());
    // Neither half of the old reply can complete a match any more.
    QCOMPARE(m_uart->WaitFor(kAck), 0);

    // New input after the clear is read as usual.
    m_port->Feed(kAck);
    QCOMPARE(m_uart->WaitFor(kAck), 1);
}

void TestUart::nulNeverReachesReceiveText()
{
    QCOMPARE(m_uart->OpenDevice(0, QStringLiteral("memA"), kSettings), 1);
    // The length is given because the text starts with a NUL and would otherwise be taken as
    // empty. Of the 7 bytes, a, b and FF survive, so high bytes are not dropped along with the
    // NULs.
    m_port->Feed(QByteArray("\0a\0\0b\xff\0", 7));
    m_uart->ReadInput();
    QCOMPARE(m_uart->Rx(), QByteArray("ab\xff"));
    // A port that sends only NUL bytes leaves the receive text as it was.
    m_port->Feed(QByteArray(5, '\0'));
    m_uart->ReadInput();
    QCOMPARE(m_uart->Rx(), QByteArray("ab\xff"));
}

void TestUart::sendIsRaw()
{
    QCOMPARE(m_uart->OpenDevice(0, QStringLiteral("memA"), kSettings), 1);
    QByteArray all(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        all[i] = static_cast<char>(i);
    m_uart->Send(all);
    m_uart->Send(QByteArray(3, '\0'));
    m_uart->Send(QByteArray()); // nothing to send: no write at all

    // The port records one entry for each write call, so two entries show that each non-empty Send
    // is one unsplit write and the empty one makes none.
    QCOMPARE(m_port->Writes().size(), 2);
    QCOMPARE(m_port->Writes().at(0), all);
    QCOMPARE(m_port->Writes().at(1), QByteArray(3, '\0'));
}

// The link opens exactly the device it is given: where a COM leads is the
// session's lookup, made once.
void TestUart::openUsesGivenNodeAndSettings()
{
    LeaveUnread("left over");
    // Index 2 is only remembered for Port(); the name alone picks the device.
    QCOMPARE(m_uart->OpenDevice(2, QStringLiteral("memA"), kSettings), 1);
    QVERIFY(Failures().isEmpty());
    QCOMPARE(m_uart->Port(), 2);
    QVERIFY(m_uart->Rx().isEmpty());
    QVERIFY(m_uart->IsOpen());
    QVERIFY(m_port->IsOpen());
    QCOMPARE(m_uart->Comm().Device(), QStringLiteral("memA"));

    const PortSettings &s = m_port->Settings();
    QCOMPARE(s.baud, 115200);
    QCOMPARE(s.parity, PortSettings::Parity::None);
    QCOMPARE(s.dataBits, 8);
    QCOMPARE(s.stopBits, PortSettings::StopBits::Two);
}

// The refusal column is what memA is told to answer; the failure column is what the link must
// report. They differ where the failure comes from a missing name or from another holder.
void TestUart::openFails_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<PortFailure>("refusal");
    QTest::addColumn<PortFailure>("failure");

    QTest::newRow("missing") << QStringLiteral("nothing-here") << PortFailure::None << PortFailure::Missing;
    QTest::newRow("permission denied")
        << QStringLiteral("memA") << PortFailure::PermissionDenied << PortFailure::PermissionDenied;
    QTest::newRow("busy elsewhere") << QStringLiteral("memA") << PortFailure::Busy << PortFailure::Busy;
    QTest::newRow("held by another link")
        << QStringLiteral("held") << PortFailure::None << PortFailure::Busy;
}

void TestUart::openFails()
{
    QFETCH(QString, device);
    QFETCH(PortFailure, refusal);
    QFETCH(PortFailure, failure);

    if (refusal != PortFailure::None)
        m_port->RefuseOpen({refusal, QStringLiteral("refused by the system")});
    // Shares the backend but is given no recorder, so its opens cannot add to Failures().
    CUart other(m_backend);
    if (device == QLatin1String("held")) {
        m_backend->Add(device);
        QCOMPARE(other.OpenDevice(0, device, kSettings), 1);
    }

    LeaveUnread("left over");
    QCOMPARE(m_uart->OpenDevice(3, device, kSettings), 0);
    QVERIFY(!m_uart->IsOpen());
    // The index asked for is stored even though nothing was opened.
    QCOMPARE(m_uart->Port(), 3);
    QVERIFY(m_uart->Rx().isEmpty());
    QCOMPARE(m_uart->LastFailure().failure, failure);

    QCOMPARE(Failures().size(), 1);
    const CRecorder::Event f = Failures().first();
    QCOMPARE(f.text, QStringLiteral("Selected COM port unavailable"));
    QCOMPARE(f.status.failure, failure);
    // The reason's wording depends on the cause, so only its presence is checked.
    QVERIFY(!f.status.reason.isEmpty());
    QCOMPARE(f.device, device);

    if (device == QLatin1String("held"))
        QVERIFY(other.IsOpen()); // the other link keeps its port
}

void TestUart::badSettingsLeaveNothingOpen_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::newRow("unknown parity") << QByteArray("115200,q,8,2");
    QTest::newRow("too few fields") << QByteArray("115200,n,8");
    QTest::newRow("empty") << QByteArray();
}

void TestUart::badSettingsLeaveNothingOpen()
{
    QFETCH(QByteArray, settings);
    QCOMPARE(m_uart->OpenDevice(0, QStringLiteral("memA"), settings), 0);
    QVERIFY(!m_uart->IsOpen());
    QVERIFY(!m_port->IsOpen());
    // Settings that do not parse are turned down without an open being counted on the port.
    QCOMPARE(m_port->OpenCount(), 0);
    QCOMPARE(Failures().size(), 1);
    QCOMPARE(Failures().first().text, QStringLiteral("Selected COM port unavailable"));
    QCOMPARE(Failures().first().status.failure, PortFailure::BadSettings);

    // The port is free for a proper open afterwards.
    QCOMPARE(m_uart->OpenDevice(0, QStringLiteral("memA"), kSettings), 1);
}

void TestUart::samePortTwiceKeepsItOpen()
{
    QCOMPARE(m_uart->OpenDevice(0, QStringLiteral("memA"), kSettings), 1);
    m_port->Feed("xy");
    m_uart->ReadInput();

    // The link itself holds memA, so a second open is refused as Busy instead of being treated as
    // a success or a reopen.
    QCOMPARE(m_uart->OpenDevice(0, QStringLiteral("memA"), kSettings), 0);
    QCOMPARE(Failures().size(), 1);
    QCOMPARE(Failures().first().text, QStringLiteral("Selected COM port unavailable"));
    QCOMPARE(Failures().first().status.failure, PortFailure::Busy);

    // Still open, still the same device, and it still carries bytes.
    QVERIFY(m_uart->IsOpen());
    QVERIFY(m_port->IsOpen());
    // Still 1: the first open was kept, not closed and made again.
    QCOMPARE(m_port->OpenCount(), 1);
    QVERIFY(m_uart->Rx().isEmpty()); // emptied even on failure
    m_uart->Send("ok");
    QCOMPARE(m_port->Written(), QByteArray("ok"));
    m_port->Feed(kAck);
    QCOMPARE(m_uart->WaitFor(kAck), 1);
}

// A switch must have the new port open before the old one is closed, so each kind of failure below
// leaves memA in use.
void TestUart::switchOpensBeforeLettingGo()
{
    QCOMPARE(m_uart->OpenDevice(0, QStringLiteral("memA"), kSettings), 1);

    // The other port does not exist: the held one stays.
    QCOMPARE(m_uart->OpenDevice(1, QStringLiteral("memB"), kSettings), 0);
    QVERIFY(m_port->IsOpen());
    QCOMPARE(m_uart->Comm().Device(), QStringLiteral("memA"));

    // It exists but is busy: the held one still stays.
    auto portB = m_backend->Add(QStringLiteral("memB"));
    portB->RefuseOpen({PortFailure::Busy, QStringLiteral("Device or resource busy")});
    QCOMPARE(m_uart->OpenDevice(1, QStringLiteral("memB"), kSettings), 0);
    QVERIFY(m_port->IsOpen());
    // One report for the missing port and one for the busy one.
    QCOMPARE(Failures().size(), 2);
    QCOMPARE(m_uart->Port(), 1); // the index asked for, even on failure

    // Settings it cannot apply: the held one still stays.
    portB->RefuseOpen(PortStatus::Ok());
    QCOMPARE(m_uart->OpenDevice(1, QStringLiteral("memB"), "115200,q,8,2"), 0);
    QVERIFY(m_port->IsOpen());
    QCOMPARE(m_uart->Comm().Device(), QStringLiteral("memA"));

    // Free now: the switch opens the new port, once, and closes the old one.
    m_port->Feed("stale");
    QCOMPARE(m_uart->OpenDevice(1, QStringLiteral("memB"), kSettings), 1);
    QVERIFY(!m_port->IsOpen());
    QVERIFY(portB->IsOpen());
    // Counts of 1 show that memA was never dropped and reopened during the failed attempts, and
    // that those attempts did not count as opens of memB.
    QCOMPARE(m_port->OpenCount(), 1);
    QCOMPARE(portB->OpenCount(), 1);
    QCOMPARE(m_uart->Comm().Device(), QStringLiteral("memB"));
    // Nothing read from the old port survives into the new one.
    QCOMPARE(m_uart->WaitFor("stale"), 0);
    m_uart->Send("B");
    QCOMPARE(portB->Written(), QByteArray("B"));
    // Bytes sent after the switch go to memB alone.
    QVERIFY(m_port->Writes().isEmpty());
}

void TestUart::failedPortIsSeen()
{
    QCOMPARE(m_uart->OpenDevice(0, QStringLiteral("memA"), kSettings), 1);
    QVERIFY(!m_uart->PortFailed());
    m_port->Fail();
    // The failure shows without a read or write in between.
    QVERIFY(m_uart->PortFailed());
}

// Supplies main() with a core application only, so the tests run without a display.
QTEST_GUILESS_MAIN(TestUart)
#include "tst_uart.moc"
