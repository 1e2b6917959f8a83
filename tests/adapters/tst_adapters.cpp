// USB serial adapters and built-in ports as the system presents them, faked
// by umockdev from the descriptions in tests/support/umockdev: the COM
// numbers they get, the Setup COM Port dialog (also while adapters come and
// go), --list-ports, a COM that leads nowhere, and an upgrade through a
// simulated FT232R started as the menu entry starts the wizard.
//
// umockdev works through a preload library that has to be there from the
// program's start, so main() starts the suite again with it.

#include "boxrecorder.h"
#include "modaldriver.h"
#include "programs.h"
#include "testimage.h"

#include "wizard/mainfrm.h"
#include "wizard/pelagordoc.h"
#include "wizard/pelagor.h"
#include "wizard/progress.h"
#include "core/transfer.h"
#include "core/transferrunner.h"
#include "wizard/resource.h"
#include "wizard/setupcom.h"
#include "core/upgradehistory.h"
#include "core/usersettings.h"
#include "core/serial/comports.h"
#include "core/serial/usbbridges.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <dlfcn.h>
#include <memory>
#include <unistd.h>

// GLib's headers name a field "signals", which Qt keeps as a keyword.
#pragma push_macro("signals")
#undef signals
#include <umockdev.h>
#pragma pop_macro("signals")

namespace {

const QString kNothing = QStringLiteral("nothing plugged in");
const QString kFt232r = QStringLiteral("FT232R USB UART, FTDI, ttyUSB0");
const QString kFt232rTtyUsb1 = QStringLiteral("FT232R USB UART, FTDI, ttyUSB1");
const QString kCh340 = QStringLiteral("USB Serial, ttyUSB1");
const QString kCh340Moved = QStringLiteral("USB Serial, ttyUSB0");
const QString kUart = QStringLiteral("built-in serial port, ttyS0");

// A umockdev testbed in this process: what it holds is what /sys, /dev and
// udev show this process and the programs it starts.
class CTestbed
{
public:
    CTestbed()
        : m_bed(umockdev_testbed_new())
    {
    }
    ~CTestbed() { g_object_unref(m_bed); }

    CTestbed(const CTestbed &) = delete;
    CTestbed &operator=(const CTestbed &) = delete;

    QString Root() const
    {
        gchar *root = umockdev_testbed_get_root_dir(m_bed);
        const QString path = QString::fromLocal8Bit(root);
        g_free(root);
        return path;
    }

    // Adds the devices of a description, quietly, as if they had been there
    // all along.
    bool Load(const QString &name)
    {
        GError *error = nullptr;
        const QByteArray path = QFile::encodeName(Description(name));
        if (!umockdev_testbed_add_from_file(m_bed, path.constData(), &error)) {
            qWarning("%s: %s", path.constData(), error ? error->message : "?");
            g_clear_error(&error);
            return false;
        }
        return true;
    }

    // Plugs them in: added, then udev's "add" for each of their tty devices.
    bool Plug(const QString &name)
    {
        if (!Load(name))
            return false;
        for (const QString &device : Devices(name)) {
            if (device.contains(QLatin1String("/tty/")))
                umockdev_testbed_uevent(m_bed, QFile::encodeName(QStringLiteral("/sys") + device).constData(), "add");
        }
        return true;
    }

    // Pulls them out: "remove" for each tty device, then every device goes,
    // and udev's links with them.
    void Pull(const QString &name)
    {
        for (const QString &device : Devices(name)) {
            const QByteArray sys = QFile::encodeName(QStringLiteral("/sys") + device);
            if (device.contains(QLatin1String("/tty/")))
                umockdev_testbed_uevent(m_bed, sys.constData(), "remove");
            umockdev_testbed_remove_device(m_bed, sys.constData());
        }
        for (const QString &link : Lines(name, "S: "))
            QFile::remove(Root() + QStringLiteral("/dev/") + link);
    }

    // udev's event for one device of the testbed ("/sys/devices/...").
    void Uevent(const QString &sysPath, const char *action)
    {
        umockdev_testbed_uevent(m_bed, QFile::encodeName(sysPath).constData(), action);
    }

