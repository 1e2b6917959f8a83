#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QSize>

class CPelagorDoc;
class CPelagorView;
class QAction;

// The main window: fixed in size at the top-left corner of the screen, a
// caption, the File, Setup and Help menus, and the view. No toolbar, no
// status bar, no resizing, no maximising.
class CMainFrame : public QMainWindow
{
    Q_OBJECT

public:
    // Outer size of the window, frame included where the window system
    // tells how big its frame is.
    static constexpr QSize kFrameSize{540, 360};

    explicit CMainFrame(CPelagorDoc *doc, QWidget *parent = nullptr);

    CPelagorView *View() const { return m_pView; }
    // The action with the given command number, null if there is none.
    QAction *Action(int id) const;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *AddCommand(QMenu *menu, const QString &text, int id);
    // Keeps the outer size at kFrameSize and the window at (0, 0) once the
    // frame's size is known; until then the client area takes the whole size.
    void FitToFrame();

    CPelagorView *m_pView = nullptr;
    QMargins m_fitted{-1, -1, -1, -1};
    bool m_bWatchingWindow = false; // the window handle's exposes, for its frame
};
