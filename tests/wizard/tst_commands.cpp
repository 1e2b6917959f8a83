// The view's two commands: Setup, ComPort and File, Upgrade.

#include "boxrecorder.h"
#include "modaldriver.h"
#include "testimage.h"

#include "wizard/dialogunits.h"
#include "wizard/progress.h"
#include "core/transfer.h"
#include "core/transferrunner.h"
#include "wizard/resource.h"
#include "devices/memorydevice.h"
#include "wizard/setupcom.h"
#include "wizard/pelagordoc.h"
#include "wizard/pelagorview.h"
#include "core/protocol.h"
#include "core/serial/comstore.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QPushButton *Button(QDialog *dlg, int id)
{
    for (QPushButton *b : dlg->findChildren<QPushButton *>()) {
        if (b->property(Res::kIdProperty).toInt() == id)
            return b;
    }
    return nullptr;
}

int Checked(const CSetupCom *dlg)
{
    int checked = -1;
    for (int i = 0; i < 4; ++i) {
        if (dlg->Button(i)->isChecked()) {
            if (checked >= 0)
                return -2; // more than one
            checked = i;
        }
    }
    return checked;
}

enum class End { Ok, Cancel, Escape, CloseBox };

// Runs Setup, ComPort: records which port the dialog showed checked, clicks
// `choose` (if >= 0) and ends the dialog the given way.
int RunSetup(CPelagorView &view, int choose, End end)
{
    ModalDriver driver;
    int shown = -3;
    driver.Then<CSetupCom>([&](CSetupCom *dlg) {
        QTRY_VERIFY(!dlg->IsLooking());
        shown = Checked(dlg);
        if (choose >= 0)
            QTest::mouseClick(dlg->Button(choose), Qt::LeftButton);
        switch (end) {
        case End::Ok:
            Button(dlg, Res::IDOK)->click();
            break;
        case End::Cancel:
            Button(dlg, Res::IDCANCEL)->click();
            break;
        case End::Escape:
            QTest::keyClick(dlg, Qt::Key_Escape);
            break;
        case End::CloseBox:
            dlg->close();
            break;
        }
    });
    view.OnSetupComport();
    return driver.Pending() == 0 ? shown : -4;
}

} // namespace

class TestCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void setupDialogLayout_data();
    void setupDialogLayout();
    void setupComPort_data();
    void setupComPort();
    void whileTheTurnIsHeld_data();
    void whileTheTurnIsHeld();

    void upgradeFileDialog();
    void upgradeCancelledDoesNothing();
    void upgradeMissingFile_data();
    void upgradeMissingFile();
    void upgradeOddFileAsks_data();
    void upgradeOddFileAsks();
    void oddFileQuestionDefaultsToCancel_data();
    void oddFileQuestionDefaultsToCancel();
    void upgradePinnedBySumFile_data();
    void upgradePinnedBySumFile();
    void upgradeRunsTransferOnChosenPort();

private:
    std::unique_ptr<CMemoryBackend> m_backend;
    std::shared_ptr<CMemoryPort> m_ports[4];
};

void TestCommands::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    // Whatever this machine's consoles are, the dialogs here show none.
    qputenv("PELAGOR_CONSOLES", "/dev/null");
    for (int i = 1; i <= 4; ++i)
        qputenv(QStringLiteral("PELAGOR_COM%1").arg(i).toLatin1(), QStringLiteral("mem:COM%1").arg(i).toLatin1());
}

void TestCommands::init()
{
    m_backend = std::make_unique<CMemoryBackend>();
    for (int i = 0; i < 4; ++i)
        m_ports[i] = m_backend->Add(QStringLiteral("mem:COM%1").arg(i + 1));
}

void TestCommands::setupDialogLayout_data()
{
    QTest::addColumn<QString>("com4"); // what PELAGOR_COM4 names
    QTest::newRow("short targets") << QStringLiteral("mem:COM4");
    QTest::newRow("a long path, cut in the middle") << QStringLiteral("/tmp/") + QString(300, QLatin1Char('x'));
}

