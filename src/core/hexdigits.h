#pragma once

// Value of two ASCII hex digits, high digit first. A character that is not a
// hex digit adds nothing, so the result is always 0..255.
int HexToByte(unsigned char high, unsigned char low);
