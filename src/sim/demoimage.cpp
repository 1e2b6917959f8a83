/*
 * Builds the image in layers, each written over the last: pseudo-random bytes, a label at each
 * block's start, then the handshake digits.
 */
#include "sim/demoimage.h"

#include "core/upgradefile.h"
#include "core/protocol.h"

namespace DemoImage {

QByteArray Make(std::uint8_t reg)
{
    QByteArray image(static_cast<qsizetype>(UpgradeFile::kFullFileSize), '\0');
    auto *p = reinterpret_cast<std::uint8_t *>(image.data());
    // A small linear congruential sequence: cheap, reproducible, not constant.
    std::uint32_t x = 0x51A7u;
    for (qsizetype i = 0; i < image.size(); ++i) {
        x = x * 1103515245u + 12345u;
        // The low bits of such a sequence repeat after short periods, so bits 16 to 23 are taken.
        p[i] = static_cast<std::uint8_t>(x >> 16);
    }
    for (int k = 0; k < Protocol::BLOCK_COUNT; ++k) {
        const QByteArray label = QByteArrayLiteral("QUORVEL DEMO BLOCK ")
            + QByteArray::number(k).rightJustified(3, '0');
        // Swaps 22 bytes for 22, so the image keeps its size.
        image.replace(static_cast<qsizetype>(k) * Protocol::BLOCK_SIZE, label.size(), label);
    }
    const char *digits = "0123456789ABCDEF";
    // A reg of 0x3A is stored as '3' and 'A'.
    image[static_cast<qsizetype>(UpgradeFile::kRegHiOffset)] = digits[reg >> 4];
    image[static_cast<qsizetype>(UpgradeFile::kRegLoOffset)] = digits[reg & 0x0F];
    return image;
}

} // namespace DemoImage
