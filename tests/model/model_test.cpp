// The chart model: capacities, order-keeping removal, finding, extent and the
// geometry of grid points.
#include <gtest/gtest.h>

#include "files/budget.h"
#include "model/model.h"

namespace zib {
namespace {

// Builds small boards in memory, runs model operations on them and compares the board's fields
// with values worked out by hand. The limits are set before allocateBoard, which sizes the arrays
// from them, and an append leaves the extent alone until an extend call or recomputeExtent brings
// it up to date. The tests of changes start from one saved board, run a change from a table and
// look at the changed mark, the revision and the contents. The budget tests at the end need no
// board: they lower pairs of line and special limits until their arrays fit a number of bytes.
GridPoint gp(int col, int row, int pos = 5) {
    return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), static_cast<std::uint8_t>(pos)};
}

// Both ends take the default position 5. The style is narrowed to eight bits without a check, so
// callers keep it within 0 to 255.
LineRecord line(int c1, int r1, int c2, int r2, int style = 0) { return LineRecord{gp(c1, r1), gp(c2, r2), static_cast<std::uint8_t>(style)}; }

// An extent of -1 means there is none. The size functions have to test for it: counting from -1 to
// -1 inclusively would give 1 row instead of 0.
TEST(Model, EmptyBoardHasNoExtentAndZeroSize) {
    Blackboard b;
    allocateBoard(b);
    EXPECT_EQ(b.lastLine, -1);
    EXPECT_EQ(b.lastSpecial, -1);
    EXPECT_EQ(b.extentTop, -1);
    EXPECT_EQ(extentRows(b), 0);
    EXPECT_EQ(extentCols(b), 0);
    // Recomputing with no records must leave the -1 mark in place, not turn it into square 0.
    recomputeExtent(b, 18, 18);
    EXPECT_EQ(b.extentLeft, -1);
}

// The line limit is the highest index, so 1499 gives 1500 lines, while the special limit is a
// plain count, so 999 gives 999 records. Mixing up the two rules puts a loop over either array off
// by one.
TEST(Model, CapacitiesCountLinesAsLimitPlusOneAndSpecialsExactly) {
    Blackboard b;
    allocateBoard(b);
    int lines = 0;
    while (b.canAddLine()) {
        appendLine(b, line(0, 0, 1, 1));
        ++lines;
    }
    EXPECT_EQ(lines, 1500);
    int specials = 0;
    while (b.canAddSpecial()) {
        appendSpecial(b, makeSymbol(1, 1, 0));
        ++specials;
    }
    EXPECT_EQ(specials, 999);
    EXPECT_EQ(b.specialCount(), 999);
    // Neither this append nor the line append below asks canAddSpecial or canAddLine first, so the
    // refusal has to come from the append functions themselves.
    appendSpecial(b, makeSymbol(3, 3, 0));
    EXPECT_EQ(b.specialCount(), 999) << "an append past the array must never write";
    appendLine(b, line(0, 0, 2, 2));
    EXPECT_EQ(b.lineCount(), 1500);
}

// The three lines have the same ends and differ in style alone, which shows where each one went.
// Filling the gap with the last line would give styles 3, 2; shifting the rest down gives 2, 3.
TEST(Model, RemovingKeepsOrder) {
    Blackboard b;
    b.lineLimit = 10;
    allocateBoard(b);
    appendLine(b, line(0, 0, 1, 1, 1));
    appendLine(b, line(0, 0, 1, 1, 2));
    appendLine(b, line(0, 0, 1, 1, 3));
    removeLine(b, 0);
    ASSERT_EQ(b.lastLine, 1);
    EXPECT_EQ(b.lines[0].style, 2);
    EXPECT_EQ(b.lines[1].style, 3);
    removeLine(b, 5);  // out of range: nothing happens
    EXPECT_EQ(b.lastLine, 1);
}

