// pelagor-cli upgrading several simulated devices at once, the JSON events,
// the upgrade history (a long one too) and --inspect, against the real
// programs.

#include "programs.h"
#include "pseudoterminal.h"
#include "testimage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>

namespace {

constexpr int kBlock = 2050;

QString Sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// "-p" before each port.
QStringList PortArgs(const QStringList &ports)
{
    QStringList args;
    for (const QString &port : ports)
        args << QStringLiteral("-p") << port;
    return args;
}

QList<QJsonObject> JsonLines(const QByteArray &text)
{
    QList<QJsonObject> objects;
    for (const QByteArray &line : text.split('\n')) {
        if (!line.isEmpty())
            objects << QJsonDocument::fromJson(line).object();
    }
    return objects;
}

} // namespace

class TestE2eBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void oneRunSeveralDevices();
    void samePortTwice_data();
    void samePortTwice();
    void benchSaysWhatToDo();
    void lateAcknowledgementShown_data();
    void lateAcknowledgementShown();
    void historyKeepsNodeOfPortGone();
    void historyUnwritable();
    void historyLong();
    void inspect_data();
    void inspect();
    void pinnedImage_data();
    void pinnedImage();
    void unitAfterUnit();

private:
    QString Path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    QString m_strImage;
    QByteArray m_sent; // what every device must receive of m_strImage
    std::unique_ptr<QTemporaryDir> m_state;
    QProcessEnvironment m_env; // with a history of the test's own
};

void TestE2eBench::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QByteArray file = MakeImage(kFullImageSize, "3A", 12);
    m_strImage = Path(QStringLiteral("bench.img"));
    QVERIFY(WriteFile(m_strImage, file));
    m_sent = ExpectedSent(file);
}

void TestE2eBench::init()
{
    m_state = std::make_unique<QTemporaryDir>();
    QVERIFY(m_state->isValid());
    m_env = QProcessEnvironment::systemEnvironment();
    m_env.insert(QStringLiteral("XDG_STATE_HOME"), m_state->path());
}