// The template's controls as they always were, in the middle; beside each
// COM the text of where it leads, whole or, when very long, cut with all of
// it in the tooltip and for a screen reader; the dialog grown only as far as
// the text needs.
void TestCommands::setupDialogLayout()
{
    QFETCH(QString, com4);
    qputenv("PELAGOR_COM4", com4.toLatin1());
    CSetupCom dlg;
    QTRY_VERIFY(!dlg.IsLooking());
    qputenv("PELAGOR_COM4", "mem:COM4");
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Setup COM Port"));
    QVERIFY(dlg.windowFlags() & Qt::WindowCloseButtonHint);
    // In dialog units: 116 high and at least 162 wide; the group box from
    // y 5 to 85, at least 70 wide; the radio buttons 36 x 10 at y 20 + 15 i,
    // 15 into the box, each text 2 to the right of its button; OK and Cancel
    // 50 x 14 at y 95, 65 apart. In pixels at the dialog font's base units
    // on the test platform (Liberation Sans 11 px at 96 dpi), 6 by 12; the
    // halves round up (y 7.5, 52.5, 97.5, 127.5 and 142.5; x 22.5, 37.5).
    const DialogUnits du;
    QCOMPARE(QSize(du.BaseX(), du.BaseY()), QSize(6, 12));
    QCOMPARE(dlg.height(), 174);
    QVERIFY(dlg.width() >= 243);
    QGroupBox *box = dlg.findChild<QGroupBox *>();
    QVERIFY(box);
    QCOMPARE(box->title(), QStringLiteral("COM Ports"));
    QCOMPARE(box->y(), 8);
    QCOMPARE(box->height(), 120);
    QVERIFY(box->width() >= 105);
    // In the middle, as ever.
    QVERIFY(std::abs(box->x() - (dlg.width() - box->geometry().right() - 1)) <= 3);
    int textRight = 0;
    const int radioTop[] = {30, 53, 75, 98};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(dlg.Button(i)->text(), QStringLiteral("COM%1").arg(i + 1));
        QCOMPARE(dlg.Button(i)->property(Res::kIdProperty).toInt(), Res::IDC_COM1 + i);
        const QRect radio = dlg.Button(i)->geometry();
        QCOMPARE(radio.size(), QSize(54, 15));
        QCOMPARE(radio.y(), radioTop[i]);
        QVERIFY(std::abs(radio.x() - box->x() - 23) <= 1);
        const QLabel *label = dlg.Target(i);
        const QString whole = i == 3 ? com4 + QStringLiteral(", set by PELAGOR_COM4, not there")
                                     : QStringLiteral("mem:COM%1, set by PELAGOR_COM%1, not there").arg(i + 1);
        QCOMPARE(label->geometry().left(), dlg.Button(i)->geometry().right() + 1 + 3);
        QCOMPARE(label->geometry().center().y(), dlg.Button(i)->geometry().center().y());
        QVERIFY(box->geometry().contains(label->geometry()));
        QCOMPARE(dlg.Button(i)->accessibleDescription(), whole);
        if (label->text() == whole) {
            QVERIFY(label->sizeHint().width() <= label->width());
            QVERIFY(label->toolTip().isEmpty());
        } else {
            QVERIFY2(label->text().contains(QChar(0x2026)), qPrintable(label->text()));
            QCOMPARE(label->toolTip(), whole);
        }
        textRight = std::max(textRight, label->x() + QFontMetrics(label->font()).horizontalAdvance(label->text()));
    }
    QVERIFY(box->geometry().right() < dlg.width());
    // Grown, it leaves the box's margin on the left as on the right.
    QVERIFY2(dlg.width() <= std::max(243, textRight + 24 + box->x() + 1),
             qPrintable(QString::number(dlg.width())));
    if (dlg.width() > 243)
        QVERIFY(box->x() <= 12);
    QPushButton *ok = Button(&dlg, Res::IDOK);
    QPushButton *cancel = Button(&dlg, Res::IDCANCEL);
    QCOMPARE(ok->size(), QSize(75, 21));
    QCOMPARE(cancel->size(), QSize(75, 21));
    QCOMPARE(ok->y(), 143);
    QCOMPARE(cancel->y(), 143);
    // Apart as ever (each edge maps to pixels on its own, so within one).
    QVERIFY(std::abs(cancel->x() - ok->x() - 97) <= 1);
    QVERIFY(std::abs(ok->x() - (dlg.width() - cancel->geometry().right() - 1)) <= 6);
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
}

