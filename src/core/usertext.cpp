#include "core/usertext.h"

#include "core/nativeio.h"
#include "core/protocol.h"
#include "core/serial/portholders.h"
#include "core/serial/portnames.h"
#include "core/terminaltext.h"

#include <algorithm>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace Protocol;

namespace {

// A wait of so many units, in whole seconds at the nominal tick.
int WaitSeconds(int units)
{
    return units * TIMEOUT_UNIT * TICK_MS / 1000;
}

// Ticks in whole seconds at the nominal tick.
int TickSeconds(int ticks)
{
    return ticks * TICK_MS / 1000;
}

// A phrase as a sentence of its own.
QString Sentence(const QString &phrase)
{
    if (phrase.isEmpty())
        return phrase;
    return phrase.at(0).toUpper() + phrase.mid(1) + QLatin1Char('.');
}

// This process's user, by name, for a command to give an administrator.
QString UserName()
{
    if (const passwd *user = ::getpwuid(::geteuid()))
        return QString::fromLocal8Bit(user->pw_name);
    return QStringLiteral("$USER");
}

constexpr int kLongStartWaitSeconds = 10;
constexpr int kLongAckWaitSeconds = 5;

} // namespace

namespace UserText {

QString PowerOn()
{
    return QStringLiteral("Please turn device power ON.....");
}

QString Programming(int percent)
{
    return QStringLiteral("Programming %1%").arg(percent);
}

QString Complete()
{
    return QStringLiteral("Upgrade Complete");
}

QString Result(bool ok)
{
    return ok ? QStringLiteral("Quorvel upgrade OK") : QStringLiteral("Quorvel upgrade failed");
}

QString ResultWord(bool ok)
{
    return ok ? QStringLiteral("OK") : QStringLiteral("failed");
}

QString Cause(const TransferOutcome &outcome)
{
    switch (outcome.cause) {
    case TransferCause::Ok:
        return QStringLiteral("all %1 blocks acknowledged").arg(BLOCK_COUNT);
    case TransferCause::NoStartByte:
        return QStringLiteral("no start byte from the device after %1 prompts of %2 s each")
            .arg(RETRY_COUNT + 1)
            .arg(WaitSeconds(START_WAIT_UNITS));
    case TransferCause::NoHandshakeAck:
        return QStringLiteral("no acknowledgement of the handshake within %1 s").arg(WaitSeconds(ACK_WAIT_UNITS));
    case TransferCause::NoBlockAck:
        // Blocks are counted from 1 for people, as on the progress line.
        return QStringLiteral("no acknowledgement for block %1 of %2 within %3 s")
            .arg(outcome.block + 1)
            .arg(BLOCK_COUNT)
            .arg(WaitSeconds(ACK_WAIT_UNITS));
    case TransferCause::PortGone:
        return QStringLiteral("the port has gone (cable pulled or device hung up) after %1 of %2 blocks")
            .arg(outcome.block)
            .arg(BLOCK_COUNT);
    case TransferCause::Interrupted:
        return QStringLiteral("stopped by the user after %1 of %2 blocks").arg(outcome.block).arg(BLOCK_COUNT);
    case TransferCause::PortUnavailable:
        return QStringLiteral("the port could not be opened; nothing was sent");
    }
    return {};
}

QString CauseKey(TransferCause cause)
{
    switch (cause) {
    case TransferCause::Ok:
        return QStringLiteral("ok");
    case TransferCause::NoStartByte:
        return QStringLiteral("no-start-byte");
    case TransferCause::NoHandshakeAck:
        return QStringLiteral("no-handshake-ack");
    case TransferCause::NoBlockAck:
        return QStringLiteral("no-block-ack");
    case TransferCause::PortGone:
        return QStringLiteral("port-gone");
    case TransferCause::Interrupted:
        return QStringLiteral("interrupted");
    case TransferCause::PortUnavailable:
        return QStringLiteral("port-unavailable");
    }
    return {};
}

QString CauseLine(const TransferOutcome &outcome)
{
    return QStringLiteral("Cause: %1").arg(Cause(outcome));
}

QString PortResult(const QString &port, const TransferOutcome &outcome)
{
    if (outcome.Ok())
        return QStringLiteral("%1: %2").arg(port, Result(true));
    return QStringLiteral("%1: %2: %3").arg(port, Result(false), Cause(outcome));
}

QString PortGone(const QString &label)
{
    return QStringLiteral("The port has gone: %1").arg(label);
}

QString DeviceState(const TransferOutcome &outcome)
{
    if (outcome.Ok())
        return QStringLiteral("All %1 blocks were written: the Quorvel has its new firmware.").arg(BLOCK_COUNT);
    if (outcome.Touched()) {
        if (outcome.block == 0)
            return QStringLiteral("The upgrade stopped at the first block: the Quorvel's firmware is incomplete.");
        return QStringLiteral("The upgrade stopped after block %1 of %2: the Quorvel's firmware is incomplete.")
            .arg(outcome.block)
            .arg(BLOCK_COUNT);
    }
    if (outcome.handshakeSent)
        return QStringLiteral("No block of the firmware was sent: the Quorvel's firmware is unchanged.");
    return QStringLiteral("Nothing was sent: the Quorvel's firmware is unchanged.");
}

QString NextSteps(const TransferOutcome &outcome, const QString &port)
{
    const QString again = QStringLiteral("Switch the Quorvel off, then upgrade again now with the same file and "
                                         "switch it on when asked.");
    if (outcome.Ok())
        return QStringLiteral("Switch the Quorvel off and on again, and check that it works as it should.");
    if (outcome.Touched()) {
        // A device half written starts its loader again at power-on, which
        // takes the whole image afresh; it must not be left as it is.
        if (outcome.cause == TransferCause::PortGone)
            return QStringLiteral("Plug the cable (or the USB serial adapter) back in, and leave the Quorvel "
                                  "connected. ")
                + again;
        return QStringLiteral("Leave the Quorvel connected and do not use it until it has been upgraded. ") + again;
    }
    switch (outcome.cause) {
    case TransferCause::NoStartByte:
        return QStringLiteral("Check that the Quorvel is switched on, that the serial cable is plugged in at both "
                              "ends, and that %1 is the port it is connected to; then upgrade again and switch the "
                              "Quorvel on when asked.")
            .arg(port);
    case TransferCause::NoHandshakeAck:
        return QStringLiteral("The Quorvel did not take this upgrade file's handshake: check that the file is the "
                              "one for this Quorvel. ")
            + again;
    case TransferCause::PortGone:
        return QStringLiteral("Plug the cable (or the USB serial adapter) back in, then upgrade again.");
    case TransferCause::Interrupted:
        return QStringLiteral("Upgrade again when you are ready.");
    case TransferCause::PortUnavailable:
    case TransferCause::NoBlockAck:
    case TransferCause::Ok:
        break;
    }
    return QStringLiteral("Upgrade again when the port can be opened.");
}

QStringList ResultLines(const TransferOutcome &outcome, const QString &port)
{
    return {Sentence(Cause(outcome)), DeviceState(outcome), NextSteps(outcome, port)};
}

QString FirmwareWord(const TransferOutcome &outcome)
{
    if (outcome.Ok())
        return QStringLiteral("upgraded");
    return outcome.Touched() ? QStringLiteral("incomplete") : QStringLiteral("unchanged");
}

QString PartlyWritten(const QStringList &ports)
{
    return QStringLiteral("Partly written, their firmware incomplete: %1. Leave them connected; switch them off, then "
                          "upgrade them again now with the same file and switch them on when asked.")
        .arg(ports.join(QStringLiteral(", ")));
}

QString RepeatFailed(const QString &command)
{
    return QStringLiteral("To upgrade again only the devices that failed: %1").arg(command);
}

bool LongWait(const TransferWait &wait)
{
    const int seconds = TickSeconds(wait.waitedTicks);
    return seconds >= (wait.state == TransferState::WaitStart ? kLongStartWaitSeconds : kLongAckWaitSeconds);
}

QString WaitNote(const TransferWait &wait, const QString &port)
{
    if (!LongWait(wait))
        return {};
    const int waited = TickSeconds(wait.waitedTicks);
    const int limit = TickSeconds(wait.limitTicks);
    switch (wait.state) {
    case TransferState::WaitStart:
        return QStringLiteral("No answer from the Quorvel for %1 s (it has %2 s). Is it switched on? Check that the "
                              "serial cable is plugged in at both ends and that %3 is the port it is connected to. "
                              "Nothing has been sent yet.")
            .arg(waited)
            .arg(limit)
            .arg(port);
    case TransferState::WaitStartAck:
        return QStringLiteral("The Quorvel has not acknowledged the handshake for %1 s (it has %2 s). Keep it "
                              "switched on and connected. None of the firmware has been sent yet.")
            .arg(waited)
            .arg(limit);
    case TransferState::WaitBlockAck:
        return QStringLiteral("No acknowledgement for block %1 of %2 for %3 s (it has %4 s). Keep the Quorvel "
                              "switched on and connected: the upgrade goes on by itself when it answers.")
            .arg(wait.block + 1)
            .arg(BLOCK_COUNT)
            .arg(waited)
            .arg(limit);
    case TransferState::PowerPrompt:
    case TransferState::SendBlock:
        break;
    }
    return {};
}

QString Waiting(const TransferWait &wait)
{
    if (!LongWait(wait))
        return {};
    const int waited = TickSeconds(wait.waitedTicks);
    switch (wait.state) {
    case TransferState::WaitStart:
        return QStringLiteral("waiting for the start byte (%1 s)").arg(waited);
    case TransferState::WaitStartAck:
        return QStringLiteral("waiting for the handshake's acknowledgement (%1 s)").arg(waited);
    case TransferState::WaitBlockAck:
        return QStringLiteral("waiting for block %1 (%2 s)").arg(wait.block + 1).arg(waited);
    case TransferState::PowerPrompt:
    case TransferState::SendBlock:
        break;
    }
    return {};
}

QString StopQuestion(const TransferOutcome &soFar)
{
    if (soFar.Touched())
        return QStringLiteral("The Quorvel's firmware is being written (block %1 of %2). If you stop now, it is "
                              "left incomplete, and the Quorvel will not work until it has been upgraded again.\n\n"
                              "Stop the upgrade?")
            .arg(soFar.block + 1)
            .arg(BLOCK_COUNT);
    return QStringLiteral("The Quorvel is waiting for its new firmware; none of it has been written yet. If you stop "
                          "now, its firmware stays as it was.\n\nStop the upgrade?");
}

QString GoOn()
{
    return QStringLiteral("Go on");
}

QString StopNow()
{
    return QStringLiteral("Stop");
}

QString Warning(const QString &text)
{
    return QStringLiteral("Warning: %1").arg(text);
}

QString NoFile()
{
    return QStringLiteral("Cannot find upgrade file");
}

QString FileFailure(const QString &file, const QString &reason)
{
    return QStringLiteral("%1: %2").arg(file, reason);
}

QString PortUnavailable()
{
    return QStringLiteral("Selected COM port unavailable");
}

QString PortFailure(const PortStatus &status, const QString &label, const QString &group, Audience audience,
                    const QString &node)
{
    switch (status.failure) {
    case PortFailure::PermissionDenied:
        return PermissionDenied(label, group, StandingIn(group), audience, node);
    case PortFailure::Missing:
        return QStringLiteral("%1: no such device (%2)").arg(label, status.reason);
    case PortFailure::Busy: {
        QStringList lines;
        if (status.lockStale) {
            // Nothing runs that the lock could stand for, but this user may
            // not remove it: the one command, and who may run it.
            const QString remove = QStringLiteral("rm ") + status.lockFile;
            lines << (status.lockForeign
                          ? QStringLiteral("%1: the lock file %2 was left by a program that is no longer running "
                                           "(pid %3), and it is another user's: removing it needs an "
                                           "administrator (sudo %4); then try again")
                          : QStringLiteral("%1: the lock file %2 was left by a program that is no longer running "
                                           "(pid %3): remove it (%4), then try again"))
                         .arg(label, TerminalText::Safe(status.lockFile))
                         .arg(status.lockPid)
                         .arg(TerminalText::Safe(remove));
            return lines.join(QLatin1Char('\n'));
        }
        if (!status.holders.isEmpty())
            lines << QStringLiteral("%1: in use by %2; let it finish or end it, then try again")
                         .arg(label, PortHolders::Describe(status.holders));
        else if (!status.lockFile.isEmpty())
            lines << QStringLiteral("%1: in use: the lock file %2 holds it; remove that file if no program uses the "
                                    "port, then try again")
                         .arg(label, TerminalText::Safe(status.lockFile));
        else
            lines << QStringLiteral("%1: in use (%2)").arg(label, status.reason);
        lines << PortHolders::Advice(status.holders);
        return lines.join(QLatin1Char('\n'));
    }
    case PortFailure::NoPort:
        return QStringLiteral("%1 %2").arg(label, status.reason);
    case PortFailure::BadSettings:
        return QStringLiteral("%1: the line settings could not be applied (%2)").arg(label, status.reason);
    case PortFailure::Other:
    case PortFailure::None:
        break;
    }
    return QStringLiteral("%1: %2").arg(label, status.reason);
}

QString PermissionDenied(const QString &label, const QString &group, GroupStanding standing, Audience audience,
                         const QString &node)
{
    if (audience == Audience::Desktop) {
        // A window cannot take a group joined after its login, and the
        // owner may not be the administrator: say who has to do what.
        if (!group.isEmpty() && group != QLatin1String("root")) {
            switch (standing) {
            case GroupStanding::NotMember:
                return QStringLiteral("%1: you may not open this port. It belongs to the group %2, which you are not "
                                      "in. This needs an administrator, once: sudo adduser %3 %2\nThen log out and "
                                      "in again, and upgrade.")
                    .arg(label, group, UserName());
            case GroupStanding::JoinedSinceLogin:
                return QStringLiteral("%1: you may not open this port yet. You were added to the group %2, which it "
                                      "belongs to, after you logged in: log out and in again, then upgrade.")
                    .arg(label, group);
            case GroupStanding::Member:
                break;
            }
        }
        const QString device = node.isEmpty() ? QStringLiteral("the port") : node;
        return QStringLiteral("%1: you may not open this port (it needs read and write access). This needs an "
                              "administrator: sudo setfacl -m u:%2:rw %3\n(That lasts until the adapter is "
                              "unplugged or the computer restarts.) Then upgrade.")
            .arg(label, UserName(), device);
    }
    if (!group.isEmpty() && group != QLatin1String("root")) {
        switch (standing) {
        case GroupStanding::NotMember:
            return QStringLiteral("%1: permission denied; the device belongs to the group %2: join it "
                                  "(sudo adduser $USER %2), then log in again")
                .arg(label, group);
        case GroupStanding::JoinedSinceLogin:
            // Joining again would change nothing: a login keeps the groups
            // it started with.
            return QStringLiteral("%1: permission denied; you joined the group %2, which the device belongs to, "
                                  "after this login started: log out and in again (or start a new login shell: "
                                  "su - $USER), then try again")
                .arg(label, group);
        case GroupStanding::Member:
            break;
        }
    }
    return QStringLiteral("%1: permission denied; you need read and write access to the device").arg(label);
}

GroupStanding StandingIn(const QString &group)
{
    if (group.isEmpty())
        return GroupStanding::NotMember;
    const QByteArray name = group.toLocal8Bit();
    const ::group *entry = ::getgrnam(name.constData());
    bool numeric = false;
    const uint number = group.toUInt(&numeric);
    if (!entry && !numeric)
        return GroupStanding::NotMember;
    const gid_t gid = entry ? entry->gr_gid : static_cast<gid_t>(number);

    // What this process has: the groups its login started with.
    if (::getegid() == gid)
        return GroupStanding::Member;
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> own(static_cast<std::size_t>(count));
        const int got = ::getgroups(count, own.data());
        if (got > 0 && std::find(own.begin(), own.begin() + got, gid) != own.begin() + got)
            return GroupStanding::Member;
    }

