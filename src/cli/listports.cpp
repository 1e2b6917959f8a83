#include "listports.h"

#include "nativeio.h"
#include "serial/portnames.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSerialPortInfo>

#include <unistd.h>

namespace {

// The stable names udev gives USB adapters, by the device they point to.
QMap<QString, QString> ById()
{
    QMap<QString, QString> names;
    const QDir dir(QStringLiteral("/dev/serial/by-id"));
    for (const QFileInfo &link : dir.entryInfoList(QDir::System | QDir::Files | QDir::NoDotAndDotDot))
        names.insert(link.canonicalFilePath(), link.absoluteFilePath());
    return names;
}

QByteArray Local(const QString &text)
{
    return text.toLocal8Bit();
}

} // namespace

void ListPorts(std::FILE *out)
{
    const QMap<QString, QString> byId = ById();
    const QList<QSerialPortInfo> ports = QSerialPortInfo::availablePorts();
    std::fprintf(out, "Serial ports:\n");
    if (ports.isEmpty())
        std::fprintf(out, "  none found\n");
    for (const QSerialPortInfo &info : ports) {
        QStringList parts;
        if (!info.description().isEmpty())
            parts << info.description();
        if (!info.manufacturer().isEmpty())
            parts << info.manufacturer();
        if (info.hasVendorIdentifier() && info.hasProductIdentifier())
            parts << QStringLiteral("USB %1:%2")
                         .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                         .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'));
        if (!info.serialNumber().isEmpty())
            parts << QStringLiteral("serial %1").arg(info.serialNumber());
        const QString id = byId.value(QFileInfo(info.systemLocation()).canonicalFilePath());
        if (!id.isEmpty())
            parts << id;
        std::fprintf(out, "  %s%s%s\n", Local(info.systemLocation()).constData(), parts.isEmpty() ? "" : "  ",
                     Local(parts.join(QStringLiteral(", "))).constData());
    }
    std::fprintf(out, "COM ports:\n");
    for (unsigned index = 0; index < 4; ++index) {
        // A bare name in the setting ("ttyS0") is a node under /dev, as the
        // port is opened; show and check that node.
        const QString node = PortNames::SystemPath(PortNames::Resolve(index));
        const bool exists = ::access(NativeIo::EncodeName(node).constData(), F_OK) == 0;
        std::fprintf(out, "  %s -> %s (%s)%s\n", Local(PortNames::ComName(index)).constData(),
                     NativeIo::EncodeName(node).constData(), Local(PortNames::Source(index)).constData(),
                     exists ? "" : ", missing");
    }
}
