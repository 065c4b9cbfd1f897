// Changing and deleting the elements of one line style or symbol type, across
// the graph and within a rectangle, with French knots following style 16.
#include <gtest/gtest.h>

#include <ostream>

#include "colours/style_changes.h"

namespace zib {
namespace {

GridPoint pt(int col, int row, int position = 5) {
    return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), static_cast<std::uint8_t>(position)};
}

LineRecord line(GridPoint a, GridPoint b, int style) { return LineRecord{a, b, static_cast<std::uint8_t>(style)}; }

Blackboard emptyBoard() {
    Blackboard b;
    allocateBoard(b);
    return b;
}

std::vector<int> lineStyles(const Blackboard& b) {
    std::vector<int> s;
    for (int i = 0; i <= b.lastLine; ++i) s.push_back(b.lines[static_cast<std::size_t>(i)].style);
    return s;
}

std::vector<int> specialStyles(const Blackboard& b) {
    std::vector<int> s;
    for (int i = 0; i <= b.lastSpecial; ++i) s.push_back(b.specials[static_cast<std::size_t>(i)].style);
    return s;
}

// A board with one element of every kind in style (or type) 4 and one French knot,
// set so that the rectangle (10, 10)-(20, 20) holds some of them wholly, cuts
// across others and misses the rest.
Blackboard mixedBoard() {
    Blackboard b = emptyBoard();
    appendLine(b, line(pt(12, 12), pt(15, 15), 4));          // 0 inside
    appendLine(b, line(pt(18, 18), pt(25, 18), 4));          // 1 crosses the border
    appendLine(b, line(pt(30, 30), pt(31, 31), 4));          // 2 outside
    appendLine(b, line(pt(11, 11), pt(13, 13), 9));          // 3 inside, other style
    appendLine(b, line(pt(10, 10, 1), pt(20, 20, 9), 4));    // 4 on both corners
    appendSpecial(b, makeStitchRecord(KIND_STITCH, 1, pt(12, 14), pt(14, 14), 4));          // 0 inside
    appendSpecial(b, makeStitchRecord(KIND_STITCH_PAIR, 2, pt(19, 12), pt(21, 12), 4));     // 1 crosses
    appendSpecial(b, makeStitchRecord(KIND_FRENCH_KNOT, 1, pt(15, 15), pt(15, 15), FRENCH_KNOT_GLYPH));  // 2
    appendSpecial(b, makeStitchRecord(KIND_PICOT, 1, pt(16, 16, 2), pt(16, 16, 2), PICOT_GLYPH));     // 3
    appendSpecial(b, makeSymbol(20, 20, 4));                                                  // 4 on the corner
    appendSpecial(b, makeSymbol(21, 20, 4));                                                  // 5 outside
    appendSpecial(b, makeDeletedGridLine(pt(12, 12, 9), pt(12, 15, 9)));                     // 6
    // A deleted grid line has no style; its byte matching style 5 must not matter.
    b.specials[6].style = 4;
    return b;
}

const SquareRect RECT{10, 10, 20, 20};

struct ChangeCase {
    const char* what;
    bool symbols;
    int from, to;
    bool withinRect;
    std::vector<int> lines;     // the line styles afterwards
    std::vector<int> specials;  // the specials' style bytes afterwards
    int changed;
};
void PrintTo(const ChangeCase& c, std::ostream* os) { *os << c.what; }

class ChangeStyle : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangeStyle, RewritesTheMatchingRecordsInPlace) {
    const ChangeCase& c = GetParam();
    Blackboard b = mixedBoard();
    const std::optional<SquareRect> within = c.withinRect ? std::optional<SquareRect>(RECT) : std::nullopt;
    const int changed =
        c.symbols ? changeSymbolType(b, c.from, c.to, within) : changeLineStyle(b, c.from, c.to, within);
    EXPECT_EQ(changed, c.changed);
    EXPECT_EQ(lineStyles(b), c.lines);
    EXPECT_EQ(specialStyles(b), c.specials);
    // Nothing but the style byte moves.
    const Blackboard before = mixedBoard();
    for (int i = 0; i <= b.lastLine; ++i) {
        EXPECT_EQ(b.lines[static_cast<std::size_t>(i)].from, before.lines[static_cast<std::size_t>(i)].from);
        EXPECT_EQ(b.lines[static_cast<std::size_t>(i)].to, before.lines[static_cast<std::size_t>(i)].to);
    }
    for (int i = 0; i <= b.lastSpecial; ++i)
        EXPECT_EQ(b.specials[static_cast<std::size_t>(i)].kind, before.specials[static_cast<std::size_t>(i)].kind);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeStyle,
    ::testing::Values(
        ChangeCase{"style 5 to 8 everywhere", false, 4, 7, false, {7, 7, 7, 9, 7}, {7, 7, 15, 27, 4, 4, 4}, 6},
        ChangeCase{"style 5 to 8 in the rectangle", false, 4, 7, true, {7, 4, 4, 9, 7}, {7, 4, 15, 27, 4, 4, 4}, 3},
        ChangeCase{"style 16 reaches the French knot", false, 15, 2, false, {4, 4, 4, 9, 4}, {4, 4, 2, 27, 4, 4, 4}, 1},
        ChangeCase{"style 16 in the rectangle", false, 15, 2, true, {4, 4, 4, 9, 4}, {4, 4, 2, 27, 4, 4, 4}, 1},
        ChangeCase{"a style nothing has", false, 20, 1, false, {4, 4, 4, 9, 4}, {4, 4, 15, 27, 4, 4, 4}, 0},
        ChangeCase{"symbol 5 to 1 everywhere", true, 4, 0, false, {4, 4, 4, 9, 4}, {4, 4, 15, 27, 0, 0, 4}, 2},
        ChangeCase{"symbol 5 to 1 in the rectangle", true, 4, 0, true, {4, 4, 4, 9, 4}, {4, 4, 15, 27, 0, 4, 4}, 1},
        ChangeCase{"symbols leave the French knot", true, 15, 0, false, {4, 4, 4, 9, 4}, {4, 4, 15, 27, 4, 4, 4}, 0}));

