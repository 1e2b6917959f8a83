#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

struct ComTarget;

// Where a COM led when the owner chose it in a dialog that showed it.
struct ComChoice {
    QString identity;    // ComTarget::Identity(); empty: it led nowhere
    QString description; // ComTarget::Description(), as the dialog showed it
};

// One device's upgrade as a front end asks for it: which port, what to send
// and, for the history, where it came from. The image is shared and read
// only: every device of a run sends from the one buffer the file was loaded
// into.
struct UpgradeJob {
    int port = 0;           // 0 = COM1 .. 3 = COM4, when no device is given
    QString device;         // a device path (or a bare name under /dev) to open instead
    std::uint8_t reg = 0;   // the handshake byte
    std::shared_ptr<const std::uint8_t[]> image; // UpgradeFile::kImageCapacity bytes; null: all zero
    QString file;           // the upgrade file, absolute, for the history
    std::uint64_t fileSize = 0;
    QString sha256;         // of the bytes sent; empty: worked out from the image when needed
    QString fileSha256;     // of the upgrade file as a whole, as sha256sum prints it; empty: not known
    QString unit;           // the unit on this port, as the bench knows it (a label, a serial number); empty: not known
    // The COM was chosen where the owner saw what it led to: if it leads
    // elsewhere now (another adapter, or none), nothing is sent.
    std::optional<ComChoice> chosen;

    // The port as the user named it: "COM2", or the device given.
    QString PortName() const;
    // A COM for people in a failure text, where it leads and why:
    // "COM2 (/dev/ttyUSB0, set by PELAGOR_COM2)", "COM1 (/dev/ttyUSB0:
    // FT232R USB UART, FTDI, ttyUSB0)", or the COM alone when it leads
    // nowhere. Terminal-safe.
    static QString ComLabel(const ComTarget &com);
};
