#pragma once

#include "cli/cliargs.h"

#include <QString>
#include <cstdio>

// --history [N]: the last entries of the upgrade history as a table (as
// JSON Lines with --json). Exit 0; 1 when the history cannot be read.
int PrintHistory(const CliOptions &options, std::FILE *out, std::FILE *err);

// --inspect FILE: loads the file exactly as an upgrade would (pins
// included) and says what would be sent, with plain warnings where it does
// not look like an upgrade file. Exit 0; 3 when the file cannot be opened or
// is refused.
int Inspect(const CliOptions &options, std::FILE *out, std::FILE *err);
