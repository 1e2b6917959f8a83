#pragma once

#include <cstdio>

// The machine's serial ports and where COM1..COM4 point, for --list-ports.
void ListPorts(std::FILE *out);