TEST(Model, FindSymbolAndEqualSpecial) {
    Blackboard b;
    b.specialLimit = 10;
    allocateBoard(b);
    SpecialRecord knot;
    knot.kind = KIND_FRENCH_KNOT;
    knot.from = knot.to = gp(4, 4, 5);
    knot.style = FRENCH_KNOT_GLYPH;
    appendSpecial(b, knot);
    appendSpecial(b, makeSymbol(7, 8, 3));
    appendSpecial(b, makeSymbol(7, 8, 4));
    // Records 1 and 2 are both symbols at column 7, row 8, and the lower index is returned.
    // Swapping column and row finds nothing, which pins the order of the arguments.
    EXPECT_EQ(findSymbol(b, 7, 8), 1);
    EXPECT_EQ(findSymbol(b, 8, 7), -1);
    SpecialRecord other = knot;
    other.style = 99;  // style is not compared
    EXPECT_EQ(findEqualSpecial(b, other), 0);
    // The square is still the same and just the position in it goes from 5 to 4, which is enough
    // to make the records unequal.
    other.from.position = 4;
    EXPECT_EQ(findEqualSpecial(b, other), -1);
}

// With squares of 18 pixels, column 5 starts at 90 and column 6 at 108. Position 3 of the first
// lies at 90 + 14 = 104 and position 1 of the second at 108 + 4 = 112, so the neighbouring points
// are 8 pixels apart and must not be treated as one.
TEST(Model, GeometricPositionsOfNeighbouringPointsDiffer) {
    const PixelPos a = geometricPosition(gp(5, 5, 3), 18, 18);
    const PixelPos b = geometricPosition(gp(6, 5, 1), 18, 18);
    EXPECT_EQ(a.x, 104);
    EXPECT_EQ(b.x, 112);
    EXPECT_FALSE(gp(5, 5, 3) == gp(6, 5, 1));
    EXPECT_TRUE(isUpperPoint(gp(5, 4, 9), gp(5, 5, 1), 18, 18));
    // Two points of the same square have an order too: position 1 comes before position 3.
    EXPECT_TRUE(isUpperPoint(gp(5, 5, 1), gp(5, 5, 3), 18, 18));
}

// The expected bounds are inclusive squares and name rows before columns, the reverse of the
// column, row order that gp takes.
struct ExtentCase {
    const char* what;
    SpecialRecord record;
    int top, left, bottom, right;
};

// Puts pairIndex last so that it can default to 1; the pair cases, whose width depends on it, pass
// their own.
SpecialRecord stitchForm(std::int16_t kind, GridPoint from, GridPoint to, int pairIndex = 1) {
    return makeStitchRecord(kind, pairIndex, from, to, 0);
}

TEST(Model, ExtentOfEachKind) {
    // A symbol at crossing 10, 10 touches squares 9 and 10 both ways. The vertical deleted run
    // from row 2 to row 6 ends at row 5, as its end row is not covered, and it touches the columns
    // on both sides, 4 and 5. A vertical pair on column 10 with pairIndex 2 reaches from 10 - 2 =
    // 8 to 10 + 2 = 12.
    const ExtentCase cases[] = {
        {"symbol covers the four squares round its crossing", makeSymbol(10, 10, 0), 9, 9, 10, 10},
        {"vertical deleted run", makeDeletedGridLine(gp(5, 2, 9), gp(5, 6, 9)), 2, 4, 5, 5},
        {"horizontal deleted run", makeDeletedGridLine(gp(2, 5, 9), gp(6, 5, 9)), 4, 2, 5, 5},
        {"french knot", stitchForm(KIND_FRENCH_KNOT, gp(3, 4), gp(3, 4)), 4, 3, 4, 3},
        {"vertical pair widened by pairIndex columns", stitchForm(KIND_STITCH_PAIR, gp(10, 10, 8), gp(10, 14, 2), 2), 10, 8, 14, 12},
        {"horizontal pair widened by pairIndex rows", stitchForm(KIND_STITCH_PAIR, gp(10, 10, 6), gp(14, 10, 4), 3), 7, 10, 13, 14},
    };
    for (const auto& c : cases) {
        // A new board for each case, because an extent only grows and bounds left from an earlier
        // record would hide a wrong result.
        Blackboard b;
        allocateBoard(b);
        // With no extent yet, any record on the board enlarges it, so the result is true for each
        // kind.
        EXPECT_TRUE(extendBySpecial(b, c.record, 18, 18)) << c.what;
        EXPECT_EQ(b.extentTop, c.top) << c.what;
        EXPECT_EQ(b.extentLeft, c.left) << c.what;
        EXPECT_EQ(b.extentBottom, c.bottom) << c.what;
        EXPECT_EQ(b.extentRight, c.right) << c.what;
    }
}

