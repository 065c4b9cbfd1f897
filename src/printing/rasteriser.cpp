// The chart rasteriser: grid points to dots, straight lines with their dash
// patterns and thickness, the ovals of stitches and stitch pairs with their ties,
// and the grid of a band with the deleted runs left out.
#include "printing/rasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/grid_coords.h"

namespace zib {

namespace {

constexpr std::array<std::uint16_t, 9> PRINT_DASH_PATTERNS = {0xFFFF, 0xFFF0, 0xFF00, 0xF0F0, 0xCCCC,
                                                              0x8888, 0xAAAA, 0xE4E4, 0xF99F};

void setClipped(Band& band, const RasterParams& p, int x, int y) {
    if (x >= 0 && x <= p.xLimit && y >= 0 && y <= p.yLimit) band.setDot(x, y);
}

// The dash pattern as it is stepped through: the bit for a step is read before
// the step moves the mask, and the mask moves one bit every `perBit` steps.
class PatternMask {
public:
    PatternMask(std::uint16_t pattern, int perBit) : pattern_(pattern), perBit_(perBit) {}
    bool bit() const { return (pattern_ & (0x8000u >> ((steps_ / perBit_) % 16))) != 0; }
    void step() { steps_ = (steps_ + 1) % (16 * perBit_); }
    // Where the mask stands after `steps` steps from the start.
    void skip(long steps) { steps_ = static_cast<int>((steps_ + steps) % (16L * perBit_)); }

private:
    std::uint16_t pattern_;
    int perBit_;
    int steps_ = 0;
};

// How one straight line is drawn: its pattern, and per stepping direction its
// thickness and dots per pattern bit.
struct LinePen {
    std::uint16_t pattern = 0xFFFF;
    Thickness shallow, steep;
    int perBitShallow = 1, perBitSteep = 1;
};

void drawStraight(Band& band, const RasterParams& p, DotPos a, DotPos b, const LinePen& pen) {
    if (pen.pattern == 0) return;
    if (b.x < a.x || (b.x == a.x && b.y < a.y)) std::swap(a, b);
    if ((a.x < 0 && b.x < 0) || (a.x > p.xLimit && b.x > p.xLimit) || (a.y < 0 && b.y < 0) ||
        (a.y > p.yLimit && b.y > p.yLimit))
        return;
    const long long dx = static_cast<long long>(b.x) - a.x, dy = static_cast<long long>(b.y) - a.y;
    if (dx != 0 && std::llabs(dy) <= dx) {
        // Shallow: one step per dot across; the far end point is not visited.
        PatternMask mask(pen.pattern, pen.perBitShallow);
        for (int x = a.x; x < b.x;) {
            if (x > p.xLimit) break;
            if (x >= 0 && mask.bit()) {
                // y = m x + c, rounded as a coordinate.  Lines step in whole dots, so
                // it is an exact fraction, rounded exactly where a floating slope
                // could land a hair off a half.
                const int y = roundDiv(static_cast<long>(a.y * dx + dy * (x - a.x)), static_cast<long>(dx));
                for (int t = pen.shallow.lo; t <= pen.shallow.hi; ++t) setClipped(band, p, x, y + t);
            }
            mask.step();
            x += x < -16 ? 17 : 1;
        }
        return;
    }
    // Steep: one step per dot down, from the upper end point.
    if (b.y < a.y) std::swap(a, b);
    const long long sx = static_cast<long long>(b.x) - a.x, sy = static_cast<long long>(b.y) - a.y;
    PatternMask mask(pen.pattern, pen.perBitSteep);
    for (int y = a.y; y < b.y;) {
        if (y > p.yLimit) break;
        if (y >= 0 && mask.bit()) {
            // x = (y - c) / m, rounded as a coordinate; c itself on a vertical line.
            const int x = sx == 0 ? a.x : roundDiv(static_cast<long>(a.x * sy + sx * (y - a.y)), static_cast<long>(sy));
            for (int t = pen.steep.lo; t <= pen.steep.hi; ++t) setClipped(band, p, x + t, y);
        }
        mask.step();
        y += y < -16 ? 17 : 1;
    }
}

LinePen stylePen(const RasterParams& p, int style) {
    LinePen pen;
    pen.pattern = printDashPattern(style);
    pen.shallow = printThickness(p, style, false);
    pen.steep = printThickness(p, style, true);
    pen.perBitShallow = dotsPerPatternBit(p, false);
    pen.perBitSteep = dotsPerPatternBit(p, true);
    return pen;
}

}  // namespace

RasterParams rasterParams(const PrinterSetup& setup, int stripColumns) {
    RasterParams p;
    p.printer = setup.kind;
    p.plotter = setup.plotter;
    if (setup.kind == PrinterKind::Laser) {
        p.sw = p.sh = LASER_SQUARE;
        p.yLimit = BAND_SQUARES * p.sh - 1;
    } else {
        const DotMatrixDensity& d = dotMatrixDensity(setup.kind, setup.plotter);
        p.sw = d.sw;
        p.sh = d.sh;
        p.yLimit = BAND_SQUARES * p.sh + 1;
        p.passDots = dotMatrixStripWidth(d, setup.wideCarriage) * d.sw;
    }
    p.xLimit = stripColumns * p.sw;
    return p;
}

bool isDotMatrix(const RasterParams& p) { return p.printer != PrinterKind::Laser; }

Thickness printThickness(const RasterParams& p, int style, bool steep) {
    const int k = ((style % 3) + 3) % 3;
    if (!isDotMatrix(p)) {
        static constexpr Thickness laser[3] = {{-1, 1}, {-2, 2}, {-4, 3}};
        return laser[k];
    }
    if (p.printer == PrinterKind::NinePin && p.plotter && steep) {
        static constexpr Thickness plotterSteep[3] = {{0, 1}, {-1, 1}, {-2, 2}};
        return plotterSteep[k];
    }
    static constexpr Thickness dotMatrix[3] = {{0, 0}, {0, 1}, {-1, 1}};
    return dotMatrix[k];
}

int dotsPerPatternBit(const RasterParams& p, bool steep) {
    if (!isDotMatrix(p)) return 2;
    if (steep) return 2;
    return (p.printer == PrinterKind::NinePin && p.plotter) ? 2 : 1;
}

std::uint16_t printDashPattern(int style) {
    if (style < 0 || style / 3 >= static_cast<int>(PRINT_DASH_PATTERNS.size())) return 0;
    return PRINT_DASH_PATTERNS[static_cast<std::size_t>(style / 3)];
}

DotPos gridPointDots(const GridPoint& g, int sw, int sh) {
    const int position = g.position;
    const int h = (position - 1) % 3 + 1, v = (position - 1) / 3 + 1;
    DotPos d;
    d.x = g.col * sw + roundHalfEven(h * sw / 4.0);
    d.y = g.row * sh + roundHalfEven(v * sh / 4.0);
    if (position >= 1 && position <= 3) d.y -= 1;
    if (position >= 7 && position <= 9) d.y += 1;
    return d;
}

DotPos cornerDots(int col, int row, int sw, int sh) {
    return {col * sw + roundHalfEven(-sw / 4.0), row * sh + roundHalfEven(-sh / 4.0)};
}

void drawLine(Band& band, const RasterParams& p, const LineRecord& line) {
    drawStraight(band, p, gridPointDots(line.from, p.sw, p.sh), gridPointDots(line.to, p.sw, p.sh),
                 stylePen(p, line.style));
}

void drawDotLine(Band& band, const RasterParams& p, const DotLine& line, bool gridLine) {
    LinePen pen = stylePen(p, line.style);
    if (gridLine) {
        if (!isDotMatrix(p)) {
            pen.shallow = pen.steep = Thickness{0, line.style};
        } else {
            pen.steep = Thickness{0, 0};
            pen.shallow = printThickness(p, line.style, false);
        }
    }
    drawStraight(band, p, line.from, line.to, pen);
}

double figureSemiAxis(const RasterParams& p, const SpecialRecord& r, bool vertical, bool horizontal) {
    const double sw = p.sw, sh = p.sh;
    const int n = r.pairIndex;
    if (r.kind == KIND_STITCH_PAIR) {
        if (!isDotMatrix(p)) return sw / 2 + (n - 1) * (sw + 1);
        // Each further pair of a group lies one square further out: the semi-axis
        // is (n - 1/2) squares across the stitch, so the third pair is 2.5 squares
        // (five squares wide, as on the screen).
        const double across = horizontal ? sh : sw;
        return (n - 0.5) * across;
    }
    if (vertical) return sw / 2;
    if (horizontal && isDotMatrix(p)) return sh / 2;
    return (sw - 1) / 2;
}

namespace {

// An axis-parallel oval: steps along the stitch from P1 to P2, the two sides at
// distance w from the axis.  Only the steps whose dots fall in the band along
// the axis are visited; the pattern stands where stepping from P1 would leave it.
void drawAxisOval(Band& band, const RasterParams& p, DotPos a, DotPos b, double semi, const LinePen& pen,
                  bool vertical) {
    if (vertical && b.y < a.y) std::swap(a, b);
    if (!vertical && b.x < a.x) std::swap(a, b);
    const int length = vertical ? b.y - a.y : b.x - a.x;
    if (length <= 0) return;
    const double half = length / 2.0;
    const Thickness t = vertical ? pen.steep : pen.shallow;
    PatternMask mask(pen.pattern, vertical ? pen.perBitSteep : pen.perBitShallow);
    const int along = vertical ? a.y : a.x;
    const int limit = vertical ? p.yLimit : p.xLimit;
    const int firstStep = std::max(0, -along), lastStep = std::min(length, limit - along);
    mask.skip(firstStep);
    for (int s = firstStep; s <= lastStep; ++s) {
        if (mask.bit()) {
            const double k = s - half;
            const double root = 1.0 - (k * k) / (half * half);
            const int w = roundHalfEven(semi * std::sqrt(std::max(0.0, root)));
            for (int d = w + t.lo; d <= w + t.hi; ++d) {
                if (vertical) {
                    setClipped(band, p, a.x + d, a.y + s);
                    setClipped(band, p, a.x - d, a.y + s);
                } else {
                    setClipped(band, p, a.x + s, a.y + d);
                    setClipped(band, p, a.x + s, a.y - d);
                }
            }
        }
        mask.step();
    }
}

// Narrows the steps [lo, hi] to those s at which base + s * slope can lie in
// [from, to], with a step to spare at each end.
void narrowSteps(double base, double slope, double from, double to, double& lo, double& hi) {
    if (std::abs(slope) < 1e-9) {
        if (base < from || base > to) hi = lo - 1;
        return;
    }
    double s1 = (from - base) / slope, s2 = (to - base) / slope;
    if (s1 > s2) std::swap(s1, s2);
    lo = std::max(lo, std::floor(s1) - 1);
    hi = std::min(hi, std::ceil(s2) + 1);
}

// An oval in any direction, turned by the stitch's angle.  The dot-matrix printers
// compute it with vertical distances scaled by sw / sh, so that squares are square,
// and map the dots back.  Only the steps whose dots can fall in the band are
// visited: each dot lies at most `reach` from the axis point of its step.
void drawTurnedOval(Band& band, const RasterParams& p, DotPos a, DotPos b, double semi, const LinePen& pen) {
    if (b.x < a.x || (b.x == a.x && b.y < a.y)) std::swap(a, b);
    const double scale = isDotMatrix(p) ? static_cast<double>(p.sw) / p.sh : 1.0;
    const double x1 = a.x, y1 = a.y * scale, x2 = b.x, y2 = b.y * scale;
    const double theta = x2 == x1 ? -std::atan2(y2 - y1, 0.0) : std::atan(-(y2 - y1) / (x2 - x1));
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (length <= 0) return;
    const double half = length / 2, cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    const double c = std::cos(theta), sn = std::sin(theta);
    const bool steep = std::abs(b.y - a.y) > std::abs(b.x - a.x);
    const Thickness t = steep ? pen.steep : pen.shallow;
    PatternMask mask(pen.pattern, steep ? pen.perBitSteep : pen.perBitShallow);
    const int first = roundHalfEven(-length / 2);
    const auto rootAt = [&](int s) { return 1.0 - (static_cast<double>(s) * s) / (half * half); };

    const double reach = semi + std::max(std::abs(t.lo), std::abs(t.hi)) + 2;
    double lo = first, hi = -first;
    narrowSteps(cx, c, -reach - 1, p.xLimit + reach + 1, lo, hi);
    narrowSteps(cy, -sn, -reach - scale, (p.yLimit + 1) * scale + reach, lo, hi);
    if (hi < lo) return;
    const int firstStep = static_cast<int>(lo), lastStep = static_cast<int>(hi);
    // A step past the oval's end keeps the width of the step before it.
    double w = 0;
    for (int s = firstStep - 1; s >= first; --s) {
        if (const double root = rootAt(s); root >= 0) {
            w = semi * std::sqrt(root);
            break;
        }
    }
    mask.skip(static_cast<long>(firstStep) - first);
    for (int s = firstStep; s <= lastStep; ++s) {
        const double root = rootAt(s);
        if (root >= 0) w = semi * std::sqrt(root);
        if (mask.bit()) {
            for (int u = roundHalfEven(w + t.lo); u <= roundHalfEven(w + t.hi); ++u) {
                for (int side : {1, -1}) {
                    const double x = cx + s * c + side * u * sn;
                    const double y = cy - s * sn + side * u * c;
                    setClipped(band, p, roundHalfEven(x), roundHalfEven(y / scale));
                }
            }
        }
        mask.step();
    }
}

}  // namespace

void drawEllipseFigure(Band& band, const RasterParams& p, const SpecialRecord& r) {
    DotPos a = gridPointDots(r.from, p.sw, p.sh), b = gridPointDots(r.to, p.sw, p.sh);
    const bool vertical = a.x == b.x;
    const bool horizontal = a.y == b.y;
    const LinePen pen = stylePen(p, r.style);
    if (pen.pattern == 0) return;
    const double semi = figureSemiAxis(p, r, vertical, horizontal);
    const bool axisParallel = vertical || (horizontal && (r.kind == KIND_STITCH_PAIR || isDotMatrix(p)));
    if (axisParallel)
        drawAxisOval(band, p, a, b, semi, pen, vertical);
    else
        drawTurnedOval(band, p, a, b, semi, pen);
}

std::array<LineRecord, 2> stitchPairTieLines(const SpecialRecord& r) {
    const auto bars = stitchPairTieBars(r, r.pairIndex);
    return {LineRecord{bars[0][0], bars[0][1], r.style}, LineRecord{bars[1][0], bars[1][1], r.style}};
}

DotLine stitchTieMark(const SpecialRecord& r, int sw, int sh) {
    const DotPos a = gridPointDots(r.from, sw, sh), b = gridPointDots(r.to, sw, sh);
    const TieMarkF t = tieMarkAlong(PointF{double(a.x), double(a.y)}, PointF{double(b.x), double(b.y)},
                                    PointF{double(r.to.col) * sw, double(r.to.row) * sh}, sw, sh,
                                    TieLength::ExactDistance);
    return DotLine{{roundHalfEven(t.t1.x), roundHalfEven(t.t1.y)}, {roundHalfEven(t.t2.x), roundHalfEven(t.t2.y)},
                   r.style};
}

void drawStitchFigure(Band& band, const RasterParams& p, const SpecialRecord& r) {
    drawEllipseFigure(band, p, r);
    if (r.kind == KIND_STITCH_PAIR) {
        for (const LineRecord& tie : stitchPairTieLines(r)) drawLine(band, p, tie);
    } else if (r.kind == KIND_STITCH) {
        drawDotLine(band, p, stitchTieMark(r, p.sw, p.sh), false);
    }
}

namespace {

// The pieces that the deleted runs leave of a grid line `length` squares long: the
// horizontal one at band row `line`, or the vertical one at band column `line`, in
// squares along it (band coordinates, as the runs are moved by the offsets).
std::vector<GridSpan> piecesOn(const std::vector<SpecialRecord>& specials, int lastSpecial, const GridBand& g,
                               bool horizontal, int line, int length) {
    std::vector<GridSpan> runs = horizontal ? horizontalRuns(specials, lastSpecial, line - g.rowOffset)
                                            : verticalRuns(specials, lastSpecial, line - g.colOffset);
    const int shift = horizontal ? g.colOffset : g.rowOffset;
    for (GridSpan& r : runs) r = GridSpan{r.from + shift, r.to + shift};
    return gridPieces(0, length, std::move(runs));
}

void drawGridLine(Band& band, const RasterParams& p, DotPos a, DotPos b, int style, bool thick) {
    drawDotLine(band, p, DotLine{a, b, style}, true);
    if (thick && isDotMatrix(p)) {
        // The dot matrix draws a thick line as a second one-dot line beside it.
        const bool horizontal = a.y == b.y;
        const DotPos shift = horizontal ? DotPos{0, 1} : DotPos{1, 0};
        drawDotLine(band, p, DotLine{{a.x + shift.x, a.y + shift.y}, {b.x + shift.x, b.y + shift.y}, style}, true);
    }
}

int gridStyle(const RasterParams& p, bool thick) {
    if (!isDotMatrix(p)) return thick ? 2 : 0;
    if (thick) return 0;
    return p.printer == PrinterKind::NinePin ? 18 : 0;
}

// Where the vertical grid line at strip column `col` is printed.  The right border
// of a dot-matrix strip exactly C squares wide lies at x = C x sw = L, just past
// the L dots a pass sends; it is moved in to end on the pass's last dot, as wide
// as any other, so that the passes keep their length and the border still prints.
int verticalGridLineX(const RasterParams& p, int col, bool thick) {
    const int x = col * p.sw, width = isDotMatrix(p) && thick ? 2 : 1;
    if (p.passDots > 0 && x + width > p.passDots) return p.passDots - width;
    return x;
}

void drawHorizontalGridLine(Band& band, const RasterParams& p, const GridBand& g,
                            const std::vector<SpecialRecord>& specials, int lastSpecial, int row, bool thick) {
    const int style = gridStyle(p, thick);
    for (const GridSpan& piece : piecesOn(specials, lastSpecial, g, true, row, g.columns))
        drawGridLine(band, p, {piece.from * p.sw, row * p.sh}, {piece.to * p.sw, row * p.sh}, style, thick);
}

}  // namespace

void drawGrid(Band& band, const RasterParams& p, const GridBand& g, const std::vector<SpecialRecord>& specials,
              int lastSpecial) {
    const int n = std::min(g.rowsLeft, BAND_SQUARES);
    if (n < 0) return;
    // Horizontal lines.  A tenth printed row of the page or strip is thick; band k
    // starts at printed row 5k.
    int lastRow = n;
    if (isDotMatrix(p)) lastRow = g.lastBand ? n : n - 1;
    for (int row = 0; row <= lastRow; ++row) {
        const bool thick = (g.index * BAND_SQUARES + row) % 10 == 0;
        drawHorizontalGridLine(band, p, g, specials, lastSpecial, row, thick);
    }
    // Vertical lines, from row 0 to row n.  The dot matrix runs them on to the
    // bottom of the buffer so that they join the next band's, except in the
    // strip's last band, where they end on its bottom line.
    const int bufferBottom = band.dotRows();
    for (int col = 0; col <= g.columns; ++col) {
        const bool thick = col % 10 == 0;
        const int style = gridStyle(p, thick);
        const int x = verticalGridLineX(p, col, thick);
        for (const GridSpan& piece : piecesOn(specials, lastSpecial, g, false, col, n)) {
            int bottom = piece.to * p.sh;
            if (isDotMatrix(p) && piece.to == n) bottom = g.lastBand ? n * p.sh + 1 : bufferBottom;
            drawGridLine(band, p, {x, piece.from * p.sh}, {x, bottom}, style, thick);
        }
    }
}

void drawBottomLine(Band& band, const RasterParams& p, const GridBand& g, const std::vector<SpecialRecord>& specials,
                    int lastSpecial) {
    drawHorizontalGridLine(band, p, g, specials, lastSpecial, 0, false);
}

}  // namespace zib
