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
#include "privatejournal.h"
#include "programs.h"
#include "testimage.h"

#include "wizard/mainfrm.h"
#include "wizard/pelagordoc.h"
#include "wizard/pelagor.h"
#include "wizard/pelagorview.h"
#include "wizard/progress.h"
#include "core/transfer.h"
#include "core/transferrunner.h"
#include "wizard/resource.h"
#include "wizard/setupcom.h"
#include "core/upgradehistory.h"
#include "core/usertext.h"
#include "core/appsettings.h"
#include "core/serial/comports.h"
#include "core/serial/comstore.h"
#include "core/serial/serialports.h"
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
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QScopeGuard>
#include <QTextDocument>

#include <cstdlib>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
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
const QString kUtf8 = QStringLiteral("USB串口, Café, ttyUSB0");
const QString kFt232rGone = QStringLiteral("FT232R USB UART, FTDI, not plugged in");
const QString kCh340Gone = QStringLiteral("USB Serial, not plugged in");
// ft2232h.umockdev and ft4232h.umockdev: a port of each, by interface.
QString Dual(int interface, const QString &node)
{
    return QStringLiteral("Dual RS232-HS, FTDI, interface %1, %2").arg(interface).arg(node);
}
QString Quad(int interface)
{
    return QStringLiteral("Quad RS232-HS, FTDI, interface %1, ttyUSB%2").arg(interface).arg(4 + interface);
}
// escapes.umockdev: the product string as the adapter gives it, and the maker
// (FTDI and two bytes that are not UTF-8) as a terminal is shown them.
const QString kRawProduct = QStringLiteral("<b>FT232R</b> \x1b]0;owned\a\x1b[2J a long product name that the dialog "
                                           "has to cut in the middle");
const QString kSafeProduct = QStringLiteral("<b>FT232R</b> \\x1b]0;owned\\x07\\x1b[2J a long product name that "
                                            "the dialog has to cut in the middle");
