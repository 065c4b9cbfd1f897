// The overlap resolver on small boards with 18-pixel squares: merging, the covers and
// shorten questions, the fixed-answer modes, and the outcomes that keep old lines safe.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "board_records.h"
#include "editing/overlap.h"

namespace zib {
namespace {

constexpr int SQ = 18;

GridPoint pt(int col, int row, int pos = 5) {
    return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), static_cast<std::uint8_t>(pos)};
}
LineRecord ln(GridPoint a, GridPoint b, int style) { return LineRecord{a, b, static_cast<std::uint8_t>(style)}; }

Blackboard boardWith(const std::vector<LineRecord>& lines, int lineLimit = 20) {
    Blackboard b;
    b.lineLimit = static_cast<std::int16_t>(lineLimit);
    allocateBoard(b);
    for (const LineRecord& l : lines) appendLine(b, l);
    return b;
}

using editingtest::linesOf;

// Answers from a list, recording which questions were asked.
struct ScriptedAsker {
    std::vector<OverlapAnswer> answers;
    std::vector<OverlapQuestion> asked;
    OverlapAsker fn() {
        return [this](OverlapQuestion q) {
            asked.push_back(q);
            if (asked.size() > answers.size()) return OverlapAnswer{ResolveStatus::Cancelled, 0};
            return answers[asked.size() - 1];
        };
    }
};

struct Case {
    const char* name;
    std::vector<LineRecord> old;
    LineRecord added;
    ResolveMode mode;
    std::vector<OverlapAnswer> answers;
    std::vector<OverlapQuestion> expectAsked;
    int status;
    bool changed;
    LineRecord expectNew;             // the new line as it comes back (when status 3)
    std::vector<LineRecord> expectOld;  // the board after the call
};

const OverlapAnswer Y{ResolveStatus::Add, 'Y'}, N{ResolveStatus::Add, 'N'}, O{ResolveStatus::Add, 'O'};
const OverlapAnswer CANCEL{ResolveStatus::Cancelled, 0};
constexpr auto COVERS = OverlapQuestion::Covers;
constexpr auto SHORTEN = OverlapQuestion::Shorten;

