// The drawing mode: lines or symbols, the command that switches it and the menu
// texts that name line styles or symbols for each mode.
#pragma once

#include "files/menu_texts.h"
#include "screen/command.h"

namespace zib {

// Menu 8, item 6: switches between drawing lines and placing symbols.
DialogResult switchDrawModeCommand(CommandContext& context, int arg);

// Writes the item texts that name line styles or symbols for the drawing mode:
// menu 2 items 1 to 4 and menu 8 item 6.
void applyDrawModeTexts(MenuTexts& texts, DrawMode mode);

}  // namespace zib
