// COM numbers for the serial ports that are there: which port gets which
// number and keeps it until the owner forgets it, how a port is known from
// one plugging to the next (clones that share a serial number, and the
// ports of an adapter with several, too), the order of ports first seen
// together, the state file that keeps them (written in turn, only when
// something changed, its troubles said), and where a COM leads when a
// variable or a setting names its port. The same on ports that umockdev
// presents as the system would is in tests/adapters.

#include "pseudoterminal.h"
#include "testimage.h"

#include "core/appsettings.h"
#include "core/stopsignals.h"
#include "core/serial/comnumbering.h"
#include "core/serial/comports.h"
#include "core/serial/portnames.h"
#include "core/serial/serialports.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <memory>
#include <cstddef>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

// From now on this thread's flock() fails with ENOLCK, as it does on a file
// system that keeps no locks (an NFS mount without its lock daemon): the
// kernel answers for it (seccomp), the rest of the process is untouched.
bool ThreadWithoutLocks()
{
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_flock, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (ENOLCK & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program {static_cast<unsigned short>(std::size(filter)), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
           && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

PortListing Adapter(const QString &node, int vendor, int product, const QString &serial, const QString &byId,
                    const QString &socket, const QString &maker = QStringLiteral("FTDI"),
                    const QString &name = QStringLiteral("FT232R USB UART"), int interface = 0)
{
    PortListing port;
    port.device = node;
    port.vendorId = vendor;
    port.productId = product;
    port.serialNumber = serial;
    port.manufacturer = maker;
    port.product = name;
    port.interfaceNumber = interface;
    if (!byId.isEmpty())
        port.byId << QStringLiteral("/dev/serial/by-id/") + byId;
    if (!socket.isEmpty()) {
        port.byPath << QStringLiteral("/dev/serial/by-path/pci-0000:00:14.0-usb-0:%1:1.%2-port0").arg(socket).arg(interface);
        port.usbDevice = QStringLiteral("1-") + socket;
    }
    return port;
}

// One port of an FT2232H with the serial number FT2XYZAB, in a socket.
PortListing DualPort(const QString &node, const QString &socket, int interface, bool link = true)
{
    PortListing port = Adapter(node, 0x0403, 0x6010, QStringLiteral("FT2XYZAB"),
                               link ? QStringLiteral("usb-FTDI_Dual_RS232-HS_FT2XYZAB-if0%1-port0").arg(interface)
                                    : QString(),
                               socket, QStringLiteral("FTDI"), QStringLiteral("Dual RS232-HS"), interface);
    port.severalPorts = true;
    return port;
}

PortListing BuiltIn(const QString &node)
{
    PortListing port;
    port.device = node;
    return port;
}

// The ports the numbering cases are made of, by letter.
QMap<QString, PortListing> Ports()
{
    const QString ftdi = QStringLiteral("usb-FTDI_FT232R_USB_UART_%1-if00-port0");
    return {
        {QStringLiteral("S"), BuiltIn(QStringLiteral("/dev/ttyS0"))},
        {QStringLiteral("T"), BuiltIn(QStringLiteral("/dev/ttyS1"))},
        // An FT232R with a serial number, and the same one in another socket.
        {QStringLiteral("A"), Adapter(QStringLiteral("/dev/ttyUSB0"), 0x0403, 0x6001, QStringLiteral("A10K1B2C"),
                                      ftdi.arg(QStringLiteral("A10K1B2C")), QStringLiteral("2"))},
        {QStringLiteral("a"), Adapter(QStringLiteral("/dev/ttyUSB1"), 0x0403, 0x6001, QStringLiteral("A10K1B2C"),
                                      ftdi.arg(QStringLiteral("A10K1B2C")), QStringLiteral("3"))},
        {QStringLiteral("B"), Adapter(QStringLiteral("/dev/ttyUSB1"), 0x0403, 0x6001, QStringLiteral("B20X4Q9R"),
                                      ftdi.arg(QStringLiteral("B20X4Q9R")), QStringLiteral("3"))},
        // A CH340 without one, and the same one in another socket.
        {QStringLiteral("C"), Adapter(QStringLiteral("/dev/ttyUSB0"), 0x1a86, 0x7523, {},
                                      QStringLiteral("usb-1a86_USB_Serial-if00-port0"), QStringLiteral("1"),
                                      QStringLiteral("1a86"), QStringLiteral("USB Serial"))},
        {QStringLiteral("c"), Adapter(QStringLiteral("/dev/ttyUSB2"), 0x1a86, 0x7523, {},
                                      QStringLiteral("usb-1a86_USB_Serial-if00-port0"), QStringLiteral("4"),
                                      QStringLiteral("1a86"), QStringLiteral("USB Serial"))},
        {QStringLiteral("D"), Adapter(QStringLiteral("/dev/ttyUSB3"), 0x067b, 0x2303, {},
                                      QStringLiteral("usb-Prolific_USB-Serial_Controller-if00-port0"),
                                      QStringLiteral("10"), QStringLiteral("Prolific"),
                                      QStringLiteral("USB-Serial Controller"))},
        {QStringLiteral("E"), Adapter(QStringLiteral("/dev/ttyUSB4"), 0x10c4, 0xea60, QStringLiteral("0001"),
                                      QStringLiteral("usb-Silicon_Labs_CP2102_0001-if00-port0"), QStringLiteral("5"),
                                      QStringLiteral("Silicon Labs"), QStringLiteral("CP2102"))},
        // Two clones that share a serial number, where udev made no links.
        {QStringLiteral("X"), Adapter(QStringLiteral("/dev/ttyUSB5"), 0x0403, 0x6001, QStringLiteral("A50285BI"), {}, {})},
        {QStringLiteral("Y"), Adapter(QStringLiteral("/dev/ttyUSB6"), 0x0403, 0x6001, QStringLiteral("A50285BI"), {}, {})},
        // Two clones that share one in sockets 6 and 7: udev gives the by-id
        // link to the one that came last (P, Q), the other has none (p, q).
        {QStringLiteral("P"), Adapter(QStringLiteral("/dev/ttyUSB7"), 0x0403, 0x6001, QStringLiteral("A9CL0NE1"),
                                      ftdi.arg(QStringLiteral("A9CL0NE1")), QStringLiteral("6"))},
        {QStringLiteral("p"), Adapter(QStringLiteral("/dev/ttyUSB7"), 0x0403, 0x6001, QStringLiteral("A9CL0NE1"), {},
                                      QStringLiteral("6"))},
        {QStringLiteral("Q"), Adapter(QStringLiteral("/dev/ttyUSB8"), 0x0403, 0x6001, QStringLiteral("A9CL0NE1"),
                                      ftdi.arg(QStringLiteral("A9CL0NE1")), QStringLiteral("7"))},
        {QStringLiteral("q"), Adapter(QStringLiteral("/dev/ttyUSB8"), 0x0403, 0x6001, QStringLiteral("A9CL0NE1"), {},
                                      QStringLiteral("7"))},
        // The two ports of an FT2232H in socket 8, the same in socket 9, and
        // a clone of it in socket 11 (udev's links went to the clone).
        {QStringLiteral("M"), DualPort(QStringLiteral("/dev/ttyUSB10"), QStringLiteral("8"), 0)},
        {QStringLiteral("N"), DualPort(QStringLiteral("/dev/ttyUSB11"), QStringLiteral("8"), 1)},
        {QStringLiteral("m"), DualPort(QStringLiteral("/dev/ttyUSB10"), QStringLiteral("9"), 0)},
        {QStringLiteral("n"), DualPort(QStringLiteral("/dev/ttyUSB11"), QStringLiteral("9"), 1)},
        {QStringLiteral("U"), DualPort(QStringLiteral("/dev/ttyUSB10"), QStringLiteral("8"), 0, false)},
        {QStringLiteral("V"), DualPort(QStringLiteral("/dev/ttyUSB11"), QStringLiteral("8"), 1, false)},
        {QStringLiteral("W"), DualPort(QStringLiteral("/dev/ttyUSB12"), QStringLiteral("11"), 0)},
        {QStringLiteral("Z"), DualPort(QStringLiteral("/dev/ttyUSB13"), QStringLiteral("11"), 1)},
    };
}

// The letter of the port that an identity names: the port as it is, or as
// it is known once its serial number is found shared.
QString LetterOf(const QMap<QString, PortListing> &all, const QString &identity)
{
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        PortListing shared = it.value();
        shared.sharedSerial = true;
        if (it->Identity() == identity || shared.Identity() == identity)
            return it.key();
    }
    return QStringLiteral("?");
}

// What the numbering holds, as a numbering step shows it.
QString Holders(const CComNumbering &numbering, const std::array<int, CComNumbering::kCount> &holder,
                const QList<PortListing> &present, const QMap<QString, PortListing> &all)
{
    QStringList got;
    for (unsigned com = 0; com < CComNumbering::kCount; ++com) {
        if (holder[com] >= 0) {
            PortListing plain = present.at(holder[com]);
            plain.sharedSerial = false;
            got << all.key(plain);
        }
        else if (!numbering.At(com).IsFree())
            got << QStringLiteral("(%1)").arg(LetterOf(all, numbering.At(com).identity));
        else
            got << QStringLiteral("-");
    }
    return got.join(QLatin1Char(' '));
}

QList<PortListing> Present(const QMap<QString, PortListing> &all, const QString &letters)
{
    QList<PortListing> present;
    for (const QString &letter : letters.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        present << all.value(letter);
    SerialPorts::Order(present);
    return present;
}

// The holders of COM1..COM4 that a lookup found: letters, "-" for none.
QString Looked(const ComMap &map, const QMap<QString, PortListing> &all)
{
    QStringList got;
    for (const ComTarget &com : map.coms)
        got << (com.port ? LetterOf(all, com.port->Identity()) : QStringLiteral("-"));
    return got.join(QLatin1Char(' '));
}

} // namespace

class TestComPorts : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void numbering_data();
    void numbering();
    void stateTidiedUp_data();
    void stateTidiedUp();
    void earlierStateRead_data();
    void earlierStateRead();
    void halfMadePort();
    void lookupWritesOnlyChanges();
    void forgetNumbers_data();
    void forgetNumbers();
    void namedPortNotNumbered_data();
    void namedPortNotNumbered();
    void storeThatCannotBeKept_data();
    void storeThatCannotBeKept();
    void lookupsAtOnce();
    void stateKeptWhole_data();
    void stateKeptWhole();
    void turnOnTheFolder_data();
    void turnOnTheFolder();
    void identity_data();
    void identity();
    void order();
    void variableAndSetting();
    void nowhereReason();
    void serialLinks();
};

void TestComPorts::init()
{
    for (unsigned i = 0; i < 4; ++i)
        qunsetenv(QStringLiteral("PELAGOR_COM%1").arg(i + 1).toLatin1().constData());
    QSettings settings(AppSettings::kOrganisation, AppSettings::kApplication);
    settings.clear();
}

void TestComPorts::numbering_data()
{
    // Each step: the COMs the owner forgets first ("-2 -4"), the ports there
    // ("A C S"), then after "|" the COMs a setting names a port for ("1"),
    // and the expected holders of COM1..COM4 after it: a letter for a port
    // there, "(A)" for an unplugged port that keeps the number, "-" for a
    // free one.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("seen together: built-in first, then adapters by socket")
        << QStringList {"A D C T S"} << QStringList {"S T C A"};
    QTest::newRow("socket 10 comes after socket 2")
        << QStringList {"D A"} << QStringList {"A D - -"};
    QTest::newRow("a number stays with its port while it is unplugged")
        << QStringList {"A", "", "B", "A B"} << QStringList {"A - - -", "(A) - - -", "(A) B - -", "A B - -"};
    QTest::newRow("an adapter with a serial number keeps it in another socket")
        << QStringList {"A B", "a"} << QStringList {"A B - -", "a (B) - -"};
    QTest::newRow("one without is known by its socket")
        << QStringList {"C", "c", "C"} << QStringList {"C - - -", "(C) c - -", "C (c) - -"};
    // However long the holders have been gone.
    QTest::newRow("all four held: a new port gets none")
        << QStringList {"A", "B", "C", "D", "E", "E S"}
        << QStringList {"A - - -", "(A) B - -", "(A) (B) C -", "(A) (B) (C) D", "(A) (B) (C) (D)",
                        "(A) (B) (C) (D)"};
    QTest::newRow("all four there: a fifth gets none, even when one goes")
        << QStringList {"A B C D", "A B C D E", "A B C E", "A B C E", "A B C D E"}
        << QStringList {"C A B D", "C A B D", "C A B (D)", "C A B (D)", "C A B D"};
    QTest::newRow("a number forgotten goes to the port that waits")
        << QStringList {"A B C D", "A C D E", "-3 A C D E", "A B C D E"}
        << QStringList {"C A B D", "C A (B) D", "C A E D", "C A E D"};
    QTest::newRow("forgotten, its port is numbered anew when it comes back")
        << QStringList {"A B", "A", "-2 A", "B A"} << QStringList {"A B - -", "A (B) - -", "A - - -", "A B - -"};
    // Nothing tells two clones apart that udev made no links for.
    QTest::newRow("clones without links share one number")
        << QStringList {"X Y", "Y", "X"} << QStringList {"X Y - -", "Y - - -", "X - - -"};
    // A clone known by the by-id link is not moved by the link: once the
    // serial number is seen twice, each is known by its socket.
    QTest::newRow("clone plugged in beside the first")
        << QStringList {"P", "p Q", "Q", "P", "p Q"}
        << QStringList {"P - - -", "p Q - -", "(P) Q - -", "P (Q) - -", "p Q - -"};
    QTest::newRow("clones plugged in the other order")
        << QStringList {"Q", "P q", "P", "p Q"} << QStringList {"Q - - -", "q P - -", "(Q) P - -", "Q p - -"};
    // One serial number on two ttys of one USB device: one adapter's ports,
    // each known by its interface, in whatever socket.
    QTest::newRow("the ports of an adapter with several")
        << QStringList {"M N", "", "m n"} << QStringList {"M N - -", "(M) (N) - -", "m n - -"};
    QTest::newRow("the ports of an adapter with several, without links")
        << QStringList {"U V", "U"} << QStringList {"U V - -", "U (V) - -"};
    QTest::newRow("clones of an adapter with several")
        << QStringList {"M N", "U V W Z", "W Z"} << QStringList {"M N - -", "U V W Z", "(M) (N) W Z"};
    QTest::newRow("a setting's COM is given to no port")
        << QStringList {"A | 1", "A B | 1 3"} << QStringList {"- A - -", "- A - B"};
    QTest::newRow("a setting takes a COM from the port that had it")
        << QStringList {"A B", "A B | 1", "A B"} << QStringList {"A B - -", "- B A -", "- B A -"};
}

void TestComPorts::numbering()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    const QMap<QString, PortListing> all = Ports();

    CComNumbering numbering;
    for (qsizetype step = 0; step < steps.size(); ++step) {
        QString text = steps.at(step);
        while (text.startsWith(QLatin1Char('-'))) {
            numbering.Forget(text.mid(1, 1).toUInt() - 1);
            text = text.section(QLatin1Char(' '), 1);
        }
        const QStringList parts = text.split(QLatin1Char('|'));
        QList<PortListing> present = Present(all, parts.first());
        std::array<bool, CComNumbering::kCount> pinned {};
        if (parts.size() > 1) {
            for (const QString &com : parts.at(1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                pinned[static_cast<std::size_t>(com.toInt() - 1)] = true;
        }
        const std::array<int, CComNumbering::kCount> holder = numbering.Assign(present, pinned);
        for (unsigned com = 0; com < CComNumbering::kCount; ++com) {
            // A port there holds its number under the identity it has now.
            if (holder[com] >= 0)
                QCOMPARE(numbering.At(com).identity, present.at(holder[com]).Identity());
        }
        const QString got = Holders(numbering, holder, present, all);
        QVERIFY2(got == expected.at(step), qPrintable(QStringLiteral("step %1: %2").arg(step + 1).arg(got)));

        // The state file gives back what the numbering holds.
        CComNumbering reread;
        reread.Parse(numbering.Serialize());
        QVERIFY(reread == numbering);
    }
    // An adapter's own ports share its serial number, and are no clones.
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    QCOMPARE(numbering.SharedSerials().isEmpty(), !tag.startsWith(QLatin1String("clone")));
}

void TestComPorts::identity_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("identity");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("how");

    QTest::newRow("adapter with a serial number")
        << "A" << "by-id:usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0" << "FT232R USB UART, FTDI, ttyUSB0"
        << "by its serial number";
    QTest::newRow("the same in another socket")
        << "a" << "by-id:usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0" << "FT232R USB UART, FTDI, ttyUSB1"
        << "by its serial number";
    QTest::newRow("adapter without one")
        << "C" << "by-path:pci-0000:00:14.0-usb-0:1:1.0-port0" << "USB Serial, ttyUSB0"
        << "by the socket it is plugged into";
    QTest::newRow("serial number but no link") << "X" << "usb:0403:6001:A50285BI:if00" << "FT232R USB UART, FTDI, ttyUSB5"
                                               << "by its serial number";
    QTest::newRow("built-in") << "S" << "node:/dev/ttyS0" << "built-in serial port, ttyS0" << "by its node";
    QTest::newRow("clone whose serial number is shared")
        << "P!" << "by-path:pci-0000:00:14.0-usb-0:6:1.0-port0" << "FT232R USB UART, FTDI, ttyUSB7"
        << "by the socket it is plugged into, as another adapter has its serial number";
    QTest::newRow("second port of an adapter with two")
        << "N" << "by-id:usb-FTDI_Dual_RS232-HS_FT2XYZAB-if01-port0" << "Dual RS232-HS, FTDI, interface 1, ttyUSB11"
        << "by its serial number";
    QTest::newRow("the same where udev made no link")
        << "V" << "usb:0403:6010:FT2XYZAB:if01" << "Dual RS232-HS, FTDI, interface 1, ttyUSB11"
        << "by its serial number";
}

void TestComPorts::identity()
{
    QFETCH(QString, letter);
    QFETCH(QString, identity);
    QFETCH(QString, description);
    QFETCH(QString, how);
    // "!": with its serial number known to be shared.
    PortListing port = Ports().value(letter.left(1));
    port.sharedSerial = letter.endsWith(QLatin1Char('!'));
    QCOMPARE(port.Identity(), identity);
    QCOMPARE(port.Description(), description);
    QCOMPARE(port.IdentityText(), how);
}

void TestComPorts::order()
{
    // An adapter that says nothing of itself but its ids, and one that udev
    // made no link for: ordered by node after those in sockets.
    PortListing bare = Adapter(QStringLiteral("/dev/ttyACM10"), 0x2e8a, 0x000a, {}, {}, {}, {}, {});
    PortListing acm2 = Adapter(QStringLiteral("/dev/ttyACM2"), 0x2e8a, 0x000a, {}, {}, {}, {}, {});
    QCOMPARE(bare.Description(), QStringLiteral("USB serial adapter 2e8a:000a, ttyACM10"));
    QList<PortListing> ports {bare, Ports().value(QStringLiteral("D")), BuiltIn(QStringLiteral("/dev/ttyS10")), acm2,
                              BuiltIn(QStringLiteral("/dev/ttyS2")), Ports().value(QStringLiteral("A"))};
    SerialPorts::Order(ports);
    QStringList nodes;
    for (const PortListing &port : ports)
        nodes << port.device;
    QCOMPARE(nodes, (QStringList {"/dev/ttyS2", "/dev/ttyS10", "/dev/ttyUSB0", "/dev/ttyUSB3", "/dev/ttyACM2",
                                  "/dev/ttyACM10"}));
}

// The variable wins over the setting, for its own COM only; an empty
// variable counts as unset. Either names its port as it is, a bare name
// being a node under /dev.
void TestComPorts::variableAndSetting()
{
    CPty pty;
    QVERIFY(pty.ok());
    {
        QSettings settings(AppSettings::kOrganisation, AppSettings::kApplication);
        settings.setValue(QStringLiteral("Ports/COM2"), QStringLiteral("pelagor-no-such-tty"));
        settings.setValue(QStringLiteral("Ports/COM3"), pty.Path());
        settings.sync();
        QVERIFY(settings.fileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    }
    qputenv("PELAGOR_COM2", "/dev/null");
    qputenv("PELAGOR_COM4", "");
    ComTarget com2 = ComPorts::Resolve().coms.at(1);
    QCOMPARE(com2.source, ComTarget::Source::Variable);
    QCOMPARE(com2.origin, QStringLiteral("PELAGOR_COM2"));
    QCOMPARE(com2.Path(), QStringLiteral("/dev/null"));
    QVERIFY(com2.exists);
    QCOMPARE(com2.Description(), QStringLiteral("/dev/null, set by PELAGOR_COM2"));
    QCOMPARE(com2.SourceText(), QStringLiteral("set by PELAGOR_COM2"));
    QCOMPARE(com2.SourceKey(), QStringLiteral("variable"));

    const ComTarget com3 = ComPorts::Resolve().coms.at(2);
    QCOMPARE(com3.source, ComTarget::Source::Setting);
    QCOMPARE(com3.origin, QStringLiteral("Ports/COM3"));
    QCOMPARE(com3.Path(), pty.Path());
    QCOMPARE(com3.Description(), pty.Path() + QStringLiteral(", set in the settings"));
    QCOMPARE(com3.SourceText(), QStringLiteral("set in the settings, Ports/COM3"));

    qunsetenv("PELAGOR_COM2");
    com2 = ComPorts::Resolve().coms.at(1);
    QCOMPARE(com2.source, ComTarget::Source::Setting);
    QCOMPARE(com2.Path(), QStringLiteral("/dev/pelagor-no-such-tty"));
    QVERIFY(!com2.exists);
    QCOMPARE(com2.Description(), QStringLiteral("pelagor-no-such-tty, set in the settings, not there"));

    // Whatever the machine has, the empty variable leaves COM4 to the numbering.
    const ComMap map = ComPorts::Resolve();
    QVERIFY(map.coms.at(3).source != ComTarget::Source::Variable);
    // Past COM4 there is nothing to look up.
    QCOMPARE(map.coms.size(), qsizetype(ComPorts::kCount));
}

// A COM that leads nowhere says which ones do, or how to make one.
void TestComPorts::nowhereReason()
{
    ComTarget adapter;
    adapter.index = 0;
    adapter.source = ComTarget::Source::Adapter;
    adapter.port = Ports().value(QStringLiteral("A"));
    adapter.target = adapter.port->device;
    adapter.exists = true;
    ComTarget kept;
    kept.index = 1;
    kept.origin = Ports().value(QStringLiteral("B")).Identity();
    kept.keptFor = QStringLiteral("FT232R USB UART, FTDI");
    ComTarget missing;
    missing.index = 2;
    missing.source = ComTarget::Source::Setting;
    missing.origin = QStringLiteral("Ports/COM3");
    missing.target = QStringLiteral("/dev/ttyUSB9");
    ComTarget none;
    none.index = 3;

    QCOMPARE(ComPorts::NowhereReason(kept, {adapter, kept, missing, none}),
             QStringLiteral("leads to no port now (it is kept for FT232R USB UART, FTDI, which is not plugged in); "
                            "the COM numbers that do: COM1 (FT232R USB UART, FTDI, ttyUSB0)"));
    QCOMPARE(ComPorts::NowhereReason(none, {none, kept, missing}),
             QStringLiteral("leads to no port now; no COM number does: plug in a serial adapter, or name a port "
                            "with PELAGOR_COM4 or the setting Ports/COM4"));
    ComTarget outside;
    outside.index = 4294967295u;
    QCOMPARE(ComPorts::NowhereReason(outside, {adapter}), QStringLiteral("is not one of COM1 to COM4"));
}

// udev's by-id and by-path folders hold links to the nodes; only links that
// lead to a node name it.
void TestComPorts::serialLinks()
{
    CPty first;
    CPty second;
    QVERIFY(first.ok() && second.ok());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const auto link = [&dir](const QString &target, const QString &name) {
        return QFile::link(target, dir.filePath(name));
    };
    QVERIFY(link(first.Path(), QStringLiteral("usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0")));
    QVERIFY(link(first.Path(), QStringLiteral("usb-1a86_USB_Serial-if00-port0")));
    QVERIFY(link(second.Path(), QStringLiteral("usb-Prolific_USB-Serial_Controller-if00-port0")));
    // Through a second link, as udev never makes but a user might.
    QVERIFY(link(dir.filePath(QStringLiteral("usb-1a86_USB_Serial-if00-port0")), QStringLiteral("chained")));
    QVERIFY(link(QStringLiteral("/dev/pelagor-no-such-tty"), QStringLiteral("dangling")));
    QFile plain(dir.filePath(QStringLiteral("plain-file")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    const QMap<QString, QStringList> links = SerialPorts::Links(dir.path());
    QStringList nodes {first.Path(), second.Path()};
    nodes.sort();
    QCOMPARE(links.keys(), nodes);
    QCOMPARE(links.value(first.Path()),
             (QStringList {dir.filePath(QStringLiteral("chained")),
                           dir.filePath(QStringLiteral("usb-1a86_USB_Serial-if00-port0")),
                           dir.filePath(QStringLiteral("usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0"))}));
    QCOMPARE(links.value(second.Path()),
             QStringList {dir.filePath(QStringLiteral("usb-Prolific_USB-Serial_Controller-if00-port0"))});
    QVERIFY(SerialPorts::Links(dir.filePath(QStringLiteral("no-such-folder"))).isEmpty());
}

void TestComPorts::stateTidiedUp_data()
{
    // A state file as a hand edit may leave it, and who holds COM1..COM4
    // after a lookup with the ports there.
    QTest::addColumn<QByteArray>("state");
    QTest::addColumn<QString>("present");
    QTest::addColumn<QString>("expected");

    const QByteArray a = "by-id:usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0";
    const QByteArray b = "by-id:usb-FTDI_FT232R_USB_UART_B20X4Q9R-if00-port0";
    QTest::newRow("one port under two numbers keeps the lower")
        << QByteArray("COM3\t" + a + "\t\tA\nCOM1\t" + a + "\t\tA\n") << "A" << "A - - -";
    QTest::newRow("the duplicate goes even while the port is away")
        << QByteArray("COM2\t" + a + "\nCOM4\t" + a + "\n") << "B" << "B (A) - -";
    QTest::newRow("lines that make no sense are passed over")
        << QByteArray("pelagor-com-numbers\t2\nCOM0\tx\nCOM9\ty\nCOMx\tz\nCOM1\nCOM2\t\t-\n\x01\x02\n"
                      "shared\nCOM3\t" + b + "\n")
        << "A" << "A - (B) -";
}

// What is kept for ever in a state that went wrong is put right by the
// next lookup.
void TestComPorts::stateTidiedUp()
{
    QFETCH(QByteArray, state);
    QFETCH(QString, present);
    QFETCH(QString, expected);
    const QMap<QString, PortListing> all = Ports();
    CComNumbering numbering;
    numbering.Parse(state);
    QList<PortListing> ports = Present(all, present);
    const std::array<int, CComNumbering::kCount> holder = numbering.Assign(ports, {});
    QCOMPARE(Holders(numbering, holder, ports, all), expected);
}

void TestComPorts::earlierStateRead_data()
{
    QTest::addColumn<QByteArray>("state");
    const QByteArray id = "by-id:usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0";
    const QByteArray socket = "pci-0000:00:14.0-usb-0:6:1.0-port0";
    QTest::newRow("this release's") << QByteArray("pelagor-com-numbers\t2\nCOM2\t" + id + "\t" + socket
                                                  + "\tFT232R USB UART, FTDI\n");
    // Which also kept when each port was last seen.
    QTest::newRow("an earlier release's, the port away")
        << QByteArray("pelagor-com-numbers\t1\nCOM2\t" + id + "\t2026-11-30T08:15:00Z\t" + socket
                      + "\tFT232R USB UART, FTDI\n");
    QTest::newRow("an earlier release's, the port there")
        << QByteArray("pelagor-com-numbers\t1\nCOM2\t" + id + "\t-\t" + socket + "\tFT232R USB UART, FTDI\n");
}

// A state file that an earlier release wrote keeps its numbers, sockets and
// labels: an upgrade of the program moves no COM and names no port wrong.
void TestComPorts::earlierStateRead()
{
    QFETCH(QByteArray, state);
    CComNumbering numbering;
    numbering.Parse(state);
    QCOMPARE(numbering.At(0), CComNumbering::Slot {});
    const CComNumbering::Slot expected {QStringLiteral("by-id:usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0"),
                                        QStringLiteral("FT232R USB UART, FTDI"),
                                        QStringLiteral("pci-0000:00:14.0-usb-0:6:1.0-port0")};
    QCOMPARE(numbering.At(1), expected);
}

// A USB tty that udev has not given its ids yet (plugged in through a hub
// with another) is shown, but nothing is kept for it: the next lookup,
// once udev is done, numbers the adapter it really is.
void TestComPorts::halfMadePort()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString store = dir.filePath(QStringLiteral("com-numbers"));
    const QMap<QString, PortListing> all = Ports();
    PortListing half;
    half.device = QStringLiteral("/dev/ttyUSB1");
    half.complete = false;
    ComMap map = ComPorts::Resolve({all.value(QStringLiteral("A")), half}, store);
    QCOMPARE(map.numbers, (QList<int> {0, -1}));
    QCOMPARE(map.ComOf(1), -1);
    QVERIFY(!ReadFile(store).contains("ttyUSB1"));

    map = ComPorts::Resolve({all.value(QStringLiteral("A")), all.value(QStringLiteral("B"))}, store);
    QCOMPARE(Looked(map, all), QStringLiteral("A B - -"));
    QVERIFY(map.warnings.isEmpty());
}

// A lookup that finds what the last one found leaves the state file alone,
// also when a port is pulled; one that finds a port in another socket
// writes it anew.
void TestComPorts::lookupWritesOnlyChanges()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString store = dir.filePath(QStringLiteral("state/pelagor/com-numbers"));
    const QMap<QString, PortListing> all = Ports();
    const QList<PortListing> both {all.value(QStringLiteral("A")), all.value(QStringLiteral("B"))};
    QCOMPARE(Looked(ComPorts::Resolve(both, store), all), QStringLiteral("A B - -"));
    QVERIFY(QFileInfo(store).isFile());
    QCOMPARE(QFileInfo(store).permissions() & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions {});

    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(store).constData(), &before), 0);
    QTest::qSleep(20);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(Looked(ComPorts::Resolve(both, store), all), QStringLiteral("A B - -"));
    QCOMPARE(Looked(ComPorts::Resolve({all.value(QStringLiteral("A"))}, store), all), QStringLiteral("A - - -"));
    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(store).constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    QCOMPARE(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);

    // A in another socket: that is news, and is written.
    QCOMPARE(Looked(ComPorts::Resolve({all.value(QStringLiteral("a"))}, store), all), QStringLiteral("A - - -"));
    QCOMPARE(::stat(QFile::encodeName(store).constData(), &after), 0);
    QVERIFY(after.st_ino != before.st_ino);
    CComNumbering kept;
    kept.Parse(ReadFile(store));
    QCOMPARE(kept.At(0).socket, all.value(QStringLiteral("a")).Socket());
    QCOMPARE(kept.At(1).label, QStringLiteral("FT232R USB UART, FTDI"));
}

