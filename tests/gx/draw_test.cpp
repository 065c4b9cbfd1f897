// Tests of the kit's drawing: exact pixels of patterned and thick lines,
// rectangles and ellipses, exclusive-or drawing that restores the screen when
// repeated, clipping edges, and coordinates far outside the screen.
#include <algorithm>
#include <climits>
#include <cstdlib>

#include <gtest/gtest.h>

#include "gx_test_support.h"
#include "platform/gx/kit.h"

namespace {

using gx::Kit;
using gxtest::lines;
using gxtest::picture;

// Whether the lit pixels form one 8-connected piece.
bool connected(const gx::Screen& s) {
    // Flood fill with an explicit stack, started from the first lit pixel: the picture is one
    // piece when the fill reaches as many pixels as were counted lit. A blank screen compares 0
    // with 0 and so counts as connected.
    std::vector<std::size_t> stack;
    std::vector<bool> seen(s.pixels().size());
    std::size_t lit = 0;
    for (std::size_t i = 0; i < s.pixels().size(); ++i) {
        if (s.pixels()[i] == 0) continue;
        // Just the first lit pixel seeds the fill; seeding others would reach separate pieces too
        // and hide a gap.
        if (++lit == 1) {
            stack.push_back(i);
            seen[i] = true;
        }
    }
    std::size_t reached = 0;
    const int w = s.width();
    while (!stack.empty()) {
        const std::size_t i = stack.back();
        stack.pop_back();
        ++reached;
        // Pixels are stored row by row, so on a 640 wide screen index 1283 is x=3, y=2.
        const int x = static_cast<int>(i) % w, y = static_cast<int>(i) / w;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                // The coordinates are tested before the index is formed; x=-1 would otherwise
                // become the last pixel of the row above and link the two side edges.
                if (nx < 0 || ny < 0 || nx >= w || ny >= s.height()) continue;
                const std::size_t j = static_cast<std::size_t>(ny * w + nx);
                if (s.pixels()[j] == 0 || seen[j]) continue;
                // Marked when pushed, not when popped, so a pixel seen from several neighbours
                // enters the stack once and is counted once.
                seen[j] = true;
                stack.push_back(j);
            }
        }
    }
    return reached == lit;
}

// The obvious line: step i of n along the major axis is at minor offset
// round(i * m / n), halves rounded up; copies offset across the major axis.
void slowLine(gx::Screen& s, int x1, int y1, int x2, int y2, std::uint16_t pattern, int thickness, int colour) {
    // The difference of two ints may not fit an int, so it is taken in long long.
    const long long dx = static_cast<long long>(x2) - x1, dy = static_cast<long long>(y2) - y1;
    // A tie, meaning a 45 degree line or a single point, counts as x-major, so its thickness
    // copies are stacked vertically.
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long n = std::max(std::llabs(dx), std::llabs(dy)), m = std::min(std::llabs(dx), std::llabs(dy));
    // Both ends are drawn, which makes n + 1 steps; a single point has n = 0 and gets one pass.
    for (long long i = 0; i <= n; ++i) {
        // Bit 15 belongs to step 0 and the pattern repeats after 16 steps. Steps are counted from
        // the first point even while they lie off the screen, so the screen edge does not shift
        // the dashes.
        if (((pattern >> (15 - i % 16)) & 1) == 0) continue;
        // Adding n before dividing by 2n does the rounding in whole numbers. From (0,0) to (4,2),
        // n=4 and m=2, so the offsets for i=0..4 are 0, 1, 1, 2, 2. A single point must skip the
        // division by zero.
        const long long off = n == 0 ? 0 : (2 * i * m + n) / (2 * n);
        // The offset is rounded as a magnitude and given its sign afterwards, so a half moves away
        // from the first point. Swapping the ends can therefore change pixels: (0,0)-(4,2) passes
        // (3,2), but (4,2)-(0,0) passes (3,1).
        const long long mx = x1 + (xMajor ? (dx < 0 ? -i : i) : (dx < 0 ? -off : off));
        const long long my = y1 + (xMajor ? (dy < 0 ? -off : off) : (dy < 0 ? -i : i));
        // Thickness 1 gives k=0, 2 gives 0..1 and 4 gives -1..2, so an even thickness has its
        // extra copy on the positive side.
        for (int k = -((thickness - 1) / 2); k <= thickness / 2; ++k) {
            const long long px = mx + (xMajor ? 0 : k), py = my + (xMajor ? k : 0);
            if (px < 0 || py < 0 || px >= s.width() || py >= s.height()) continue;
            std::uint8_t& p = s.pixels()[static_cast<std::size_t>(py * s.width() + px)];
            // Each step has its own place on the major axis and its copies differ in k, so one
            // call toggles a pixel at most once.
            p = static_cast<std::uint8_t>(p ^ colour);
        }
    }
}

