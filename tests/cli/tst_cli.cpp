// The command line's parsing and the texts it shows, without a port.

#include "cli/cliargs.h"
#include "cli/cliprinter.h"
#include "core/multiupgrade.h"
#include "cli/cliprinter.h"
#include "core/nativeio.h"
#include "cli/clitable.h"
#include "cli/progressline.h"
#include "cli/tracelines.h"
#include "cli/listports.h"
#include "core/serial/comports.h"
#include "pseudoterminal.h"

#include "cli/clicommands.h"
#include "core/upgradehistory.h"
#include "core/usertext.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

// Feeds argument lists, port states, history entries and serial port maps to the command line's
// code and compares the parsed options or the shown text with exact values. Most cases are pairs:
// a slot ending in _data fills a table, and its partner runs once for each row, fetching the
// columns by name. No case keeps state in members; text that goes to a stream is written to a
// temporary file and read back. Two cases point an environment variable at a temporary folder
// while they run, so they must undo it before the next case. ComMap is made a metatype because a
// table column carries it.
Q_DECLARE_METATYPE(ComMap)

namespace {

// The bytes the printer writes for lines.
QByteArray Printed(const QStringList &lines)
{
    // The temporary file has no name to clean up and vanishes when closed. If none can be had, the
    // empty result makes the callers' comparisons fail, as they expect at least one line.
    std::FILE *file = std::tmpfile();
    if (!file)
        return {};
    CCliPrinter(file).Lines(lines);
    // On one C stream, a write must be followed by a flush or a seek before a read. The flush also
    // moves the buffered bytes into the file before QFile takes over the same stream.
    std::fflush(file);
    QFile printed;
    QByteArray bytes;
    // Writing leaves the position at the end of the file, so without the seek readAll() would
    // return nothing.
    if (printed.open(file, QIODevice::ReadOnly) && printed.seek(0))
        bytes = printed.readAll();
    // A QFile opened on an existing stream does not own it: close() only lets go of it, and the
    // stream still needs its own fclose. The order matters, since QFile must not touch the stream
    // after fclose.
    printed.close();
    std::fclose(file);
    return bytes;
}

} // namespace

// Qt Test finds the cases through the meta-object, so a case has to be declared under private
// slots to run at all. A slot whose name ends in _data is not a test of its own: it is called
// first, to build the table for the slot with the same name without the ending. A new pair must
// keep to that naming, or the test runs without its rows.
class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void parseRun_data();
    void parseRun();
    void parsePinAndRepeat_data();
    void parsePinAndRepeat();
    void parseForget_data();
    void parseForget();
    void samePortTwice_data();
    void samePortTwice();
    void duration_data();
    void duration();
    void progressLine();
    void estimate();
    void trace();
    void portFailure_data();
    void portFailure();
    void permissionAdvice_data();
    void permissionAdvice();
    void table();
    void runResult();
    void parseBench_data();
    void parseBench();
    void parseReading_data();
    void parseReading();
    void historyTime_data();
    void historyTime();
    void historyTable();
    void historyShownSafe_data();
    void historyShownSafe();
    void csvRecord_data();
    void csvRecord();
    void listPorts_data();
    void listPorts();
    void listPortsConsoleAndWarnings();
};

// Each row gives the whole outcome for one port. Only Run rows have all their columns compared;
// for Error, Help, Version and ListPorts the columns after "result" are filler, because parse()
// returns before it looks at them.
void TestCli::parse_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("result");
    // Counted from zero: COM1 is 0 and COM3 is 2. When a device path is given, the index stays 0
    // and "device" holds the path; for a COM number "device" is empty.
    QTest::addColumn<int>("portIndex");
    QTest::addColumn<QString>("device");
    QTest::addColumn<int>("tickMs");
    QTest::addColumn<QString>("file");

    const int run = int(CliParse::Run);
    const int err = int(CliParse::Error);
    // With no options at all the defaults show: COM1, a tick of 10 ms, and the only argument taken
    // as the file.
    QTest::newRow("file only, COM1 at 10 ms") << QStringList {"a.img"} << run << 0 << "" << 10 << "a.img";
    QTest::newRow("COM3") << QStringList {"-p", "COM3", "a.img"} << run << 2 << "" << 10 << "a.img";
    QTest::newRow("com4 lower case") << QStringList {"--port", "com4", "a.img"} << run << 3 << "" << 10 << "a.img";
    QTest::newRow("device path") << QStringList {"--port", "/dev/pts/7", "a.img"} << run << 0 << "/dev/pts/7" << 10
                                 << "a.img";
    // COM numbers run from 1 to 4. A name such as COM5 is refused rather than taken as a device
    // path, and so is an empty name.
    QTest::newRow("COM5 refused") << QStringList {"-p", "COM5", "a.img"} << err << 0 << "" << 10 << "";
    QTest::newRow("COM0 refused") << QStringList {"-p", "COM0", "a.img"} << err << 0 << "" << 10 << "";
    QTest::newRow("empty port") << QStringList {"-p", "", "a.img"} << err << 0 << "" << 10 << "";
    QTest::newRow("tick 1") << QStringList {"--tick-ms", "1", "a.img"} << run << 0 << "" << 1 << "a.img";
    // Zero is a valid tick and must not be mistaken for a missing or unreadable number; the next
    // rows refuse a negative value, a word, and 1001.
    QTest::newRow("tick 0: back to back") << QStringList {"--tick-ms", "0", "a.img"} << run << 0 << "" << 0 << "a.img";
    QTest::newRow("tick negative") << QStringList {"--tick-ms", "-5", "a.img"} << err << 0 << "" << 10 << "";
    QTest::newRow("tick not a number") << QStringList {"--tick-ms", "fast", "a.img"} << err << 0 << "" << 10 << "";
    QTest::newRow("tick too long") << QStringList {"--tick-ms", "1001", "a.img"} << err << 0 << "" << 10 << "";
    QTest::newRow("no file") << QStringList {"-q"} << err << 0 << "" << 10 << "";
    QTest::newRow("two files") << QStringList {"a.img", "b.img"} << err << 0 << "" << 10 << "";
    QTest::newRow("unknown option") << QStringList {"--force", "a.img"} << err << 0 << "" << 10 << "";
    // An option that needs a value and stands last has nothing to take. The file before it must
    // not be used as the value.
    QTest::newRow("port without value") << QStringList {"a.img", "-p"} << err << 0 << "" << 10 << "";
    // A bad option wins over --help: the result is Error, not Help.
    QTest::newRow("unknown option even with help") << QStringList {"--help", "--bogus-ok?"} << err << 0 << "" << 10 << "";
    QTest::newRow("help") << QStringList {"-h"} << int(CliParse::Help) << 0 << "" << 10 << "";
    QTest::newRow("version") << QStringList {"-V"} << int(CliParse::Version) << 0 << "" << 10 << "";
    QTest::newRow("list needs no file") << QStringList {"--list-ports"} << int(CliParse::ListPorts) << 0 << "" << 10
                                        << "";
    // After "--" nothing is read as an option, so a name that starts with a dash can still be
    // given as the file.
    QTest::newRow("file named like an option after --")
        << QStringList {"--", "-q.img"} << run << 0 << "" << 10 << "-q.img";
}

// Starts from fresh CliOptions in each row, so a value the arguments do not set shows the parser's
// default.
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
    // The parser takes the list as a program receives it, with the program's name first. QFETCH
    // made a local copy, so the table's row is not changed.
    args.prepend(QStringLiteral("pelagor-cli"));
    const CliParse got = ParseCliArgs(args, options, error);
    QCOMPARE(int(got), result);
    // Checks both directions: an Error must come with a text, and any other result must leave the
    // text empty.
    QCOMPARE(error.isEmpty(), got != CliParse::Error);
    if (got != CliParse::Run)
        return;
    // One port is present even when no -p was given, because the default COM1 is entered as a port
    // like any other.
    QCOMPARE(options.ports.size(), 1);
    QCOMPARE(options.ports.first().index, portIndex);
    QCOMPARE(options.ports.first().device, device);
    QCOMPARE(options.tickMs, tickMs);
    QCOMPARE(options.file, file);
}