const QString kSafeEscapes = kSafeProduct + QStringLiteral(", FTDI\\xff\\x9b, ttyUSB0");
// The same on the command line, which gives a byte that is not UTF-8 as it
// came unless a terminal could take it for a control (0x9B is CSI).
const QByteArray kCliEscapes = kSafeProduct.toUtf8() + ", FTDI\xff\\x9b, ttyUSB0";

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

    // Adds the devices of a description given as text, as Load() does.
    bool Add(const QByteArray &description)
    {
        GError *error = nullptr;
        if (!umockdev_testbed_add_from_string(m_bed, description.constData(), &error)) {
            qWarning("%s", error ? error->message : "?");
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

// The one radio button checked in the dialog (0 = COM1); -1: none, -2: more
// than one.
int Checked(const CSetupCom &dlg)
{
    int checked = -1;
    for (int i = 0; i < 4; ++i) {
        if (dlg.Button(i)->isChecked())
            checked = checked == -1 ? i : -2;
    }
    return checked;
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
    void systemConsoleNotNumbered();
    void outsideTextShownSafe();
    void comLeadingNowhere_data();
    void comLeadingNowhere();
    void upgradeThroughSimulatedAdapter();
    void benchRecordsEveryAdapter();
    void comWarnings_data();
    void comWarnings();
    void listingsAtOnce();
    void waitingPortAndForget();
    void chosenComLeadsElsewhere();
    void portFinishedBetweenListAndLinks();
    void portlessAdapter_data();
    void portlessAdapter();
    void rulesNamingIds_data();
    void rulesNamingIds();
    void portlessAdapterShown();
    void portlessListFitsScreen();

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
    // What the system's list of consoles says, for this process and the
    // programs it starts.
    void SetConsoles(const QByteArray &lines)
    {
        const QString path = m_home.filePath(QStringLiteral("consoles"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(lines), lines.size());
        qputenv("PELAGOR_CONSOLES", QFile::encodeName(path));
    }

    QTemporaryDir m_home;
    std::unique_ptr<CTestbed> m_bed;
};

void TestAdapters::initTestCase()
{
    if (!InTestbedEnvironment())
        QSKIP("umockdev's preload library did not load (is the umockdev package installed?)");
    QVERIFY(m_home.isValid());
    CPelagorApp::SetUpApplication();
}

void TestAdapters::init()
{
    NewTestbed();
    // This machine's own consoles stay out of it; a test names one.
    SetConsoles({});
    for (int i = 1; i <= 4; ++i)
        qunsetenv(QStringLiteral("PELAGOR_COM%1").arg(i).toLatin1().constData());
    // No settings at all, as after installing.
    QSettings settings(AppSettings::kOrganisation, AppSettings::kApplication);
    settings.clear();
    settings.sync();
    // Nor any COM numbers kept.
    QFile::remove(CComStore::DefaultPath());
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
        << QStringList {kCh340Gone, kFt232rTtyUsb1, kCh340Moved, kNothing};
    QTest::newRow("built-in UART, its placeholder left out")
        << QList<QStringList> {{"builtin-uart"}} << QStringList {kUart, kNothing, kNothing, kNothing};
    QTest::newRow("built-in UART first when seen together")
        << QList<QStringList> {{"ft232r", "builtin-uart"}} << QStringList {kUart, kFt232r, kNothing, kNothing};
    // udev keeps UTF-8 strings as they are; the by-id link is made from them.
    QTest::newRow("maker and product in UTF-8")
        << QList<QStringList> {{"utf8-names"}} << QStringList {kUtf8, kNothing, kNothing, kNothing};
    QTest::newRow("numbers kept from one plugging to the next")
        << QList<QStringList> {{"ft232r"}, {"ch340"}, {"two-ft232r"}}
        << QStringList {kFt232r, kCh340Gone, kFt232rTtyUsb1, kNothing};
    // One serial number on every port of one adapter: each port is one of
    // the adapter's, known by its interface.
    QTest::newRow("an adapter with two ports")
        << QList<QStringList> {{"ft2232h"}}
        << QStringList {Dual(0, QStringLiteral("ttyUSB2")), Dual(1, QStringLiteral("ttyUSB3")), kNothing, kNothing};
    QTest::newRow("an adapter with four ports, unplugged")
        << QList<QStringList> {{"ft4232h"}, {}}
        << QStringList {QStringLiteral("Quad RS232-HS, FTDI, interface 0, not plugged in"),
                        QStringLiteral("Quad RS232-HS, FTDI, interface 1, not plugged in"),
                        QStringLiteral("Quad RS232-HS, FTDI, interface 2, not plugged in"),
                        QStringLiteral("Quad RS232-HS, FTDI, interface 3, not plugged in")};
    // Two FT232R clones with one serial number: udev's by-id link goes to
    // the one plugged in last, and the numbers do not go with it.
    QTest::newRow("clone plugged in beside the first")
        << QList<QStringList> {{"clone-a"}, {"clone-a-nolink", "clone-b"}}
        << QStringList {kFt232r, kFt232rTtyUsb1, kNothing, kNothing};
    QTest::newRow("clones plugged in the other order")
        << QList<QStringList> {{"clone-b"}, {"clone-a", "clone-b-nolink"}}
        << QStringList {kFt232rTtyUsb1, kFt232r, kNothing, kNothing};
    QTest::newRow("a clone pulled leaves the other its number")
        << QList<QStringList> {{"clone-a"}, {"clone-a-nolink", "clone-b"}, {"clone-b"}}
        << QStringList {kFt232rGone, kFt232rTtyUsb1, kNothing, kNothing};
    // Looked at between udev's work on one adapter and on the next: the
    // second is not taken for a built-in port, and nothing is kept for it.
    QTest::newRow("an adapter udev has not finished with")
        << QList<QStringList> {{"ft232r", "ft232r-halfmade"}, {"two-ft232r"}}
        << QStringList {kFt232r, kFt232rTtyUsb1, kNothing, kNothing};
}

// The dialog, the numbers kept and --list-ports say the same, and a screen
// reader hears what the dialog shows. Only clones that are there together
// are warned of.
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

    // Clones there together (and only then) are warned of.
    const bool clones = QByteArray(QTest::currentDataTag()).startsWith("clone");
    CSetupCom dlg;
    QTRY_VERIFY(!dlg.IsLooking());
    QCOMPARE(Targets(dlg), targets);
    QVERIFY2(dlg.Warnings()->isHidden() != clones, qPrintable(dlg.Warnings()->text()));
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
    QVERIFY2(text.finished && text.exitCode == 0 && text.err.isEmpty() != clones, text.err.constData());
    RecordTargets(QString::fromLatin1(QTest::currentDataTag()), targets);
    qInfo("%s", text.out.constData());
}

// The dialog follows adapters as they are plugged in and pulled while it is
// open, from udev's events; the COM checked stays the one chosen, as it was
// given and as the user clicks it, whatever comes and goes.
void TestAdapters::dialogFollowsPlugging()
{
    QVERIFY(m_bed->Load(QStringLiteral("ft232r")));
    CSetupCom dlg;
    dlg.m_nComPort = 1;
    bool ran = false;
    ModalDriver driver;
    driver.Then<CSetupCom>([&](CSetupCom *open) {
        ran = true;
        QVERIFY(QTest::qWaitForWindowExposed(open));
        QTRY_VERIFY(!open->IsLooking());
        QCOMPARE(Targets(*open), (QStringList {kFt232r, kNothing, kNothing, kNothing}));
        QCOMPARE(Checked(*open), 1);
        QVERIFY(!open->Advice()->isVisible());
        const int narrow = open->width();

        // With no adapter left, the dialog says what to plug in, and that
        // it will show here; gone again once one is plugged in.
        m_bed->Pull(QStringLiteral("ft232r"));
        QTRY_COMPARE(open->Target(0)->text(), kFt232rGone);
        QCOMPARE(open->Button(0)->accessibleDescription(), kFt232rGone);
        QCOMPARE(Checked(*open), 1);
        QVERIFY(open->Advice()->isVisible());
        QCOMPARE(open->Advice()->text(),
                 QStringLiteral("No COM leads to a serial port. Plug in the USB serial adapter (it appears here when plugged "
                                "in), or connect the cable to the computer's serial port."));
        QVERIFY(open->rect().contains(open->Advice()->geometry()));

        QVERIFY(m_bed->Plug(QStringLiteral("ch340")));
        QTRY_COMPARE(open->Target(1)->text(), kCh340);
        QVERIFY(!open->Advice()->isVisible());
        QCOMPARE(open->Target(0)->text(), kFt232rGone); // kept for the FT232R
        QCOMPARE(Checked(*open), 1);

        // The user's choice now.
        QTest::mouseClick(open->Button(0), Qt::LeftButton);
        QCOMPARE(Checked(*open), 0);
        QVERIFY(m_bed->Plug(QStringLiteral("ft232r")));
        QTRY_COMPARE(Targets(*open), (QStringList {kFt232r, kCh340, kNothing, kNothing}));
        QCOMPARE(Checked(*open), 0);
        QVERIFY(open->width() >= narrow);
        for (int i = 0; i < 4; ++i)
            QVERIFY(open->Target(i)->sizeHint().width() <= open->Target(i)->width());
        open->accept();
    });
    QCOMPARE(dlg.exec(), int(QDialog::Accepted));
    QVERIFY(ran);
    QCOMPARE(dlg.m_nComPort, 0);
}

// What an adapter says of itself reaches every text that names its port as
// text that a terminal shows and never obeys, and the dialog as plain text;
// JSON and the state file keep the exact string. The same when only the
// label kept for a COM number is left.
void TestAdapters::outsideTextShownSafe()
{
    QVERIFY(m_bed->Load(QStringLiteral("escapes")));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString image = dir.filePath(QStringLiteral("escapes.img"));
    QVERIFY(WriteFile(image, MakeImage(kFullImageSize, "3A")));
    const auto shownRaw = [](const QByteArray &text) {
        return text.contains('\x1b') || text.contains('\a') || text.contains("\xff\x9b");
    };

    const CliResult json = RunCli({QStringLiteral("--list-ports"), QStringLiteral("--json")}, 20000);
    QVERIFY2(json.finished && json.exitCode == 0, json.err.constData());
    const QJsonArray entries = QJsonDocument::fromJson(json.out).array();
    QVERIFY(!entries.isEmpty());
    const QJsonObject port = entries.first().toObject();
    QCOMPARE(port.value(QStringLiteral("product")).toString(), kRawProduct);
    // Valid Unicode: the bytes that were not UTF-8 as U+FFFD.
    QCOMPARE(port.value(QStringLiteral("manufacturer")).toString(), QStringLiteral("FTDI\uFFFD\uFFFD"));
    QCOMPARE(ListedTargets(json.out).first(), kRawProduct + QStringLiteral(", FTDI\uFFFD\uFFFD, ttyUSB0"));
    // The label kept for its COM number, byte for byte.
    QFile state(CComStore::DefaultPath());
    QVERIFY(state.open(QIODevice::ReadOnly));
    const QByteArray stored = state.readAll();
    QVERIFY2(stored.contains(kRawProduct.toUtf8() + ", FTDI\xff\x9b"), stored.constData());
    const CliResult text = RunCli({QStringLiteral("--list-ports")}, 20000);
    QVERIFY2(!shownRaw(text.out), text.out.constData());
    QVERIFY2(text.out.contains("product:      " + kSafeProduct.toUtf8() + '\n'), text.out.constData());

    // The node is a plain file in the testbed: the port will not open.
    const CliResult com1 = RunCli({QStringLiteral("-p"), QStringLiteral("COM1"), image}, 20000);
    QVERIFY(com1.finished);
    QCOMPARE(com1.exitCode, 4);
    QVERIFY2(!shownRaw(com1.out + com1.err), (com1.out + com1.err).constData());
    QVERIFY2((com1.out + com1.err).contains("COM1 (/dev/ttyUSB0: " + kCliEscapes + ')'),
             (com1.out + com1.err).constData());
    const CliResult com2 = RunCli({QStringLiteral("-p"), QStringLiteral("COM2"), image}, 20000);
    QCOMPARE(com2.exitCode, 4);
    QVERIFY2(!shownRaw(com2.out + com2.err), com2.err.constData());
    QVERIFY2(com2.err.contains("the COM numbers that do: COM1 (" + kCliEscapes + ')'), com2.err.constData());
    // Several at once: each port's lines and the summary.
    const CliResult both =
        RunCli({QStringLiteral("-p"), QStringLiteral("COM1"), QStringLiteral("-p"), QStringLiteral("COM2"), image}, 20000);
    QCOMPARE(both.exitCode, 4);
    QVERIFY2(!shownRaw(both.out + both.err), (both.out + both.err).constData());
    QVERIFY2((both.out + both.err).contains(kCliEscapes), (both.out + both.err).constData());

    {
        CSetupCom dlg;
        QTRY_VERIFY(!dlg.IsLooking());
        QCOMPARE(dlg.Target(0)->accessibleName(), kSafeEscapes);
        // Cut in the middle, with the whole text in its tooltip, as plain
        // text, though it looks like markup.
        QVERIFY(dlg.Target(0)->text() != kSafeEscapes);
        const QString tip = dlg.Target(0)->toolTip();
        QTextDocument shown;
        if (Qt::mightBeRichText(tip))
            shown.setHtml(tip);
        else
            shown.setPlainText(tip);
        QCOMPARE(shown.toPlainText(), kSafeEscapes);
    }

    // Gone: COM1 is kept for it, by the label the settings keep.
    m_bed->Pull(QStringLiteral("escapes"));
    const CliResult kept = RunCli({QStringLiteral("-p"), QStringLiteral("COM1"), image}, 20000);
    QCOMPARE(kept.exitCode, 4);
    QVERIFY2(!shownRaw(kept.out + kept.err), kept.err.constData());
    QVERIFY2(kept.err.contains("kept for <b>FT232R</b> \\x1b]0;owned"), kept.err.constData());
}

// The built-in UART that is the kernel's console (as /proc/consoles tells):
// no COM number leads to it, not even on a fresh account, whose COM1 goes
// to the adapter instead; --list-ports (text and JSON) and the Setup dialog
// say what it is.
void TestAdapters::systemConsoleNotNumbered()
{
    SetConsoles("ttyS0                -W- (EC p a)    4:64\n");
    QVERIFY(m_bed->Load(QStringLiteral("builtin-uart")));
    QVERIFY(m_bed->Load(QStringLiteral("ft232r")));
    const ComMap map = ComPorts::Resolve();
    qsizetype uart = -1;
    for (qsizetype i = 0; i < map.ports.size(); ++i) {
        if (map.ports.at(i).device == QLatin1String("/dev/ttyS0"))
            uart = i;
    }
    QVERIFY(uart >= 0);
    QVERIFY(map.ports.at(uart).console);
    QCOMPARE(map.numbers.at(uart), -1);
    QCOMPARE(map.ComOf(uart), -1);

    CSetupCom dlg;
    QTRY_VERIFY(!dlg.IsLooking());
    QCOMPARE(Targets(dlg), (QStringList {kFt232r, kNothing, kNothing, kNothing}));
    QVERIFY(dlg.Note()->isVisibleTo(&dlg));
    QCOMPARE(dlg.Note()->text(), QStringLiteral("/dev/ttyS0 is the system console and is given no COM number"));
    QVERIFY(dlg.Note()->geometry().bottom() < dlg.findChild<QPushButton *>(QStringLiteral("IDOK"))->geometry().top());

    const CliResult text = RunCli({QStringLiteral("--list-ports")}, 20000);
    QVERIFY2(text.finished && text.exitCode == 0, text.err.constData());
    QVERIFY2(text.out.contains("  /dev/ttyS0\n    COM:          /dev/ttyS0 is the system console and is given no COM "
                               "number\n"),
             text.out);
    const CliResult json = RunCli({QStringLiteral("--list-ports"), QStringLiteral("--json")}, 20000);
    QVERIFY2(json.finished && json.exitCode == 0, json.err.constData());
    bool listed = false;
    for (const QJsonValue &value : QJsonDocument::fromJson(json.out).array()) {
        const QJsonObject port = value.toObject();
        if (port.value(QStringLiteral("device")).toString() != QLatin1String("/dev/ttyS0"))
            continue;
        listed = true;
        QCOMPARE(port.value(QStringLiteral("console")), QJsonValue(true));
        QCOMPARE(port.value(QStringLiteral("com")), QJsonValue());
        QCOMPARE(port.value(QStringLiteral("numbered")), QJsonValue());
        QCOMPARE(port.value(QStringLiteral("description")).toString(),
                 QStringLiteral("built-in serial port, ttyS0, the system console"));
    }
    QVERIFY2(listed, json.out.constData());

    // Without it, the same machine's UART is COM1 again.
    SetConsoles({});
    QFile::remove(CComStore::DefaultPath());
    QCOMPARE(ComPorts::Resolve().coms.at(0).Description(), kUart);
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
    QCOMPARE(progress.Session().Runner().Transfer().TickCount(), quint64(0));
    QCOMPARE(progress.Session().Outcome().cause, TransferCause::PortUnavailable);
    QCOMPARE(boxes.Boxes().size(), 1);
    QCOMPARE(boxes.Boxes().first().text, QStringLiteral("Selected COM port unavailable"));
    // The box says it in the command line's words, in the box itself, and
    // what it means for the device.
    QCOMPARE(boxes.Boxes().first().info,
             reason + QStringLiteral("\n\nNothing was sent: the Quorvel's firmware is unchanged."));
}

// The wizard as its menu entry starts it (no arguments, no PELAGOR_COMn, no
// settings but the bench's name) on a machine with one FT232R: Setup,
// ComPort shows COM1 leading to it, and File, Upgrade goes through it to the
// simulated device, recorded with that adapter and the station. Then the
// command line's COM1 is the same adapter.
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

    // A bench's name in the settings, for the record of every upgrade.
    QSettings(AppSettings::kOrganisation, AppSettings::kApplication)
        .setValue(QStringLiteral("Bench/Station"), QStringLiteral("bench-7"));
    CPelagorApp app;
    QVERIFY(app.InitInstance({QStringLiteral("pelagor")}));
    BoxRecorder boxes;
    QStringList shown;
    ModalDriver setup;
    setup.Then<CSetupCom>([&](CSetupCom *dlg) {
        QTRY_VERIFY(!dlg->IsLooking());
        shown = Targets(*dlg);
        QTest::mouseClick(dlg->Button(0), Qt::LeftButton);
        dlg->accept();
    });
    app.MainFrame()->Action(Res::ID_SETUP_COMPORT)->trigger();
    QCOMPARE(shown, (QStringList {kFt232r, kNothing, kNothing, kNothing}));
    QCOMPARE(app.Document()->m_nComPort, 0);

    bool sawProgress = false;
    QString portLine;
    ModalDriver upgrade;
    upgrade.Then<QFileDialog>([&](QFileDialog *dialog) {
        QVERIFY(TypeFileName(dialog, image));
        static_cast<QDialog *>(dialog)->accept();
    });
    upgrade.Then<CProgress>([&](CProgress *dialog) {
        sawProgress = true;
        const QLabel *port = dialog->findChild<QLabel *>(QStringLiteral("IDC_PORT"));
        portLine = port->text();
        QVERIFY(port->heightForWidth(port->width()) <= port->height());
        QVERIFY(port->geometry().bottom() < dialog->height());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 60000);
    });
    app.MainFrame()->Action(Res::ID_FILE_UPGRADE)->trigger();
    // A transfer that never showed says why, in the box it showed instead.
    QStringList said;
    for (const BoxRequest &box : boxes.Boxes())
        said << box.text << box.detail;
    QVERIFY2(sawProgress, qPrintable(said.join(QLatin1Char('\n'))));
    // The transfer dialog names the adapter it writes to, as the command line does.
    QCOMPARE(portLine, QStringLiteral("Port COM1 (/dev/ttyUSB0: ") + kFt232r + QLatin1Char(')'));
    QVERIFY(sim.Finish(15000));
    QCOMPARE(boxes.Boxes().size(), 1);
    QVERIFY2(boxes.Boxes().first().text == QLatin1String("Quorvel upgrade OK"),
             qPrintable(boxes.Boxes().first().text + QLatin1Char(' ') + boxes.Boxes().first().detail));
    QCOMPARE(sim.Field(QStringLiteral("exchange")), QStringLiteral("OK"));
    QVERIFY(ReadFile(saved) == file.left(128 * 2050));

    // The wizard's record names the adapter that the COM led to.
    QList<QJsonObject> entries;
    QVERIFY(UpgradeHistory::ReadLast(UpgradeHistory::DefaultPath(), 1, entries, nullptr));
    QCOMPARE(entries.size(), 1);
    const QJsonObject entry = entries.first();
    QCOMPARE(entry.value(QStringLiteral("program")).toString(), QStringLiteral("pelagor"));
    QCOMPARE(entry.value(QStringLiteral("port")).toString(), QStringLiteral("COM1"));
    QCOMPARE(entry.value(QStringLiteral("device")).toString(), QStringLiteral("/dev/ttyUSB0"));
    QCOMPARE(entry.value(QStringLiteral("adapter_vendor_id")).toString(), QStringLiteral("0403"));
    QCOMPARE(entry.value(QStringLiteral("adapter_serial")).toString(), QStringLiteral("A10K1B2C"));
    QCOMPARE(entry.value(QStringLiteral("adapter_socket")).toString(), QStringLiteral("pci-0000:00:14.0-usb-0:2:1.0-port0"));
    QCOMPARE(entry.value(QStringLiteral("adapter_driver")).toString(), QStringLiteral("ftdi_sio"));
    QCOMPARE(entry.value(QStringLiteral("result")).toString(), QStringLiteral("ok"));
    QCOMPARE(entry.value(QStringLiteral("station")).toString(), QStringLiteral("bench-7"));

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
    QVERIFY2(cli.finished && cli.exitCode == 0, (cli.out.right(600) + cli.err).constData());
    const QJsonObject start = QJsonDocument::fromJson(cli.OutLines().first().toUtf8()).object();
    QCOMPARE(start.value(QStringLiteral("port")).toString(), QStringLiteral("COM1"));
    QCOMPARE(start.value(QStringLiteral("device")).toString(), QStringLiteral("/dev/ttyUSB0"));
    QVERIFY(again.Finish(15000));
}

