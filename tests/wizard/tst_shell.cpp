// The main window, its menus and accelerators, the About box, Exit and the
// command line.

#include "boxrecorder.h"
#include "fiforescue.h"
#include "modaldriver.h"
#include "stderrcapture.h"

#include "wizard/dialogunits.h"
#include "wizard/messagebox.h"
#include "wizard/resource.h"
#include "wizard/mainfrm.h"
#include "wizard/pelagor.h"
#include "wizard/pelagordoc.h"
#include "wizard/pelagorview.h"
#include "wizard/progress.h"
#include "wizard/setupcom.h"

#include <QAction>
#include <QMessageBox>
#include <QFileDialog>
#include <QFrame>
#include <QPainter>
#include <QFontInfo>
#include <QScreen>
#include <QSettings>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QScopeGuard>
#include <QToolBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

class TestShell : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void mainWindowPlaceSizeAndFlags();
    void dialogFontIsInstalledSwissFace();
    void dialogUnitArithmetic_data();
    void dialogUnitArithmetic();
    void menus_data();
    void menus();
    void accelerators();
    void aboutBox_data();
    void aboutBox();
    void exitAsksNothing();
    void boxTextShownAsItIs();
    void fileOnCommandLine();
    void upgradeOnCommandLine();
    void missingFileOnCommandLineFails_data();
    void missingFileOnCommandLineFails();
    void settingsFifoRefused();
    void documentNameKeptByteForByte();
    void commandLineVersionAndHelp();
    void commandLinePrintToPdf();
    void commandLinePrintWithoutPrinter();
    void everyCommandFromTheKeyboard_data();
    void everyCommandFromTheKeyboard();
    void windowActions_data();
    void windowActions();
    void pageOnScreenAtScreenResolution();

private:
    std::unique_ptr<CPelagorApp> Start(const QStringList &args = {});
};

void TestShell::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    CPelagorApp::SetUpApplication();
}

std::unique_ptr<CPelagorApp> TestShell::Start(const QStringList &args)
{
    auto app = std::make_unique<CPelagorApp>();
    if (!app->InitInstance(QStringList{QStringLiteral("pelagor")} + args))
        return {};
    return app;
}

void TestShell::mainWindowPlaceSizeAndFlags()
{
    const auto app = Start();
    QVERIFY(app);
    CMainFrame *frame = app->MainFrame();
    QVERIFY(QTest::qWaitForWindowExposed(frame));

    QCOMPARE(frame->windowTitle(), QStringLiteral("Quorvel Upgrade Wizard"));
    QCOMPARE(frame->frameGeometry().topLeft(), QPoint(0, 0));
    QCOMPARE(frame->frameGeometry().size(), QSize(540, 360));
    // No resizing: the size is fixed; minimise and close, but no maximise.
    QCOMPARE(frame->minimumSize(), frame->maximumSize());
    const Qt::WindowFlags flags = frame->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    frame->resize(800, 600);
    QCOMPARE(frame->frameGeometry().size(), QSize(540, 360));
    // Caption, menu bar and the view: nothing else.
    QVERIFY(frame->findChildren<QToolBar *>().isEmpty());
    QVERIFY(frame->findChildren<QStatusBar *>().isEmpty());
    QCOMPARE(frame->centralWidget(), frame->View());
    // Our own icon, from the resources.
    QVERIFY(!frame->windowIcon().pixmap(32, 32).isNull());
}

void TestShell::dialogFontIsInstalledSwissFace()
{
    // The dialog font, "MS Shell Dlg" 8 pt, is drawn in Liberation Sans: at
    // 96 dpi 11 pixels high, with base units of about 6 by 13 pixels.
    const QFont font = DialogUnits::DialogFont();
    const QFontInfo info(font);
    QCOMPARE(info.family(), QStringLiteral("Liberation Sans"));
    const DialogUnits du(font);
    qInfo("dialog font %s %dpx, base units %d x %d", qPrintable(info.family()), info.pixelSize(),
          du.BaseX(), du.BaseY());
    if (qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY()) == 96) {
        QCOMPARE(info.pixelSize(), 11);
        QVERIFY(du.BaseX() >= 5 && du.BaseX() <= 7);
        QVERIFY(du.BaseY() >= 12 && du.BaseY() <= 14);
    }
}