    static QString Description(const QString &name)
    {
        return QStringLiteral(PELAGOR_UMOCKDEV_DESCRIPTIONS "/%1.umockdev").arg(name);
    }

private:
    // The sysfs paths a description adds, children before parents.
    static QStringList Devices(const QString &name) { return Lines(name, "P: "); }

    // What the description's lines of one kind say, in order.
    static QStringList Lines(const QString &name, const QByteArray &kind)
    {
        QFile file(Description(name));
        QStringList values;
        if (!file.open(QIODevice::ReadOnly))
            return values;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            if (line.startsWith(kind))
                values << QString::fromLatin1(line.mid(kind.size()));
        }
        return values;
    }

    UMockdevTestbed *m_bed;
};

QStringList Targets(const CSetupCom &dlg)
{
    QStringList texts;
    for (int i = 0; i < 4; ++i)
        texts << dlg.Target(i)->text();
    return texts;
}

// What --list-ports --json says COM1..COM4 lead to.
QStringList ListedTargets(const QByteArray &json)
{
    QStringList texts;
    for (const QJsonValue &value : QJsonDocument::fromJson(json).array()) {
        const QJsonObject entry = value.toObject();
        if (entry.value(QStringLiteral("kind")) == QLatin1String("com"))
            texts << entry.value(QStringLiteral("description")).toString();
    }
    return texts;
}

// umockdev's preload library is in this process (umockdev's own test for it
// wants that library first in LD_PRELOAD, where the mend for realpath()
// cannot let it be).
bool InTestbedEnvironment()
{
    void *preload = ::dlopen("libumockdev-preload.so.0", RTLD_NOW | RTLD_NOLOAD);
    if (!preload)
        return false;
    ::dlclose(preload);
    return true;
}

QProcessEnvironment WithoutTestbed()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("LD_PRELOAD"));
    env.remove(QStringLiteral("UMOCKDEV_DIR"));
    return env;
}

} // namespace

class TestAdapters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void comNumbers_data();
    void comNumbers();
    void dialogFollowsPlugging();
    void comLeadingNowhere_data();
    void comLeadingNowhere();
    void upgradeThroughSimulatedAdapter();
    void portlessAdapter_data();
    void portlessAdapter();
    void portlessAdapterShown();

private:
    // A testbed of its own for each test (clearing one takes its ioctl
    // socket away too). The old one goes first: it takes UMOCKDEV_DIR with it.
    void NewTestbed()
    {
        m_bed.reset();
        m_bed = std::make_unique<CTestbed>();
        QCOMPARE(qEnvironmentVariable("UMOCKDEV_DIR"), m_bed->Root());
    }
    void RecordTargets(const QString &name, const QStringList &targets);

    QTemporaryDir m_home;
    std::unique_ptr<CTestbed> m_bed;
};