// Several ports, the output modes and the two commands that send nothing.
void TestCli::parseRun_data()
{
    // As in the table above, an error row's later columns are not compared. The "ports" column
    // holds what CliPort::Name() returns, not what was typed, so "com2" is expected as "COM2".
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("result");
    QTest::addColumn<QStringList>("ports"); // as named
    QTest::addColumn<bool>("json");
    QTest::addColumn<bool>("noHistory");
    QTest::addColumn<int>("historyCount");

    const int run = int(CliParse::Run);
    const int err = int(CliParse::Error);
    const int history = int(CliParse::History);
    const int inspect = int(CliParse::Inspect);
    // The ports keep the order they were typed in, and COM numbers and paths may be mixed.
    QTest::newRow("three ports in order") << QStringList {"-p", "/dev/ttyUSB1", "--port", "com2", "-p", "/dev/b", "a.img"}
                                          << run << QStringList {"/dev/ttyUSB1", "COM2", "/dev/b"} << false << false << 20;
    // One bad name refuses the whole command; the good port before it does not save the run.
    QTest::newRow("one bad port among several") << QStringList {"-p", "/dev/a", "-p", "COM7", "a.img"} << err
                                                << QStringList {} << false << false << 20;
    QTest::newRow("json, no history") << QStringList {"--json", "--no-history", "a.img"} << run
                                      << QStringList {"COM1"} << true << true << 20;
    // The count after --history is optional and is 20 when left out. The default port COM1 is
    // filled in here too, though this command sends nothing.
    QTest::newRow("history") << QStringList {"--history"} << history << QStringList {"COM1"} << false << false << 20;
    // A number right after --history is taken as its count. Zero, a word or a second number is
    // refused by the rows that follow.
    QTest::newRow("history 5, as JSON") << QStringList {"--history", "5", "--json"} << history
                                        << QStringList {"COM1"} << true << false << 5;
    QTest::newRow("history 0") << QStringList {"--history", "0"} << err << QStringList {} << false << false << 20;
    QTest::newRow("history x") << QStringList {"--history", "x"} << err << QStringList {} << false << false << 20;
    QTest::newRow("history 1 2") << QStringList {"--history", "1", "2"} << err << QStringList {} << false << false
                                 << 20;
    QTest::newRow("inspect") << QStringList {"--inspect", "a.img"} << inspect << QStringList {"COM1"} << false
                             << false << 20;
    QTest::newRow("inspect without a file") << QStringList {"--inspect"} << err << QStringList {} << false << false
                                            << 20;
    // The two commands exclude each other, even though the file that --inspect needs is there.
    QTest::newRow("inspect and history") << QStringList {"--inspect", "--history", "a.img"} << err
                                         << QStringList {} << false << false << 20;
}

void TestCli::parseRun()
{
    QFETCH(QStringList, args);
    QFETCH(int, result);
    QFETCH(QStringList, ports);
    QFETCH(bool, json);
    QFETCH(bool, noHistory);
    QFETCH(int, historyCount);

    CliOptions options;
    QString error;
    const CliParse got = ParseCliArgs(QStringList {QStringLiteral("pelagor-cli")} + args, options, error);
    // An unexpected refusal prints the parser's own message, which tells more than two differing
    // numbers.
    QVERIFY2(int(got) == result, qPrintable(error));
    if (got == CliParse::Error)
        return;
    QStringList names;
    // std::as_const keeps the loop from detaching the list, which a range-based for over a
    // non-const Qt container may do.
    for (const CliPort &port : std::as_const(options.ports))
        names << port.Name();
    QCOMPARE(names, ports);
    QCOMPARE(options.json, json);
    QCOMPARE(options.noHistory, noHistory);
    QCOMPARE(options.historyCount, historyCount);
}

// A bench's options: the pinned sum, unit after unit, the bell.
void TestCli::parsePinAndRepeat_data()
{
    // The "sha256" column has two uses. In an accepted row it is the sum expected in the options;
    // in a refused row it is the start of the expected message, with an empty string standing for
    // "--sha256 wants".
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("sha256"); // as kept; for an error how it starts, empty: "--sha256 wants"
    QTest::addColumn<bool>("repeat");
    QTest::addColumn<bool>("bell");

    // 64 hexadecimal digits in lower case, the form the options are expected to keep. The rows
    // below derive their variants from it.
    const QString sum = QStringLiteral("9f86d081884c7d659a2feaa0c55ad015a3bf4f1b2b0b822cd15d6c15b0f00a08");
    QTest::newRow("none") << QStringList {"a.img"} << true << "" << false << false;
    // Capitals are accepted but stored in lower case, so a later comparison with a computed sum
    // need not care about case.
    QTest::newRow("a sum in capitals") << QStringList {"--sha256", sum.toUpper(), "a.img"} << true << sum << false
                                       << false;
    QTest::newRow("a sum cut short") << QStringList {"--sha256", sum.left(63), "a.img"} << false << "" << false
                                     << false;
    // Replacing one digit by "g" keeps the length at 64, so this row can fail only on the
    // character, while the row above it, with 63 digits, can fail only on the length.
    QTest::newRow("not hex") << QStringList {"--sha256", QString(sum).replace(0, 1, "g"), "a.img"} << false << ""
                             << false << false;
    // A second --sha256 is refused even when it repeats the same sum.
    QTest::newRow("two sums") << QStringList {"--sha256", sum, "--sha256", sum, "a.img"} << false << "" << false
                              << false;
    QTest::newRow("repeat and bell") << QStringList {"--repeat", "--bell", "-p", "COM2", "a.img"} << true << ""
                                     << true << true;
    // One label cannot name a series of units, so --unit does not go with --repeat. The message is
    // about --unit, which is why this row fills the "sha256" column with its beginning.
    QTest::newRow("one unit's label, unit after unit")
        << QStringList {"--repeat", "-p", "COM2", "--unit", "SN1", "a.img"} << false << "--unit names one unit"
        << false << false;
}

void TestCli::parsePinAndRepeat()
{
    QFETCH(QStringList, args);
    QFETCH(bool, ok);
    QFETCH(QString, sha256);
    QFETCH(bool, repeat);
    QFETCH(bool, bell);

    CliOptions options;
    QString error;
    const CliParse got = ParseCliArgs(QStringList {QStringLiteral("pelagor-cli")} + args, options, error);
    QCOMPARE(got, ok ? CliParse::Run : CliParse::Error);
    if (!ok) {
        // Comparing only the start leaves the rest of the message free to change, but still tells
        // a refused sum from a refused combination of options.
        QVERIFY2(error.startsWith(sha256.isEmpty() ? QStringLiteral("--sha256 wants") : sha256), qPrintable(error));
        return;
    }
    QCOMPARE(options.sha256, sha256);
    QCOMPARE(options.repeat, repeat);
    QCOMPARE(options.bell, bell);
}

// The COM numbers are counted from zero, so COM2 is expected as 1. For a refused row only the
// result and the presence of a message are checked.
void TestCli::parseForget_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<unsigned>>("coms");
    QTest::addColumn<bool>("unplugged");
    QTest::newRow("one") << QStringList {"--forget", "COM2"} << true << QList<unsigned> {1} << false;
    // Traced through: com4 adds 3, "Unplugged" sets the flag and adds no number, COM1 adds 0, and
    // the second COM4 is dropped as already named. That leaves {3, 0}, in the order of first
    // mention and not sorted, with case ignored for both kinds of name.
    QTest::newRow("several, unplugged too")
        << QStringList {"--forget", "com4", "--forget", "Unplugged", "--forget", "COM1", "--forget", "COM4"} << true
        << QList<unsigned> {3, 0} << true;
    QTest::newRow("past COM4") << QStringList {"--forget", "COM5"} << false << QList<unsigned> {} << false;
    // Only a COM number or the word for the unplugged ones can be forgotten; a device path, valid
    // for -p, is refused here.
    QTest::newRow("a path") << QStringList {"--forget", "/dev/ttyUSB0"} << false << QList<unsigned> {} << false;
    QTest::newRow("with --list-ports") << QStringList {"--forget", "COM1", "--list-ports"} << false
                                       << QList<unsigned> {} << false;
}

// --forget names COM numbers, or every one kept for a port that is not
// plugged in, and goes alone.
void TestCli::parseForget()
{
    QFETCH(QStringList, args);
    QFETCH(bool, ok);
    QFETCH(QList<unsigned>, coms);
    QFETCH(bool, unplugged);
    CliOptions options;
    QString error;
    const CliParse got = ParseCliArgs(QStringList {QStringLiteral("pelagor-cli")} + args, options, error);
    // Success is Forget and not Run: no file is given, and none is asked for.
    QCOMPARE(got, ok ? CliParse::Forget : CliParse::Error);
    QCOMPARE(error.isEmpty(), ok);
    if (!ok)
        return;
    QCOMPARE(options.forget, coms);
    QCOMPARE(options.forgetUnplugged, unplugged);
}

void TestCli::samePortTwice_data()
{
    QTest::addColumn<QStringList>("ports"); // "@" stands for the test's folder
    QTest::addColumn<QString>("error");     // a part of it; empty: accepted

    // A path that does not exist is no error at this stage. The check looks only for ports that
    // coincide and leaves a missing one to be reported elsewhere.
    QTest::newRow("distinct") << QStringList {"@/node", "@/other", "@/missing"} << "";
    QTest::newRow("the same path twice") << QStringList {"@/node", "@/other", "@/node"} << "@/node is named twice";
    // The message gives both names as the user typed them, then in brackets the path they both
    // lead to.
    QTest::newRow("a symlink to a given port") << QStringList {"@/node", "@/link"}
                                               << "@/node and @/link are the same device (@/node)";
    // COM3 reaches the node through the environment variable set in the test, and the link reaches
    // it through the file system. Neither name looks like the other, so only resolving both can
    // show the clash.
    QTest::newRow("COM3 pointing at a given port") << QStringList {"COM3", "@/link"} << "COM3 and @/link";
    // The node is not there to be looked up, so the paths themselves must be brought to one form.
    // With the folder /tmp/x, the second becomes /tmp/x/../x/missing, which is /tmp/x/missing
    // again.
    QTest::newRow("two spellings of a missing path") << QStringList {"@/missing", "@/../@name/missing"}
                                                     << "the same device";
}

