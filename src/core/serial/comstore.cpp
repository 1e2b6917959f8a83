#include "core/serial/comstore.h"

#include "core/appsettings.h"
#include "core/nativeio.h"
#include "core/usertext.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Far more than four numbers and a few waiting ports take: a bigger file is
// not ours, and is not read whole.
constexpr qint64 kLargestState = 256 * 1024;
// How long another program's turn is waited for.
constexpr int kTurnWaitMs = 2000;

} // namespace

QString CComStore::DefaultPath()
{
    // Beside the upgrade history.
    return AppSettings::StateFolder() + QStringLiteral("/com-numbers");
}

CComStore::CComStore(QString path)
    : m_path(std::move(path))
{
}

CComStore::~CComStore()
{
    // Closing the folder ends the turn.
    if (m_dirFd >= 0)
        ::close(m_dirFd);
}

void CComStore::Refuse(const QString &what, const QString &reason)
{
    if (m_problem.isEmpty())
        m_problem = UserText::FileFailure(what, reason);
}

bool CComStore::Open()
{
    const QString dir = QFileInfo(m_path).absolutePath();
    bool inTurn = false;
    if (!NativeIo::MakePrivateFolders(dir)) {
        Refuse(dir, NativeIo::ErrorText(errno));
    } else {
        // The turn is taken on the folder, not on the file, which each
        // write replaces.
        m_dirFd = ::open(NativeIo::EncodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_dirFd < 0)
            Refuse(dir, NativeIo::ErrorText(errno));
        else
            inTurn = TakeTurn(dir);
    }
    // Only a writer in its turn can have left these: none is writing now.
    if (inTurn)
        RemoveLeftovers();

    const QByteArray name = NativeIo::EncodeName(m_path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) {
        if (errno != ENOENT)
            Refuse(m_path, NativeIo::ErrorText(errno));
        return m_problem.isEmpty();
    }
    // Never waits: a FIFO or a device in the file's place is refused, and
    // neither read nor replaced.
    QString reason;
    const int fd = NativeIo::OpenRegularFile(m_path, &reason);
    if (fd < 0) {
        Refuse(m_path, reason);
        return false;
    }
    // One byte more than the largest tells a file that is too large from
    // one that only just fits.
    m_contents.resize(kLargestState + 1);
    qint64 n = 0;
    const bool read = NativeIo::ReadUpTo(fd, m_contents.data(), kLargestState + 1, n);
    const int readErrno = errno;
    ::close(fd);
    m_contents.resize(n);
    // A file that cannot be read whole is never replaced by what its part
    // would give: the numbers it holds would be lost without a word.
    if (!read || n > kLargestState) {
        m_contents.clear();
        Refuse(m_path, read ? UserText::StateTooLarge(kLargestState / 1024) : NativeIo::ErrorText(readErrno));
        return false;
    }
    m_existed = true;
    return m_problem.isEmpty();
}

bool CComStore::TakeTurn(const QString &dir)
{
    // Given up on a stop signal: the program is ending, and the numbers
    // hold for what is left of it.
    switch (NativeIo::TakeLock(m_dirFd, kTurnWaitMs, true)) {
    case NativeIo::LockOutcome::Taken:
        return true;
    case NativeIo::LockOutcome::Held:
        Refuse(dir, UserText::StoreHeld());
        return false;
    case NativeIo::LockOutcome::Stopped:
        Refuse(dir, UserText::TurnGivenUp());
        return false;
    case NativeIo::LockOutcome::NoLocks: {
        // Every lookup would fail the same way: the numbers are kept all
        // the same, without the turn, and this is said once.
        const QString reason = NativeIo::ErrorText(errno);
        static QMutex mutex;
        static QSet<QString> told;
        const QMutexLocker locker(&mutex);
        if (!told.contains(dir)) {
            told.insert(dir);
            m_note = UserText::StoreWithoutLocks(dir, reason);
        }
        return false;
    }
    case NativeIo::LockOutcome::Failed:
        break;
    }
    Refuse(dir, NativeIo::ErrorText(errno));
    return false;
}

void CComStore::RemoveLeftovers()
{
    // A writer that died before its rename left its new file behind, under
    // the name mkostemp gave it: the file's name and six letters or digits.
    const QFileInfo file(m_path);
    const QString prefix = file.fileName() + QLatin1Char('.');
    QDir dir(file.absolutePath());
    const QStringList names =
        dir.entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QStringView tail = QStringView(name).mid(prefix.size());
        const bool made = std::all_of(tail.begin(), tail.end(), [](QChar c) {
            return c.isDigit() || (c.unicode() < 0x80 && c.isLetter());
        });
        if (made)
            ::unlinkat(m_dirFd, NativeIo::EncodeName(name).constData(), 0);
    }
}

bool CComStore::Write(const QByteArray &text)
{
    if (!m_problem.isEmpty())
        return false;
    QByteArray temp = NativeIo::EncodeName(m_path) + ".XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        Refuse(m_path, NativeIo::ErrorText(errno));
        return false;
    }
    const bool written = ::fchmod(fd, 0600) == 0 && NativeIo::WriteAll(fd, text) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.constData(), NativeIo::EncodeName(m_path).constData()) != 0) {
        Refuse(m_path, NativeIo::ErrorText(!written ? writeErrno : errno));
        ::unlink(temp.constData());
        return false;
    }
    return true;
}