TEST(Model, FiguresReachingPastTheBoardEdgeKeepTheExtentOnTheBoard) {
    // A line at row 10, then a horizontal pair on row 0 whose outer ovals reach
    // three rows above the board: the extent must still hold the line.
    Blackboard b;
    allocateBoard(b);
    appendLine(b, line(4, 10, 8, 10));
    appendSpecial(b, stitchForm(KIND_STITCH_PAIR, gp(10, 0, 6), gp(14, 0, 4), 3));
    // This crossing lies on the far corner, so its squares would be BOARD_COLS - 1 and BOARD_COLS.
    // The one past the edge is cut off and the extent ends at the last square.
    appendSpecial(b, makeSymbol(BOARD_COLS, BOARD_ROWS, 0));
    recomputeExtent(b, 18, 18);
    EXPECT_EQ(b.extentTop, 0);
    EXPECT_EQ(b.extentLeft, 4);
    EXPECT_EQ(b.extentBottom, BOARD_ROWS - 1);
    EXPECT_EQ(b.extentRight, BOARD_COLS - 1);

    // A symbol at crossing 0, 0 would start at square -1, the very value that means no extent.
    // Unless it is cut to 0, the line added next could be taken as the first record and the corner
    // would be lost.
    Blackboard corner;
    allocateBoard(corner);
    appendSpecial(corner, makeSymbol(0, 0, 0));
    appendLine(corner, line(20, 30, 25, 30));
    recomputeExtent(corner, 18, 18);
    EXPECT_EQ(corner.extentTop, 0);
    EXPECT_EQ(corner.extentLeft, 0);
    EXPECT_EQ(corner.extentBottom, 30);
    EXPECT_EQ(corner.extentRight, 25);
}

TEST(Model, StitchTieMarkReachesBeyondItsEndSquare) {
    // A vertical stitch downwards: the tie runs from a third above the end point to
    // a third of a square below the end square, so the square below counts too.
    Blackboard b;
    allocateBoard(b);
    const SpecialRecord s = stitchForm(KIND_STITCH, gp(5, 5, 5), gp(5, 8, 5));
    extendBySpecial(b, s, 18, 18);
    EXPECT_EQ(b.extentTop, 5);
    EXPECT_EQ(b.extentBottom, 9);
    // In squares of 18 pixels the middle is 9 in and a third is 6. The tie therefore runs from 8 *
    // 18 + 9 - 6 = 147 to 9 * 18 + 6 = 168, and since row 9 starts at 162 the extent has to
    // include that row.
    const TieMark t = tieMark(s, 18, 18);
    EXPECT_EQ(t.t1.x, 5 * 18 + 9);
    EXPECT_EQ(t.t1.y, 8 * 18 + 9 - 6);
    EXPECT_EQ(t.t2.y, 9 * 18 + 6);
}