void TestComPorts::forgetNumbers_data()
{
    // The ports there at first, then when the owner forgets: what to
    // forget ("2", "unplugged"), what is said, whether a number stays, and
    // the holders of COM1..COM4 after it.
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("present");
    QTest::addColumn<QString>("forget");
    QTest::addColumn<QStringList>("said");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("after");

    QTest::newRow("a port that is not plugged in")
        << "A B" << "A" << "2" << QStringList {"COM2 is free again; it was kept for FT232R USB UART, FTDI"} << false
        << "A - - -";
    QTest::newRow("a port that is plugged in stays")
        << "A B" << "A" << "1"
        << QStringList {"COM1 stays: its port (FT232R USB UART, FTDI, ttyUSB0) is plugged in; unplug it to forget "
                        "its number"}
        << true << "A - - -";
    QTest::newRow("a number held by no port") << "A" << "A" << "3" << QStringList {"COM3 is kept for no port"}
                                               << false << "A - - -";
    // COM1 C, COM2 A, COM3 B, COM4 D: the port that waited takes COM1.
    QTest::newRow("all that are unplugged, and one that waited takes one")
        << "A B C D" << "A E" << "unplugged"
        << QStringList {"COM1 is free again; it was kept for USB Serial",
                        "COM3 is free again; it was kept for FT232R USB UART, FTDI",
                        "COM4 is free again; it was kept for USB-Serial Controller, Prolific"}
        << false << "E A - -";
    QTest::newRow("none unplugged") << "A B" << "A B" << "unplugged"
                                    << QStringList {"no COM number is kept for a port that is not plugged in"}
                                    << false << "A B - -";
}

