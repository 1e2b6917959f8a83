#include "core/upgradehistory.h"

#include "core/appsettings.h"
#include "core/nativeio.h"
#include "core/upgradefile.h"
#include "core/usertext.h"
#include "core/version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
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

} // namespace

QString DefaultPath()
{
    return AppSettings::StateFolder() + QStringLiteral("/history.jsonl");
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
        {QStringLiteral("seconds"), qRound64(entry.seconds * 100) / 100.0},
    };
    // Valid Unicode, with the exact bytes of a name that is not UTF-8 beside it.
    NativeIo::PutName(object, QStringLiteral("port"), entry.port);
    NativeIo::PutName(object, QStringLiteral("device"), entry.device);
    NativeIo::PutName(object, QStringLiteral("file"), entry.file);
    return object;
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
    // is none of ours, and the entry then goes out without the look.
    bool inTurn = false;
    for (int waited = 0; waited < 2000; ++waited) {
        inTurn = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (inTurn || errno != EWOULDBLOCK)
            break;
        ::usleep(1000);
    }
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

CHistoryReader::~CHistoryReader()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CHistoryReader::Open(const QString &path, qint64 count, QString *error)
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_nBegin = m_nEnd = m_nCount = 0;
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
            if (!overlong && TakeEntry(piece.mid(lineBreak + 1, end - lineBreak - 1) + carry, nullptr)) {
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
        if (from == 0 && m_nCount < count && !overlong && TakeEntry(carry, nullptr)) {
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
                if (TakeEntry(line, &entry)) {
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
    if (seen < m_nCount && !overlong && TakeEntry(line, &entry))
        visit(entry);
    return true;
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
