// The wizard on a Wayland desktop (a weston of the test's own, see
// wayland-run): Qt draws the title bar itself there, and the window keeps
// its fixed size and shows its page whole.

#include "wizard/mainfrm.h"
#include "wizard/pelagor.h"
#include "wizard/pelagordoc.h"
#include "wizard/pelagorview.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

namespace {

const QRgb kGrey = qRgb(192, 192, 192);

// What the compositor shows, through its screenshooter.
QImage Screenshot()
{
    QTemporaryDir dir;
    QProcess shooter;
    shooter.setWorkingDirectory(dir.path());
    shooter.start(QStringLiteral("weston-screenshooter"), QStringList());
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0)
        return {};
    const QStringList shots = QDir(dir.path()).entryList({QStringLiteral("*.png")});
    return shots.isEmpty() ? QImage() : QImage(dir.filePath(shots.first()));
}

// The page's grey in the screenshot: the rows that are mostly that grey,
// from the first such pixel to the last.
QRect GreyArea(const QImage &shot)
{
    QRect area;
    for (int y = 0; y < shot.height(); ++y) {
        int first = -1, last = -1, count = 0;
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixel(x, y) != kGrey)
                continue;
            if (first < 0)
                first = x;
            last = x;
            ++count;
        }
        if (count > 200)
            area |= QRect(first, y, last - first + 1, 1);
    }
    return area;
}

bool InkIn(const QImage &shot, const QRect &area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (shot.pixel(x, y) != kGrey)
                return true;
        }
    }
    return false;
}

} // namespace

class TestWayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keepsItsSizeAndShowsThePage();
};

void TestWayland::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    CPelagorApp::SetUpApplication();
}

void TestWayland::keepsItsSizeAndShowsThePage()
{
    CPelagorDoc doc;
    CMainFrame frame(&doc);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    // Qt's own title bar is the frame, and the window fits it inside the
    // wizard's outer size, as a window manager's frame on X11.
    QTRY_VERIFY(frame.windowHandle()->frameMargins().top() > 0);
    const QMargins margins = frame.windowHandle()->frameMargins();
    QTRY_COMPARE(frame.size() + QSize(margins.left() + margins.right(), margins.top() + margins.bottom()),
                 CMainFrame::kFrameSize);
    QCOMPARE(frame.minimumSize(), frame.maximumSize());
    const QSize fixed = frame.size();

    // The page stands there whole: its grey is the view's size, and its
    // last line is drawn.
    const qreal scale = frame.devicePixelRatioF();
    QImage shot;
    QRect grey;
    QTRY_VERIFY_WITH_TIMEOUT((shot = Screenshot(), grey = GreyArea(shot),
                              grey.size() == frame.View()->size() * scale), 10000);
    const int last = static_cast<int>(CPelagorView::PageLines().size()) - 1;
    const QRect cells = CPelagorView::LineRect(last, frame.View()->size());
    QVERIFY(InkIn(shot, QRect(grey.topLeft() + cells.topLeft() * scale, cells.size() * scale)));

    // Qt 6.4's title bar offers a maximize button whatever the window's
    // flags say: asked to maximize, the window stays as it is.
    frame.setWindowState(Qt::WindowMaximized);
    QTRY_COMPARE(frame.windowState(), Qt::WindowNoState);
    QCOMPARE(frame.size(), fixed);
}

QTEST_MAIN(TestWayland)
#include "tst_wayland.moc"
