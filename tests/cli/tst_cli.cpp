// The command line's parsing and the texts it shows, without a port.

#include "cliargs.h"
#include "cliformat.h"

#include <QTest>

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void duration_data();
    void duration();
    void progressLine();
    void estimate();
    void trace();
    void portFailure_data();
    void portFailure();
};

void TestCli::parse_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("portIndex");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("tickMs");
    QTest::addColumn<QString>("file");

    const int run = int(CliParse::Run);
    const int err = int(CliParse::Error);
    QTest::newRow("file only, COM1 at 10 ms") << QStringList {"a.img"} << run << 0 << "" << 10 << "a.img";
    QTest::newRow("COM3") << QStringList {"-p", "COM3", "a.img"} << run << 2 << "" << 10 << "a.img";
    QTest::newRow("com4 lower case") << QStringList {"--port", "com4", "a.img"} << run << 3 << "" << 10 << "a.img";
    QTest::newRow("device path") << QStringList {"--port", "/dev/pts/7", "a.img"} << run << 0 << "/dev/pts/7" << 10
                                 << "a.img";
    QTest::newRow("COM5 refused") << QStringList {"-p", "COM5", "a.img"} << err << 0 << "" << 10 << "";
    QTest::newRow("COM0 refused") << QStringList {"-p", "COM0", "a.img"} << err << 0 << "" << 10 << "";
    QTest::newRow("empty port") << QStringList {"-p", "", "a.img"} << err << 0 << "" << 10 << "";
    QTest::newRow("tick 1") << QStringList {"--tick-ms", "1", "a.img"} << run << 0 << "" << 1 << "a.img";
    QTest::newRow("tick 0: back to back") << QStringList {"--tick-ms", "0", "a.img"} << run << 0 << "" << 0 << "a.img";
    QTest::newRow("tick negative") << QStringList {"--tick-ms", "-5", "a.img"} << err << 0 << "" << 10 << "";
    QTest::newRow("tick not a number") << QStringList {"--tick-ms", "fast", "a.img"} << err << 0 << "" << 10 << "";
    QTest::newRow("tick too long") << QStringList {"--tick-ms", "1001", "a.img"} << err << 0 << "" << 10 << "";
    QTest::newRow("no file") << QStringList {"-q"} << err << 0 << "" << 10 << "";
    QTest::newRow("two files") << QStringList {"a.img", "b.img"} << err << 0 << "" << 10 << "";
    QTest::newRow("unknown option") << QStringList {"--force", "a.img"} << err << 0 << "" << 10 << "";
    QTest::newRow("port without value") << QStringList {"a.img", "-p"} << err << 0 << "" << 10 << "";
    QTest::newRow("unknown option even with help") << QStringList {"--help", "--bogus-ok?"} << err << 0 << "" << 10 << "";
    QTest::newRow("help") << QStringList {"-h"} << int(CliParse::Help) << 0 << "" << 10 << "";
    QTest::newRow("version") << QStringList {"-V"} << int(CliParse::Version) << 0 << "" << 10 << "";
    QTest::newRow("list needs no file") << QStringList {"--list-ports"} << int(CliParse::ListPorts) << 0 << "" << 10
                                        << "";
    QTest::newRow("file named like an option after --")
        << QStringList {"--", "-q.img"} << run << 0 << "" << 10 << "-q.img";
}

void TestCli::parse()
{
    QFETCH(QStringList, args);
    QFETCH(int, result);
    QFETCH(int, portIndex);
    QFETCH(QString, device);
    QFETCH(int, tickMs);
    QFETCH(QString, file);

    CliOptions options;
    QString error;
    args.prepend(QStringLiteral("pelagor-cli"));
    const CliParse got = ParseCliArgs(args, options, error);
    QCOMPARE(int(got), result);
    QCOMPARE(error.isEmpty(), got != CliParse::Error);
    if (got != CliParse::Run)
        return;
    QCOMPARE(options.ports.size(), 1);
    QCOMPARE(options.ports.first().index, portIndex);
    QCOMPARE(options.ports.first().device, device);
    QCOMPARE(options.tickMs, tickMs);
    QCOMPARE(options.file, file);
}

