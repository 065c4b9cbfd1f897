// The stand-in for menu commands whose subsystem has not been built yet.
#pragma once

#include "core/program.h"
#include "menus/menu_bar.h"

namespace zib {

// Shows that the command is not available yet; DIALOG_CANCELLED.
int notYetAvailable(Program& program, PullDown& pullDown);

}  // namespace zib