// GoogleTest builds a new fixture for each test, so colours, styles and clipping set by one test
// do not reach the next. host is declared before kit because kit is constructed from it.
class GxDraw : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a selected display.
    void SetUp() override { ASSERT_EQ(kit.selectDisplay(gx::DisplayType::Vga640x480x16), 0); }
    gxtest::RecordingHost host;
    Kit kit{host};
};

// Steps 0..9 fall on x=1..10, and 0xCCCC lights steps 0, 1, 4, 5, 8 and 9. Thickness 2 repeats the
// same dashes on rows 2 and 3.
TEST_F(GxDraw, PatternRunsAlongAThickHorizontalLine) {
    kit.setColour(5);
    kit.setLineStyle(0xCCCC, 2);  // two on, two off
    kit.line(1, 2, 10, 2);
    EXPECT_EQ(picture(kit.screen(), 0, 0, 11, 4), lines({
                                                      "............",
                                                      "............",
                                                      ".55..55..55.",
                                                      ".55..55..55.",
                                                      "............",
                                                  }));
}

// The line is y-major, so its four copies spread over x from -1 to +2. The lit steps 0..2 have
// centres x=3, 3, 4, which gives columns 2..5 twice and then 3..6.
TEST_F(GxDraw, ThickSteepLineIsOffsetAcrossItsMajorAxis) {
    kit.setColour(1);
    kit.setLineStyle(0xE000, 4);  // three on, then thirteen off
    kit.line(3, 0, 4, 4);
    EXPECT_EQ(picture(kit.screen(), 0, 0, 7, 4), lines({
                                                     "..1111..",
                                                     "..1111..",
                                                     "...1111.",
                                                     "........",
                                                     "........",
                                                 }));
}

// Step 2 has minor offset (2*2*3 + 6) / 12 = 1, hence the dot at (4,1). A kit that swapped the
// ends to draw left to right would start the pattern at (0,3) instead.
TEST_F(GxDraw, PatternStartsAtTheFirstPointAndFollowsDirection) {
    kit.setColour(2);
    kit.setLineStyle(0x8000 | 0x2000, 1);  // dots at steps 0 and 2
    kit.line(6, 0, 0, 3);
    // Steps run from (6,0) leftwards: step 0 at x=6, step 2 at x=4.
    EXPECT_EQ(picture(kit.screen(), 0, 0, 6, 3), lines({
                                                     "......2",
                                                     "....2..",
                                                     ".......",
                                                     ".......",
                                                 }));
}

// No line style is set, so the picture also relies on a new kit drawing solid lines one pixel
// wide. Steps 1 and 3 lie exactly halfway between two rows and must go to the further one.
TEST_F(GxDraw, DiagonalLineSteps) {
    kit.setColour(7);
    kit.line(0, 0, 4, 2);
    EXPECT_EQ(picture(kit.screen(), 0, 0, 4, 2), lines({
                                                     "7....",
                                                     ".77..",
                                                     "...77",
                                                 }));
}

