#pragma once

#include "core/portstatus.h"
#include "core/transferoutcome.h"

#include <QString>
#include <QStringList>

// The texts the user sees of a transfer, written once for every front end:
// what it shows while it runs, how it ended and why, and what goes wrong
// around it (the upgrade file that cannot be read, the port that cannot be
// had or that others hold too, the history that cannot be written).
namespace UserText {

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

// What an ended transfer did to the device and what to do now, beside its
// result: port is the port as the user named it ("COM2", a path), for what
// to check. For a port that could not be had, PortFailure() says what to do.
// "Nothing was sent: the Quorvel's firmware is unchanged.", "The upgrade
// stopped after block 40 of 128: the Quorvel's firmware is incomplete.", ...
QString DeviceState(const TransferOutcome &outcome);
QString NextSteps(const TransferOutcome &outcome, const QString &port);
// The lines a result box adds under its headline, a paragraph each: the
// cause as a sentence, then DeviceState() and NextSteps().
QStringList ResultLines(const TransferOutcome &outcome, const QString &port);
// The firmware as an end left it, a word for a table's cell: "upgraded",
// "unchanged", "incomplete".
QString FirmwareWord(const TransferOutcome &outcome);

// Among several devices: those whose upgrade stopped after some of the
// firmware was written, with what to do; and the command that upgrades
// again only those that failed.
QString PartlyWritten(const QStringList &ports);
QString RepeatFailed(const QString &command);

// A wait for the device that has gone on long enough to be explained: the
// start byte after 10 s (the owner has to switch the device on), an
// acknowledgement after 5 s (one normally comes within a fraction of one).
bool LongWait(const TransferWait &wait);
// For a window, while the wait is long: how long it has waited, out of how
// long, and what to check; port as in NextSteps(). Empty while it is not.
QString WaitNote(const TransferWait &wait, const QString &port);
// For a line, while the wait is long: "waiting for block 61 (30 s)";
// empty while it is not.
QString Waiting(const TransferWait &wait);

// The owner asks to stop a transfer that has sent something: what stopping
// now does to the device (soFar: the outcome if it stopped now), then the
// question; its answers, going on first (the default).
QString StopQuestion(const TransferOutcome &soFar);
QString GoOn();
QString StopNow();

// Something the user should know that does not stop the upgrade: "Warning: "
// and the text.
QString Warning(const QString &text);

// The upgrade file could not be opened or read: the headline, then the file
// and the reason ("firmware.img: No such file or directory").
QString NoFile();
QString FileFailure(const QString &file, const QString &reason);

// Who reads a text about access: a terminal's user may be told of a new
// login shell; the desktop's gets what needs an administrator, with the one
// command for it, and nothing a running window cannot use.
enum class Audience {
    Terminal,
    Desktop,
};

// The port could not be had: the headline, then the reason with its fix. label
// names the port for people ("COM2 (/dev/ttyUSB0: FT232R USB UART, FTDI,
// ttyUSB0)", or the path the user gave);
// group is the device's owning group, for the permission hint (see
// DeviceGroup()). A busy port names its holders (or the lock file that holds
// it, when no holder can be named) and, on lines of their own, the fix for a
// well-known taker of ports.
// node: the device node tried, for a command that names it.
QString PortUnavailable();
QString PortFailure(const PortStatus &status, const QString &label, const QString &group,
                    Audience audience = Audience::Terminal, const QString &node = QString());
// Where the user stands with the group that owns a device.
enum class GroupStanding {
    NotMember,        // not in it: joining is the fix
    JoinedSinceLogin, // in it by the group database, but this process started without it
    Member,           // this process has it: the group is not what is missing
};
// A permission failure on a device that belongs to group, worded for how
// the user stands with it: join the group, or log in again to have it.
QString PermissionDenied(const QString &label, const QString &group, GroupStanding standing,
                         Audience audience = Audience::Terminal, const QString &node = QString());
// How this process's user stands with group (a name, or a number).
GroupStanding StandingIn(const QString &group);
// The group that owns the device node, by name (its number when it has
// none); empty when the node cannot be looked at.
QString DeviceGroup(const QString &device);

// The port opened, but other programs have its device open too: one line
// that names them, then one for each well-known taker's fix.
QStringList SharedPort(const QString &label, const QList<PortHolder> &holders);

// A name without a folder is a node under /dev; name is such a name that
// was not found there, and a file of that name is in the working folder:
// how to mean that one.
QString LocalFileHint(const QString &name);

// Beside a COM in the port dialog whose port this user may not open.
QString NoAccessMark();
// The port dialog when no COM leads to a port: what to plug in.
QString NoAdapter();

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

} // namespace UserText
