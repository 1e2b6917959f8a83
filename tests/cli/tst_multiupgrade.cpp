// Several devices at once through CMultiUpgrade and the command line's
// views, on in-memory devices that answer like a Quorvel: one device's
// failure stays its own, what each view prints, the history, stopping.

#include "cliformat.h"
#include "cliviews.h"
#include "multiupgrade.h"

#include "upgradefile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

constexpr int kBlock = 2050;
constexpr int kBlocks = 128;
const QByteArray kStart("\x02", 1);
const QByteArray kAck("\x02\x06\x03", 3);

// One simulated device's side: what it received and how it misbehaves.
struct FakeQuorvel {
    QByteArray received;
    int withhold = -1; // the block it never acknowledges
    bool open = false;
};

// A device that answers at once: the start byte when the port opens, an
// acknowledgement for the handshake and for every whole block.
class CAnsweringDevice final : public IPortDevice
{
public:
    explicit CAnsweringDevice(std::shared_ptr<FakeQuorvel> device)
        : m_device(std::move(device))
    {
    }
    PortStatus Open(const PortSettings &) override
    {
        m_device->open = true;
        m_rx = kStart;
        return PortStatus::Ok();
    }
    void Close() override { m_device->open = false; }
    bool IsOpen() const override { return m_device->open; }
    QByteArray ReadAll() override { return std::exchange(m_rx, QByteArray()); }
    void ClearInput() override { m_rx.clear(); }
    void Write(const QByteArray &bytes) override
    {
        QByteArray &got = m_device->received;
        got += bytes;
        const qsizetype blocks = (got.size() - 3) / kBlock;
        if (got.size() == 3 || (got.size() > 3 && (got.size() - 3) % kBlock == 0 && blocks - 1 != m_device->withhold))
            m_rx += kAck;
    }

private:
    std::shared_ptr<FakeQuorvel> m_device;
    QByteArray m_rx;
};

class CAnsweringBackend final : public IPortBackend
{
public:
    std::shared_ptr<FakeQuorvel> Add(const QString &name)
    {
        auto device = std::make_shared<FakeQuorvel>();
        m_devices.insert(name, device);
        return device;
    }
    PortStatus Probe(const QString &name) override
    {
        return m_devices.contains(name) ? PortStatus::Ok()
                                        : PortStatus {PortFailure::Missing, QStringLiteral("no such fake")};
    }
    std::unique_ptr<IPortDevice> Create(const QString &name) override
    {
        return std::make_unique<CAnsweringDevice>(m_devices.value(name));
    }

private:
    QMap<QString, std::shared_ptr<FakeQuorvel>> m_devices;
};

// What a stdio stream received.
class CCapture
{
public:
    CCapture()
        : m_file(std::tmpfile())
    {
    }
    ~CCapture() { std::fclose(m_file); }
    std::FILE *File() const { return m_file; }
    QByteArray Text() const
    {
        std::fflush(m_file);
        std::rewind(m_file);
        QByteArray all;
        char buf[4096];
        while (const std::size_t n = std::fread(buf, 1, sizeof buf, m_file))
            all.append(buf, static_cast<qsizetype>(n));
        return all;
    }
    QStringList Lines() const { return QString::fromLocal8Bit(Text()).split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

private:
    std::FILE *m_file;
};

QString Fake(int n)
{
    return QStringLiteral("/fake/%1").arg(n);
}

} // namespace

class TestMultiUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneFailureStaysItsOwn();
    void portsThatWillNotOpen_data();
    void portsThatWillNotOpen();
    void stopEndsEveryTransfer();
    void textViews_data();
    void textViews();

private:
    // A run over devices named Fake(0).. (missing ones are not added).
    std::unique_ptr<CMultiUpgrade> MakeRun(int ports, const QList<int> &missing = {});

    QTemporaryDir m_dir;
    std::unique_ptr<std::uint8_t[]> m_image;
    UpgradeImage m_info;
    QByteArray m_sent; // the 262,400 bytes every device must get
    std::unique_ptr<CAnsweringBackend> m_backend;
    QList<std::shared_ptr<FakeQuorvel>> m_devices;
};

