// The full-screen dialog that changes the menu foreground and background colours
// of the active blackboard.
#pragma once

#include "core/program.h"

namespace zib {

// Runs the dialog; the caller redraws the whole screen afterwards.
void editScreenColours(Program& program);

}  // namespace zib
