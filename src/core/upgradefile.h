#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace UpgradeFile {

// Layout of an upgrade file as far as the program depends on it.
inline constexpr std::size_t kImageCapacity = 645124;  // bytes in the image buffer
inline constexpr std::size_t kFillLength = 0x40000;    // leading bytes preset to kFillByte
inline constexpr std::uint8_t kFillByte = 0x46;        // the character 'F', not 0xFF
inline constexpr std::size_t kFullFileSize = 0x80000;  // 524,288 bytes
inline constexpr std::size_t kRegHiOffset = 0x7FFFE;   // high hex digit of the handshake byte
inline constexpr std::size_t kRegLoOffset = 0x7FFFF;   // low hex digit

struct LoadResult {
    bool ok = false;           // false: the file could not be opened or read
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
// fails like a file that cannot be opened, so the load never hangs. A read
// that fails part-way fails the load the same way: what was read is not an
// upgrade, even padded. So does a file that changes while it is read (its
// bytes fall short of or run past the size it had, or its size or time
// differ afterwards): size, warnings and handshake byte come from the bytes
// read, and those are then a piece of one file or of two. On failure reg is
// left alone (and so is image when the file could not be opened).
LoadResult Load(const QString &path, std::uint8_t *image, std::uint8_t &reg);

#ifdef Q_OS_UNIX
// The same from a descriptor already open for reading, read to its end (or
// until the buffer is full) and left open. A regular file must stand at its
// start: what is read is checked against its whole size, so one that stands
// further on is refused as a file that changed while it was read (unless
// more than a buffer's worth is left). A source with no size
// (a pipe, a file of the system's own) is taken as it reads from where it
// stands, up to the buffer's size.
LoadResult LoadFrom(int fd, std::uint8_t *image, std::uint8_t &reg);
#endif

// What is odd about a loaded file, for a warning before it is sent: a size
// other than kFullFileSize, and handshake characters that are not hex
// digits. Empty for a good file. The load itself takes such files as they
// are; the device decides.
QStringList Warnings(const LoadResult &result, const std::uint8_t *image);

// A byte as two upper-case hex digits, as the handshake byte is shown: "3A".
QString HexByte(int value);

// The SHA-256 of what a transfer sends from a loaded image (its first
// 262,400 bytes), in lower-case hex: the fingerprint of an upgrade.
QString SentSha256(const std::uint8_t *image);

// The SHA-256 of the loaded file as a whole, as sha256sum prints it, in
// lower-case hex: what a bench pins an image by. Empty when the file is
// longer than the buffer, whose bytes past it are never read.
QString FileSha256(const LoadResult &result, const std::uint8_t *image);

// The two characters the handshake byte is taken from; empty when the file
// was too short to hold them.
QByteArray HandshakeDigits(const LoadResult &result, const std::uint8_t *image);
// Those characters for people: "3A" in quotes when both are printable, else
// their byte values ("bytes 00 FF").
QString DigitsText(const QByteArray &digits);

// An image of kImageCapacity zero bytes, one for the whole program: what a
// transfer sends from until it is given an image of its own.
std::shared_ptr<const std::uint8_t[]> BlankImage();

// Load's result for a file's content already in memory (size bytes at
// data): the same image and reg that a file holding it gives.
LoadResult LoadFromMemory(const std::uint8_t *data, std::size_t size, std::uint8_t *image,
                          std::uint8_t &reg);

} // namespace UpgradeFile
