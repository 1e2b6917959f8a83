// The view's two commands: Setup, ComPort and File, Upgrade.

#include "boxrecorder.h"
#include "modaldriver.h"
#include "testimage.h"

#include "dialogunits.h"
#include "progress.h"
#include "transfer.h"
#include "transferrunner.h"
#include "resource.h"
#include "devices/memorydevice.h"
#include "setupcom.h"
#include "pelagordoc.h"
#include "pelagorview.h"
#include "protocol.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QTest>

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

    void upgradeFileDialog();
    void upgradeCancelledDoesNothing();
    void upgradeMissingFile_data();
    void upgradeMissingFile();
    void upgradeRunsTransferOnChosenPort();

private:
    std::unique_ptr<CMemoryBackend> m_backend;
    std::shared_ptr<CMemoryPort> m_ports[4];
};

void TestCommands::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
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
    qputenv("PELAGOR_COM4", "mem:COM4");
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Setup COM Port"));
    QVERIFY(dlg.windowFlags() & Qt::WindowCloseButtonHint);
    const DialogUnits du;
    QCOMPARE(dlg.height(), du.Y(116));
    QVERIFY(dlg.width() >= du.X(162));
    QGroupBox *box = dlg.findChild<QGroupBox *>();
    QVERIFY(box);
    QCOMPARE(box->title(), QStringLiteral("COM Ports"));
    QCOMPARE(box->y(), du.Y(5));
    QCOMPARE(box->height(), du.Y(85) - du.Y(5));
    QVERIFY(box->width() >= du.X(70));
    // In the middle, as ever.
    QVERIFY(std::abs(box->x() - (dlg.width() - box->geometry().right() - 1)) <= du.X(2));
    int textRight = 0;
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(dlg.Button(i)->text(), QStringLiteral("COM%1").arg(i + 1));
        QCOMPARE(dlg.Button(i)->property(Res::kIdProperty).toInt(), Res::IDC_COM1 + i);
        const QRect radio = dlg.Button(i)->geometry();
        QCOMPARE(radio.size(), du.Rect(60, 20 + 15 * i, 36, 10).size());
        QCOMPARE(radio.y(), du.Y(20 + 15 * i));
        QVERIFY(std::abs(radio.x() - box->x() - du.X(15)) <= 1);
        const QLabel *label = dlg.Target(i);
        const QString whole = i == 3 ? com4 + QStringLiteral(", set by PELAGOR_COM4, not there")
                                     : QStringLiteral("mem:COM%1, set by PELAGOR_COM%1, not there").arg(i + 1);
        QCOMPARE(label->geometry().left(), dlg.Button(i)->geometry().right() + 1 + du.X(2));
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
    QVERIFY2(dlg.width() <= std::max(du.X(162), textRight + du.X(16) + box->x() + 1),
             qPrintable(QString::number(dlg.width())));
    if (dlg.width() > du.X(162))
        QVERIFY(box->x() <= du.X(8));
    QPushButton *ok = Button(&dlg, Res::IDOK);
    QPushButton *cancel = Button(&dlg, Res::IDCANCEL);
    QCOMPARE(ok->size(), du.Size(50, 14));
    QCOMPARE(cancel->size(), du.Size(50, 14));
    QCOMPARE(ok->y(), du.Y(95));
    QCOMPARE(cancel->y(), du.Y(95));
    // Apart as ever (each edge maps to pixels on its own, so within one).
    QVERIFY(std::abs(cancel->x() - ok->x() - (du.X(90) - du.X(25))) <= 1);
    QVERIFY(std::abs(ok->x() - (dlg.width() - cancel->geometry().right() - 1)) <= du.X(4));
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
    // A name typed by hand, of a file that is not there.
    QTest::newRow("not there") << QStringLiteral("typed-by-hand.img");
    // A file that opens and then fails to read (EIO), as on a flaky stick:
    // not an upgrade file to pad and send.
    QTest::newRow("read fails") << QStringLiteral("/proc/self/mem");
}

void TestCommands::upgradeMissingFile()
{
    QFETCH(QString, name);
    QTemporaryDir dir;
    const QString path = name.startsWith(QLatin1Char('/')) ? name : dir.filePath(name);
    CPelagorDoc doc;
    CPelagorView view(&doc);
    view.m_pPortBackend = m_backend.get();
    BoxRecorder boxes;
    ModalDriver driver;
    driver.Then<QFileDialog>([&](QFileDialog *dlg) {
        dlg->selectFile(path);
        static_cast<QDialog *>(dlg)->accept(); // the Open button
    });
    view.OnFileUpgrade();
    QCOMPARE(driver.Pending(), 0);
    QCOMPARE(boxes.Boxes().size(), 1);
    const BoxRequest box = boxes.Boxes().first();
    QCOMPARE(box.text, QStringLiteral("Cannot find upgrade file"));
    QCOMPARE(box.caption, QStringLiteral("Error"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.parent, &view);
    for (const auto &port : m_ports)
        QCOMPARE(port->OpenCount(), 0);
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
    const auto &port = m_ports[2];
    bool portOpenDuringTransfer = false;
    QByteArray handshake;
    QByteArray block;
    ModalDriver driver;
    driver.Then<QFileDialog>([&](QFileDialog *dlg) {
        dlg->selectFile(path);
        static_cast<QDialog *>(dlg)->accept(); // the Open button
    });
    driver.Then<CProgress>([&](CProgress *dlg) {
        portOpenDuringTransfer = port->IsOpen();
        QTRY_VERIFY(dlg->Transfer().TickCount() >= 1);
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
    QVERIFY(boxes.Boxes().isEmpty());
    // The dialog is gone with the command, and the port with it.
    QVERIFY(!port->IsOpen());
    const QWidgetList windows = QApplication::topLevelWidgets();
    QVERIFY(std::none_of(windows.cbegin(), windows.cend(),
                         [](QWidget *w) { return qobject_cast<CProgress *>(w) != nullptr; }));
    QCOMPARE(doc.m_nComPort, 2);
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
