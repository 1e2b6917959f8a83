#include "wizard/pelagorview.h"

#include "wizard/dialogunits.h"
#include "wizard/pageaccessible.h"
#include "wizard/messagebox.h"
#include "wizard/plaintext.h"
#include "core/usertext.h"
#include "core/nativeio.h"
#include "core/upgradeload.h"
#include "core/translation.h"
#include "wizard/progress.h"
#include "wizard/setupcom.h"
#include "wizard/pelagordoc.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <QtMath>
#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

const QColor kGrey(192, 192, 192);
const QColor kDarkBlue(0, 0, 192);
const QColor kBlack(0, 0, 0);

constexpr int kLeft = 20;
constexpr int kHeadingTop = 20;
constexpr int kFirstStepTop = 60;
constexpr int kStepPitch = 20;
// How far a translation's lines may narrow the face before they wrap, and
// how small its font may step down to stand whole on the page.
constexpr int kMinStretch = 80;
constexpr int kSmallestPixels = 9;

} // namespace

CPelagorView::CPelagorView(CPelagorDoc *doc, QWidget *parent)
    : QWidget(parent)
    , m_pDocument(doc)
{
    setObjectName(QStringLiteral("CPelagorView"));
    // The page paints every pixel of the client area itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    PageAccessible::Install();
}

QString CPelagorView::FirmwareAddress()
{
    return QStringLiteral("www.example.com/quorvel/firmware");
}

QStringList CPelagorView::PageLines()
{
    return UserText::InstructionsPage(FirmwareAddress());
}

namespace {

// How far text runs in the font of metrics, as hinted for the screen and
// unhinted (as on paper): the larger.
qreal WidestAdvance(const QFont &font, const QString &text)
{
    QFont unhinted = font;
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    return std::max(QFontMetricsF(font).horizontalAdvance(text), QFontMetricsF(unhinted).horizontalAdvance(text));
}

// How far the widest of lines runs, in pixels, in the given font, on screen
// and on paper: the larger of each one's hinted and unhinted advance.
qreal WidestPageLine(const QFont &font, const QStringList &lines)
{
    qreal widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, WidestAdvance(font, line));
    return widest;
}

// The page's face before any narrowing.
QFont NaturalPageFont()
{
    DialogUnits::InstallSubstitutions();
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    // A character height of 12 units, internal leading excluded: the em size.
    font.setPixelSize(12);
    font.setWeight(QFont::Medium);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

// The stretch (a percentage of the face's own width, 0 for none) that makes
// the page fit a client area of the given width.
//
// The lines are never wrapped, and the sans-serif faces that stand in for
// the page's own are wider than it: at 12 px the widest line runs from about
// 536 px (Liberation Sans) to 608 px (DejaVu Sans). So the face is narrowed,
// as little as will do, until the widest line ends as far inside the right
// edge as the lines start from the left one. Measured, not assumed: which
// face answers is up to the machine.
int FitPageStretch(int clientWidth, const QStringList &lines)
{
    const QFont font = NaturalPageFont();
    const qreal room = clientWidth - 2 * kLeft;
    const qreal natural = WidestPageLine(font, lines);
    if (natural <= room || room <= 0)
        return 0;
    QFont narrowed = font;
    int stretch = std::clamp(static_cast<int>(100 * room / natural), 1, 99);
    narrowed.setStretch(stretch);
    // Hinting rounds each glyph's advance, so the proportion is a first
    // guess that a step or two down may have to make good.
    qreal widest = WidestPageLine(narrowed, lines);
    while (widest > room && stretch > 1) {
        narrowed.setStretch(--stretch);
        widest = WidestPageLine(narrowed, lines);
    }
    // A font engine that cannot stretch a face leaves it as it was.
    return widest < natural ? stretch : 0;
}

// The stretch for the page in the installed language: what its lines need,
// but no narrower than kMinStretch, past which a translation's lines wrap
// instead, unless the English page itself needs more (a wide face), which
// always stands as it was.
int PageStretch(int clientWidth)
{
    const int wanted = FitPageStretch(clientWidth, CPelagorView::PageLines());
    if (wanted == 0 || wanted >= kMinStretch)
        return wanted;
    QStringList english;
    {
        const Translation::Untranslated source;
        english = CPelagorView::PageLines();
    }
    const int floor = FitPageStretch(clientWidth, english);
    return std::max(wanted, floor > 0 ? std::min(floor, kMinStretch) : kMinStretch);
}

} // namespace

