#include "core/upgradejob.h"

#include "core/serial/comports.h"
#include "core/serial/portnames.h"

QString UpgradeJob::PortName() const
{
    return device.isEmpty() ? PortNames::ComName(static_cast<unsigned>(port)) : device;
}

QString UpgradeJob::ComLabel(const ComTarget &com)
{
    if (!com.LeadsSomewhere())
        return com.Com();
    if (com.source == ComTarget::Source::Variable || com.source == ComTarget::Source::Setting)
        return QStringLiteral("%1 (%2, %3)").arg(com.Com(), com.Path(), com.SourceText());
    return QStringLiteral("%1 (%2: %3)").arg(com.Com(), com.Path(), com.Description());
}
