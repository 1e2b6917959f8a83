// Printing through a real print system: a CUPS scheduler of the test's own,
// on its own folder and socket, with a cups-pdf queue as its default printer
// that writes its files into that folder too.
// The page that comes out is compared with the page on the screen as
// pictures: cups-pdf re-distils the job and keeps no extractable text.

#include "modaldriver.h"

#include "wizard/mainfrm.h"
#include "wizard/pelagor.h"
#include "wizard/pelagordoc.h"
#include "wizard/pelagorview.h"
#include "wizard/resource.h"

#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QScreen>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

const QString kQueue = QStringLiteral("QuorvelPDF");
const QString kPpd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
const QString kBackend = QStringLiteral("/usr/lib/cups/backend/cups-pdf");
constexpr int kJobMs = 90000;

struct Run {
    bool ok = false;
    QByteArray out;
    QByteArray err;
};

// A scheduler that lives as long as the object: started as a child of the
// test (and told to end with it, should the test itself be killed), stopped
// and waited for by the destructor.
class CCupsServer
{
public:
    ~CCupsServer() { Stop(); }

    // False with the reason when no scheduler could be started.
    bool Start(QString *why)
    {
        if (!m_dir.isValid()) {
            *why = QStringLiteral("no temporary folder");
            return false;
        }
        // The filters run as lp and must reach the spool and the driver.
        QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                                | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                | QFileDevice::ExeOther);
        const QDir root(m_dir.path());
        for (const char *sub : {"etc/ppd", "spool/tmp", "cache", "state", "log", "pdf", "pdf-spool"})
            root.mkpath(QString::fromLatin1(sub));
        const QString files = root.filePath(QStringLiteral("etc/cups-files.conf"));
        const QString conf = root.filePath(QStringLiteral("etc/cupsd.conf"));
        // The scheduler refuses to run its filters as root: lp it is.
        WriteText(files, QStringLiteral("User lp\nGroup lp\nSystemGroup root\n"
                                        "ServerRoot %1/etc\nRequestRoot %1/spool\n"
                                        "TempDir %1/spool/tmp\nCacheDir %1/cache\n"
                                        "StateDir %1/state\nErrorLog %1/log/error_log\n"
                                        "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                                        "FileDevice No\n")
                             .arg(m_dir.path()));
        // cups-pdf reads its settings from /etc/cups only, and would write
        // into the home of the job's user: the scheduler gets this folder in
        // /etc/cups's place (below), where they send its files, spool and
        // log here, away from root's home and from a test beside this one.
        WriteText(root.filePath(QStringLiteral("etc/cups-pdf.conf")),
                  QStringLiteral("Out %1/pdf\nSpool %1/pdf-spool\nLog %1/log\nGrp root\n").arg(m_dir.path()));
        WriteText(conf, QStringLiteral("LogLevel debug\nListen %1\nBrowsing No\nWebInterface No\n"
                                       "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                       "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                       "  </Limit>\n</Policy>\n")
                            .arg(Socket()));

        // In a mount namespace of its own: only the scheduler and its filters
        // see the folder over /etc/cups.
        m_cupsd.setProgram(QStringLiteral("unshare"));
        m_cupsd.setArguments({QStringLiteral("-m"), QStringLiteral("sh"), QStringLiteral("-c"),
                              QStringLiteral("mount --bind \"$1\" /etc/cups && shift && exec \"$@\""),
                              QStringLiteral("sh"), root.filePath(QStringLiteral("etc")), QStringLiteral("cupsd"),
                              QStringLiteral("-f"), QStringLiteral("-c"), conf, QStringLiteral("-s"), files});
        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        m_cupsd.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_cupsd.start();
        if (!m_cupsd.waitForStarted(10000)) {
            *why = QStringLiteral("cupsd did not start: ") + m_cupsd.errorString();
            return false;
        }
        // Ready once it answers on its socket. lpstat exits 0 either way and
        // says which: a scheduler still starting is "not running".
        QElapsedTimer clock;
        clock.start();
        while (Lp(QStringLiteral("lpstat"), {QStringLiteral("-r")}).out.trimmed() != "scheduler is running") {
            if (m_cupsd.state() != QProcess::Running || clock.elapsed() > 20000) {
                *why = QStringLiteral("cupsd did not answer: ") + QString::fromLocal8Bit(m_cupsd.readAll())
                       + Log();
                return false;
            }
            QTest::qWait(50);
        }
        // Qt sees a queue only once it is the server's default.
        const Run add = Lp(QStringLiteral("lpadmin"), {QStringLiteral("-p"), kQueue, QStringLiteral("-E"),
                                                       QStringLiteral("-v"), QStringLiteral("cups-pdf:/"),
                                                       QStringLiteral("-P"), kPpd});
        const Run def = Lp(QStringLiteral("lpadmin"), {QStringLiteral("-d"), kQueue});
        if (!add.ok || !def.ok) {
            *why = QStringLiteral("lpadmin failed: ") + QString::fromLocal8Bit(add.err + def.err);
            return false;
        }
        return true;
    }