void TestAdapters::initTestCase()
{
    if (!InTestbedEnvironment())
        QSKIP("umockdev's preload library did not load (is the umockdev package installed?)");
    QVERIFY(m_home.isValid());
    // This process and the programs it starts share the settings, away
    // from the user's; QSettings fixes its search path on first use.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
    qputenv("XDG_STATE_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("state"))));
    CPelagorApp::SetUpApplication();
}

void TestAdapters::init()
{
    NewTestbed();
    for (int i = 1; i <= 4; ++i)
        qunsetenv(QStringLiteral("PELAGOR_COM%1").arg(i).toLatin1().constData());
    // No settings at all, as after installing.
    QSettings settings(AppSettings::kOrganisation, AppSettings::kApplication);
    settings.clear();
    settings.sync();
}

void TestAdapters::cleanupTestCase()
{
    m_bed.reset();
}

void TestAdapters::comNumbers_data()
{
    // Steps of descriptions plugged in together, each step replacing the
    // last, and what the dialog shows beside COM1..COM4 after them.
    QTest::addColumn<QList<QStringList>>("steps");
    QTest::addColumn<QStringList>("targets");

    QTest::newRow("FT232R with a serial number")
        << QList<QStringList> {{"ft232r"}} << QStringList {kFt232r, kNothing, kNothing, kNothing};
    QTest::newRow("FT232R on a PC whose ttyS nodes have no UART")
        << QList<QStringList> {{"no-uart", "ft232r"}} << QStringList {kFt232r, kNothing, kNothing, kNothing};
    QTest::newRow("CH340 without one")
        << QList<QStringList> {{"ch340"}} << QStringList {kCh340, kNothing, kNothing, kNothing};
    QTest::newRow("two FT232R with different serial numbers")
        << QList<QStringList> {{"two-ft232r"}} << QStringList {kFt232r, kFt232rTtyUsb1, kNothing, kNothing};
    // The FT232R keeps COM2 by its serial number; the CH340 in another
    // socket is another adapter as far as anything can tell, and COM1 waits
    // for the one in socket 1.
    QTest::newRow("adapters moved to other sockets")
        << QList<QStringList> {{"ch340", "ft232r"}, {"ch340-moved", "ft232r-moved"}}
        << QStringList {kNothing, kFt232rTtyUsb1, kCh340Moved, kNothing};
    QTest::newRow("built-in UART, its placeholder left out")
        << QList<QStringList> {{"builtin-uart"}} << QStringList {kUart, kNothing, kNothing, kNothing};
    QTest::newRow("built-in UART first when seen together")
        << QList<QStringList> {{"ft232r", "builtin-uart"}} << QStringList {kUart, kFt232r, kNothing, kNothing};
    QTest::newRow("numbers kept from one plugging to the next")
        << QList<QStringList> {{"ft232r"}, {"ch340"}, {"two-ft232r"}}
        << QStringList {kFt232r, kNothing, kFt232rTtyUsb1, kNothing};
}

// The dialog, the numbers kept in the settings and --list-ports say the
// same, and a screen reader hears what the dialog shows.
void TestAdapters::comNumbers()
{
    QFETCH(QList<QStringList>, steps);
    QFETCH(QStringList, targets);
    for (const QStringList &step : steps) {
        NewTestbed();
        for (const QString &name : step)
            QVERIFY(m_bed->Load(name));
        // Each look gives the new ports their numbers.
        ComPorts::Resolve();
    }

    CSetupCom dlg;
    QCOMPARE(Targets(dlg), targets);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(dlg.Button(i)->accessibleDescription(), targets.at(i));
        QCOMPARE(dlg.Target(i)->accessibleName(), targets.at(i));
        // The whole text stands in the dialog.
        QVERIFY2(dlg.Target(i)->sizeHint().width() <= dlg.Target(i)->width(), qPrintable(targets.at(i)));
        QVERIFY(dlg.Target(i)->geometry().right() < dlg.width());
    }

    const CliResult json = RunCli({QStringLiteral("--list-ports"), QStringLiteral("--json")}, 20000);
    QVERIFY2(json.finished && json.exitCode == 0, json.err.constData());
    QCOMPARE(ListedTargets(json.out), targets);
    const CliResult text = RunCli({QStringLiteral("--list-ports")}, 20000);
    QVERIFY2(text.finished && text.exitCode == 0, text.err.constData());
    RecordTargets(QString::fromLatin1(QTest::currentDataTag()), targets);
    qInfo("%s", text.out.constData());
}

// The dialog follows adapters as they are plugged in and pulled while it is
// open, from udev's events.
void TestAdapters::dialogFollowsPlugging()
{
    QVERIFY(m_bed->Load(QStringLiteral("ft232r")));
    CSetupCom dlg;
    dlg.m_nComPort = 1;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QCOMPARE(Targets(dlg), (QStringList {kFt232r, kNothing, kNothing, kNothing}));
    const int narrow = dlg.width();

    m_bed->Pull(QStringLiteral("ft232r"));
    QTRY_COMPARE(dlg.Target(0)->text(), kNothing);
    QCOMPARE(dlg.Button(0)->accessibleDescription(), kNothing);

    QVERIFY(m_bed->Plug(QStringLiteral("ch340")));
    QTRY_COMPARE(dlg.Target(1)->text(), kCh340);
    QCOMPARE(dlg.Target(0)->text(), kNothing); // kept for the FT232R

    QVERIFY(m_bed->Plug(QStringLiteral("ft232r")));
    QTRY_COMPARE(Targets(dlg), (QStringList {kFt232r, kCh340, kNothing, kNothing}));
    // The choice is the user's, whatever comes and goes.
    QVERIFY(dlg.Button(1)->isChecked() || !dlg.Button(0)->isChecked());
    QVERIFY(dlg.width() >= narrow);
    for (int i = 0; i < 4; ++i)
        QVERIFY(dlg.Target(i)->sizeHint().width() <= dlg.Target(i)->width());
}

