#include "core/terminaltext.h"

namespace TerminalText {

namespace {

void AppendEscape(QString &out, char16_t value, int digits)
{
    out += digits == 2 ? QStringLiteral("\\x") : QStringLiteral("\\u");
    out += QStringLiteral("%1").arg(static_cast<uint>(value), digits, 16, QLatin1Char('0'));
}

bool IsControl(char16_t u)
{
    return u < 0x20 || (u >= 0x7F && u <= 0x9F);
}

// A byte that was not UTF-8, as NativeIo::DecodeName keeps it: a lone low
// surrogate from U+DC80 to U+DCFF.
bool IsKeptByte(char16_t u)
{
    return u >= 0xDC80 && u <= 0xDCFF;
}

QString MakeSafe(const QString &text, bool keepBytes)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text.at(i).unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            out.append(text.at(i));
            out.append(text.at(++i));
        } else if (IsControl(u)) {
            AppendEscape(out, u, 2);
        } else if (IsKeptByte(u)) {
            // A byte that was not UTF-8 goes out raw otherwise: 0x9B is CSI
            // to a terminal that reads 8-bit controls. Above those, a byte is
            // a letter or a sign in any 8-bit character set.
            const auto byte = static_cast<char16_t>(u - 0xDC00);
            if (keepBytes && byte >= 0xA0)
                out.append(text.at(i));
            else
                AppendEscape(out, byte, 2);
        } else if (QChar::isSurrogate(u)) {
            AppendEscape(out, u, 4);
        } else {
            out.append(text.at(i));
        }
    }
    return out;
}

} // namespace

QString Safe(const QString &text)
{
    return MakeSafe(text, false);
}

QString SafeAsGiven(const QString &text)
{
    return MakeSafe(text, true);
}

QByteArray SafeJson(const QByteArray &json)
{
    QByteArray out;
    out.reserve(json.size());
    const auto escape = [&out](unsigned value) {
        out += "\\u00";
        out += QByteArray::number(value, 16).rightJustified(2, '0');
    };
    for (qsizetype i = 0; i < json.size(); ++i) {
        const auto byte = static_cast<unsigned char>(json.at(i));
        const auto next = i + 1 < json.size() ? static_cast<unsigned char>(json.at(i + 1)) : 0u;
        if (byte == 0x7F) {
            escape(byte);
        } else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F) {
            // U+0080..U+009F: in UTF-8 always these two bytes.
            escape(next);
            ++i;
        } else {
            out += json.at(i);
        }
    }
    return out;
}

} // namespace TerminalText
