#include "core/serial/portwatcher.h"

#include <QSocketNotifier>

#include <cstring>
#include <libudev.h>

CPortWatcher::CPortWatcher(QObject *parent)
    : QObject(parent)
{
    m_udev = udev_new();
    if (!m_udev)
        return;
    // Events from udev itself rather than the kernel's: they come once the
    // rules have run, so the /dev/serial links are there by then.
    m_monitor = udev_monitor_new_from_netlink(m_udev, "udev");
    // USB interfaces too: an adapter that gives no tty (no driver for it,
    // or claimed by another program) is still worth telling about.
    if (!m_monitor || udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "tty", nullptr) < 0
        || udev_monitor_filter_add_match_subsystem_devtype(m_monitor, "usb", "usb_interface") < 0
        || udev_monitor_enable_receiving(m_monitor) < 0) {
        return;
    }
    const int fd = udev_monitor_get_fd(m_monitor);
    if (fd < 0)
        return;
    m_notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &CPortWatcher::Drain);
}

CPortWatcher::~CPortWatcher()
{
    delete m_notifier;
    if (m_monitor)
        udev_monitor_unref(m_monitor);
    if (m_udev)
        udev_unref(m_udev);
}

void CPortWatcher::Drain()
{
    // The socket does not block: take every event waiting, then tell once.
    bool changed = false;
    while (udev_device *device = udev_monitor_receive_device(m_monitor)) {
        const char *action = udev_device_get_action(device);
        if (action && (std::strcmp(action, "add") == 0 || std::strcmp(action, "remove") == 0))
            changed = true;
        udev_device_unref(device);
    }
    if (changed)
        emit portsChanged();
}
