// The stitch geometry every picture shares: grid-line pieces around deleted runs,
// the runs that lie on a grid line, the tie bars of stitch pairs and the tie mark
// of a stitch with its end-square distance whole or exact.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/model.h"
#include "model/stitch_geometry.h"

namespace {

using zib::GridSpan;

zib::GridPoint gp(int col, int row, int position) {
    return zib::GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row),
                          static_cast<std::uint8_t>(position)};
}

struct PiecesCase {
    const char* name;
    int from, to;
    std::vector<GridSpan> runs;
    std::vector<GridSpan> pieces;
};

class GridPieces : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(GridPieces, LeaveOutTheDeletedRuns) {
    const PiecesCase& c = GetParam();
    EXPECT_EQ(zib::gridPieces(c.from, c.to, c.runs), c.pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, GridPieces,
    ::testing::Values(PiecesCase{"NoRuns", 0, 10, {}, {{0, 10}}},
                      PiecesCase{"Middle", 0, 10, {{3, 6}}, {{0, 3}, {6, 10}}},
                      PiecesCase{"Overlapping", 0, 10, {{5, 8}, {2, 6}}, {{0, 2}, {8, 10}}},
                      PiecesCase{"OverlappingInOrder", 0, 10, {{2, 5}, {4, 8}}, {{0, 2}, {8, 10}}},
                      PiecesCase{"OneInsideAnother", 0, 10, {{2, 8}, {3, 5}}, {{0, 2}, {8, 10}}},
                      PiecesCase{"Touching", 0, 10, {{2, 4}, {4, 7}}, {{0, 2}, {7, 10}}},
                      PiecesCase{"InAnyOrder", 0, 10, {{6, 8}, {1, 2}}, {{0, 1}, {2, 6}, {8, 10}}},
                      PiecesCase{"StoredBackwards", 0, 10, {{6, 3}}, {{0, 3}, {6, 10}}},
                      PiecesCase{"BackwardsOverlapping", 0, 10, {{6, 3}, {8, 5}}, {{0, 3}, {8, 10}}},
                      PiecesCase{"FromBeforeTheStart", 0, 10, {{-4, 3}}, {{3, 10}}},
                      PiecesCase{"PastTheEnd", 0, 10, {{7, 15}}, {{0, 7}}},
                      PiecesCase{"Whole", 0, 10, {{-5, 20}}, {}},
                      PiecesCase{"AtBothEnds", 0, 10, {{0, 2}, {9, 10}}, {{2, 9}}},
                      PiecesCase{"MissingTheLine", 0, 10, {{12, 14}, {-5, 0}}, {{0, 10}}},
                      PiecesCase{"OutsideTheLine", 5, 10, {{0, 3}, {12, 20}}, {{5, 10}}},
                      PiecesCase{"ReachingIn", 5, 10, {{0, 7}}, {{7, 10}}},
                      PiecesCase{"OnePoint", 0, 10, {{4, 4}}, {{0, 10}}},
                      PiecesCase{"OnePointAtTheStart", 0, 10, {{0, 0}, {6, 7}}, {{0, 6}, {7, 10}}}),
    [](const ::testing::TestParamInfo<PiecesCase>& info) { return std::string(info.param.name); });

TEST(GridRuns, OnlyRunsOnTheLineCount) {
    zib::Blackboard b;
    zib::allocateBoard(b);
    auto cross = [](int c, int r) { return gp(c, r, 9); };
    zib::appendSpecial(b, zib::makeDeletedGridLine(cross(3, 1), cross(3, 4)));  // vertical on column 3
    zib::appendSpecial(b, zib::makeDeletedGridLine(cross(1, 4), cross(5, 4)));  // horizontal on row 4
    zib::appendSpecial(b, zib::makeDeletedGridLine(cross(2, 2), cross(6, 7)));  // on no grid line
    zib::appendSpecial(b, zib::makeDeletedGridLine(cross(8, 8), cross(8, 8)));  // one point
    zib::appendSpecial(b, zib::makeDeletedGridLine(cross(9, 6), cross(9, 2)));  // stored backwards
    zib::appendSpecial(b, zib::makeSymbol(3, 5, 0));
    auto vertical = [&](int col) { return zib::verticalRuns(b.specials, b.lastSpecial, col); };
    auto horizontal = [&](int row) { return zib::horizontalRuns(b.specials, b.lastSpecial, row); };
    EXPECT_EQ(vertical(3), (std::vector<GridSpan>{{1, 4}}));
    EXPECT_EQ(horizontal(4), (std::vector<GridSpan>{{1, 5}}));
    EXPECT_EQ(vertical(9), (std::vector<GridSpan>{{6, 2}}));
    EXPECT_TRUE(vertical(2).empty());
    EXPECT_TRUE(horizontal(2).empty());
    EXPECT_TRUE(vertical(5).empty());  // the symbol's column
    // A run of one crossing lies on both its lines and takes nothing out of either.
    EXPECT_EQ(zib::gridPieces(0, 20, horizontal(8)), (std::vector<GridSpan>{{0, 20}}));
    EXPECT_EQ(zib::gridPieces(0, 20, vertical(8)), (std::vector<GridSpan>{{0, 20}}));
    // Records past lastSpecial are not looked at.
    EXPECT_TRUE(zib::verticalRuns(b.specials, 0, 9).empty());
}

TEST(StitchPairTieBars, CrossTheSidesAtTheMiddleSquare) {
    // A horizontal pair from column 0 to 2 of row 2: bars at column 1, `distance`
    // rows above and below; a vertical pair: bars at the middle row, left and right.
    const auto h = zib::stitchPairTieBars(zib::makeStitchRecord(zib::KIND_STITCH_PAIR, 1, gp(0, 2, 6), gp(2, 2, 4), 0), 1);
    EXPECT_EQ(h[0][0], gp(1, 1, 8));
    EXPECT_EQ(h[0][1], gp(1, 2, 2));
    EXPECT_EQ(h[1][0], gp(1, 3, 2));
    EXPECT_EQ(h[1][1], gp(1, 2, 8));
    const auto v = zib::stitchPairTieBars(zib::makeStitchRecord(zib::KIND_STITCH_PAIR, 2, gp(4, 1, 8), gp(4, 5, 2), 0), 2);
    EXPECT_EQ(v[0][0], gp(2, 3, 6));
    EXPECT_EQ(v[0][1], gp(3, 3, 4));
    EXPECT_EQ(v[1][0], gp(6, 3, 4));
    EXPECT_EQ(v[1][1], gp(5, 3, 6));
    // A pair on neither one column nor one row (only a hand-made file holds one) is
    // taken as a pair along its first point's row: bars above and below its middle
    // column, round(2.5) = 2.
    const auto d = zib::stitchPairTieBars(zib::makeStitchRecord(zib::KIND_STITCH_PAIR, 1, gp(1, 1, 6), gp(4, 3, 4), 0), 1);
    EXPECT_EQ(d[0][0], gp(2, 0, 8));
    EXPECT_EQ(d[0][1], gp(2, 1, 2));
    EXPECT_EQ(d[1][0], gp(2, 2, 2));
    EXPECT_EQ(d[1][1], gp(2, 1, 8));
}

TEST(TieMarkAlong, TheDistanceToTheEndSquaresEdgeIsWholeOnlyWhenAskedFor) {
    struct Case {
        const char* what;
        zib::PointF from, to, corner;
        double sqW, sqH;
        zib::TieMarkF exact;
        double wholeT2x, wholeT2y;  // the far end with the distance rounded
    };
    const double third = 40.0 / 3.0;
    const double c = std::cos(std::atan(0.8)), s = std::sin(std::atan(0.8));
    const double d = std::sqrt(20.0 * 20.0 + 16.0 * 16.0);  // 25.6: through the right edge at y = 65
    const double dl = std::sqrt(10.0 * 10.0 + 8.0 * 8.0);
    const Case cases[] = {
        {"down a column", {100, 20}, {100, 140}, {80, 120}, 40, 40, {{100, 140 - third}, {100, 160 + third}}, 100,
         160 + third},
        {"up a column", {100, 140}, {100, 20}, {80, 0}, 40, 40, {{100, -third}, {100, 20 + third}}, 100, 20 + third},
        {"along a row to the right", {20, 60}, {140, 60}, {120, 40}, 40, 40, {{140 - third, 60}, {160 + third, 60}},
         160 + third, 60},
        {"slanting down to the right", {10, 9}, {60, 49}, {40, 40}, 40, 40,
         {{60 - third * c, 49 - third * s}, {60 + (d + third) * c, 49 + (d + third) * s}}, 60 + (26 + third) * c,
         49 + (26 + third) * s},
        // Through the left edge at y = 1, 12.8 on (the top edge would be 14.4 on).
        {"slanting up to the left", {60, 49}, {10, 9}, {0, 0}, 40, 40,
         {{10 + third * c, 9 + third * s}, {10 - (dl + third) * c, 9 - (dl + third) * s}}, 10 - (13 + third) * c,
         9 - (13 + third) * s},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const zib::TieMarkF e = zib::tieMarkAlong(k.from, k.to, k.corner, k.sqW, k.sqH, zib::TieLength::ExactDistance);
        EXPECT_NEAR(e.t1.x, k.exact.t1.x, 1e-9);
        EXPECT_NEAR(e.t1.y, k.exact.t1.y, 1e-9);
        EXPECT_NEAR(e.t2.x, k.exact.t2.x, 1e-9);
        EXPECT_NEAR(e.t2.y, k.exact.t2.y, 1e-9);
        const zib::TieMarkF w = zib::tieMarkAlong(k.from, k.to, k.corner, k.sqW, k.sqH, zib::TieLength::WholeDistance);
        EXPECT_EQ(w.t1, e.t1);
        EXPECT_NEAR(w.t2.x, k.wholeT2x, 1e-9);
        EXPECT_NEAR(w.t2.y, k.wholeT2y, 1e-9);
    }
}

}  // namespace
