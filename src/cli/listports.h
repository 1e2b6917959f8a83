#pragma once

#include <QJsonArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <cstdio>

// One serial port the system offers, with the names udev made for it.
struct PortListing {
    QString device;     // the device node
    QStringList byId;   // links to it under /dev/serial/by-id
    QStringList byPath; // and under /dev/serial/by-path
    int vendorId = -1;  // USB ids; -1 when not a USB device
    int productId = -1;
    QString manufacturer;
    QString product;
    QString serialNumber;
};

// Where one of COM1..COM4 points.
struct ComListing {
    QString com;    // "COM1"
    QString target; // as set: a path, or a bare name taken as one under /dev
    QString node;   // the device node the target leads to, symlinks followed
    QString source; // where the setting came from: "PELAGOR_COM1", "setting Ports/COM1", "default"
    bool exists = false;
};

// The symlinks in dir (udev's /dev/serial/by-id, by-path) by the node each
// leads to, sorted by name.
QMap<QString, QStringList> SerialLinks(const QString &dir);

// The machine's serial ports, from QSerialPortInfo and udev's links.
QList<PortListing> ScanPorts();
// COM1..COM4 as the wizard and -p COMn resolve them.
QList<ComListing> ScanComs();

// --list-ports: the ports, then the COM names.
QStringList ListPortsText(const QList<PortListing> &ports, const QList<ComListing> &coms);
// --list-ports --json: one array, every port ("kind": "port") and then
// every COM name ("kind": "com").
QJsonArray ListPortsJson(const QList<PortListing> &ports, const QList<ComListing> &coms);

// Lists the machine's ports on out, as text or as JSON.
void ListPorts(std::FILE *out, bool json);
