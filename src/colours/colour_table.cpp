// Resetting a colour table.
#include "colours/colour_table.h"

namespace zib {

void resetColourAssignments(ColourTable& table) { table = ColourTable{}; }

}  // namespace zib
