// The commands of menu 2 that act on every element of one line style (or, in
// symbols mode, one symbol type): replacing it by another, across the graph or
// within a marked rectangle, and deleting it.
#pragma once

#include "screen/command.h"

namespace zib {

// Menu 2, item 1: asks whether to limit the change to a rectangle, then replaces
// style after style as the user clicks an old and a new panel entry, redrawing
// the view after each change, until cancelled.
DialogResult changeStyleCommand(CommandContext& context, int arg);

// Menu 2, item 2: deletes every element of the panel entry clicked and redraws
// the view when anything went.
DialogResult deleteStyleCommand(CommandContext& context, int arg);

}  // namespace zib
