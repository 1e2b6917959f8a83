#include "core/serial/comports.h"

#include "core/appsettings.h"
#include "core/nativeio.h"
#include "core/serial/comnumbering.h"
#include "core/serial/comstore.h"
#include "core/serial/portnames.h"
#include "core/usertext.h"

#include <QMap>
#include <QSet>
#include <QSettings>

#include <algorithm>
#include <unistd.h>

namespace {

QString ComVariable(unsigned index)
{
    return QStringLiteral("PELAGOR_") + PortNames::ComName(index);
}

QString ComSetting(unsigned index)
{
    return QStringLiteral("Ports/") + PortNames::ComName(index);
}

bool PathExists(const QString &path)
{
    return ::access(NativeIo::EncodeName(path).constData(), F_OK) == 0;
}

} // namespace

QString ComTarget::Com() const
{
    return PortNames::ComName(index);
}

QString ComTarget::Path() const
{
    return target.isEmpty() ? QString() : PortNames::SystemPath(target);
}

QString ComTarget::Identity() const
{
    if (port)
        return port->Identity();
    return LeadsSomewhere() ? QStringLiteral("path:") + PortNames::Canonical(Path()) : QString();
}

QString ComTarget::Description() const
{
    switch (source) {
    case Source::Adapter:
    case Source::BuiltIn:
        return port ? port->Description() : target;
    case Source::Variable:
    case Source::Setting: {
        const QString text = port ? port->Description() : target;
        return source == Source::Variable ? UserText::ComSetByVariable(text, origin, exists)
                                          : UserText::ComSetInSettings(text, exists);
    }
    case Source::Nothing:
        break;
    }
    if (!unknown.isEmpty())
        return UserText::ComNotKnown(unknown);
    if (origin.isEmpty())
        return UserText::NothingPluggedIn();
    return UserText::KeptPort(keptFor.isEmpty() ? origin : keptFor, reachedAs);
}

QString ComTarget::SourceText() const
{
    switch (source) {
    case Source::Variable:
        return UserText::SourceVariable(origin);
    case Source::Setting:
        return UserText::SourceSetting(origin);
    case Source::Adapter:
        // The identity is made of the adapter's own strings (udev's by-id
        // name, its serial number), and the label is read back from the
        // settings file for a port that is gone.
        return UserText::SourceAdapter(port ? port->Label() : target,
                                       port ? port->IdentityText() : QString(), origin);
    case Source::BuiltIn:
        return UserText::SourceBuiltIn(port ? port->Name() : target);
    case Source::Nothing:
        break;
    }
    if (!unknown.isEmpty())
        return UserText::ComNotKnown(unknown);
    if (origin.isEmpty())
        return UserText::NothingPluggedIn();
    if (!reachedAs.isEmpty())
        return UserText::KeptForReachedAs(keptFor, origin, reachedAs);
    if (keptFor.isEmpty())
        return UserText::KeptFor(origin);
    return UserText::KeptForLabel(keptFor, origin);
}

QString ComTarget::SourceKey() const
{
    switch (source) {
    case Source::Variable: return QStringLiteral("variable");
    case Source::Setting: return QStringLiteral("setting");
    case Source::Adapter: return QStringLiteral("adapter");
    case Source::BuiltIn: return QStringLiteral("built-in");
    case Source::Nothing: break;
    }
    return QStringLiteral("none");
}

int ComMap::ComOf(qsizetype i) const
{
    if (i < 0 || i >= ports.size())
        return -1;
    const QString node = PortNames::Canonical(ports.at(i).device);
    for (const ComTarget &com : coms) {
        if (com.port && PortNames::Canonical(com.port->device) == node)
            return static_cast<int>(com.index);
    }
    return -1;
}

QStringList ComMap::Waiting() const
{
    QStringList waiting;
    for (qsizetype i = 0; i < ports.size(); ++i) {
        const PortListing &port = ports.at(i);
        if (port.complete && !port.console && numbers.value(i, -1) < 0 && ComOf(i) < 0)
            waiting << port.Description();
    }
    return waiting;
}

