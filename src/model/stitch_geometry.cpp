// The tie mark of a stitch, the tie bars of a stitch pair, and the cutting of
// deleted runs out of a grid line, shared by every picture of a chart.
#include "model/stitch_geometry.h"

#include <algorithm>
#include <cmath>

#include "model/grid_coords.h"

namespace zib {

TieMarkF tieMarkAlong(PointF a, PointF b, PointF corner, double sqW, double sqH, TieLength length) {
    const double x0 = corner.x, y0 = corner.y, x1 = x0 + sqW, y1 = y0 + sqH;
    TieMarkF t;
    if (a.x == b.x) {
        t.t1.x = t.t2.x = b.x;
        if (b.y > a.y) {
            t.t1.y = b.y - sqH / 3.0;
            t.t2.y = y1 + sqH / 3.0;
        } else {
            t.t1.y = y0 - sqH / 3.0;
            t.t2.y = b.y + sqH / 3.0;
        }
        return t;
    }
    const double k = (b.y - a.y) / (b.x - a.x);
    const double theta = std::atan(k);
    const double c = std::cos(theta), sn = std::sin(theta);
    const bool right = b.x > a.x;
    // Where the line through `to` leaves its square, on the side away from `from`:
    // through the far vertical edge, or the far horizontal edge if that comes
    // first (a level stitch meets only the vertical one).  Distances count
    // vertical units as sqW / sqH across, so that squares are square.
    auto distance2 = [&](double dx, double dy) { return dx * dx + dy * dy * sqW * sqW / (sqH * sqH); };
    const double ex = right ? x1 : x0;
    double best = distance2(ex - b.x, k * (ex - b.x));
    if (k != 0) {
        const double ey = right ? (k > 0 ? y1 : y0) : (k > 0 ? y0 : y1);
        best = std::min(best, distance2((ey - b.y) / k, ey - b.y));
    }
    double delta = std::sqrt(best);
    if (length == TieLength::WholeDistance) delta = roundHalfEven(delta);
    const double sign = right ? 1.0 : -1.0;
    t.t1 = PointF{b.x - sign * sqW * c / 3.0, b.y - sign * sqH * sn / 3.0};
    t.t2 = PointF{b.x + sign * (delta + sqW / 3.0) * c, b.y + sign * (delta + sqH / 3.0) * sn};
    return t;
}

TieMark tieMark(const SpecialRecord& s, int sqW, int sqH) {
    // Positions are board-wide: the grid origin and the view origin cancel out of
    // the square lookups, so the view does not change which squares are covered.
    // The square of the `to` point comes from its record: dividing a position
    // would put points left of or above the grid's origin in the wrong square.
    const PixelPos a = drawingOffset(s.from, sqW, sqH), b = drawingOffset(s.to, sqW, sqH);
    const TieMarkF t = tieMarkAlong(PointF{double(a.x), double(a.y)}, PointF{double(b.x), double(b.y)},
                                    PointF{double(s.to.col) * sqW, double(s.to.row) * sqH}, sqW, sqH,
                                    TieLength::WholeDistance);
    return TieMark{PixelPos{roundHalfEven(t.t1.x), roundHalfEven(t.t1.y)},
                   PixelPos{roundHalfEven(t.t2.x), roundHalfEven(t.t2.y)}};
}

std::array<std::array<int, 2>, 2> tieMarkSquares(const SpecialRecord& stitch, int sqW, int sqH) {
    const TieMark t = tieMark(stitch, sqW, sqH);
    auto square = [&](PixelPos p) {
        const GridPoint g = offsetToPoint(p.x, p.y, sqW, sqH).point;
        return std::array<int, 2>{g.col, g.row};
    };
    return {square(t.t1), square(t.t2)};
}

std::array<std::array<GridPoint, 2>, 2> stitchPairTieBars(const SpecialRecord& r, int d) {
    auto at = [](int col, int row, int position) {
        return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row),
                         static_cast<std::uint8_t>(position)};
    };
    if (r.from.col == r.to.col) {
        const int row = roundDiv(r.from.row + r.to.row, 2), col = r.from.col;
        return {{{at(col - d, row, 6), at(col - d + 1, row, 4)}, {at(col + d, row, 4), at(col + d - 1, row, 6)}}};
    }
    const int col = roundDiv(r.from.col + r.to.col, 2), row = r.from.row;
    return {{{at(col, row - d, 8), at(col, row - d + 1, 2)}, {at(col, row + d, 2), at(col, row + d - 1, 8)}}};
}

std::vector<GridSpan> gridPieces(int from, int to, std::vector<GridSpan> runs) {
    for (GridSpan& r : runs)
        if (r.from > r.to) std::swap(r.from, r.to);
    std::sort(runs.begin(), runs.end(), [](const GridSpan& a, const GridSpan& b) { return a.from < b.from; });
    std::vector<GridSpan> pieces;
    int start = from;
    for (const GridSpan& r : runs) {
        if (r.from == r.to) continue;  // a run of one crossing takes nothing out
        if (r.to <= start) continue;   // wholly behind what is done (or only touching it)
        if (r.from >= to) break;
        if (r.from > start) pieces.push_back(GridSpan{start, r.from});
        start = r.to;
        if (start >= to) return pieces;
    }
    if (start < to) pieces.push_back(GridSpan{start, to});
    return pieces;
}

namespace {

template <typename OnLine, typename Along>
std::vector<GridSpan> runsWhere(const std::vector<SpecialRecord>& specials, int lastSpecial, OnLine onLine,
                                Along along) {
    std::vector<GridSpan> runs;
    const int last = std::min(lastSpecial, static_cast<int>(specials.size()) - 1);
    for (int i = 0; i <= last; ++i) {
        const SpecialRecord& s = specials[static_cast<std::size_t>(i)];
        if (s.kind == KIND_DELETED_GRID && onLine(s)) runs.push_back(along(s));
    }
    return runs;
}

}  // namespace

std::vector<GridSpan> verticalRuns(const std::vector<SpecialRecord>& specials, int lastSpecial, int col) {
    return runsWhere(
        specials, lastSpecial, [col](const SpecialRecord& s) { return s.from.col == col && s.to.col == col; },
        [](const SpecialRecord& s) { return GridSpan{s.from.row, s.to.row}; });
}

std::vector<GridSpan> horizontalRuns(const std::vector<SpecialRecord>& specials, int lastSpecial, int row) {
    return runsWhere(
        specials, lastSpecial, [row](const SpecialRecord& s) { return s.from.row == row && s.to.row == row; },
        [](const SpecialRecord& s) { return GridSpan{s.from.col, s.to.col}; });
}

}  // namespace zib
