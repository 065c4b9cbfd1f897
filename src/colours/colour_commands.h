// The colour-table commands of menu 2: adding, changing and deleting colours,
// and assigning a colour to a line style or symbol; with the colour chooser they
// share.  All act on the active blackboard's table.
#pragma once

#include "screen/command.h"

namespace zib {

// The colour chooser: a sorted list of the table's names (with "----- no color
// -----" first when `withNoColour`), in a box whose screen is put back.  Done with
// the chosen table index in `colour` (NO_COLOUR for the no-colour entry);
// Cancelled when the table is empty or nothing was chosen.
DialogResult chooseColour(Program& program, bool withNoColour, int& colour);

// Menu 2, item 5: asks for a new colour's name and its screen colour; asks for a
// whole-screen redraw once the name was taken.
DialogResult addColourCommand(CommandContext& context, int arg);
// Menu 2, item 6: renames a chosen colour and picks its screen colour again.
DialogResult changeColourCommand(CommandContext& context, int arg);
// Menu 2, item 7: deletes chosen colours one after another until cancelled.
DialogResult deleteColoursCommand(CommandContext& context, int arg);
// Menu 2, item 3: assigns a colour (or none) to one line style, or to one symbol
// in symbols mode.
DialogResult styleColourCommand(CommandContext& context, int arg);

}  // namespace zib
