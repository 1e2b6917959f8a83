// The instructions page: what the drawing pass puts on screen and on paper.

#include "modaldriver.h"

#include "wizard/mainfrm.h"
#include "wizard/pelagordoc.h"
#include "wizard/pelagorview.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QFontInfo>
#include <QtMath>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QRgb kGrey = qRgb(192, 192, 192);
const QRgb kWhite = qRgb(255, 255, 255);

// The client area of the main window, and a larger surface around it.
const QSize kClient(540, 336);
const QSize kSurface(700, 420);

QImage Render(const CPelagorView &view, const QSize &client = kClient)
{
    QImage image(kSurface, QImage::Format_RGB32);
    image.fill(kWhite);
    QPainter painter(&image);
    view.OnDraw(painter, client);
    painter.end();
    return image;
}

// Ink: a pixel that is not background grey, classed by its hue.
enum class Ink { None, Blue, Black, Other };

Ink Classify(QRgb px)
{
    if (px == kGrey)
        return Ink::None;
    const int r = qRed(px), g = qGreen(px), b = qBlue(px);
    // Anti-aliased blue on grey keeps red and green equal and blue above them.
    if (r == g && b > r)
        return Ink::Blue;
    if (r == g && g == b && r < 192)
        return Ink::Black;
    return Ink::Other;
}

int PageFileCount(const QString &pdf)
{
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(QString::fromLatin1(file.readAll()).count(page));
}

// The page-content streams of a PDF, inflated.
QList<QByteArray> PdfContents(const QString &pdf)
{
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QList<QByteArray> out;
    static const QRegularExpression stream(QStringLiteral("stream\\r?\\n"));
    qsizetype at = 0;
    for (;;) {
        const QRegularExpressionMatch m = stream.match(QString::fromLatin1(bytes), at);
        if (!m.hasMatch())
            break;
        const qsizetype start = m.capturedEnd();
        const qsizetype end = bytes.indexOf("endstream", start);
        if (end < 0)
            break;
        // qUncompress wants the expected length in front of the zlib data.
        QByteArray packed("\x00\x10\x00\x00", 4);
        packed += bytes.mid(start, end - start);
        const QByteArray plain = qUncompress(packed);
        if (!plain.isEmpty())
            out << plain;
        at = end;
    }
    return out;
}

// The face the page is drawn in: Liberation Sans, which the package pulls
// in, unless a run of this suite under a font set without it names another.
QString ExpectedFace()
{
    const QString face = qEnvironmentVariable("PELAGOR_TEST_PAGE_FACE");
    return face.isEmpty() ? QStringLiteral("Liberation Sans") : face;
}

} // namespace

class TestPage : public QObject
{
    Q_OBJECT

private slots:
    void pageFontIsInstalledSwissFace();
    void everyLineStandsWhole();
    void greyEdgeToEdgeAndNothingOutside();
    void lineColoursAndPlaces_data();
    void lineColoursAndPlaces();
    void samePageOnEveryPaint();
    void noDocumentDrawsNothing();
    void printCancelledPrintsNothing();
    void printedPdfHasOnePage();
    void screenReaderReadsTheLinesInOrder();
    void twiceTheResolutionSamePage();
};

void TestPage::pageFontIsInstalledSwissFace()
{
    if (!QFontDatabase::families().contains(ExpectedFace()))
        QSKIP(qPrintable(ExpectedFace() + QStringLiteral(" is not installed")));
    const QFontInfo info(CPelagorView::PageFont(kClient.width()));
    QCOMPARE(info.family(), ExpectedFace());
    QCOMPARE(info.pixelSize(), 12);
}