    void Stop()
    {
        if (m_cupsd.state() == QProcess::NotRunning)
            return;
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(15000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(5000);
        }
    }

    bool Running() const { return m_cupsd.state() == QProcess::Running; }
    QString Socket() const { return m_dir.filePath(QStringLiteral("cups.sock")); }
    // Where cups-pdf writes each job's file.
    QString OutputDir() const { return m_dir.filePath(QStringLiteral("pdf")); }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), Socket());
        return env;
    }

    Run Lp(const QString &program, const QStringList &args) const
    {
        QProcess p;
        QProcessEnvironment env = Environment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C")); // its answers are read
        p.setProcessEnvironment(env);
        p.start(program, args);
        Run r;
        r.ok = p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }

    // Ids of every job the server has seen.
    QList<int> Jobs() const
    {
        QList<int> ids;
        const Run r = Lp(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"),
                                                    QStringLiteral("-o"), kQueue});
        static const QRegularExpression id(QStringLiteral("^%1-(\\d+)\\s").arg(kQueue),
                                           QRegularExpression::MultilineOption);
        for (auto it = id.globalMatch(QString::fromLocal8Bit(r.out)); it.hasNext();)
            ids << it.next().captured(1).toInt();
        return ids;
    }

    bool Idle() const
    {
        const Run r = Lp(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("not-completed"),
                                                    QStringLiteral("-o"), kQueue});
        return r.ok && r.out.trimmed().isEmpty();
    }

    QString Log() const
    {
        QFile log(m_dir.filePath(QStringLiteral("log/error_log")));
        if (!log.open(QIODevice::ReadOnly))
            return {};
        const QByteArray all = log.readAll();
        return QStringLiteral("\n--- error_log (end)\n") + QString::fromLocal8Bit(all.right(3000));
    }

private:
    static void WriteText(const QString &path, const QString &text)
    {
        QFile f(path);
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toLocal8Bit());
    }

    QTemporaryDir m_dir{QDir::tempPath() + QStringLiteral("/pelagor-cups-XXXXXX")};
    QProcess m_cupsd;
};

// The file cups-pdf wrote into folder for job `id`, written after `since`;
// empty if none.
QString JobFile(const QString &folder, int id, const QDateTime &since)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*job_%1.pdf").arg(id)}, QDir::Files);
    for (const QString &name : names) {
        const QFileInfo info(dir.filePath(name));
        if (info.lastModified() >= since.addSecs(-2))
            return info.filePath();
    }
    return {};
}

