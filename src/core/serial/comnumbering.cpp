#include "core/serial/comnumbering.h"

#include "core/nativeio.h"

#include <QSettings>
#include <QSet>

namespace {

QString NumberGroup(unsigned com)
{
    return QStringLiteral("ComNumbers/COM%1").arg(com + 1);
}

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

QByteArray StateTime(const QDateTime &when)
{
    return when.isValid() ? when.toUTC().toString(Qt::ISODate).toLatin1() : QByteArray("-");
}

QDateTime ParseStateTime(const QByteArray &text)
{
    QDateTime when = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
    return when.isValid() ? when.toUTC() : QDateTime();
}

// How an identity that names a serial number is written.
bool NamesSerial(const QString &identity)
{
    return identity.startsWith(QLatin1String("by-id:")) || identity.startsWith(QLatin1String("usb:"));
}

} // namespace

void CComNumbering::TidyUp(const QDateTime &now)
{
    // A state edited by hand or left by an older version: a time to come
    // (a clock set back) counts as now, else that number would never be
    // given on; a port held under two numbers keeps the lower one.
    QSet<QString> held;
    for (Slot &slot : m_slots) {
        if (slot.away.isValid() && slot.away > now)
            slot.away = now;
        if (slot.IsFree())
            continue;
        if (held.contains(slot.identity))
            slot = {};
        else
            held.insert(slot.identity);
    }
    QSet<QString> waiting;
    for (qsizetype i = 0; i < m_waiting.size();) {
        Waiting &entry = m_waiting[i];
        if (!entry.since.isValid() || entry.since > now)
            entry.since = now;
        if (entry.identity.isEmpty() || held.contains(entry.identity) || waiting.contains(entry.identity)) {
            m_waiting.removeAt(i);
            continue;
        }
        waiting.insert(entry.identity);
        ++i;
    }
    m_shared.removeDuplicates();
    m_shared.removeAll(QString());
}

void CComNumbering::MarkClones(QList<PortListing> &ports)
{
    // Clones of one adapter often carry one serial number, and udev gives
    // the by-id link it names to the one that came last. Once two are seen
    // with it, neither the link nor the number tells them apart: from then
    // on each is known by its socket, and the number kept for the serial
    // number stays with the socket that its holder was last seen in.
    QMap<QString, int> count;
    for (const PortListing &port : std::as_const(ports)) {
        if (port.complete && !port.SerialKey().isEmpty())
            ++count[port.SerialKey()];
    }
    for (auto it = count.cbegin(); it != count.cend(); ++it) {
        if (it.value() > 1 && !m_shared.contains(it.key()))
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
                                                             const QDateTime &now)
{
    const QDateTime at = now.toUTC();
    std::array<int, kCount> holder;
    holder.fill(-1);
    TidyUp(at);
    MarkClones(ports);
    // A number a setting names a port for is not the numbering's to give:
    // the port that held it is numbered anew.
    for (unsigned com = 0; com < kCount; ++com) {
        if (pinned[com])
            m_slots[com] = {};
    }

    // Ports seen before keep their numbers.
    QList<int> fresh;
    QSet<QString> present;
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
        // Half made: its identity is not known yet, and nothing is kept for it.
        if (!port.complete)
            continue;
        const QString identity = port.Identity();
        present.insert(identity);
        bool kept = false;
        for (unsigned com = 0; com < kCount && !kept; ++com) {
            Slot &slot = m_slots[com];
            if (slot.identity != identity || holder[com] >= 0)
                continue;
            holder[com] = p;
            kept = true;
            slot.away = {};
            slot.label = port.Label();
            slot.socket = port.Socket();
        }
        if (!kept)
            fresh << p;
    }

    const auto since = [this, &at](const QString &identity) {
        for (const Waiting &entry : std::as_const(m_waiting)) {
            if (entry.identity == identity)
                return entry.since;
        }
        return at;
    };
    for (const int p : fresh) {
        const PortListing &port = ports.at(p);
        const QString identity = port.Identity();
        unsigned chosen = kCount;
        // The lowest free number...
        for (unsigned com = 0; com < kCount && chosen == kCount; ++com) {
            if (!pinned[com] && m_slots[com].IsFree() && holder[com] < 0)
                chosen = com;
        }
        // ...else the number of the port gone longest ago (the lower number
        // when two went at once), if this one came while it was away and it
        // has been away long enough not to be a cable being reseated.
        const QDateTime first = since(identity);
        const bool free = chosen != kCount;
        for (unsigned com = 0; com < kCount && !free; ++com) {
            const Slot &slot = m_slots[com];
            if (pinned[com] || holder[com] >= 0 || slot.IsFree() || !slot.away.isValid())
                continue;
            if (first < slot.away || slot.away.secsTo(at) < kGraceSecs)
                continue;
            if (chosen == kCount || slot.away < m_slots[chosen].away)
                chosen = com;
        }
        if (chosen == kCount) {
            // It waits for a number, and its wait is kept.
            bool known = false;
            for (const Waiting &entry : std::as_const(m_waiting))
                known = known || entry.identity == identity;
            if (!known)
                m_waiting << Waiting {identity, at};
            continue;
        }
        holder[chosen] = p;
        m_slots[chosen] = {identity, port.Label(),
                           port.Socket(), {}};
    }

    for (unsigned com = 0; com < kCount; ++com) {
        Slot &slot = m_slots[com];
        if (holder[com] < 0 && !slot.IsFree() && !slot.away.isValid())
            slot.away = at;
    }
    // A port that waited and got a number, or went, waits no more.
    for (qsizetype i = 0; i < m_waiting.size();) {
        const QString &identity = m_waiting.at(i).identity;
        bool numbered = false;
        for (unsigned com = 0; com < kCount; ++com)
            numbered = numbered || (holder[com] >= 0 && m_slots[com].identity == identity);
        if (numbered || !present.contains(identity))
            m_waiting.removeAt(i);
        else
            ++i;
    }
    return holder;
}

