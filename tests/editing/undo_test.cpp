// Undo and redo of every kind of command that changes a board, run as the menus
// and the main loop run them (through runCommand): after an undo the board's
// graph file bytes, name, revision and changed mark are those from before the
// command, and the view and status row show it again; a redo gives back the
// state after it.  Also the changed mark around a save, redo dropped by a new
// command, and the beep when there is nothing to take.
#include <stdexcept>
#include <string>
#include <vector>

#include "files/board_commands.h"
#include "files/file_commands.h"
#include "undo_fixture.h"

namespace editingtest {
namespace {

using zib::LineRecord;

using Fx = UndoFixture;

void twoLinesOnRow3(Fx& t) {
    zib::appendLine(t.board(), LineRecord{Fx::abs(2, 3), Fx::abs(5, 3), 3});
    zib::appendLine(t.board(), LineRecord{Fx::abs(2, 8), Fx::abs(6, 8), 1});
}

std::vector<UndoRow> undoRows() {
    return {
        {"ALine", [](Fx& t) { t.prog().currentEntry = 2; },
         [](Fx& t) { t.lineScript(t.on(2, 3), t.on(6, 3)); }, zib::gridPressTool, 0, [](Fx& t) { return t.on(2, 3); }},
        {"ALineMergedIntoASameStyleLine", twoLinesOnRow3,
         [](Fx& t) {
             t.prog().currentEntry = 3;
             t.lineScript(t.on(5, 3), t.on(9, 3));
         },
         zib::gridPressTool, 0, [](Fx& t) { return t.on(5, 3); }},
        {"ALineWhoseAnswerRemovesTheLineItCovers",
         [](Fx& t) { zib::appendLine(t.board(), LineRecord{Fx::abs(4, 3), Fx::abs(6, 3), 4}); },
         [](Fx& t) {
             t.prog().currentEntry = 0;
             t.lineScript(t.on(2, 3), t.on(9, 3));
             t.host.key('Y');
         },
         zib::gridPressTool, 0, [](Fx& t) { return t.on(2, 3); }},
        {"ALineWhoseAnswersShortenTheOldLine", twoLinesOnRow3,
         [](Fx& t) {
             t.prog().currentEntry = 5;
             t.lineScript(t.on(4, 3), t.on(9, 3));
             t.typeLine("x");  // asked again
             t.typeLine("O");
         },
         zib::gridPressTool, 0, [](Fx& t) { return t.on(4, 3); }},
        {"ASymbol",
         [](Fx& t) {
             t.prog().drawMode = zib::DrawMode::Symbols;
             t.prog().currentEntry = 7;
         },
         [](Fx& t) {
             t.pressAt(t.crossing(4, 5));
             t.host.release(1);
         },
         zib::gridPressTool, 0, [](Fx& t) { return t.crossing(4, 5); }},
        {"FrenchKnots", twoLinesOnRow3,
         [](Fx& t) {
             t.click(t.on(3, 4, 1));
             t.click(t.on(6, 4, 3));
             t.host.key(gx::KEY_ESCAPE);
         },
         zib::specialStitchCommand, zib::KIND_FRENCH_KNOT},
        {"AStitch", nullptr,
         [](Fx& t) {
             t.click(t.on(8, 4));
             t.click(t.on(3, 6, 4));
             t.click(t.entry(5));
             t.host.key(gx::KEY_ESCAPE);
         },
         zib::stitchCommand, zib::KIND_STITCH},
        {"StitchPairs", nullptr,
         [](Fx& t) {
             t.typeLine("2");
             t.click(t.on(2, 6));
             t.click(t.on(2, 10));
             t.click(t.entry(2));
             t.click(t.entry(9));
             t.host.key(gx::KEY_ESCAPE);
         },
         zib::stitchCommand, zib::KIND_STITCH_PAIR},
        {"DeletedGridRuns", nullptr,
         [](Fx& t) {
             t.click(t.cell(6, 24));  // delete lines
             t.click(gx::Point{t.crossing(3, 2).x, t.crossing(3, 2).y + 3});
             t.click(gx::Point{t.crossing(3, 6).x + 1, t.crossing(3, 6).y});
             t.host.key(gx::KEY_ESCAPE);
         },
         zib::gridDeletionCommand},
        {"ARestoredGridRun",
         [](Fx& t) {
             zib::appendSpecial(t.board(), zib::makeDeletedGridLine(Fx::abs(3, 2, 9), Fx::abs(3, 6, 9)));
             zib::appendSpecial(t.board(), zib::makeDeletedGridLine(Fx::abs(3, 8, 9), Fx::abs(3, 9, 9)));
         },
         [](Fx& t) {
             t.click(t.cell(8, 24));  // undelete
             t.click(gx::Point{t.crossing(3, 4).x, t.crossing(3, 4).y + 4});
             t.host.key(gx::KEY_ESCAPE);
         },
         zib::gridDeletionCommand},
        {"AnEditedLine",
         [](Fx& t) {
             twoLinesOnRow3(t);
             zib::appendLine(t.board(), LineRecord{Fx::abs(7, 3), Fx::abs(9, 3), 3});
         },
         [](Fx& t) {
             t.click(t.on(4, 3));  // the first line, by its `to` end
             t.click(t.on(7, 3));  // meets the third line, which it absorbs
             t.host.key(gx::KEY_ESCAPE);
         },
         zib::editLineCommand},
        {"DeletedElements",
         [](Fx& t) {
             zib::appendLine(t.board(), LineRecord{Fx::abs(1, 5), Fx::abs(9, 5), 0});
             zib::appendLine(t.board(), LineRecord{Fx::abs(5, 1), Fx::abs(5, 9), 3});
             zib::appendLine(t.board(), LineRecord{Fx::abs(1, 7), Fx::abs(9, 7), 0});
             zib::appendSpecial(t.board(), zib::makeStitchRecord(zib::KIND_FRENCH_KNOT, 1, Fx::abs(5, 5), Fx::abs(5, 5),
                                                                 zib::FRENCH_KNOT_GLYPH));
             t.prog().currentEntry = zib::DELETE_ENTRY;
         },
         [](Fx& t) {
             t.pressAt(t.on(5, 5));
             t.host.release(1);
         },
         zib::gridPressTool, 0, [](Fx& t) { return t.on(5, 5); }},
        {"ARecallMergedWithNewLinesWinning",
         [](Fx& t) {
             zib::appendLine(t.board(), LineRecord{Fx::abs(3, 4), Fx::abs(6, 4), 1});
             zib::appendSpecial(t.board(), zib::makeSymbol(5 + Fx::VIEW, 6 + Fx::VIEW, 9));
             t.writeFlower();
         },
         [](Fx& t) {
             t.typeLine("FLOWER");
             t.click(t.on(3, 4));
             t.typeLine("N");
         },
         zib::recallGraphCommand, zib::GRAPH_FILE},
        {"ARecallMergedWithOldLinesKept",
         [](Fx& t) {
             zib::appendLine(t.board(), LineRecord{Fx::abs(3, 4), Fx::abs(6, 4), 1});
             t.writeFlower();
         },
         [](Fx& t) {
             t.typeLine("FLOWER");
             t.click(t.on(2, 4));
             t.typeLine("O");
         },
         zib::recallGraphCommand, zib::GRAPH_FILE},
        // The board takes the file's colour table and areas as well as its name.
        {"AGraphLoadedIntoTheEmptyBoard", [](Fx& t) { t.writeFlower(); },
         [](Fx& t) {
             t.typeLine("FLOWER");
             t.click(t.on(3, 4));
         },
         zib::recallGraphCommand, zib::GRAPH_FILE},
        // Clearing puts the view at its start, here where it is, so the screen
        // after an undo can be compared whole.  (Undo leaves the view alone.)
        {"AClearedBoard",
         [](Fx& t) {
             twoLinesOnRow3(t);
             t.prog().settings.viewStartRow = {Fx::VIEW + 1, Fx::VIEW + 1};
             t.prog().settings.viewStartCol = {Fx::VIEW + 1, Fx::VIEW + 1};
         },
         [](Fx& t) { t.host.key('Y'); }, zib::clearBlackboardCommand},
        {"ARenamedGraph", twoLinesOnRow3, [](Fx& t) { t.typeLine("TULIP"); }, zib::renameGraphCommand},
    };
}

TEST_P(UndoEveryCommand, UndoGivesTheBoardBeforeAndRedoTheBoardAfter) {
    const UndoRow& row = GetParam();
    if (row.prepare) row.prepare(*this);
    // The board that takes the step, as the user sees it: a transfer's receiving
    // board is looked at after a switch of boards, as the user would.
    const int stepBoard = row.stepOnOtherBoard ? 1 - prog().activeBoard : prog().activeBoard;
    const Observed otherBefore = observe(boardAt(1 - stepBoard));
    auto showStepBoard = [&] {
        if (prog().activeBoard != stepBoard) run(zib::switchBlackboardCommand);
    };
    auto showCommandBoard = [&] {
        if (row.stepOnOtherBoard && prog().activeBoard == stepBoard) run(zib::switchBlackboardCommand);
    };
    showStepBoard();
    zib::redrawView(prog());
    zib::drawStatusRow(prog());
    const Observed before = observe();
    const auto screenBefore = viewAndStatus();
    showCommandBoard();
    const gx::Point press = row.press ? row.press(*this) : gx::Point{};
    if (row.script) row.script(*this);
    run(row.command, row.arg, press);
    ASSERT_TRUE(host.scriptDone()) << host.pending() << " script events left";
    showStepBoard();
    const Observed after = observe();
    const auto screenAfter = viewAndStatus();
    ASSERT_NE(after, before) << "the command changed nothing";
    // One step, on the board that changed, whatever the command did on the way.
    ASSERT_EQ(prog().history().undoSteps.size(), 1u);
    EXPECT_TRUE(historyOf(1 - stepBoard).undoSteps.empty()) << "a step on the board the command did not change";
    EXPECT_EQ(observe(boardAt(1 - stepBoard)), otherBefore);

    EXPECT_EQ(undo(), zib::DialogResult::Done);
    EXPECT_EQ(observe(), before);
    EXPECT_EQ(viewAndStatus(), screenBefore);
    EXPECT_EQ(redo(), zib::DialogResult::Done);
    EXPECT_EQ(observe(), after);
    EXPECT_EQ(viewAndStatus(), screenAfter);
    // And once more each way: a step can be walked as often as the user likes.
    undo();
    EXPECT_EQ(observe(), before);
    redo();
    EXPECT_EQ(observe(), after);
    EXPECT_EQ(host.beeps, 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, UndoEveryCommand, ::testing::ValuesIn(undoRows()),
                         [](const auto& info) { return std::string(info.param.name); });

class UndoTest : public UndoFixture {
protected:
    void save(const std::string& name) {
        typeLine(name);
        host.key('Y');
        run(zib::saveGraphCommand);
    }
};

TEST_F(UndoTest, UndoingBackToTheSavedGraphClearsTheChangedMark) {
    drawLine(1, 2, 4, 2);
    drawLine(1, 4, 4, 4);
    save("ROSE");
    ASSERT_FALSE(board().changed);
    const auto onDisk = zibtest::readBytes(dir / "ROSE.SPL");
    drawLine(1, 6, 4, 6);
    ASSERT_TRUE(board().changed);
    // The save kept the history: three steps back are there, and the first brings
    // back the graph as saved.
    ASSERT_EQ(prog().history().undoSteps.size(), 3u);
    undo();
    EXPECT_FALSE(board().changed);
    EXPECT_EQ(zib::writeGraphFile(board()), onDisk);
    undo();
    EXPECT_TRUE(board().changed);
    EXPECT_EQ(board().lastLine, 0);
    redo();
    EXPECT_FALSE(board().changed);
    redo();
    EXPECT_TRUE(board().changed);
    EXPECT_EQ(board().lastLine, 2);
}

TEST_F(UndoTest, ANewCommandAfterAnUndoDropsTheRedoStepsAndIsNotTheSavedGraph) {
    drawLine(1, 2, 4, 2);
    drawLine(1, 4, 4, 4);
    save("ROSE");
    undo();
    EXPECT_TRUE(board().changed);
    // A new line in the place of the undone one: the graph is no longer the one
    // saved, though it has as many lines.
    drawLine(1, 6, 4, 6);
    EXPECT_TRUE(board().changed);
    EXPECT_TRUE(prog().history().redoSteps.empty());
    const int beeps = host.beeps;
    EXPECT_EQ(redo(), zib::DialogResult::Cancelled);
    EXPECT_EQ(host.beeps, beeps + 1);
    EXPECT_EQ(linesOf(board()).back(), (LineRecord{abs(1, 6), abs(4, 6), 0}));
    undo();
    redo();
    EXPECT_TRUE(board().changed);
}

TEST_F(UndoTest, WithNothingToTakeUndoAndRedoBeepAndChangeNothing) {
    const Observed empty = observe();
    const auto screen = pixels();
    EXPECT_EQ(undo(), zib::DialogResult::Cancelled);
    EXPECT_EQ(redo(), zib::DialogResult::Cancelled);
    EXPECT_EQ(host.beeps, 2);
    EXPECT_EQ(observe(), empty);
    EXPECT_EQ(pixels(), screen);
    // After one step undone there is nothing more to undo.
    drawLine(1, 2, 4, 2);
    undo();
    EXPECT_EQ(undo(), zib::DialogResult::Cancelled);
    EXPECT_EQ(host.beeps, 3);
    EXPECT_EQ(observe(), empty);
}

TEST_F(UndoTest, EachBoardKeepsItsOwnSteps) {
    drawLine(1, 2, 4, 2);
    prog().activeBoard = 1;
    drawLine(1, 4, 4, 4);
    drawLine(1, 6, 4, 6);
    prog().activeBoard = 0;
    undo();
    EXPECT_EQ(prog().boards[0].lastLine, -1);
    EXPECT_EQ(prog().boards[1].lastLine, 1);
    EXPECT_EQ(undo(), zib::DialogResult::Cancelled);
    prog().activeBoard = 1;
    undo();
    undo();
    EXPECT_EQ(prog().boards[1].lastLine, -1);
}

// A save only recomputes the extent: no step to take back, and an undo after it
// takes back the command before.
TEST_F(UndoTest, ASaveIsNoStep) {
    drawLine(1, 2, 4, 2);
    drawLine(1, 10, 4, 10);
    // Deleting the second line leaves the extent reaching over it; the save
    // recomputes it.
    prog().currentEntry = zib::DELETE_ENTRY;
    pressAt(on(2, 10));
    host.release(1);
    run(zib::gridPressTool, 0, on(2, 10));
    ASSERT_EQ(board().lastLine, 0);
    const std::uint64_t beforeSave = board().revision;
    save("ROSE");
    ASSERT_NE(board().revision, beforeSave);
    EXPECT_EQ(prog().history().undoSteps.size(), 3u);
    undo();
    EXPECT_EQ(board().lastLine, 1);
}

// A command that fails half way has still changed the board: what it did is one
// step, taken back whole.
zib::DialogResult appendThenFail(zib::CommandContext& context, int) {
    zib::appendLine(context.program.board(), LineRecord{EditingFixture::abs(1, 1), EditingFixture::abs(3, 1), 0});
    zib::appendLine(context.program.board(), LineRecord{EditingFixture::abs(1, 3), EditingFixture::abs(3, 3), 0});
    throw std::out_of_range("half way");
}

TEST_F(UndoTest, ACommandThatFailsIsStillOneStep) {
    host.key(' ');  // dismisses the error message
    run(appendThenFail);
    ASSERT_EQ(board().lastLine, 1);
    undo();
    EXPECT_EQ(board().lastLine, -1);
    redo();
    EXPECT_EQ(board().lastLine, 1);
}

}  // namespace
}  // namespace editingtest