QImage Rasterise(const QString &pdf, int dpi, const QString &prefix)
{
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-q"), QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, prefix});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

int PageCount(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pdf});
    if (!p.waitForFinished(30000))
        return -1;
    static const QRegularExpression pages(QStringLiteral("^Pages:\\s+(\\d+)"),
                                          QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = pages.match(QString::fromLocal8Bit(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

bool NearGrey(QRgb px)
{
    return qAbs(qRed(px) - 192) <= 4 && qAbs(qGreen(px) - 192) <= 4 && qAbs(qBlue(px) - 192) <= 4;
}

// Text ink: dark pixels (black and the heading's dark blue both are).
bool Ink(QRgb px)
{
    return qGray(px) < 128;
}

// The bounding box of the grey area: the rows and columns that hold a long
// run of background grey.
QRect GreyArea(const QImage &image)
{
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 0; x < image.width(); ++x) {
            run = NearGrey(image.pixel(x, y)) ? run + 1 : 0;
            if (run >= 8) {
                left = std::min(left, x - run + 1);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

struct LineInk {
    QRect box;  // ink bounding box, in page coordinates
    int blue = 0;
    int dark = 0;
};

LineInk InkOf(const QImage &image, const QPoint &origin, const QRect &band)
{
    LineInk ink;
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            const QPoint at = origin + QPoint(x, y);
            if (!image.rect().contains(at))
                continue;
            const QRgb px = image.pixel(at);
            if (!Ink(px))
                continue;
            ++ink.dark;
            if (qBlue(px) > qRed(px) + 80)
                ++ink.blue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right >= 0)
        ink.box = QRect(QPoint(left, top), QPoint(right, bottom));
    return ink;
}

// Compares a printed page, rendered at the screen's resolution, with the
// page as the screen draws it. Empty when they agree, else what differs.
QString ComparePage(const QImage &printed, const QPoint &expectedOrigin, const QSize &client)
{
    const QRect grey = GreyArea(printed);
    if (grey.isNull())
        return QStringLiteral("no grey area on the page");
    QStringList problems;
    if (qAbs(grey.width() - client.width()) > 2 || qAbs(grey.height() - client.height()) > 2)
        problems << QStringLiteral("grey area %1x%2, on screen %3x%4")
                        .arg(grey.width()).arg(grey.height()).arg(client.width()).arg(client.height());
    if ((grey.topLeft() - expectedOrigin).manhattanLength() > 3)
        problems << QStringLiteral("grey area at %1,%2, the printable area starts at %3,%4")
                        .arg(grey.left()).arg(grey.top()).arg(expectedOrigin.x()).arg(expectedOrigin.y());

    QImage screen(client, QImage::Format_RGB32);
    {
        QPainter painter(&screen);
        CPelagorView::DrawPage(painter, client);
    }
    const int lines = static_cast<int>(CPelagorView::PageLines().size());
    for (int i = 0; i < lines; ++i) {
        // The line's row on the page: from its top to the next line's top.
        const QPoint at = CPelagorView::LineOrigin(i);
        const QRect band(0, at.y(), client.width(), 20);
        const LineInk want = InkOf(screen, QPoint(), band);
        const LineInk got = InkOf(printed, grey.topLeft(), band);
        const QString name = QStringLiteral("line %1").arg(i);
        if (got.box.isNull()) {
            problems << name + QStringLiteral(": no text");
            continue;
        }
        const QRect &w = want.box;
        const QRect &g = got.box;
        if (qAbs(g.top() - w.top()) > 2 || qAbs(g.bottom() - w.bottom()) > 2 || qAbs(g.left() - w.left()) > 2)
            problems << QStringLiteral("%1: ink %2,%3..%4, on screen %5,%6..%7")
                            .arg(name).arg(g.left()).arg(g.top()).arg(g.bottom())
                            .arg(w.left()).arg(w.top()).arg(w.bottom());
        // Whole on paper, as on the screen: every line ends as far inside
        // the right edge as it starts from the left one, and within a few
        // pixels of where it ends on the screen, whatever rasteriser drew
        // the glyphs.
        if (g.right() >= client.width() - at.x())
            problems << QStringLiteral("%1: ends at %2, past %3").arg(name).arg(g.right()).arg(client.width() - at.x());
        if (qAbs(g.right() - w.right()) > std::max(3, w.width() / 50))
            problems << QStringLiteral("%1: ends at %2, on screen %3").arg(name).arg(g.right()).arg(w.right());
        const bool blue = got.blue * 2 > got.dark;
        if (blue != (i == 0))
            problems << QStringLiteral("%1: %2 of %3 ink pixels blue").arg(name).arg(got.blue).arg(got.dark);
    }
    return problems.join(QLatin1String("; "));
}

int NewJob(const QList<int> &before, const QList<int> &after)
{
    for (int job : after) {
        if (!before.contains(job))
            return job;
    }
    return -1;
}

QPoint PrintableOrigin(int dpi)
{
    const QPrinter printer(QPrinterInfo::printerInfo(kQueue), QPrinter::HighResolution);
    return printer.pageLayout().paintRectPixels(dpi).topLeft();
}

} // namespace

class TestPrint : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void commandLinePrintsOnePage();
    void printDialog_data();
    void printDialog();

private:
    // Waits for job `id` to end and returns its file; fails the test if not.
    QString WaitForJob(int id, const QDateTime &since);
    // Empty when the PDF holds one page that matches the page of a view
    // of the given client size; else what differs.
    static QString CheckPrintedPage(const QString &pdf, const QSize &client, const QString &png);

    std::unique_ptr<CCupsServer> m_server;
    QStringList m_written;
};

void TestPrint::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    if (::geteuid() != 0)
        QSKIP("cupsd must start as root to run its filters as lp; not root, so no print system to test");
    for (const QString &path : {kPpd, kBackend})
        QVERIFY2(QFile::exists(path), qPrintable(path + QStringLiteral(" missing (scripts/install-deps)")));
    for (const char *tool : {"cupsd", "lpadmin", "lpstat", "pdftoppm", "pdfinfo", "unshare"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool), {QStringLiteral("/usr/sbin"),
                                                                             QStringLiteral("/usr/bin")})
                      .isEmpty(),
                 tool);

    QProcess probe;
    probe.start(QStringLiteral("unshare"), {QStringLiteral("-m"), QStringLiteral("true")});
    if (!probe.waitForFinished(5000) || probe.exitCode() != 0)
        QSKIP("no mount namespace can be made here, for the scheduler's own /etc/cups");
    m_server = std::make_unique<CCupsServer>();
    QString why;
    QVERIFY2(m_server->Start(&why), qPrintable(why));
    // Everything in this process prints through the test's own server.
    qputenv("CUPS_SERVER", m_server->Socket().toLocal8Bit());
    CPelagorApp::SetUpApplication();
    QCOMPARE(QPrinterInfo::defaultPrinterName(), kQueue);
}