// Four devices, the third withholding the acknowledgement of block 7: the
// three others get exactly their image, the run fails with 1 and says which,
// the JSON result of the third says no-block-ack at block 7, and the
// history holds one line for each attempt with what was sent, which
// --history reads as JSON, a table, CSV and a summary.
void TestE2eBench::oneRunSeveralDevices()
{
    const QString save = Path(QStringLiteral("several"));
    for (int k = 0; k < 4; ++k)
        QFile::remove(save + QString::number(k));
    CSimProcess devices;
    QVERIFY(devices.Start({QStringLiteral("--count"), QStringLiteral("4"), QStringLiteral("--expect-reg"),
                           QStringLiteral("3A"), QStringLiteral("--save"), save, QStringLiteral("--no-ack"),
                           QStringLiteral("7@2")},
                          4));

    const CliResult cli = RunCli(QStringList {QStringLiteral("--json"), QStringLiteral("--tick-ms"),
                                              QStringLiteral("1")}
                                     + PortArgs(devices.Devices()) + QStringList {m_strImage},
                                 80000, m_env);
    QVERIFY(cli.finished);
    QVERIFY(devices.Finish(10000));
    QVERIFY2(cli.exitCode == 1, cli.out.right(2000) + cli.err);
    for (int k : {0, 1, 3}) {
        QCOMPARE(devices.Field(QStringLiteral("exchange"), k), QStringLiteral("OK"));
        QVERIFY2(ReadFile(save + QString::number(k)) == m_sent, qPrintable(QString::number(k)));
    }
    QCOMPARE(devices.BytesReceived(2), qint64(3 + 8 * kBlock));

    const QList<QJsonObject> events = JsonLines(cli.out);
    QJsonObject failed;
    int results = 0;
    for (const QJsonObject &event : events) {
        if (event.value(QStringLiteral("event")).toString() != QLatin1String("result"))
            continue;
        ++results;
        const bool isFailing = event.value(QStringLiteral("port")).toString() == devices.Devices().at(2);
        QCOMPARE(event.value(QStringLiteral("ok")).toBool(), !isFailing);
        if (isFailing)
            failed = event;
    }
    QCOMPARE(results, 4);
    QCOMPARE(failed.value(QStringLiteral("cause")).toString(), QStringLiteral("no-block-ack"));
    QCOMPARE(failed.value(QStringLiteral("block")).toInt(), 7);
    QCOMPARE(events.last(), (QJsonObject {{"event", "summary"}, {"ok", 3}, {"failed", 1}, {"untouched", 0}}));

    const CliResult history = RunCli({QStringLiteral("--history"), QStringLiteral("10"), QStringLiteral("--json")},
                                     20000, m_env);
    QCOMPARE(history.exitCode, 0);
    const QList<QJsonObject> entries = JsonLines(history.out);
    QCOMPARE(entries.size(), 4);
    for (const QJsonObject &entry : entries) {
        QCOMPARE(entry.value(QStringLiteral("sha256")).toString(), Sha256(m_sent));
        QCOMPARE(entry.value(QStringLiteral("program")).toString(), QStringLiteral("pelagor-cli"));
        QVERIFY(devices.Devices().contains(entry.value(QStringLiteral("device")).toString()));
    }
    // And as a table: a heading and the entries asked for.
    const CliResult table = RunCli({QStringLiteral("--history"), QStringLiteral("3")}, 20000, m_env);
    QCOMPARE(table.OutLines().size(), 4);
    QVERIFY(table.OutLines().first().startsWith(QStringLiteral("time (UTC)")));
    // Today's failures for a spreadsheet: a heading and the one record.
    const CliResult csv = RunCli({QStringLiteral("--history"), QStringLiteral("--since"), QStringLiteral("today"),
                                  QStringLiteral("--failed"), QStringLiteral("--csv")},
                                 20000, m_env);
    QCOMPARE(csv.exitCode, 0);
    const QList<QByteArray> records = csv.out.split('\n');
    QCOMPARE(records.size(), 3);
    QVERIFY2(records.at(0).startsWith("time,program,version,station,"), records.at(0).constData());
    QVERIFY2(records.at(1).contains(",failed,false,no-block-ack,7,"), records.at(1).constData());
    // The image's summary.
    const CliResult summary = RunCli({QStringLiteral("--history"), QStringLiteral("--summary"),
                                      QStringLiteral("--json")},
                                     20000, m_env);
    const QList<QJsonObject> images = JsonLines(summary.out);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images.first().value(QStringLiteral("sha256")).toString(), Sha256(m_sent));
    QCOMPARE(images.first().value(QStringLiteral("ok")).toInt(), 3);
    QCOMPARE(images.first().value(QStringLiteral("failed")).toInt(), 1);
    QCOMPARE(images.first().value(QStringLiteral("untouched")).toInt(), 0);
}

void TestE2eBench::samePortTwice_data()
{
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("the same path twice") << false;
    QTest::newRow("a symlink and its device") << true;
}

// A usage error before anything is opened: not even the missing upgrade
// file is noticed, and the device sees no host.
void TestE2eBench::samePortTwice()
{
    QFETCH(bool, throughLink);
    CSimProcess sim;
    const QString link = Path(QStringLiteral("twice-link"));
    QVERIFY(sim.Start({QStringLiteral("--link"), link, QStringLiteral("--timeout"), QStringLiteral("3")}));
    const QString second = throughLink ? link : sim.Device();
    const CliResult cli = RunCli({QStringLiteral("-p"), sim.Device(), QStringLiteral("-p"), second,
                                  Path(QStringLiteral("no-such.img"))},
                                 20000, m_env);
    QCOMPARE(cli.exitCode, 2);
    QVERIFY2(cli.err.contains(throughLink ? "the same device" : "named twice"), cli.err);
    QVERIFY(cli.out.isEmpty());
    QVERIFY(sim.Finish(10000));
    QCOMPARE(sim.BytesReceived(), qint64(0));
    QVERIFY2(!sim.Out().contains("host"), sim.Out());
}

