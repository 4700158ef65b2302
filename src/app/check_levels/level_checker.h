#pragma once
// --check-levels: every level of the level list checked for bad data, then played by the built-in player under
// fixed seeds, headless; a table of the results. It fails when a level fails a data check or is won under none
// of the seeds.
#include "app/runner.h"

namespace tank::app {

/// Prints the problems and the table; the exit code (0 when every level passed).
int CheckLevels(const Options& options);

}  // namespace tank::app
