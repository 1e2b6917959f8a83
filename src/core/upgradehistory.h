#pragma once

#include "core/systemjournal.h"
#include "core/transferoutcome.h"

#include <QDateTime>
#include <QFuture>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

// The upgrade history: one JSON line for every upgrade attempt that opened a
// port, from the wizard and the command line alike, in
// $XDG_STATE_HOME/pelagor/history.jsonl (~/.local/state/pelagor/ by default).
// It is the record a support person asks for first, and a factory's account
// of which unit got which image.
namespace UpgradeHistory {

// The adapter behind a port, as the lookup of the ports found it when the
// attempt began: which piece of hardware the slot is. Empty (ids -1) for a
// port that is no serial port the system lists (a pseudo-terminal).
struct Adapter {
    int vendorId = -1;    // USB ids; -1: not a USB adapter
    int productId = -1;
    QString serialNumber; // the adapter's own, as it gives it
    QString socket;       // udev's by-path name: the USB socket it is plugged into
    QString driver;       // the kernel's driver: ftdi_sio, ch341, cdc_acm, serial8250, ...
    QString usbInterface; // the USB interface of the port ("00", "01"): which port of a multi-port adapter

    bool IsKnown() const { return vendorId >= 0 || !driver.isEmpty(); }
};

struct Entry {
    QDateTime time;          // when the attempt ended
    QString program;         // "pelagor" or "pelagor-cli"
    QString version;
    QString port;            // as the user named it: COM2, /dev/ttyUSB0
    QString device;          // the device node opened
    QString file;            // the upgrade file, absolute
    std::uint64_t fileSize = 0;
    QString sha256;          // of the 262,400 bytes that were to be sent
    QString fileSha256;      // of the upgrade file as a whole, as sha256sum prints it; empty: not known
    std::uint8_t handshake = 0;
    TransferOutcome outcome;
    double seconds = 0;      // from opening the port to the end (unit after unit: from the wait for this unit)
    int count = 0;           // unit after unit: the unit's number on its port in this run, from 1; 0: not such a run
    // Who and where, for a bench: none when not given.
    QString station;         // --station, or the setting Bench/Station
    QString operatorName;    // --operator
    QString unit;            // the unit's label or serial number, as typed or scanned for the port
    Adapter adapter;         // the slot's hardware
    PhaseTimes phases;       // how long each phase took
};

// The MESSAGE_ID of an attempt's entry in the system journal: one id for
// every attempt's result, whatever it was (the catalog explains it).
inline constexpr char kAttemptMessageId[] = "6fa04d58708d4dad901892e1ba369dd2";

// The history file: $XDG_STATE_HOME/pelagor/history.jsonl, or
// ~/.local/state/pelagor/history.jsonl when that is unset or not absolute.
QString DefaultPath();

QJsonObject ToJson(const Entry &entry);
// The keys an entry's line may have, in the order a table of them takes:
// those of every version (the _hex forms of names aside).
QStringList Keys();
// The fields of a bench's record that an attempt's JSON result event carries
// too, beside its own (which name the outcome already): station, operator,
// unit, the adapter, the phases' times and the result. Unknown ones are
// left out.
void PutRecord(QJsonObject &object, const Entry &entry);
// What an entry says the attempt did to the device: its "result", or for an
// entry of an older version (which has none) what its cause and blocks tell:
// a cause before the first block is untouched, any other failure counts as
// written, as it may have been.
AttemptResult ResultOf(const QJsonObject &entry);

// Appends one entry as one line. Several processes may append at once: the
// whole line goes out in one write to a file opened for appending, so lines
// never interleave. A file that does not end in a line break (a write cut
// short by a full disk, a crash) gets one before the entry, so that the
// entry is not joined to the broken line and lost with it. The history is
// private: a file and folders made here are the user's alone (0600 and
// 0700); existing ones keep their permissions. False, with the reason, when
// it cannot be written; the caller warns and carries on.
bool Append(const QString &path, const Entry &entry, QString *error);
// The same on a thread kept for the history, one entry after another in the
// order given, so that waiting for another writer's turn (two seconds at
// most) never holds up the caller's thread: the result is the reason it
// could not be written, empty when it was.
QFuture<QString> AppendLater(const QString &path, const Entry &entry);

// The entry for the system journal: MESSAGE_ID kAttemptMessageId, PRIORITY
// 6 (info) for OK and 3 (error) for a failure, SYSLOG_IDENTIFIER the
// program, the MESSAGE in English, and every field of the history's line as
// PELAGOR_ and its key in capitals (sha256 as PELAGOR_IMAGE_SHA and
// file_sha256 as PELAGOR_FILE_SHA: names with digits are not filled in by the
// catalog).
QList<SystemJournal::Field> JournalEntry(const Entry &entry);
// The name a field of the history's line has in the journal.
QByteArray JournalName(const QString &key);

// Which entries a reading of the history wants: a time range and a result.
struct Filter {
    QDateTime since; // from then on; invalid: from the first
    QDateTime until; // up to, not including, then; invalid: to the last
    enum class Results {
        Any,
        Ok,
        Failed, // written and untouched alike
    } results = Results::Any;

