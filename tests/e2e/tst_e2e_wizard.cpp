// The wizard, offscreen, against the simulated device: File, Upgrade with the
// document's COM1 pointed at the simulator through PELAGOR_COM1.

#include "boxrecorder.h"
#include "modaldriver.h"
#include "programs.h"
#include "stderrcapture.h"
#include "testimage.h"

#include "wizard/progress.h"
#include "wizard/resource.h"
#include "wizard/mainfrm.h"
#include "wizard/pelagor.h"
#include "core/upgradefile.h"
#include "core/upgradehistory.h"

#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QLabel>
#include <QTest>


class TestE2eWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void upgradeThroughMenu();
    void sharedPortWarned_data();
    void sharedPortWarned();
};

void TestE2eWizard::initTestCase()
{
    // Keep the wizard's recent-file list and port settings out of the user's.
    QStandardPaths::setTestModeEnabled(true);
    CPelagorApp::SetUpApplication();
}

void TestE2eWizard::upgradeThroughMenu()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString image = dir.filePath(QStringLiteral("wizard.img"));
    const QString saved = dir.filePath(QStringLiteral("received.bin"));
    const QByteArray file = MakeImage(524288, "5c", 11);
    QVERIFY(WriteFile(image, file));

    CSimProcess sim;
    QVERIFY(sim.Start({QStringLiteral("--expect-reg"), QStringLiteral("5C"), QStringLiteral("--save"), saved}));
    qputenv("PELAGOR_COM1", QFile::encodeName(sim.Device()));
    qputenv("XDG_STATE_HOME", QFile::encodeName(dir.filePath(QStringLiteral("state"))));

    CPelagorApp app;
    QVERIFY(app.InitInstance({QStringLiteral("pelagor")}));
    QAction *upgrade = app.MainFrame()->Action(Res::ID_FILE_UPGRADE);
    QVERIFY(upgrade);

    BoxRecorder boxes;

    // Answer the file dialog as a user would, and let the transfer dialog
    // run to its end.
    bool sawFileDialog = false;
    bool sawProgress = false;
    ModalDriver driver;
    driver.Then<QFileDialog>([&](QFileDialog *dialog) {
        sawFileDialog = true;
        QVERIFY(TypeFileName(dialog, image));
        static_cast<QDialog *>(dialog)->accept(); // the Open button
    });
    driver.Then<CProgress>([&](CProgress *dialog) {
        sawProgress = true;
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 60000);
    });
    upgrade->trigger(); // returns once the transfer dialog has ended
    qunsetenv("PELAGOR_COM1");

    QVERIFY(sawFileDialog);
    QVERIFY(sawProgress);
    QVERIFY(!driver.TimedOut());
    QVERIFY(sim.Finish(15000));
    QCOMPARE(boxes.Boxes().size(), 1);
    QVERIFY2(boxes.Boxes().first().text == QLatin1String("Quorvel upgrade OK"),
             qPrintable(boxes.Boxes().first().text + sim.Out()));
    QCOMPARE(boxes.Boxes().first().caption, QStringLiteral("Status"));
    QVERIFY2(sim.ExitCode() == 0, sim.Out() + sim.Err());
    QCOMPARE(sim.Field(QStringLiteral("exchange")), QStringLiteral("OK"));
    QVERIFY(ReadFile(saved) == file.left(128 * 2050));

    // The wizard's attempt is in the history too, with what was sent.
    QList<QJsonObject> entries;
    QVERIFY(UpgradeHistory::ReadLast(UpgradeHistory::DefaultPath(), 10, entries, nullptr));
    qunsetenv("XDG_STATE_HOME");
    QCOMPARE(entries.size(), 1);
    const QJsonObject entry = entries.first();
    QCOMPARE(entry.value(QStringLiteral("program")).toString(), QStringLiteral("pelagor"));
    QCOMPARE(entry.value(QStringLiteral("port")).toString(), QStringLiteral("COM1"));
    QCOMPARE(entry.value(QStringLiteral("device")).toString(), sim.Device());
    QCOMPARE(entry.value(QStringLiteral("file")).toString(), image);
    QCOMPARE(entry.value(QStringLiteral("handshake")).toString(), QStringLiteral("5C"));
    QCOMPARE(entry.value(QStringLiteral("ok")).toBool(), true);
    QCOMPARE(entry.value(QStringLiteral("blocks")).toInt(), 128);
    QCOMPARE(entry.value(QStringLiteral("sha256")).toString(),
             QString::fromLatin1(QCryptographicHash::hash(file.left(128 * 2050), QCryptographicHash::Sha256).toHex()));
}