QFont CPelagorView::PageFont(int clientWidth)
{
    // Measured once for each width and language: the window keeps one
    // width for the whole run (the page is printed at it too), and the font
    // is asked for on every paint and by the screen reader's every look at
    // a line.
    static QHash<QString, int> stretches;
    const QString key = QString::number(clientWidth) + QLatin1Char(' ') + PageLines().join(QLatin1Char('\n'));
    auto found = stretches.constFind(key);
    if (found == stretches.constEnd())
        found = stretches.insert(key, PageStretch(clientWidth));
    QFont font = NaturalPageFont();
    if (*found > 0)
        font.setStretch(*found);
    return font;
}

namespace {

// Where a line wraps: the longest start of text that fits in room and ends
// where the script lets a line break (Unicode's line-breaking rules: at a
// space in English, between almost any two characters in Japanese and
// Chinese, never before a closing mark such as "。"), the spaces before
// the break left out; a word longer than the room is cut where it fills it.
qsizetype FittingPart(const QString &text, const QFont &font, qreal room)
{
    qsizetype best = -1;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype at = breaks.toNextBoundary(); at > 0; at = breaks.toNextBoundary()) {
        qsizetype end = at;
        while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
            --end;
        if (end == 0)
            continue;
        if (WidestAdvance(font, text.left(end)) > room)
            break;
        best = end;
    }
    if (best > 0)
        return best;
    qsizetype cut = 1;
    while (cut < text.size() && WidestAdvance(font, text.left(cut + 1)) <= room)
        ++cut;
    return cut;
}

// The page laid out in font at the given pitch: each line's pieces and
// where they start, or false when they do not fit the client's height.
bool LayOut(const QStringList &lines, const QFont &font, int pitch, const QSize &client,
            QList<CPelagorView::PageRun> &runs)
{
    runs.clear();
    const qreal room = client.width() - 2 * kLeft;
    int y = kHeadingTop;
    for (int i = 0; i < lines.size(); ++i) {
        if (i == 1)
            y += pitch; // a line's room between the heading and the steps
        // A wrapped line goes on under its own text, after its number and
        // indent ("1.   ", "      ").
        QString rest = lines.at(i);
        static const QRegularExpression lead(QStringLiteral("^ *[^ ]*\\. +| +"));
        const QRegularExpressionMatch m = lead.match(rest);
        const qreal indent = m.hasMatch() && m.capturedStart() == 0
                                 ? WidestAdvance(font, m.captured(0)) : 0;
        qreal x = 0;
        bool first = true;
        while (first || !rest.isEmpty()) {
            const qsizetype part =
                WidestAdvance(font, rest) <= room - x ? rest.size() : FittingPart(rest, font, room - x);
            runs.append({i, rest.left(part), QPoint(kLeft + qCeil(x), y)});
            rest = rest.mid(part);
            while (rest.startsWith(QLatin1Char(' ')))
                rest.remove(0, 1);
            if (!rest.isEmpty())
                y += pitch;
            x = indent;
            first = false;
        }
        y += pitch;
    }
    // The last line's cell stands within the client area.
    return y - pitch + QFontMetrics(font).height() <= client.height();
}

} // namespace

CPelagorView::PageLayout CPelagorView::Layout(const QSize &client)
{
    const QStringList lines = PageLines();
    const bool rtl = QGuiApplication::isRightToLeft();
    static QString cachedKey;
    static PageLayout cached;
    const QString key = QStringLiteral("%1x%2 %3\n").arg(client.width()).arg(client.height()).arg(rtl)
        + lines.join(QLatin1Char('\n'));
    if (key == cachedKey)
        return cached;

    // As it always was where every line fits as the page's font narrows:
    // lines 20 apart, none wrapped. A translation whose lines do not fit
    // wraps them under their own text, then closes the lines up to no
    // less than the font's own line spacing, then steps the font down.
    PageLayout layout;
    layout.rightToLeft = rtl;
    QFont font = PageFont(client.width());
    bool fits = false;
    for (int pixels = font.pixelSize(); pixels >= kSmallestPixels && !fits; --pixels) {
        font.setPixelSize(pixels);
        const int tightest = QFontMetrics(font).height();
        for (int pitch = kStepPitch * pixels / 12; pitch >= tightest && !fits; --pitch)
            fits = LayOut(lines, font, pitch, client, layout.runs);
    }
    if (!fits) {
        font.setPixelSize(kSmallestPixels);
        LayOut(lines, font, QFontMetrics(font).height(), client, layout.runs);
    }
    layout.font = font;
    if (rtl) {
        // Mirrored as Qt mirrors a window: each piece ends where it would
        // have started, measured from the right edge.
        const QFontMetrics metrics(font);
        for (PageRun &run : layout.runs)
            run.origin.setX(client.width() - run.origin.x() - metrics.horizontalAdvance(run.text));
    }
    cachedKey = key;
    cached = layout;
    return layout;
}

