// A board's graph copied and put back, and the undo history over it: which
// commands make a step, the limits on steps and memory, redo dropped by a new
// step, and the changed mark of the states put back.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "model/board_state.h"
#include "model/history.h"

namespace zib {
namespace {

GridPoint gp(int col, int row, int pos = 5) {
    return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), static_cast<std::uint8_t>(pos)};
}

LineRecord line(int c1, int r1, int c2, int r2, int style = 0) {
    return LineRecord{gp(c1, r1), gp(c2, r2), static_cast<std::uint8_t>(style)};
}

// A board with room for 40 lines and 20 special records, holding a little of
// everything a graph has.
Blackboard smallBoard() {
    Blackboard b;
    b.lineLimit = 39;
    b.specialLimit = 20;
    allocateBoard(b);
    appendLine(b, line(2, 2, 5, 2, 1));
    appendLine(b, line(2, 4, 5, 4, 2));
    appendSpecial(b, makeSymbol(3, 3, 4));
    addArea(b, Area{"A LONG AREA NAME", gp(1, 1, 1), gp(6, 6, 9)});
    ColourTable colours;
    colours.lastColour = 0;
    colours.colourName[0] = "A VERY LONG COLOUR NAME";
    colours.styleColour[1] = 0;
    replaceColours(b, colours);
    setGraphName(b, "ROSE");
    recomputeExtent(b, 18, 18);
    return b;
}

// Runs `change` on the board as a command: between beginStep and endStep.
template <typename F>
void command(BoardHistory& h, Blackboard& b, F change) {
    PendingStep pending = beginStep(h, b);
    change(b);
    endStep(h, b, std::move(pending));
}

std::size_t heldBytes(const BoardHistory& h) {
    std::size_t n = 0;
    for (const BoardState& s : h.undoSteps) n += boardStateBytes(s);
    for (const BoardState& s : h.redoSteps) n += boardStateBytes(s);
    return n;
}

TEST(BoardState, PutsBackTheGraphWithItsRevisionButNotTheViewOrSettings) {
    Blackboard b = smallBoard();
    const Blackboard original = b;
    const BoardState state = captureBoardState(b);
    EXPECT_EQ(state.lines.size(), 2u);  // the records in use, not the arrays
    EXPECT_EQ(state.specials.size(), 1u);

    appendLine(b, line(8, 8, 9, 9));
    removeSpecial(b, 0);
    replaceColours(b, ColourTable{});
    replaceAreas(b, AreaList{});
    setGraphName(b, "TULIP");
    setExtent(b, 0, 0, 50, 50);
    setViewOrigin(b, 30, 40, 24, 31);
    b.screenColours.line = 3;
    const std::uint64_t highest = b.highestRevision;

    restoreBoardState(b, state, true);
    EXPECT_EQ(b.lastLine, 1);
    EXPECT_EQ(b.lines[0], original.lines[0]);
    EXPECT_EQ(b.lines[1], original.lines[1]);
    EXPECT_EQ(b.lastSpecial, 0);
    EXPECT_EQ(b.specials[0], original.specials[0]);
    EXPECT_EQ(b.colours, original.colours);
    EXPECT_EQ(b.areas, original.areas);
    EXPECT_EQ(b.graphName, "ROSE");
    EXPECT_EQ(b.extentTop, original.extentTop);
    EXPECT_EQ(b.extentRight, original.extentRight);
    EXPECT_EQ(b.revision, original.revision);
    EXPECT_TRUE(b.changed);
    // The view, the screen colours and the arrays stay as they are.
    EXPECT_EQ(b.viewTop, 30);
    EXPECT_EQ(b.viewLeft, 40);
    EXPECT_EQ(b.screenColours.line, 3);
    EXPECT_EQ(b.lines.size(), original.lines.size());
    // The next change takes a revision no state of the board has had.
    appendLine(b, line(1, 1, 2, 2));
    EXPECT_GT(b.revision, highest);
}

