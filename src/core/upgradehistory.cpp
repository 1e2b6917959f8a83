#include "core/upgradehistory.h"

#include "core/appsettings.h"
#include "core/nativeio.h"
#include "core/serial/serialports.h"
#include "core/upgradefile.h"
#include "core/translation.h"
#include "core/usertext.h"
#include "core/version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QPromise>
#include <QStringList>
#include <QThreadPool>

#include <algorithm>
#include <limits>
#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace UpgradeHistory {

namespace {

// An entry is a few hundred bytes. A line far longer than any entry is
// passed over without being held, so that a file of garbage cannot make a
// reader grow without end.
constexpr qsizetype kLongestEntry = 1024 * 1024;
constexpr qint64 kReadChunk = 64 * 1024;

bool TakeEntry(const QByteArray &line, QJsonObject *entry)
{
    if (line.isEmpty() || line.size() > kLongestEntry)
        return false;
    QJsonParseError parse {};
    const QJsonDocument doc = QJsonDocument::fromJson(line, &parse);
    if (parse.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    if (entry)
        *entry = doc.object();
    return true;
}

// An entry's time as the history writes it (UTC, to the millisecond, with
// its Z), which sorts as the times do; empty when it is no time.
QString TimeKey(const QDateTime &time)
{
    return time.isValid() ? time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z')
                          : QString();
}

QString EntryTimeKey(const QString &time)
{
    // Nearly always the form written: taken as it is, without parsing.
    if (time.size() == 24 && time.at(10) == QLatin1Char('T') && time.endsWith(QLatin1Char('Z')))
        return time;
    return TimeKey(QDateTime::fromString(time, Qt::ISODateWithMs));
}

// Whether entry is within since and until (time keys; empty: open) and has
// the results asked for.
bool Within(const QJsonObject &entry, const QString &since, const QString &until, Filter::Results results)
{
    if (results != Filter::Results::Any && (ResultOf(entry) == AttemptResult::Ok) != (results == Filter::Results::Ok))
        return false;
    if (since.isEmpty() && until.isEmpty())
        return true;
    const QString time = EntryTimeKey(entry.value(QStringLiteral("time")).toString());
    return !time.isEmpty() && (since.isEmpty() || time >= since) && (until.isEmpty() || time < until);
}

} // namespace

QString DefaultPath()
{
    return AppSettings::StateFolder() + QStringLiteral("/history.jsonl");
}

namespace {

// Seconds to the hundredth, as the history has always written them.
double Seconds(double seconds)
{
    return qRound64(seconds * 100) / 100.0;
}

void PutText(QJsonObject &object, const QString &key, const QString &text)
{
    if (!text.isEmpty())
        NativeIo::PutName(object, key, text);
}

void PutPhase(QJsonObject &object, const QString &key, qint64 ms)
{
    if (ms >= 0)
        object.insert(key, Seconds(static_cast<double>(ms) / 1000.0));
}

} // namespace

QStringList Keys()
{
    return {QStringLiteral("time"), QStringLiteral("program"), QStringLiteral("version"),
            QStringLiteral("station"), QStringLiteral("operator"), QStringLiteral("unit"), QStringLiteral("count"),
            QStringLiteral("port"), QStringLiteral("device"), QStringLiteral("adapter_vendor_id"),
            QStringLiteral("adapter_product_id"), QStringLiteral("adapter_serial"), QStringLiteral("adapter_socket"),
            QStringLiteral("adapter_driver"), QStringLiteral("adapter_interface"), QStringLiteral("file"),
            QStringLiteral("size"), QStringLiteral("sha256"), QStringLiteral("file_sha256"),
            QStringLiteral("handshake"), QStringLiteral("result"),
            QStringLiteral("ok"), QStringLiteral("cause"), QStringLiteral("blocks"), QStringLiteral("seconds"),
            QStringLiteral("wait_seconds"), QStringLiteral("handshake_seconds"), QStringLiteral("blocks_seconds")};
}

void PutRecord(QJsonObject &object, const Entry &entry)
{
    PutText(object, QStringLiteral("station"), entry.station);
    PutText(object, QStringLiteral("operator"), entry.operatorName);
    PutText(object, QStringLiteral("unit"), entry.unit);
    const Adapter &adapter = entry.adapter;
    if (adapter.vendorId >= 0) {
        object.insert(QStringLiteral("adapter_vendor_id"), PortListing::UsbHex(adapter.vendorId));
        object.insert(QStringLiteral("adapter_product_id"), PortListing::UsbHex(adapter.productId));
    }
    PutText(object, QStringLiteral("adapter_serial"), adapter.serialNumber);
    PutText(object, QStringLiteral("adapter_socket"), adapter.socket);
    PutText(object, QStringLiteral("adapter_driver"), adapter.driver);
    PutText(object, QStringLiteral("adapter_interface"), adapter.usbInterface);
    PutPhase(object, QStringLiteral("wait_seconds"), entry.phases.waitMs);
    PutPhase(object, QStringLiteral("handshake_seconds"), entry.phases.handshakeMs);
    PutPhase(object, QStringLiteral("blocks_seconds"), entry.phases.blocksMs);
    object.insert(QStringLiteral("result"), UserText::ResultKey(::ResultOf(entry.outcome)));
}

AttemptResult ResultOf(const QJsonObject &entry)
{
    const QString result = entry.value(QStringLiteral("result")).toString();
    for (const AttemptResult known : {AttemptResult::Ok, AttemptResult::Failed, AttemptResult::Untouched}) {
        if (result == UserText::ResultKey(known))
            return known;
    }
    if (entry.value(QStringLiteral("ok")).toBool())
        return AttemptResult::Ok;
    // Written before this field was: only these causes end before a block goes out.
    const QString cause = entry.value(QStringLiteral("cause")).toString();
    for (const TransferCause before :
         {TransferCause::NoStartByte, TransferCause::NoHandshakeAck, TransferCause::PortUnavailable}) {
        if (cause == UserText::CauseKey(before))
            return AttemptResult::Untouched;
    }
    return AttemptResult::Failed;
}

QJsonObject ToJson(const Entry &entry)
{
    QJsonObject object {
        {QStringLiteral("time"), entry.time.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("program"), entry.program},
        {QStringLiteral("version"), entry.version},
        {QStringLiteral("size"), static_cast<qint64>(entry.fileSize)},
        {QStringLiteral("sha256"), entry.sha256},
        {QStringLiteral("handshake"), UpgradeFile::HexByte(entry.handshake)},
        {QStringLiteral("ok"), entry.outcome.Ok()},
        {QStringLiteral("cause"), UserText::CauseKey(entry.outcome.cause)},
        {QStringLiteral("blocks"), entry.outcome.block},
        {QStringLiteral("seconds"), Seconds(entry.seconds)},
    };
    if (entry.count > 0)
        object.insert(QStringLiteral("count"), entry.count);
    // A file longer than any image has no sum of its own worked out.
    if (!entry.fileSha256.isEmpty())
        object.insert(QStringLiteral("file_sha256"), entry.fileSha256);
    // Valid Unicode, with the exact bytes of a name that is not UTF-8 beside it.
    NativeIo::PutName(object, QStringLiteral("port"), entry.port);
    NativeIo::PutName(object, QStringLiteral("device"), entry.device);
    NativeIo::PutName(object, QStringLiteral("file"), entry.file);
    PutRecord(object, entry);
    return object;
}

QByteArray JournalName(const QString &key)
{
    if (key == QLatin1String("sha256"))
        return QByteArrayLiteral("PELAGOR_IMAGE_SHA");
    if (key == QLatin1String("file_sha256"))
        return QByteArrayLiteral("PELAGOR_FILE_SHA");
    return "PELAGOR_" + key.toUpper().toLatin1();
}

QList<SystemJournal::Field> JournalEntry(const Entry &entry)
{
    // What sites gather and search: the same in every language.
    const Translation::Untranslated english;
    QList<SystemJournal::Field> fields {
        {"MESSAGE_ID", QByteArray(kAttemptMessageId)},
        {"PRIORITY", entry.outcome.Ok() ? QByteArrayLiteral("6") : QByteArrayLiteral("3")},
        {"SYSLOG_IDENTIFIER", NativeIo::EncodeName(entry.program)},
        {"MESSAGE", NativeIo::ValidText(UserText::AttemptMessage(entry.port, entry.unit, entry.station,
                                                                      entry.outcome))
                        .toUtf8()},
    };
    const QJsonObject object = ToJson(entry);
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QJsonValue value = it.value();
        QByteArray text;
        if (value.isBool())
            text = value.toBool() ? "true" : "false";
        else if (value.isDouble())
            text = QByteArray::number(value.toDouble(), 'g', 15);
        else
            text = value.toString().toUtf8();
        fields.append({JournalName(it.key()), text});
    }
    return fields;
}

