// COM numbers for the serial ports that are there: which port gets which
// number and keeps it, how a port is known from one plugging to the next,
// the order of ports first seen together, and where a COM leads when a
// variable or a setting names its port. The same on ports that umockdev
// presents as the system would is in tests/adapters.

#include "pseudoterminal.h"

#include "core/usersettings.h"
#include "core/serial/comnumbering.h"
#include "core/serial/comports.h"
#include "core/serial/portnames.h"
#include "core/serial/serialports.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

PortListing Adapter(const QString &node, int vendor, int product, const QString &serial, const QString &byId,
                    const QString &socket, const QString &maker = QStringLiteral("FTDI"),
                    const QString &name = QStringLiteral("FT232R USB UART"))
{
    PortListing port;
    port.device = node;
    port.vendorId = vendor;
    port.productId = product;
    port.serialNumber = serial;
    port.manufacturer = maker;
    port.product = name;
    if (!byId.isEmpty())
        port.byId << QStringLiteral("/dev/serial/by-id/") + byId;
    if (!socket.isEmpty())
        port.byPath << QStringLiteral("/dev/serial/by-path/pci-0000:00:14.0-usb-0:%1:1.0-port0").arg(socket);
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
    };
}

} // namespace

class TestComPorts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void numbering_data();
    void numbering();
    void numbersKeptInSettings();
    void identity_data();
    void identity();
    void order();
    void variableAndSetting();
    void nowhereReason();
    void serialLinks();

private:
    QTemporaryDir m_config;
};

void TestComPorts::initTestCase()
{
    QVERIFY(m_config.isValid());
    // QSettings fixes its search path on first use, so this comes first.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));
}

void TestComPorts::init()
{
    for (unsigned i = 0; i < 4; ++i)
        qunsetenv(QStringLiteral("PELAGOR_COM%1").arg(i + 1).toLatin1().constData());
    QSettings settings(AppSettings::kOrganisation, AppSettings::kApplication);
    settings.clear();
}

