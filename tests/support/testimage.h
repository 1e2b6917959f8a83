#pragma once

// Upgrade files and images for every suite, from one pattern.

#include <QByteArray>
#include <QString>

#include "core/upgradejob.h"

#include <cstdint>
#include <memory>

// The size of a full upgrade file, the one that carries the handshake digits.
inline constexpr qsizetype kFullImageSize = 524288;

// size bytes of a fixed pseudo-random pattern (every byte value, 00, 02, 03
// and 06 included; no two blocks alike), the last two bytes replaced by
// digits when the file is full size. Another seed gives another pattern.
QByteArray MakeImage(qsizetype size, const QByteArray &digits = {}, quint32 seed = 1);

// What a device receives for an upgrade file: its first 262,400 bytes, a
// short file's missing part of the first 262,144 bytes filled with 'F' and
// anything beyond that zero.
QByteArray ExpectedSent(const QByteArray &file);

// Copies bytes to the front of a transfer's image buffer, for a test that
// needs no file on disk (bytes: at most the buffer's capacity).
void PutImage(std::uint8_t *image, const QByteArray &bytes);

// An image buffer of a transfer's capacity with bytes at its front (at most
// the capacity) and zeros behind them, to be shared by transfers.
std::shared_ptr<const std::uint8_t[]> SharedImage(const QByteArray &bytes);

// A job that opens device, with the handshake byte and image given (null:
// all zero).
UpgradeJob JobOn(const QString &device, std::uint8_t reg = 0,
                 std::shared_ptr<const std::uint8_t[]> image = nullptr);

bool WriteFile(const QString &path, const QByteArray &bytes);
QByteArray ReadFile(const QString &path);
