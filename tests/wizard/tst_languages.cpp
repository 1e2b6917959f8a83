// The wizard in every language it ships, and in the pseudo-translations:
// the page and every window stand whole, mirror right to left where the
// language reads so, and (pseudo) show no text that cannot be translated.

#include "core/serial/portlookup.h"
#include "core/translation.h"
#include "core/usertext.h"
#include "wizard/mainfrm.h"
#include "wizard/messagebox.h"
#include "wizard/pelagor.h"
#include "wizard/pelagordoc.h"
#include "wizard/pelagorview.h"
#include "wizard/progress.h"
#include "wizard/setupcom.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

const QRgb kGrey = qRgb(192, 192, 192);
const QChar kMark(0x27e6); // where a pseudo-translated text begins

// A language the suite runs in: a shipped .qm, or a pseudo-translation.
struct Language {
    QString name;
    QString qm;
    bool pseudo = false;
};

} // namespace

Q_DECLARE_METATYPE(Language)

namespace {

// Every .qm the build made: the shipped languages, and the pseudo-locale's
// (qps, and qps_plocm, which reads right to left).
QList<Language> Languages()
{
    QList<Language> languages;
    const QDir built(QStringLiteral(PELAGOR_QM_DIR));
    for (const QString &file : built.entryList({QStringLiteral("pelagor_*.qm")}, QDir::Files, QDir::Name)) {
        const QString name = file.mid(8, file.size() - 11);
        languages.append({name, built.filePath(file), name.startsWith(QLatin1String("qps"))});
    }
    return languages;
}

// Installs the language with Qt's own translation of it, as the wizard's
// start does, and turns the application as its translation asks.
void Install(const Language &language)
{
    const QString qt = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_")
        + language.name + QStringLiteral(".qm");
    QVERIFY2(Translation::InstallFile(language.qm, QFile::exists(qt) ? qt : QString()), qPrintable(language.qm));
    CPelagorApp::FollowTranslation();
}

// A text without its accelerator marks, as the user reads it.
QString Shown(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Every text that window shows, with what shows it, for the checks below:
// its title, its labels, buttons and group boxes, and their tooltips.
QList<QPair<QString, QString>> TextsOf(const QWidget *window)
{
    QList<QPair<QString, QString>> texts {{window->objectName() + QStringLiteral(" title"), window->windowTitle()}};
    const auto children = window->findChildren<QWidget *>();
    for (const QWidget *child : children) {
        if (!child->isVisibleTo(window))
            continue;
        const QString what = window->objectName() + QLatin1Char('/') + child->metaObject()->className()
            + QLatin1Char(' ') + child->objectName();
        if (const auto *label = qobject_cast<const QLabel *>(child))
            texts.append({what, label->text()});
        else if (const auto *button = qobject_cast<const QAbstractButton *>(child))
            texts.append({what, Shown(button->text())});
        else if (const auto *box = qobject_cast<const QGroupBox *>(child))
            texts.append({what, box->title()});
        if (!child->toolTip().isEmpty())
            texts.append({what + QStringLiteral(" tooltip"), child->toolTip()});
    }
    return texts;
}

// Why a control cuts its text, or empty when it stands whole: every line of
// a label within its contents (a word-wrapped one's lines within its
// height), a button's text within its face, a group box's title within it.
QString CutText(const QWidget *child)
{
    if (const auto *label = qobject_cast<const QLabel *>(child)) {
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        if (label->text().isEmpty())
            return {};
        if (label->wordWrap()) {
            const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap,
                                                      label->text());
            return needed.height() <= room.height() ? QString()
                                                    : QStringLiteral("needs %1 px of height, has %2")
                                                          .arg(needed.height())
                                                          .arg(room.height());
        }
        for (const QString &line : label->text().split(QLatin1Char('\n'))) {
            if (metrics.horizontalAdvance(line) > room.width())
                return QStringLiteral("\"%1\" needs %2 px, has %3")
                    .arg(line)
                    .arg(metrics.horizontalAdvance(line))
                    .arg(room.width());
        }
        return {};
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(child)) {
        // The room the style leaves for a push button's text, or right of a
        // radio button's indicator.
        int room = button->width() - 8;
        if (qobject_cast<const QRadioButton *>(button)) {
            const int indicator = button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button)
                + button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
            room = button->width() - indicator;
        }
        const int needed = button->fontMetrics().horizontalAdvance(Shown(button->text()));
        return needed <= room ? QString() : QStringLiteral("needs %1 px, has %2").arg(needed).arg(room);
    }
    if (const auto *box = qobject_cast<const QGroupBox *>(child)) {
        const int needed = box->fontMetrics().horizontalAdvance(box->title()) + 16;
        return needed <= box->width() ? QString() : QStringLiteral("needs %1 px, has %2").arg(needed).arg(box->width());
    }
    return {};
}