// Caught before anything is opened: two transfers on one device would each
// take the other's replies.
void TestCli::samePortTwice()
{
    QFETCH(QStringList, ports);
    QFETCH(QString, error);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // "@name" has to be replaced before "@": the other way round, "@name" in the folder /tmp/x
    // would turn into "/tmp/xname". The text is taken by value because replace() changes it in
    // place.
    const auto expand = [&dir](QString text) {
        return text.replace(QStringLiteral("@name"), QFileInfo(dir.path()).fileName())
            .replace(QLatin1Char('@'), dir.path());
    };
    // Plain empty files are enough, since nothing is opened as a port. "missing" is left out on
    // purpose, for the rows that need a path with nothing behind it.
    for (const char *name : {"node", "other"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("node")), dir.filePath(QStringLiteral("link"))));
    // Set for each row, though only the row with COM3 reads it. It comes after the checks that
    // prepare the folder, so a failure there cannot return with the variable still set.
    qputenv("PELAGOR_COM3", QFile::encodeName(dir.filePath(QStringLiteral("node"))));

    QList<UpgradeJob> chosen;
    // COM3 is given as index 2 with an empty device, so it must be looked up. The other jobs all
    // carry port 0 and a path of their own, and the "distinct" row shows that the equal index
    // alone does not make them the same device.
    for (const QString &port : std::as_const(ports)) {
        UpgradeJob job;
        job.port = port == QLatin1String("COM3") ? 2 : 0;
        job.device = port == QLatin1String("COM3") ? QString() : expand(port);
        chosen << job;
    }
    // The lookup reads the variable, so it has to come before the unset.
    const QString got = RunPorts::LookUp(chosen).SameDevice();
    // Removed before the checks below, because a failing check returns at once and would leave the
    // variable to the later cases.
    qunsetenv("PELAGOR_COM3");
    // The expected text goes through expand() as well, since the temporary folder has a new name
    // each time.
    if (error.isEmpty())
        QVERIFY2(got.isEmpty(), qPrintable(got));
    else
        QVERIFY2(got.contains(expand(error)), qPrintable(got));
}

// The explicit qint64 in the rows is needed: a table cell's type must be exactly that of its
// column, and a bare 0 would be an int.
void TestCli::duration_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "0:00.0";
    // 1599 ms is 1.599 s and is shown as 1.5, not rounded to 1.6, so a clock never shows a tenth
    // that has not yet passed.
    QTest::newRow("tenths truncate") << qint64(1599) << "0:01.5";
    // 65,300 ms is one minute and 5.3 seconds; the seconds are padded to two digits.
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
    // One view is carried through all the steps, each changing only what differs from the step
    // before. A step moved or removed therefore changes what the later ones start from.
    ProgressView view;
    view.status = QStringLiteral("Please turn device power ON.....");
    view.elapsedMs = 2500;
    QCOMPARE(FormatProgressLine(view), QStringLiteral("Please turn device power ON.....  0:02.5"));

    // Before this flag is set the line is only the status and the elapsed time. From here on it
    // has the bar, the percentage and the block count.
    view.programming = true;
    view.percent = 50;
    // The view holds how many blocks are done, and the line names the one in progress: 64 done
    // shows "block 65 of 128". At a width of 10, 50 percent fills five places.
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
    // The same -1 that EstimateRemainingMs() returns when it cannot tell yet. Zero would not do
    // for this, as it means that nothing is left.
    view.remainingMs = -1;
    QVERIFY(!FormatProgressLine(view, 10).contains(QStringLiteral("left")));

    // A port among several, its name holding what looks like a placeholder.
    QCOMPARE(FormatPortLine(QStringLiteral("/tmp/q%2"), 9, QStringLiteral("waiting"), QStringLiteral("0:01.0")),
             QStringLiteral("/tmp/q%2   waiting      0:01.0"));
}

void TestCli::estimate()
{
    // With no block done there is no rate to go by, so the answer is -1 and not a division by
    // zero.
    QCOMPARE(EstimateRemainingMs(1000, 0, 128), qint64(-1));
    // 32 blocks in 1000 ms leave 96 blocks, three times as many, so 3000 ms remain at the same
    // pace.
    QCOMPARE(EstimateRemainingMs(1000, 32, 128), qint64(3000));
    QCOMPARE(EstimateRemainingMs(4000, 128, 128), qint64(0));
}

void TestCli::trace()
{
    // A short frame fits on the tick's own line. The length is passed explicitly, so the bytes are
    // taken by count and not up to a terminator.
    QCOMPARE(TraceLines(7, '>', QByteArray("\x02\x3A\x03", 3)), QStringList {QStringLiteral("tick 7 > 02 3a 03")});

    // 2050 is 64 full lines of 32 bytes and two bytes more, which makes the last line a partial
    // one. Each byte is the low eight bits of its offset, so at offset 2048 the values start again
    // at 00 and the last line reads 00 01.
    QByteArray block(2050, '\0');
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i);
    const QStringList lines = TraceLines(12, '>', block);
    QCOMPARE(lines.first(), QStringLiteral("tick 12 > 2050 bytes"));
    // One heading, then the byte count divided by 32 and rounded up: (2050 + 31) / 32 is 65, so 66
    // lines in all.
    QCOMPARE(lines.size(), 1 + (2050 + 31) / 32);
    QVERIFY(lines.at(1).startsWith(QStringLiteral("  0000  00 01 02")));
    // The last line holds the last two bytes, offset 0x800.
    QCOMPARE(lines.last(), QStringLiteral("  0800  00 01"));
}

void TestCli::portFailure_data()
{
    // Each row fills only the columns its failure needs. The holder and the lock file are
    // alternatives here: one names a program, the other only a file that claims the port.
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("group");    // of the device node, mode 0660
    QTest::addColumn<QString>("holder");   // the program that holds it, pid 4242
    QTest::addColumn<QString>("lockFile"); // a lock file that holds it, no program named
    QTest::addColumn<QString>("expected");
    QTest::newRow("permission, dialout") << int(PortFailure::PermissionDenied) << "dialout" << "" << ""
                                         << "sudo adduser $USER dialout";
    QTest::newRow("permission, root-owned") << int(PortFailure::PermissionDenied) << "root" << "" << ""
                                            << "only its owner, root, and the group root may read and write";
    // The word "why" is the system's reason given by the test. It appears in brackets when nothing
    // better is known, here and in the plain busy row; once a holder is known, that row expects
    // the program and its process id instead.
    QTest::newRow("missing") << int(PortFailure::Missing) << "" << "" << "" << "no such device (why)";
    QTest::newRow("busy") << int(PortFailure::Busy) << "" << "" << "" << "in use (why)";
    QTest::newRow("busy, holder named") << int(PortFailure::Busy) << "" << "pelagor-cli" << ""
                                        << "in use by pelagor-cli (pid 4242); let it finish or end it, then try again";
    // The extra advice for this program is a line of its own. The test joins the lines with a line
    // break, so the expected text can reach across both.
    QTest::newRow("busy, brltty and its fix") << int(PortFailure::Busy) << "" << "brltty" << ""
                                              << "in use by brltty (pid 4242); let it finish or end it, then try "
                                                 "again\nbrltty takes USB serial adapters for braille displays: "
                                                 "sudo apt-get remove brltty";
    // Any user can name a process so; the terminal must show it, not obey
    // it, and a line break in it must not make a line of its own.
    QTest::newRow("busy, holder named with control characters")
        << int(PortFailure::Busy) << "" << "\x1b]0;owned\x07\x1b[2J\nQuorvel upgrade OK" << ""
        << "in use by \x1b]0;owned\x07\x1b[2J\nQuorvel upgrade OK (pid 4242); let it finish";
    QTest::newRow("busy, held by a lock file only")
        << int(PortFailure::Busy) << "" << "" << "/run/lock/LCK..ttyUSB0"
        << "in use: the lock file /run/lock/LCK..ttyUSB0 holds it; remove that file if no program uses the "
           "port, then try again";
}

