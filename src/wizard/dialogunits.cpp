#include "wizard/dialogunits.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QWidget>
#include <cmath>

namespace {

// a * b / c rounded to the nearest integer (halves up for the positive
// values used here): every conversion rounds once, on its final value.
int MulDiv(int a, int b, int c)
{
    return static_cast<int>(std::lround(static_cast<double>(a) * b / c));
}

int ScreenDpiY()
{
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return qRound(screen->logicalDotsPerInchY());
    return 96;
}

} // namespace

QString DialogUnits::SwissFace()
{
    // The first installed of these sans-serif faces. Liberation Sans comes
    // with fonts-liberation (scripts/install-deps), and the layouts and their
    // tests expect it; the others keep the dialogs usable without it.
    static const QString face = [] {
        const QStringList wanted{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                 QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")};
        const QStringList installed = QFontDatabase::families();
        for (const QString &f : wanted) {
            if (installed.contains(f, Qt::CaseInsensitive))
                return f;
        }
        return QStringLiteral("Sans Serif");
    }();
    return face;
}

void DialogUnits::InstallSubstitutions()
{
    // Called from every font request (each paint of the page among them), so
    // the table is filled once.
    static const bool installed = [] {
        for (const char *family : {"MS Shell Dlg", "MS Shell Dlg 2", "MS Sans Serif"})
            QFont::insertSubstitution(QString::fromLatin1(family), SwissFace());
        return true;
    }();
    Q_UNUSED(installed)
}

QFont DialogUnits::DialogFont()
{
    InstallSubstitutions();
    QFont font(QStringLiteral("MS Shell Dlg"));
    font.setStyleHint(QFont::SansSerif);
    // 8 points in whole pixels at the screen's resolution (11 at 96 dpi),
    // so the base units come from a whole pixel size, not a fractional one.
    font.setPixelSize(MulDiv(8, ScreenDpiY(), 72));
    return font;
}

DialogUnits::DialogUnits(const QFont &font, int dpiY)
    : m_font(font)
{
    QFont measured = font;
    if (measured.pixelSize() <= 0) {
        const int dpi = dpiY > 0 ? dpiY : ScreenDpiY();
        measured.setPixelSize(std::max(1, MulDiv(qRound(font.pointSizeF()), dpi, 72)));
    }
    const QFontMetrics fm(measured);
    const int width = fm.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Average of the 52 letters, rounded half up.
    m_nBaseX = std::max(1, (width / 26 + 1) / 2);
    m_nBaseY = std::max(1, fm.ascent() + fm.descent());
}

DialogUnits DialogUnits::WithBaseUnits(int baseX, int baseY)
{
    DialogUnits du(DialogFont());
    du.m_nBaseX = std::max(1, baseX);
    du.m_nBaseY = std::max(1, baseY);
    return du;
}

int DialogUnits::X(int du) const
{
    return MulDiv(du, m_nBaseX, 4);
}

int DialogUnits::Y(int du) const
{
    return MulDiv(du, m_nBaseY, 8);
}

int DialogUnits::UnitsX(int px) const
{
    return (px * 4 + m_nBaseX - 1) / m_nBaseX;
}

int DialogUnits::UnitsY(int px) const
{
    return (px * 8 + m_nBaseY - 1) / m_nBaseY;
}

int DialogUnits::UnitsYWithin(int px) const
{
    return px * 8 / m_nBaseY;
}

QRect DialogUnits::Rect(int x, int y, int cx, int cy) const
{
    const int left = X(x);
    const int top = Y(y);
    return QRect(left, top, X(x + cx) - left, Y(y + cy) - top);
}

QSize DialogUnits::Size(int cx, int cy) const
{
    return QSize(X(cx), Y(cy));
}

void DialogUnits::Place(QWidget *child, int x, int y, int cx, int cy) const
{
    QRect rect = Rect(x, y, cx, cy);
    if (const QWidget *parent = child->parentWidget(); parent && parent->isRightToLeft())
        rect.moveLeft(parent->width() - rect.left() - rect.width());
    child->setGeometry(rect);
}

DialogUnits DialogUnits::Wider() const
{
    DialogUnits wider = *this;
    ++wider.m_nBaseX;
    return wider;
}

bool DialogUnits::TextsFit(const QWidget *dialog)
{
    const auto children = dialog->findChildren<QWidget *>();
    for (const QWidget *child : children) {
        if (!child->isVisibleTo(dialog))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(child)) {
            if (label->text().isEmpty())
                continue;
            const QRect room = label->contentsRect();
            if (label->wordWrap()) {
                if (label->heightForWidth(label->width()) > label->height())
                    return false;
                continue;
            }
            const QSize needed = label->sizeHint();
            if (needed.width() > label->width() || QFontMetrics(label->font()).height() > room.height())
                return false;
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(child)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QStyle::SubElement contents = qobject_cast<const QRadioButton *>(button)
                ? QStyle::SE_RadioButtonContents
                : QStyle::SE_PushButtonContents;
            const QRect room = button->style()->subElementRect(contents, &option, button);
            QString shown = button->text();
            shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
            if (button->fontMetrics().horizontalAdvance(shown) > room.width())
                return false;
        } else if (const auto *box = qobject_cast<const QGroupBox *>(child)) {
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            option.lineWidth = 1;
            const QRect title =
                box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
            if (!box->rect().contains(title))
                return false;
        }
    }
    return true;
}

int DialogUnits::MaxDialogWidth(const QWidget *dialog)
{
    const QScreen *screen = dialog->screen();
    return screen ? screen->availableGeometry().width() : 1920;
}

void DialogUnits::SetUpDialog(QWidget *dialog, int cx, int cy) const
{
    dialog->setFont(m_font);
    dialog->setFixedSize(Size(cx, cy));
}
