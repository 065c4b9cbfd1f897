// The start-up load of the settings: menu texts from ZIB.DAT, the settings from
// ZIB.PRM, the data and start directories, and the settled display type.
#pragma once

#include "state/program.h"

namespace zib {

// Fills every settings value, the view origins and screen colours of both boards
// and the menu texts; failures are written to the console and start-up goes on.
void loadSettings(Program& program);

// Makes the display type one the adapter supports: anything but "EGA" or "MCGA"
// becomes "VGA"; an unsupported type falls back to VGA, MCGA, EGA in turn.
void settleDisplayType(Program& program);

}  // namespace zib
