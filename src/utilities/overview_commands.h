// The whole-chart overview: the active blackboard at a small scale on the fabric
// colour the user picks, every line and stitch in the colour the colour table
// assigns to its style, symbols and French knots as small marks, and a grid of
// every tenth square; the cursor keys move over the board.
#pragma once

#include "screen/command.h"
#include "utilities/overview_geometry.h"

namespace zib {

// Draws the overview of the active blackboard from `origin` on `background`, in
// the current display mode, with cells 6 pixels wide and `cellHeight` high.
void drawOverview(Program& program, OverviewOrigin origin, int background, int cellHeight);

// The move a key makes, or false for a key that moves nothing.
bool overviewMoveForKey(int key, OverviewMove& move);

// Menu 5, item 4: asks for the fabric colour, then shows the overview until the
// user leaves with Escape or a click; the display mode and clipping are put back
// and the whole screen is redrawn.  Cancelling the fabric colour leaves at once.
DialogResult overviewCommand(CommandContext& context, int arg);

}  // namespace zib