void TestMultiUpgrade::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QByteArray file(524288, Qt::Uninitialized);
    for (qsizetype i = 0; i < file.size(); ++i)
        file[i] = static_cast<char>((i * 31 + i / 2050) & 0xFF);
    file.replace(file.size() - 2, 2, "3A");
    const QString path = m_dir.filePath(QStringLiteral("bench.img"));
    QFile out(path);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(file);
    out.close();

    m_image = std::make_unique<std::uint8_t[]>(UpgradeFile::kImageCapacity);
    const UpgradeFile::LoadResult load = UpgradeFile::Load(path, m_image.get(), m_info.reg);
    QVERIFY(load.ok);
    m_info.file = path;
    m_info.absoluteFile = path;
    m_info.fileSize = load.fileSize;
    m_info.sha256 = UpgradeFile::SentSha256(m_image.get());
    m_sent = file.left(kBlocks * kBlock);
}

std::unique_ptr<CMultiUpgrade> TestMultiUpgrade::MakeRun(int ports, const QList<int> &missing)
{
    m_backend = std::make_unique<CAnsweringBackend>();
    m_devices.clear();
    QList<CliPort> chosen;
    for (int n = 0; n < ports; ++n) {
        m_devices << (missing.contains(n) ? nullptr : m_backend->Add(Fake(n)));
        chosen << CliPort {0, Fake(n)};
    }
    auto run = std::make_unique<CMultiUpgrade>(chosen, m_info, m_image.get(), m_backend.get());
    run->SetTickInterval(0);
    return run;
}

// Four devices, the third withholding the acknowledgement of block 7: the
// other three get exactly their image; the JSON result of the third says
// no-block-ack at block 7; the history holds one line for each.
void TestMultiUpgrade::oneFailureStaysItsOwn()
{
    const std::unique_ptr<CMultiUpgrade> run = MakeRun(4);
    m_devices.at(2)->withhold = 7;
    const QString history = m_dir.filePath(QStringLiteral("state/pelagor/history.jsonl"));
    QFile::remove(history);
    run->SetHistory(history, QStringLiteral("pelagor-cli"));
    CliOptions options;
    options.json = true;
    CCapture out;
    CCapture err;
    const std::unique_ptr<CCliView> view = MakeCliView(options, *run, out.File(), err.File(), false);
    run->AddView(view.get());

    view->Begin();
    const int status = run->Run();
    view->End(status);
    QCOMPARE(status, 1);

    for (int n : {0, 1, 3}) {
        QVERIFY2(m_devices.at(n)->received == QByteArray("\x02\x3A\x03", 3) + m_sent,
                 qPrintable(Fake(n)));
        QVERIFY2(!m_devices.at(n)->open, "a port was left open");
    }
    // Blocks 0 to 7 and nothing after the one that went unanswered.
    QCOMPARE(m_devices.at(2)->received.size(), 3 + 8 * kBlock);

    QMap<QString, QJsonObject> results;
    QMap<QString, int> progress;
    QList<QJsonObject> events;
    for (const QString &line : out.Lines()) {
        QJsonParseError error {};
        const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8(), &error);
        QVERIFY2(doc.isObject(), qPrintable(line));
        events << doc.object();
    }
    QCOMPARE(events.first().value(QStringLiteral("event")).toString(), QStringLiteral("start"));
    QCOMPARE(events.first().value(QStringLiteral("sha256")).toString(), m_info.sha256);
    QCOMPARE(events.first().value(QStringLiteral("handshake")).toString(), QStringLiteral("3A"));
    for (const QJsonObject &event : std::as_const(events)) {
        const QString port = event.value(QStringLiteral("port")).toString();
        if (event.value(QStringLiteral("event")).toString() == QLatin1String("result"))
            results.insert(port, event);
        if (event.value(QStringLiteral("event")).toString() == QLatin1String("progress"))
            QCOMPARE(event.value(QStringLiteral("block")).toInt(), ++progress[port]);
    }
    QCOMPARE(results.size(), 4);
    const QJsonObject failed = results.value(Fake(2));
    QCOMPARE(failed.value(QStringLiteral("ok")).toBool(), false);
    QCOMPARE(failed.value(QStringLiteral("cause")).toString(), QStringLiteral("no-block-ack"));
    QCOMPARE(failed.value(QStringLiteral("block")).toInt(), 7);
    QCOMPARE(progress.value(Fake(2)), 7);
    for (int n : {0, 1, 3}) {
        QCOMPARE(results.value(Fake(n)).value(QStringLiteral("cause")).toString(), QStringLiteral("ok"));
        QCOMPARE(progress.value(Fake(n)), kBlocks);
    }
    const QJsonObject summary = events.last();
    QCOMPARE(summary.value(QStringLiteral("event")).toString(), QStringLiteral("summary"));
    QCOMPARE(summary.value(QStringLiteral("ok")).toInt(), 3);
    QCOMPARE(summary.value(QStringLiteral("failed")).toInt(), 1);

    QList<QJsonObject> entries;
    QVERIFY(UpgradeHistory::ReadLast(history, 10, entries, nullptr));
    QCOMPARE(entries.size(), 4);
    const QString sha = QString::fromLatin1(QCryptographicHash::hash(m_sent, QCryptographicHash::Sha256).toHex());
    for (const QJsonObject &entry : std::as_const(entries)) {
        QCOMPARE(entry.value(QStringLiteral("sha256")).toString(), sha);
        const bool isFailed = entry.value(QStringLiteral("port")).toString() == Fake(2);
        QCOMPARE(entry.value(QStringLiteral("blocks")).toInt(), isFailed ? 7 : kBlocks);
        QCOMPARE(entry.value(QStringLiteral("ok")).toBool(), !isFailed);
    }
    QVERIFY(err.Text().isEmpty());
}