void TestCli::duration_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0:00.0";
    QTest::newRow("tenths truncate") << qint64(1599) << "0:01.5";
    QTest::newRow("a minute") << qint64(65'300) << "1:05.3";
    QTest::newRow("negative shows zero") << qint64(-40) << "0:00.0";
}

void TestCli::duration()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(FormatDuration(ms), text);
}

void TestCli::progressLine()
{
    ProgressView view;
    view.status = QStringLiteral("Please turn device power ON.....");
    view.elapsedMs = 2500;
    QCOMPARE(FormatProgressLine(view), QStringLiteral("Please turn device power ON.....  0:02.5"));

    view.programming = true;
    view.percent = 50;
    view.block = 64;
    view.elapsedMs = 3000;
    view.remainingMs = 1500;
    QCOMPARE(FormatProgressLine(view, 10),
             QStringLiteral("[#####.....]  50%  block  65 of 128  0:03.0  about 0:01.5 left"));

    // All blocks acknowledged: never "block 129", and the final status
    // instead of an estimate.
    view.block = 128;
    view.percent = 100;
    view.remainingMs = 0;
    view.status = QStringLiteral("Upgrade Complete");
    QCOMPARE(FormatProgressLine(view, 10),
             QStringLiteral("[##########] 100%  block 128 of 128  0:03.0  Upgrade Complete"));

    // No estimate yet: nothing about it is shown.
    view.block = 0;
    view.percent = 0;
    view.remainingMs = -1;
    QVERIFY(!FormatProgressLine(view, 10).contains(QStringLiteral("left")));
}

void TestCli::estimate()
{
    QCOMPARE(EstimateRemainingMs(1000, 0, 128), qint64(-1));
    QCOMPARE(EstimateRemainingMs(1000, 32, 128), qint64(3000));
    QCOMPARE(EstimateRemainingMs(4000, 128, 128), qint64(0));
}

void TestCli::trace()
{
    QCOMPARE(TraceLines(7, '>', QByteArray("\x02\x3A\x03", 3)), QStringList {QStringLiteral("tick 7 > 02 3a 03")});

    QByteArray block(2050, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i);
    const QStringList lines = TraceLines(12, '>', block);
    QCOMPARE(lines.first(), QStringLiteral("tick 12 > 2050 bytes"));
    QCOMPARE(lines.size(), 1 + (2050 + 31) / 32);
    QVERIFY(lines.at(1).startsWith(QStringLiteral("  0000  00 01 02")));
    // The last line holds the last two bytes, offset 0x800.
    QCOMPARE(lines.last(), QStringLiteral("  0800  00 01"));
}

void TestCli::portFailure_data()
{
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("expected");
    QTest::newRow("permission, dialout") << int(PortFailure::PermissionDenied) << "dialout"
                                         << "sudo adduser $USER dialout";
    QTest::newRow("permission, root-owned") << int(PortFailure::PermissionDenied) << "root"
                                            << "you need read and write access";
    QTest::newRow("missing") << int(PortFailure::Missing) << "" << "no such device (why)";
    QTest::newRow("busy") << int(PortFailure::Busy) << "" << "in use (why)";
}

void TestCli::portFailure()
{
    QFETCH(int, failure);
    QFETCH(QString, group);
    QFETCH(QString, expected);
    const PortStatus status {PortFailure(failure), QStringLiteral("why")};
    const QString text = PortFailureText(status, QStringLiteral("COM2 (/dev/ttyUSB0)"), group);
    QVERIFY2(text.startsWith(QStringLiteral("COM2 (/dev/ttyUSB0): ")), qPrintable(text));
    QVERIFY2(text.contains(expected), qPrintable(text));
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
