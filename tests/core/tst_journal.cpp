// The record of an attempt in the system journal, against the real
// systemd-journald in a mount namespace of its own: what an entry holds once
// journald has stored it, a value with a line break in it, an entry too
// large for a datagram, the catalog that explains it, and a machine with no
// journal.

#include "privatejournal.h"

#include "core/usertext.h"
#include "core/systemjournal.h"
#include "core/upgradehistory.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace UpgradeHistory;

namespace {

const QString kId = QString::fromLatin1(kAttemptMessageId);

Entry Attempt(const QString &unit, TransferOutcome outcome)
{
    Entry entry;
    entry.time = QDateTime::currentDateTimeUtc();
    entry.program = QStringLiteral("pelagor-cli");
    entry.version = QStringLiteral("1.0.0.1");
    entry.port = QStringLiteral("/dev/ttyUSB2");
    entry.device = entry.port;
    entry.file = QStringLiteral("/srv/images/quorvel.img");
    entry.fileSize = 524288;
    entry.sha256 = QString(64, QLatin1Char('c'));
    entry.fileSha256 = QString(64, QLatin1Char('d'));
    entry.handshake = 0x3A;
    entry.outcome = outcome;
    entry.seconds = 12.5;
    entry.station = QStringLiteral("bench-3");
    entry.operatorName = QStringLiteral("ann");
    entry.unit = unit;
    entry.adapter = {0x0403, 0x6010, QStringLiteral("FT4X2B9C"), QStringLiteral("pci-0000:00:14.0-usb-0:3:1.1-port0"),
                     QStringLiteral("ftdi_sio"), QStringLiteral("01")};
    entry.phases = {1500, 20, outcome.written ? 10980 : -1};
    entry.count = 3; // unit after unit: the third on its port
    return entry;
}

// A field as journalctl's JSON gives it: text, or for a value it does not
// take for text (a line break in it) an array of its bytes.
QByteArray Field(const QJsonObject &entry, const QByteArray &name)
{
    const QJsonValue value = entry.value(QString::fromLatin1(name));
    if (!value.isArray())
        return value.toString().toUtf8();
    QByteArray bytes;
    for (const QJsonValue &byte : value.toArray())
        bytes += static_cast<char>(byte.toInt());
    return bytes;
}

} // namespace

class TestJournal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void entryAsStored_data();
    void entryAsStored();
    void largeEntry();
    void catalogExplains();
    void noJournal_data();
    void noJournal();

private:
    CPrivateJournal m_journal;
    QByteArray m_savedSocket;
    QString m_strSkip; // why journald cannot run here
};

void TestJournal::initTestCase()
{
    m_savedSocket = qgetenv("PELAGOR_TEST_JOURNAL_SOCKET");
    if (!m_journal.Start(&m_strSkip))
        return; // only the tests that need journald skip
    qputenv("PELAGOR_TEST_JOURNAL_SOCKET", m_journal.Socket().toLocal8Bit());
}

void TestJournal::cleanupTestCase()
{
    qputenv("PELAGOR_TEST_JOURNAL_SOCKET", m_savedSocket);
}

void TestJournal::entryAsStored_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<TransferOutcome>("outcome");
    QTest::addColumn<QString>("priority");
    QTest::addColumn<QString>("result");
    QTest::newRow("OK") << "SN-OK" << TransferOutcome {TransferCause::Ok, 128, 1, true} << "6" << "ok";
    QTest::newRow("failed after blocks were written")
        << "SN-WRITTEN" << TransferOutcome {TransferCause::NoBlockAck, 7, 1, true} << "3" << "failed";
    QTest::newRow("failed with nothing written")
        << "SN-UNTOUCHED" << TransferOutcome {TransferCause::NoHandshakeAck, 0, 1, false} << "3" << "untouched";
    // A name that anyone may choose, with a line break: it stays one value
    // and cannot start a field of its own.
    QTest::newRow("a line break in a name")
        << "SN-1\nPRIORITY=0" << TransferOutcome {TransferCause::NoStartByte, 0, 1, false} << "3" << "untouched";
}

