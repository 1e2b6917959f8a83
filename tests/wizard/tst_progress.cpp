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
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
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
#include <QPointer>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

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

// Runs action on the next message box that becomes the active modal
// window (not the one that is, if one is), from inside whatever event loop
// shows it: a real box, answered as the owner would.
void OnNextBox(std::function<void(QMessageBox *)> action)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    const QPointer<QWidget> current = QApplication::activeModalWidget();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, action, current] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == current)
            return;
        poll->stop();
        poll->deleteLater();
        action(box);
    });
    poll->start();
}

// Runs the dialog's transfer through its quiet ticks (a wait with nothing
// coming) until done() holds or the transfer has ended; the dialog's own
// timer runs the ticks that are not quiet.
void FastForward(CProgress &dlg, const std::function<bool()> &done, int chunk = 1 << 20)
{
    const CTransferRunner &runner = dlg.Session().Runner();
    QElapsedTimer clock;
    clock.start();
    while (!done() && !runner.IsFinished() && clock.elapsed() < 20000) {
        if (dlg.Session().RunQuietTicks(chunk) == 0)
            QTest::qWait(2);
    }
}

// Ticks run so far, and the transfer's wait as it stands.
quint64 Ticks(CProgress &dlg)
{
    return dlg.Session().Runner().Transfer().TickCount();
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
    void endsTellWhatHappened_data();
    void endsTellWhatHappened();
    void escapeBeforeAnythingSentStopsAtOnce();
    void escapeDuringWriteAsks_data();
    void escapeDuringWriteAsks();
    void stopQuestionAsTheOwnerMeetsIt();
    void endWhileAsked();
    void longWaitsExplained_data();
    void longWaitsExplained();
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
    // Said for the desktop: what it needs, and who can do it, with the one
    // command.
    QTest::newRow("denied") << true << int(PortFailure::PermissionDenied) << "Permission denied" << ""
                            << "you may not open this port (it needs read and write access). This needs an "
                               "administrator:\nsudo setfacl -m u:";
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
    // In the box itself, not behind its details: the port, where it leads
    // and why, what is wrong and what to do, as the command line words it;
    // then what it means for the device.
    QVERIFY2(box.info.startsWith(QStringLiteral("COM2 (/dev/mem:COM2, set by PELAGOR_COM2): ") + said),
             qPrintable(box.info));
    QVERIFY2(box.info.endsWith(QStringLiteral("\n\nNothing was sent: the Quorvel's firmware is unchanged.")),
             qPrintable(box.info));
    QVERIFY(box.detail.isEmpty());
    // Nothing a running window cannot use.
    QVERIFY2(!box.info.contains(QStringLiteral("su -")), qPrintable(box.info));
    // The well-known takers of ports come with their fix.
    QCOMPARE(box.info.contains(QStringLiteral("sudo systemctl stop ModemManager")),
             holder == QLatin1String("ModemManager"));
    QVERIFY(!shownDuringBox);
    QCOMPARE(dlg.Session().Runner().Transfer().TickCount(), quint64(0));
    QVERIFY(!dlg.Session().Runner().Timer().isActive());
}

void TestProgress::endsTellWhatHappened_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("said"); // in the box, under its headline, in order
    QTest::newRow("upgraded") << "healthy" << true
                              << QStringList {"All 128 blocks were written: the Quorvel has its new firmware.",
                                              "Switch the Quorvel off and on again, and check that it works"};
    QTest::newRow("a failed block")
        << "block" << false
        << QStringList {"No acknowledgement for block 41 of 128 within 100 s.",
                        "The upgrade stopped after block 40 of 128: the Quorvel's firmware is incomplete.",
                        "Leave the Quorvel connected",
                        "upgrade again now with the same file and switch it on when asked."};
    QTest::newRow("no start byte")
        << "silent" << false
        << QStringList {"No start byte from the device after 6 prompts of 50 s each.",
                        "Nothing was sent: the Quorvel's firmware is unchanged.",
                        "Check that the Quorvel is switched on, that the serial cable is plugged in at both ends, "
                        "and that COM1 is the port it is connected to"};
    QTest::newRow("cable pulled while writing")
        << "pulled" << false
        << QStringList {"The port has gone (cable pulled or device hung up) after 3 of 128 blocks.",
                        "The upgrade stopped after block 3 of 128: the Quorvel's firmware is incomplete.",
                        "Plug the cable (or the USB serial adapter) back in"};
}