void TestCommands::setupComPort_data()
{
    // Setup, ComPort run once per step: the port clicked (-1: none) and how
    // the dialog ends; then the port it showed checked on opening, and the
    // document's port after all steps.
    QTest::addColumn<QList<int>>("clicks");
    QTest::addColumn<QList<int>>("ends");
    QTest::addColumn<QList<int>>("shown");
    QTest::addColumn<int>("port");

    const int ok = int(End::Ok);
    QTest::newRow("first time shows COM1") << QList<int>{-1} << QList<int>{int(End::Cancel)} << QList<int>{0} << 0;
    QTest::newRow("OK stores the choice") << QList<int>{2} << QList<int>{ok} << QList<int>{0} << 2;
    QTest::newRow("COM4 shows when reopened") << QList<int>{3, -1} << QList<int>{ok, ok} << QList<int>{0, 3} << 3;
    // Reopened, the dialog shows the earlier choice, not the abandoned one.
    for (const End end : {End::Cancel, End::Escape, End::CloseBox}) {
        const char *name = end == End::Cancel ? "Cancel" : end == End::Escape ? "Esc" : "close box";
        QTest::addRow("%s keeps the earlier choice", name)
            << QList<int>{1, 2, -1} << QList<int>{ok, int(end), int(End::Cancel)} << QList<int>{0, 1, 1} << 1;
    }
}

void TestCommands::setupComPort()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QList<int>, ends);
    QFETCH(QList<int>, shown);
    QFETCH(int, port);

    CPelagorDoc doc;
    CPelagorView view(&doc);
    QList<int> seen;
    for (qsizetype i = 0; i < clicks.size(); ++i)
        seen << RunSetup(view, clicks[i], End(ends[i]));
    QCOMPARE(seen, shown);
    QCOMPARE(doc.m_nComPort, port);
}

void TestCommands::whileTheTurnIsHeld_data()
{
    QTest::addColumn<bool>("upgrade"); // File, Upgrade on COM1; else Setup, ComPort
    QTest::newRow("Setup, ComPort") << false;
    QTest::newRow("File, Upgrade") << true;
}

// Another program holds the COM numbers' turn, longer than a lookup waits:
// the window goes on painting meanwhile. The Setup dialog opens at once and
// says that it looks, then shows where the COMs lead; the transfer starts
// once the lookup is in. Both say that the numbers cannot be kept.
void TestCommands::whileTheTurnIsHeld()
{
    QFETCH(bool, upgrade);
    const QString folder = QFileInfo(CComStore::DefaultPath()).absolutePath();
    QVERIFY(QDir().mkpath(folder));
    const int other = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(other >= 0);
    auto closeOther = qScopeGuard([&] { ::close(other); });
    QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);

    // The longest the thread that paints went without running its loop.
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0;
    qint64 longest = 0;
    QTimer beat;
    beat.setInterval(10);
    connect(&beat, &QTimer::timeout, this, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    beat.start();
    const QString kept = QStringLiteral("another program has held it for over two seconds");
    QString warnings;
    qint64 opened = 0;
    if (upgrade) {
        CProgress dlg(nullptr, m_backend.get());
        dlg.m_nPort = 0;
        ModalDriver driver;
        driver.Then<CProgress>([&](CProgress *open) {
            warnings = open->Warnings()->text();
            QVERIFY(open->Warnings()->isVisibleTo(open));
            open->reject();
        });
        dlg.exec();
    } else {
        CSetupCom dlg;
        dlg.show();
        opened = clock.elapsed();
        QCOMPARE(dlg.Target(0)->text(), QStringLiteral("looking\u2026"));
        QTRY_VERIFY_WITH_TIMEOUT(!dlg.IsLooking(), 10000);
        QCOMPARE(dlg.Target(0)->text(), QStringLiteral("mem:COM1, set by PELAGOR_COM1, not there"));
        QVERIFY(dlg.Warnings()->isVisibleTo(&dlg));
        warnings = dlg.Warnings()->text();
    }
    closeOther.dismiss();
    ::close(other);
    qInfo("%lld ms in all; the dialog opened after %lld ms; the longest the loop waited: %lld ms", clock.elapsed(),
          opened, longest);
    QVERIFY2(opened < 500 && longest < 500, qPrintable(QString::number(std::max(opened, longest))));
    QVERIFY2(warnings.startsWith(QStringLiteral("Warning: the COM numbers cannot be kept")) && warnings.contains(kept),
             qPrintable(warnings));
}

