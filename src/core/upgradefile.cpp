#include "upgradefile.h"

#include "hexdigits.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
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

#ifdef Q_OS_UNIX
QString ErrnoText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}
#endif

} // namespace

LoadResult Load(const QString &path, std::uint8_t *image, std::uint8_t &reg)
{
    LoadResult result;
#ifdef Q_OS_UNIX
    // O_NONBLOCK keeps open() from waiting for a writer on a FIFO; the type
    // check below then turns anything but a regular file away.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.reason = ErrnoText(errno);
        return result;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        result.reason = ErrnoText(errno);
        ::close(fd);
        return result;
    }
    if (!S_ISREG(st.st_mode)) {
        result.reason = S_ISDIR(st.st_mode) ? QStringLiteral("is a directory")
                                            : QStringLiteral("not a regular file");
        ::close(fd);
        return result;
    }
    result.fileSize = static_cast<std::uint64_t>(st.st_size);
    Preset(image);
    std::size_t loaded = 0;
    while (loaded < kImageCapacity) {
        const ssize_t n = ::read(fd, image + loaded, kImageCapacity - loaded);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break; // end of file, or a read error: keep what arrived
        loaded += static_cast<std::size_t>(n);
    }
    ::close(fd);
#else
    const QFileInfo info(path);
    if (!info.isFile()) {
        result.reason = info.exists() ? QStringLiteral("not a regular file")
                                      : QStringLiteral("No such file or directory");
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.reason = file.errorString();
        return result;
    }
    result.fileSize = static_cast<std::uint64_t>(file.size());
    Preset(image);
    const qint64 n = file.read(reinterpret_cast<char *>(image), kImageCapacity);
    const std::size_t loaded = n > 0 ? static_cast<std::size_t>(n) : 0;
    file.close();
#endif
    result.ok = true;
    result.bytesLoaded = loaded;
    TakeReg(image, loaded, reg);
    return result;
}

} // namespace UpgradeFile
