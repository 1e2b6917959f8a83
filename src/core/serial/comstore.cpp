#include "core/serial/comstore.h"

#include "core/appsettings.h"
#include "core/nativeio.h"
#include "core/usertext.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

// Far more than four numbers and a few waiting ports take: a bigger file is
// not ours, and is not read whole.
constexpr qint64 kLargestState = 256 * 1024;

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
    if (!NativeIo::MakePrivateFolders(dir)) {
        Refuse(dir, NativeIo::ErrorText(errno));
    } else {
        // The turn is taken on the folder, not on the file, which each
        // write replaces.
        m_dirFd = ::open(NativeIo::EncodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_dirFd < 0) {
            Refuse(dir, NativeIo::ErrorText(errno));
        } else {
            bool inTurn = false;
            for (int waited = 0; waited < 2000; ++waited) {
                inTurn = ::flock(m_dirFd, LOCK_EX | LOCK_NB) == 0;
                if (inTurn || errno != EWOULDBLOCK)
                    break;
                ::usleep(1000);
            }
            if (!inTurn)
                Refuse(dir, UserText::StoreHeld());
        }
    }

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
    m_contents.resize(kLargestState);
    qint64 n = 0;
    const bool read = NativeIo::ReadUpTo(fd, m_contents.data(), kLargestState, n);
    const int readErrno = errno;
    ::close(fd);
    m_contents.resize(n);
    if (!read) {
        Refuse(m_path, NativeIo::ErrorText(readErrno));
        return false;
    }
    m_existed = true;
    return m_problem.isEmpty();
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
