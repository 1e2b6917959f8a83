#include "core/serial/comnumbering.h"

#include "core/nativeio.h"

#include <QMap>
#include <QSet>

namespace {

// The state file is lines of tab-separated fields; a field keeps any text
// as it is (a label is what the adapter says of itself, byte for byte), with
// %, tab and line breaks written as %25, %09, %0A, %0D.
QByteArray StateField(const QString &text)
{
    QByteArray out;
    for (const char c : NativeIo::EncodeName(text)) {
        switch (c) {
        case '%': out += "%25"; break;
        case '\t': out += "%09"; break;
        case '\n': out += "%0A"; break;
        case '\r': out += "%0D"; break;
        default: out += c;
        }
    }
    return out;
}

QString StateUnfield(const QByteArray &field)
{
    return NativeIo::DecodeName(QByteArray::fromPercentEncoding(field));
}

// How an identity that names a serial number is written.
bool NamesSerial(const QString &identity)
{
    return identity.startsWith(QLatin1String("by-id:")) || identity.startsWith(QLatin1String("usb:"));
}

} // namespace

void CComNumbering::TidyUp()
{
    // A state edited by hand: a port held under two numbers keeps the lower
    // one.
    QSet<QString> held;
    for (Slot &slot : m_slots) {
        if (slot.IsFree())
            continue;
        if (held.contains(slot.identity))
            slot = {};
        else
            held.insert(slot.identity);
    }
    m_shared.removeDuplicates();
    m_shared.removeAll(QString());
}

void CComNumbering::MarkClones(QList<PortListing> &ports)
{
    // Clones of one adapter often carry one serial number, and udev gives
    // the by-id link it names to the one that came last. Once two USB
    // devices are seen with it, neither the link nor the number tells them
    // apart: from then on each port is known by its socket, and the number
    // kept for the serial number stays with the socket that its holder was
    // last seen in. The ports of one adapter with several share its serial
    // number too, so devices are counted, not ports.
    QMap<QString, QSet<QString>> devices;
    for (const PortListing &port : std::as_const(ports)) {
        if (port.complete && !port.SerialKey().isEmpty())
            devices[port.SerialKey()].insert(port.DeviceKey());
    }
    for (auto it = devices.cbegin(); it != devices.cend(); ++it) {
        if (it.value().size() > 1 && !m_shared.contains(it.key()))
            m_shared << it.key();
    }
    for (PortListing &port : ports) {
        if (!m_shared.contains(port.SerialKey()))
            continue;
        // What the port was known as before the serial number was found
        // shared: its by-id link, or the serial number alone where udev made
        // no link.
        const QString before = port.Identity();
        port.sharedSerial = true;
        for (Slot &slot : m_slots) {
            const bool heldBySerial = (NamesSerial(slot.identity) && slot.identity == before)
                || slot.identity == port.SerialKey();
            if (heldBySerial && !slot.socket.isEmpty())
                slot.identity = QStringLiteral("by-path:") + slot.socket;
        }
    }
}

std::array<int, CComNumbering::kCount> CComNumbering::Assign(QList<PortListing> &ports,
                                                             const std::array<bool, kCount> &pinned,
                                                             const QList<bool> &named)
{
    std::array<int, kCount> holder;
    holder.fill(-1);
    TidyUp();
    MarkClones(ports);
    // A number a setting names a port for is not the numbering's to give:
    // the port that held it is numbered anew.
    for (unsigned com = 0; com < kCount; ++com) {
        if (pinned[com])
            m_slots[com] = {};
    }

    // Ports seen before keep their numbers.
    QList<int> fresh;
    for (int p = 0; p < ports.size(); ++p) {
        const PortListing &port = ports.at(p);
        if (port.console) {
            // The kernel's console is no device's port: a number it had is
            // free again.
            for (Slot &slot : m_slots) {
                if (slot.identity == port.Identity())
                    slot = {};
            }
            continue;
        }
        // Half made: its identity is not known yet, and nothing is kept for
        // it. Named by a variable or a setting: that COM leads to it, and no
        // other may.
        if (!port.complete || named.value(p))
            continue;
        bool kept = false;
        for (unsigned com = 0; com < kCount && !kept; ++com) {
            Slot &slot = m_slots[com];
            if (slot.identity != port.Identity() || holder[com] >= 0)
                continue;
            holder[com] = p;
            kept = true;
            slot.label = port.Label();
            slot.socket = port.Socket();
        }
        if (!kept)
            fresh << p;
    }

    // New ports take the lowest free numbers; when none is free, they wait.
    unsigned com = 0;
    for (const int p : std::as_const(fresh)) {
        while (com < kCount && (pinned[com] || !m_slots[com].IsFree()))
            ++com;
        if (com == kCount)
            break;
        const PortListing &port = ports.at(p);
        holder[com] = p;
        m_slots[com] = {port.Identity(), port.Label(), port.Socket()};
    }
    return holder;
}

QByteArray CComNumbering::Serialize() const
{
    QByteArray out = "# Pelagor's COM numbers, as it keeps them between runs. Written by the program:\n"
                     "# to name a port for a COM, use the setting Ports/COMn instead.\n"
                     "pelagor-com-numbers\t2\n";
    for (unsigned com = 0; com < kCount; ++com) {
        const Slot &slot = m_slots[com];
        if (slot.IsFree())
            continue;
        out += "COM" + QByteArray::number(com + 1) + '\t' + StateField(slot.identity) + '\t'
            + StateField(slot.socket) + '\t' + StateField(slot.label) + '\n';
    }
    for (const QString &key : m_shared)
        out += "shared\t" + StateField(key) + '\n';
    return out;
}

void CComNumbering::Parse(const QByteArray &text)
{
    *this = {};
    // Version 1 (an earlier release's) kept when each port was last seen
    // after its identity; the fields after it are the same.
    int skipped = 0;
    for (const QByteArray &raw : text.split('\n')) {
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        const QByteArray &kind = fields.first();
        if (kind == "pelagor-com-numbers" && fields.size() >= 2) {
            skipped = fields.at(1) == "1" ? 1 : 0;
        } else if (kind.startsWith("COM") && fields.size() >= 2) {
            bool ok = false;
            const unsigned number = kind.mid(3).toUInt(&ok);
            if (!ok || number < 1 || number > kCount)
                continue;
            Slot slot;
            slot.identity = StateUnfield(fields.at(1));
            if (fields.size() > 2 + skipped)
                slot.socket = StateUnfield(fields.at(2 + skipped));
            if (fields.size() > 3 + skipped)
                slot.label = StateUnfield(fields.at(3 + skipped));
            if (!slot.identity.isEmpty() && m_slots[number - 1].IsFree())
                m_slots[number - 1] = slot;
        } else if (kind == "shared" && fields.size() >= 2) {
            m_shared << StateUnfield(fields.at(1));
        }
    }
}
