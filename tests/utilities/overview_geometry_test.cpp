// The whole-chart overview's geometry: cell heights, point and symbol positions,
// every cursor move at and near its limits, stitch figures and the tenth-square grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "model/layout.h"
#include "utilities/overview_geometry.h"

namespace zib {
namespace {

// Position numbers the ninths of a square row by row, 1 at the top left, 5 in the centre and 9 at
// the bottom right. The casts narrow plain int literals to the field types, since brace
// initialisation would reject an int argument.
GridPoint pt(int col, int row, int position = 5) {
    return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), static_cast<std::uint8_t>(position)};
}

// The three expected heights fit 6 * 100 / aspect in whole pixels, 6 being the width of an
// overview cell: 600 / 120 = 5, 600 / 137 = 4.4 gives 4, and 600 / 100 = 6.
TEST(Overview, CellHeightFollowsThePixelAspect) {
    EXPECT_EQ(overviewCellHeight(120), 5);  // 320 x 200
    EXPECT_EQ(overviewCellHeight(137), 4);  // EGA
    EXPECT_EQ(overviewCellHeight(100), 6);
}

struct PointCase {
    const char* what;
    GridPoint p;
    // Top row first, then left column, the reverse of pt's order: {40, 50} puts row 40 and column
    // 50 in the screen corner.
    OverviewOrigin origin;
    // Cell height in pixels, 5 or 4 in these cases.
    int a;
    PixelPos expected;
};
// Googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// PointCase; a failing case then prints its description instead of raw bytes.
void PrintTo(const PointCase& c, std::ostream* os) { *os << c.what; }

class OverviewPointAt : public ::testing::TestWithParam<PointCase> {};

TEST_P(OverviewPointAt, CornerOfTheCellPlusThirds) {
    const PointCase& c = GetParam();
    EXPECT_EQ(overviewPoint(c.p, c.origin, c.a), c.expected);
}

// x is (col - left) * 6 plus 0, 2 or 4 for the column third, and y is (row - top) * a plus 0, 1 or
// 2 for the row third. So pt(3, 2, 9) at height 5 gives 18 + 4 = 22 and 10 + 2 = 12. A point left
// of the origin gets a negative x, (10 - 20) * 6 + 4 = -56, and is not clamped.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverviewPointAt,
    ::testing::Values(PointCase{"top-left position of the first cell", pt(0, 0, 1), {}, 5, {0, 0}},
                      PointCase{"centre", pt(0, 0, 5), {}, 5, {2, 1}},
                      PointCase{"bottom-right on 320x200", pt(3, 2, 9), {}, 5, {22, 12}},
                      PointCase{"bottom-right on EGA", pt(3, 2, 9), {}, 4, {22, 10}},
                      PointCase{"middle of the right side", pt(10, 20, 6), {10, 20}, 5, {-56, 51}},
                      PointCase{"relative to a moved origin", pt(55, 47, 1), {40, 50}, 4, {30, 28}}));

// The centre of square (3, 2) lies at (20, 11) with height 5 and at (20, 9) with height 4. One
// pixel left and up gives (19, 10); EGA's raise takes one more row off, giving (19, 7).
TEST(Overview, SymbolMarkersSitOneUpAndLeftAndOneMoreUpOnEga) {
    EXPECT_EQ(overviewSymbolPoint(pt(3, 2, 5), {}, 5, displayTraits(DisplayKind::VGA).overviewSymbolRaise),
              (PixelPos{19, 10}));
    EXPECT_EQ(overviewSymbolPoint(pt(3, 2, 5), {}, 4, displayTraits(DisplayKind::EGA).overviewSymbolRaise),
              (PixelPos{19, 7}));
}

struct MoveCase {
    const char* what;
    OverviewOrigin from;
    OverviewMove move;
    OverviewOrigin to;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.what; }

class OverviewMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(OverviewMoves, StayWithinTheBoard) {
    const MoveCase& c = GetParam();
    EXPECT_EQ(movedOverview(c.from, c.move), c.to);
}