// Appending and removing lines do not touch the extent. The extend functions report whether they
// enlarged it, and recomputeExtent is the call that can shrink it again.
TEST(Model, ExtentOnlyGrowsUntilRecomputed) {
    Blackboard b;
    allocateBoard(b);
    appendLine(b, line(1, 1, 5, 5));
    extendByLine(b, b.lines[0]);
    appendLine(b, line(20, 20, 30, 30));
    EXPECT_TRUE(extendByLine(b, b.lines[1]));
    // The same line a second time is already inside, so nothing grows and the result is false.
    EXPECT_FALSE(extendByLine(b, b.lines[1]));
    removeLine(b, 1);
    // The line reaching column 30 is gone but the bound remains until the recompute below.
    EXPECT_EQ(b.extentRight, 30);
    recomputeExtent(b, 18, 18);
    EXPECT_EQ(b.extentRight, 5);
    EXPECT_EQ(extentRows(b), 5);
}

// A small board holding two lines, two special records, an area, a colour and a
// name, its extent up to date, counting as saved.
Blackboard savedBoard() {
    Blackboard b;
    // With limits of 10 the arrays take 11 lines and 10 specials, few enough for the cases that
    // fill the line array first.
    b.lineLimit = 10;
    b.specialLimit = 10;
    allocateBoard(b);
    appendLine(b, line(2, 2, 5, 2, 1));
    appendLine(b, line(2, 4, 5, 4, 2));
    appendSpecial(b, makeSymbol(3, 3, 4));
    appendSpecial(b, makeSymbol(4, 3, 5));
    addArea(b, Area{"LEAF", gp(1, 1, 1), gp(6, 6, 9)});
    ColourTable colours;
    colours.lastColour = 0;
    colours.colourName[0] = "RED";
    replaceColours(b, colours);
    setGraphName(b, "ROSE");
    // The extent becomes rows 2 to 4 and columns 2 to 5. It must be current here, or recomputing
    // it in the cases that expect no change would count as one.
    recomputeExtent(b, 18, 18);
    // Comes last, since the operations above mark the board changed.
    markSaved(b);
    return b;
}

// An operation on savedBoard(), after an optional preparation that the board is
// marked saved after.
struct BoardChange {
    // Names the case in a failure message, and is also compared with "clear the graph" to choose
    // the expected mark, so that wording must stay the same in both places.
    const char* what;
    // A plain function pointer: the lambdas in the tables cannot capture anything and work on the
    // board they are given.
    void (*change)(Blackboard&);
    void (*prepare)(Blackboard&) = nullptr;
};

// Marks the board saved again because a preparation may have changed it. The revision is not set
// back, so callers read it from the board returned here.
Blackboard prepared(const BoardChange& c) {
    Blackboard b = savedBoard();
    if (c.prepare) c.prepare(b);
    markSaved(b);
    return b;
}