void TestPrint::cleanup()
{
    // The job files go, so that each test finds only its own.
    for (const QString &file : std::as_const(m_written))
        QFile::remove(file);
    m_written.clear();
}

void TestPrint::cleanupTestCase()
{
    if (!m_server)
        return;
    m_server->Stop();
    QVERIFY(!m_server->Running());
    m_server.reset();
}

QString TestPrint::WaitForJob(int id, const QDateTime &since)
{
    QString file;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kJobMs) {
        file = JobFile(m_server->OutputDir(), id, since);
        if (!file.isEmpty() && m_server->Idle())
            break;
        QTest::qWait(200);
    }
    if (!file.isEmpty())
        m_written << file;
    return file;
}

QString TestPrint::CheckPrintedPage(const QString &pdf, const QSize &client, const QString &png)
{
    if (PageCount(pdf) != 1)
        return QStringLiteral("%1 pages").arg(PageCount(pdf));
    // At the screen's resolution a screen pixel is a pixel of the picture.
    const int dpi = qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX());
    const QImage printed = Rasterise(pdf, dpi, png);
    if (printed.isNull())
        return QStringLiteral("pdftoppm could not render the page");
    return ComparePage(printed, PrintableOrigin(dpi), client);
}

void TestPrint::commandLinePrintsOnePage()
{
    const QList<int> before = m_server->Jobs();
    const QDateTime since = QDateTime::currentDateTime();
    QProcess pelagor;
    pelagor.setProcessEnvironment(m_server->Environment());
    pelagor.start(QStringLiteral(PELAGOR_EXE), {QStringLiteral("--print")});
    QVERIFY(pelagor.waitForFinished(60000));
    QVERIFY2(pelagor.exitCode() == 0, pelagor.readAllStandardError().constData());

    const QList<int> after = m_server->Jobs();
    QCOMPARE(after.size(), before.size() + 1);
    const QString pdf = WaitForJob(NewJob(before, after), since);
    QVERIFY2(!pdf.isEmpty(), qPrintable(QStringLiteral("no PDF from the queue") + m_server->Log()));
    // The program printed without showing its window: the page has the
    // client size of a main window that was never framed.
    CPelagorDoc doc;
    const CMainFrame unshown(&doc);
    const QString problems = CheckPrintedPage(pdf, unshown.View()->PageSize(),
                                              QDir::home().filePath(QStringLiteral("printed-page")));
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void TestPrint::printDialog_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("OK prints one page") << true;
    QTest::newRow("Cancel prints nothing") << false;
}

void TestPrint::printDialog()
{
    QFETCH(bool, confirm);
    CPelagorApp app;
    QVERIFY(app.InitInstance({QStringLiteral("pelagor")}));
    CMainFrame *frame = app.MainFrame();
    QVERIFY(QTest::qWaitForWindowActive(frame));

    const QList<int> before = m_server->Jobs();
    const QDateTime since = QDateTime::currentDateTime();
    QStringList listed;
    QString chosen;
    ModalDriver driver;
    driver.Then<QPrintDialog>([&](QPrintDialog *dialog) {
        for (const QComboBox *box : dialog->findChildren<QComboBox *>()) {
            for (int i = 0; i < box->count(); ++i) {
                if (box->itemText(i) == kQueue) {
                    listed << box->itemText(i);
                    chosen = box->currentText();
                }
            }
        }
        if (confirm)
            dialog->accept();
        else
            dialog->reject();
    });
    QTest::keyClick(frame, Qt::Key_P, Qt::ControlModifier);
    QTRY_COMPARE(driver.Pending(), 0);
    QVERIFY(!driver.TimedOut());
    QCOMPARE(listed, QStringList{kQueue});
    QCOMPARE(chosen, kQueue);

    const QList<int> after = m_server->Jobs();
    if (!confirm) {
        QCOMPARE(after, before);
        return;
    }
    QCOMPARE(after.size(), before.size() + 1);
    const QString pdf = WaitForJob(NewJob(before, after), since);
    QVERIFY2(!pdf.isEmpty(), qPrintable(QStringLiteral("no PDF from the queue") + m_server->Log()));
    const QString problems = CheckPrintedPage(pdf, frame->View()->PageSize(),
                                              QDir::home().filePath(QStringLiteral("dialog-page")));
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
