#include "core/usertext.h"

#include "core/nativeio.h"
#include "core/protocol.h"
#include "core/serial/portholders.h"
#include "core/serial/portnames.h"
#include "core/serial/usbbridges.h"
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

QString PortFailure(const PortStatus &status, const QString &label, const NodeAccess &access)
{
    switch (status.failure) {
    case PortFailure::PermissionDenied:
        return PermissionDenied(label, access, StandingIn(access.group));
    case PortFailure::Missing:
        return QStringLiteral("%1: no such device (%2)").arg(label, status.reason);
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

QString PermissionDenied(const QString &label, const NodeAccess &access, GroupStanding standing)
{
    if (access.known && (access.mode & 006) != 006) {
        const QString &group = access.group;
        const bool groupMay = (access.mode & 060) == 060;
        if (groupMay && group != QLatin1String("root")) {
            switch (standing) {
            case GroupStanding::NotMember:
                return QStringLiteral("%1: permission denied; the device belongs to the group %2: join it "
                                      "(sudo adduser $USER %2), then log in again")
                    .arg(label, group);
            case GroupStanding::JoinedSinceLogin:
                // Joining again would change nothing: a login keeps the groups
                // it started with.
                return QStringLiteral("%1: permission denied; you joined the group %2, which the device belongs "
                                      "to, after this login started: log out and in again (or start a new login "
                                      "shell: su - $USER), then try again")
                    .arg(label, group);
            case GroupStanding::Member:
                // The group is not what is missing (an access list, a
                // security module): nothing to say beyond the failure.
                return QStringLiteral("%1: permission denied; you need read and write access to the device")
                    .arg(label);
            }
        }
        // The group may not read and write it (or is root's), so joining it
        // would not help: who may use the device is all there is to say.
        const bool ownerMay = (access.mode & 0600) == 0600;
        const QString mode = QString::number(access.mode & 07777, 8).rightJustified(4, QLatin1Char('0'));
        QString who = QStringLiteral("root");
        if (ownerMay && groupMay)
            who = QStringLiteral("its owner, %1, and the group %2").arg(access.owner, group);
        else if (ownerMay)
            who = QStringLiteral("its owner, %1,").arg(access.owner);
        else if (groupMay)
            who = QStringLiteral("the group %1").arg(group);
        return QStringLiteral("%1: permission denied; only %2 may read and write the device (mode %3)")
            .arg(label, who, mode);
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

QString FromProgram(const QString &program, const QString &text)
{
    return QStringLiteral("%1: %2").arg(program, text);
}

QString IsDirectory()
{
    return QStringLiteral("is a directory");
}

QString NotRegularFile()
{
    return QStringLiteral("not a regular file");
}

QString NoSuchFile()
{
    return QStringLiteral("No such file or directory");
}

QString CannotCreateFolder(const QString &folder)
{
    return QStringLiteral("cannot create the folder %1").arg(folder);
}

QString FileCutShort()
{
    return QStringLiteral("the file was cut short while it was read");
}

QString FileChanged()
{
    return QStringLiteral("the file changed while it was read (it was written to meanwhile); try again once it "
                          "has been written in full");
}

QString FileChangedSize(quint64 size, quint64 read)
{
    return QStringLiteral("the file changed while it was read (it was %1 bytes long, but %2 could be read); try "
                          "again once it has been written in full")
        .arg(size)
        .arg(read);
}

QString FileTooLong(quint64 capacity)
{
    return QStringLiteral("it gives more than the %1 bytes an image can hold").arg(capacity);
}

QString FileWrongSize(quint64 size, quint64 fullSize, bool shortOfHandshake)
{
    if (shortOfHandshake) {
        return (size == 1 ? QStringLiteral("the upgrade file is %1 byte, not %2: it has no handshake characters "
                                           "and the handshake byte is 00")
                          : QStringLiteral("the upgrade file is %1 bytes, not %2: it has no handshake characters "
                                           "and the handshake byte is 00"))
            .arg(size)
            .arg(fullSize);
    }
    return (size == 1 ? QStringLiteral("the upgrade file is %1 byte, not %2")
                      : QStringLiteral("the upgrade file is %1 bytes, not %2"))
        .arg(size)
        .arg(fullSize);
}

QString HandshakeNotHex(quint64 hiOffset, quint64 loOffset, const QString &hi, const QString &lo,
                        const QString &byte)
{
    return QStringLiteral("the handshake characters (bytes %1 and %2 of the file: %3 %4 in hex) are not both hex "
                          "digits; the handshake byte is %5")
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
    return QStringLiteral("bytes %1").arg(hex);
}

QString FileLine(const QString &file, quint64 size, const QString &byte)
{
    return QStringLiteral("Upgrade file %1: %2 bytes, handshake byte %3").arg(file).arg(size).arg(byte);
}

QString FileLineForPorts(const QString &file, quint64 size, const QString &byte, int ports)
{
    return QStringLiteral("Upgrade file %1: %2 bytes, handshake byte %3; %4 ports")
        .arg(file)
        .arg(size)
        .arg(byte)
        .arg(ports);
}

QList<QStringList> InspectRows(const QString &file, const QString &size, const QString &characters,
                               const QString &byte, const QString &sha256, const QString &sent)
{
    return {
        {QStringLiteral("file"), file},
        {QStringLiteral("size"), QStringLiteral("%1 bytes").arg(size)},
        {QStringLiteral("handshake"), characters.isEmpty()
                                          ? QStringLiteral("none in the file, byte %1").arg(byte)
                                          : QStringLiteral("%1, byte %2").arg(characters, byte)},
        {QStringLiteral("sha256"), QStringLiteral("%1 (the %2 bytes sent)").arg(sha256, sent)},
    };
}

QString UpgradeAnyway()
{
    return QStringLiteral("Upgrade with this file anyway?");
}

QString HistoryPartlyWritten()
{
    return QStringLiteral("only part of the entry was written");
}

QString HistoryUnreadable(const QString &path, const QString &error)
{
    return QStringLiteral("the upgrade history cannot be read (%1: %2)").arg(path, error);
}

QString NoHistoryYet(const QString &path)
{
    return QStringLiteral("No upgrades in the history yet (%1)").arg(path);
}

QStringList HistoryHeading()
{
    return {QStringLiteral("time (UTC)"), QStringLiteral("program"), QStringLiteral("port"),
            QStringLiteral("device"), QStringLiteral("file"), QStringLiteral("sha256"),
            QStringLiteral("hs"), QStringLiteral("result"), QStringLiteral("cause"),
            QStringLiteral("blocks"), QStringLiteral("seconds")};
}

QString PortLine(const QString &label)
{
    return QStringLiteral("Port %1").arg(label);
}

QString Elapsed(double seconds, quint64 ticks)
{
    return QStringLiteral("Elapsed %1 s, %2 ticks").arg(seconds, 0, 'f', 2).arg(ticks);
}

QString Interrupted()
{
    return QStringLiteral("Interrupted");
}

QString BlockOf(int block, int count)
{
    return QStringLiteral("block %1 of %2").arg(block, 3).arg(count);
}

QString TimeLeft(const QString &duration)
{
    return QStringLiteral("about %1 left").arg(duration);
}

QString StageWord(TransferState state)
{
    switch (state) {
    case TransferState::PowerPrompt:
    case TransferState::WaitStart:
        return QStringLiteral("power on");
    case TransferState::WaitStartAck:
        return QStringLiteral("handshake");
    case TransferState::SendBlock:
    case TransferState::WaitBlockAck:
        break;
    }
    return QStringLiteral("programming");
}

QString EndWord(const TransferOutcome &outcome)
{
    switch (outcome.cause) {
    case TransferCause::PortUnavailable:
        return QStringLiteral("unavailable");
    case TransferCause::Interrupted:
        return QStringLiteral("stopped");
    default:
        return ResultWord(outcome.Ok());
    }
}

QStringList RunHeading()
{
    return {QStringLiteral("port"), QStringLiteral("device"), QStringLiteral("result"), QStringLiteral("cause"),
            QStringLiteral("time")};
}

QString RunResult(int total, const QStringList &failedPorts)
{
    if (failedPorts.isEmpty())
        return QStringLiteral("Quorvel upgrade OK on all %1 devices").arg(total);
    return QStringLiteral("Quorvel upgrade failed on %1 of %2 devices: %3")
        .arg(failedPorts.size())
        .arg(total)
        .arg(failedPorts.join(QStringLiteral(", ")));
}

QString BuiltInPort(const QString &name)
{
    return QStringLiteral("built-in serial port, %1").arg(name);
}

QString AdapterIds(const QString &vendorId, const QString &productId)
{
    return QStringLiteral("USB serial adapter %1:%2").arg(vendorId, productId);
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
    return QStringLiteral("%1, the system console").arg(description);
}

QString KnownByText(KnownBy by)
{
    switch (by) {
    case KnownBy::SharedSerialSocket:
        return QStringLiteral("by the socket it is plugged into, as another adapter has its serial number");
    case KnownBy::Serial:
        return QStringLiteral("by its serial number");
    case KnownBy::Socket:
        return QStringLiteral("by the socket it is plugged into");
    case KnownBy::Node:
        break;
    }
    return QStringLiteral("by its node");
}

QString Holder(const QString &program, qint64 pid)
{
    return QStringLiteral("%1 (pid %2)").arg(program).arg(pid);
}

QString UnknownProgram()
{
    return QStringLiteral("unknown program");
}

QString ComSetByVariable(const QString &port, const QString &variable, bool there)
{
    return (there ? QStringLiteral("%1, set by %2") : QStringLiteral("%1, set by %2, not there")).arg(port, variable);
}

QString ComSetInSettings(const QString &port, bool there)
{
    return (there ? QStringLiteral("%1, set in the settings") : QStringLiteral("%1, set in the settings, not there"))
        .arg(port);
}

QString ComNotKnown(const QString &reason)
{
    return QStringLiteral("not known: %1").arg(reason);
}

QString NothingPluggedIn()
{
    return QStringLiteral("nothing plugged in");
}

QString SourceVariable(const QString &variable)
{
    return QStringLiteral("set by %1").arg(variable);
}

QString SourceSetting(const QString &setting)
{
    return QStringLiteral("set in the settings, %1").arg(setting);
}

QString SourceAdapter(const QString &label, const QString &knownBy, const QString &identity)
{
    return QStringLiteral("given to the adapter %1, known %2: %3").arg(label, knownBy, identity);
}

QString SourceBuiltIn(const QString &name)
{
    return QStringLiteral("given to the built-in serial port %1").arg(name);
}

QString KeptFor(const QString &identity)
{
    return QStringLiteral("nothing plugged in; kept for %1").arg(identity);
}

QString KeptForLabel(const QString &label, const QString &identity)
{
    return QStringLiteral("nothing plugged in; kept for %1 (%2)").arg(label, identity);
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
    return QStringLiteral("is not one of COM1 to COM4");
}

QString ComCannotBeLookedUp(const QString &reason)
{
    return QStringLiteral("cannot be looked up: %1").arg(reason);
}

QString ComLeadsNowhere(const QString &keptFor, const QStringList &others)
{
    const QString list = others.join(QStringLiteral(", "));
    if (keptFor.isEmpty())
        return QStringLiteral("leads to no port now; the COM numbers that do: %1").arg(list);
    return QStringLiteral("leads to no port now (it is kept for %1, which is not plugged in); the COM numbers that "
                          "do: %2")
        .arg(keptFor, list);
}

QString ComLeadsNowhereAtAll(const QString &keptFor, const QString &variable, const QString &setting)
{
    if (keptFor.isEmpty())
        return QStringLiteral("leads to no port now; no COM number does: plug in a serial adapter, or name a port "
                              "with %1 or the setting %2")
            .arg(variable, setting);
    return QStringLiteral("leads to no port now (it is kept for %1, which is not plugged in); no COM number does: "
                          "plug in a serial adapter, or name a port with %2 or the setting %3")
        .arg(keptFor, variable, setting);
}

QString KeptPort(const QString &label, const QString &reachedAs)
{
    if (reachedAs.isEmpty())
        return QStringLiteral("%1, not plugged in").arg(label);
    return QStringLiteral("%1, which %2 leads to now").arg(label, reachedAs);
}

QString KeptForReachedAs(const QString &label, const QString &identity, const QString &reachedAs)
{
    return QStringLiteral("kept for %1 (%2), which %3 leads to now").arg(label, identity, reachedAs);
}

QString ComReachedElsewhere(const QString &label, const QString &reachedAs)
{
    return QStringLiteral("leads to no port now: the port it is kept for, %1, is reached as %2 now")
        .arg(label, reachedAs);
}

QString PortOfSeveral(const QString &label, int interface)
{
    return QStringLiteral("%1, interface %2").arg(label).arg(interface);
}

QString WaitingForNumber(const QStringList &ports)
{
    return QStringLiteral("Waiting for a COM number (unplug a port, then Forget Unplugged): %1")
        .arg(ports.join(QStringLiteral("; ")));
}

QString NumberForgotten(const QString &com, const QString &label)
{
    return QStringLiteral("%1 is free again; it was kept for %2").arg(com, label);
}

QString NumberNotHeld(const QString &com)
{
    return QStringLiteral("%1 is kept for no port").arg(com);
}

QString NumberInUse(const QString &com, const QString &port)
{
    return QStringLiteral("%1 stays: its port (%2) is plugged in; unplug it to forget its number").arg(com, port);
}

QString NoneUnplugged()
{
    return QStringLiteral("no COM number is kept for a port that is not plugged in");
}

QString ComChanged(const QString &shown, bool leadsNowhere)
{
    if (leadsNowhere)
        return QStringLiteral("leads to no port now, not to what Setup, ComPort showed for it when you chose it "
                              "(%1); nothing was sent: choose the port again")
            .arg(shown);
    return QStringLiteral("is another port now than Setup, ComPort showed for it when you chose it (%1); nothing "
                          "was sent: choose the port again")
        .arg(shown);
}

QString NumbersNotKept(const QString &problem)
{
    return QStringLiteral("the COM numbers cannot be kept (%1); they hold for this run only").arg(problem);
}

QString SharedSerial(const QString &serial, const QString &label)
{
    return QStringLiteral("the serial number %1 is shared by more than one adapter (%2): each is known by the USB "
                          "socket it is plugged into, and keeps its COM number only in that socket")
        .arg(serial, label);
}

QString StoreHeld()
{
    return QStringLiteral("another program has held it for over two seconds");
}

QString SettingsUnreadable(const QString &path, const QString &reason)
{
    return QStringLiteral("the settings cannot be read (%1: %2)").arg(path, reason);
}

QString SerialPortsHeading()
{
    return QStringLiteral("Serial ports:");
}

QString NoPortsFound()
{
    return QStringLiteral("none found");
}

QString ComPortsHeading()
{
    return QStringLiteral("COM ports:");
}

QString FieldName(PortField field)
{
    switch (field) {
    case PortField::ById:
        return QStringLiteral("by-id");
    case PortField::ByPath:
        return QStringLiteral("by-path");
    case PortField::UsbId:
        return QStringLiteral("USB id");
    case PortField::Manufacturer:
        return QStringLiteral("manufacturer");
    case PortField::Product:
        return QStringLiteral("product");
    case PortField::Serial:
        return QStringLiteral("serial");
    case PortField::Com:
        break;
    }
    return QStringLiteral("COM");
}

QString NoComConsole()
{
    return QStringLiteral("none: it is the system console");
}

QString NoComYet()
{
    return QStringLiteral("none yet: udev has not finished setting it up");
}

QString NumberLeadsElsewhere(const QString &com, const QString &origin)
{
    return QStringLiteral("%1 by number, but %2 leads elsewhere").arg(com, origin);
}

QString NoComFree()
{
    return QStringLiteral("none: COM1 to COM4 are held; forget one whose port is not plugged in "
                          "(pelagor-cli --forget COMn or --forget unplugged)");
}

QString ComNumbered(const QString &com, const QString &knownBy, bool forNow)
{
    return (forNow ? QStringLiteral("%1, numbered %2, for this run only") : QStringLiteral("%1, numbered %2"))
        .arg(com, knownBy);
}

QString ComSetAs(const QString &com, const QString &source, bool forNow)
{
    return (forNow ? QStringLiteral("%1, %2, for this run only") : QStringLiteral("%1, %2")).arg(com, source);
}

QString ComLeadsTo(const QString &com, const QString &source)
{
    return QStringLiteral("%1 -> %2").arg(com, source);
}

QString ComLeadsToPath(const QString &com, const QString &path, const QString &source, bool forNow, bool missing,
                       const QString &node)
{
    if (missing)
        return (forNow ? QStringLiteral("%1 -> %2 (%3), for this run only, missing")
                       : QStringLiteral("%1 -> %2 (%3), missing"))
            .arg(com, path, source);
    if (!node.isEmpty())
        return (forNow ? QStringLiteral("%1 -> %2 (%3), for this run only, which is %4")
                       : QStringLiteral("%1 -> %2 (%3), which is %4"))
            .arg(com, path, source, node);
    return (forNow ? QStringLiteral("%1 -> %2 (%3), for this run only") : QStringLiteral("%1 -> %2 (%3)"))
        .arg(com, path, source);
}

QString PortlessHeading()
{
    return QStringLiteral("USB serial adapters without a serial port:");
}

QString UnnamedAdapter()
{
    return QStringLiteral("USB serial adapter");
}

QString PortlessBridge(const QString &name, const QStringList &what, const QString &device)
{
    return QStringLiteral("%1 (%2) at USB %3").arg(name, what.join(QStringLiteral(", ")), device);
}

QString PortlessReason(const QString &driver, const QList<RulesUse> &rules)
{
    QString why;
    if (driver == QLatin1String("usbfs"))
        why = QStringLiteral("a program has taken it over (through usbfs)");
    else if (driver.isEmpty())
        why = QStringLiteral("no driver is bound to it");
    else
        why = QStringLiteral("its driver, %1, made no serial port").arg(driver);
    if (const RulesUse *taker = UsbBridges::Taker(rules)) {
        return why
               + QStringLiteral("; the udev rules file %1 names its ids and may hand it to another program (%2): "
                                "if you do not need that program, remove the package that owns that file, then "
                                "plug the adapter in again")
                     .arg(taker->file, taker->what.join(QStringLiteral(", ")));
    }
    if (driver.isEmpty())
        why += QStringLiteral(": this system may have no driver for it, or the driver's module is not loaded");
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
                files << QStringLiteral("%1 sets %2").arg(use.file, keys);
            else if (keys.isEmpty())
                files << QStringLiteral("%1 sets nothing for it").arg(use.file);
            else
                files << QStringLiteral("%1 only sets who may use it (%2)").arg(use.file, keys);
        }
        why += QStringLiteral("; udev rules files name its ids, none known to hand it to another program: %1")
                   .arg(files.join(QStringLiteral("; ")));
    }
    return why;
}

QString PortlessBridgeLine(const QString &description, const QString &reason)
{
    return QStringLiteral("%1 has no serial port: %2").arg(description, reason);
}

QString NoPortGiven()
{
    return QStringLiteral("no port given");
}

QString AlreadyOpenHere()
{
    return QStringLiteral("already open in this program");
}

QString UnsupportedSettings(const QString &settings)
{
    return QStringLiteral("Unsupported line settings \"%1\"").arg(settings);
}

QString NoSuchDevice()
{
    return QStringLiteral("No such device");
}

QString PermissionDeniedReason()
{
    return QStringLiteral("Permission denied");
}

QString DeviceBusy()
{
    return QStringLiteral("Device or resource busy (in use by another program)");
}

QString NoOneAndAHalfStopBits()
{
    return QStringLiteral("1.5 stop bits are not supported");
}

QString LowLatencyNotOffered(const QString &error)
{
    return QStringLiteral("low latency not offered (%1)").arg(error);
}

QString LowLatencyAlreadyOn()
{
    return QStringLiteral("low latency already on");
}

QString LowLatencyRefused(const QString &error)
{
    return QStringLiteral("low latency refused (%1)").arg(error);
}

QString LowLatencyOn()
{
    return QStringLiteral("low latency on");
}

QString NamedTwice(const QString &name)
{
    return QStringLiteral("%1 is named twice; give each port once").arg(name);
}

QString SameDevice(const QString &first, const QString &second, const QString &node)
{
    return QStringLiteral("%1 and %2 are the same device (%3); give each port once").arg(first, second, node);
}

QString ModemManagerAdvice()
{
    return QStringLiteral("ModemManager probes new serial ports for modems: sudo systemctl stop ModemManager "
                          "(sudo systemctl disable ModemManager keeps it off)");
}

QString BrlttyAdvice()
{
    return QStringLiteral("brltty takes USB serial adapters for braille displays: sudo apt-get remove brltty "
                          "(if no braille display is used here)");
}

QString SleepLockWhy()
{
    return QStringLiteral("Upgrading a Quorvel's firmware");
}

QString NoSystemBus(const QString &error)
{
    return QStringLiteral("no system bus (%1): the machine may sleep during the upgrade").arg(error);
}

QString BusPassesNoDescriptors()
{
    return QStringLiteral("the system bus passes no file descriptors: the machine may sleep during the upgrade");
}

QString NoSleepHoldOff(const QString &error)
{
    return QStringLiteral("logind does not hold off sleep (%1): the machine may sleep during the upgrade").arg(error);
}

QString NoSleepLock()
{
    return QStringLiteral("logind gave no lock: the machine may sleep during the upgrade");
}

QString SleepHeldOff()
{
    return QStringLiteral("logind holds off sleep until the upgrade ends");
}

QString WizardTitle()
{
    return QStringLiteral("Quorvel Upgrade Wizard");
}

QString AboutName()
{
    return QStringLiteral("Quorvel Upgrade Wizard V1.0");
}

QString Copyright()
{
    return QStringLiteral("Copyright (C) 2026");
}

QString ResultCaption(bool ok)
{
    return ok ? QStringLiteral("Status") : ErrorCaption();
}

QString ErrorCaption()
{
    return QStringLiteral("Error");
}

QString CannotOpenDocument(const QString &file, const QString &why)
{
    return QStringLiteral("Cannot open the file \"%1\": %2.").arg(file, why);
}

QString PrintingFailed(const QString &why)
{
    return QStringLiteral("Printing failed: %1").arg(why);
}

QString PrinterNotStarted()
{
    return QStringLiteral("The printer could not be started.");
}

QString PageNotPrinted()
{
    return QStringLiteral("The page could not be printed.");
}

QString NoDefaultPrinter()
{
    return QStringLiteral("There is no default printer.");
}

QString NoPdfFolder(const QString &error)
{
    return QStringLiteral("no temporary folder for the PDF (%1)").arg(error);
}

QString PdfNotMade(const QString &folder)
{
    return QStringLiteral("the PDF could not be made in full in %1").arg(folder);
}

QString OneFileOnly()
{
    return QStringLiteral("Only one file can be opened.");
}

QString TryHelp(const QString &error)
{
    return QStringLiteral("%1\nTry --help.").arg(error);
}

QStringList InstructionsPage(const QString &address)
{
    return {
        QStringLiteral("Follow these steps to upgrade your Quorvel\u2019s firmware.  "
                       "You can only upgrade one Quorvel at a time."),
        QStringLiteral("1.   Go to %1 and choose Quorvel-Firmware Upgrades.").arg(address),
        QStringLiteral("      Follow the instructions and download the latest Quorvel firmware. "
                       "Note where you save the file."),
        QStringLiteral("2.   Save your Quorvel programs to your PC."),
        QStringLiteral("      You can do this using the Upload function in Quorvel Remote Software."),
        QStringLiteral("3.   Power off and disconnect all audio cables from the Quorvel."),
        QStringLiteral("4.   Connect an RS232 serial cable from the Quorvel to your computer\u2019s "
                       "serial port."),
        QStringLiteral("5.   Choose <Setup-ComPort> from the menus above, and select your com port."),
        QStringLiteral("6.   Choose <File-Upgrade> from the menus above, and power on the Quorvel "
                       "when prompted."),
        QStringLiteral("7.   The transfer progress window will open showing the progress of the "
                       "upgrade."),
        QStringLiteral("8.   When transfer is over click OK to complete the process."),
        QStringLiteral("9.   Cycle the power off then on and check for normal operation of the "
                       "Quorvel."),
        QStringLiteral("      You are ready to go!"),
    };
}

} // namespace UserText
