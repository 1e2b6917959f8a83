#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A USB serial adapter that is plugged in but has no serial port: the
// system sees the USB device, and no tty came of it. Known by its ids (the
// bridge chips of FTDI, WCH, Prolific and Silicon Labs) or by its interface
// (CDC ACM).
struct PortlessBridge {
    QString usb;          // the interface in sysfs, "1-1:1.0"
    int vendorId = -1;
    int productId = -1;
    QString chip;         // "CH340", when the ids are a known chip; empty otherwise
    QString manufacturer; // as the device names itself; empty when it does not
    QString product;
    QString driver;       // bound to the interface; "usbfs" when a program claimed it; empty when none
    QString rulesFile;    // a udev rules file of another package that names its ids; empty when none

    // For people: "CH340 (1a86:7523, USB Serial) at USB 1-1".
    QString Description() const;
    // Why it has no serial port, likely, in words.
    QString Reason() const;
};

namespace UsbBridges {

// The udev rules folders, in the order udev lets a file of one name in an
// earlier one hide those in later ones.
QStringList RulesFolders();

// The bridges there now without a serial port, by interface name. rules:
// the folders to look for rules that name their ids in.
QList<PortlessBridge> ScanPortless(const QStringList &rules = RulesFolders());

} // namespace UsbBridges