void TestCli::portFailure()
{
    QFETCH(int, failure);
    QFETCH(QString, group);
    QFETCH(QString, holder);
    QFETCH(QString, lockFile);
    QFETCH(QString, expected);
    QList<PortHolder> holders;
    // An empty name stands for no known holder, so the list stays empty instead of holding a
    // nameless program.
    if (!holder.isEmpty())
        holders << PortHolder {4242, holder};
    PortStatus status {PortFailure(failure), QStringLiteral("why"), holders};
    status.lockFile = lockFile;
    // The engine's lines name the holder as it is; the printer shows each
    // on one line, controls as escapes.
    const UserText::NodeAccess access {true, QStringLiteral("root"), group, 0660};
    const QStringList lines = UserText::PortFailure(status, QStringLiteral("COM2 (/dev/ttyUSB0)"), access);
    // Joined only for the searches below. The list itself goes to the printer, since its size is
    // the number of line breaks expected.
    const QString text = lines.join(QLatin1Char('\n'));
    QVERIFY2(text.startsWith(QStringLiteral("COM2 (/dev/ttyUSB0): ")), qPrintable(text));
    QVERIFY2(text.contains(expected), qPrintable(text));
    const QByteArray printed = Printed(lines);
    // The printer ends each line with one line break. A break inside a holder's name must
    // therefore be printed as an escape, or the count would be one too high.
    QCOMPARE(printed.count('\n'), lines.size());
    // Apart from the line breaks no control byte may be left, DEL included. The cast to uchar
    // matters where char is signed: a byte of a UTF-8 character would otherwise count as negative
    // and fail the test.
    for (const char c : printed)
        QVERIFY2(c == '\n' || (uchar(c) >= 0x20 && c != 0x7f), printed.constData());
    if (holder.contains(QLatin1Char('\x1b')))
        QVERIFY2(printed.contains("in use by \\x1b]0;owned\\x07\\x1b[2J\\x0aQuorvel upgrade OK (pid 4242)"),
                 printed.constData());
}

// The advice depends on three things: who owns the node, what its mode lets the group do, and
// whether the user is in that group, now or only since the login. Each row changes one or two of
// them and gives the full sentence.
void TestCli::permissionAdvice_data()
{
    // The node's owner, group and mode (no owner: it could not be looked
    // at); where the user stands with its group; what is said after
    // "permission denied; ".
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("group");
    // The column is a uint, so the octal modes in the rows carry a "u"; a plain literal would be
    // an int and not match it.
    QTest::addColumn<uint>("mode");
    QTest::addColumn<int>("standing");
    QTest::addColumn<QString>("said");

    const int notMember = int(UserText::GroupStanding::NotMember);
    const int joined = int(UserText::GroupStanding::JoinedSinceLogin);
    const int member = int(UserText::GroupStanding::Member);
    // The general sentence, for the rows where neither the group nor the owner explains the
    // refusal: the user is already in the group, everyone may use the node, or the node could not
    // be looked at.
    const QString access = QStringLiteral("you need read and write access to the device");
    QTest::newRow("group may, not in it")
        << "root" << "dialout" << 0660u << notMember
        << "the device belongs to the group dialout: join it (sudo adduser $USER dialout), then log in again";
    QTest::newRow("group may, joined since this login")
        << "root" << "dialout" << 0660u << joined
        << "you joined the group dialout, which the device belongs to, after this login started: log out and in "
           "again (or start a new login shell: su - $USER), then try again";
    // In the group and still refused: an access list or a security module.
    QTest::newRow("group may, in it") << "root" << "dialout" << 0660u << member << access;
    // Joining a group that may not read and write the node would not help.
    QTest::newRow("owner alone, 0600")
        << "root" << "dialout" << 0600u << notMember << "only its owner, root, may read and write the device (mode 0600)";
    // Mode 0620 lets the group write but not read. A port needs both, so the group is not offered
    // and only the owner is named.
    QTest::newRow("a terminal, its group may only write")
        << "alice" << "tty" << 0620u << notMember
        << "only its owner, alice, may read and write the device (mode 0620)";
    // Having joined the group would normally bring the advice to log in again. With 0640 the group
    // cannot write, so a new login would change nothing and the owner is named instead.
    QTest::newRow("group may only read, joined since this login")
        << "root" << "dialout" << 0640u << joined << "only its owner, root, may read and write the device (mode 0640)";
    // The group's bits would be enough, but nobody is told to join the group root; the text only
    // states who has access.
    QTest::newRow("root's group") << "root" << "root" << 0660u << notMember
                                  << "only its owner, root, and the group root may read and write the device "
                                     "(mode 0660)";
    // With no bits set even the owner's entry grants nothing, so the sentence speaks of root, who
    // is not held to the mode.
    QTest::newRow("no one's bits") << "root" << "dialout" << 0000u << notMember
                                   << "only root may read and write the device (mode 0000)";
    QTest::newRow("everyone may, refused all the same") << "root" << "dialout" << 0666u << notMember << access;
    QTest::newRow("node not looked at") << "" << "" << 0u << notMember << access;
}

// A permission failure gives the group's advice only where joining it, or
// logging in again to have it, would let the user open the port; otherwise
// it says who may use the device.
void TestCli::permissionAdvice()
{
    QFETCH(QString, owner);
    QFETCH(QString, group);
    QFETCH(uint, mode);
    QFETCH(int, standing);
    QFETCH(QString, said);

    // An empty owner in the table stands for a node that could not be looked at, which turns the
    // first field false. The mode 0 in that row then must not be read as "no one may".
    const UserText::NodeAccess access {!owner.isEmpty(), owner, group, mode};
    QCOMPARE(UserText::PermissionDenied(QStringLiteral("/dev/ttyUSB0"), access,
                                            UserText::GroupStanding(standing)),
             QStringLiteral("/dev/ttyUSB0: permission denied; ") + said);
}

void TestCli::table()
{
    // Each column is as wide as its longest cell, with two spaces between columns. "/dev/ttyUSB10"
    // has 13 characters, so "port" is followed by 9 + 2 spaces. The last column is not padded, so
    // no line ends in spaces.
    const QStringList lines = FormatTable({{"port", "result", "cause"},
                                           {"/dev/ttyUSB10", "OK", "all"},
                                           {"COM1", "failed", "no acknowledgement"}});
    QCOMPARE(lines, (QStringList {"port           result  cause",
                                  "/dev/ttyUSB10  OK      all",
                                  "COM1           failed  no acknowledgement"}));
}

void TestCli::runResult()
{
    // An empty list of failed ports means that all succeeded; only the total is then needed.
    QCOMPARE(UserText::RunResult(4, {}), QStringLiteral("Quorvel upgrade OK on all 4 devices"));
    QCOMPARE(UserText::RunResult(4, {"/dev/ttyUSB1", "COM3"}),
             QStringLiteral("Quorvel upgrade failed on 2 of 4 devices: /dev/ttyUSB1, COM3"));
    // The third list names the failed ports to which nothing was written. COM2 failed too but is
    // not in it, so the last part leaves it out, and its last two names are joined with "or".
    QCOMPARE(UserText::RunResult(5, {"COM1", "COM2", "COM3", "COM4"}, {"COM1", "COM3", "COM4"}),
             QStringLiteral("Quorvel upgrade failed on 4 of 5 devices: COM1, COM2, COM3, COM4; nothing was written "
                            "to COM1, COM3 or COM4"));
}

void TestCli::parseBench_data()
{
    QTest::addColumn<QStringList>("args");
    // A list with one empty string and an empty list mean different things: the first is one port
    // without a label, the second says that the parser must refuse the arguments.
    QTest::addColumn<QStringList>("units"); // one for each port; empty: a usage error
    QTest::addColumn<QString>("station");
    QTest::addColumn<QString>("operatorName");
    QTest::addColumn<bool>("noJournal");
    // The value may follow as the next argument or after "=", and a space within a label is kept.
    QTest::newRow("a unit after each port")
        << QStringList {"-p", "/dev/a", "--unit", "SN1", "-p", "COM2", "--unit=SN 2", "a.img"}
        << QStringList {"SN1", "SN 2"} << "" << "" << false;
    // A port without a label keeps an empty entry in its place, so the labels cannot slide to a
    // neighbouring port.
    QTest::newRow("a port without its unit")
        << QStringList {"-p", "/dev/a", "-p", "/dev/b", "--unit", "SN2", "-p", "/dev/c", "a.img"}
        << QStringList {"", "SN2", ""} << "" << "" << false;
    // With no -p at all the label goes to the default port. The row with a unit before the first
    // port differs only in that a -p follows, and that is enough to refuse it.
    QTest::newRow("the one port unnamed") << QStringList {"--unit", "SN9", "a.img"} << QStringList {"SN9"} << ""
                                          << "" << false;
    // A unit's label may look like a port or an option's value: it is what follows --unit.
    QTest::newRow("a label with = and /") << QStringList {"-p", "/dev/a", "--unit", "LOT=7/SN=A1", "a.img"}
                                          << QStringList {"LOT=7/SN=A1"} << "" << "" << false;
    QTest::newRow("station, operator, no journal")
        << QStringList {"--station", "bench-3", "--operator", "ann", "--no-journal", "a.img"} << QStringList {""}
        << "bench-3" << "ann" << true;
    QTest::newRow("a unit before the first port") << QStringList {"--unit", "SN1", "-p", "/dev/a", "a.img"}
                                                  << QStringList {} << "" << "" << false;
    QTest::newRow("two units for one port") << QStringList {"-p", "/dev/a", "--unit", "SN1", "--unit", "SN2", "a.img"}
                                            << QStringList {} << "" << "" << false;
    // A label of spaces only counts as empty and is refused; it would leave the record without a
    // usable name.
    QTest::newRow("an empty unit") << QStringList {"-p", "/dev/a", "--unit", " ", "a.img"} << QStringList {} << ""
                                   << "" << false;
    QTest::newRow("an empty station") << QStringList {"--station", "", "a.img"} << QStringList {} << "" << ""
                                      << false;
    QTest::newRow("a unit for the history") << QStringList {"--history", "--unit", "SN1"} << QStringList {} << ""
                                            << "" << false;
}