// A bench of three: a bare name that is not under /dev (though ./unit0 is
// here), a device that upgrades, one that stalls at block 3. The port that
// will not open is said once, with the path tried and the file meant; the
// table says which firmware is whole, unchanged or incomplete; above the
// last line, the units partly written and the command for the failed ones.
void TestE2eBench::benchSaysWhatToDo()
{
    QTemporaryDir bench;
    QVERIFY(bench.isValid());
    CSimProcess devices;
    QVERIFY(devices.Start({QStringLiteral("--count"), QStringLiteral("2"), QStringLiteral("--expect-reg"),
                           QStringLiteral("3A"), QStringLiteral("--link"), bench.filePath(QStringLiteral("unit")),
                           QStringLiteral("--no-ack"), QStringLiteral("3@1")},
                          2));
    QProcess cli;
    cli.setProcessEnvironment(m_env);
    cli.setWorkingDirectory(bench.path());
    cli.start(CliPath(), {QStringLiteral("--tick-ms"), QStringLiteral("1"), QStringLiteral("-p"), QStringLiteral("unit0"),
                          QStringLiteral("-p"), QStringLiteral("./unit0"), QStringLiteral("-p"),
                          QStringLiteral("./unit1"), m_strImage});
    QVERIFY(cli.waitForFinished(60000));
    QVERIFY(devices.Finish(10000));
    const QString out = QString::fromUtf8(cli.readAllStandardOutput());
    const QString err = QString::fromUtf8(cli.readAllStandardError());
    QVERIFY2(cli.exitCode() == 1, qPrintable(out + err));

    // Said once, on standard error, naming what was tried and what was meant.
    QCOMPARE(err, QStringLiteral("Selected COM port unavailable: unit0 (/dev/unit0): no such device (No such file or "
                                 "directory); ./unit0 is in the working folder: name it ./unit0 to use it\n"));
    QVERIFY2(!out.contains(QStringLiteral("unit0: Quorvel upgrade failed")), qPrintable(out));

    QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.takeLast(),
             QStringLiteral("Quorvel upgrade failed on 2 of 3 devices: unit0, ./unit1; nothing was written to unit0"));
    QCOMPARE(lines.takeLast(), QStringLiteral("To upgrade again only the devices that failed: pelagor-cli --tick-ms 1 "
                                              "-p unit0 -p ./unit1 ")
                                   + m_strImage);
    QVERIFY2(lines.takeLast().startsWith(QStringLiteral("Partly written, their firmware incomplete: ./unit1. Leave "
                                                        "them connected;")),
             qPrintable(out));
    const QStringList table = lines.mid(lines.size() - 4);
    const auto cells = [&](int row) {
        return table.at(row).split(QRegularExpression(QStringLiteral("\\s{2,}")));
    };
    QCOMPARE(cells(0).mid(0, 4), (QStringList {"port", "device", "result", "firmware"}));
    QCOMPARE(cells(1).mid(0, 4), (QStringList {"unit0", "/dev/unit0", "failed", "unchanged"}));
    QCOMPARE(cells(2).mid(0, 4), (QStringList {"./unit0", devices.Devices().at(0), "OK", "upgraded"}));
    QCOMPARE(cells(3).mid(0, 4), (QStringList {"./unit1", devices.Devices().at(1), "failed", "incomplete"}));
}

void TestE2eBench::lateAcknowledgementShown_data()
{
    QTest::addColumn<int>("ports");
    QTest::newRow("one device") << 1;
    QTest::newRow("a bench of two") << 2;
}