void TestMultiUpgrade::portsThatWillNotOpen_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<QList<int>>("missing");
    QTest::addColumn<int>("status");
    QTest::newRow("one of three missing") << 3 << QList<int> {1} << 1;
    QTest::newRow("every one missing") << 2 << QList<int> {0, 1} << 4;
    QTest::newRow("the only one missing") << 1 << QList<int> {0} << 4;
}

// A port that will not open fails alone, reaches no history, and only when
// not a single port opened is the run a port failure.
void TestMultiUpgrade::portsThatWillNotOpen()
{
    QFETCH(int, ports);
    QFETCH(QList<int>, missing);
    QFETCH(int, status);

    const std::unique_ptr<CMultiUpgrade> run = MakeRun(ports, missing);
    const QString history = m_dir.filePath(QStringLiteral("missing/history.jsonl"));
    QFile::remove(history);
    run->SetHistory(history, QStringLiteral("pelagor-cli"));
    QCOMPARE(run->Run(), status);
    QCOMPARE(run->Opened(), ports - missing.size());
    for (int n = 0; n < ports; ++n) {
        const bool gone = missing.contains(n);
        QCOMPARE(run->Outcome(n).cause, gone ? TransferCause::PortUnavailable : TransferCause::Ok);
        if (!gone)
            QVERIFY(m_devices.at(n)->received.endsWith(m_sent.right(kBlock)));
    }
    QList<QJsonObject> entries;
    QVERIFY(UpgradeHistory::ReadLast(history, 10, entries, nullptr));
    QCOMPARE(entries.size(), ports - missing.size());
}