void TestE2eWizard::sharedPortWarned_data()
{
    QTest::addColumn<bool>("fails");      // the device hangs up after block 2
    QTest::addColumn<QString>("program"); // the other program's name
    QTest::addColumn<QString>("shown");   // as the warning shows it
    QTest::newRow("upgrade fails: the warning in the box") << true << "sleep" << "sleep";
    QTest::newRow("upgrade works: the box as ever") << false << "sleep" << "sleep";
    QTest::newRow("a name that would clear the screen: shown, not obeyed")
        << false << "\x1b[2J\x1b[31mOK" << "\\x1b[2J\\x1b[31mOK";
    QTest::newRow("the same in the failure box") << true << "\x1b[2J\x1b[31mOK" << "\\x1b[2J\\x1b[31mOK";
}

// Another program has the device open as the transfer starts: the wizard
// says so in the transfer window and goes on; a failure box then carries
// the warning in its detail text.
void TestE2eWizard::sharedPortWarned()
{
    QFETCH(bool, fails);
    QFETCH(QString, program);
    QFETCH(QString, shown);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString sleep;
    if (program != QLatin1String("sleep")) {
        sleep = dir.filePath(program);
        QVERIFY(QFile::link(QStringLiteral("/bin/sleep"), sleep));
    }
    const QString image = dir.filePath(QStringLiteral("shared.img"));
    QVERIFY(WriteFile(image, MakeImage(524288, "3A")));
    QStringList simArgs {QStringLiteral("--expect-reg"), QStringLiteral("3A")};
    if (fails)
        simArgs << QStringLiteral("--hangup-after") << QStringLiteral("2");
    CSimProcess sim;
    QVERIFY(sim.Start(simArgs));
    CDeviceOpener other;
    QVERIFY(other.Start(sim.Device(), {}, sleep));

    BoxRecorder boxes;
    CProgress dlg;
    dlg.m_strDevice = sim.Device();
    QVERIFY(UpgradeFile::Load(image, dlg.m_image, dlg.m_nReg).ok);
    dlg.exec();
    QVERIFY(sim.Finish(15000));

    const QString warning = QStringLiteral("%1 is also open in %2 (pid %3), which may take the device's replies")
                                .arg(sim.Device(), shown)
                                .arg(other.Pid());
    // In the transfer window, under the progress box, as plain text.
    const QString shownThere = dlg.Warnings()->text();
    QVERIFY2(!dlg.Warnings()->isHidden() && dlg.Warnings()->textFormat() == Qt::PlainText
                 && shownThere.split(QLatin1Char('\n')).first() == QStringLiteral("Warning: ") + warning,
             qPrintable(shownThere));
    QVERIFY2(!shownThere.contains(QLatin1Char('\x1b')), qPrintable(shownThere));
    QVERIFY(dlg.Warnings()->geometry().bottom() < dlg.height());
    QCOMPARE(boxes.Boxes().size(), 1);
    const BoxRequest box = boxes.Boxes().first();
    QCOMPARE(box.text, fails ? QStringLiteral("Quorvel upgrade failed") : QStringLiteral("Quorvel upgrade OK"));
    QCOMPARE(box.detail, fails ? warning : QString());
}

QTEST_MAIN(TestE2eWizard)
#include "tst_e2e_wizard.moc"