// On a terminal, a device whose acknowledgement is late shows what it
// waits for and for how long, not a time left that grows as it stalls.
void TestE2eBench::lateAcknowledgementShown()
{
    QFETCH(int, ports);
    CSimProcess devices;
    QVERIFY(devices.Start({QStringLiteral("--count"), QString::number(ports), QStringLiteral("--no-ack"),
                           QStringLiteral("2@%1").arg(ports - 1)},
                          ports));
    CPty pty;
    QVERIFY(pty.ok());
    QVERIFY(pty.MakeRaw());
    // A bench's terminal, wide enough for a port's whole line.
    QVERIFY(pty.SetColumns(132));
    QProcess cli;
    cli.setProcessEnvironment(m_env);
    cli.setStandardOutputFile(pty.Path());
    cli.start(CliPath(), QStringList {QStringLiteral("--tick-ms"), QStringLiteral("1")} + PortArgs(devices.Devices())
                             + QStringList {m_strImage});
    QVERIFY(cli.waitForStarted(10000));
    QByteArray screen;
    // 8 s of the wait at the program's clock; it would fail after 100.
    static const QRegularExpression late(QStringLiteral("  waiting for block 3 \\(([0-9]+) s\\)\x1b\\[K"));
    QElapsedTimer clock;
    clock.start();
    int seconds = 0;
    int first = -1; // the first wait shown
    while (seconds < 8 && clock.elapsed() < 30000 && cli.state() == QProcess::Running) {
        cli.waitForFinished(20);
        screen += pty.Drain();
        QRegularExpressionMatchIterator it = late.globalMatch(QString::fromLatin1(screen));
        while (it.hasNext()) {
            seconds = it.next().captured(1).toInt();
            if (first < 0)
                first = seconds;
        }
    }
    QVERIFY(SignalAndWait(cli, SIGINT) >= 0);
    screen += pty.Drain();
    QVERIFY2(seconds >= 8, screen.right(600).constData());
    // The line that waits has no estimate; a wait is said from 5 s on, as
    // an acknowledgement comes within a fraction of one.
    const QString text = QString::fromLatin1(screen);
    for (const QString &line : text.split(QLatin1Char('\r'))) {
        if (line.contains(QStringLiteral("waiting for block")))
            QVERIFY2(!line.contains(QStringLiteral("left")) && line.contains(QStringLiteral("block   3 of 128")),
                     qPrintable(line));
    }
    QVERIFY2(first >= 5, qPrintable(QString::number(first)));
}

// A port that goes while it is written (an adapter pulled takes its links
// with it) keeps, in the history, the node it was opened as.
void TestE2eBench::historyKeepsNodeOfPortGone()
{
    CSimProcess device;
    QVERIFY(device.Start({QStringLiteral("--hangup-after"), QStringLiteral("3")}));
    const QString link = Path(QStringLiteral("by-id-link"));
    QFile::remove(link);
    QVERIFY(QFile::link(device.Device(), link));
    QProcess cli;
    cli.setProcessEnvironment(m_env);
    cli.start(CliPath(), {QStringLiteral("--tick-ms"), QStringLiteral("1"), QStringLiteral("-p"), link, m_strImage});
    QVERIFY2(device.WaitForLog("handshake", 1, 20000), device.Err());
    QVERIFY(QFile::remove(link)); // gone with the adapter
    QVERIFY(cli.waitForFinished(30000));
    QVERIFY(device.Finish(10000));
    QCOMPARE(cli.exitCode(), 1);

    const CliResult history = RunCli({QStringLiteral("--history"), QStringLiteral("1"), QStringLiteral("--json")},
                                     20000, m_env);
    const QJsonObject entry = JsonLines(history.out).value(0);
    QCOMPARE(entry.value(QStringLiteral("cause")).toString(), QStringLiteral("port-gone"));
    QCOMPARE(entry.value(QStringLiteral("port")).toString(), link);
    QCOMPARE(entry.value(QStringLiteral("device")).toString(), device.Device());
    // The table names it too, in 120 columns.
    const CliResult table = RunCli({QStringLiteral("--history"), QStringLiteral("1")}, 20000, m_env);
    QVERIFY2(table.OutLines().value(1).contains(device.Device().mid(5)), table.out.constData());
    for (const QString &line : table.OutLines())
        QVERIFY2(line.size() <= 120, qPrintable(line));
}