TEST(BoardState, OnlyTheExtentMayDifferForTheSameGraph) {
    struct Case {
        const char* what;
        void (*change)(Blackboard&);
        bool same;
    };
    const Case cases[] = {
        {"the extent recomputed", [](Blackboard& b) { setExtent(b, 0, 0, 99, 99); }, true},
        {"a line moved", [](Blackboard& b) { replaceLine(b, 0, line(2, 2, 6, 2, 1)); }, false},
        {"a line added", [](Blackboard& b) { appendLine(b, line(9, 9, 9, 12)); }, false},
        {"a line removed", [](Blackboard& b) { removeLine(b, 1); }, false},
        {"a special restyled", [](Blackboard& b) { replaceSpecial(b, 0, makeSymbol(3, 3, 5)); }, false},
        {"a special removed", [](Blackboard& b) { removeSpecial(b, 0); }, false},
        {"the name", [](Blackboard& b) { setGraphName(b, "TULIP"); }, false},
        {"a colour assignment", [](Blackboard& b) {
             ColourTable c = b.colours;
             c.symbolColour[4] = 0;
             replaceColours(b, c);
         }, false},
        {"an area", [](Blackboard& b) { removeArea(b, 0); }, false},
    };
    for (const Case& c : cases) {
        Blackboard b = smallBoard();
        const BoardState state = captureBoardState(b);
        c.change(b);
        EXPECT_EQ(sameGraphApartFromExtent(b, state), c.same) << c.what;
    }
}

TEST(History, ACommandIsAStepOnlyWhenItChangedMoreThanTheExtent) {
    struct Case {
        const char* what;
        void (*change)(Blackboard&);
        bool step;
    };
    const Case cases[] = {
        {"a line", [](Blackboard& b) { appendLine(b, line(9, 9, 9, 12)); }, true},
        {"nothing", [](Blackboard&) {}, false},
        {"the view moved", [](Blackboard& b) { setViewOrigin(b, 20, 20, 24, 31); }, false},
        {"only the extent", [](Blackboard& b) { setExtent(b, 0, 0, 99, 99); }, false},
        {"a line added and taken away again", [](Blackboard& b) {
             appendLine(b, line(9, 9, 9, 12));
             removeLine(b, b.lastLine);
         }, false},
        {"cleared", [](Blackboard& b) { clearGraph(b); }, true},
    };
    for (const Case& c : cases) {
        Blackboard b = smallBoard();
        BoardHistory h;
        command(h, b, c.change);
        EXPECT_EQ(h.undoSteps.size(), c.step ? 1u : 0u) << c.what;
    }
}

// Changes that cancel out within one command have changed nothing: the board
// keeps its revision and changed flag, so the saved graph is still known as
// saved when an undo comes back to it.
TEST(History, ChangesThatCancelOutKeepTheRevisionAndTheChangedFlag) {
    auto addAndRemove = [](Blackboard& x) {
        appendLine(x, line(9, 9, 9, 12));
        removeLine(x, x.lastLine);
    };
    Blackboard b = smallBoard();
    markSaved(b);
    BoardHistory h;
    const std::uint64_t saved = b.revision;
    command(h, b, addAndRemove);
    EXPECT_EQ(b.revision, saved);
    EXPECT_FALSE(b.changed);
    command(h, b, [](Blackboard& x) { appendLine(x, line(9, 9, 9, 12)); });
    command(h, b, addAndRemove);
    EXPECT_TRUE(b.changed);
    EXPECT_EQ(h.undoSteps.size(), 1u);
    undoStep(h, b);
    EXPECT_EQ(b.revision, saved);
    EXPECT_FALSE(b.changed);
}

TEST(History, AnUndoOrRedoIsNoNewStep) {
    Blackboard b = smallBoard();
    BoardHistory h;
    command(h, b, [](Blackboard& x) { appendLine(x, line(9, 9, 9, 12)); });
    command(h, b, [&](Blackboard& x) { EXPECT_TRUE(undoStep(h, x)); });
    EXPECT_EQ(h.undoSteps.size(), 0u);
    EXPECT_EQ(h.redoSteps.size(), 1u);
    command(h, b, [&](Blackboard& x) { EXPECT_TRUE(redoStep(h, x)); });
    EXPECT_EQ(h.undoSteps.size(), 1u);
    EXPECT_EQ(h.redoSteps.size(), 0u);
    EXPECT_EQ(b.lastLine, 2);
}

TEST(History, ANewStepDropsTheRedoSteps) {
    Blackboard b = smallBoard();
    BoardHistory h;
    for (int i = 0; i < 3; ++i) command(h, b, [i](Blackboard& x) { appendLine(x, line(10, i, 12, i)); });
    undoStep(h, b);
    undoStep(h, b);
    ASSERT_EQ(h.redoSteps.size(), 2u);
    command(h, b, [](Blackboard& x) { removeLine(x, 0); });
    EXPECT_TRUE(h.redoSteps.empty());
    EXPECT_FALSE(redoStep(h, b));
    EXPECT_EQ(h.undoSteps.size(), 2u);
    EXPECT_EQ(h.bytes, heldBytes(h));
}

