#pragma once

#include "core/portstatus.h"
#include "core/transferoutcome.h"

#include <QList>
#include <QString>
#include <QStringList>

struct RulesUse; // core/serial/usbbridges.h

// Every sentence the programs show a user, each written once, for every
// front end: what a transfer shows while it runs, how it ended and why, what
// goes wrong around it (the upgrade file, the port, the history, the sleep
// lock), the ports there and where COM1..COM4 lead, and the wizard's page.
// Each sentence is one function, whatever it names given as arguments; a
// caller joins whole sentences or puts them in a table's cells, never builds
// one from pieces. What a sentence names from outside (a file or port name,
// a device's strings, a process's name) goes in raw, and text of several
// lines comes as a list: each front end makes every line safe where it
// shows it (the command line's printer, the wizard's PlainText). (The command lines' usage texts and their argument errors
// stay with their parsers, and the wizard's menus, buttons and frame titles
// with its widgets.)
namespace UserText {

// ---- A transfer

QString PowerOn();                 // the power-on prompt
QString Programming(int percent);  // the status while blocks go out
QString Complete();                // the status after the last acknowledgement
QString Result(bool ok);           // the result box and the command line's last line
QString ResultWord(bool ok);       // the same in a table's cell: "OK", "failed"
// What an attempt did to the device, in a table's cell: "OK", "failed",
// "untouched" (it failed before the first block).
QString ResultWord(AttemptResult result);
// Why a transfer ended, in words: "no acknowledgement for block 6 of 128 within 100 s".
QString Cause(const TransferOutcome &outcome);
// A short stable key for machines: "ok", "no-block-ack", ...
QString CauseKey(TransferCause cause);
// The same for what an attempt did to the device: "ok", "failed" (blocks
// were written), "untouched" (nothing was).
QString ResultKey(AttemptResult result);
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
QString FailedAgain(const QString &command);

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
// question, a paragraph each; its answers, going on first (the default).
QStringList StopQuestion(const TransferOutcome &soFar);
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

// Who may use a device node: its owner, its group and its permission bits.
struct NodeAccess {
    bool known = false; // false: the node could not be looked at
    QString owner;      // by name; its number when it has none
    QString group;
    uint mode = 0;      // the permission bits, 0660
};

// The port could not be had: the headline, then the reason with its fix. label
// names the port for people ("COM2 (/dev/ttyUSB0: FT232R USB UART, FTDI,
// ttyUSB0)", or the path the user gave);
// access is who may use the device node, for the permission hint (see
// DeviceAccess()). A busy port names its holders (or the lock file that holds
// it, when no holder can be named) and, on lines of their own, the fix for a
// well-known taker of ports.
// audience: who reads it (see PermissionDenied()); node: the device node
// tried, for a command that names it.
QString PortUnavailable();
QStringList PortFailure(const PortStatus &status, const QString &label, const NodeAccess &access,
                        Audience audience = Audience::Terminal, const QString &node = QString());
// Where the user stands with the group that owns a device.
enum class GroupStanding {
    NotMember,        // not in it: joining is the fix
    JoinedSinceLogin, // in it by the group database, but this process started without it
    Member,           // this process has it: the group is not what is missing
};
// A permission failure on a device, worded for what would help: where the
// device's group may read and write it, join the group, or log in again to
// have it, as the user stands with it; where it may not (modes 0600, 0620,
// 0640), joining would change nothing, and who may use the device is said.
QString PermissionDenied(const QString &label, const NodeAccess &access, GroupStanding standing);
// The same for the desktop, a line each: what needs an administrator is
// said so, with the one command on a line of its own (node names the device
// in it), and a new login shell, which a running window cannot use, is not
// offered.
QStringList DesktopPermission(const QString &label, const NodeAccess &access, GroupStanding standing,
                              const QString &node);
// How this process's user stands with group (a name, or a number).
GroupStanding StandingIn(const QString &group);
// Who may use the device node; not known when it cannot be looked at.
NodeAccess DeviceAccess(const QString &device);

// The port opened, but other programs have its device open too: one line
// that names them, then one for each well-known taker's fix.
QStringList SharedPort(const QString &label, const QList<PortHolder> &holders);

// A name without a folder is a node under /dev; name is such a name that
// was not found there, and a file of that name is in the working folder:
// failure (the port's failure text) and how to mean that one.
QString WithLocalFileHint(const QString &failure, const QString &name);

// A COM's description in the port dialog, when this user may not open its
// port: "FT232R USB UART, FTDI, ttyUSB0, you may not open it".
QString NoAccessMarked(const QString &description);
// A failed transfer's cause in a port's line, with what it left of the
// firmware: "no acknowledgement ... (firmware incomplete)".
QString CauseWithFirmware(const QString &cause, const QString &firmware);
// Why a port is busy when it is a lock file whose program has ended.
QString StaleLockReason();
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

// An attempt's entry in the system journal, in English whatever the
// language: "Quorvel upgrade failed on COM2 (unit SN1234, station bench-3):
// no start byte ...; nothing was written to the device". port names the port
// as given; unit and station may be empty.
QString AttemptMessage(const QString &port, const QString &unit, const QString &station,
                       const TransferOutcome &outcome);
// The journal is there but did not take an entry; the upgrade goes on.
QString JournalUnwritable(const QString &error);
// No journal to write to (told with --trace): where the socket was looked for.
QString NoJournal(const QString &socket);

// A line of one program's own on standard error: "pelagor-cli: " and text.
QString FromProgram(const QString &program, const QString &text);

// ---- Files and folders: the reason after a name ("name: reason")
QString IsDirectory();          // "is a directory"
QString NotRegularFile();       // "not a regular file"
QString NoSuchFile();           // "No such file or directory", where the system gives no text
QString CannotCreateFolder(const QString &folder);
QString FileCutShort();         // a file that got shorter while it was read

// ---- The upgrade file
// It changed while it was read: written to meanwhile, or of another size
// than the bytes read.
QString FileChanged();
QString FileChangedSize(quint64 size, quint64 read);
// More bytes than an image can hold, from a file of no size (a pipe).
QString FileTooLong(quint64 capacity);
// Its size is not the full size; short: too short to hold the handshake
// characters, so that the handshake byte is 00.
QString FileWrongSize(quint64 size, quint64 fullSize, bool shortOfHandshake);
// The handshake characters at those offsets are not both hex digits.
QString HandshakeNotHex(quint64 hiOffset, quint64 loOffset, const QString &hi, const QString &lo,
                        const QString &byte);
// The two handshake characters: "\"3A\"" when both can be printed, else
// "bytes 00 1F".
QString HandshakeCharacters(const QString &characters);
QString HandshakeBytes(const QString &hex);
// What a run shows of its file first: "Upgrade file f.img: 524288 bytes,
// handshake byte 3A"; with the number of ports for a run over several.
QString FileLine(const QString &file, quint64 size, const QString &byte);
QString FileLineForPorts(const QString &file, quint64 size, const QString &byte, int ports);
// --inspect's table: label and value for each row. size, longest (the
// longest file read whole) and sent are numbers written out already;
// characters empty: the file has none; fileSha256 empty: the file was not
// read whole; pins: what pinned it (--sha256, a checksum file).
QList<QStringList> InspectRows(const QString &file, const QString &size, const QString &characters,
                               const QString &byte, const QString &fileSha256, const QString &longest,
                               const QString &sha256, const QString &sent, const QStringList &pins);
// It is not the image pinned (by --sha256 or by the checksum file beside
// it), or the checksum file cannot be read: the headline, then lines that
// name the file and the sums. "The file's SHA-256" is always the sum of the
// file as a whole, as sha256sum prints it.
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
// The wizard asks before it sends a file that warned.
QString UpgradeAnyway();

// ---- The upgrade history
QString HistoryPartlyWritten();
QString HistoryUnreadable(const QString &path, const QString &error);
QString NoHistoryYet(const QString &path);
// None of its entries are in the time range and of the result asked for.
QString NoHistoryMatches(const QString &path);
// The columns of its table, and of its summary per image.
QStringList HistoryHeading();
QStringList SummaryHeading();

// ---- A run, on the command line
// Trace lines left out because the output was not read as fast as it came.
QString TraceLinesLeftOut(int lines);
QString PortLine(const QString &label);                // "Port COM2 (...)"
QString Elapsed(double seconds, quint64 ticks);        // "Elapsed 65.20 s, 6520 ticks"
QString Interrupted();
// One transfer's progress line: "block  7 of 128" and "about 1:05.3 left".
QString BlockOf(int block, int count);
QString TimeLeft(const QString &duration);
// A port's state in the display of several: "power on", "handshake",
// "programming" while it runs; "unavailable", "stopped", or the result word
// once it has ended.
QString StageWord(TransferState state);
QString EndWord(const TransferOutcome &outcome);
// The columns of the table at the end of a run over several ports.
QStringList RunHeading();
// The last line of a run over several ports: how many failed, and which;
// then those of them to which nothing was written ("; nothing was written
// to COM1, COM3 or /dev/ttyUSB2").
QString RunResult(int total, const QStringList &failedPorts, const QStringList &untouchedPorts = {});

// ---- Unit after unit on each port, on the command line
// One unit's result, "COM2: unit 3: Quorvel upgrade OK", or for a failure
// with its cause; the port gone while it waited for a unit, as a line and
// as the cause in a table's cell.
QString UnitResult(const QString &port, int unit, const TransferOutcome &outcome);
QString PortGoneWaiting(const QString &label);
QString GoneWaiting();
// What the run shows of its file first: FileLine() and the ports.
QString FileLineForUnits(const QString &file, quint64 size, const QString &byte, int ports);
// A port's line: its tally and last result ("3 done, 1 failed, last OK"),
// the unit at work ("unit 4 programming"), or why it takes no more ("port
// gone", "stopped").
QString PortTally(int done, int failed, bool lastOk);
QString UnitAtWork(int unit, const QString &stage);
QString PortEndWord(TransferCause cause);
// The table at the end: its columns (units, OK, failed and of those
// untouched), and the last unit's cause in its cell
// ("unit 3: all 128 blocks acknowledged").
QStringList RepeatHeading();
QString LastUnit(int unit, const QString &cause);
// The run's last line, from how many units there were, the failed ones
// ("COM2 unit 3"), those of them that were left untouched, and the ports
// that took no more for want of a port ("COM4: port gone").
QString RepeatResult(int units, const QStringList &failedUnits, const QStringList &untouchedUnits,
                     const QStringList &lostPorts);
QString FailedUnit(const QString &port, int unit);
QString LostPort(const QString &port, TransferCause cause);

// ---- The serial ports there, and where COM1..COM4 lead
// A port for people: a built-in port by its node's name ("built-in serial
// port, ttyS0"), an adapter by what it says of itself ("FT232R USB UART,
// FTDI", or its ids where it names no product), and with its node and
// whether it is the system console.
QString BuiltInPort(const QString &name);
QString AdapterIds(const QString &vendorId, const QString &productId);
QString AdapterMaker(const QString &product, const QString &manufacturer);
QString PortWithNode(const QString &label, const QString &name);
QString PortIsConsole(const QString &description);
// How a port is known from one plugging to the next.
enum class KnownBy {
    SharedSerialSocket, // the socket, as another adapter has its serial number
    Serial,             // its serial number
    Socket,             // the socket it is plugged into
    Node,               // its node
};
QString KnownByText(KnownBy by); // "by its serial number", ...
// Holders of a port: "cat (pid 42)", and one of unknown name.
QString Holder(const QString &program, qint64 pid);
QString UnknownProgram();

// Where a COM leads, beside it: a port set by the variable or the setting,
// there or not; nowhere, for a reason or with nothing plugged in.
QString ComSetByVariable(const QString &port, const QString &variable, bool there);
QString ComSetInSettings(const QString &port, bool there);
QString ComNotKnown(const QString &reason);
QString NothingPluggedIn();
// Where the COM's target comes from, for a listing.
QString SourceVariable(const QString &variable);               // "set by PELAGOR_COM1"
QString SourceSetting(const QString &setting);                 // "set in the settings, Ports/COM1"
QString SourceAdapter(const QString &label, const QString &knownBy, const QString &identity);
QString SourceBuiltIn(const QString &name);
QString KeptFor(const QString &identity);                      // nothing plugged in, kept for it
QString KeptForLabel(const QString &label, const QString &identity);
// A COM in a port's label: "COM2 (/dev/ttyUSB0: FT232R USB UART, FTDI,
// ttyUSB0)", set by hand "COM1 (/tmp/q, set by PELAGOR_COM1)"; in a list,
// "COM1 (FT232R USB UART, FTDI, ttyUSB0)".
QString ComLabelNumbered(const QString &com, const QString &path, const QString &description);
QString ComLabelSet(const QString &com, const QString &path, const QString &source);
QString ComWithDescription(const QString &com, const QString &description);
// Why a transfer cannot use a COM, after its name: it is not one of the
// four, its settings cannot be read, or it leads nowhere now (kept for a
// port that is not plugged in, when keptFor says so), with the COMs that do
// lead somewhere, or with how to make one lead somewhere when none does.
QString NotACom();
QString ComCannotBeLookedUp(const QString &reason);
QString ComLeadsNowhere(const QString &keptFor, const QStringList &others);
QString ComLeadsNowhereAtAll(const QString &keptFor, const QString &variable, const QString &setting);
// A number kept for a port that is not plugged in, beside the COM: "USB
// Serial, not plugged in"; or for a port that a variable or a setting leads
// to by another COM: "USB Serial, which COM1 leads to now". For a listing:
// "kept for USB Serial (by-path:...), which COM1 leads to now".
QString KeptPort(const QString &label, const QString &reachedAs);
QString KeptForReachedAs(const QString &label, const QString &identity, const QString &reachedAs);
// Why a transfer cannot use a COM whose number is kept for a port that
// another COM leads to now.
QString ComReachedElsewhere(const QString &label, const QString &reachedAs);
// One port of an adapter with several: "Dual RS232-HS, FTDI, interface 1".
QString PortOfSeveral(const QString &label, int interface);
// Ports there that have no COM number, as all four are held, a line for
// the Setup dialog, whose button frees the numbers of ports not plugged
// in; ports: their descriptions.
QString WaitingForNumber(const QStringList &ports);
// What forgetting a COM number came to: freed (label: what it was kept
// for), not held, or held by a port that is plugged in (port: its
// description) and kept.
QString NumberForgotten(const QString &com, const QString &label);
QString NumberNotHeld(const QString &com);
QString NumberInUse(const QString &com, const QString &port);
QString NoneUnplugged();
// The COM chosen in the Setup dialog leads elsewhere now than the dialog
// showed (shown: what it showed), after the COM's label; nothing is sent.
// leadsNowhere: it leads to no port at all now.
QString ComChanged(const QString &shown, bool leadsNowhere);

// The lookup's warnings: the numbers cannot be stored; adapters share a
// serial number.
QString NumbersNotKept(const QString &problem);
QString SharedSerial(const QString &serial, const QString &label);
// The store's turn was not had: another program held it, or a stop signal
// came while it did.
QString StoreHeld();
QString TurnGivenUp();
// Why the COM numbers cannot be kept, after the state file's name: it is
// larger than kib KiB, which no file of numbers is, and is left as it is.
QString StateTooLarge(qint64 kib);
// The state folder keeps no locks (reason from the system): the numbers are
// kept all the same, without taking turns with other programs.
QString StoreWithoutLocks(const QString &folder, const QString &reason);
// The settings cannot be read: the file and why.
QString SettingsUnreadable(const QString &path, const QString &reason);

// --list-ports: the headings, the fields of a port, its COM, and each COM's line.
QString SerialPortsHeading();
QString NoPortsFound();
QString ComPortsHeading();
enum class PortField { ById, ByPath, UsbId, Manufacturer, Product, Serial, Com };
QString FieldName(PortField field);
// Why a port has no COM (beside ConsoleNotNumbered()): udev has not
// finished with it, the number it has leads elsewhere (com, set by origin),
// or all four are held, with the way to free one.
QString NoComYet();
QString NumberLeadsElsewhere(const QString &com, const QString &origin);
QString NoComFree();
// The COM that reaches a port: numbered (knownBy) or set (source), held
// for this run only when the numbers cannot be kept.
QString ComNumbered(const QString &com, const QString &knownBy, bool forNow);
QString ComSetAs(const QString &com, const QString &source, bool forNow);
// Where a COM leads: "COM1 -> nothing plugged in"; "COM2 -> /dev/ttyUSB0
// (given to ...)", held for this run only, missing, or another node in
// truth (node; empty when it is that node).
QString ComLeadsTo(const QString &com, const QString &source);
QString ComLeadsToPath(const QString &com, const QString &path, const QString &source, bool forNow, bool missing,
                       const QString &node);

// ---- USB serial adapters with no serial port
QString PortlessHeading(); // "USB serial adapters without a serial port:"
QString UnnamedAdapter();  // "USB serial adapter", where the chip is not known
// "CH340 (1a86:7523, USB Serial) at USB 1-1"
QString PortlessBridge(const QString &name, const QStringList &what, const QString &device);
// Why it has no port: usbfs, no driver, or a driver that made none; and the
// udev rules that may have handed it to another program. A rules file that
// only says who may use the device is never blamed; where no file is known
// to hand it over, each file that names its ids is said with what it does.
QString PortlessReason(const QString &driver, const QList<RulesUse> &rules);

// ---- Line settings and the port itself
QString NoPortGiven();
QString AlreadyOpenHere();
QString UnsupportedSettings(const QString &settings);
QString NoSuchDevice();
QString PermissionDeniedReason(); // "Permission denied"
QString DeviceBusy();
QString NoOneAndAHalfStopBits();
// What became of the driver's low-latency flag, for --trace.
QString LowLatencyNotOffered(const QString &error);
QString LowLatencyAlreadyOn();
QString LowLatencyRefused(const QString &error);
QString LowLatencyOn();
// The same port named twice, or two names for one device.
QString NamedTwice(const QString &name);
QString SameDevice(const QString &first, const QString &second, const QString &node);
// Advice for a well-known taker of ports.
QString ModemManagerAdvice();
QString BrlttyAdvice();

// ---- Keeping the machine awake
QString SleepLockWhy(); // what logind lists as the reason for the lock
QString NoSystemBus(const QString &error);
QString BusPassesNoDescriptors();
QString NoSleepHoldOff(const QString &error);
QString NoSleepLock();
QString SleepHeldOff();
// The system bus (at address) accepted the connection and said nothing, or
// takes no more callers; it is not on a local socket; it hung up at once.
QString BusSilent(const QString &address);
QString NoLocalSystemBus(const QString &address);
QString BusHungUp();

// ---- The wizard
QString WizardTitle();     // "Quorvel Upgrade Wizard"
QString ForgetUnpluggedHelp(); // what the Setup dialog's Forget Unplugged does
// Beside a COM while the first lookup of the ports is under way.
QString LookingForPorts();
QString AboutName();       // "Quorvel Upgrade Wizard V1.0"
QString Copyright();
QString ResultCaption(bool ok); // "Status", "Error"
QString ErrorCaption();         // "Error"
QString CannotOpenDocument(const QString &file, const QString &why);
QString PrintingFailed(const QString &why);
QString PrinterNotStarted();
QString PageNotPrinted();
QString NoDefaultPrinter();
QString NoPdfFolder(const QString &error);
QString PdfNotMade(const QString &folder);
QString OneFileOnly();
QString TryHelp(); // after a usage error
// The instructions page, a line each; address is where the firmware is.
QStringList InstructionsPage(const QString &address);

} // namespace UserText
