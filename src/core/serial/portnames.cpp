#include "serial/portnames.h"

namespace PortNames {

QString ComName(unsigned index)
{
    return QStringLiteral("COM%1").arg(static_cast<qulonglong>(index) + 1);
}

QString SystemPath(const QString &name)
{
#ifdef Q_OS_UNIX
    if (!name.contains(QLatin1Char('/')))
        return QStringLiteral("/dev/") + name;
#endif
    return name;
}

} // namespace PortNames
