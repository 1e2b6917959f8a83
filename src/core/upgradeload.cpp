/*
 * Reads an upgrade file once into one buffer, takes its sums, holds them against any pin, and
 * makes jobs that share that buffer. A failed load leaves either a reason or a refusal, and the
 * failure texts tell the two apart by whether refusal is empty.
 */
#include "core/upgradeload.h"

#include "core/imagepin.h"
#include "core/nativeio.h"
#include "core/usertext.h"


UpgradeLoad LoadUpgrade(const QString &file, const QString &pinned)
{
    UpgradeLoad load;
    load.file = file;
    load.absoluteFile = NativeIo::AbsolutePath(file);
    std::shared_ptr<std::uint8_t[]> image(new std::uint8_t[UpgradeFile::kImageCapacity]);
    load.result = UpgradeFile::Load(file, image.get(), load.reg);
    load.ok = load.result.ok;
    if (!load.ok) {
        load.reason = load.result.reason;
        return load;
    }
    load.sha256 = UpgradeFile::SentSha256(image.get());
    load.fileSha256 = UpgradeFile::FileSha256(load.result, image.get());
    // Judged by the bytes read, which are the bytes sent: nothing else is
    // read again.
    const ImagePin::Verdict verdict = ImagePin::Check(file, load.fileSha256, load.result.fileSize, pinned);
    if (!verdict.refusal.isEmpty()) {
        load.ok = false;
        load.refusal = verdict.refusal;
        return load;
    }
    load.pinnedBy = verdict.sumFile;
    load.warnings = UpgradeFile::Warnings(load.result, image.get());
    // Handed over last, so image is still null on both early returns, though a refused file keeps
    // its sums.
    load.image = std::move(image);
    return load;
}

UpgradeJob UpgradeLoad::Job(int port, const QString &device) const
{
    UpgradeJob job;
    job.port = port;
    job.device = device;
    job.reg = reg;
    job.image = image;
    job.file = absoluteFile;
    job.fileSize = result.fileSize;
    job.sha256 = sha256;
    job.fileSha256 = fileSha256;
    return job;
}

QString UpgradeLoad::FailureHeadline() const
{
    return refusal.isEmpty() ? UserText::NoFile() : refusal.first();
}

QStringList UpgradeLoad::FailureDetail() const
{
    // The first line is already the headline: a refusal of three lines leaves two here.
    if (!refusal.isEmpty())
        return refusal.mid(1);
    return {UserText::FileFailure(file, reason)};
}
