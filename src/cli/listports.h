#pragma once

#include <QJsonArray>
#include <QStringList>
#include <cstdio>

struct ComMap;         // core/serial/comports.h
struct PortlessBridge; // core/serial/usbbridges.h

// --list-ports: the ports, each with the COM that reaches it, then where
// COM1..COM4 lead and why.
QStringList ListPortsText(const ComMap &map);
// --list-ports --json: one array, every port ("kind": "port") and then
// every COM ("kind": "com"), then a warning event for each of the lookup's
// warnings ("kind": "warning", "event": "warning", "text").
QJsonArray ListPortsJson(const ComMap &map);

// USB serial adapters plugged in with no serial port, each with the likely
// reason; nothing when there are none. Text: a heading and two lines each;
// JSON: one "kind": "portless" object each, to follow the ports and COMs.
QStringList PortlessText(const QList<PortlessBridge> &bridges);
QJsonArray PortlessJson(const QList<PortlessBridge> &bridges);

// "COM ports:" and where each of COM1..COM4 leads and why, a line each.
QStringList ComLines(const ComMap &map);

// Lists the machine's ports on out, as text or as JSON; as text, the
// lookup's warnings go to err, each on a "Warning: " line.
void ListPorts(std::FILE *out, bool json, std::FILE *err = stderr);

struct CliOptions; // cli/cliargs.h

// --forget: frees the COM numbers options names, then says what came of
// each and where COM1..COM4 lead (as --list-ports does with --json). Exit 0;
// 1 when a number stays, its port being plugged in, or the numbers cannot
// be kept.
int ForgetNumbers(const CliOptions &options, std::FILE *out, std::FILE *err);
