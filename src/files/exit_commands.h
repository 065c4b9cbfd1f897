// The Exit command, and the question it asks, which closing the window asks too.
#pragma once

#include "screen/command.h"

namespace zib {

// Asks "Are you sure?" and, on "Y", makes the drive and directory current at
// start-up current again; true when the user confirmed.
bool confirmExit(Program& program);

// Menu 1, item 10: ends the run when confirmed; otherwise the highlight moves to
// item 9.
DialogResult exitCommand(CommandContext& context, int arg);

}  // namespace zib