// The owner frees a number, for a port that is not plugged in: the port
// that waited for one takes it at once, and the state file keeps it.
void TestComPorts::forgetNumbers()
{
    QFETCH(QString, before);
    QFETCH(QString, present);
    QFETCH(QString, forget);
    QFETCH(QStringList, said);
    QFETCH(bool, refused);
    QFETCH(QString, after);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString store = dir.filePath(QStringLiteral("com-numbers"));
    const QMap<QString, PortListing> all = Ports();
    ComPorts::Resolve(Present(all, before), store);
    const ComMap looked = ComPorts::Resolve(Present(all, present), store);
    if (present.contains(QLatin1Char('E')))
        QCOMPARE(looked.Waiting(), QStringList {QStringLiteral("CP2102, Silicon Labs, ttyUSB4")});
    else
        QVERIFY(looked.Waiting().isEmpty());

    ComForgetting ask;
    ask.unplugged = forget == QLatin1String("unplugged");
    if (!ask.unplugged)
        ask.coms << forget.toUInt() - 1;
    const ComMap map = ComPorts::Forget(ask, Present(all, present), store);
    QCOMPARE(ask.said, said);
    QCOMPARE(ask.refused, refused);
    QCOMPARE(Looked(map, all), after);
    QVERIFY(map.Waiting().isEmpty());
    QCOMPARE(Looked(ComPorts::Resolve(Present(all, present), store), all), after);
}

