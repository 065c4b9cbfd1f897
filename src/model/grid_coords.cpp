// Grid coordinates: the conversions between grid points and pixels, the nearest
// crossing and grid line under the pointer, point-to-line distance and the region
// map of the screen.  Ratios of whole numbers are rounded exactly (halves to even)
// so that no floating-point residue can move a result by a pixel.
#include "model/grid_coords.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zib {

int roundHalfEven(double v) { return static_cast<int>(std::nearbyint(v)); }

int roundDiv(long num, long den) {
    if (den < 0) {
        num = -num;
        den = -den;
    }
    if (den == 0) return 0;
    // Floor division, then decide by the remainder against half the divisor.
    long q = num / den, r = num % den;
    if (r < 0) {
        r += den;
        --q;
    }
    const long twice = 2 * r;
    if (twice > den || (twice == den && (q % 2 != 0))) ++q;
    return static_cast<int>(q);
}

namespace {

// The thirds of a position, 0, 1, 2 for the positions 1..9.  A position a file
// holds outside 1..9 goes through the same arithmetic (truncating division, so
// position 0 is a third to the left, and 10 and above lie in rows below the
// square): nothing is looked up by it, so any value has a place on the screen.
int horizontalThirdIndex(int s) { return (s - 1) % 3; }
int verticalThirdIndex(int s) { return (s - 1) / 3; }

// The +1 / -1 that pulls the outer thirds towards the square's centre: by the
// position's remainder across, by its top and bottom rows (1..3, 7..9) down.
int horizontalNudge(int s) { return s % 3 == 1 ? 1 : (s % 3 == 0 ? -1 : 0); }
int verticalNudge(int s) { return (s >= 1 && s <= 3) ? 1 : ((s >= 7 && s <= 9) ? -1 : 0); }

int symbolShift(const ScreenLayout& l) { return displayTraits(l.display).symbolShift; }

// The thirds of a square of `size` pixels are laid out alike from both edges:
// the outer two take size / 3 rounded up each, the middle one the rest.  A
// mirror about a grid line or a square's middle so takes each outer third onto
// the other and the middle one onto itself.
int outerThird(int size) { return (size + 2) / 3; }

// Which third (1..3) an offset inside a square of `size` pixels lies in.
int thirdOf(int offset, int size) {
    const int n = outerThird(size);
    if (offset <= n - 1) return 1;
    if (offset >= size - n) return 3;
    return 2;
}

// A snapped offset kept at least one pixel inside its third (`index` 0..2), away
// from the pixels its mirror images could share with a neighbouring third: a
// mirror takes offset o to size - o (about a grid line) or size - 1 - o (about
// a square's middle), and both images then lie in the mirrored third, so every
// snapped position reads back as its point before and after a mirror.  Larger
// squares keep their offsets as they are; an index outside 0..2 (a position a
// file holds outside 1..9) is left alone.
int insideThird(int offset, int index, int size) {
    const int n = outerThird(size);
    int lo = 0, hi = -1;
    switch (index) {
        case 0: lo = 1, hi = n - 1; break;
        case 1: lo = n + 1, hi = size - n - 1; break;
        case 2: lo = size - n + 1, hi = size - 1; break;
        default: break;
    }
    if (lo > hi) return offset;
    return std::clamp(offset, lo, hi);
}

}  // namespace

PixelPos drawingOffsetInSquare(int position, int sqW, int sqH) {
    const int s = position;
    return PixelPos{3 + horizontalThirdIndex(s) * (sqW / 3) + horizontalNudge(s),
                    3 + verticalThirdIndex(s) * (sqH / 3) + verticalNudge(s)};
}

PixelPos snappedOffset(int position, int sqW, int sqH) {
    const int s = position;
    const int h = horizontalThirdIndex(s), v = verticalThirdIndex(s);
    return PixelPos{insideThird(roundDiv(9L + h * sqW, 3) + horizontalNudge(s), h, sqW),
                    insideThird(roundDiv(9L + v * sqH, 3) + verticalNudge(s), v, sqH)};
}

