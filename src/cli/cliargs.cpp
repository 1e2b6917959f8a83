#include "cliargs.h"

#include <QCommandLineParser>
#include <QRegularExpression>

QString CliUsage()
{
    return QStringLiteral(
        "usage: pelagor-cli [options] FILE.img\n"
        "Upgrades a Quorvel device from FILE.img over a serial port.\n"
        "  -p, --port PORT   COM1..COM4 (as set up for the wizard) or a device path (default COM1)\n"
        "  --list-ports      list the serial ports and where COM1..COM4 point, then exit\n"
        "  --trace           every frame sent and every byte received, in hex, on stderr\n"
        "  -q, --quiet       print only the final line\n"
        "  --tick-ms N       tick period in milliseconds, 0..1000 (default 10); every wait scales with it;\n"
        "                    0 runs the ticks back to back, for tests\n"
        "  -h, --help        this text\n"
        "  -V, --version     the program's version\n"
        "exit status: 0 upgrade OK, 1 upgrade failed, 2 usage error, 3 upgrade file cannot be opened,\n"
        "4 port unavailable, 130 interrupted\n");
}

CliParse ParseCliArgs(const QStringList &arguments, CliOptions &options, QString &error)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList {QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList {QStringLiteral("V"), QStringLiteral("version")});
    const QCommandLineOption port(QStringList {QStringLiteral("p"), QStringLiteral("port")}, {},
                                  QStringLiteral("PORT"));
    const QCommandLineOption list(QStringLiteral("list-ports"));
    const QCommandLineOption trace(QStringLiteral("trace"));
    const QCommandLineOption quiet(QStringList {QStringLiteral("q"), QStringLiteral("quiet")});
    const QCommandLineOption tick(QStringLiteral("tick-ms"), {}, QStringLiteral("N"));
    parser.addOptions({help, version, port, list, trace, quiet, tick});

    if (!parser.parse(arguments)) {
        error = parser.errorText();
        return CliParse::Error;
    }
    if (parser.isSet(help))
        return CliParse::Help;
    if (parser.isSet(version))
        return CliParse::Version;

    options.trace = parser.isSet(trace);
    options.quiet = parser.isSet(quiet);

    if (parser.isSet(tick)) {
        bool ok = false;
        const QString text = parser.value(tick);
        options.tickMs = text.toInt(&ok);
        if (!ok || options.tickMs < 0 || options.tickMs > kMaxTickMs || text.startsWith(QLatin1Char('+'))) {
            error = QStringLiteral("--tick-ms wants a whole number of milliseconds, 0 to %1").arg(kMaxTickMs);
            return CliParse::Error;
        }
    }

    if (parser.isSet(port)) {
        const QString value = parser.value(port);
        static const QRegularExpression comName(QStringLiteral("^COM([0-9]+)$"),
                                                QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch m = comName.match(value);
        if (value.isEmpty()) {
            error = QStringLiteral("--port wants COM1..COM4 or a device path");
            return CliParse::Error;
        }
        if (m.hasMatch()) {
            const int n = m.captured(1).toInt();
            if (n < 1 || n > 4) {
                error = QStringLiteral("%1: the ports are COM1 to COM4; give a device path for any other").arg(value);
                return CliParse::Error;
            }
            options.portIndex = n - 1;
            options.device.clear();
        } else {
            options.portIndex = 0;
            options.device = value;
        }
    }

    if (parser.isSet(list))
        return CliParse::ListPorts;

    const QStringList files = parser.positionalArguments();
    if (files.isEmpty()) {
        error = QStringLiteral("no upgrade file given");
        return CliParse::Error;
    }
    if (files.size() > 1) {
        error = QStringLiteral("one upgrade file at a time (got %1)").arg(files.size());
        return CliParse::Error;
    }
    options.file = files.first();
    return CliParse::Run;
}
