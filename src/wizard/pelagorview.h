#pragma once

#include <QFont>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QStringList>
#include <QWidget>

class CPelagorDoc;
class IPortBackend;
class QPainter;
class QPrinter;

// The main window's client area: a fixed page of instructions. It also
// carries the program's two own commands, File, Upgrade and Setup, ComPort,
// and the printing of the page.
class CPelagorView : public QWidget
{
    Q_OBJECT

public:
    explicit CPelagorView(CPelagorDoc *doc, QWidget *parent = nullptr);

    CPelagorDoc *GetDocument() const { return m_pDocument; }

    // The drawing pass: the whole page into a client area of the given size,
    // in the painter's units. Nothing is drawn without a document.
    void OnDraw(QPainter &painter, const QSize &client) const;
    // The page itself, clipped to the client area.
    static void DrawPage(QPainter &painter, const QSize &client);
    // The page's font for a client area of the given width: a sans-serif
    // face 12 pixels high, narrowed as far as the installed face needs for
    // the widest line to end a margin's width inside the right edge.
    static QFont PageFont(int clientWidth);
    // The heading and the twelve step lines, in drawing order.
    static QStringList PageLines();
    static QString FirmwareAddress();
    // A piece of a line as drawn: a line that does not fit the page's width
    // in a translation goes on under its own text.
    struct PageRun {
        int line = 0;  // its index in PageLines()
        QString text;
        QPoint origin; // its top-left point
    };
    // The page laid out for a client area: English (and every language
    // whose lines fit) as it always was, the heading at (20, 20) and the
    // steps from (20, 60) every 20 pixels; a longer translation wraps,
    // closes its lines up and steps its font down until it stands whole.
    // Mirrored where the application reads right to left.
    struct PageLayout {
        QFont font;
        QList<PageRun> runs;
        bool rightToLeft = false;
    };
    static PageLayout Layout(const QSize &client);
    // Where line `index` of PageLines() starts on a page of the given client
    // size (none: where it starts when nothing wraps), and the cells its
    // text fills, cut to the page.
    static QPoint LineOrigin(int index, const QSize &client = QSize());
    static QRect LineRect(int index, const QSize &client);

    // Size of the page on paper, in screen pixels: the client area's size.
    QSize PageSize() const;

    // Commands.
    void OnFileUpgrade();   // 32771
    // The same with the file dialog opened in file's folder, file chosen
    // (the owner still presses Open); an empty file: as OnFileUpgrade().
    void OnFileUpgradeWith(const QString &file);
    void OnSetupComport();  // 32773
    // Print (57607): the print dialog, then the page. False when cancelled
    // or when the printer failed.
    bool OnFilePrint();
    bool PrintWithDialog(QPrinter &printer);
    // Direct print (57608): the default printer, no dialog. *error says why not.
    bool OnFilePrintDirect(QString *error = nullptr);
    // The page as a one-page PDF file.
    bool PrintToPdf(const QString &path, QString *error = nullptr);
    // Prints the one page on an already set-up printer.
    bool PrintPage(QPrinter &printer, QString *error = nullptr);

    // Serial ports for the transfer; null means the machine's real ports.
    IPortBackend *m_pPortBackend = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    CPelagorDoc *m_pDocument = nullptr;
};
