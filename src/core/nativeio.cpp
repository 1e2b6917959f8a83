#include "core/nativeio.h"

#include "core/usertext.h"

#include <QDir>
#include <QFileInfo>
#include <QStringView>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#ifdef Q_OS_UNIX
#include "core/stopsignals.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#endif

namespace NativeIo {

namespace {

constexpr char16_t kEscapeBase = 0xDC00; // a stray byte b becomes U+DC00 + b (b >= 0x80)

bool IsEscape(char16_t u)
{
    // The range starts at 0x80 because a byte below that is plain ASCII and is never escaped.
    return u >= kEscapeBase + 0x80 && u <= kEscapeBase + 0xFF;
}

} // namespace

QString DecodeName(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char lead = p[i];
        if (lead < 0x80) {
            out.append(QChar(char16_t(lead)));
            ++i;
            continue;
        }
        int len = 0;
        char32_t cp = 0;
        char32_t least = 0; // a shorter sequence would do: overlong, not valid
        if ((lead & 0xE0) == 0xC0) {
            len = 2, cp = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            len = 3, cp = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            len = 4, cp = lead & 0x07, least = 0x10000;
        }
        // A len of 0 means the byte cannot start a sequence: a stray continuation byte, or 0xF8
        // and above. A sequence cut off by the end of the name is refused before p is read past n.
        bool valid = len > 0 && i + len <= n;
        for (int k = 1; valid && k < len; ++k) {
            const unsigned char next = p[i + k];
            valid = (next & 0xC0) == 0x80;
            cp = (cp << 6) | (next & 0x3F);
        }
        // Encoded surrogates are refused to keep the mapping reversible: ED B2 80 would give
        // U+DC80, the very unit that stands for the single byte 80.
        valid = valid && cp >= least && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
        if (!valid) {
            // Only the lead byte is escaped and decoding resumes at the next one, so good text
            // after it survives: C3 41 becomes U+DCC3 and then "A".
            out.append(QChar(char16_t(kEscapeBase + lead)));
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            out.append(QChar(QChar::highSurrogate(cp)));
            out.append(QChar(QChar::lowSurrogate(cp)));
        } else {
            out.append(QChar(char16_t(cp)));
        }
        i += len;
    }
    return out;
}

QByteArray EncodeName(const QString &name)
{
    QByteArray out;
    const qsizetype n = name.size();
    qsizetype run = 0; // start of the text not yet encoded
    qsizetype i = 0;
    while (i < n) {
        const char16_t u = name.at(i).unicode();
        // A real pair is stepped over whole, since its low half can look like an escape: U+1F480
        // is D83D DC80, and its DC80 must not become the byte 80.
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(name.at(i + 1).unicode())) {
            i += 2;
            continue;
        }
        if (IsEscape(u)) {
            // The text before the escape goes out as UTF-8, then the raw byte, and run moves past
            // both: "a", U+DCFF, "b" gives 61 FF 62.
            out += QStringView(name).mid(run, i - run).toUtf8();
            out.append(static_cast<char>(u - kEscapeBase));
            run = ++i;
            continue;
        }
        ++i;
    }
    out += QStringView(name).mid(run).toUtf8();
    return out;
}

QString AbsolutePath(const QString &name)
{
    // An empty name stays empty instead of turning into the working folder.
    if (name.isEmpty() || QDir::isAbsolutePath(name))
        return QDir::cleanPath(name);
    QString base;
#ifdef Q_OS_UNIX
    if (char *cwd = ::getcwd(nullptr, 0)) {
        base = DecodeName(QByteArray(cwd));
        std::free(cwd);
    }
#endif
    if (base.isEmpty())
        base = QDir::currentPath();
    // The cleaning works on the text alone: "link/../x" loses "link" without following it, unlike
    // in CanonicalPath.
    return QDir::cleanPath(base + QLatin1Char('/') + name);
}

QString CanonicalPath(const QString &name)
{
#ifdef Q_OS_UNIX
    // With a null buffer realpath allocates the result, which is why it is freed below once
    // decoded.
    char *real = ::realpath(EncodeName(name).constData(), nullptr);
    if (!real)
        return {};
    const QString path = DecodeName(QByteArray(real));
    std::free(real);
    return path;
#else
    return QFileInfo(name).canonicalFilePath();
#endif
}

QString ValidText(const QString &text)
{
    if (QStringView(text).isValidUtf16())
        return text;
    QString out = text;
    const qsizetype n = out.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = out.at(i).unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(out.at(i + 1).unicode()))
            ++i;
        else if (QChar::isSurrogate(u))
            out[i] = QChar::ReplacementCharacter;
    }
    return out;
}