using M = OverviewMove;
// Single steps are all or nothing: a step of 10 that would leave 0..399 is dropped, so 5 stays 5
// and 390 stays 390. Page steps, 40 rows or 50 columns, are clamped instead, to 0 at one end and
// to 360 or 350 at the other. Clamping can therefore move the view backwards: page down from 370
// lands on 360, and page right from 399 on 350.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverviewMoves,
    ::testing::Values(MoveCase{"up from 20", {20, 7}, M::Up, {10, 7}},
                      MoveCase{"up from 10 to 0", {10, 7}, M::Up, {0, 7}},
                      MoveCase{"up from 5 does nothing", {5, 7}, M::Up, {5, 7}},
                      MoveCase{"down from 0", {0, 7}, M::Down, {10, 7}},
                      MoveCase{"down from 389", {389, 0}, M::Down, {399, 0}},
                      MoveCase{"down from 390 does nothing", {390, 0}, M::Down, {390, 0}},
                      MoveCase{"left from 10", {3, 10}, M::Left, {3, 0}},
                      MoveCase{"left from 9 does nothing", {3, 9}, M::Left, {3, 9}},
                      MoveCase{"right from 389", {3, 389}, M::Right, {3, 399}},
                      MoveCase{"right from 390 does nothing", {3, 390}, M::Right, {3, 390}},
                      MoveCase{"ctrl+up from 5 to 0", {5, 0}, M::PageUp, {0, 0}},
                      MoveCase{"ctrl+up from 100", {100, 0}, M::PageUp, {60, 0}},
                      MoveCase{"ctrl+up at 0 does nothing", {0, 0}, M::PageUp, {0, 0}},
                      MoveCase{"ctrl+down from 0", {0, 0}, M::PageDown, {40, 0}},
                      MoveCase{"ctrl+down from 370 to 360", {370, 0}, M::PageDown, {360, 0}},
                      MoveCase{"ctrl+down from 360 stays", {360, 0}, M::PageDown, {360, 0}},
                      MoveCase{"ctrl+left from 30 to 0", {0, 30}, M::PageLeft, {0, 0}},
                      MoveCase{"ctrl+left from 120", {0, 120}, M::PageLeft, {0, 70}},
                      MoveCase{"ctrl+right from 0", {0, 0}, M::PageRight, {0, 50}},
                      MoveCase{"ctrl+right from 340 to 350", {0, 340}, M::PageRight, {0, 350}},
                      MoveCase{"ctrl+right from 399 to 350", {0, 399}, M::PageRight, {0, 350}}));

TEST(Overview, GridMarksEveryTenthSquareOverTheRestOfTheBoard) {
    const std::vector<PixelSegment> g = overviewGridLines({}, 5);
    // 41 vertical lines 60 pixels apart, 41 horizontal ones 50 apart.
    ASSERT_EQ(g.size(), 82u);
    // The lines run the full 400 squares: 400 * 5 = 2000 pixels down and 400 * 6 = 2400 across.
    EXPECT_EQ(g[0], (PixelSegment{{0, 0}, {0, 2000}}));
    EXPECT_EQ(g[1], (PixelSegment{{60, 0}, {60, 2000}}));
    EXPECT_EQ(g[40], (PixelSegment{{2400, 0}, {2400, 2000}}));
    // Vertical lines come first in the vector, so the horizontal ones start at index 41.
    EXPECT_EQ(g[41], (PixelSegment{{0, 0}, {2400, 0}}));
    EXPECT_EQ(g[42], (PixelSegment{{0, 50}, {2400, 50}}));

    // From a moved origin the grid starts at its corner and ends at the board's edge.
    const std::vector<PixelSegment> m = overviewGridLines({395, 355}, 4);
    // From row 395 and column 355, 5 rows and 45 columns remain. Verticals fall at 0, 10, 20, 30
    // and 40 squares, horizontals only at 0, and the lengths are 5 * 4 = 20 and 45 * 6 = 270
    // pixels.
    ASSERT_EQ(m.size(), 5u + 1u);
    EXPECT_EQ(m.front(), (PixelSegment{{0, 0}, {0, 20}}));
    EXPECT_EQ(m[4], (PixelSegment{{240, 0}, {240, 20}}));
    EXPECT_EQ(m[5], (PixelSegment{{0, 0}, {270, 0}}));
}

