/*
 * Turns the arguments of pelagor-cli into a CliOptions and a CliParse that says what to do, and
 * goes back from options to a command line that can be run again. ParseCliArgs lets Qt split the
 * arguments, answers help and version, copies the plain flags and then runs a chain of checks. A
 * check fills its part of the options, or puts a message in error and returns false, which ends
 * the chain. The flags come first because later checks read them. The mode asked for then decides
 * whether a positional argument is a history count or an upgrade file.
 */
#include "cli/cliargs.h"

#include "core/imagepin.h"
#include "core/nativeio.h"
#include "core/protocol.h"
#include "core/upgradeview.h"
#include "core/serial/portnames.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// Sorts a value into one of two kinds: COM and digits becomes an index, anything else that is not
// empty is taken as a device path without a look at the file system. So "COM7" is refused rather
// than tried as a path, while "COMx" passes as one. On failure port is left as it was and error
// holds the message.
bool ParsePort(const QString &value, CliPort &port, QString &error)
{
    static const QRegularExpression comName(QStringLiteral("^COM([0-9]+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (value.isEmpty()) {
        //: An error in what pelagor-cli was given; options and COM1..COM4 stay as they are.
        error = QCoreApplication::translate("Cli", "--port wants COM1..COM4 or a device path");
        return false;
    }
    const QRegularExpressionMatch m = comName.match(value);
    if (!m.hasMatch()) {
        // The index stays 0 for a path, which is also the index of COM1. Code that tells the two
        // apart has to look at device, not at index.
        port = {0, value, {}};
        return true;
    }
    // A number too large for an int makes toInt return 0, so COM99999999999 fails the range test
    // below like COM0 does.
    const int n = m.captured(1).toInt();
    if (n < 1 || n > 4) {
        //: %1 is the COM given (COM7).
        error = QCoreApplication::translate("Cli", "%1: the ports are COM1 to COM4; give a device path for any other")
                    .arg(value);
        return false;
    }
    // COM names count from 1 and indexes from 0: "com3" gives n = 3 and index 2, with device empty
    // to mark it as a COM name.
    port = {n - 1, QString(), {}};
    return true;
}

// --forget COMn or --forget unplugged, as often as wanted.
bool ParseForget(const QStringList &values, CliOptions &options, QString &error)
{
    // The values add up: "--forget COM2 --forget unplugged" leaves index 1 in forget and sets
    // forgetUnplugged as well. The first bad value stops the loop, and what came before it stays
    // in options.
    for (const QString &value : values) {
        if (value.compare(QLatin1String("unplugged"), Qt::CaseInsensitive) == 0) {
            options.forgetUnplugged = true;
            continue;
        }
        CliPort port;
        // ParsePort accepts device paths, but only a COM number can be freed, so a path is turned
        // down here. The message below replaces whatever ParsePort wrote, since that one speaks of
        // --port.
        if (!ParsePort(value, port, error) || !port.device.isEmpty()) {
            error = QCoreApplication::translate("Cli", "--forget wants COM1..COM4 or unplugged");
            return false;
        }
        // A number given twice is kept once: COM2 and com2 both come to 1.
        if (!options.forget.contains(static_cast<unsigned>(port.index)))
            options.forget << static_cast<unsigned>(port.index);
    }
    return true;
}

} // namespace

