#pragma once

#include <QFont>
#include <QRect>
#include <QSize>

class QWidget;

// Dialog layouts are given in dialog units, which scale with the dialog
// font: a horizontal unit is a quarter of the font's average character width
// (the width of the 52 letters A-Z and a-z over 52, rounded half up), a
// vertical unit an eighth of its height (ascent plus descent).
class DialogUnits
{
public:
    // The 8-point dialog font: the family "MS Shell Dlg", which
    // InstallSubstitutions() maps to SwissFace().
    static QFont DialogFont();

    // Measures the given font at the given vertical resolution (dots per
    // inch); 0 takes the primary screen's logical resolution.
    explicit DialogUnits(const QFont &font = DialogFont(), int dpiY = 0);

    // Given base units in pixels instead of measured ones, with the dialog
    // font: the arithmetic below, apart from any font.
    static DialogUnits WithBaseUnits(int baseX, int baseY);

    int BaseX() const { return m_nBaseX; }
    int BaseY() const { return m_nBaseY; }

    int X(int du) const;
    int Y(int du) const;
    // The whole dialog units that px pixels take, rounded up: what a text
    // measured in pixels needs.
    int UnitsX(int px) const;
    int UnitsY(int px) const;
    // The whole vertical dialog units that fit in px pixels, rounded down:
    // what a room measured in pixels holds.
    int UnitsYWithin(int px) const;
    // Each edge is mapped on its own, so neighbouring controls stay flush.
    QRect Rect(int x, int y, int cx, int cy) const;
    QSize Size(int cx, int cy) const;

    // Places child at (x, y) with size (cx, cy), all in dialog units; in a
    // parent that reads right to left, mirrored, as Qt mirrors a layout.
    void Place(QWidget *child, int x, int y, int cx, int cy) const;
    // The same units a pixel wider: a dialog whose texts do not fit (a
    // translation's are longer) is laid out again in them, every control
    // wider by the same share.
    DialogUnits Wider() const;
    // Whether every text that dialog's shown controls carry stands whole in
    // them: a label's text in its rectangle (a word-wrapped one's lines in
    // its height), a button's and a group box's title in the room the style
    // gives it.
    static bool TextsFit(const QWidget *dialog);
    // As wide as a dialog may grow for its texts: the screen's width.
    static int MaxDialogWidth(const QWidget *dialog);
    // Fixes dialog's client area to (cx, cy) dialog units and gives it the font.
    void SetUpDialog(QWidget *dialog, int cx, int cy) const;

    // The installed sans-serif face dialogs and the page are drawn in
    // (Liberation Sans when it is there).
    static QString SwissFace();
    // Maps "MS Shell Dlg", "MS Shell Dlg 2" and "MS Sans Serif" to SwissFace().
    static void InstallSubstitutions();

private:
    QFont m_font;
    int m_nBaseX = 6;
    int m_nBaseY = 13;
};
