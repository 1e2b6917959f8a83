/*
 * Turns the result of one serial port lookup, a ComMap, into a text listing or a JSON array.
 * ListPorts and ForgetNumbers each obtain a map, give up if a stop signal came meanwhile, and then
 * pass it to the formatting functions, which only read it. The map is tied together by index: a
 * port's place in map.ports is also its place in map.numbers, and the COM indexes found that way
 * point into map.coms. Text leaves out what is empty, while JSON keeps the key with null. In text
 * mode the lookup's warnings go to err ahead of the listing; in JSON they are part of the array.
 */
#include "cli/listports.h"

#include "cli/cliargs.h"
#include "cli/cliprinter.h"

#include "core/nativeio.h"
#include "core/serial/comports.h"
#include "core/serial/portnames.h"
#include "core/serial/usbbridges.h"
#include "core/stopsignals.h"
#include "core/usertext.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// A default QJsonValue is null, so a reader can tell "not given" from a real string without the
// key going missing.
QJsonValue TextOrNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

// A negative index means no COM. It has to be caught before the cast, which would turn -1 into a
// huge unsigned number.
QJsonValue ComOrNull(int index)
{
    return index >= 0 ? QJsonValue(PortNames::ComName(static_cast<unsigned>(index))) : QJsonValue();
}

// A number given by the numbering that cannot be stored is not claimed as kept.
bool NumberedForNow(const ComMap &map, const ComTarget &com)
{
    // Only COMs handed out by the numbering can be "for now". One with another source counts as
    // kept even while numbersKept is false, and the JSON "kept" is the plain negation of this.
    return !map.numbersKept
        && (com.source == ComTarget::Source::Adapter || com.source == ComTarget::Source::BuiltIn);
}

QString ComLine(const ComMap &map, const ComTarget &com)
{
    if (!com.LeadsSomewhere())
        return QStringLiteral("  ") + UserText::ComLeadsTo(com.Com(), com.SourceText());
    // The resolved node is passed on only when it adds something: it stays empty for a target that
    // does not exist, and is dropped when the path is already the canonical one.
    const QString node = com.exists ? PortNames::Canonical(com.Path()) : QString();
    return QStringLiteral("  ")
        + UserText::ComLeadsToPath(com.Com(), com.Path(), com.SourceText(), NumberedForNow(map, com), !com.exists,
                                   node != com.Path() ? node : QString());
}

} // namespace

QStringList ListPortsText(const ComMap &map)
{
    using UserText::PortField;
    QStringList lines {UserText::SerialPortsHeading()};
    if (map.ports.isEmpty())
        lines << QStringLiteral("  ") + UserText::NoPortsFound();
    for (qsizetype i = 0; i < map.ports.size(); ++i) {
        const PortListing &port = map.ports.at(i);
        lines << QStringLiteral("  ") + port.device;
        // Empty values add no line, so callers need not check. The label is padded on the right to
        // 13 characters, which puts values after 4 + 13 + 1 = 18 characters. The value is filled
        // in last, so a "%1" inside a device's own text is not taken for a place marker.
        const auto add = [&lines](PortField field, const QString &value) {
            if (!value.isEmpty())
                lines << QStringLiteral("    %1 %2").arg(UserText::FieldName(field) + QLatin1Char(':'), -13).arg(value);
        };
        for (const QString &link : port.byId)
            add(PortField::ById, link);
        for (const QString &link : port.byPath)
            add(PortField::ByPath, link);
        if (port.IsAdapter())
            add(PortField::UsbId,
                PortListing::UsbHex(port.vendorId) + QLatin1Char(':') + PortListing::UsbHex(port.productId));
        add(PortField::Manufacturer, port.manufacturer);
        add(PortField::Product, port.product);
        add(PortField::Serial, port.serialNumber);
        // Two different answers: com is the COM that reaches this port, number the one the
        // numbering gave it. They can disagree, as when number is 2 but COM index 2 leads to
        // something else; com is then -1. A numbers list shorter than the ports reads as -1.
        const int com = map.ComOf(i);
        const int number = map.numbers.value(i, -1);
        // The order of the tests decides which reason is told when no COM reaches the port: being
        // a console comes before incomplete details, and both come before a number that leads
        // elsewhere. "No COM free" is what remains.
        if (com < 0 && port.console) {
            add(PortField::Com, UserText::ConsoleNotNumbered(port.device));
        } else if (com < 0 && !port.complete) {
            add(PortField::Com, UserText::NoComYet());
        } else if (com < 0 && number >= 0) {
            const ComTarget &other = map.coms.at(number);
            add(PortField::Com, UserText::NumberLeadsElsewhere(other.Com(), other.origin));
        } else if (com < 0) {
            add(PortField::Com, UserText::NoComFree());
        } else {
            const ComTarget &target = map.coms.at(com);
            // Chooses the wording by source alone. forNow can be true only when numbered is, since
            // NumberedForNow tests the same two sources.
            const bool numbered = target.source == ComTarget::Source::Adapter
                || target.source == ComTarget::Source::BuiltIn;
            const bool forNow = NumberedForNow(map, target);
            add(PortField::Com, numbered ? UserText::ComNumbered(target.Com(), port.IdentityText(), forNow)
                                         : UserText::ComSetAs(target.Com(), target.SourceText(), forNow));
        }
    }
    lines << ComLines(map);
    return lines;
}

