// The transfer dialog on the in-memory serial device.

#include "boxrecorder.h"
#include "deviceplayer.h"
#include "modaldriver.h"
#include "recorder.h"
#include "testimage.h"

#include "wizard/dialogunits.h"
#include "wizard/progress.h"
#include "core/sleepinhibitor.h"
#include "core/transfer.h"
#include "core/transferrunner.h"
#include "wizard/resource.h"
#include "devices/memorydevice.h"
#include "core/protocol.h"
#include "core/upgradehistory.h"
#include "core/upgradeload.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QLabel>
#include <QProgressBar>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

QLabel *StatusLabel(const CProgress &dlg)
{
    for (QLabel *label : dlg.findChildren<QLabel *>()) {
        if (label->property(Res::kIdProperty).toInt() == Res::IDC_STATUS)
            return label;
    }
    return nullptr;
}

QProgressBar *Bar(const CProgress &dlg)
{
    return dlg.findChild<QProgressBar *>();
}

// A device that answers like a healthy Quorvel: the start byte at the
// prompt, then an acknowledgement for every frame it receives.
std::unique_ptr<CDevicePlayer> HealthyDevice(CProgress &dlg, std::shared_ptr<CMemoryPort> port)
{
    auto device = std::make_unique<CDevicePlayer>(dlg.Session().Runner(), std::move(port));
    device->AnswerPrompt().AnswerFrames();
    return device;
}

} // namespace

class TestProgress : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void layoutAndStartState();
    void firstTickShowsPromptAndSendsNothing();
    void successfulTransfer();
    void loadedFileSentAsLoaded();
    void resultBoxes_data();
    void resultBoxes();
    void portUnavailable_data();
    void portUnavailable();
    void escEndsWithoutBox();
    void enterDoesNotEndRunningTransfer();
    void screenReaderHearsStatusAndProgress();

private:
    CMemoryBackend *m_backend = nullptr;
    std::unique_ptr<CMemoryBackend> m_owned;
};

void TestProgress::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    for (int i = 1; i <= 4; ++i)
        qputenv(QStringLiteral("PELAGOR_COM%1").arg(i).toLatin1(), QStringLiteral("mem:COM%1").arg(i).toLatin1());
}

void TestProgress::init()
{
    m_owned = std::make_unique<CMemoryBackend>();
    m_backend = m_owned.get();
}

