#pragma once

#include "core/serial/comports.h"
#include "core/serial/serialports.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class QSettings;

// The COM numbers given to the serial ports that have been there, as the
// system that COM names come from keeps them: each port gets a number of
// its own the first time it is seen, the lowest free one, and keeps it,
// also while it is unplugged. Once COM1..COM4 are all held, a port plugged
// in while the holder of a number is away takes the number of the port gone
// longest ago, once that one has been gone for kGraceSecs; a port that was
// there before the holder went (a fifth adapter beside four numbered ones)
// never takes it. A COM set in the setting Ports/COMn is given to no port.
// Ports that udev has not finished with are left out altogether.
class CComNumbering
{
public:
    static constexpr unsigned kCount = ComPorts::kCount;
    // A port away for less than this may just have had its cable reseated.
    static constexpr qint64 kGraceSecs = 30;

    struct Slot {
        QString identity; // PortListing::Identity() of the port holding the number; empty: free
        QString label;    // PortListing::Label() when it was last seen
        QString socket;   // the by-path name it was last seen in; empty: none
        QDateTime away;   // UTC: the look that first found it gone; invalid while it is there

        bool IsFree() const { return identity.isEmpty(); }
        bool operator==(const Slot &) const = default;
    };

    // A port there now that has no number, and since when it has been seen.
    struct Waiting {
        QString identity;
        QDateTime since; // UTC
        bool operator==(const Waiting &) const = default;
    };

    // Gives numbers to the complete ports (present now, in the order that
    // ports first seen together are numbered in) at now. Marks the ports
    // whose serial number another adapter shares (PortListing::sharedSerial),
    // which changes their identity to their socket. pinned: the COMs that a
    // setting names a port for. Returns, for each COM, the index in ports of
    // the port that holds it, or -1.
    std::array<int, kCount> Assign(QList<PortListing> &ports, const std::array<bool, kCount> &pinned,
                                   const QDateTime &now);

    const Slot &At(unsigned com) const { return m_slots.at(com); }
    const QList<Waiting> &Unnumbered() const { return m_waiting; }
    // "usb:vvvv:pppp:<serial>" of the serial numbers that more than one
    // adapter has been seen with.
    const QStringList &SharedSerials() const { return m_shared; }

    // The state as its file keeps it, and back. Parse takes what it can
    // make sense of and leaves out the rest.
    QByteArray Serialize() const;
    void Parse(const QByteArray &text);
    // The numbers as older versions kept them in the settings, under
    // ComNumbers/COMn; read only, to carry them over.
    bool LoadFromSettings(QSettings &settings);

    bool operator==(const CComNumbering &) const = default;

private:
    void TidyUp(const QDateTime &now);
    void MarkClones(QList<PortListing> &ports);

    std::array<Slot, kCount> m_slots;
    QList<Waiting> m_waiting;
    QStringList m_shared;
};