std::vector<Case> cases() {
    const LineRecord row5 = ln(pt(2, 5), pt(6, 5), 3);
    return {
        {"ExactOverlapSameStyleMerges", {row5}, row5, ResolveMode::Ask, {}, {}, 3, 1, row5, {}},
        {"EndToEndContinuationJoins", {row5}, ln(pt(6, 5), pt(9, 5), 3), ResolveMode::Ask, {}, {}, 3, 1,
         ln(pt(2, 5), pt(9, 5), 3), {}},
        {"ReversedNewLineIsOrderedAndMerged", {row5}, ln(pt(9, 5), pt(4, 5), 3), ResolveMode::Ask, {}, {}, 3, 1,
         ln(pt(2, 5), pt(9, 5), 3), {}},
        {"DiagonalContinuationJoins", {ln(pt(2, 2), pt(4, 4), 0)}, ln(pt(4, 4), pt(7, 7), 0), ResolveMode::Ask, {}, {},
         3, 1, ln(pt(2, 2), pt(7, 7), 0), {}},
        {"VerticalOverlapMerges", {ln(pt(3, 1, 2), pt(3, 6, 8), 7)}, ln(pt(3, 4, 2), pt(3, 9, 8), 7), ResolveMode::Ask,
         {}, {}, 3, 1, ln(pt(3, 1, 2), pt(3, 9, 8), 7), {}},
        {"TouchingOtherStyleShortenNewLeavesBoth", {row5}, ln(pt(6, 5), pt(9, 5), 5), ResolveMode::Ask, {N}, {SHORTEN},
         3, 0, ln(pt(6, 5), pt(9, 5), 5), {row5}},
        {"TouchingOtherStyleShortenOldLeavesBoth", {row5}, ln(pt(6, 5), pt(9, 5), 5), ResolveMode::Ask, {O}, {SHORTEN},
         3, 1, ln(pt(6, 5), pt(9, 5), 5), {row5}},
        {"PartialOverlapShortenNew", {row5}, ln(pt(4, 5), pt(9, 5), 5), ResolveMode::Ask, {N}, {SHORTEN}, 3, 0,
         ln(pt(6, 5), pt(9, 5), 5), {row5}},
        {"PartialOverlapShortenOld", {row5}, ln(pt(4, 5), pt(9, 5), 5), ResolveMode::Ask, {O}, {SHORTEN}, 3, 1,
         ln(pt(4, 5), pt(9, 5), 5), {ln(pt(2, 5), pt(4, 5), 3)}},
        {"PartialOverlapFromTheOtherSideShortenOld", {row5}, ln(pt(0, 5), pt(4, 5), 5), ResolveMode::Ask, {O},
         {SHORTEN}, 3, 1, ln(pt(0, 5), pt(4, 5), 5), {ln(pt(4, 5), pt(6, 5), 3)}},
        {"CoversYesRemovesOld", {ln(pt(4, 5), pt(6, 5), 3)}, ln(pt(2, 5), pt(9, 5), 5), ResolveMode::Ask, {Y}, {COVERS},
         3, 1, ln(pt(2, 5), pt(9, 5), 5), {}},
        {"CoversNoDropsNew", {ln(pt(4, 5), pt(6, 5), 3)}, ln(pt(2, 5), pt(9, 5), 5), ResolveMode::Ask, {N}, {COVERS},
         0, 0, {}, {ln(pt(4, 5), pt(6, 5), 3)}},
        {"CoversCancelledDropsNew", {ln(pt(4, 5), pt(6, 5), 3)}, ln(pt(2, 5), pt(9, 5), 5), ResolveMode::Ask, {CANCEL},
         {COVERS}, 1, 0, {}, {ln(pt(4, 5), pt(6, 5), 3)}},
        {"KeepOldModeAsksNothing", {ln(pt(4, 5), pt(6, 5), 3)}, ln(pt(2, 5), pt(9, 5), 5), ResolveMode::KeepOld, {}, {},
         0, 0, {}, {ln(pt(4, 5), pt(6, 5), 3)}},
        {"KeepOldModeShortensNew", {row5}, ln(pt(4, 5), pt(9, 5), 5), ResolveMode::KeepOld, {}, {}, 3, 0,
         ln(pt(6, 5), pt(9, 5), 5), {row5}},
        {"NewWinsModeRemovesCovered", {ln(pt(4, 5), pt(6, 5), 3)}, ln(pt(2, 5), pt(9, 5), 5), ResolveMode::NewWins, {},
         {}, 3, 1, ln(pt(2, 5), pt(9, 5), 5), {}},
        {"NewWinsModeShortensOld", {row5}, ln(pt(4, 5), pt(9, 5), 5), ResolveMode::NewWins, {}, {}, 3, 1,
         ln(pt(4, 5), pt(9, 5), 5), {ln(pt(2, 5), pt(4, 5), 3)}},
        {"ParallelLineUntouched", {ln(pt(2, 6), pt(6, 6), 3)}, row5, ResolveMode::Ask, {}, {}, 3, 0, row5,
         {ln(pt(2, 6), pt(6, 6), 3)}},
        {"CollinearButApartUntouched", {ln(pt(8, 5), pt(12, 5), 3)}, row5, ResolveMode::Ask, {}, {}, 3, 0, row5,
         {ln(pt(8, 5), pt(12, 5), 3)}},
        // The two lines share only square (6, 5): the square test lets them through.
        {"SharedEndSquareReachesCollinearity", {ln(pt(2, 5, 4), pt(6, 5, 6), 3)}, ln(pt(6, 5, 6), pt(9, 5, 4), 3),
         ResolveMode::Ask, {}, {}, 3, 1, ln(pt(2, 5, 4), pt(9, 5, 4), 3), {}},
        // Two overlapping same-style lines (as a file can hold them): the one
        // reaching further is met first, and the second must not pull the merged
        // end back over it.
        {"MergedEndsOnlyMoveOutwards", {ln(pt(3, 5), pt(11, 5), 3), ln(pt(0, 5), pt(12, 5), 3)},
         ln(pt(5, 5), pt(9, 5), 3), ResolveMode::Ask, {}, {}, 3, 1, ln(pt(0, 5), pt(12, 5), 3), {}},
        // Inside an old line, sharing its start: "O" keeps the old line's far part.
        {"InsideSharingEndShortenOld", {ln(pt(2, 5), pt(9, 5), 3)}, ln(pt(2, 5), pt(5, 5), 5), ResolveMode::Ask, {O},
         {SHORTEN}, 3, 1, ln(pt(2, 5), pt(5, 5), 5), {ln(pt(5, 5), pt(9, 5), 3)}},
        {"InsideSharingEndShortenNewDrops", {ln(pt(2, 5), pt(9, 5), 3)}, ln(pt(5, 5), pt(9, 5), 5), ResolveMode::Ask,
         {N}, {SHORTEN}, 0, 0, {}, {ln(pt(2, 5), pt(9, 5), 3)}},
        {"StrictlyInsideShortenOldSplits", {ln(pt(2, 5), pt(9, 5), 3)}, ln(pt(4, 5), pt(6, 5), 5), ResolveMode::Ask, {O},
         {SHORTEN}, 3, 1, ln(pt(4, 5), pt(6, 5), 5), {ln(pt(2, 5), pt(4, 5), 3), ln(pt(6, 5), pt(9, 5), 3)}},
        {"StrictlyInsideNewWinsSplits", {ln(pt(2, 5), pt(9, 5), 3)}, ln(pt(4, 5), pt(6, 5), 5), ResolveMode::NewWins,
         {}, {}, 3, 1, ln(pt(4, 5), pt(6, 5), 5), {ln(pt(2, 5), pt(4, 5), 3), ln(pt(6, 5), pt(9, 5), 3)}},
        {"StrictlyInsideShortenNewDrops", {ln(pt(2, 5), pt(9, 5), 3)}, ln(pt(4, 5), pt(6, 5), 5), ResolveMode::Ask, {N},
         {SHORTEN}, 0, 0, {}, {ln(pt(2, 5), pt(9, 5), 3)}},
        // The merge at index 1 is not applied when the covers question at index 0
        // drops the new line: both old lines stay.
        {"DroppedAfterMergeKeepsMergedLine", {ln(pt(5, 5), pt(6, 5), 4), ln(pt(2, 5), pt(4, 5), 3)},
         ln(pt(3, 5), pt(8, 5), 3), ResolveMode::Ask, {N}, {COVERS}, 0, 0, {},
         {ln(pt(5, 5), pt(6, 5), 4), ln(pt(2, 5), pt(4, 5), 3)}},
        {"CancelAfterMergeKeepsMergedLine", {ln(pt(5, 5), pt(6, 5), 4), ln(pt(2, 5), pt(4, 5), 3)},
         ln(pt(3, 5), pt(8, 5), 3), ResolveMode::Ask, {CANCEL}, {COVERS}, 1, 0, {},
         {ln(pt(5, 5), pt(6, 5), 4), ln(pt(2, 5), pt(4, 5), 3)}},
        // A removal the user answered stands when a later question drops the line.
        {"AnsweredRemovalStandsWhenDropped", {ln(pt(0, 5), pt(3, 5), 4), ln(pt(5, 5), pt(6, 5), 4)},
         ln(pt(1, 5), pt(8, 5), 5), ResolveMode::Ask, {Y, CANCEL}, {COVERS, SHORTEN}, 1, 1, {},
         {ln(pt(0, 5), pt(3, 5), 4)}},
        // A line stored lower end first (after a rotation) is shortened at its
        // geometric far end, keeping its stored order.
        {"ReversedOldLineShortenedByGeometry", {ln(pt(6, 5), pt(2, 5), 3)}, ln(pt(4, 5), pt(9, 5), 5), ResolveMode::Ask,
         {O}, {SHORTEN}, 3, 1, ln(pt(4, 5), pt(9, 5), 5), {ln(pt(4, 5), pt(2, 5), 3)}},
        {"ShortenAskedAgainUntilNOrO", {row5}, ln(pt(4, 5), pt(9, 5), 5), ResolveMode::Ask,
         {{ResolveStatus::Add, 'X'}, {ResolveStatus::Add, 'o'}}, {SHORTEN, SHORTEN}, 3, 1, ln(pt(4, 5), pt(9, 5), 5),
         {ln(pt(2, 5), pt(4, 5), 3)}},
    };
}