// A bench of four simulated devices behind four simulated USB adapters (an
// FT232R, a CH340 and the two ports of an FT2232H), in one run of
// pelagor-cli with a station, an operator and a unit for each port: the
// second device never acknowledges block 7 (failed, written), the third
// never acknowledges the handshake (failed, untouched). Each attempt's
// record names its own slot and adapter, alike in the JSON result, the
// history and the system journal, and the README's query for today's
// failures returns those two.
void TestAdapters::benchRecordsEveryAdapter()
{
    CPrivateJournal journal;
    QString why;
    if (!journal.Start(&why))
        QSKIP(qPrintable(why));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString image = dir.filePath(QStringLiteral("bench.img"));
    QVERIFY(WriteFile(image, MakeImage(kFullImageSize, "5c", 9)));
    QFile::remove(UpgradeHistory::DefaultPath());

    // The simulators run outside the testbed, each on a pseudo-terminal of
    // its own, which becomes one adapter's node.
    CSimProcess sim;
    sim.Process().setProcessEnvironment(WithoutTestbed());
    QVERIFY(sim.Start({QStringLiteral("--count"), QStringLiteral("4"), QStringLiteral("--expect-reg"),
                       QStringLiteral("5C"), QStringLiteral("--no-ack"), QStringLiteral("7@1"),
                       QStringLiteral("--no-handshake-ack@2")},
                      4));
    QVERIFY(m_bed->Load(QStringLiteral("no-uart")));
    QVERIFY(m_bed->Load(QStringLiteral("bench-four")));
    QStringList args {QStringLiteral("--json"), QStringLiteral("--tick-ms"), QStringLiteral("1"),
                      QStringLiteral("--station"), QStringLiteral("bench-3"), QStringLiteral("--operator"),
                      QStringLiteral("ann")};
    for (int k = 0; k < 4; ++k) {
        const QString node = QStringLiteral("/dev/ttyUSB%1").arg(k);
        QVERIFY(QFile::remove(m_bed->Root() + node));
        QVERIFY(QFile::link(sim.Devices().at(k), m_bed->Root() + node));
        args << QStringLiteral("-p") << node << QStringLiteral("--unit") << QStringLiteral("SN%1").arg(k + 1);
    }
    const CliResult cli = RunCli(args << image, 90000, journal.Environment());
    QVERIFY(sim.Finish(15000));
    QVERIFY2(cli.finished && cli.exitCode == 1, cli.out.right(3000) + cli.err);

    // port: vendor, product, serial, socket, driver, interface, result, cause
    const QMap<QString, QStringList> bench {
        {"/dev/ttyUSB0",
         {"0403", "6001", "A10K1B2C", "pci-0000:00:14.0-usb-0:1:1.0-port0", "ftdi_sio", "00", "ok", "ok"}},
        {"/dev/ttyUSB1",
         {"1a86", "7523", "", "pci-0000:00:14.0-usb-0:2:1.0-port0", "ch341-uart", "00", "failed", "no-block-ack"}},
        {"/dev/ttyUSB2",
         {"0403", "6010", "FT4X2B9C", "pci-0000:00:14.0-usb-0:3:1.0-port0", "ftdi_sio", "00", "untouched",
          "no-handshake-ack"}},
        {"/dev/ttyUSB3",
         {"0403", "6010", "FT4X2B9C", "pci-0000:00:14.0-usb-0:3:1.1-port0", "ftdi_sio", "01", "ok", "ok"}},
    };
    const QStringList slotKeys {"adapter_vendor_id", "adapter_product_id", "adapter_serial", "adapter_socket",
                                "adapter_driver", "adapter_interface", "result", "cause"};
    // The record's fields in one of its forms, checked against the slot it names.
    const auto checkRecord = [&](const QJsonObject &record, const QString &form) {
        const QString port = record.value(QStringLiteral("port")).toString();
        QVERIFY2(bench.contains(port), qPrintable(form + QStringLiteral(": ") + port));
        const QStringList want = bench.value(port);
        for (qsizetype i = 0; i < slotKeys.size(); ++i)
            QCOMPARE(record.value(slotKeys.at(i)).toString(), want.at(i));
        QCOMPARE(record.value(QStringLiteral("unit")).toString(),
                 QStringLiteral("SN%1").arg(port.right(1).toInt() + 1));
        QCOMPARE(record.value(QStringLiteral("station")).toString(), QStringLiteral("bench-3"));
        QCOMPARE(record.value(QStringLiteral("operator")).toString(), QStringLiteral("ann"));
        // Each phase reached has its time; the blocks only where they went out.
        QVERIFY(record.contains(QStringLiteral("wait_seconds")));
        QVERIFY(record.contains(QStringLiteral("handshake_seconds")));
        QCOMPARE(record.contains(QStringLiteral("blocks_seconds")), want.at(6) != QLatin1String("untouched"));
    };

    QList<QJsonObject> results;
    QJsonObject summary;
    for (const QString &line : cli.OutLines()) {
        const QJsonObject event = QJsonDocument::fromJson(line.toUtf8()).object();
        if (event.value(QStringLiteral("event")) == QLatin1String("result"))
            results << event;
        if (event.value(QStringLiteral("event")) == QLatin1String("summary"))
            summary = event;
    }
    QCOMPARE(results.size(), 4);
    for (const QJsonObject &result : std::as_const(results))
        checkRecord(result, QStringLiteral("JSON"));
    QCOMPARE(summary, (QJsonObject {{"event", "summary"}, {"ok", 2}, {"failed", 2}, {"untouched", 1}}));

    QList<QJsonObject> entries;
    QVERIFY(UpgradeHistory::ReadLast(UpgradeHistory::DefaultPath(), 10, entries, nullptr));
    QCOMPARE(entries.size(), 4);
    for (const QJsonObject &entry : std::as_const(entries))
        checkRecord(entry, QStringLiteral("history"));

    // The journal: each history field under its PELAGOR_ name.
    const QList<QJsonObject> stored = journal.Entries(
        {QStringLiteral("MESSAGE_ID=") + QString::fromLatin1(UpgradeHistory::kAttemptMessageId)}, 4);
    QCOMPARE(stored.size(), 4);
    for (const QJsonObject &one : stored) {
        QJsonObject record;
        for (const QString &key : UpgradeHistory::Keys())
            if (one.contains(QString::fromLatin1(UpgradeHistory::JournalName(key))))
                record.insert(key, one.value(QString::fromLatin1(UpgradeHistory::JournalName(key))));
        checkRecord(record, QStringLiteral("journal"));
        const bool ok = record.value(QStringLiteral("result")) == QLatin1String("ok");
        QCOMPARE(one.value(QStringLiteral("PRIORITY")).toString(), ok ? QStringLiteral("6") : QStringLiteral("3"));
    }

    // The README's query for today's failures of every station, on this
    // journal's folder in place of the gathered one.
    QByteArray failures;
    QVERIFY(CPrivateJournal::Query({QStringLiteral("--directory=") + journal.Folder(), QStringLiteral("--since=today"),
                                    QStringLiteral("--priority=err"),
                                    QStringLiteral("MESSAGE_ID=6fa04d58708d4dad901892e1ba369dd2"),
                                    QStringLiteral("--output=cat")},
                                   failures));
    QCOMPARE(QString::fromUtf8(failures).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             (QStringList {
                 "Quorvel upgrade failed on /dev/ttyUSB2 (unit SN3, station bench-3): no acknowledgement of the "
                 "handshake within 100 s; nothing was written to the device",
                 "Quorvel upgrade failed on /dev/ttyUSB1 (unit SN2, station bench-3): no acknowledgement for block 8 "
                 "of 128 within 100 s; blocks were written: the device may hold part of an image",
             }));
}

