#include "cli/listports.h"

#include "cli/cliformat.h"

#include "core/failuretext.h"
#include "core/nativeio.h"
#include "core/serial/comports.h"
#include "core/serial/portnames.h"
#include "core/serial/usbbridges.h"
#include "core/terminaltext.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

QJsonValue TextOrNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

QJsonValue ComOrNull(int index)
{
    return index >= 0 ? QJsonValue(PortNames::ComName(static_cast<unsigned>(index))) : QJsonValue();
}

// A number given by the numbering that cannot be stored is not claimed as kept.
bool NumberedForNow(const ComMap &map, const ComTarget &com)
{
    return !map.numbersKept
        && (com.source == ComTarget::Source::Adapter || com.source == ComTarget::Source::BuiltIn);
}

QString ComLine(const ComMap &map, const ComTarget &com)
{
    if (!com.LeadsSomewhere())
        return QStringLiteral("  %1 -> %2").arg(com.Com(), com.SourceText());
    QString line = QStringLiteral("  %1 -> %2 (%3)").arg(com.Com(), com.Path(), com.SourceText());
    if (NumberedForNow(map, com))
        line += QStringLiteral(", for this run only");
    if (!com.exists)
        return line + QStringLiteral(", missing");
    const QString node = PortNames::Canonical(com.Path());
    if (node != com.Path())
        line += QStringLiteral(", which is ") + node;
    return line;
}

} // namespace

QStringList ListPortsText(const ComMap &map)
{
    QStringList lines {QStringLiteral("Serial ports:")};
    if (map.ports.isEmpty())
        lines << QStringLiteral("  none found");
    for (qsizetype i = 0; i < map.ports.size(); ++i) {
        const PortListing &port = map.ports.at(i);
        lines << QStringLiteral("  ") + port.device;
        const auto add = [&lines](const QString &key, const QString &value) {
            if (!value.isEmpty())
                lines << QStringLiteral("    %1 %2").arg(key + QLatin1Char(':'), -13).arg(value);
        };
        for (const QString &link : port.byId)
            add(QStringLiteral("by-id"), link);
        for (const QString &link : port.byPath)
            add(QStringLiteral("by-path"), link);
        if (port.IsAdapter())
            add(QStringLiteral("USB id"),
                PortListing::UsbHex(port.vendorId) + QLatin1Char(':') + PortListing::UsbHex(port.productId));
        add(QStringLiteral("manufacturer"), port.manufacturer);
        add(QStringLiteral("product"), port.product);
        add(QStringLiteral("serial"), port.serialNumber);
        const int com = map.ComOf(i);
        const int number = map.numbers.value(i, -1);
        if (com < 0 && port.console) {
            add(QStringLiteral("COM"), QStringLiteral("none: it is the system console"));
        } else if (com < 0 && !port.complete) {
            add(QStringLiteral("COM"), QStringLiteral("none yet: udev has not finished setting it up"));
        } else if (com < 0 && number >= 0) {
            const ComTarget &other = map.coms.at(number);
            add(QStringLiteral("COM"),
                QStringLiteral("%1 by number, but %2 leads elsewhere").arg(other.Com(), other.origin));
        } else if (com < 0) {
            add(QStringLiteral("COM"), QStringLiteral("none: COM1 to COM4 are taken"));
        } else {
            const ComTarget &target = map.coms.at(com);
            const bool numbered = target.source == ComTarget::Source::Adapter
                || target.source == ComTarget::Source::BuiltIn;
            QString how = numbered ? QStringLiteral("numbered ") + port.IdentityText() : target.SourceText();
            if (NumberedForNow(map, target))
                how += QStringLiteral(", for this run only");
            add(QStringLiteral("COM"), QStringLiteral("%1, %2").arg(target.Com(), how));
        }
    }
    lines << QStringLiteral("COM ports:");
    for (const ComTarget &com : map.coms)
        lines << ComLine(map, com);
    // What a USB device says of itself (and the names udev makes from it,
    // and a setting's path) is its own choice: shown, never obeyed, by the
    // terminal.
    for (QString &line : lines)
        line = TerminalText::Safe(line);
    return lines;
}