void TestCommands::upgradeFileDialog()
{
    CPelagorDoc doc;
    CPelagorView view(&doc);
    ModalDriver driver;
    QStringList filters;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
    QFileDialog::FileMode fileMode = QFileDialog::Directory;
    driver.Then<QFileDialog>([&](QFileDialog *dlg) {
        filters = dlg->nameFilters();
        mode = dlg->acceptMode();
        fileMode = dlg->fileMode();
        dlg->reject();
    });
    view.OnFileUpgrade();
    QCOMPARE(filters, QStringList{QStringLiteral("Program Data Files (*.img)")});
    QCOMPARE(mode, QFileDialog::AcceptOpen);
    // No existence check in the dialog: a typed name reaches the load.
    QCOMPARE(fileMode, QFileDialog::AnyFile);
}

void TestCommands::upgradeCancelledDoesNothing()
{
    CPelagorDoc doc;
    CPelagorView view(&doc);
    view.m_pPortBackend = m_backend.get();
    BoxRecorder boxes;
    ModalDriver driver;
    driver.Then<QFileDialog>([](QFileDialog *dlg) { dlg->reject(); });
    view.OnFileUpgrade();
    QCOMPARE(driver.Pending(), 0);
    QVERIFY(boxes.Boxes().isEmpty());
    for (const auto &port : m_ports)
        QCOMPARE(port->OpenCount(), 0);
    QCOMPARE(doc.m_nComPort, 0);
}

void TestCommands::upgradeMissingFile_data()
{
    QTest::addColumn<QString>("name"); // in a fresh folder, or a path
    QTest::addColumn<QString>("reason"); // what the box's details say after the path
    // A name typed by hand, of a file that is not there.
    QTest::newRow("not there") << QStringLiteral("typed-by-hand.img") << QStringLiteral("No such file or directory");
    QTest::newRow("a folder") << QStringLiteral("folder.img") << QStringLiteral("is a directory");
    // Write-only, for root too.
    QTest::newRow("no permission") << QStringLiteral("/proc/sys/vm/drop_caches") << QStringLiteral("Permission denied");
    // A file that opens and then fails to read (EIO), as on a flaky stick:
    // not an upgrade file to pad and send.
    QTest::newRow("read fails") << QStringLiteral("/proc/self/mem") << QStringLiteral("Input/output error");
}

void TestCommands::upgradeMissingFile()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = name.startsWith(QLatin1Char('/')) ? name : dir.filePath(name);
    if (name == QLatin1String("folder.img"))
        QVERIFY(QDir().mkdir(path));
    CPelagorDoc doc;
    CPelagorView view(&doc);
    view.m_pPortBackend = m_backend.get();
    BoxRecorder boxes;
    ModalDriver driver;
    driver.Then<QFileDialog>([&](QFileDialog *dlg) {
        QVERIFY(TypeFileName(dlg, path));
        // The Open button; a folder's name would open the folder in the
        // dialog, so it is handed over as the dialog's answer directly.
        if (QFileInfo(path).isDir())
            static_cast<QDialog *>(dlg)->done(QDialog::Accepted);
        else
            static_cast<QDialog *>(dlg)->accept();
    });
    view.OnFileUpgrade();
    QCOMPARE(driver.Pending(), 0);
    QCOMPARE(boxes.Boxes().size(), 1);
    const BoxRequest box = boxes.Boxes().first();
    QCOMPARE(box.text, QStringLiteral("Cannot find upgrade file"));
    QCOMPARE(box.caption, QStringLiteral("Error"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.parent, &view);
    QVERIFY(!box.question);
    QCOMPARE(box.detail, path + QStringLiteral(": ") + reason);
    for (const auto &port : m_ports)
        QCOMPARE(port->OpenCount(), 0);
}

void TestCommands::upgradeOddFileAsks_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("warnings"); // how the box's lines begin
    QTest::addColumn<bool>("goOn");
    const QString shortFile = QStringLiteral("Warning: the upgrade file is 1000 bytes, not 524288: "
                                             "it has no handshake characters and the handshake byte is 00");
    const QString notHex = QStringLiteral("Warning: the handshake characters (bytes 524286 and 524287 of "
                                          "the file: 7A 7A in hex) are not both hex digits");
    QTest::newRow("short, cancelled") << MakeImage(1000) << QStringList{shortFile} << false;
    QTest::newRow("short, continued") << MakeImage(1000) << QStringList{shortFile} << true;
    QTest::newRow("not hex, cancelled") << MakeImage(kFullImageSize, "zz") << QStringList{notHex} << false;
    QTest::newRow("not hex, continued") << MakeImage(kFullImageSize, "zz") << QStringList{notHex} << true;
    QTest::newRow("long and not hex")
        << MakeImage(kFullImageSize, "zz") + QByteArray(100, 'x')
        << QStringList{QStringLiteral("Warning: the upgrade file is 524388 bytes, not 524288"), notHex} << false;
}

