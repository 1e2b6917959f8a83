#include "core/serial/comports.h"

#include "core/nativeio.h"
#include "core/serial/comnumbering.h"
#include "core/serial/portnames.h"
#include "core/terminaltext.h"
#include "core/usersettings.h"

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
        QString text = port ? port->Description() : TerminalText::Safe(target);
        text += source == Source::Variable ? QStringLiteral(", set by ") + origin
                                           : QStringLiteral(", set in the settings");
        if (!exists)
            text += QStringLiteral(", not there");
        return text;
    }
    case Source::Nothing:
        break;
    }
    if (!unknown.isEmpty())
        return QStringLiteral("not known: ") + unknown;
    return QStringLiteral("nothing plugged in");
}

QString ComTarget::SourceText() const
{
    switch (source) {
    case Source::Variable:
        return QStringLiteral("set by ") + origin;
    case Source::Setting:
        return QStringLiteral("set in the settings, ") + origin;
    case Source::Adapter:
        // The identity is made of the adapter's own strings (udev's by-id
        // name, its serial number), and the label is read back from the
        // settings file for a port that is gone.
        return QStringLiteral("given to the adapter %1, known %2: %3")
            .arg(port ? port->Label() : TerminalText::Safe(target), port ? port->IdentityText() : QString(),
                 TerminalText::Safe(origin));
    case Source::BuiltIn:
        return QStringLiteral("given to the built-in serial port ") + TerminalText::Safe(port ? port->Name() : target);
    case Source::Nothing:
        break;
    }
    if (!unknown.isEmpty())
        return QStringLiteral("not known: ") + unknown;
    if (origin.isEmpty())
        return QStringLiteral("nothing plugged in");
    if (keptFor.isEmpty())
        return QStringLiteral("nothing plugged in; kept for ") + TerminalText::Safe(origin);
    return QStringLiteral("nothing plugged in; kept for %1 (%2)")
        .arg(TerminalText::Safe(keptFor), TerminalText::Safe(origin));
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

namespace ComPorts {

ComMap Resolve()
{
    ComMap map;
    map.ports = SerialPorts::Scan();

    // Settings that cannot be read are not opened at all (QSettings would
    // wait for ever on a FIFO): then only a variable says where a COM
    // leads, and nothing is numbered.
    const QString unreadable = AppSettings::Unreadable();
    std::optional<QSettings> settings;
    if (unreadable.isEmpty())
        settings.emplace(AppSettings::kOrganisation, AppSettings::kApplication);
    std::array<QString, kCount> configured;
    std::array<bool, CComNumbering::kCount> pinned {};
    for (unsigned i = 0; settings && i < kCount; ++i) {
        configured[i] = settings->value(ComSetting(i)).toString();
        pinned[i] = !configured[i].isEmpty();
    }
    CComNumbering numbering;
    std::array<int, CComNumbering::kCount> holder;
    holder.fill(-1);
    if (settings) {
        numbering.Load(*settings);
        holder = numbering.Assign(map.ports, pinned, QDateTime::currentDateTimeUtc());
        numbering.Save(*settings);
    }
    map.numbers = QList<int>(map.ports.size(), -1);
    for (std::size_t i = 0; i < CComNumbering::kCount; ++i) {
        if (holder[i] >= 0)
            map.numbers[holder[i]] = static_cast<int>(i);
    }

    for (unsigned i = 0; i < kCount; ++i) {
        ComTarget com;
        com.index = i;
        const QByteArray variable = qgetenv(ComVariable(i).toLatin1().constData());
        if (!variable.isEmpty()) {
            com.source = ComTarget::Source::Variable;
            com.origin = ComVariable(i);
            com.target = NativeIo::DecodeName(variable);
        } else if (pinned[i]) {
            com.source = ComTarget::Source::Setting;
            com.origin = ComSetting(i);
            com.target = configured[i];
        } else if (holder[i] >= 0) {
            const PortListing &port = map.ports.at(holder[i]);
            com.source = port.IsAdapter() ? ComTarget::Source::Adapter : ComTarget::Source::BuiltIn;
            com.origin = port.Identity();
            com.target = port.device;
            com.port = port;
            com.exists = true;
        } else {
            com.origin = numbering.m_slots[i].identity;
            com.keptFor = numbering.m_slots[i].label;
            com.unknown = unreadable;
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
        map.coms << com;
    }
    return map;
}

ComTarget Resolve(unsigned index)
{
    if (index >= kCount) {
        ComTarget none;
        none.index = index;
        return none;
    }
    return Resolve().coms.at(index);
}

QString NowhereReason(const ComTarget &com, const QList<ComTarget> &all)
{
    if (com.index >= kCount)
        return QStringLiteral("is not one of COM1 to COM4");
    if (!com.unknown.isEmpty())
        return QStringLiteral("cannot be looked up: ") + com.unknown;
    QString text = QStringLiteral("leads to no port now");
    if (!com.keptFor.isEmpty())
        text += QStringLiteral(" (it is kept for %1, which is not plugged in)").arg(TerminalText::Safe(com.keptFor));
    QStringList others;
    for (const ComTarget &other : all) {
        if (other.index != com.index && other.LeadsSomewhere() && other.exists)
            others << QStringLiteral("%1 (%2)").arg(other.Com(), other.Description());
    }
    if (others.isEmpty())
        return text + QStringLiteral("; no COM number does: plug in a serial adapter, or name a port with %1 "
                                     "or the setting %2")
                          .arg(ComVariable(com.index), ComSetting(com.index));
    return text + QStringLiteral("; the COM numbers that do: ") + others.join(QStringLiteral(", "));
}

} // namespace ComPorts