void TestShell::dialogUnitArithmetic_data()
{
    // The dialogs' expected sizes are given in dialog units through the same
    // arithmetic as the dialogs use; here that arithmetic meets fixed pixels.
    // A unit is a quarter of the base width and an eighth of the base
    // height, rounded half up, and each edge is mapped on its own.
    QTest::addColumn<int>("baseX");
    QTest::addColumn<int>("baseY");
    QTest::addColumn<QSize>("transferDialog"); // 202 x 61
    QTest::addColumn<QSize>("aboutBox");       // 137 x 81
    QTest::addColumn<QRect>("statusLine");     // 10, 36, 180 x 12

    QTest::newRow("6 x 13, the usual 96 dpi") << 6 << 13 << QSize(303, 99) << QSize(206, 132)
                                               << QRect(15, 59, 270, 19);
    QTest::newRow("7 x 15") << 7 << 15 << QSize(354, 114) << QSize(240, 152) << QRect(18, 68, 315, 22);
    QTest::newRow("5 x 11") << 5 << 11 << QSize(253, 84) << QSize(171, 111) << QRect(13, 50, 225, 16);
}

void TestShell::dialogUnitArithmetic()
{
    QFETCH(int, baseX);
    QFETCH(int, baseY);
    QFETCH(QSize, transferDialog);
    QFETCH(QSize, aboutBox);
    QFETCH(QRect, statusLine);

    const DialogUnits du = DialogUnits::WithBaseUnits(baseX, baseY);
    QCOMPARE(du.Size(202, 61), transferDialog);
    QCOMPARE(du.Size(137, 81), aboutBox);
    QCOMPARE(du.Rect(10, 36, 180, 12), statusLine);
    // Controls that meet in dialog units meet in pixels.
    QCOMPARE(du.Rect(10, 20, 180, 12).bottom() + 1, du.Rect(10, 32, 180, 4).top());
    QCOMPARE(du.Rect(25, 95, 50, 14).right() + 1, du.Rect(75, 95, 15, 14).left());
}

void TestShell::menus_data()
{
    QTest::addColumn<int>("menu");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QList<int>>("ids");
    // A separator is the empty text with id 0.
    QTest::newRow("File") << 0 << "&File" << QStringList{"&Upgrade", "", "E&xit"}
                          << QList<int>{32771, 0, 57665};
    QTest::newRow("Setup") << 1 << "&Setup" << QStringList{"&ComPort"} << QList<int>{32773};
    QTest::newRow("Help") << 2 << "&Help" << QStringList{"&About Quorvel Upgrade Wizard..."}
                          << QList<int>{57664};
}

void TestShell::menus()
{
    QFETCH(int, menu);
    QFETCH(QString, title);
    QFETCH(QStringList, items);
    QFETCH(QList<int>, ids);

    const auto app = Start();
    const QList<QAction *> bar = app->MainFrame()->menuBar()->actions();
    QCOMPARE(bar.size(), 3);
    QCOMPARE(bar.at(menu)->text(), title);
    const QList<QAction *> actions = bar.at(menu)->menu()->actions();
    QCOMPARE(actions.size(), items.size());
    for (int i = 0; i < actions.size(); ++i) {
        QCOMPARE(actions.at(i)->isSeparator(), items.at(i).isEmpty());
        QCOMPARE(actions.at(i)->text(), items.at(i));
        QCOMPARE(actions.at(i)->property(Res::kIdProperty).toInt(), ids.at(i));
        QVERIFY(actions.at(i)->isEnabled());
        QVERIFY(!actions.at(i)->isCheckable());
    }
}