TEST(StyleChanges, TheRectangleIsTakenFromEitherCornerOrder) {
    EXPECT_EQ(squareRectBetween(pt(20, 10, 9), pt(10, 20, 1)).lowCol, 10);
    const SquareRect r = squareRectBetween(pt(20, 20, 9), pt(10, 10, 1));
    EXPECT_EQ(r.lowCol, 10);
    EXPECT_EQ(r.lowRow, 10);
    EXPECT_EQ(r.highCol, 20);
    EXPECT_EQ(r.highRow, 20);
    EXPECT_TRUE(r.contains(pt(20, 20, 9)));
    EXPECT_FALSE(r.contains(pt(21, 20, 1)));
    EXPECT_FALSE(r.contains(pt(15, 9, 9)));
}

TEST(StyleChanges, DeletingAStyleKeepsTheOrderOfTheRest) {
    Blackboard b = mixedBoard();
    appendLine(b, line(pt(40, 40), pt(41, 42), 4));
    appendLine(b, line(pt(50, 40), pt(51, 42), 1));
    EXPECT_EQ(deleteLinesOfStyle(b, 4), 5);
    ASSERT_EQ(b.lastLine, 1);
    EXPECT_EQ(b.lines[0].style, 9);
    EXPECT_EQ(b.lines[1].style, 1);
    EXPECT_EQ(b.lines[1].from, pt(50, 40));
    // The stitches go in a second pass; symbols and deleted grid lines of the same
    // byte value stay.
    EXPECT_EQ(deleteStitchesOfStyle(b, 4), 2);
    EXPECT_EQ(specialStyles(b), (std::vector<int>{15, 27, 4, 4, 4}));
    EXPECT_EQ(b.specials[0].kind, KIND_FRENCH_KNOT);
    EXPECT_EQ(b.specials[2].kind, KIND_SYMBOL);
    EXPECT_EQ(b.specials[4].kind, KIND_DELETED_GRID);
}

TEST(StyleChanges, DeletingStyleSixteenDeletesEveryFrenchKnot) {
    Blackboard b = mixedBoard();
    appendSpecial(b, makeStitchRecord(KIND_FRENCH_KNOT, 1, pt(40, 40), pt(40, 40), FRENCH_KNOT_GLYPH));
    appendLine(b, line(pt(40, 41), pt(44, 41), 15));
    EXPECT_EQ(deleteLinesOfStyle(b, 15), 1);
    EXPECT_EQ(deleteStitchesOfStyle(b, 15), 2);
    for (int i = 0; i <= b.lastSpecial; ++i) EXPECT_NE(b.specials[static_cast<std::size_t>(i)].kind, KIND_FRENCH_KNOT);
    EXPECT_EQ(b.lastSpecial, 5);
}

TEST(StyleChanges, DeletingASymbolTypeLeavesStitchesOfThatStyle) {
    Blackboard b = mixedBoard();
    EXPECT_EQ(deleteSymbolsOfType(b, 4), 2);
    EXPECT_EQ(b.lastSpecial, 4);
    for (int i = 0; i <= b.lastSpecial; ++i) EXPECT_NE(b.specials[static_cast<std::size_t>(i)].kind, KIND_SYMBOL);
    EXPECT_EQ(b.specials[0].style, 4);  // the stitch of style 5 stays
    EXPECT_EQ(deleteSymbolsOfType(b, 4), 0);
}

}  // namespace
}  // namespace zib
