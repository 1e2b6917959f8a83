// The upgrade history: where it lives, what a line holds, appending from
// several writers at once, reading the last entries back.

#include "upgradehistory.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <sys/stat.h>
#include <thread>
#include <vector>

using namespace UpgradeHistory;

namespace {

Entry Sample(int n)
{
    Entry entry;
    entry.time = QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC).addSecs(n);
    entry.program = QStringLiteral("pelagor-cli");
    entry.version = QStringLiteral("1.0.0.1");
    entry.port = QStringLiteral("/dev/ttyUSB%1").arg(n);
    entry.device = entry.port;
    entry.file = QStringLiteral("/srv/images/quorvel.img");
    entry.fileSize = 524288;
    entry.sha256 = QString(64, QLatin1Char('a'));
    entry.handshake = 0x3A;
    entry.outcome = {TransferCause::NoBlockAck, 7, 1234};
    entry.seconds = 12.345;
    return entry;
}

QList<QByteArray> Lines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<QByteArray> lines = file.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void defaultPath_data();
    void defaultPath();
    void entry();
    void concurrentAppends();
    void unwritable_data();
    void unwritable();
    void readLast_data();
    void readLast();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestHistory::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestHistory::defaultPath_data()
{
    QTest::addColumn<QByteArray>("stateHome");
    QTest::addColumn<QString>("expected"); // below HOME
    QTest::newRow("set") << QByteArray("/var/tmp/state") << "/var/tmp/state/pelagor/history.jsonl";
    QTest::newRow("unset") << QByteArray() << "~/.local/state/pelagor/history.jsonl";
    QTest::newRow("relative is ignored") << QByteArray("state") << "~/.local/state/pelagor/history.jsonl";
}

void TestHistory::defaultPath()
{
    QFETCH(QByteArray, stateHome);
    QFETCH(QString, expected);
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    if (stateHome.isEmpty())
        qunsetenv("XDG_STATE_HOME");
    else
        qputenv("XDG_STATE_HOME", stateHome);
    const QString path = DefaultPath();
    qputenv("XDG_STATE_HOME", saved);
    QCOMPARE(path, QString(expected).replace(QStringLiteral("~"), QDir::homePath()));
}

void TestHistory::entry()
{
    const QJsonObject json = ToJson(Sample(0));
    QCOMPARE(json.value(QStringLiteral("time")).toString(), QStringLiteral("2024-03-01T12:00:00.000Z"));
    QCOMPARE(json.value(QStringLiteral("handshake")).toString(), QStringLiteral("3A"));
    QCOMPARE(json.value(QStringLiteral("ok")).toBool(), false);
    QCOMPARE(json.value(QStringLiteral("cause")).toString(), QStringLiteral("no-block-ack"));
    QCOMPARE(json.value(QStringLiteral("blocks")).toInt(), 7);
    QCOMPARE(json.value(QStringLiteral("size")).toInteger(), 524288);
    QCOMPARE(json.value(QStringLiteral("seconds")).toDouble(), 12.35);
    for (const char *key : {"program", "version", "port", "device", "file", "sha256"})
        QVERIFY2(!json.value(QLatin1String(key)).toString().isEmpty(), key);
}

// Many writers at once (a line of benches, each its own process): every
// line arrives whole, none is lost. The directories are made on the way.
void TestHistory::concurrentAppends()
{
    const QString path = m_dir->filePath(QStringLiteral("a/b/history.jsonl"));
    constexpr int kWriters = 8;
    constexpr int kEach = 100;
    std::vector<std::thread> writers;
    std::atomic<int> failures {0};
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&, w] {
            for (int i = 0; i < kEach; ++i) {
                if (!Append(path, Sample(w * kEach + i), nullptr))
                    ++failures;
            }
        });
    }
    for (std::thread &t : writers)
        t.join();
    QCOMPARE(failures.load(), 0);
    const QList<QByteArray> lines = Lines(path);
    QCOMPARE(lines.size(), kWriters * kEach);
    QSet<QString> ports;
    for (const QByteArray &line : lines) {
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        QVERIFY2(doc.isObject(), line.constData());
        ports.insert(doc.object().value(QStringLiteral("port")).toString());
    }
    QCOMPARE(ports.size(), kWriters * kEach);
}

void TestHistory::unwritable_data()
{
    QTest::addColumn<QString>("blocker"); // what stands where the history would go
    QTest::newRow("a file where the folder would be") << "pelagor";
    QTest::newRow("a folder where the file would be") << "pelagor/history.jsonl";
    QTest::newRow("a FIFO where the file would be") << "fifo";
}

// Reported, never hung on: the upgrade goes on without it.
void TestHistory::unwritable()
{
    QFETCH(QString, blocker);
    const QString base = m_dir->path();
    QString path = base + QStringLiteral("/pelagor/history.jsonl");
    if (blocker == QLatin1String("pelagor")) {
        QFile file(base + QStringLiteral("/pelagor"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (blocker == QLatin1String("fifo")) {
        path = base + QStringLiteral("/fifo");
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
        QVERIFY(QDir(base).mkpath(blocker));
    }
    QString error;
    QVERIFY(!Append(path, Sample(1), &error));
    QVERIFY(!error.isEmpty());
}

void TestHistory::readLast_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("garbage"); // a broken line between the entries

    QTest::newRow("fewer than asked") << 3 << 20 << false;
    QTest::newRow("exactly as many") << 20 << 20 << false;
    QTest::newRow("last 1") << 5 << 1 << false;
    // Over 64 KiB: the file is read back from its end in pieces.
    QTest::newRow("many, last 300") << 2000 << 300 << false;
    QTest::newRow("many, all") << 2000 << 5000 << false;
    QTest::newRow("a cut-off line is passed over") << 30 << 20 << true;
}

void TestHistory::readLast()
{
    QFETCH(int, entries);
    QFETCH(int, count);
    QFETCH(bool, garbage);

    const QString path = m_dir->filePath(QStringLiteral("history.jsonl"));
    for (int i = 0; i < entries; ++i) {
        QVERIFY(Append(path, Sample(i), nullptr));
        if (garbage && i == entries - 5) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            file.write("{\"time\":\"2024-03-01T12:\n");
        }
    }
    QList<QJsonObject> got;
    QString error;
    QVERIFY2(ReadLast(path, count, got, &error), qPrintable(error));
    const int expected = std::min(entries, count);
    QCOMPARE(got.size(), expected);
    // Oldest first, ending with the newest.
    for (int i = 0; i < expected; ++i)
        QCOMPARE(got.at(i).value(QStringLiteral("port")).toString(),
                 QStringLiteral("/dev/ttyUSB%1").arg(entries - expected + i));

    // No file yet: no entries, no error.
    QVERIFY(ReadLast(m_dir->filePath(QStringLiteral("none.jsonl")), count, got, &error));
    QVERIFY(got.isEmpty());
}

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
