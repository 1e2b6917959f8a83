// The wizard in every language it ships, and in the pseudo-translations:
// the page and every window stand whole, mirror right to left where the
// language reads so, and (pseudo) show no text that cannot be translated.

#include "core/serial/portlookup.h"
#include "core/translation.h"
#include "core/usertext.h"
#include "wizard/dialogunits.h"
#include "wizard/mainfrm.h"
#include "wizard/messagebox.h"
#include "wizard/pelagor.h"
#include "wizard/pelagordoc.h"
#include "wizard/pelagorview.h"
#include "wizard/progress.h"
#include "wizard/setupcom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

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

// How tall a word-wrapped label's text stands at the given width, laid out
// as the label paints it: a label whose text can be selected (a message
// box's) paints it as a text document does, whose lines in a fallback face
// (Japanese, Chinese) round to other heights than a painter's.
int WrappedHeight(const QLabel *label, int width)
{
    const Qt::TextInteractionFlags selectable =
        Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard | Qt::TextEditable;
    if (!(label->textInteractionFlags() & selectable))
        return QFontMetrics(label->font())
            .boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, label->text())
            .height();
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setDocumentMargin(0);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    document.setPlainText(label->text());
    document.setTextWidth(width);
    return qCeil(document.size().height());
}

// Why a one-line label set at its top cuts its letters at the bottom, or
// empty: drawn in a label as wide and twice as tall, any of its ink below
// the room's height is what the label cuts off (the marks under Arabic
// letters, a face whose lines stand taller than the dialog font's).
QString InkBelow(const QLabel *label)
{
    if (!(label->alignment() & Qt::AlignTop) || label->text().isEmpty())
        return {};
    const QSize room = label->contentsRect().size();
    QLabel tall;
    tall.setFont(label->font());
    tall.setTextFormat(label->textFormat());
    tall.setAlignment(label->alignment());
    tall.setLayoutDirection(label->layoutDirection());
    tall.setText(label->text());
    tall.resize(room.width(), 2 * room.height());
    QImage image(tall.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    tall.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    for (int y = image.height() - 1; y >= room.height(); --y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return QStringLiteral("\"%1\" needs %2 px of height, has %3").arg(label->text()).arg(y + 1).arg(room.height());
        }
    }
    return {};
}

