#include "core/sleepinhibitor.h"

#include "core/nativeio.h"
#include "core/usertext.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusUnixFileDescriptor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// How long the system bus has to answer a greeting. A bus that accepts and
// says nothing (a stopped dbus-daemon, a wedged one) would hold Qt's
// connection to it for ever.
constexpr int kGreetingMs = 5000;
// How long logind has to answer; the upgrade runs meanwhile.
constexpr int kInhibitMs = 120000;

// Where the system bus listens, as libdbus finds it: the first local socket
// that DBUS_SYSTEM_BUS_ADDRESS names, or the well-known one.
struct BusSocket {
    QByteArray path;      // empty: none that can be tried
    bool abstract = false; // in the abstract namespace, not a file
    QString address;      // as given, for a note
};

// A value of a D-Bus address, with its %XX escapes undone.
QByteArray Unescape(const QByteArray &value)
{
    return QByteArray::fromPercentEncoding(value);
}

BusSocket SystemBusSocket()
{
    BusSocket bus;
    QByteArray address = qgetenv("DBUS_SYSTEM_BUS_ADDRESS");
    if (address.isEmpty())
        address = "unix:path=/var/run/dbus/system_bus_socket";
    bus.address = NativeIo::DecodeName(address);
    for (const QByteArray &entry : address.split(';')) {
        if (!entry.startsWith("unix:"))
            continue;
        for (const QByteArray &pair : entry.mid(5).split(',')) {
            if (pair.startsWith("path=")) {
                bus.path = Unescape(pair.mid(5));
                return bus;
            }
            if (pair.startsWith("abstract=")) {
                bus.path = Unescape(pair.mid(9));
                bus.abstract = true;
                return bus;
            }
        }
    }
    return bus;
}

// Greets the system bus as every client first does (the credentials byte
// and "AUTH EXTERNAL <uid>"), on a socket of its own that never blocks, and
// tells whether it answered within kGreetingMs. What answers its greeting
// answers Qt's connection too.
class CBusGreeting
{
public:
    // done(answered, why not) comes once, from the event loop.
    explicit CBusGreeting(std::function<void(bool, const QString &)> done)
        : m_done(std::move(done))
    {
        m_deadline.setSingleShot(true);
        m_deadline.setInterval(kGreetingMs);
        QObject::connect(&m_deadline, &QTimer::timeout, &m_deadline, [this] {
            Finish(false, UserText::BusSilent(m_bus.address));
        });
    }
    ~CBusGreeting()
    {
        m_notifier.reset();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CBusGreeting(const CBusGreeting &) = delete;
    CBusGreeting &operator=(const CBusGreeting &) = delete;

    void Start()
    {
        m_bus = SystemBusSocket();
        if (m_bus.path.isEmpty()) {
            Later(false, UserText::NoLocalSystemBus(m_bus.address));
            return;
        }
        sockaddr_un where {};
        where.sun_family = AF_UNIX;
        const qsizetype skip = m_bus.abstract ? 1 : 0; // the abstract name follows a NUL
        if (m_bus.path.size() + skip >= static_cast<qsizetype>(sizeof where.sun_path)) {
            Later(false, UserText::NoSystemBus(NativeIo::ErrorText(ENAMETOOLONG)));
            return;
        }
        std::memcpy(where.sun_path + skip, m_bus.path.constData(), static_cast<std::size_t>(m_bus.path.size()));
        const auto length =
            static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + skip + m_bus.path.size() + (skip ? 0 : 1));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (m_fd < 0 || ::connect(m_fd, reinterpret_cast<const sockaddr *>(&where), length) != 0) {
            // A bus whose queue of callers is full (EAGAIN) answers no one
            // either.
            Later(false, errno == EAGAIN ? UserText::BusSilent(m_bus.address)
                                         : UserText::NoSystemBus(NativeIo::ErrorText(errno)));
            return;
        }
        const QByteArray uid = QByteArray::number(static_cast<qulonglong>(::getuid())).toHex();
        const QByteArray hello = QByteArray(1, '\0') + "AUTH EXTERNAL " + uid + "\r\n";
        // A few bytes on a fresh socket always fit: no waiting.
        if (::send(m_fd, hello.constData(), static_cast<std::size_t>(hello.size()), MSG_NOSIGNAL) != hello.size()) {
            Later(false, UserText::NoSystemBus(NativeIo::ErrorText(errno)));
            return;
        }
        m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(), [this] { OnReadable(); });
        m_deadline.start();
    }