// Every operation that changes the graph marks the board changed and moves its
// revision on by exactly one.
TEST(ModelChanges, EveryChangeOfTheGraphMarksTheBoardAndMovesItsRevision) {
    // Each entry has to differ from what savedBoard() holds, or it would rightly mark nothing. The
    // stale extent is made by removing both lines first: the symbols left cover rows 2 to 3 and
    // columns 2 to 4, so the recompute shrinks the bottom from 4 to 3 and the right from 5 to 4.
    const BoardChange changes[] = {
        {"append a line", [](Blackboard& b) { appendLine(b, line(7, 7, 8, 8)); }},
        {"remove a line", [](Blackboard& b) { removeLine(b, 0); }},
        {"replace a line", [](Blackboard& b) { replaceLine(b, 1, line(1, 1, 2, 2, 9)); }},
        {"remove lines in one pass", [](Blackboard& b) { removeLines(b, {0, 1}); }},
        {"append a special", [](Blackboard& b) { appendSpecial(b, makeSymbol(8, 8, 1)); }},
        {"remove a special", [](Blackboard& b) { removeSpecial(b, 1); }},
        {"replace a special", [](Blackboard& b) { replaceSpecial(b, 0, makeSymbol(3, 3, 7)); }},
        {"remove specials in one pass", [](Blackboard& b) { removeSpecials(b, {0, 1}); }},
        {"replace the colours", [](Blackboard& b) { replaceColours(b, ColourTable{}); }},
        {"replace the areas", [](Blackboard& b) { replaceAreas(b, AreaList{}); }},
        {"add an area", [](Blackboard& b) { addArea(b, Area{"STEM", gp(2, 2, 1), gp(3, 3, 9)}); }},
        {"remove an area", [](Blackboard& b) { removeArea(b, 0); }},
        {"replace an area", [](Blackboard& b) { replaceArea(b, 0, Area{"BUD", gp(2, 2, 1), gp(3, 3, 9)}); }},
        {"rename the graph", [](Blackboard& b) { setGraphName(b, "TULIP"); }},
        {"set the extent", [](Blackboard& b) { setExtent(b, 0, 0, 10, 10); }},
        {"grow the extent", [](Blackboard& b) { extendExtent(b, 20, 20); }},
        {"grow the extent by a line", [](Blackboard& b) { extendByLine(b, line(2, 2, 30, 2)); }},
        {"grow the extent by a special", [](Blackboard& b) { extendBySpecial(b, makeSymbol(40, 40, 0), 18, 18); }},
        {"recompute a stale extent", [](Blackboard& b) { recomputeExtent(b, 18, 18); },
         [](Blackboard& b) { removeLines(b, {0, 1}); }},
        {"clear the graph", [](Blackboard& b) { clearGraph(b); }},
    };
    for (const BoardChange& c : changes) {
        Blackboard b = prepared(c);
        const std::uint64_t before = b.revision;
        c.change(b);
        // Clearing leaves nothing to save, so only its revision tells of it.
        EXPECT_EQ(b.changed, std::string(c.what) != "clear the graph") << c.what;
        // Exactly one, even where an operation takes out two records or empties several parts of
        // the graph: inner steps must not count separately.
        EXPECT_EQ(b.revision, before + 1) << c.what;
    }
}

// What changes nothing leaves the board as saved: moving the view, operations on
// records that are not there, a full board, and values that are already set.
TEST(ModelChanges, WhatLeavesTheGraphAsItWasMarksNothing) {
    const BoardChange nothing[] = {
        {"move the view", [](Blackboard& b) { setViewOrigin(b, 100, 120, 24, 31); }},
        {"remove a line that is not there", [](Blackboard& b) { removeLine(b, 5); }},
        {"replace a line that is not there", [](Blackboard& b) { replaceLine(b, -1, line(1, 1, 2, 2)); }},
        {"remove no lines", [](Blackboard& b) { removeLines(b, {}); }},
        {"remove no specials", [](Blackboard& b) { removeSpecials(b, {}); }},
        {"remove a special that is not there", [](Blackboard& b) { removeSpecial(b, 2); }},
        {"remove lines that are not there", [](Blackboard& b) { removeLines(b, {5, 7}); }},
        {"remove specials that are not there", [](Blackboard& b) { removeSpecials(b, {-1}); }},
        {"replace a special that is not there", [](Blackboard& b) { replaceSpecial(b, 9, makeSymbol(1, 1, 1)); }},
        {"remove an area that is not there", [](Blackboard& b) { removeArea(b, 1); }},
        {"replace an area that is not there", [](Blackboard& b) { replaceArea(b, 3, Area{}); }},
        {"the same name", [](Blackboard& b) { setGraphName(b, "ROSE"); }},
        {"a line replaced by itself", [](Blackboard& b) { replaceLine(b, 1, b.lines[1]); }},
        {"a special replaced by itself", [](Blackboard& b) { replaceSpecial(b, 0, b.specials[0]); }},
        {"the same colour table", [](Blackboard& b) { replaceColours(b, ColourTable(b.colours)); }},
        {"the same areas", [](Blackboard& b) { replaceAreas(b, AreaList(b.areas)); }},
        {"an area replaced by itself", [](Blackboard& b) { replaceArea(b, 0, Area(b.areas.areas[0])); }},
        {"the same extent", [](Blackboard& b) { setExtent(b, b.extentTop, b.extentLeft, b.extentBottom, b.extentRight); }},
        {"an extent that already holds the square", [](Blackboard& b) { extendExtent(b, 3, 3); }},
        {"recompute an extent that is up to date", [](Blackboard& b) { recomputeExtent(b, 18, 18); }},
        {"append to full arrays", [](Blackboard& b) { appendLine(b, line(1, 1, 2, 2)); },
         [](Blackboard& b) {
             while (b.lastLine + 1 < static_cast<int>(b.lines.size())) appendLine(b, line(1, 1, 2, 2));
         }},
        {"add an area to a full list", [](Blackboard& b) { EXPECT_FALSE(addArea(b, Area{"Y", gp(0, 0), gp(1, 1)})); },
         [](Blackboard& b) {
             while (b.areas.count() < MAX_AREAS) addArea(b, Area{"X", gp(0, 0), gp(1, 1)});
         }},
    };
    for (const BoardChange& c : nothing) {
        Blackboard b = prepared(c);
        const Blackboard before = b;
        c.change(b);
        EXPECT_FALSE(b.changed) << c.what;
        EXPECT_EQ(b.revision, before.revision) << c.what;
        // An operation that wrote to the board without marking it would pass the two checks above,
        // so the contents are compared as well.
        EXPECT_EQ(b.lastLine, before.lastLine) << c.what;
        EXPECT_EQ(b.lastSpecial, before.lastSpecial) << c.what;
        EXPECT_EQ(b.areas, before.areas) << c.what;
        EXPECT_EQ(b.graphName, before.graphName) << c.what;
    }
}