TEST_F(GxDraw, LinesMatchTheObviousLineOnRandomInputs) {
    // The fixed seed repeats the same 400 lines on each run, so a reported failure can be
    // reproduced.
    std::uint32_t v = 99;
    auto next = [&v](int range) {
        v = v * 1664525U + 1013904223U;
        // The low bits of such a generator repeat after short periods, so the lowest eight are
        // dropped before the remainder is taken.
        return static_cast<int>((v >> 8) % static_cast<std::uint32_t>(range));
    };
    gx::Screen expected;
    expected.reset(640, 480, 16);
    // With exclusive-or, a pixel that the kit touches twice in one line differs from the model,
    // which replace would conceal. Neither screen is cleared between rounds, so the lines also
    // cross earlier ones.
    kit.setWriteOp(gx::WRITE_XOR);
    for (int round = 0; round < 400; ++round) {
        // x runs from -180 to 819 and y from -160 to 639, so ends fall both on the 640 by 480
        // screen and beyond each of its sides.
        const int x1 = next(1000) - 180, y1 = next(800) - 160, x2 = next(1000) - 180, y2 = next(800) - 160;
        const auto pattern = static_cast<std::uint16_t>(next(65536));
        const int thickness = 1 << next(3);
        // Colour 0 is left out because exclusive-or with it would change nothing and the round
        // would test nothing.
        const int colour = 1 + next(15);
        kit.setColour(colour);
        kit.setLineStyle(pattern, thickness);
        kit.line(x1, y1, x2, y2);
        slowLine(expected, x1, y1, x2, y2, pattern, thickness, colour);
        // The assertion stops at the first difference, since the screens accumulate and later
        // rounds would report the same damage again.
        ASSERT_EQ(kit.screen().pixels(), expected.pixels()) << x1 << "," << y1 << "-" << x2 << "," << y2;
    }
}

TEST_F(GxDraw, RectangleOutlineFillAndBoth) {
    kit.setColour(1);
    kit.setFillStyle(0, 2);
    kit.rectangle(0, 0, 3, 2, gx::RECT_OUTLINE);
    kit.rectangle(5, 0, 8, 2, gx::RECT_FILL);
    // The corners are given in reverse order and must still describe columns 10..13 and rows 0..2.
    // The outline keeps the border and the fill takes just the two inner pixels.
    kit.rectangle(13, 2, 10, 0, gx::RECT_BOTH);
    EXPECT_EQ(picture(kit.screen(), 0, 0, 13, 2), lines({
                                                      "1111.2222.1111",
                                                      "1..1.2222.1221",
                                                      "1111.2222.1111",
                                                  }));
}

// If the exclusive-or operation applied here, the cleared pixels would become 3 ^ 6 = 5 instead of
// 6.
TEST_F(GxDraw, ClearRectUsesTheBackgroundColourWhateverTheWriteOperation) {
    kit.clearDisplay(3);
    kit.setBackground(6);
    kit.setWriteOp(gx::WRITE_XOR);
    kit.clearRect(1, 1, 2, 2);
    EXPECT_EQ(picture(kit.screen(), 0, 0, 3, 3), lines({"3333", "3663", "3663", "3333"}));
}

// Box corners are inclusive, so 0..6 is seven pixels wide with its centre on pixel (3,3).
TEST_F(GxDraw, CircleInASevenPixelBox) {
    kit.setColour(9);
    kit.ellipseArc(0, 0, 6, 6, 0, 360);
    EXPECT_EQ(picture(kit.screen(), 0, 0, 6, 6), lines({
                                                     "..999..",
                                                     ".9...9.",
                                                     "9.....9",
                                                     "9.....9",
                                                     "9.....9",
                                                     ".9...9.",
                                                     "..999..",
                                                 }));
}