void TestAdapters::comLeadingNowhere_data()
{
    QTest::addColumn<QStringList>("plugged");
    QTest::addColumn<QString>("reason");
    QTest::newRow("an adapter on COM1")
        << QStringList {"ft232r"}
        << QStringLiteral("COM2 leads to no port now; the COM numbers that do: COM1 (FT232R USB UART, FTDI, ttyUSB0)");
    QTest::newRow("no port at all")
        << QStringList {"no-uart"}
        << QStringLiteral("COM2 leads to no port now; no COM number does: plug in a serial adapter, or name a port "
                          "with PELAGOR_COM2 or the setting Ports/COM2");
}

// A COM that leads to no port ends the transfer at once, as a port that
// will not open does, on the command line and in the wizard; nothing waits
// for a start byte.
void TestAdapters::comLeadingNowhere()
{
    QFETCH(QStringList, plugged);
    QFETCH(QString, reason);
    for (const QString &name : plugged)
        QVERIFY(m_bed->Load(name));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString image = dir.filePath(QStringLiteral("nowhere.img"));
    QVERIFY(WriteFile(image, MakeImage(kFullImageSize, "3A")));

    QElapsedTimer clock;
    clock.start();
    const CliResult cli = RunCli({QStringLiteral("-p"), QStringLiteral("COM2"), image}, 20000);
    QVERIFY(cli.finished);
    QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(cli.exitCode, 4);
    QCOMPARE(QString::fromUtf8(cli.err), QStringLiteral("Selected COM port unavailable\n") + reason + QLatin1Char('\n'));

    BoxRecorder boxes;
    CProgress progress;
    progress.m_nPort = 1;
    clock.restart();
    QCOMPARE(progress.exec(), int(QDialog::Rejected));
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(progress.Transfer().TickCount(), quint64(0));
    QCOMPARE(progress.Runner().Outcome().cause, TransferCause::PortUnavailable);
    QCOMPARE(boxes.Boxes().size(), 1);
    QCOMPARE(boxes.Boxes().first().text, QStringLiteral("Selected COM port unavailable"));
    // The box says it in the command line's words.
    QCOMPARE(boxes.Boxes().first().detail, reason);
}

