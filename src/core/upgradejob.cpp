#include "upgradejob.h"

#include "serial/portnames.h"

QString UpgradeJob::PortName() const
{
    return device.isEmpty() ? PortNames::ComName(static_cast<unsigned>(port)) : device;
}

QString UpgradeJob::Label() const
{
    if (!device.isEmpty())
        return device;
    const unsigned index = static_cast<unsigned>(port);
    return QStringLiteral("%1 (%2, %3)")
        .arg(PortNames::ComName(index), PortNames::SystemPath(PortNames::Resolve(index)), PortNames::Source(index));
}
