#pragma once

#include <QString>

namespace PortNames {

// "COM%u" with the port number, index + 1 (index 0 gives "COM1").
QString ComName(unsigned index);

// The device node behind a port index: the environment variable
// PELAGOR_COMn if set, else the setting Ports/COMn, else /dev/ttyS<index>
// on Linux (the COM name itself on Windows).
QString Resolve(unsigned index);

// Where Resolve() found its answer, for --list-ports and error details.
QString Source(unsigned index);

} // namespace PortNames
