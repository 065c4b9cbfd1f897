// Cell size, point positions, figures, grid and moves of the whole-chart overview.
#include "utilities/overview_geometry.h"

#include <algorithm>
#include <utility>

#include "model/grid_coords.h"
#include "model/loop_shape.h"

namespace zib {

namespace {

constexpr int ROW_STEP = 10, COL_STEP = 10;
constexpr int ROW_PAGE = 40, COL_PAGE = 50;

// A stroke `length` pixels long centred on `centre`, across or down.
PixelSegment across(int cx, int y, int length) {
    // The far end is measured from the near one, so an odd length keeps its full size: length 5
    // centred on 10 runs from 8 to 13.
    return {{cx - length / 2, y}, {cx - length / 2 + length, y}};
}
PixelSegment down(int x, int cy, int length) {
    return {{x, cy - length / 2}, {x, cy - length / 2 + length}};
}

}  // namespace

int overviewCellHeight(int aspect) {
    // Without a usable aspect the cell is taken as square, which also keeps zero out of the
    // division.
    if (aspect <= 0) return OVERVIEW_CELL_WIDTH;
    // At least one pixel, since an aspect above 1200 would round to 0 and collapse all rows onto
    // one.
    return std::max(1, roundDiv(OVERVIEW_CELL_WIDTH * 100L, aspect));
}

PixelPos overviewPoint(const GridPoint& p, OverviewOrigin origin, int a) {
    const int s = p.position;
    // Positions 1 to 9 run row by row through the square: the remainder picks the third across,
    // the quotient the third down. Position 6 of column 12, row 3, with origin 0 and a = 5, lands
    // at x = 72 + 4 = 76, y = 1 + 15 = 16.
    return {(p.col - origin.left) * OVERVIEW_CELL_WIDTH + ((s - 1) % 3) * 2,
            (a / 3) * ((s - 1) / 3) + a * (p.row - origin.top)};
}

PixelPos overviewSymbolPoint(const GridPoint& p, OverviewOrigin origin, int a, int raise) {
    const PixelPos q = overviewPoint(p, origin, a);
    return {q.x - 1, q.y - 1 - raise};
}

OverviewOrigin movedOverview(OverviewOrigin o, OverviewMove move) {
    switch (move) {
        case OverviewMove::Up:
            // An arrow step that would pass the edge is dropped whole, so top 5 stays 5, while the
            // page moves below are cut short at 0.
            if (o.top - ROW_STEP >= 0) o.top -= ROW_STEP;
            break;
        case OverviewMove::Down:
            if (o.top < BOARD_ROWS - ROW_STEP) o.top += ROW_STEP;
            break;
        case OverviewMove::Left:
            if (o.left - COL_STEP >= 0) o.left -= COL_STEP;
            break;
        case OverviewMove::Right:
            if (o.left < BOARD_COLS - COL_STEP) o.left += COL_STEP;
            break;
        case OverviewMove::PageUp:
            if (o.top > 0) o.top = std::max(0, o.top - ROW_PAGE);
            break;
        case OverviewMove::PageDown:
            // The page stops with 40 rows left to show; an origin the arrows took further down
            // comes back to that row.
            if (o.top < BOARD_ROWS) o.top = std::min(BOARD_ROWS - ROW_PAGE, o.top + ROW_PAGE);
            break;
        case OverviewMove::PageLeft:
            if (o.left > 0) o.left = std::max(0, o.left - COL_PAGE);
            break;
        case OverviewMove::PageRight:
            if (o.left < BOARD_COLS) o.left = std::min(BOARD_COLS - COL_PAGE, o.left + COL_PAGE);
            break;
    }
    return o;
}

OverviewFigure overviewFigure(const SpecialRecord& record, OverviewOrigin origin, int a) {
    OverviewFigure f;
    SpecialRecord r = record;
    const bool vertical = r.from.col == r.to.col;
    if (r.kind == KIND_STITCH_PAIR) {
        // The points in the order the view's figure takes them.
        if (vertical ? r.from.row > r.to.row : r.from.col > r.to.col) std::swap(r.from, r.to);
        const PixelPos pa = overviewPoint(r.from, origin, a), pb = overviewPoint(r.to, origin, a);
        // The first pair gets the narrowest ellipse and each later one grows by a cell on both
        // sides: an upright pair reaches 2 pixels from its axis for index 1, 8 for index 2.
        const int k = r.pairIndex - 1;
        f.hasEllipse = true;
        if (vertical) {
            f.ellipse = {pa.x - 2 - OVERVIEW_CELL_WIDTH * k, std::min(pa.y, pb.y), pa.x + 2 + OVERVIEW_CELL_WIDTH * k,
                         std::max(pa.y, pb.y)};
            const int mid = (f.ellipse.y1 + f.ellipse.y2) / 2;
            f.strokes = {across(f.ellipse.x1, mid, OVERVIEW_CELL_WIDTH), across(f.ellipse.x2, mid, OVERVIEW_CELL_WIDTH)};
        } else {
            f.ellipse = {std::min(pa.x, pb.x), pa.y - a / 2 - a * k + 1, std::max(pa.x, pb.x), pa.y + a / 2 + a * k - 1};
            const int mid = (f.ellipse.x1 + f.ellipse.x2) / 2;
            f.strokes = {down(mid, f.ellipse.y1, a), down(mid, f.ellipse.y2, a)};
        }
    } else if (r.kind == KIND_STITCH) {
        const PixelPos pa = overviewPoint(r.from, origin, a), pb = overviewPoint(r.to, origin, a);
        // Pixels are compared here, not columns: two points in different thirds of one column
        // still slant and take the loop.
        if (pa.x == pb.x) {
            f.hasEllipse = true;
            f.ellipse = {pa.x - 2, std::min(pa.y, pb.y), pa.x + 2, std::max(pa.y, pb.y)};
        } else {
            f.loop = loopPixels(pa, pb, OVERVIEW_CELL_WIDTH, a);
        }
    }
    // Any other kind comes back as an empty figure.
    return f;
}

std::vector<PixelSegment> overviewGridLines(OverviewOrigin origin, int a) {
    const int width = OVERVIEW_CELL_WIDTH * (BOARD_COLS - origin.left);
    const int height = a * (BOARD_ROWS - origin.top);
    std::vector<PixelSegment> lines;
    const int dx = OVERVIEW_CELL_WIDTH * OVERVIEW_GRID_STEP, dy = a * OVERVIEW_GRID_STEP;
    // Lines are counted from the origin, so they fall on the board's tenth squares while the
    // origin is a multiple of ten. The step test ends the loop when a step is 0.
    for (int x = 0; x <= width && dx > 0; x += dx) lines.push_back({{x, 0}, {x, height}});
    for (int y = 0; y <= height && dy > 0; y += dy) lines.push_back({{0, y}, {width, y}});
    return lines;
}

}  // namespace zib