QPoint CPelagorView::LineOrigin(int index, const QSize &client)
{
    if (client.isEmpty())
        return QPoint(kLeft, index == 0 ? kHeadingTop : kFirstStepTop + (index - 1) * kStepPitch);
    for (const PageRun &run : Layout(client).runs) {
        if (run.line == index)
            return run.origin;
    }
    return {};
}

QRect CPelagorView::LineRect(int index, const QSize &client)
{
    const PageLayout layout = Layout(client);
    const QFontMetrics fm(layout.font);
    QRect cells;
    for (const PageRun &run : layout.runs) {
        if (run.line == index)
            cells |= QRect(run.origin, QSize(fm.horizontalAdvance(run.text), fm.height()));
    }
    return cells.intersected(QRect(QPoint(0, 0), client));
}

void CPelagorView::DrawPage(QPainter &painter, const QSize &client)
{
    painter.save();
    const QRect area(QPoint(0, 0), client);
    // Nothing is drawn outside the client area, on paper as on screen.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, kGrey);

    const PageLayout layout = Layout(client);
    painter.setFont(layout.font);
    painter.setLayoutDirection(layout.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    // Opaque text cells in the background's own grey.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(kGrey);
    const int ascent = QFontMetrics(layout.font).ascent();
    for (const PageRun &run : layout.runs) {
        painter.setPen(run.line == 0 ? kDarkBlue : kBlack);
        // The given point is the top-left of the piece; Qt draws at the baseline.
        painter.drawText(run.origin + QPoint(0, ascent), run.text);
    }
    painter.restore();
}

void CPelagorView::OnDraw(QPainter &painter, const QSize &client) const
{
    if (!GetDocument())
        return;
    DrawPage(painter, client);
}

void CPelagorView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    OnDraw(painter, size());
}

QSize CPelagorView::PageSize() const
{
    return size();
}

bool CPelagorView::PrintPage(QPrinter &printer, QString *error)
{
    printer.setFromTo(1, 1);
    printer.setDocName(UserText::WizardTitle());
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = UserText::PrinterNotStarted();
        return false;
    }
    // The page is laid out in screen pixels. Taken as printer dots it would
    // come out a few millimetres wide, so scale it to its on-screen size.
    const double sx = static_cast<double>(printer.logicalDpiX()) / logicalDpiX();
    const double sy = static_cast<double>(printer.logicalDpiY()) / logicalDpiY();
    painter.scale(sx, sy);
    OnDraw(painter, PageSize());
    if (!painter.end()) {
        if (error)
            *error = UserText::PageNotPrinted();
        return false;
    }
    return true;
}

bool CPelagorView::PrintWithDialog(QPrinter &printer)
{
    QPrintDialog dialog(&printer, window());
    dialog.setMinMax(1, 1);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QString error;
    if (!PrintPage(printer, &error)) {
        MessageBoxes::ShowBox({window(), PlainText::Line(error), UserText::WizardTitle(),
                               QMessageBox::Warning, {}});
        return false;
    }
    return true;
}

bool CPelagorView::OnFilePrint()
{
    QPrinter printer(QPrinter::HighResolution);
    return PrintWithDialog(printer);
}

bool CPelagorView::OnFilePrintDirect(QString *error)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        if (error)
            *error = UserText::NoDefaultPrinter();
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    return PrintPage(printer, error);
}

