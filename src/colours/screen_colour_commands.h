// The full-screen dialog that changes the menu foreground and background colours
// of the active blackboard.
#pragma once

#include "screen/command.h"

namespace zib {

// Menu 9, item 1: runs the dialog over the whole screen, which is redrawn after it.
DialogResult screenColoursCommand(CommandContext& context, int arg);

}  // namespace zib
