#pragma once

#include "transferaccount.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <cstdint>

// The upgrade history: one JSON line for every upgrade attempt that opened a
// port, from the wizard and the command line alike, in
// $XDG_STATE_HOME/pelagor/history.jsonl (~/.local/state/pelagor/ by default).
// It is the record a support person asks for first, and a factory's account
// of which unit got which image.
namespace UpgradeHistory {

struct Entry {
    QDateTime time;          // when the attempt ended
    QString program;         // "pelagor" or "pelagor-cli"
    QString version;
    QString port;            // as the user named it: COM2, /dev/ttyUSB0
    QString device;          // the device node opened
    QString file;            // the upgrade file, absolute
    std::uint64_t fileSize = 0;
    QString sha256;          // of the 262,400 bytes that were to be sent
    std::uint8_t handshake = 0;
    TransferOutcome outcome;
    double seconds = 0;      // from opening the port to the end
};

// The history file: $XDG_STATE_HOME/pelagor/history.jsonl, or
// ~/.local/state/pelagor/history.jsonl when that is unset or not absolute.
QString DefaultPath();

QJsonObject ToJson(const Entry &entry);

// Appends one entry as one line. Several processes may append at once: the
// whole line goes out in one write to a file opened for appending, so lines
// never interleave. False, with the reason, when it cannot be written; the
// caller warns and carries on.
bool Append(const QString &path, const Entry &entry, QString *error);

// The last count entries, oldest first; lines that are not JSON objects (a
// write cut short by a full disk) are passed over. A missing file holds no
// entries; false, with the reason, when it exists but cannot be read.
bool ReadLast(const QString &path, int count, QList<QJsonObject> &entries, QString *error);

} // namespace UpgradeHistory
