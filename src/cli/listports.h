#pragma once

#include <QJsonArray>
#include <QStringList>
#include <cstdio>

struct ComMap; // core/serial/comports.h

// --list-ports: the ports, each with the COM that reaches it, then where
// COM1..COM4 lead and why.
QStringList ListPortsText(const ComMap &map);
// --list-ports --json: one array, every port ("kind": "port"), then
// every COM ("kind": "com"), then what the lookup warns of ("kind":
// "warning", "text").
QJsonArray ListPortsJson(const ComMap &map);

// Lists the machine's ports on out, as text or as JSON; as text, what the
// lookup warns of goes to err, a "Warning: " line each.
void ListPorts(std::FILE *out, bool json, std::FILE *err = stderr);
