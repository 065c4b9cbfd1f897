// The rules on a blackboard's colour table that are not part of a file format.
#pragma once

#include "model/colour_table.h"

namespace zib {

// Empties the table and takes every assignment back (-1).
void resetColourAssignments(ColourTable& table);

}  // namespace zib
