#pragma once

#include "core/transferoutcome.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <cstdint>
#include <functional>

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
// never interleave. A file that does not end in a line break (a write cut
// short by a full disk, a crash) gets one before the entry, so that the
// entry is not joined to the broken line and lost with it. The history is
// private: a file and folders made here are the user's alone (0600 and
// 0700); existing ones keep their permissions. False, with the reason, when
// it cannot be written; the caller warns and carries on.
bool Append(const QString &path, const Entry &entry, QString *error);

// The last entries of a history file, found from its end and held only as
// where they lie in the file, so that any number of them can be gone
// through, more than once, without holding them all: a factory's history
// grows all day, every day. Lines that are not JSON objects (a broken write)
// are passed over. Only a regular file is read; a FIFO or a device in its
// place is refused at once, never waited on.
class CHistoryReader
{
public:
    CHistoryReader() = default;
    ~CHistoryReader();
    CHistoryReader(const CHistoryReader &) = delete;
    CHistoryReader &operator=(const CHistoryReader &) = delete;

    // Opens the file and finds its last count entries, as the file stands
    // now (entries appended later are left for the next reader). A missing
    // file holds no entries; false, with the reason, when it exists but
    // cannot be read.
    bool Open(const QString &path, qint64 count, QString *error);
    // How many entries Open found.
    qint64 Count() const { return m_nCount; }
    // Hands each of them to visit, oldest first; false, with the reason, when
    // the file can no longer be read.
    bool ForEach(const std::function<void(const QJsonObject &)> &visit, QString *error) const;

private:
    // Reads back from the file's end, a piece at a time, until count entries
    // are found or the file's start is reached; sets where they begin.
    bool FindLast(qint64 count, QString *error);

    int m_fd = -1;
    qint64 m_nBegin = 0; // the first entry's line starts here
    qint64 m_nEnd = 0;   // the file's end when it was opened
    qint64 m_nCount = 0;
};

// The last count entries, oldest first, as a list (for a handful of them).
bool ReadLast(const QString &path, int count, QList<QJsonObject> &entries, QString *error);

} // namespace UpgradeHistory
