// The display table, the computed layouts and every grid conversion and region code
// on the three display types.
#include <gtest/gtest.h>

#include <ostream>
#include <cstring>

#include "model/grid_coords.h"
#include "model/layout.h"

namespace zib {
namespace {

// One row of DISPLAYS, filled by position, so the order of the fields matters: the first two lines
// are what layoutFor passes to computeLayout, the rest is what must come out of it or of
// displayTraits.
struct DisplayCase {
    DisplayKind kind;
    int ch, width, height, aspect;
    // Expected layout.
    int sqW, sqH, entry, lastBox, statusRow;
    // The right and bottom values are the border lines just past the last visible square: on VGA
    // 67 + 31 * 18 = 625 and 14 + 24 * 18 = 446. A change to a square size or a count must be
    // carried into them.
    int left, right, top, bottom, cols, rows;
    int stitch, highlight;
    const char* textFont;
    const char* symbolFont;
};

// PerDisplay runs once for each row, so a new display type gets all of its tests by adding a row
// here. The rows must agree with displayTraits as well as with computeLayout.
const DisplayCase DISPLAYS[] = {
    {DisplayKind::EGA, 10, 640, 350, 137, 18, 13, 11, 16, 35, 67, 625, 10, 322, 31, 24, 14, 15, "trm010S.FON",
     "zibega.FON"},
    {DisplayKind::VGA, 14, 640, 480, 100, 18, 18, 15, 28, 34, 67, 625, 14, 446, 31, 24, 14, 15, "trm014S.FON",
     "zibvga.FON"},
    {DisplayKind::MCGA, 8, 640, 200, 240, 26, 11, 6, 8, 24, 67, 613, 8, 162, 21, 14, 1, 1, "", "zibega.FON"},
    // 128 columns and 54 rows of text; the prompt row (53) starts at pixel 728.
    {DisplayKind::XGA, 14, 1024, 768, 100, 18, 18, 15, 28, 54, 67, 1003, 14, 716, 52, 39, 14, 15, "trm014S.FON",
     "zibvga.FON"},
};

// The character width is 8 on all the displays, so only the character height comes from the row.
// The symbols flag changes the width of the left panel, which LayoutMatchesTheTable checks.
ScreenLayout layoutFor(const DisplayCase& d, bool symbols = false) {
    return computeLayout(d.kind, 8, d.ch, d.width, d.height, d.aspect, symbols);
}

// Names the case in test output instead of dumping its bytes.
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << displayName(c.kind); }

class PerDisplay : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(PerDisplay, LayoutMatchesTheTable) {
    const DisplayCase& d = GetParam();
    const ScreenLayout l = layoutFor(d);
    EXPECT_EQ(l.sqW, d.sqW);
    EXPECT_EQ(l.sqH, d.sqH);
    EXPECT_EQ(l.entryHeight, d.entry);
    EXPECT_EQ(l.lastBoxHeight, d.lastBox);
    EXPECT_EQ(l.statusRow, d.statusRow);
    EXPECT_EQ(l.promptRow, d.statusRow - 1);
    EXPECT_EQ(l.gridLeft, d.left);
    EXPECT_EQ(l.gridRight, d.right);
    EXPECT_EQ(l.gridTop, d.top);
    EXPECT_EQ(l.gridBottom, d.bottom);
    EXPECT_EQ(l.visibleCols, d.cols);
    EXPECT_EQ(l.visibleRows, d.rows);
    // This comes to 67, the same as the expected left edge of the grid in all four rows, so panel
    // and grid meet without a gap. In symbols mode the panel ends at 64 instead.
    EXPECT_EQ(l.panelRight, 2 * 8 + 51);
    EXPECT_EQ(l.stitchColour, d.stitch);
    EXPECT_EQ(l.highlightColour, d.highlight);
    EXPECT_EQ(l.textCols, d.width / 8);
    // The grid ends above the prompt row, which is above the status row.
    EXPECT_LT(l.gridBottom, (l.promptRow - 1) * d.ch);
    // Text rows count from 1, so row * height is the first pixel below that row: on VGA the status
    // row ends before 34 * 14 = 476, inside the 480 lines.
    EXPECT_LE(l.statusRow * d.ch, d.height);
    EXPECT_EQ(l.maxX, d.width - 1);
    EXPECT_EQ(l.maxY, d.height - 1);
    EXPECT_EQ(layoutFor(d, true).panelRight, 8 * 8);