// Every end says, in the box itself under the headline that stays as it
// is, what happened, what it left of the device and what to do now.
void TestProgress::endsTellWhatHappened()
{
    QFETCH(QString, how);
    QFETCH(bool, ok);
    QFETCH(QStringList, said);

    const auto port = m_backend->Add(QStringLiteral("mem:COM1"));
    BoxRecorder boxes;
    CProgress dlg(nullptr, m_backend);
    std::unique_ptr<CDevicePlayer> device;
    if (how != QLatin1String("silent"))
        device = HealthyDevice(dlg, port);
    if (how == QLatin1String("block"))
        device->Withhold(41); // block 40
    if (how == QLatin1String("pulled"))
        device->Withhold(4); // block 3, while the cable goes
    ModalDriver driver;
    driver.Then<CProgress>([&](CProgress *p) {
        const CTransfer &transfer = p->Session().Runner().Transfer();
        if (how == QLatin1String("pulled")) {
            QTRY_COMPARE(device->Frames(), 5);
            port->Fail();
        }
        // Through the long waits at once, their ends as they come.
        if (how != QLatin1String("healthy"))
            FastForward(*p, [] { return false; });
        QTRY_VERIFY_WITH_TIMEOUT(transfer.IsFinished(), 20000);
    });
    QCOMPARE(dlg.exec(), int(ok ? QDialog::Accepted : QDialog::Rejected));
    QVERIFY(!driver.TimedOut());
    QCOMPARE(boxes.Boxes().size(), 1);
    const BoxRequest box = boxes.Boxes().first();
    QCOMPARE(box.text, ok ? QStringLiteral("Quorvel upgrade OK") : QStringLiteral("Quorvel upgrade failed"));
    QCOMPARE(box.caption, ok ? QStringLiteral("Status") : QStringLiteral("Error"));
    QCOMPARE(box.icon, ok ? QMessageBox::NoIcon : QMessageBox::Critical);
    // Seen without opening anything: not behind the details button.
    qsizetype at = 0;
    for (const QString &part : std::as_const(said)) {
        const qsizetype found = box.info.indexOf(part, at);
        QVERIFY2(found >= 0, qPrintable(part + QStringLiteral("\n--- in ---\n") + box.info));
        at = found + part.size();
    }
}

// Escape while nothing has been sent (the owner has not switched the
// device on yet) stops at once, with no question and no box.
void TestProgress::escapeBeforeAnythingSentStopsAtOnce()
{
    const auto port = m_backend->Add(QStringLiteral("mem:COM1"));
    BoxRecorder boxes;
    CProgress dlg(nullptr, m_backend);
    ModalDriver driver;
    driver.Then<CProgress>([&](CProgress *p) {
        QTRY_VERIFY(Ticks(*p) >= 1);
        QTest::keyClick(p, Qt::Key_Escape);
    });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    QVERIFY(!driver.TimedOut());
    QVERIFY(boxes.Boxes().isEmpty());
    QVERIFY(!dlg.Session().Runner().Timer().isActive());
    QVERIFY(port->Writes().isEmpty());
    QCOMPARE(dlg.Session().Outcome().cause, TransferCause::Interrupted);
}

void TestProgress::escapeDuringWriteAsks_data()
{
    QTest::addColumn<bool>("stop");
    QTest::newRow("the owner goes on") << false;
    QTest::newRow("the owner stops") << true;
}

