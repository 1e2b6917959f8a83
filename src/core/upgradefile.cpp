#include "core/upgradefile.h"

#include "core/hexdigits.h"
#include "core/nativeio.h"
#include "core/protocol.h"
#include "core/usertext.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace UpgradeFile {

namespace {

void Preset(std::uint8_t *image)
{
    std::memset(image, 0, kImageCapacity);
    std::memset(image, kFillByte, kFillLength);
}

void TakeReg(const std::uint8_t *image, std::size_t loaded, std::uint8_t &reg)
{
    // A file too short to hold both digits gets the handshake byte 0.
    if (loaded < kFullFileSize) {
        reg = 0;
        return;
    }
    reg = static_cast<std::uint8_t>(HexToByte(image[kRegHiOffset], image[kRegLoOffset]) & 0xFF);
}

// Every load that succeeds ends here, the file's first `loaded` bytes over
// the preset.
LoadResult Loaded(LoadResult result, const std::uint8_t *image, std::size_t loaded, std::uint8_t &reg)
{
    result.ok = true;
    result.bytesLoaded = loaded;
    TakeReg(image, loaded, reg);
    return result;
}

bool IsHexDigit(std::uint8_t c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

} // namespace

#ifdef Q_OS_UNIX
namespace {

bool SameTime(const struct timespec &a, const struct timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

LoadResult LoadFrom(int fd, std::uint8_t *image, std::uint8_t &reg)
{
    LoadResult result;
    struct stat before {};
    if (::fstat(fd, &before) != 0) {
        result.reason = NativeIo::ErrorText(errno);
        return result;
    }
    Preset(image);
    // To the file's end, or until the buffer is full; then one byte more
    // says whether the file goes on past it.
    qint64 read = 0;
    qint64 more = 0;
    std::uint8_t next = 0;
    const bool ok = NativeIo::ReadUpTo(fd, image, static_cast<qint64>(kImageCapacity), read)
        && (read < static_cast<qint64>(kImageCapacity) || NativeIo::ReadUpTo(fd, &next, 1, more));
    const auto loaded = static_cast<std::size_t>(read);
    const auto beyond = static_cast<std::size_t>(more);
    if (!ok) {
        // A flaky stick or a network share: what arrived is a piece of
        // the file, not the file, and must not be sent padded as if it
        // had ended there.
        result.reason = NativeIo::ErrorText(errno);
        result.bytesLoaded = loaded;
        return result;
    }
    result.bytesLoaded = loaded;
    result.fileSize = loaded;

    // Everything below is judged by the bytes that were read. A file that
    // is rewritten as it loads (copied over while the upgrader starts) gives
    // other bytes than its size said, or has another size or time after the
    // read: what was read is then a piece of one file or a mix of two, and
    // sent, padded, it could even look like a good upgrade.
    struct stat after {};
    if (S_ISREG(before.st_mode)
        && (::fstat(fd, &after) != 0 || after.st_size != before.st_size
            || !SameTime(after.st_mtim, before.st_mtim))) {
        result.reason = UserText::FileChanged();
        return result;
    }
    const auto size = static_cast<std::uint64_t>(before.st_size);
    if (S_ISREG(before.st_mode) && size > 0) {
        if (loaded != std::min<std::uint64_t>(size, kImageCapacity) || (beyond > 0) != (size > kImageCapacity)) {
            result.reason = UserText::FileChangedSize(size, loaded + beyond);
            return result;
        }
        // Past the buffer only the size is known, and it stands.
        result.fileSize = size;
    } else if (beyond > 0) {
        // No size to go by (a file of the system's own, a pipe) and more than
        // any image: no upgrade file is that long.
        result.reason = UserText::FileTooLong(kImageCapacity);
        return result;
    }
    return Loaded(result, image, loaded, reg);
}
#endif

LoadResult Load(const QString &path, std::uint8_t *image, std::uint8_t &reg)
{
#ifdef Q_OS_UNIX
    LoadResult result;
    const int fd = NativeIo::OpenRegularFile(path, &result.reason);
    if (fd < 0)
        return result;
    result = LoadFrom(fd, image, reg);
    ::close(fd);
    return result;
#else
    LoadResult result;
    const QFileInfo info(path);
    if (!info.isFile()) {
        result.reason = info.exists() ? UserText::NotRegularFile() : UserText::NoSuchFile();
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.reason = file.errorString();
        return result;
    }
    result.fileSize = static_cast<std::uint64_t>(file.size());
    Preset(image);
    std::size_t loaded = 0;
    while (loaded < kImageCapacity) {
        const qint64 n = file.read(reinterpret_cast<char *>(image) + loaded, qint64(kImageCapacity - loaded));
        if (n < 0) {
            result.reason = file.errorString();
            result.bytesLoaded = loaded;
            return result;
        }
        if (n == 0)
            break;
        loaded += static_cast<std::size_t>(n);
    }
    file.close();
    return Loaded(result, image, loaded, reg);
#endif
}

LoadResult LoadFromMemory(const std::uint8_t *data, std::size_t size, std::uint8_t *image,
                          std::uint8_t &reg)
{
    LoadResult result;
    result.fileSize = size;
    Preset(image);
    const std::size_t loaded = std::min(size, kImageCapacity);
    if (loaded > 0)
        std::memcpy(image, data, loaded);
    return Loaded(result, image, loaded, reg);
}

QStringList Warnings(const LoadResult &result, const std::uint8_t *image)
{
    QStringList warnings;
    if (!result.ok)
        return warnings;
    // The load's size agrees with the bytes it read (a file that said
    // otherwise was refused); a file longer than the buffer keeps its size.
    const std::uint64_t size = result.fileSize;
    if (size != kFullFileSize) {
        warnings.append(UserText::FileWrongSize(size, kFullFileSize, result.bytesLoaded < kFullFileSize));
    }
    if (result.bytesLoaded >= kFullFileSize) {
        const std::uint8_t hi = image[kRegHiOffset];
        const std::uint8_t lo = image[kRegLoOffset];
        if (!IsHexDigit(hi) || !IsHexDigit(lo)) {
            warnings.append(UserText::HandshakeNotHex(kRegHiOffset, kRegLoOffset, HexByte(hi), HexByte(lo),
                                                      HexByte(HexToByte(hi, lo) & 0xFF)));
        }
    }
    return warnings;
}

std::shared_ptr<const std::uint8_t[]> BlankImage()
{
    static const std::shared_ptr<const std::uint8_t[]> blank(new std::uint8_t[kImageCapacity]());
    return blank;
}

QString HexByte(int value)
{
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

QString SentSha256(const std::uint8_t *image)
{
    const QByteArrayView sent(image, Protocol::IMAGE_BYTES_SENT);
    return QString::fromLatin1(QCryptographicHash::hash(sent, QCryptographicHash::Sha256).toHex());
}

QString FileSha256(const LoadResult &result, const std::uint8_t *image)
{
    // Every byte of the file is in the buffer only when it was read whole.
    if (!result.ok || result.bytesLoaded != result.fileSize)
        return {};
    const QByteArrayView whole(image, static_cast<qsizetype>(result.bytesLoaded));
    return QString::fromLatin1(QCryptographicHash::hash(whole, QCryptographicHash::Sha256).toHex());
}

QByteArray HandshakeDigits(const LoadResult &result, const std::uint8_t *image)
{
    if (!result.ok || result.bytesLoaded < kFullFileSize)
        return {};
    return QByteArray(reinterpret_cast<const char *>(image + kRegHiOffset), 2);
}

QString DigitsText(const QByteArray &digits)
{
    const bool printable = std::all_of(digits.cbegin(), digits.cend(), [](char c) { return c > ' ' && c < 0x7F; });
    if (printable)
        return UserText::HandshakeCharacters(QString::fromLatin1(digits));
    return UserText::HandshakeBytes(QString::fromLatin1(digits.toHex(' ')).toUpper());
}

} // namespace UpgradeFile
