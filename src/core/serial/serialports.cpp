#include "core/serial/serialports.h"

#include "core/serial/portnames.h"

#include "core/nativeio.h"
#include "core/usertext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPortInfo>

#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <libudev.h>
#include <unistd.h>

namespace {

QString FileName(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Names compared with every run of digits taken as a number, so that a
// tenth port or socket comes after the second one.
bool NaturalLess(const QString &a, const QString &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a.at(i).isDigit() && b.at(j).isDigit()) {
            qsizetype ei = i;
            qsizetype ej = j;
            while (ei < a.size() && a.at(ei).isDigit())
                ++ei;
            while (ej < b.size() && b.at(ej).isDigit())
                ++ej;
            // Leading zeros do not count; then the longer run is the larger.
            QStringView da = QStringView(a).mid(i, ei - i);
            QStringView db = QStringView(b).mid(j, ej - j);
            while (da.size() > 1 && da.front() == QLatin1Char('0'))
                da = da.mid(1);
            while (db.size() > 1 && db.front() == QLatin1Char('0'))
                db = db.mid(1);
            if (da.size() != db.size())
                return da.size() < db.size();
            if (const int c = da.compare(db); c != 0)
                return c < 0;
            i = ei;
            j = ej;
            continue;
        }
        if (a.at(i) != b.at(j))
            return a.at(i) < b.at(j);
        ++i;
        ++j;
    }
    return a.size() - i < b.size() - j;
}

// udev's "_ENC" form of a string a USB device gives: every byte that is not
// a plain character written as "\xNN" (a backslash as "\x5c"), valid UTF-8
// kept as it is. Back to the bytes; "\x" not followed by two hex digits is
// taken as it stands.
QByteArray UnescapeUdev(const QByteArray &encoded)
{
    QByteArray bytes;
    bytes.reserve(encoded.size());
    const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        if (encoded.at(i) == '\\' && i + 3 < encoded.size() && encoded.at(i + 1) == 'x' && hex(encoded.at(i + 2))
            && hex(encoded.at(i + 3))) {
            bytes += static_cast<char>(encoded.mid(i + 2, 2).toInt(nullptr, 16));
            i += 3;
            continue;
        }
        bytes += encoded.at(i);
    }
    return bytes;
}

// What udev keeps of a USB string, as the device gave it: QSerialPortInfo
// reads udev's other form (ID_VENDOR, ID_MODEL: spaces and odd characters
// made "_") as Latin-1, so that a maker who writes "Café" (USB's strings
// reach udev as UTF-8) would be shown "CafÃ©". A byte that is not UTF-8 is kept as DecodeName keeps it
// (and shown as "\xNN" by the wizard). Empty when udev has none.
QString UdevString(udev_device *device, const char *key)
{
    const char *value = device ? udev_device_get_property_value(device, key) : nullptr;
    if (!value)
        return {};
    return NativeIo::DecodeName(UnescapeUdev(QByteArray(value))).trimmed();
}

// The driver of the port behind a tty: udev's word for a USB adapter's, else
// the one bound to the tty's parent device (serial8250 for a PC's UART).
QString PortDriver(udev_device *tty)
{
    if (const QString usb = UdevString(tty, "ID_USB_DRIVER"); !usb.isEmpty())
        return usb;
    // The parent belongs to the tty: not to be unreferenced here.
    udev_device *parent = tty ? udev_device_get_parent(tty) : nullptr;
    const char *driver = parent ? udev_device_get_driver(parent) : nullptr;
    return driver ? NativeIo::DecodeName(QByteArray(driver)) : QString();
}

// True when node (a device path) is among consoles: by its name where it
// stands in /dev, or by its device number ("4:64").
bool AmongConsoles(const QString &node, const QStringList &consoles)
{
    const QString name = FileName(node);
    if (node == QStringLiteral("/dev/") + name && consoles.contains(name))
        return true;
    struct stat st {};
    if (::stat(NativeIo::EncodeName(node).constData(), &st) != 0 || !S_ISCHR(st.st_mode))
        return false;
    return consoles.contains(QStringLiteral("%1:%2").arg(major(st.st_rdev)).arg(minor(st.st_rdev)));
}

