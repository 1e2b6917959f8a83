#include "wizard/pelagor.h"

#include "core/nativeio.h"
#include "core/serial/portlookup.h"
#include "core/translation.h"

#include <QApplication>
#include <cstring>

namespace {

// Help, version and printing need no screen: on a machine without one they
// run on the offscreen platform instead of failing to start.
void ChoosePlatform(int argc, char **argv)
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY")
        || qEnvironmentVariableIsSet("WAYLAND_DISPLAY"))
        return;
    for (int i = 1; i < argc; ++i) {
        bool quiet = std::strncmp(argv[i], "--print-to-pdf=", 15) == 0;
        for (const char *option : {"-h", "--help", "-v", "--version", "-p", "--print",
                                   "--print-to-pdf"})
            quiet = quiet || std::strcmp(argv[i], option) == 0;
        if (quiet) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            return;
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    // Before anything opens a file, so that none of them becomes standard
    // error (where Qt writes its warnings).
    NativeIo::OpenMissingStandardDescriptors();
    ChoosePlatform(argc, argv);
    QApplication app(argc, argv);
    // Before any window or text is made: every one of them is in the
    // owner's language from the start.
    Translation::Install();
    CPelagorApp::SetUpApplication();

    CPelagorApp theApp;
    // argv as given, byte for byte, so that a document name that is not
    // valid UTF-8 still opens.
    if (!theApp.InitInstance(NativeIo::Arguments(argc, argv)))
        return theApp.ExitCode();
    const int code = QApplication::exec();
    // A lookup of the ports still under way (the Setup dialog closed at
    // once) ends before what it uses goes.
    CPortLookup::WaitForAll();
    return code;
}