// The page as the main window shows it, with the fonts this machine has and
// at the screen's scale (the suite runs at 1x and at 2x, and once with
// DejaVu Sans, the widest of the usual faces, answering for the page's
// face): every line is drawn whole, ending as far inside the right edge as
// it starts from the left one.
void TestPage::everyLineStandsWhole()
{
    if (!QFontDatabase::families().contains(ExpectedFace()))
        QSKIP(qPrintable(ExpectedFace() + QStringLiteral(" is not installed")));
    CPelagorDoc doc;
    CMainFrame frame(&doc);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    CPelagorView *view = frame.View();
    const QSize client = view->size();
    const QImage image = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const qreal dpr = image.devicePixelRatio();
    QCOMPARE(image.width(), qRound(client.width() * dpr));

    const QFont font = CPelagorView::PageFont(client.width());
    QCOMPARE(QFontInfo(font).family(), ExpectedFace());
    QCOMPARE(QFontInfo(font).pixelSize(), 12);
    const QFontMetricsF metrics(font);
    const QStringList lines = CPelagorView::PageLines();
    int widest = 0;
    for (int i = 0; i < lines.size(); ++i) {
        const QPoint origin = CPelagorView::LineOrigin(i);
        const int end = qCeil(origin.x() + metrics.horizontalAdvance(lines.at(i)));
        // The rightmost ink of the line's row, in the page's pixels.
        int ink = -1;
        for (int y = qRound(origin.y() * dpr); y < qRound((origin.y() + 20) * dpr); ++y) {
            for (int x = image.width() - 1; x > ink; --x) {
                if (image.pixel(x, y) != kGrey) {
                    ink = x;
                    break;
                }
            }
        }
        const int inkEnd = qCeil((ink + 1) / dpr);
        widest = std::max(widest, end);
        const QString what = QStringLiteral("line %1 ends at %2 (ink %3) in a client area %4 wide")
                                 .arg(i).arg(end).arg(inkEnd).arg(client.width());
        QVERIFY2(end <= client.width() - origin.x(), qPrintable(what));
        // Drawn to its end: a line cut at the edge would stop short of it.
        QVERIFY2(inkEnd > end - 4 && inkEnd <= end + 2, qPrintable(what));
    }
    qInfo("%s, stretch %d, at %gx: the widest line ends at %d of %d",
          qPrintable(QFontInfo(font).family()), font.stretch(), dpr, widest, client.width());
}

void TestPage::greyEdgeToEdgeAndNothingOutside()
{
    CPelagorDoc doc;
    CPelagorView view(&doc);
    const QImage image = Render(view);

    for (int x = 0; x < kClient.width(); ++x) {
        QCOMPARE(image.pixel(x, 0), kGrey);
        QCOMPARE(image.pixel(x, kClient.height() - 1), kGrey);
    }
    for (int y = 0; y < kClient.height(); ++y) {
        QCOMPARE(image.pixel(0, y), kGrey);
        // No line runs into the right edge.
        QCOMPARE(image.pixel(kClient.width() - 1, y), kGrey);
    }
    // Nothing lands outside the client area.
    for (int y = 0; y < kSurface.height(); ++y) {
        for (int x = 0; x < kSurface.width(); ++x) {
            if (x >= kClient.width() || y >= kClient.height())
                QCOMPARE(image.pixel(x, y), kWhite);
        }
    }
    // The text cells are grey, not the surface behind them: nothing inside
    // the client area is left white.
    for (int y = 0; y < kClient.height(); ++y) {
        for (int x = 0; x < kClient.width(); ++x)
            QVERIFY(image.pixel(x, y) != kWhite);
    }
}

void TestPage::lineColoursAndPlaces_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("heading");
    QTest::addColumn<bool>("indented");
    QTest::newRow("heading") << 20 << true << false;
    // Lines 2, 4 and 12 continue a step and start with six spaces.
    for (int i = 0; i < 12; ++i) {
        const bool indented = i == 1 || i == 3 || i == 11;
        QTest::newRow(qPrintable(QStringLiteral("step line %1").arg(i + 1)))
            << 60 + 20 * i << false << indented;
    }
}

void TestPage::lineColoursAndPlaces()
{
    QFETCH(int, top);
    QFETCH(bool, heading);
    QFETCH(bool, indented);

    CPelagorDoc doc;
    CPelagorView view(&doc);
    const QImage image = Render(view);

    // The line's row: from its top to the next line's top.
    int blue = 0, black = 0, other = 0;
    int left = kClient.width(), first = -1;
    for (int y = top; y < top + 20; ++y) {
        for (int x = 0; x < kClient.width(); ++x) {
            switch (Classify(image.pixel(x, y))) {
            case Ink::None:
                continue;
            case Ink::Blue:
                ++blue;
                break;
            case Ink::Black:
                ++black;
                break;
            case Ink::Other:
                ++other;
                break;
            }
            left = std::min(left, x);
            if (first < 0)
                first = y;
        }
    }
    if (heading) {
        QVERIFY(blue > 100);
        QCOMPARE(black, 0);
    } else {
        QVERIFY(black > 100);
        QCOMPARE(blue, 0);
    }
    QCOMPARE(other, 0);
    // Drawn at x = 20 with the top of the line at its y: the first ink sits
    // just inside that corner, never above or left of it.
    if (indented)
        QVERIFY2(left >= 30 && left <= 50, qPrintable(QString::number(left)));
    else
        QVERIFY2(left >= 20 && left <= 24, qPrintable(QString::number(left)));
    QVERIFY2(first >= top && first <= top + 5, qPrintable(QString::number(first)));

    // Nothing above the heading and nothing in the gap before line 1.
    if (heading) {
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < kClient.width(); ++x)
                QCOMPARE(image.pixel(x, y), kGrey);
        for (int y = 40; y < 60; ++y)
            for (int x = 0; x < kClient.width(); ++x)
                QCOMPARE(image.pixel(x, y), kGrey);
    }
}

