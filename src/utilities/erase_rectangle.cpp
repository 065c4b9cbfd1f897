// The membership rules of the erase-rectangle command.
#include "utilities/erase_rectangle.h"

#include "model/grid_coords.h"

namespace zib {

// Decides which elements a marked rectangle takes, by testing points and then gathering the
// indices of the elements that pass. A point must pass twice: by column and row, then by pixel
// position against the snapped corners, since a point in a border square can still lie outside the
// corner's position. The first corner must be the top-left one, or nothing passes.
bool insideEraseRectangle(const GridPoint& p, PixelPos pixel, const EraseRectangle& rect, const ScreenLayout& layout) {
    if (p.col < rect.first.col || p.col > rect.second.col) return false;
    if (p.row < rect.first.row || p.row > rect.second.row) return false;
    const PixelPos p1 = snappedPosition(rect.first, layout), p2 = snappedPosition(rect.second, layout);
    return pixel.x >= p1.x && pixel.x <= p2.x && pixel.y >= p1.y && pixel.y <= p2.y;
}

namespace {

bool snappedInside(const GridPoint& p, const EraseRectangle& rect, const ScreenLayout& layout) {
    return insideEraseRectangle(p, snappedPosition(p, layout), rect, layout);
}

// The point's pixel comes from pointOffset here and not from snapping, while the corners are still
// snapped.
bool crossingInside(const GridPoint& p, const EraseRectangle& rect, const ScreenLayout& layout) {
    return insideEraseRectangle(p, pointOffset(p, layout.sqW, layout.sqH), rect, layout);
}

}  // namespace

bool lineInsideEraseRectangle(const LineRecord& line, const EraseRectangle& rect, const ScreenLayout& layout) {
    return snappedInside(line.from, rect, layout) && snappedInside(line.to, rect, layout);
}

bool specialInsideEraseRectangle(const SpecialRecord& r, const EraseRectangle& rect, const ScreenLayout& layout) {
    // Elements with two points need both inside, so one that crosses the border stays whole.
    switch (r.kind) {
        case KIND_STITCH_PAIR:
        case KIND_STITCH:
        case KIND_FRENCH_KNOT:
        case KIND_PICOT: return snappedInside(r.from, rect, layout) && snappedInside(r.to, rect, layout);
        case KIND_DELETED_GRID: return crossingInside(r.from, rect, layout) && crossingInside(r.to, rect, layout);
        // Only the cell counts here, not the pixel: with corner columns 3 and 7, symbols in
        // columns 4 to 7 are taken.
        case KIND_SYMBOL:
            // A symbol on the rectangle's border crossings stays: only the
            // crossings strictly inside are erased.
            return r.at().col >= rect.first.col + 1 && r.at().col <= rect.second.col &&
                   r.at().row >= rect.first.row + 1 && r.at().row <= rect.second.row;
        default: return false;
    }
}

// Nothing is removed during the scan, so the indices stay valid and come out rising. The last
// indices are inclusive, and a board whose last index is -1 adds nothing to that list.
EraseList elementsToErase(const Blackboard& board, const EraseRectangle& rect, const ScreenLayout& layout) {
    EraseList out;
    for (int i = 0; i <= board.lastLine; ++i)
        if (lineInsideEraseRectangle(board.lines[static_cast<std::size_t>(i)], rect, layout)) out.lines.push_back(i);
    for (int i = 0; i <= board.lastSpecial; ++i)
        if (specialInsideEraseRectangle(board.specials[static_cast<std::size_t>(i)], rect, layout))
            out.specials.push_back(i);
    return out;
}

}  // namespace zib
