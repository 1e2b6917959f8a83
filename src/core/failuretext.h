#pragma once

#include "core/portstatus.h"
#include "core/transferaccount.h"

#include <QString>
#include <QStringList>

// The texts the user sees of a transfer, written once for every front end:
// what it shows while it runs, how it ended and why, and what goes wrong
// around it (the upgrade file that cannot be read, the port that cannot be
// had or that others hold too, the history that cannot be written).
namespace TransferText {

QString PowerOn();                 // the power-on prompt
QString Programming(int percent);  // the status while blocks go out
QString Complete();                // the status after the last acknowledgement
QString Result(bool ok);           // the result box and the command line's last line
QString ResultWord(bool ok);       // the same in a table's cell: "OK", "failed"
// Why a transfer ended, in words: "no acknowledgement for block 6 of 128 within 100 s".
QString Cause(const TransferOutcome &outcome);
// A short stable key for machines: "ok", "no-block-ack", ...
QString CauseKey(TransferCause cause);
// The line that gives the cause under a failed transfer: "Cause: " and Cause().
QString CauseLine(const TransferOutcome &outcome);
// One port's result among several: "COM2: Quorvel upgrade OK", or for a
// failure its cause too ("COM2: Quorvel upgrade failed: no start byte ...").
QString PortResult(const QString &port, const TransferOutcome &outcome);
// The port reported its device gone during the transfer; label names the
// port for people.
QString PortGone(const QString &label);

// Unit after unit on each port: one unit's result, "COM2: unit 3: Quorvel
// upgrade OK", or for a failure with its cause; the port gone while it
// waited for a unit; the run's last line, from how many units there were,
// the failed ones ("COM2 unit 3") and the ports that ended without a unit
// under way for want of a port ("COM4: port gone").
QString UnitResult(const QString &port, int unit, const TransferOutcome &outcome);
QString PortGoneWaiting(const QString &label);
QString GoneWaiting();
QString RepeatResult(int units, const QStringList &failedUnits, const QStringList &lostPorts);
QString FailedUnit(const QString &port, int unit);
QString LostPort(const QString &port, TransferCause cause);

// Something the user should know that does not stop the upgrade: "Warning: "
// and the text.
QString Warning(const QString &text);

// The upgrade file could not be opened or read: the headline, then the file
// and the reason ("firmware.img: No such file or directory").
QString NoFile();
QString FileFailure(const QString &file, const QString &reason);

// The upgrade file is not the image pinned (by --sha256 or by the checksum
// file beside it), or the checksum file cannot be read: the headline, then
// lines that name the file and the sums. "The file's SHA-256" is always the
// sum of the file as a whole, as sha256sum prints it.
QString PinMismatch();
QString PinUnreadable();
QString GivenSumMismatch(const QString &file, const QString &fileSum, const QString &given);
QString SumFileMismatch(const QString &file, const QString &fileSum, const QString &sumFile, const QString &pinned);
QString TooLongToPin(const QString &file, quint64 size, quint64 longest);
QString SumFileUnreadable(const QString &sumFile, const QString &reason);
QString SumFileTooLong(const QString &sumFile);
QString SumFileBadLine(const QString &sumFile, int line);
QString SumFileNoEntry(const QString &sumFile, const QString &fileName);
QString SumFileConflict(const QString &sumFile, const QString &fileName, int firstLine, int secondLine);

// The port could not be had: the headline, then the reason with its fix. label
// names the port for people ("COM2 (/dev/ttyUSB0: FT232R USB UART, FTDI,
// ttyUSB0)", or the path the user gave);
// group is the device's owning group, for the permission hint (see
// DeviceGroup()). A busy port names its holders (or the lock file that holds
// it, when no holder can be named) and, on lines of their own, the fix for a
// well-known taker of ports.
QString PortUnavailable();
QString PortFailure(const PortStatus &status, const QString &label, const QString &group);
// Where the user stands with the group that owns a device.
enum class GroupStanding {
    NotMember,        // not in it: joining is the fix
    JoinedSinceLogin, // in it by the group database, but this process started without it
    Member,           // this process has it: the group is not what is missing
};
// A permission failure on a device that belongs to group, worded for how
// the user stands with it: join the group, or log in again to have it.
QString PermissionDenied(const QString &label, const QString &group, GroupStanding standing);
// How this process's user stands with group (a name, or a number).
GroupStanding StandingIn(const QString &group);
// The group that owns the device node, by name (its number when it has
// none); empty when the node cannot be looked at.
QString DeviceGroup(const QString &device);

// The port opened, but other programs have its device open too: one line
// that names them, then one for each well-known taker's fix.
QStringList SharedPort(const QString &label, const QList<PortHolder> &holders);

// The port named is the terminal the program runs in.
QString OwnTerminal(const QString &program);

// The port named is the system console (the kernel's messages and maybe a
// login go to it); the upgrade goes on there, as asked.
QString ConsolePort(const QString &label);

// A port that is the system console, which no COM number leads to, for a
// listing of the ports: "/dev/ttyS0 is the system console and is given no
// COM number".
QString ConsoleNotNumbered(const QString &device);

// The history could not be written; the upgrade goes on.
QString HistoryUnwritable(const QString &path, const QString &error);

} // namespace TransferText
