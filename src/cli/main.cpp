// pelagor-cli: the Quorvel upgrade from a terminal or a script.

#include "cliargs.h"
#include "cliupgrade.h"
#include "listports.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pelagor-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PELAGOR_VERSION));

    CliOptions options;
    QString error;
    switch (ParseCliArgs(QCoreApplication::arguments(), options, error)) {
    case CliParse::Help:
        std::fputs(CliUsage().toLocal8Bit().constData(), stdout);
        return kExitOk;
    case CliParse::Version:
        std::printf("pelagor-cli %s\n", PELAGOR_VERSION);
        return kExitOk;
    case CliParse::Error:
        std::fprintf(stderr, "pelagor-cli: %s\n%s", error.toLocal8Bit().constData(),
                     CliUsage().toLocal8Bit().constData());
        return kExitUsage;
    case CliParse::ListPorts:
        ListPorts(stdout);
        return kExitOk;
    case CliParse::Run:
        break;
    }

    CCliUpgrade upgrade(options);
    return upgrade.Run();
}