// journald stores the entry as it was meant: its id, priority, message and
// every field of the history's line under its PELAGOR_ name.
void TestJournal::entryAsStored()
{
    if (!m_strSkip.isEmpty())
        QSKIP(qPrintable(m_strSkip));
    QFETCH(QString, unit);
    QFETCH(TransferOutcome, outcome);
    QFETCH(QString, priority);
    QFETCH(QString, result);
    const Entry entry = Attempt(unit, outcome);
    QString error;
    QCOMPARE(SystemJournal::Send(JournalEntry(entry), &error), SystemJournal::SendResult::Sent);
    // The unit's entry, looked for among the attempts' (a match cannot name
    // a value with a line break).
    QList<QJsonObject> stored;
    const auto find = [&] {
        stored.clear();
        for (const QJsonObject &one : m_journal.Entries({QStringLiteral("MESSAGE_ID=") + kId}, 0, 0)) {
            if (Field(one, "PELAGOR_UNIT") == unit.toUtf8())
                stored << one;
        }
        return !stored.isEmpty();
    };
    QTRY_VERIFY_WITH_TIMEOUT(find(), 10000);
    QCOMPARE(stored.size(), 1);
    const QJsonObject got = stored.first();
    QCOMPARE(Field(got, "PRIORITY"), priority.toUtf8());
    QCOMPARE(Field(got, "PELAGOR_RESULT"), result.toUtf8());
    QCOMPARE(Field(got, "SYSLOG_IDENTIFIER"), QByteArray("pelagor-cli"));
    QCOMPARE(QString::fromUtf8(Field(got, "MESSAGE")),
             UserText::AttemptMessage(entry.port, entry.unit, entry.station, entry.outcome));
    const QJsonObject line = ToJson(entry);
    for (auto it = line.constBegin(); it != line.constEnd(); ++it) {
        const QByteArray name = JournalName(it.key());
        QVERIFY2(QRegularExpression(QStringLiteral("^PELAGOR_[A-Z_]+$")).match(QString::fromLatin1(name)).hasMatch(),
                 name.constData());
        QVERIFY2(got.contains(QString::fromLatin1(name)), name.constData());
    }
    QCOMPARE(Field(got, "PELAGOR_ADAPTER_SERIAL"), QByteArray("FT4X2B9C"));
    QCOMPARE(Field(got, "PELAGOR_ADAPTER_INTERFACE"), QByteArray("01"));
    QCOMPARE(Field(got, "PELAGOR_WAIT_SECONDS"), QByteArray("1.5"));
    QCOMPARE(Field(got, "PELAGOR_BLOCKS_SECONDS").isEmpty(), !outcome.written);
    QCOMPARE(Field(got, "PELAGOR_IMAGE_SHA"), entry.sha256.toLatin1());
}

// An entry larger than a datagram goes as a sealed memory file and is
// stored whole.
void TestJournal::largeEntry()
{
    if (!m_strSkip.isEmpty())
        QSKIP(qPrintable(m_strSkip));
    const QByteArray big(1024 * 1024, 'x');
    QString error;
    QCOMPARE(SystemJournal::Send({{"MESSAGE_ID", "0c7c4f5e3a2b4e0f9d1e8a6b5c4d3e2f"},
                                  {"MESSAGE", "a large entry"},
                                  {"PELAGOR_LARGE", big}},
                                 &error),
             SystemJournal::SendResult::Sent);
    QList<QJsonObject> stored;
    QTRY_VERIFY_WITH_TIMEOUT(
        !(stored = m_journal.Entries({QStringLiteral("MESSAGE_ID=0c7c4f5e3a2b4e0f9d1e8a6b5c4d3e2f")}, 1, 0)).isEmpty(),
        10000);
    QCOMPARE(Field(stored.first(), "PELAGOR_LARGE").size(), big.size());
}

// journalctl -x explains an attempt's entry from the package's catalog,
// with the entry's own fields filled in.
void TestJournal::catalogExplains()
{
    if (!m_strSkip.isEmpty())
        QSKIP(qPrintable(m_strSkip));
    Entry entry = Attempt(QStringLiteral("SN-CATALOG"), {TransferCause::NoBlockAck, 7, 1, true});
    entry.port = QStringLiteral("/dev/ttyUSB7");
    QString error;
    QCOMPARE(SystemJournal::Send(JournalEntry(entry), &error), SystemJournal::SendResult::Sent);
    QTRY_VERIFY_WITH_TIMEOUT(!m_journal.Entries({QStringLiteral("PELAGOR_UNIT=SN-CATALOG")}, 1, 0).isEmpty(), 10000);
    QByteArray out;
    QVERIFY(m_journal.Explain(QStringLiteral(PELAGOR_CATALOG_FOLDER),
                              {QStringLiteral("-a"), QStringLiteral("PELAGOR_UNIT=SN-CATALOG")}, out));
    QVERIFY2(out.contains("Subject: Quorvel firmware upgrade on /dev/ttyUSB7: failed"), out.constData());
    QVERIFY2(out.contains("the cause no-block-ack, after 7 of 128 blocks"), out.constData());
    QVERIFY2(!out.contains("@PELAGOR_"), out.constData());
}

void TestJournal::noJournal_data()
{
    QTest::addColumn<bool>("file"); // a plain file in the socket's place
    QTest::newRow("no socket") << false;
    QTest::newRow("a file, not a socket") << true;
}

// No journal on the machine: nothing is sent, and that is no failure.
void TestJournal::noJournal()
{
    QFETCH(bool, file);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("socket"));
    if (file) {
        QFile plain(path);
        QVERIFY(plain.open(QIODevice::WriteOnly));
    }
    const QByteArray saved = qgetenv("PELAGOR_TEST_JOURNAL_SOCKET");
    qputenv("PELAGOR_TEST_JOURNAL_SOCKET", QFile::encodeName(path));
    const bool present = SystemJournal::Present();
    QString error;
    const SystemJournal::SendResult sent = SystemJournal::Send({{"MESSAGE", "nowhere"}}, &error);
    qputenv("PELAGOR_TEST_JOURNAL_SOCKET", saved);
    QVERIFY(!present);
    QCOMPARE(sent, SystemJournal::SendResult::NoJournal);
    QVERIFY(error.isEmpty());
}

QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
