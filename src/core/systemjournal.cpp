#include "core/systemjournal.h"

#include "core/nativeio.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace SystemJournal {

namespace {

constexpr char kSocket[] = "/run/systemd/journal/socket";

// The socket's address; false when the path does not fit one.
bool Address(sockaddr_un &address, socklen_t &length)
{
    const QByteArray path = NativeIo::EncodeName(SocketPath());
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + static_cast<std::size_t>(path.size()) + 1);
    return true;
}

// The entry in a memory file that cannot change any more, for an entry too
// large for a datagram: journald takes only a sealed one. -1 on failure,
// with errno set.
int SealedCopy(const QByteArray &entry)
{
    const int fd = ::memfd_create("pelagor-journal-entry", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0)
        return -1;
    if (!NativeIo::WriteAll(fd, entry)
        || ::fcntl(fd, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) != 0) {
        const int err = errno;
        ::close(fd);
        errno = err;
        return -1;
    }
    return fd;
}

// Hands the descriptor over the socket, with no bytes of its own.
bool PassDescriptor(int socket, const sockaddr_un &address, socklen_t length, int fd)
{
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message {};
    message.msg_name = const_cast<sockaddr_un *>(&address);
    message.msg_namelen = length;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    cmsghdr *header = CMSG_FIRSTHDR(&message);
    header->cmsg_level = SOL_SOCKET;
    header->cmsg_type = SCM_RIGHTS;
    header->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(header), &fd, sizeof fd);
    ssize_t sent = -1;
    do {
        sent = ::sendmsg(socket, &message, MSG_DONTWAIT | MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent >= 0;
}

} // namespace

QString SocketPath()
{
    const QByteArray test = qgetenv("PELAGOR_TEST_JOURNAL_SOCKET");
    return test.isEmpty() ? QString::fromLatin1(kSocket) : NativeIo::DecodeName(test);
}

bool Present()
{
    struct stat st {};
    return ::stat(NativeIo::EncodeName(SocketPath()).constData(), &st) == 0 && S_ISSOCK(st.st_mode);
}

QByteArray Serialize(const QList<Field> &fields)
{
    QByteArray entry;
    for (const Field &field : fields) {
        entry += field.name;
        if (!field.value.contains('\n')) {
            entry += '=' + field.value + '\n';
            continue;
        }
        entry += '\n';
        auto size = static_cast<quint64>(field.value.size());
        for (int i = 0; i < 8; ++i, size >>= 8)
            entry += static_cast<char>(size & 0xffU);
        entry += field.value + '\n';
    }
    return entry;
}

SendResult Send(const QList<Field> &fields, QString *error)
{
    const auto failed = [error](int err) {
        if (error)
            *error = NativeIo::ErrorText(err);
        return SendResult::Failed;
    };
    sockaddr_un address {};
    socklen_t length = 0;
    if (!Present() || !Address(address, length))
        return SendResult::NoJournal;
    const int socket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return failed(errno);
    const QByteArray entry = Serialize(fields);
    ssize_t sent = -1;
    do {
        sent = ::sendto(socket, entry.constData(), static_cast<std::size_t>(entry.size()), MSG_DONTWAIT | MSG_NOSIGNAL,
                        reinterpret_cast<const sockaddr *>(&address), length);
    } while (sent < 0 && errno == EINTR);
    int err = errno;
    if (sent < 0 && (err == EMSGSIZE || err == ENOBUFS)) {
        // Too large for one datagram: the same bytes in a sealed memory file.
        const int fd = SealedCopy(entry);
        const bool passed = fd >= 0 && PassDescriptor(socket, address, length, fd);
        err = errno;
        if (fd >= 0)
            ::close(fd);
        sent = passed ? 0 : -1;
    }
    ::close(socket);
    if (sent < 0) {
        // The journal went between the look and the send: as if it had not been there.
        if (err == ENOENT || err == ECONNREFUSED)
            return SendResult::NoJournal;
        return failed(err);
    }
    return SendResult::Sent;
}

} // namespace SystemJournal
