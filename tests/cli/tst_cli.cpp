// The command line's parsing and the texts it shows, without a port.

#include "cli/cliargs.h"
#include "core/multiupgrade.h"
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

Q_DECLARE_METATYPE(ComMap)

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void parseRun_data();
    void parseRun();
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
    void historyTable();
    void historyShownSafe_data();
    void historyShownSafe();
    void listPorts_data();
    void listPorts();
    void listPortsConsoleAndWarnings();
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

// Several ports, the output modes and the two commands that send nothing.
void TestCli::parseRun_data()
{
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
    QTest::newRow("three ports in order") << QStringList {"-p", "/dev/ttyUSB1", "--port", "com2", "-p", "/dev/b", "a.img"}
                                          << run << QStringList {"/dev/ttyUSB1", "COM2", "/dev/b"} << false << false << 20;
    QTest::newRow("one bad port among several") << QStringList {"-p", "/dev/a", "-p", "COM7", "a.img"} << err
                                                << QStringList {} << false << false << 20;
    QTest::newRow("json, no history") << QStringList {"--json", "--no-history", "a.img"} << run
                                      << QStringList {"COM1"} << true << true << 20;
    QTest::newRow("history") << QStringList {"--history"} << history << QStringList {"COM1"} << false << false << 20;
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
    QVERIFY2(int(got) == result, qPrintable(error));
    if (got == CliParse::Error)
        return;
    QStringList names;
    for (const CliPort &port : std::as_const(options.ports))
        names << port.Name();
    QCOMPARE(names, ports);
    QCOMPARE(options.json, json);
    QCOMPARE(options.noHistory, noHistory);
    QCOMPARE(options.historyCount, historyCount);
}

