#include "core/usertext.h"

#include "core/nativeio.h"
#include "core/protocol.h"
#include "core/serial/portholders.h"
#include "core/serial/portnames.h"
#include "core/serial/usbbridges.h"
#include "core/translation.h"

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

namespace {

// Every sentence below is translate("UserText", ...), which lupdate finds:
// in the installed language, or English under Translation::Untranslated.
QString translate(const char *context, const char *source, const char *comment = nullptr, int n = -1)
{
    return Translation::Text(context, source, comment, n);
}

// A phrase as a sentence of its own.
QString Sentence(const QString &phrase)
{
    if (phrase.isEmpty())
        return phrase;
    //: A phrase (%1, its first letter made a capital where the script has capitals) standing
    //: as a sentence of its own: write the full stop your language ends a sentence with.
    return translate("UserText", "%1.").arg(phrase.at(0).toUpper() + phrase.mid(1));
}

} // namespace

QString PowerOn()
{
    //: The transfer window's status line while it waits for the device
    //: to be switched on.
    return translate("UserText", "Please turn device power ON.....");
}

QString Programming(int percent)
{
    //: The status line while blocks go out; %1 is how far it has come, 0
    //: to 99, and "%" the percent sign.
    return translate("UserText", "Programming %1%").arg(percent);
}

QString Complete()
{
    //: The status line once the device has taken the last block.
    return translate("UserText", "Upgrade Complete");
}

QString Result(bool ok)
{
    //: How an upgrade ended: the result box's text and the command line's
    //: last line. Quorvel is the device's name.
    return ok ? translate("UserText", "Quorvel upgrade OK") : translate("UserText", "Quorvel upgrade failed");
}

QString ResultWord(bool ok)
{
    //: An upgrade's result in a table's cell.
    return ok ? translate("UserText", "OK", "result") : translate("UserText", "failed", "result");
}

QString ResultWord(AttemptResult result)
{
    return result == AttemptResult::Untouched ? translate("UserText", "untouched")
                                              : ResultWord(result == AttemptResult::Ok);
}