    const DisplayTraits& t = displayTraits(d.kind);
    EXPECT_STREQ(t.textFontFile, d.textFont);
    EXPECT_STREQ(t.symbolFontFile, d.symbolFont);
    EXPECT_EQ(t.width, d.width);
    EXPECT_EQ(t.height, d.height);
    EXPECT_EQ(t.aspect, d.aspect);
    DisplayKind parsed{};
    // The name must read back as the same kind. A failed parse stops the test here, because the
    // comparison below would then look at the initial value of parsed.
    ASSERT_TRUE(parseDisplayName(displayName(d.kind), parsed));
    EXPECT_EQ(parsed, d.kind);
}

// The border pixel lies one square too far by plain division: on VGA (625 - 67) / 18 = 31, while
// the last column is 30. pixelToPoint therefore has to clamp, and it picks the last third both
// ways, position 9.
TEST_P(PerDisplay, RightAndBottomBordersGiveTheLastVisibleSquare) {
    const ScreenLayout l = layoutFor(GetParam());
    const PointAndPixel p = pixelToPoint(l.gridRight, l.gridBottom, l);
    EXPECT_EQ(p.point.col, l.visibleCols - 1);
    EXPECT_EQ(p.point.row, l.visibleRows - 1);
    EXPECT_EQ(p.point.position, 9);
    // Far outside clamps the same way; left of the grid clamps to the first square.
    EXPECT_EQ(pixelToPoint(l.maxX, l.maxY, l).point, p.point);
    const PointAndPixel q = pixelToPoint(0, 0, l);
    EXPECT_EQ(q.point, (GridPoint{0, 0, 1}));
}

TEST_P(PerDisplay, SnappedPixelIsTheSnappedPositionPlusTheGridOrigin) {
    const ScreenLayout l = layoutFor(GetParam());
    // Two squares each way take the pointer over all the third boundaries of a square and over the
    // step into the next one.
    for (int x = l.gridLeft; x < l.gridLeft + 2 * l.sqW; ++x) {
        for (int y = l.gridTop; y < l.gridTop + 2 * l.sqH; ++y) {
            const PointAndPixel p = pixelToPoint(x, y, l);
            const PixelPos s = snappedPosition(p.point, l);
            // The two results use different origins: p.pixel is a screen pixel, while
            // snappedPosition counts from the grid's top left corner.
            EXPECT_EQ(p.pixel, (PixelPos{s.x + l.gridLeft, s.y + l.gridTop}));
            // The pointer lies inside the square it reports.
            EXPECT_EQ(p.point.col, (x - l.gridLeft) / l.sqW);
            EXPECT_EQ(p.point.row, (y - l.gridTop) / l.sqH);
        }
    }
}

// Point -> snapped pixel -> point gives the point back, for every position of a
// few squares, both through the pointer conversion and through the offsets.
TEST_P(PerDisplay, EverySnappedPixelReadsBackAsItsPoint) {
    const ScreenLayout l = layoutFor(GetParam());
    // These columns and rows stay inside the smallest view, 21 by 14 squares on MCGA, so the
    // clamping in pixelToPoint cannot change the result.
    for (int col : {0, 1, 5}) {
        for (int row : {0, 2, 7}) {
            for (int s = 1; s <= 9; ++s) {
                const GridPoint p{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row),
                                  static_cast<std::uint8_t>(s)};
                const PixelPos o = snappedPosition(p, l);
                // pixelToPoint takes screen pixels and needs the grid origin added; offsetToPoint
                // below takes the bare offset and the square size. Mixing them up would shift the
                // point by several squares.
                const PointAndPixel fromPointer = pixelToPoint(o.x + l.gridLeft, o.y + l.gridTop, l);
                EXPECT_EQ(fromPointer.point, p) << "pixel " << o.x << "," << o.y;
                EXPECT_EQ(fromPointer.pixel, (PixelPos{o.x + l.gridLeft, o.y + l.gridTop}));
                const PointAndPixel fromOffset = offsetToPoint(o.x, o.y, l.sqW, l.sqH);
                EXPECT_EQ(fromOffset.point, p) << "offset " << o.x << "," << o.y;
                EXPECT_EQ(fromOffset.pixel, o);
            }
        }
    }
}