void TestAdapters::comWarnings_data()
{
    QTest::addColumn<QStringList>("plugged");
    QTest::addColumn<bool>("unwritable");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QStringList>("targets");
    QTest::newRow("clones that share a serial number")
        << QStringList {"clone-a-nolink", "clone-b"} << false
        << QStringLiteral("the serial number A50285BI is shared by more than one adapter (FT232R USB UART, FTDI): each "
                          "is known by the USB socket it is plugged into, and keeps its COM number only in that socket")
        << QStringList {kFt232r, kFt232rTtyUsb1, kNothing, kNothing};
    // As root, permissions stop nothing: the state folder's place is taken
    // by a file instead.
    QTest::newRow("numbers that cannot be kept")
        << QStringList {"ft232r"} << true
        << QStringLiteral("the COM numbers cannot be kept (%1/pelagor: Not a directory); they hold for this run only")
        << QStringList {kFt232r, kNothing, kNothing, kNothing};
}

// What the lookup warns of is said by the dialog, under its buttons, and by
// --list-ports: a "Warning: " line on standard error, a warning event in
// JSON; numbers that cannot be kept are not listed as kept.
void TestAdapters::comWarnings()
{
    QFETCH(QStringList, plugged);
    QFETCH(bool, unwritable);
    QFETCH(QString, warning);
    QFETCH(QStringList, targets);
    for (const QString &name : plugged)
        QVERIFY(m_bed->Load(name));
    const QByteArray state = qgetenv("XDG_STATE_HOME");
    const QString spoilt = m_home.filePath(QStringLiteral("state-is-a-file"));
    if (unwritable) {
        QFile file(spoilt);
        QVERIFY(file.open(QIODevice::WriteOnly));
        qputenv("XDG_STATE_HOME", QFile::encodeName(spoilt));
        warning = warning.arg(spoilt);
    }
    const auto restore = qScopeGuard([&state] { qputenv("XDG_STATE_HOME", state); });

    CSetupCom dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTRY_VERIFY(!dlg.IsLooking());
    QCOMPARE(Targets(dlg), targets);
    QVERIFY(dlg.Warnings()->isVisible());
    QCOMPARE(dlg.Warnings()->text(), QStringLiteral("Warning: ") + warning);
    QVERIFY(dlg.Warnings()->geometry().bottom() < dlg.height());
    QVERIFY(dlg.Warnings()->heightForWidth(dlg.Warnings()->width()) <= dlg.Warnings()->height());
    qInfo("Setup COM Port says, under its buttons: %s", qPrintable(dlg.Warnings()->text()));

    const CliResult text = RunCli({QStringLiteral("--list-ports")}, 20000);
    QVERIFY2(text.finished && text.exitCode == 0, text.err.constData());
    QCOMPARE(QString::fromUtf8(text.err), QStringLiteral("Warning: ") + warning + QLatin1Char('\n'));
    QCOMPARE(text.out.contains("for this run only"), unwritable);
    qInfo("pelagor-cli --list-ports:\n%s%s", text.out.constData(), text.err.constData());

    const CliResult json = RunCli({QStringLiteral("--list-ports"), QStringLiteral("--json")}, 20000);
    QVERIFY2(json.finished && json.exitCode == 0, json.err.constData());
    QVERIFY(json.err.isEmpty());
    const QJsonArray array = QJsonDocument::fromJson(json.out).array();
    QCOMPARE(array.last().toObject().value(QStringLiteral("event")).toString(), QStringLiteral("warning"));
    QCOMPARE(array.last().toObject().value(QStringLiteral("text")).toString(), warning);
    // A number given this run is kept or not; a COM that leads nowhere has
    // nothing given to lose.
    for (const QJsonValue &value : array) {
        const QJsonObject com = value.toObject();
        if (com.value(QStringLiteral("kind")) == QLatin1String("com"))
            QCOMPARE(com.value(QStringLiteral("kept")).toBool(),
                     !unwritable || com.value(QStringLiteral("source")) != QLatin1String("adapter"));
    }
}