// Escape while blocks go out asks first. Going on lets the upgrade end as
// it would have; stopping ends it at once, nothing more sent, with the box
// that says the device is incomplete and what to do.
void TestProgress::escapeDuringWriteAsks()
{
    QFETCH(bool, stop);
    const auto port = m_backend->Add(QStringLiteral("mem:COM1"));
    BoxRecorder boxes;
    boxes.Answer(stop);
    CProgress dlg(nullptr, m_backend);
    const auto device = HealthyDevice(dlg, port);
    device->Withhold(6); // waits at block 5 until the question is answered
    qsizetype writesAtStop = -1;
    ModalDriver driver;
    driver.Then<CProgress>([&](CProgress *p) {
        QTRY_COMPARE(device->Frames(), 7);
        QTest::keyClick(p, Qt::Key_Escape);
        writesAtStop = port->Writes().size();
        if (!stop)
            port->Feed(Protocol::BlockAck());
        QTRY_VERIFY_WITH_TIMEOUT(!p->isVisible(), 20000);
    });
    QCOMPARE(dlg.exec(), int(stop ? QDialog::Rejected : QDialog::Accepted));
    QVERIFY(!driver.TimedOut());
    QCOMPARE(boxes.Boxes().size(), 2);
    const BoxRequest question = boxes.Boxes().first();
    QVERIFY(question.question);
    QVERIFY2(question.text.contains(QStringLiteral("(block 6 of 128)")), qPrintable(question.text));
    QVERIFY2(question.text.contains(QStringLiteral("left incomplete")), qPrintable(question.text));
    QCOMPARE(question.yes, QStringLiteral("Stop"));
    QCOMPARE(question.no, QStringLiteral("Go on"));
    const BoxRequest result = boxes.Boxes().last();
    if (!stop) {
        QCOMPARE(result.text, QStringLiteral("Quorvel upgrade OK"));
        return;
    }
    QCOMPARE(port->Writes().size(), writesAtStop);
    QCOMPARE(result.text, QStringLiteral("Quorvel upgrade failed"));
    QCOMPARE(result.caption, QStringLiteral("Error"));
    QVERIFY2(result.info.startsWith(QStringLiteral("Stopped by the user after 5 of 128 blocks.\n\nThe upgrade stopped "
                                                   "after block 5 of 128: the Quorvel's firmware is incomplete.")),
             qPrintable(result.info));
    QVERIFY2(result.info.contains(QStringLiteral("upgrade again now with the same file")), qPrintable(result.info));
}

// With the boxes a desktop shows: Enter and Escape on the question go on,
// the window manager's close request asks the same question, and Stop
// ends the upgrade with the failure box.
void TestProgress::stopQuestionAsTheOwnerMeetsIt()
{
    const auto port = m_backend->Add(QStringLiteral("mem:COM1"));
    CProgress dlg(nullptr, m_backend);
    const auto device = HealthyDevice(dlg, port);
    device->Withhold(4);
    QStringList defaults;
    QStringList seen;
    QString resultInfo;
    bool runningAfterGoOn = true;
    ModalDriver driver;
    driver.Then<CProgress>([&](CProgress *p) {
        QTRY_COMPARE(device->Frames(), 5);
        const auto goOnWith = [&](Qt::Key key) {
            OnNextBox([&, key](QMessageBox *box) {
                defaults << box->defaultButton()->text();
                QCOMPARE(box->escapeButton(), box->defaultButton());
                QTest::keyClick(box, key);
            });
        };
        goOnWith(Qt::Key_Return);
        QTest::keyClick(p, Qt::Key_Escape);
        runningAfterGoOn = runningAfterGoOn && p->isVisible() && p->IsRunning();
        goOnWith(Qt::Key_Escape);
        QTest::keyClick(p, Qt::Key_Escape);
        runningAfterGoOn = runningAfterGoOn && p->isVisible() && p->IsRunning();
        // The close box some window managers draw anyway: asked the same.
        OnNextBox([&](QMessageBox *box) {
            seen << box->text();
            OnNextBox([&](QMessageBox *result) {
                seen << result->text();
                resultInfo = result->informativeText();
                result->accept();
            });
            for (QAbstractButton *button : box->buttons()) {
                if (button->text() == QLatin1String("Stop"))
                    button->click();
            }
        });
        QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(p->windowHandle());
    });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    QVERIFY(!driver.TimedOut());
    QCOMPARE(defaults, (QStringList {QStringLiteral("Go on"), QStringLiteral("Go on")}));
    QVERIFY(runningAfterGoOn);
    QCOMPARE(seen.size(), 2);
    QVERIFY2(seen.first().endsWith(QStringLiteral("Stop the upgrade?")), qPrintable(seen.first()));
    QCOMPARE(seen.last(), QStringLiteral("Quorvel upgrade failed"));
    QVERIFY2(resultInfo.contains(QStringLiteral("the Quorvel's firmware is incomplete")), qPrintable(resultInfo));
    QCOMPARE(dlg.Session().Outcome().cause, TransferCause::Interrupted);
}

