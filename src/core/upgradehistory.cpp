#include "upgradehistory.h"

#include "nativeio.h"
#include "upgradefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonParseError>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace UpgradeHistory {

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
        {QStringLiteral("cause"), TransferText::CauseKey(entry.outcome.cause)},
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
            *error = NativeIo::ErrorText(errno);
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
            *error = written < 0 ? NativeIo::ErrorText(writeErrno)
                     : written != line.size() ? QStringLiteral("only part of the entry was written")
                                              : NativeIo::ErrorText(errno);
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
