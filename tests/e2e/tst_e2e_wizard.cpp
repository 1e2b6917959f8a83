// The wizard, offscreen, against the simulated device: File, Upgrade with the
// document's COM1 pointed at the simulator through PELAGOR_COM1.

#include "boxrecorder.h"
#include "modaldriver.h"
#include "programs.h"
#include "testimage.h"

#include "progress.h"
#include "resource.h"
#include "mainfrm.h"
#include "pelagor.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestE2eWizard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void upgradeThroughMenu();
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
        dialog->selectFile(image);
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
}

QTEST_MAIN(TestE2eWizard)
#include "tst_e2e_wizard.moc"
