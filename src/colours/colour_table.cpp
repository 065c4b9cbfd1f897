// Resetting a colour table.
#include "colours/colour_table.h"

namespace zib {

void resetColourAssignments(ColourTable& table) {
    table.lastColour = -1;
    for (auto& n : table.colourName) n.clear();
    table.screenColour.fill(15);
    table.styleColour.fill(-1);
    table.symbolColour.fill(-1);
}

}  // namespace zib