void TestShell::accelerators()
{
    const auto app = Start();
    CMainFrame *frame = app->MainFrame();
    QVERIFY(QTest::qWaitForWindowActive(frame));

    QStringList bound;
    for (const QAction *action : frame->findChildren<QAction *>()) {
        if (!action->shortcut().isEmpty())
            bound << action->shortcut().toString(QKeySequence::PortableText);
    }
    QCOMPARE(bound, QStringList{QStringLiteral("Ctrl+P")});
    QCOMPARE(frame->Action(Res::ID_FILE_PRINT)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

    // Ctrl+P opens the print dialog.
    ModalDriver driver;
    bool printDialog = false;
    driver.Then<QPrintDialog>([&](QPrintDialog *dialog) {
        printDialog = true;
        dialog->reject();
    });
    QTest::keyClick(frame, Qt::Key_P, Qt::ControlModifier);
    QTRY_VERIFY(printDialog);
}

void TestShell::aboutBox_data()
{
    QTest::addColumn<int>("how");
    QTest::newRow("OK") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("Enter") << 2;
}

void TestShell::aboutBox()
{
    QFETCH(int, how);
    const auto app = Start();
    ModalDriver driver;
    QString caption;
    QStringList texts;
    QSize size;
    bool okIsDefault = false;
    bool sunkenEdge = false;
    bool closed = false;
    driver.Then<CAboutDlg>([&](CAboutDlg *dlg) {
        caption = dlg->windowTitle();
        size = dlg->size();
        for (const QLabel *label : dlg->findChildren<QLabel *>())
            texts << label->text();
        auto *ok = dlg->findChild<QPushButton *>();
        okIsDefault = ok && ok->isDefault() && ok->text() == QStringLiteral("OK");
        // The sunken client edge: a sunken two-pixel frame on the button's
        // rectangle, with the face inside it.
        const auto *edge = ok ? qobject_cast<const QFrame *>(ok->parentWidget()) : nullptr;
        // The button's place, 45, 55, 50 x 16 dialog units, in pixels at
        // the dialog font's base units on the test platform, 6 by 12.
        sunkenEdge = edge && edge->frameShadow() == QFrame::Sunken && edge->lineWidth() == 2
                     && edge->geometry() == QRect(68, 83, 75, 24)
                     && ok->geometry() == edge->rect().adjusted(2, 2, -2, -2);
        if (how == 0)
            ok->click();
        else if (how == 1)
            QTest::keyClick(dlg, Qt::Key_Escape);
        else
            QTest::keyClick(dlg, Qt::Key_Return);
        closed = !dlg->isVisible();
    });
    app->MainFrame()->Action(Res::ID_APP_ABOUT)->trigger();
    QVERIFY(!driver.TimedOut());
    QVERIFY(closed);
    QCOMPARE(caption, QStringLiteral("About Quorvel Upgrader"));
    QVERIFY(texts.contains(QStringLiteral("Quorvel Upgrade Wizard V1.0")));
    // 137 x 81 dialog units.
    QCOMPARE(QSize(DialogUnits().BaseX(), DialogUnits().BaseY()), QSize(6, 12));
    QCOMPARE(size, QSize(206, 122));
    QVERIFY(okIsDefault);
    QVERIFY(sunkenEdge);
}

void TestShell::exitAsksNothing()
{
    const auto app = Start();
    CMainFrame *frame = app->MainFrame();
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    BoxRecorder boxes;
    frame->Action(Res::ID_APP_EXIT)->trigger();
    // Closed at once, without a question; the event loop ends with it.
    QVERIFY(!frame->isVisible());
    QVERIFY(frame->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(boxes.Boxes().isEmpty());
    QVERIFY(!QApplication::activeModalWidget());
}

// A file name that looks like markup is shown in a box as it is, in the
// question before an odd upgrade file as in every other box.
void TestShell::boxTextShownAsItIs()
{
    const QString text = QStringLiteral("Cannot open the file \"<b>x</b>.img\": No such file or directory.");
    QStringList shown;
    ModalDriver driver;
    const auto read = [&](QMessageBox *box) {
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        shown << (label && label->textFormat() == Qt::PlainText ? label->text() : QStringLiteral("(markup)"));
        box->reject();
    };
    driver.Then<QMessageBox>(read).Then<QMessageBox>(read);
    MessageBoxes::ShowBox({nullptr, text, QStringLiteral("Error"), QMessageBox::Warning, {}});
    MessageBoxes::AskToContinue({nullptr, text, QStringLiteral("Warning"), QMessageBox::Warning, {}});
    QCOMPARE(shown, (QStringList {text, text}));
}

void TestShell::fileOnCommandLine()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("notes.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("anything");
    file.close();
    // Read-only files open too: the document only reads.
    QVERIFY(file.setPermissions(QFileDevice::ReadOwner));
    const QDateTime modified = QFileInfo(path).lastModified();

    auto app = Start({path});
    QVERIFY(app);
    QCOMPARE(app->Document()->GetPathName(), QFileInfo(path).absoluteFilePath());
    QCOMPARE(app->Document()->m_nComPort, 0);
    // The title never takes the document's name.
    QCOMPARE(app->MainFrame()->windowTitle(), QStringLiteral("Quorvel Upgrade Wizard"));
    QVERIFY(app->RecentFiles().contains(QFileInfo(path).absoluteFilePath()));
    // Opening it changed nothing in it.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("anything"));
    QCOMPARE(QFileInfo(path).lastModified(), modified);

    // The recent-file list is kept in the per-user settings, written at exit.
    app.reset();
    QSettings settings(QStringLiteral("Local AppWizard-Generated Applications"),
                       QStringLiteral("Quorvel Upgrade Wizard"));
    QCOMPARE(settings.value(QStringLiteral("Recent File List/File1")).toString(),
             QFileInfo(path).absoluteFilePath());
}

void TestShell::missingFileOnCommandLineFails_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << QStringLiteral("missing");
    QTest::newRow("FIFO with no writer") << QStringLiteral("fifo");
    QTest::newRow("directory") << QStringLiteral("directory");
    QTest::newRow("device node") << QStringLiteral("device");
    // Shown in the box and on the terminal it was started from, not obeyed.
    QTest::newRow("a name of control characters") << QStringLiteral("controls");
}

void TestShell::missingFileOnCommandLineFails()
{
    // Anything but a regular file fails start-up with a message, at once: a
    // FIFO must not keep the wizard waiting for a writer.
    QFETCH(QString, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = QStringLiteral("/nonexistent/x.img");
    if (kind == QLatin1String("fifo")) {
        path = dir.filePath(QStringLiteral("pipe.img"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("directory")) {
        path = dir.path();
    } else if (kind == QLatin1String("device")) {
        path = QStringLiteral("/dev/null");
    }
    QString shown = path;
    if (kind == QLatin1String("controls")) {
        path = QStringLiteral("/nonexistent/\x1b]0;owned\a\x1b[2J\n.img");
        shown = QStringLiteral("/nonexistent/\\x1b]0;owned\\x07\\x1b[2J\\x0a.img");
    }
    std::unique_ptr<FifoRescue> rescue;
    if (kind == QLatin1String("fifo"))
        rescue = std::make_unique<FifoRescue>(path);

    StderrCapture capture;
    QVERIFY(capture.Capturing());
    BoxRecorder boxes;
    CPelagorApp app;
    QElapsedTimer clock;
    clock.start();
    const bool started = app.InitInstance({QStringLiteral("pelagor"), path});
    const qint64 took = clock.elapsed();
    rescue.reset();
    const QByteArray err = capture.Text();
    capture.Stop();
    QVERIFY2(took < 2000, "start-up waited");
    QVERIFY(!started);
    QCOMPARE(app.ExitCode(), 1);
    QVERIFY(!app.MainFrame());
    QCOMPARE(boxes.Boxes().size(), 1);
    QCOMPARE(boxes.Boxes().first().caption, QStringLiteral("Quorvel Upgrade Wizard"));
    QVERIFY2(boxes.Boxes().first().text.contains(shown), qPrintable(boxes.Boxes().first().text));
    // One line on stderr, that names the file as the box does.
    QCOMPARE(err.count('\n'), 1);
    QVERIFY2(err.contains(shown.toUtf8()), err.constData());
    QVERIFY2(!err.contains('\x1b') && !err.contains('\a'), err.constData());
}

// --upgrade (the demo's way in): once the window is up, File, Upgrade opens
// in the image's folder with the image chosen; the owner presses Open.
void TestShell::upgradeOnCommandLine()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString image = dir.filePath(QStringLiteral("demo.img"));
    QFile file(image);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QString folder;
    QStringList chosen;
    ModalDriver driver;
    driver.Then<QFileDialog>([&](QFileDialog *dialog) {
        folder = dialog->directory().absolutePath();
        chosen = dialog->selectedFiles();
        dialog->reject();
    });
    const auto app = Start({QStringLiteral("--upgrade"), image});
    QVERIFY(app);
    QTRY_COMPARE(driver.Pending(), 0);
    QCOMPARE(folder, dir.path());
    QCOMPARE(chosen, QStringList {image});
}

// A FIFO in the settings file's place is refused at once: the wizard
// starts without its recent files, the Setup dialog says why no COM can be
// looked up, and nothing waits for a writer, at the start or at the end.
void TestShell::settingsFifoRefused()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Local AppWizard-Generated Applications");
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/Quorvel Upgrade Wizard.conf");
    const QString aside = path + QStringLiteral(".aside");
    QFile::remove(aside);
    const bool had = QFile::exists(path);
    QVERIFY(!had || QFile::rename(path, aside));
    const auto restore = qScopeGuard([&] {
        QFile::remove(path);
        if (had)
            QFile::rename(aside, path);
    });
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);

    QStringList shown;
    QElapsedTimer clock;
    clock.start();
    {
        FifoRescue rescue(path);
        BoxRecorder boxes;
        const auto app = Start();
        QVERIFY(app);
        ModalDriver setup;
        setup.Then<CSetupCom>([&](CSetupCom *dlg) {
            QTRY_VERIFY(!dlg->IsLooking());
            for (int i = 0; i < 4; ++i)
                shown << dlg->Target(i)->accessibleName();
            dlg->reject();
        });
        app->MainFrame()->Action(Res::ID_SETUP_COMPORT)->trigger();
        QVERIFY(boxes.Boxes().isEmpty());
    }
    QVERIFY2(clock.elapsed() < 2000, "the wizard waited on the settings");
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown.first(),
             QStringLiteral("not known: the settings cannot be read (%1: not a regular file)").arg(path));
    // Still the FIFO: nothing was written in its place.
    QVERIFY(!QFileInfo(path).isFile() && QFileInfo::exists(path));
}

