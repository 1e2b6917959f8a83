#include "cli/clioutput.h"

#include "core/usertext.h"

#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <poll.h>
#include <set>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// How much may wait unwritten before trace lines are left out: far more
// than a reader that keeps up ever lets pile up, far less than a whole
// trace (some 850 KiB an upgrade).
constexpr qsizetype kTraceBacklog = 256 * 1024;

// Writes all of bytes to fd, waiting for the reader as long as it takes:
// false when the reader can take nothing any more.
bool WriteToReader(int fd, const QByteArray &bytes)
{
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, static_cast<std::size_t>(left));
        if (n > 0) {
            at += n;
            left -= n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // A descriptor someone else made non-blocking.
        if (n < 0 && errno == EAGAIN) {
            pollfd ready {fd, POLLOUT, 0};
            if (::poll(&ready, 1, -1) >= 0 || errno == EINTR)
                continue;
        }
        return false;
    }
    return true;
}

bool SameOpenFile(int a, int b)
{
    struct stat sa {};
    struct stat sb {};
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace

// The thread that writes one destination's output, and what waits for it.
// The thread owns a share of the state, so that it may outlive the outputs
// (a reader that never reads again holds it in a write until the process
// ends).
class CCliWriter
{
public:
    CCliWriter()
        : m_state(std::make_shared<State>())
    {
        m_thread = std::thread([state = m_state] { Run(*state); });
    }

    ~CCliWriter()
    {
        bool idle = false;
        {
            const std::lock_guard<std::mutex> lock(m_state->mutex);
            m_state->closing = true;
            idle = m_state->queue.empty();
        }
        m_state->wake.notify_one();
        // Nothing left to write: the thread ends at once. Else it goes on
        // for as long as the reader takes what is left, on its own.
        if (idle)
            m_thread.join();
        else
            m_thread.detach();
    }

    CCliWriter(const CCliWriter &) = delete;
    CCliWriter &operator=(const CCliWriter &) = delete;

    void AddWakeFd(int fd)
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        m_state->wakeFds.push_back(fd);
    }
    void RemoveWakeFd(int fd)
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        std::vector<int> &fds = m_state->wakeFds;
        fds.erase(std::remove(fds.begin(), fds.end(), fd), fds.end());
    }

    void Put(int fd, const QByteArray &bytes)
    {
        {
            const std::lock_guard<std::mutex> lock(m_state->mutex);
            Push(fd, ChunkKind::Kept, {}, bytes);
        }
        m_state->wake.notify_one();
    }

    void PutTrace(int fd, const QByteArray &bytes, int lines, bool mayDrop)
    {
        {
            const std::lock_guard<std::mutex> lock(m_state->mutex);
            State &state = *m_state;
            if (state.broken.count(fd) != 0)
                return;
            if (mayDrop && state.backlog > kTraceBacklog) {
                state.dropped += lines;
                return;
            }
            PushDropped(fd);
            Push(fd, ChunkKind::Kept, {}, bytes);
        }
        m_state->wake.notify_one();
    }

    void PutRedraw(int fd, const QByteArray &head, const QByteArray &body)
    {
        {
            const std::lock_guard<std::mutex> lock(m_state->mutex);
            State &state = *m_state;
            if (!state.queue.empty()) {
                Chunk &last = state.queue.back();
                if (last.kind == ChunkKind::Redraw && last.fd == fd && !last.taken) {
                    // The reader never saw the one waiting: this one starts
                    // from where that one would have.
                    state.backlog += body.size() - last.body.size();
                    last.body = body;
                    return;
                }
            }
            Push(fd, ChunkKind::Redraw, head, body);
        }
        m_state->wake.notify_one();
    }

    void SayDropped(int fd)
    {
        {
            const std::lock_guard<std::mutex> lock(m_state->mutex);
            PushDropped(fd);
        }
        m_state->wake.notify_one();
    }

    bool IsWritten() const
    {
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        return m_state->queue.empty();
    }

    bool WaitWritten(int ms) const
    {
        std::unique_lock<std::mutex> lock(m_state->mutex);
        return m_state->emptied.wait_for(lock, std::chrono::milliseconds(ms),
                                         [this] { return m_state->queue.empty(); });
    }