// Two --list-ports started together on machines that see one new adapter
// each, beside one already numbered: neither loses the other's number.
void TestAdapters::listingsAtOnce()
{
    // Three machines as the programs see them: each testbed is the one its
    // program is started in.
    const auto envOf = [](const CTestbed &bed) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("UMOCKDEV_DIR"), bed.Root());
        return env;
    };
    CTestbed first;
    QVERIFY(first.Load(QStringLiteral("ft232r")));
    QVERIFY(first.Load(QStringLiteral("ch340")));
    CTestbed second;
    QVERIFY(second.Load(QStringLiteral("two-ft232r")));
    CTestbed empty;
    const QProcessEnvironment firstEnv = envOf(first);
    const QProcessEnvironment secondEnv = envOf(second);
    const QProcessEnvironment emptyEnv = envOf(empty);
    for (int attempt = 0; attempt < 20; ++attempt) {
        QFile::remove(CComStore::DefaultPath());
        CliResult a;
        CliResult b;
        QThread *one = QThread::create([&] { a = RunCli({QStringLiteral("--list-ports")}, 20000, firstEnv); });
        QThread *two = QThread::create([&] { b = RunCli({QStringLiteral("--list-ports")}, 20000, secondEnv); });
        one->start();
        two->start();
        const bool ended = one->wait(30000) && two->wait(30000);
        delete one;
        delete two;
        QVERIFY(ended);
        QVERIFY2(a.finished && a.exitCode == 0, a.err.constData());
        QVERIFY2(b.finished && b.exitCode == 0, b.err.constData());
        // Nothing plugged in: the COMs kept for the FT232R, the CH340 and
        // the second FT232R are all there is to list.
        const CliResult kept = RunCli({QStringLiteral("--list-ports"), QStringLiteral("--json")}, 20000, emptyEnv);
        int held = 0;
        for (const QJsonValue &value : QJsonDocument::fromJson(kept.out).array())
            held += value.toObject().value(QStringLiteral("kept_for")).isString() ? 1 : 0;
        QVERIFY2(held == 3, qPrintable(QStringLiteral("attempt %1: %2 kept").arg(attempt + 1).arg(held)));
    }
}

