#include "core/sleepinhibitor.h"

#include "core/usertext.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusUnixFileDescriptor>

#include <fcntl.h>
#include <unistd.h>

namespace {

// One lock for the whole process, however many transfers run.
struct InhibitorState {
    int holds = 0;
    int fd = -1; // logind lets go of the lock when this is closed
    QString note;
};

InhibitorState &State()
{
    static InhibitorState state;
    return state;
}

// Asks logind for the lock; the descriptor that keeps it, or -1 with why not
// in note.
int TakeLock(QString &note)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        note = UserText::NoSystemBus(bus.lastError().message());
        return -1;
    }
    if (!(bus.connectionCapabilities() & QDBusConnection::UnixFileDescriptorPassing)) {
        note = UserText::BusPassesNoDescriptors();
        return -1;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    QString who = QCoreApplication::applicationName();
    if (who.isEmpty())
        who = QStringLiteral("pelagor");
    call << QStringLiteral("sleep:idle") << who << UserText::SleepLockWhy()
         << QStringLiteral("block");
    // A logind that does not answer must not hold up the upgrade for long.
    constexpr int kTimeoutMs = 5000;
    const QDBusMessage reply = bus.call(call, QDBus::Block, kTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        note = UserText::NoSleepHoldOff(reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage());
        return -1;
    }
    const auto lock = qdbus_cast<QDBusUnixFileDescriptor>(reply.arguments().value(0));
    // The reply's descriptor closes with it: keep a copy of our own, kept
    // from programs this one might start.
    const int fd = lock.isValid() ? ::fcntl(lock.fileDescriptor(), F_DUPFD_CLOEXEC, 3) : -1;
    if (fd < 0) {
        note = UserText::NoSleepLock();
        return -1;
    }
    note = UserText::SleepHeldOff();
    return fd;
}

} // namespace

CSleepInhibitor::CSleepInhibitor()
{
    InhibitorState &state = State();
    if (state.holds++ == 0)
        state.fd = TakeLock(state.note);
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