// Tries the words first, then a bare date, then a date with a time, and returns an invalid
// QDateTime when none fits. The patterns fix the shape before Qt parses the text, so the forms
// accepted are the ones written here. Lower case at the start lets "Today" and a "T" or "Z" in
// either case match.
QDateTime ParseHistoryTime(const QString &text, const QDateTime &now)
{
    const QString word = text.trimmed().toLower();
    // The day comes from now and not from the clock, so a caller that passes a fixed moment gets
    // the same answer each time. With now at 2024-03-01 14:30, "yesterday" is the start of
    // 2024-02-29.
    const QDate today = now.date();
    if (word == QLatin1String("now"))
        return now;
    // startOfDay gives the first moment the day has in local time, which need not be 00:00 where a
    // clock change skips midnight.
    if (word == QLatin1String("today"))
        return today.startOfDay();
    if (word == QLatin1String("yesterday"))
        return today.addDays(-1).startOfDay();
    if (word == QLatin1String("tomorrow"))
        return today.addDays(1).startOfDay();
    static const QRegularExpression dateOnly(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (dateOnly.match(word).hasMatch()) {
        // The pattern checks digits, not the calendar: 2024-02-30 matches it but gives an invalid
        // date, and so an invalid time.
        const QDate date = QDate::fromString(word, Qt::ISODate);
        return date.isValid() ? date.startOfDay() : QDateTime();
    }
    // A date and a time: a space between them as well as a T.
    static const QRegularExpression dateTime(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}[t ]\\d{2}:\\d{2}(:\\d{2}(\\.\\d{1,3})?)?(z|[+-]\\d{2}(:?\\d{2})?)?$"));
    if (!dateTime.match(word).hasMatch())
        return {};
    // Upper case turns a "z" back into the "Z" of ISO 8601. The date takes positions 0 to 9, so
    // position 10 is the separator, and "2024-03-01 14:30" becomes "2024-03-01T14:30". The pattern
    // has already made sure that the text is long enough for this write.
    QString iso = word.toUpper();
    iso[10] = QLatin1Char('T');
    return QDateTime::fromString(iso, Qt::ISODateWithMs);
}

QString CliPort::Name() const
{
    // The device is asked first because a path leaves index at 0, which would otherwise name the
    // port COM1.
    return device.isEmpty() ? PortNames::ComName(static_cast<unsigned>(index)) : device;
}

qint64 CliOptions::HistoryEntries() const
{
    // A count the user gave wins over everything below, even when it equals the default:
    // "--history 20 --summary" reads 20 entries, "--history --summary" reads all. That is why a
    // flag is kept and the count is not compared with 20.
    if (historyCountGiven)
        return historyCount;
    // --ok and --failed do not lift the limit: "--history --failed" alone still asks for
    // historyCount entries.
    if (summary || historyFilter.since.isValid() || historyFilter.until.isValid())
        return UpgradeHistory::CHistoryReader::kAll;
    return historyCount;
}

int ExitStatus(UpgradeRunResult result)
{
    // There is no default label, so a compiler can warn when a new result has no case. The return
    // after the switch serves values outside the enumerators and counts them as a failure.
    switch (result) {
    case UpgradeRunResult::AllOk:
        return kExitOk;
    case UpgradeRunResult::SomeFailed:
        return kExitFailed;
    case UpgradeRunResult::NoneOpened:
        return kExitNoPort;
    case UpgradeRunResult::Interrupted:
        return kExitInterrupted;
    }
    return kExitFailed;
}

namespace {

// Leaves a word of plain characters as it is and puts single quotes round any other. The pattern
// wants at least one character, so an empty word becomes '' and still counts as an argument in the
// shell.
QString ShellWord(const QString &word)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_@%+=:,./-]+$"));
    if (plain.match(word).hasMatch())
        return word;
    QString quoted = word;
    // Nothing can be escaped inside single quotes in a POSIX shell, so each quote closes the
    // string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

// Writes the words in an order ParseCliArgs can read back: the options for the whole run, then
// each port with its unit, then the file. The ports come from the ports argument and not from
// options.ports, so a caller can name just some of them.
QString AgainCommand(const CliOptions &options, const QList<CliPort> &ports)
{
    QStringList words {QStringLiteral("pelagor-cli")};
    if (options.trace)
        words << QStringLiteral("--trace");
    if (options.quiet)
        words << QStringLiteral("-q");
    if (options.json)
        words << QStringLiteral("--json");
    if (options.noHistory)
        words << QStringLiteral("--no-history");
    if (options.noJournal)
        words << QStringLiteral("--no-journal");
    // Compared with the protocol's own tick, so the option appears just when the period differs
    // from it.
    if (options.tickMs != Protocol::TICK_MS)
        words << QStringLiteral("--tick-ms") << QString::number(options.tickMs);
    // The image stays pinned: the same command must refuse any other file.
    if (!options.sha256.isEmpty())
        words << QStringLiteral("--sha256") << options.sha256;
    if (options.bell)
        words << QStringLiteral("--bell");
    // A value that starts like an option is given joined to its long name.
    const auto option = [&words](const QString &flag, const QString &name, const QString &value) {
        // The joined form is quoted as one word: the station "-a b" gives '--station=-a b', and
        // the shell hands it on as a single argument. Both texts go into one arg call, which fills
        // them in together, so a "%1" inside the value is not replaced in turn.
        if (value.startsWith(QLatin1Char('-')))
            words << ShellWord(QStringLiteral("--%1=%2").arg(name, value));
        else
            words << flag << ShellWord(value);
    };
    if (!options.station.isEmpty())
        option(QStringLiteral("--station"), QStringLiteral("station"), options.station);
    if (!options.operatorName.isEmpty())
        option(QStringLiteral("--operator"), QStringLiteral("operator"), options.operatorName);
    // The unit has to follow its own -p at once, as CheckCliPorts gives a --unit to the last port
    // named before it. Grouping all ports ahead of all units would put the labels on the wrong
    // port.
    for (const CliPort &port : ports) {
        option(QStringLiteral("-p"), QStringLiteral("port"), port.Name());
        if (!port.unit.isEmpty())
            option(QStringLiteral("--unit"), QStringLiteral("unit"), port.unit);
    }
    // After "--" the parser takes every word as positional, so a file name such as -new.img is not
    // read as options. For the same reason the file has to be the last word.
    if (options.file.startsWith(QLatin1Char('-')))
        words << QStringLiteral("--");
    words << ShellWord(options.file);
    return words.join(QLatin1Char(' '));
}

// Joins the translated parts in the order they are printed; each part brings its own line ends.
// The numbers in the text are typed in, not taken from the code: a change to kMaxTickMs, to the
// defaults in CliOptions, to the exit statuses or to an option's name has to be made here too.
QString CliUsage()
{
    // A text for each part, so that a translator sees one option at a time.
    // Option names, COM1..COM4, FILE.img, PORT, N, PELAGOR_COMn, Ports/COMn
    // and exit statuses stay as they are.
    //: pelagor-cli --help, its first lines: keep the command lines as
    //: they are, except the words in capitals (FILE, PORT, N, TIME) if wanted.
    return QCoreApplication::translate("Cli", "usage: pelagor-cli [options] FILE.img\n"
                                              "       pelagor-cli --inspect FILE.img\n"
                                              "       pelagor-cli --history [N] [--since TIME] [--until TIME] "
                                              "[--ok|--failed] [--csv|--summary]\n")
        + QCoreApplication::translate("Cli", "Upgrades Quorvel devices from FILE.img over serial ports, one device on "
                                             "each port, all at once.\n")
        //: An option in pelagor-cli --help: the option as it is, its words
        //: from the 21st column, lines after the first indented to it; at
        //: most about 100 characters a line.
        + QCoreApplication::translate("Cli", "  -p, --port PORT   COM1..COM4 (as the wizard has them) or a device "
                                             "path (default COM1);\n"
                                             "                    give it again for each further device\n")
        + QCoreApplication::translate("Cli", "  --list-ports      list the serial ports (node, by-id and by-path "
                                             "names, USB ids, maker,\n"
                                             "                    product, serial number, COM number) and where "
                                             "COM1..COM4 lead and\n"
                                             "                    why, then exit; with --json as one JSON array\n")
        + QCoreApplication::translate("Cli", "  --forget COMn     free the COM number of a port that is not plugged "
                                             "in, then say where\n"
                                             "                    COM1..COM4 lead; --forget unplugged frees every "
                                             "such number\n")
        + QCoreApplication::translate("Cli", "  --trace           every frame sent and every byte received, in hex, "
                                             "on stderr\n")
        + QCoreApplication::translate("Cli", "  -q, --quiet       print only the final line (with several ports, the "
                                             "summary too)\n")
        + QCoreApplication::translate("Cli", "  --json            JSON Lines on stdout instead of the text: start, "
                                             "status, progress,\n"
                                             "                    warning, interrupted, result and summary events\n")
        + QCoreApplication::translate("Cli", "  --unit LABEL      the unit on the port given just before (with no -p, "
                                             "on COM1): its label\n"
                                             "                    or serial number, for the record\n")
        + QCoreApplication::translate("Cli", "  --station NAME    the bench's name for the record (default: the "
                                             "setting Bench/Station)\n")
        + QCoreApplication::translate("Cli", "  --operator NAME   who runs the bench, for the record\n")
        + QCoreApplication::translate("Cli", "  --no-history      do not add this upgrade to the upgrade history\n")
        + QCoreApplication::translate("Cli", "  --no-journal      do not send this upgrade's record to the system "
                                             "journal\n")
        + QCoreApplication::translate("Cli", "  --history [N]     print the last N entries of the upgrade history "
                                             "(default 20), then exit;\n"
                                             "                    with --since or --until, or --summary, every entry "
                                             "unless N is given\n")
        + QCoreApplication::translate("Cli", "  --since TIME      --history from TIME on (today, yesterday, "
                                             "2024-03-01, 2024-03-01 14:30)\n")
        + QCoreApplication::translate("Cli", "  --until TIME      --history up to TIME\n")
        + QCoreApplication::translate("Cli", "  --ok              --history of the upgrades that went well\n")
        + QCoreApplication::translate("Cli", "  --failed          --history of those that failed, blocks written or "
                                             "untouched\n")
        + QCoreApplication::translate("Cli", "  --csv             --history as CSV, for a spreadsheet\n")
        + QCoreApplication::translate("Cli", "  --summary         --history as a summary per image: OK, failed after "
                                             "blocks were written,\n"
                                             "                    failed with nothing written (untouched), and the "
                                             "times\n")
        + QCoreApplication::translate("Cli", "  --inspect         print what FILE.img would send (size, handshake "
                                             "byte, SHA-256s) and\n"
                                             "                    warn where it does not look like an upgrade file; "
                                             "sends nothing\n")
        + QCoreApplication::translate("Cli", "  --sha256 HEX      refuse FILE.img unless its SHA-256, of the whole "
                                             "file as sha256sum\n"
                                             "                    prints it, is HEX; FILE.img.sha256 beside it, when "
                                             "there is one, is\n"
                                             "                    checked the same way; a refused file opens no port "
                                             "(exit status 3)\n")
        + QCoreApplication::translate("Cli", "  --repeat          unit after unit: once a unit's upgrade has ended, "
                                             "each port waits for\n"
                                             "                    the next unit's start byte, for as long as it "
                                             "takes, until Ctrl+C\n")
        + QCoreApplication::translate("Cli", "  --bell            ring the terminal's bell at each result\n")
        + QCoreApplication::translate("Cli", "  --tick-ms N       tick period in milliseconds, 0..1000 (default 10); "
                                             "every wait scales with it;\n"
                                             "                    0 runs the ticks back to back, for tests\n")
        + QCoreApplication::translate("Cli", "  -h, --help        this text\n")
        + QCoreApplication::translate("Cli", "  -V, --version     the program's version\n")
        //: pelagor-cli --help, after the options.
        + QCoreApplication::translate("Cli", "COM numbers: every serial port gets the lowest free one of COM1..COM4 "
                                             "when it is first seen\n"
                                             "(built-in ports first, then USB adapters by socket), and keeps it, "
                                             "plugged in or not, until\n"
                                             "you forget it; an adapter is known by its serial number, or without one "
                                             "by its socket.\n"
                                             "While all four are held, a new port gets none.\n"
                                             "PELAGOR_COMn, else the setting Ports/COMn, names a device node for COMn "
                                             "instead.\n"
                                             "A COM that leads to no port fails at once (exit status 4).\n")
        //: pelagor-cli --help, its last lines: what each exit status means.
        + QCoreApplication::translate("Cli", "exit status: 0 upgrade OK (on every port), 1 upgrade failed (on any "
                                             "port), 2 usage error,\n"
                                             "3 upgrade file cannot be opened or is not the one pinned, 4 port "
                                             "unavailable (not a single\n"
                                             "port could be opened), 130 interrupted (with --repeat, how it ends: "
                                             "whatever the units'\n"
                                             "results, which the summary counts)\n");
}

namespace {

// The options pelagor-cli declares, kept to ask the parser about them.
struct CliOptionSet {
    QCommandLineOption help {QStringList {QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version {QStringList {QStringLiteral("V"), QStringLiteral("version")}};
    // An option with a value name, here PORT, takes a value; one without is a plain flag. The
    // descriptions are left empty because CliUsage holds the help text.
    QCommandLineOption port {QStringList {QStringLiteral("p"), QStringLiteral("port")}, {}, QStringLiteral("PORT")};
    QCommandLineOption list {QStringLiteral("list-ports")};
    QCommandLineOption trace {QStringLiteral("trace")};
    QCommandLineOption quiet {QStringList {QStringLiteral("q"), QStringLiteral("quiet")}};
    QCommandLineOption json {QStringLiteral("json")};
    QCommandLineOption noHistory {QStringLiteral("no-history")};
    // No value name, although the user may write a number after it: "--history 5" reaches the
    // parser as a flag and the positional argument 5, which CheckCliHistory picks up. With a value
    // name, a bare --history would be an error.
    QCommandLineOption history {QStringLiteral("history")};
    QCommandLineOption inspect {QStringLiteral("inspect")};
    QCommandLineOption tick {QStringLiteral("tick-ms"), {}, QStringLiteral("N")};
    QCommandLineOption sha256 {QStringLiteral("sha256"), {}, QStringLiteral("HEX")};
    QCommandLineOption repeat {QStringLiteral("repeat")};
    QCommandLineOption bell {QStringLiteral("bell")};
    QCommandLineOption unit {QStringLiteral("unit"), {}, QStringLiteral("LABEL")};
    QCommandLineOption station {QStringLiteral("station"), {}, QStringLiteral("NAME")};
    QCommandLineOption operatorName {QStringLiteral("operator"), {}, QStringLiteral("NAME")};
    QCommandLineOption noJournal {QStringLiteral("no-journal")};
    QCommandLineOption since {QStringLiteral("since"), {}, QStringLiteral("TIME")};
    QCommandLineOption until {QStringLiteral("until"), {}, QStringLiteral("TIME")};
    QCommandLineOption ok {QStringLiteral("ok")};
    QCommandLineOption failed {QStringLiteral("failed")};
    QCommandLineOption csv {QStringLiteral("csv")};
    QCommandLineOption summary {QStringLiteral("summary")};
    QCommandLineOption forget {QStringLiteral("forget"), {}, QStringLiteral("COM")};
};

// Registers the options and returns the set, whose members are then used to ask the parser about
// them. A new option needs a member in CliOptionSet and a place in this list; without the second,
// parse refuses it as unknown.
CliOptionSet DeclareCliOptions(QCommandLineParser &parser)
{
    CliOptionSet set;
    parser.addOptions({set.help, set.version, set.port, set.list, set.trace, set.quiet, set.json, set.noHistory,
                       set.history, set.inspect, set.tick, set.forget, set.unit, set.station, set.operatorName,
                       set.noJournal, set.since, set.until, set.ok, set.failed, set.csv, set.summary, set.sha256,
                       set.repeat, set.bell});
    return set;
}

bool CheckCliTick(const QCommandLineParser &parser, const CliOptionSet &set, CliOptions &options, QString &error)
{
    // Without the option, tickMs keeps the default it has in CliOptions.
    if (!parser.isSet(set.tick))
        return true;
    bool ok = false;
    const QString text = parser.value(set.tick);
    options.tickMs = text.toInt(&ok);
    // toInt reads "+5" as 5, so the leading plus has a test of its own. Both ends of the range are
    // allowed: 0 and kMaxTickMs pass, -1 and 1001 do not. On failure tickMs may already hold the
    // bad number, so options must not be used after an error.
    if (!ok || options.tickMs < 0 || options.tickMs > kMaxTickMs || text.startsWith(QLatin1Char('+'))) {
        error = QCoreApplication::translate("Cli", "--tick-ms wants a whole number of milliseconds, 0 to %1")
                    .arg(kMaxTickMs);
        return false;
    }
    return true;
}

bool CheckCliBench(const QCommandLineParser &parser, const CliOptionSet &set, CliOptions &options, QString &error)
{
    // One label is one unit: unit after unit, a port takes many.
    if (options.repeat && parser.isSet(set.unit)) {
        error = QCoreApplication::translate(
            "Cli",
            "--unit names one unit, and --repeat upgrades one after another on each port: "
            "leave --unit out");
        return false;
    }
    if (!parser.isSet(set.sha256))
        return true;
    const QStringList given = parser.values(set.sha256);
    options.sha256 = ImagePin::ParseSum(given.first());
    // ParseSum answers with an empty text when it cannot read the sum. An empty sha256 elsewhere
    // means that no sum was asked for, so letting it through would silently drop the pin. A second
    // --sha256 is refused even when it repeats the first.
    if (options.sha256.isEmpty() || given.size() > 1) {
        error = QCoreApplication::translate(
            "Cli",
            "--sha256 wants the upgrade file's SHA-256 once: 64 hex digits, as sha256sum prints "
            "them");
        return false;
    }
    return true;
}

bool CheckCliPorts(const QCommandLineParser &parser, const CliOptionSet &set, CliOptions &options, QString &error)
{
    if (parser.isSet(set.port)) {
        // The list starts with a default port, COM1. It has to go before the given ones are added,
        // or "-p COM2" would run on both.
        options.ports.clear();
        for (const QString &value : parser.values(set.port)) {
            CliPort chosen;
            if (!ParsePort(value, chosen, error))
                return false;
            options.ports << chosen;
        }
    }
    // Each --unit names the unit on the port given just before it: the
    // parser lists the options in the order given, once for each time.
    const QStringList units = parser.values(set.unit);
    // Counts the ports seen so far, as an index into options.ports. With -p given it starts before
    // the first one, so a --unit ahead of any -p is caught; without -p it starts on the default
    // COM1.
    qsizetype port = parser.isSet(set.port) ? -1 : 0;
    qsizetype unit = 0;
    // optionNames gives the names in order but not the values, so the walk keeps one counter for
    // ports and one for units. For "-p COM2 --unit A -p COM3 --unit B", port goes from -1 to 0, A
    // lands on COM2, port goes to 1, and B lands on COM3.
    for (const QString &name : parser.optionNames()) {
        // The parser reports the name as it was typed, "p" or "port", so the test is against all
        // names of the option.
        if (set.port.names().contains(name)) {
            ++port;
            continue;
        }
        if (!set.unit.names().contains(name))
            continue;
        const QString label = units.value(unit++).trimmed();
        if (port < 0) {
            error = QCoreApplication::translate("Cli", "--unit goes after the -p of the port its unit is on");
            return false;
        }
        if (label.isEmpty()) {
            error = QCoreApplication::translate("Cli", "--unit wants the unit's label or serial number");
            return false;
        }
        // The index is in range: ports got one entry for each -p value above, and port went up
        // once for each -p, or is 0 for the default entry.
        CliPort &named = options.ports[port];
        // Blank labels were refused just above, so a unit that is not empty can only come from an
        // earlier --unit on this port.
        if (!named.unit.isEmpty()) {
            //: %1 is a port; %2 and %3 the two units given for it.
            error = QCoreApplication::translate("Cli", "%1 has two units (%2 and %3); give one --unit after each -p")
                        .arg(named.Name(), named.unit, label);
            return false;
        }
        named.unit = label;
    }
    return true;
}

// Who and where: names for the record, not empty when given.
bool CheckCliRecord(const QCommandLineParser &parser, const CliOptionSet &set, CliOptions &options, QString &error)
{
    options.noJournal = parser.isSet(set.noJournal);
    options.station = parser.value(set.station).trimmed();
    options.operatorName = parser.value(set.operatorName).trimmed();
    // An option that was not given also yields an empty value, so isSet is needed to tell a blank
    // name, which is an error, from none at all, which is fine.
    if ((parser.isSet(set.station) && options.station.isEmpty())
        || (parser.isSet(set.operatorName) && options.operatorName.isEmpty())) {
        error = QCoreApplication::translate("Cli", "--station and --operator want a name");
        return false;
    }
    return true;
}

// What --history reads and how it shows it.
bool CheckCliHistoryFilter(const QCommandLineParser &parser, const CliOptionSet &set, CliOptions &options,
                           QString &error)
{
    // Options that make sense just when the history is read. They are refused without --history,
    // so "--failed new.img" does not start an upgrade with the filter ignored.
    const QList<const QCommandLineOption *> reading {&set.since, &set.until, &set.ok, &set.failed, &set.csv,
                                                     &set.summary};
    const bool history = parser.isSet(set.history);
    for (const QCommandLineOption *option : reading) {
        if (!history && parser.isSet(*option)) {
            error = QCoreApplication::translate(
                "Cli", "--since, --until, --ok, --failed, --csv and --summary go with --history");
            return false;
        }
    }
    // The reverse case: these three go into the record of an upgrade, and reading the history
    // writes none.
    if (history && (parser.isSet(set.unit) || parser.isSet(set.station) || parser.isSet(set.operatorName))) {
        error = QCoreApplication::translate("Cli", "--unit, --station and --operator go with an upgrade");
        return false;
    }
    UpgradeHistory::Filter &filter = options.historyFilter;
    // Each pair ties an option to the field it fills, so both share the parsing and the message.
    // The option's own name goes into the message, which gives "--since" or "--until".
    for (const auto &[option, time] : {std::pair {&set.since, &filter.since}, std::pair {&set.until, &filter.until}}) {
        if (!parser.isSet(*option))
            continue;
        *time = ParseHistoryTime(parser.value(*option));
        if (!time->isValid()) {
            //: %1 is since or until; today, yesterday, now and the dates' forms
            //: are what the option takes: keep them.
            error = QCoreApplication::translate(
                        "Cli",
                        "--%1 wants a time: today, yesterday, now, a date (2024-03-01) or a date and "
                        "time (2024-03-01 14:30)")
                        .arg(option->names().first());
            return false;
        }
    }
    if (parser.isSet(set.ok) && parser.isSet(set.failed)) {
        error = QCoreApplication::translate("Cli", "--ok and --failed go alone");
        return false;
    }
    // With neither --ok nor --failed, results keeps the default of the filter.
    if (parser.isSet(set.ok))
        filter.results = UpgradeHistory::Filter::Results::Ok;
    if (parser.isSet(set.failed))
        filter.results = UpgradeHistory::Filter::Results::Failed;
    options.csv = parser.isSet(set.csv);
    options.summary = parser.isSet(set.summary);
    // options.json was set by ParseCliArgs before this check. --summary is not part of the test,
    // as it goes with either format.
    if (options.csv && options.json) {
        error = QCoreApplication::translate("Cli", "--csv and --json go alone");
        return false;
    }
    return true;
}

// --history [N]: at most one number of entries.
CliParse CheckCliHistory(const QStringList &positional, CliOptions &options, QString &error)
{
    if (positional.size() > 1) {
        error = QCoreApplication::translate("Cli", "--history takes one number of entries at most");
        return CliParse::Error;
    }
    if (!positional.isEmpty()) {
        bool ok = false;
        options.historyCountGiven = true;
        options.historyCount = positional.first().toInt(&ok);
        // "abc", "0" and "+5" are all refused here; the plus needs its own test because toInt
        // accepts it.
        if (!ok || options.historyCount < 1 || positional.first().startsWith(QLatin1Char('+'))) {
            error = QCoreApplication::translate("Cli", "--history wants a number of entries, 1 or more");
            return CliParse::Error;
        }
    }
    return CliParse::History;
}

// What is left for an upgrade or --inspect: exactly one upgrade file.
bool CheckCliFile(const QStringList &positional, CliOptions &options, QString &error)
{
    if (positional.isEmpty()) {
        error = QCoreApplication::translate("Cli", "no upgrade file given");
        return false;
    }
    if (positional.size() > 1) {
        // The plural form of the message is chosen by an int, while size() returns a wider type.
        const int given = static_cast<int>(positional.size());
        //: %n upgrade files were given.
        error = QCoreApplication::translate("Cli", "one upgrade file at a time (got %n)", nullptr, given);
        return false;
    }
    options.file = positional.first();
    return true;
}

} // namespace

// Writes over what options already holds and does not reset it: values without an option keep what
// they had, and forget is added to. Pass a freshly made CliOptions. After Error, error has the
// message and options may be half filled.
CliParse ParseCliArgs(const QStringList &arguments, CliOptions &options, QString &error)
{
    QCommandLineParser parser;
    const CliOptionSet set = DeclareCliOptions(parser);
    // parse reports a failure through its result, where process would print and exit by itself, so
    // the caller keeps control of output and exit status.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return CliParse::Error;
    }
    // Help and version come ahead of the checks, so "--help --tick-ms abc" still shows the help.
    // An option the parser does not know has already failed above.
    if (parser.isSet(set.help))
        return CliParse::Help;
    if (parser.isSet(set.version))
        return CliParse::Version;

    options.trace = parser.isSet(set.trace);
    options.quiet = parser.isSet(set.quiet);
    options.json = parser.isSet(set.json);
    options.noHistory = parser.isSet(set.noHistory);
    options.repeat = parser.isSet(set.repeat);
    options.bell = parser.isSet(set.bell);
    // The chain stops at the first check that fails, so error holds the message of that one and no
    // later check overwrites it.
    if (!CheckCliTick(parser, set, options, error) || !CheckCliPorts(parser, set, options, error)
        || !CheckCliRecord(parser, set, options, error) || !CheckCliHistoryFilter(parser, set, options, error)
        || !CheckCliBench(parser, set, options, error))
        return CliParse::Error;

    // Counts the modes asked for; none means an upgrade. More than one is refused, so the order of
    // the tests below does not decide between them.
    const int modes = int(parser.isSet(set.list)) + int(parser.isSet(set.history)) + int(parser.isSet(set.inspect))
        + int(parser.isSet(set.forget));
    if (modes > 1) {
        error = QCoreApplication::translate("Cli", "--list-ports, --history, --inspect and --forget each go alone");
        return CliParse::Error;
    }
    if (parser.isSet(set.list))
        return CliParse::ListPorts;
    if (parser.isSet(set.forget))
        return ParseForget(parser.values(set.forget), options, error) ? CliParse::Forget : CliParse::Error;
    if (parser.isSet(set.history))
        return CheckCliHistory(parser.positionalArguments(), options, error);
    if (!CheckCliFile(parser.positionalArguments(), options, error))
        return CliParse::Error;
    // An inspection and an upgrade take the same arguments and passed the same checks; just the
    // mode returned differs.
    return parser.isSet(set.inspect) ? CliParse::Inspect : CliParse::Run;
}
