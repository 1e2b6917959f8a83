/*
 * Turns stop signals into Qt signals through a non-blocking pipe. The handler sets a flag and
 * writes the signal's number; the notifier, Pending() or Release() then drains the pipe through
 * OnReadable(), which emits received() for each byte. Pipe and flag are global because a handler
 * is given no object, so one object at a time owns them.
 */
#include "core/stopsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_stopPipe[2] = {-1, -1};
volatile std::sig_atomic_t g_came = 0;

void OnStopSignal(int sig)
{
    g_came = 1;
    // write() may change errno under the code that the signal interrupted.
    const int saved = errno;
    const char byte = static_cast<char>(sig);
    [[maybe_unused]] const ssize_t n = ::write(g_stopPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

CStopSignals::CStopSignals(QObject *parent)
    : QObject(parent)
{
    // While another object holds the pipe, this one stays inactive, and its destructor leaves the
    // pipe alone.
    if (g_stopPipe[0] >= 0 || ::pipe2(g_stopPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_bActive = true;
    g_came = 0;
    auto *notifier = new QSocketNotifier(g_stopPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &CStopSignals::OnReadable);
    struct sigaction sa {};
    sa.sa_handler = OnStopSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        // An ignored signal keeps m_caught false, so restoring passes over it too.
        if (::sigaction(kSignals[i], nullptr, &m_old[i]) != 0 || m_old[i].sa_handler == SIG_IGN)
            continue;
        m_caught[i] = ::sigaction(kSignals[i], &sa, nullptr) == 0;
    }
}

CStopSignals::~CStopSignals()
{
    if (!m_bActive)
        return;
    if (!m_bReleased) {
        for (std::size_t i = 0; i < std::size(kSignals); ++i) {
            if (m_caught[i])
                ::sigaction(kSignals[i], &m_old[i], nullptr);
        }
    }
    ::close(g_stopPipe[0]);
    ::close(g_stopPipe[1]);
    g_stopPipe[0] = g_stopPipe[1] = -1;
    g_came = 0;
}

int CStopSignals::Release()
{
    if (!m_bActive || m_bReleased)
        return m_nFirst;
    m_bReleased = true;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        if (m_caught[i])
            ::sigaction(kSignals[i], &m_old[i], nullptr);
    }
    // The handler cannot run any more: whatever it wrote is in the pipe.
    OnReadable();
    return m_nFirst;
}

int CStopSignals::Pending()
{
    if (m_bActive && !m_bReleased)
        OnReadable();
    return m_nFirst;
}

void CStopSignals::OnReadable()
{
    char sig = 0;
    // Ends with -1 once the pipe is empty, as its ends never block.
    while (::read(g_stopPipe[0], &sig, 1) > 0) {
        // SIGINT followed by SIGTERM leaves SIGINT here, though both are emitted.
        if (m_nFirst == 0)
            m_nFirst = sig;
        emit received(sig);
    }
}

namespace StopSignals {

bool Came()
{
    return g_came != 0;
}

void EndAsStoppedBy(int signal)
{
    if (signal != SIGINT)
        return;
    // Dying by a signal flushes nothing.
    std::fflush(nullptr);
    struct sigaction sa {};
    sa.sa_handler = SIG_DFL;
    sigemptyset(&sa.sa_mask);
    ::sigaction(SIGINT, &sa, nullptr);
    // While blocked, a raised SIGINT would only stay pending.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(SIGINT);
}

} // namespace StopSignals
