/*
 * Words how a transfer went and what went wrong around it, as strings for the caller to show. The
 * texts build on each other: Cause() goes into CauseLine() and PortResult(), and PortResult() into
 * UnitResult(). Most functions only format their arguments, but the advice on a denied port
 * depends on the system: DeviceGroup() reads the owner of the device node, and PortFailure()
 * passes that group to StandingIn(), which compares the process's groups with the group database.
 * The functions keep no state of their own.
 */
#include "core/failuretext.h"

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
    // Multiplied out before the division, so that only the final result is cut to whole seconds:
    // 2500 ms would read 2 s.
    return units * TIMEOUT_UNIT * TICK_MS / 1000;
}

} // namespace

namespace TransferText {

QString PowerOn()
{
    return QStringLiteral("Please turn device power ON.....");
}

QString Programming(int percent)
{
    // The last % has no digit after it, so arg() leaves it as the percent sign: 40 gives
    // "Programming 40%".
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
    // There is no default, so a compiler that warns about unhandled enumerators can point here
    // when a cause is added. Until it has a case, such a cause gets the empty string at the end.
    switch (outcome.cause) {
    case TransferCause::Ok:
        return QStringLiteral("all %1 blocks acknowledged").arg(BLOCK_COUNT);
    case TransferCause::NoStartByte:
        // RETRY_COUNT leaves out the first prompt, hence the one added.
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
    // Here the count of acknowledged blocks is wanted, not the block under way: with 5
    // acknowledged this says "after 5 of 128 blocks", where the case above names block 6.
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
    // Kept apart from Cause(), so that the wording for people can change without breaking programs
    // that match on these keys.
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
    // One arg() call takes all the strings, so a "%2" inside a port's name stays as it is. In
    // chained calls a later one would fill it in.
    return QStringLiteral("%1: %2: %3").arg(port, Result(false), Cause(outcome));
}

QString PortGone(const QString &label)
{
    return QStringLiteral("The port has gone: %1").arg(label);
}

QString UnitResult(const QString &port, int unit, const TransferOutcome &outcome)
{
    // The port and unit together stand in for the port's name, so the cause and the layout come
    // from PortResult(): "COM2: unit 3: Quorvel upgrade OK".
    return PortResult(QStringLiteral("%1: unit %2").arg(port, QString::number(unit)), outcome);
}

QString PortGoneWaiting(const QString &label)
{
    return QStringLiteral("The port has gone while waiting for a unit, and takes no more: %1").arg(label);
}

QString GoneWaiting()
{
    return QStringLiteral("the port has gone while waiting for a unit");
}

QString RepeatResult(int units, const QStringList &failedUnits, const QStringList &lostPorts)
{
    QString line;
    // No units must be tested first: the list of failures is empty then too, and the next branch
    // would report success on all 0 units. With 5 units and 2 failures the last branch gives
    // "Quorvel upgrade failed on 2 of 5 units: " and the two names.
    if (units == 0)
        line = QStringLiteral("No unit was upgraded");
    else if (failedUnits.isEmpty())
        line = units == 1 ? QStringLiteral("%1 on 1 unit").arg(Result(true))
                          : QStringLiteral("%1 on all %2 units").arg(Result(true), QString::number(units));
    else
        line = QStringLiteral("%1 on %2 of %3 units: %4")
                   .arg(Result(false), QString::number(failedUnits.size()), QString::number(units),
                        failedUnits.join(QStringLiteral(", ")));
    // Lost ports follow whichever headline was chosen, so a run may end with "No unit was
    // upgraded; COM4: port gone", or report success and still name a lost port.
    if (!lostPorts.isEmpty())
        line += QStringLiteral("; ") + lostPorts.join(QStringLiteral(", "));
    return line;
}

QString FailedUnit(const QString &port, int unit)
{
    return QStringLiteral("%1 unit %2").arg(port, QString::number(unit));
}

QString LostPort(const QString &port, TransferCause cause)
{
    // Every cause but PortUnavailable reads as a port that has gone, so this suits only causes
    // that cost the run its port.
    return cause == TransferCause::PortUnavailable ? QStringLiteral("%1: port unavailable").arg(port)
                                                   : QStringLiteral("%1: port gone").arg(port);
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

QString PinMismatch()
{
    return QStringLiteral("Upgrade file refused: it is not the image pinned");
}

QString PinUnreadable()
{
    return QStringLiteral("Upgrade file refused: the SHA-256 it is pinned to cannot be read");
}

QString GivenSumMismatch(const QString &file, const QString &fileSum, const QString &given)
{
    return QStringLiteral("%1: the file's SHA-256 is %2; --sha256 expects %3").arg(file, fileSum, given);
}

QString SumFileMismatch(const QString &file, const QString &fileSum, const QString &sumFile, const QString &pinned)
{
    // The checksum file is named as well, because the expected sum came from there and not from
    // the command line.
    return QStringLiteral("%1: the file's SHA-256 is %2; %3 expects %4").arg(file, fileSum, sumFile, pinned);
}

QString TooLongToPin(const QString &file, quint64 size, quint64 longest)
{
    return QStringLiteral("%1: %2 bytes, longer than any image (%3 bytes), so it is not the image pinned")
        .arg(file, QString::number(size), QString::number(longest));
}

QString SumFileUnreadable(const QString &sumFile, const QString &reason)
{
    return QStringLiteral("%1 cannot be read: %2").arg(sumFile, reason);
}

QString SumFileTooLong(const QString &sumFile)
{
    return QStringLiteral("%1 is too long for a list of SHA-256s").arg(sumFile);
}

QString SumFileBadLine(const QString &sumFile, int line)
{
    return QStringLiteral("%1, line %2: not a line of sha256sum (64 hex digits, two spaces and the file's name)")
        .arg(sumFile, QString::number(line));
}

QString SumFileNoEntry(const QString &sumFile, const QString &fileName)
{
    return QStringLiteral("%1 gives no SHA-256 for %2").arg(sumFile, fileName);
}

QString SumFileConflict(const QString &sumFile, const QString &fileName, int firstLine, int secondLine)
{
    return QStringLiteral("%1 gives %2 two different SHA-256s (lines %3 and %4)")
        .arg(sumFile, fileName, QString::number(firstLine), QString::number(secondLine));
}

QString PortUnavailable()
{
    return QStringLiteral("Selected COM port unavailable");
}

QString PortFailure(const PortStatus &status, const QString &label, const QString &group)
{
    // Before :: the name PortFailure means the enum, although this function has the same name:
    // lookup in that place passes over functions.
    switch (status.failure) {
    case PortFailure::PermissionDenied:
        // The standing is looked up at the time of the failure, so the advice fits the groups as
        // they are now.
        return PermissionDenied(label, group, StandingIn(group));
    case PortFailure::Missing:
        return QStringLiteral("%1: no such device (%2)").arg(label, status.reason);
    // The most useful fact known comes first: the programs that hold the port, else the lock file,
    // else just the reason given by the system.
    case PortFailure::Busy: {
        QStringList lines;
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
        // The result can span several lines, so a caller must not count on a single one.
        return lines.join(QLatin1Char('\n'));
    }
    case PortFailure::NoPort:
        // There is no colon here: the reason reads on as the rest of a sentence that the label
        // begins.
        return QStringLiteral("%1 %2").arg(label, status.reason);
    case PortFailure::BadSettings:
        return QStringLiteral("%1: the line settings could not be applied (%2)").arg(label, status.reason);
    // Neither case has a fix to suggest, so they leave the switch for the plain label and reason.
    case PortFailure::Other:
    case PortFailure::None:
        break;
    }
    return QStringLiteral("%1: %2").arg(label, status.reason);
}

QString PermissionDenied(const QString &label, const QString &group, GroupStanding standing)
{
    // Without a known group there is nothing to join, and nobody is told to join root. Both cases
    // drop to the general text at the end.
    if (!group.isEmpty() && group != QLatin1String("root")) {
        switch (standing) {
        case GroupStanding::NotMember:
            // %2 stands twice in the text, and arg() puts the group in both places.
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
        // The group is already held, so joining it or logging in again would not help. The general
        // text about read and write access applies.
        case GroupStanding::Member:
            break;
        }
    }
    return QStringLiteral("%1: permission denied; you need read and write access to the device").arg(label);
}

GroupStanding StandingIn(const QString &group)
{
    // The order of the checks carries the meaning: first what the process holds, then what the
    // database lists. A group found only in the second step must have been gained without this
    // process having it. Whatever cannot be found out counts as NotMember.
    if (group.isEmpty())
        return GroupStanding::NotMember;
    const QByteArray name = group.toLocal8Bit();
    const ::group *entry = ::getgrnam(name.constData());
    bool numeric = false;
    const uint number = group.toUInt(&numeric);
    // A name is tried before a number, so a group whose name is all digits wins over the gid of
    // that value. The number form matters because DeviceGroup() returns one for a group without a
    // name.
    if (!entry && !numeric)
        return GroupStanding::NotMember;
    // The gid is copied out at once, since getgrnam() returns storage that later group lookups may
    // overwrite.
    const gid_t gid = entry ? entry->gr_gid : static_cast<gid_t>(number);

    // What this process has: the groups its login started with.
    if (::getegid() == gid)
        return GroupStanding::Member;
    // A size of 0 only asks for the count. The list need not include the effective group, which is
    // why that is compared separately above.
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> own(static_cast<std::size_t>(count));
        // Only the entries really filled in are searched. If this call fails, got is negative and
        // the search moves on to the database.
        const int got = ::getgroups(count, own.data());
        if (got > 0 && std::find(own.begin(), own.begin() + got, gid) != own.begin() + got)
            return GroupStanding::Member;
    }

    // What the group database says of the user now.
    const passwd *user = ::getpwuid(::geteuid());
    if (!user)
        return GroupStanding::NotMember;
    // Copied for the same reason as the gid: the passwd entry is in storage that a later lookup
    // may reuse.
    const QByteArray userName(user->pw_name);
    const gid_t primary = user->pw_gid;
    int size = 64;
    std::vector<gid_t> listed;
    // getgrouplist() fails when the list is too small and puts the number needed in n. A user in
    // 100 groups fails at 64, then fits at 128. The limit of four attempts keeps the loop from
    // running on if the call goes on failing.
    for (int attempt = 0; attempt < 4; ++attempt) {
        listed.resize(static_cast<std::size_t>(size));
        int n = size;
        if (::getgrouplist(userName.constData(), primary, listed.data(), &n) >= 0) {
            // Cuts off the unused tail, which resize() filled with zeros: a search for gid 0 would
            // otherwise find a match there.
            listed.resize(static_cast<std::size_t>(n));
            return std::find(listed.begin(), listed.end(), gid) != listed.end() ? GroupStanding::JoinedSinceLogin
                                                                                 : GroupStanding::NotMember;
        }
        // At least doubles each time, so the list grows even where n is not raised to the number
        // needed.
        size = qMax(n, size * 2);
    }
    return GroupStanding::NotMember;
}

QString DeviceGroup(const QString &device)
{
    struct stat st {};
    // stat() follows links, so a link to a port gives the group of the device itself. An empty
    // result makes PermissionDenied() leave out its advice about groups.
    if (::stat(NativeIo::EncodeName(PortNames::SystemPath(device)).constData(), &st) != 0)
        return {};
    if (const group *g = ::getgrgid(st.st_gid))
        return QString::fromLocal8Bit(g->gr_name);
    // StandingIn() accepts this number in place of a name.
    return QString::number(st.st_gid);
}

QStringList SharedPort(const QString &label, const QList<PortHolder> &holders)
{
    // This line is made whatever the list holds, so call this only when there are holders to name.
    QStringList lines {QStringLiteral("%1 is also open in %2, which may take the device's replies")
                           .arg(label, PortHolders::Describe(holders))};
    lines << PortHolders::Advice(holders);
    return lines;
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

} // namespace TransferText