void TestPage::samePageOnEveryPaint()
{
    CPelagorDoc doc;
    CPelagorView view(&doc);
    view.resize(kClient);
    const QImage first = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(first.size(), kClient);
    for (int i = 0; i < 5; ++i) {
        view.repaint();
        QCOMPARE(view.grab().toImage().convertToFormat(QImage::Format_RGB32), first);
    }
    // The window paints what the drawing pass draws.
    QImage direct = Render(view).copy(QRect(QPoint(), kClient));
    QCOMPARE(direct, first);
}

void TestPage::noDocumentDrawsNothing()
{
    CPelagorView view(nullptr);
    const QImage image = Render(view);
    QCOMPARE(image.pixel(0, 0), kWhite);
    QCOMPARE(image.pixel(100, 30), kWhite);
}

void TestPage::printCancelledPrintsNothing()
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("cancelled.pdf"));
    CPelagorDoc doc;
    CPelagorView view(&doc);
    view.resize(kClient);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);

    ModalDriver driver;
    bool asked = false;
    driver.Then<QPrintDialog>([&](QPrintDialog *dialog) {
        asked = true;
        dialog->reject();
    });
    QVERIFY(!view.PrintWithDialog(printer));
    QVERIFY(asked);
    QVERIFY(!QFile::exists(pdf));
}

