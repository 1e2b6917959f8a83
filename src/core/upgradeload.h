#pragma once

#include "core/upgradefile.h"
#include "core/upgradejob.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>

// An upgrade file loaded for sending, as every front end loads it: read once
// into a buffer that every transfer of the run shares, with its handshake
// byte, its fingerprint and what is odd about it.
struct UpgradeLoad {
    bool ok = false;          // false: the file could not be opened or read
    QString file;             // as given
    QString absoluteFile;
    QString reason;           // why not
    UpgradeFile::LoadResult result;
    std::shared_ptr<const std::uint8_t[]> image; // UpgradeFile::kImageCapacity bytes; null when !ok
    std::uint8_t reg = 0;     // the handshake byte
    QString sha256;           // of the bytes sent
    QStringList warnings;     // what is odd about the file; it is sent as it is

    // The job for one device: the port index, or a device path given instead.
    UpgradeJob Job(int port, const QString &device = {}) const;
    // The line under UserText::NoFile(): the file and why it failed.
    QString FailureDetail() const;
};

// Loads file (see UpgradeFile::Load) and says what is odd about it.
UpgradeLoad LoadUpgrade(const QString &file);