bool Append(const QString &path, const Entry &entry, QString *error)
{
    const QString dir = QFileInfo(path).absolutePath();
    if (!NativeIo::MakePrivateFolders(dir)) {
        if (error)
            *error = UserText::CannotCreateFolder(dir);
        return false;
    }
    QByteArray line = QJsonDocument(ToJson(entry)).toJson(QJsonDocument::Compact) + '\n';
    // O_NONBLOCK: a FIFO put in the file's place must not hold the upgrade
    // up. Opened for reading too, to see how the file ends; a file that this
    // user may only write to is still written.
    const QByteArray name = NativeIo::EncodeName(path);
    constexpr int kFlags = O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    int fd = ::open(name.constData(), O_RDWR | kFlags, 0600);
    if (fd < 0 && errno == EACCES)
        fd = ::open(name.constData(), O_WRONLY | kFlags, 0600);
    if (fd < 0) {
        if (error)
            *error = NativeIo::ErrorText(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (error)
            *error = UserText::NotRegularFile();
        return false;
    }
    // A write cut short (a full disk, a crash) leaves a line without its
    // line break; the entry starts on a line of its own rather than joining
    // it, which would lose both. (Cutting the broken line off instead is not
    // safe while others append.) Writers take turns for the look and the
    // write, so that none takes another's line, half-written, for a broken
    // one. The turn is waited for two seconds at most: a lock held that long
    // is none of ours, and the entry then goes out without the look, as it
    // does where the file system keeps no locks, or once a stop signal has
    // come (the program is ending: its entry must not wait).
    const bool inTurn = NativeIo::TakeLock(fd, 2000, true) == NativeIo::LockOutcome::Taken;
    char last = '\n';
    if (inTurn && ::fstat(fd, &st) == 0 && st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) == 1
        && last != '\n')
        line.prepend('\n');
    ssize_t written = -1;
    do {
        written = ::write(fd, line.constData(), static_cast<size_t>(line.size()));
    } while (written < 0 && errno == EINTR);
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (written != line.size() || !closed) {
        if (error)
            *error = written < 0 ? NativeIo::ErrorText(writeErrno)
                     : written != line.size() ? UserText::HistoryPartlyWritten()
                                              : NativeIo::ErrorText(errno);
        return false;
    }
    return true;
}

