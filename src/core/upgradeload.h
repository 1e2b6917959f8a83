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
    bool ok = false;          // false: the file could not be opened or read, or it is refused
    QString file;             // as given
    QString absoluteFile;
    QString reason;           // why not
    // It was read, but it is not the image pinned (or its pin cannot be
    // read): the headline and the lines that say which file and which sums.
    QStringList refusal;
    UpgradeFile::LoadResult result;
    std::shared_ptr<const std::uint8_t[]> image; // UpgradeFile::kImageCapacity bytes; null when !ok
    std::uint8_t reg = 0;     // the handshake byte
    QString sha256;           // of the bytes sent
    QString fileSha256;       // of the file as a whole; see UpgradeFile::LoadResult
    QString pinnedBy;         // the checksum file that pinned it, when one did
    QStringList warnings;     // what is odd about the file; it is sent as it is

    // The job for one device: the port index, or a device path given instead.
    UpgradeJob Job(int port, const QString &device = {}) const;
    // Why it will not be sent: the headline (UserText::NoFile() for a file
    // that could not be read), then the lines under it.
    QString FailureHeadline() const;
    QStringList FailureDetail() const;
};

// Loads file (see UpgradeFile::Load) and says what is odd about it. A file
// that is not the image pinned is refused: pinned is a SHA-256 of the whole
// file (lower-case hex; empty: none given), and a checksum file beside it
// (FILE.sha256) pins it too, when there is one (see ImagePin).
UpgradeLoad LoadUpgrade(const QString &file, const QString &pinned = {});
