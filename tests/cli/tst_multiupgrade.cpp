// Several devices at once through CMultiUpgrade and the command line's
// views, on in-memory devices that answer like a Quorvel: one device's
// failure stays its own, what each view prints, the history, stopping.

#include "deviceplayer.h"
#include "testimage.h"

#include "cli/cliviews.h"

#include "core/usertext.h"
#include "core/multiupgrade.h"
#include "core/transferrunner.h"
#include "devices/memorydevice.h"
#include "core/upgradefile.h"
#include "core/upgradehistory.h"
#include "core/upgradeload.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr int kBlock = 2050;
constexpr int kBlocks = 128;

// What an output of the command line received, in a file.
class CCapture
{
public:
    CCapture()
        : m_file(std::tmpfile())
        , m_output(std::make_unique<CCliOutput>(m_file))
    {
    }
    ~CCapture()
    {
        m_output.reset();
        std::fclose(m_file);
    }
    CCliOutput &Output() const { return *m_output; }
    QByteArray Text() const
    {
        if (!m_output->WaitWritten(10000))
            return "(not written)";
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
    std::unique_ptr<CCliOutput> m_output;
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
    void jsonWarningsAndStop();
    void textViews_data();
    void textViews();
    void outsideNamesShownNotObeyed_data();
    void outsideNamesShownNotObeyed();
    void unitAfterUnit();

private:
    // A run over devices named Fake(0).., each answering at once; a missing
    // one is not there, a withheld block is never acknowledged.
    // names: the devices' names in place of Fake(n).
    std::unique_ptr<CMultiUpgrade> MakeRun(int ports, const QList<int> &missing = {},
                                           const QMap<int, int> &withhold = {}, SessionOptions options = {},
                                           const QStringList &names = {});
    // Options that record the history in path, as pelagor-cli.
    static SessionOptions WithHistory(const QString &path)
    {
        SessionOptions options;
        options.program = QStringLiteral("pelagor-cli");
        options.history = path;
        return options;
    }
    QByteArray Received(int n) const { return m_devices.at(n)->Written(); }
    // Runs every transfer, shown by the view the command line picks for
    // options, from Begin() to End(); returns the exit status. The view
    // stays until the next run, so that it outlives this one.
    int ShowRun(CMultiUpgrade &run, const CliOptions &options, const CCapture &out, const CCapture &err,
                bool terminal);

    QTemporaryDir m_dir;
    UpgradeLoad m_load;
    QByteArray m_sent; // the 262,400 bytes every device must get
    std::unique_ptr<CMemoryBackend> m_backend;
    QList<std::shared_ptr<CMemoryPort>> m_devices;
    std::vector<std::unique_ptr<CDevicePlayer>> m_players;
    std::unique_ptr<CCliView> m_view;
};

void TestMultiUpgrade::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QByteArray file = MakeImage(kFullImageSize, "3A");
    const QString path = m_dir.filePath(QStringLiteral("bench.img"));
    QVERIFY(WriteFile(path, file));

    m_load = LoadUpgrade(path);
    QVERIFY(m_load.ok);
    m_sent = ExpectedSent(file);
}

std::unique_ptr<CMultiUpgrade> TestMultiUpgrade::MakeRun(int ports, const QList<int> &missing,
                                                         const QMap<int, int> &withhold, SessionOptions options,
                                                         const QStringList &names)
{
    options.tickMs = 0;
    m_players.clear();
    m_backend = std::make_unique<CMemoryBackend>();
    m_devices.clear();
    QList<UpgradeJob> jobs;
    for (int n = 0; n < ports; ++n) {
        const QString name = names.value(n, Fake(n));
        m_devices << (missing.contains(n) ? nullptr : m_backend->Add(name));
        jobs << m_load.Job(0, name);
    }
    auto run = std::make_unique<CMultiUpgrade>(jobs, options, m_backend.get());
    for (int n = 0; n < ports; ++n) {
        if (!m_devices.at(n))
            continue;
        m_players.push_back(std::make_unique<CDevicePlayer>(run->Session(n)->Runner(), m_devices.at(n)));
        m_players.back()->AnswerPrompt().AnswerFrames();
        if (withhold.contains(n))
            m_players.back()->Withhold(withhold.value(n) + 1); // frame 0 is the handshake
    }
    return run;
}