void CheckWhole(const QWidget *window)
{
    const auto children = window->findChildren<QWidget *>();
    for (const QWidget *child : children) {
        if (!child->isVisibleTo(window))
            continue;
        const QString cut = CutText(child);
        QVERIFY2(cut.isEmpty(), qPrintable(window->objectName() + QLatin1Char('/') + child->objectName()
                                           + QStringLiteral(": ") + cut));
        // Nothing stands outside its window.
        if (child->parentWidget() == window)
            QVERIFY2(window->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }
    if (const QScreen *screen = window->screen())
        QVERIFY(window->width() <= screen->availableGeometry().width());
}

// Qt's own texts in a message box (its standard buttons, the details
// button): Qt's translation has them, and the pseudo-translation cannot.
bool IsQtsOwn(const QString &what, const QString &text)
{
    static const QStringList own {QStringLiteral("OK"), QStringLiteral("Cancel"), QStringLiteral("Show Details..."),
                                  QStringLiteral("Hide Details...")};
    return what.startsWith(QStringLiteral("box/")) && own.contains(text);
}

// A name, the same in every language: the COMs beside their buttons.
bool IsName(const QString &text)
{
    static const QRegularExpression com(QStringLiteral("^COM[1-4]$"));
    return com.match(text).hasMatch();
}

void CheckMarked(const QList<QPair<QString, QString>> &texts)
{
    for (const auto &[what, text] : texts) {
        if (IsQtsOwn(what, text) || IsName(text))
            continue;
        for (const QString &line : text.split(QLatin1Char('\n'))) {
            if (!line.trimmed().isEmpty())
                QVERIFY2(line.contains(kMark), qPrintable(what + QStringLiteral(" shows an untranslatable text: ")
                                                          + line));
        }
    }
}

// The boxes the wizard shows, each as it shows it.
QList<BoxRequest> Boxes()
{
    const QString port = QStringLiteral("COM1 (/dev/ttyUSB0: FT232R USB UART, FTDI, ttyUSB0)");
    TransferOutcome failed;
    failed.cause = TransferCause::NoBlockAck;
    failed.block = 7;
    PortStatus busy;
    busy.failure = PortFailure::Busy;
    busy.holders = {{4242, QStringLiteral("minicom")}};
    QList<BoxRequest> boxes;
    boxes.append({nullptr, UserText::Result(true), UserText::ResultCaption(true), QMessageBox::NoIcon, {}});
    boxes.append({nullptr, UserText::Result(false), UserText::ResultCaption(false), QMessageBox::Critical,
                  UserText::CauseLine(failed)});
    boxes.append({nullptr, UserText::NoFile(), UserText::ErrorCaption(), QMessageBox::Critical,
                  UserText::FileFailure(QStringLiteral("/home/ann/firmware.img"), UserText::NoSuchFile())});
    boxes.append({nullptr, UserText::PortUnavailable(), UserText::ErrorCaption(), QMessageBox::NoIcon,
                  UserText::PortFailure(busy, port, {}).join(QLatin1Char('\n'))});
    BoxRequest odd {nullptr,
                    UserText::Warning(UserText::FileWrongSize(1000, 524288, false)) + QStringLiteral("\n\n")
                        + UserText::UpgradeAnyway(),
                    UserText::WizardTitle(), QMessageBox::Warning, {}};
    odd.question = true;
    boxes.append(odd);
    boxes.append({nullptr, UserText::CannotOpenDocument(QStringLiteral("/home/ann/notes.txt"), UserText::IsDirectory()),
                  UserText::WizardTitle(), QMessageBox::Warning, {}});
    boxes.append({nullptr, UserText::PrintingFailed(UserText::NoDefaultPrinter()), UserText::WizardTitle(),
                  QMessageBox::Warning, {}});
    return boxes;
}

// The Setup dialog as it stands once its first look at the ports is in.
void Settle()
{
    CPortLookup::WaitForAll();
    QCoreApplication::processEvents();
}

// Ink: a pixel that is not the page's grey.
bool Ink(const QImage &image, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != kGrey)
                return true;
        }
    }
    return false;
}

} // namespace

class TestLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pageStandsWhole_data();
    void pageStandsWhole();
    void windowsShowWholeTexts_data();
    void windowsShowWholeTexts();
    void rightToLeftMirrors();
    void everyTextTranslatable();

private:
    void AddLanguageRows();
};

void TestLanguages::initTestCase()
{
    CPelagorApp::SetUpApplication();
    // Every language the build ships, and the two pseudo-translations.
    const QList<Language> languages = Languages();
    QVERIFY2(std::any_of(languages.begin(), languages.end(), [](const Language &l) { return l.name == "de"; }),
             "no German translation was built");
    QVERIFY2(std::count_if(languages.begin(), languages.end(), [](const Language &l) { return l.pseudo; }) == 2,
             "no pseudo-translations were built");
    MessageBoxes::SetHook([](const BoxRequest &) { return false; });
}

void TestLanguages::cleanupTestCase()
{
    CPortLookup::WaitForAll();
    MessageBoxes::SetHook({});
    Translation::Install(Translation::Audience::Machines);
    CPelagorApp::FollowTranslation();
}

void TestLanguages::AddLanguageRows()
{
    QTest::addColumn<Language>("language");
    for (const Language &language : Languages())
        QTest::newRow(qPrintable(language.name)) << language;
}

void TestLanguages::pageStandsWhole_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("scale");
    for (const Language &language : Languages()) {
        for (int scale : {1, 2})
            QTest::addRow("%s %dx", qPrintable(language.name), scale) << language << scale;
    }
}

// Drawn as the main window shows it, at the screen's scale and at twice
// it: the lines end a margin inside the window's edges (whichever they
// read from), and the last line, the one that runs out first, is there.
void TestLanguages::pageStandsWhole()
{
    QFETCH(Language, language);
    QFETCH(int, scale);
    Install(language);
    CPelagorDoc doc;
    CMainFrame frame(&doc);
    const QSize client = frame.View()->size();
    QImage page(client * scale, QImage::Format_RGB32);
    page.setDevicePixelRatio(scale);
    {
        QPainter painter(&page);
        frame.View()->OnDraw(painter, client);
    }
    // In device pixels from here on.
    const int w = page.width();
    const int h = page.height();
    const int margin = 10 * scale; // half the page's own margin
    QVERIFY2(!Ink(page, QRect(w - margin, 0, margin, h)), "text runs into the right edge");
    QVERIFY2(!Ink(page, QRect(0, 0, margin, h)), "text runs into the left edge");
    QVERIFY2(!Ink(page, QRect(0, h - 2 * scale, w, 2 * scale)), "text runs into the bottom edge");
    const int last = static_cast<int>(CPelagorView::PageLines().size()) - 1;
    const QRect lastCells = CPelagorView::LineRect(last, client);
    QVERIFY(!lastCells.isEmpty());
    QVERIFY2(Ink(page, QRect(lastCells.topLeft() * scale, lastCells.size() * scale)), "the last line is missing");
    // The window keeps its size in every language.
    QCOMPARE(frame.minimumSize(), frame.maximumSize());
    QCOMPARE(frame.size(), frame.minimumSize());
}

void TestLanguages::windowsShowWholeTexts_data()
{
    AddLanguageRows();
}

