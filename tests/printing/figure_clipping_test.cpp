// The stitch ovals drawn clipped to the band, against a slow reference that steps
// every figure from end to end and lets the band's limits drop what falls
// outside: on random stitches and stitch pairs of every printer, short and
// board-long, in and around the band, both give the same dots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "model/grid_coords.h"
#include "printing/print_support.h"

namespace {

using namespace zib;
using printtest::gp;

// --- the reference: every step of the figure, each dot clipped on its own -------

void setIfInside(Band& band, const RasterParams& p, int x, int y) {
    if (x >= 0 && x <= p.xLimit && y >= 0 && y <= p.yLimit) band.setDot(x, y);
}

bool patternBit(std::uint16_t pattern, int perBit, long step) {
    return (pattern & (0x8000u >> ((step / perBit) % 16))) != 0;
}

void referenceAxisOval(Band& band, const RasterParams& p, DotPos a, DotPos b, double semi, std::uint16_t pattern,
                       Thickness t, int perBit, bool vertical) {
    if (vertical && b.y < a.y) std::swap(a, b);
    if (!vertical && b.x < a.x) std::swap(a, b);
    const int length = vertical ? b.y - a.y : b.x - a.x;
    if (length <= 0) return;
    const double half = length / 2.0;
    for (int s = 0; s <= length; ++s) {
        if (!patternBit(pattern, perBit, s)) continue;
        const double k = s - half;
        const int w = roundHalfEven(semi * std::sqrt(std::max(0.0, 1.0 - (k * k) / (half * half))));
        for (int d = w + t.lo; d <= w + t.hi; ++d) {
            if (vertical) {
                setIfInside(band, p, a.x + d, a.y + s);
                setIfInside(band, p, a.x - d, a.y + s);
            } else {
                setIfInside(band, p, a.x + s, a.y + d);
                setIfInside(band, p, a.x + s, a.y - d);
            }
        }
    }
}

void referenceTurnedOval(Band& band, const RasterParams& p, DotPos a, DotPos b, double semi, std::uint16_t pattern,
                         const RasterParams& params, int style) {
    if (b.x < a.x || (b.x == a.x && b.y < a.y)) std::swap(a, b);
    const bool dotMatrix = isDotMatrix(params);
    const double scale = dotMatrix ? static_cast<double>(p.sw) / p.sh : 1.0;
    const double x1 = a.x, y1 = a.y * scale, x2 = b.x, y2 = b.y * scale;
    const double theta = x2 == x1 ? -std::atan2(y2 - y1, 0.0) : std::atan(-(y2 - y1) / (x2 - x1));
    const double length = std::hypot(x2 - x1, y2 - y1);
    if (length <= 0) return;
    const double half = length / 2, cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    const double c = std::cos(theta), sn = std::sin(theta);
    const bool steep = std::abs(b.y - a.y) > std::abs(b.x - a.x);
    const Thickness t = printThickness(params, style, steep);
    const int perBit = dotsPerPatternBit(params, steep);
    const int first = roundHalfEven(-length / 2);
    double w = 0;
    for (int s = first; s <= -first; ++s) {
        const double root = 1.0 - (static_cast<double>(s) * s) / (half * half);
        if (root >= 0) w = semi * std::sqrt(root);
        if (!patternBit(pattern, perBit, s - first)) continue;
        for (int u = roundHalfEven(w + t.lo); u <= roundHalfEven(w + t.hi); ++u) {
            for (int side : {1, -1}) {
                const double x = cx + s * c + side * u * sn;
                const double y = cy - s * sn + side * u * c;
                setIfInside(band, p, roundHalfEven(x), roundHalfEven(y / scale));
            }
        }
    }
}

void referenceEllipseFigure(Band& band, const RasterParams& p, const SpecialRecord& r) {
    const DotPos a = gridPointDots(r.from, p.sw, p.sh), b = gridPointDots(r.to, p.sw, p.sh);
    const bool vertical = a.x == b.x;
    const bool horizontal = a.y == b.y;
    const std::uint16_t pattern = printDashPattern(r.style);
    if (pattern == 0) return;
    const double semi = figureSemiAxis(p, r, vertical, horizontal);
    if (vertical || (horizontal && (r.kind == KIND_STITCH_PAIR || isDotMatrix(p))))
        referenceAxisOval(band, p, a, b, semi, pattern, printThickness(p, r.style, vertical),
                          dotsPerPatternBit(p, vertical), vertical);
    else
        referenceTurnedOval(band, p, a, b, semi, pattern, p, r.style);
}

// --- the comparison ---------------------------------------------------------------

// The band's bytes, which hold every dot it was given.
std::vector<std::uint8_t> bytesOf(const Band& band) {
    std::vector<std::uint8_t> bytes;
    for (int r = 0; r < band.rows(); ++r) bytes.insert(bytes.end(), band.row(r), band.row(r) + band.rowBytes());
    return bytes;
}

bool blank(const Band& band) {
    for (int r = 0; r < band.rows(); ++r)
        if (!band.rowIsBlank(r)) return false;
    return true;
}

// A random stitch or stitch pair: mostly near the band (five rows of squares of a
// strip 20 squares wide), some far off or across the whole board, some along one
// axis; any style, pair index and positions inside the squares.
SpecialRecord randomFigure(std::mt19937& rng) {
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto coordinate = [&] {
        switch (pick(0, 9)) {
            case 0: return pick(-32768, 32767);
            case 1: return pick(-400, 800);
            case 2: return pick(0, 1) == 0 ? 0 : 32767;
            default: return pick(-6, 26);
        }
    };
    const int kind = pick(0, 1) == 0 ? KIND_STITCH : KIND_STITCH_PAIR;
    GridPoint from = gp(coordinate(), coordinate(), pick(1, 9));
    GridPoint to = gp(coordinate(), coordinate(), pick(1, 9));
    switch (pick(0, 3)) {
        case 0: to.col = from.col, to.position = from.position; break;  // vertical
        case 1: to.row = from.row, to.position = from.position; break;  // horizontal
        default: break;
    }
    return makeStitchRecord(kind, pick(1, 3), from, to, pick(0, 27));
}

TEST(FigureClipping, ClippedOvalsSetTheDotsOfTheReferenceThatStepsTheWholeFigure) {
    const PrinterSetup setups[] = {
        printtest::laserSetup(),
        printtest::dotSetup(PrinterKind::NinePin, false),
        printtest::dotSetup(PrinterKind::NinePin, true),
        printtest::dotSetup(PrinterKind::TwentyFourPin, false),
        printtest::dotSetup(PrinterKind::TwentyFourPin, true),
    };
    constexpr int STRIP = 20;
    std::mt19937 rng(20261231);
    int figures = 0, withDots = 0;
    for (const PrinterSetup& setup : setups) {
        const RasterParams p = rasterParams(setup, STRIP);
        Band clipped = printtest::bandFor(setup, STRIP), reference = printtest::bandFor(setup, STRIP);
        // Long figures cost the reference their whole length, so they are fewer.
        for (int i = 0; i < 1500; ++i) {
            const SpecialRecord r = randomFigure(rng);
            const long span = std::max(std::abs(r.to.col - r.from.col), std::abs(r.to.row - r.from.row));
            if (span > 2000 && i % 50 != 0) continue;
            clipped.clear();
            reference.clear();
            drawEllipseFigure(clipped, p, r);
            referenceEllipseFigure(reference, p, r);
            ++figures;
            withDots += blank(clipped) ? 0 : 1;
            ASSERT_TRUE(bytesOf(clipped) == bytesOf(reference))
                << "printer " << static_cast<int>(setup.kind) << (setup.plotter ? " plotter" : "") << ", kind "
                << r.kind << " pair " << int(r.pairIndex) << " style " << int(r.style) << " from (" << r.from.col << ", "
                << r.from.row << ", " << int(r.from.position) << ") to (" << r.to.col << ", " << r.to.row << ", "
                << int(r.to.position) << ")";
        }
    }
    // The figures cover the band often enough to mean something.
    EXPECT_GT(figures, 3000);
    EXPECT_GT(withDots, figures / 4);
}

}  // namespace
