#pragma once

#include <QString>

namespace PortNames {

// "COM%u" with the port number, index + 1 (index 0 gives "COM1").
QString ComName(unsigned index);

// Where a COM leads is ComPorts::Resolve() (serial/comports.h).

// The path a port name stands for, as the serial port opens it: a bare name
// (a setting of "ttyS0") is a node under /dev; an absolute path, or one
// that starts with ./ or ../, is taken as it is. Everything that looks at
// the node itself (the listing, the lock, the checks) goes through this.
QString SystemPath(const QString &name);

} // namespace PortNames
