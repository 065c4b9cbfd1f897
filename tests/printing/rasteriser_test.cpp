// The chart rasteriser: grid points, lines with their patterns and thickness, the
// stitch figures and ties, and the grid with its deleted runs, on bands of each
// printer.
#include <gtest/gtest.h>

#include <set>

#include "printing/print_support.h"

namespace {

using namespace zib;
using printtest::gp;

// The dots of a band as a set, for comparisons.
std::set<std::pair<int, int>> dotsOf(const Band& band, const RasterParams& p) {
    std::set<std::pair<int, int>> s;
    for (int y = 0; y <= p.yLimit + 2; ++y)
        for (int x = 0; x <= p.xLimit + 16; ++x)
            if (band.dot(x, y)) s.insert({x, y});
    return s;
}

struct LaserBand {
    RasterParams p = rasterParams(printtest::laserSetup(), 50);
    Band band = Band::laser(300);
};

TEST(GridPointDots, QuarterSquareOffsetsWithTheOuterRowsMovedOut) {
    // With 40-dot squares the offsets inside a square are 10, 20, 30 across and
    // 9, 20, 31 down.
    const int across[] = {10, 20, 30}, down[] = {9, 20, 31};
    for (int position = 1; position <= 9; ++position) {
        const DotPos d = gridPointDots(gp(2, 3, position), 40, 40);
        EXPECT_EQ(d.x, 80 + across[(position - 1) % 3]) << position;
        EXPECT_EQ(d.y, 120 + down[(position - 1) / 3]) << position;
    }
    // Halves go to the even neighbour: 22 / 4 = 5.5 gives 6, 3 x 22 / 4 = 16.5 gives 16.
    EXPECT_EQ(gridPointDots(gp(0, 0, 4), 22, 12).x, 6);
    EXPECT_EQ(gridPointDots(gp(0, 0, 6), 22, 12).x, 16);
    EXPECT_EQ(cornerDots(1, 1, 22, 12), (DotPos{22 - 6, 12 - 3}));
    EXPECT_EQ(cornerDots(1, 1, 40, 40), (DotPos{30, 30}));
}

TEST(DrawLine, LaserStyleZeroLineSetsItsDotsButNotItsFarEnd) {
    LaserBand b;
    drawLine(b.band, b.p, LineRecord{gp(0, 0, 4), gp(3, 0, 6), 0});
    std::set<std::pair<int, int>> expected;
    for (int x = 10; x <= 149; ++x)
        for (int y = 19; y <= 21; ++y) expected.insert({x, y});
    EXPECT_EQ(dotsOf(b.band, b.p), expected);
}

TEST(DrawLine, ThicknessAndDotsPerBitFollowThePrinterAndDirection) {
    struct Case {
        PrinterSetup setup;
        int style;
        bool steep;
        Thickness thickness;
        int perBit;
    };
    const Case cases[] = {
        {printtest::laserSetup(), 0, false, {-1, 1}, 2},
        {printtest::laserSetup(), 4, true, {-2, 2}, 2},
        {printtest::laserSetup(), 26, false, {-4, 3}, 2},
        {printtest::dotSetup(PrinterKind::NinePin, false), 0, false, {0, 0}, 1},
        {printtest::dotSetup(PrinterKind::NinePin, false), 1, true, {0, 1}, 2},
        {printtest::dotSetup(PrinterKind::TwentyFourPin, true), 2, false, {-1, 1}, 1},
        {printtest::dotSetup(PrinterKind::NinePin, true), 0, true, {0, 1}, 2},
        {printtest::dotSetup(PrinterKind::NinePin, true), 1, true, {-1, 1}, 2},
        {printtest::dotSetup(PrinterKind::NinePin, true), 2, true, {-2, 2}, 2},
        {printtest::dotSetup(PrinterKind::NinePin, true), 2, false, {-1, 1}, 2},
    };
    for (const Case& c : cases) {
        const RasterParams p = rasterParams(c.setup, 10);
        EXPECT_EQ(printThickness(p, c.style, c.steep), c.thickness) << c.style << " " << c.steep;
        EXPECT_EQ(dotsPerPatternBit(p, c.steep), c.perBit) << c.style << " " << c.steep;
    }
}

TEST(DrawLine, DashPatternsAreThePrintedOnesAndStylesPastTheLastDrawNothing) {
    const std::uint16_t expected[] = {0xFFFF, 0xFFF0, 0xFF00, 0xF0F0, 0xCCCC, 0x8888, 0xAAAA, 0xE4E4, 0xF99F};
    for (int style = 0; style < 27; ++style) EXPECT_EQ(printDashPattern(style), expected[style / 3]) << style;
    for (int style : {27, 28, 255}) {
        EXPECT_EQ(printDashPattern(style), 0) << style;
        LaserBand b;
        drawLine(b.band, b.p, LineRecord{gp(0, 1, 5), gp(5, 1, 5), static_cast<std::uint8_t>(style)});
        EXPECT_TRUE(dotsOf(b.band, b.p).empty()) << style;
    }
}

TEST(DrawLine, PatternBitsCoverTwoDotsEachOnTheLaser) {
    // Style 3 (0xFFF0) from x = 20: twelve bits on (24 dots), four off (8 dots), repeated.
    LaserBand b;
    drawLine(b.band, b.p, LineRecord{gp(0, 1, 5), gp(5, 1, 5), 3});
    for (int x = 20; x < 220; ++x) {
        const bool on = ((x - 20) % 32) < 24;
        EXPECT_EQ(b.band.dot(x, 60), on) << x;
    }
}

TEST(DrawLine, SteepLinesStepDownAndTrivialRejectionDropsLinesOutside) {
    LaserBand b;
    // A vertical line from row 0 to row 2 at position 2 and 8: x = 20, y 9 .. 111.
    drawLine(b.band, b.p, LineRecord{gp(0, 0, 2), gp(0, 2, 8), 0});
    EXPECT_TRUE(b.band.dot(20, 9) && b.band.dot(19, 110) && b.band.dot(21, 110));
    EXPECT_FALSE(b.band.dot(20, 111));  // the far end is not visited
    EXPECT_FALSE(b.band.dot(20, 8));
    // Lines wholly above, below, left or right of the band leave it empty.
    Band empty = Band::laser(300);
    for (const LineRecord& l : {LineRecord{gp(0, -3, 5), gp(4, -1, 5), 2}, LineRecord{gp(0, 6, 5), gp(3, 9, 5), 2},
                                LineRecord{gp(-5, 1, 5), gp(-1, 3, 5), 2}, LineRecord{gp(51, 1, 5), gp(60, 3, 5), 2}})
        drawLine(empty, b.p, l);
    EXPECT_TRUE(dotsOf(empty, b.p).empty());
}

TEST(DrawLine, ALineThroughTheBandRestartsItsPatternAtTheTopOfEachBand) {
    // A dashed vertical line from far above to far below: the pattern starts at its
    // upper end point in every band, whatever lay above the band.
    for (int rowsAbove : {3, 40, 300}) {
        LaserBand b;
        drawLine(b.band, b.p, LineRecord{gp(1, -rowsAbove, 5), gp(1, rowsAbove + 10, 5), 9});  // 0xF0F0
        // Simulate the pattern the rule gives: one step per dot, 17 at a time below -16.
        const int y1 = -rowsAbove * 40 + 20;
        int steps = 0;
        std::vector<bool> expected(200);
        for (int y = y1; y < 200; y += y < -16 ? 17 : 1, ++steps)
            if (y >= 0) expected[static_cast<std::size_t>(y)] = (0xF0F0 & (0x8000 >> ((steps / 2) % 16))) != 0;
        for (int y = 0; y < 200; ++y) EXPECT_EQ(b.band.dot(60, y), expected[static_cast<std::size_t>(y)]) << rowsAbove << " " << y;
    }
}

TEST(DrawLine, EachStepRoundsTheCoordinateItselfHalvesToEven) {
    // y = m x + c (or x = (y - c) / m) is rounded as a coordinate: a half goes to
    // the even coordinate, not to the even offset from the first end point.  One
    // dot thick on the 9-pin printer (style 0), so the dots show each rounding.
    const RasterParams p = rasterParams(printtest::dotSetup(PrinterKind::NinePin, false), 10);
    struct Case {
        DotLine line;
        std::vector<std::pair<int, int>> dots;
    };
    const Case cases[] = {
        // Shallow, from (0, 1) to (4, 3): y = 1, 1.5, 2, 2.5 gives 1, 2, 2, 2.
        {{{0, 1}, {4, 3}, 0}, {{0, 1}, {1, 2}, {2, 2}, {3, 2}}},
        // The same line given from its other end is the same line.
        {{{4, 3}, {0, 1}, 0}, {{0, 1}, {1, 2}, {2, 2}, {3, 2}}},
        // Steep, from (1, 0) to (3, 4): x = 1, 1.5, 2, 2.5 gives 1, 2, 2, 2.
        {{{1, 0}, {3, 4}, 0}, {{1, 0}, {2, 1}, {2, 2}, {2, 3}}},
        // Rising to the right, from (0, 4) to (4, 2): y = 4, 3.5, 3, 2.5 gives 4, 4, 3, 2.
        {{{0, 4}, {4, 2}, 0}, {{0, 4}, {1, 4}, {2, 3}, {3, 2}}},
    };
    for (const Case& c : cases) {
        Band band = printtest::bandFor(printtest::dotSetup(PrinterKind::NinePin, false), 10);
        drawDotLine(band, p, c.line, false);
        const auto got = dotsOf(band, p);
        EXPECT_EQ((std::vector<std::pair<int, int>>(got.begin(), got.end())), c.dots)
            << c.line.from.x << "," << c.line.from.y << " to " << c.line.to.x << "," << c.line.to.y;
    }
}

TEST(EllipseFigure, SemiAxesAcrossTheStitch) {
    const RasterParams laser = rasterParams(printtest::laserSetup(), 50);
    const RasterParams nine = rasterParams(printtest::dotSetup(PrinterKind::NinePin, false), 40);
    struct Case {
        const RasterParams* p;
        int kind, pair;
        bool vertical, horizontal;
        double semi;
    };
    const Case cases[] = {
        {&laser, KIND_STITCH_PAIR, 1, false, true, 20},  {&laser, KIND_STITCH_PAIR, 2, false, true, 61},
        {&laser, KIND_STITCH_PAIR, 3, true, false, 102}, {&laser, KIND_STITCH, 1, true, false, 20},
        {&laser, KIND_STITCH, 1, false, true, 19.5},     {&laser, KIND_STITCH, 1, false, false, 19.5},
        {&nine, KIND_STITCH_PAIR, 1, false, true, 6},    {&nine, KIND_STITCH_PAIR, 1, true, false, 11},
        {&nine, KIND_STITCH_PAIR, 2, false, true, 18},   {&nine, KIND_STITCH_PAIR, 2, true, false, 33},
        // The third pair: 2.5 squares across, five squares wide like the screen's oval.
        {&nine, KIND_STITCH_PAIR, 3, false, true, 30},   {&nine, KIND_STITCH_PAIR, 3, true, false, 55},
        {&nine, KIND_STITCH, 1, true, false, 11},        {&nine, KIND_STITCH, 1, false, true, 6},
        {&nine, KIND_STITCH, 1, false, false, 10.5},
    };
    for (const Case& c : cases) {
        SpecialRecord r;
        r.kind = static_cast<std::int16_t>(c.kind);
        r.pairIndex = static_cast<std::uint8_t>(c.pair);
        EXPECT_DOUBLE_EQ(figureSemiAxis(*c.p, r, c.vertical, c.horizontal), c.semi) << c.kind << " " << c.pair;
    }
}

TEST(EllipseFigure, AHorizontalStitchPairIsAnOvalAcrossItsSquaresWithItsTies) {
    LaserBand b;
    // Squares 0..2 of row 2: from position 6 of (0, 2) to position 4 of (2, 2).
    const SpecialRecord pair = makeStitchRecord(KIND_STITCH_PAIR, 1, gp(0, 2, 6), gp(2, 2, 4), 0);
    drawStitchFigure(b.band, b.p, pair);
    // The axis runs from x = 30 to 90 at y = 100; the sides are 20 dots above and
    // below its middle (three dots thick), and meet the axis at its ends.
    EXPECT_TRUE(b.band.dot(60, 80) && b.band.dot(60, 120) && b.band.dot(60, 79) && b.band.dot(60, 121));
    // 15 dots from the middle the sides are round(20 x sqrt(1 - 15^2 / 30^2)) = 17 out.
    for (int y = 80; y <= 120; ++y) EXPECT_EQ(b.band.dot(45, y), (y >= 82 && y <= 84) || (y >= 116 && y <= 118)) << y;
    EXPECT_TRUE(b.band.dot(30, 100) && b.band.dot(90, 100));
    // The ties cross the oval at the middle column (1): rows 1 to 2 and 3 to 2.
    const auto ties = stitchPairTieLines(pair);
    EXPECT_EQ(ties[0], (LineRecord{gp(1, 1, 8), gp(1, 2, 2), 0}));
    EXPECT_EQ(ties[1], (LineRecord{gp(1, 3, 2), gp(1, 2, 8), 0}));
    EXPECT_TRUE(b.band.dot(60, 71) && b.band.dot(60, 88) && b.band.dot(60, 112) && b.band.dot(60, 128));
    // A pair on neither one row nor one column gets its ties where the screen puts
    // its bars: above and below, as for a pair along a row.
    const auto slanting = stitchPairTieLines(makeStitchRecord(KIND_STITCH_PAIR, 1, gp(1, 1, 6), gp(4, 3, 4), 5));
    EXPECT_EQ(slanting[0], (LineRecord{gp(2, 0, 8), gp(2, 1, 2), 5}));
    EXPECT_EQ(slanting[1], (LineRecord{gp(2, 2, 2), gp(2, 1, 8), 5}));
}

TEST(EllipseFigure, ATurnedStitchStaysSymmetricAboutItsAxis) {
    LaserBand b;
    const SpecialRecord stitch = makeStitchRecord(KIND_STITCH, 1, gp(1, 1, 5), gp(3, 3, 5), 0);
    drawEllipseFigure(b.band, b.p, stitch);
    // The stitch runs from (60, 60) to (140, 140): mirror every dot across that
    // diagonal and it is (nearly) there too.
    int dots = 0, mirrored = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (b.band.dot(x, y)) {
                ++dots;
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx) near = b.band.dot(y + dx, x + dy);
                mirrored += near ? 1 : 0;
            }
    EXPECT_GT(dots, 200);
    EXPECT_EQ(mirrored, dots);
    // Its widest point is about 19.5 dots from the middle (100, 100), across the diagonal.
    EXPECT_TRUE(b.band.dot(114, 86) || b.band.dot(114, 87) || b.band.dot(113, 86));
    EXPECT_FALSE(b.band.dot(100, 100));
}