void TestProgress::layoutAndStartState()
{
    CProgress dlg(nullptr, m_backend);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Quorvel Upgrader Update"));
    // No close box, no buttons.
    QVERIFY(!(dlg.windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(dlg.windowFlags() & Qt::WindowSystemMenuHint));
    QVERIFY(dlg.findChildren<QAbstractButton *>().isEmpty());
    // 202 x 61 dialog units of the dialog font, the bar (10, 20, 180 x 12)
    // and the status line (10, 36, 180 x 12) placed in the same units, then
    // 17 units more for the port's line: in pixels at the font's base units
    // on the test platform (Liberation Sans 11 px at 96 dpi), 6 by 12.
    const DialogUnits du;
    QCOMPARE(QSize(du.BaseX(), du.BaseY()), QSize(6, 12));
    QCOMPARE(dlg.size(), QSize(303, 117));
    QCOMPARE(Bar(dlg)->geometry(), QRect(15, 30, 270, 18));
    QCOMPARE(Bar(dlg)->minimum(), 0);
    QCOMPARE(Bar(dlg)->maximum(), 100);
    QVERIFY(StatusLabel(dlg));
    QCOMPARE(StatusLabel(dlg)->geometry(), QRect(15, 54, 270, 18));
    QVERIFY(StatusLabel(dlg)->alignment() & Qt::AlignHCenter);
    // The label's design-time text "Static" never shows: the status is empty
    // until the first tick.
    QCOMPARE(StatusLabel(dlg)->text(), QString());
    // Every tick is a unit of every wait, so the timer must be precise.
    QCOMPARE(dlg.Session().Runner().Timer().timerType(), Qt::PreciseTimer);
    QCOMPARE(dlg.Session().Runner().Timer().interval(), 10);
}

void TestProgress::firstTickShowsPromptAndSendsNothing()
{
    const auto port = m_backend->Add(QStringLiteral("mem:COM1"));
    BoxRecorder boxes;
    CProgress dlg(nullptr, m_backend);
    // The status line as it stands whenever the runner reports something
    // before its first tick (the port has been opened).
    CRecorder report(dlg.Session().Runner());
    QStringList beforeFirstTick;
    report.m_onEvent = [&](const CRecorder::Event &e) {
        if (e.tick == 0)
            beforeFirstTick << StatusLabel(dlg)->text();
    };
    ModalDriver driver;
    QString after;
    driver.Then<CProgress>([&](CProgress *p) {
        QTRY_VERIFY(p->Session().Runner().Transfer().TickCount() >= 1);
        after = StatusLabel(*p)->text();
        QCOMPARE(p->m_strStatus, after);
        QVERIFY(port->Writes().isEmpty());
    });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    QVERIFY(!driver.TimedOut());
    QVERIFY(!beforeFirstTick.isEmpty());
    QCOMPARE(beforeFirstTick, QStringList(beforeFirstTick.size(), QString()));
    // The prompt is the first status, and it comes with the first tick.
    QCOMPARE(report.Statuses().first(), QStringLiteral("Please turn device power ON....."));
    QCOMPARE(report.StatusTick(QStringLiteral("Please turn device power ON.....")), quint64(1));
    QCOMPARE(after, QStringLiteral("Please turn device power ON....."));
    QVERIFY(boxes.Boxes().isEmpty());
    QVERIFY(port->IsOpen()); // released only when the dialog object goes
}

void TestProgress::successfulTransfer()
{
    const auto port = m_backend->Add(QStringLiteral("mem:COM3"));
    BoxRecorder boxes;
    CProgress dlg(nullptr, m_backend);
    dlg.m_nPort = 2;
    dlg.m_nReg = 0x3A;
    const QByteArray image = MakeImage(Protocol::IMAGE_BYTES_SENT);
    PutImage(dlg.m_image, image);

    bool timerStoppedDuringBox = false;
    QString statusDuringBox;
    int barDuringBox = -1;
    boxes.OnBox([&](const BoxRequest &) {
        timerStoppedDuringBox = !dlg.Session().Runner().Timer().isActive();
        statusDuringBox = StatusLabel(dlg)->text();
        barDuringBox = Bar(dlg)->value();
    });
    const auto device = HealthyDevice(dlg, port);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    qInfo("128 blocks in %lld ms, %llu ticks", clock.elapsed(), dlg.Session().Runner().Transfer().TickCount());

    QCOMPARE(boxes.Boxes().size(), 1);
    const BoxRequest box = boxes.Boxes().first();
    QCOMPARE(box.text, QStringLiteral("Quorvel upgrade OK"));
    QCOMPARE(box.caption, QStringLiteral("Status"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QVERIFY(timerStoppedDuringBox);
    QCOMPARE(statusDuringBox, QStringLiteral("Upgrade Complete"));
    QCOMPARE(barDuringBox, 99);

    // On the wire: the handshake with the file's byte, then every block.
    QCOMPARE(port->Written(), QByteArray("\x02\x3A\x03", 3) + image);
    QCOMPARE(port->Settings().baud, 115200);
}

// A loaded file is sent from the load's own read-only buffer, not a copy,
// and its history entry carries the load's SHA-256 and file.
void TestProgress::loadedFileSentAsLoaded()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("loaded.img"));
    const QByteArray file = MakeImage(kFullImageSize, "3A");
    QVERIFY(WriteFile(path, file));
    const UpgradeLoad load = LoadUpgrade(path);
    QVERIFY(load.ok);
    const QString history = UpgradeHistory::DefaultPath();
    QFile::remove(history);

    const auto port = m_backend->Add(QStringLiteral("mem:COM1"));
    BoxRecorder boxes;
    CProgress dlg(nullptr, m_backend);
    dlg.SetUpgrade(load);
    QCOMPARE(dlg.m_nReg, load.reg);
    const auto device = HealthyDevice(dlg, port);
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    // The handshake with the file's byte, then the image.
    QCOMPARE(port->Written(), QByteArray("\x02\x3A\x03", 3) + ExpectedSent(file));
    QCOMPARE(dlg.Session().Runner().Transfer().Image(), load.image.get());

    QList<QJsonObject> entries;
    QVERIFY(UpgradeHistory::ReadLast(history, 1, entries, nullptr));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().value(QStringLiteral("sha256")).toString(), load.sha256);
    QCOMPARE(entries.first().value(QStringLiteral("file")).toString(), load.absoluteFile);
    QCOMPARE(entries.first().value(QStringLiteral("program")).toString(), QStringLiteral("pelagor"));
}

void TestProgress::resultBoxes_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("icon");
    QTest::addColumn<int>("result");
    QTest::newRow("success") << true << "Quorvel upgrade OK" << "Status" << int(QMessageBox::NoIcon)
                             << int(QDialog::Accepted);
    QTest::newRow("failure") << false << "Quorvel upgrade failed" << "Error"
                             << int(QMessageBox::Critical) << int(QDialog::Rejected);
}

