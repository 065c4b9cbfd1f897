// The erase-rectangle membership rules on VGA (18-pixel squares, sub-positions at
// 4, 9 and 14 pixels) and the capacity test of a transfer to the other board.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "model/layout.h"
#include "utilities/erase_rectangle.h"
#include "utilities/graph_transfer.h"

namespace zib {
namespace {

ScreenLayout vga() { return computeLayout(DisplayKind::VGA, 8, 14, 640, 480, 100, false); }

// Positions 1 to 9 run across each row of sub-positions and then down. A pixel is the square times
// 18 plus 4, 9 or 14, so pt(9, 9, 3) lies at x = 9 * 18 + 14 = 176 and y = 9 * 18 + 4 = 166.
GridPoint pt(int col, int row, int position) {
    return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), static_cast<std::uint8_t>(position)};
}
SpecialRecord stitch(int kind, GridPoint a, GridPoint b) { return makeStitchRecord(kind, 1, a, b, 2); }
// Both ends carry position 9, yet the expected results count a crossing from its square's corner
// pixel. Column 5 counts as 5 * 18 = 90, outside the left limit of 94; adding position 9's offset
// would give 104 and put it inside.
SpecialRecord gridRun(int c1, int r1, int c2, int r2) { return makeDeletedGridLine(pt(c1, r1, 9), pt(c2, r2, 9)); }

// Squares (5, 5) to (10, 10), marked at the top-left and bottom-right sub-positions:
// pixels 94 to 194 both ways.
const EraseRectangle CORNERS{pt(5, 5, 1), pt(10, 10, 9)};
// The same squares marked at their centres: pixels 99 to 189.
const EraseRectangle CENTRES{pt(5, 5, 5), pt(10, 10, 5)};

struct LineCase {
    // Becomes part of the generated test's name, so it must be unique in its table and hold no
    // spaces or punctuation.
    const char* name;
    // Set per case because the lines are tried against both rectangles; the special records below
    // all use CORNERS.
    EraseRectangle rect;
    LineRecord line;
    bool erased;
};
// GoogleTest finds this overload by argument type and prints the case's name on a failure instead
// of the raw bytes of the struct.
void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }

class EraseLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(EraseLines, BothEndsMustBeInside) {
    const LineCase& c = GetParam();
    EXPECT_EQ(lineInsideEraseRectangle(c.line, c.rect, vga()), c.erased);
}

// The limits are inclusive: OnTheMarkedPixel has an end at x = 99 and another at 189, 189, and is
// erased. Square numbers alone don't decide: position 4 in column 5 gives x = 94, short of 99, and
// position 8 in row 10 gives y = 194, past 189.
INSTANTIATE_TEST_SUITE_P(
    Erase, EraseLines,
    ::testing::ValuesIn(std::vector<LineCase>{
        {"CornerToCorner", CORNERS, LineRecord{pt(5, 5, 1), pt(10, 10, 9), 0}, true},
        {"Inner", CORNERS, LineRecord{pt(6, 7, 5), pt(9, 9, 3), 0}, true},
        {"OneEndBeyondTheLastColumn", CORNERS, LineRecord{pt(6, 7, 5), pt(11, 9, 1), 0}, false},
        {"OneEndAboveTheFirstRow", CORNERS, LineRecord{pt(4, 4, 9), pt(7, 7, 5), 0}, false},
        // In the first square but left of the marked centre: the pixel test fails.
        {"LeftOfTheMarkedPixel", CENTRES, LineRecord{pt(5, 6, 4), pt(8, 8, 5), 0}, false},
        {"OnTheMarkedPixel", CENTRES, LineRecord{pt(5, 6, 5), pt(10, 10, 5), 0}, true},
        {"BelowTheMarkedPixel", CENTRES, LineRecord{pt(7, 7, 5), pt(10, 10, 8), 0}, false},
    }),
    [](const auto& info) { return std::string(info.param.name); });

struct SpecialCase {
    const char* name;
    SpecialRecord record;
    bool erased;
};
void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.name; }

class EraseSpecials : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(EraseSpecials, ByKind) {
    const SpecialCase& c = GetParam();
    EXPECT_EQ(specialInsideEraseRectangle(c.record, CORNERS, vga()), c.erased);
}

