// The upgrade history: where it lives, what a line holds, appending from
// several writers at once, reading the last entries back.

#include "fiforescue.h"
#include "testimage.h"

#include "core/upgradehistory.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>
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
    entry.outcome = {TransferCause::NoBlockAck, 7, 1234, true};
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
    void appendAfterBrokenLine_data();
    void appendAfterBrokenLine();
    void readRefusesOddFiles_data();
    void readRefusesOddFiles();
    void privateToUser_data();
    void privateToUser();
    void readerGoesThroughAgain();
    void resultOfEntry_data();
    void resultOfEntry();
    void filteredReading_data();
    void filteredReading();
    void tallyPerImage();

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
    // A bench's fields only where they are known: nothing of them here but
    // the result (block 7 went out unanswered, so the device was written to).
    for (const char *key : {"station", "operator", "unit", "adapter_vendor_id", "adapter_serial", "adapter_driver",
                            "wait_seconds", "handshake_seconds", "blocks_seconds"})
        QVERIFY2(!json.contains(QLatin1String(key)), key);
    QCOMPARE(json.value(QStringLiteral("result")).toString(), QStringLiteral("failed"));

    Entry bench = Sample(0);
    bench.station = QStringLiteral("bench-3");
    bench.operatorName = QStringLiteral("ann");
    bench.unit = QStringLiteral("SN1234");
    bench.adapter = {0x1a86, 0x7523, QString(), QStringLiteral("pci-0000:00:14.0-usb-0:2:1.0-port0"),
                     QStringLiteral("ch341-uart"), QStringLiteral("00")};
    bench.phases = {2345, 12, -1};
    bench.fileSha256 = QString(64, QLatin1Char('d'));
    bench.count = 2;
    bench.outcome = {TransferCause::NoHandshakeAck, 0, 12000, false};
    const QJsonObject record = ToJson(bench);
    const QJsonObject expected {{"station", "bench-3"}, {"operator", "ann"}, {"unit", "SN1234"},
                                {"adapter_vendor_id", "1a86"}, {"adapter_product_id", "7523"},
                                {"adapter_socket", "pci-0000:00:14.0-usb-0:2:1.0-port0"},
                                {"adapter_driver", "ch341-uart"}, {"adapter_interface", "00"},
                                {"wait_seconds", 2.35}, {"handshake_seconds", 0.01}, {"result", "untouched"},
                                {"file_sha256", QString(64, QLatin1Char('d'))}, {"count", 2}};
    for (auto it = expected.constBegin(); it != expected.constEnd(); ++it)
        QCOMPARE(record.value(it.key()), it.value());
    QVERIFY(!record.contains(QStringLiteral("adapter_serial")));
    QVERIFY(!record.contains(QStringLiteral("blocks_seconds")));
    // Every key written is one a table of them knows.
    for (const QString &key : record.keys())
        QVERIFY2(Keys().contains(key), qPrintable(key));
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

void TestHistory::appendAfterBrokenLine_data()
{
    QTest::addColumn<QByteArray>("before"); // the file's content before the append
    QTest::addColumn<int>("kept");          // entries read back of those before

    const QByteArray whole = QJsonDocument(ToJson(Sample(0))).toJson(QJsonDocument::Compact) + '\n';
    QTest::newRow("no file yet") << QByteArray() << 0;
    QTest::newRow("whole lines") << whole << 1;
    // A write that a full disk cut short: no line break at the end.
    QTest::newRow("cut short") << whole + whole.left(40) << 1;
    QTest::newRow("only a cut-short line") << whole.left(40) << 0;
}

// An entry appended after a broken line is not lost with it; after whole
// lines nothing is added but the entry itself.
void TestHistory::appendAfterBrokenLine()
{
    QFETCH(QByteArray, before);
    QFETCH(int, kept);

    const QString path = m_dir->filePath(QStringLiteral("history.jsonl"));
    if (!before.isEmpty())
        QVERIFY(WriteFile(path, before));
    QVERIFY(Append(path, Sample(1), nullptr));
    QVERIFY(Append(path, Sample(2), nullptr));

    QList<QJsonObject> got;
    QString error;
    QVERIFY2(ReadLast(path, 10, got, &error), qPrintable(error));
    QCOMPARE(got.size(), kept + 2);
    QCOMPARE(got.at(kept).value(QStringLiteral("port")).toString(), QStringLiteral("/dev/ttyUSB1"));
    QCOMPARE(got.at(kept + 1).value(QStringLiteral("port")).toString(), QStringLiteral("/dev/ttyUSB2"));
    const QByteArray after = ReadFile(path);
    QVERIFY(after.startsWith(before));
    QVERIFY(after.endsWith('\n'));
    if (before.isEmpty() || before.endsWith('\n'))
        QCOMPARE(after.count('\n'), before.count('\n') + 2);
}

