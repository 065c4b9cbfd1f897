// The Exit command, and the question it asks, which closing the window asks too.
#pragma once

#include <string>

#include "screen/command.h"

namespace zib {

// The note that names each blackboard with unsaved changes, with its graph's
// name: "Blackboard 1 (FLOWER) has unsaved changes."; "" when there is none.
std::string unsavedBoardsNote(const Program& program);

// Asks "Are you sure?", with the note of unsaved boards on the message row while
// it asks, and, on "Y", makes the drive and directory current at start-up
// current again; true when the user confirmed.  Exit and a close request of the
// window both ask here.
bool confirmExit(Program& program);

// Menu 1, item 10: ends the run when confirmed; otherwise the highlight moves to
// item 9.
DialogResult exitCommand(CommandContext& context, int arg);

}  // namespace zib