void TestComPorts::namedPortNotNumbered_data()
{
    QTest::addColumn<bool>("variable");
    QTest::newRow("by its variable") << true;
    QTest::newRow("by its setting") << false;
}

// A port that a variable or a setting makes COM3 lead to is reached by
// COM3 alone: the number it holds leads nowhere meanwhile (and goes to no
// other port), and a port seen for the first time gets none.
void TestComPorts::namedPortNotNumbered()
{
    QFETCH(bool, variable);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString store = dir.filePath(QStringLiteral("com-numbers"));
    const QMap<QString, PortListing> all = Ports();
    const QList<PortListing> ports = Present(all, QStringLiteral("A B"));
    ComPorts::Resolve(ports, store);
    const auto name = [variable](const QString &node) {
        if (variable) {
            qputenv("PELAGOR_COM3", QFile::encodeName(node));
            return;
        }
        QSettings settings(AppSettings::kOrganisation, AppSettings::kApplication);
        settings.setValue(QStringLiteral("Ports/COM3"), node);
        settings.sync();
    };
    name(all.value(QStringLiteral("B")).device);
    ComMap map = ComPorts::Resolve(ports, store);
    QCOMPARE(Looked(map, all), QStringLiteral("A - B -"));
    QCOMPARE(map.coms.at(1).source, ComTarget::Source::Nothing);
    QCOMPARE(map.coms.at(1).Description(), QStringLiteral("FT232R USB UART, FTDI, which COM3 leads to now"));
    QCOMPARE(ComPorts::NowhereReason(map.coms.at(1), map.coms),
             QStringLiteral("leads to no port now: the port it is kept for, FT232R USB UART, FTDI, is reached as COM3 now"));
    QCOMPARE(map.ComOf(map.ports.indexOf(all.value(QStringLiteral("B")))), 2);
    QVERIFY(map.Waiting().isEmpty());

    // Named before it was ever numbered.
    QVERIFY(QFile::remove(store));
    map = ComPorts::Resolve(ports, store);
    QCOMPARE(map.numbers.at(map.ports.indexOf(all.value(QStringLiteral("B")))), -1);
    QCOMPARE(Looked(map, all), QStringLiteral("A - B -"));
    QVERIFY(!ReadFile(store).contains("B20X4Q9R"));
}

