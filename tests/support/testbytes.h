#pragma once

#include <QByteArray>
#include <initializer_list>

// Byte strings the core suites build their cases from, written out here
// rather than taken from the code under test.
namespace TestBytes {

inline const QByteArray kSettings("115200,n,8,2");
inline const QByteArray kAck("\x02\x06\x03", 3);

inline QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

} // namespace TestBytes
