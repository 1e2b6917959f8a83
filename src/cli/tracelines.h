#pragma once

#include <QByteArray>
#include <QStringList>

// --trace: the bytes on the line, a tick at a time.

// Trace lines for bytes sent ('>') or received ('<') on a tick: short
// frames on one line, long ones as offset and 32 bytes a line.
QStringList TraceLines(quint64 tick, char direction, const QByteArray &bytes);
