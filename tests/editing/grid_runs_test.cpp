// Deleted grid-line runs: merging on one grid line with the cascade, rectangles,
// marked runs between crossings, undeletion and the capacity of the special records.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "board_records.h"
#include "editing/grid_runs.h"

namespace zib {
namespace {

// Checks how deleted grid-line runs are stored, merged and removed, by building a small board,
// making one or more calls and comparing the whole list of special records. Expected lists are
// order-sensitive, so they also pin which slot a merged run ends up in. The helpers build
// crossings as grid points with position 9, the form the calls are expected to return. Single runs
// go through a table of cases; rectangles, undeletion and full boards have tests of their own.
GridPoint cross(int col, int row) {
    return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), 9};
}
SpecialRecord run(int c1, int r1, int c2, int r2) { return makeDeletedGridLine(cross(c1, r1), cross(c2, r2)); }

// The limit must be set before allocateBoard. Records are appended directly, not through
// deleteRun, so stored runs that touch or overlap would stay separate until the call under test.
Blackboard boardWith(const std::vector<SpecialRecord>& specials, int specialLimit = 50) {
    Blackboard b;
    b.specialLimit = static_cast<std::int16_t>(specialLimit);
    allocateBoard(b);
    for (const SpecialRecord& s : specials) appendSpecial(b, s);
    return b;
}

using editingtest::specialsOf;

// `expect` is the complete record list after adding `added` to `stored`, in board order.
struct RunCase {
    const char* name;
    std::vector<SpecialRecord> stored;
    SpecialRecord added;
    RunOutcome outcome;
    std::vector<SpecialRecord> expect;
};

std::vector<RunCase> runCases() {
    // A record that is no grid-line run, placed between two runs to show that merging passes over
    // it and leaves it intact. In the bridge case rows 2-4, 4-6 and 6-8 become 2-8 in the later
    // run's slot, so the symbol moves to the front.
    const SpecialRecord sym = makeSymbol(5, 5, 3);
    return {
        {"TouchingEndToEndMerges", {run(5, 2, 5, 4)}, run(5, 4, 5, 7), RunOutcome::Merged, {run(5, 2, 5, 7)}},
        {"OverlapMergesReversedInput", {run(5, 2, 5, 4)}, run(5, 6, 5, 3), RunOutcome::Merged, {run(5, 2, 5, 6)}},
        {"BridgeTwoRunsLeavesOne", {run(5, 2, 5, 4), sym, run(5, 6, 5, 8)}, run(5, 4, 5, 6), RunOutcome::Merged,
         {sym, run(5, 2, 5, 8)}},
        {"HorizontalBridge", {run(1, 3, 3, 3), run(6, 3, 9, 3), run(12, 3, 14, 3)}, run(2, 3, 7, 3),
         RunOutcome::Merged, {run(1, 3, 9, 3), run(12, 3, 14, 3)}},
        {"CoverAllThreeCascades", {run(0, 3, 2, 3), run(4, 3, 5, 3), run(7, 3, 9, 3)}, run(1, 3, 8, 3),
         RunOutcome::Merged, {run(0, 3, 9, 3)}},
        {"ApartOnSameLineAppends", {run(5, 2, 5, 4)}, run(5, 6, 5, 7), RunOutcome::Appended,
         {run(5, 2, 5, 4), run(5, 6, 5, 7)}},
        {"OtherLineAppends", {run(5, 2, 5, 4)}, run(6, 2, 6, 4), RunOutcome::Appended,
         {run(5, 2, 5, 4), run(6, 2, 6, 4)}},
        {"CrossingLinesDoNotMerge", {run(5, 2, 5, 8)}, run(2, 5, 8, 5), RunOutcome::Appended,
         {run(5, 2, 5, 8), run(2, 5, 8, 5)}},
    };
}

// Names the case in test output instead of dumping its bytes.
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class RunCases : public ::testing::TestWithParam<RunCase> {};