QFuture<QString> AppendLater(const QString &path, const Entry &entry)
{
    // One thread: the entries go in the order they were given.
    static QThreadPool &pool = []() -> QThreadPool & {
        static QThreadPool one;
        one.setMaxThreadCount(1);
        return one;
    }();
    auto promise = std::make_shared<QPromise<QString>>();
    QFuture<QString> future = promise->future();
    promise->start();
    pool.start([promise, path, entry] {
        QString error;
        Append(path, entry, &error);
        promise->addResult(error);
        promise->finish();
    });
    return future;
}

CHistoryReader::~CHistoryReader()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CHistoryReader::Take(const QByteArray &line, QJsonObject *entry) const
{
    if (m_filter.IsEverything())
        return TakeEntry(line, entry);
    QJsonObject object;
    // The bounds as time keys, worked out once for the whole file.
    if (!TakeEntry(line, &object) || !Within(object, m_strSince, m_strUntil, m_filter.results))
        return false;
    if (entry)
        *entry = object;
    return true;
}

bool CHistoryReader::Open(const QString &path, qint64 count, QString *error, const Filter &filter)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_nBegin = m_nEnd = m_nCount = 0;
    m_filter = filter;
    m_strSince = TimeKey(filter.since);
    m_strUntil = TimeKey(filter.until);
    if (!QFileInfo::exists(path))
        return true;
    // Never waits: a FIFO or a device in the file's place is refused.
    QString reason;
    m_fd = NativeIo::OpenRegularFile(path, &reason);
    struct stat st {};
    if (m_fd < 0 || ::fstat(m_fd, &st) != 0) {
        if (error)
            *error = m_fd < 0 ? reason : NativeIo::ErrorText(errno);
        return false;
    }
    m_nBegin = m_nEnd = st.st_size;
    if (count == kAll) {
        // Every entry: no need to look for where they start.
        m_nBegin = 0;
        m_nCount = std::numeric_limits<qint64>::max();
        return true;
    }
    return FindLast(count, error);
}