TEST(TieMark, RunsAlongTheStitchPastItsEndSquare) {
    struct Case {
        GridPoint from, to;
        DotPos t1, t2;
    };
    const Case cases[] = {
        // Down a column: from a third of a square above the end point to a third
        // below the end square's bottom.
        {gp(2, 0, 5), gp(2, 3, 5), {100, 127}, {100, 173}},
        // Up a column: from a third above the end square's top.
        {gp(2, 3, 5), gp(2, 0, 5), {100, -13}, {100, 33}},
        // Along a row to the right: the far edge is 20 dots on, then a third more.
        {gp(0, 1, 5), gp(3, 1, 5), {127, 60}, {173, 60}},
        // The end square above or left of the band: its square comes from the record.
        {gp(2, 1, 5), gp(2, -1, 5), {100, -53}, {100, -7}},
        // Slanting from (10, 9) to (60, 49): the stitch leaves its end square 25.6 dots
        // on through the right edge; that distance is not rounded before the third of
        // a square is added, so the far end is (90.4, 73.3), not (90.7, 73.6).
        {gp(0, 0, 1), gp(1, 1, 2), {50, 41}, {90, 73}},
    };
    for (const Case& c : cases) {
        const DotLine m = stitchTieMark(makeStitchRecord(KIND_STITCH, 1, c.from, c.to, 0), 40, 40);
        EXPECT_EQ(m.from, c.t1) << c.to.col << "," << c.to.row;
        EXPECT_EQ(m.to, c.t2) << c.to.col << "," << c.to.row;
    }
}

