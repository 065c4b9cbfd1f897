// The commands of the View menu that move the view of the active blackboard: to
// the design, to a typed row and column, and to a clicked square.
#pragma once

#include "screen/command.h"

namespace zib {

// Menu 4, item 1: the design's top-left square becomes the view's (as far as the
// view stays on the board); nothing happens on an empty board.
DialogResult viewToDesignCommand(CommandContext& context, int arg);
// Menu 4, item 2: moves the view to a typed row and column and redraws it.
DialogResult viewByRowColCommand(CommandContext& context, int arg);
// Menu 4, item 3: moves the view so that a clicked square is top-left, and
// redraws it.
DialogResult viewByClickCommand(CommandContext& context, int arg);

// Closes the pull-down, moves the view origin of the active board to (row, col),
// lowered so that the view stays on the board, and redraws grid, contents and the
// view field.
void moveViewTo(CommandContext& context, int row, int col);

}  // namespace zib