TEST(History, KeepsTheNewest200StepsAndDropsTheOldestFirst) {
    Blackboard b = smallBoard();
    BoardHistory h;
    ASSERT_EQ(h.stepLimit, 200);
    // Each command moves the first line's end one column on, from column 5.
    for (int i = 0; i < 250; ++i) command(h, b, [](Blackboard& x) { replaceLine(x, 0, line(2, 2, x.lines[0].to.col + 1, 2)); });
    EXPECT_EQ(h.undoSteps.size(), 200u);
    int undone = 0;
    while (undoStep(h, b)) ++undone;
    EXPECT_EQ(undone, 200);
    // Back to the state after the 50th command: the first 50 steps went.
    EXPECT_EQ(b.lines[0].to.col, 5 + 50);
    EXPECT_EQ(h.redoSteps.size(), 200u);
    EXPECT_EQ(h.bytes, heldBytes(h));
}

TEST(History, KeepsNoMoreMemoryThanItsLimitButAlwaysTheNewestStep) {
    Blackboard b = smallBoard();
    BoardHistory h;
    const std::size_t oneState = boardStateBytes(captureBoardState(b));
    h.byteLimit = 3 * oneState + oneState / 2;
    for (int i = 0; i < 10; ++i) command(h, b, [i](Blackboard& x) { replaceLine(x, 0, line(2, 2, 6 + i, 2)); });
    EXPECT_EQ(h.undoSteps.size(), 3u);
    EXPECT_LE(h.bytes, h.byteLimit);
    EXPECT_EQ(h.bytes, heldBytes(h));
    // The oldest kept is the state before the 8th command.
    while (undoStep(h, b)) {}
    EXPECT_EQ(b.lines[0].to.col, 6 + 6);
    // A limit below one state still keeps the step just made.
    BoardHistory tiny;
    tiny.byteLimit = 1;
    command(tiny, b, [](Blackboard& x) { removeLine(x, 0); });
    command(tiny, b, [](Blackboard& x) { removeLine(x, 0); });
    EXPECT_EQ(tiny.undoSteps.size(), 1u);
}

// The memory count stays that of the states held, whatever is walked, recorded
// and dropped, on boards whose sizes vary from step to step.
TEST(History, TheMemoryCountFollowsRandomWalks) {
    std::mt19937 rng(7);
    Blackboard b = smallBoard();
    BoardHistory h;
    h.stepLimit = 12;
    h.byteLimit = 6 * boardStateBytes(captureBoardState(b));
    for (int i = 0; i < 2000; ++i) {
        switch (rng() % 4) {
            case 0: command(h, b, [&](Blackboard& x) { appendLine(x, line(1, 1, 1 + static_cast<int>(rng() % 9), 1)); }); break;
            case 1: command(h, b, [](Blackboard& x) { removeLine(x, x.lastLine); }); break;
            case 2: undoStep(h, b); break;
            default: redoStep(h, b); break;
        }
        ASSERT_EQ(h.bytes, heldBytes(h)) << i;
        ASSERT_LE(static_cast<int>(h.undoSteps.size() + h.redoSteps.size()), h.stepLimit) << i;
    }
}

TEST(History, TheSavedStateAndAnEmptyGraphAreUnchangedAndEveryOtherStateChanged) {
    Blackboard b;
    b.lineLimit = 10;
    allocateBoard(b);
    clearGraph(b);
    BoardHistory h;
    command(h, b, [](Blackboard& x) { appendLine(x, line(1, 1, 4, 1)); });
    command(h, b, [](Blackboard& x) { appendLine(x, line(1, 3, 4, 3)); });
    command(h, b, [](Blackboard& x) { markSaved(x); });  // a save
    command(h, b, [](Blackboard& x) { appendLine(x, line(1, 5, 4, 5)); });
    ASSERT_TRUE(b.changed);
    const bool expected[] = {false /* saved */, true /* one line */, false /* empty */};
    for (bool changed : expected) {
        undoStep(h, b);
        EXPECT_EQ(b.changed, changed) << b.lastLine;
    }
    const bool redone[] = {true, false, true};
    for (bool changed : redone) {
        redoStep(h, b);
        EXPECT_EQ(b.changed, changed) << b.lastLine;
    }
    // Clearing after the save does not make the saved graph forgotten.
    command(h, b, [](Blackboard& x) { clearGraph(x); });
    command(h, b, [](Blackboard& x) { appendLine(x, line(8, 8, 9, 8)); });
    undoStep(h, b);  // the cleared board
    EXPECT_FALSE(b.changed);
    undoStep(h, b);  // the three lines
    EXPECT_TRUE(b.changed);
    undoStep(h, b);  // the two lines as saved
    EXPECT_FALSE(b.changed);
}

}  // namespace
}  // namespace zib