void TestHistory::readRefusesOddFiles_data()
{
    QTest::addColumn<QString>("kind"); // what stands where the history is
    QTest::addColumn<QString>("reason");

    QTest::newRow("a FIFO") << "fifo" << "not a regular file";
    QTest::newRow("a folder") << "folder" << "is a directory";
    QTest::newRow("a device") << "/dev/zero" << "not a regular file";
}

// Reading refuses what writing refuses, at once: a FIFO with no writer
// must not hold --history up for ever.
void TestHistory::readRefusesOddFiles()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    QString path = m_dir->filePath(QStringLiteral("history.jsonl"));
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(path));
    else
        path = kind;
    std::unique_ptr<FifoRescue> rescue;
    if (kind == QLatin1String("fifo"))
        rescue = std::make_unique<FifoRescue>(path);

    QElapsedTimer clock;
    clock.start();
    QList<QJsonObject> got;
    QString error;
    const bool read = ReadLast(path, 20, got, &error);
    rescue.reset();
    QVERIFY2(clock.elapsed() < 2000, "the read waited");
    QVERIFY(!read);
    QCOMPARE(error, reason);
}

void TestHistory::privateToUser_data()
{
    QTest::addColumn<QString>("existing"); // what is there before: "", "folder" or "file"
    QTest::addColumn<int>("folderMode");
    QTest::addColumn<int>("fileMode");

    QTest::newRow("made here") << "" << 0700 << 0600;
    // Permissions that someone chose are left as they are.
    QTest::newRow("folder there") << "folder" << 0750 << 0600;
    QTest::newRow("file there") << "file" << 0750 << 0640;
}