// The transfer ends by itself while the question is open: the question
// goes, and the box of that end is shown.
void TestProgress::endWhileAsked()
{
    const auto port = m_backend->Add(QStringLiteral("mem:COM1"));
    CProgress dlg(nullptr, m_backend);
    const auto device = HealthyDevice(dlg, port);
    device->Withhold(3);
    QStringList seen;
    ModalDriver driver;
    driver.Then<CProgress>([&](CProgress *p) {
        QTRY_COMPARE(device->Frames(), 4);
        OnNextBox([&](QMessageBox *question) {
            seen << question->objectName();
            OnNextBox([&](QMessageBox *result) {
                seen << result->text();
                result->accept();
            });
            port->Fail(); // the cable is pulled as the owner reads
        });
        QTest::keyClick(p, Qt::Key_Escape);
    });
    QCOMPARE(dlg.exec(), int(QDialog::Rejected));
    QVERIFY(!driver.TimedOut());
    QCOMPARE(seen, (QStringList {QStringLiteral("IDD_QUESTION"), QStringLiteral("Quorvel upgrade failed")}));
    QCOMPARE(dlg.Session().Outcome().cause, TransferCause::PortGone);
}

void TestProgress::longWaitsExplained_data()
{
    QTest::addColumn<int>("withhold"); // the frame not answered; -1: no device at all
    QTest::addColumn<int>("quietBy");  // ticks into the wait with no note yet
    QTest::addColumn<int>("shownBy");  // ticks into the wait with the note
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("note");
    QTest::newRow("the start byte") << -1 << 900 << 1200 << "Please turn device power ON....."
                                    << "No answer from the Quorvel for 12 s (it has 300 s). Is it switched on? "
                                       "Check that the serial cable is plugged in at both ends and that COM1 is "
                                       "the port it is connected to. Nothing has been sent yet.";
    QTest::newRow("a block's acknowledgement") << 3 << 400 << 700 << "Programming 1%"
                                               << "No acknowledgement for block 3 of 128 for 7 s (it has 100 s). "
                                                  "Keep the Quorvel switched on and connected: the upgrade goes on "
                                                  "by itself when it answers.";
}

// A wait that is taking long is explained in the window while it lasts,
// under the progress, the status line keeping its own text; an answer
// takes the note away again.
void TestProgress::longWaitsExplained()
{
    QFETCH(int, withhold);
    QFETCH(int, quietBy);
    QFETCH(int, shownBy);
    QFETCH(QString, status);
    QFETCH(QString, note);
    const auto port = m_backend->Add(QStringLiteral("mem:COM1"));
    BoxRecorder boxes;
    CProgress dlg(nullptr, m_backend);
    std::unique_ptr<CDevicePlayer> device;
    if (withhold >= 0) {
        device = HealthyDevice(dlg, port);
        device->Withhold(withhold);
    }
    const QSize plain = dlg.size();
    ModalDriver driver;
    driver.Then<CProgress>([&](CProgress *p) {
        const CTransfer &transfer = p->Session().Runner().Transfer();
        QTRY_VERIFY(withhold < 0 ? transfer.State() == TransferState::WaitStart
                                 : device->Frames() == withhold + 1 && transfer.State() == TransferState::WaitBlockAck);
        TransferWait wait;
        const auto waited = [&] { return transfer.CurrentWait(wait) ? wait.waitedTicks : 0; };
        FastForward(*p, [&] { return waited() >= quietBy; }, 50);
        QVERIFY(!p->WaitNote()->isVisible());
        FastForward(*p, [&] { return waited() >= shownBy; }, 50);
        QVERIFY(p->WaitNote()->isVisible());
        QCOMPARE(p->WaitNote()->text(), note);
        QCOMPARE(p->m_strStatus, status);
        // The window grew to hold it, below the box.
        QVERIFY(p->height() > plain.height());
        QVERIFY(p->rect().contains(p->WaitNote()->geometry()));
        if (withhold < 0) {
            p->reject(); // nothing sent: stops at once
            return;
        }
        port->Feed(Protocol::BlockAck());
        QTRY_VERIFY(!p->WaitNote()->isVisible());
        QCOMPARE(p->size(), plain);
        QTRY_VERIFY_WITH_TIMEOUT(!p->isVisible(), 20000);
    });
    QCOMPARE(dlg.exec(), int(withhold < 0 ? QDialog::Rejected : QDialog::Accepted));
    QVERIFY(!driver.TimedOut());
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
