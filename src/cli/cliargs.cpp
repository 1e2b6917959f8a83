#include "cli/cliargs.h"

#include "core/nativeio.h"
#include "core/upgradeview.h"
#include "core/serial/portnames.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace {

bool ParsePort(const QString &value, CliPort &port, QString &error)
{
    static const QRegularExpression comName(QStringLiteral("^COM([0-9]+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (value.isEmpty()) {
        error = QStringLiteral("--port wants COM1..COM4 or a device path");
        return false;
    }
    const QRegularExpressionMatch m = comName.match(value);
    if (!m.hasMatch()) {
        port = {0, value};
        return true;
    }
    const int n = m.captured(1).toInt();
    if (n < 1 || n > 4) {
        error = QStringLiteral("%1: the ports are COM1 to COM4; give a device path for any other").arg(value);
        return false;
    }
    port = {n - 1, QString()};
    return true;
}

// --forget COMn or --forget unplugged, as often as wanted.
bool ParseForget(const QStringList &values, CliOptions &options, QString &error)
{
    for (const QString &value : values) {
        if (value.compare(QLatin1String("unplugged"), Qt::CaseInsensitive) == 0) {
            options.forgetUnplugged = true;
            continue;
        }
        CliPort port;
        if (!ParsePort(value, port, error) || !port.device.isEmpty()) {
            error = QStringLiteral("--forget wants COM1..COM4 or unplugged");
            return false;
        }
        if (!options.forget.contains(static_cast<unsigned>(port.index)))
            options.forget << static_cast<unsigned>(port.index);
    }
    return true;
}

} // namespace

QString CliPort::Name() const
{
    return device.isEmpty() ? PortNames::ComName(static_cast<unsigned>(index)) : device;
}