QStringList ComLines(const ComMap &map)
{
    QStringList lines {UserText::ComPortsHeading()};
    for (const ComTarget &com : map.coms)
        lines << ComLine(map, com);
    return lines;
}

QJsonArray ListPortsJson(const ComMap &map)
{
    QJsonArray out;
    for (qsizetype i = 0; i < map.ports.size(); ++i) {
        const PortListing &port = map.ports.at(i);
        // Without an adapter the two USB ids are written as null, so whatever the fields hold is
        // not shown as an id.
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
    // Target and device start as null and are replaced only when the COM leads somewhere, so both
    // keys are present either way.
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

// An empty list gives no lines, not even the heading, which lets ListPorts append the result
// unconditionally.
QStringList PortlessText(const QList<PortlessBridge> &bridges)
{
    QStringList lines;
    if (bridges.isEmpty())
        return lines;
    lines << UserText::PortlessHeading();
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
        // Taker() may be null; rules_file then keeps the null set above.
        if (const RulesUse *taker = bridge.Taker())
            NativeIo::PutName(object, QStringLiteral("rules_file"), taker->file);
        out.append(object);
    }
    return out;
}

namespace {

// The lookup's warnings, each on a "Warning: " line.
void SayWarnings(const ComMap &map, std::FILE *err)
{
    const CCliPrinter warnings(err);
    for (const QString &warning : map.warnings)
        warnings.Line(UserText::Warning(warning));
    warnings.Flush();
}

} // namespace

void ListPorts(std::FILE *out, bool json, std::FILE *err)
{
    // The lookup can wait, so the stop check comes straight after it and before the USB scan. On a
    // stop nothing is printed, and the caller that holds the signals settles the exit status.
    const ComMap map = ComPorts::Resolve();
    // Stopped while it waited for the numbers' turn: nothing is listed.
    if (StopSignals::Came())
        return;
    const QList<PortlessBridge> portless = UsbBridges::ScanPortless();
    if (json) {
        QJsonArray all = ListPortsJson(map);
        // Added one by one: appending the array itself would nest it as a single element.
        for (const QJsonValue &value : PortlessJson(portless))
            all.append(value);
        CCliPrinter(out).Json(QJsonDocument(all).toJson(QJsonDocument::Indented));
        return;
    }
    SayWarnings(map, err);
    CCliPrinter(out).Lines(ListPortsText(map) + PortlessText(portless));
}

int ForgetNumbers(const CliOptions &options, std::FILE *out, std::FILE *err)
{
    ComForgetting ask;
    ask.coms = options.forget;
    ask.unplugged = options.forgetUnplugged;
    // ask carries the request in and the answer out: said and refused are read only after this
    // call. The returned map supplies the listing and numbersKept, so a request with refused false
    // still ends in kExitFailed when numbersKept is false.
    const ComMap map = ComPorts::Forget(ask);
    if (StopSignals::Came())
        return kExitInterrupted;
    // Not kept, nothing was forgotten for good.
    const int status = ask.refused || !map.numbersKept ? kExitFailed : kExitOk;
    // JSON repeats the full port and COM listing before the "forget" objects, whereas the text
    // form below shows only the answers and the COM lines. Neither scans for adapters without a
    // port.
    if (options.json) {
        QJsonArray all = ListPortsJson(map);
        for (const QString &line : std::as_const(ask.said))
            all.append(QJsonObject {{QStringLiteral("kind"), QStringLiteral("forget")},
                                    {QStringLiteral("text"), NativeIo::ValidText(line)}});
        CCliPrinter(out).Json(QJsonDocument(all).toJson(QJsonDocument::Indented));
        return status;
    }
    SayWarnings(map, err);
    CCliPrinter(out).Lines(ask.said + ComLines(map));
    return status;
}
