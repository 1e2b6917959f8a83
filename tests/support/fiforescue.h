#pragma once

#include <QFile>
#include <QString>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <thread>
#include <unistd.h>

// Guards a call that must not wait on a FIFO with no writer: should it wait
// after all, a writer turns up after a while and lets it go, so that the
// test fails on its checks instead of hanging. Call Done() as soon as the
// call has returned.
class FifoRescue
{
public:
    explicit FifoRescue(const QString &fifo, std::chrono::seconds after = std::chrono::seconds(3))
        : m_thread([path = QFile::encodeName(fifo), after, finished = m_done.get_future()]() {
            if (finished.wait_for(after) == std::future_status::ready)
                return;
            const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        })
    {
    }
    ~FifoRescue() { Done(); }

    FifoRescue(const FifoRescue &) = delete;
    FifoRescue &operator=(const FifoRescue &) = delete;

    void Done()
    {
        if (!m_thread.joinable())
            return;
        m_done.set_value();
        m_thread.join();
    }

private:
    std::promise<void> m_done; // before m_thread: the thread takes its future
    std::thread m_thread;
};
