// Undo and redo on the active blackboard (Ctrl+Z and Ctrl+Y in the main loop):
// each puts back one step of the board's history and shows the board as it now is.
#pragma once

#include "screen/command.h"

namespace zib {

// Takes back the newest step of the active board, or beeps when there is none.
DialogResult undoCommand(CommandContext& context, int arg);

// Makes again the step undone last, or beeps when there is none.
DialogResult redoCommand(CommandContext& context, int arg);

}  // namespace zib