PixelPos drawingOffset(const GridPoint& p, int sqW, int sqH) {
    const PixelPos o = drawingOffsetInSquare(p.position, sqW, sqH);
    return PixelPos{p.col * sqW + o.x, p.row * sqH + o.y};
}

PixelPos pointToScreen(const GridPoint& p, const ScreenLayout& l, ViewOrigin v) {
    const PixelPos o = drawingOffsetInSquare(p.position, l.sqW, l.sqH);
    return PixelPos{(p.col - v.c0) * l.sqW + l.gridLeft + o.x, (p.row - v.r0) * l.sqH + l.gridTop + o.y};
}

PixelPos snappedPosition(const GridPoint& p, const ScreenLayout& l) {
    const PixelPos o = snappedOffset(p.position, l.sqW, l.sqH);
    return PixelPos{p.col * l.sqW + o.x, p.row * l.sqH + o.y};
}

PixelPos squareTopLeft(const GridPoint& p, const ScreenLayout& l, ViewOrigin v) {
    return PixelPos{(p.col - v.c0) * l.sqW + l.gridLeft, (p.row - v.r0) * l.sqH + l.gridTop};
}

PixelPos pointOffset(const GridPoint& p, int sqW, int sqH) { return PixelPos{p.col * sqW, p.row * sqH}; }

PixelPos symbolAnchor(const GridPoint& p, const ScreenLayout& l, ViewOrigin v) {
    const int e = symbolShift(l);
    const long y3 = 3L * ((p.row - v.r0) * l.sqH + l.gridTop) - l.sqH;
    return PixelPos{(p.col - v.c0) * l.sqW + l.gridLeft - 5 + e, roundDiv(y3, 3) + e};
}

PixelPos crossingAnchor(const GridPoint& p, const ScreenLayout& l) {
    const int e = symbolShift(l);
    const long y3 = 3L * p.row * l.sqH - l.sqH;
    return PixelPos{p.col * l.sqW - 3 + e, roundDiv(y3, 3) + e};
}

PointAndPixel offsetToPoint(int dx, int dy, int sqW, int sqH) {
    // Offsets are normally non-negative; a small negative one (a tie mark reaching
    // left of column 0) stays in square 0 by truncating division.
    PointAndPixel r;
    const int col = dx / sqW, row = dy / sqH;
    const int rx = dx % sqW, ry = dy % sqH;
    const int h = thirdOf(rx, sqW), vt = thirdOf(ry, sqH);
    r.point = GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row),
                        static_cast<std::uint8_t>((vt - 1) * 3 + h)};
    const PixelPos o = snappedOffset(r.point.position, sqW, sqH);
    r.pixel = PixelPos{col * sqW + o.x, row * sqH + o.y};
    return r;
}

PointAndPixel pixelToPoint(int x, int y, const ScreenLayout& l) {
    x = std::clamp<int>(x, l.gridLeft, std::max<int>(l.gridLeft, l.gridRight - 1));
    y = std::clamp<int>(y, l.gridTop, std::max<int>(l.gridTop, l.gridBottom - 1));
    PointAndPixel r = offsetToPoint(x - l.gridLeft, y - l.gridTop, l.sqW, l.sqH);
    r.pixel.x += l.gridLeft;
    r.pixel.y += l.gridTop;
    return r;
}

PointAndPixel offsetToCrossing(int dx, int dy, const ScreenLayout& l) {
    PointAndPixel r;
    const int col = roundDiv(dx, l.sqW), row = roundDiv(dy, l.sqH);
    r.point = GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), 9};
    r.pixel = PixelPos{col * l.sqW, row * l.sqH};
    return r;
}

PointAndPixel offsetToCrossingAnchor(int dx, int dy, const ScreenLayout& l) {
    PointAndPixel r;
    const int col = roundDiv(dx, l.sqW), row = roundDiv(dy, l.sqH);
    r.point = GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), 5};
    r.pixel = crossingAnchor(r.point, l);
    return r;
}

