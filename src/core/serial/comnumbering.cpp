#include "core/serial/comnumbering.h"

#include <QSettings>

namespace {

QString NumberGroup(std::size_t com)
{
    return QStringLiteral("ComNumbers/COM%1").arg(com + 1);
}

} // namespace

std::array<int, CComNumbering::kCount> CComNumbering::Assign(const QList<PortListing> &ports,
                                                             const std::array<bool, kCount> &pinned,
                                                             const QDateTime &now)
{
    std::array<int, kCount> holder;
    holder.fill(-1);
    // A number a setting names a port for is not the numbering's to give:
    // the port that held it is numbered anew.
    for (std::size_t com = 0; com < kCount; ++com) {
        if (pinned[com])
            m_slots[com] = {};
    }

    // Ports seen before keep their numbers. Two ports that claim one
    // identity (clones that share a serial number) cannot both have it: the
    // second counts as a new port.
    QList<int> fresh;
    for (int p = 0; p < ports.size(); ++p) {
        if (ports.at(p).console) {
            // The kernel's console is no device's port: a number it had is
            // free again.
            for (Slot &slot : m_slots) {
                if (slot.identity == ports.at(p).Identity())
                    slot = {};
            }
            continue;
        }
        const QString identity = ports.at(p).Identity();
        bool kept = false;
        for (std::size_t com = 0; com < kCount && !kept; ++com) {
            if (m_slots[com].identity == identity && holder[com] < 0) {
                holder[com] = p;
                kept = true;
            }
        }
        if (!kept)
            fresh << p;
    }

    for (const int p : fresh) {
        std::size_t chosen = kCount;
        // The lowest free number...
        for (std::size_t com = 0; com < kCount && chosen == kCount; ++com) {
            if (!pinned[com] && m_slots[com].IsFree())
                chosen = com;
        }
        // ...else the number of the absent port seen longest ago (the lower
        // number when two were seen at the same time).
        const bool free = chosen != kCount;
        for (std::size_t com = 0; com < kCount && !free; ++com) {
            if (pinned[com] || holder[com] >= 0)
                continue;
            if (chosen == kCount || m_slots[com].lastSeen < m_slots[chosen].lastSeen)
                chosen = com;
        }
        if (chosen == kCount)
            continue; // all four are there now: this one gets none
        holder[chosen] = p;
        m_slots[chosen] = {ports.at(p).Identity(), {}, {}};
    }

    for (std::size_t com = 0; com < kCount; ++com) {
        if (holder[com] < 0)
            continue;
        m_slots[com].lastSeen = now.toUTC();
        m_slots[com].label = ports.at(holder[com]).Label();
    }
    return holder;
}

void CComNumbering::Load(QSettings &settings)
{
    for (std::size_t com = 0; com < kCount; ++com) {
        settings.beginGroup(NumberGroup(com));
        Slot slot;
        slot.identity = settings.value(QStringLiteral("port")).toString();
        slot.lastSeen = QDateTime::fromString(settings.value(QStringLiteral("lastSeen")).toString(), Qt::ISODate);
        slot.label = settings.value(QStringLiteral("label")).toString();
        settings.endGroup();
        m_slots[com] = slot.identity.isEmpty() ? Slot {} : slot;
    }
}

void CComNumbering::Save(QSettings &settings) const
{
    for (std::size_t com = 0; com < kCount; ++com) {
        const Slot &slot = m_slots[com];
        if (slot.IsFree()) {
            settings.remove(NumberGroup(com));
            continue;
        }
        settings.beginGroup(NumberGroup(com));
        settings.setValue(QStringLiteral("port"), slot.identity);
        settings.setValue(QStringLiteral("lastSeen"), slot.lastSeen.toUTC().toString(Qt::ISODate));
        settings.setValue(QStringLiteral("label"), slot.label);
        settings.endGroup();
    }
}