private:
    enum class ChunkKind { Kept, Redraw };

    struct Chunk {
        int fd = -1;
        ChunkKind kind = ChunkKind::Kept;
        QByteArray head; // a redraw's way to its top; empty for the rest
        QByteArray body;
        bool taken = false; // the thread is writing it: no longer replaced

        qsizetype Size() const { return head.size() + body.size(); }
    };

    struct State {
        std::mutex mutex;
        std::condition_variable wake;    // something to write, or the end
        std::condition_variable emptied; // everything written
        std::deque<Chunk> queue;
        qsizetype backlog = 0; // bytes in the queue
        int dropped = 0;       // trace lines left out and not yet said
        std::set<int> broken;  // descriptors whose reader has gone
        std::vector<int> wakeFds;
        bool closing = false;
    };

    // With the mutex held.
    void Push(int fd, ChunkKind kind, const QByteArray &head, const QByteArray &body)
    {
        State &state = *m_state;
        if (state.broken.count(fd) != 0)
            return;
        Chunk chunk;
        chunk.fd = fd;
        chunk.kind = kind;
        chunk.head = head;
        chunk.body = body;
        state.backlog += chunk.Size();
        state.queue.push_back(std::move(chunk));
    }

    void PushDropped(int fd)
    {
        State &state = *m_state;
        if (state.dropped == 0)
            return;
        const int dropped = std::exchange(state.dropped, 0);
        Push(fd, ChunkKind::Kept, {}, UserText::TraceLinesLeftOut(dropped).toUtf8() + '\n');
    }

    static void Run(State &state)
    {
        std::unique_lock<std::mutex> lock(state.mutex);
        for (;;) {
            state.wake.wait(lock, [&] { return !state.queue.empty() || state.closing; });
            if (state.queue.empty())
                return;
            Chunk &chunk = state.queue.front();
            chunk.taken = true;
            const int fd = chunk.fd;
            const QByteArray bytes = chunk.head + chunk.body;
            const qsizetype size = chunk.Size();
            lock.unlock();
            const bool ok = WriteToReader(fd, bytes);
            lock.lock();
            if (!ok)
                state.broken.insert(fd);
            state.backlog -= size;
            state.queue.pop_front();
            // What waits for a reader that has gone goes too.
            if (!ok) {
                std::erase_if(state.queue, [&](const Chunk &c) {
                    if (c.fd == fd)
                        state.backlog -= c.Size();
                    return c.fd == fd;
                });
            }
            if (state.queue.empty()) {
                for (const int wakeFd : state.wakeFds)
                    ::eventfd_write(wakeFd, 1);
                state.emptied.notify_all();
                if (state.closing)
                    return;
            }
        }
    }

    std::shared_ptr<State> m_state;
    std::thread m_thread;
};

CCliOutput::CCliOutput(std::FILE *stream, const CCliOutput *same)
    : m_nFd(::fileno(stream))
{
    // What the stream holds goes out before anything put here.
    std::fflush(stream);
    // A file takes what it is given as fast as the disk does, and a trace
    // kept in one is kept whole (a run's trace is some 850 KiB a device);
    // what has a reader (a pipe, a terminal) drops trace lines when that
    // reader is behind.
    struct stat st {};
    m_bMayDrop = ::fstat(m_nFd, &st) != 0 || !S_ISREG(st.st_mode);
    if (same && SameOpenFile(m_nFd, same->m_nFd))
        m_writer = same->m_writer;
    else
        m_writer = std::make_shared<CCliWriter>();
    const int wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wake >= 0) {
        m_writer->AddWakeFd(wake);
        m_notifier = std::make_unique<QSocketNotifier>(wake, QSocketNotifier::Read);
        connect(m_notifier.get(), &QSocketNotifier::activated, this, [this, wake] {
            eventfd_t count = 0;
            ::eventfd_read(wake, &count);
            if (IsWritten())
                emit written();
        });
    }
}

CCliOutput::~CCliOutput()
{
    if (m_notifier) {
        const int wake = static_cast<int>(m_notifier->socket());
        m_writer->RemoveWakeFd(wake);
        m_notifier.reset();
        ::close(wake);
    }
}

void CCliOutput::Put(const QByteArray &bytes)
{
    m_writer->Put(m_nFd, bytes);
}

void CCliOutput::PutTrace(const QByteArray &bytes, int lines)
{
    m_writer->PutTrace(m_nFd, bytes, lines, m_bMayDrop);
}

void CCliOutput::PutRedraw(const QByteArray &head, const QByteArray &body)
{
    m_writer->PutRedraw(m_nFd, head, body);
}

void CCliOutput::SayDropped()
{
    m_writer->SayDropped(m_nFd);
}

bool CCliOutput::IsWritten() const
{
    return m_writer->IsWritten();
}

bool CCliOutput::WaitWritten(int ms) const
{
    return m_writer->WaitWritten(ms);
}