int TestMultiUpgrade::ShowRun(CMultiUpgrade &run, const CliOptions &options, const CCapture &out,
                              const CCapture &err, bool terminal)
{
    m_view = MakeCliView(options, run, out.Output(), err.Output(), terminal);
    run.AddView(m_view.get());
    m_view->Begin();
    const int status = ExitStatus(run.Run());
    m_view->End(status);
    return status;
}

// Four devices, the third withholding the acknowledgement of block 7: the
// other three get exactly their image; the JSON result of the third says
// no-block-ack at block 7; the history holds one line for each.
void TestMultiUpgrade::oneFailureStaysItsOwn()
{
    const QString history = m_dir.filePath(QStringLiteral("state/pelagor/history.jsonl"));
    QFile::remove(history);
    const std::unique_ptr<CMultiUpgrade> run = MakeRun(4, {}, {{2, 7}}, WithHistory(history));
    // What each transfer sends from, once the ports are open.
    QList<const std::uint8_t *> images;
    QTimer::singleShot(0, this, [&] {
        for (int n = 0; n < run->Count(); ++n)
            images << run->Session(n)->Runner().Transfer().Image();
    });
    CliOptions options;
    options.json = true;
    CCapture out;
    CCapture err;
    QCOMPARE(ShowRun(*run, options, out, err, false), 1);
    // Every device sent from the one image loaded, not a copy of its own.
    QCOMPARE(images, QList<const std::uint8_t *>(4, m_load.image.get()));

    for (int n : {0, 1, 3}) {
        QVERIFY2(Received(n) == QByteArray("\x02\x3A\x03", 3) + m_sent, qPrintable(Fake(n)));
        QVERIFY2(!m_devices.at(n)->IsOpen(), "a port was left open");
    }
    // Blocks 0 to 7 and nothing after the one that went unanswered.
    QCOMPARE(Received(2).size(), 3 + 8 * kBlock);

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
    QCOMPARE(events.first().value(QStringLiteral("sha256")).toString(), m_load.sha256);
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

// A port that will not open fails alone, is recorded as untouched, and only
// when not a single port opened is the run a port failure.
void TestMultiUpgrade::portsThatWillNotOpen()
{
    QFETCH(int, ports);
    QFETCH(QList<int>, missing);
    QFETCH(int, status);

    const QString history = m_dir.filePath(QStringLiteral("missing/history.jsonl"));
    QFile::remove(history);
    const std::unique_ptr<CMultiUpgrade> run = MakeRun(ports, missing, {}, WithHistory(history));
    QCOMPARE(ExitStatus(run->Run()), status);
    QCOMPARE(run->Opened(), ports - missing.size());
    for (int n = 0; n < ports; ++n) {
        const bool gone = missing.contains(n);
        QCOMPARE(run->Outcome(n).cause, gone ? TransferCause::PortUnavailable : TransferCause::Ok);
        if (!gone)
            QVERIFY(Received(n).endsWith(m_sent.right(kBlock)));
    }
    QList<QJsonObject> entries;
    QVERIFY(UpgradeHistory::ReadLast(history, 10, entries, nullptr));
    QCOMPARE(entries.size(), ports);
    for (const QJsonObject &entry : std::as_const(entries)) {
        const bool gone = missing.contains(entry.value(QStringLiteral("port")).toString().section('/', -1).toInt());
        QCOMPARE(entry.value(QStringLiteral("result")).toString(), gone ? QStringLiteral("untouched")
                                                                        : QStringLiteral("ok"));
    }
}

// Ctrl+C: every transfer stops where it stands, nothing more goes out on
// any port, every port is closed.
void TestMultiUpgrade::stopEndsEveryTransfer()
{
    const std::unique_ptr<CMultiUpgrade> run = MakeRun(3, {}, {{0, 3}, {1, 3}, {2, 3}});
    // Stop once every device waits for its withheld acknowledgement.
    QTimer watch;
    QList<qsizetype> atStop;
    connect(&watch, &QTimer::timeout, this, [&] {
        for (const auto &device : std::as_const(m_devices)) {
            if (device->Written().size() < 3 + 4 * kBlock)
                return;
        }
        watch.stop();
        for (const auto &device : std::as_const(m_devices))
            atStop << device->Written().size();
        QVERIFY(run->Stop());
    });
    watch.start(1);
    QCOMPARE(ExitStatus(run->Run()), 130);
    QCOMPARE(atStop.size(), 3);
    QTest::qWait(50);
    for (int n = 0; n < 3; ++n) {
        QCOMPARE(run->Outcome(n).cause, TransferCause::Interrupted);
        QCOMPARE(run->Outcome(n).block, 3);
        QCOMPARE(Received(n).size(), atStop.at(n));
        QVERIFY(!m_devices.at(n)->IsOpen());
    }
    // A second stop, as a signal coming late, changes nothing.
    QVERIFY(!run->Stop());
}

// With --json, what stderr tells people comes as events too: the warning
// about a shared port (with its holders' names as they are, while the text
// shows them safely), the one about the history, and the stop.
void TestMultiUpgrade::jsonWarningsAndStop()
{
    // A history that cannot be written: its folder is a file.
    const QString blocker = m_dir.filePath(QStringLiteral("blocker"));
    QVERIFY(WriteFile(blocker, "not a folder"));
    const std::unique_ptr<CMultiUpgrade> run =
        MakeRun(2, {}, {{0, 3}, {1, 3}}, WithHistory(blocker + QStringLiteral("/pelagor/history.jsonl")));
    CliOptions options;
    options.json = true;
    CCapture out;
    CCapture err;
    const std::unique_ptr<CCliView> view = MakeCliView(options, *run, out.Output(), err.Output(), false);
    run->AddView(view.get());
    view->Begin();
    // As the run reports a shared port, before the first tick.
    const QString program = QStringLiteral("\x1b[2J\x1b[31mQuorvel upgrade OK");
    const QList<PortHolder> holders {{4242, program}};
    view->PortShared(1, UserText::SharedPort(Fake(1), holders), holders);
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        for (const auto &device : std::as_const(m_devices)) {
            if (device->Written().size() < 3 + 4 * kBlock)
                return;
        }
        watch.stop();
        run->Stop();
    });
    watch.start(1);
    const int status = ExitStatus(run->Run());
    view->End(status);
    QCOMPARE(status, 130);

    QStringList kinds;
    QList<QJsonObject> warnings;
    for (const QString &line : out.Lines()) {
        const QJsonDocument doc = QJsonDocument::fromJson(line.toUtf8());
        QVERIFY2(doc.isObject(), qPrintable(line));
        kinds << doc.object().value(QStringLiteral("event")).toString();
        if (kinds.last() == QLatin1String("warning"))
            warnings << doc.object();
    }
    // The stop before the results it causes; the summary last.
    QCOMPARE(kinds.count(QStringLiteral("interrupted")), 1);
    QVERIFY(kinds.indexOf(QStringLiteral("interrupted")) < kinds.indexOf(QStringLiteral("result")));
    QCOMPARE(kinds.last(), QStringLiteral("summary"));
    QCOMPARE(warnings.size(), 2);
    // JSON names the program as it is; stderr shows its controls.
    const QString shared = QStringLiteral("/fake/1 is also open in %1 (pid 4242), which may take the device's replies");
    QCOMPARE(warnings.first(),
             (QJsonObject {{QStringLiteral("event"), QStringLiteral("warning")},
                           {QStringLiteral("port"), Fake(1)},
                           {QStringLiteral("text"), shared.arg(program)},
                           {QStringLiteral("holders"),
                            QJsonArray {QJsonObject {{QStringLiteral("pid"), 4242}, {QStringLiteral("program"), program}}}}}));
    QVERIFY(!warnings.last().contains(QStringLiteral("port")));
    const QString history = warnings.last().value(QStringLiteral("text")).toString();
    QVERIFY2(history.startsWith(QStringLiteral("the upgrade history cannot be written (")), qPrintable(history));

    // And the same for people on stderr, where no control character gets through.
    const QStringList said = err.Lines();
    QCOMPARE(said, (QStringList {QStringLiteral("Warning: ") + shared.arg(QStringLiteral("\\x1b[2J\\x1b[31mQuorvel upgrade OK")),
                                 QStringLiteral("Interrupted"),
                                 QStringLiteral("Warning: ") + history}));
    QVERIFY(!err.Text().contains('\x1b'));
}