// The history names every image and device: what is made for it is the
// user's alone, whatever the umask lets through.
void TestHistory::privateToUser()
{
    QFETCH(QString, existing);
    QFETCH(int, folderMode);
    QFETCH(int, fileMode);

    const QString state = m_dir->filePath(QStringLiteral("state"));
    const QString folder = state + QStringLiteral("/pelagor");
    const QString path = folder + QStringLiteral("/history.jsonl");
    const QByteArray folderName = QFile::encodeName(folder);
    const mode_t umaskWas = ::umask(022);
    if (!existing.isEmpty()) {
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(::chmod(folderName.constData(), 0750), 0);
    }
    if (existing == QLatin1String("file")) {
        QVERIFY(WriteFile(path, QByteArray()));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    }
    const bool appended = Append(path, Sample(1), nullptr);
    ::umask(umaskWas);
    QVERIFY(appended);

    const auto mode = [](const QString &name) {
        struct stat st {};
        return ::stat(QFile::encodeName(name).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    QCOMPARE(mode(path), fileMode);
    QCOMPARE(mode(folder), folderMode);
    if (existing.isEmpty())
        QCOMPARE(mode(state), 0700); // the state folder was missing too
}

// The reader holds where its entries are, not the entries: it goes through
// them again the same, skips what is not an entry however long, and leaves
// later appends for the next reader.
void TestHistory::readerGoesThroughAgain()
{
    const QString path = m_dir->filePath(QStringLiteral("history.jsonl"));
    for (int i = 0; i < 5; ++i)
        QVERIFY(Append(path, Sample(i), nullptr));
    {
        // Two megabytes of garbage without a line break, then more entries.
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        QVERIFY(file.write(QByteArray(2 * 1024 * 1024, '{')) > 0);
        file.write("\n");
    }
    for (int i = 5; i < 8; ++i)
        QVERIFY(Append(path, Sample(i), nullptr));

    CHistoryReader reader;
    QString error;
    QVERIFY2(reader.Open(path, 6, &error), qPrintable(error));
    QCOMPARE(reader.Count(), qint64(6));
    QVERIFY(Append(path, Sample(8), nullptr));
    for (int pass = 0; pass < 2; ++pass) {
        QStringList ports;
        QVERIFY(reader.ForEach([&ports](const QJsonObject &e) { ports << e.value(QStringLiteral("port")).toString(); },
                               &error));
        QCOMPARE(ports, QStringList({"/dev/ttyUSB2", "/dev/ttyUSB3", "/dev/ttyUSB4", "/dev/ttyUSB5", "/dev/ttyUSB6",
                                     "/dev/ttyUSB7"}));
    }
    // All there is, when more are asked for than there are.
    QVERIFY(reader.Open(path, 1000, &error));
    QCOMPARE(reader.Count(), qint64(9));
}

void TestHistory::resultOfEntry_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("result");
    const int ok = int(AttemptResult::Ok);
    const int failed = int(AttemptResult::Failed);
    const int untouched = int(AttemptResult::Untouched);
    QTest::newRow("says so") << QByteArray(R"({"ok":false,"cause":"interrupted","blocks":0,"result":"untouched"})")
                             << untouched;
    // Lines of a version that wrote no result: what the cause tells.
    QTest::newRow("older: ok") << QByteArray(R"({"ok":true,"cause":"ok","blocks":128})") << ok;
    QTest::newRow("older: no start byte") << QByteArray(R"({"ok":false,"cause":"no-start-byte","blocks":0})")
                                          << untouched;
    QTest::newRow("older: no handshake ack") << QByteArray(R"({"ok":false,"cause":"no-handshake-ack","blocks":0})")
                                             << untouched;
    QTest::newRow("older: port unavailable") << QByteArray(R"({"ok":false,"cause":"port-unavailable","blocks":0})")
                                             << untouched;
    QTest::newRow("older: block 0 unanswered") << QByteArray(R"({"ok":false,"cause":"no-block-ack","blocks":0})")
                                               << failed;
    // It may have been stopped before or after the first block: counted as
    // written, the side a bench must look at.
    QTest::newRow("older: stopped at block 0") << QByteArray(R"({"ok":false,"cause":"interrupted","blocks":0})")
                                               << failed;
}

void TestHistory::resultOfEntry()
{
    QFETCH(QByteArray, line);
    QFETCH(int, result);
    QCOMPARE(int(ResultOf(QJsonDocument::fromJson(line).object())), result);
}

namespace {

// Entry n of an hourly history from 2024-03-01 00:00 UTC: OK when n is a
// multiple of 3, else failed (n % 3 == 1) or untouched.
QByteArray Hourly(int n)
{
    const char *result = n % 3 == 0 ? "ok" : n % 3 == 1 ? "failed" : "untouched";
    return QStringLiteral(R"({"time":"%1","ok":%2,"result":"%3","unit":"%4"})")
        .arg(QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::UTC).addSecs(3600LL * n).toString(Qt::ISODateWithMs),
             n % 3 == 0 ? QStringLiteral("true") : QStringLiteral("false"), QLatin1String(result))
        .arg(n)
        .toUtf8();
}

QDateTime At(int hour, int offsetHours = 0)
{
    return QDateTime(QDate(2024, 3, 1), QTime(hour + offsetHours, 0), Qt::OffsetFromUTC, offsetHours * 3600);
}

} // namespace

void TestHistory::filteredReading_data()
{
    QTest::addColumn<int>("entries");
    QTest::addColumn<QDateTime>("since");
    QTest::addColumn<QDateTime>("until");
    QTest::addColumn<int>("results");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QList<int>>("expected");
    const int any = int(Filter::Results::Any);
    const int ok = int(Filter::Results::Ok);
    const int failed = int(Filter::Results::Failed);
    const qint64 all = CHistoryReader::kAll;
    QTest::newRow("since, every one") << 12 << At(8) << QDateTime() << any << all << QList<int> {8, 9, 10, 11};
    QTest::newRow("until, not including it") << 12 << QDateTime() << At(2) << any << all << QList<int> {0, 1};
    QTest::newRow("a range in another time zone")
        << 12 << At(3, 2) << At(6, 2) << any << all << QList<int> {3, 4, 5};
    QTest::newRow("failed: written and untouched") << 12 << QDateTime() << QDateTime() << failed << all
                                                   << QList<int> {1, 2, 4, 5, 7, 8, 10, 11};
    QTest::newRow("the last 2 OK") << 12 << QDateTime() << QDateTime() << ok << qint64(2) << QList<int> {6, 9};
    QTest::newRow("the last 3 failures in a range")
        << 12 << At(1) << At(9) << failed << qint64(3) << QList<int> {5, 7, 8};
    // Over 64 KiB: the matching entries are counted back from the end in pieces.
    QTest::newRow("many, the last 4 OK") << 3000 << QDateTime() << QDateTime() << ok << qint64(4)
                                         << QList<int> {2988, 2991, 2994, 2997};
    QTest::newRow("none match") << 12 << At(20) << QDateTime() << any << all << QList<int> {};
}

