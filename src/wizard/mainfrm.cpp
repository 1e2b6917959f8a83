#include "wizard/mainfrm.h"

#include "wizard/resource.h"
#include "wizard/pelagorview.h"

#include "core/usertext.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QMenuBar>
#include <QWindow>

CMainFrame::CMainFrame(CPelagorDoc *doc, QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("CMainFrame"));
    setProperty(Res::kIdProperty, Res::IDR_MAINFRAME);
    // The document's name never joins the title.
    setWindowTitle(UserText::WizardTitle());

    QMenuBar *bar = menuBar();
    bar->setNativeMenuBar(false);

    //: The menus. The instructions page names two of them with their item,
    //: "<File-Upgrade>" and "<Setup-ComPort>": write those as these are.
    QMenu *file = bar->addMenu(QCoreApplication::translate("Wizard", "&File"));
    AddCommand(file, QCoreApplication::translate("Wizard", "&Upgrade"), Res::ID_FILE_UPGRADE);
    file->addSeparator();
    QAction *exit = AddCommand(file, QCoreApplication::translate("Wizard", "E&xit"), Res::ID_APP_EXIT);
    // Nothing is ever unsaved, so Exit asks nothing.
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu *setup = bar->addMenu(QCoreApplication::translate("Wizard", "&Setup"));
    //: The item that chooses the serial port (COM1 to COM4).
    AddCommand(setup, QCoreApplication::translate("Wizard", "&ComPort"), Res::ID_SETUP_COMPORT);

    QMenu *help = bar->addMenu(QCoreApplication::translate("Wizard", "&Help"));
    //: Quorvel Upgrade Wizard is the program's name, as its window title
    //: is translated.
    AddCommand(help, QCoreApplication::translate("Wizard", "&About Quorvel Upgrade Wizard..."), Res::ID_APP_ABOUT);

    // The accelerator table: only Print has a key. The document has nothing
    // to create, open or save, so Ctrl+N, Ctrl+O and Ctrl+S are not offered.
    auto *print = new QAction(QCoreApplication::translate("Wizard", "Print"), this);
    print->setProperty(Res::kIdProperty, Res::ID_FILE_PRINT);
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    print->setShortcutContext(Qt::WindowShortcut);
    addAction(print);

    m_pView = new CPelagorView(doc, this);
    setCentralWidget(m_pView);

    connect(Action(Res::ID_FILE_UPGRADE), &QAction::triggered, m_pView, &CPelagorView::OnFileUpgrade);
    connect(Action(Res::ID_SETUP_COMPORT), &QAction::triggered, m_pView,
            &CPelagorView::OnSetupComport);
    connect(print, &QAction::triggered, m_pView, [this] { m_pView->OnFilePrint(); });

    FitToFrame();
    // Lay the view out now, so that printing without showing the window
    // knows the page's size.
    layout()->activate();
}

QAction *CMainFrame::AddCommand(QMenu *menu, const QString &text, int id)
{
    QAction *action = menu->addAction(text);
    action->setProperty(Res::kIdProperty, id);
    return action;
}

QAction *CMainFrame::Action(int id) const
{
    const auto actions = findChildren<QAction *>();
    for (QAction *action : actions) {
        if (action->property(Res::kIdProperty).toInt() == id)
            return action;
    }
    return nullptr;
}

void CMainFrame::FitToFrame()
{
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame == m_fitted)
        return;
    m_fitted = frame;
    setFixedSize(kFrameSize.width() - frame.left() - frame.right(),
                 kFrameSize.height() - frame.top() - frame.bottom());
    // The outer frame goes to the corner. Once the window exists, place it
    // through the window itself: move() would place it by margins rounded to
    // whole device-independent pixels, and a 1-pixel border at 2x scale is
    // half of one, which left the frame a pixel off the edge.
    if (QWindow *window = windowHandle())
        window->setFramePosition(QPoint(0, 0));
    else
        move(0, 0);
}

bool CMainFrame::event(QEvent *event)
{
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::Show:
        // On Wayland the title bar is Qt's own, known once the window is
        // first exposed, and no window manager activates a window to say so.
        if (QWindow *window = windowHandle(); window && !m_bWatchingWindow) {
            window->installEventFilter(this);
            m_bWatchingWindow = true;
        }
        FitToFrame();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        // The window manager tells the frame's size only after it has
        // framed the window.
        FitToFrame();
        break;
    case QEvent::WindowStateChange:
        // The window has one size. Qt's own title bar on Wayland offers a
        // maximize button whatever the window's flags say; a window asked
        // to maximize stays as it is.
        if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
        break;
    default:
        break;
    }
    return handled;
}

bool CMainFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose)
        QMetaObject::invokeMethod(this, &CMainFrame::FitToFrame, Qt::QueuedConnection);
    return QMainWindow::eventFilter(watched, event);
}