// An FT232R and a four-port adapter: COM1 to COM4 held, the fourth port
// waits, in the dialog and in --list-ports, and keeps waiting when the
// FT232R is pulled, until the owner forgets its number; then an FT232R
// plugged in again waits in its turn, and a number whose port is plugged
// in cannot be forgotten.
void TestAdapters::waitingPortAndForget()
{
    QVERIFY(m_bed->Load(QStringLiteral("ft232r")));
    QVERIFY(m_bed->Load(QStringLiteral("ft4232h")));
    const QString waiting = UserText::WaitingForNumber({Quad(3)});
    CSetupCom dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTRY_VERIFY(!dlg.IsLooking());
    QCOMPARE(Targets(dlg), (QStringList {kFt232r, Quad(0), Quad(1), Quad(2)}));
    QVERIFY(dlg.Note()->isVisible());
    QCOMPARE(dlg.Note()->accessibleName(), waiting);
    QVERIFY(dlg.ForgetButton()->isHidden());
    QPushButton *ok = dlg.findChild<QPushButton *>(QStringLiteral("IDOK"));
    QVERIFY(dlg.Note()->geometry().bottom() < ok->geometry().top());
    qInfo("Setup COM Port says: %s", qPrintable(dlg.Note()->accessibleName()));

    const CliResult listed = RunCli({QStringLiteral("--list-ports")}, 20000);
    QVERIFY2(listed.finished && listed.exitCode == 0, listed.err.constData());
    const QByteArray line = "    COM:          " + UserText::NoComFree().toUtf8() + '\n';
    QVERIFY2(listed.out.contains("  /dev/ttyUSB7\n") && listed.out.count(line) == 1, listed.out.constData());
    QVERIFY2(listed.out.indexOf(line) > listed.out.indexOf("/dev/ttyUSB7"), listed.out.constData());

    // Pulled: its number is kept, and the fourth port still waits.
    m_bed->Pull(QStringLiteral("ft232r"));
    QTRY_COMPARE(dlg.Target(0)->text(), kFt232rGone);
    QCOMPARE(dlg.Note()->accessibleName(), waiting);
    QVERIFY(dlg.ForgetButton()->isVisible());
    QVERIFY(dlg.ForgetButton()->geometry().bottom() < ok->geometry().top());
    QVERIFY(dlg.ForgetButton()->geometry().top() > dlg.Note()->geometry().bottom());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString image = dir.filePath(QStringLiteral("waiting.img"));
    QVERIFY(WriteFile(image, MakeImage(kFullImageSize, "3A")));
    const CliResult com1 = RunCli({QStringLiteral("-p"), QStringLiteral("COM1"), image}, 20000);
    QCOMPARE(com1.exitCode, 4);
    QVERIFY2(com1.err.contains("COM1 leads to no port now (it is kept for FT232R USB UART, FTDI, which is not plugged in)"),
             com1.err.constData());

    QTest::mouseClick(dlg.ForgetButton(), Qt::LeftButton);
    QVERIFY(dlg.IsLooking());
    QTRY_VERIFY(!dlg.IsLooking());
    QCOMPARE(Targets(dlg), (QStringList {Quad(3), Quad(0), Quad(1), Quad(2)}));
    QVERIFY(dlg.Note()->isHidden());
    QVERIFY(dlg.ForgetButton()->isHidden());

    QVERIFY(m_bed->Plug(QStringLiteral("ft232r")));
    QTRY_COMPARE(dlg.Note()->accessibleName(), UserText::WaitingForNumber({kFt232r}));
    const CliResult held = RunCli({QStringLiteral("--forget"), QStringLiteral("COM1")}, 20000);
    QCOMPARE(held.exitCode, 1);
    QVERIFY2(held.out.startsWith(UserText::NumberInUse(QStringLiteral("COM1"), Quad(3)).toUtf8() + '\n'),
             held.out.constData());
    QVERIFY2(held.out.contains("  COM1 -> /dev/ttyUSB7 ("), held.out.constData());
    const CliResult none = RunCli({QStringLiteral("--forget"), QStringLiteral("unplugged")}, 20000);
    QCOMPARE(none.exitCode, 0);
    QVERIFY2(none.out.startsWith(UserText::NoneUnplugged().toUtf8() + '\n'), none.out.constData());
}

// The wizard keeps where the COM chosen led: once it leads to another
// adapter (its own pulled, its number forgotten, the number given to the
// next adapter plugged in), File, Upgrade says so and opens nothing.
void TestAdapters::chosenComLeadsElsewhere()
{
    QVERIFY(m_bed->Load(QStringLiteral("ft232r")));
    CPelagorDoc doc;
    CPelagorView view(&doc);
    ModalDriver setup;
    setup.Then<CSetupCom>([](CSetupCom *dlg) {
        QTRY_VERIFY(!dlg->IsLooking());
        dlg->accept();
    });
    view.OnSetupComport();
    QCOMPARE(doc.m_nComPort, 0);

    m_bed->Pull(QStringLiteral("ft232r"));
    const CliResult forgot = RunCli({QStringLiteral("--forget"), QStringLiteral("COM1")}, 20000);
    QVERIFY2(forgot.exitCode == 0, forgot.out.constData());
    QVERIFY(m_bed->Load(QStringLiteral("ch340")));

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString image = dir.filePath(QStringLiteral("elsewhere.img"));
    QVERIFY(WriteFile(image, MakeImage(kFullImageSize, "3A")));
    BoxRecorder boxes;
    ModalDriver upgrade;
    upgrade.Then<QFileDialog>([&](QFileDialog *dialog) {
        QVERIFY(TypeFileName(dialog, image));
        static_cast<QDialog *>(dialog)->accept();
    });
    view.OnFileUpgrade();
    QCOMPARE(upgrade.Pending(), 0);
    QCOMPARE(boxes.Boxes().size(), 1);
    QCOMPARE(boxes.Boxes().first().text, QStringLiteral("Selected COM port unavailable"));
    // In the box itself, with what it means for the device.
    QCOMPARE(boxes.Boxes().first().info,
             QStringLiteral("COM1 (/dev/ttyUSB1: ") + kCh340
                 + QStringLiteral(") is another port now than Setup, ComPort showed for it when you chose it (")
                 + kFt232r
                 + QStringLiteral("); nothing was sent: choose the port again\n\nNothing was sent: the Quorvel's "
                                  "firmware is unchanged."));
    // Chosen again, it is the CH340's.
    setup.Then<CSetupCom>([](CSetupCom *dlg) {
        QTRY_VERIFY(!dlg->IsLooking());
        dlg->accept();
    });
    view.OnSetupComport();
    QCOMPARE(doc.m_comChoice->description, kCh340);
}