// Who and where, for the record: each --unit belongs to the -p before it.
void TestCli::parseBench()
{
    QFETCH(QStringList, args);
    QFETCH(QStringList, units);
    QFETCH(QString, station);
    QFETCH(QString, operatorName);
    QFETCH(bool, noJournal);
    CliOptions options;
    QString error;
    const CliParse got = ParseCliArgs(QStringList {QStringLiteral("pelagor-cli")} + args, options, error);
    // Checks only that there is a message, not what it says, so its wording can change without
    // touching the table.
    if (units.isEmpty()) {
        QCOMPARE(got, CliParse::Error);
        QVERIFY(!error.isEmpty());
        return;
    }
    QVERIFY2(got == CliParse::Run, qPrintable(error));
    QStringList named;
    for (const CliPort &port : std::as_const(options.ports))
        named << port.unit;
    QCOMPARE(named, units);
    QCOMPARE(options.station, station);
    QCOMPARE(options.operatorName, operatorName);
    QCOMPARE(options.noJournal, noJournal);
}

// A refused row's columns after "valid" are filler. The last column is the number that
// CliOptions::HistoryEntries() returns, which depends on more than the count typed after
// --history.
void TestCli::parseReading_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("since");
    QTest::addColumn<bool>("until");
    QTest::addColumn<int>("results");
    QTest::addColumn<bool>("csv");
    QTest::addColumn<bool>("summary");
    QTest::addColumn<qint64>("entries"); // how many --history reads
    const int any = int(UpgradeHistory::Filter::Results::Any);
    const int ok = int(UpgradeHistory::Filter::Results::Ok);
    const int failed = int(UpgradeHistory::Filter::Results::Failed);
    const qint64 all = UpgradeHistory::CHistoryReader::kAll;
    QTest::newRow("the last 20") << QStringList {"--history"} << true << false << false << any << false << false
                                 << qint64(20);
    // A start date without a count lifts the limit of 20: the user asked for a span of time, and
    // cutting it would drop entries within it unseen.
    QTest::newRow("since: all of them") << QStringList {"--history", "--since", "today"} << true << true << false
                                        << any << false << false << all;
    // A count typed by the user still holds when dates are given.
    QTest::newRow("since, the last 5")
        << QStringList {"--history", "5", "--since", "2024-03-01", "--until", "2024-03-01 18:00"} << true << true
        << true << any << false << false << qint64(5);
    // Unlike a date, a filter by result leaves the limit at 20, and so does the CSV form.
    QTest::newRow("failures as CSV") << QStringList {"--history", "--failed", "--csv"} << true << false << false
                                     << failed << true << false << qint64(20);
    // A summary counts over the whole history unless it is limited, so it lifts the limit as a
    // start date does.
    QTest::newRow("a summary of the OK ones") << QStringList {"--history", "--summary", "--ok"} << true << false
                                              << false << ok << false << true << all;
    QTest::newRow("ok and failed") << QStringList {"--history", "--ok", "--failed"} << false << false << false << any
                                   << false << false << qint64(20);
    QTest::newRow("csv and json") << QStringList {"--history", "--csv", "--json"} << false << false << false << any
                                  << false << false << qint64(20);
    QTest::newRow("not a time") << QStringList {"--history", "--since", "soon"} << false << false << false << any
                                << false << false << qint64(20);
    // The filters belong to --history. With a file to send they would have no effect, so they are
    // refused instead of being ignored.
    QTest::newRow("a filter without --history") << QStringList {"--failed", "a.img"} << false << false << false
                                                 << any << false << false << qint64(20);
}

// What --history reads and how it prints it.
void TestCli::parseReading()
{
    QFETCH(QStringList, args);
    QFETCH(bool, valid);
    QFETCH(bool, since);
    QFETCH(bool, until);
    QFETCH(int, results);
    QFETCH(bool, csv);
    QFETCH(bool, summary);
    QFETCH(qint64, entries);
    CliOptions options;
    QString error;
    const CliParse got = ParseCliArgs(QStringList {QStringLiteral("pelagor-cli")} + args, options, error);
    QCOMPARE(got, valid ? CliParse::History : CliParse::Error);
    if (!valid)
        return;
    QCOMPARE(options.historyFilter.since.isValid(), since);
    QCOMPARE(options.historyFilter.until.isValid(), until);
    QCOMPARE(int(options.historyFilter.results), results);
    QCOMPARE(options.csv, csv);
    QCOMPARE(options.summary, summary);
    // Computed from the other options and not stored, so this checks how they act together: 20 by
    // default, kAll with --since or --summary, and the typed count where there is one.
    QCOMPARE(options.HistoryEntries(), entries);
}

void TestCli::historyTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDateTime>("expected"); // invalid: not a time
    // The same day that historyTime() passes as the present. "today" and "yesterday" are reckoned
    // from it, so the results do not depend on when the test runs.
    const QDate day(2024, 3, 15);
    QTest::newRow("now") << "now" << QDateTime(day, QTime(10, 30));
    QTest::newRow("today") << "today" << QDateTime(day, QTime(0, 0));
    QTest::newRow("Yesterday") << "Yesterday" << QDateTime(day.addDays(-1), QTime(0, 0));
    QTest::newRow("a date") << "2024-03-01" << QDateTime(QDate(2024, 3, 1), QTime(0, 0));
    QTest::newRow("a date and time") << "2024-03-01 14:30" << QDateTime(QDate(2024, 3, 1), QTime(14, 30));
    QTest::newRow("with seconds and a T") << "2024-03-01T14:30:15" << QDateTime(QDate(2024, 3, 1), QTime(14, 30, 15));
    QTest::newRow("in UTC") << "2024-03-01 14:30Z" << QDateTime(QDate(2024, 3, 1), QTime(14, 30), Qt::UTC);
    // 14:30 at one hour ahead of UTC is 13:30 in UTC.
    QTest::newRow("with an offset") << "2024-03-01T14:30+01:00"
                                    << QDateTime(QDate(2024, 3, 1), QTime(13, 30), Qt::UTC);
    // 2024 is a leap year, yet February ends on the 29th. The date must be refused, not moved into
    // March.
    QTest::newRow("no such day") << "2024-02-30" << QDateTime();
    QTest::newRow("a time alone") << "14:30" << QDateTime();
    QTest::newRow("a word") << "soon" << QDateTime();
}

// --since and --until take the words a bench uses and ISO dates and times,
// in local time unless they say otherwise.
void TestCli::historyTime()
{
    QFETCH(QString, text);
    QFETCH(QDateTime, expected);
    const QDateTime got = ParseHistoryTime(text, QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
    QCOMPARE(got.isValid(), expected.isValid());
    // Compared as instants in UTC, so it does not matter whether a result is held in local time or
    // with an offset. Two invalid times have nothing to compare.
    if (expected.isValid())
        QCOMPARE(got.toUTC(), expected.toUTC());
}

void TestCli::historyTable()
{
    // One failed entry with the fields a table row draws on. The sum is a single letter repeated,
    // so it is easy to see how much of it is shown.
    const QJsonObject entry {{"time", "2024-03-01T12:00:05.250Z"}, {"program", "pelagor"}, {"port", "COM2"},
                             {"device", "/dev/ttyUSB0"}, {"file", "/srv/images/v2.img"},
                             {"sha256", QString(64, QLatin1Char('b'))}, {"handshake", "3A"}, {"ok", false},
                             {"cause", "no-block-ack"}, {"blocks", 7}, {"seconds", 104.56}};
    const QStringList lines = FormatHistory({entry});
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.first().startsWith(QStringLiteral("time (UTC)")));
    // Columns are at least two spaces apart, while a cell may hold a single space, as the date and
    // time do. Splitting at two or more keeps "2024-03-01 12:00" in one piece.
    const QStringList cells = lines.last().split(QRegularExpression(QStringLiteral("\\s{2,}")));
    // The row is a short form of the entry: the time is cut to the minute, the device and the file
    // lose their folders, the sum keeps its first eight characters, and 104.56 seconds becomes
    // 104.6.
    QCOMPARE(cells, (QStringList {"2024-03-01 12:00", "pelagor", "COM2",
                                  "ttyUSB0", "v2.img", "bbbbbbbb", "failed", "no-block-ack", "7", "104.6"}));

    // A bench's long names still fit a terminal of 120 columns, their ends
    // kept, the rest of the row whole.
    QJsonObject bench = entry;
    bench.insert("program", "pelagor-cli");
    bench.insert("port", "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0");
    bench.insert("device", "/dev/ttyUSB12");
    bench.insert("file", "/srv/images/quorvel-firmware-2024-03-01-release-candidate-7.img");
    bench.insert("cause", "no-handshake-ack");
    // The short entry goes along because the widths are shared by the whole table, so both rows
    // have to stay within the limit.
    const QStringList fitted = FormatHistory({entry, bench});
    for (const QString &line : fitted)
        QVERIFY2(line.size() <= 120, qPrintable(line));
    // Long names are cut at the start, marked by an ellipsis, because the end of a port's link or
    // a file's name is what tells it from the others.
    QVERIFY2(fitted.last().contains(QStringLiteral("-if00-port0  ttyUSB12  \u2026")), qPrintable(fitted.last()));
    QVERIFY2(fitted.last().endsWith(QStringLiteral("  7       104.6")), qPrintable(fitted.last()));
}

