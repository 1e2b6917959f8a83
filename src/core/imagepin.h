#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>

// What pins the image a run may send: a SHA-256 the bench gives, and the
// checksum file beside the image (FILE.sha256, as sha256sum writes it).
// Both are sums of the upgrade file as a whole, what `sha256sum FILE`
// prints, which a bench can work out with the tools it has; the history's
// sha256 is another sum, of the 262,400 bytes sent.
namespace ImagePin {

// text as a SHA-256: 64 hex digits in either case, given back in lower
// case; empty when text is not one.
QString ParseSum(const QString &text);

// The checksum file that pins file: FILE.sha256 beside it.
QString SumFilePath(const QString &file);

// What a checksum file says of one file.
struct SumFile {
    enum class Kind {
        Absent,     // there is none: nothing is pinned by it
        Found,      // it gives the file's sum
        Unreadable, // it is there but gives no sum for the file that can be trusted
    };
    Kind kind = Kind::Absent;
    QString sum;     // Found: lower-case hex
    QString problem; // Unreadable: what is wrong, worded (the checksum file named in it)
};

// The lines of a checksum file (content, read from path) for the file
// named fileName: sha256sum's lines "HEX  NAME" and "HEX *NAME" (a line
// starting with a backslash has its name escaped), the BSD form "SHA256
// (NAME) = HEX", blank lines and lines starting with '#' passed over. The
// line for fileName is the one whose name, folders left aside, is
// fileName; a file with one line that names no file ("HEX" alone, or "HEX
// -" from sha256sum reading its standard input) gives the sum of the image
// it sits beside. A line that is none of these, or several lines that give
// the file different sums, make it Unreadable: a pin that cannot be read
// is never passed over.
SumFile ParseSumFile(const QByteArray &content, const QByteArray &fileName, const QString &path);

// The checksum file beside file, read (never waited on: only a regular
// file is read).
SumFile ReadSumFile(const QString &file);

// Whether a loaded file may be sent.
struct Verdict {
    // Empty when it may; else the headline, then the lines that name the
    // file and the sums (or what is wrong with the checksum file).
    QStringList refusal;
    QString sumFile; // the checksum file that pinned it, when one did
};

// pinned (a sum given, lower-case hex; empty: none) and the checksum file
// beside file (when there is one) must both give the file's own sum,
// fileSha256 (empty when it was not worked out: a file longer than any
// image).
Verdict Check(const QString &file, const QString &fileSha256, std::uint64_t fileSize, const QString &pinned);

} // namespace ImagePin