// The origin may be at most the board size less the visible squares, and at least 0. The lower
// bound has to win: with 500 visible rows the upper one is negative, and the view must still start
// at 0.
TEST(ModelChanges, TheViewSetterKeepsTheWholeViewOnTheBoard) {
    struct Case {
        int top, left, visibleRows, visibleCols, wantTop, wantLeft;
    };
    const Case cases[] = {
        {50, 60, 24, 31, 50, 60},
        {-5, -1, 24, 31, 0, 0},
        {390, 395, 24, 31, BOARD_ROWS - 24, BOARD_COLS - 31},
        {399, 399, 1, 1, 399, 399},
        {10, 10, 500, 500, 0, 0},  // a view larger than the board starts at its corner
    };
    for (const Case& c : cases) {
        Blackboard b = savedBoard();
        setViewOrigin(b, c.top, c.left, c.visibleRows, c.visibleCols);
        EXPECT_EQ(b.viewTop, c.wantTop) << c.top;
        EXPECT_EQ(b.viewLeft, c.wantLeft) << c.left;
        EXPECT_FALSE(b.changed);
    }
}

TEST(ModelChanges, ClearingEmptiesTheGraphKeepsTheViewAndCountsAsUnchanged) {
    Blackboard b = savedBoard();
    // Makes the board changed before it is cleared; otherwise finding it unchanged afterwards
    // would prove nothing.
    appendLine(b, line(8, 8, 9, 9));
    setViewOrigin(b, 30, 40, 24, 31);
    b.screenColours.menuFore = 4;
    const std::uint64_t before = b.revision;
    ASSERT_TRUE(b.changed);
    clearGraph(b);
    EXPECT_TRUE(b.hasNoElements());
    EXPECT_EQ(b.extentTop, -1);
    EXPECT_EQ(b.extentRight, -1);
    EXPECT_EQ(b.graphName, "");
    EXPECT_EQ(b.areas.count(), 0);
    EXPECT_EQ(b.colours, ColourTable{});
    // Comparing with a default table would pass whatever the defaults were, so this and the next
    // two checks fix the values themselves.
    EXPECT_EQ(b.colours.lastColour, -1);
    EXPECT_EQ(b.colours.styleColour[26], -1);
    EXPECT_EQ(b.colours.screenColour[54], 15);
    // The view, the screen colours and the line limit belong to the board rather than to the
    // graph, so clearing leaves them.
    EXPECT_EQ(b.viewTop, 30);
    EXPECT_EQ(b.viewLeft, 40);
    EXPECT_EQ(b.screenColours.menuFore, 4);
    EXPECT_EQ(b.lineLimit, 10);
    EXPECT_FALSE(b.changed);
    EXPECT_EQ(b.revision, before + 1);
    // Saving marks the board unchanged without moving its revision.
    appendLine(b, line(1, 1, 2, 2));
    const std::uint64_t afterAppend = b.revision;
    markSaved(b);
    EXPECT_FALSE(b.changed);
    EXPECT_EQ(b.revision, afterAppend);
}