private:
    void OnReadable()
    {
        char buffer[512];
        const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        if (n <= 0) {
            Finish(false, UserText::NoSystemBus(n == 0 ? UserText::BusHungUp() : NativeIo::ErrorText(errno)));
            return;
        }
        m_answer.append(buffer, n);
        // "OK <guid>" lets this user in, "REJECTED ..." does not: either
        // way the bus is there and talks.
        if (m_answer.contains("\r\n") || m_answer.size() > 4096)
            Finish(true, {});
    }

    // A failure found while starting, told from the event loop as any
    // other, so that the caller's state is set before it hears.
    void Later(bool answered, const QString &why)
    {
        QTimer::singleShot(0, &m_deadline, [this, answered, why] { Finish(answered, why); });
    }

    void Finish(bool answered, const QString &why)
    {
        if (m_bFinished)
            return;
        m_bFinished = true;
        m_deadline.stop();
        if (m_notifier)
            m_notifier->setEnabled(false);
        m_done(answered, why);
    }

    std::function<void(bool, const QString &)> m_done;
    BusSocket m_bus;
    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QTimer m_deadline;
    QByteArray m_answer;
    bool m_bFinished = false;
};

struct Waiter {
    QPointer<QObject> context;
    std::function<void(const QString &)> then;
};

// One lock for the whole process, however many transfers run.
struct InhibitorState {
    int holds = 0;
    int fd = -1; // logind lets go of the lock when this is closed
    QString note;
    bool asking = false;
    std::unique_ptr<CBusGreeting> greeting;
    QList<Waiter> waiters;
    QObject anchor; // what the answers' connections hang on
};

InhibitorState &State()
{
    // Made on first use, by the thread of the first hold; it stays for the
    // process, as answers may come until its end.
    static auto *state = new InhibitorState;
    return *state;
}

void Settle(int fd, const QString &note)
{
    InhibitorState &state = State();
    state.asking = false;
    state.note = note;
    if (fd >= 0) {
        if (state.holds > 0)
            state.fd = fd;
        else
            ::close(fd); // the upgrade ended before the lock came
    }
    const QList<Waiter> waiters = std::exchange(state.waiters, {});
    for (const Waiter &waiter : waiters) {
        if (waiter.context)
            waiter.then(note);
    }
}

// logind's answer: the lock's descriptor, or why there is none.
void OnInhibitAnswer(QDBusPendingCallWatcher *watcher)
{
    watcher->deleteLater();
    const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
    if (reply.isError()) {
        const QDBusError error = reply.error();
        Settle(-1, UserText::NoSleepHoldOff(error.message().isEmpty() ? error.name() : error.message()));
        return;
    }
    const QDBusUnixFileDescriptor lock = reply.value();
    // The reply's descriptor closes with it: keep a copy of our own, kept
    // from programs this one might start.
    const int fd = lock.isValid() ? ::fcntl(lock.fileDescriptor(), F_DUPFD_CLOEXEC, 3) : -1;
    if (fd < 0) {
        Settle(-1, UserText::NoSleepLock());
        return;
    }
    Settle(fd, UserText::SleepHeldOff());
}

// The bus answered its greeting: ask logind, and hear its answer later.
void AskLogind()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        Settle(-1, UserText::NoSystemBus(bus.lastError().message()));
        return;
    }
    if (!(bus.connectionCapabilities() & QDBusConnection::UnixFileDescriptorPassing)) {
        Settle(-1, UserText::BusPassesNoDescriptors());
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    QString who = QCoreApplication::applicationName();
    if (who.isEmpty())
        who = QStringLiteral("pelagor");
    call << QStringLiteral("sleep:idle") << who << UserText::SleepLockWhy() << QStringLiteral("block");
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kInhibitMs), &State().anchor);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &State().anchor, OnInhibitAnswer);
}

void Ask()
{
    InhibitorState &state = State();
    state.asking = true;
    state.greeting = std::make_unique<CBusGreeting>([](bool answered, const QString &why) {
        // The greeting is done with: it goes once this call has returned.
        CBusGreeting *done = State().greeting.release();
        QTimer::singleShot(0, &State().anchor, [done] { delete done; });
        if (answered)
            AskLogind();
        else
            Settle(-1, why);
    });
    state.greeting->Start();
}

} // namespace

CSleepInhibitor::CSleepInhibitor()
{
    InhibitorState &state = State();
    // A request still under way (from a hold that ended before its answer)
    // serves this one: its lock is kept when it comes.
    if (state.holds++ == 0 && state.fd < 0 && !state.asking)
        Ask();
}

CSleepInhibitor::~CSleepInhibitor()
{
    InhibitorState &state = State();
    if (--state.holds == 0 && state.fd >= 0) {
        ::close(state.fd);
        state.fd = -1;
    }
}

QString CSleepInhibitor::Note()
{
    return State().note;
}

bool CSleepInhibitor::Held()
{
    return State().holds > 0;
}

bool CSleepInhibitor::Locked()
{
    return State().fd >= 0;
}

bool CSleepInhibitor::Asking()
{
    return State().asking;
}

void CSleepInhibitor::WhenSettled(QObject *context, std::function<void(const QString &note)> then)
{
    InhibitorState &state = State();
    if (!state.asking) {
        then(state.note);
        return;
    }
    state.waiters.push_back({context, std::move(then)});
}