void TestShell::documentNameKeptByteForByte()
{
    // A document named in Latin-1 on a UTF-8 system: the wizard opens it by
    // the bytes it was given (here, and printing the page ends the run).
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray name = QFile::encodeName(dir.path()) + "/caf\xe9.txt";
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    QVERIFY(fd >= 0);
    ::close(fd);
    // QTemporaryDir would look for it under a changed name.
    const auto remove = qScopeGuard([&name] { ::unlink(name.constData()); });
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));

    // QProcess would pass the name through text; the shell passes bytes.
    QProcess proc;
    proc.start(QStringLiteral("/bin/sh"),
               {QStringLiteral("-c"), QStringLiteral("exec \"$0\" --print-to-pdf \"$1\" \"$(printf '%s/caf\\351.txt' \"$2\")\""),
                QStringLiteral(PELAGOR_EXE), pdf, dir.path()});
    QVERIFY(proc.waitForFinished(30000));
    QVERIFY2(proc.exitCode() == 0, proc.readAllStandardError().constData());
    QVERIFY(QFile::exists(pdf));
}

void TestShell::commandLineVersionAndHelp()
{
    QProcess proc;
    proc.start(QStringLiteral(PELAGOR_EXE), {QStringLiteral("--version")});
    QVERIFY(proc.waitForFinished(20000));
    QCOMPARE(proc.exitCode(), 0);
    QVERIFY2(proc.readAllStandardOutput().contains("1.0.0.1"), "version missing");

    proc.start(QStringLiteral(PELAGOR_EXE), {QStringLiteral("--help")});
    QVERIFY(proc.waitForFinished(20000));
    QCOMPARE(proc.exitCode(), 0);
    const QByteArray help = proc.readAllStandardOutput();
    QVERIFY(help.contains("--print-to-pdf"));
    QVERIFY(help.contains("--print"));

    proc.start(QStringLiteral(PELAGOR_EXE), {QStringLiteral("--bogus")});
    QVERIFY(proc.waitForFinished(20000));
    QVERIFY(proc.exitCode() != 0);
}