// A snapped offset mirrored about a grid line (size - o) or about a square's
// middle (size - 1 - o) lies in the mirrored third, across and down.
TEST_P(PerDisplay, MirroredSnappedOffsetsLieInTheMirroredThird) {
    const ScreenLayout l = layoutFor(GetParam());
    for (int s = 1; s <= 9; ++s) {
        // Splits a position into its third across and its third down, both 0..2: position 6 gives
        // h = 2 and v = 1. The mirrored thirds are then 2 - h and 2 - v.
        const int h = (s - 1) % 3, v = (s - 1) / 3;
        const PixelPos o = snappedOffset(s, l.sqW, l.sqH);
        for (int shift : {0, 1}) {
            // MCGA's 11-pixel rows are the tight case. The top offset 3 mirrors to 8 or 7, both in
            // the last third (7..10); an offset of 4 would mirror to 11 - 1 - 4 = 6, still in the
            // middle third.
            const int mx = l.sqW - shift - o.x, my = l.sqH - shift - o.y;
            ASSERT_GE(mx, 0);
            ASSERT_GE(my, 0);
            EXPECT_EQ((offsetToPoint(mx, o.y, l.sqW, l.sqH).point.position - 1) % 3, 2 - h) << s << " shift " << shift;
            EXPECT_EQ((offsetToPoint(o.x, my, l.sqW, l.sqH).point.position - 1) / 3, 2 - v) << s << " shift " << shift;
        }
    }
}

TEST_P(PerDisplay, InteriorCrossingsNeverLieOnTheViewsBorder) {
    const ScreenLayout l = layoutFor(GetParam());
    // The samples include pixels off the grid and on its borders, where the nearest crossing would
    // be a border one and has to be moved inwards.
    const int xs[] = {0, l.gridLeft, l.gridLeft + 1, l.gridLeft + l.sqW / 2 + 1, l.gridRight - 1, l.gridRight,
                      l.maxX};
    const int ys[] = {0, l.gridTop, l.gridTop + 1, l.gridBottom - 1, l.gridBottom, l.maxY};
    for (int x : xs) {
        for (int y : ys) {
            // The last argument is the position to store in the returned point; it has no part in
            // choosing the crossing's column and row here, and comes back as 7.
            const PointAndPixel c = nearestInteriorCrossing(x, y, l, 7);
            EXPECT_GE(c.point.col, 1);
            // Crossing 0 is the left border and crossing visibleCols the right one, so on VGA the
            // columns allowed are 1..30.
            EXPECT_LE(c.point.col, l.visibleCols - 1);
            EXPECT_GE(c.point.row, 1);
            EXPECT_LE(c.point.row, l.visibleRows - 1);
            EXPECT_EQ(c.point.position, 7);
            const PixelPos a = crossingAnchor(c.point, l);
            EXPECT_EQ(c.pixel, (PixelPos{a.x + l.gridLeft, a.y + l.gridTop}));
        }
    }
}

TEST_P(PerDisplay, RegionMapOfPanelGridAndOutside) {
    const ScreenLayout l = layoutFor(GetParam());
    // Title lengths in characters, without trailing blanks; regionAt needs them to find the end of
    // the last title.
    const std::array<int, 9> titles{4, 5, 5, 5, 6, 10, 5, 8, 6};
    const int T = l.gridTop, eh = l.entryHeight;
    // The panel has 27 entries of entryHeight pixels, numbered 0..26, with the delete box below
    // them. The probes sit on the edges: panelRight still belongs to the panel, and the box
    // includes the line at its full height.
    EXPECT_EQ(regionAt(2, T + 1, l, titles), 0);
    EXPECT_EQ(regionAt(l.panelRight, T + eh, l, titles), 1);
    EXPECT_EQ(regionAt(10, T + 27 * eh - 1, l, titles), 26);
    EXPECT_EQ(regionAt(10, T + 27 * eh, l, titles), REGION_DELETE_BOX);
    EXPECT_EQ(regionAt(10, T + 27 * eh + l.lastBoxHeight, l, titles), REGION_DELETE_BOX);
    EXPECT_EQ(regionAt(10, T + 27 * eh + l.lastBoxHeight + 1, l, titles), REGION_NONE);
    EXPECT_EQ(regionAt(l.panelRight + 1, T + 1, l, titles), REGION_GRID);
    EXPECT_EQ(regionAt(0, T + 5, l, titles), REGION_GRID);  // x = 0 and 1 count as grid area
    EXPECT_EQ(regionAt(1, T + 5, l, titles), REGION_GRID);
    // The grid includes its right and bottom border lines, which is why pixelToPoint must cope
    // with a click there; one pixel further is no region.
    EXPECT_EQ(regionAt(l.gridRight, l.gridBottom, l, titles), REGION_GRID);
    EXPECT_EQ(regionAt(l.gridRight + 1, l.gridBottom, l, titles), REGION_NONE);
    EXPECT_EQ(regionAt(l.gridRight, l.gridBottom + 1, l, titles), REGION_NONE);
    // The grid's top line is menu bar.
    EXPECT_GE(regionAt(l.gridLeft + 20, T, l, titles), REGION_MENU_BAR);
}

