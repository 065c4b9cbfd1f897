// The start-up load of the settings: menu texts from ZIB.DAT, the settings from
// ZIB.PRM, the data and start directories, and the settled display type.
#pragma once

#include "state/program.h"

namespace zib {

// Fills every settings value, the view origins and screen colours of both boards
// and the menu texts; failures are written to the console.  False when the menu
// texts could not be read: without them no command can be reached, so start-up
// cannot go on (the console then says which file and where it was looked for).
bool loadSettings(Program& program);

// Makes the display type one the adapter supports: an unsupported type falls
// back to VGA, MCGA, EGA in turn (the settings file reads an unknown name as VGA).
void settleDisplayType(Program& program);

}  // namespace zib