void TestShell::commandLinePrintToPdf()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    QProcess proc;
    proc.start(QStringLiteral(PELAGOR_EXE), {QStringLiteral("--print-to-pdf"), pdf});
    QVERIFY(proc.waitForFinished(30000));
    QCOMPARE(proc.exitCode(), 0);
    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    QCOMPARE(QString::fromLatin1(bytes).count(page), 1);

    // A PDF that cannot be written is an error, not a silent success: where
    // it cannot be made, and where the disk takes none of it (/dev/full
    // behaves as a full disk), each with the reason.
    const QList<QPair<QString, int>> unwritable {{dir.filePath(QStringLiteral("no/such/dir/page.pdf")), ENOENT},
                                                 {QStringLiteral("/dev/full"), ENOSPC}};
    for (const auto &[target, error] : unwritable) {
        proc.start(QStringLiteral(PELAGOR_EXE), {QStringLiteral("--print-to-pdf"), target});
        QVERIFY(proc.waitForFinished(30000));
        const QByteArray err = proc.readAllStandardError();
        QVERIFY2(proc.exitCode() == 1, qPrintable(target + QLatin1Char(' ') + QString::number(proc.exitCode())));
        QVERIFY2(err.contains("Printing failed: ") && err.contains(std::strerror(error)), err.constData());
    }
}