bool CPelagorView::PrintToPdf(const QString &path, QString *error)
{
    // Qt's PDF output says nothing of a write that failed (a full disk,
    // /dev/full) and reports success. So the page is made in a temporary
    // file, checked, and written to its place here, every write checked.
    const QTemporaryDir scratch;
    if (!scratch.isValid()) {
        if (error)
            *error = UserText::NoPdfFolder(scratch.errorString());
        return false;
    }
    const QString made = scratch.filePath(QStringLiteral("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(made);
    if (!PrintPage(printer, error))
        return false;
    QFile file(made);
    const QByteArray pdf = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (!pdf.startsWith("%PDF-") || !pdf.trimmed().endsWith("%%EOF")) {
        if (error)
            *error = UserText::PdfNotMade(QDir::tempPath());
        return false;
    }
    QString reason;
    if (!NativeIo::WriteWholeFile(path, pdf, &reason)) {
        if (error)
            *error = UserText::FileFailure(path, reason);
        return false;
    }
    return true;
}

void CPelagorView::OnFileUpgrade()
{
    OnFileUpgradeWith(QString());
}

void CPelagorView::OnFileUpgradeWith(const QString &file)
{
    // Open mode, one filter, no read-only box and no check that the named
    // file exists: a name typed by hand reaches the load, which reports it.
    // Owned by the main window, as every other dialog of the wizard.
    //: The file dialog's one filter: its name, then the pattern, which must
    //: stay "(*.img)" as it is.
    QFileDialog dlgFile(window(), QString(), QString(),
                        QCoreApplication::translate("Wizard", "Program Data Files (*.img)"));
    dlgFile.setAcceptMode(QFileDialog::AcceptOpen);
    dlgFile.setFileMode(QFileDialog::AnyFile);
    dlgFile.setDefaultSuffix(QString());
    if (!file.isEmpty()) {
        const QFileInfo info(file);
        dlgFile.setDirectory(info.absolutePath());
        dlgFile.selectFile(info.fileName());
    }
    if (dlgFile.exec() != QDialog::Accepted)
        return;
    const QStringList chosen = dlgFile.selectedFiles();
    if (chosen.isEmpty())
        return;

    // The file is read in full and closed before the transfer dialog exists,
    // so nothing about the transfer starts for a file that cannot be read.
    // A checksum file beside it (FILE.sha256) pins it: another file is
    // refused before any port is opened.
    const UpgradeLoad load = LoadUpgrade(chosen.first());
    if (!load.ok && !load.refusal.isEmpty()) {
        // The file and both sums are the point of the box: in its text.
        QStringList lines = load.refusal;
        lines.insert(1, QString());
        MessageBoxes::ShowBox({this, PlainText::Lines(lines), UserText::ErrorCaption(), QMessageBox::Critical, {}});
        return;
    }
    if (!load.ok) {
        MessageBoxes::ShowBox({this, UserText::NoFile(), UserText::ErrorCaption(), QMessageBox::Critical,
                               PlainText::Lines(load.FailureDetail())});
        return;
    }
    // An odd file is sent as it is (the device decides), but only once the
    // owner has read the same warning that the command line prints.
    if (!load.warnings.isEmpty()) {
        QStringList text;
        for (const QString &warning : load.warnings)
            text << UserText::Warning(warning);
        text << QString() << UserText::UpgradeAnyway();
        if (!MessageBoxes::AskToContinue({this, PlainText::Lines(text), UserText::WizardTitle(),
                                          QMessageBox::Warning, {}}))
            return;
    }

    auto dlg = std::make_unique<CProgress>(window(), m_pPortBackend);
    dlg->m_nPort = GetDocument() ? GetDocument()->m_nComPort : 0;
    if (GetDocument())
        dlg->m_chosen = GetDocument()->m_comChoice;
    dlg->SetUpgrade(load);
    dlg->exec();
    // The dialog goes here, and with it the serial link and the port.
}

void CPelagorView::OnSetupComport()
{
    CSetupCom dlg(window());
    dlg.m_nComPort = GetDocument() ? GetDocument()->m_nComPort : 0;
    if (dlg.exec() == QDialog::Accepted && GetDocument()) {
        GetDocument()->m_nComPort = dlg.m_nComPort;
        GetDocument()->m_comChoice = dlg.m_chosen;
    }
}
