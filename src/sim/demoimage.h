#pragma once

#include <QByteArray>
#include <cstdint>

namespace DemoImage {

// A full-size upgrade image for trying the program without real firmware:
// 524,288 bytes, every block opening with a readable label so that a saved
// copy can be checked by eye, the rest a deterministic byte pattern that
// holds every byte value (00, 02, 03 and 06 included), and the handshake byte
// as two upper-case hex digits at the end.
QByteArray Make(std::uint8_t reg);

} // namespace DemoImage