void TestShell::commandLinePrintWithoutPrinter()
{
    // --print goes to the default printer without a dialog; with none (the
    // print server pointed at nothing, so no real printer can be reached)
    // it says so and fails instead of ending as if it had printed.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), QDir::temp().filePath(QStringLiteral("pelagor-no-print-server")));
    env.remove(QStringLiteral("PRINTER"));
    env.remove(QStringLiteral("LPDEST"));
    QProcess proc;
    proc.setProcessEnvironment(env);
    proc.start(QStringLiteral(PELAGOR_EXE), {QStringLiteral("--print")});
    QVERIFY(proc.waitForFinished(30000));
    const QByteArray err = proc.readAllStandardError();
    QCOMPARE(proc.exitStatus(), QProcess::NormalExit);
    QCOMPARE(proc.exitCode(), 1);
    QVERIFY2(err.split('\n').contains("Printing failed: There is no default printer."), err.constData());
    QVERIFY(proc.readAllStandardOutput().isEmpty());
}

void TestShell::everyCommandFromTheKeyboard_data()
{
    // The menu's mnemonic with Alt (none: the key works in the window),
    // then the key, and the command it reaches.
    QTest::addColumn<int>("menuKey");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("command");
    QTest::newRow("File, Upgrade") << int(Qt::Key_F) << int(Qt::Key_U) << 0 << Res::ID_FILE_UPGRADE;
    QTest::newRow("File, Exit") << int(Qt::Key_F) << int(Qt::Key_X) << 0 << Res::ID_APP_EXIT;
    QTest::newRow("Setup, ComPort") << int(Qt::Key_S) << int(Qt::Key_C) << 0 << Res::ID_SETUP_COMPORT;
    QTest::newRow("Help, About") << int(Qt::Key_H) << int(Qt::Key_A) << 0 << Res::ID_APP_ABOUT;
    QTest::newRow("Print") << 0 << int(Qt::Key_P) << int(Qt::ControlModifier) << Res::ID_FILE_PRINT;
}

