/*
 * Builds upgrade images in memory, works out the bytes a device should get for a file, and wraps
 * images as shared buffers or jobs. The pattern depends only on size, digits and seed, so a test
 * can build the same image again. SharedImage fills its buffer through PutImage.
 */
#include "testimage.h"

#include "core/protocol.h"
#include "core/upgradefile.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cstring>

QByteArray MakeImage(qsizetype size, const QByteArray &digits, quint32 seed)
{
    QByteArray image(size, '\0');
    QRandomGenerator random(seed);
    for (qsizetype i = 0; i < size; ++i)
        image[i] = static_cast<char>(random.bounded(256));
    // At any other size, or with digits not exactly two bytes long, the pattern stays as
    // generated.
    if (size == kFullImageSize && digits.size() == 2)
        image.replace(size - 2, 2, digits);
    return image;
}

QByteArray ExpectedSent(const QByteArray &file)
{
    const qsizetype sent = Protocol::IMAGE_BYTES_SENT;
    const qsizetype fill = static_cast<qsizetype>(UpgradeFile::kFillLength);
    QByteArray out(sent, '\0');
    out.replace(0, fill, QByteArray(fill, 'F'));
    // Comes last so that file bytes win over the fill: a 1000-byte file leaves 'F' from offset
    // 1000 on. Both lengths stop at sent, so out keeps its size.
    out.replace(0, std::min(file.size(), sent), file.left(sent));
    return out;
}

void PutImage(std::uint8_t *image, const QByteArray &bytes)
{
    Q_ASSERT(static_cast<std::size_t>(bytes.size()) <= UpgradeFile::kImageCapacity);
    std::memcpy(image, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

std::shared_ptr<const std::uint8_t[]> SharedImage(const QByteArray &bytes)
{
    // The trailing () zeroes the whole buffer; PutImage writes only the front.
    std::shared_ptr<std::uint8_t[]> image(new std::uint8_t[UpgradeFile::kImageCapacity]());
    PutImage(image.get(), bytes);
    return image;
}

UpgradeJob JobOn(const QString &device, std::uint8_t reg, std::shared_ptr<const std::uint8_t[]> image)
{
    UpgradeJob job;
    job.device = device;
    job.reg = reg;
    job.image = std::move(image);
    return job;
}

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    // An empty result can mean an empty file or one that did not open.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
