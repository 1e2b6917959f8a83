#pragma once

#include "sim/simoptions.h"

// Plays options.count devices, each on its own pseudo-terminal, until every
// one has finished, the time is up or a signal stops the run. Prints the
// devices' paths first, one a line, then each session's summary. Returns the
// exit status: 0 when every device's last session was a good exchange.
int RunSim(const SimOptions &options);
