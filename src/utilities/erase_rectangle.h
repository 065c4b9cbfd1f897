// Which elements of a board lie inside a marked rectangle and are erased by the
// erase-rectangle command: lines and stitches with both points inside, symbols on
// a crossing strictly inside, deleted grid lines with both crossings inside.
#pragma once

#include <vector>

#include "model/model.h"
#include "model/layout.h"

namespace zib {

// The marked rectangle: its top-left and bottom-right corners as absolute grid
// points with their positions.
struct EraseRectangle {
    GridPoint first;
    GridPoint second;
};

// Whether a point lies inside: its column and row within the corners' and its
// pixel position (by the element's kind) within the corners' snapped positions,
// bounds included.
bool insideEraseRectangle(const GridPoint& p, PixelPos pixel, const EraseRectangle& rect, const ScreenLayout& layout);

bool lineInsideEraseRectangle(const LineRecord& line, const EraseRectangle& rect, const ScreenLayout& layout);
// Kinds 1, 3, 4, 5 and 7 by both points, kind 6 by its crossing strictly inside;
// a record of any other kind is never erased.
bool specialInsideEraseRectangle(const SpecialRecord& record, const EraseRectangle& rect, const ScreenLayout& layout);

// The indices to remove, each list rising, for the model's one-pass removal.
struct EraseList {
    std::vector<int> lines;
    std::vector<int> specials;
};
EraseList elementsToErase(const Blackboard& board, const EraseRectangle& rect, const ScreenLayout& layout);

}  // namespace zib
