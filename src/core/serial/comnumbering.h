#pragma once

#include "core/serial/serialports.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>

class QSettings;

// The COM numbers given to the serial ports that have been there, kept in
// the per-user settings as the system that COM names come from keeps them:
// each port gets a number of its own the first time it is seen, the lowest
// free one, and keeps it, also while it is unplugged. Once COM1..COM4 are
// all held, a new port takes the number of the port seen longest ago among
// those not there now; with all four there, it gets none. A COM set in the
// setting Ports/COMn is given to no port.
class CComNumbering
{
public:
    static constexpr std::size_t kCount = 4;

    struct Slot {
        QString identity;   // PortListing::Identity() of the port holding the number; empty: free
        QDateTime lastSeen; // UTC
        QString label;      // PortListing::Label() when it was last seen

        bool IsFree() const { return identity.isEmpty(); }
        bool operator==(const Slot &) const = default;
    };

    // Gives numbers to ports (present now, in the order that ports first seen
    // together are numbered in) and notes that they were seen at now.
    // pinned: the COMs that a setting names a port for. Returns, for each
    // COM, the index in ports of the port that holds it, or -1.
    std::array<int, kCount> Assign(const QList<PortListing> &ports, const std::array<bool, kCount> &pinned,
                                   const QDateTime &now);

    // The numbers as the settings keep them, under ComNumbers/COMn.
    void Load(QSettings &settings);
    void Save(QSettings &settings) const;

    std::array<Slot, kCount> m_slots;
};
