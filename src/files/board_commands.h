// The commands on a whole blackboard: switching to the other one, renaming its
// graph, recomputing its size and clearing it.
#pragma once

#include "screen/command.h"

namespace zib {

DialogResult switchBlackboardCommand(CommandContext& context, int arg);  // menu 1, item 4
DialogResult renameGraphCommand(CommandContext& context, int arg);       // menu 1, item 5
DialogResult recomputeSizeCommand(CommandContext& context, int arg);     // menu 1, item 6
DialogResult clearBlackboardCommand(CommandContext& context, int arg);   // menu 3, item 4

}  // namespace zib