QString Cause(const TransferOutcome &outcome)
{
    switch (outcome.cause) {
    case TransferCause::Ok:
        //: Why a transfer ended: it worked.
        return translate("UserText", "all %n blocks acknowledged", nullptr, BLOCK_COUNT);
    case TransferCause::NoStartByte: {
        // lupdate takes a plural text's count only as a name or a number.
        const int prompts = RETRY_COUNT + 1;
        //: %n prompts to switch the device on, each of %1 seconds ("s").
        return translate("UserText", "no start byte from the device after %n prompts of %1 s each", nullptr, prompts)
            .arg(WaitSeconds(START_WAIT_UNITS));
    }
    case TransferCause::NoHandshakeAck:
        //: %1 is a number of seconds ("s").
        return translate("UserText", "no acknowledgement of the handshake within %1 s")
            .arg(WaitSeconds(ACK_WAIT_UNITS));
    case TransferCause::NoBlockAck:
        // Blocks are counted from 1 for people, as on the progress line.
        //: Block %1 of all %n blocks went unanswered for %2 seconds ("s").
        return translate("UserText", "no acknowledgement for block %1 of %n within %2 s", nullptr, BLOCK_COUNT)
            .arg(outcome.block + 1)
            .arg(WaitSeconds(ACK_WAIT_UNITS));
    case TransferCause::PortGone:
        //: %1 of all %n blocks had been acknowledged.
        return translate("UserText", "the port has gone (cable pulled or device hung up) after %1 of %n blocks",
                         nullptr, BLOCK_COUNT)
            .arg(outcome.block);
    case TransferCause::Interrupted:
        //: %1 of all %n blocks had been acknowledged.
        return translate("UserText", "stopped by the user after %1 of %n blocks", nullptr, BLOCK_COUNT)
            .arg(outcome.block);
    case TransferCause::PortUnavailable:
        return translate("UserText", "the port could not be opened; nothing was sent");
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

QString ResultKey(AttemptResult result)
{
    switch (result) {
    case AttemptResult::Ok:
        return QStringLiteral("ok");
    case AttemptResult::Failed:
        return QStringLiteral("failed");
    case AttemptResult::Untouched:
        return QStringLiteral("untouched");
    }
    return {};
}

QString CauseLine(const TransferOutcome &outcome)
{
    //: %1 is why the transfer ended ("no start byte from the device ...").
    return translate("UserText", "Cause: %1").arg(Cause(outcome));
}

QString PortResult(const QString &port, const TransferOutcome &outcome)
{
    if (outcome.Ok())
        return QStringLiteral("%1: %2").arg(port, Result(true));
    return QStringLiteral("%1: %2: %3").arg(port, Result(false), Cause(outcome));
}

QString PortGone(const QString &label)
{
    //: %1 names the port: "COM2 (/dev/ttyUSB0: FT232R USB UART, FTDI, ttyUSB0)" or a path.
    return translate("UserText", "The port has gone: %1").arg(label);
}

QString DeviceState(const TransferOutcome &outcome)
{
    if (outcome.Ok())
        return translate("UserText", "All %1 blocks were written: the Quorvel has its new firmware.").arg(BLOCK_COUNT);
    if (outcome.written) {
        if (outcome.block == 0)
            return translate("UserText", "The upgrade stopped at the first block: the Quorvel's firmware is incomplete.");
        return translate("UserText", "The upgrade stopped after block %1 of %2: the Quorvel's firmware is incomplete.")
            .arg(outcome.block)
            .arg(BLOCK_COUNT);
    }
    if (outcome.handshakeSent)
        return translate("UserText", "No block of the firmware was sent: the Quorvel's firmware is unchanged.");
    return translate("UserText", "Nothing was sent: the Quorvel's firmware is unchanged.");
}

QString NextSteps(const TransferOutcome &outcome, const QString &port)
{
    const QString again = translate("UserText", "Switch the Quorvel off, then upgrade again now with the same file and "
                                         "switch it on when asked.");
    if (outcome.Ok())
        return translate("UserText", "Switch the Quorvel off and on again, and check that it works as it should.");
    if (outcome.written) {
        // A device half written starts its loader again at power-on, which
        // takes the whole image afresh; it must not be left as it is.
        if (outcome.cause == TransferCause::PortGone)
            return translate("UserText", "Plug the cable (or the USB serial adapter) back in, and leave the Quorvel "
                                  "connected. ")
                + again;
        return translate("UserText", "Leave the Quorvel connected and do not use it until it has been upgraded. ") + again;
    }
    switch (outcome.cause) {
    case TransferCause::NoStartByte:
        return translate("UserText", "Check that the Quorvel is switched on, that the serial cable is plugged in at both "
                              "ends, and that %1 is the port it is connected to; then upgrade again and switch the "
                              "Quorvel on when asked.")
            .arg(port);
    case TransferCause::NoHandshakeAck:
        return translate("UserText", "The Quorvel did not take this upgrade file's handshake: check that the file is the "
                              "one for this Quorvel. ")
            + again;
    case TransferCause::PortGone:
        return translate("UserText", "Plug the cable (or the USB serial adapter) back in, then upgrade again.");
    case TransferCause::Interrupted:
        return translate("UserText", "Upgrade again when you are ready.");
    case TransferCause::PortUnavailable:
    case TransferCause::NoBlockAck:
    case TransferCause::Ok:
        break;
    }
    return translate("UserText", "Upgrade again when the port can be opened.");
}

QStringList ResultLines(const TransferOutcome &outcome, const QString &port)
{
    return {Sentence(Cause(outcome)), DeviceState(outcome), NextSteps(outcome, port)};
}

QString FirmwareWord(const TransferOutcome &outcome)
{
    if (outcome.Ok())
        return translate("UserText", "upgraded");
    return outcome.written ? translate("UserText", "incomplete") : translate("UserText", "unchanged");
}

QString PartlyWritten(const QStringList &ports)
{
    return translate("UserText", "Partly written, their firmware incomplete: %1. Leave them connected; switch them off, then "
                          "upgrade them again now with the same file and switch them on when asked.")
        .arg(ports.join(QStringLiteral(", ")));
}

QString FailedAgain(const QString &command)
{
    return translate("UserText", "To upgrade again only the devices that failed: %1").arg(command);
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
        return translate("UserText", "No answer from the Quorvel for %1 s (it has %2 s). Is it switched on? Check that the "
                              "serial cable is plugged in at both ends and that %3 is the port it is connected to. "
                              "Nothing has been sent yet.")
            .arg(waited)
            .arg(limit)
            .arg(port);
    case TransferState::WaitStartAck:
        return translate("UserText", "The Quorvel has not acknowledged the handshake for %1 s (it has %2 s). Keep it "
                              "switched on and connected. None of the firmware has been sent yet.")
            .arg(waited)
            .arg(limit);
    case TransferState::WaitBlockAck:
        return translate("UserText", "No acknowledgement for block %1 of %2 for %3 s (it has %4 s). Keep the Quorvel "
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
        return translate("UserText", "waiting for the start byte (%1 s)").arg(waited);
    case TransferState::WaitStartAck:
        return translate("UserText", "waiting for the handshake's acknowledgement (%1 s)").arg(waited);
    case TransferState::WaitBlockAck:
        return translate("UserText", "waiting for block %1 (%2 s)").arg(wait.block + 1).arg(waited);
    case TransferState::PowerPrompt:
    case TransferState::SendBlock:
        break;
    }
    return {};
}

QStringList StopQuestion(const TransferOutcome &soFar)
{
    const QString ask = translate("UserText", "Stop the upgrade?");
    if (soFar.written)
        return {translate("UserText", "The Quorvel's firmware is being written (block %1 of %2). If you stop now, it is "
                               "left incomplete, and the Quorvel will not work until it has been upgraded again.")
                    .arg(soFar.block + 1)
                    .arg(BLOCK_COUNT),
                ask};
    return {translate("UserText", "The Quorvel is waiting for its new firmware; none of it has been written yet. If you "
                           "stop now, its firmware stays as it was."),
            ask};
}

QString GoOn()
{
    return translate("UserText", "Go on");
}

QString StopNow()
{
    return translate("UserText", "Stop");
}

QString Warning(const QString &text)
{
    //: In front of something the user should know that does not stop the
    //: upgrade; %1 is that text.
    return translate("UserText", "Warning: %1").arg(text);
}

QString NoFile()
{
    //: The headline of the box when the chosen upgrade file cannot be read.
    return translate("UserText", "Cannot find upgrade file");
}

QString FileFailure(const QString &file, const QString &reason)
{
    return QStringLiteral("%1: %2").arg(file, reason);
}

QString PortUnavailable()
{
    //: The headline when the port cannot be opened ("COM port" as in
    //: Setup, ComPort).
    return translate("UserText", "Selected COM port unavailable");
}

QStringList PortFailure(const PortStatus &status, const QString &label, const NodeAccess &access, Audience audience,
                        const QString &node)
{
    switch (status.failure) {
    case PortFailure::PermissionDenied:
        if (audience == Audience::Desktop)
            return DesktopPermission(label, access, StandingIn(access.group), node);
        return {PermissionDenied(label, access, StandingIn(access.group))};
    case PortFailure::Missing:
        return {translate("UserText", "%1: no such device (%2)").arg(label, status.reason)};
    case PortFailure::Busy: {
        QStringList lines;
        if (status.lockStale) {
            // Nothing runs that the lock could stand for, but this user may
            // not remove it: the one command, and who may run it.
            lines << (status.lockForeign
                          ? translate("UserText", "%1: the lock file %2 was left by a program that is no longer running "
                                           "(pid %3), and it is another user's: removing it needs an "
                                           "administrator (sudo rm %2); then try again")
                          : translate("UserText", "%1: the lock file %2 was left by a program that is no longer running "
                                           "(pid %3): remove it (rm %2), then try again"))
                         .arg(label, status.lockFile, QString::number(status.lockPid));
            return lines;
        }
        if (!status.holders.isEmpty())
            lines << translate("UserText", "%1: in use by %2; let it finish or end it, then try again")
                         .arg(label, PortHolders::Describe(status.holders));
        else if (!status.lockFile.isEmpty())
            lines << translate("UserText",
                               "%1: in use: the lock file %2 holds it; remove that file if no program uses the "
                               "port, then try again")
                         .arg(label, status.lockFile);
        else
            lines << translate("UserText", "%1: in use (%2)").arg(label, status.reason);
        lines << PortHolders::Advice(status.holders);
        return lines;
    }
    case PortFailure::NoPort:
        return {QStringLiteral("%1 %2").arg(label, status.reason)};
    case PortFailure::BadSettings:
        return {translate("UserText", "%1: the line settings could not be applied (%2)").arg(label, status.reason)};
    case PortFailure::Other:
    case PortFailure::None:
        break;
    }
    return {QStringLiteral("%1: %2").arg(label, status.reason)};
}

QStringList DesktopPermission(const QString &label, const NodeAccess &access, GroupStanding standing,
                              const QString &node)
{
    const QString device = node.isEmpty() ? translate("UserText", "the port") : node;
    const QString grant = QStringLiteral("sudo setfacl -m u:%1:rw %2").arg(UserName(), device);
    const QString lasts = translate("UserText", "(That lasts until the adapter is unplugged or the computer restarts.) Then "
                                         "upgrade.");
    if (access.known && (access.mode & 006) != 006) {
        const QString &group = access.group;
        const bool groupMay = (access.mode & 060) == 060;
        if (groupMay && group != QLatin1String("root")) {
            switch (standing) {
            case GroupStanding::NotMember:
                return {translate("UserText", "%1: you may not open this port. It belongs to the group %2, which you are "
                                       "not in. This needs an administrator, once:")
                            .arg(label, group),
                        QStringLiteral("sudo adduser %1 %2").arg(UserName(), group),
                        translate("UserText", "Then log out and in again, and upgrade.")};
            case GroupStanding::JoinedSinceLogin:
                // A window keeps the groups its login started with.
                return {translate("UserText", "%1: you may not open this port yet. You were added to the group %2, which "
                                       "it belongs to, after you logged in: log out and in again, then upgrade.")
                            .arg(label, group)};
            case GroupStanding::Member:
                break;
            }
        } else {
            const QString mode = QString::number(access.mode & 07777, 8).rightJustified(4, QLatin1Char('0'));
            return {translate("UserText", "%1: you may not open this port: only %2 may read and write it (mode %3). This "
                                   "needs an administrator:")
                        .arg(label, access.owner.isEmpty() ? QStringLiteral("root") : access.owner, mode),
                    grant, lasts};
        }
    }
    return {translate("UserText", "%1: you may not open this port (it needs read and write access). This needs an "
                           "administrator:")
                .arg(label),
            grant, lasts};
}

QString PermissionDenied(const QString &label, const NodeAccess &access, GroupStanding standing)
{
    if (access.known && (access.mode & 006) != 006) {
        const QString &group = access.group;
        const bool groupMay = (access.mode & 060) == 060;
        if (groupMay && group != QLatin1String("root")) {
            switch (standing) {
            case GroupStanding::NotMember:
                return translate("UserText", "%1: permission denied; the device belongs to the group %2: join it "
                                             "(sudo adduser $USER %2), then log in again")
                    .arg(label, group);
            case GroupStanding::JoinedSinceLogin:
                // Joining again would change nothing: a login keeps the groups
                // it started with.
                return translate("UserText", "%1: permission denied; you joined the group %2, which the device belongs "
                                             "to, after this login started: log out and in again (or start a new login "
                                             "shell: su - $USER), then try again")
                    .arg(label, group);
            case GroupStanding::Member:
                // The group is not what is missing (an access list, a
                // security module): nothing to say beyond the failure.
                return translate("UserText", "%1: permission denied; you need read and write access to the device")
                    .arg(label);
            }
        }
        // The group may not read and write it (or is root's), so joining it
        // would not help: who may use the device is all there is to say.
        const bool ownerMay = (access.mode & 0600) == 0600;
        const QString mode = QString::number(access.mode & 07777, 8).rightJustified(4, QLatin1Char('0'));
        if (ownerMay && groupMay)
            return translate("UserText", "%1: permission denied; only its owner, %2, and the group %3 may read and "
                                         "write the device (mode %4)")
                .arg(label, access.owner, group, mode);
        if (ownerMay)
            return translate("UserText",
                             "%1: permission denied; only its owner, %2, may read and write the device (mode %3)")
                .arg(label, access.owner, mode);
        if (groupMay)
            return translate("UserText",
                             "%1: permission denied; only the group %2 may read and write the device (mode %3)")
                .arg(label, group, mode);
        //: root is the name of the system's administrator account: keep it.
        return translate("UserText", "%1: permission denied; only root may read and write the device (mode %2)")
            .arg(label, mode);
    }
    return translate("UserText", "%1: permission denied; you need read and write access to the device").arg(label);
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

NodeAccess DeviceAccess(const QString &device)
{
    struct stat st {};
    if (::stat(NativeIo::EncodeName(PortNames::SystemPath(device)).constData(), &st) != 0)
        return {};
    NodeAccess access;
    access.known = true;
    access.mode = st.st_mode & 07777;
    const passwd *user = ::getpwuid(st.st_uid);
    access.owner = user ? QString::fromLocal8Bit(user->pw_name) : QString::number(st.st_uid);
    const group *g = ::getgrgid(st.st_gid);
    access.group = g ? QString::fromLocal8Bit(g->gr_name) : QString::number(st.st_gid);
    return access;
}

QStringList SharedPort(const QString &label, const QList<PortHolder> &holders)
{
    QStringList lines {translate("UserText", "%1 is also open in %2, which may take the device's replies")
                           .arg(label, PortHolders::Describe(holders))};
    lines << PortHolders::Advice(holders);
    return lines;
}

QString WithLocalFileHint(const QString &failure, const QString &name)
{
    return translate("UserText", "%1; ./%2 is in the working folder: name it ./%2 to use it").arg(failure, name);
}

QString NoAccessMarked(const QString &description)
{
    return translate("UserText", "%1, you may not open it").arg(description);
}

QString CauseWithFirmware(const QString &cause, const QString &firmware)
{
    return translate("UserText", "%1 (firmware %2)").arg(cause, firmware);
}

QString StaleLockReason()
{
    return translate("UserText", "locked by a lock file whose program is no longer running");
}

QString NoAdapter()
{
    return translate("UserText", "No COM leads to a serial port. Plug in the USB serial adapter (it appears here when plugged in), "
                          "or connect the cable to the computer's serial port.");
}

QString OwnTerminal(const QString &program)
{
    return translate("UserText", "this is the terminal %1 runs in, not a serial port").arg(program);
}

QString ConsolePort(const QString &label)
{
    return translate("UserText", "%1 is the system console: kernel messages or a login prompt on it may disturb the "
                                 "upgrade").arg(label);
}

QString ConsoleNotNumbered(const QString &device)
{
    return translate("UserText", "%1 is the system console and is given no COM number").arg(device);
}

QString HistoryUnwritable(const QString &path, const QString &error)
{
    return translate("UserText", "the upgrade history cannot be written (%1: %2)").arg(path, error);
}

QString AttemptMessage(const QString &port, const QString &unit, const QString &station,
                       const TransferOutcome &outcome)
{
    QStringList where;
    if (!unit.isEmpty())
        where << translate("UserText", "unit %1").arg(unit);
    if (!station.isEmpty())
        where << translate("UserText", "station %1").arg(station);
    const QString on = where.isEmpty() ? port : QStringLiteral("%1 (%2)").arg(port, where.join(QStringLiteral(", ")));
    if (outcome.Ok())
        return translate("UserText", "Quorvel upgrade OK on %1").arg(on);
    if (outcome.written)
        return translate("UserText",
                         "Quorvel upgrade failed on %1: %2; blocks were written: the device may hold part of an "
                         "image")
            .arg(on, Cause(outcome));
    return translate("UserText", "Quorvel upgrade failed on %1: %2; nothing was written to the device")
        .arg(on, Cause(outcome));
}

QString JournalUnwritable(const QString &error)
{
    return translate("UserText", "the system journal did not take the record of the upgrade (%1)").arg(error);
}

QString NoJournal(const QString &socket)
{
    return translate("UserText", "no system journal here (%1 is not there): the upgrades are not recorded in it")
        .arg(socket);
}

QString FromProgram(const QString &program, const QString &text)
{
    return QStringLiteral("%1: %2").arg(program, text);
}

QString IsDirectory()
{
    return translate("UserText", "is a directory");
}

QString NotRegularFile()
{
    return translate("UserText", "not a regular file");
}

QString NoSuchFile()
{
    return translate("UserText", "No such file or directory");
}

QString CannotCreateFolder(const QString &folder)
{
    return translate("UserText", "cannot create the folder %1").arg(folder);
}

QString FileCutShort()
{
    return translate("UserText", "the file was cut short while it was read");
}

QString FileChanged()
{
    return translate("UserText", "the file changed while it was read (it was written to meanwhile); try again once it "
                                 "has been written in full");
}

QString FileChangedSize(quint64 size, quint64 read)
{
    const int count = Translation::PluralCount(size);
    //: %1 bytes long, but only %2 of them could be read.
    return translate("UserText",
                     "the file changed while it was read (it was %1 bytes long, but %2 could be read); try again "
                     "once it has been written in full",
                     nullptr, count)
        .arg(size)
        .arg(read);
}

QString FileTooLong(quint64 capacity)
{
    const int count = Translation::PluralCount(capacity);
    //: About an upgrade file read from a pipe: it gave more bytes than %1.
    return translate("UserText", "it gives more than the %1 bytes an image can hold", nullptr, count).arg(capacity);
}

QString FileWrongSize(quint64 size, quint64 fullSize, bool shortOfHandshake)
{
    const int count = Translation::PluralCount(size);
    if (shortOfHandshake) {
        //: %1 bytes long instead of %2 (the full size); the handshake
        //: characters are the file's last two, and 00 is a byte in hex.
        return translate("UserText",
                         "the upgrade file is %1 byte(s), not %2: it has no handshake characters and the handshake "
                         "byte is 00",
                         nullptr, count)
            .arg(size)
            .arg(fullSize);
    }
    //: %1 bytes long instead of %2 (the full size).
    return translate("UserText", "the upgrade file is %1 byte(s), not %2", nullptr, count).arg(size).arg(fullSize);
}

QString HandshakeNotHex(quint64 hiOffset, quint64 loOffset, const QString &hi, const QString &lo,
                        const QString &byte)
{
    //: %1 and %2: where the two characters stand in the file; %3 %4: the
    //: bytes found there, in hex; %5: the handshake byte that follows, in hex.
    return translate("UserText",
                     "the handshake characters (bytes %1 and %2 of the file: %3 %4 in hex) are not both hex digits; "
                     "the handshake byte is %5")
        .arg(hiOffset)
        .arg(loOffset)
        .arg(hi, lo, byte);
}

QString HandshakeCharacters(const QString &characters)
{
    return QStringLiteral("\"%1\"").arg(characters);
}

QString HandshakeBytes(const QString &hex)
{
    //: Two bytes, in hex: "bytes 00 1F".
    return translate("UserText", "bytes %1").arg(hex);
}

QString FileLine(const QString &file, quint64 size, const QString &byte)
{
    const int count = Translation::PluralCount(size);
    // In one call: a name with "%1" in it is a name, not a place for the size.
    //: %1: the file's name; %2: its size; %3: the handshake byte, in hex.
    return translate("UserText", "Upgrade file %1: %2 bytes, handshake byte %3", nullptr, count)
        .arg(file, QString::number(size), byte);
}

QString FileLineForPorts(const QString &file, quint64 size, const QString &byte, int ports)
{
    //: %1: the file's name; %2: its size in bytes; %3: the handshake byte,
    //: in hex; %n: how many ports it is sent to at once.
    return translate("UserText", "Upgrade file %1: %2 bytes, handshake byte %3; %n ports", nullptr, ports)
        .arg(file, QString::number(size), byte);
}

QList<QStringList> InspectRows(const QString &file, const QString &size, const QString &characters,
                               const QString &byte, const QString &fileSha256, const QString &longest,
                               const QString &sha256, const QString &sent, const QStringList &pins)
{
    //: The rows of pelagor-cli --inspect: a label, then its value; sha256
    //: and sha256sum are names.
    QList<QStringList> rows {
        {translate("UserText", "file"), file},
        {translate("UserText", "size"), translate("UserText", "%1 bytes").arg(size)},
        {translate("UserText", "handshake"), characters.isEmpty()
                                          ? translate("UserText", "none in the file, byte %1").arg(byte)
                                          : translate("UserText", "%1, byte %2").arg(characters, byte)},
        {translate("UserText", "file sha256"),
         fileSha256.isEmpty()
             ? translate("UserText", "none: the file is longer than an image (%1 bytes) and is not read to its end")
                   .arg(longest)
             : translate("UserText", "%1 (the whole file, as sha256sum prints it)").arg(fileSha256)},
        {QStringLiteral("sha256"), translate("UserText", "%1 (the %2 bytes sent)").arg(sha256, sent)},
    };
    for (const QString &pin : pins)
        rows << QStringList { translate("UserText", "pinned"),
                              translate("UserText", "by %1: the file's SHA-256 matches").arg(pin) };
    return rows;
}

QString PinMismatch()
{
    return translate("UserText", "Upgrade file refused: it is not the image pinned");
}

QString PinUnreadable()
{
    return translate("UserText", "Upgrade file refused: the SHA-256 it is pinned to cannot be read");
}

QString GivenSumMismatch(const QString &file, const QString &fileSum, const QString &given)
{
    return translate("UserText", "%1: the file's SHA-256 is %2; --sha256 expects %3").arg(file, fileSum, given);
}

QString SumFileMismatch(const QString &file, const QString &fileSum, const QString &sumFile, const QString &pinned)
{
    return translate("UserText", "%1: the file's SHA-256 is %2; %3 expects %4").arg(file, fileSum, sumFile, pinned);
}

QString TooLongToPin(const QString &file, quint64 size, quint64 longest)
{
    return translate("UserText", "%1: %2 bytes, longer than any image (%3 bytes), so it is not the image pinned")
        .arg(file, QString::number(size), QString::number(longest));
}

QString SumFileUnreadable(const QString &sumFile, const QString &reason)
{
    return translate("UserText", "%1 cannot be read: %2").arg(sumFile, reason);
}

QString SumFileTooLong(const QString &sumFile)
{
    return translate("UserText", "%1 is too long for a list of SHA-256s").arg(sumFile);
}

QString SumFileBadLine(const QString &sumFile, int line)
{
    return translate("UserText", "%1, line %2: not a line of sha256sum (64 hex digits, two spaces and the file's name)")
        .arg(sumFile, QString::number(line));
}

QString SumFileNoEntry(const QString &sumFile, const QString &fileName)
{
    return translate("UserText", "%1 gives no SHA-256 for %2").arg(sumFile, fileName);
}

QString SumFileConflict(const QString &sumFile, const QString &fileName, int firstLine, int secondLine)
{
    return translate("UserText", "%1 gives %2 two different SHA-256s (lines %3 and %4)")
        .arg(sumFile, fileName, QString::number(firstLine), QString::number(secondLine));
}

QString UpgradeAnyway()
{
    return translate("UserText", "Upgrade with this file anyway?");
}

QString HistoryPartlyWritten()
{
    return translate("UserText", "only part of the entry was written");
}

QString HistoryUnreadable(const QString &path, const QString &error)
{
    return translate("UserText", "the upgrade history cannot be read (%1: %2)").arg(path, error);
}

QString NoHistoryYet(const QString &path)
{
    return translate("UserText", "No upgrades in the history yet (%1)").arg(path);
}

QString NoHistoryMatches(const QString &path)
{
    return translate("UserText", "No upgrades in the history match (%1)").arg(path);
}

QStringList SummaryHeading()
{
    return { translate("UserText", "image"),     QStringLiteral("sha256"),
             translate("UserText", "ok"),        translate("UserText", "failed"),
             translate("UserText", "untouched"), translate("UserText", "mean ok"),
             translate("UserText", "mean wait"), translate("UserText", "first (UTC)"),
             translate("UserText", "last (UTC)") };
}

QStringList HistoryHeading()
{
    //: The columns of pelagor-cli --history: short words, as a table's
    //: heading.
    return {translate("UserText", "time (UTC)", "column"), translate("UserText", "program", "column"),
            translate("UserText", "port", "column"), translate("UserText", "device", "column"),
            translate("UserText", "file", "column"), QStringLiteral("sha256"),
            translate("UserText", "result", "column"), translate("UserText", "cause", "column"),
            translate("UserText", "blocks", "column"), translate("UserText", "seconds", "column")};
}

QString PortLine(const QString &label)
{
    //: Under the transfer window's bar and on the command line: the port
    //: written to, "COM2 (/dev/ttyUSB0: FT232R USB UART, FTDI, ttyUSB0)".
    return translate("UserText", "Port %1").arg(label);
}

QString Elapsed(double seconds, quint64 ticks)
{
    const int count = Translation::PluralCount(ticks);
    //: %1 seconds ("s"), %2 ticks of the 10 ms timer.
    return translate("UserText", "Elapsed %1 s, %2 ticks", nullptr, count)
        .arg(seconds, 0, 'f', 2)
        .arg(ticks);
}

QString TraceLinesLeftOut(int lines)
{
    return translate("UserText", "(%1 trace lines left out: the output was not read as fast as it came)").arg(lines);
}

QString Interrupted()
{
    return translate("UserText", "Interrupted");
}

QString BlockOf(int block, int count)
{
    //: The progress line of pelagor-cli: block %1 of %2, %1 padded to three
    //: characters.
    return translate("UserText", "block %1 of %2").arg(block, 3).arg(count);
}

QString TimeLeft(const QString &duration)
{
    //: %1 is a time ("1:05.3"), on the progress line.
    return translate("UserText", "about %1 left").arg(duration);
}

QString StageWord(TransferState state)
{
    switch (state) {
    case TransferState::PowerPrompt:
    case TransferState::WaitStart:
        //: What a device is at, in the command line's line for each port:
        //: waiting to be switched on, the handshake, sending blocks.
        return translate("UserText", "power on");
    case TransferState::WaitStartAck:
        return translate("UserText", "handshake");
    case TransferState::SendBlock:
    case TransferState::WaitBlockAck:
        break;
    }
    return translate("UserText", "programming");
}

QString EndWord(const TransferOutcome &outcome)
{
    switch (outcome.cause) {
    case TransferCause::PortUnavailable:
        //: A port's result in the table after a run over several ports: it
        //: could not be opened; the user stopped the run.
        return translate("UserText", "unavailable", "result");
    case TransferCause::Interrupted:
        return translate("UserText", "stopped", "result");
    default:
        return ResultWord(outcome.Ok());
    }
}

QStringList RunHeading()
{
    //: The columns of the table after a run over several ports.
    return {translate("UserText", "port", "column"),     translate("UserText", "device", "column"),
            translate("UserText", "result", "column"),   translate("UserText", "firmware", "column"),
            translate("UserText", "cause", "column"),    translate("UserText", "time", "column")};
}

namespace {

// A run's last line, and after it what was left untouched: "...; nothing
// was written to COM1, COM3 or COM4".
QString WithUntouched(const QString &line, const QStringList &untouched)
{
    if (untouched.isEmpty())
        return line;
    QString names = untouched.first();
    for (qsizetype i = 1; i < untouched.size(); ++i)
        //: Between the last two ports of a list ("COM1, COM2 or COM3").
        names = QStringLiteral("%1%2%3")
                    .arg(names, i + 1 == untouched.size() ? translate("UserText", " or ") : QStringLiteral(", "),
                         untouched.at(i));
    //: %1: the run's result; %2: the ports or units not written to.
    return translate("UserText", "%1; nothing was written to %2").arg(line, names);
}

} // namespace

QString RunResult(int total, const QStringList &failedPorts, const QStringList &untouchedPorts)
{
    if (failedPorts.isEmpty())
        return translate("UserText", "Quorvel upgrade OK on all %n devices", nullptr, total);
    //: %1 of all %n devices failed; %2: the ports they are on, a list.
    const QString failed = translate("UserText", "Quorvel upgrade failed on %1 of %n devices: %2", nullptr, total)
                               .arg(failedPorts.size())
                               .arg(failedPorts.join(QStringLiteral(", ")));
    return WithUntouched(failed, untouchedPorts);
}

QString UnitResult(const QString &port, int unit, const TransferOutcome &outcome)
{
    return PortResult(translate("UserText", "%1: unit %2").arg(port, QString::number(unit)), outcome);
}

QString PortGoneWaiting(const QString &label)
{
    return translate("UserText", "The port has gone while waiting for a unit, and takes no more: %1").arg(label);
}

QString GoneWaiting()
{
    return translate("UserText", "the port has gone while waiting for a unit");
}

QString RepeatResult(int units, const QStringList &failedUnits, const QStringList &untouchedUnits,
                     const QStringList &lostPorts)
{
    QString line;
    if (units == 0)
        line = translate("UserText", "No unit was upgraded");
    else if (failedUnits.isEmpty())
        line = units == 1 ? translate("UserText", "%1 on 1 unit").arg(Result(true))
                          : translate("UserText", "%1 on all %2 units").arg(Result(true), QString::number(units));
    else
        line = WithUntouched(translate("UserText", "%1 on %2 of %3 units: %4")
                                 .arg(Result(false), QString::number(failedUnits.size()), QString::number(units),
                                      failedUnits.join(QStringLiteral(", "))),
                             untouchedUnits);
    if (!lostPorts.isEmpty())
        line += QStringLiteral("; ") + lostPorts.join(QStringLiteral(", "));
    return line;
}

QString FailedUnit(const QString &port, int unit)
{
    return translate("UserText", "%1 unit %2").arg(port, QString::number(unit));
}

QString LostPort(const QString &port, TransferCause cause)
{
    return cause == TransferCause::PortUnavailable ? translate("UserText", "%1: port unavailable").arg(port)
                                                   : translate("UserText", "%1: port gone").arg(port);
}

QString FileLineForUnits(const QString &file, quint64 size, const QString &byte, int ports)
{
    return translate("UserText", "Upgrade file %1: %2 bytes, handshake byte %3; %4, unit after unit until Ctrl+C")
        .arg(file, QString::number(size), byte,
             //: How many ports wait for units, each on its own: "1 port", "4 ports, each".
             translate("UserText", "%n port(s), each", nullptr, ports));
}

QStringList RepeatHeading()
{
    return { translate("UserText", "port"), translate("UserText", "device"), translate("UserText", "units"),
             translate("UserText", "OK"),   translate("UserText", "failed"), translate("UserText", "untouched"),
             translate("UserText", "last") };
}

QString LastUnit(int unit, const QString &cause)
{
    return translate("UserText", "unit %1: %2").arg(QString::number(unit), cause);
}

QString PortTally(int done, int failed, bool lastOk)
{
    if (done == 0)
        return translate("UserText", "0 done");
    return translate("UserText", "%1 done, %2 failed, last %3")
        .arg(QString::number(done), QString::number(failed), ResultWord(lastOk));
}

QString UnitAtWork(int unit, const QString &stage)
{
    return translate("UserText", "unit %1 %2").arg(QString::number(unit), stage);
}

QString PortEndWord(TransferCause cause)
{
    return cause == TransferCause::PortGone ? translate("UserText", "port gone") : translate("UserText", "stopped");
}

QString BuiltInPort(const QString &name)
{
    //: %1 is the port's node: "ttyS0".
    return translate("UserText", "built-in serial port, %1").arg(name);
}

QString AdapterIds(const QString &vendorId, const QString &productId)
{
    //: An adapter that names no product: its vendor and product ids, in hex.
    return translate("UserText", "USB serial adapter %1:%2").arg(vendorId, productId);
}

QString AdapterMaker(const QString &product, const QString &manufacturer)
{
    return QStringLiteral("%1, %2").arg(product, manufacturer);
}

QString PortWithNode(const QString &label, const QString &name)
{
    return QStringLiteral("%1, %2").arg(label, name);
}

QString PortIsConsole(const QString &description)
{
    //: %1 describes a port: "built-in serial port, ttyS0".
    return translate("UserText", "%1, the system console").arg(description);
}

QString KnownByText(KnownBy by)
{
    switch (by) {
    case KnownBy::SharedSerialSocket:
        //: How a port is known from one plugging to the next, after "known":
        //: "known by its serial number".
        return translate("UserText", "by the socket it is plugged into, as another adapter has its serial number");
    case KnownBy::Serial:
        return translate("UserText", "by its serial number");
    case KnownBy::Socket:
        return translate("UserText", "by the socket it is plugged into");
    case KnownBy::Node:
        break;
    }
    return translate("UserText", "by its node");
}

QString Holder(const QString &program, qint64 pid)
{
    //: A program that has the port open: its name, and its process id.
    return translate("UserText", "%1 (pid %2)").arg(program, QString::number(pid));
}

QString UnknownProgram()
{
    return translate("UserText", "unknown program");
}

QString ComSetByVariable(const QString &port, const QString &variable, bool there)
{
    //: Where a COM leads: %1 is a device path, %2 the variable that names
    //: it (PELAGOR_COM1); "not there": nothing is at that path now.
    return (there ? translate("UserText", "%1, set by %2") : translate("UserText", "%1, set by %2, not there"))
        .arg(port, variable);
}

QString ComSetInSettings(const QString &port, bool there)
{
    //: Where a COM leads: %1 is a device path named in the settings.
    return (there ? translate("UserText", "%1, set in the settings")
                  : translate("UserText", "%1, set in the settings, not there"))
        .arg(port);
}

QString ComNotKnown(const QString &reason)
{
    //: Where a COM leads cannot be known; %1 says why.
    return translate("UserText", "not known: %1").arg(reason);
}

QString NothingPluggedIn()
{
    //: Beside a COM: no port is there for it.
    return translate("UserText", "nothing plugged in");
}

QString SourceVariable(const QString &variable)
{
    //: Where a COM comes from: a variable, PELAGOR_COM1.
    return translate("UserText", "set by %1").arg(variable);
}

QString SourceSetting(const QString &setting)
{
    //: %1 names the setting: Ports/COM1.
    return translate("UserText", "set in the settings, %1").arg(setting);
}

QString SourceAdapter(const QString &label, const QString &knownBy, const QString &identity)
{
    //: %1: the adapter ("FT232R USB UART, FTDI"); %2: how it is known ("by its
    //: serial number"); %3: what it is known by ("by-id:usb-FTDI_...").
    return translate("UserText", "given to the adapter %1, known %2: %3").arg(label, knownBy, identity);
}

QString SourceBuiltIn(const QString &name)
{
    //: %1 is the port's node: "ttyS0".
    return translate("UserText", "given to the built-in serial port %1").arg(name);
}

QString KeptFor(const QString &identity)
{
    //: The number is kept for a port that is not plugged in; %1 is what it is
    //: known by ("by-id:usb-FTDI_...").
    return translate("UserText", "nothing plugged in; kept for %1").arg(identity);
}

QString KeptForLabel(const QString &label, const QString &identity)
{
    //: %1: the port ("USB Serial"); %2: what it is known by.
    return translate("UserText", "nothing plugged in; kept for %1 (%2)").arg(label, identity);
}

QString ComLabelNumbered(const QString &com, const QString &path, const QString &description)
{
    return QStringLiteral("%1 (%2: %3)").arg(com, path, description);
}

QString ComLabelSet(const QString &com, const QString &path, const QString &source)
{
    return QStringLiteral("%1 (%2, %3)").arg(com, path, source);
}

QString ComWithDescription(const QString &com, const QString &description)
{
    return QStringLiteral("%1 (%2)").arg(com, description);
}

QString NotACom()
{
    //: After a port's name, as the user gave it: "COM7 is not one of COM1
    //: to COM4". COM1 to COM4 are names: keep them.
    return translate("UserText", "is not one of COM1 to COM4");
}

QString ComCannotBeLookedUp(const QString &reason)
{
    //: After a COM's name: "COM2 cannot be looked up: ..."; %1 says why.
    return translate("UserText", "cannot be looked up: %1").arg(reason);
}

QString ComLeadsNowhere(const QString &keptFor, const QStringList &others)
{
    const QString list = others.join(QStringLiteral(", "));
    if (keptFor.isEmpty())
        //: After a COM's name: "COM2 leads to no port now; ..."; %1 lists the
        //: COMs that lead somewhere.
        return translate("UserText", "leads to no port now; the COM numbers that do: %1").arg(list);
    //: After a COM's name; %1: the port the number is kept for; %2: the
    //: COMs that lead somewhere.
    return translate("UserText",
                     "leads to no port now (it is kept for %1, which is not plugged in); the COM numbers that "
                     "do: %2")
        .arg(keptFor, list);
}

QString ComLeadsNowhereAtAll(const QString &keptFor, const QString &variable, const QString &setting)
{
    if (keptFor.isEmpty())
        //: After a COM's name; %1: a variable (PELAGOR_COM2); %2: a setting
        //: (Ports/COM2): names, keep them.
        return translate("UserText",
                         "leads to no port now; no COM number does: plug in a serial adapter, or name a port "
                         "with %1 or the setting %2")
            .arg(variable, setting);
    //: After a COM's name; %1: the port the number is kept for; %2: a
    //: variable; %3: a setting.
    return translate("UserText",
                     "leads to no port now (it is kept for %1, which is not plugged in); no COM number does: "
                     "plug in a serial adapter, or name a port with %2 or the setting %3")
        .arg(keptFor, variable, setting);
}

QString KeptPort(const QString &label, const QString &reachedAs)
{
    if (reachedAs.isEmpty())
        //: Beside a COM: the port its number is kept for (%1, "USB Serial"), not
        //: plugged in; or reached now through another COM, %2.
        return translate("UserText", "%1, not plugged in").arg(label);
    return translate("UserText", "%1, which %2 leads to now").arg(label, reachedAs);
}

QString KeptForReachedAs(const QString &label, const QString &identity, const QString &reachedAs)
{
    //: %1: the port; %2: what it is known by; %3: the other COM.
    return translate("UserText", "kept for %1 (%2), which %3 leads to now").arg(label, identity, reachedAs);
}

QString ComReachedElsewhere(const QString &label, const QString &reachedAs)
{
    //: After a COM's name; %1: the port; %2: the COM that leads to it now.
    return translate("UserText", "leads to no port now: the port it is kept for, %1, is reached as %2 now")
        .arg(label, reachedAs);
}

QString PortOfSeveral(const QString &label, int interface)
{
    //: One port of an adapter with several: "Dual RS232-HS, FTDI, interface 1".
    return translate("UserText", "%1, interface %2").arg(label, QString::number(interface));
}

QString WaitingForNumber(const QStringList &ports)
{
    //: In the Setup dialog; Forget Unplugged is its button's name: write it
    //: as that button is translated. %1 lists the waiting ports.
    return translate("UserText", "Waiting for a COM number (unplug a port, then Forget Unplugged): %1")
        .arg(ports.join(QStringLiteral("; ")));
}

QString NumberForgotten(const QString &com, const QString &label)
{
    //: What forgetting a COM number came to; %1 is the COM, %2 the port it was
    //: kept for.
    return translate("UserText", "%1 is free again; it was kept for %2").arg(com, label);
}

QString NumberNotHeld(const QString &com)
{
    return translate("UserText", "%1 is kept for no port").arg(com);
}

QString NumberInUse(const QString &com, const QString &port)
{
    //: %1: the COM; %2: its port, which is plugged in.
    return translate("UserText", "%1 stays: its port (%2) is plugged in; unplug it to forget its number")
        .arg(com, port);
}

QString NoneUnplugged()
{
    return translate("UserText", "no COM number is kept for a port that is not plugged in");
}

QString ComChanged(const QString &shown, bool leadsNowhere)
{
    if (leadsNowhere)
        //: After the COM's label; Setup, ComPort names the menus: write them as
        //: translated. %1 is what the dialog showed beside that COM.
        return translate("UserText", "leads to no port now, not to what Setup, ComPort showed for it when you chose it "
                                     "(%1); nothing was sent: choose the port again")
            .arg(shown);
    return translate("UserText",
                     "is another port now than Setup, ComPort showed for it when you chose it (%1); nothing "
                     "was sent: choose the port again")
        .arg(shown);
}

QString NumbersNotKept(const QString &problem)
{
    //: %1 says what went wrong with the file that keeps them.
    return translate("UserText", "the COM numbers cannot be kept (%1); they hold for this run only").arg(problem);
}

QString SharedSerial(const QString &serial, const QString &label)
{
    //: %1: a USB serial number; %2: the adapters.
    return translate("UserText",
                     "the serial number %1 is shared by more than one adapter (%2): each is known by the USB "
                     "socket it is plugged into, and keeps its COM number only in that socket")
        .arg(serial, label);
}

QString StoreHeld()
{
    //: Why the COM numbers could not be had: their file, "it".
    return translate("UserText", "another program has held it for over two seconds");
}

QString TurnGivenUp()
{
    return translate("UserText", "the program was stopped while another program had its turn");
}

QString StateTooLarge(qint64 kib)
{
    return translate("UserText",
                     "larger than %1 KiB, which no file of COM numbers is: it is not read, and left as it is")
        .arg(kib);
}

QString StoreWithoutLocks(const QString &folder, const QString &reason)
{
    return translate("UserText", "%1 cannot be locked (%2): the COM numbers are kept without taking turns with other "
                                 "programs, which may each give a port a number of its own at once")
        .arg(folder, reason);
}

QString SettingsUnreadable(const QString &path, const QString &reason)
{
    return translate("UserText", "the settings cannot be read (%1: %2)").arg(path, reason);
}

QString SerialPortsHeading()
{
    //: The headings of pelagor-cli --list-ports.
    return translate("UserText", "Serial ports:");
}

QString NoPortsFound()
{
    return translate("UserText", "none found");
}

QString ComPortsHeading()
{
    return translate("UserText", "COM ports:");
}

QString FieldName(PortField field)
{
    switch (field) {
    case PortField::ById:
        return QStringLiteral("by-id");
    case PortField::ByPath:
        return QStringLiteral("by-path");
    case PortField::UsbId:
        //: Field names in pelagor-cli --list-ports ("by-id" and "by-path" are
        //: udev's folder names and stay as they are).
        return translate("UserText", "USB id");
    case PortField::Manufacturer:
        return translate("UserText", "manufacturer");
    case PortField::Product:
        return translate("UserText", "product");
    case PortField::Serial:
        return translate("UserText", "serial");
    case PortField::Com:
        break;
    }
    return QStringLiteral("COM");
}

QString NoComYet()
{
    return translate("UserText", "none yet: udev has not finished setting it up");
}

QString NumberLeadsElsewhere(const QString &com, const QString &origin)
{
    return translate("UserText", "%1 by number, but %2 leads elsewhere").arg(com, origin);
}

QString NoComFree()
{
    return translate("UserText", "none: COM1 to COM4 are held; forget one whose port is not plugged in "
                                 "(pelagor-cli --forget COMn or --forget unplugged)");
}

QString ComNumbered(const QString &com, const QString &knownBy, bool forNow)
{
    //: The COM of a port in --list-ports; %1: the COM; %2: how the port is
    //: known ("by its serial number").
    return (forNow ? translate("UserText", "%1, numbered %2, for this run only")
                   : translate("UserText", "%1, numbered %2"))
        .arg(com, knownBy);
}

QString ComSetAs(const QString &com, const QString &source, bool forNow)
{
    return (forNow ? translate("UserText", "%1, %2, for this run only") : QStringLiteral("%1, %2")).arg(com, source);
}

QString ComLeadsTo(const QString &com, const QString &source)
{
    return QStringLiteral("%1 -> %2").arg(com, source);
}

QString ComLeadsToPath(const QString &com, const QString &path, const QString &source, bool forNow, bool missing,
                       const QString &node)
{
    if (missing)
        //: Where a COM leads, in --list-ports: %1 the COM, %2 a path, %3 why
        //: ("given to the adapter ..."); %4 the node the path is.
        return (forNow ? translate("UserText", "%1 -> %2 (%3), for this run only, missing")
                       : translate("UserText", "%1 -> %2 (%3), missing"))
            .arg(com, path, source);
    if (!node.isEmpty())
        return (forNow ? translate("UserText", "%1 -> %2 (%3), for this run only, which is %4")
                       : translate("UserText", "%1 -> %2 (%3), which is %4"))
            .arg(com, path, source, node);
    return (forNow ? translate("UserText", "%1 -> %2 (%3), for this run only") : QStringLiteral("%1 -> %2 (%3)"))
        .arg(com, path, source);
}

QString PortlessHeading()
{
    return translate("UserText", "USB serial adapters without a serial port:");
}

QString UnnamedAdapter()
{
    return translate("UserText", "USB serial adapter");
}

QString PortlessBridge(const QString &name, const QStringList &what, const QString &device)
{
    //: An adapter without a port: %1 its chip ("CH340"); %2 its ids and
    //: what it says of itself; %3 where it is on the USB ("1-1").
    return translate("UserText", "%1 (%2) at USB %3").arg(name, what.join(QStringLiteral(", ")), device);
}

QString PortlessReason(const QString &driver, const QList<RulesUse> &rules)
{
    // The reason is one or two sentences, "; " between them: why there is no
    // port, then what the rules files have to do with it.
    const RulesUse *taker = UsbBridges::Taker(rules);
    QString why;
    if (driver == QLatin1String("usbfs"))
        //: Why an adapter has no serial port; usbfs is a name, keep it.
        why = translate("UserText", "a program has taken it over (through usbfs)");
    else if (driver.isEmpty() && !taker)
        why = translate("UserText", "no driver is bound to it: this system may have no driver for it, or the "
                                    "driver's module is not loaded");
    else if (driver.isEmpty())
        why = translate("UserText", "no driver is bound to it");
    else
        why = translate("UserText", "its driver, %1, made no serial port").arg(driver);
    if (taker) {
        //: %1: why the adapter has no port; %2: a udev rules file; %3: what
        //: it starts.
        return translate("UserText",
                         "%1; the udev rules file %2 names its ids and may hand it to another program (%3): if you "
                         "do not need that program, remove the package that owns that file, then plug the adapter "
                         "in again")
            .arg(why, taker->file, taker->what.join(QStringLiteral(", ")));
    }
    // No file is known to hand it over: what each that names its ids does
    // is all that can be said, and a file that only sets who may use the
    // device is no reason at all.
    const bool unclear = std::any_of(rules.begin(), rules.end(),
                                     [](const RulesUse &use) { return use.kind == RulesUse::Kind::Other; });
    if (unclear) {
        QStringList files;
        for (const RulesUse &use : rules) {
            const QString keys = use.what.join(QStringLiteral(", "));
            if (use.kind == RulesUse::Kind::Other)
                //: %1 is a udev rules file; %2 the keys it sets.
                files << translate("UserText", "%1 sets %2").arg(use.file, keys);
            else if (keys.isEmpty())
                files << translate("UserText", "%1 sets nothing for it").arg(use.file);
            else
                files << translate("UserText", "%1 only sets who may use it (%2)").arg(use.file, keys);
        }
        //: %1: why the adapter has no port; %2: what each rules file sets.
        why = translate("UserText", "%1; udev rules files name its ids, none known to hand it to another program: %2")
                  .arg(why, files.join(QStringLiteral("; ")));
    }
    return why;
}

QString NoPortGiven()
{
    return translate("UserText", "no port given");
}

QString AlreadyOpenHere()
{
    return translate("UserText", "already open in this program");
}

QString UnsupportedSettings(const QString &settings)
{
    return translate("UserText", "Unsupported line settings \"%1\"").arg(settings);
}

QString NoSuchDevice()
{
    return translate("UserText", "No such device");
}

QString PermissionDeniedReason()
{
    return translate("UserText", "Permission denied");
}

QString DeviceBusy()
{
    return translate("UserText", "Device or resource busy (in use by another program)");
}

QString NoOneAndAHalfStopBits()
{
    return translate("UserText", "1.5 stop bits are not supported");
}

QString LowLatencyNotOffered(const QString &error)
{
    return translate("UserText", "low latency not offered (%1)").arg(error);
}

QString LowLatencyAlreadyOn()
{
    return translate("UserText", "low latency already on");
}

QString LowLatencyRefused(const QString &error)
{
    return translate("UserText", "low latency refused (%1)").arg(error);
}

QString LowLatencyOn()
{
    return translate("UserText", "low latency on");
}

QString NamedTwice(const QString &name)
{
    return translate("UserText", "%1 is named twice; give each port once").arg(name);
}

QString SameDevice(const QString &first, const QString &second, const QString &node)
{
    return translate("UserText", "%1 and %2 are the same device (%3); give each port once").arg(first, second, node);
}

QString ModemManagerAdvice()
{
    return translate("UserText", "ModemManager probes new serial ports for modems: sudo systemctl stop ModemManager "
                                 "(sudo systemctl disable ModemManager keeps it off)");
}

QString BrlttyAdvice()
{
    return translate("UserText", "brltty takes USB serial adapters for braille displays: sudo apt-get remove brltty "
                                 "(if no braille display is used here)");
}

QString SleepLockWhy()
{
    return translate("UserText", "Upgrading a Quorvel's firmware");
}

QString NoSystemBus(const QString &error)
{
    return translate("UserText", "no system bus (%1): the machine may sleep during the upgrade").arg(error);
}

QString BusPassesNoDescriptors()
{
    return translate("UserText", "the system bus passes no file descriptors: the machine may sleep during the upgrade");
}

QString NoSleepHoldOff(const QString &error)
{
    return translate("UserText", "logind does not hold off sleep (%1): the machine may sleep during the upgrade")
        .arg(error);
}

QString NoSleepLock()
{
    return translate("UserText", "logind gave no lock: the machine may sleep during the upgrade");
}

QString SleepHeldOff()
{
    return translate("UserText", "logind holds off sleep until the upgrade ends");
}

QString BusSilent(const QString &address)
{
    return translate("UserText", "the system bus (%1) does not answer: the machine may sleep during the upgrade")
        .arg(address);
}

QString NoLocalSystemBus(const QString &address)
{
    return translate("UserText",
                     "the system bus (%1) is not on a local socket: the machine may sleep during the upgrade")
        .arg(address);
}

QString BusHungUp()
{
    return translate("UserText", "it closed the connection at once");
}

QString WizardTitle()
{
    return translate("UserText", "Quorvel Upgrade Wizard");
}

QString ForgetUnpluggedHelp()
{
    //: What a screen reader says of the Forget Unplugged button.
    return translate("UserText", "Frees the COM numbers kept for ports that are not plugged in");
}

QString LookingForPorts()
{
    return translate("UserText", "looking\u2026");
}

QString AboutName()
{
    return translate("UserText", "Quorvel Upgrade Wizard V1.0");
}

QString Copyright()
{
    return translate("UserText", "Copyright (C) 2026");
}

QString ResultCaption(bool ok)
{
    return ok ? translate("UserText", "Status") : ErrorCaption();
}

QString ErrorCaption()
{
    return translate("UserText", "Error");
}

QString CannotOpenDocument(const QString &file, const QString &why)
{
    return translate("UserText", "Cannot open the file \"%1\": %2.").arg(file, why);
}

QString PrintingFailed(const QString &why)
{
    return translate("UserText", "Printing failed: %1").arg(why);
}

QString PrinterNotStarted()
{
    return translate("UserText", "The printer could not be started.");
}

QString PageNotPrinted()
{
    return translate("UserText", "The page could not be printed.");
}

QString NoDefaultPrinter()
{
    return translate("UserText", "There is no default printer.");
}

QString NoPdfFolder(const QString &error)
{
    return translate("UserText", "no temporary folder for the PDF (%1)").arg(error);
}

QString PdfNotMade(const QString &folder)
{
    return translate("UserText", "the PDF could not be made in full in %1").arg(folder);
}

QString OneFileOnly()
{
    return translate("UserText", "Only one file can be opened.");
}

QString TryHelp()
{
    //: After an error in what the program was given, on a line of its own.
    return translate("UserText", "Try --help.");
}

QStringList InstructionsPage(const QString &address)
{
    // A page of its own for translators too: each line in its order, its
    // numbering and indents as they are.
    return {
        //: The instructions page, line by line: the heading, drawn in blue.
        //: Quorvel is the device's name; Quorvel Remote Software is a
        //: program's name.
        translate("UserText", "Follow these steps to upgrade your Quorvel\u2019s firmware.  "
                              "You can only upgrade one Quorvel at a time."),
        //: A step of the page: keep the number, its full stop and the three
        //: spaces after it. %1 is the address of the maker's download page;
        //: "Quorvel-Firmware Upgrades" is the name of a page there.
        translate("UserText", "1.   Go to %1 and choose Quorvel-Firmware Upgrades.").arg(address),
        //: A step's second line: keep the six spaces in front.
        translate("UserText", "      Follow the instructions and download the latest Quorvel firmware. "
                              "Note where you save the file."),
        //: A step: keep the number, its full stop and the three spaces.
        translate("UserText", "2.   Save your Quorvel programs to your PC."),
        //: A step's second line: keep the six spaces in front. Upload is a
        //: function of Quorvel Remote Software, as that program names it.
        translate("UserText", "      You can do this using the Upload function in Quorvel Remote Software."),
        //: A step: keep the number, its full stop and the three spaces.
        translate("UserText", "3.   Power off and disconnect all audio cables from the Quorvel."),
        //: A step: keep the number, its full stop and the three spaces.
        translate("UserText", "4.   Connect an RS232 serial cable from the Quorvel to your computer\u2019s "
                              "serial port."),
        //: A step: keep the number, its full stop and the three spaces.
        //: <Setup-ComPort> names the menu Setup and its item ComPort: write
        //: them as the menus are translated, between < and >.
        translate("UserText", "5.   Choose <Setup-ComPort> from the menus above, and select your com port."),
        //: A step: keep the number, its full stop and the three spaces.
        //: <File-Upgrade> names the menu File and its item Upgrade, as
        //: translated.
        translate("UserText", "6.   Choose <File-Upgrade> from the menus above, and power on the Quorvel "
                              "when prompted."),
        //: A step: keep the number, its full stop and the three spaces.
        translate("UserText", "7.   The transfer progress window will open showing the progress of the "
                              "upgrade."),
        //: A step: keep the number, its full stop and the three spaces. OK
        //: is the result box's button, as Qt names it in the language.
        translate("UserText", "8.   When transfer is over click OK to complete the process."),
        //: A step: keep the number, its full stop and the three spaces.
        translate("UserText", "9.   Cycle the power off then on and check for normal operation of the "
                              "Quorvel."),
        //: The page's last line: keep the six spaces in front.
        translate("UserText", "      You are ready to go!"),
    };
}

} // namespace UserText