void TestCli::parseForget_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<unsigned>>("coms");
    QTest::addColumn<bool>("unplugged");
    QTest::newRow("one") << QStringList {"--forget", "COM2"} << true << QList<unsigned> {1} << false;
    QTest::newRow("several, unplugged too")
        << QStringList {"--forget", "com4", "--forget", "Unplugged", "--forget", "COM1", "--forget", "COM4"} << true
        << QList<unsigned> {3, 0} << true;
    QTest::newRow("past COM4") << QStringList {"--forget", "COM5"} << false << QList<unsigned> {} << false;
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

    QTest::newRow("distinct") << QStringList {"@/node", "@/other", "@/missing"} << "";
    QTest::newRow("the same path twice") << QStringList {"@/node", "@/other", "@/node"} << "@/node is named twice";
    QTest::newRow("a symlink to a given port") << QStringList {"@/node", "@/link"}
                                               << "@/node and @/link are the same device (@/node)";
    QTest::newRow("COM3 pointing at a given port") << QStringList {"COM3", "@/link"} << "COM3 and @/link";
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
    const auto expand = [&dir](QString text) {
        return text.replace(QStringLiteral("@name"), QFileInfo(dir.path()).fileName())
            .replace(QLatin1Char('@'), dir.path());
    };
    for (const char *name : {"node", "other"}) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("node")), dir.filePath(QStringLiteral("link"))));
    qputenv("PELAGOR_COM3", QFile::encodeName(dir.filePath(QStringLiteral("node"))));

    QList<UpgradeJob> chosen;
    for (const QString &port : std::as_const(ports)) {
        UpgradeJob job;
        job.port = port == QLatin1String("COM3") ? 2 : 0;
        job.device = port == QLatin1String("COM3") ? QString() : expand(port);
        chosen << job;
    }
    const QString got = RunPorts::LookUp(chosen).SameDevice();
    qunsetenv("PELAGOR_COM3");
    if (error.isEmpty())
        QVERIFY2(got.isEmpty(), qPrintable(got));
    else
        QVERIFY2(got.contains(expand(error)), qPrintable(got));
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
    QTest::addColumn<QString>("group");    // of the device node, mode 0660
    QTest::addColumn<QString>("holder");   // the program that holds it, pid 4242
    QTest::addColumn<QString>("lockFile"); // a lock file that holds it, no program named
    QTest::addColumn<QString>("expected");
    QTest::newRow("permission, dialout") << int(PortFailure::PermissionDenied) << "dialout" << "" << ""
                                         << "sudo adduser $USER dialout";
    QTest::newRow("permission, root-owned") << int(PortFailure::PermissionDenied) << "root" << "" << ""
                                            << "only its owner, root, and the group root may read and write";
    QTest::newRow("missing") << int(PortFailure::Missing) << "" << "" << "" << "no such device (why)";
    QTest::newRow("busy") << int(PortFailure::Busy) << "" << "" << "" << "in use (why)";
    QTest::newRow("busy, holder named") << int(PortFailure::Busy) << "" << "pelagor-cli" << ""
                                        << "in use by pelagor-cli (pid 4242); let it finish or end it, then try again";
    QTest::newRow("busy, brltty and its fix") << int(PortFailure::Busy) << "" << "brltty" << ""
                                              << "in use by brltty (pid 4242); let it finish or end it, then try "
                                                 "again\nbrltty takes USB serial adapters for braille displays: "
                                                 "sudo apt-get remove brltty";
    // Any user can name a process so; the terminal must show it, not obey it.
    QTest::newRow("busy, holder named with control characters")
        << int(PortFailure::Busy) << "" << "\x1b]0;owned\x07\x1b[2J\x1b[31mQuorvel upgrade OK" << ""
        << "in use by \\x1b]0;owned\\x07\\x1b[2J\\x1b[31mQuorvel upgrade OK (pid 4242); let it finish";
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
    if (!holder.isEmpty())
        holders << PortHolder {4242, holder};
    PortStatus status {PortFailure(failure), QStringLiteral("why"), holders};
    status.lockFile = lockFile;
    const UserText::NodeAccess access {true, QStringLiteral("root"), group, 0660};
    const QString text = UserText::PortFailure(status, QStringLiteral("COM2 (/dev/ttyUSB0)"), access);
    QVERIFY2(text.startsWith(QStringLiteral("COM2 (/dev/ttyUSB0): ")), qPrintable(text));
    QVERIFY2(text.contains(expected), qPrintable(text));
    for (const QChar c : text)
        QVERIFY2(c == QLatin1Char('\n') || (c.unicode() >= 0x20 && c.unicode() != 0x7f), qPrintable(text));
}

void TestCli::permissionAdvice_data()
{
    // The node's owner, group and mode (no owner: it could not be looked
    // at); where the user stands with its group; what is said after
    // "permission denied; ".
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("group");
    QTest::addColumn<uint>("mode");
    QTest::addColumn<int>("standing");
    QTest::addColumn<QString>("said");

    const int notMember = int(UserText::GroupStanding::NotMember);
    const int joined = int(UserText::GroupStanding::JoinedSinceLogin);
    const int member = int(UserText::GroupStanding::Member);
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
    QTest::newRow("a terminal, its group may only write")
        << "alice" << "tty" << 0620u << notMember
        << "only its owner, alice, may read and write the device (mode 0620)";
    QTest::newRow("group may only read, joined since this login")
        << "root" << "dialout" << 0640u << joined << "only its owner, root, may read and write the device (mode 0640)";
    QTest::newRow("root's group") << "root" << "root" << 0660u << notMember
                                  << "only its owner, root, and the group root may read and write the device "
                                     "(mode 0660)";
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

    const UserText::NodeAccess access {!owner.isEmpty(), owner, group, mode};
    QCOMPARE(UserText::PermissionDenied(QStringLiteral("/dev/ttyUSB0"), access,
                                            UserText::GroupStanding(standing)),
             QStringLiteral("/dev/ttyUSB0: permission denied; ") + said);
}

