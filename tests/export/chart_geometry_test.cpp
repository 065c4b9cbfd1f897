// The geometry of exported charts: dash masks as dash lengths, strokes moved onto the pixel grid, and the stitch
// figures' tie marks and bars at the positions the rules give.
#include <gtest/gtest.h>

#include <cmath>

#include "export/chart_geometry.h"

namespace {

TEST(DashPattern, SolidMaskHasNoDashes) {
    EXPECT_TRUE(zib::dashPattern(0xFFFF, 1).dashes.empty());
    // 0x8001: the last bit and the first make one dash of two bits, and a line
    // starts on the second of them, one bit into the dash.
    const zib::DashPattern d = zib::dashPattern(0x8001, 2);
    EXPECT_EQ(d.dashes, (std::vector<double>{4, 28}));
    EXPECT_DOUBLE_EQ(d.offset, 2);
}

struct SnapCase {
    const char* name;
    zib::SegmentF in;
    double width;
    bool wholeEnds;
    zib::SegmentF out;
};

class PixelSnap : public ::testing::TestWithParam<SnapCase> {};

TEST_P(PixelSnap, StraightStrokesCoverWholePixels) {
    const SnapCase& c = GetParam();
    const zib::SegmentF s = zib::pixelSnapped(c.in, c.width, c.wholeEnds);
    EXPECT_DOUBLE_EQ(s.a.x, c.out.a.x);
    EXPECT_DOUBLE_EQ(s.a.y, c.out.a.y);
    EXPECT_DOUBLE_EQ(s.b.x, c.out.b.x);
    EXPECT_DOUBLE_EQ(s.b.y, c.out.b.y);
}

INSTANTIATE_TEST_SUITE_P(
    Strokes, PixelSnap,
    ::testing::Values(
        // One pixel wide on a pixel centre stays; its ends go out to the pixel edges.
        SnapCase{"ThinAlongARow", {{45.5, 50.5}, {115.5, 50.5}}, 1, true, {{45, 50.5}, {116, 50.5}}},
        // Drawn backwards: the ends still move away from each other.
        SnapCase{"Backwards", {{115.5, 50.5}, {45.5, 50.5}}, 1, true, {{116, 50.5}, {45, 50.5}}},
        // Two pixels wide: centred on the pixel edge below the centre.
        SnapCase{"EvenWidth", {{30.5, 10.5}, {30.5, 90.5}}, 2, true, {{31, 10}, {31, 91}}},
        SnapCase{"GridLineEndsStay", {{20.5, 20}, {20.5, 101}}, 3, false, {{20.5, 20}, {20.5, 101}}},
        // A point between pixel centres (squares not a multiple of four).
        SnapCase{"OffCentre", {{13, 3}, {13, 40}}, 1, false, {{13.5, 3}, {13.5, 40}}},
        SnapCase{"Slanting", {{1.5, 1.5}, {9.5, 4.5}}, 1, true, {{1.5, 1.5}, {9.5, 4.5}}},
        SnapCase{"FractionalWidth", {{1.5, 1.5}, {9.5, 1.5}}, 1.5, true, {{1.5, 1.5}, {9.5, 1.5}}}),
    [](const ::testing::TestParamInfo<SnapCase>& info) { return std::string(info.param.name); });

zib::SpecialRecord stitch(int kind, int pairIndex, zib::GridPoint a, zib::GridPoint b) {
    return zib::makeStitchRecord(kind, pairIndex, a, b, 0);
}
zib::GridPoint at(int c, int r, int p) {
    return zib::GridPoint{static_cast<std::int16_t>(c), static_cast<std::int16_t>(r), static_cast<std::uint8_t>(p)};
}

TEST(StitchFigure, VerticalTieRunsFromAThirdInsideToAThirdPastTheSquare) {
    const zib::ChartFrame f = zib::chartFrame(0, 0, 10, 10, 18);
    // Downwards: end point at the centre of square (2, 5).
    zib::StitchFigure down = zib::stitchFigure(f, stitch(zib::KIND_STITCH, 1, at(2, 1, 5), at(2, 5, 5)));
    const double endY = 18.5 + 5.5 * 18;
    EXPECT_DOUBLE_EQ(down.tie.a.y, endY - 6);
    EXPECT_DOUBLE_EQ(down.tie.b.y, 18.5 + 6 * 18 + 6);
    EXPECT_DOUBLE_EQ(down.tie.a.x, down.tie.b.x);
    // Upwards: from a third above the square's top to a third below the end point.
    zib::StitchFigure up = zib::stitchFigure(f, stitch(zib::KIND_STITCH, 1, at(2, 5, 5), at(2, 1, 5)));
    EXPECT_DOUBLE_EQ(up.tie.a.y, 18.5 + 18 - 6);
    EXPECT_DOUBLE_EQ(up.tie.b.y, 18.5 + 1.5 * 18 + 6);
    // The loop runs along the stitch from point to point.
    EXPECT_DOUBLE_EQ(down.loop.rx, 2 * 18);
    EXPECT_DOUBLE_EQ(down.loop.centre.y, 18.5 + 3.5 * 18);
}

TEST(StitchFigure, SlantingTieLeavesTheSquareByTheNearerEdge) {
    const zib::ChartFrame f = zib::chartFrame(0, 0, 10, 10, 12);
    // Down and to the right at 45 degrees, ending at the centre of square (4, 4):
    // the line leaves the square at its bottom-right corner, half a square across
    // and down from the end point.
    const zib::StitchFigure s = zib::stitchFigure(f, stitch(zib::KIND_STITCH, 1, at(1, 1, 5), at(4, 4, 5)));
    const double end = 12.5 + 4.5 * 12, r = std::sqrt(0.5), past = 6 * std::sqrt(2.0) + 4;
    EXPECT_NEAR(s.tie.a.x, end - 4 * r, 1e-9);
    EXPECT_NEAR(s.tie.a.y, end - 4 * r, 1e-9);
    EXPECT_NEAR(s.tie.b.x, end + past * r, 1e-9);
    EXPECT_NEAR(s.tie.b.y, end + past * r, 1e-9);
}

TEST(StitchPairFigure, BarsCrossTheOvalsSidesAtTheMiddleSquare) {
    const zib::ChartFrame f = zib::chartFrame(0, 0, 20, 20, 20);
    // A horizontal pair of width 2 from square (3, 6) to (8, 6), stored backwards.
    const zib::PairFigure p = zib::stitchPairFigure(f, stitch(zib::KIND_STITCH_PAIR, 2, at(8, 6, 4), at(3, 6, 6)));
    // The middle column is round((3 + 8) / 2) = 6 (halves to even).
    const double midX = 20.5 + 6.5 * 20;
    for (const zib::SegmentF& bar : p.bars) {
        EXPECT_DOUBLE_EQ(bar.a.x, midX);
        EXPECT_DOUBLE_EQ(bar.b.x, midX);
    }
    // Above: from the bottom of row 4 to the top of row 5, crossing grid line 5.
    EXPECT_DOUBLE_EQ(p.bars[0].a.y, 20.5 + 4.75 * 20);
    EXPECT_DOUBLE_EQ(p.bars[0].b.y, 20.5 + 5.25 * 20);
    EXPECT_DOUBLE_EQ(p.bars[1].a.y, 20.5 + 8.25 * 20);
    EXPECT_DOUBLE_EQ(p.bars[1].b.y, 20.5 + 7.75 * 20);
    // The oval's sides lie on those grid lines, a screen pixel inside.
    EXPECT_DOUBLE_EQ(p.oval.centre.y - p.oval.ry, 20.5 + 5 * 20 + 20 / 18.0);
    EXPECT_DOUBLE_EQ(p.oval.rx, (20.5 + 8.25 * 20 - (20.5 + 3.75 * 20)) / 2);
}

}  // namespace
