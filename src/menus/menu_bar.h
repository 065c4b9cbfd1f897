// The menu bar of nine pull-down menus: running a pull-down that stays open while
// the user gives one command after another, until it is cancelled or Exit is
// confirmed.  The drawing of the bar and the pull-downs is in screen/menu_drawing.h.
#pragma once

#include "screen/menu_drawing.h"
#include "state/program.h"

namespace zib {

// The exit status an open menu reports to the main loop.
enum class MenuResult { Closed, ExitConfirmed };

// Runs the pull-down of a clicked title (region 257..265), from the press that hit
// it until the user cancels it or confirms Exit.
MenuResult openMenu(Program& program, int regionCode);

}  // namespace zib