void TestProgress::resultBoxes()
{
    QFETCH(bool, ok);
    QFETCH(QString, text);
    QFETCH(QString, caption);
    QFETCH(int, icon);
    QFETCH(int, result);

    const auto port = m_backend->Add(QStringLiteral("mem:COM1"));
    BoxRecorder boxes;
    // The machine is kept awake for the transfer, not for a box that may
    // wait all night for someone to read it.
    bool awakeUnderBox = false;
    boxes.OnBox([&](const BoxRequest &) { awakeUnderBox = CSleepInhibitor::Held(); });
    CProgress dlg(nullptr, m_backend);
    // A healthy device for success; for failure, a port that goes once the
    // transfer runs, the quickest way a transfer can fail.
    std::unique_ptr<CDevicePlayer> device;
    ModalDriver driver;
    if (ok) {
        device = HealthyDevice(dlg, port);
    } else {
        driver.Then<CProgress>([&](CProgress *p) {
            QTRY_VERIFY(p->Session().Runner().Transfer().TickCount() >= 1);
            QVERIFY(CSleepInhibitor::Held());
            port->Fail();
            QTRY_VERIFY(p->Session().Runner().Transfer().IsFinished());
        });
    }
    QCOMPARE(dlg.exec(), result);
    QCOMPARE(boxes.Boxes().size(), 1);
    QCOMPARE(boxes.Boxes().first().text, text);
    QCOMPARE(boxes.Boxes().first().caption, caption);
    QCOMPARE(int(boxes.Boxes().first().icon), icon);
    QCOMPARE(boxes.Boxes().first().parent, &dlg);
    QVERIFY(!dlg.Session().Runner().Timer().isActive());
    QVERIFY(!awakeUnderBox);
}

void TestProgress::portUnavailable_data()
{
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("holder"); // the program that holds it, pid 4242
    QTest::addColumn<QString>("said");   // in the detail, after the port's name
    QTest::newRow("missing") << false << int(PortFailure::Missing) << "No such file or directory" << ""
                             << "no such device (No such file or directory)";
    QTest::newRow("denied") << true << int(PortFailure::PermissionDenied) << "Permission denied" << ""
                            << "permission denied; you need read and write access to the device";
    QTest::newRow("busy, holder named") << true << int(PortFailure::Busy) << "Device or resource busy" << "minicom"
                                        << "in use by minicom (pid 4242); let it finish or end it, then try again";
    QTest::newRow("busy, ModemManager with its fix") << true << int(PortFailure::Busy) << "Device or resource busy"
                                                     << "ModemManager" << "in use by ModemManager (pid 4242)";
}