void TestPage::printedPdfHasOnePage()
{
    QTemporaryDir dir;
    CPelagorDoc doc;
    CPelagorView view(&doc);
    view.resize(kClient);

    // Straight to a file, as --print-to-pdf does.
    const QString direct = dir.filePath(QStringLiteral("direct.pdf"));
    QString error;
    QVERIFY2(view.PrintToPdf(direct, &error), qPrintable(error));
    QCOMPARE(PageFileCount(direct), 1);

    // On paper the page keeps its on-screen size: the grey area, drawn in
    // screen pixels under a scale, is as many inches wide as on the screen.
    // Unscaled, 540 printer dots would make it under half an inch wide.
    static const QRegularExpression scaledFill(QStringLiteral(
        "([0-9.]+) 0 0 \\1 0 0 cm\\s+0 0 ([0-9.]+) ([0-9.]+) re\\s+f"));
    double inches = 0;
    for (const QByteArray &content : PdfContents(direct)) {
        const QRegularExpressionMatch m = scaledFill.match(QString::fromLatin1(content));
        if (m.hasMatch()) {
            const double dotsWide = m.captured(1).toDouble() * m.captured(2).toDouble();
            inches = dotsWide / QPrinter(QPrinter::HighResolution).resolution();
            QCOMPARE(m.captured(2).toInt(), kClient.width());
            break;
        }
    }
    QVERIFY2(qAbs(inches - double(kClient.width()) / view.logicalDpiX()) < 0.01,
             qPrintable(QString::number(inches)));

    // Through the print dialog, confirmed.
    const QString confirmed = dir.filePath(QStringLiteral("confirmed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(confirmed);
    ModalDriver driver;
    driver.Then<QPrintDialog>([](QPrintDialog *dialog) { dialog->accept(); });
    QVERIFY(view.PrintWithDialog(printer));
    QCOMPARE(PageFileCount(confirmed), 1);
}

namespace {

// What a screen reader reads in a window: the text leaves of its accessible
// tree, depth first.
void ReadTexts(QAccessibleInterface *node, QStringList &out, QList<QAccessibleInterface *> &leaves)
{
    if (!node)
        return;
    if (node->role() == QAccessible::StaticText || node->role() == QAccessible::Heading) {
        out << node->text(QAccessible::Name);
        leaves << node;
    }
    for (int i = 0; i < node->childCount(); ++i)
        ReadTexts(node->child(i), out, leaves);
}

} // namespace

void TestPage::screenReaderReadsTheLinesInOrder()
{
    CPelagorDoc doc;
    CMainFrame frame(&doc);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    CPelagorView *view = frame.View();
    const QStringList lines = CPelagorView::PageLines();
    QCOMPARE(lines.size(), 13);

    QStringList read;
    QList<QAccessibleInterface *> leaves;
    ReadTexts(QAccessible::queryAccessibleInterface(&frame), read, leaves);
    QCOMPARE(read, lines);

    // The view itself: named by the heading, described by the steps.
    QAccessibleInterface *page = QAccessible::queryAccessibleInterface(view);
    QVERIFY(page);
    QCOMPARE(page->text(QAccessible::Name), lines.first());
    QCOMPARE(page->text(QAccessible::Description), lines.mid(1).join(QLatin1Char('\n')));
    QCOMPARE(page->childCount(), 13);
    QCOMPARE(page->child(0)->role(), QAccessible::Heading);

    // Each line stands where it is drawn, so a magnifier or a pointer finds it.
    for (int i = 0; i < page->childCount(); ++i) {
        QAccessibleInterface *line = page->child(i);
        QCOMPARE(line->parent(), page);
        QCOMPARE(page->indexOfChild(line), i);
        QVERIFY(line->state().readOnly && !line->state().invisible);
        const QRect r = line->rect();
        QCOMPARE(r.topLeft(), view->mapToGlobal(CPelagorView::LineOrigin(i)));
        QVERIFY(QRect(view->mapToGlobal(QPoint()), view->size()).contains(r));
        QCOMPARE(page->childAt(r.left() + 2, r.center().y()), line);
    }
}

void TestPage::twiceTheResolutionSamePage()
{
    CPelagorDoc doc;
    CPelagorView view(&doc);
    const QImage one = Render(view).copy(QRect(QPoint(), kClient));
    // The same page on a screen of twice the pixel density.
    QImage two(kClient * 2, QImage::Format_RGB32);
    two.setDevicePixelRatio(2);
    two.fill(kWhite);
    {
        QPainter painter(&two);
        view.OnDraw(painter, kClient);
    }
    // Grey from edge to edge, every pixel drawn.
    for (int y = 0; y < two.height(); ++y) {
        QCOMPARE(two.pixel(0, y), kGrey);
        QCOMPARE(two.pixel(two.width() - 1, y), kGrey);
    }
    for (int x = 0; x < two.width(); ++x)
        for (int y : {0, two.height() - 1})
            QCOMPARE(two.pixel(x, y), kGrey);
    for (int y = 0; y < two.height(); ++y)
        for (int x = 0; x < two.width(); ++x)
            QVERIFY(two.pixel(x, y) != kWhite);

    // Downscaled, it is the page at 1x: the same rows hold ink.
    const QImage down = two.scaled(kClient, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                            .convertToFormat(QImage::Format_RGB32);
    auto inkRows = [](const QImage &image) {
        QList<bool> rows;
        for (int y = 0; y < image.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < image.width() && !ink; ++x)
                ink = qGray(image.pixel(x, y)) < 150;
            rows << ink;
        }
        return rows;
    };
    const QList<bool> rowsOne = inkRows(one);
    const QList<bool> rowsDown = inkRows(down);
    int differ = 0;
    for (int y = 0; y < rowsOne.size(); ++y)
        differ += rowsOne.at(y) != rowsDown.at(y);
    // One row of slack at each edge of the 13 lines.
    QVERIFY2(differ <= 26, qPrintable(QString::number(differ)));

    // Drawn at the finer resolution, not enlarged: the glyphs use the extra
    // pixels, so the 2x picture holds about four times the solid ink of 1x
    // and differs from the 1x picture blown up.
    auto solid = [](const QImage &image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += qGray(image.pixel(x, y)) < 64;
        return n;
    };
    const QImage blownUp = one.scaled(kClient * 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qInfo("solid ink: 1x %d, 2x %d, 1x enlarged %d", solid(one), solid(two), solid(blownUp));
    QVERIFY(solid(two) > 3 * solid(one));
    QVERIFY(solid(two) > solid(blownUp) * 5 / 4);
}

QTEST_MAIN(TestPage)
#include "tst_page.moc"
