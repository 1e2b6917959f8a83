#include "wizard/pelagor.h"

#include "wizard/dialogunits.h"
#include "wizard/messagebox.h"
#include "wizard/resource.h"
#include "core/usertext.h"
#include "core/appsettings.h"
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
#include <cstdio>

// What the command line asks of a run.
struct WizardRequest {
    QString text;  // Done: what to print; Error: why
    QString file;  // to open as the document; empty: a new one
    QString pdf;   // with toPdf: the file to print the page into, then end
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
    QCommandLineOption help {{QStringLiteral("h"), QStringLiteral("help")},
                             QStringLiteral("Shows this help and ends.")};
    QCommandLineOption version {{QStringLiteral("v"), QStringLiteral("version")},
                                QStringLiteral("Shows the version and ends.")};
    QCommandLineOption print {{QStringLiteral("p"), QStringLiteral("print")},
                              QStringLiteral("Prints the instructions page on the default printer, without a "
                                             "dialog, and ends.")};
    QCommandLineOption printToPdf {QStringLiteral("print-to-pdf"),
                                   QStringLiteral("Writes the instructions page to a PDF file and ends."),
                                   QStringLiteral("file")};
};

WizardOptionSet DeclareWizardOptions(QCommandLineParser &parser)
{
    WizardOptionSet set;
    parser.setApplicationDescription(QStringLiteral(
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
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A file to open as the document (read only)."),
                                 QStringLiteral("[file]"));
    return set;
}

enum class WizardParse { Run, Done, Error };

WizardParse CheckWizardOptions(QCommandLineParser &parser, const WizardOptionSet &set, const QStringList &arguments,
                               WizardRequest &request)
{
    if (!parser.parse(arguments)) {
        request.text = UserText::TryHelp(parser.errorText());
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
        request.text = UserText::TryHelp(UserText::OneFileOnly());
        return WizardParse::Error;
    }
    request.file = files.value(0);
    request.print = parser.isSet(set.print);
    request.toPdf = parser.isSet(set.printToPdf);
    request.pdf = parser.value(set.printToPdf);
    return WizardParse::Run;
}

} // namespace

CAboutDlg::CAboutDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("IDD_ABOUTBOX"));
    setProperty(Res::kIdProperty, Res::IDD_ABOUTBOX);
    setWindowTitle(QStringLiteral("About Quorvel Upgrader"));

    const DialogUnits du;
    du.SetUpDialog(this, 137, 81);

    // Plain text: an ampersand is shown, never taken as a mnemonic.
    auto *name = new QLabel(UserText::AboutName(), this);
    name->setTextFormat(Qt::PlainText);
    name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    du.Place(name, 14, 14, 116, 8);

    auto *copyright = new QLabel(UserText::Copyright(), this);
    copyright->setTextFormat(Qt::PlainText);
    copyright->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    du.Place(copyright, 29, 24, 85, 8);

    // The button has a sunken client edge: a two-pixel sunken border inside
    // its rectangle, with the button's face within it.
    auto *edge = new QFrame(this);
    edge->setObjectName(QStringLiteral("IDOK_EDGE"));
    edge->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    edge->setLineWidth(kClientEdge);
    du.Place(edge, 45, 55, 50, 16);
    auto *ok = new QPushButton(QStringLiteral("OK"), edge);
    ok->setObjectName(QStringLiteral("IDOK"));
    ok->setProperty(Res::kIdProperty, Res::IDOK);
    ok->setDefault(true);
    ok->setGeometry(edge->contentsRect());
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

CPelagorApp::CPelagorApp() = default;

CPelagorApp::~CPelagorApp()
{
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
}

CPelagorView *CPelagorApp::View() const
{
    return m_pMainFrame ? m_pMainFrame->View() : nullptr;
}

bool CPelagorApp::Fail(const QString &message)
{
    m_nExitCode = 1;
    PrintOut(stderr, message + QLatin1Char('\n'));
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
        return Fail(request.text);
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
            MessageBoxes::ShowBox({nullptr, message, UserText::WizardTitle(), QMessageBox::Warning, {}});
        return Fail(message);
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
        return Fail(UserText::PrintingFailed(why));
    return true;
}

void CPelagorApp::OnAppAbout()
{
    CAboutDlg aboutDlg(m_pMainFrame.get());
    aboutDlg.exec();
}

void CPelagorApp::AddToRecentFileList(const QString &path)
{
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
        PrintOut(stderr, UserText::Warning(why) + QLatin1Char('\n'));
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
    if (!AppSettings::Unreadable().isEmpty())
        return;
    QSettings settings(AppSettings::kOrganisation, AppSettings::kApplication);
    settings.beginGroup(kRecentGroup);
    for (int i = 1; i <= kRecentFiles; ++i) {
        const QString key = QStringLiteral("File%1").arg(i);
        if (i <= m_recentFiles.size())
            settings.setValue(key, m_recentFiles.at(i - 1));
        else
            settings.remove(key);
    }
}