QJsonArray ListPortsJson(const ComMap &map)
{
    QJsonArray out;
    for (qsizetype i = 0; i < map.ports.size(); ++i) {
        const PortListing &port = map.ports.at(i);
        const bool usb = port.IsAdapter();
        const int com = map.ComOf(i);
        const int number = map.numbers.value(i, -1);
        out.append(QJsonObject {
            {QStringLiteral("kind"), QStringLiteral("port")},
            {QStringLiteral("device"), port.device},
            {QStringLiteral("by_id"), QJsonArray::fromStringList(port.byId)},
            {QStringLiteral("by_path"), QJsonArray::fromStringList(port.byPath)},
            {QStringLiteral("vendor_id"), usb ? QJsonValue(PortListing::UsbHex(port.vendorId)) : QJsonValue()},
            {QStringLiteral("product_id"), usb ? QJsonValue(PortListing::UsbHex(port.productId)) : QJsonValue()},
            // As the adapter gave them, but valid Unicode.
            {QStringLiteral("manufacturer"), TextOrNull(NativeIo::ValidText(port.manufacturer))},
            {QStringLiteral("product"), TextOrNull(NativeIo::ValidText(port.product))},
            {QStringLiteral("serial_number"), TextOrNull(NativeIo::ValidText(port.serialNumber))},
            {QStringLiteral("built_in"), !usb},
            {QStringLiteral("console"), port.console},
            {QStringLiteral("identity"), port.Identity()},
            {QStringLiteral("description"), NativeIo::ValidText(port.Description())},
            {QStringLiteral("com"), ComOrNull(com)},
            {QStringLiteral("numbered"), ComOrNull(number)},
            {QStringLiteral("complete"), port.complete},
        });
    }
    for (const ComTarget &com : map.coms) {
        QJsonObject object {
            {QStringLiteral("kind"), QStringLiteral("com")},
            {QStringLiteral("com"), com.Com()},
            {QStringLiteral("target"), QJsonValue()},
            {QStringLiteral("device"), QJsonValue()},
            {QStringLiteral("source"), com.SourceKey()},
            {QStringLiteral("origin"), TextOrNull(com.origin)},
            {QStringLiteral("description"), NativeIo::ValidText(com.Description())},
            {QStringLiteral("kept_for"), TextOrNull(com.keptFor)},
            {QStringLiteral("exists"), com.exists},
            {QStringLiteral("kept"), !NumberedForNow(map, com)},
        };
        // A variable or a setting may name a path that is not UTF-8.
        if (com.LeadsSomewhere()) {
            NativeIo::PutName(object, QStringLiteral("target"), com.Path());
            NativeIo::PutName(object, QStringLiteral("device"), PortNames::Canonical(com.Path()));
        }
        out.append(object);
    }
    for (const QString &warning : map.warnings) {
        out.append(QJsonObject {{QStringLiteral("kind"), QStringLiteral("warning")},
                                {QStringLiteral("event"), QStringLiteral("warning")},
                                {QStringLiteral("text"), NativeIo::ValidText(warning)}});
    }
    return out;
}

QStringList PortlessText(const QList<PortlessBridge> &bridges)
{
    QStringList lines;
    if (bridges.isEmpty())
        return lines;
    lines << QStringLiteral("USB serial adapters without a serial port:");
    for (const PortlessBridge &bridge : bridges)
        lines << QStringLiteral("  ") + bridge.Description() << QStringLiteral("    ") + bridge.Reason();
    return lines;
}

QJsonArray PortlessJson(const QList<PortlessBridge> &bridges)
{
    QJsonArray out;
    for (const PortlessBridge &bridge : bridges) {
        QJsonObject object {
            {QStringLiteral("kind"), QStringLiteral("portless")},
            {QStringLiteral("usb"), bridge.usb},
            {QStringLiteral("vendor_id"), PortListing::UsbHex(bridge.vendorId)},
            {QStringLiteral("product_id"), PortListing::UsbHex(bridge.productId)},
            {QStringLiteral("chip"), TextOrNull(bridge.chip)},
            {QStringLiteral("manufacturer"), TextOrNull(NativeIo::ValidText(bridge.manufacturer))},
            {QStringLiteral("product"), TextOrNull(NativeIo::ValidText(bridge.product))},
            {QStringLiteral("driver"), TextOrNull(bridge.driver)},
            {QStringLiteral("rules_file"), QJsonValue()},
            {QStringLiteral("description"), NativeIo::ValidText(bridge.Description())},
            {QStringLiteral("reason"), NativeIo::ValidText(bridge.Reason())},
        };
        if (const RulesUse *taker = bridge.Taker())
            NativeIo::PutName(object, QStringLiteral("rules_file"), taker->file);
        out.append(object);
    }
    return out;
}

void ListPorts(std::FILE *out, bool json, std::FILE *err)
{
    const ComMap map = ComPorts::Resolve();
    const QList<PortlessBridge> portless = UsbBridges::ScanPortless();
    if (json) {
        QJsonArray all = ListPortsJson(map);
        for (const QJsonValue &value : PortlessJson(portless))
            all.append(value);
        CCliPrinter(out).Json(QJsonDocument(all).toJson(QJsonDocument::Indented));
        return;
    }
    const CCliPrinter warnings(err);
    for (const QString &warning : map.warnings)
        warnings.Line(TransferText::Warning(TerminalText::Safe(warning)));
    warnings.Flush();
    CCliPrinter(out).Lines(ListPortsText(map) + PortlessText(portless));
}
