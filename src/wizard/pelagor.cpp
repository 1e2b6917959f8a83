#include "wizard/pelagor.h"

#include "wizard/dialogunits.h"
#include "wizard/messagebox.h"
#include "wizard/plaintext.h"
#include "wizard/resource.h"
#include "core/usertext.h"
#include "core/appsettings.h"
#include "core/translation.h"
#include "core/version.h"
#include "wizard/mainfrm.h"
#include "wizard/pelagordoc.h"
#include "wizard/pelagorview.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <cstdio>

// What the command line asks of a run.
struct WizardRequest {
    QString text;       // Done: what to print
    QStringList error;  // Error: why, a line each
    QString file;  // to open as the document; empty: a new one
    QString pdf;   // with toPdf: the file to print the page into, then end
    QString upgrade; // the upgrade file to choose in File, Upgrade once the window is up; empty: none
    // Kept apart from pdf, so that the option given with an empty file name still counts as a
    // printing run.
    bool toPdf = false;
    bool print = false; // print the page on the default printer, then end

    bool Printing() const { return print || toPdf; }
};

namespace {

const QString kRecentGroup = QStringLiteral("Recent File List");

void PrintOut(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

// The options the wizard declares, kept to ask the parser about them.
struct WizardOptionSet {
    //: The wizard's options in pelagor --help.
    QCommandLineOption help {{QStringLiteral("h"), QStringLiteral("help")},
                             QCoreApplication::translate("Wizard", "Shows this help and ends.")};
    QCommandLineOption version {{QStringLiteral("v"), QStringLiteral("version")},
                                QCoreApplication::translate("Wizard", "Shows the version and ends.")};
    QCommandLineOption print {{QStringLiteral("p"), QStringLiteral("print")},
                              QCoreApplication::translate("Wizard", "Prints the instructions page on the default "
                                                                    "printer, without a dialog, and ends.")};
    //: "file" is what --print-to-pdf takes, in pelagor --help: "--print-to-pdf <file>".
    QCommandLineOption printToPdf {QStringLiteral("print-to-pdf"),
                                   QCoreApplication::translate("Wizard", "Writes the instructions page to a PDF file "
                                                                         "and ends."),
                                   QCoreApplication::translate("Wizard", "file")};
    //: "image" is what --upgrade takes, in pelagor --help. File, Upgrade
    //: names the menu and its item, as translated.
    QCommandLineOption upgrade {QStringLiteral("upgrade"),
                                QCoreApplication::translate("Wizard", "Starts with File, Upgrade, the upgrade file "
                                                                      "chosen in its folder."),
                                QCoreApplication::translate("Wizard", "image")};
};

WizardOptionSet DeclareWizardOptions(QCommandLineParser &parser)
{
    WizardOptionSet set;
    //: pelagor --help: what the wizard does, in lines of at most 80
    //: characters. Setup, ComPort and Forget Unplugged as the menus and the
    //: button are translated; COM1 to COM4, PELAGOR_COM1..PELAGOR_COM4,
    //: Ports/COM1..COM4 and the pelagor-cli options are names.
    parser.setApplicationDescription(QCoreApplication::translate("Wizard",
        "Upgrades the firmware of a Quorvel device over a serial port.\n"
        "Setup, ComPort offers COM1 to COM4. Every serial port that is there gets a COM\n"
        "number of its own when it is first seen, the lowest free one (built-in ports\n"
        "first, then USB adapters by socket), and keeps it, plugged in or not, until\n"
        "you forget it (Forget Unplugged, or pelagor-cli --forget); an adapter is known\n"
        "by its serial number, or without one by its socket.\n"
        "PELAGOR_COM1..PELAGOR_COM4, or the setting Ports/COM1..COM4, name a device\n"
        "node for a COM instead. pelagor-cli --list-ports shows where each one leads."));
    parser.addOption(set.help);
    parser.addOption(set.version);
    parser.addOption(set.print);
    parser.addOption(set.printToPdf);
    parser.addOption(set.upgrade);
    //: The wizard's one argument, in pelagor --help: its name, what it is,
    //: and how the usage line shows it.
    parser.addPositionalArgument(QCoreApplication::translate("Wizard", "file"),
                                 QCoreApplication::translate("Wizard", "A file to open as the document (read only)."),
                                 QCoreApplication::translate("Wizard", "[file]"));
    return set;
}

// Run goes on with start-up. Done ends with the text on stdout and exit code 0, Error with the
// text on stderr and exit code 1.
enum class WizardParse { Run, Done, Error };

WizardParse CheckWizardOptions(QCommandLineParser &parser, const WizardOptionSet &set, const QStringList &arguments,
                               WizardRequest &request)
{
    if (!parser.parse(arguments)) {
        request.error = QStringList {parser.errorText(), UserText::TryHelp()};
        return WizardParse::Error;
    }
    if (parser.isSet(set.help)) {
        request.text = parser.helpText();
        return WizardParse::Done;
    }
    if (parser.isSet(set.version)) {
        request.text = QCoreApplication::applicationName() + QLatin1Char(' ') + QString::fromLatin1(PelagorVersion())
            + QLatin1Char('\n');
        return WizardParse::Done;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        request.error = QStringList {UserText::OneFileOnly(), UserText::TryHelp()};
        return WizardParse::Error;
    }
    request.file = files.value(0);
    request.print = parser.isSet(set.print);
    request.toPdf = parser.isSet(set.printToPdf);
    request.pdf = parser.value(set.printToPdf);
    request.upgrade = parser.value(set.upgrade);
    return WizardParse::Run;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("IDD_ABOUTBOX"));
    setProperty(Res::kIdProperty, Res::IDD_ABOUTBOX);
    //: The About box's title; Quorvel Upgrader is the program's short name.
    setWindowTitle(QCoreApplication::translate("Wizard", "About Quorvel Upgrader"));

    // Plain text: an ampersand is shown, never taken as a mnemonic.
    auto *name = new QLabel(UserText::AboutName(), this);
    name->setTextFormat(Qt::PlainText);
    name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    auto *copyright = new QLabel(UserText::Copyright(), this);
    copyright->setTextFormat(Qt::PlainText);
    copyright->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The button has a sunken client edge: a two-pixel sunken border inside
    // its rectangle, with the button's face within it.
    auto *edge = new QFrame(this);
    edge->setObjectName(QStringLiteral("IDOK_EDGE"));
    edge->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    edge->setLineWidth(kClientEdge);
    //: The button that closes a dialog and takes its choice.
    auto *ok = new QPushButton(QCoreApplication::translate("Wizard", "OK"), edge);
    ok->setObjectName(QStringLiteral("IDOK"));
    ok->setProperty(Res::kIdProperty, Res::IDOK);
    ok->setDefault(true);

    // As drawn, and wider by the same share where a translation's texts
    // need it.
    for (DialogUnits du;; du = du.Wider()) {
        du.SetUpDialog(this, 137, 81);
        du.Place(name, 14, 14, 116, 8);
        du.Place(copyright, 29, 24, 85, 8);
        du.Place(edge, 45, 55, 50, 16);
        ok->setGeometry(edge->contentsRect());
        if (DialogUnits::TextsFit(this) || width() >= DialogUnits::MaxDialogWidth(this))
            break;
    }
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

CPelagorApp::CPelagorApp() = default;

CPelagorApp::~CPelagorApp()
{
    // A run that ended at --help or a wrong option never read the list. Saving its empty one would
    // remove File1 to File4 from the settings.
    if (m_bSettingsLoaded)
        SaveStdProfileSettings();
}

void CPelagorApp::SetUpApplication()
{
    QCoreApplication::setOrganizationName(AppSettings::kOrganisation);
    QCoreApplication::setApplicationName(AppSettings::kApplication);
    QCoreApplication::setApplicationVersion(QString::fromLatin1(PelagorVersion()));
    QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/pelagor.png")));
    // The installed desktop entry's name: the desktop matches the window to
    // the entry by it (Wayland's app id), for the right icon and name.
    QGuiApplication::setDesktopFileName(QStringLiteral(PELAGOR_APP_ID));
    DialogUnits::InstallSubstitutions();
    FollowTranslation();
}

void CPelagorApp::FollowTranslation()
{
    // As the translation reads: its windows, menus and page mirror for a
    // language written from right to left.
    QGuiApplication::setLayoutDirection(Translation::RightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
}

CPelagorView *CPelagorApp::View() const
{
    // Null until InitInstance has built the main window.
    return m_pMainFrame ? m_pMainFrame->View() : nullptr;
}

bool CPelagorApp::Fail(const QStringList &lines)
{
    m_nExitCode = 1;
    PlainText::ToStderr(lines);
    return false;
}

bool CPelagorApp::InitInstance(const QStringList &arguments)
{
    m_nExitCode = 0;
    QCommandLineParser parser;
    const WizardOptionSet set = DeclareWizardOptions(parser);
    WizardRequest request;
    switch (CheckWizardOptions(parser, set, arguments, request)) {
    case WizardParse::Error:
        return Fail(request.error);
    case WizardParse::Done:
        PrintOut(stdout, request.text);
        return false;
    case WizardParse::Run:
        break;
    }

    LoadStdProfileSettings();
    if (!OpenDocument(request.file, request.Printing()))
        return false;

    m_pMainFrame = std::make_unique<CMainFrame>(m_pDocument.get());
    connect(m_pMainFrame->Action(Res::ID_APP_ABOUT), &QAction::triggered, this,
            &CPelagorApp::OnAppAbout);

    if (request.Printing()) {
        PrintAndEnd(request);
        return false;
    }
    m_pMainFrame->show();
    m_pMainFrame->update();
    // From the event loop, once the window is there: the file dialog is
    // modal over it.
    if (!request.upgrade.isEmpty()) {
        QTimer::singleShot(0, m_pMainFrame.get(), [this, file = request.upgrade] {
            if (CPelagorView *view = View())
                view->OnFileUpgradeWith(file);
        });
    }
    return true;
}

bool CPelagorApp::OpenDocument(const QString &file, bool quietly)
{
    m_pDocument = std::make_unique<CPelagorDoc>();
    if (file.isEmpty()) {
        m_pDocument->OnNewDocument();
        return true;
    }
    QString why;
    if (!m_pDocument->OnOpenDocument(file, &why)) {
        const QString message = UserText::CannotOpenDocument(file, why);
        if (!quietly)
            MessageBoxes::ShowBox({nullptr, PlainText::Line(message), UserText::WizardTitle(), QMessageBox::Warning, {}});
        return Fail({message});
    }
    AddToRecentFileList(m_pDocument->GetPathName());
    return true;
}

bool CPelagorApp::PrintAndEnd(const WizardRequest &request)
{
    QString why;
    bool printed = true;
    if (request.toPdf)
        printed = View()->PrintToPdf(request.pdf, &why);
    if (printed && request.print)
        printed = View()->OnFilePrintDirect(&why);
    if (!printed)
        return Fail({UserText::PrintingFailed(why)});
    return true;
}

void CPelagorApp::OnAppAbout()
{
    CAboutDlg aboutDlg(m_pMainFrame.get());
    aboutDlg.exec();
}

void CPelagorApp::AddToRecentFileList(const QString &path)
{
    // Removing the path first moves a known file to the front instead of listing it twice: adding
    // C to A, B, C, D gives C, A, B, D. Adding a new E to that gives E, C, A, B, and D drops off
    // the end.
    m_recentFiles.removeAll(path);
    m_recentFiles.prepend(path);
    while (m_recentFiles.size() > kRecentFiles)
        m_recentFiles.removeLast();
}

void CPelagorApp::LoadStdProfileSettings()
{
    m_recentFiles.clear();
    // Not read, and not written at the end either, when they cannot be read:
    // a FIFO in the settings file's place would keep the start waiting.
    if (const QString why = AppSettings::Unreadable(); !why.isEmpty()) {
        PlainText::ToStderr({UserText::Warning(why)});
        return;
    }
    QSettings settings(AppSettings::kOrganisation, AppSettings::kApplication);
    settings.beginGroup(kRecentGroup);
    m_recentFiles.clear();
    for (int i = 1; i <= kRecentFiles; ++i) {
        const QString file = settings.value(QStringLiteral("File%1").arg(i)).toString();
        if (!file.isEmpty())
            m_recentFiles.append(file);
    }
    m_bSettingsLoaded = true;
}

void CPelagorApp::SaveStdProfileSettings() const
{
    // Asked again because the settings file may have changed since it was read at the start.
    if (!AppSettings::Unreadable().isEmpty())
        return;
    QSettings settings(AppSettings::kOrganisation, AppSettings::kApplication);
    settings.beginGroup(kRecentGroup);
    for (int i = 1; i <= kRecentFiles; ++i) {
        const QString key = QStringLiteral("File%1").arg(i);
        // Keys count from 1 and the list from 0. Keys beyond the list are removed, or old entries
        // would come back at the next start: two files write File1 and File2 and clear File3 and
        // File4.
        if (i <= m_recentFiles.size())
            settings.setValue(key, m_recentFiles.at(i - 1));
        else
            settings.remove(key);
    }
}
