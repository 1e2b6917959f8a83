#pragma once

#include <QObject>

class QSocketNotifier;
struct udev;
struct udev_monitor;

// Tells when a serial port appears or goes (an adapter plugged in or
// pulled), from udev's monitor: its socket is read when the event loop
// finds something on it, so nothing polls. Where there is no udev (a
// container without it), it never tells anything.
class CPortWatcher : public QObject
{
    Q_OBJECT

public:
    explicit CPortWatcher(QObject *parent = nullptr);
    ~CPortWatcher() override;

    CPortWatcher(const CPortWatcher &) = delete;
    CPortWatcher &operator=(const CPortWatcher &) = delete;

signals:
    // A tty device or a USB interface was added or removed; once for all
    // the events that came together. Scan again to see what is there now.
    void portsChanged();

private:
    void Drain();

    udev *m_udev = nullptr;
    udev_monitor *m_monitor = nullptr;
    QSocketNotifier *m_notifier = nullptr;
};