// udev finishing two adapters (their USB ids, their links) between the
// scan's look at the port list and its look at the links: neither is
// numbered by what it is known as without its links (its node, its serial
// number alone), so that the next look gives each one number, by its by-id
// name, and no number is held for what they seemed.
void TestAdapters::portFinishedBetweenListAndLinks()
{
    QVERIFY(m_bed->Load(QStringLiteral("ft232r-halfmade")));
    const QList<PortListing> ports = SerialPorts::Scan([this] {
        m_bed->Pull(QStringLiteral("ft232r-halfmade"));
        QVERIFY(m_bed->Load(QStringLiteral("two-ft232r")));
    });
    ComPorts::Resolve(ports, CComStore::DefaultPath());
    QStringList held;
    for (const ComTarget &com : ComPorts::Resolve().coms)
        held << com.origin;
    QCOMPARE(held, (QStringList {QStringLiteral("by-id:usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0"),
                                 QStringLiteral("by-id:usb-FTDI_FT232R_USB_UART_B20X4Q9R-if00-port0"), QString(),
                                 QString()}));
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
    // the scan finds: how many, the first one's description and driver, the
    // rules file said to hand it over (its folder's index and name) and the
    // reason, where %1 stands for the folders' parent.
    QTest::addColumn<QString>("description");
    QTest::addColumn<QList<QStringList>>("folders");
    QTest::addColumn<int>("found");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("driver");
    QTest::addColumn<QString>("taker");
    QTest::addColumn<QString>("reason");

    // The shape of brltty's rules: a rule for each display's ids jumps to
    // what starts brltty for it.
    const QString brltty = QStringLiteral(
        "# braille displays\n"
        "SUBSYSTEM==\"usb\", KERNEL!=\"*:*\", GOTO=\"brltty_usb_begin\"\n"
        "GOTO=\"brltty_end\"\n"
        "LABEL=\"brltty_usb_begin\"\n"
        "ENV{PRODUCT}==\"1a86/7523/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"bm\", GOTO=\"brltty_usb_run\"\n"
        "ENV{PRODUCT}==\"403/6001/*\", ENV{BRLTTY_BRAILLE_DRIVER}=\"at\", GOTO=\"brltty_usb_run\"\n"
        "GOTO=\"brltty_end\"\n"
        "LABEL=\"brltty_usb_run\"\n"
        "TEST==\"/run/systemd/system\", GOTO=\"brltty_systemd\"\n"
        "RUN+=\"/libexec/brltty/udev-wrapper\"\n"
        "GOTO=\"brltty_end\"\n"
        "LABEL=\"brltty_systemd\"\n"
        "TAG+=\"systemd\", ENV{SYSTEMD_WANTS}+=\"brltty-device@.service\"\n"
        "LABEL=\"brltty_end\"\n");
    // The owner's own file, which only lets everyone use the adapter.
    const QString mode = QStringLiteral(
        "SUBSYSTEM==\"usb\", ATTRS{idVendor}==\"1a86\", ATTRS{idProduct}==\"7523\", MODE=\"0666\"\n");
    const QString ch340 = QStringLiteral("CH340 (1a86:7523, USB Serial) at USB 1-1");
    const QString noDriver = QStringLiteral("no driver is bound to it: this system may have no driver for it, or "
                                            "the driver's module is not loaded");
    const QString claimed = QStringLiteral("a program has taken it over (through usbfs)");
    const auto handedBy = [](const QString &folder) {
        return QStringLiteral("; the udev rules file %1/%2/85-brltty.rules names its ids and may hand it to another "
                              "program (/libexec/brltty/udev-wrapper, brltty-device@.service): if you do not need "
                              "that program, remove the package that owns that file, then plug the adapter in again")
            .arg(QStringLiteral("%1"), folder);
    };
    QTest::newRow("with its port") << "ch340" << QList<QStringList> {{"85-brltty.rules", brltty}} << 0 << "" << ""
                                   << "" << "";
    QTest::newRow("no driver") << "ch340-no-tty" << QList<QStringList> {} << 1 << ch340 << "" << "" << noDriver;
    QTest::newRow("claimed, rules name its ids")
        << "ch340-claimed" << QList<QStringList> {{}, {"85-brltty.rules", brltty}} << 1 << ch340 << "usbfs"
        << "1/85-brltty.rules" << claimed + handedBy("1");
    QTest::newRow("no driver, rules name its ids")
        << "ch340-no-tty" << QList<QStringList> {{"85-brltty.rules", brltty}} << 1 << ch340 << ""
        << "0/85-brltty.rules" << "no driver is bound to it" + handedBy("0");
    // The file that hands it over is named, not the one read first that only
    // sets who may use it; that one alone says nothing of why.
    QTest::newRow("claimed, the owner's file sets its mode")
        << "ch340-claimed" << QList<QStringList> {{"99-ch340.rules", mode}, {"85-brltty.rules", brltty}} << 1
        << ch340 << "usbfs" << "1/85-brltty.rules" << claimed + handedBy("1");
    QTest::newRow("claimed, only a file that sets its mode")
        << "ch340-claimed" << QList<QStringList> {{"99-ch340.rules", mode}} << 1 << ch340 << "usbfs" << ""
        << claimed;
    // Where no file is known to hand it over but one does something else
    // with it, each is said with what it does, in udev's order.
    QTest::newRow("rules whose use cannot be told")
        << "ch340-no-tty"
        << QList<QStringList> {{"99-ch340.rules", mode},
                               {"60-braille.rules", "ENV{PRODUCT}==\"1a86/7523/*\", ENV{BRAILLE_DRIVER}=\"bm\"\n"}}
        << 1 << ch340 << "" << ""
        << noDriver + "; udev rules files name its ids, none known to hand it to another program: "
                      "%1/1/60-braille.rules sets ENV{BRAILLE_DRIVER}; %1/0/99-ch340.rules only sets who may use "
                      "it (MODE)";
    // udev's PRODUCT form writes FTDI's 0403 as 403.
    QTest::newRow("ids in udev's PRODUCT form")
        << "ft232r-no-tty" << QList<QStringList> {{"85-brltty.rules", brltty}} << 1
        << "FT232R (0403:6001, FT232R USB UART, FTDI) at USB 1-1" << "" << "0/85-brltty.rules"
        << "no driver is bound to it" + handedBy("0");
    // Only a line with both ids counts, and a comment is no rule.
    QTest::newRow("rules of another chip of the maker")
        << "ch340-no-tty"
        << QList<QStringList> {{"60-other.rules", "# 1a86:7523 is not ours\nATTRS{idVendor}==\"1a86\", "
                                                  "ATTRS{idProduct}==\"55d4\", MODE=\"0666\"\n"}}
        << 1 << ch340 << "" << "" << noDriver;
    // A file of the same name in an earlier folder hides it, as in udev.
    QTest::newRow("rules hidden by a local file of the same name")
        << "ch340-no-tty"
        << QList<QStringList> {{"85-brltty.rules", "# emptied by the administrator\n"}, {"85-brltty.rules", brltty}}
        << 1 << ch340 << "" << "" << noDriver;
    // A phone's RNDIS has an interface of CDC ACM's class, and is a network
    // card.
    QTest::newRow("phone sharing its mobile data") << "phone-rndis" << QList<QStringList> {} << 0 << "" << ""
                                                   << "" << "";
}

// An adapter whose serial port never appeared is found with the likely
// reason, naming the rules file of another package that hands it to another
// program; one with its port, and a device that is no serial adapter, are not.
void TestAdapters::portlessAdapter()
{
    QFETCH(QString, description);
    QFETCH(QList<QStringList>, folders);
    QFETCH(int, found);
    QFETCH(QString, shown);
    QFETCH(QString, driver);
    QFETCH(QString, taker);
    QFETCH(QString, reason);

    QTemporaryDir rules;
    QVERIFY(rules.isValid());
    QStringList paths;
    for (int i = 0; i < folders.size(); ++i) {
        const QString folder = rules.filePath(QString::number(i));
        QVERIFY(QDir().mkpath(folder));
        paths << folder;
        for (int f = 0; f + 1 < folders.at(i).size(); f += 2)
            QVERIFY(WriteFile(folder + QLatin1Char('/') + folders.at(i).at(f), folders.at(i).at(f + 1).toUtf8()));
    }
    QVERIFY(m_bed->Load(description));

    const QList<PortlessBridge> bridges = UsbBridges::ScanPortless(paths);
    QCOMPARE(bridges.size(), found);
    if (!found)
        return;
    const PortlessBridge &bridge = bridges.first();
    QCOMPARE(bridge.usb, QStringLiteral("1-1:1.0"));
    QCOMPARE(bridge.Description(), shown);
    QCOMPARE(bridge.driver, driver);
    QCOMPARE(bridge.Taker() ? bridge.Taker()->file : QString(), taker.isEmpty() ? QString() : rules.filePath(taker));
    QCOMPARE(bridge.Reason(), reason.contains(QLatin1String("%1")) ? reason.arg(rules.path()) : reason);
}