// The wizard as its menu entry starts it (no arguments, no PELAGOR_COMn, no
// settings) on a machine with one FT232R: Setup, ComPort shows COM1 leading
// to it, and File, Upgrade goes through it to the simulated device. Then
// the command line's COM1 is the same adapter.
void TestAdapters::upgradeThroughSimulatedAdapter()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString image = dir.filePath(QStringLiteral("adapter.img"));
    const QString saved = dir.filePath(QStringLiteral("received.bin"));
    const QByteArray file = MakeImage(kFullImageSize, "5c", 7);
    QVERIFY(WriteFile(image, file));

    // The simulator runs outside the testbed, on a pseudo-terminal of its
    // own, which becomes the adapter's node.
    CSimProcess sim;
    sim.Process().setProcessEnvironment(WithoutTestbed());
    QVERIFY(sim.Start({QStringLiteral("--expect-reg"), QStringLiteral("5C"), QStringLiteral("--save"), saved}));
    QVERIFY(m_bed->Load(QStringLiteral("no-uart")));
    QVERIFY(m_bed->Load(QStringLiteral("ft232r")));
    const QString node = m_bed->Root() + QStringLiteral("/dev/ttyUSB0");
    QVERIFY(QFile::remove(node));
    QVERIFY(QFile::link(sim.Device(), node));

    CPelagorApp app;
    QVERIFY(app.InitInstance({QStringLiteral("pelagor")}));
    BoxRecorder boxes;
    QStringList shown;
    ModalDriver setup;
    setup.Then<CSetupCom>([&](CSetupCom *dlg) {
        shown = Targets(*dlg);
        QTest::mouseClick(dlg->Button(0), Qt::LeftButton);
        dlg->accept();
    });
    app.MainFrame()->Action(Res::ID_SETUP_COMPORT)->trigger();
    QCOMPARE(shown, (QStringList {kFt232r, kNothing, kNothing, kNothing}));
    QCOMPARE(app.Document()->m_nComPort, 0);

    bool sawProgress = false;
    ModalDriver upgrade;
    upgrade.Then<QFileDialog>([&](QFileDialog *dialog) {
        dialog->selectFile(image);
        static_cast<QDialog *>(dialog)->accept();
    });
    upgrade.Then<CProgress>([&](CProgress *dialog) {
        sawProgress = true;
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 60000);
    });
    app.MainFrame()->Action(Res::ID_FILE_UPGRADE)->trigger();
    QVERIFY(sawProgress);
    QVERIFY(sim.Finish(15000));
    QCOMPARE(boxes.Boxes().size(), 1);
    QVERIFY2(boxes.Boxes().first().text == QLatin1String("Quorvel upgrade OK"),
             qPrintable(boxes.Boxes().first().text + QLatin1Char(' ') + boxes.Boxes().first().detail));
    QCOMPARE(sim.Field(QStringLiteral("exchange")), QStringLiteral("OK"));
    QVERIFY(ReadFile(saved) == file.left(128 * 2050));

    QList<QJsonObject> entries;
    QVERIFY(UpgradeHistory::ReadLast(UpgradeHistory::DefaultPath(), 10, entries, nullptr));
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().value(QStringLiteral("port")).toString(), QStringLiteral("COM1"));
    QCOMPARE(entries.first().value(QStringLiteral("device")).toString(), QStringLiteral("/dev/ttyUSB0"));

    // pelagor-cli -p COM1 reaches the same adapter, as --list-ports says.
    const CliResult listed = RunCli({QStringLiteral("--list-ports"), QStringLiteral("--json")}, 20000);
    QCOMPARE(ListedTargets(listed.out), shown);
    CSimProcess again;
    again.Process().setProcessEnvironment(WithoutTestbed());
    QVERIFY(again.Start({QStringLiteral("--expect-reg"), QStringLiteral("5C")}));
    QVERIFY(QFile::remove(node));
    QVERIFY(QFile::link(again.Device(), node));
    const CliResult cli = RunCli({QStringLiteral("--json"), QStringLiteral("-p"), QStringLiteral("COM1"),
                                  QStringLiteral("--tick-ms"), QStringLiteral("1"), image},
                                 60000);
    QVERIFY2(cli.finished && cli.exitCode == 0, cli.err.constData());
    const QJsonObject start = QJsonDocument::fromJson(cli.OutLines().first().toUtf8()).object();
    QCOMPARE(start.value(QStringLiteral("port")).toString(), QStringLiteral("COM1"));
    QCOMPARE(start.value(QStringLiteral("device")).toString(), QStringLiteral("/dev/ttyUSB0"));
    QVERIFY(again.Finish(15000));
}

void TestAdapters::RecordTargets(const QString &name, const QStringList &targets)
{
    // For a person reading the test's output: the dialog's four lines.
    QStringList lines {QStringLiteral("Setup COM Port, %1:").arg(name)};
    for (int i = 0; i < targets.size(); ++i)
        lines << QStringLiteral("  COM%1  %2").arg(i + 1).arg(targets.at(i));
    qInfo("%s", qPrintable(lines.join(QLatin1Char('\n'))));
}


