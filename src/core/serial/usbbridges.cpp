#include "core/serial/usbbridges.h"

#include "core/serial/serialports.h"

#include "core/terminaltext.h"
#include "core/usertext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

struct Chip {
    int vendor;
    int product;
    const char *name;
};

// The bridge chips of the adapters people use with a Quorvel, whose serial
// interface is vendor specific (a kernel driver of its own makes the tty).
constexpr Chip kChips[] = {
    {0x0403, 0x6001, "FT232R"},  {0x0403, 0x6010, "FT2232"},  {0x0403, 0x6011, "FT4232"},
    {0x0403, 0x6014, "FT232H"},  {0x0403, 0x6015, "FT-X"},    {0x1a86, 0x7523, "CH340"},
    {0x1a86, 0x7522, "CH340K"},  {0x1a86, 0x5523, "CH341"},   {0x067b, 0x2303, "PL2303"},
    {0x067b, 0x23a3, "PL2303GC"}, {0x067b, 0x23c3, "PL2303GT"}, {0x067b, 0x23d3, "PL2303GL"},
    {0x10c4, 0xea60, "CP210x"},  {0x10c4, 0xea70, "CP2105"},  {0x10c4, 0xea71, "CP2108"},
};

const Chip *ChipOf(int vendor, int product)
{
    for (const Chip &chip : kChips) {
        if (chip.vendor == vendor && chip.product == product)
            return &chip;
    }
    return nullptr;
}

QString Attribute(const QString &dir, const char *name)
{
    QFile file(dir + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A descriptor string is at most 126 characters; anything past that is
    // not a name.
    return QString::fromUtf8(file.read(512)).trimmed();
}

int HexAttribute(const QString &dir, const char *name)
{
    bool ok = false;
    const int value = Attribute(dir, name).toInt(&ok, 16);
    return ok ? value : -1;
}

// A tty made from the interface: ttyUSB<n> (usb-serial) or tty/ttyACM<n>
// (cdc-acm) below it.
bool HasTty(const QString &interfaceDir)
{
    const QDir dir(interfaceDir);
    for (const QString &entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (entry.startsWith(QLatin1String("tty")))
            return true;
    }
    return false;
}

// The first rules file (of a name not hidden by an earlier folder's) with a
// rule line that names both ids; never this package's own.
QString RulesNaming(int vendor, int product, const QStringList &folders)
{
    const QRegularExpression vendorId(QStringLiteral("(^|[^0-9a-f])%1([^0-9a-f]|$)").arg(PortListing::UsbHex(vendor)),
                                      QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression productId(QStringLiteral("(^|[^0-9a-f])%1([^0-9a-f]|$)").arg(PortListing::UsbHex(product)),
                                       QRegularExpression::CaseInsensitiveOption);
    QSet<QString> seen;
    for (const QString &folder : folders) {
        const QDir dir(folder);
        for (const QString &name : dir.entryList({QStringLiteral("*.rules")}, QDir::Files, QDir::Name)) {
            if (seen.contains(name))
                continue;
            seen.insert(name);
            if (name.contains(QLatin1String("pelagor")))
                continue;
            QFile file(dir.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            // Rules files are small; a huge one is not worth reading through.
            for (int lines = 0; lines < 20000 && !file.atEnd(); ++lines) {
                const QString line = QString::fromUtf8(file.readLine(4096)).trimmed();
                if (line.startsWith(QLatin1Char('#')))
                    continue;
                if (line.contains(vendorId) && line.contains(productId))
                    return dir.filePath(name);
            }
        }
    }
    return {};
}

} // namespace

QString PortlessBridge::Description() const
{
    QStringList what;
    what << PortListing::UsbHex(vendorId) + QLatin1Char(':') + PortListing::UsbHex(productId);
    if (!product.isEmpty())
        what << product;
    if (!manufacturer.isEmpty())
        what << manufacturer;
    const QString name = chip.isEmpty() ? UserText::UnnamedAdapter() : chip;
    QString device = usb.section(QLatin1Char(':'), 0, 0);
    return TerminalText::Safe(UserText::PortlessBridge(name, what, device));
}

QString PortlessBridge::Reason() const
{
    return TerminalText::Safe(UserText::PortlessReason(driver, rulesFile));
}

namespace UsbBridges {

QStringList RulesFolders()
{
    return {QStringLiteral("/etc/udev/rules.d"), QStringLiteral("/run/udev/rules.d"),
            QStringLiteral("/usr/local/lib/udev/rules.d"), QStringLiteral("/usr/lib/udev/rules.d"),
            QStringLiteral("/lib/udev/rules.d")};
}

QList<PortlessBridge> ScanPortless(const QStringList &rules)
{
    QList<PortlessBridge> found;
    const QDir devices(QStringLiteral("/sys/bus/usb/devices"));
    // Interfaces are named <device>:<configuration>.<interface>.
    for (const QString &name : devices.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name)) {
        if (!name.contains(QLatin1Char(':')))
            continue;
        const QString interfaceDir = devices.filePath(name);
        const QString deviceDir = devices.filePath(name.section(QLatin1Char(':'), 0, 0));
        const int vendor = HexAttribute(deviceDir, "idVendor");
        const int product = HexAttribute(deviceDir, "idProduct");
        if (vendor < 0 || product < 0)
            continue;
        const int klass = HexAttribute(interfaceDir, "bInterfaceClass");
        const int subClass = HexAttribute(interfaceDir, "bInterfaceSubClass");
        const Chip *chip = ChipOf(vendor, product);
        // A known chip's vendor-specific interface, or CDC ACM's control
        // interface (the one its tty comes from).
        const bool bridge = (chip && klass == 0xff) || (klass == 0x02 && subClass == 0x02);
        if (!bridge || HasTty(interfaceDir))
            continue;
        PortlessBridge port;
        port.usb = name;
        port.vendorId = vendor;
        port.productId = product;
        port.chip = chip ? QLatin1String(chip->name) : QString();
        port.manufacturer = Attribute(deviceDir, "manufacturer");
        port.product = Attribute(deviceDir, "product");
        const QFileInfo driver(interfaceDir + QStringLiteral("/driver"));
        if (driver.isSymLink())
            port.driver = QFileInfo(driver.symLinkTarget()).fileName();
        port.rulesFile = RulesNaming(vendor, product, rules);
        found << port;
    }
    return found;
}

} // namespace UsbBridges