    // What the group database says of the user now.
    const passwd *user = ::getpwuid(::geteuid());
    if (!user)
        return GroupStanding::NotMember;
    const QByteArray userName(user->pw_name);
    const gid_t primary = user->pw_gid;
    int size = 64;
    std::vector<gid_t> listed;
    for (int attempt = 0; attempt < 4; ++attempt) {
        listed.resize(static_cast<std::size_t>(size));
        int n = size;
        if (::getgrouplist(userName.constData(), primary, listed.data(), &n) >= 0) {
            listed.resize(static_cast<std::size_t>(n));
            return std::find(listed.begin(), listed.end(), gid) != listed.end() ? GroupStanding::JoinedSinceLogin
                                                                                 : GroupStanding::NotMember;
        }
        size = qMax(n, size * 2);
    }
    return GroupStanding::NotMember;
}

QString DeviceGroup(const QString &device)
{
    struct stat st {};
    if (::stat(NativeIo::EncodeName(PortNames::SystemPath(device)).constData(), &st) != 0)
        return {};
    if (const group *g = ::getgrgid(st.st_gid))
        return QString::fromLocal8Bit(g->gr_name);
    return QString::number(st.st_gid);
}

QStringList SharedPort(const QString &label, const QList<PortHolder> &holders)
{
    QStringList lines {QStringLiteral("%1 is also open in %2, which may take the device's replies")
                           .arg(label, PortHolders::Describe(holders))};
    lines << PortHolders::Advice(holders);
    return lines;
}

QString LocalFileHint(const QString &name)
{
    return QStringLiteral("./%1 is in the working folder: name it ./%1 to use it").arg(name);
}

QString NoAccessMark()
{
    return QStringLiteral("you may not open it");
}

QString NoAdapter()
{
    return QStringLiteral("No serial port is there. Plug in the USB serial adapter (it appears here when plugged in), "
                          "or connect the cable to the computer's serial port.");
}

QString OwnTerminal(const QString &program)
{
    return QStringLiteral("this is the terminal %1 runs in, not a serial port").arg(program);
}

QString ConsolePort(const QString &label)
{
    return QStringLiteral("%1 is the system console: kernel messages or a login prompt on it may disturb the "
                          "upgrade").arg(label);
}

QString ConsoleNotNumbered(const QString &device)
{
    return QStringLiteral("%1 is the system console and is given no COM number").arg(device);
}

QString HistoryUnwritable(const QString &path, const QString &error)
{
    return QStringLiteral("the upgrade history cannot be written (%1: %2)").arg(path, error);
}

} // namespace UserText
