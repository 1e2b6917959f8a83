/*
 * Words a job's port and a COM's lookup for people to read.
 */
#include "core/upgradejob.h"

#include "core/serial/comports.h"
#include "core/serial/portnames.h"
#include "core/usertext.h"

QString UpgradeJob::PortName() const
{
    // A device given wins and port goes unread; without one, port 1 gives "COM2".
    return device.isEmpty() ? PortNames::ComName(static_cast<unsigned>(port)) : device;
}

QString UpgradeJob::ComLabel(const ComTarget &com)
{
    if (!com.LeadsSomewhere())
        return com.Com();
    const QString path = com.Path();
    if (com.source == ComTarget::Source::Variable || com.source == ComTarget::Source::Setting)
        return UserText::ComLabelSet(com.Com(), path, com.SourceText());
    return UserText::ComLabelNumbered(com.Com(), path, com.Description());
}