QByteArray CComNumbering::Serialize() const
{
    QByteArray out = "# Pelagor's COM numbers, as it keeps them between runs. Written by the program:\n"
                     "# to name a port for a COM, use the setting Ports/COMn instead.\n"
                     "pelagor-com-numbers\t1\n";
    for (unsigned com = 0; com < kCount; ++com) {
        const Slot &slot = m_slots[com];
        if (slot.IsFree())
            continue;
        out += "COM" + QByteArray::number(com + 1) + '\t' + StateField(slot.identity) + '\t' + StateTime(slot.away) + '\t'
            + StateField(slot.socket) + '\t' + StateField(slot.label) + '\n';
    }
    for (const Waiting &entry : m_waiting)
        out += "waiting\t" + StateField(entry.identity) + '\t' + StateTime(entry.since) + '\n';
    for (const QString &key : m_shared)
        out += "shared\t" + StateField(key) + '\n';
    return out;
}

void CComNumbering::Parse(const QByteArray &text)
{
    *this = {};
    for (const QByteArray &raw : text.split('\n')) {
        const QByteArray line = raw.endsWith('\r') ? raw.chopped(1) : raw;
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        const QByteArray &kind = fields.first();
        if (kind.startsWith("COM") && fields.size() >= 2) {
            bool ok = false;
            const unsigned number = kind.mid(3).toUInt(&ok);
            if (!ok || number < 1 || number > kCount)
                continue;
            Slot slot;
            slot.identity = StateUnfield(fields.at(1));
            if (fields.size() > 2)
                slot.away = ParseStateTime(fields.at(2));
            if (fields.size() > 3)
                slot.socket = StateUnfield(fields.at(3));
            if (fields.size() > 4)
                slot.label = StateUnfield(fields.at(4));
            if (!slot.identity.isEmpty() && m_slots[number - 1].IsFree())
                m_slots[number - 1] = slot;
        } else if (kind == "waiting" && fields.size() >= 2) {
            m_waiting << Waiting {StateUnfield(fields.at(1)), fields.size() > 2 ? ParseStateTime(fields.at(2)) : QDateTime()};
        } else if (kind == "shared" && fields.size() >= 2) {
            m_shared << StateUnfield(fields.at(1));
        }
    }
}

bool CComNumbering::LoadFromSettings(QSettings &settings)
{
    bool any = false;
    for (unsigned com = 0; com < kCount; ++com) {
        settings.beginGroup(NumberGroup(com));
        Slot slot;
        slot.identity = settings.value(QStringLiteral("port")).toString();
        slot.label = settings.value(QStringLiteral("label")).toString();
        // When it was last seen is all that older versions kept: it counts
        // as gone from then on until a look finds it there.
        slot.away = ParseStateTime(settings.value(QStringLiteral("lastSeen")).toString().toLatin1());
        if (!slot.away.isValid())
            slot.away = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
        settings.endGroup();
        if (!slot.identity.isEmpty()) {
            m_slots[com] = slot;
            any = true;
        }
    }
    return any;
}