void TestShell::everyCommandFromTheKeyboard()
{
    QFETCH(int, menuKey);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, command);

    const auto app = Start();
    CMainFrame *frame = app->MainFrame();
    QVERIFY(QTest::qWaitForWindowActive(frame));
    QAction *action = frame->Action(command);
    QVERIFY(action);
    QSignalSpy triggered(action, &QAction::triggered);
    // Whatever dialog the command opens is closed again.
    ModalDriver driver(5000);
    if (command != Res::ID_APP_EXIT)
        driver.Then<QDialog>([](QDialog *dialog) { dialog->reject(); });

    QWidget *target = frame;
    if (menuKey) {
        QTest::keyClick(frame, Qt::Key(menuKey), Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        target = QApplication::activePopupWidget();
    }
    QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_COMPARE(triggered.count(), 1);
    QTRY_COMPARE(driver.Pending(), 0);
    QVERIFY(!driver.TimedOut());
    if (command == Res::ID_APP_EXIT)
        QVERIFY(!frame->isVisible());
}

void TestShell::windowActions_data()
{
    // Which window actions each window's style leaves to the window
    // manager: the main window minimises and closes; the two boxes with a
    // caption, a system menu and a modal frame only move and close; the
    // transfer dialog has no system menu, so no close box. None resizes or
    // maximises.
    QTest::addColumn<int>("window");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("systemMenu");
    QTest::addColumn<bool>("close");
    QTest::addColumn<bool>("minimise");
    QTest::newRow("main window") << 0 << int(Qt::Window) << true << true << true;
    QTest::newRow("About box") << 1 << int(Qt::Dialog) << true << true << false;
    QTest::newRow("Setup COM Port") << 2 << int(Qt::Dialog) << true << true << false;
    QTest::newRow("transfer dialog") << 3 << int(Qt::Dialog) << false << false << false;
}

void TestShell::windowActions()
{
    QFETCH(int, window);
    QFETCH(int, type);
    QFETCH(bool, systemMenu);
    QFETCH(bool, close);
    QFETCH(bool, minimise);

    CPelagorDoc doc;
    CMainFrame frame(&doc);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    std::unique_ptr<QWidget> dialog;
    if (window == 1)
        dialog = std::make_unique<CAboutDlg>(&frame);
    else if (window == 2)
        dialog = std::make_unique<CSetupCom>(&frame);
    else if (window == 3)
        dialog = std::make_unique<CProgress>(&frame);
    QWidget *w = dialog ? dialog.get() : static_cast<QWidget *>(&frame);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));

    // The flags as the window system is given them.
    const Qt::WindowFlags flags = w->windowHandle()->flags();
    QCOMPARE(int(flags & Qt::WindowType_Mask), type);
    QVERIFY(flags & Qt::WindowTitleHint);
    QCOMPARE(bool(flags & Qt::WindowSystemMenuHint), systemMenu);
    QCOMPARE(bool(flags & Qt::WindowCloseButtonHint), close);
    QCOMPARE(bool(flags & Qt::WindowMinimizeButtonHint), minimise);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(flags & Qt::WindowContextHelpButtonHint));
    QVERIFY(!(flags & Qt::WindowFullscreenButtonHint));
    // Customised: nothing is added behind the style's back.
    QVERIFY(flags & Qt::CustomizeWindowHint);
    // No sizing border.
    QCOMPARE(w->windowHandle()->minimumSize(), w->windowHandle()->maximumSize());
    // Boxes belong to the main window, so they go and come back with it.
    if (dialog)
        QCOMPARE(w->windowHandle()->transientParent(), frame.windowHandle());
}

void TestShell::pageOnScreenAtScreenResolution()
{
    // On a screen of any pixel density, the window shows exactly what the
    // drawing pass draws at that density: nothing drawn at 1x and enlarged.
    const auto app = Start();
    CPelagorView *view = app->View();
    QVERIFY(QTest::qWaitForWindowExposed(app->MainFrame()));
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = view->devicePixelRatioF();
    QCOMPARE(shown.devicePixelRatio(), dpr);
    QCOMPARE(shown.size(), view->size() * dpr);
    QImage drawn(view->size() * dpr, QImage::Format_RGB32);
    drawn.setDevicePixelRatio(dpr);
    {
        QPainter painter(&drawn);
        view->OnDraw(painter, view->size());
    }
    QCOMPARE(shown, drawn);
    qInfo("device pixel ratio %g, view %dx%d", dpr, view->width(), view->height());
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
