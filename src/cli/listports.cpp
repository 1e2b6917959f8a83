#include "listports.h"

#include "nativeio.h"
#include "serial/portnames.h"
#include "terminaltext.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSerialPortInfo>

#include <unistd.h>

namespace {

// The node a path leads to, symlinks followed; the path itself when it
// leads nowhere.
QString NodeOf(const QString &path)
{
    const QString canonical = NativeIo::CanonicalPath(path);
    return canonical.isEmpty() ? path : canonical;
}

QString UsbId(int id)
{
    return QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0'));
}

QJsonValue TextOrNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

} // namespace

QMap<QString, QStringList> SerialLinks(const QString &dir)
{
    QMap<QString, QStringList> links;
    const QDir folder(dir);
    for (const QFileInfo &link : folder.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!link.isSymLink())
            continue;
        const QString node = link.canonicalFilePath();
        if (!node.isEmpty())
            links[node] << link.absoluteFilePath();
    }
    return links;
}

QList<PortListing> ScanPorts()
{
    const QMap<QString, QStringList> byId = SerialLinks(QStringLiteral("/dev/serial/by-id"));
    const QMap<QString, QStringList> byPath = SerialLinks(QStringLiteral("/dev/serial/by-path"));
    QList<PortListing> ports;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        PortListing port;
        port.device = info.systemLocation();
        const QString node = NodeOf(port.device);
        port.byId = byId.value(node);
        port.byPath = byPath.value(node);
        if (info.hasVendorIdentifier())
            port.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier())
            port.productId = info.productIdentifier();
        port.manufacturer = info.manufacturer();
        port.product = info.description();
        port.serialNumber = info.serialNumber();
        ports << port;
    }
    std::sort(ports.begin(), ports.end(),
              [](const PortListing &a, const PortListing &b) { return a.device < b.device; });
    return ports;
}

QList<ComListing> ScanComs()
{
    QList<ComListing> coms;
    for (unsigned index = 0; index < 4; ++index) {
        ComListing com;
        com.com = PortNames::ComName(index);
        // A bare name in the setting ("ttyS0") is a node under /dev, as the
        // port is opened; show and check that node.
        com.target = PortNames::SystemPath(PortNames::Resolve(index));
        com.node = NodeOf(com.target);
        com.source = PortNames::Source(index);
        com.exists = ::access(NativeIo::EncodeName(com.target).constData(), F_OK) == 0;
        coms << com;
    }
    return coms;
}

QStringList ListPortsText(const QList<PortListing> &ports, const QList<ComListing> &coms)
{
    QStringList lines {QStringLiteral("Serial ports:")};
    if (ports.isEmpty())
        lines << QStringLiteral("  none found");
    // What a USB device says of itself (and the names udev makes from it)
    // is its own choice: shown, never obeyed, by the terminal.
    for (const PortListing &port : ports) {
        lines << QStringLiteral("  ") + TerminalText::Safe(port.device);
        const auto add = [&lines](const QString &key, const QString &value) {
            if (!value.isEmpty())
                lines << QStringLiteral("    %1 %2").arg(key + QLatin1Char(':'), -13).arg(TerminalText::Safe(value));
        };
        for (const QString &link : port.byId)
            add(QStringLiteral("by-id"), link);
        for (const QString &link : port.byPath)
            add(QStringLiteral("by-path"), link);
        if (port.vendorId >= 0 && port.productId >= 0)
            add(QStringLiteral("USB id"), UsbId(port.vendorId) + QLatin1Char(':') + UsbId(port.productId));
        add(QStringLiteral("manufacturer"), port.manufacturer);
        add(QStringLiteral("product"), port.product);
        add(QStringLiteral("serial"), port.serialNumber);
    }
    lines << QStringLiteral("COM ports:");
    for (const ComListing &com : coms) {
        QString line = QStringLiteral("  %1 -> %2 (%3)").arg(com.com, com.target, com.source);
        if (!com.exists)
            line += QStringLiteral(", missing");
        else if (com.node != com.target)
            line += QStringLiteral(", which is ") + TerminalText::Safe(com.node);
        lines << line;
    }
    return lines;
}

QJsonArray ListPortsJson(const QList<PortListing> &ports, const QList<ComListing> &coms)
{
    QJsonArray out;
    for (const PortListing &port : ports) {
        const bool usb = port.vendorId >= 0 && port.productId >= 0;
        out.append(QJsonObject {
            {QStringLiteral("kind"), QStringLiteral("port")},
            {QStringLiteral("device"), port.device},
            {QStringLiteral("by_id"), QJsonArray::fromStringList(port.byId)},
            {QStringLiteral("by_path"), QJsonArray::fromStringList(port.byPath)},
            {QStringLiteral("vendor_id"), usb ? QJsonValue(UsbId(port.vendorId)) : QJsonValue()},
            {QStringLiteral("product_id"), usb ? QJsonValue(UsbId(port.productId)) : QJsonValue()},
            {QStringLiteral("manufacturer"), TextOrNull(port.manufacturer)},
            {QStringLiteral("product"), TextOrNull(port.product)},
            {QStringLiteral("serial_number"), TextOrNull(port.serialNumber)},
        });
    }
    for (const ComListing &com : coms) {
        QJsonObject object {
            {QStringLiteral("kind"), QStringLiteral("com")},
            {QStringLiteral("com"), com.com},
            {QStringLiteral("source"), com.source},
            {QStringLiteral("exists"), com.exists},
        };
        // A setting may name a path that is not UTF-8.
        NativeIo::PutName(object, QStringLiteral("target"), com.target);
        NativeIo::PutName(object, QStringLiteral("device"), com.node);
        out.append(object);
    }
    return out;
}

void ListPorts(std::FILE *out, bool json)
{
    const QList<PortListing> ports = ScanPorts();
    const QList<ComListing> coms = ScanComs();
    if (json) {
        const QByteArray text = QJsonDocument(ListPortsJson(ports, coms)).toJson(QJsonDocument::Indented);
        std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), out);
        return;
    }
    // Names come out as the system has them, byte for byte.
    for (const QString &line : ListPortsText(ports, coms))
        std::fprintf(out, "%s\n", NativeIo::EncodeName(line).constData());
}
