// Which elements of a blackboard lie in a rectangle of the board.  Each command
// that works on the contents of an area or a marked rectangle compares its own
// kind of pixel position of an element's points with the same kind of position
// of the two corners, borders included.
#pragma once

#include "model/grid_coords.h"
#include "model/layout.h"
#include "model/model.h"

namespace zib {

// The command whose rule is asked for.
enum class AreaUse {
    RecallCount,  // counting an area's contents before a recall
    RecallCopy,   // copying them
    Shift,
    Transfer,
    Centre,
    Clipboard,    // cut and copy
};

// Two corners of a rectangle, absolute, as an area or markRectangle holds them.
struct Corners {
    GridPoint first;
    GridPoint second;
};

// True when both points of a line lie in the rectangle.
bool lineInside(const LineRecord& line, const Corners& corners, AreaUse use, const ScreenLayout& layout);

// True when a special record of kind 1, 3, 4, 5 (both points), 6 (its crossing)
// or 7 (both crossings) lies in the rectangle.  A record of any other kind belongs
// to no rectangle.  For the clipboard a stitch pair counts as widened by its pair
// index across the stitch, the room its outer figures take.
bool specialInside(const SpecialRecord& special, const Corners& corners, AreaUse use, const ScreenLayout& layout);

// True when both corners of `inner` lie in `outer`, by their snapped positions
// (the test that lets areas inside a shifted area move with it).
bool cornersInside(const Corners& inner, const Corners& outer, const ScreenLayout& layout);

// The corners' span ordered by the corners' snapped pixels: the first corner is
// the top-left one, the second the bottom-right, each axis taken from whichever
// corner lies further out.  Corners as marked come back unchanged.
Corners orderedCorners(const Corners& corners, const ScreenLayout& layout);

}  // namespace zib