    bool IsEverything() const { return !since.isValid() && !until.isValid() && results == Results::Any; }
};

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

    // Every entry there is: a count for Open() that needs no look back.
    static constexpr qint64 kAll = -1;

    // Opens the file and finds its last count entries that filter lets
    // through (kAll: every one), as the file stands now (entries appended
    // later are left for the next reader). A missing file holds no entries;
    // false, with the reason, when it exists but cannot be read.
    bool Open(const QString &path, qint64 count, QString *error, const Filter &filter = {});
    // How many entries Open found; for kAll, an upper bound until ForEach()
    // has gone through them.
    qint64 Count() const { return m_nCount; }
    // Hands each of them to visit, oldest first; false, with the reason, when
    // the file can no longer be read.
    bool ForEach(const std::function<void(const QJsonObject &)> &visit, QString *error) const;

private:
    // Reads back from the file's end, a piece at a time, until count entries
    // are found or the file's start is reached; sets where they begin.
    bool FindLast(qint64 count, QString *error);
    // The line is an entry the filter lets through.
    bool Take(const QByteArray &line, QJsonObject *entry) const;

    int m_fd = -1;
    qint64 m_nBegin = 0; // the first entry's line starts here
    qint64 m_nEnd = 0;   // the file's end when it was opened
    qint64 m_nCount = 0;
    Filter m_filter;
    QString m_strSince; // the filter's bounds as the entries write times
    QString m_strUntil;
};

// What the history says of one image (the bytes sent, by their SHA-256):
// how many attempts ended each way, and how long they took.
struct ImageTally {
    QString sha256;
    QString file;        // the upgrade file it was last sent from
    qint64 ok = 0;
    qint64 failed = 0;   // after blocks were written
    qint64 untouched = 0;
    QString first;       // the time of its first attempt, as recorded
    QString last;
    // Seconds summed over the OK attempts, and how many of them had each
    // figure (older entries have no phases): the means are a sum / count.
    double okSeconds = 0;
    double waitSeconds = 0;
    double handshakeSeconds = 0;
    double blocksSeconds = 0;
    qint64 waitCount = 0;
    qint64 handshakeCount = 0;
    qint64 blocksCount = 0;

    void Add(const QJsonObject &entry);
};

// The entries that reader holds, image by image in the order each was
// first sent.
bool Tally(const CHistoryReader &reader, QList<ImageTally> &images, QString *error);
// One image's tally for machines: sha256, file, ok, failed, untouched,
// first, last and the means of the OK attempts' seconds (seconds_mean,
// wait_seconds_mean, handshake_seconds_mean, blocks_seconds_mean; null
// where there is none).
QJsonObject ToJson(const ImageTally &tally);
// Its keys, in the order a table of them takes.
QStringList TallyKeys();

// The last count entries, oldest first, as a list (for a handful of them).
bool ReadLast(const QString &path, int count, QList<QJsonObject> &entries, QString *error);

} // namespace UpgradeHistory
