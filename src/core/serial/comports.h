#pragma once

#include "core/serial/serialports.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Where one of COM1..COM4 leads now, and why.
struct ComTarget {
    enum class Source {
        Variable, // the environment variable PELAGOR_COMn
        Setting,  // the setting Ports/COMn
        Adapter,  // the number given to a USB adapter that is there
        BuiltIn,  // the number given to a built-in port
        Nothing,  // none of these: the COM leads nowhere now
    };

    unsigned index = 0; // 0 = COM1
    Source source = Source::Nothing;
    // Variable: "PELAGOR_COM1"; Setting: "Ports/COM1"; Adapter, BuiltIn: the
    // port's identity (PortListing::Identity()); Nothing: the identity of the
    // unplugged port the number is kept for, or empty.
    QString origin;
    // The name to open, as set (a bare name is a node under /dev) or the
    // port's node; empty when the COM leads nowhere.
    QString target;
    // The port that is there and that target leads to, if it leads to one.
    std::optional<PortListing> port;
    // Nothing: what the port the number is kept for was, when it was last seen.
    QString keptFor;
    // Nothing: the COM that a variable or a setting leads to that port by,
    // when it is there ("COM1"); empty when it is not plugged in.
    QString reachedAs;
    // target is there (a node, a link to one, a pseudo-terminal).
    bool exists = false;
    // Nothing: why it cannot be known where the COM leads (the settings that
    // may set it cannot be read), worded; empty when that is known.
    QString unknown;

    QString Com() const;
    bool LeadsSomewhere() const { return !target.isEmpty(); }
    // What the COM leads to, to tell later whether it still leads there:
    // the port's identity, or the path it names where that is no port
    // there; empty when it leads nowhere.
    QString Identity() const;
    // The target as a path (PortNames::SystemPath), empty when none.
    QString Path() const;
    // For people, beside the COM: "FT232R USB UART, FTDI, ttyUSB0",
    // "built-in serial port, ttyS0", a number kept: "USB Serial, not
    // plugged in", "nothing plugged in", or a target that is set:
    // "/tmp/quorvel, set by PELAGOR_COM1".
    QString Description() const;
    // Where the target comes from, in words, for a listing: "set by
    // PELAGOR_COM1", "given to the adapter ... by its serial number", ...
    QString SourceText() const;
    // A word for the source, for JSON: variable, setting, adapter, built-in, none.
    QString SourceKey() const;
};

// The serial ports there now and where COM1..COM4 lead, from one look.
struct ComMap {
    QList<PortListing> ports;
    QList<ComTarget> coms;  // COM1..COM4, in order
    QList<int> numbers;     // for each port, the COM number given to it (0 = COM1), -1: none
    // Worded: what the one who made the lookup tells the user
    // ("the COM numbers cannot be kept ...").
    QStringList warnings;
    // The numbers given are stored for the next lookups; false: they hold
    // for this run only.
    bool numbersKept = true;

    // The COM that leads to the port at ports[i], numbered or set; -1: none.
    int ComOf(qsizetype i) const;
    // The ports there that wait for a number, as COM1..COM4 are all held,
    // for people: "CP2102, Silicon Labs, ttyUSB4".
    QStringList Waiting() const;
};

// What the owner asks to forget, and what came of it.
struct ComForgetting {
    QList<unsigned> coms;   // the numbers to free (0 = COM1)
    bool unplugged = false; // and every number kept for a port that is not there
    // A line for each number freed or not, worded, terminal-safe.
    QStringList said;
    // A number asked for is held by a port that is plugged in, and stays.
    bool refused = false;
};

namespace ComPorts {

// How many COM numbers there are: COM1..COM4.
inline constexpr unsigned kCount = 4;

// Where COM1..COM4 lead now: the variable PELAGOR_COMn if it is set, else
// the setting Ports/COMn, else the port the COM number was given to, if it
// is there; else nowhere. Looks at the ports there now and gives numbers to
// those that have none yet, which the state file (CComStore) then keeps.
ComMap Resolve();
// The same for ports given, with the numbers kept in the state file at
// storePath (tests, tools).
ComMap Resolve(const QList<PortListing> &ports, const QString &storePath);

// Frees the numbers ask names, in the state file's turn, then looks as
// Resolve() does: a port that waited takes a number freed. A number whose
// port is plugged in is not freed (ask.refused). The state file at
// storePath, with the ports given (tests, tools), or the machine's.
ComMap Forget(ComForgetting &ask);
ComMap Forget(ComForgetting &ask, const QList<PortListing> &ports, const QString &storePath);

// Why a transfer cannot use com, which leads nowhere, with the COMs that do
// lead to a port: "leads to no port now; the COM numbers that
// do: COM1 (...)", or "cannot be looked up: the settings cannot be read
// (...)" when com.unknown says so.
QString NowhereReason(const ComTarget &com, const QList<ComTarget> &all);

} // namespace ComPorts