void TestCli::historyShownSafe_data()
{
    QTest::addColumn<bool>("json");
    QTest::addColumn<bool>("csv");
    QTest::newRow("table") << false << false;
    QTest::newRow("JSON") << true << false;
    QTest::newRow("CSV") << false << true;
}

// Names recorded in the history (a file name, a port's path, as anyone may
// choose them) reach the terminal as text it shows, never obeys; JSON keeps
// them exact.
void TestCli::historyShownSafe()
{
    QFETCH(bool, json);
    QFETCH(bool, csv);
    QTemporaryDir state;
    QVERIFY(state.isValid());
    // The checks below count on exactly one entry. The state folder is therefore moved to a new
    // temporary one before anything is appended or printed, which also keeps the user's own
    // history out of the test.
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    // The checks return from the function when they fail, so the variable is put back by a guard,
    // which runs on each way out.
    const auto restore = qScopeGuard([&] { qputenv("XDG_STATE_HOME", oldState); });

    UpgradeHistory::Entry entry;
    entry.time = QDateTime::currentDateTimeUtc();
    entry.program = QStringLiteral("pelagor-cli");
    // These values hold an escape, a bell and U+009B, a single character that some terminals take
    // for the start of a control sequence, and a label that a spreadsheet would read as a formula.
    entry.port = QStringLiteral("/tmp/port\x1b[2J");
    entry.device = entry.port;
    entry.file = QStringLiteral("/srv/\x1b]0;owned\a\u009b2J.img");
    // A label scanned from a unit is as anyone wrote it: a formula, to a spreadsheet.
    entry.unit = QStringLiteral("=HYPERLINK(\"http://x\",\"y\")");
    QString error;
    QVERIFY2(UpgradeHistory::Append(UpgradeHistory::DefaultPath(), entry, &error), qPrintable(error));

    CliOptions options;
    options.json = json;
    options.csv = csv;
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    // The guard below closes both streams, and fclose must not be given a null pointer, so this
    // check comes first.
    QVERIFY(out && err);
    const auto close = qScopeGuard([&] {
        std::fclose(out);
        std::fclose(err);
    });
    QCOMPARE(PrintHistory(options, out, err), 0);
    // Declared after the guard that closes the streams, so it is destroyed before that guard runs
    // and never holds a closed stream.
    QFile printed;
    QVERIFY(printed.open(out, QIODevice::ReadOnly));
    QVERIFY(printed.seek(0));
    const QByteArray text = printed.readAll();
    // Holds for all three forms. U+009B takes the two bytes c2 9b in UTF-8, so it is looked for as
    // that pair.
    QVERIFY2(!text.contains('\x1b') && !text.contains('\a') && !text.contains("\xc2\x9b"), text.constData());
    if (json) {
        // The bytes printed contain no raw control character, yet reading the JSON back gives the
        // recorded strings unchanged: JSON escapes them without losing anything.
        const QJsonObject shown = QJsonDocument::fromJson(text).object();
        QCOMPARE(shown.value(QStringLiteral("file")).toString(), entry.file);
        QCOMPARE(shown.value(QStringLiteral("port")).toString(), entry.port);
        QCOMPARE(shown.value(QStringLiteral("unit")).toString(), entry.unit);
    } else if (csv) {
        const QList<QByteArray> records = text.split('\n');
        QCOMPARE(records.size(), 3); // the heading, the entry, nothing after the last CRLF
        // Three rules at once: the leading "=" gets an apostrophe before it, the cell is quoted
        // because it holds a comma and quotes, and each inner quote is doubled. The commas at both
        // ends show that it is one cell.
        QVERIFY2(records.at(1).contains(",\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\","), records.at(1).constData());
        QVERIFY2(records.at(1).contains("/srv/\\x1b]0;owned\\x07\\x9b2J.img"), records.at(1).constData());
    } else {
        // In 120 columns, where a long name loses its start.
        QVERIFY2(text.contains("\\x9b2J.img"), text.constData());
        // The escape is shown as the four characters \x1b, so the rest of the sequence stays
        // behind as harmless-looking text and is not carried out.
        QVERIFY2(text.contains("port\\x1b[2J"), text.constData());
    }
}

void TestCli::csvRecord_data()
{
    QTest::addColumn<QStringList>("cells");
    // Bytes rather than text, so that the closing CR LF and the UTF-8 encoding are compared as
    // well.
    QTest::addColumn<QByteArray>("record");
    // An empty cell is simply nothing between two commas, and cells without special characters are
    // not quoted.
    QTest::newRow("plain cells") << QStringList {"2024-03-01T12:00:00.000Z", "128", "", "true"}
                                 << QByteArray("2024-03-01T12:00:00.000Z,128,,true\r\n");
    QTest::newRow("a comma and quotes") << QStringList {"a,b", "say \"hi\""}
                                        << QByteArray("\"a,b\",\"say \"\"hi\"\"\"\r\n");
    // What a spreadsheet would run as a formula is shown as text.
    QTest::newRow("formulas") << QStringList {"=1+1", "+1", "-2", "@SUM(A1)", "1=1"}
                              << QByteArray("'=1+1,'+1,'-2,'@SUM(A1),1=1\r\n");
    // The apostrophe goes in before the quoting, so it stands inside the quotes, where a
    // spreadsheet sees it as the first character of the cell.
    QTest::newRow("a formula with a comma") << QStringList {"=A1,B1"} << QByteArray("\"'=A1,B1\"\r\n");
    // Controls as a terminal is shown them, a line break too: one record a line.
    QTest::newRow("controls") << QStringList {"a\x1b[2Jb", "line\nbreak", "\tx"}
                              << QByteArray("a\\x1b[2Jb,line\\x0abreak,\\x09x\r\n");
    QTest::newRow("UTF-8 as it is") << QStringList {QStringLiteral("Café")} << QByteArray("Caf\xc3\xa9\r\n");
}

// CSV for a spreadsheet (RFC 4180), that no cell can turn into a formula
// or move a terminal's cursor.
void TestCli::csvRecord()
{
    QFETCH(QStringList, cells);
    QFETCH(QByteArray, record);
    std::FILE *out = std::tmpfile();
    QVERIFY(out);
    const auto close = qScopeGuard([&] { std::fclose(out); });
    CCliPrinter(out).Csv(cells);
    // Empties the stream's buffer into the file before QFile reads through the same stream.
    std::fflush(out);
    QFile printed;
    QVERIFY(printed.open(out, QIODevice::ReadOnly));
    QVERIFY(printed.seek(0));
    QCOMPARE(printed.readAll(), record);
}