void TestAdapters::portlessAdapter_data()
{
    // A description; rules files by folder (file name, then its text); what
    // the scan finds: the driver, the rules file (its folder's index and
    // name) and words of the reason.
    QTest::addColumn<QString>("description");
    QTest::addColumn<QList<QStringList>>("folders");
    QTest::addColumn<int>("found");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("rulesFile");
    QTest::addColumn<QString>("reason");

    const QString brltty = QStringLiteral(
        "# braille displays\nENV{PRODUCT}==\"1a86/7523/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\", "
        "GOTO=\"brltty_usb_run\"\n");
    const QString noDriver = QStringLiteral("no driver is bound to it: this system may have no driver for it, or "
                                            "the driver's module is not loaded");
    QTest::newRow("with its port") << "ch340" << QList<QStringList> {{"85-brltty.rules", brltty}} << 0 << ""
                                   << "" << "";
    QTest::newRow("no driver") << "ch340-no-tty" << QList<QStringList> {} << 1 << "" << "" << noDriver;
    QTest::newRow("claimed, rules name its ids")
        << "ch340-claimed" << QList<QStringList> {{}, {"85-brltty.rules", brltty}} << 1 << "usbfs"
        << "1/85-brltty.rules"
        << "a program has taken it over (through usbfs); the udev rules file %1 names its ids and may hand it to "
           "another program (brltty's rules do so with some adapters): if you do not need that program, remove "
           "the package that owns that file, then plug the adapter in again";
    QTest::newRow("no driver, rules name its ids") << "ch340-no-tty" << QList<QStringList> {{"85-brltty.rules", brltty}}
                                                   << 1 << "" << "0/85-brltty.rules" << "no driver is bound to it; %1";
    // Only a line with both ids counts, and a comment is no rule.
    QTest::newRow("rules of another chip of the maker")
        << "ch340-no-tty"
        << QList<QStringList> {{"60-other.rules", "# 1a86:7523 is not ours\nATTRS{idVendor}==\"1a86\", "
                                                  "ATTRS{idProduct}==\"55d4\", MODE=\"0666\"\n"}}
        << 1 << "" << "" << noDriver;
    // A file of the same name in an earlier folder hides it, as in udev.
    QTest::newRow("rules hidden by a local file of the same name")
        << "ch340-no-tty"
        << QList<QStringList> {{"85-brltty.rules", "# emptied by the administrator\n"}, {"85-brltty.rules", brltty}}
        << 1 << "" << "" << noDriver;
}

// A CH340 whose serial port never appeared is found with the likely reason,
// naming the rules file of another package that names its ids; one with its
// port is not.
void TestAdapters::portlessAdapter()
{
    QFETCH(QString, description);
    QFETCH(QList<QStringList>, folders);
    QFETCH(int, found);
    QFETCH(QString, driver);
    QFETCH(QString, rulesFile);
    QFETCH(QString, reason);

    QTemporaryDir rules;
    QVERIFY(rules.isValid());
    QStringList paths;
    for (int i = 0; i < folders.size(); ++i) {
        const QString folder = rules.filePath(QString::number(i));
        QVERIFY(QDir().mkpath(folder));
        paths << folder;
        if (!folders.at(i).isEmpty())
            QVERIFY(WriteFile(folder + QLatin1Char('/') + folders.at(i).at(0), folders.at(i).at(1).toUtf8()));
    }
    QVERIFY(m_bed->Load(description));

    const QList<PortlessBridge> bridges = UsbBridges::ScanPortless(paths);
    QCOMPARE(bridges.size(), found);
    if (!found)
        return;
    const PortlessBridge &bridge = bridges.first();
    QCOMPARE(bridge.usb, QStringLiteral("1-1:1.0"));
    QCOMPARE(bridge.Description(), QStringLiteral("CH340 (1a86:7523, USB Serial) at USB 1-1"));
    QCOMPARE(bridge.driver, driver);
    const QString file = rulesFile.isEmpty() ? QString() : rules.filePath(rulesFile);
    QCOMPARE(bridge.rulesFile, file);
    if (reason.endsWith(QLatin1String("; %1"))) {
        QVERIFY2(bridge.Reason().startsWith(reason.arg(QString())), qPrintable(bridge.Reason()));
        QVERIFY2(bridge.Reason().contains(QStringLiteral("the udev rules file %1 names its ids").arg(file)),
                 qPrintable(bridge.Reason()));
    } else {
        QCOMPARE(bridge.Reason(), reason.contains(QLatin1String("%1")) ? reason.arg(file) : reason);
    }
}

