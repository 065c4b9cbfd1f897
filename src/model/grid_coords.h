// Grid coordinates: pure arithmetic from grid points to pixels and back, nearest
// crossings and grid lines, the distance of a point from a line, and the region
// map of the screen.  Pointer conversions return view-relative points; callers add
// the view origin.
#pragma once

#include <array>
#include <string>

#include "model/model.h"
#include "model/layout.h"

namespace zib {

// Region codes of regionAt.
constexpr int REGION_GRID = -1;
constexpr int REGION_DELETE_BOX = 27;
constexpr int REGION_MENU_BAR = 256;
constexpr int REGION_MENU_FIRST = 257;  // 257..265: titles 1..9
constexpr int REGION_ARROW_LEFT = 995;
constexpr int REGION_ARROW_RIGHT = 996;
constexpr int REGION_ARROW_UP = 997;
constexpr int REGION_ARROW_DOWN = 998;
constexpr int REGION_NONE = 999;

// A panel entry: a line style or symbol type (0..26) or the Delete box (27).  The
// scroll arrows' codes are screen regions, never entries.
constexpr bool isPanelEntry(int region) { return region >= 0 && region <= REGION_DELETE_BOX; }
constexpr bool isScrollArrow(int region) { return region >= REGION_ARROW_LEFT && region <= REGION_ARROW_DOWN; }

// Text column (1-based) at which menu title k (1..9) starts, which is also the
// first column of its pull-down's items (index 0 unused).
constexpr std::array<int, 10> MENU_COLUMNS = {0, 2, 8, 15, 21, 27, 34, 45, 51, 60};

// Round to nearest, halves to even.
int roundHalfEven(double v);
// num / den rounded to nearest with halves to even, exactly (den > 0).
int roundDiv(long num, long den);

// A view origin: first visible row and column.
struct ViewOrigin {
    int r0 = 0;
    int c0 = 0;
};

// Offsets of a sub-position inside a square.
PixelPos drawingOffsetInSquare(int position, int sqW, int sqH);  // xo, yo of pointToScreen
PixelPos snappedOffset(int position, int sqW, int sqH);          // xs, ys of snappedPosition
// Board-wide drawing position: col * sqW + xo, row * sqH + yo.
PixelPos drawingOffset(const GridPoint& p, int sqW, int sqH);

// Drawing position on the screen of an absolute point.
PixelPos pointToScreen(const GridPoint& p, const ScreenLayout& l, ViewOrigin v);
// Snapped position of a view-relative point, relative to the grid origin.
PixelPos snappedPosition(const GridPoint& viewRelative, const ScreenLayout& l);
PixelPos squareTopLeft(const GridPoint& p, const ScreenLayout& l, ViewOrigin v);
PixelPos pointOffset(const GridPoint& p, int sqW, int sqH);
PixelPos symbolAnchor(const GridPoint& p, const ScreenLayout& l, ViewOrigin v);
PixelPos crossingAnchor(const GridPoint& p, const ScreenLayout& l);

struct PointAndPixel {
    GridPoint point;  // view-relative (or offset-relative) point
    PixelPos pixel;   // its snapped pixel
};

PointAndPixel pixelToPoint(int x, int y, const ScreenLayout& l);
PointAndPixel offsetToPoint(int dx, int dy, int sqW, int sqH);
PointAndPixel offsetToCrossing(int dx, int dy, const ScreenLayout& l);
PointAndPixel offsetToCrossingAnchor(int dx, int dy, const ScreenLayout& l);
// `position` is the sub-position to leave in the result (it is not changed).
PointAndPixel nearestInteriorCrossing(int x, int y, const ScreenLayout& l, int position = 5);

struct GridLineChoice {
    int col = 0;  // (c, 0) for a vertical line
    int row = 0;  // (0, r) for a horizontal line
    bool horizontal = true;
};
GridLineChoice nearestGridLine(int x, int y, const ScreenLayout& l);

struct PixelRect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const PixelRect&) const = default;
};
PixelRect squareRectAt(int x, int y, const ScreenLayout& l);

// Distance of x from the line through p and q, truncated; `out` is left alone when p == q.
void distanceToLine(PixelPos p, PixelPos q, PixelPos x, int& out);

// The region map.  `titleLengths` are the lengths of the nine menu titles.
int regionAt(int x, int y, const ScreenLayout& l, const std::array<int, 9>& titleLengths);

}  // namespace zib