void TestMultiUpgrade::textViews_data()
{
    QTest::addColumn<bool>("terminal");
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<bool>("trace");
    QTest::addColumn<bool>("pinned"); // --sha256 and --bell were given
    QTest::newRow("plain") << false << false << false << false;
    QTest::newRow("terminal") << true << false << false << false;
    QTest::newRow("quiet") << false << true << false << false;
    QTest::newRow("quiet on a terminal") << true << true << false << false;
    QTest::newRow("trace on a terminal: plain lines") << true << false << true << false;
    QTest::newRow("image pinned, with the bell") << false << false << false << true;
}

// Several ports on a terminal: one line each, redrawn in place; elsewhere
// one line an event, each with its port in front; then the summary table
// and the line that says how many failed and which.
void TestMultiUpgrade::textViews()
{
    QFETCH(bool, terminal);
    QFETCH(bool, quiet);
    QFETCH(bool, trace);
    QFETCH(bool, pinned);

    SessionOptions tracing;
    tracing.trace = trace;
    const std::unique_ptr<CMultiUpgrade> run = MakeRun(3, {}, {{1, 0}}, tracing);
    CliOptions options;
    options.quiet = quiet;
    options.trace = trace;
    options.file = QStringLiteral("bench.img");
    const QString sum = QStringLiteral("5891b5b522d5df086d0ff0b110fbd9d21bb4fc7163af34d08286a2e846f6be03");
    if (pinned) {
        options.sha256 = sum;
        options.bell = true;
    }
    CCapture out;
    CCapture err;
    QCOMPARE(ShowRun(*run, options, out, err, terminal), 1);

    const QByteArray text = out.Text();
    const bool redrawn = terminal && !quiet && !trace;
    QCOMPARE(text.contains("\x1b["), redrawn);
    QCOMPARE(text.contains('\r'), redrawn);
    QStringList lines = QString::fromLocal8Bit(text).split(QLatin1Char('\n'));
    QCOMPARE(lines.takeLast(), QString());
    QCOMPARE(lines.takeLast(), QStringLiteral("Quorvel upgrade failed on 1 of 3 devices: /fake/1"));
    // Above it, what to do: the one device written in part, then the
    // command that upgrades only the one that failed, as this run was asked.
    const QString asked = trace    ? QStringLiteral("--trace ")
                          : quiet  ? QStringLiteral("-q ")
                          : pinned ? QStringLiteral("--sha256 %1 --bell ").arg(sum)
                                   : QString();
    QCOMPARE(lines.takeLast(), QStringLiteral("To upgrade again only the devices that failed: pelagor-cli %1-p /fake/1 "
                                              "bench.img").arg(asked));
    QVERIFY2(lines.takeLast().startsWith(QStringLiteral("Partly written, their firmware incomplete: /fake/1. Leave "
                                                        "them connected")),
             qPrintable(lines.last()));
    const QStringList table = lines.mid(lines.size() - 4);
    QVERIFY2(table.first().startsWith(QStringLiteral("port     device   result  firmware    cause")),
             qPrintable(table.first()));
    QVERIFY2(table.at(1).startsWith(QStringLiteral("/fake/0  /fake/0  OK      upgraded    all 128 blocks")),
             qPrintable(table.at(1)));
    QVERIFY2(table.at(2).startsWith(QStringLiteral("/fake/1  /fake/1  failed  incomplete  no acknowledgement for "
                                                   "block 1 of 128")),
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
    // Every trace line names its port; that no journal is there is said
    // once for the run.
    QStringList traced = err.Lines();
    QCOMPARE(traced.isEmpty(), !trace);
    const qsizetype noJournal = traced.removeIf([](const QString &line) {
        return line.startsWith(QStringLiteral("no system journal here ("));
    });
    QCOMPARE(noJournal, trace ? 1 : 0);
    for (const QString &line : std::as_const(traced))
        QVERIFY2(line.startsWith(QStringLiteral("/fake/")), qPrintable(line));
}

void TestMultiUpgrade::outsideNamesShownNotObeyed_data()
{
    QTest::addColumn<int>("ports");
    QTest::addColumn<bool>("terminal");
    QTest::newRow("one port") << 1 << false;
    QTest::newRow("one port on a terminal") << 1 << true;
    QTest::newRow("several ports") << 2 << false;
    QTest::newRow("several ports on a terminal") << 2 << true;
}

// Any user can name a file or a link so that it holds a terminal's control
// sequences: every line of every text view, on stdout and on stderr, shows
// them as escapes, and the only controls that go out are the view's own.
void TestMultiUpgrade::outsideNamesShownNotObeyed()
{
    QFETCH(int, ports);
    QFETCH(bool, terminal);

    const QString title = QStringLiteral("\x1b]0;owned\x07");
    QStringList names;
    for (int n = 0; n < ports; ++n)
        names << QStringLiteral("/fake/%1%2\x1b[2J%3").arg(title).arg(n).arg(QChar(0x9B));
    // The last device never acknowledges the handshake: a failure, and its
    // cause, name the port too.
    SessionOptions tracing;
    tracing.trace = true;
    const std::unique_ptr<CMultiUpgrade> run = MakeRun(ports, {}, {{ports - 1, -1}}, tracing, names);
    CliOptions options;
    options.file = QStringLiteral("up\x1b[31mdate.img");
    options.trace = true;
    CCapture out;
    CCapture err;
    QCOMPARE(ShowRun(*run, options, out, err, terminal), 1);

    for (const QByteArray &text : {out.Text(), err.Text()}) {
        // The redrawn display's own: back to the line's start, clear to its
        // end, up over the block.
        QByteArray rest = text;
        rest.replace("\x1b[K", "").replace('\r', "");
        static const QRegularExpression up(QStringLiteral("\x1b\\[\\d+A"));
        const QString shown = QString::fromUtf8(rest).remove(up);
        const auto control = std::find_if(shown.cbegin(), shown.cend(), [](QChar c) {
            return c != QLatin1Char('\n') && (c.unicode() < 0x20 || (c.unicode() >= 0x7f && c.unicode() <= 0x9f));
        });
        QVERIFY2(control == shown.cend(),
                 qPrintable(shown.mid(std::max<qsizetype>(0, control - shown.cbegin() - 60), 120)));
    }
    const QString said = QString::fromUtf8(out.Text() + err.Text());
    QVERIFY2(said.contains(QStringLiteral("Upgrade file up\\x1b[31mdate.img")), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("/fake/\\x1b]0;owned\\x070\\x1b[2J\\x9b")), qPrintable(said));
}