namespace {

// A USB adapter with every field the rows need, shared by several maps. Its identity is expected
// to be "by-id:" and the last part of the by-id link, and its label the product and then the
// manufacturer.
PortListing Ft232r()
{
    PortListing usb;
    usb.device = QStringLiteral("/dev/ttyUSB0");
    usb.byId = QStringList {QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0")};
    usb.byPath = QStringList {QStringLiteral("/dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0")};
    usb.vendorId = 0x0403;
    usb.productId = 0x6001;
    usb.manufacturer = QStringLiteral("FTDI");
    usb.product = QStringLiteral("FT232R USB UART");
    usb.serialNumber = QStringLiteral("A10K1B2C");
    return usb;
}

} // namespace

void TestCli::listPorts_data()
{
    QTest::addColumn<ComMap>("map");
    QTest::addColumn<QStringList>("text");
    // QJsonObject keeps its keys sorted, so the keys in these strings must be in alphabetical
    // order. A row may give fewer objects than the map yields; listPorts() then compares only
    // those.
    QTest::addColumn<QByteArrayList>("json"); // the objects, compact

    const PortListing usb = Ft232r();
    // A device node and nothing else. Without USB ids it is expected to be described as a built-in
    // port, with its node as its identity.
    PortListing uart;
    uart.device = QStringLiteral("/dev/ttyS0");
    // A USB id with a leading zero keeps its four digits.
    PortListing cdc;
    cdc.device = QStringLiteral("/dev/ttyACM0");
    // There is no by-id link here, so the expected identity falls back to the node, and the
    // description to the two ids.
    cdc.vendorId = 0x2e8a;
    cdc.productId = 0x000a;

    ComMap empty;
    // Four COMs with nothing behind them. Each needs its own index, because that is what gives it
    // its name.
    for (unsigned i = 0; i < 4; ++i) {
        ComTarget none;
        none.index = i;
        empty.coms << none;
    }
    // COM1 has an origin and a label but no target: its number is reserved for an adapter that is
    // away. COM2 to COM4 are simply free, and the text must tell these two states apart.
    empty.coms[0].origin = usb.Identity();
    empty.coms[0].keptFor = usb.Label();
    QTest::newRow("no ports, COM1 kept for an adapter")
        << empty
        << QStringList {"Serial ports:", "  none found", "COM ports:",
                        "  COM1 -> nothing plugged in; kept for FT232R USB UART, FTDI "
                        "(by-id:usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0)",
                        "  COM2 -> nothing plugged in", "  COM3 -> nothing plugged in", "  COM4 -> nothing plugged in"}
        << QByteArrayList {
               R"({"com":"COM1","description":"FT232R USB UART, FTDI, not plugged in","device":null,"exists":false,)"
               R"("kept":true,"kept_for":"FT232R USB UART, FTDI","kind":"com",)"
               R"("origin":"by-id:usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0","source":"none","target":null})",
               R"({"com":"COM2","description":"nothing plugged in","device":null,"exists":false,"kept":true,"kept_for":null,)"
               R"("kind":"com","origin":null,"source":"none","target":null})"};

    ComMap full;
    // The order matters: "numbers" below is matched with this list by position.
    full.ports = {uart, usb, cdc};
    ComTarget com1;
    com1.index = 0;
    com1.source = ComTarget::Source::Adapter;
    com1.origin = usb.Identity();
    com1.target = usb.device;
    com1.port = usb;
    com1.exists = true;
    ComTarget com2;
    com2.index = 1;
    com2.source = ComTarget::Source::BuiltIn;
    com2.origin = uart.Identity();
    com2.target = uart.device;
    com2.port = uart;
    com2.exists = true;
    ComTarget com3;
    com3.index = 2;
    // A path set by hand. It is not one of the ports listed, so "port" is left empty and the
    // description is built from the path and the place that set it.
    com3.source = ComTarget::Source::Variable;
    com3.origin = QStringLiteral("PELAGOR_COM3");
    com3.target = QStringLiteral("/dev/null");
    com3.exists = true;
    ComTarget com4;
    com4.index = 3;
    com4.source = ComTarget::Source::Setting;
    com4.origin = QStringLiteral("Ports/COM4");
    // A bare name is expected to be shown with /dev/ before it. "exists" is left unset, which the
    // text shows as "missing" and the JSON as "not there".
    com4.target = QStringLiteral("pelagor-no-such-tty");
    full.coms = {com1, com2, com3, com4};
    // The variable for COM3 sends it elsewhere than the number given to ttyACM0.
    full.numbers = {1, 0, 2};
    QTest::newRow("an adapter, a built-in port, a variable, a setting")
        << full
        << QStringList {"Serial ports:",
                        "  /dev/ttyS0",
                        "    COM:          COM2, numbered by its node",
                        "  /dev/ttyUSB0",
                        "    by-id:        /dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0",
                        "    by-path:      /dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0",
                        "    USB id:       0403:6001",
                        "    manufacturer: FTDI",
                        "    product:      FT232R USB UART",
                        "    serial:       A10K1B2C",
                        "    COM:          COM1, numbered by its serial number",
                        "  /dev/ttyACM0",
                        "    USB id:       2e8a:000a",
                        "    COM:          COM3 by number, but PELAGOR_COM3 leads elsewhere",
                        "COM ports:",
                        "  COM1 -> /dev/ttyUSB0 (given to the adapter FT232R USB UART, FTDI, known by its serial number: "
                        "by-id:usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0)",
                        "  COM2 -> /dev/ttyS0 (given to the built-in serial port ttyS0)",
                        "  COM3 -> /dev/null (set by PELAGOR_COM3)",
                        "  COM4 -> /dev/pelagor-no-such-tty (set in the settings, Ports/COM4), missing"}
        << QByteArrayList {
               R"({"built_in":true,"by_id":[],"by_path":[],"com":"COM2","complete":true,"console":false,"description":"built-in serial port, ttyS0",)"
               R"("device":"/dev/ttyS0","identity":"node:/dev/ttyS0","kind":"port","manufacturer":null,"numbered":"COM2",)"
               R"("product":null,"product_id":null,"serial_number":null,"vendor_id":null})",
               R"({"built_in":false,"by_id":["/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0"],)"
               R"("by_path":["/dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0"],"com":"COM1","complete":true,"console":false,)"
               R"("description":"FT232R USB UART, FTDI, ttyUSB0","device":"/dev/ttyUSB0",)"
               R"("identity":"by-id:usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0","kind":"port",)"
               R"("manufacturer":"FTDI","numbered":"COM1","product":"FT232R USB UART","product_id":"6001",)"
               R"("serial_number":"A10K1B2C","vendor_id":"0403"})",
               R"({"built_in":false,"by_id":[],"by_path":[],"com":null,"complete":true,"console":false,"description":"USB serial adapter 2e8a:000a, ttyACM0",)"
               R"("device":"/dev/ttyACM0","identity":"node:/dev/ttyACM0","kind":"port","manufacturer":null,"numbered":"COM3",)"
               R"("product":null,"product_id":"000a","serial_number":null,"vendor_id":"2e8a"})",
               R"({"com":"COM1","description":"FT232R USB UART, FTDI, ttyUSB0","device":"/dev/ttyUSB0","exists":true,)"
               R"("kept":true,"kept_for":null,"kind":"com","origin":"by-id:usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0",)"
               R"("source":"adapter","target":"/dev/ttyUSB0"})",
               R"({"com":"COM2","description":"built-in serial port, ttyS0","device":"/dev/ttyS0","exists":true,)"
               R"("kept":true,"kept_for":null,"kind":"com","origin":"node:/dev/ttyS0","source":"built-in","target":"/dev/ttyS0"})",
               R"({"com":"COM3","description":"/dev/null, set by PELAGOR_COM3","device":"/dev/null","exists":true,)"
               R"("kept":true,"kept_for":null,"kind":"com","origin":"PELAGOR_COM3","source":"variable","target":"/dev/null"})",
               R"({"com":"COM4","description":"pelagor-no-such-tty, set in the settings, not there",)"
               R"("device":"/dev/pelagor-no-such-tty","exists":false,"kept":true,"kept_for":null,"kind":"com",)"
               R"("origin":"Ports/COM4","source":"setting","target":"/dev/pelagor-no-such-tty"})"};

    // Numbers that cannot be kept are not claimed as kept, and a port that
    // udev has not finished with is shown without a number.
    PortListing half;
    half.device = QStringLiteral("/dev/ttyUSB1");
    // The port has been seen but its details may still be on their way, so it gets -1 below in
    // place of a COM number.
    half.complete = false;
    // Starts from the map with nothing plugged in and replaces its COM1 as a whole, so the note
    // about the absent adapter goes with it.
    ComMap unkept = empty;
    unkept.ports = {usb, half};
    unkept.coms[0] = com1;
    unkept.numbers = {0, -1};
    // Adds "for this run only" to the number in the text and turns "kept" false for COM1 in the
    // JSON. The warning is not among the lines of text expected below; the JSON alone carries it.
    unkept.numbersKept = false;
    unkept.warnings = {QStringLiteral("the COM numbers cannot be kept (/home/u/.local/state/pelagor: Not a directory); "
                                      "they hold for this run only")};
    QTest::newRow("numbers that cannot be kept, a port udev has not finished with")
        << unkept
        << QStringList {"Serial ports:",
                        "  /dev/ttyUSB0",
                        "    by-id:        /dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0",
                        "    by-path:      /dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0",
                        "    USB id:       0403:6001",
                        "    manufacturer: FTDI",
                        "    product:      FT232R USB UART",
                        "    serial:       A10K1B2C",
                        "    COM:          COM1, numbered by its serial number, for this run only",
                        "  /dev/ttyUSB1",
                        "    COM:          none yet: udev has not finished setting it up",
                        "COM ports:",
                        "  COM1 -> /dev/ttyUSB0 (given to the adapter FT232R USB UART, FTDI, known by its serial number: "
                        "by-id:usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0), for this run only",
                        "  COM2 -> nothing plugged in", "  COM3 -> nothing plugged in", "  COM4 -> nothing plugged in"}
        << QByteArrayList {
               R"({"built_in":false,"by_id":["/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0"],)"
               R"("by_path":["/dev/serial/by-path/pci-0000:00:14.0-usb-0:2:1.0-port0"],"com":"COM1","complete":true,"console":false,)"
               R"("description":"FT232R USB UART, FTDI, ttyUSB0","device":"/dev/ttyUSB0",)"
               R"("identity":"by-id:usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0","kind":"port",)"
               R"("manufacturer":"FTDI","numbered":"COM1","product":"FT232R USB UART","product_id":"6001",)"
               R"("serial_number":"A10K1B2C","vendor_id":"0403"})",
               R"({"built_in":true,"by_id":[],"by_path":[],"com":null,"complete":false,"console":false,)"
               R"("description":"built-in serial port, ttyUSB1","device":"/dev/ttyUSB1","identity":"node:/dev/ttyUSB1",)"
               R"("kind":"port","manufacturer":null,"numbered":null,"product":null,"product_id":null,)"
               R"("serial_number":null,"vendor_id":null})",
               R"({"com":"COM1","description":"FT232R USB UART, FTDI, ttyUSB0","device":"/dev/ttyUSB0","exists":true,)"
               R"("kept":false,"kept_for":null,"kind":"com","origin":"by-id:usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0",)"
               R"("source":"adapter","target":"/dev/ttyUSB0"})"};

    // What a USB device says of itself, and the links udev makes from it,
    // reach the terminal as visible text; JSON carries them as they are.
    PortListing rogue;
    rogue.device = QStringLiteral("/dev/ttyUSB1");
    rogue.byId = QStringList {QStringLiteral("/dev/serial/by-id/usb-\x1b[2J-if00")};
    rogue.vendorId = 0x0403;
    rogue.productId = 0x6001;
    rogue.manufacturer = QStringLiteral("\x1b]0;owned\x07");
    // The CR LF at the end would start a new line on a terminal and let the device write a line
    // that looks like the program's own. The expected text shows both as escapes.
    rogue.product = QStringLiteral("\x1b[31mQuorvel upgrade OK\r\n");
    rogue.serialNumber = QStringLiteral("A1\u009b2J");
    ComMap hostile;
    hostile.ports = {rogue};
    ComTarget given;
    given.source = ComTarget::Source::Adapter;
    given.origin = rogue.Identity();
    given.target = rogue.device;
    given.port = rogue;
    given.exists = true;
    // One COM is enough here. Its index is not set and it is expected to be shown as COM1.
    hostile.coms = {given};
    hostile.numbers = {0};
    QTest::newRow("control characters in what a device says")
        << hostile
        << QStringList {"Serial ports:",
                        "  /dev/ttyUSB1",
                        "    by-id:        /dev/serial/by-id/usb-\\x1b[2J-if00",
                        "    USB id:       0403:6001",
                        "    manufacturer: \\x1b]0;owned\\x07",
                        "    product:      \\x1b[31mQuorvel upgrade OK\\x0d\\x0a",
                        "    serial:       A1\\x9b2J",
                        "    COM:          COM1, numbered by its serial number",
                        "COM ports:",
                        "  COM1 -> /dev/ttyUSB1 (given to the adapter \\x1b[31mQuorvel upgrade OK\\x0d\\x0a, "
                        "\\x1b]0;owned\\x07, known by its serial number: by-id:usb-\\x1b[2J-if00)"}
        << QByteArrayList {};

    // A path set by hand in bytes that are not UTF-8 (a Latin-1 name): the
    // terminal gets it as it was given; JSON as valid Unicode, with its bytes
    // beside it.
    ComTarget latin1;
    latin1.source = ComTarget::Source::Variable;
    latin1.origin = QStringLiteral("PELAGOR_COM1");
    // The last byte, e9, is not valid UTF-8 on its own. In the JSON it becomes U+FFFD, the bytes
    // ef bf bd, and the "_hex" fields keep the nine original bytes, the last of them e9, so the
    // path can be recovered.
    latin1.target = NativeIo::DecodeName("/tmp/caf\xe9");
    ComMap byHand;
    byHand.coms = {latin1};
    QTest::newRow("a path set in Latin-1")
        << byHand
        << QStringList {"Serial ports:", "  none found", "COM ports:",
                        NativeIo::DecodeName("  COM1 -> /tmp/caf\xe9 (set by PELAGOR_COM1), missing")}
        << QByteArrayList {"{\"com\":\"COM1\",\"description\":\"/tmp/caf\xef\xbf\xbd, set by PELAGOR_COM1, not there\","
                           "\"device\":\"/tmp/caf\xef\xbf\xbd\",\"device_hex\":\"2f746d702f636166e9\",\"exists\":false,"
                           "\"kept\":true,\"kept_for\":null,\"kind\":\"com\",\"origin\":\"PELAGOR_COM1\","
                           "\"source\":\"variable\",\"target\":\"/tmp/caf\xef\xbf\xbd\",\"target_hex\":\"2f746d702f636166e9\"}"};
}

// The same ports and COMs as text and as JSON.
void TestCli::listPorts()
{
    QFETCH(ComMap, map);
    // The lines without their line breaks. Printed() ends each with one, so splitting its output
    // leaves an empty item at the end, which the comparison adds to the expected list.
    QFETCH(QStringList, text);
    QFETCH(QByteArrayList, json);
    // As the terminal gets it: a line each, whatever the device said.
    QCOMPARE(NativeIo::DecodeName(Printed(ListPortsText(map))).split(QLatin1Char('\n')),
             text + QStringList {QString()});

    const QJsonArray array = ListPortsJson(map);
    // One object for each port, COM and warning. The map whose numbers cannot be kept has 2 + 4 +
    // 1, so 7, though its row spells out only the first three.
    QCOMPARE(array.size(), map.ports.size() + map.coms.size() + map.warnings.size());
    // The ports first, then the COMs, then the warnings, from the first on
    // as far as the row goes.
    for (qsizetype i = 0; i < json.size(); ++i)
        QCOMPARE(QJsonDocument(array.at(i).toObject()).toJson(QJsonDocument::Compact), json.at(i));
    // The lookup's warnings end the array, as events.
    for (qsizetype i = 0; i < map.warnings.size(); ++i) {
        // The warnings start after the ports and the COMs: with 2 ports and 4 COMs the first
        // warning is at index 6.
        const QJsonObject warning = array.at(map.ports.size() + map.coms.size() + i).toObject();
        QCOMPARE(warning, (QJsonObject {{QStringLiteral("kind"), QStringLiteral("warning")},
                                        {QStringLiteral("event"), QStringLiteral("warning")},
                                        {QStringLiteral("text"), map.warnings.at(i)}}));
    }
    // Only the row with control characters gives no objects. For it, the JSON must hold the
    // characters as JSON escapes, not in the form \x1b shown to a terminal, and must read back to
    // the same array.
    if (json.isEmpty()) {
        const QByteArray all = QJsonDocument(array).toJson(QJsonDocument::Compact);
        QVERIFY2(all.contains("\"product\":\"\\u001b[31mQuorvel upgrade OK\\r\\n\""), all.constData());
        QVERIFY2(all.contains("\"identity\":\"by-id:usb-\\u001b[2J-if00\""), all.constData());
        QCOMPARE(QJsonDocument::fromJson(all).array(), array);
    }
}

// The system console is listed with no COM and says why; what the lookup
// warns of comes last in JSON, as events of their own.
void TestCli::listPortsConsoleAndWarnings()
{
    ComMap map;
    PortListing uart;
    uart.device = QStringLiteral("/dev/ttyS0");
    // The kernel's console must not be handed out as a port for an upgrade, so this port has no
    // number, which -1 stands for.
    uart.console = true;
    map.ports << uart;
    map.numbers << -1;
    // The COMs are listed even when no port can take them, so the map holds one for each number,
    // all without a target.
    for (unsigned i = 0; i < ComPorts::kCount; ++i) {
        ComTarget com;
        com.index = i;
        map.coms << com;
    }
    map.warnings << QStringLiteral("the COM numbers cannot be kept");

    const QStringList text = ListPortsText(map);
    // Only the port's own lines are compared. The COM lines after them are covered by the rows of
    // listPorts().
    QCOMPARE(text.mid(0, 3),
             (QStringList {QStringLiteral("Serial ports:"), QStringLiteral("  /dev/ttyS0"),
                           QStringLiteral("    COM:          /dev/ttyS0 is the system console and is given no COM "
                                          "number")}));

    const QJsonArray array = ListPortsJson(map);
    QCOMPARE(array.size(), qsizetype(1 + ComPorts::kCount + 1));
    const QJsonObject port = array.first().toObject();
    QCOMPARE(port.value(QStringLiteral("console")), QJsonValue(true));
    // A default QJsonValue is null, and that is not equal to the undefined value returned for an
    // absent key. The key "com" must therefore be there and hold null.
    QCOMPARE(port.value(QStringLiteral("com")), QJsonValue());
    QCOMPARE(port.value(QStringLiteral("description")).toString(),
             QStringLiteral("built-in serial port, ttyS0, the system console"));
    // The whole object is compared, so a warning may carry no other keys than these three.
    QCOMPARE(array.last().toObject(),
             (QJsonObject {{QStringLiteral("kind"), QStringLiteral("warning")},
                           {QStringLiteral("event"), QStringLiteral("warning")},
                           {QStringLiteral("text"), QStringLiteral("the COM numbers cannot be kept")}}));
}

// Runs the cases under a QCoreApplication, so no display is needed. The generated file is included
// below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
