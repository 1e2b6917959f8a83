#include "serial/portnames.h"

#include "nativeio.h"
#include "usersettings.h"

#include <QSettings>

namespace PortNames {

namespace {

QString EnvName(unsigned index)
{
    return QStringLiteral("PELAGOR_COM%1").arg(index + 1);
}

QString SettingKey(unsigned index)
{
    return QStringLiteral("Ports/COM%1").arg(index + 1);
}

QString DefaultNode(unsigned index)
{
    return QStringLiteral("/dev/ttyS%1").arg(index);
}

} // namespace

QString ComName(unsigned index)
{
    return QStringLiteral("COM%1").arg(static_cast<qulonglong>(index) + 1);
}

QString Resolve(unsigned index)
{
    const QByteArray env = qgetenv(EnvName(index).toLatin1().constData());
    if (!env.isEmpty())
        return NativeIo::DecodeName(env);
    QSettings settings(AppSettings::kOrganisation, AppSettings::kApplication);
    const QString configured = settings.value(SettingKey(index)).toString();
    if (!configured.isEmpty())
        return configured;
    return DefaultNode(index);
}

QString Source(unsigned index)
{
    if (!qgetenv(EnvName(index).toLatin1().constData()).isEmpty())
        return EnvName(index);
    QSettings settings(AppSettings::kOrganisation, AppSettings::kApplication);
    if (!settings.value(SettingKey(index)).toString().isEmpty())
        return QStringLiteral("setting ") + SettingKey(index);
    return QStringLiteral("default");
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