// A file the command line would warn about: the wizard shows the same
// warning and asks before the transfer; Cancel ends the command there.
void TestCommands::upgradeOddFileAsks()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, warnings);
    QFETCH(bool, goOn);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("odd.img"));
    QVERIFY(WriteFile(path, file));

    CPelagorDoc doc;
    CPelagorView view(&doc);
    view.m_pPortBackend = m_backend.get();
    BoxRecorder boxes;
    boxes.Answer(goOn);
    bool transfer = false;
    ModalDriver driver;
    driver.Then<QFileDialog>([&](QFileDialog *dlg) {
        QVERIFY(TypeFileName(dlg, path));
        static_cast<QDialog *>(dlg)->accept();
    });
    if (goOn) {
        driver.Then<CProgress>([&](CProgress *dlg) {
            transfer = true;
            QTest::keyClick(dlg, Qt::Key_Escape);
        });
    }
    view.OnFileUpgrade();
    QCOMPARE(driver.Pending(), 0);
    QVERIFY(!driver.TimedOut());

    QVERIFY(!boxes.Boxes().isEmpty());
    const BoxRequest box = boxes.Boxes().first();
    QVERIFY(box.question);
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.parent, &view);
    const QStringList lines = box.text.split(QLatin1Char('\n'));
    QVERIFY2(lines.size() > warnings.size(), qPrintable(box.text));
    for (qsizetype i = 0; i < warnings.size(); ++i)
        QVERIFY2(lines.at(i).startsWith(warnings.at(i)), qPrintable(box.text));
    QCOMPARE(transfer, goOn);
    QCOMPARE(m_ports[0]->OpenCount(), goOn ? 1 : 0);
}

// The question box itself: Continue and Cancel, and Cancel is what Enter
// and Esc choose.
void TestCommands::oddFileQuestionDefaultsToCancel_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
}

void TestCommands::oddFileQuestionDefaultsToCancel()
{
    QFETCH(int, key);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("short.img"));
    QVERIFY(WriteFile(path, MakeImage(1000)));
    CPelagorDoc doc;
    CPelagorView view(&doc);
    view.m_pPortBackend = m_backend.get();
    QStringList buttons;
    QString defaultButton;
    ModalDriver driver;
    driver.Then<QFileDialog>([&](QFileDialog *dlg) {
        QVERIFY(TypeFileName(dlg, path));
        static_cast<QDialog *>(dlg)->accept();
    });
    driver.Then<QMessageBox>([&](QMessageBox *box) {
        for (const QAbstractButton *button : box->buttons())
            buttons << button->text().remove(QLatin1Char('&'));
        if (box->defaultButton())
            defaultButton = box->defaultButton()->text().remove(QLatin1Char('&'));
        QTest::keyClick(box, Qt::Key(key));
    });
    view.OnFileUpgrade();
    QCOMPARE(driver.Pending(), 0);
    QVERIFY(!driver.TimedOut());
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Continue")}));
    QCOMPARE(defaultButton, QStringLiteral("Cancel"));
    for (const auto &port : m_ports)
        QCOMPARE(port->OpenCount(), 0);
}

void TestCommands::upgradePinnedBySumFile_data()
{
    QTest::addColumn<QByteArray>("sums");  // FILE.sha256, with SUM the file's own SHA-256
    QTest::addColumn<QString>("refused"); // a piece of the box's text; empty: the transfer runs
    const QByteArray other(64, 'e');
    QTest::newRow("its own sum") << QByteArray("SUM  firmware.img\n") << QString();
    QTest::newRow("another sum") << other + "  firmware.img\n"
                                 << QStringLiteral("firmware.img.sha256 expects ") + QString::fromLatin1(other);
    QTest::newRow("not a checksum file") << QByteArray("firmware.img: OK\n")
                                         << QStringLiteral("firmware.img.sha256, line 1: not a line of sha256sum");
}

