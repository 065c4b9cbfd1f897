// The commands that belong to the menu itself: switching and clearing the
// blackboard, renaming the graph, recomputing the extent, moving the view to the
// design or to an area, switching the drawing mode, and Exit.
#pragma once

#include "core/program.h"
#include "menus/menu_bar.h"

namespace zib {

int switchBlackboardCommand(Program& program, PullDown& pullDown);   // menu 1, item 4
int renameGraphCommand(Program& program, PullDown& pullDown);        // menu 1, item 5
int recomputeExtentCommand(Program& program, PullDown& pullDown);    // menu 1, item 6
int exitCommand(Program& program, PullDown& pullDown);               // menu 1, item 10
int clearBlackboardCommand(Program& program, PullDown& pullDown);    // menu 3, item 4
int viewToDesignCommand(Program& program, PullDown& pullDown);       // menu 4, item 1
int viewToAreaCommand(Program& program, PullDown& pullDown);         // menu 4, item 4
int switchDrawModeCommand(Program& program, PullDown& pullDown);     // menu 8, item 6

// Asks "Are you sure?" and, on "Y", makes the drive and directory current at
// start-up current again; true when the user confirmed.
bool confirmExit(Program& program);

// Writes the item texts that name line styles or symbols for the drawing mode:
// menu 2 items 1 to 4 and menu 8 item 6.
void applyDrawModeTexts(MenuTexts& texts, DrawMode mode);

// Moves the view origin of the active board to (row, col), lowered so that the view
// stays on the board, closes the pull-down and redraws grid, contents and view field.
void moveViewTo(Program& program, PullDown& pullDown, int row, int col);

}  // namespace zib