void PutName(QJsonObject &object, const QString &key, const QString &name)
{
    const QString valid = ValidText(name);
    object.insert(key, valid);
    // A name holding "a" and the stray byte FF is stored with U+FFFD in its place, plus "61ff"
    // under the _hex key.
    if (valid != name)
        object.insert(key + QStringLiteral("_hex"), QString::fromLatin1(EncodeName(name).toHex()));
}

QStringList Arguments(int argc, char **argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(DecodeName(QByteArray(argv[i])));
    return args;
}

QString ErrorText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

#ifdef Q_OS_UNIX
int OpenRegularFile(const QString &path, QString *reason)
{
    const auto fail = [reason](const QString &why) {
        if (reason)
            *reason = why;
        return -1;
    };
    // O_NONBLOCK keeps open() from waiting for a writer on a FIFO; the type
    // check then turns anything but a regular file away.
    const int fd = ::open(EncodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return fail(ErrorText(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        const int err = errno;
        ::close(fd);
        return fail(ErrorText(err));
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(S_ISDIR(st.st_mode) ? UserText::IsDirectory() : UserText::NotRegularFile());
    }
    return fd;
}

bool ReadUpTo(int fd, void *data, qint64 size, qint64 &done, qint64 offset)
{
    auto *bytes = static_cast<char *>(data);
    done = 0;
    while (done < size) {
        const auto want = static_cast<size_t>(size - done);
        // Any negative offset means a plain read, which advances the descriptor; pread leaves its
        // position alone, so the progress is added to offset by hand.
        const ssize_t n = offset < 0 ? ::read(fd, bytes + done, want) : ::pread(fd, bytes + done, want, offset + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        done += n;
    }
    return true;
}

bool WriteWholeFile(const QString &path, const QByteArray &bytes, QString *reason)
{
    const auto fail = [reason](int err) {
        if (reason)
            *reason = ErrorText(err);
        return false;
    };
    // The old content is gone as soon as this succeeds, so a later failure leaves a partial file.
    const int fd = ::open(EncodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0)
        return fail(errno);
    if (!WriteAll(fd, bytes)) {
        const int err = errno;
        ::close(fd);
        return fail(err);
    }
    // A file system that writes back late reports the failure here.
    if (::close(fd) != 0)
        return fail(errno);
    return true;
}

bool WriteAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that takes nothing, yet reports no error, has no room.
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        done += n;
    }
    return true;
}

LockOutcome TakeLock(int fd, int waitMs, bool heedStop)
{
    timespec start {};
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            return LockOutcome::Taken;
        switch (errno) {
        case EWOULDBLOCK:
        case EINTR:
            break;
        // A file system that keeps no locks says so on every try.
        case ENOLCK:
        case EOPNOTSUPP:
        case ENOSYS:
        case EINVAL:
            return LockOutcome::NoLocks;
        default:
            return LockOutcome::Failed;
        }
        if (heedStop && StopSignals::Came())
            return LockOutcome::Stopped;
        timespec now {};
        ::clock_gettime(CLOCK_MONOTONIC, &now);
        const qint64 waited = (now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
        if (waited >= waitMs)
            return LockOutcome::Held;
        // flock has no time limit of its own: a blocking one would wait
        // for as long as the other program holds on.
        ::usleep(1000);
    }
}

bool MakePrivateFolders(const QString &dir)
{
    // Walks up to the nearest folder that exists, putting each parent in front: with only /a
    // there, /a/b/c gives /a/b, then /a/b/c.
    QStringList missing;
    for (QString at = QDir::cleanPath(dir); !QFileInfo::exists(at);) {
        missing.prepend(at);
        const QString up = QFileInfo(at).path();
        if (up == at)
            break;
        at = up;
    }
    for (const QString &folder : std::as_const(missing)) {
        // EEXIST is accepted since another process may have made the folder since the look above;
        // the stat below settles whether dir really is a folder.
        if (::mkdir(EncodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st {};
    if (::stat(EncodeName(dir).constData(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}
#endif

void OpenMissingStandardDescriptors()
{
#ifdef Q_OS_UNIX
    // In order: open() takes the lowest free number, which is then fd.
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        const int opened = ::open("/dev/null", O_RDWR);
        // Normally opened equals fd and must stay open; only a different number is copied onto fd
        // and closed.
        if (opened >= 0 && opened != fd) {
            ::dup2(opened, fd);
            ::close(opened);
        }
    }
#endif
}

} // namespace NativeIo