TEST(DrawGrid, LaserGridHasThickTenthLinesAndLeavesOutDeletedRuns) {
    LaserBand b;
    b.p = rasterParams(printtest::laserSetup(), 12);
    GridBand g{0, 70, 12, 0, 0, false};
    std::vector<SpecialRecord> specials{makeDeletedGridLine(gp(3, 2, 9), gp(6, 2, 9))};
    drawGrid(b.band, b.p, g, specials, 0);
    // Row 0 (printed row 0) and column 0 and 10 are thick: three dots.
    for (int t = 0; t < 3; ++t) {
        EXPECT_TRUE(b.band.dot(100, t)) << t;
        EXPECT_TRUE(b.band.dot(t, 100) && b.band.dot(400 + t, 100)) << t;
    }
    EXPECT_FALSE(b.band.dot(100, 3) || b.band.dot(3, 100) || b.band.dot(403, 100));
    // A thin line is one dot: row 1 at y = 40, column 1 at x = 40.
    EXPECT_TRUE(b.band.dot(100, 40) && !b.band.dot(100, 41) && b.band.dot(40, 100) && !b.band.dot(41, 100));
    // Row 2 is left out from column 3 to 6: two pieces meeting the run's ends.
    for (int x = 0; x <= 480; ++x) {
        const bool inRun = x > 120 && x < 240;
        EXPECT_EQ(b.band.dot(x, 80), !inRun || x % 40 == 0) << x;
    }
    // Row 5 falls below the band and is left to the next one.
    EXPECT_FALSE(b.band.dot(100, 199));
}