// Ctrl+C: every transfer stops where it stands, nothing more goes out on
// any port, every port is closed.
void TestMultiUpgrade::stopEndsEveryTransfer()
{
    const std::unique_ptr<CMultiUpgrade> run = MakeRun(3);
    for (const auto &device : std::as_const(m_devices))
        device->withhold = 3;
    // Stop once every device waits for its withheld acknowledgement.
    QTimer watch;
    QList<qsizetype> atStop;
    connect(&watch, &QTimer::timeout, this, [&] {
        for (const auto &device : std::as_const(m_devices)) {
            if (device->received.size() < 3 + 4 * kBlock)
                return;
        }
        watch.stop();
        for (const auto &device : std::as_const(m_devices))
            atStop << device->received.size();
        QVERIFY(run->Stop());
    });
    watch.start(1);
    QCOMPARE(run->Run(), 130);
    QCOMPARE(atStop.size(), 3);
    QTest::qWait(50);
    for (int n = 0; n < 3; ++n) {
        QCOMPARE(run->Outcome(n).cause, TransferCause::Interrupted);
        QCOMPARE(run->Outcome(n).block, 3);
        QCOMPARE(m_devices.at(n)->received.size(), atStop.at(n));
        QVERIFY(!m_devices.at(n)->open);
    }
    // A second stop, as a signal coming late, changes nothing.
    QVERIFY(!run->Stop());
}

void TestMultiUpgrade::textViews_data()
{
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<bool>("trace");
    QTest::newRow("plain") << false << false << false;
    QTest::newRow("terminal") << true << false << false;
    QTest::newRow("quiet") << false << true << false;
    QTest::newRow("quiet on a terminal") << true << true << false;
    QTest::newRow("trace on a terminal: plain lines") << true << false << true;
}

// Several ports on a terminal: one line each, redrawn in place; elsewhere
// one line an event, each with its port in front; then the summary table
// and the line that says how many failed and which.
void TestMultiUpgrade::textViews()
{
    QFETCH(bool, terminal);
    QFETCH(bool, quiet);
    QFETCH(bool, trace);

    const std::unique_ptr<CMultiUpgrade> run = MakeRun(3);
    m_devices.at(1)->withhold = 0;
    run->SetTrace(trace);
    CliOptions options;
    options.quiet = quiet;
    options.trace = trace;
    CCapture out;
    CCapture err;
    const std::unique_ptr<CCliView> view = MakeCliView(options, *run, out.File(), err.File(), terminal);
    run->AddView(view.get());
    view->Begin();
    const int status = run->Run();
    view->End(status);
    QCOMPARE(status, 1);

    const QByteArray text = out.Text();
    const bool redrawn = terminal && !quiet && !trace;
    QCOMPARE(text.contains("\x1b["), redrawn);
    QCOMPARE(text.contains('\r'), redrawn);
    QStringList lines = QString::fromLocal8Bit(text).split(QLatin1Char('\n'));
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.takeLast(), QStringLiteral("Quorvel upgrade failed on 1 of 3 devices: /fake/1"));
    const QStringList table = lines.mid(lines.size() - 4);
    QVERIFY2(table.first().startsWith(QStringLiteral("port     device   result  cause")), qPrintable(table.first()));
    QVERIFY2(table.at(2).startsWith(QStringLiteral("/fake/1  /fake/1  failed  no acknowledgement for block 1 of 128")),
             qPrintable(table.at(2)));
    lines = lines.mid(0, lines.size() - 4);
    if (quiet) {
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
        return;
    }
    QVERIFY(lines.first().startsWith(QStringLiteral("Upgrade file ")));
    QCOMPARE(lines.last(), QString()); // a blank line before the table
    if (!redrawn) {
        for (const QString &line : lines.mid(1, lines.size() - 2))
            QVERIFY2(line.startsWith(QStringLiteral("/fake/")), qPrintable(line));
        QVERIFY(lines.contains(QStringLiteral("/fake/0: Programming 50%")));
        QVERIFY(lines.contains(
            QStringLiteral("/fake/1: Quorvel upgrade failed: no acknowledgement for block 1 of 128 within 100 s")));
    }
    const QStringList traced = err.Lines();
    QCOMPARE(traced.isEmpty(), !trace);
    for (const QString &line : traced)
        QVERIFY2(line.startsWith(QStringLiteral("/fake/")), qPrintable(line));
}

QTEST_GUILESS_MAIN(TestMultiUpgrade)
#include "tst_multiupgrade.moc"