void TestComPorts::numbering_data()
{
    // Each step: the ports there ("A C S"), then after "|" the COMs a setting
    // names a port for ("1"), and the expected holders of COM1..COM4 after
    // it: a letter for a port there, "(A)" for an unplugged port that keeps
    // the number, "-" for a free one. Each step comes a minute after the one
    // before.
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
    QTest::newRow("all four held: the port seen longest ago gives way")
        << QStringList {"A", "B", "C", "D", "B", "E", "S"}
        << QStringList {"A - - -", "(A) B - -", "(A) (B) C -", "(A) (B) (C) D", "(A) B (C) (D)",
                        "E (B) (C) (D)", "(E) (B) S (D)"};
    QTest::newRow("all four there: a fifth gets none, until one goes")
        << QStringList {"A B C D", "A B C D E", "A B C E"}
        << QStringList {"C A B D", "C A B D", "C A B E"};
    QTest::newRow("clones that share a serial number get a number each")
        << QStringList {"X Y", "Y"} << QStringList {"X Y - -", "Y (X) - -"};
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
    const QDateTime start = QDateTime::fromString(QStringLiteral("2026-03-01T12:00:00Z"), Qt::ISODate);

    CComNumbering numbering;
    for (qsizetype step = 0; step < steps.size(); ++step) {
        const QStringList parts = steps.at(step).split(QLatin1Char('|'));
        QList<PortListing> present;
        for (const QString &letter : parts.first().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            present << all.value(letter);
        std::array<bool, CComNumbering::kCount> pinned {};
        if (parts.size() > 1) {
            for (const QString &com : parts.at(1).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                pinned[static_cast<std::size_t>(com.toInt() - 1)] = true;
        }
        SerialPorts::Order(present);
        const std::array<int, CComNumbering::kCount> holder = numbering.Assign(present, pinned, start.addSecs(60 * step));

        QStringList got;
        for (std::size_t com = 0; com < CComNumbering::kCount; ++com) {
            if (holder[com] >= 0) {
                got << all.key(present.at(holder[com]));
                QCOMPARE(numbering.m_slots[com].identity, present.at(holder[com]).Identity());
                QCOMPARE(numbering.m_slots[com].lastSeen, start.addSecs(60 * step));
            } else if (!numbering.m_slots[com].IsFree()) {
                // Known by its identity only: the letter of a port that has it.
                QString letter = QStringLiteral("?");
                for (auto it = all.cbegin(); it != all.cend(); ++it) {
                    if (it->Identity() == numbering.m_slots[com].identity && letter == QLatin1String("?"))
                        letter = it.key();
                }
                got << QStringLiteral("(%1)").arg(letter);
            } else {
                got << QStringLiteral("-");
            }
        }
        QVERIFY2(got.join(QLatin1Char(' ')) == expected.at(step),
                 qPrintable(QStringLiteral("step %1: %2").arg(step + 1).arg(got.join(QLatin1Char(' ')))));
    }
}

// What the numbering keeps comes back from the settings as it went in, and
// a COM that a setting takes leaves no number behind.
void TestComPorts::numbersKeptInSettings()
{
    const QMap<QString, PortListing> all = Ports();
    const QDateTime when = QDateTime::fromString(QStringLiteral("2026-03-01T12:00:00Z"), Qt::ISODate);
    CComNumbering numbering;
    QList<PortListing> present {all.value(QStringLiteral("S")), all.value(QStringLiteral("A"))};
    numbering.Assign(present, {}, when);
    {
        QSettings settings(AppSettings::kOrganisation, AppSettings::kApplication);
        numbering.Save(settings);
    }
    CComNumbering loaded;
    {
        QSettings settings(AppSettings::kOrganisation, AppSettings::kApplication);
        loaded.Load(settings);
        QCOMPARE(settings.value(QStringLiteral("ComNumbers/COM2/port")).toString(),
                 QStringLiteral("by-id:usb-FTDI_FT232R_USB_UART_A10K1B2C-if00-port0"));
        QCOMPARE(settings.value(QStringLiteral("ComNumbers/COM2/lastSeen")).toString(),
                 QStringLiteral("2026-03-01T12:00:00Z"));
    }
    QVERIFY(loaded.m_slots == numbering.m_slots);
    QCOMPARE(loaded.m_slots[1].label, QStringLiteral("FT232R USB UART, FTDI"));

    loaded.Assign(present, {true, false, false, false}, when);
    {
        QSettings settings(AppSettings::kOrganisation, AppSettings::kApplication);
        loaded.Save(settings);
        QVERIFY(!settings.contains(QStringLiteral("ComNumbers/COM1/port")));
        QCOMPARE(settings.value(QStringLiteral("ComNumbers/COM3/port")).toString(), QStringLiteral("node:/dev/ttyS0"));
    }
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
    QTest::newRow("serial number but no link") << "X" << "usb:0403:6001:A50285BI" << "FT232R USB UART, FTDI, ttyUSB5"
                                               << "by its serial number";
    QTest::newRow("built-in") << "S" << "node:/dev/ttyS0" << "built-in serial port, ttyS0" << "by its node";
}

void TestComPorts::identity()
{
    QFETCH(QString, letter);
    QFETCH(QString, identity);
    QFETCH(QString, description);
    QFETCH(QString, how);
    const PortListing port = Ports().value(letter);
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
                              BuiltIn(QStringLiteral("/dev/ttyS2"))};
    SerialPorts::Order(ports);
    QStringList nodes;
    for (const PortListing &port : ports)
        nodes << port.device;
    QCOMPARE(nodes, (QStringList {"/dev/ttyS2", "/dev/ttyS10", "/dev/ttyACM2", "/dev/ttyACM10", "/dev/ttyUSB3"}));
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
        QVERIFY(settings.fileName().startsWith(m_config.path()));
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

QTEST_GUILESS_MAIN(TestComPorts)
#include "tst_comports.moc"
