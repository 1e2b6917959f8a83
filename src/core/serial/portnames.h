#pragma once

#include <QString>

namespace PortNames {

// "COM%u" with the port number, index + 1 (index 0 gives "COM1").
QString ComName(unsigned index);

// Where a COM leads is ComPorts::Resolve() (serial/comports.h).

// The path a port name stands for: a name without a folder (a setting of
// "ttyS0") is a node under /dev; any path with a folder is taken as it is,
// a relative one ("q/dev0") from the working folder. Everything that opens
// or looks at the node itself (the listing, the lock, the checks) goes
// through this.
QString SystemPath(const QString &name);

} // namespace PortNames