namespace {

// What the settings say of COM1..COM4: the port each is set to, if any.
struct ComSettings {
    std::array<QString, ComPorts::kCount> configured;
    std::array<bool, ComPorts::kCount> pinned {};
};

ComSettings ReadComSettings(const QSettings &settings)
{
    ComSettings read;
    for (unsigned i = 0; i < ComPorts::kCount; ++i) {
        read.configured[i] = settings.value(ComSetting(i)).toString();
        read.pinned[i] = !read.configured[i].isEmpty();
    }
    return read;
}

// The USB devices there now that share a serial number (clones), said
// once for each serial number while more than one of them is there.
QStringList CloneNotes(const QList<PortListing> &ports)
{
    QMap<QString, QSet<QString>> devices;
    for (const PortListing &port : ports) {
        if (port.complete && port.sharedSerial)
            devices[port.SerialKey()].insert(port.DeviceKey());
    }
    QStringList notes;
    for (const PortListing &port : ports) {
        if (port.complete && port.sharedSerial && devices.take(port.SerialKey()).size() > 1)
            notes << UserText::SharedSerial(port.serialNumber, port.Label());
    }
    return notes;
}

// What a variable or a setting makes the COM lead to; Source::Nothing when
// neither names a port for it.
ComTarget SetTarget(unsigned i, const QList<PortListing> &ports, const ComSettings &set)
{
    ComTarget com;
    com.index = i;
    const QByteArray variable = qgetenv(ComVariable(i).toLatin1().constData());
    if (!variable.isEmpty()) {
        com.source = ComTarget::Source::Variable;
        com.origin = ComVariable(i);
        com.target = NativeIo::DecodeName(variable);
    } else if (set.pinned[i]) {
        com.source = ComTarget::Source::Setting;
        com.origin = ComSetting(i);
        com.target = set.configured[i];
    } else {
        return com;
    }
    com.exists = PathExists(com.Path());
    // A target that is one of the ports there is described as that port.
    const QString node = PortNames::Canonical(com.Path());
    for (const PortListing &port : ports) {
        if (PortNames::Canonical(port.device) == node) {
            com.port = port;
            break;
        }
    }
    return com;
}

// Where the COM leads: what is set for it, else the port its number was
// given to, else nowhere, with what the number is kept for.
ComTarget BuildTarget(ComTarget com, const ComMap &map, int holder, const CComNumbering::Slot &slot)
{
    if (com.source != ComTarget::Source::Nothing)
        return com;
    if (holder >= 0) {
        const PortListing &port = map.ports.at(holder);
        com.source = port.IsAdapter() ? ComTarget::Source::Adapter : ComTarget::Source::BuiltIn;
        com.origin = port.Identity();
        com.target = port.device;
        com.port = port;
        com.exists = true;
        return com;
    }
    com.origin = slot.identity;
    com.keptFor = slot.label;
    return com;
}

// Frees the numbers ask names whose ports are not there (holder: the ports
// that hold them), and says what came of each.
void Forget(ComForgetting &ask, CComNumbering &numbering, const std::array<int, ComPorts::kCount> &holder,
            const QList<PortListing> &ports)
{
    QList<unsigned> coms = ask.coms;
    for (unsigned i = 0; ask.unplugged && i < ComPorts::kCount; ++i) {
        // Not one whose port is there, reached by a variable or a setting.
        const QString &identity = numbering.At(i).identity;
        const bool there = std::any_of(ports.cbegin(), ports.cend(),
                                       [&identity](const PortListing &port) { return port.Identity() == identity; });
        if (!identity.isEmpty() && holder[i] < 0 && !there && !coms.contains(i))
            coms << i;
    }
    if (coms.isEmpty())
        ask.said << UserText::NoneUnplugged();
    for (const unsigned i : std::as_const(coms)) {
        const CComNumbering::Slot &slot = numbering.At(i);
        if (holder[i] >= 0) {
            ask.refused = true;
            ask.said << UserText::NumberInUse(PortNames::ComName(i), ports.at(holder[i]).Description());
        } else if (slot.IsFree()) {
            ask.said << UserText::NumberNotHeld(PortNames::ComName(i));
        } else {
            ask.said << UserText::NumberForgotten(
                PortNames::ComName(i), slot.label.isEmpty() ? slot.identity : slot.label);
            numbering.Forget(i);
        }
    }
}

// One look, in the state file's turn: the numbers read, given, freed where
// the owner asks (forget), and written when they changed.
ComMap Look(const QList<PortListing> &ports, const QString &storePath, ComForgetting *forget)
{
    ComMap map;
    map.ports = ports;
    map.numbers = QList<int>(map.ports.size(), -1);
    // Settings that cannot be read are not opened at all (QSettings would
    // wait for ever on a FIFO): then only a variable says where a COM
    // leads, and nothing is numbered, so that no COM can lead elsewhere
    // than the unreadable settings say.
    const QString unreadable = AppSettings::Unreadable();
    if (!unreadable.isEmpty()) {
        for (unsigned i = 0; i < ComPorts::kCount; ++i) {
            ComTarget com = SetTarget(i, map.ports, ComSettings {});
            if (com.source == ComTarget::Source::Nothing)
                com.unknown = unreadable;
            map.coms << com;
        }
        return map;
    }
    const ComSettings set = ReadComSettings(QSettings(AppSettings::kOrganisation, AppSettings::kApplication));
    for (unsigned i = 0; i < ComPorts::kCount; ++i)
        map.coms << SetTarget(i, map.ports, set);
    // A port that a variable or a setting leads to is reached by that COM
    // alone.
    QList<bool> named(map.ports.size(), false);
    for (qsizetype p = 0; p < map.ports.size(); ++p)
        named[p] = map.ComOf(p) >= 0;

    // Read, number and write in one turn, so that two programs looking at
    // once cannot each write over the other's new numbers.
    CComStore store(storePath);
    store.Open();
    CComNumbering numbering;
    if (store.Existed())
        numbering.Parse(store.Contents());
    const QByteArray before = store.Existed() ? numbering.Serialize() : QByteArray();
    std::array<int, ComPorts::kCount> holder = numbering.Assign(map.ports, set.pinned, named);
    if (forget) {
        Forget(*forget, numbering, holder, map.ports);
        // A port that waited takes a number freed.
        holder = numbering.Assign(map.ports, set.pinned, named);
    }
    // A look that finds what the last one found writes nothing.
    const QByteArray after = numbering.Serialize();
    const bool changed = store.Existed() ? after != before : !(numbering == CComNumbering {});
    if (changed)
        store.Write(after);
    if (!store.Problem().isEmpty()) {
        map.numbersKept = false;
        map.warnings << UserText::NumbersNotKept(store.Problem());
    }
    if (!store.Note().isEmpty())
        map.warnings << store.Note();
    map.warnings << CloneNotes(map.ports);

    for (unsigned i = 0; i < ComPorts::kCount; ++i) {
        if (holder[i] >= 0)
            map.numbers[holder[i]] = static_cast<int>(i);
    }
    for (unsigned i = 0; i < ComPorts::kCount; ++i)
        map.coms[i] = BuildTarget(map.coms.at(i), map, holder[i], numbering.At(i));
    // A number kept for a port that a variable or a setting leads to.
    for (ComTarget &com : map.coms) {
        for (qsizetype p = 0; p < map.ports.size() && com.source == ComTarget::Source::Nothing; ++p) {
            if (named.at(p) && !com.origin.isEmpty() && map.ports.at(p).Identity() == com.origin)
                com.reachedAs = PortNames::ComName(static_cast<unsigned>(map.ComOf(p)));
        }
    }
    return map;
}

} // namespace

