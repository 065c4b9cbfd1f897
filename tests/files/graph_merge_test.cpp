// Recalling a parsed graph into a board: capacity tests, placement at the clicked
// square, and merging colours, areas, special records and lines with a board that
// already holds a graph.
#include <gtest/gtest.h>

#include "colours/colour_section.h"
#include "files/graph_format.h"
#include "files/graph_merge.h"

namespace {

using namespace zib;

constexpr int SQ = 18;

GridPoint pt(int col, int row, int pos = 5) {
    return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), static_cast<std::uint8_t>(pos)};
}

struct Target {
    Blackboard board;
    explicit Target(int lineLimit = DEFAULT_LINE_LIMIT, int specialLimit = DEFAULT_SPECIAL_LIMIT) {
        board.lineLimit = static_cast<std::int16_t>(lineLimit);
        board.specialLimit = static_cast<std::int16_t>(specialLimit);
        allocateBoard(board);
    }
    MergeOutcome recall(const GraphData& d, int col, int row, MergePreference p) {
        return mergeGraph(board, d, col, row, p, SQ, SQ);
    }
};

GraphData emptyData() {
    GraphData d;
    d.version = 102;
    resetColourAssignments(d.colours);
    return d;
}

// Where a graph may go: every element that lies on the board as saved must lie on
// it once moved.  A graph eight squares wide ends on column 399 at column 392.
TEST(Recall, TheTargetSquareKeepsEveryElementOnTheBoard) {
    struct Case {
        const char* what;
        std::vector<LineRecord> lines;
        std::vector<SpecialRecord> specials;
        int col, row;
        bool tooWide, tooTall;
    };
    const LineRecord eightWide{pt(0, 0), pt(7, 0), 1};
    const Case cases[] = {
        {"ends on the last column", {eightWide}, {}, 392, 399, false, false},
        {"one square too far right", {eightWide}, {}, 393, 0, true, false},
        {"one row too far down", {LineRecord{pt(0, 0), pt(0, 5), 1}}, {}, 0, 395, false, true},
        {"both", {LineRecord{pt(0, 0), pt(3, 3), 1}}, {}, 397, 397, true, true},
        // A deleted grid line may lie on the board's last grid line, crossing 400.
        {"run on the last grid line", {}, {makeDeletedGridLine(pt(8, 0, 9), pt(8, 4, 9))}, 392, 0, false, false},
        {"run past it", {}, {makeDeletedGridLine(pt(8, 0, 9), pt(8, 4, 9))}, 393, 0, true, false},
        // A stitch pair's outer oval may reach past the edge; its points may not.
        {"pair at the edge", {}, {makeStitchRecord(KIND_STITCH_PAIR, 3, pt(2, 0, 8), pt(2, 2, 2), 0)}, 397, 0, false,
         false},
        {"symbol on the last crossing", {}, {makeSymbol(4, 4, 1)}, 395, 395, false, false},
        {"symbol beyond it", {}, {makeSymbol(4, 4, 1)}, 396, 0, true, false},
        // An element an older release left past the board does not count.
        {"old element off the board", {eightWide, LineRecord{pt(650, 0), pt(652, 0), 1}}, {}, 10, 0, false, false},
        {"unknown kind", {}, {SpecialRecord{2, 1, pt(900, 900), pt(900, 900), 0}}, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        GraphData d = emptyData();
        d.lines = c.lines;
        d.specials = c.specials;
        const RecallPlace place = recallPlace(d, c.col, c.row);
        EXPECT_EQ(place.tooWide, c.tooWide) << c.what;
        EXPECT_EQ(place.tooTall, c.tooTall) << c.what;
    }
}

TEST(Recall, CapacityTests) {
    struct Case {
        int lastLine, lineLimit, fileL;
        int lastSpecial, specialLimit, fileS;
        RecallCapacity expected;
    };
    // The room check is exact: a file's L + 1 lines and S + 1 special records must
    // fit in the room the board has left, whatever it already holds.
    const Case cases[] = {
        {999, 1499, 500, -1, 999, -1, RecallCapacity::TooManyLines},
        {999, 1499, 499, -1, 999, -1, RecallCapacity::Fits},
        {-1, 1499, 1499, -1, 999, -1, RecallCapacity::Fits},
        {-1, 1499, 1500, -1, 999, -1, RecallCapacity::TooManyLines},
        {1499, 1499, -1, -1, 999, -1, RecallCapacity::Fits},  // a full board takes an empty file
        {1499, 1499, 0, -1, 999, -1, RecallCapacity::TooManyLines},
        // An empty board: 999 records fit, 1000 do not.
        {-1, 1499, 0, -1, 999, 998, RecallCapacity::Fits},
        {-1, 1499, 0, -1, 999, 999, RecallCapacity::TooManySpecials},
        {-1, 1499, 0, -1, 999, 5000, RecallCapacity::TooManySpecials},
        // 500 stored: the free room is 499 records, S = 498.
        {-1, 1499, 0, 499, 999, 498, RecallCapacity::Fits},
        {-1, 1499, 0, 499, 999, 499, RecallCapacity::TooManySpecials},
        {-1, 1499, 0, 499, 999, 500, RecallCapacity::TooManySpecials},
        {998, 1499, 0, 998, 999, -1, RecallCapacity::Fits},  // a full board, a file of no specials
        {998, 1499, 0, 998, 999, 0, RecallCapacity::TooManySpecials},
        // The lines are tested first.
        {1499, 1499, 0, 998, 999, 0, RecallCapacity::TooManyLines},
    };
    for (const Case& c : cases) {
        Blackboard b;
        b.lastLine = static_cast<std::int16_t>(c.lastLine);
        b.lineLimit = static_cast<std::int16_t>(c.lineLimit);
        b.lastSpecial = static_cast<std::int16_t>(c.lastSpecial);
        b.specialLimit = static_cast<std::int16_t>(c.specialLimit);
        EXPECT_EQ(checkRecallCapacity(b, c.fileL, c.fileS), c.expected) << c.lastLine << " " << c.fileL << " " << c.fileS;
    }
}

TEST(Recall, ElementsLandRelativeToTheClickedSquare) {
    GraphData d = emptyData();
    d.lines.push_back(LineRecord{pt(0, 0, 1), pt(2, 0, 3), 4});
    d.specials.push_back(makeSymbol(1, 1, 3));
    d.areas.push_back(Area{"A", pt(0, 0, 1), pt(398, 399, 9)});
    Target t;
    const MergeOutcome o = t.recall(d, 50, 60, MergePreference::None);
    EXPECT_FALSE(o.specialsDropped);
    ASSERT_EQ(t.board.lastLine, 0);
    EXPECT_EQ(t.board.lines[0], (LineRecord{pt(50, 60, 1), pt(52, 60, 3), 4}));
    EXPECT_EQ(t.board.specials[0], makeSymbol(51, 61, 3));
    // The second corner is limited to the board; the first is not.
    ASSERT_EQ(t.board.areas.count(), 1);
    EXPECT_EQ(t.board.areas.areas[0].first, pt(50, 60, 1));
    EXPECT_EQ(t.board.areas.areas[0].second, pt(BOARD_COLS, BOARD_ROWS, 9));
    EXPECT_EQ(t.board.extentTop, 60);
    EXPECT_EQ(t.board.extentLeft, 50);
}

TEST(Recall, SpecialsBeyondTheRoomAreDroppedWithOneFlag) {
    GraphData d = emptyData();
    for (int i = 0; i < 1000; ++i) d.specials.push_back(makeSymbol(i % 400, i / 400, 1));
    Target t;
    const MergeOutcome o = t.recall(d, 0, 0, MergePreference::None);
    EXPECT_TRUE(o.specialsDropped);
    EXPECT_EQ(t.board.lastSpecial, 998);
}

TEST(Recall, AreasBeyondNinetyNineAreSkipped) {
    GraphData d = emptyData();
    for (int i = 0; i < 120; ++i) d.areas.push_back(Area{"X" + std::to_string(i), pt(0, 0), pt(1, 1)});
    Target t;
    t.recall(d, 0, 0, MergePreference::None);
    EXPECT_EQ(t.board.areas.count(), MAX_AREAS);
}

TEST(Recall, DeletedGridRunsJoinStoredRunsWhenMerging) {
    struct Case {
        SpecialRecord stored, recalled;
        std::vector<SpecialRecord> expected;
    };
    const auto run = [](int c1, int r1, int c2, int r2) { return makeDeletedGridLine(pt(c1, r1), pt(c2, r2)); };
    const Case cases[] = {
        {run(3, 8, 3, 12), run(3, 5, 3, 9), {run(3, 5, 3, 12)}},
        {run(4, 7, 6, 7), run(2, 7, 4, 7), {run(2, 7, 6, 7)}},
        {run(5, 7, 6, 7), run(2, 7, 3, 7), {run(5, 7, 6, 7), run(2, 7, 3, 7)}},
        {run(3, 8, 3, 12), run(4, 5, 4, 9), {run(3, 8, 3, 12), run(4, 5, 4, 9)}},
        {run(3, 8, 3, 12), run(3, 9, 3, 10), {run(3, 8, 3, 12)}},
    };
    for (const Case& c : cases) {
        GraphData d = emptyData();
        d.specials.push_back(c.recalled);
        Target t;
        appendSpecial(t.board, c.stored);
        appendLine(t.board, LineRecord{pt(100, 100), pt(101, 100), 0});
        t.recall(d, 0, 0, MergePreference::Old);
        ASSERT_EQ(t.board.specialCount(), static_cast<int>(c.expected.size()));
        for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(t.board.specials[i], c.expected[i]);
    }
    // Without a merge the run is stored as it is.
    GraphData d = emptyData();
    d.specials.push_back(run(3, 5, 3, 9));
    Target t;
    t.recall(d, 0, 0, MergePreference::None);
    t.recall(d, 0, 0, MergePreference::None);
    EXPECT_EQ(t.board.specialCount(), 2);
}

TEST(Recall, SymbolsByPreference) {
    for (MergePreference p : {MergePreference::New, MergePreference::Old}) {
        GraphData d = emptyData();
        d.specials.push_back(makeSymbol(5, 5, 9));
        d.specials.push_back(makeSymbol(6, 6, 10));
        Target t;
        appendSpecial(t.board, makeSymbol(5, 5, 1));
        t.recall(d, 0, 0, p);
        ASSERT_EQ(t.board.specialCount(), 2);
        EXPECT_EQ(t.board.specials[0].symbol(), p == MergePreference::New ? 9 : 1);
        EXPECT_EQ(t.board.specials[1], makeSymbol(6, 6, 10));
    }
}

TEST(Recall, LinesGoThroughTheOverlapResolution) {
    // A recalled line covering a stored line of another style.
    const LineRecord stored{pt(10, 10), pt(12, 10), 1};
    const LineRecord recalled{pt(9, 10), pt(13, 10), 2};
    {
        GraphData d = emptyData();
        d.lines.push_back(recalled);
        Target t;
        appendLine(t.board, stored);
        const MergeOutcome o = t.recall(d, 0, 0, MergePreference::Old);
        EXPECT_EQ(o.linesDropped, 1);
        ASSERT_EQ(t.board.lastLine, 0);
        EXPECT_EQ(t.board.lines[0], stored);
    }
    {
        GraphData d = emptyData();
        d.lines.push_back(recalled);
        Target t;
        appendLine(t.board, stored);
        t.recall(d, 0, 0, MergePreference::New);
        ASSERT_EQ(t.board.lastLine, 0);
        EXPECT_EQ(t.board.lines[0], recalled);
    }
    // The same style merges whichever the answer.
    for (MergePreference p : {MergePreference::New, MergePreference::Old}) {
        GraphData d = emptyData();
        d.lines.push_back(LineRecord{pt(12, 10), pt(15, 10), 1});
        Target t;
        appendLine(t.board, stored);
        t.recall(d, 0, 0, p);
        ASSERT_EQ(t.board.lastLine, 0);
        EXPECT_EQ(t.board.lines[0].from, stored.from);
        EXPECT_EQ(t.board.lines[0].to, pt(15, 10));
    }
}

TEST(Recall, ColoursMergeByName) {
    ColourTable loaded;
    resetColourAssignments(loaded);
    loaded.lastColour = 2;
    loaded.colourName[0] = "RED";
    loaded.colourName[1] = "";
    loaded.colourName[2] = "PINK";
    loaded.screenColour[2] = 77;
    loaded.styleColour[0] = 2;
    loaded.styleColour[1] = 40;  // names no colour

    ColourTable empty;
    resetColourAssignments(empty);
    mergeColourSection(empty, loaded);
    EXPECT_EQ(empty.lastColour, 2);
    EXPECT_EQ(empty.styleColour[0], 2);
    EXPECT_EQ(empty.styleColour[1], -1);

    ColourTable have;
    resetColourAssignments(have);
    have.lastColour = 0;
    have.colourName[0] = "RED";
    have.styleColour[5] = 0;
    mergeColourSection(have, loaded);
    EXPECT_EQ(have.lastColour, 1);
    EXPECT_EQ(have.colourName[1], "PINK");
    EXPECT_EQ(have.screenColour[1], 77);
    EXPECT_EQ(have.styleColour[0], -1);
    EXPECT_EQ(have.styleColour[5], 0);

    ColourTable full;
    resetColourAssignments(full);
    full.lastColour = COLOUR_TABLE_SIZE - 1;
    for (int i = 0; i < COLOUR_TABLE_SIZE; ++i) full.colourName[static_cast<std::size_t>(i)] = "C" + std::to_string(i);
    mergeColourSection(full, loaded);
    EXPECT_EQ(full.lastColour, COLOUR_TABLE_SIZE - 1);
}

}  // namespace