// Angles start at the right and grow anticlockwise: 0 is (6,3), 90 is (3,0), and both end pixels
// are drawn.
TEST_F(GxDraw, ArcFromZeroToNinetyIsTheUpperRightQuarter) {
    kit.setColour(9);
    kit.ellipseArc(0, 0, 6, 6, 0, 90);
    EXPECT_EQ(picture(kit.screen(), 0, 0, 6, 6), lines({
                                                     "...99..",
                                                     ".....9.",
                                                     "......9",
                                                     "......9",
                                                     ".......",
                                                     ".......",
                                                     ".......",
                                                 }));
}

TEST_F(GxDraw, EllipseTouchesEveryEdgeOfItsBoxAndStaysInside) {
    struct Box {
        int x1, y1, x2, y2;
    };
    // The boxes mix odd and even sizes, whose centres fall on a pixel or between two, with boxes
    // one or two pixels across and a single point, where halves of the curve meet or coincide.
    const Box boxes[] = {{10, 10, 30, 20}, {10, 10, 31, 21}, {50, 50, 51, 90}, {5, 5, 5, 12},
                         {100, 100, 160, 101}, {200, 200, 200, 200}, {300, 10, 600, 470}};
    for (const Box& b : boxes) {
        kit.clearDisplay(0);
        kit.setColour(15);
        kit.ellipseArc(b.x1, b.y1, b.x2, b.y2, 0, 360);
        bool left = false, right = false, top = false, bottom = false;
        for (int y = 0; y < kit.height(); ++y) {
            for (int x = 0; x < kit.width(); ++x) {
                if (kit.getPixel(x, y) == 0) continue;
                ASSERT_TRUE(x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2) << x << "," << y;
                // In a box one pixel wide x1 equals x2, so the same pixel counts as touching both
                // sides.
                left |= x == b.x1;
                right |= x == b.x2;
                top |= y == b.y1;
                bottom |= y == b.y2;
                // Mirror symmetry about the box's centre lines.
                EXPECT_NE(kit.getPixel(b.x1 + b.x2 - x, y), 0);
                // The sum of the edges is twice the centre, which keeps the mirror exact for even
                // sizes: in 10..31, x=12 pairs with 29.
                EXPECT_NE(kit.getPixel(x, b.y1 + b.y2 - y), 0);
            }
        }
        EXPECT_TRUE(left && right && top && bottom) << b.x1 << "," << b.y1 << "-" << b.x2 << "," << b.y2;
        // Touching the edges and being symmetric would still allow holes, so the outline must also
        // be one connected piece.
        EXPECT_TRUE(connected(kit.screen())) << b.x1 << "," << b.y1 << "-" << b.x2 << "," << b.y2;
    }
}

// One shape drawn with exclusive-or on a mixed screen must come off again when drawn
// a second time, and on a black screen must set exactly what replace would set (so
// no pixel was toggled twice by one call).
struct Shape {
    // Shown through SCOPED_TRACE, so a failure tells which table entry caused it.
    const char* name;
    std::uint16_t pattern;
    int thickness;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*draw)(Kit&);
};

