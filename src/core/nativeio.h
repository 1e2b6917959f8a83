#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

// File names as the system knows them, files the user names, and the
// process's standard descriptors: what the wizard and the command line do
// the same way before any byte reaches a port.
namespace NativeIo {

// A file name's bytes, decoded as UTF-8 so that any byte string survives
// the way back: a byte that is not part of valid UTF-8 becomes a lone
// surrogate U+DC80..U+DCFF, which EncodeName turns back into that byte.
// (QFile::decodeName would make it U+FFFD, and the name would be lost.)
QString DecodeName(const QByteArray &bytes);
QByteArray EncodeName(const QString &name);

// name as an absolute path, cleaned of "." and ".." steps (as
// QFileInfo::absoluteFilePath gives it, which would make a byte that is not
// UTF-8 U+FFFD): a relative name is taken from the working folder.
QString AbsolutePath(const QString &name);
// The path name leads to with every symlink followed, byte for byte; empty
// when it leads nowhere.
QString CanonicalPath(const QString &name);

// JSON must be valid Unicode (a lone surrogate, as DecodeName keeps a byte
// that is not UTF-8, is written as a "\udcXX" escape that strict decoders
// refuse): text with each such byte, and any other half of a surrogate
// pair, as U+FFFD.
QString ValidText(const QString &text);
// Sets object[key] to name as ValidText gives it and, only when that lost a
// byte, object[key + "_hex"] to the name's exact bytes in lower-case hex:
// names that differ in such a byte stay apart.
void PutName(QJsonObject &object, const QString &key, const QString &name);

// The program's arguments (argv after the application object has taken its
// own), decoded with DecodeName.
QStringList Arguments(int argc, char **argv);

// The operating system's words for an errno value.
QString ErrorText(int err);

#ifdef Q_OS_UNIX
// Opens a file the user named, for reading only, without ever waiting (a
// FIFO with no writer would block a plain open for ever) and only if it is
// a regular file: a FIFO, a device node or a directory is refused. Returns
// the descriptor (close-on-exec), or -1 with the reason in *reason.
int OpenRegularFile(const QString &path, QString *reason);

// Reads up to size bytes into data, at offset (pread) or, with offset -1,
// from where the descriptor stands; fewer only at the end of the file. done
// counts the bytes read, also when a read fails: false then, with errno set.
bool ReadUpTo(int fd, void *data, qint64 size, qint64 &done, qint64 offset = -1);

// Writes bytes to the file at path, made or emptied first, checking every
// write and the close: false, with the reason in *reason, when any of it
// did not reach the file (a full disk, /dev/full, a folder that is not
// there).
bool WriteWholeFile(const QString &path, const QByteArray &bytes, QString *reason);

// Writes all of bytes to fd, going on after a signal: false, with errno
// set, when some of it did not go (ENOSPC for a write that took nothing
// and reported no error).
bool WriteAll(int fd, const QByteArray &bytes);

// How waiting for a lock of one's own on a file came out (TakeLock()).
enum class LockOutcome {
    Taken,   // held now, until the descriptor is closed
    Held,    // another program held it for the whole wait
    NoLocks, // the file system keeps no locks (ENOLCK, EOPNOTSUPP, ...): waiting cannot help
    Stopped, // a stop signal came while waiting (only when asked to heed them)
    Failed,  // any other error, in errno
};

// Takes an exclusive lock (flock) on fd, waiting up to waitMs while another
// program holds it: the turn that writers of one shared file take. With
// heedStop, gives up as soon as a stop signal has come (StopSignals::Came()):
// a program being stopped should not wait on another. errno is set for
// NoLocks and Failed.
LockOutcome TakeLock(int fd, int waitMs, bool heedStop = false);

// Makes the missing folders of dir from the top down, each private to the
// user (0700), as the folders of a user's state are meant to be; folders
// that exist are left as they are. False, with errno set, when dir is not
// a folder afterwards (ENOTDIR when a file stands in its place).
bool MakePrivateFolders(const QString &dir);
#endif

// Opens /dev/null on each of descriptors 0, 1 and 2 that is closed, so that
// the first files and pipes the program opens never take their place (and
// stderr never lands in one of them). Call first thing in main().
void OpenMissingStandardDescriptors();

} // namespace NativeIo