// A time range and a result pick the entries, of all there are or of the
// last few that match; lines that are no entries never count.
void TestHistory::filteredReading()
{
    QFETCH(int, entries);
    QFETCH(QDateTime, since);
    QFETCH(QDateTime, until);
    QFETCH(int, results);
    QFETCH(qint64, count);
    QFETCH(QList<int>, expected);

    const QString path = m_dir->filePath(QStringLiteral("hourly.jsonl"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    for (int n = 0; n < entries; ++n)
        file.write(Hourly(n) + (n == 5 ? "\n{\"time\":\"2024-03-01T05:30:00.000Z\",\"ok\":tr\n" : "\n"));
    file.close();

    Filter filter;
    filter.since = since;
    filter.until = until;
    filter.results = Filter::Results(results);
    CHistoryReader reader;
    QString error;
    QVERIFY2(reader.Open(path, count, &error, filter), qPrintable(error));
    QList<int> got;
    QVERIFY(reader.ForEach([&got](const QJsonObject &e) { got << e.value(QStringLiteral("unit")).toString().toInt(); },
                           &error));
    QCOMPARE(got, expected);
}

// A summary per image: each one's attempts by result, the times of its
// first and last, and the means of its OK attempts (older entries, which
// have no phases, count for the total time only).
void TestHistory::tallyPerImage()
{
    const QString path = m_dir->filePath(QStringLiteral("tally.jsonl"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"time":"2024-03-01T08:00:00.000Z","sha256":"aa","file":"/srv/a-1.img","ok":true,"cause":"ok","seconds":30})"
               "\n"
               R"({"time":"2024-03-01T08:01:00.000Z","sha256":"bb","file":"/srv/b.img","ok":false,"cause":"no-start-byte","seconds":300})"
               "\n"
               R"({"time":"2024-03-01T08:02:00.000Z","sha256":"aa","file":"/srv/a-2.img","ok":true,"result":"ok","seconds":20,"wait_seconds":4,"handshake_seconds":0.5,"blocks_seconds":15.5})"
               "\n"
               R"({"time":"2024-03-01T08:03:00.000Z","sha256":"aa","file":"/srv/a-2.img","ok":false,"result":"failed","cause":"no-block-ack","seconds":110,"wait_seconds":9})"
               "\n");
    file.close();
    CHistoryReader reader;
    QString error;
    QVERIFY(reader.Open(path, CHistoryReader::kAll, &error));
    QList<ImageTally> images;
    QVERIFY(Tally(reader, images, &error));
    QCOMPARE(images.size(), 2);
    QCOMPARE(ToJson(images.at(0)),
             (QJsonObject {{"sha256", "aa"}, {"file", "/srv/a-2.img"}, {"ok", 2}, {"failed", 1}, {"untouched", 0},
                           {"seconds_mean", 25}, {"wait_seconds_mean", 4}, {"handshake_seconds_mean", 0.5},
                           {"blocks_seconds_mean", 15.5}, {"first", "2024-03-01T08:00:00.000Z"},
                           {"last", "2024-03-01T08:03:00.000Z"}}));
    QCOMPARE(ToJson(images.at(1)),
             (QJsonObject {{"sha256", "bb"}, {"file", "/srv/b.img"}, {"ok", 0}, {"failed", 0}, {"untouched", 1},
                           {"seconds_mean", QJsonValue::Null}, {"wait_seconds_mean", QJsonValue::Null},
                           {"handshake_seconds_mean", QJsonValue::Null}, {"blocks_seconds_mean", QJsonValue::Null},
                           {"first", "2024-03-01T08:01:00.000Z"}, {"last", "2024-03-01T08:01:00.000Z"}}));
}

QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
