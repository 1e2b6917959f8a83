// pelagor-cli: the Quorvel upgrade from a terminal or a script.

#include "cli/cliargs.h"
#include "cli/clicommands.h"
#include "cli/cliprinter.h"
#include "cli/cliupgrade.h"
#include "cli/listports.h"

#include "core/nativeio.h"
#include "core/stopsignals.h"
#include "core/usertext.h"
#include "core/version.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>

int main(int argc, char **argv)
{
    // Before anything opens a file or a pipe, so none of them becomes
    // standard error.
    NativeIo::OpenMissingStandardDescriptors();
    // Output nobody reads any more (the other end of a pipe has gone, the
    // terminal was closed) is dropped; the upgrade goes on to its end and
    // the exit status tells how it went. A half-programmed device is worse
    // than a lost line.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGHUP, SIG_IGN);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("pelagor-cli"));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(PelagorVersion()));

    const auto usageError = [](const QString &error) {
        // The error may quote what was given (an option, a port's name).
        CCliPrinter(stderr).Line(UserText::FromProgram(QStringLiteral("pelagor-cli"), error));
        std::fputs(CliUsage().toLocal8Bit().constData(), stderr);
        return kExitUsage;
    };

    CliOptions options;
    QString error;
    // The names as given, byte for byte: a file or port name that is not
    // valid UTF-8 must still open.
    switch (ParseCliArgs(NativeIo::Arguments(argc, argv), options, error)) {
    case CliParse::Help:
        std::fputs(CliUsage().toLocal8Bit().constData(), stdout);
        return kExitOk;
    case CliParse::Version:
        std::printf("pelagor-cli %s\n", PelagorVersion());
        return kExitOk;
    case CliParse::Error:
        return usageError(error);
    case CliParse::ListPorts:
        ListPorts(stdout, options.json);
        return kExitOk;
    case CliParse::History:
        return PrintHistory(options, stdout, stderr);
    case CliParse::Inspect:
        return Inspect(options.file, stdout, stderr);
    case CliParse::Forget:
        return ForgetNumbers(options, stdout, stderr);
    case CliParse::Run:
        break;
    }

    int status = kExitOk;
    int stoppedBy = 0;
    {
        CCliUpgrade upgrade(options);
        // Before anything is opened: the file, or any port.
        if (const QString same = upgrade.SameDevice(); !same.isEmpty())
            return usageError(same);
        status = upgrade.Run();
        // Also a signal that came when no event loop was there to read it:
        // while every port failed to open, or once the results were in.
        stoppedBy = upgrade.ReleaseSignals();
    }
    // Told, recorded and closed: now end as the signal asks.
    if (stoppedBy != 0) {
        status = kExitInterrupted;
        StopSignals::EndAsStoppedBy(stoppedBy);
    }
    return status;
}