int ExitStatus(UpgradeRunResult result)
{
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

QString CliUsage()
{
    return QStringLiteral(
        "usage: pelagor-cli [options] FILE.img\n"
        "       pelagor-cli --inspect FILE.img\n"
        "       pelagor-cli --history [N]\n"
        "Upgrades Quorvel devices from FILE.img over serial ports, one device on each port, all at once.\n"
        "  -p, --port PORT   COM1..COM4 (as the wizard has them) or a device path (default COM1);\n"
        "                    give it again for each further device\n"
        "  --list-ports      list the serial ports (node, by-id and by-path names, USB ids, maker,\n"
        "                    product, serial number, COM number) and where COM1..COM4 lead and\n"
        "                    why, then exit; with --json as one JSON array\n"
        "  --forget COMn     free the COM number of a port that is not plugged in, then say where\n"
        "                    COM1..COM4 lead; --forget unplugged frees every such number\n"
        "  --trace           every frame sent and every byte received, in hex, on stderr\n"
        "  -q, --quiet       print only the final line (with several ports, the summary too)\n"
        "  --json            JSON Lines on stdout instead of the text: start, status, progress,\n"
        "                    warning, interrupted, result and summary events\n"
        "  --no-history      do not add this upgrade to the upgrade history\n"
        "  --history [N]     print the last N entries of the upgrade history (default 20), then exit\n"
        "  --inspect         print what FILE.img would send (size, handshake byte, SHA-256) and\n"
        "                    warn where it does not look like an upgrade file; sends nothing\n"
        "  --tick-ms N       tick period in milliseconds, 0..1000 (default 10); every wait scales with it;\n"
        "                    0 runs the ticks back to back, for tests\n"
        "  -h, --help        this text\n"
        "  -V, --version     the program's version\n"
        "COM numbers: every serial port gets the lowest free one of COM1..COM4 when it is first seen\n"
        "(built-in ports first, then USB adapters by socket), and keeps it, plugged in or not, until\n"
        "you forget it; an adapter is known by its serial number, or without one by its socket.\n"
        "While all four are held, a new port gets none.\n"
        "PELAGOR_COMn, else the setting Ports/COMn, names a device node for COMn instead.\n"
        "A COM that leads to no port fails at once (exit status 4).\n"
        "exit status: 0 upgrade OK (on every port), 1 upgrade failed (on any port), 2 usage error,\n"
        "3 upgrade file cannot be opened, 4 port unavailable (not a single port could be opened),\n"
        "130 interrupted\n");
}

namespace {

// The options pelagor-cli declares, kept to ask the parser about them.
struct CliOptionSet {
    QCommandLineOption help {QStringList {QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version {QStringList {QStringLiteral("V"), QStringLiteral("version")}};
    QCommandLineOption port {QStringList {QStringLiteral("p"), QStringLiteral("port")}, {}, QStringLiteral("PORT")};
    QCommandLineOption list {QStringLiteral("list-ports")};
    QCommandLineOption trace {QStringLiteral("trace")};
    QCommandLineOption quiet {QStringList {QStringLiteral("q"), QStringLiteral("quiet")}};
    QCommandLineOption json {QStringLiteral("json")};
    QCommandLineOption noHistory {QStringLiteral("no-history")};
    QCommandLineOption history {QStringLiteral("history")};
    QCommandLineOption inspect {QStringLiteral("inspect")};
    QCommandLineOption tick {QStringLiteral("tick-ms"), {}, QStringLiteral("N")};
    QCommandLineOption forget {QStringLiteral("forget"), {}, QStringLiteral("COM")};
};

CliOptionSet DeclareCliOptions(QCommandLineParser &parser)
{
    CliOptionSet set;
    parser.addOptions({set.help, set.version, set.port, set.list, set.trace, set.quiet, set.json, set.noHistory,
                       set.history, set.inspect, set.tick, set.forget});
    return set;
}

bool CheckCliTick(const QCommandLineParser &parser, const CliOptionSet &set, CliOptions &options, QString &error)
{
    if (!parser.isSet(set.tick))
        return true;
    bool ok = false;
    const QString text = parser.value(set.tick);
    options.tickMs = text.toInt(&ok);
    if (!ok || options.tickMs < 0 || options.tickMs > kMaxTickMs || text.startsWith(QLatin1Char('+'))) {
        error = QStringLiteral("--tick-ms wants a whole number of milliseconds, 0 to %1").arg(kMaxTickMs);
        return false;
    }
    return true;
}

bool CheckCliPorts(const QCommandLineParser &parser, const CliOptionSet &set, CliOptions &options, QString &error)
{
    if (!parser.isSet(set.port))
        return true;
    options.ports.clear();
    for (const QString &value : parser.values(set.port)) {
        CliPort chosen;
        if (!ParsePort(value, chosen, error))
            return false;
        options.ports << chosen;
    }
    return true;
}

// --history [N]: at most one number of entries.
CliParse CheckCliHistory(const QStringList &positional, CliOptions &options, QString &error)
{
    if (positional.size() > 1) {
        error = QStringLiteral("--history takes one number of entries at most");
        return CliParse::Error;
    }
    if (!positional.isEmpty()) {
        bool ok = false;
        options.historyCount = positional.first().toInt(&ok);
        if (!ok || options.historyCount < 1 || positional.first().startsWith(QLatin1Char('+'))) {
            error = QStringLiteral("--history wants a number of entries, 1 or more");
            return CliParse::Error;
        }
    }
    return CliParse::History;
}

// What is left for an upgrade or --inspect: exactly one upgrade file.
bool CheckCliFile(const QStringList &positional, CliOptions &options, QString &error)
{
    if (positional.isEmpty()) {
        error = QStringLiteral("no upgrade file given");
        return false;
    }
    if (positional.size() > 1) {
        error = QStringLiteral("one upgrade file at a time (got %1)").arg(positional.size());
        return false;
    }
    options.file = positional.first();
    return true;
}

} // namespace

CliParse ParseCliArgs(const QStringList &arguments, CliOptions &options, QString &error)
{
    QCommandLineParser parser;
    const CliOptionSet set = DeclareCliOptions(parser);
    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return CliParse::Error;
    }
    if (parser.isSet(set.help))
        return CliParse::Help;
    if (parser.isSet(set.version))
        return CliParse::Version;

    options.trace = parser.isSet(set.trace);
    options.quiet = parser.isSet(set.quiet);
    options.json = parser.isSet(set.json);
    options.noHistory = parser.isSet(set.noHistory);
    if (!CheckCliTick(parser, set, options, error) || !CheckCliPorts(parser, set, options, error))
        return CliParse::Error;

    const int modes = int(parser.isSet(set.list)) + int(parser.isSet(set.history)) + int(parser.isSet(set.inspect))
        + int(parser.isSet(set.forget));
    if (modes > 1) {
        error = QStringLiteral("--list-ports, --history, --inspect and --forget each go alone");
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
    return parser.isSet(set.inspect) ? CliParse::Inspect : CliParse::Run;
}