// A tty that sits on a USB device (its sysfs folder is below one) but that
// udev has not given USB ids yet: udev is still at work on it, and the next
// event will bring it whole.
bool HalfMadeUsbTty(const QString &device)
{
    const QByteArray link = NativeIo::EncodeName(QStringLiteral("/sys/class/tty/") + FileName(device));
    char target[4096];
    const ssize_t n = ::readlink(link.constData(), target, sizeof target - 1);
    if (n <= 0)
        return false;
    return QByteArray(target, static_cast<qsizetype>(n)).contains("/usb");
}

} // namespace

QString PortListing::UsbHex(int id)
{
    return QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0'));
}

QString PortListing::Name() const
{
    return FileName(device);
}

QString PortListing::SerialKey() const
{
    if (!IsAdapter() || serialNumber.isEmpty())
        return {};
    return QStringLiteral("usb:%1:%2:%3").arg(UsbHex(vendorId), UsbHex(productId), serialNumber);
}

QString PortListing::Socket() const
{
    return byPath.isEmpty() ? QString() : FileName(byPath.first());
}

QString PortListing::DeviceKey() const
{
    return usbDevice.isEmpty() ? device : usbDevice;
}

QString PortListing::Identity() const
{
    if (IsAdapter() && !serialNumber.isEmpty() && !(sharedSerial && !byPath.isEmpty())) {
        // udev's by-id name ends in the interface ("-if01-port0"), as the
        // ports of an adapter with several share its serial number.
        if (!byId.isEmpty())
            return QStringLiteral("by-id:") + FileName(byId.first());
        if (interfaceNumber >= 0)
            return SerialKey() + QStringLiteral(":if%1").arg(interfaceNumber, 2, 10, QLatin1Char('0'));
        return SerialKey();
    }
    // Without a serial number, udev's by-id name is the same for every
    // adapter of one make, so only the socket tells two of them apart.
    if (IsAdapter() && !byPath.isEmpty())
        return QStringLiteral("by-path:") + FileName(byPath.first());
    return QStringLiteral("node:") + device;
}

QString PortListing::IdentityText() const
{
    if (IsAdapter() && sharedSerial && !byPath.isEmpty())
        return UserText::KnownByText(UserText::KnownBy::SharedSerialSocket);
    if (IsAdapter() && !serialNumber.isEmpty())
        return UserText::KnownByText(UserText::KnownBy::Serial);
    if (IsAdapter() && !byPath.isEmpty())
        return UserText::KnownByText(UserText::KnownBy::Socket);
    return UserText::KnownByText(UserText::KnownBy::Node);
}

QString PortListing::Label() const
{
    if (!IsAdapter())
        return UserText::BuiltInPort(Name());
    QString label = product;
    if (label.isEmpty())
        label = UserText::AdapterIds(UsbHex(vendorId), UsbHex(productId));
    // Where the descriptor names no maker, udev puts the vendor id in its
    // place, which says nothing that the node does not.
    if (!manufacturer.isEmpty() && manufacturer.compare(UsbHex(vendorId), Qt::CaseInsensitive) != 0)
        label = UserText::AdapterMaker(label, manufacturer);
    // The ports of one adapter have one product and maker: the interface
    // tells them apart also while they are unplugged.
    if (severalPorts && interfaceNumber >= 0)
        label = UserText::PortOfSeveral(label, interfaceNumber);
    return label;
}

QString PortListing::Description() const
{
    const QString text = IsAdapter() ? UserText::PortWithNode(Label(), Name()) : Label();
    return console ? UserText::PortIsConsole(text) : text;
}

namespace SerialPorts {

QMap<QString, QStringList> Links(const QString &dir)
{
    QMap<QString, QStringList> links;
    const QDir folder(dir);
    for (const QFileInfo &link : folder.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!link.isSymLink())
            continue;
        // A link that leads nowhere leads to itself.
        const QString node = PortNames::Canonical(link.absoluteFilePath());
        if (node != link.absoluteFilePath())
            links[node] << link.absoluteFilePath();
    }
    return links;
}