void TestProgress::portUnavailable()
{
    QFETCH(bool, present);
    QFETCH(int, failure);
    QFETCH(QString, reason);
    QFETCH(QString, holder);
    QFETCH(QString, said);
    QList<PortHolder> holders;
    if (!holder.isEmpty())
        holders << PortHolder {4242, holder};
    if (present)
        m_backend->Add(QStringLiteral("mem:COM2"))->RefuseOpen({PortFailure(failure), reason, holders});

    BoxRecorder boxes;
    CProgress dlg(nullptr, m_backend);
    dlg.m_nPort = 1;
    bool shownDuringBox = true;
    boxes.OnBox([&](const BoxRequest &) { shownDuringBox = dlg.isVisible(); });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));

    QCOMPARE(boxes.Boxes().size(), 1);
    const BoxRequest box = boxes.Boxes().first();
    QCOMPARE(box.text, QStringLiteral("Selected COM port unavailable"));
    QCOMPARE(box.caption, QStringLiteral("Error"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    // The same words as on the command line: the port, where it leads and
    // why, then what is wrong.
    QVERIFY2(box.detail.startsWith(QStringLiteral("COM2 (/dev/mem:COM2, set by PELAGOR_COM2): ") + said),
             qPrintable(box.detail));
    // The well-known takers of ports come with their fix.
    QCOMPARE(box.detail.contains(QStringLiteral("sudo systemctl stop ModemManager")),
             holder == QLatin1String("ModemManager"));
    QVERIFY(!shownDuringBox);
    QCOMPARE(dlg.Session().Runner().Transfer().TickCount(), quint64(0));
    QVERIFY(!dlg.Session().Runner().Timer().isActive());
}

void TestProgress::escEndsWithoutBox()
{
    const auto port = m_backend->Add(QStringLiteral("mem:COM1"));
    BoxRecorder boxes;
    CProgress dlg(nullptr, m_backend);
    ModalDriver driver;
    qsizetype writesAtEsc = -1;
    driver.Then<CProgress>([&](CProgress *p) {
        QTRY_VERIFY(p->Session().Runner().Transfer().TickCount() >= 1);
        port->Feed(Protocol::StartByte());
        QTRY_COMPARE(port->Writes().size(), qsizetype(1)); // the handshake
        port->Feed(Protocol::BlockAck());
        QTRY_VERIFY(StatusLabel(*p)->text().startsWith(QStringLiteral("Programming")));
        QTest::keyClick(p, Qt::Key_Escape);
        writesAtEsc = port->Writes().size();
    });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    QVERIFY(!driver.TimedOut());
    QVERIFY(boxes.Boxes().isEmpty());
    // Nothing more goes out, not even the block queued before Esc: only a
    // tick sends, and the timer is stopped.
    QVERIFY(!dlg.Session().Runner().Timer().isActive());
    QCOMPARE(port->Writes().size(), writesAtEsc);
}

void TestProgress::enterDoesNotEndRunningTransfer()
{
    m_backend->Add(QStringLiteral("mem:COM1"));
    BoxRecorder boxes;
    CProgress dlg(nullptr, m_backend);
    ModalDriver driver;
    bool stillOpen = false;
    driver.Then<CProgress>([&](CProgress *p) {
        QTRY_VERIFY(p->Session().Runner().Transfer().TickCount() >= 1);
        QTest::keyClick(p, Qt::Key_Return);
        QTest::keyClick(p, Qt::Key_Enter, Qt::KeypadModifier);
        p->accept(); // the standard OK command, however it is reached
        QTest::qWait(50);
        stillOpen = p->isVisible() && p->Session().Runner().Timer().isActive() && !p->Session().Runner().Transfer().IsFinished();
        QTest::keyClick(p, Qt::Key_Escape);
    });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    QVERIFY(stillOpen);
    QVERIFY(boxes.Boxes().isEmpty());
}

namespace {

// What the accessibility layer is told, as a screen reader would hear it:
// the bar's values and the status line's texts, in order.
struct Heard {
    QObject *bar = nullptr;
    QObject *status = nullptr;
    QList<int> values;
    QStringList texts;
};
Heard *g_heard = nullptr;

void Listen(QAccessibleEvent *event)
{
    if (!g_heard)
        return;
    if (event->object() == g_heard->bar && event->type() == QAccessible::ValueChanged) {
        g_heard->values << static_cast<QAccessibleValueChangeEvent *>(event)->value().toInt();
    } else if (event->object() == g_heard->status && event->type() == QAccessible::NameChanged) {
        if (QAccessibleInterface *iface = event->accessibleInterface())
            g_heard->texts << iface->text(QAccessible::Name);
    }
}

} // namespace

void TestProgress::screenReaderHearsStatusAndProgress()
{
    const auto port = m_backend->Add(QStringLiteral("mem:COM1"));
    BoxRecorder boxes;
    CProgress dlg(nullptr, m_backend);
    Heard heard;
    heard.bar = Bar(dlg);
    heard.status = StatusLabel(dlg);
    g_heard = &heard;
    // As with a screen reader running: the platform's accessibility layer is
    // switched on (only a reader does that, so it takes Qt's private API)
    // and passes its events on, here to the test.
    QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    platform->setActive(true);
    QAccessible::installUpdateHandler(Listen);
    const auto restore = qScopeGuard([platform] {
        QAccessible::installUpdateHandler(nullptr);
        platform->setActive(false);
        g_heard = nullptr;
    });

    // What a reader finds when it looks, while the result box is up.
    QString barName;
    double barValue = -1;
    QString statusName;
    boxes.OnBox([&](const BoxRequest &) {
        QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(Bar(dlg));
        barName = bar->text(QAccessible::Name);
        barValue = bar->valueInterface()->currentValue().toDouble();
        statusName = QAccessible::queryAccessibleInterface(StatusLabel(dlg))->text(QAccessible::Name);
    });
    const auto device = HealthyDevice(dlg, port);
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));

    QCOMPARE(barName, QStringLiteral("Progress"));
    QCOMPARE(barValue, 99.0);
    QCOMPARE(statusName, QStringLiteral("Upgrade Complete"));

    // Every change was told as it happened: the prompt, each new percentage
    // once, and the end.
    QStringList texts{QStringLiteral("Please turn device power ON.....")};
    QList<int> values;
    for (int block = 0; block < Protocol::BLOCK_COUNT; ++block) {
        const int percent = block * 100 / Protocol::BLOCK_COUNT;
        if (values.isEmpty() || values.last() != percent) {
            texts << QStringLiteral("Programming %1%").arg(percent);
            values << percent;
        }
    }
    texts << QStringLiteral("Upgrade Complete");
    QCOMPARE(heard.texts, texts);
    // The bar starts at 0, so the first value it is told is 1.
    values.removeAll(0);
    QCOMPARE(heard.values, values);
}

QTEST_MAIN(TestProgress)
#include "tst_progress.moc"