bool CHistoryReader::FindLast(qint64 count, QString *error)
{
    // Back from the end, a piece at a time, counting entries until there
    // are enough; only the line that runs over a piece's start is carried.
    QByteArray carry;      // the start of the file's text after the piece: part of a line
    bool overlong = false; // that line is longer than any entry: dropped
    QByteArray piece;
    for (qint64 from = m_nEnd; from > 0 && m_nCount < count;) {
        const qint64 step = std::min(kReadChunk, from);
        from -= step;
        piece.resize(step);
        qint64 n = 0;
        const bool read = NativeIo::ReadUpTo(m_fd, piece.data(), step, n, from);
        if (!read || n != step) {
            if (error)
                *error = !read ? NativeIo::ErrorText(errno) : UserText::FileCutShort();
            return false;
        }
        qsizetype end = piece.size(); // the piece's bytes before end are not yet looked at
        while (end > 0 && m_nCount < count) {
            const qsizetype lineBreak = piece.lastIndexOf('\n', end - 1);
            if (lineBreak < 0)
                break;
            // A whole line: from after that break to the carried part's end.
            if (!overlong && Take(piece.mid(lineBreak + 1, end - lineBreak - 1) + carry, nullptr)) {
                ++m_nCount;
                m_nBegin = from + lineBreak + 1;
            }
            carry.clear();
            overlong = false;
            end = lineBreak;
        }
        if (!overlong && m_nCount < count) {
            carry.prepend(piece.left(end));
            if (carry.size() > kLongestEntry) {
                carry.clear();
                overlong = true;
            }
        }
        // The file's first line has no break before it.
        if (from == 0 && m_nCount < count && !overlong && Take(carry, nullptr)) {
            ++m_nCount;
            m_nBegin = 0;
        }
    }
    return true;
}

bool CHistoryReader::ForEach(const std::function<void(const QJsonObject &)> &visit, QString *error) const
{
    QByteArray line;
    bool overlong = false;
    qint64 seen = 0;
    QJsonObject entry;
    QByteArray piece;
    for (qint64 at = m_nBegin; at < m_nEnd && seen < m_nCount;) {
        piece.resize(std::min(kReadChunk, m_nEnd - at));
        qint64 n = 0;
        if (!NativeIo::ReadUpTo(m_fd, piece.data(), piece.size(), n, at)) {
            if (error)
                *error = NativeIo::ErrorText(errno);
            return false;
        }
        if (n == 0)
            break; // cut short meanwhile: what is left is all there is
        piece.truncate(n);
        at += n;
        qsizetype start = 0;
        while (seen < m_nCount) {
            const qsizetype lineBreak = piece.indexOf('\n', start);
            if (lineBreak < 0) {
                if (!overlong) {
                    line += piece.mid(start);
                    overlong = line.size() > kLongestEntry;
                    if (overlong)
                        line.clear();
                }
                break;
            }
            if (!overlong) {
                line += piece.mid(start, lineBreak - start);
                if (Take(line, &entry)) {
                    visit(entry);
                    ++seen;
                }
            }
            line.clear();
            overlong = false;
            start = lineBreak + 1;
        }
    }
    // The last line may lack its break.
    if (seen < m_nCount && !overlong && Take(line, &entry))
        visit(entry);
    return true;
}