void Order(QList<PortListing> &ports)
{
    std::stable_sort(ports.begin(), ports.end(), [](const PortListing &a, const PortListing &b) {
        if (a.IsAdapter() != b.IsAdapter())
            return !a.IsAdapter();
        if (!a.IsAdapter())
            return NaturalLess(a.device, b.device);
        // Those in a socket by the socket, then those udev made no
        // by-path link for, by node: a socket's name and a node are not
        // compared with each other.
        const QString sa = a.Socket();
        const QString sb = b.Socket();
        if (sa.isEmpty() != sb.isEmpty())
            return sb.isEmpty();
        if (sa != sb)
            return NaturalLess(sa, sb);
        return NaturalLess(a.device, b.device);
    });
}

QStringList Consoles()
{
    // "ttyS0                -W- (EC p a)    4:64": the name first, the
    // device number last.
    const QByteArray other = qgetenv("PELAGOR_CONSOLES");
    QFile file(other.isEmpty() ? QStringLiteral("/proc/consoles") : NativeIo::DecodeName(other));
    QStringList consoles;
    if (!file.open(QIODevice::ReadOnly))
        return consoles;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2 || fields.first().isEmpty())
            continue;
        consoles << QString::fromLatin1(fields.first());
        if (fields.last().contains(':'))
            consoles << QString::fromLatin1(fields.last());
    }
    return consoles;
}

bool IsConsole(const QString &node)
{
    const QStringList consoles = Consoles();
    return !consoles.isEmpty() && AmongConsoles(PortNames::Canonical(node), consoles);
}

bool MayOpen(const QString &path)
{
    if (::access(NativeIo::EncodeName(PortNames::SystemPath(path)).constData(), R_OK | W_OK) == 0)
        return true;
    return errno != EACCES && errno != EPERM && errno != EROFS;
}

QList<PortListing> Scan(const std::function<void()> &listed)
{
    const QStringList consoles = Consoles();
    QList<PortListing> ports;
    udev *context = udev_new();
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        PortListing port;
        port.device = info.systemLocation();
        if (info.hasVendorIdentifier() && info.hasProductIdentifier()) {
            port.vendorId = info.vendorIdentifier();
            port.productId = info.productIdentifier();
        }
        port.manufacturer = info.manufacturer();
        port.product = info.description();
        port.serialNumber = info.serialNumber();
        udev_device *device = context ? udev_device_new_from_subsystem_sysname(
                                            context, "tty", NativeIo::EncodeName(port.Name()).constData())
                                      : nullptr;
        if (port.IsAdapter()) {
            if (const QString maker = UdevString(device, "ID_VENDOR_ENC"); !maker.isEmpty())
                port.manufacturer = maker;
            if (const QString product = UdevString(device, "ID_MODEL_ENC"); !product.isEmpty())
                port.product = product;
            bool ok = false;
            // As sysfs writes bInterfaceNumber: two hex digits.
            const int interface = UdevString(device, "ID_USB_INTERFACE_NUM").toInt(&ok, 16);
            if (ok)
                port.interfaceNumber = interface;
            udev_device *usb = device ? udev_device_get_parent_with_subsystem_devtype(device, "usb", "usb_device")
                                      : nullptr;
            if (const char *name = usb ? udev_device_get_sysname(usb) : nullptr)
                port.usbDevice = QString::fromLatin1(name);
        }
        port.driver = PortDriver(device);
        if (device)
            udev_device_unref(device);

        port.console = AmongConsoles(port.device, consoles);
        port.complete = port.IsAdapter() || !HalfMadeUsbTty(port.device);
        ports << port;
    }
    if (context)
        udev_unref(context);
    if (listed)
        listed();

    const QMap<QString, QStringList> byId = Links(QStringLiteral("/dev/serial/by-id"));
    const QMap<QString, QStringList> byPath = Links(QStringLiteral("/dev/serial/by-path"));
    QMap<QString, int> perDevice;
    for (PortListing &port : ports) {
        const QString node = PortNames::Canonical(port.device);
        port.byId = byId.value(node);
        port.byPath = byPath.value(node);
        if (!port.usbDevice.isEmpty())
            ++perDevice[port.usbDevice];
    }
    for (PortListing &port : ports)
        port.severalPorts = perDevice.value(port.usbDevice) > 1;
    Order(ports);
    return ports;
}

} // namespace SerialPorts
