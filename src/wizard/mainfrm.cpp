#include "wizard/mainfrm.h"

#include "wizard/resource.h"
#include "wizard/pelagorview.h"

#include "core/usertext.h"

#include <QAction>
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

    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    AddCommand(file, QStringLiteral("&Upgrade"), Res::ID_FILE_UPGRADE);
    file->addSeparator();
    QAction *exit = AddCommand(file, QStringLiteral("E&xit"), Res::ID_APP_EXIT);
    // Nothing is ever unsaved, so Exit asks nothing.
    connect(exit, &QAction::triggered, this, &QWidget::close);

    QMenu *setup = bar->addMenu(QStringLiteral("&Setup"));
    AddCommand(setup, QStringLiteral("&ComPort"), Res::ID_SETUP_COMPORT);

    QMenu *help = bar->addMenu(QStringLiteral("&Help"));
    AddCommand(help, QStringLiteral("&About Quorvel Upgrade Wizard..."), Res::ID_APP_ABOUT);

    // The accelerator table: only Print has a key. The document has nothing
    // to create, open or save, so Ctrl+N, Ctrl+O and Ctrl+S are not offered.
    auto *print = new QAction(QStringLiteral("Print"), this);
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
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
        // The window manager tells the frame's size only after it has
        // framed the window.
        FitToFrame();
        break;
    default:
        break;
    }
    return handled;
}
