#include "core/serial/comports.h"

#include "core/appsettings.h"
#include "core/nativeio.h"
#include "core/serial/comnumbering.h"
#include "core/serial/comstore.h"
#include "core/serial/portnames.h"
#include "core/terminaltext.h"
#include "core/usertext.h"

#include <QSettings>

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

QString ComTarget::Description() const
{
    switch (source) {
    case Source::Adapter:
    case Source::BuiltIn:
        return port ? port->Description() : TerminalText::Safe(target);
    case Source::Variable:
    case Source::Setting: {
        // A path set by hand is shown, never obeyed, by the terminal too.
        const QString text = port ? port->Description() : TerminalText::Safe(target);
        return source == Source::Variable ? UserText::ComSetByVariable(text, origin, exists)
                                          : UserText::ComSetInSettings(text, exists);
    }
    case Source::Nothing:
        break;
    }
    if (!unknown.isEmpty())
        return UserText::ComNotKnown(unknown);
    return UserText::NothingPluggedIn();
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
        return UserText::SourceAdapter(port ? port->Label() : TerminalText::Safe(target),
                                       port ? port->IdentityText() : QString(), TerminalText::Safe(origin));
    case Source::BuiltIn:
        return UserText::SourceBuiltIn(TerminalText::Safe(port ? port->Name() : target));
    case Source::Nothing:
        break;
    }
    if (!unknown.isEmpty())
        return UserText::ComNotKnown(unknown);
    if (origin.isEmpty())
        return UserText::NothingPluggedIn();
    if (keptFor.isEmpty())
        return UserText::KeptFor(TerminalText::Safe(origin));
    return UserText::KeptForLabel(TerminalText::Safe(keptFor), TerminalText::Safe(origin));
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

// The numbers kept so far, read in the store's turn. Where there is no
// state file yet, the numbers that older versions kept in the settings are
// carried over, once: the settings themselves are left as they are (so
// that their comments stay), and their old section is not read again.
CComNumbering ReadNumbers(const CComStore &store, QSettings &settings)
{
    CComNumbering numbering;
    if (store.Existed())
        numbering.Parse(store.Contents());
    else if (store.Problem().isEmpty())
        numbering.LoadFromSettings(settings);
    return numbering;
}

// Adapters there now that share a serial number, said once for each.
QStringList CloneNotes(const QList<PortListing> &ports)
{
    QStringList notes;
    QStringList said;
    for (const PortListing &port : ports) {
        if (!port.complete || !port.sharedSerial || said.contains(port.SerialKey()))
            continue;
        said << port.SerialKey();
        notes << TerminalText::Safe(UserText::SharedSerial(port.serialNumber, port.Label()));
    }
    return notes;
}

ComTarget BuildTarget(unsigned i, const ComMap &map, const ComSettings &set, int holder,
                      const CComNumbering::Slot &slot)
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
    } else if (holder >= 0) {
        const PortListing &port = map.ports.at(holder);
        com.source = port.IsAdapter() ? ComTarget::Source::Adapter : ComTarget::Source::BuiltIn;
        com.origin = port.Identity();
        com.target = port.device;
        com.port = port;
        com.exists = true;
    } else {
        com.origin = slot.identity;
        com.keptFor = slot.label;
    }
    if (com.source == ComTarget::Source::Variable || com.source == ComTarget::Source::Setting) {
        com.exists = PathExists(com.Path());
        // A target that is one of the ports there is described as that port.
        const QString node = PortNames::Canonical(com.Path());
        for (const PortListing &port : map.ports) {
            if (PortNames::Canonical(port.device) == node) {
                com.port = port;
                break;
            }
        }
    }
    return com;
}

} // namespace

namespace ComPorts {

ComMap Resolve()
{
    return Resolve(SerialPorts::Scan(), CComStore::DefaultPath());
}

ComMap Resolve(const QList<PortListing> &ports, const QString &storePath)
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
        for (unsigned i = 0; i < kCount; ++i) {
            ComTarget com = BuildTarget(i, map, ComSettings {}, -1, CComNumbering::Slot {});
            if (com.source == ComTarget::Source::Nothing)
                com.unknown = unreadable;
            map.coms << com;
        }
        return map;
    }
    QSettings settings(AppSettings::kOrganisation, AppSettings::kApplication);
    const ComSettings set = ReadComSettings(settings);

    // Read, number and write in one turn, so that two programs looking at
    // once cannot each write over the other's new numbers.
    CComStore store(storePath);
    store.Open();
    CComNumbering numbering = ReadNumbers(store, settings);
    const QByteArray before = store.Existed() ? numbering.Serialize() : QByteArray();
    const std::array<int, kCount> holder = numbering.Assign(map.ports, set.pinned, QDateTime::currentDateTimeUtc());
    // A look that finds what the last one found writes nothing.
    const QByteArray after = numbering.Serialize();
    const bool changed = store.Existed() ? after != before : !(numbering == CComNumbering {});
    if (changed)
        store.Write(after);
    if (!store.Problem().isEmpty()) {
        map.numbersKept = false;
        map.warnings << TerminalText::Safe(UserText::NumbersNotKept(store.Problem()));
    }
    map.warnings << CloneNotes(map.ports);

    for (unsigned i = 0; i < kCount; ++i) {
        if (holder[i] >= 0)
            map.numbers[holder[i]] = static_cast<int>(i);
    }
    for (unsigned i = 0; i < kCount; ++i)
        map.coms << BuildTarget(i, map, set, holder[i], numbering.At(i));
    return map;
}

QString NowhereReason(const ComTarget &com, const QList<ComTarget> &all)
{
    if (com.index >= kCount)
        return UserText::NotACom();
    if (!com.unknown.isEmpty())
        return UserText::ComCannotBeLookedUp(com.unknown);
    const QString keptFor = TerminalText::Safe(com.keptFor);
    QStringList others;
    for (const ComTarget &other : all) {
        if (other.index != com.index && other.LeadsSomewhere() && other.exists)
            others << UserText::ComWithDescription(other.Com(), other.Description());
    }
    if (others.isEmpty())
        return UserText::ComLeadsNowhereAtAll(keptFor, ComVariable(com.index), ComSetting(com.index));
    return UserText::ComLeadsNowhere(keptFor, others);
}

} // namespace ComPorts