// The entries favour places where pixels could be visited twice: rectangle corners, a rectangle
// whose top and bottom coincide, an outline over its fill, an ellipse flattened to a line. Each
// entry must change at least one visible pixel, or the test below fails.
const Shape SHAPES[] = {
    {"solid thin line", 0xFFFF, 1, [](Kit& k) { k.line(10, 10, 300, 97); }},
    {"dashed line 2", 0xF0F0, 2, [](Kit& k) { k.line(300, 97, 10, 10); }},
    {"dotted line 4", 0xAAAA, 4, [](Kit& k) { k.line(5, 400, 60, 2); }},
    {"thick steep", 0x3C3C, 4, [](Kit& k) { k.line(100, 0, 103, 479); }},
    {"thick 45 degrees", 0xFFFF, 4, [](Kit& k) { k.line(0, 0, 200, 200); }},
    {"thick point", 0xFFFF, 4, [](Kit& k) { k.line(50, 50, 50, 50); }},
    {"thick vertical off the edge", 0xFF00, 2, [](Kit& k) { k.line(0, -50, 0, 600); }},
    {"line through the screen", 0xE4E4, 4, [](Kit& k) { k.line(-1000, -300, 1500, 900); }},
    {"rectangle outline", 0xFFFF, 1, [](Kit& k) { k.rectangle(20, 20, 60, 50, gx::RECT_OUTLINE); }},
    {"thick patterned rectangle", 0xCCCC, 4, [](Kit& k) { k.rectangle(20, 20, 60, 50, gx::RECT_OUTLINE); }},
    {"flat rectangle", 0xFFFF, 2, [](Kit& k) { k.rectangle(20, 20, 60, 20, gx::RECT_OUTLINE); }},
    {"filled rectangle", 0xFFFF, 1, [](Kit& k) { k.rectangle(20, 20, 60, 50, gx::RECT_FILL); }},
    {"outlined filled rectangle", 0xF0F0, 2, [](Kit& k) { k.rectangle(20, 20, 60, 50, gx::RECT_BOTH); }},
    {"circle", 0xFFFF, 1, [](Kit& k) { k.ellipseArc(100, 100, 140, 140, 0, 360); }},
    {"flat ellipse", 0xFFFF, 1, [](Kit& k) { k.ellipseArc(100, 100, 300, 105, 0, 360); }},
    {"line ellipse", 0xFFFF, 1, [](Kit& k) { k.ellipseArc(100, 100, 100, 140, 0, 360); }},
    {"arc over zero", 0xFFFF, 1, [](Kit& k) { k.ellipseArc(200, 200, 260, 230, 300, 45); }},
    {"half arc", 0xFFFF, 1, [](Kit& k) { k.ellipseArc(200, 200, 261, 231, 0, 180); }},
    {"pixel", 0xFFFF, 1, [](Kit& k) { k.putPixel(3, 3, 12); }},
};

TEST_F(GxDraw, ExclusiveOrTwiceRestoresAndTouchesEachPixelOnce) {
    for (const Shape& s : SHAPES) {
        SCOPED_TRACE(s.name);
        kit.setLineStyle(s.pattern, s.thickness);
        kit.setColour(13);
        kit.setFillStyle(0, 13);

        kit.clearDisplay(0);
        // Set again for each shape, because the previous round leaves exclusive-or selected.
        kit.setWriteOp(gx::WRITE_REPLACE);
        s.draw(kit);
        const std::vector<std::uint8_t> replaced = kit.screen().pixels();

        kit.clearDisplay(0);
        kit.setWriteOp(gx::WRITE_XOR);
        s.draw(kit);
        // On black, 0 ^ 13 = 13 matches replace, while a second toggle of the same pixel would
        // bring back 0.
        EXPECT_EQ(kit.screen().pixels(), replaced);

        gxtest::scribble(kit.screen());
        const std::vector<std::uint8_t> before = kit.screen().pixels();
        s.draw(kit);
        // Without this check a shape that draws nothing would pass the restore check below.
        EXPECT_NE(kit.screen().pixels(), before);
        s.draw(kit);
        EXPECT_EQ(kit.screen().pixels(), before);
    }
}

// The region covers columns 2..5 and rows 1..3, edges included. Of the line, the steps at (3,3),
// (4,3) and (5,2) fall inside; its neighbours (2,4) and (6,2) are cut, as is the pixel put at
// (6,2).
TEST_F(GxDraw, GraphicsClippingIsInclusiveAndSwitchable) {
    kit.setClipRegion(2, 1, 5, 3);
    kit.setGraphicsClipping(true);
    kit.setFillStyle(0, 4);
    kit.rectangle(0, 0, 9, 5, gx::RECT_FILL);
    kit.setColour(1);
    kit.line(0, 5, 9, 0);
    kit.putPixel(6, 2, 8);
    EXPECT_EQ(picture(kit.screen(), 0, 0, 7, 5), lines({
                                                     "........",
                                                     "..4444..",
                                                     "..4441..",
                                                     "..4114..",
                                                     "........",
                                                     "........",
                                                 }));
    EXPECT_TRUE(kit.setGraphicsClipping(false));
    kit.putPixel(6, 2, 8);
    EXPECT_EQ(kit.getPixel(6, 2), 8);
}

