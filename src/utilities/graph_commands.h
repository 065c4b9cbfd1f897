// The commands on the whole graph of the active blackboard: mirror it, turn it a
// quarter turn, transfer a copy of it to the other blackboard, and erase what
// lies inside a marked rectangle.
#pragma once

#include "screen/command.h"

namespace zib {

// arg: the axis, MIRROR_TOP_BOTTOM (menu 3, item 1) or MIRROR_LEFT_RIGHT (item 2).
constexpr int MIRROR_TOP_BOTTOM = 0;
constexpr int MIRROR_LEFT_RIGHT = 1;
DialogResult mirrorCommand(CommandContext& context, int axis);
DialogResult rotateCommand(CommandContext& context, int arg);          // menu 3, item 3
DialogResult transferGraphCommand(CommandContext& context, int arg);   // menu 3, item 5
DialogResult eraseRectangleCommand(CommandContext& context, int arg);  // menu 7, item 4

}  // namespace zib
