// The geometry of an exported chart: frame, grid point positions, stroke widths and
// dashes, and the stitch figures.
#include "export/chart_geometry.h"

#include <algorithm>
#include <cmath>

namespace zib {

namespace {

// Fractions of a square at which the three thirds of a square's positions lie.
constexpr double QUARTERS[3] = {0.25, 0.5, 0.75};

// The figures keep one screen pixel of an 18-pixel square clear of the square's
// edge, as the screen's ovals do.
double edgeGap(const ChartFrame& f) { return f.square / 18.0; }

PointF midpoint(PointF a, PointF b) { return PointF{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0}; }

// The squares' thirds of a position outside 1..9 are read as those of the centre,
// so that a damaged position still lands inside its square.
int third(int position, bool across) {
    if (position < 1 || position > 9) return 1;
    return across ? (position - 1) % 3 : (position - 1) / 3;
}

}  // namespace

ChartFrame chartFrame(int firstCol, int firstRow, int cols, int rows, int scale) {
    ChartFrame f;
    f.firstCol = firstCol;
    f.firstRow = firstRow;
    f.cols = std::max(cols, 0);
    f.rows = std::max(rows, 0);
    f.square = scale;
    f.left = scale + 0.5;
    f.top = scale + 0.5;
    // One square of margin each side, and one unit for the last grid line's pixels.
    f.width = (f.cols + 2) * scale + 1;
    f.height = (f.rows + 2) * scale + 1;
    return f;
}

PointF crossingPosition(const ChartFrame& f, int col, int row) {
    return PointF{f.left + (col - f.firstCol) * f.square, f.top + (row - f.firstRow) * f.square};
}

PointF pointPosition(const ChartFrame& f, const GridPoint& p) {
    const PointF c = crossingPosition(f, p.col, p.row);
    return PointF{c.x + QUARTERS[third(p.position, true)] * f.square,
                  c.y + QUARTERS[third(p.position, false)] * f.square};
}

double strokeUnit(const ChartFrame& f) { return std::max(1.0, f.square / 20.0); }

double styleWidth(const ChartFrame& f, int style) {
    if (style < 0 || style >= LINE_STYLES) return strokeUnit(f);
    return styleThickness(style) * strokeUnit(f);
}

double thinGridWidth(const ChartFrame& f) { return strokeUnit(f); }
double thickGridWidth(const ChartFrame& f) { return 3 * strokeUnit(f); }

DashPattern dashPattern(std::uint16_t mask, double bitLength) {
    DashPattern d;
    auto on = [mask](int i) { return (mask & (0x8000u >> ((i % 16 + 16) % 16))) != 0; };
    if (mask == 0xFFFF || mask == 0) {
        // All on is a solid line; all off would draw nothing, which no style asks for.
        return d;
    }
    // Start at the first bit that begins a run of ones, so that a run wrapping round
    // from the last bits to the first stays one dash.
    int start = 0;
    while (!(on(start) && !on(start - 1))) ++start;
    int i = 0;
    while (i < 16) {
        const bool state = on(start + i);
        int n = 0;
        while (i < 16 && on(start + i) == state) {
            ++n;
            ++i;
        }
        d.dashes.push_back(n * bitLength);
    }
    d.offset = ((16 - start) % 16) * bitLength;
    // A mask that repeats within its 16 bits (0xCCCC) is given by one period.
    double period = 16 * bitLength;
    while (d.dashes.size() % 2 == 0 && d.dashes.size() >= 4) {
        const std::size_t half = d.dashes.size() / 2;
        if (!std::equal(d.dashes.begin(), d.dashes.begin() + static_cast<std::ptrdiff_t>(half),
                        d.dashes.begin() + static_cast<std::ptrdiff_t>(half)))
            break;
        d.dashes.resize(half);
        period /= 2;
    }
    d.offset = std::fmod(d.offset, period);
    return d;
}

DashPattern styleDash(const ChartFrame& f, int style) {
    if (style < 0 || style >= LINE_STYLES) return DashPattern{};
    return dashPattern(stylePattern(style), strokeUnit(f));
}

PairFigure stitchPairFigure(const ChartFrame& f, SpecialRecord r) {
    const bool vertical = r.from.col == r.to.col;
    if (vertical ? r.from.row > r.to.row : r.from.col > r.to.col) std::swap(r.from, r.to);
    const int d = std::max<int>(r.pairIndex, 1);
    const PointF a = pointPosition(f, r.from), b = pointPosition(f, r.to);
    PairFigure fig;
    fig.oval.centre = midpoint(a, b);
    const double across = (d - 0.5) * f.square - edgeGap(f);
    if (vertical) {
        fig.oval.rx = across;
        fig.oval.ry = std::abs(b.y - a.y) / 2.0;
    } else {
        fig.oval.rx = std::abs(b.x - a.x) / 2.0;
        fig.oval.ry = across;
    }
    const auto bars = stitchPairTieBars(r, d);
    for (std::size_t i = 0; i < bars.size(); ++i)
        fig.bars[i] = SegmentF{pointPosition(f, bars[i][0]), pointPosition(f, bars[i][1])};
    return fig;
}

StitchFigure stitchFigure(const ChartFrame& f, const SpecialRecord& s) {
    const PointF a = pointPosition(f, s.from), b = pointPosition(f, s.to);
    const double n = f.square;
    StitchFigure fig;
    fig.loop.centre = midpoint(a, b);
    fig.loop.rx = std::hypot(b.x - a.x, b.y - a.y) / 2.0;
    fig.loop.ry = n / 2.0 - edgeGap(f);
    fig.loop.angle = std::atan2(b.y - a.y, b.x - a.x);

    // The tie mark, taken as it is: a picture need not round it.
    const TieMarkF t = tieMarkAlong(a, b, crossingPosition(f, s.to.col, s.to.row), n, n, TieLength::ExactDistance);
    fig.tie = SegmentF{t.t1, t.t2};
    return fig;
}

SegmentF pixelSnapped(SegmentF s, double width, bool wholeEnds) {
    const bool horizontal = s.a.y == s.b.y, vertical = s.a.x == s.b.x;
    if (horizontal == vertical || width < 1 || width != std::floor(width)) return s;
    const bool odd = static_cast<long>(width) % 2 == 1;
    auto across = [odd](double c) { return odd ? std::floor(c) + 0.5 : std::round(c); };
    // The end at v, moved half a pixel away from the other end and onto an edge.
    auto along = [](double v, double other) { return v <= other ? std::round(v - 0.5) : std::round(v + 0.5); };
    SegmentF t = s;
    if (horizontal) {
        t.a.y = t.b.y = across(s.a.y);
        if (wholeEnds) {
            t.a.x = along(s.a.x, s.b.x);
            t.b.x = along(s.b.x, s.a.x);
        }
    } else {
        t.a.x = t.b.x = across(s.a.x);
        if (wholeEnds) {
            t.a.y = along(s.a.y, s.b.y);
            t.b.y = along(s.b.y, s.a.y);
        }
    }
    return t;
}

BoxF symbolBox(const ChartFrame& f, PointF centre, int span) {
    const double side = f.square * 11.0 / 18.0 * std::clamp(span, 1, 100) / 100.0;
    return BoxF{centre.x - side / 2.0, centre.y - side / 2.0, side};
}

BoxF picotBox(const ChartFrame& f, PointF centre) {
    const double side = f.square * 5.0 / 18.0;
    return BoxF{centre.x - side / 2.0, centre.y - side / 2.0, side};
}

double glyphStroke(const ChartFrame& f) { return std::max(1.0, f.square / 18.0); }

}  // namespace zib
