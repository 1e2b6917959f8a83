#pragma once

#include <QByteArray>
#include <optional>

// A line setting text such as "115200,n,8,2", parsed.
struct PortSettings {
    enum class Parity { None, Even, Odd, Mark, Space };
    enum class StopBits { One, OneAndHalf, Two };

    qint32 baud = 9600;
    Parity parity = Parity::None;
    int dataBits = 8;
    StopBits stopBits = StopBits::One;

    // "baud,parity,data,stop": parity n, e, o, m or s (either case), data 5 to
    // 8, stop 1, 1.5 or 2. Anything else, or a missing field, gives nothing.
    static std::optional<PortSettings> Parse(const QByteArray &text);
};