void ImageTally::Add(const QJsonObject &entry)
{
    const QString time = entry.value(QStringLiteral("time")).toString();
    if (first.isEmpty())
        first = time;
    last = time;
    file = entry.value(QStringLiteral("file")).toString();
    switch (ResultOf(entry)) {
    case AttemptResult::Ok:
        break;
    case AttemptResult::Failed:
        ++failed;
        return;
    case AttemptResult::Untouched:
        ++untouched;
        return;
    }
    ++ok;
    okSeconds += entry.value(QStringLiteral("seconds")).toDouble();
    const auto add = [&entry](const char *key, double &sum, qint64 &count) {
        const QJsonValue value = entry.value(QLatin1String(key));
        if (value.isDouble()) {
            sum += value.toDouble();
            ++count;
        }
    };
    add("wait_seconds", waitSeconds, waitCount);
    add("handshake_seconds", handshakeSeconds, handshakeCount);
    add("blocks_seconds", blocksSeconds, blocksCount);
}

bool Tally(const CHistoryReader &reader, QList<ImageTally> &images, QString *error)
{
    images.clear();
    QHash<QString, qsizetype> where;
    return reader.ForEach(
        [&](const QJsonObject &entry) {
            const QString sha = entry.value(QStringLiteral("sha256")).toString();
            auto it = where.constFind(sha);
            if (it == where.constEnd()) {
                it = where.insert(sha, images.size());
                images.append(ImageTally {});
                images.last().sha256 = sha;
            }
            images[it.value()].Add(entry);
        },
        error);
}

QStringList TallyKeys()
{
    return {QStringLiteral("file"), QStringLiteral("sha256"), QStringLiteral("ok"), QStringLiteral("failed"),
            QStringLiteral("untouched"), QStringLiteral("seconds_mean"), QStringLiteral("wait_seconds_mean"),
            QStringLiteral("handshake_seconds_mean"), QStringLiteral("blocks_seconds_mean"), QStringLiteral("first"),
            QStringLiteral("last")};
}

QJsonObject ToJson(const ImageTally &tally)
{
    const auto mean = [](double sum, qint64 count) {
        return count > 0 ? QJsonValue(Seconds(sum / static_cast<double>(count))) : QJsonValue(QJsonValue::Null);
    };
    return {
        {QStringLiteral("file"), tally.file},
        {QStringLiteral("sha256"), tally.sha256},
        {QStringLiteral("ok"), tally.ok},
        {QStringLiteral("failed"), tally.failed},
        {QStringLiteral("untouched"), tally.untouched},
        {QStringLiteral("seconds_mean"), mean(tally.okSeconds, tally.ok)},
        {QStringLiteral("wait_seconds_mean"), mean(tally.waitSeconds, tally.waitCount)},
        {QStringLiteral("handshake_seconds_mean"), mean(tally.handshakeSeconds, tally.handshakeCount)},
        {QStringLiteral("blocks_seconds_mean"), mean(tally.blocksSeconds, tally.blocksCount)},
        {QStringLiteral("first"), tally.first},
        {QStringLiteral("last"), tally.last},
    };
}

bool ReadLast(const QString &path, int count, QList<QJsonObject> &entries, QString *error)
{
    entries.clear();
    CHistoryReader reader;
    if (!reader.Open(path, count, error))
        return false;
    return reader.ForEach([&entries](const QJsonObject &entry) { entries.append(entry); }, error);
}

} // namespace UpgradeHistory