// Every window the wizard opens, with the texts it shows, stands whole: the
// menus in the main window's bar, the About box, Setup COM Port, the
// transfer window with each status it shows, and every kind of box.
void TestLanguages::windowsShowWholeTexts()
{
    QFETCH(Language, language);
    Install(language);
    CPelagorDoc doc;
    CMainFrame frame(&doc);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    QMenuBar *bar = frame.menuBar();
    const auto menus = bar->actions();
    QVERIFY(!menus.isEmpty());
    for (QAction *menu : menus)
        QVERIFY2(bar->rect().contains(bar->actionGeometry(menu)), qPrintable(menu->text()));

    CAboutDlg about;
    CheckWhole(&about);
    CSetupCom setup;
    Settle();
    CheckWhole(&setup);
    CProgress progress;
    progress.findChild<QLabel *>(QStringLiteral("IDC_PORT"))
        ->setText(UserText::PortLine(QStringLiteral("COM1 (/dev/ttyUSB0: FT232R USB UART, FTDI, ttyUSB0)")));
    for (const QString &status : {UserText::PowerOn(), UserText::Programming(42), UserText::Complete()}) {
        progress.SetStatus(status);
        CheckWhole(&progress);
    }
    for (const BoxRequest &request : Boxes()) {
        const std::unique_ptr<QMessageBox> box = MessageBoxes::MakeBox(request);
        box->setObjectName(QStringLiteral("box"));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        CheckWhole(box.get());
    }
}

// Right to left (the pseudo-translation that reads so, and every shipped
// language that does): the windows and the page mirror.
void TestLanguages::rightToLeftMirrors()
{
    bool any = false;
    for (const Language &language : Languages()) {
        Install(language);
        if (!Translation::RightToLeft()) {
            QVERIFY(!QGuiApplication::isRightToLeft());
            continue;
        }
        any = true;
        QVERIFY(QGuiApplication::isRightToLeft());
        CPelagorDoc doc;
        CMainFrame frame(&doc);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY(frame.isRightToLeft());
        // The menus start at the right.
        QMenuBar *bar = frame.menuBar();
        QVERIFY(bar->actionGeometry(bar->actions().first()).center().x() > bar->width() / 2);
        // Each line of the page ends at the right margin.
        const QSize client = frame.View()->size();
        for (int i = 0; i < CPelagorView::PageLines().size(); ++i)
            QCOMPARE(CPelagorView::LineRect(i, client).right() + 1, client.width() - 20);
        // OK stands right of Cancel, the COMs' buttons right of their text.
        CSetupCom setup;
        Settle();
        QVERIFY(setup.findChild<QPushButton *>(QStringLiteral("IDOK"))->x()
                > setup.findChild<QPushButton *>(QStringLiteral("IDCANCEL"))->x());
        QVERIFY(setup.Button(0)->x() > setup.Target(0)->x());
    }
    if (!any)
        QSKIP("no language reads right to left");
}

// The pseudo-translation marks every text it translates: a window that
// shows one unmarked shows a text that cannot be translated.
void TestLanguages::everyTextTranslatable()
{
    for (const Language &language : Languages()) {
        if (!language.pseudo)
            continue;
        Install(language);
        CPelagorDoc doc;
        CMainFrame frame(&doc);
        QList<QPair<QString, QString>> texts {{QStringLiteral("main window title"), frame.windowTitle()}};
        for (QAction *menu : frame.menuBar()->actions()) {
            texts.append({QStringLiteral("menu"), Shown(menu->text())});
            for (QAction *item : menu->menu()->actions()) {
                if (!item->isSeparator())
                    texts.append({QStringLiteral("menu item"), Shown(item->text())});
            }
        }
        for (const QString &line : CPelagorView::PageLines())
            texts.append({QStringLiteral("page"), line});
        CAboutDlg about;
        about.setObjectName(QStringLiteral("about"));
        texts += TextsOf(&about);
        CSetupCom setup;
        Settle();
        texts += TextsOf(&setup);
        CProgress progress;
        for (const QString &status : {UserText::PowerOn(), UserText::Programming(42), UserText::Complete()}) {
            progress.SetStatus(status);
            texts += TextsOf(&progress);
        }
        for (const BoxRequest &request : Boxes()) {
            const std::unique_ptr<QMessageBox> box = MessageBoxes::MakeBox(request);
            box->setObjectName(QStringLiteral("box"));
            texts.append({QStringLiteral("box text"), box->text()});
            texts.append({QStringLiteral("box details"), box->detailedText()});
            box->show();
            texts += TextsOf(box.get());
        }
        CheckMarked(texts);
    }
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