TEST(DrawGrid, ThickHorizontalLinesFollowThePrintedRowsOfOddAndEvenBands) {
    for (int k : {0, 1, 2, 3}) {
        LaserBand b;
        b.p = rasterParams(printtest::laserSetup(), 4);
        drawGrid(b.band, b.p, GridBand{k, 70 - 5 * k, 4, 0, 0, false}, {}, -1);
        for (int row = 0; row < 5; ++row) {
            const bool thick = (5 * k + row) % 10 == 0;
            EXPECT_EQ(b.band.dot(60, row * 40 + 2), thick) << k << " " << row;
        }
    }
}

TEST(DrawGrid, DotMatrixGridRunsOnIntoTheNextBandAndEndsOnTheStripsBottomLine) {
    const PrinterSetup nine = printtest::dotSetup(PrinterKind::NinePin, false);
    const RasterParams p = rasterParams(nine, 4);
    Band middle = printtest::bandFor(nine, 40), last = printtest::bandFor(nine, 40);
    drawGrid(middle, p, GridBand{0, 12, 4, 0, 0, false}, {}, -1);
    drawGrid(last, p, GridBand{2, 2, 4, 0, 0, true}, {}, -1);
    // Not the last band: no line at row 5, verticals on to the buffer's last dot row.
    EXPECT_FALSE(middle.dot(33, 60));
    EXPECT_TRUE(middle.dot(22, 61));
    // The last band (2 rows): its bottom line at row 2 and nothing below it.
    EXPECT_TRUE(last.dot(32, 24) && !last.dot(33, 24));
    EXPECT_TRUE(last.dot(22, 24));
    EXPECT_FALSE(last.dot(22, 25));
    // Nine pins: thin lines dotted (one dot per bit across, two down); thick ones
    // (column 0, printed row 20 = band 4's row 0) solid and doubled.
    EXPECT_TRUE(middle.dot(22, 0) && middle.dot(22, 1) && !middle.dot(22, 2) && !middle.dot(22, 3));
    EXPECT_TRUE(middle.dot(22, 12) && !middle.dot(23, 12) && middle.dot(24, 12));
    EXPECT_TRUE(middle.dot(0, 30) && middle.dot(1, 30) && middle.dot(0, 31) && !middle.dot(2, 30));
    Band thick = printtest::bandFor(nine, 40);
    drawGrid(thick, p, GridBand{4, 20, 4, 0, 0, false}, {}, -1);
    EXPECT_TRUE(thick.dot(23, 0) && thick.dot(23, 1) && thick.dot(24, 0) && thick.dot(24, 1));
}

TEST(DrawGrid, TheLasersBottomLineBandIsThinAndKeepsItsGaps) {
    LaserBand b;
    b.p = rasterParams(printtest::laserSetup(), 6);
    std::vector<SpecialRecord> specials{makeDeletedGridLine(gp(2, 14, 9), gp(4, 14, 9))};
    // Page rows 70: band 14 is the extra band; the run lies on its row 0 (board row
    // 14 with the row offset -14).
    drawBottomLine(b.band, b.p, GridBand{14, 0, 6, 0, -14, false}, specials, 0);
    EXPECT_TRUE(b.band.dot(20, 0) && b.band.dot(200, 0));
    EXPECT_FALSE(b.band.dot(100, 0));
    EXPECT_FALSE(b.band.dot(20, 1));
    for (int y = 1; y < 200; ++y)
        for (int x = 0; x <= 240; ++x) ASSERT_FALSE(b.band.dot(x, y)) << x << " " << y;
}

}  // namespace