// The display name becomes the suffix of each test's name, so it has to be unique among the rows
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Displays, PerDisplay, ::testing::ValuesIn(DISPLAYS),
                         [](const auto& info) { return std::string(displayName(info.param.kind)); });

TEST(DisplayNames, OnlyTheTablesNamesParse) {
    // Starts with a known kind so that the loop can show that a rejected name leaves the output
    // untouched. Names must match exactly, in case and length.
    DisplayKind k = DisplayKind::EGA;
    for (const char* bad : {"", "vga", "xga", "VGA ", "CGA", "SVGA"}) EXPECT_FALSE(parseDisplayName(bad, k)) << bad;
    EXPECT_EQ(k, DisplayKind::EGA);
    ASSERT_TRUE(parseDisplayName("XGA", k));
    EXPECT_EQ(k, DisplayKind::XGA);
    EXPECT_STREQ(displayName(DisplayKind::XGA), "XGA");
}

TEST(Rounding, HalvesGoToEven) {
    struct Case {
        long num, den;
        int expected;
    };
    // Halves go to the even neighbour on both sides of zero: 5/2 gives 2 and 7/2 gives 4. 1800/137
    // and 2600/240 give 13 and 11, the square heights of EGA and MCGA in DISPLAYS.
    const Case cases[] = {{1, 2, 0}, {3, 2, 2}, {5, 2, 2}, {7, 2, 4}, {-1, 2, 0}, {-3, 2, -2},
                          {-5, 2, -2}, {13, 3, 4}, {26, 3, 9}, {1800, 137, 13}, {2600, 240, 11}, {-4, 3, -1}};
    for (const Case& c : cases) EXPECT_EQ(roundDiv(c.num, c.den), c.expected) << c.num << "/" << c.den;
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
}