// A clip region larger than the screen must be limited to it, yet must not cost the outermost rows
// and columns: the whole buffer has to be filled.
TEST_F(GxDraw, ClipRegionBeyondTheScreenStillStopsAtTheBuffer) {
    kit.setClipRegion(-100, -100, 10000, 10000);
    kit.setGraphicsClipping(true);
    kit.setFillStyle(0, 2);
    kit.rectangle(-50, -50, 700, 500, gx::RECT_FILL);
    for (std::uint8_t p : kit.screen().pixels()) ASSERT_EQ(p, 2);
}

// The region starts at x=700, y=500, past the last pixel (639,479), so the two do not overlap,
// although the shapes themselves cross the screen.
TEST_F(GxDraw, ClipRegionOutsideTheScreenDrawsNothing) {
    kit.setClipRegion(700, 500, 800, 600);
    kit.setGraphicsClipping(true);
    kit.setFillStyle(0, 2);
    kit.rectangle(0, 0, 900, 900, gx::RECT_BOTH);
    kit.line(0, 0, 900, 900);
    kit.ellipseArc(0, 0, 900, 900, 0, 360);
    for (std::uint8_t p : kit.screen().pixels()) ASSERT_EQ(p, 0);
}

TEST_F(GxDraw, LinesWithFarAwayEndsDrawTheirVisiblePart) {
    kit.setColour(3);
    // The length of this line is 4294967295, which does not fit a 32-bit int.
    kit.line(INT_MIN, 5, INT_MAX, 5);
    EXPECT_EQ(kit.getPixel(0, 5), 3);
    EXPECT_EQ(kit.getPixel(639, 5), 3);
    kit.line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    EXPECT_EQ(kit.getPixel(100, 100), 3);
    kit.line(-100, -100, 700, 700);
    // The diagonal leaves through the bottom edge, so (479,479) is its last visible pixel.
    EXPECT_EQ(kit.getPixel(479, 479), 3);
}

TEST_F(GxDraw, FarOffScreenCoordinatesNeverWriteOutsideTheBuffer) {
    // The list holds the int extremes, large values and the first coordinates past the edges. 480
    // is a visible column, but no entry is a visible row.
    const int far[] = {INT_MIN, -2000000000, -70000, -1, 640, 480, 70000, 2000000000, INT_MAX};
    kit.setWriteOp(gx::WRITE_XOR);
    kit.setFillStyle(0, 7);
    for (int thickness : {1, 4}) {
        kit.setLineStyle(0xF0F0, thickness);
        for (int a : far) {
            for (int b : far) {
                kit.line(a, b, b, a);
                kit.line(a, 10, b, 20);
                kit.putPixel(a, b, 5);
                kit.rectangle(a, b, a, b, gx::RECT_BOTH);
                kit.rectangle(a, a, b, b, gx::RECT_OUTLINE);
                kit.clearRect(a, b, b, a);
                kit.ellipseArc(a, b, b, a, 0, 360);
                // The angles are negative and span several turns, so they also test the reduction
                // to one circle.
                kit.ellipseArc(a, 10, a, 20, -720, 720);
                // b is never a visible row, so this reads off the screen and must give 0, even
                // though some of the calls above do draw visible pixels.
                EXPECT_EQ(kit.getPixel(a, b), 0);
            }
        }
    }
    EXPECT_EQ(kit.screen().pixels().size(), 640U * 480U);
}

}  // namespace
