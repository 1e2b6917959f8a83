#include "upgradehistory.h"

#include "nativeio.h"
#include "serial/portnames.h"
#include "transferrunner.h"
#include "upgradefile.h"
#include "version.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace UpgradeHistory {

namespace {

QString ErrnoText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

} // namespace

QString DefaultPath()
{
    // XDG_STATE_HOME counts only when it is an absolute path; a relative one
    // is ignored, as every XDG variable is. (QStandardPaths of Qt 6.4 has no
    // state location.)
    QString base = NativeIo::DecodeName(qgetenv("XDG_STATE_HOME"));
    if (base.isEmpty() || !QDir::isAbsolutePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(base + QStringLiteral("/pelagor/history.jsonl"));
}

Entry EntryFor(const CTransferRunner &runner, const QString &program, const QString &file,
               std::uint64_t fileSize)
{
    const CTransfer &transfer = runner.Transfer();
    Entry entry;
    entry.time = QDateTime::currentDateTimeUtc();
    entry.program = program;
    entry.version = QString::fromLatin1(PelagorVersion());
    entry.port = transfer.m_strDevice.isEmpty() ? PortNames::ComName(static_cast<unsigned>(transfer.m_nPort))
                                                : transfer.m_strDevice;
    // The node itself, not a symlink to it: which adapter got the image.
    const QString node = PortNames::SystemPath(runner.Device());
    const QString canonical = QFileInfo(node).canonicalFilePath();
    entry.device = canonical.isEmpty() ? node : canonical;
    entry.file = file;
    entry.fileSize = fileSize;
    entry.sha256 = UpgradeFile::SentSha256(transfer.m_image.get());
    entry.handshake = transfer.m_nReg;
    entry.outcome = runner.Outcome();
    entry.seconds = static_cast<double>(runner.ElapsedMs()) / 1000.0;
    return entry;
}

QJsonObject ToJson(const Entry &entry)
{
    return QJsonObject {
        {QStringLiteral("time"), entry.time.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("program"), entry.program},
        {QStringLiteral("version"), entry.version},
        {QStringLiteral("port"), entry.port},
        {QStringLiteral("device"), entry.device},
        {QStringLiteral("file"), entry.file},
        {QStringLiteral("size"), static_cast<qint64>(entry.fileSize)},
        {QStringLiteral("sha256"), entry.sha256},
        {QStringLiteral("handshake"), UpgradeFile::HexByte(entry.handshake)},
        {QStringLiteral("ok"), entry.outcome.Ok()},
        {QStringLiteral("cause"), TransferText::CauseKey(entry.outcome.cause)},
        {QStringLiteral("blocks"), entry.outcome.block},
        {QStringLiteral("seconds"), qRound64(entry.seconds * 100) / 100.0},
    };
}

bool Append(const QString &path, const Entry &entry, QString *error)
{
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir)) {
        if (error)
            *error = QStringLiteral("cannot create the folder %1").arg(dir);
        return false;
    }
    const QByteArray line = QJsonDocument(ToJson(entry)).toJson(QJsonDocument::Compact) + '\n';
    // O_NONBLOCK: a FIFO put in the file's place must not hold the upgrade up.
    const int fd = ::open(NativeIo::EncodeName(path).constData(),
                          O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0) {
        if (error)
            *error = ErrnoText(errno);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (error)
            *error = QStringLiteral("not a regular file");
        return false;
    }
    ssize_t written = -1;
    do {
        written = ::write(fd, line.constData(), static_cast<size_t>(line.size()));
    } while (written < 0 && errno == EINTR);
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (written != line.size() || !closed) {
        if (error)
            *error = written < 0 ? ErrnoText(writeErrno)
                     : written != line.size() ? QStringLiteral("only part of the entry was written")
                                              : ErrnoText(errno);
        return false;
    }
    return true;
}

bool ReadLast(const QString &path, int count, QList<QJsonObject> &entries, QString *error)
{
    entries.clear();
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (count <= 0)
        return true;
    // Read back from the end only as far as the last count entries reach: a
    // factory's history grows all day, every day.
    constexpr qint64 kChunk = 64 * 1024;
    QByteArray head; // the earliest line met so far, perhaps not whole yet
    qint64 from = file.size();
    while (entries.size() < count && from > 0) {
        const qint64 step = std::min(kChunk, from);
        from -= step;
        if (!file.seek(from)) {
            if (error)
                *error = file.errorString();
            return false;
        }
        head.prepend(file.read(step));
        // Everything after the first line break is whole lines; at the start
        // of the file the first line is whole too.
        const qsizetype lineBreak = from > 0 ? head.indexOf('\n') : -1;
        if (from > 0 && lineBreak < 0)
            continue;
        const QList<QByteArray> lines = head.mid(lineBreak + 1).split('\n');
        head.truncate(std::max<qsizetype>(lineBreak, 0));
        for (auto it = lines.crbegin(); it != lines.crend() && entries.size() < count; ++it) {
            QJsonParseError parse {};
            const QJsonDocument doc = QJsonDocument::fromJson(*it, &parse);
            if (parse.error == QJsonParseError::NoError && doc.isObject())
                entries.prepend(doc.object());
        }
    }
    return true;
}

} // namespace UpgradeHistory