// The outcome alone can't show a missed cascade: a bridge that joined just one neighbour would
// also report Merged, so the records are compared too.
TEST_P(RunCases, Merge) {
    const RunCase& c = GetParam();
    Blackboard board = boardWith(c.stored);
    EXPECT_EQ(deleteRun(board, c.added).outcome, c.outcome);
    EXPECT_EQ(specialsOf(board), c.expect);
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(GridRuns, RunCases, ::testing::ValuesIn(runCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// With a limit of 2 both slots are taken. Rows 4-6 in column 5 extend the stored 2-4 in place and
// need no slot, while the run in column 6 touches nothing and would need a third.
TEST(GridRuns, FullBoardStillMergesButRefusesNewRuns) {
    Blackboard board = boardWith({run(5, 2, 5, 4), run(8, 2, 8, 4)}, 2);
    EXPECT_EQ(deleteRun(board, run(5, 4, 5, 6)).outcome, RunOutcome::Merged);
    EXPECT_EQ(deleteRun(board, run(6, 4, 6, 6)).outcome, RunOutcome::Full);
    EXPECT_EQ(specialsOf(board), (std::vector<SpecialRecord>{run(5, 2, 5, 6), run(8, 2, 8, 4)}));
}

TEST(GridRuns, StoredRunGrowsTheExtent) {
    Blackboard board = boardWith({});
    EXPECT_TRUE(deleteRun(board, run(5, 2, 5, 4)).extentChanged);
    EXPECT_EQ(board.extentLeft, 4);
    EXPECT_EQ(board.extentRight, 5);
    EXPECT_EQ(board.extentTop, 2);
    EXPECT_EQ(board.extentBottom, 3);
}

TEST(GridRuns, RectangleTwoWideThreeHigh) {
    // Corners as a marked rectangle gives them: top-left square (10, 10) position 1,
    // bottom-right square (11, 12) position 9, i.e. crossings (10, 10) and (12, 13).
    Blackboard board = boardWith({});
    // Just the grid lines strictly inside are deleted, never the outline: column 11, then rows 11
    // and 12, which gives the three stored runs.
    const RectangleDeletion r = deleteRectangle(board, GridPoint{10, 10, 1}, GridPoint{11, 12, 9});
    EXPECT_FALSE(r.full);
    EXPECT_EQ(r.stored, 3);
    EXPECT_EQ(specialsOf(board),
              (std::vector<SpecialRecord>{run(11, 10, 11, 13), run(10, 11, 12, 11), run(10, 12, 12, 12)}));
}

// The crossings are (10, 10) and (11, 13), and no column lies strictly between 10 and 11.
TEST(GridRuns, RectangleOneSquareWideHasNoVerticalRuns) {
    Blackboard board = boardWith({});
    deleteRectangle(board, GridPoint{10, 10, 1}, GridPoint{10, 12, 9});
    EXPECT_EQ(specialsOf(board), (std::vector<SpecialRecord>{run(10, 11, 11, 11), run(10, 12, 11, 12)}));
}

// Positions run 1 to 9 from left to right, then down. The right third (3, 6, 9) moves to the next
// column and the bottom third (7, 8, 9) to the next row; the middle, 5, stays at the top-left
// crossing.
TEST(GridRuns, RectangleCornersTurnIntoCrossings) {
    struct C {
        int pos, dc, dr;
    };
    for (const C c : {C{1, 0, 0}, C{2, 0, 0}, C{3, 1, 0}, C{4, 0, 0}, C{5, 0, 0}, C{6, 1, 0}, C{7, 0, 1},
                      C{8, 0, 1}, C{9, 1, 1}}) {
        const GridPoint g = cornerCrossing(GridPoint{4, 6, static_cast<std::uint8_t>(c.pos)});
        EXPECT_EQ(g, cross(4 + c.dc, 6 + c.dr)) << "position " << c.pos;
    }
}

// The crossings (0, 0) and (6, 6) enclose five columns and five rows. Two slots take columns 1 and
// 2, and these stay stored when the rest is refused.
TEST(GridRuns, RectangleStopsWhenFull) {
    Blackboard board = boardWith({}, 2);
    const RectangleDeletion r = deleteRectangle(board, GridPoint{0, 0, 1}, GridPoint{5, 5, 9});
    EXPECT_TRUE(r.full);
    EXPECT_EQ(board.lastSpecial, 1);
    EXPECT_EQ(specialsOf(board), (std::vector<SpecialRecord>{run(1, 0, 1, 6), run(2, 0, 2, 6)}));
}

// Column 11 from 10 to 13 overlaps the stored 8 to 11, so the old record grows to 8-13 in its own
// slot and reaches beyond the rectangle.
TEST(GridRuns, RectangleOverExistingRunsMergesIntoThem) {
    Blackboard board = boardWith({run(11, 8, 11, 11)});
    deleteRectangle(board, GridPoint{10, 10, 1}, GridPoint{11, 12, 9});
    EXPECT_EQ(specialsOf(board),
              (std::vector<SpecialRecord>{run(11, 8, 11, 13), run(10, 11, 12, 11), run(10, 12, 12, 12)}));
}

// Two runs pass through crossing (5, 6), and the flag picks between them: false takes the vertical
// one, true the horizontal one. Row 10 lies past the end of the run in column 7, so nothing is
// removed there.
TEST(GridRuns, UndeleteInsideLongRunRemovesAllOfIt) {
    Blackboard board = boardWith({run(5, 2, 5, 9), run(2, 6, 8, 6), run(7, 2, 7, 9)});
    EXPECT_EQ(undeleteAt(board, 5, 6, false), 1);
    EXPECT_EQ(specialsOf(board), (std::vector<SpecialRecord>{run(2, 6, 8, 6), run(7, 2, 7, 9)}));
    EXPECT_EQ(undeleteAt(board, 5, 6, true), 1);
    EXPECT_EQ(undeleteAt(board, 7, 10, false), 0);
    EXPECT_EQ(specialsOf(board), (std::vector<SpecialRecord>{run(7, 2, 7, 9)}));
}

// A shared row or column decides the direction, even against the flag: (5, 3) gives a vertical run
// although the flag is true. The flag counts when neither is shared, and ends come back in
// ascending order.
TEST(GridRuns, RunBetweenCrossings) {
    EXPECT_EQ(runBetween(5, 7, true, 2, 7), run(2, 7, 5, 7));
    EXPECT_EQ(runBetween(5, 7, true, 5, 3), run(5, 3, 5, 7));
    // Neither column nor row shared: the second crossing stays on the first line.
    EXPECT_EQ(runBetween(5, 7, true, 9, 2), run(5, 7, 9, 7));
    EXPECT_EQ(runBetween(5, 7, false, 9, 2), run(5, 2, 5, 7));
}

}  // namespace
}  // namespace zib
