#include "wizard/pelagorview.h"

#include "wizard/dialogunits.h"
#include "wizard/pageaccessible.h"
#include "wizard/messagebox.h"
#include "core/usertext.h"
#include "core/nativeio.h"
#include "core/upgradeload.h"
#include "wizard/progress.h"
#include "wizard/setupcom.h"
#include "wizard/pelagordoc.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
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

// How far the widest line of the page runs, in pixels, in the given font:
// the larger of its advance as hinted for the screen and its unhinted one
// (as on paper), so that it fits on both.
qreal WidestPageLine(const QFont &font)
{
    QFont unhinted = font;
    unhinted.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF hintedMetrics(font);
    const QFontMetricsF unhintedMetrics(unhinted);
    qreal widest = 0;
    for (const QString &line : CPelagorView::PageLines())
        widest = std::max({widest, hintedMetrics.horizontalAdvance(line),
                           unhintedMetrics.horizontalAdvance(line)});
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
int FitPageStretch(int clientWidth)
{
    const QFont font = NaturalPageFont();
    const qreal room = clientWidth - 2 * kLeft;
    const qreal natural = WidestPageLine(font);
    if (natural <= room || room <= 0)
        return 0;
    QFont narrowed = font;
    int stretch = std::clamp(static_cast<int>(100 * room / natural), 1, 99);
    narrowed.setStretch(stretch);
    // Hinting rounds each glyph's advance, so the proportion is a first
    // guess that a step or two down may have to make good.
    qreal widest = WidestPageLine(narrowed);
    while (widest > room && stretch > 1) {
        narrowed.setStretch(--stretch);
        widest = WidestPageLine(narrowed);
    }
    // A font engine that cannot stretch a face leaves it as it was.
    return widest < natural ? stretch : 0;
}

} // namespace

QFont CPelagorView::PageFont(int clientWidth)
{
    // Measured once for each width: the window keeps one for the whole run
    // (the page is printed at it too), and the font is asked for on every
    // paint and by the screen reader's every look at a line.
    static QHash<int, int> stretches;
    auto found = stretches.constFind(clientWidth);
    if (found == stretches.constEnd())
        found = stretches.insert(clientWidth, FitPageStretch(clientWidth));
    QFont font = NaturalPageFont();
    if (*found > 0)
        font.setStretch(*found);
    return font;
}

QPoint CPelagorView::LineOrigin(int index)
{
    return QPoint(kLeft, index == 0 ? kHeadingTop : kFirstStepTop + (index - 1) * kStepPitch);
}

QRect CPelagorView::LineRect(int index, const QSize &client)
{
    const QStringList lines = PageLines();
    if (index < 0 || index >= lines.size())
        return {};
    const QFontMetrics fm(PageFont(client.width()));
    const QRect cell(LineOrigin(index), QSize(fm.horizontalAdvance(lines.at(index)), fm.height()));
    return cell.intersected(QRect(QPoint(0, 0), client));
}

void CPelagorView::DrawPage(QPainter &painter, const QSize &client)
{
    painter.save();
    const QRect area(QPoint(0, 0), client);
    // Lines are never wrapped: the font is narrowed so that they fit, and
    // nothing is drawn outside the client area, on paper as on screen.
    painter.setClipRect(area, Qt::IntersectClip);
    painter.fillRect(area, kGrey);

    const QFont font = PageFont(client.width());
    painter.setFont(font);
    // Opaque text cells in the background's own grey.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(kGrey);
    const int ascent = QFontMetrics(font).ascent();

    const QStringList lines = PageLines();
    for (int i = 0; i < lines.size(); ++i) {
        painter.setPen(i == 0 ? kDarkBlue : kBlack);
        // The given point is the top-left of the line; Qt draws at the baseline.
        painter.drawText(LineOrigin(i) + QPoint(0, ascent), lines.at(i));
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
        MessageBoxes::ShowBox({window(), error, UserText::WizardTitle(),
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
    // Open mode, one filter, no read-only box and no check that the named
    // file exists: a name typed by hand reaches the load, which reports it.
    // Owned by the main window, as every other dialog of the wizard.
    QFileDialog dlgFile(window(), QString(), QString(), QStringLiteral("Program Data Files (*.img)"));
    dlgFile.setAcceptMode(QFileDialog::AcceptOpen);
    dlgFile.setFileMode(QFileDialog::AnyFile);
    dlgFile.setDefaultSuffix(QString());
    if (dlgFile.exec() != QDialog::Accepted)
        return;
    const QStringList chosen = dlgFile.selectedFiles();
    if (chosen.isEmpty())
        return;

    // The file is read in full and closed before the transfer dialog exists,
    // so nothing about the transfer starts for a file that cannot be read.
    const UpgradeLoad load = LoadUpgrade(chosen.first());
    if (!load.ok) {
        MessageBoxes::ShowBox({this, UserText::NoFile(), UserText::ErrorCaption(), QMessageBox::Critical,
                               load.FailureDetail()});
        return;
    }
    // An odd file is sent as it is (the device decides), but only once the
    // owner has read the same warning that the command line prints.
    if (!load.warnings.isEmpty()) {
        QStringList text;
        for (const QString &warning : load.warnings)
            text << UserText::Warning(warning);
        text << QString() << UserText::UpgradeAnyway();
        if (!MessageBoxes::AskToContinue({this, text.join(QLatin1Char('\n')), UserText::WizardTitle(),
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