// A history that cannot be written costs one warning for the whole run,
// never an upgrade.
void TestE2eBench::historyUnwritable()
{
    // A file where the history's folder would be: root is stopped too.
    QVERIFY(WriteFile(m_state->filePath(QStringLiteral("pelagor")), "in the way"));
    CSimProcess devices;
    QVERIFY(devices.Start({QStringLiteral("--count"), QStringLiteral("2")}, 2));
    const CliResult cli = RunCli(QStringList {QStringLiteral("--tick-ms"), QStringLiteral("1")}
                                     + PortArgs(devices.Devices()) + QStringList {m_strImage},
                                 60000, m_env);
    QVERIFY(devices.Finish(10000));
    QVERIFY2(cli.exitCode == 0, cli.out + cli.err);
    QCOMPARE(cli.LastLine(), QStringLiteral("Quorvel upgrade OK on all 2 devices"));
    const QStringList warnings = QString::fromLocal8Bit(cli.err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith(QStringLiteral("Warning: the upgrade history cannot be written")),
             qPrintable(warnings.first()));
}

// --history holds one entry at a time however many are asked for: all of a
// history of tens of megabytes costs the program no more memory than five
// entries do, in both its outputs, and they come oldest first.
void TestE2eBench::historyLong()
{
    constexpr int kEntries = 60000; // some 24 MB
    const QString folder = m_state->filePath(QStringLiteral("pelagor"));
    QVERIFY(QDir().mkpath(folder));
    QFile history(folder + QStringLiteral("/history.jsonl"));
    QVERIFY(history.open(QIODevice::WriteOnly));
    for (int i = 0; i < kEntries; ++i) {
        const QString line = QStringLiteral(
            R"({"blocks":128,"cause":"ok","device":"/dev/ttyUSB%1","file":"/srv/images/release-%2.img",)"
            R"("handshake":"3A","ok":true,"port":"/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0",)"
            R"("program":"pelagor-cli","seconds":26.1,"sha256":"%3","size":524288,)"
            R"("time":"2024-03-01T12:00:00.000Z","version":"1.0.0.1","entry":%4})"
            "\n").arg(i % 8).arg(i % 1000).arg(Sha256(QByteArray::number(i))).arg(i);
        QVERIFY(history.write(line.toLatin1()) > 0);
    }
    history.close();

    // What is measured is the program's own: sanitizers' quarantine would
    // keep every entry that it let go. Its output goes to files, so that this
    // process, which each run starts as a copy of, stays small.
    QProcessEnvironment env = m_env;
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               env.value(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=1"))
                   + QStringLiteral(":quarantine_size_mb=4"));
    const auto run = [&](const QStringList &args, const QString &out) {
        QProcess cli;
        cli.setProcessEnvironment(env);
        cli.setStandardOutputFile(out);
        cli.start(CliPath(), args);
        return cli.waitForFinished(80000) && cli.exitStatus() == QProcess::NormalExit && cli.exitCode() == 0;
    };
    const auto peakKb = [] {
        struct rusage usage {};
        ::getrusage(RUSAGE_CHILDREN, &usage);
        return usage.ru_maxrss; // of the largest child waited for so far
    };
    const QString few = Path(QStringLiteral("history-few.txt"));
    const QString text = Path(QStringLiteral("history-all.txt"));
    const QString json = Path(QStringLiteral("history-all.json"));
    QVERIFY(run({QStringLiteral("--history"), QStringLiteral("5")}, few));
    const long fewKb = peakKb();
    QVERIFY(run({QStringLiteral("--history"), QStringLiteral("100000000")}, text));
    QVERIFY(run({QStringLiteral("--json"), QStringLiteral("--history"), QStringLiteral("100000000")}, json));
    const long allKb = peakKb();
    QVERIFY2(allKb - fewKb < 16 * 1024,
             qPrintable(QStringLiteral("%1 kB for 5 entries, %2 kB for all").arg(fewKb).arg(allKb)));

    QCOMPARE(ReadFile(few).count('\n'), 1 + 5);
    const QList<QByteArray> lines = ReadFile(text).trimmed().split('\n');
    QCOMPARE(lines.size(), 1 + kEntries);
    QVERIFY(lines.first().startsWith("time (UTC)"));
    QVERIFY2(lines.at(1).contains("release-0.img"), lines.at(1).constData());
    QVERIFY2(lines.last().contains("release-999.img"), lines.last().constData());
    const QList<QByteArray> objects = ReadFile(json).trimmed().split('\n');
    QCOMPARE(objects.size(), kEntries);
    QCOMPARE(QJsonDocument::fromJson(objects.first()).object().value(QStringLiteral("entry")).toInt(), 0);
    QCOMPARE(QJsonDocument::fromJson(objects.last()).object().value(QStringLiteral("entry")).toInt(), kEntries - 1);
}