void TestAdapters::rulesNamingIds_data()
{
    // A rules file's text; the ids looked for; what it does to such a device
    // (-1: no rule names them) and what it sets or starts.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("vendor");
    QTest::addColumn<int>("product");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("what");

    const int none = -1;
    const int starts = int(RulesUse::Kind::Starts);
    const int access = int(RulesUse::Kind::Access);
    const int other = int(RulesUse::Kind::Other);
    QTest::newRow("four hex digits, access only")
        << "SUBSYSTEM==\"tty\", ATTRS{idVendor}==\"0403\", ATTRS{idProduct}==\"6001\", MODE=\"0660\", "
           "GROUP=\"plugdev\", TAG+=\"uaccess\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"\n"
        << 0x0403 << 0x6001 << access << QStringList {"MODE", "GROUP", "TAG", "ENV{ID_MM_DEVICE_IGNORE}"};
    QTest::newRow("PRODUCT form")
        << "ENV{PRODUCT}==\"67b/2303/*\", RUN+=\"/usr/bin/take %p\"\n" << 0x067b << 0x2303 << starts
        << QStringList {"/usr/bin/take %p"};
    QTest::newRow("PRODUCT form of other ids")
        << "ENV{PRODUCT}==\"1403/6001/*\", RUN+=\"/x\"\nENV{PRODUCT}==\"403/60011/*\", RUN+=\"/x\"\n" << 0x0403
        << 0x6001 << none << QStringList {};
    QTest::newRow("only in a comment") << "# 0403:6001, 403/6001\n" << 0x0403 << 0x6001 << none << QStringList {};
    // What the file runs for other devices is not what it does to this one.
    QTest::newRow("a program for another device")
        << "ATTRS{idVendor}==\"1a86\", ATTRS{idProduct}==\"7523\", MODE=\"0666\"\n"
           "SUBSYSTEM==\"block\", RUN+=\"/usr/bin/backup\"\n"
        << 0x1a86 << 0x7523 << access << QStringList {"MODE"};
    QTest::newRow("a service reached through jumps")
        << "ENV{PRODUCT}==\"1a86/7523/*\", GOTO=\"run\"\nGOTO=\"end\"\nLABEL=\"run\"\nSYMLINK+=\"braille\"\n"
           "TEST==\"/run/systemd/system\", GOTO=\"systemd\"\nGOTO=\"end\"\nLABEL=\"systemd\"\n"
           "ENV{SYSTEMD_WANTS}+=\"braille@.service\"\nLABEL=\"end\"\n"
        << 0x1a86 << 0x7523 << starts << QStringList {"braille@.service"};
    QTest::newRow("a program past a jump that is always taken")
        << "ENV{PRODUCT}==\"1a86/7523/*\", GOTO=\"run\"\nLABEL=\"run\"\nGROUP=\"dialout\"\nGOTO=\"end\"\n"
           "RUN+=\"/never\"\nLABEL=\"end\"\n"
        << 0x1a86 << 0x7523 << access << QStringList {"GROUP"};
    QTest::newRow("a rule over two lines")
        << "ATTRS{idVendor}==\"0403\", \\\n    ATTRS{idProduct}==\"6001\", ENV{FOO}=\"1\"\n" << 0x0403 << 0x6001
        << other << QStringList {"ENV{FOO}"};
}

// What a rules file does to a device with the ids its rules name: a file
// is said to hand it over only when a program or service is started on the
// way its rules take for such a device.
void TestAdapters::rulesNamingIds()
{
    QFETCH(QString, text);
    QFETCH(int, vendor);
    QFETCH(int, product);
    QFETCH(int, kind);
    QFETCH(QStringList, what);

    const std::optional<RulesUse> use = UsbBridges::ReadRules(text.toUtf8(), vendor, product);
    QCOMPARE(use.has_value(), kind >= 0);
    if (!use)
        return;
    QCOMPARE(int(use->kind), kind);
    QCOMPARE(use->what, what);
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
    QTRY_VERIFY(!dlg.IsLooking());
    QVERIFY(!dlg.PortlessArea()->isHidden());
    const QStringList shown = dlg.Portless()->text().split(QLatin1Char('\n'));
    QCOMPARE(shown.value(0), QStringLiteral("USB serial adapters without a serial port:"));
    QCOMPARE(shown.value(1), QStringLiteral("  ") + description);
    QVERIFY2(shown.value(2).startsWith(QStringLiteral("    no driver is bound to it")), qPrintable(shown.value(2)));
    // It stands whole between the COMs and the buttons.
    const QRect area = dlg.PortlessArea()->geometry();
    QVERIFY(area.bottom() < dlg.findChild<QPushButton *>(QStringLiteral("IDOK"))->geometry().top());
    QVERIFY(dlg.Portless()->heightForWidth(area.width()) <= area.height());
    QVERIFY(area.right() < dlg.width());

    // With the adapter's port there, nothing is said.
    NewTestbed();
    {
        CSetupCom open;
        QTRY_VERIFY(!open.IsLooking());
        QVERIFY(open.PortlessArea()->isHidden());
        // Plugged in while the dialog is open: it says so at once.
        QVERIFY(m_bed->Load(QStringLiteral("ch340-no-tty")));
        m_bed->Uevent(QStringLiteral("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-1/1-1:1.0"), "add");
        QTRY_VERIFY(!open.PortlessArea()->isHidden());
        QVERIFY(open.Portless()->text().contains(description));
    }
    NewTestbed();
    QVERIFY(m_bed->Load(QStringLiteral("ch340")));
    CSetupCom plain;
    QTRY_VERIFY(!plain.IsLooking());
    QVERIFY(plain.PortlessArea()->isHidden());
    const CliResult none = RunCli({QStringLiteral("--list-ports")}, 20000);
    QVERIFY(!none.out.contains("without a serial port"));
}

// However many adapters gave no port, the dialog stays on the screen with
// OK and Cancel on it: the text of the adapters scrolls, and has them all.
void TestAdapters::portlessListFitsScreen()
{
    QFile file(CTestbed::Description(QStringLiteral("ch340-no-tty")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray one = file.readAll();
    // Ten made the dialog taller than a screen of 1080 px; this many, than
    // any screen a test runs on.
    const int count = 30;
    for (int i = 1; i <= count; ++i) {
        QByteArray socket = one;
        socket.replace("1-1", "1-" + QByteArray::number(i)).replace("001/002", "001/" + QByteArray::number(100 + i));
        QVERIFY(m_bed->Add(socket));
    }

    CSetupCom dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    QTRY_VERIFY(!dlg.IsLooking());
    const QRect screen = dlg.screen()->availableGeometry();
    QVERIFY2(dlg.frameGeometry().height() <= screen.height(),
             qPrintable(QStringLiteral("%1 px tall on a screen of %2 px").arg(dlg.frameGeometry().height()).arg(screen.height())));
    const QRect ok = dlg.findChild<QPushButton *>(QStringLiteral("IDOK"))->geometry();
    QVERIFY(ok.bottom() < dlg.height());
    QVERIFY(dlg.PortlessArea()->geometry().bottom() < ok.top());
    QCOMPARE(dlg.Portless()->text().count(QStringLiteral(") at USB 1-")), count);
    QVERIFY(dlg.PortlessArea()->verticalScrollBar()->maximum() > 0);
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
    // The nodes the descriptions name (ttyUSB0, ...) are locked under their
    // names in the lock folder (LCK..ttyUSB0), whichever testbed they are
    // in. Where the suite could not have a lock folder of its own (a user
    // other than root), two runs of it at once (the release and the
    // sanitizer build, or two checkouts) would find each other's ports
    // busy: they take turns, for as long as the run lasts.
    if (!qEnvironmentVariableIsSet("PELAGOR_TEST_OWN_LOCKS")) {
        const int turn = ::open("/tmp/pelagor-adapters-suite.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (turn >= 0)
            ::flock(turn, LOCK_EX);
    }
    QApplication app(argc, argv);
    TestAdapters test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_adapters.moc"
