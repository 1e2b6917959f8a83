#pragma once

#include "core/serial/comports.h"
#include "core/serial/serialports.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

// The COM numbers given to the serial ports that have been there: each port
// gets a number of its own the first time it is seen, the lowest free one,
// and keeps it, also while it is unplugged, until the owner frees it
// (Forget()). Once COM1..COM4 are all held, a new port gets none. A COM set
// in the setting Ports/COMn is given to no port, and a port that a variable
// or a setting leads to is given none. Ports that udev has not finished with
// are left out altogether.
class CComNumbering
{
public:
    static constexpr unsigned kCount = ComPorts::kCount;

    struct Slot {
        QString identity; // PortListing::Identity() of the port holding the number; empty: free
        QString label;    // PortListing::Label() when it was last seen
        QString socket;   // the by-path name it was last seen in; empty: none

        bool IsFree() const { return identity.isEmpty(); }
        bool operator==(const Slot &) const = default;
    };

    // Gives numbers to the complete ports (present now, in the order that
    // ports first seen together are numbered in). Marks the ports whose
    // serial number another USB device shares (PortListing::sharedSerial),
    // which changes their identity to their socket. pinned: the COMs that a
    // setting names a port for. named: for each port, true when a variable
    // or a setting leads to it; it keeps a number it holds, but is given
    // none. Returns, for each COM, the index in ports of the port that holds
    // it, or -1.
    std::array<int, kCount> Assign(QList<PortListing> &ports, const std::array<bool, kCount> &pinned,
                                   const QList<bool> &named = {});
    // Frees the number: the next look gives it to a port that has none.
    void Forget(unsigned com) { m_slots.at(com) = {}; }

    const Slot &At(unsigned com) const { return m_slots.at(com); }
    // "usb:vvvv:pppp:<serial>" of the serial numbers that more than one USB
    // device has been seen with.
    const QStringList &SharedSerials() const { return m_shared; }

    // The state as its file keeps it, and back. Parse takes what it can
    // make sense of and leaves out the rest.
    QByteArray Serialize() const;
    void Parse(const QByteArray &text);

    bool operator==(const CComNumbering &) const = default;

private:
    void TidyUp();
    void MarkClones(QList<PortListing> &ports);

    std::array<Slot, kCount> m_slots;
    QStringList m_shared;
};