void TestE2eBench::inspect_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("handshake");
    QTest::addColumn<QStringList>("warnings"); // a part of each

    QTest::newRow("full") << MakeImage(kFullImageSize, "3A", 3) << "\"3A\", byte 3A" << QStringList {};
    QTest::newRow("short") << MakeImage(1000) << "none in the file, byte 00"
                           << QStringList {"the upgrade file is 1000 bytes, not 524288"};
    QTest::newRow("not hex") << MakeImage(kFullImageSize, "3Z", 4) << "\"3Z\", byte 30"
                             << QStringList {"are not both hex digits; the handshake byte is 30"};
}

// What would be sent, from the load an upgrade uses: the SHA-256 is that of
// what a device receives.
void TestE2eBench::inspect()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, handshake);
    QFETCH(QStringList, warnings);
    const QString path = Path(QStringLiteral("inspect.img"));
    QVERIFY(WriteFile(path, file));
    const CliResult cli = RunCli({QStringLiteral("--inspect"), path}, 20000, m_env);
    QCOMPARE(cli.exitCode, 0);
    const QStringList lines = cli.OutLines();
    QVERIFY2(lines.filter(QRegularExpression(QStringLiteral("^handshake +") + QRegularExpression::escape(handshake)))
                     .size() == 1,
             cli.out);
    QVERIFY2(lines.filter(Sha256(ExpectedSent(file))).size() == 1, cli.out);
    // The file's own sum, what sha256sum prints, is told apart.
    QVERIFY2(lines.filter(QRegularExpression(QStringLiteral("^file sha256 +") + Sha256(file) + QStringLiteral(" \\(the whole file"))).size() == 1,
             cli.out);
    const QStringList said = lines.filter(QRegularExpression(QStringLiteral("^Warning: ")));
    QCOMPARE(said.size(), warnings.size());
    for (qsizetype i = 0; i < said.size(); ++i)
        QVERIFY2(said.at(i).contains(warnings.at(i)), qPrintable(said.at(i)));

    const CliResult missing = RunCli({QStringLiteral("--inspect"), Path(QStringLiteral("none.img"))}, 20000, m_env);
    QCOMPARE(missing.exitCode, 3);
    QVERIFY(missing.err.startsWith("Cannot find upgrade file\n"));
}

