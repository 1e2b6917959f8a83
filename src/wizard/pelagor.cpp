#include "pelagor.h"

#include "dialogunits.h"
#include "messagebox.h"
#include "resource.h"
#include "usersettings.h"
#include "version.h"
#include "mainfrm.h"
#include "pelagordoc.h"
#include "pelagorview.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <cstdio>

namespace {

const QString kRecentGroup = QStringLiteral("Recent File List");

void PrintOut(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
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
    auto *name = new QLabel(QStringLiteral("Quorvel Upgrade Wizard V1.0"), this);
    name->setTextFormat(Qt::PlainText);
    name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    du.Place(name, 14, 14, 116, 8);

    auto *copyright = new QLabel(QStringLiteral("Copyright (C) 2026"), this);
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
    parser.setApplicationDescription(QStringLiteral(
        "Upgrades the firmware of a Quorvel device over a serial port.\n"
        "Setup, ComPort offers COM1 to COM4. Every serial port that is there gets a COM\n"
        "number of its own when it is first seen, the lowest free one (built-in ports\n"
        "first, then USB adapters by socket), and keeps it while it is unplugged; an\n"
        "adapter is known by its serial number, or without one by its socket.\n"
        "PELAGOR_COM1..PELAGOR_COM4, or the setting Ports/COM1..COM4, name a device\n"
        "node for a COM instead. pelagor-cli --list-ports shows where each one leads."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Shows this help and ends."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Shows the version and ends."));
    const QCommandLineOption print({QStringLiteral("p"), QStringLiteral("print")},
                                   QStringLiteral("Prints the instructions page on the default "
                                                  "printer, without a dialog, and ends."));
    const QCommandLineOption printToPdf(QStringLiteral("print-to-pdf"),
                                        QStringLiteral("Writes the instructions page to a PDF "
                                                       "file and ends."),
                                        QStringLiteral("file"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(print);
    parser.addOption(printToPdf);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("A file to open as the document (read only)."),
                                 QStringLiteral("[file]"));

    if (!parser.parse(arguments))
        return Fail(parser.errorText() + QStringLiteral("\nTry --help."));
    if (parser.isSet(help)) {
        PrintOut(stdout, parser.helpText());
        return false;
    }
    if (parser.isSet(version)) {
        PrintOut(stdout, QCoreApplication::applicationName() + QLatin1Char(' ')
                             + QString::fromLatin1(PelagorVersion()) + QLatin1Char('\n'));
        return false;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return Fail(QStringLiteral("Only one file can be opened.\nTry --help."));

    LoadStdProfileSettings();

    m_pDocument = std::make_unique<CPelagorDoc>();
    if (files.isEmpty()) {
        m_pDocument->OnNewDocument();
    } else {
        QString why;
        if (!m_pDocument->OnOpenDocument(files.first(), &why)) {
            const QString message =
                QStringLiteral("Cannot open the file \"%1\": %2.").arg(files.first(), why);
            if (!parser.isSet(print) && !parser.isSet(printToPdf)) {
                MessageBoxes::ShowBox({nullptr, message, AppSettings::kApplication,
                                       QMessageBox::Warning, {}});
            }
            return Fail(message);
        }
        AddToRecentFileList(m_pDocument->GetPathName());
    }

    m_pMainFrame = std::make_unique<CMainFrame>(m_pDocument.get());
    connect(m_pMainFrame->Action(Res::ID_APP_ABOUT), &QAction::triggered, this,
            &CPelagorApp::OnAppAbout);

    if (parser.isSet(printToPdf) || parser.isSet(print)) {
        QString why;
        bool printed = true;
        if (parser.isSet(printToPdf))
            printed = View()->PrintToPdf(parser.value(printToPdf), &why);
        if (printed && parser.isSet(print))
            printed = View()->OnFilePrintDirect(&why);
        if (!printed)
            return Fail(QStringLiteral("Printing failed: %1").arg(why));
        return false;
    }

    m_pMainFrame->show();
    m_pMainFrame->update();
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
