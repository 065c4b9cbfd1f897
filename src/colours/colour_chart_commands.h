// The colour chart command (menu 5, item 2): the colour of every line style and
// symbol on the screen, page by page, or the styles and symbols the graph uses
// printed with a sample of each.
#pragma once

#include "screen/command.h"

namespace zib {

DialogResult colourChartCommand(CommandContext& context, int arg);

}  // namespace zib