void TestE2eBench::pinnedImage_data()
{
    QTest::addColumn<QString>("given");     // --sha256: OWN, OTHER or none
    QTest::addColumn<QByteArray>("sums");   // the checksum file beside the image: OWN or OTHER in place of the sums
    QTest::addColumn<QString>("refusal");   // a piece of each line standard error says under the first, one
                                            // a line ('\n' between); empty: the upgrade runs
    QTest::newRow("another sum given") << "OTHER" << QByteArray() << "--sha256 expects OTHER";
    QTest::newRow("its own sum given, in capitals") << "OWN" << QByteArray() << "";
    QTest::newRow("the checksum file gives another sum")
        << "" << QByteArray("OTHER  pinned.img\n") << "pinned.img.sha256 expects OTHER";
    QTest::newRow("a checksum file that cannot be read")
        << "" << QByteArray("pinned.img: OK\n") << "pinned.img.sha256, line 1: not a line of sha256sum";
    QTest::newRow("both give another sum")
        << "OTHER" << QByteArray("OTHER  pinned.img\n")
        << "--sha256 expects OTHER\npinned.img.sha256 expects OTHER";
}

// A pinned image: any other file, or a pin that cannot be read, is refused
// with the file and the sums named, before any port is opened (the devices
// never see a host), with the exit status of a file that cannot be used.
void TestE2eBench::pinnedImage()
{
    QFETCH(QString, given);
    QFETCH(QByteArray, sums);
    QFETCH(QString, refusal);
    const QByteArray file = MakeImage(kFullImageSize, "3A", 21);
    const QString image = Path(QStringLiteral("pinned.img"));
    QVERIFY(WriteFile(image, file));
    const QString own = Sha256(file);
    const QString other = Sha256("another image");
    const auto fill = [&](QString text) {
        return text.replace(QStringLiteral("OWN"), own).replace(QStringLiteral("OTHER"), other);
    };
    QFile::remove(image + QStringLiteral(".sha256"));
    if (!sums.isEmpty())
        QVERIFY(WriteFile(image + QStringLiteral(".sha256"), fill(QString::fromLatin1(sums)).toLatin1()));

    CSimProcess devices;
    QVERIFY(devices.Start({QStringLiteral("--count"), QStringLiteral("2"), QStringLiteral("--timeout"),
                           refusal.isEmpty() ? QStringLiteral("60") : QStringLiteral("2")},
                          2));
    QStringList args {QStringLiteral("--tick-ms"), QStringLiteral("1")};
    if (!given.isEmpty())
        args << QStringLiteral("--sha256") << fill(given).toUpper();
    const CliResult cli = RunCli(args + PortArgs(devices.Devices()) + QStringList {image}, 60000, m_env);
    QVERIFY(devices.Finish(10000));
    if (refusal.isEmpty()) {
        QVERIFY2(cli.exitCode == 0, cli.out + cli.err);
        return;
    }
    QVERIFY2(cli.exitCode == 3, cli.out + cli.err);
    QVERIFY(cli.out.isEmpty());
    const QStringList err = QString::fromLocal8Bit(cli.err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList pieces = refusal.split(QLatin1Char('\n'));
    QVERIFY2(err.size() == 1 + pieces.size() && err.first().startsWith(QStringLiteral("Upgrade file refused: ")),
             cli.err);
    for (int k = 0; k < pieces.size(); ++k) {
        const QString &line = err.at(1 + k);
        QVERIFY2(line.contains(fill(pieces.at(k))), cli.err);
        if (pieces.at(k).contains(QStringLiteral("expects")))
            QVERIFY2(line.startsWith(image + QStringLiteral(": the file's SHA-256 is ") + own), cli.err);
    }
    // Neither device was ever opened.
    for (int k = 0; k < 2; ++k)
        QCOMPARE(devices.BytesReceived(k), qint64(0));
    QVERIFY2(!devices.Err().contains("host opened the port"), devices.Err());
}

// Unit after unit: three simulated units in a row on each of two ports, the
// host keeping both ports open. Each unit is a result with its number on
// its own port, and an entry in the history; each device gets exactly its
// image three times. The bell rings on the terminal at each result and
// never reaches the JSON. Ctrl+C while both ports wait for a fourth unit
// ends the run by SIGINT, with the summary of all units per port.
void TestE2eBench::unitAfterUnit()
{
    const QString save = Path(QStringLiteral("units"));
    CSimProcess devices;
    // Each unit after the first comes half a second after the last one's
    // linger: far longer than the quiet the host waits for first.
    QVERIFY(devices.Start({QStringLiteral("--count"), QStringLiteral("2"), QStringLiteral("--units"),
                           QStringLiteral("3"), QStringLiteral("--power-on-delay"), QStringLiteral("0.5"),
                           QStringLiteral("--expect-reg"), QStringLiteral("3A"), QStringLiteral("--save"), save},
                          2));
    CPty terminal; // the program's standard error, where the bell rings
    QVERIFY(terminal.ok());
    QProcess cli;
    cli.setProcessEnvironment(m_env);
    cli.setStandardErrorFile(terminal.Path());
    cli.start(CliPath(), QStringList {QStringLiteral("--repeat"), QStringLiteral("--bell"), QStringLiteral("--json"),
                                      QStringLiteral("--tick-ms"), QStringLiteral("1")}
                             + PortArgs(devices.Devices()) + QStringList {m_strImage});
    QVERIFY(cli.waitForStarted());
    QByteArray out;
    QVERIFY2(ReadUntil(cli, out, [](const QByteArray &o) { return o.count("\"event\":\"result\"") >= 6; }, 80000),
             out.right(2000) + devices.Err().right(2000));
    // The devices have no fourth unit: both ports wait for one.
    QVERIFY(SignalAndWait(cli, SIGINT) >= 0);
    out += cli.readAllStandardOutput();
    QCOMPARE(cli.exitStatus(), QProcess::CrashExit);
    QCOMPARE(cli.exitCode(), SIGINT);
    QVERIFY(devices.Finish(10000));
    QCOMPARE(devices.ExitCode(), 0);
    for (int k = 0; k < 2; ++k) {
        QCOMPARE(devices.Out().count(QByteArray("device ") + QByteArray::number(k) + ": exchange OK"), qsizetype(3));
        QVERIFY(ReadFile(save + QString::number(k)) == m_sent);
    }

    QMap<QString, QList<int>> counts;
    QJsonObject summary;
    for (const QJsonObject &event : JsonLines(out)) {
        const QString kind = event.value(QStringLiteral("event")).toString();
        if (kind == QLatin1String("result")) {
            QVERIFY2(event.value(QStringLiteral("ok")).toBool(), qPrintable(QJsonDocument(event).toJson()));
            counts[event.value(QStringLiteral("port")).toString()] << event.value(QStringLiteral("count")).toInt();
        } else if (kind == QLatin1String("summary")) {
            summary = event;
        }
    }
    for (const QString &device : devices.Devices())
        QCOMPARE(counts.value(device), (QList<int> {1, 2, 3}));
    QCOMPARE(summary.value(QStringLiteral("ok")).toInt(), 6);
    QCOMPARE(summary.value(QStringLiteral("failed")).toInt(), 0);
    QCOMPARE(summary.value(QStringLiteral("ports")).toArray().size(), 2);
    QVERIFY(!out.contains('\a'));
    const QByteArray err = terminal.Drain();
    QCOMPARE(err.count('\a'), qsizetype(6));
    QVERIFY2(err.contains("Interrupted"), err);

    const CliResult history = RunCli({QStringLiteral("--history"), QStringLiteral("10"), QStringLiteral("--json")},
                                     20000, m_env);
    QMap<QString, QList<int>> recorded;
    for (const QJsonObject &entry : JsonLines(history.out))
        recorded[entry.value(QStringLiteral("port")).toString()] << entry.value(QStringLiteral("count")).toInt();
    QCOMPARE(recorded, counts);
}

QTEST_GUILESS_MAIN(TestE2eBench)
#include "tst_e2e_bench.moc"
