#include "serial/portnames.h"

#include "nativeio.h"
#include "usersettings.h"

#include <QSettings>

#include <cstdlib>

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
    if (!name.startsWith(QLatin1Char('/')) && !name.startsWith(QLatin1String("./"))
        && !name.startsWith(QLatin1String("../")))
        return QStringLiteral("/dev/") + name;
#endif
    return name;
}

QString Canonical(const QString &name)
{
    const QString path = SystemPath(name);
    // realpath() on the name's own bytes: a name that is not valid UTF-8
    // must lead to its node too.
    char *real = ::realpath(NativeIo::EncodeName(path).constData(), nullptr);
    if (!real)
        return path;
    const QString node = NativeIo::DecodeName(QByteArray(real));
    std::free(real);
    return node;
}

} // namespace PortNames
