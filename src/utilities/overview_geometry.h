// The geometry of the whole-chart overview: the reduced cell (6 pixels wide, its
// height from the pixel aspect), where a grid point or a symbol lands, the figures
// of stitches and stitch pairs at that scale, the grid of every tenth square, and
// how the cursor keys move the overview's origin within the blackboard.
#pragma once

#include <vector>

#include "model/records.h"

namespace zib {

constexpr int OVERVIEW_CELL_WIDTH = 6;
// Grid lines mark every tenth square.
constexpr int OVERVIEW_GRID_STEP = 10;

// The overview's first row and column (square indexes).
struct OverviewOrigin {
    int top = 0;
    int left = 0;
    bool operator==(const OverviewOrigin&) const = default;
};

// The height of a cell for a pixel aspect (height / width x 100): 6 / (aspect /
// 100) rounded, 5 in the 320 x 200 mode (aspect 120) and 4 on EGA (137).
int overviewCellHeight(int aspect);

// The pixel of a grid point: its cell's corner plus 2 pixels per third across
// and a div 3 per third down.
PixelPos overviewPoint(const GridPoint& p, OverviewOrigin origin, int cellHeight);
// Where a symbol's marker is written: one pixel up and left of overviewPoint,
// and `raise` more pixels up (the display's: one on EGA).
PixelPos overviewSymbolPoint(const GridPoint& p, OverviewOrigin origin, int cellHeight, int raise);

// The moves of the cursor keys.
enum class OverviewMove { Up, Down, Left, Right, PageUp, PageDown, PageLeft, PageRight };
// The origin after a move: the arrows step 10 squares while the result stays on
// the board; with Ctrl the step is 40 rows or 50 columns, limited to the board.
OverviewOrigin movedOverview(OverviewOrigin origin, OverviewMove move);

struct PixelSegment {
    PixelPos a, b;
    bool operator==(const PixelSegment&) const = default;
};
struct PixelBox {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const PixelBox&) const = default;
};

// The figure of a stitch pair or a stitch at overview scale: a whole ellipse in a
// box with the pair's two bars, or, for a slanting stitch, the pixels of its
// rotated loop.
struct OverviewFigure {
    bool hasEllipse = false;
    PixelBox ellipse;
    std::vector<PixelSegment> strokes;
    std::vector<PixelPos> loop;
};
OverviewFigure overviewFigure(const SpecialRecord& record, OverviewOrigin origin, int cellHeight);

// The grid lines over the rest of the board from the origin: vertical lines every
// 60 pixels, horizontal ones every 10 cells, from the origin's corner on.
std::vector<PixelSegment> overviewGridLines(OverviewOrigin origin, int cellHeight);

}  // namespace zib