void TestCli::table()
{
    const QStringList lines = FormatTable({{"port", "result", "cause"},
                                           {"/dev/ttyUSB10", "OK", "all"},
                                           {"COM1", "failed", "no acknowledgement"}});
    QCOMPARE(lines, (QStringList {"port           result  cause",
                                  "/dev/ttyUSB10  OK      all",
                                  "COM1           failed  no acknowledgement"}));
}

void TestCli::runResult()
{
    QCOMPARE(UserText::RunResult(4, {}), QStringLiteral("Quorvel upgrade OK on all 4 devices"));
    QCOMPARE(UserText::RunResult(4, {"/dev/ttyUSB1", "COM3"}),
             QStringLiteral("Quorvel upgrade failed on 2 of 4 devices: /dev/ttyUSB1, COM3"));
}

void TestCli::historyTable()
{
    const QJsonObject entry {{"time", "2024-03-01T12:00:05.250Z"}, {"program", "pelagor"}, {"port", "COM2"},
                             {"device", "/dev/ttyUSB0"}, {"file", "/srv/images/v2.img"},
                             {"sha256", QString(64, QLatin1Char('b'))}, {"handshake", "3A"}, {"ok", false},
                             {"cause", "no-block-ack"}, {"blocks", 7}, {"seconds", 104.56}};
    const QStringList lines = FormatHistory({entry});
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.first().startsWith(QStringLiteral("time (UTC)")));
    const QStringList cells = lines.last().split(QRegularExpression(QStringLiteral("\\s{2,}")));
    QCOMPARE(cells, (QStringList {"2024-03-01 12:00:05", "pelagor", "COM2", "/dev/ttyUSB0", "v2.img", "bbbbbbbbbbbb",
                                  "3A", "failed", "no-block-ack", "7", "104.6"}));
}

void TestCli::historyShownSafe_data()
{
    QTest::addColumn<bool>("json");
    QTest::newRow("table") << false;
    QTest::newRow("JSON") << true;
}

// Names recorded in the history (a file name, a port's path, as anyone may
// choose them) reach the terminal as text it shows, never obeys; JSON keeps
// them exact.
void TestCli::historyShownSafe()
{
    QFETCH(bool, json);
    QTemporaryDir state;
    QVERIFY(state.isValid());
    const QByteArray oldState = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", QFile::encodeName(state.path()));
    const auto restore = qScopeGuard([&] { qputenv("XDG_STATE_HOME", oldState); });

    UpgradeHistory::Entry entry;
    entry.time = QDateTime::currentDateTimeUtc();
    entry.program = QStringLiteral("pelagor-cli");
    entry.port = QStringLiteral("/tmp/port\x1b[2J");
    entry.device = entry.port;
    entry.file = QStringLiteral("/srv/\x1b]0;owned\a\u009b2J.img");
    QString error;
    QVERIFY2(UpgradeHistory::Append(UpgradeHistory::DefaultPath(), entry, &error), qPrintable(error));

    CliOptions options;
    options.json = json;
    std::FILE *out = std::tmpfile();
    std::FILE *err = std::tmpfile();
    QVERIFY(out && err);
    const auto close = qScopeGuard([&] {
        std::fclose(out);
        std::fclose(err);
    });
    QCOMPARE(PrintHistory(options, out, err), 0);
    QFile printed;
    QVERIFY(printed.open(out, QIODevice::ReadOnly));
    QVERIFY(printed.seek(0));
    const QByteArray text = printed.readAll();
    QVERIFY2(!text.contains('\x1b') && !text.contains('\a') && !text.contains("\xc2\x9b"), text.constData());
    if (json) {
        const QJsonObject shown = QJsonDocument::fromJson(text).object();
        QCOMPARE(shown.value(QStringLiteral("file")).toString(), entry.file);
        QCOMPARE(shown.value(QStringLiteral("port")).toString(), entry.port);
    } else {
        QVERIFY2(text.contains("\\x1b]0;owned\\x07\\x9b2J.img"), text.constData());
        QVERIFY2(text.contains("/tmp/port\\x1b[2J"), text.constData());
    }
}

