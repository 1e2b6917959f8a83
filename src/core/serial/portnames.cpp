/*
 * Builds COM names and maps port names to device paths, resolved where possible.
 */
#include "core/serial/portnames.h"

#include "core/nativeio.h"

namespace PortNames {

QString ComName(unsigned index)
{
    // Widened before adding, so the largest unsigned index cannot wrap round to COM0.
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

QString Canonical(const QString &name)
{
    const QString path = SystemPath(name);
    const QString node = NativeIo::CanonicalPath(path);
    // Where resolving gives nothing, the unresolved path still serves.
    return node.isEmpty() ? path : node;
}

} // namespace PortNames
