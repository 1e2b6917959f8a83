#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

namespace UpgradeFile {

// Layout of an upgrade file as far as the program depends on it.
inline constexpr std::size_t kImageCapacity = 645124;  // bytes in the image buffer
inline constexpr std::size_t kFillLength = 0x40000;    // leading bytes preset to kFillByte
inline constexpr std::uint8_t kFillByte = 0x46;        // the character 'F', not 0xFF
inline constexpr std::size_t kFullFileSize = 0x80000;  // 524,288 bytes
inline constexpr std::size_t kRegHiOffset = 0x7FFFE;   // high hex digit of the handshake byte
inline constexpr std::size_t kRegLoOffset = 0x7FFFF;   // low hex digit

struct LoadResult {
    bool ok = false;           // false: the file could not be opened
    QString reason;            // why not, for logs and the command line
    std::uint64_t fileSize = 0;
    std::size_t bytesLoaded = 0; // never more than kImageCapacity
};

// Loads an upgrade file into image (kImageCapacity bytes): zeroes it, presets
// the first kFillLength bytes to 'F', copies the file over it from offset 0
// (never past the buffer) and sets reg from the two digits at the end of a
// full file; a file shorter than kFullFileSize gets reg 0.
//
// Only regular files are accepted: a FIFO, a device node or a directory
// fails like a file that cannot be opened, so the load never hangs.
LoadResult Load(const QString &path, std::uint8_t *image, std::uint8_t &reg);

} // namespace UpgradeFile