// Unit after unit on two ports, three units each, the second unit on each
// failing (on the first before any block, on the second after five): every
// unit is one result and one history entry with its number on its own
// port, the ports' counts never mix, and Ctrl+C while both ports wait for a
// fourth unit writes no record for it. The summary counts units per port
// and names the failed ones, and the one left untouched.
void TestMultiUpgrade::unitAfterUnit()
{
    const QString history = m_dir.filePath(QStringLiteral("units/history.jsonl"));
    QFile::remove(history);
    SessionOptions options = WithHistory(history);
    options.repeat = true;
    // Frames count on over the units: 129 a unit, the handshake first, and
    // the map counts them from the first block.
    const std::unique_ptr<CMultiUpgrade> run = MakeRun(2, {}, {{0, 128}, {1, 129 + 5}}, options);
    for (const auto &player : m_players)
        player->AnswerUnits(3);
    CliOptions json;
    json.json = true;
    json.repeat = true;
    CliOptions text;
    text.repeat = true;
    CCapture out;
    CCapture err;
    CCapture textOut;
    CCapture textErr;
    m_view = MakeCliView(json, *run, out.Output(), err.Output(), false);
    const std::unique_ptr<CCliView> textView = MakeCliView(text, *run, textOut.Output(), textErr.Output(), false);
    run->AddView(m_view.get());
    run->AddView(textView.get());
    // Stopped once the sixth result is in: both ports wait for a unit then.
    QTimer watch;
    connect(&watch, &QTimer::timeout, this, [&] {
        if (run->Units(0) + run->Units(1) == 6 && !run->UnitUnderWay(0) && !run->UnitUnderWay(1)) {
            watch.stop();
            QVERIFY(run->Stop());
        }
    });
    watch.start(1);
    m_view->Begin();
    textView->Begin();
    const int status = ExitStatus(run->Run());
    m_view->End(status);
    textView->End(status);
    QCOMPARE(status, 130);

    const QByteArray unit = QByteArray("\x02\x3A\x03", 3) + m_sent;
    QCOMPARE(Received(0), unit + unit.left(3) + unit);
    QCOMPARE(Received(1), unit + unit.left(3 + 6 * kBlock) + unit);
    QCOMPARE(run->FailedUnits(0), QList<int> {2});
    QCOMPARE(run->UntouchedUnits(0), QList<int> {2});
    QCOMPARE(run->FailedUnits(1), QList<int> {2});
    QCOMPARE(run->UntouchedUnits(1), QList<int> {});

    // One result a unit, in order on each port.
    QMap<QString, QStringList> results;
    QJsonObject summary;
    for (const QString &line : out.Lines()) {
        const QJsonObject event = QJsonDocument::fromJson(line.toUtf8()).object();
        const QString kind = event.value(QStringLiteral("event")).toString();
        if (kind == QLatin1String("result"))
            results[event.value(QStringLiteral("port")).toString()]
                << QStringLiteral("%1 %2").arg(event.value(QStringLiteral("count")).toInt())
                       .arg(event.value(QStringLiteral("result")).toString());
        if (kind == QLatin1String("summary"))
            summary = event;
    }
    QCOMPARE(results.value(Fake(0)), (QStringList {"1 ok", "2 untouched", "3 ok"}));
    QCOMPARE(results.value(Fake(1)), (QStringList {"1 ok", "2 failed", "3 ok"}));
    const QJsonArray ports {
        QJsonObject {{"port", Fake(0)}, {"units", 3}, {"ok", 2}, {"failed", 1}, {"untouched", 1}},
        QJsonObject {{"port", Fake(1)}, {"units", 3}, {"ok", 2}, {"failed", 1}, {"untouched", 0}}};
    QCOMPARE(summary,
             (QJsonObject {{"event", "summary"}, {"ok", 4}, {"failed", 2}, {"untouched", 1}, {"ports", ports}}));

    QList<QJsonObject> entries;
    QVERIFY(UpgradeHistory::ReadLast(history, 20, entries, nullptr));
    QMap<QString, QStringList> recorded;
    for (const QJsonObject &entry : std::as_const(entries))
        recorded[entry.value(QStringLiteral("port")).toString()]
            << QStringLiteral("%1 %2").arg(entry.value(QStringLiteral("count")).toInt())
                   .arg(entry.value(QStringLiteral("result")).toString());
    QCOMPARE(recorded, results);

    const QStringList lines = textOut.Lines();
    QVERIFY2(lines.contains(QStringLiteral("/fake/1: unit 2: Quorvel upgrade failed: no acknowledgement for "
                                           "block 6 of 128 within 100 s")),
             textOut.Text());
    QVERIFY2(lines.contains(QStringLiteral("/fake/0: unit 3: Quorvel upgrade OK")), textOut.Text());
    QCOMPARE(lines.last(), QStringLiteral("Quorvel upgrade failed on 2 of 6 units: /fake/0 unit 2, /fake/1 unit 2; "
                                          "nothing was written to /fake/0 unit 2"));
    const QStringList table = lines.mid(lines.size() - 4, 3);
    QCOMPARE(table.at(0), QStringLiteral("port     device   units  OK  failed  untouched  last"));
    QCOMPARE(table.at(1), QStringLiteral("/fake/0  /fake/0  3      2   1       1          unit 3: all 128 blocks "
                                         "acknowledged"));
}

QTEST_GUILESS_MAIN(TestMultiUpgrade)
#include "tst_multiupgrade.moc"