TEST(Overview, StitchPairFiguresWidenByPairIndex) {
    // A vertical pair, its points given bottom first.
    SpecialRecord v = makeStitchRecord(KIND_STITCH_PAIR, 2, pt(10, 14, 8), pt(10, 12, 2), 0);
    OverviewFigure f = overviewFigure(v, {}, 5);
    ASSERT_TRUE(f.hasEllipse);
    // A.x = 62; k = 1 widens by 6 on each side.
    EXPECT_EQ(f.ellipse, (PixelBox{62 - 2 - 6, 60, 62 + 2 + 6, 72}));
    ASSERT_EQ(f.strokes.size(), 2u);
    // Each stroke is one cell width long, lies at the middle height (60 + 72) / 2 = 66 and is
    // centred on a side of the box, x = 54 and x = 70.
    EXPECT_EQ(f.strokes[0], (PixelSegment{{51, 66}, {57, 66}}));
    EXPECT_EQ(f.strokes[1], (PixelSegment{{67, 66}, {73, 66}}));

    // A horizontal pair of index 1: the box is one cell high less a pixel each side.
    SpecialRecord h = makeStitchRecord(KIND_STITCH_PAIR, 1, pt(14, 3, 6), pt(12, 3, 4), 0);
    f = overviewFigure(h, {}, 5);
    ASSERT_TRUE(f.hasEllipse);
    EXPECT_EQ(f.ellipse, (PixelBox{72, 16 - 2 + 1, 88, 16 + 2 - 1}));
    ASSERT_EQ(f.strokes.size(), 2u);
    // Here the strokes stand at the middle x, (72 + 88) / 2 = 80, and are one cell height long,
    // from 2 above to 3 below the box edges at 15 and 17.
    EXPECT_EQ(f.strokes[0], (PixelSegment{{80, 13}, {80, 18}}));
    EXPECT_EQ(f.strokes[1], (PixelSegment{{80, 15}, {80, 20}}));
}

TEST(Overview, StitchFigures) {
    // Straight down: an ellipse 5 pixels wide between the two points.
    SpecialRecord down = makeStitchRecord(KIND_STITCH, 1, pt(4, 4, 2), pt(4, 6, 8), 0);
    OverviewFigure f = overviewFigure(down, {}, 5);
    ASSERT_TRUE(f.hasEllipse);
    // Both points have x = 4 * 6 + 2 = 26, and the box reaches 2 pixels to either side; y runs
    // from 20 to 6 * 5 + 2 = 32.
    EXPECT_EQ(f.ellipse, (PixelBox{24, 20, 28, 32}));
    EXPECT_TRUE(f.loop.empty());

    // Slanting: the rotated loop, running from one point to the other.
    SpecialRecord slant = makeStitchRecord(KIND_STITCH, 1, pt(4, 4, 1), pt(8, 6, 9), 0);
    f = overviewFigure(slant, {}, 5);
    EXPECT_FALSE(f.hasEllipse);
    // An empty loop must stop the test here, or the start values of minX and maxX would be
    // compared below.
    ASSERT_FALSE(f.loop.empty());
    int minX = 1000, maxX = -1000;
    for (const PixelPos& p : f.loop) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    // The end points' own x values, 4 * 6 = 24 and 8 * 6 + 4 = 52: the loop may not bulge past
    // them sideways.
    EXPECT_EQ(minX, 24);
    EXPECT_EQ(maxX, 52);
    // Neighbouring points must differ, so rounding to whole pixels leaves no zero-length step in
    // the loop.
    for (std::size_t i = 1; i < f.loop.size(); ++i) EXPECT_FALSE(f.loop[i] == f.loop[i - 1]);

    // Other kinds have no figure.
    f = overviewFigure(makeSymbol(3, 3, 1), {}, 5);
    EXPECT_FALSE(f.hasEllipse);
    EXPECT_TRUE(f.loop.empty());
}

}  // namespace
}  // namespace zib
