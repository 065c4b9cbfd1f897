// The area rules: the list, the counts and refusals of a recall and where it puts
// the contents, shift with its board test, transfer with the other board's
// capacity, and centring.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "area_records.h"
#include "areas/area_rules.h"

namespace zib {
namespace {

using namespace areastest;

// Checks the area rules on boards held in memory, without a screen or scripted input; a computed
// VGA layout supplies the pixel sizes. A typical test builds a board from records, calls one rule
// and compares the resulting lines, specials, areas and extent with values worked out by hand.
// Limits and refusals run as tables of named cases through parameterised tests. Many recall, shift
// and transfer tests share RECT, which covers columns and rows 10 to 20, so changing it means
// working out their expected coordinates again.
Area area(const char* name, GridPoint first, GridPoint second) { return Area{name, first, second}; }

// Returned in the order top, left, bottom, right, so one comparison covers the whole extent;
// expected arrays must list rows and columns in that same order.
std::array<int, 4> extentOf(const Blackboard& b) { return {b.extentTop, b.extentLeft, b.extentBottom, b.extentRight}; }

// --- The list ---------------------------------------------------------------------

TEST(AreaList, NamesAreComparedExactly) {
    // ROS is a prefix of the stored name and ROSE2 extends it, so a comparison that stopped at the
    // shorter length would fail one of the two checks.
    Blackboard b = emptyBoard();
    addArea(b, area("ROSE", gp(1, 1, 1), gp(5, 5, 9)));
    EXPECT_TRUE(areaNameUsed(b.areas, "ROSE"));
    EXPECT_FALSE(areaNameUsed(b.areas, "ROS"));
    EXPECT_FALSE(areaNameUsed(b.areas, "ROSE2"));
    EXPECT_EQ(areaNames(b.areas), std::vector<std::string>{"ROSE"});
}

// With two areas, index 2 equals the count and is the first one refused; -1 covers the other end
// of the range.
TEST(AreaList, GetAndSetRefuseAnIndexNotBelowTheCount) {
    Blackboard b = emptyBoard();
    addArea(b, area("A", gp(1, 1, 1), gp(5, 5, 9)));
    addArea(b, area("B", gp(2, 2, 1), gp(6, 6, 9)));
    Area out;
    EXPECT_EQ(getArea(b, 1, out), 0);
    EXPECT_EQ(out.name, "B");
    for (int bad : {-1, 2, 99}) {
        // Filled in beforehand to show that a refused getArea leaves the caller's area as it was.
        Area untouched = area("X", gp(0, 0), gp(0, 0));
        EXPECT_EQ(getArea(b, bad, untouched), -1) << bad;
        EXPECT_EQ(untouched.name, "X");
        EXPECT_EQ(setArea(b, bad, area("Z", gp(0, 0), gp(1, 1))), -1) << bad;
    }
    // Cleared first because the earlier calls may have set it; the true seen below can then come
    // only from setArea.
    b.changed = false;
    EXPECT_EQ(setArea(b, 0, area("C", gp(3, 3, 1), gp(4, 4, 9))), 0);
    EXPECT_TRUE(b.changed);
    EXPECT_EQ(areaNames(b.areas), (std::vector<std::string>{"C", "B"}));
}

// The second board starts with an area of its own, so equal lists afterwards prove that the copy
// replaces rather than appends.
TEST(AreaList, CopyToTheOtherBoardReplacesItsListAndClearEmptiesIt) {
    Blackboard one = emptyBoard(), two = emptyBoard();
    addArea(one, area("A", gp(1, 1, 1), gp(5, 5, 9)));
    addArea(one, area("B", gp(2, 2, 1), gp(6, 6, 9)));
    addArea(two, area("OLD", gp(7, 7, 1), gp(8, 8, 9)));
    copyAreasToOtherBoard(one, two);
    EXPECT_EQ(two.areas.areas, one.areas.areas);
    two.changed = false;
    clearAreas(two);
    EXPECT_EQ(two.areas.count(), 0);
    EXPECT_TRUE(two.changed);
    // Clearing one board's list must not reach the other's, which shows that the copy shares
    // nothing with its source.
    EXPECT_EQ(one.areas.count(), 2);
}

// --- Recall -------------------------------------------------------------------------

const Area RECT = area("R", gp(10, 10, 1), gp(20, 20, 9));

// An element counts only when it lies wholly inside: the line from (5, 5) to (12, 12) ends in RECT
// but starts outside, so two of three lines count. The knot and the pair make two stitches, the
// symbol at (30, 30) is left out, and both runs count.
TEST(RecallCount, CountsEachKindInTheArea) {
    const Blackboard b = boardWith({line(gp(11, 11), gp(15, 15)), line(gp(12, 12), gp(13, 19)), line(gp(5, 5), gp(12, 12))},
                                   {knot(gp(12, 12)), pair(gp(14, 12, 8), gp(14, 15, 2), 1), symbol(15, 15),
                                    symbol(30, 30), segment(10, 12, 20, 12), segment(11, 14, 20, 14)});
    const AreaContents c = countArea(b, RECT, vgaLayout());
    EXPECT_EQ((std::array<int, 4>{c.lines, c.stitches, c.symbols, c.segments}), (std::array<int, 4>{2, 2, 1, 2}));
}

// The first two pairs of numbers set up the board as limit and records already held; contents is
// what the recall would add, in the order lines, stitches, symbols, segments.
struct CheckCase {
    const char* name;
    int lineLimit, lines, specialLimit, specials;
    AreaContents contents;
    RecallCheck expect;
};

// GoogleTest finds this overload through the type's namespace and prints the case name on failure;
// without it the parameter would be dumped as raw bytes.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class RecallChecks : public ::testing::TestWithParam<CheckCase> {};

// The last index is one below the count. Six lines held give 5 + 3 + 1 = 9, not above the limit of
// 9, so three more fit; with seven held the sum is 10 and they are refused. Five specials give 4 +
// 3 + 1 = 8, which just meets specialLimit - 1.
TEST_P(RecallChecks, RefusalsInTheirOrder) {
    const CheckCase& c = GetParam();
    Blackboard b = emptyBoard(c.lineLimit, c.specialLimit);
    // Every record gets a column of its own, so no two coincide and the board holds exactly the
    // number the case asks for.
    for (int k = 0; k < c.lines; ++k) appendLine(b, line(gp(k, 0), gp(k, 1)));
    for (int k = 0; k < c.specials; ++k) appendSpecial(b, symbol(k + 1, 5));
    EXPECT_EQ(checkRecallArea(b, c.contents), c.expect);
}

// The line test is lastLine + L + 1 > lineLimit, the special test
// lastSpecial + D + K + S + 1 > specialLimit - 1.
INSTANTIATE_TEST_SUITE_P(
    Areas, RecallChecks,
    ::testing::Values(CheckCase{"LinesFitWithOneToSpare", 9, 6, 9, 0, {3, 0, 0, 0}, RecallCheck::Fits},
                      CheckCase{"LinesWouldFillTheBoard", 9, 7, 9, 0, {3, 0, 0, 0}, RecallCheck::TooManyLines},
                      CheckCase{"SpecialsFitWithOneToSpare", 9, 0, 9, 5, {0, 1, 1, 1}, RecallCheck::Fits},
                      CheckCase{"SpecialsWouldFillTheBoard", 9, 0, 9, 6, {0, 1, 1, 1}, RecallCheck::TooManySpecials},
                      CheckCase{"SegmentsCountAgainstTheRoom", 9, 0, 9, 0, {1, 0, 0, 9}, RecallCheck::TooManySpecials},
                      CheckCase{"OnlyDeletedRunsIsNothing", 9, 0, 9, 0, {0, 0, 0, 3}, RecallCheck::Nothing},
                      CheckCase{"EmptyAreaIsNothing", 9, 0, 9, 0, {0, 0, 0, 0}, RecallCheck::Nothing},
                      CheckCase{"ASymbolIsEnough", 9, 0, 9, 0, {0, 0, 1, 0}, RecallCheck::Fits},
                      CheckCase{"RoomIsTestedBeforeContents", 9, 10, 9, 0, {0, 0, 0, 0}, RecallCheck::TooManyLines}),
    [](const auto& info) { return std::string(info.param.name); });

// The column and row name the square that the area's top left square is to land on.
struct PlaceCase {
    const char* name;
    Area area;
    int col, row;
    RecallPlace expect;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class RecallPlaces : public ::testing::TestWithParam<PlaceCase> {};

// RECT adds ten to the chosen column, so 389 reaches 399, the last column, and 390 would need
// column 400. The corners at -30000 and 30000 are 60000 apart, more than a signed 16-bit value
// holds; cut to that size the span would turn negative and seem to fit, so it has to be worked out
// in a wider type.
TEST_P(RecallPlaces, TheAreaMustEndOnTheBoard) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(checkRecallPlace(c.area, c.col, c.row, vgaLayout()), c.expect);
}

// RECT spans ten columns and ten rows beyond its first square.
INSTANTIATE_TEST_SUITE_P(
    Areas, RecallPlaces,
    ::testing::Values(PlaceCase{"LastColumnReached", RECT, 389, 0, RecallPlace::Fits},
                      PlaceCase{"OneColumnTooFar", RECT, 390, 0, RecallPlace::TooWide},
                      PlaceCase{"LastRowReached", RECT, 0, 389, RecallPlace::Fits},
                      PlaceCase{"OneRowTooFar", RECT, 0, 390, RecallPlace::TooTall},
                      PlaceCase{"WideIsReportedBeforeTall", RECT, 395, 395, RecallPlace::TooWide},
                      PlaceCase{"ReversedCornersSpanTheSameRectangle", area("R", gp(20, 20, 9), gp(10, 10, 1)), 390,
                                0, RecallPlace::TooWide},
                      PlaceCase{"CornersFarOffTheBoardFromAFile", area("F", gp(-30000, 0, 1), gp(30000, 5, 9)), 0, 0,
                                RecallPlace::TooWide}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecallArea, CopiesTheContentsMovedOntoTheChosenSquare) {
    // The line at (2, 2) and the symbol at (40, 40) lie outside RECT and must not turn up in the
    // target.
    const Blackboard source = boardWith({line(gp(11, 11, 3), gp(15, 16, 7), 5), line(gp(2, 2), gp(3, 3))},
                                        {knot(gp(12, 13, 1)), symbol(15, 15, 4), segment(11, 12, 20, 12),
                                         pair(gp(14, 12, 8), gp(14, 15, 2), 1, 3), symbol(40, 40)});
    Blackboard target = emptyBoard();
    recallArea(target, source, RECT, 100, 50, vgaLayout());
    // (10, 10) goes to (100, 50): 90 columns right, 40 rows down; positions stay.
    EXPECT_EQ(linesOf(target), (std::vector<LineRecord>{line(gp(101, 51, 3), gp(105, 56, 7), 5)}));
    EXPECT_EQ(specialsOf(target), (std::vector<SpecialRecord>{knot(gp(102, 53, 1)), symbol(105, 55, 4),
                                                              segment(101, 52, 110, 52),
                                                              pair(gp(104, 52, 8), gp(104, 55, 2), 1, 3)}));
    // The right edge is 109 although the run ends at 110: a run ends on a grid crossing, which is
    // the left edge of its column, so the last square it touches is 109.
    EXPECT_EQ(extentOf(target), (std::array<int, 4>{51, 101, 56, 109})) << "recomputed";
    EXPECT_TRUE(target.changed);
}

// Recalling RECT to (10, 10) moves nothing, so old and new elements meet in place. The longer new
// line replaces the old one it covers, and the stitch and symbol take the new style and type. Runs
// are joined instead: 11 to 14 and 14 to 17 become 11 to 17.
TEST(RecallArea, NewElementsWinOverWhatTheBoardHolds) {
    const Blackboard source = boardWith({line(gp(11, 12), gp(18, 12), 4)},
                                        {stitch(gp(12, 14), gp(15, 17), 9), symbol(16, 16, 8), segment(11, 19, 14, 19)});
    Blackboard target = boardWith({line(gp(13, 12), gp(15, 12), 20)},
                                  {stitch(gp(12, 14), gp(15, 17), 1), symbol(16, 16, 2), segment(14, 19, 17, 19)});
    recallArea(target, source, RECT, 10, 10, vgaLayout());
    EXPECT_EQ(linesOf(target), (std::vector<LineRecord>{line(gp(11, 12), gp(18, 12), 4)}));
    EXPECT_EQ(specialsOf(target), (std::vector<SpecialRecord>{stitch(gp(12, 14), gp(15, 17), 9), symbol(16, 16, 8),
                                                              segment(11, 19, 17, 19)}));
}

TEST(RecallArea, ReversedCornersRecallTheSameAsOrderedOnes) {
    const Blackboard source = boardWith({line(gp(11, 11), gp(15, 16))}, {symbol(15, 15)});
    Blackboard a = emptyBoard(), b = emptyBoard();
    recallArea(a, source, RECT, 100, 50, vgaLayout());
    recallArea(b, source, area("R", RECT.second, RECT.first), 100, 50, vgaLayout());
    EXPECT_EQ(linesOf(a), linesOf(b));
    EXPECT_EQ(specialsOf(a), specialsOf(b));
    // Two empty boards would also compare equal, so this makes sure that something was recalled.
    EXPECT_EQ(a.lineCount(), 1);
}

// --- Shift --------------------------------------------------------------------------

struct ShiftCase {
    const char* name;
    int dCol, dRow;
    bool stays;
};

void PrintTo(const ShiftCase& c, std::ostream* os) { *os << c.name; }

class ShiftBounds : public ::testing::TestWithParam<ShiftCase> {};

// Both corners must stay within 1 to 399: -9 takes column 10 to 1 and passes, -10 takes it to 0
// and fails, while 379 takes column 20 to 399. This is stricter than checkRecallPlace, which
// accepts row or column 0 for the first square.
TEST_P(ShiftBounds, CornersKeepOffTheOuterGridLines) {
    const ShiftCase& c = GetParam();
    EXPECT_EQ(shiftStaysOnBoard(RECT, c.dCol, c.dRow), c.stays);
}

// RECT's corners are in columns and rows 10 and 20.
INSTANTIATE_TEST_SUITE_P(Areas, ShiftBounds,
                         ::testing::Values(ShiftCase{"ToColumnOne", -9, 0, true},
                                           ShiftCase{"ToColumnZero", -10, 0, false},
                                           ShiftCase{"ToRowOne", 0, -9, true},
                                           ShiftCase{"ToRowZero", 0, -10, false},
                                           ShiftCase{"ToTheLastColumn", 379, 0, true},
                                           ShiftCase{"PastTheLastColumn", 380, 0, false},
                                           ShiftCase{"ToTheLastRow", 0, 379, true},
                                           ShiftCase{"PastTheLastRow", 0, 380, false},
                                           ShiftCase{"Diagonal", 5, 7, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShiftArea, MovesTheContentsAndTheAreasInsideOnly) {
    // The second line starts in column 9 and the second symbol stands in column 21, one outside
    // RECT on either side, so both must stay. The knot sits exactly on the second corner and must
    // move, since the border belongs to the area.
    Blackboard b = boardWith({line(gp(11, 11), gp(15, 16), 5), line(gp(9, 11), gp(15, 16), 6)},
                             {symbol(15, 15, 4), symbol(21, 15, 4), segment(11, 12, 20, 12), knot(gp(20, 20, 9))});
    addArea(b, area("INNER", gp(12, 12, 1), gp(18, 18, 9)));
    addArea(b, RECT);
    addArea(b, area("ACROSS", gp(15, 15, 1), gp(25, 25, 9)));
    // Index 1 is RECT itself. It moves along with its contents and with INNER, which lies wholly
    // inside; ACROSS has only one corner inside and stays.
    shiftArea(b, 1, 3, -2, vgaLayout());
    EXPECT_EQ(linesOf(b), (std::vector<LineRecord>{line(gp(14, 9), gp(18, 14), 5), line(gp(9, 11), gp(15, 16), 6)}));
    EXPECT_EQ(specialsOf(b), (std::vector<SpecialRecord>{symbol(18, 13, 4), symbol(21, 15, 4), segment(14, 10, 23, 10),
                                                         knot(gp(23, 18, 9))}));
    EXPECT_EQ(b.areas.areas[0], area("INNER", gp(15, 10, 1), gp(21, 16, 9)));
    EXPECT_EQ(b.areas.areas[1], area("R", gp(13, 8, 1), gp(23, 18, 9)));
    EXPECT_EQ(b.areas.areas[2], area("ACROSS", gp(15, 15, 1), gp(25, 25, 9)));
    // Elements that stayed count too: the left edge 9 comes from the line that did not move, while
    // the bottom 18 and right 23 come from the moved knot.
    EXPECT_EQ(extentOf(b), (std::array<int, 4>{9, 9, 18, 23}));
}

TEST(ShiftArea, AnIndexBeyondTheListChangesNothing) {
    Blackboard b = boardWith({line(gp(11, 11), gp(15, 16))}, {});
    addArea(b, RECT);
    // shiftArea returns nothing, so the revision is what shows a change. It is read after the
    // setup, and index 1 equals the count, making it the first index refused.
    const auto revision = b.revision;
    shiftArea(b, 1, 1, 1, vgaLayout());
    shiftArea(b, -1, 1, 1, vgaLayout());
    EXPECT_EQ(b.revision, revision);
}

// --- Transfer -----------------------------------------------------------------------

TEST(TransferArea, StartsTheOtherBoardAfreshWithTheAreaAndTheColours) {
    Blackboard from = boardWith({line(gp(11, 11), gp(15, 16), 5), line(gp(2, 2), gp(3, 3))},
                                {symbol(15, 15, 4), segment(11, 12, 20, 12), symbol(3, 3)});
    // Both boards start out alike, so the source is given a colour table of its own; otherwise the
    // comparison of colours below could hold with nothing carried over.
    ColourTable colours;
    colours.lastColour = 0;
    colours.styleColour[5] = 0;
    replaceColours(from, colours);
    addArea(from, RECT);
    // The target starts with a line, a symbol, a name and an area, so each check below shows that
    // the old content was dropped and not merged.
    Blackboard to = boardWith({line(gp(100, 100), gp(101, 105))}, {symbol(200, 200)});
    setGraphName(to, "OLDNAME");
    addArea(to, area("OLD", gp(1, 1, 1), gp(2, 2, 9)));
    const TransferOutcome out = transferArea(from, to, RECT, vgaLayout());
    EXPECT_FALSE(out.linesLeftOut);
    EXPECT_FALSE(out.specialsLeftOut);
    EXPECT_EQ(linesOf(to), (std::vector<LineRecord>{line(gp(11, 11), gp(15, 16), 5)}));
    EXPECT_EQ(specialsOf(to), (std::vector<SpecialRecord>{symbol(15, 15, 4), segment(11, 12, 20, 12)}));
    EXPECT_EQ(to.graphName, "");
    EXPECT_EQ(to.areas.count(), 0);
    EXPECT_EQ(to.colours, from.colours);
    // The view opens on the first square of the area, while the records keep the coordinates they
    // had on the source board.
    EXPECT_EQ((std::array<int, 2>{to.viewTop, to.viewLeft}), (std::array<int, 2>{10, 10}));
    EXPECT_EQ(extentOf(to), (std::array<int, 4>{11, 11, 16, 19}));
    EXPECT_TRUE(to.changed);
}

TEST(TransferArea, StopsAtTheOtherBoardsCapacityAndSaysWhich) {
    std::vector<LineRecord> lines;
    std::vector<SpecialRecord> specials;
    // Columns 11 to 18 are all inside RECT, so only a lack of room can leave a record out.
    for (int k = 0; k < 8; ++k) {
        lines.push_back(line(gp(11 + k, 11), gp(11 + k, 13)));
        specials.push_back(symbol(11 + k, 15));
    }
    const Blackboard from = boardWith(lines, specials);
    Blackboard to = emptyBoard(4, 3);  // five lines, three special records
    // Unlike checkRecallArea, which refuses the whole recall and keeps a slot spare, transferArea
    // fills the board to its last slot in source order and reports each kind that was cut short.
    const TransferOutcome out = transferArea(from, to, RECT, vgaLayout());
    EXPECT_TRUE(out.linesLeftOut);
    EXPECT_TRUE(out.specialsLeftOut);
    EXPECT_EQ(linesOf(to), std::vector<LineRecord>(lines.begin(), lines.begin() + 5));
    EXPECT_EQ(specialsOf(to), std::vector<SpecialRecord>(specials.begin(), specials.begin() + 3));
}

TEST(TransferArea, TheViewStaysOnTheBoardForAnAreaNearTheEdge) {
    const Blackboard from = boardWith({line(gp(391, 391), gp(395, 396))}, {});
    Blackboard to = emptyBoard();
    const ScreenLayout l = vgaLayout();
    transferArea(from, to, area("EDGE", gp(390, 390, 1), gp(398, 398, 9)), l);
    // Opening on square 390 would run the view past the edge of the board, so it is held back to
    // the last origin that still shows a full screen of squares.
    EXPECT_EQ(to.viewTop, BOARD_ROWS - l.visibleRows);
    EXPECT_EQ(to.viewLeft, BOARD_COLS - l.visibleCols);
    EXPECT_EQ(to.lineCount(), 1);
}

// --- Centre -------------------------------------------------------------------------

struct OffsetCase {
    const char* name;
    Corners outer, inner;
    bool fits;
    int dx, dy;
};

void PrintTo(const OffsetCase& c, std::ostream* os) { *os << c.name; }

class CentreOffsets : public ::testing::TestWithParam<OffsetCase> {};

// The move is the far margin less the near one, halved, so positive means right or down. Integer
// division drops the fraction toward zero, where an arithmetic shift would turn -5 into -3. An
// inner border beyond the outer one gives no value: position 9 of square 9 lies at 176, left of
// the outer border at 184.
TEST_P(CentreOffsets, HalfTheDifferenceOfTheMarginsTruncated) {
    const OffsetCase& c = GetParam();
    const auto by = centreOffset(c.outer, c.inner, vgaLayout());
    ASSERT_EQ(by.has_value(), c.fits);
    if (by) {
        EXPECT_EQ(by->x, c.dx);
        EXPECT_EQ(by->y, c.dy);
    }
}

// On VGA, positions 1 and 9 of square k lie at 18k + 4 and 18k + 14.
INSTANTIATE_TEST_SUITE_P(
    Areas, CentreOffsets,
    ::testing::Values(
        // Margins left 0 and right 18 * 6 = 108: move right 54; top 36, bottom 0: up 18.
        OffsetCase{"MovesRightAndUp", {gp(10, 10, 1), gp(20, 20, 9)}, {gp(10, 12, 1), gp(14, 20, 9)}, true, 54, -18},
        OffsetCase{"AlreadyCentred", {gp(10, 10, 1), gp(20, 20, 9)}, {gp(12, 12, 1), gp(18, 18, 9)}, true, 0, 0},
        OffsetCase{"BordersTouchingFit", {gp(10, 10, 1), gp(20, 20, 9)}, {gp(10, 10, 1), gp(20, 20, 9)}, true, 0, 0},
        // Margins left 5 (position 2 at 18k + 9), right 0: -5 / 2 truncates to -2.
        OffsetCase{"OddNegativeDifferenceTruncatesTowardZero", {gp(10, 10, 1), gp(20, 20, 9)},
                   {gp(10, 10, 2), gp(20, 20, 9)}, true, -2, 0},
        OffsetCase{"InnerReachesLeftOfOuter", {gp(10, 10, 1), gp(20, 20, 9)}, {gp(9, 12, 9), gp(15, 15, 1)}, false, 0,
                   0},
        OffsetCase{"InnerReachesBelowOuter", {gp(10, 10, 1), gp(20, 20, 9)}, {gp(12, 12, 1), gp(15, 21, 1)}, false, 0,
                   0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CentreContent, MovesEachKindByThePixelMoveAndPutsItBackOnTheGrid) {
    // The line at (30, 30) is outside the inner rectangle and must stay, which shows that the
    // corners passed in decide what moves.
    Blackboard b = boardWith({line(gp(11, 11, 1), gp(13, 14, 9), 2), line(gp(30, 30), gp(31, 31))},
                             {symbol(12, 12, 3), segment(12, 13, 13, 13), knot(gp(12, 11, 5))});
    addArea(b, RECT);
    const Corners inner{gp(11, 11, 1), gp(14, 14, 9)};
    // Exactly two squares right and one down keeps every position.
    centreContent(b, inner, PixelPos{36, 18}, vgaLayout());
    EXPECT_EQ(linesOf(b), (std::vector<LineRecord>{line(gp(13, 12, 1), gp(15, 15, 9), 2), line(gp(30, 30), gp(31, 31))}));
    EXPECT_EQ(specialsOf(b), (std::vector<SpecialRecord>{symbol(14, 13, 3), segment(14, 14, 15, 14), knot(gp(14, 12, 5))}));
    EXPECT_EQ(b.areas.areas[0], RECT) << "areas stay";
}

TEST(CentreContent, AMoveOfPartOfASquareSnapsEachPointToItsNewThird) {
    Blackboard b = boardWith({line(gp(11, 11, 1), gp(13, 14, 9), 2)}, {symbol(12, 12, 3), segment(12, 13, 13, 13)});
    // Five pixels right: position 1 of column 11 (x 202) moves to 207, the middle
    // third; position 9 of column 13 (x 248) to 253, the next square's left third.
    // The symbol's anchor 213 goes to 218, 12.1 squares: the same crossing; the
    // run's crossings at 216 and 234 go to 221 and 239, still columns 12 and 13.
    centreContent(b, Corners{gp(11, 11, 1), gp(14, 14, 9)}, PixelPos{5, 0}, vgaLayout());
    // Only the horizontal third changes, as the vertical move is zero. Position 1 is top left and
    // becomes 2, top middle; position 9 is bottom right and becomes 7, bottom left, in column 14
    // instead of 13.
    EXPECT_EQ(linesOf(b), (std::vector<LineRecord>{line(gp(11, 11, 2), gp(14, 14, 7), 2)}));
    EXPECT_EQ(specialsOf(b), (std::vector<SpecialRecord>{symbol(12, 12, 3), segment(12, 13, 13, 13)}));
}

}  // namespace
}  // namespace zib