// Names the case in test output instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class ResolverCases : public ::testing::TestWithParam<Case> {};

TEST_P(ResolverCases, Outcome) {
    const Case& c = GetParam();
    Blackboard board = boardWith(c.old);
    ScriptedAsker asker{c.answers, {}};
    LineRecord added = c.added;
    const OverlapOutcome out = resolveOverlaps(board, c.mode, added, -1, SQ, SQ, asker.fn());
    EXPECT_EQ(static_cast<int>(out.status), c.status);
    EXPECT_EQ(out.changed, c.changed);
    EXPECT_EQ(asker.asked, c.expectAsked);
    if (c.status == static_cast<int>(ResolveStatus::Add)) {
        EXPECT_EQ(added, c.expectNew);
    }
    EXPECT_EQ(linesOf(board), c.expectOld);
}

INSTANTIATE_TEST_SUITE_P(Resolver, ResolverCases, ::testing::ValuesIn(cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Resolver, NoRoomForSplitRefusesAndKeepsOldLine) {
    // lineLimit 1: two lines fit; the board holds one, and the new line needs the other.
    const LineRecord old = ln(pt(2, 5), pt(9, 5), 3);
    Blackboard board = boardWith({old}, 1);
    LineRecord added = ln(pt(4, 5), pt(6, 5), 5);
    const OverlapOutcome out = resolveOverlaps(board, ResolveMode::NewWins, added, -1, SQ, SQ);
    EXPECT_EQ(out.status, ResolveStatus::Dropped);
    EXPECT_TRUE(out.noRoom);
    EXPECT_FALSE(out.changed);
    EXPECT_EQ(linesOf(board), std::vector<LineRecord>{old});
}

TEST(Resolver, AnEditedLineNeedsNoSlotOfItsOwnForASplit) {
    // lineLimit 2: three lines fit.  The old line and the edited one (index 1) leave
    // one slot, enough for the split piece since the edit stays in its own place.
    const LineRecord old = ln(pt(2, 5), pt(9, 5), 3);
    const LineRecord edited = ln(pt(4, 8), pt(6, 8), 5);
    Blackboard board = boardWith({old, edited}, 2);
    LineRecord moved = ln(pt(4, 5), pt(6, 5), 5);
    const OverlapOutcome out = resolveOverlaps(board, ResolveMode::NewWins, moved, 1, SQ, SQ);
    EXPECT_EQ(out.status, ResolveStatus::Add);
    EXPECT_FALSE(out.noRoom);
    EXPECT_EQ(linesOf(board), (std::vector<LineRecord>{ln(pt(2, 5), pt(4, 5), 3), edited, ln(pt(6, 5), pt(9, 5), 3)}));
    // Drawn rather than edited, the same line needs a slot as well: refused.
    Blackboard full = boardWith({old, edited}, 2);
    LineRecord drawn = ln(pt(4, 5), pt(6, 5), 5);
    EXPECT_TRUE(resolveOverlaps(full, ResolveMode::NewWins, drawn, -1, SQ, SQ).noRoom);
}

TEST(Resolver, ModeAskWithoutAskerCountsAsCancelled) {
    Blackboard board = boardWith({ln(pt(4, 5), pt(6, 5), 3)});
    LineRecord added = ln(pt(2, 5), pt(9, 5), 5);
    EXPECT_EQ(resolveOverlaps(board, ResolveMode::Ask, added, -1, SQ, SQ).status, ResolveStatus::Cancelled);
    EXPECT_EQ(board.lastLine, 0);
}

TEST(Resolver, SkippedLineIsNotComparedAndItsIndexFollowsRemovals) {
    // Index 2 is the edited line; indices 0 and 1 merge into the edit and go.
    const LineRecord edited = ln(pt(3, 5), pt(7, 5), 3);
    Blackboard board = boardWith({ln(pt(0, 5), pt(2, 5), 3), ln(pt(7, 5), pt(9, 5), 3), edited,
                                  ln(pt(0, 9), pt(5, 9), 3)});
    LineRecord moved = ln(pt(2, 5), pt(7, 5), 3);
    const OverlapOutcome out = resolveOverlaps(board, ResolveMode::Ask, moved, 2, SQ, SQ);
    EXPECT_EQ(out.status, ResolveStatus::Add);
    EXPECT_EQ(out.skipIndex, 0);
    EXPECT_EQ(moved, ln(pt(0, 5), pt(9, 5), 3));
    ASSERT_EQ(board.lastLine, 1);
    EXPECT_EQ(board.lines[0], edited);
}

TEST(Resolver, ReportsErasedAndRedrawnOldLines) {
    const LineRecord keep = ln(pt(0, 9), pt(5, 9), 3);
    const LineRecord covered = ln(pt(4, 5), pt(5, 5), 4);
    const LineRecord partial = ln(pt(7, 5), pt(12, 5), 4);
    Blackboard board = boardWith({keep, covered, partial});
    LineRecord added = ln(pt(2, 5), pt(9, 5), 5);
    const OverlapOutcome out = resolveOverlaps(board, ResolveMode::NewWins, added, -1, SQ, SQ);
    EXPECT_TRUE(out.changed);
    EXPECT_EQ(out.erased, (std::vector<LineRecord>{partial, covered}));
    EXPECT_EQ(out.drawn, (std::vector<LineRecord>{ln(pt(9, 5), pt(12, 5), 4)}));
    EXPECT_EQ(linesOf(board), (std::vector<LineRecord>{keep, ln(pt(9, 5), pt(12, 5), 4)}));
}

TEST(Resolver, RemovesManyLinesKeepingTheOrderOfTheRest) {
    std::vector<LineRecord> old;
    for (int i = 0; i < 12; ++i)
        old.push_back(i % 3 == 0 ? ln(pt(i, 20), pt(i, 22), 1) : ln(pt(i, 5), pt(i + 1, 5), 4));
    Blackboard board = boardWith(old);
    LineRecord added = ln(pt(0, 5), pt(13, 5), 5);
    resolveOverlaps(board, ResolveMode::NewWins, added, -1, SQ, SQ);
    EXPECT_EQ(linesOf(board), (std::vector<LineRecord>{old[0], old[3], old[6], old[9]}));
}

TEST(LineEquation, VerticalAndSloped) {
    const LineEquation v = lineEquation({10, 4}, {10, 90});
    EXPECT_EQ(v.slope, VERTICAL_SLOPE);
    EXPECT_EQ(v.intercept, 10.0f);
    const LineEquation s = lineEquation({4, 4}, {40, 22});
    EXPECT_EQ(s.slope, 0.5f);
    EXPECT_EQ(s.intercept, 2.0f);
    // Single precision: a slope of 1/3 is the float nearest to it.
    EXPECT_EQ(lineEquation({0, 0}, {3, 1}).slope, static_cast<float>(1.0 / 3.0));
}

}  // namespace
}  // namespace zib