TEST(ModelChanges, RemovingLinesInOnePassKeepsTheOrderOfTheRest) {
    Blackboard b;
    b.lineLimit = 10;
    allocateBoard(b);
    for (int s = 0; s < 7; ++s) appendLine(b, line(0, 0, 1, 1, s));
    removeLines(b, {0, 3, 4, 6});
    ASSERT_EQ(b.lastLine, 2);
    EXPECT_EQ(b.lines[0].style, 1);
    EXPECT_EQ(b.lines[1].style, 2);
    EXPECT_EQ(b.lines[2].style, 5);

    // The new limit takes effect with the second allocateBoard, which gives the specials their
    // room.
    b.specialLimit = 10;
    allocateBoard(b);
    for (int s = 0; s < 7; ++s) appendSpecial(b, makeSymbol(s, s, s));
    removeSpecials(b, {1, 2, 5});
    ASSERT_EQ(b.lastSpecial, 3);
    EXPECT_EQ(b.specials[0].symbol(), 0);
    EXPECT_EQ(b.specials[1].symbol(), 3);
    EXPECT_EQ(b.specials[2].symbol(), 4);
    EXPECT_EQ(b.specials[3].symbol(), 6);
}

// Styles a file may hold past the 27 of the panel find a pattern in the table:
// the nearest style's.
TEST(Model, StylesPastThePanelTakeTheNearestPattern) {
    // 27 is the first style past the panel and 255 the highest that the eight-bit style of a
    // record can hold.
    for (int style : {27, 28, 100, 255}) {
        EXPECT_EQ(stylePattern(style), stylePattern(26)) << style;
        EXPECT_EQ(styleThickness(style), styleThickness(26)) << style;
    }
    // Two styles inside the panel are checked by value, as the comparisons above would also pass
    // if the whole table held one entry.
    EXPECT_EQ(stylePattern(0), 0xFFFF);
    EXPECT_EQ(styleThickness(25), 2);
}

// A step lowers each of the four limits by one, which frees 2 * 11 bytes for the lines and 2 * 14
// for the specials. Being 30 bytes short therefore costs a whole step, down to 1498 and 998.
TEST(Budget, EachLoweringStepFreesFiftyBytes) {
    std::array<int, 2> lines{1499, 1499};
    std::array<int, 2> specials{999, 999};
    const long exact = 11L * (1499 + 1499 - 2) + 14L * (999 + 999 - 2);
    // Thirty bytes short: one step.
    EXPECT_TRUE(fitLimitsToBudget(exact - 30, lines, specials));
    EXPECT_EQ(lines, (std::array<int, 2>{1498, 1498}));
    EXPECT_EQ(specials, (std::array<int, 2>{998, 998}));

    lines = {1499, 1499};
    specials = {999, 999};
    // False means that nothing was lowered, not that the limits failed to fit.
    EXPECT_FALSE(fitLimitsToBudget(exact + 1, lines, specials));
    EXPECT_EQ(lines[0], 1499);
}