// Why a control cuts its text, or empty when it stands whole: every line of
// a label within its contents (a word-wrapped one's lines within its
// height, a one-line one's letters too), a button's text within its face, a
// group box's title within it.
QString CutText(const QWidget *child)
{
    if (const auto *label = qobject_cast<const QLabel *>(child)) {
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        if (label->text().isEmpty())
            return {};
        if (label->wordWrap()) {
            const int needed = WrappedHeight(label, room.width());
            return needed <= room.height() ? QString()
                                           : QStringLiteral("needs %1 px of height, has %2")
                                                 .arg(needed)
                                                 .arg(room.height());
        }
        for (const QString &line : label->text().split(QLatin1Char('\n'))) {
            if (metrics.horizontalAdvance(line) > room.width())
                return QStringLiteral("\"%1\" needs %2 px, has %3")
                    .arg(line)
                    .arg(metrics.horizontalAdvance(line))
                    .arg(room.width());
        }
        return InkBelow(label);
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
    void pageWrapsWhereTheLineIsFull_data();
    void pageWrapsWhereTheLineIsFull();
    void windowsShowWholeTexts_data();
    void windowsShowWholeTexts();
    void rightToLeftMirrors();
    void arabicInItsFace();
    void everyTextTranslatable();
    void everyLetterHasAGlyph_data();
    void everyLetterHasAGlyph();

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

void TestLanguages::pageWrapsWhereTheLineIsFull_data()
{
    AddLanguageRows();
}

namespace {

// Written without spaces between words: Japanese and Chinese.
bool Spaceless(QChar c)
{
    switch (c.script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        return true;
    default:
        return false;
    }
}

} // namespace

// Where the page wraps a line before a word written without spaces, it
// wraps it where the line is full, not at the last space (which a Japanese
// or Chinese line may not have for half its width), and it never puts a
// closing mark ("。", "」") at the start of a line.
void TestLanguages::pageWrapsWhereTheLineIsFull()
{
    QFETCH(Language, language);
    Install(language);
    if (QGuiApplication::isRightToLeft())
        QSKIP("a language written from right to left");
    CPelagorDoc doc;
    const CMainFrame frame(&doc);
    const QSize client = frame.View()->size();
    const CPelagorView::PageLayout layout = CPelagorView::Layout(client);
    const QFontMetricsF metrics(layout.font);
    const qreal end = client.width() - 20; // the right margin, as wide as the left one
    static const QString closing = QStringLiteral("\u3001\u3002\uff0c\uff0e\uff09\u300d\u300f\uff01\uff1f\uff1a\uff1b");
    for (qsizetype i = 0; i + 1 < layout.runs.size(); ++i) {
        const CPelagorView::PageRun &piece = layout.runs.at(i);
        const CPelagorView::PageRun &next = layout.runs.at(i + 1);
        if (next.line != piece.line)
            continue;
        const QString what = QStringLiteral("\"%1\" | \"%2\"").arg(piece.text, next.text);
        QVERIFY2(!closing.contains(next.text.trimmed().front()), qPrintable(what));
        if (!Spaceless(next.text.trimmed().front()))
            continue;
        // The next line starts with a character the line could have broken
        // after: room was left for no more than it and the mark that may
        // not start a line.
        const qreal left = end - (piece.origin.x() + metrics.horizontalAdvance(piece.text));
        QVERIFY2(left < 2.5 * layout.font.pixelSize(), qPrintable(what + QStringLiteral(": %1 px left").arg(left)));
    }
}

void TestLanguages::windowsShowWholeTexts_data()
{
    AddLanguageRows();
}

void TestLanguages::everyLetterHasAGlyph_data()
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

// The faces a text is drawn in, in that font.
QStringList FacesOf(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    for (const QGlyphRun &run : layout.glyphRuns())
        faces << run.rawFont().familyName();
    return faces;
}

// In Arabic, the page's and the dialogs' face and the application's (the
// menus, the boxes) take the Arabic letters from the face made for them, not
// from DejaVu Sans, which the desktop falls back to; other languages keep the
// desktop's font as it is.
void TestLanguages::arabicInItsFace()
{
    const QString face = DialogUnits::ScriptFace(QLocale::ArabicScript);
    if (face.isEmpty())
        QSKIP("Noto Sans Arabic UI is not installed (fonts-noto-ui-core)");
    const QList<Language> languages = Languages();
    const auto arabic = std::find_if(languages.begin(), languages.end(), [](const Language &l) { return l.name == "ar"; });
    QVERIFY(arabic != languages.end());
    const auto english = std::find_if(languages.begin(), languages.end(), [](const Language &l) { return l.name == "en"; });
    QVERIFY(english != languages.end());
    Install(*english);
    QVERIFY(!QGuiApplication::font().families().contains(face));
    Install(*arabic);
    const QString text = QStringLiteral("\u0627\u0644\u0645\u0646\u0641\u0630 COM1"); // "the port COM1"
    for (const QFont &font : {DialogUnits::DialogFont(), QGuiApplication::font()}) {
        const QStringList faces = FacesOf(text, font);
        QVERIFY2(faces.contains(face, Qt::CaseInsensitive), qPrintable(faces.join(QStringLiteral(", "))));
    }
    // The Latin letters still come from the Swiss face.
    QVERIFY(FacesOf(QStringLiteral("COM1"), DialogUnits::DialogFont()).contains(DialogUnits::SwissFace(), Qt::CaseInsensitive));
}

namespace {

// Every text the wizard shows in the installed language, with what shows
// it: the main window's title and menus, the page, the About box, Setup COM
// Port, the transfer window with each status, and every kind of box.
QList<QPair<QString, QString>> EveryShownText()
{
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
    return texts;
}

// Whether every character of text has a glyph in an installed face (none
// drawn as an empty box): what text is laid out in is font, then the faces
// fontconfig falls back to for each script.
bool HasEveryGlyph(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return std::none_of(runs.begin(), runs.end(), [](const QGlyphRun &run) {
        return run.glyphIndexes().contains(0);
    });
}

// The first letter of text without a glyph, as U+XXXX.
QString MissingGlyph(const QString &text, const QFont &font)
{
    for (const uint letter : text.toUcs4()) {
        const QString one = QString::fromUcs4(reinterpret_cast<const char32_t *>(&letter), 1);
        if (!HasEveryGlyph(one, font))
            return QStringLiteral("U+%1").arg(letter, 4, 16, QLatin1Char('0'));
    }
    return QStringLiteral("a letter");
}

} // namespace

// The pseudo-translation marks every text it translates: a window that
// shows one unmarked shows a text that cannot be translated.
void TestLanguages::everyTextTranslatable()
{
    for (const Language &language : Languages()) {
        if (!language.pseudo)
            continue;
        Install(language);
        CheckMarked(EveryShownText());
    }
}

// In every language every letter has a glyph in the fonts installed (the
// page's face, the dialogs'), none is drawn as an empty box: the font
// packages that the scripts need are there.
void TestLanguages::everyLetterHasAGlyph()
{
    QFETCH(Language, language);
    Install(language);
    CPelagorDoc doc;
    const CMainFrame frame(&doc);
    const QFont page = CPelagorView::PageFont(frame.View()->width());
    for (const auto &[what, text] : EveryShownText()) {
        const QFont &font = what == QLatin1String("page") ? page : QApplication::font();
        QVERIFY2(HasEveryGlyph(text, font), qPrintable(QStringLiteral("%1: no glyph for %2 in \"%3\"")
                                                           .arg(what, MissingGlyph(text, font), text)));
    }
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