// Symbols follow the same pixel arithmetic as grid runs: crossing 5 is at 90 and 11 at 198, both
// outside 94 to 194, while 6 (108) and 10 (180) are inside. Stitches need both ends inside, and
// knots and picots pass one point twice. A record of kind 2 stays even though both its points are
// inside.
INSTANTIATE_TEST_SUITE_P(
    Erase, EraseSpecials,
    ::testing::ValuesIn(std::vector<SpecialCase>{
        // Symbols: the crossings strictly inside squares 5..10 are 6..10.
        {"SymbolOnTheTopLeftBorderCrossing", makeSymbol(5, 5, 1), false},
        {"SymbolOnTheLeftBorder", makeSymbol(5, 8, 1), false},
        {"SymbolOnTheFirstInnerCrossing", makeSymbol(6, 6, 1), true},
        {"SymbolOnTheLastInnerCrossing", makeSymbol(10, 10, 1), true},
        {"SymbolOnTheBottomRightBorderCrossing", makeSymbol(11, 11, 1), false},
        {"SymbolOnTheRightBorder", makeSymbol(11, 7, 1), false},
        {"FrenchKnotInTheLastSquare", stitch(KIND_FRENCH_KNOT, pt(10, 10, 5), pt(10, 10, 5)), true},
        {"PicotOutside", stitch(KIND_PICOT, pt(11, 10, 4), pt(11, 10, 4)), false},
        {"StitchInside", stitch(KIND_STITCH, pt(5, 5, 1), pt(9, 6, 5)), true},
        {"StitchHalfOutside", stitch(KIND_STITCH, pt(5, 5, 5), pt(12, 5, 5)), false},
        {"StitchPairInside", makeStitchRecord(KIND_STITCH_PAIR, 3, pt(7, 5, 8), pt(7, 10, 2), 1), true},
        // Grid runs by their crossings' corner pixels: the border lines at
        // column and row 5 lie left of and above the marked pixel 94.
        {"RunOnTheLeftBorderLine", gridRun(5, 6, 5, 9), false},
        {"RunOnAnInnerLine", gridRun(6, 6, 6, 9), true},
        {"RunOnTheLastInnerLine", gridRun(10, 6, 10, 10), true},
        {"RunPastTheRightBorder", gridRun(6, 8, 11, 8), false},
        {"UnknownKind", SpecialRecord{2, 1, pt(6, 6, 5), pt(7, 7, 5), 0}, false},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// Lines and special records are numbered separately, each from 0. The vectors are compared in
// order, so the right indices in another order would fail.
TEST(Erase, IndicesOfTheErasedElementsRise) {
    Blackboard b;
    allocateBoard(b);
    appendLine(b, LineRecord{pt(6, 6, 5), pt(7, 7, 5), 0});    // 0 inside
    appendLine(b, LineRecord{pt(6, 6, 5), pt(20, 7, 5), 0});   // 1 half outside
    appendLine(b, LineRecord{pt(8, 8, 5), pt(9, 9, 5), 0});    // 2 inside
    appendSpecial(b, makeSymbol(5, 5, 0));                     // 0 on the border
    appendSpecial(b, makeSymbol(7, 7, 0));                     // 1 inside
    appendSpecial(b, gridRun(6, 6, 9, 6));                     // 2 inside
    const EraseList e = elementsToErase(b, CORNERS, vga());
    EXPECT_EQ(e.lines, (std::vector<int>{0, 2}));
    EXPECT_EQ(e.specials, (std::vector<int>{1, 2}));
}

// The from values are indices of the last used record, so -1 means none. The two limits count
// differently: a last line index equal to the line limit still fits (1499 against 1499), but a
// last special index must be below its limit (998 fits 999 and fails against 998).
struct CapacityCase {
    const char* name;
    int fromLastLine, fromLastSpecial;
    int toLineLimit, toSpecialLimit;
    TransferCapacity expect;
};
void PrintTo(const CapacityCase& c, std::ostream* os) { *os << c.name; }

class TransferCapacities : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(TransferCapacities, AgainstTheOtherBoardsLimits) {
    const CapacityCase& c = GetParam();
    // The boards are never allocated; the four fields set here are all that the cases vary.
    Blackboard from, to;
    from.lastLine = static_cast<std::int16_t>(c.fromLastLine);
    from.lastSpecial = static_cast<std::int16_t>(c.fromLastSpecial);
    to.lineLimit = static_cast<std::int16_t>(c.toLineLimit);
    to.specialLimit = static_cast<std::int16_t>(c.toSpecialLimit);
    EXPECT_EQ(checkTransferCapacity(from, to), c.expect);
}

// With both kinds over the limit, as in 20 against 10, the lines are reported, so their check
// takes precedence.
INSTANTIATE_TEST_SUITE_P(
    Transfer, TransferCapacities,
    ::testing::ValuesIn(std::vector<CapacityCase>{
        // Default capacities: 1500 lines and 999 special records fit.
        {"FullDefaultBoardFits", 1499, 998, 1499, 999, TransferCapacity::Fits},
        {"EmptyFitsAnEmptyCapacity", -1, -1, 0, 0, TransferCapacity::Fits},
        {"OneLineTooMany", 1499, 10, 1498, 999, TransferCapacity::TooManyLines},
        {"OneSpecialTooMany", 10, 998, 1499, 998, TransferCapacity::TooManySpecials},
        {"BothTooManyReportsLines", 20, 20, 10, 10, TransferCapacity::TooManyLines},
        {"NoSpecialRoomForOne", -1, 0, 1499, 0, TransferCapacity::TooManySpecials},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Transfer, FullDefaultBoardArrivesWhole) {
    // Both boards at their default capacities: 1500 lines and 999 special records.
    const ScreenLayout l = vga();
    Blackboard from, to;
    allocateBoard(from);
    allocateBoard(to);
    // Filling until the board refuses more takes the capacity from the board itself. Column and
    // row come from the remainder and quotient of i, so no two lines share a start and a record
    // copied to the wrong index would show up.
    for (int i = 0; from.canAddLine(); ++i)
        appendLine(from, LineRecord{pt(i % 390, i / 390, 1), pt(i % 390 + 3, i / 390 + 5, 9), static_cast<std::uint8_t>(i % 27)});
    for (int i = 0; from.canAddSpecial(); ++i) appendSpecial(from, makeSymbol(1 + i % 300, 100 + i / 300, i % 27));
    // The literal last indices checked after the transfer, 1499 and 998, depend on these two
    // counts, so the test stops here if the defaults change.
    ASSERT_EQ(from.lineCount(), 1500);
    ASSERT_EQ(from.specialCount(), 999);
    // The source's extent has to be current before the transfer, since the target's extent is
    // compared with it afterwards.
    recomputeExtent(from, l.sqW, l.sqH);
    // The target starts with a line, a name and a saved mark, so the checks below show that the
    // transfer replaces old content and marks the board as changed.
    appendLine(to, LineRecord{pt(200, 300, 5), pt(210, 300, 5), 4});
    setGraphName(to, "OLD");
    markSaved(to);
    ASSERT_EQ(checkTransferCapacity(from, to), TransferCapacity::Fits);
    transferGraph(from, to, l);
    EXPECT_EQ(to.lastLine, 1499);
    EXPECT_EQ(to.lastSpecial, 998);
    // The whole vectors are compared, not just the used records. This form of std::equal takes no
    // end for the second range, so the target's vectors must be at least as long; both boards were
    // allocated with the same defaults.
    EXPECT_TRUE(std::equal(from.lines.begin(), from.lines.end(), to.lines.begin()));
    EXPECT_TRUE(std::equal(from.specials.begin(), from.specials.end(), to.specials.begin()));
    EXPECT_EQ(to.graphName, "");
    EXPECT_EQ(to.extentTop, from.extentTop);
    EXPECT_EQ(to.extentRight, from.extentRight);
    EXPECT_TRUE(to.changed);
}

TEST(Transfer, AnEmptyGraphEmptiesTheOtherBoard) {
    const ScreenLayout l = vga();
    Blackboard from, to;
    allocateBoard(from);
    allocateBoard(to);
    // The origin is given as row, then column. It differs from a new board's so that the view
    // checks at the end can tell that the target took over the source's view.
    setViewOrigin(from, 30, 40, l.visibleRows, l.visibleCols);
    appendLine(to, LineRecord{pt(200, 300, 5), pt(210, 300, 5), 4});
    appendSpecial(to, makeSymbol(5, 5, 1));
    addArea(to, Area{"OLD", pt(1, 1, 1), pt(4, 4, 9)});
    transferGraph(from, to, l);
    EXPECT_TRUE(to.hasNoElements());
    EXPECT_EQ(to.areas.count(), 0);
    // An extent top of -1 marks a board without elements; the old line's extent must not survive.
    EXPECT_EQ(to.extentTop, -1);
    EXPECT_EQ(to.viewTop, 30);
    EXPECT_EQ(to.viewLeft, 40);
}

}  // namespace
}  // namespace zib
