#include "core/hexdigits.h"

namespace {

int DigitValue(unsigned char c)
{
    if (c >= '1' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 0; // '0' and anything that is not a digit
}

} // namespace

int HexToByte(unsigned char high, unsigned char low)
{
    return DigitValue(high) * 0x10 + DigitValue(low);
}
