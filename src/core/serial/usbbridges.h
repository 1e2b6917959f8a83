#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A udev rules file (of another package, or the administrator's) with a
// rule that names a device's vendor and product ids, and what its rules do
// to such a device: what they set, and where a rule jumps to, what the rules
// from there on may set.
struct RulesUse {
    enum class Kind {
        Starts, // may start a program or a service for it (RUN, SYSTEMD_WANTS)
        Access, // only says who may use it and what it is called (MODE, GROUP, OWNER, TAG, SYMLINK)
        Other,  // sets something else, whose use cannot be told from here (ENV{...}, ATTR{...})
    };
    QString file;
    Kind kind = Kind::Other;
    // Starts: the programs and services, as the rules name them; otherwise
    // the keys set ("MODE", "ENV{BRLTTY_BRAILLE_DRIVER}"), in the file's order.
    QStringList what;
};

// A USB serial adapter that is plugged in but has no serial port: the
// system sees the USB device, and no tty came of it. Known by its ids (the
// bridge chips of FTDI, WCH, Prolific and Silicon Labs) or by its interface
// (CDC ACM's control interface; not a network interface of the same class,
// such as a phone's RNDIS).
struct PortlessBridge {
    QString usb;          // the interface in sysfs, "1-1:1.0"
    int vendorId = -1;
    int productId = -1;
    QString chip;         // "CH340", when the ids are a known chip; empty otherwise
    QString manufacturer; // as the device names itself; empty when it does not
    QString product;
    QString driver;       // bound to the interface; "usbfs" when a program claimed it; empty when none
    // The udev rules files, other than this package's, that name its ids, in
    // the order udev reads them.
    QList<RulesUse> rules;

    // The first of the rules that may hand it to another program; null when
    // none does.
    const RulesUse *Taker() const;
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

// The first of the rules that may hand a device to another program; null
// when none does.
const RulesUse *Taker(const QList<RulesUse> &rules);

// What the rules text does to a device with these ids; nullopt when no rule
// in it names them, as 4-digit ids ("1a86", "7523") or in udev's PRODUCT
// form ("403/6001": no leading zeros).
std::optional<RulesUse> ReadRules(const QByteArray &text, int vendor, int product);

} // namespace UsbBridges
