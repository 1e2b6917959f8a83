/*
 * Parses a line setting text field by field; the first field that does not fit ends it with
 * nothing, so no caller sees half-filled settings.
 */
#include "core/serial/portsettings.h"

#include <QList>

std::optional<PortSettings> PortSettings::Parse(const QByteArray &text)
{
    const QList<QByteArray> fields = text.split(',');
    // split() keeps empty fields: "9600,n,8" fails here, "9600,n,8," only at the stop bits.
    if (fields.size() != 4)
        return std::nullopt;

    PortSettings s;
    bool ok = false;
    const QByteArray baud = fields[0].trimmed();
    s.baud = baud.toInt(&ok);
    // toInt() accepts a leading plus, so "+9600" is turned away separately.
    if (!ok || s.baud <= 0 || baud.startsWith('+'))
        return std::nullopt;

    const QByteArray parity = fields[1].trimmed().toLower();
    if (parity == "n")
        s.parity = Parity::None;
    else if (parity == "e")
        s.parity = Parity::Even;
    else if (parity == "o")
        s.parity = Parity::Odd;
    else if (parity == "m")
        s.parity = Parity::Mark;
    else if (parity == "s")
        s.parity = Parity::Space;
    else
        return std::nullopt;

    const QByteArray data = fields[2].trimmed();
    // The size test comes first: it keeps data[0] off an empty field and rejects "08".
    if (data.size() != 1 || data[0] < '5' || data[0] > '8')
        return std::nullopt;
    s.dataBits = data[0] - '0';

    const QByteArray stop = fields[3].trimmed();
    if (stop == "1")
        s.stopBits = StopBits::One;
    else if (stop == "1.5")
        s.stopBits = StopBits::OneAndHalf;
    else if (stop == "2")
        s.stopBits = StopBits::Two;
    else
        return std::nullopt;
    return s;
}
