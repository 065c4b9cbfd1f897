// The design-area report command: the size of the active blackboard's design in
// inches for the counts 11 to 22, on the screen or on the printer.
#pragma once

#include "screen/command.h"

namespace zib {

// Menu 5, item 5.  An empty board only sounds the bell.
DialogResult designAreaCommand(CommandContext& context, int arg);

// What a command that measures the design does first: false (and the bell) for
// an empty board, else the board's extent recomputed for the screen's squares and
// shown in the size field.
bool measureDesign(Program& program);

}  // namespace zib