// Start-up and the capacities command apply one rule: the arrays fit when nothing
// of the budget is missing, so what the command accepts is never lowered at the
// next start.  Limits above what the command accepts are lowered to its maximum.
TEST(Budget, OneRuleForStartUpAndTheCapacitiesCommand) {
    struct Case {
        long shortBy;  // bytes missing from the budget of the arrays (negative: to spare)
        bool fits;
    };
    // The values lie on both sides of each edge: 0 missing still fits, 50 missing is met by
    // exactly one step, and 51 needs a second, which brings 1499 down to 1497.
    for (const Case& c : {Case{-1, true}, Case{0, true}, Case{1, false}, Case{50, false}, Case{51, false}}) {
        const std::array<int, 2> lines{1499, 1499}, specials{999, 999};
        const long budget = 11L * (1499 + 1499 - 2) + 14L * (999 + 999 - 2) - c.shortBy;
        EXPECT_EQ(fitsBudget(budget, lines, specials), c.fits) << c.shortBy;
        std::array<int, 2> l = lines, s = specials;
        EXPECT_EQ(fitLimitsToBudget(budget, l, s), !c.fits) << c.shortBy;
        // Whatever was lowered must pass the check afterwards, so fitting the same limits again
        // would change nothing.
        EXPECT_TRUE(fitsBudget(budget, l, s)) << c.shortBy;
        EXPECT_EQ(l[0], c.fits ? 1499 : (c.shortBy <= 50 ? 1498 : 1497)) << c.shortBy;
    }
    // One limit of each pair is above its maximum. The other two, 100 and 50, come through
    // unchanged, so the cut to the maximum is made for each limit alone and is not a step that
    // lowers them together.
    std::array<int, 2> lines{20000, 100}, specials{50, 9351};
    EXPECT_TRUE(fitLimitsToBudget(memoryBudget(DEFAULT_MEMORY_POOL), lines, specials));
    EXPECT_EQ(lines, (std::array<int, 2>{MAX_LINE_CAPACITY, 100}));
    EXPECT_EQ(specials, (std::array<int, 2>{50, MAX_SPECIAL_CAPACITY}));
}

// A limit already at 0 must not go below it and frees nothing, so a step here gives 11 + 14 + 14 =
// 39 bytes instead of 50. The others all start at 100 and fall together, which keeps them equal.
TEST(Budget, LimitAtZeroStaysWhileOthersFall) {
    std::array<int, 2> lines{0, 100};
    std::array<int, 2> specials{100, 100};
    EXPECT_TRUE(fitLimitsToBudget(11L * 100 + 14L * 150, lines, specials));
    EXPECT_EQ(lines[0], 0);
    EXPECT_LT(lines[1], 100);
    EXPECT_EQ(lines[1], specials[0]);
}

// No limits can meet a negative budget, so the lowering has to stop once all four are 0 or it
// would never end. The result is still true, because limits were lowered.
TEST(Budget, HopelessBudgetEndsWithAllLimitsAtZero) {
    std::array<int, 2> lines{5, 5};
    std::array<int, 2> specials{5, 5};
    EXPECT_TRUE(fitLimitsToBudget(-1000, lines, specials));
    EXPECT_EQ(lines, (std::array<int, 2>{0, 0}));
    EXPECT_EQ(specials, (std::array<int, 2>{0, 0}));
}

// False shows that both boards can have these capacities at once, even with the graphics reserve
// taken from the pool, and that neither number is above the maximum it would be cut to.
TEST(Budget, DefaultPoolHoldsTheHighestCapacities) {
    std::array<int, 2> lines{11900, 11900};
    std::array<int, 2> specials{9350, 9350};
    EXPECT_FALSE(fitLimitsToBudget(memoryBudget(DEFAULT_MEMORY_POOL - GRAPHICS_RESERVE), lines, specials));
}

}  // namespace
}  // namespace zib
