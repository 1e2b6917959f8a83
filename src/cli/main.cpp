// pelagor-cli: the Quorvel upgrade from a terminal or a script.

#include "cli/cliargs.h"
#include "cli/clicommands.h"
#include "cli/cliprinter.h"
#include "cli/cliupgrade.h"
#include "cli/listports.h"

#include "core/nativeio.h"
#include "core/stopsignals.h"
#include "core/translation.h"
#include "core/usertext.h"
#include "core/version.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdio>

namespace {

// A lookup of the COM numbers may wait up to two seconds for another
// program's turn on them: a stop signal in that wait ends it at once, as it
// ends an upgrade (exit 130, or death by SIGINT), never by the signal's own
// default action (143, or 131 with a core file).
template <class Command>
int Stoppable(Command command)
{
    CStopSignals stop;
    const int status = command();
    const int stoppedBy = stop.Release();
    if (stoppedBy == 0)
        return status;
    CCliPrinter(stderr).Line(UserText::Interrupted());
    StopSignals::EndAsStoppedBy(stoppedBy);
    return kExitInterrupted;
}

} // namespace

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
    // Help and usage errors in the owner's language (English where the
    // environment asks for the C locale).
    Translation::Install();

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
    const CliParse parse = ParseCliArgs(NativeIo::Arguments(argc, argv), options, error);
    // JSON is for programs: everything such a run words (its events' texts,
    // and the same warnings on stderr) is English, in every language.
    if (options.json && parse != CliParse::Error)
        Translation::Install(Translation::Audience::Machines);
    switch (parse) {
    case CliParse::Help:
        std::fputs(CliUsage().toLocal8Bit().constData(), stdout);
        return kExitOk;
    case CliParse::Version:
        std::printf("pelagor-cli %s\n", PelagorVersion());
        return kExitOk;
    case CliParse::Error:
        return usageError(error);
    case CliParse::ListPorts:
        return Stoppable([&] {
            ListPorts(stdout, options.json);
            return kExitOk;
        });
    case CliParse::History:
        return PrintHistory(options, stdout, stderr);
    case CliParse::Inspect:
        return Inspect(options, stdout, stderr);
    case CliParse::Forget:
        return Stoppable([&] { return ForgetNumbers(options, stdout, stderr); });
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