PointAndPixel nearestInteriorCrossing(int x, int y, const ScreenLayout& l, int position) {
    x = std::clamp<int>(x, l.gridLeft, std::max<int>(l.gridLeft, l.gridRight - 1));
    y = std::clamp<int>(y, l.gridTop, std::max<int>(l.gridTop, l.gridBottom - 1));
    int col = roundDiv(x - l.gridLeft, l.sqW), row = roundDiv(y - l.gridTop, l.sqH);
    // Never a crossing on the view's border.
    col = std::max(1, std::min(col, l.visibleCols - 1));
    row = std::max(1, std::min(row, l.visibleRows - 1));
    PointAndPixel r;
    r.point = GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row),
                        static_cast<std::uint8_t>(position)};
    const PixelPos a = crossingAnchor(r.point, l);
    r.pixel = PixelPos{a.x + l.gridLeft, a.y + l.gridTop};
    return r;
}

GridLineChoice nearestGridLine(int x, int y, const ScreenLayout& l) {
    const int c = roundDiv(x - l.gridLeft, l.sqW), r = roundDiv(y - l.gridTop, l.sqH);
    // Compare the distances in squares: |dx| / sqW against |dy| / sqH, exactly.
    const long dx = std::labs(static_cast<long>(c) * l.sqW + l.gridLeft - x);
    const long dy = std::labs(static_cast<long>(r) * l.sqH + l.gridTop - y);
    GridLineChoice g;
    if (dx * l.sqH >= dy * l.sqW) {
        g.horizontal = true;
        g.col = 0;
        g.row = r;
    } else {
        g.horizontal = false;
        g.col = c;
        g.row = 0;
    }
    return g;
}

PixelRect squareRectAt(int x, int y, const ScreenLayout& l) {
    PixelRect r;
    r.x1 = ((x - l.gridLeft) / l.sqW) * l.sqW + l.gridLeft;
    r.y1 = ((y - l.gridTop) / l.sqH) * l.sqH + l.gridTop;
    r.x2 = r.x1 + l.sqW;
    r.y2 = r.y1 + l.sqH;
    return r;
}

void distanceToLine(PixelPos p, PixelPos q, PixelPos x, int& out) {
    const double a = q.y - p.y, b = q.x - p.x;
    if (a == 0 && b == 0) return;
    const double num = std::fabs(a * x.x - b * x.y + (b * p.y - a * p.x));
    out = static_cast<int>(num / std::sqrt(a * a + b * b));
}

int regionAt(int x, int y, const ScreenLayout& l, const std::array<int, 9>& titleLengths) {
    const int cw = l.cw;
    if (y <= l.gridTop) {
        // z(i) = round(i * cw - cw / 2): the arrow zones at the right of the menu bar.
        auto z = [cw](int i) { return roundDiv(2L * i * cw - cw, 2); };
        if (x >= z(72) && x < z(74)) return REGION_ARROW_LEFT;
        if (x >= z(74) && x < z(76)) return REGION_ARROW_RIGHT;
        if (x >= z(76) && x < z(78)) return REGION_ARROW_UP;
        if (x >= z(78) && x < z(80)) return REGION_ARROW_DOWN;
        const int col = x >= 0 ? x / cw : -1;
        auto lastColumn = [&](std::size_t k) {
            return MENU_COLUMNS[k + 1] + titleLengths[k] - 1;
        };
        if (col >= lastColumn(8)) return REGION_MENU_BAR;
        if (col < MENU_COLUMNS[1] - 1) return REGION_MENU_BAR;
        for (std::size_t k = 0; k < 9; ++k) {
            if (col < lastColumn(k)) return REGION_MENU_FIRST + static_cast<int>(k);
        }
        return REGION_MENU_BAR;
    }
    if (x >= 2 && x <= l.panelRight) {
        const int eh = l.entryHeight > 0 ? l.entryHeight : 1;
        const int dy = y - l.gridTop;  // > 0 here
        if (dy < 27 * eh) return dy / eh;
        if (y <= l.gridTop + 27 * eh + l.lastBoxHeight) return REGION_DELETE_BOX;
        return REGION_NONE;
    }
    if (y > l.gridBottom || x > l.gridRight) return REGION_NONE;
    return REGION_GRID;
}

}  // namespace zib
