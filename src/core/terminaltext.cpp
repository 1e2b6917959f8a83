#include "core/terminaltext.h"

#include <QList>

#include <utility>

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

// The blocks of East Asian wide and full-width letters (Unicode's
// EastAsianWidth W and F), and of emoji a terminal shows two columns wide.
struct Range {
    char32_t first;
    char32_t last;
};
constexpr Range kWide[] = {
    {0x1100, 0x115F},   {0x231A, 0x231B},   {0x2329, 0x232A},   {0x23E9, 0x23EC},   {0x23F0, 0x23F0},
    {0x23F3, 0x23F3},   {0x25FD, 0x25FE},   {0x2614, 0x2615},   {0x2648, 0x2653},   {0x267F, 0x267F},
    {0x2693, 0x2693},   {0x26A1, 0x26A1},   {0x26AA, 0x26AB},   {0x26BD, 0x26BE},   {0x26C4, 0x26C5},
    {0x26CE, 0x26CE},   {0x26D4, 0x26D4},   {0x26EA, 0x26EA},   {0x26F2, 0x26F3},   {0x26F5, 0x26F5},
    {0x26FA, 0x26FA},   {0x26FD, 0x26FD},   {0x2705, 0x2705},   {0x270A, 0x270B},   {0x2728, 0x2728},
    {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},   {0x2757, 0x2757},   {0x2795, 0x2797},
    {0x27B0, 0x27B0},   {0x27BF, 0x27BF},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},   {0x2B55, 0x2B55},
    {0x2E80, 0x303E},   {0x3041, 0x33FF},   {0x3400, 0x4DBF},   {0x4E00, 0x9FFF},   {0xA000, 0xA4CF},
    {0xA960, 0xA97F},   {0xAC00, 0xD7A3},   {0xF900, 0xFAFF},   {0xFE10, 0xFE19},   {0xFE30, 0xFE6F},
    {0xFF00, 0xFF60},   {0xFFE0, 0xFFE6},   {0x16FE0, 0x16FE4}, {0x17000, 0x18AFF}, {0x1B000, 0x1B2FF},
    {0x1F004, 0x1F004}, {0x1F0CF, 0x1F0CF}, {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F200, 0x1F251},
    {0x1F300, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F7E0, 0x1F7EB}, {0x1F90C, 0x1F9FF}, {0x1FA70, 0x1FAFF},
    {0x20000, 0x2FFFD}, {0x30000, 0x3FFFD},
};

int LetterColumns(char32_t letter)
{
    switch (QChar::category(letter)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
        return 0;
    default:
        break;
    }
    // Hangul's medial vowels and final consonants join the letter before.
    if (letter >= 0x1160 && letter <= 0x11FF)
        return 0;
    for (const Range &range : kWide) {
        if (letter < range.first)
            break;
        if (letter <= range.last)
            return 2;
    }
    return 1;
}

// The letter at i (a surrogate pair counts as one) and how many of text's
// units it takes.
std::pair<char32_t, qsizetype> LetterAt(const QString &text, qsizetype i)
{
    const QChar unit = text.at(i);
    if (unit.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return {QChar::surrogateToUcs4(unit, text.at(i + 1)), 2};
    return {unit.unicode(), 1};
}

} // namespace

qsizetype Columns(const QString &text)
{
    qsizetype columns = 0;
    for (qsizetype i = 0; i < text.size();) {
        const auto [letter, units] = LetterAt(text, i);
        columns += LetterColumns(letter);
        i += units;
    }
    return columns;
}

QString LeftColumns(const QString &text, qsizetype columns)
{
    qsizetype used = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const auto [letter, units] = LetterAt(text, i);
        used += LetterColumns(letter);
        if (used > columns)
            break;
        i += units;
    }
    return text.left(i);
}

QString RightColumns(const QString &text, qsizetype columns)
{
    // Letter by letter from the start, remembering where each begins, then
    // as many of the last ones as fit.
    QList<std::pair<qsizetype, int>> letters;
    for (qsizetype i = 0; i < text.size();) {
        const auto [letter, units] = LetterAt(text, i);
        letters.append({i, LetterColumns(letter)});
        i += units;
    }
    qsizetype used = 0;
    qsizetype start = text.size();
    for (qsizetype k = letters.size() - 1; k >= 0; --k) {
        used += letters.at(k).second;
        if (used > columns)
            break;
        start = letters.at(k).first;
    }
    return text.mid(start);
}

QString PadColumns(const QString &text, qsizetype columns)
{
    const qsizetype used = Columns(text);
    return used >= columns ? text : text + QString(columns - used, QLatin1Char(' '));
}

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