// A checksum file beside the image pins it in the wizard too: a file it
// does not vouch for is an error box that names the file and both sums,
// and no transfer dialog comes, no port opens.
void TestCommands::upgradePinnedBySumFile()
{
    QFETCH(QByteArray, sums);
    QFETCH(QString, refused);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("firmware.img"));
    const QByteArray image = MakeImage(kFullImageSize, "3A");
    QVERIFY(WriteFile(path, image));
    const QByteArray own = QCryptographicHash::hash(image, QCryptographicHash::Sha256).toHex();
    QVERIFY(WriteFile(path + QStringLiteral(".sha256"), sums.replace("SUM", own)));

    CPelagorDoc doc;
    CPelagorView view(&doc);
    view.m_pPortBackend = m_backend.get();
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool transfer = false;
    ModalDriver driver;
    driver.Then<QFileDialog>([&](QFileDialog *dlg) {
        dlg->selectFile(path);
        static_cast<QDialog *>(dlg)->accept();
    });
    if (refused.isEmpty()) {
        driver.Then<CProgress>([&](CProgress *dlg) {
            transfer = true;
            QTest::keyClick(dlg, Qt::Key_Escape);
        });
    } else {
        driver.Then<QMessageBox>([&](QMessageBox *box) {
            text = box->text();
            icon = box->icon();
            box->button(QMessageBox::Ok)->click();
        });
    }
    view.OnFileUpgrade();
    QCOMPARE(driver.Pending(), 0);
    QVERIFY(!driver.TimedOut());
    QCOMPARE(transfer, refused.isEmpty());
    QCOMPARE(m_ports[0]->OpenCount(), refused.isEmpty() ? 1 : 0);
    if (refused.isEmpty())
        return;
    QCOMPARE(icon, QMessageBox::Critical);
    QVERIFY2(text.startsWith(QStringLiteral("Upgrade file refused: ")), qPrintable(text));
    QVERIFY2(text.contains(refused), qPrintable(text));
    if (refused.contains(QStringLiteral("expects")))
        QVERIFY2(text.contains(path + QStringLiteral(": the file's SHA-256 is ") + QString::fromLatin1(own)),
                 qPrintable(text));
}

void TestCommands::upgradeRunsTransferOnChosenPort()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("firmware.img"));
    const QByteArray image = MakeImage(kFullImageSize, "3a");
    QVERIFY(WriteFile(path, image));
    const QByteArray firstBlock = image.left(Protocol::BLOCK_SIZE);

    CPelagorDoc doc;
    CPelagorView view(&doc);
    view.m_pPortBackend = m_backend.get();
    QCOMPARE(RunSetup(view, 2, End::Ok), 0); // COM3

    BoxRecorder boxes;
    boxes.Answer(true); // Escape while writing asks first: stop
    const auto &port = m_ports[2];
    bool portOpenDuringTransfer = false;
    QByteArray handshake;
    QByteArray block;
    ModalDriver driver;
    driver.Then<QFileDialog>([&](QFileDialog *dlg) {
        QVERIFY(TypeFileName(dlg, path));
        static_cast<QDialog *>(dlg)->accept(); // the Open button
    });
    driver.Then<CProgress>([&](CProgress *dlg) {
        portOpenDuringTransfer = port->IsOpen();
        QTRY_VERIFY(dlg->Session().Runner().Transfer().TickCount() >= 1);
        port->Feed(Protocol::StartByte());
        QTRY_COMPARE(port->Writes().size(), qsizetype(1));
        handshake = port->Writes().at(0);
        port->Feed(Protocol::BlockAck());
        QTRY_COMPARE(port->Writes().size(), qsizetype(2));
        block = port->Writes().at(1);
        QTest::keyClick(dlg, Qt::Key_Escape);
    });
    view.OnFileUpgrade();
    QCOMPARE(driver.Pending(), 0);
    QVERIFY(!driver.TimedOut());

    QVERIFY(portOpenDuringTransfer);
    QCOMPARE(port->OpenCount(), 1);
    for (int i : {0, 1, 3})
        QCOMPARE(m_ports[i]->OpenCount(), 0);
    QCOMPARE(handshake, Protocol::Handshake(0x3A));
    QCOMPARE(block, firstBlock);
    QCOMPARE(boxes.Boxes().size(), 2);
    QVERIFY(boxes.Boxes().first().question);
    QCOMPARE(boxes.Boxes().last().text, QStringLiteral("Quorvel upgrade failed"));
    // The dialog is gone with the command, and the port with it.
    QVERIFY(!port->IsOpen());
    const QWidgetList windows = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(windows.cbegin(), windows.cend(),
                         [](QWidget *w) { return qobject_cast<CProgress *>(w) != nullptr; }));
    QCOMPARE(doc.m_nComPort, 2);
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
