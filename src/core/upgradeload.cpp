#include "core/upgradeload.h"

#include "core/nativeio.h"
#include "core/usertext.h"


UpgradeLoad LoadUpgrade(const QString &file)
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
    load.warnings = UpgradeFile::Warnings(load.result, image.get());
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
    return job;
}

QString UpgradeLoad::FailureDetail() const
{
    return UserText::FileFailure(file, reason);
}
