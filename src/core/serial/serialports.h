#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>

// One serial port that is there now, as the system presents it, with the
// names udev made for it.
struct PortListing {
    QString device;     // the device node, /dev/ttyUSB0
    QStringList byId;   // links to it under /dev/serial/by-id
    QStringList byPath; // and under /dev/serial/by-path
    int vendorId = -1;  // USB ids; -1 when not a USB device
    int productId = -1;
    // As the adapter gave them (udev's ID_VENDOR_ENC and ID_MODEL_ENC,
    // decoded as UTF-8; a byte that is not UTF-8 kept as NativeIo::DecodeName
    // keeps it): raw, for JSON; Label() and Description() are for people.
    QString manufacturer;
    QString product;
    QString serialNumber;
    // The kernel's driver of the port (ftdi_sio, ch341-uart, cdc_acm,
    // serial8250); empty when udev does not say.
    QString driver;
    // The USB device the port belongs to, as sysfs names it ("1-2"), and the
    // number of its interface that the port is: an adapter with several
    // ports (an FT2232H, a CP2108) has a tty on each of its interfaces, all
    // with the device's one serial number. Empty and -1 when not known.
    QString usbDevice;
    int interfaceNumber = -1;
    // Another port of the same USB device is there too.
    bool severalPorts = false;
    // The system console (/proc/consoles): the kernel writes to it and a
    // login may wait on it, so it is given no COM number.
    bool console = false;
    // udev has finished with it: a USB adapter that udev has not given its
    // USB ids yet is not complete, and gets no COM number until it is.
    bool complete = true;
    // Another USB device has been seen with the same USB ids and serial
    // number (clones): the port is known by its socket, not by the serial
    // number.
    bool sharedSerial = false;

    bool operator==(const PortListing &) const = default;

    // A USB adapter; anything else the system reports (a UART on the board,
    // a serial card) counts as built in.
    bool IsAdapter() const { return vendorId >= 0; }
    // A USB vendor or product id as udev and lsusb write it: "0403".
    static QString UsbHex(int id);
    // The node's name without its folder: "ttyUSB0".
    QString Name() const;
    // What stays the same about this port from one plugging to the next,
    // whatever node it gets:
    //   "by-id:<name>"          an adapter with a serial number, by udev's by-id name
    //   "usb:vvvv:pppp:<serial>[:ifNN]" the same where udev made no by-id link
    //   "by-path:<name>"        an adapter without a serial number, or one whose
    //                           serial number is shared, by the socket it is in
    //   "node:<device>"         a built-in port, or an adapter udev gave no link
    QString Identity() const;
    // "usb:vvvv:pppp:<serial>" for an adapter with a serial number; else
    // empty. The same for every port of one adapter, and for its clones.
    QString SerialKey() const;
    // What tells one USB device from another that has the same serial key:
    // the USB device, or the node where that is not known.
    QString DeviceKey() const;
    // The name of udev's by-path link, which names the socket; empty: none.
    QString Socket() const;
    // For people, with the adapter's strings raw (a front end makes them
    // safe to show): "FT232R USB UART, FTDI, ttyUSB0", "built-in serial
    // port, ttyS0".
    QString Description() const;
    // The same without an adapter's node, which the next plugging may change:
    // "FT232R USB UART, FTDI"; one port of several with its interface:
    // "Dual RS232-HS, FTDI, interface 1".
    QString Label() const;
    // How Identity() knows the port, in words: "by its serial number", ...
    QString IdentityText() const;
};

namespace SerialPorts {

// The symlinks in dir (udev's /dev/serial/by-id, by-path) by the node each
// leads to, sorted by name.
QMap<QString, QStringList> Links(const QString &dir);

// The serial ports there now, from QSerialPortInfo (which leaves out the
// ttyS nodes that have no UART behind them) and udev's links. In the order
// that ports first seen together are numbered in: built-in ports first, by
// node, then adapters by the socket they are plugged into (numbers within
// names counted as numbers: ttyS2 before ttyS10).
//
// The port list is read first and udev's links after it. udev makes a
// port's links before it publishes its USB ids, so a port listed with its
// ids has its links by then; one that udev finishes after the list was
// read is listed as not complete (numbered by the next look), never as a
// port without links, which would be known by its node. listed, if given,
// is called between the two (tests: udev finishing a port in between).
QList<PortListing> Scan(const std::function<void()> &listed = {});

// The system consoles' device names ("ttyS0") and numbers ("4:64"), from
// /proc/consoles; the variable PELAGOR_CONSOLES names another file in its
// place, for tests.
QStringList Consoles();
// True when node (a path, symlinks followed) is one of the system consoles.
bool IsConsole(const QString &node);

// False when this user may not read and write the device at path (symlinks
// followed): opening it would be refused, whatever else holds it. True
// when it may, and when path cannot be looked at.
bool MayOpen(const QString &path);

// Sorts ports into that order.
void Order(QList<PortListing> &ports);

} // namespace SerialPorts
