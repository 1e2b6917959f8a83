#include "core/imagepin.h"

#include "core/nativeio.h"
#include "core/upgradefile.h"
#include "core/usertext.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace ImagePin {

namespace {

constexpr int kSumDigits = 64;
// A checksum file lists a release's files, a few lines each: one far longer
// is no checksum file, and is not held.
constexpr qint64 kLongestSumFile = 1024 * 1024;

bool IsHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsSum(QByteArrayView text)
{
    if (text.size() != kSumDigits)
        return false;
    for (char c : text) {
        if (!IsHex(c))
            return false;
    }
    return true;
}

// sha256sum's escaping of a name that holds a backslash or a line break.
QByteArray Unescape(QByteArrayView name, bool *ok)
{
    QByteArray plain;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (name[i] != '\\') {
            plain += name[i];
            continue;
        }
        const char next = ++i < name.size() ? name[i] : '\0';
        if (next == '\\')
            plain += '\\';
        else if (next == 'n')
            plain += '\n';
        else if (next == 'r')
            plain += '\r';
        else
            *ok = false;
    }
    return plain;
}

// One line of a checksum file: its sum and the name it gives (empty for a
// sum alone). False when it is no such line.
bool ParseLine(QByteArrayView line, QByteArray &sum, QByteArray &name)
{
    const bool escaped = line.startsWith('\\');
    if (escaped)
        line = line.sliced(1);
    QByteArrayView rawName;
    static constexpr QByteArrayView kTag("SHA256 (");
    static constexpr QByteArrayView kTagEnd(") = ");
    if (line.startsWith(kTag)) {
        // SHA256 (NAME) = HEX, as sha256sum --tag writes it.
        const QByteArrayView rest = line.sliced(kTag.size());
        if (rest.size() < kTagEnd.size() + kSumDigits)
            return false;
        const QByteArrayView hex = rest.last(kSumDigits);
        const QByteArrayView before = rest.first(rest.size() - kSumDigits);
        if (!before.endsWith(kTagEnd) || !IsSum(hex))
            return false;
        sum = hex.toByteArray();
        rawName = before.first(before.size() - kTagEnd.size());
        if (rawName.isEmpty())
            return false;
    } else {
        // HEX, a space, then a space (text) or '*' (binary), then NAME; or
        // HEX alone.
        if (line.size() < kSumDigits || !IsSum(line.first(kSumDigits)))
            return false;
        sum = line.first(kSumDigits).toByteArray();
        QByteArrayView rest = line.sliced(kSumDigits);
        if (!rest.isEmpty()) {
            if (rest.front() != ' ')
                return false;
            rest = rest.sliced(1);
            if (rest.startsWith(' ') || rest.startsWith('*'))
                rest = rest.sliced(1);
            if (rest.isEmpty())
                return false;
        }
        rawName = rest;
    }
    bool ok = true;
    name = escaped ? Unescape(rawName, &ok) : rawName.toByteArray();
    sum = sum.toLower();
    return ok;
}

// The name's last part: what it is called, whichever folder it was summed in.
QByteArray BaseName(const QByteArray &name)
{
    const qsizetype slash = name.lastIndexOf('/');
    return slash < 0 ? name : name.mid(slash + 1);
}

SumFile Unreadable(const QString &problem)
{
    SumFile result;
    result.kind = SumFile::Kind::Unreadable;
    result.problem = problem;
    return result;
}

} // namespace

QString ParseSum(const QString &text)
{
    const QByteArray latin = text.toLatin1();
    if (text.size() != kSumDigits || !IsSum(latin))
        return {};
    return QString::fromLatin1(latin.toLower());
}

QString SumFilePath(const QString &file)
{
    return file + QStringLiteral(".sha256");
}

SumFile ParseSumFile(const QByteArray &content, const QByteArray &fileName, const QString &path)
{
    QByteArray found;
    int foundLine = 0;
    QByteArray unnamed; // the sum of a line that names no file
    int entries = 0;
    int number = 0;
    for (QByteArrayView line : content.split('\n')) {
        ++number;
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        QByteArray sum;
        QByteArray name;
        if (!ParseLine(line, sum, name))
            return Unreadable(UserText::SumFileBadLine(path, number));
        ++entries;
        if (name.isEmpty() || name == "-") {
            unnamed = sum;
            continue;
        }
        if (BaseName(name) != fileName)
            continue;
        if (!found.isEmpty() && found != sum)
            return Unreadable(UserText::SumFileConflict(path, NativeIo::DecodeName(fileName), foundLine, number));
        if (found.isEmpty()) {
            found = sum;
            foundLine = number;
        }
    }
    // A sum that names no file is this one's only when it stands alone.
    if (found.isEmpty() && entries == 1 && !unnamed.isEmpty())
        found = unnamed;
    if (found.isEmpty())
        return Unreadable(UserText::SumFileNoEntry(path, NativeIo::DecodeName(fileName)));
    SumFile result;
    result.kind = SumFile::Kind::Found;
    result.sum = QString::fromLatin1(found);
    return result;
}

SumFile ReadSumFile(const QString &file)
{
    const QString path = SumFilePath(file);
    struct stat st {};
    // Present is present, a link that leads nowhere too: a pin that cannot
    // be read must not count as none.
    if (::lstat(NativeIo::EncodeName(path).constData(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR))
        return {};
    QString reason;
    const int fd = NativeIo::OpenRegularFile(path, &reason);
    if (fd < 0)
        return Unreadable(UserText::SumFileUnreadable(path, reason));
    QByteArray content(kLongestSumFile + 1, Qt::Uninitialized);
    qint64 read = 0;
    const bool ok = NativeIo::ReadUpTo(fd, content.data(), content.size(), read);
    const int error = errno;
    ::close(fd);
    if (!ok)
        return Unreadable(UserText::SumFileUnreadable(path, NativeIo::ErrorText(error)));
    if (read > kLongestSumFile)
        return Unreadable(UserText::SumFileTooLong(path));
    content.truncate(read);
    const QString name = file.section(QLatin1Char('/'), -1);
    return ParseSumFile(content, NativeIo::EncodeName(name), path);
}

Verdict Check(const QString &file, const QString &fileSha256, std::uint64_t fileSize, const QString &pinned)
{
    Verdict verdict;
    const SumFile sumFile = ReadSumFile(file);
    if (sumFile.kind == SumFile::Kind::Unreadable) {
        verdict.refusal = QStringList {UserText::PinUnreadable(), sumFile.problem};
        return verdict;
    }
    if (pinned.isEmpty() && sumFile.kind == SumFile::Kind::Absent)
        return verdict;
    if (fileSha256.isEmpty()) {
        verdict.refusal = QStringList {UserText::PinMismatch(),
                                       UserText::TooLongToPin(file, fileSize, UpgradeFile::kImageCapacity)};
        return verdict;
    }
    QStringList lines;
    if (!pinned.isEmpty() && pinned != fileSha256)
        lines << UserText::GivenSumMismatch(file, fileSha256, pinned);
    if (sumFile.kind == SumFile::Kind::Found && sumFile.sum != fileSha256)
        lines << UserText::SumFileMismatch(file, fileSha256, SumFilePath(file), sumFile.sum);
    if (!lines.isEmpty()) {
        lines.prepend(UserText::PinMismatch());
        verdict.refusal = lines;
    } else if (sumFile.kind == SumFile::Kind::Found) {
        verdict.sumFile = SumFilePath(file);
    }
    return verdict;
}

} // namespace ImagePin