namespace ComPorts {

ComMap Resolve()
{
    return Resolve(SerialPorts::Scan(), CComStore::DefaultPath());
}

ComMap Resolve(const QList<PortListing> &ports, const QString &storePath)
{
    return Look(ports, storePath, nullptr);
}

ComMap Forget(ComForgetting &ask)
{
    return Forget(ask, SerialPorts::Scan(), CComStore::DefaultPath());
}

ComMap Forget(ComForgetting &ask, const QList<PortListing> &ports, const QString &storePath)
{
    return Look(ports, storePath, &ask);
}

QString NowhereReason(const ComTarget &com, const QList<ComTarget> &all)
{
    if (com.index >= kCount)
        return UserText::NotACom();
    if (!com.unknown.isEmpty())
        return UserText::ComCannotBeLookedUp(com.unknown);
    if (!com.reachedAs.isEmpty())
        return UserText::ComReachedElsewhere(com.keptFor, com.reachedAs);
    QStringList others;
    for (const ComTarget &other : all) {
        if (other.index != com.index && other.LeadsSomewhere() && other.exists)
            others << UserText::ComWithDescription(other.Com(), other.Description());
    }
    if (others.isEmpty())
        return UserText::ComLeadsNowhereAtAll(com.keptFor, ComVariable(com.index), ComSetting(com.index));
    return UserText::ComLeadsNowhere(com.keptFor, others);
}

} // namespace ComPorts