namespace {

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
    QTest::addColumn<QByteArrayList>("json"); // the objects, compact

    const PortListing usb = Ft232r();
    PortListing uart;
    uart.device = QStringLiteral("/dev/ttyS0");
    // A USB id with a leading zero keeps its four digits.
    PortListing cdc;
    cdc.device = QStringLiteral("/dev/ttyACM0");
    cdc.vendorId = 0x2e8a;
    cdc.productId = 0x000a;

    ComMap empty;
    for (unsigned i = 0; i < 4; ++i) {
        ComTarget none;
        none.index = i;
        empty.coms << none;
    }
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
    com3.source = ComTarget::Source::Variable;
    com3.origin = QStringLiteral("PELAGOR_COM3");
    com3.target = QStringLiteral("/dev/null");
    com3.exists = true;
    ComTarget com4;
    com4.index = 3;
    com4.source = ComTarget::Source::Setting;
    com4.origin = QStringLiteral("Ports/COM4");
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
    half.complete = false;
    ComMap unkept = empty;
    unkept.ports = {usb, half};
    unkept.coms[0] = com1;
    unkept.numbers = {0, -1};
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
}

// The same ports and COMs as text and as JSON.
void TestCli::listPorts()
{
    QFETCH(ComMap, map);
    QFETCH(QStringList, text);
    QFETCH(QByteArrayList, json);
    QCOMPARE(ListPortsText(map), text);

    const QJsonArray array = ListPortsJson(map);
    QCOMPARE(array.size(), map.ports.size() + map.coms.size() + map.warnings.size());
    // The ports first, then the COMs, then the warnings, from the first on
    // as far as the row goes.
    for (qsizetype i = 0; i < json.size(); ++i)
        QCOMPARE(QJsonDocument(array.at(i).toObject()).toJson(QJsonDocument::Compact), json.at(i));
    // The lookup's warnings end the array, as events.
    for (qsizetype i = 0; i < map.warnings.size(); ++i) {
        const QJsonObject warning = array.at(map.ports.size() + map.coms.size() + i).toObject();
        QCOMPARE(warning, (QJsonObject {{QStringLiteral("kind"), QStringLiteral("warning")},
                                        {QStringLiteral("event"), QStringLiteral("warning")},
                                        {QStringLiteral("text"), map.warnings.at(i)}}));
    }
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
    uart.console = true;
    map.ports << uart;
    map.numbers << -1;
    for (unsigned i = 0; i < ComPorts::kCount; ++i) {
        ComTarget com;
        com.index = i;
        map.coms << com;
    }
    map.warnings << QStringLiteral("the COM numbers cannot be kept");

    const QStringList text = ListPortsText(map);
    QCOMPARE(text.mid(0, 3), (QStringList {QStringLiteral("Serial ports:"), QStringLiteral("  /dev/ttyS0"),
                                           QStringLiteral("    COM:          none: it is the system console")}));

    const QJsonArray array = ListPortsJson(map);
    QCOMPARE(array.size(), qsizetype(1 + ComPorts::kCount + 1));
    const QJsonObject port = array.first().toObject();
    QCOMPARE(port.value(QStringLiteral("console")), QJsonValue(true));
    QCOMPARE(port.value(QStringLiteral("com")), QJsonValue());
    QCOMPARE(port.value(QStringLiteral("description")).toString(),
             QStringLiteral("built-in serial port, ttyS0, the system console"));
    QCOMPARE(array.last().toObject(),
             (QJsonObject {{QStringLiteral("kind"), QStringLiteral("warning")},
                           {QStringLiteral("event"), QStringLiteral("warning")},
                           {QStringLiteral("text"), QStringLiteral("the COM numbers cannot be kept")}}));
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