TEST(Offsets, DrawingAndSnappedOffsetsInsideASquare) {
    struct Case {
        int sqW, sqH, position;
        PixelPos drawing, snapped;
    };
    // Positions run left to right, then down: 1..3 top, 4..6 middle, 7..9 bottom. Drawing and
    // snapped offsets are separate results that agree on 18 x 18 squares but can differ by a pixel
    // on flatter ones, as for position 7 at 18 x 13.
    const Case cases[] = {
        {18, 18, 1, {4, 4}, {4, 4}},     {18, 18, 5, {9, 9}, {9, 9}},     {18, 18, 9, {14, 14}, {14, 14}},
        {18, 13, 7, {4, 10}, {4, 11}},   {18, 13, 4, {4, 7}, {4, 7}},     {18, 13, 2, {9, 4}, {9, 4}},
        // On MCGA's 11-pixel rows the top and middle snapped offsets are kept one
        // pixel inside their thirds (0..3 and 4..6): 3 and 6, not 4 and 7.
        {26, 11, 3, {18, 4}, {19, 3}},   {26, 11, 9, {18, 8}, {19, 9}},   {26, 11, 5, {11, 6}, {12, 6}},
        // Positions a file may hold outside 1..9 follow the same arithmetic: 0 a
        // third to the left, 10 and up in rows below the square.
        {18, 18, 0, {-4, 3}, {-4, 3}},   {18, 18, 10, {4, 21}, {4, 21}},  {18, 18, 255, {14, 507}, {14, 507}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(drawingOffsetInSquare(c.position, c.sqW, c.sqH), c.drawing) << c.sqW << "x" << c.sqH << " s" << c.position;
        EXPECT_EQ(snappedOffset(c.position, c.sqW, c.sqH), c.snapped) << c.sqW << "x" << c.sqH << " s" << c.position;
    }
    // For a whole point the offset in the square is added to the squares before it, giving (104,
    // 40).
    EXPECT_EQ(drawingOffset(GridPoint{5, 2, 3}, 18, 18), (PixelPos{5 * 18 + 14, 2 * 18 + 4}));
}

TEST(PointPositions, ScreenPositionsAndAnchors) {
    const ScreenLayout vga = computeLayout(DisplayKind::VGA, 8, 14, 640, 480, 100, false);
    const ScreenLayout ega = computeLayout(DisplayKind::EGA, 8, 10, 640, 350, 137, false);
    // The view starts at square (19, 19), so point (21, 20) is shown in column 2, row 1 of the
    // grid.
    const ViewOrigin v{19, 19};
    const GridPoint p{21, 20, 5};
    EXPECT_EQ(pointToScreen(p, vga, v), (PixelPos{2 * 18 + 67 + 9, 1 * 18 + 14 + 9}));
    EXPECT_EQ(squareTopLeft(p, vga, v), (PixelPos{2 * 18 + 67, 18 + 14}));
    // pointOffset takes no view origin and ignores the position within the square: it measures
    // from square (0, 0) of the graph, not of the screen.
    EXPECT_EQ(pointOffset(p, 18, 18), (PixelPos{21 * 18, 20 * 18}));
    // symbolAnchor y = round(18 + 14 - 6); on EGA round(13 + 10 - 4.33) + 1.
    EXPECT_EQ(symbolAnchor(p, vga, v), (PixelPos{2 * 18 + 67 - 5, 26}));
    EXPECT_EQ(symbolAnchor(p, ega, v), (PixelPos{2 * 18 + 67 - 4, 20}));
    EXPECT_EQ(crossingAnchor(GridPoint{2, 3, 5}, vga), (PixelPos{33, 48}));
    EXPECT_EQ(crossingAnchor(GridPoint{2, 3, 5}, ega), (PixelPos{34, 36}));  // round(39 - 4.33) + 1
}

TEST(PixelToPoint, VgaThirdBoundaries) {
    const ScreenLayout l = computeLayout(DisplayKind::VGA, 8, 14, 640, 480, 100, false);
    const int top = l.gridTop + 3 * l.sqH, left = l.gridLeft + 4 * l.sqW;
    struct Case {
        int dx, dy, position;
    };
    // Thirds of an 18-pixel square are 0..5, 6..11 and 12..17. The offset (17, 6) is in third 2
    // across and 1 down, so its position is 1 * 3 + 2 + 1 = 6.
    const Case cases[] = {{0, 5, 1}, {0, 6, 4}, {0, 11, 4}, {0, 12, 7}, {5, 0, 1}, {6, 0, 2}, {12, 17, 9}, {17, 6, 6}};
    for (const Case& c : cases) {
        const PointAndPixel p = pixelToPoint(left + c.dx, top + c.dy, l);
        EXPECT_EQ(p.point, (GridPoint{4, 3, static_cast<std::uint8_t>(c.position)})) << c.dx << "," << c.dy;
    }
}

TEST(OffsetConversions, CrossingsAndOffsets) {
    const ScreenLayout l = computeLayout(DisplayKind::VGA, 8, 14, 640, 480, 100, false);
    // The remainders 13 and 2 lie in the last third across and the first down, which is position
    // 3; the pixel then moves from there to the snapped offset (14, 4).
    const PointAndPixel o = offsetToPoint(18 * 7 + 13, 18 * 2 + 2, 18, 18);
    EXPECT_EQ(o.point, (GridPoint{7, 2, 3}));
    EXPECT_EQ(o.pixel, (PixelPos{7 * 18 + 14, 2 * 18 + 4}));
    const PointAndPixel c = offsetToCrossing(18 * 3 + 9, 18 * 5 + 10, l);  // 3.5 -> 4 (even), 5.56 -> 6
    EXPECT_EQ(c.point, (GridPoint{4, 6, 9}));
    EXPECT_EQ(c.pixel, (PixelPos{72, 108}));
    // Uses the same rounding to a crossing, but the pixel returned is the crossing's anchor, up
    // and to the left of it, instead of the crossing itself.
    const PointAndPixel a = offsetToCrossingAnchor(18 * 5 + 9, 0, l);  // 5.5 -> 6
    EXPECT_EQ(a.point.col, 6);
    EXPECT_EQ(a.pixel, crossingAnchor(a.point, l));
}

TEST(NearestGridLine, PicksTheCloserLine) {
    const ScreenLayout l = computeLayout(DisplayKind::VGA, 8, 14, 640, 480, 100, false);
    const int L = l.gridLeft, T = l.gridTop;
    struct Case {
        int x, y;
        bool horizontal;
        int col, row;
    };
    const Case cases[] = {
        {L + 36 + 1, T + 54 + 8, false, 2, 0},  // close to vertical line 2
        {L + 36 + 8, T + 54 + 1, true, 0, 3},   // close to horizontal line 3
        {L + 36 + 4, T + 54 + 4, true, 0, 3},   // equally close: horizontal
    };
    for (const Case& c : cases) {
        const GridLineChoice g = nearestGridLine(c.x, c.y, l);
        EXPECT_EQ(g.horizontal, c.horizontal) << c.x << "," << c.y;
        EXPECT_EQ(g.col, c.col);
        EXPECT_EQ(g.row, c.row);
    }
    // The rectangle's edges are the grid lines around the square, so neighbouring squares share an
    // edge: column 2 runs from 36 to 54.
    EXPECT_EQ(squareRectAt(L + 40, T + 20, l), (PixelRect{L + 36, T + 18, L + 54, T + 36}));
}

TEST(DistanceToLine, TruncatedAndUntouchedForAPoint) {
    int out = -7;
    distanceToLine({0, 0}, {10, 0}, {3, 4}, out);
    EXPECT_EQ(out, 4);
    distanceToLine({0, 0}, {10, 10}, {0, 10}, out);  // 7.07
    EXPECT_EQ(out, 7);
    out = 42;
    // Two equal ends define no line, so out keeps its old value; a caller has to set it
    // beforehand.
    distanceToLine({5, 5}, {5, 5}, {0, 0}, out);
    EXPECT_EQ(out, 42);
}

TEST(RegionMap, MenuBarTitlesAndArrows) {
    const ScreenLayout l = computeLayout(DisplayKind::VGA, 8, 14, 640, 480, 100, false);
    // Titles start at columns 2, 8, 15, ...; with these lengths title 1 spans
    // 0-based columns 1..4 and title 2 columns 7..11.
    const std::array<int, 9> titles{4, 5, 5, 5, 6, 10, 5, 8, 6};
    struct Case {
        int x, y, region;
    };
    // Code 256 is the bare bar, 256 + k is title k and 995..998 are the arrows. Each arrow zone is
    // 16 pixels wide, its 8-pixel character with half of the dividing bar on either side, so the
    // four fill 572..635 without gaps.
    const Case cases[] = {
        {0, 0, 256},         // left of the first title
        {7, 5, 256},         // column 0
        {8, 5, 257},         // column 1: first title
        {4 * 8 + 7, 14, 257},  // last column of title 1, on the grid's top line
        {5 * 8, 5, 258},     // gap between titles 1 and 2 belongs to title 2
        {6 * 8, 5, 258},
        {7 * 8, 5, 258},
        {65 * 8 - 1, 5, 265},  // last column of title 9 is 0-based 64
        {65 * 8, 5, 256},    // right of the last title
        {571, 5, 256},
        {572, 5, 995},
        {587, 5, 995},
        {588, 5, 996},
        {603, 5, 996},
        {604, 5, 997},
        {619, 5, 997},
        {620, 5, 998},
        {635, 5, 998},
        {636, 5, 256},
    };
    for (const Case& c : cases) EXPECT_EQ(regionAt(c.x, c.y, l, titles), c.region) << c.x << "," << c.y;
}

}  // namespace
}  // namespace zib