// --list-ports (text and JSON) and the Setup dialog show the adapter that
// gave no port, the dialog also when it is plugged in while it is open.
void TestAdapters::portlessAdapterShown()
{
    QVERIFY(m_bed->Load(QStringLiteral("ch340-no-tty")));
    const QString description = QStringLiteral("CH340 (1a86:7523, USB Serial) at USB 1-1");

    const CliResult text = RunCli({QStringLiteral("--list-ports")}, 20000);
    QVERIFY2(text.finished && text.exitCode == 0, text.err.constData());
    const QStringList lines = QString::fromUtf8(text.out).split(QLatin1Char('\n'));
    const qsizetype heading = lines.indexOf(QStringLiteral("USB serial adapters without a serial port:"));
    QVERIFY2(heading > 0, text.out.constData());
    QCOMPARE(lines.value(heading + 1), QStringLiteral("  ") + description);
    QVERIFY2(lines.value(heading + 2).startsWith(QStringLiteral("    no driver is bound to it")), text.out.constData());

    const CliResult json = RunCli({QStringLiteral("--list-ports"), QStringLiteral("--json")}, 20000);
    QVERIFY2(json.finished && json.exitCode == 0, json.err.constData());
    QList<QJsonObject> portless;
    for (const QJsonValue &value : QJsonDocument::fromJson(json.out).array()) {
        if (value.toObject().value(QStringLiteral("kind")) == QLatin1String("portless"))
            portless << value.toObject();
    }
    QCOMPARE(portless.size(), 1);
    QCOMPARE(portless.first().value(QStringLiteral("vendor_id")).toString(), QStringLiteral("1a86"));
    QCOMPARE(portless.first().value(QStringLiteral("product_id")).toString(), QStringLiteral("7523"));
    QCOMPARE(portless.first().value(QStringLiteral("usb")).toString(), QStringLiteral("1-1:1.0"));
    QVERIFY(portless.first().value(QStringLiteral("driver")).isNull());
    QCOMPARE(portless.first().value(QStringLiteral("description")).toString(), description);
    QVERIFY(portless.first().value(QStringLiteral("reason")).toString().startsWith(
        QStringLiteral("no driver is bound to it")));

    CSetupCom dlg;
    QVERIFY(!dlg.Portless()->isHidden());
    QVERIFY2(dlg.Portless()->text().startsWith(description + QStringLiteral(" has no serial port: no driver")),
             qPrintable(dlg.Portless()->text()));
    // It stands whole between the COMs and the buttons.
    const QRect label = dlg.Portless()->geometry();
    QVERIFY(label.bottom() < dlg.findChild<QPushButton *>(QStringLiteral("IDOK"))->geometry().top());
    QVERIFY(dlg.Portless()->heightForWidth(label.width()) <= label.height());
    QVERIFY(label.right() < dlg.width());

    // With the adapter's port there, nothing is said.
    NewTestbed();
    {
        CSetupCom open;
        QVERIFY(open.Portless()->isHidden());
        // Plugged in while the dialog is open: it says so at once.
        QVERIFY(m_bed->Load(QStringLiteral("ch340-no-tty")));
        m_bed->Uevent(QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0"), "add");
        QTRY_VERIFY(!open.Portless()->isHidden());
        QVERIFY(open.Portless()->text().startsWith(description));
    }
    NewTestbed();
    QVERIFY(m_bed->Load(QStringLiteral("ch340")));
    CSetupCom plain;
    QVERIFY(plain.Portless()->isHidden());
    const CliResult none = RunCli({QStringLiteral("--list-ports")}, 20000);
    QVERIFY(!none.out.contains("without a serial port"));
}

int main(int argc, char **argv)
{
    // Start again with umockdev's preload (after the one that mends its
    // realpath() for nodes that lead out of the testbed), as
    // umockdev-wrapper would; once only, whatever comes of it.
    if (!InTestbedEnvironment() && !qEnvironmentVariableIsSet("PELAGOR_UMOCKDEV_STARTED")) {
        QByteArray preload = PELAGOR_UMOCKDEV_FIX " libumockdev-preload.so.0";
        const QByteArray old = qgetenv("LD_PRELOAD");
        if (!old.isEmpty())
            preload += ' ' + old;
        qputenv("LD_PRELOAD", preload);
        qputenv("PELAGOR_UMOCKDEV_STARTED", "1");
        ::execv("/proc/self/exe", argv);
    }
    QApplication app(argc, argv);
    TestAdapters test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_adapters.moc"