void TestComPorts::storeThatCannotBeKept_data()
{
    // How the place of the state file is spoilt, where even root cannot
    // write it, and the reason the warning gives.
    QTest::addColumn<QString>("spoil");
    QTest::addColumn<QString>("reason");
    QTest::newRow("its folder's place taken by a file") << "folder-is-file" << "Not a directory";
    QTest::newRow("a folder in its place") << "file-is-folder" << "is a directory";
    QTest::newRow("a FIFO in its place") << "fifo" << "not a regular file";
}

// Numbers that cannot be kept still work for the run, and the lookup says
// that they cannot be kept, with the reason; a FIFO is never waited on.
void TestComPorts::storeThatCannotBeKept()
{
    QFETCH(QString, spoil);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString store = dir.filePath(QStringLiteral("pelagor/com-numbers"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pelagor")));
    if (spoil == QLatin1String("folder-is-file")) {
        QVERIFY(WriteFile(dir.filePath(QStringLiteral("state")), "a file"));
        store = dir.filePath(QStringLiteral("state/pelagor/com-numbers"));
    } else if (spoil == QLatin1String("file-is-folder")) {
        QVERIFY(QDir().mkpath(store));
    } else {
        QCOMPARE(::mkfifo(QFile::encodeName(store).constData(), 0600), 0);
    }
    const QMap<QString, PortListing> all = Ports();
    QElapsedTimer clock;
    clock.start();
    const ComMap map = ComPorts::Resolve({all.value(QStringLiteral("A"))}, store);
    QVERIFY(clock.elapsed() < 1500);
    QCOMPARE(Looked(map, all), QStringLiteral("A - - -"));
    QVERIFY(!map.numbersKept);
    QCOMPARE(map.warnings.size(), 1);
    const QString warning = map.warnings.first();
    QVERIFY2(warning.startsWith(QStringLiteral("the COM numbers cannot be kept (")) && warning.contains(reason)
                 && warning.endsWith(QStringLiteral("); they hold for this run only")),
             qPrintable(warning));
    // Nothing was put in the way of the next lookup either.
    QVERIFY(!QFileInfo(store).isFile());
    QVERIFY(QDir(QFileInfo(store).absolutePath()).entryList(QDir::Files).isEmpty());
}

// Two programs looking at once (the wizard's dialog on a plug event, a
// script's pelagor-cli), each seeing one new adapter: neither writes over
// the other's new number.
void TestComPorts::lookupsAtOnce()
{
    const QMap<QString, PortListing> all = Ports();
    for (int attempt = 0; attempt < 20; ++attempt) {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString store = dir.filePath(QStringLiteral("com-numbers"));
        ComPorts::Resolve({all.value(QStringLiteral("A"))}, store);
        QThread *first = QThread::create([&] {
            ComPorts::Resolve(Present(all, QStringLiteral("A B")), store);
        });
        QThread *second = QThread::create([&] {
            ComPorts::Resolve(Present(all, QStringLiteral("A C")), store);
        });
        first->start();
        second->start();
        QVERIFY(first->wait(10000) && second->wait(10000));
        delete first;
        delete second;
        CComNumbering kept;
        kept.Parse(ReadFile(store));
        QStringList held;
        for (unsigned com = 0; com < CComNumbering::kCount; ++com)
            held << (kept.At(com).IsFree() ? QStringLiteral("-") : LetterOf(all, kept.At(com).identity));
        held.sort();
        QVERIFY2(held.join(QLatin1Char(' ')) == QLatin1String("- A B C"),
                 qPrintable(QStringLiteral("attempt %1: %2").arg(attempt + 1).arg(held.join(QLatin1Char(' ')))));
    }
}

void TestComPorts::stateKeptWhole_data()
{
    QTest::addColumn<QString>("spoil");
    QTest::newRow("a writer killed before its rename") << "leftover";
    QTest::newRow("larger than any file of numbers") << "large";
}

// A writer killed while its new file waited on the disk leaves it behind:
// the next lookup, in its turn, removes it (and nothing else). A state file
// too large to read whole is neither read in part nor replaced: the
// numbers hold for this run, and the warning names the file.
void TestComPorts::stateKeptWhole()
{
    QFETCH(QString, spoil);
    const QMap<QString, PortListing> all = Ports();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString store = dir.filePath(QStringLiteral("com-numbers"));
    ComPorts::Resolve(Present(all, QStringLiteral("A B")), store);
    QByteArray state = ReadFile(store);
    QVERIFY(state.contains("A10K1B2C"));
    if (spoil == QLatin1String("leftover")) {
        QVERIFY(WriteFile(dir.filePath(QStringLiteral("com-numbers.Xq3Zr9")), state.left(10)));
        QVERIFY(WriteFile(dir.filePath(QStringLiteral("com-numbers.notes")), "the owner's own"));
    } else {
        // Lines that make no sense are passed over; the numbers come first.
        state += QByteArray(300 * 1024, '#') + '\n';
        QVERIFY(WriteFile(store, state));
    }

    const ComMap map = ComPorts::Resolve(Present(all, QStringLiteral("B")), store);
    QStringList left = QDir(dir.path()).entryList(QDir::Files, QDir::Name);
    if (spoil == QLatin1String("leftover")) {
        QCOMPARE(left, QStringList({QStringLiteral("com-numbers"), QStringLiteral("com-numbers.notes")}));
        QVERIFY(map.numbersKept);
        QCOMPARE(Looked(map, all), QStringLiteral("- B - -"));
        return;
    }
    QCOMPARE(ReadFile(store), state);
    QVERIFY(!map.numbersKept);
    QCOMPARE(map.warnings.size(), 1);
    QVERIFY2(map.warnings.first().contains(store + QStringLiteral(": larger than 256 KiB"))
                 && map.warnings.first().endsWith(QStringLiteral("they hold for this run only")),
             qPrintable(map.warnings.first()));
    // Numbered for this run as if nothing were kept.
    QCOMPARE(Looked(map, all), QStringLiteral("B - - -"));
}

void TestComPorts::turnOnTheFolder_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("warning"); // what the first lookup's warning holds
    QTest::addColumn<int>("atLeastMs");
    QTest::addColumn<int>("atMostMs");

    QTest::newRow("held by another program") << "held" << false << "another program has held it" << 1900 << 4000;
    QTest::newRow("a stop signal while another holds it") << "stopped" << false << "the program was stopped" << 0
                                                          << 1000;
    QTest::newRow("a file system without locks") << "no-locks" << true << "cannot be locked (No locks available)"
                                                 << 0 << 1000;
}

// The turn on the state folder, waited for two seconds at most: a lock held
// by another program costs the keeping of the numbers, said; a stop signal
// ends the wait at once; a folder that keeps no locks is said once, and the
// numbers are kept without the turn rather than never.
void TestComPorts::turnOnTheFolder()
{
    QFETCH(QString, how);
    QFETCH(bool, kept);
    QFETCH(QString, warning);
    QFETCH(int, atLeastMs);
    QFETCH(int, atMostMs);
    const QMap<QString, PortListing> all = Ports();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString store = dir.filePath(QStringLiteral("com-numbers"));
    const int other = ::open(QFile::encodeName(dir.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    QVERIFY(other >= 0);
    if (how != QLatin1String("no-locks"))
        QCOMPARE(::flock(other, LOCK_EX | LOCK_NB), 0);
    std::unique_ptr<CStopSignals> stop;
    if (how == QLatin1String("stopped")) {
        stop = std::make_unique<CStopSignals>();
        QVERIFY(stop->IsActive());
        ::raise(SIGTERM);
    }

    ComMap first;
    ComMap second;
    qint64 took = -1;
    bool withoutLocks = true;
    std::thread looker([&] {
        if (how == QLatin1String("no-locks"))
            withoutLocks = ThreadWithoutLocks();
        if (!withoutLocks)
            return;
        QElapsedTimer clock;
        clock.start();
        first = ComPorts::Resolve(Present(all, QStringLiteral("A")), store);
        took = clock.elapsed();
        second = ComPorts::Resolve(Present(all, QStringLiteral("A B")), store);
    });
    looker.join();
    ::close(other);
    if (!withoutLocks)
        QSKIP("seccomp is not allowed here: no file system without locks to try");
    QVERIFY2(took >= atLeastMs && took <= atMostMs, qPrintable(QString::number(took)));
    QCOMPARE(first.numbersKept, kept);
    QCOMPARE(Looked(first, all), QStringLiteral("A - - -"));
    QVERIFY2(first.warnings.size() == 1 && first.warnings.first().contains(warning), qPrintable(first.warnings.join('|')));
    if (how == QLatin1String("no-locks")) {
        // Said once; the numbers go on being kept.
        QCOMPARE(second.warnings, QStringList());
        QVERIFY(second.numbersKept);
        CComNumbering numbering;
        numbering.Parse(ReadFile(store));
        QVERIFY(!numbering.At(0).IsFree() && !numbering.At(1).IsFree());
    }
}

QTEST_GUILESS_MAIN(TestComPorts)
#include "tst_comports.moc"
