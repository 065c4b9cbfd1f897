// End-to-end: undo and redo with Ctrl+Z and Ctrl+Y in the real program.  Two
// lines are drawn, a graph is recalled over them, the recall and a line are
// undone and then redone with saves in between, and each saved file holds
// exactly what the board held; the screen after an undo is the screen before
// the command.  An area recalled from the other blackboard and a quarter turn are
// undone and the recall made again, through the menus.
#include <string>
#include <vector>

#include "e2e/vga_chart.h"

namespace {

using namespace e2e::vga;

std::string openFileMenu() { return click(12, 7); }
std::string fileItem(int e) { return click(20, e * 14 + 7); }
const std::string START = "wait 3000\n";
const std::string UNDO = "key Ctrl+Z\nwait 10\n";
const std::string REDO = "key Ctrl+Y\nwait 10\n";

// The name field starts with the board's graph name: it is cleared first.
std::string saveAs(const std::string& name) {
    std::string clear;
    for (int i = 0; i < 8; ++i) clear += "key Delete\n";
    return openFileMenu() + fileItem(1) + clear + "type " + name + "\nkey Enter\nkey Y\nwait 10\nkey Escape\nwait 10\n";
}

// FLOWER recalled at square (10, 5) of the view, new lines winning.
std::string recallFlower() {
    return openFileMenu() + fileItem(2) + "type FLOWER\nkey Enter\nwait 10\n" + clickSquare(10, 5) +
           "key N\nkey Enter\nwait 10\nkey Escape\nwait 10\n";
}

// A working directory holding FLOWER.SPL: a line three squares long and one down.
e2e::RunOptions withFlower() {
    e2e::RunOptions options;
    options.workDir = e2e::freshRunDirectory() / "work";
    e2e::fs::create_directories(options.workDir);
    const std::vector<std::uint8_t> flower = graphFile({{0, 0, 3, 0}, {0, 1, 0, 2}});
    e2e::writeText(options.workDir / "FLOWER.SPL", std::string(flower.begin(), flower.end()));
    return options;
}

TEST(E2eUndo, DrawMergeUndoRedoSave) {
    const std::string drawing = START + line(2, 3, 6, 3) + line(2, 5, 2, 8);
    std::string script = drawing + e2e::snap("drawn.png") + recallFlower() + e2e::snap("merged.png");
    script += UNDO + e2e::snap("undone.png");  // the recall
    script += UNDO + saveAs("ONE");            // the second line
    // Each save keeps the history: the line and then the recall are redone.
    script += REDO + saveAs("TWO");
    script += REDO + e2e::snap("redone.png") + saveAs("ALL");
    // Nothing more to redo: the key only beeps.
    script += REDO + saveAs("SAME");
    const e2e::ZibRun run = e2e::runZib(script, withFlower());
    ASSERT_EQ(run.status, 0) << run.err;

    // The same drawing and recall without any undo.
    const e2e::ZibRun direct = e2e::runZib(drawing + recallFlower() + saveAs("ALL"), withFlower());
    ASSERT_EQ(direct.status, 0) << direct.err;

    EXPECT_EQ(bytesOf(run.workDir / "ONE.SPL"), graphFile({{0, 0, 4, 0}}));
    EXPECT_EQ(bytesOf(run.workDir / "TWO.SPL"), graphFile({{0, 0, 4, 0}, {0, 2, 0, 5}}));
    const std::vector<std::uint8_t> all = bytesOf(direct.workDir / "ALL.SPL");
    ASSERT_FALSE(all.empty());
    EXPECT_EQ(bytesOf(run.workDir / "ALL.SPL"), all);
    EXPECT_EQ(bytesOf(run.workDir / "SAME.SPL"), all);

    const e2e::Region whole{0, 0, 639, 479};
    EXPECT_TRUE(e2e::sameRegion(e2e::shot(run, "drawn.png"), e2e::shot(run, "undone.png"), whole));
    EXPECT_TRUE(e2e::sameRegion(e2e::shot(run, "merged.png"), e2e::shot(run, "redone.png"), whole));
    EXPECT_FALSE(e2e::sameRegion(e2e::shot(run, "drawn.png"), e2e::shot(run, "merged.png"), whole));
}

// Menu k's title and item e of its pull-down; the item click with nothing after
// the release, for a dialog that reads keys next.
std::string itemBeforeKeys(int k, int e) {
    return e2e::click(e2e::MENU_COLUMN[static_cast<std::size_t>(k)] * 8 + 4, e * 14 + 7);
}
const std::string CLOSE_MENU = "key Escape\nwait 10\n";

TEST(E2eUndo, AnAreaRecallAndAQuarterTurnUndoneAndTheRecallRedone) {
    // Blackboard 1: two lines and the area ROSE from square (1, 2) to (8, 9).
    std::string setUp = START + line(2, 3, 6, 3) + line(2, 5, 4, 8);
    setUp += e2e::openMenu(7) + itemBeforeKeys(7, 1) + "type rose\nkey Enter\n" + clickSquare(1, 2) + clickSquare(8, 9);
    setUp += CLOSE_MENU;
    // Blackboard 2: a line of its own, then ROSE recalled with its first square on
    // square (10, 12).
    setUp += e2e::openMenu(1) + e2e::chooseItem(1, 4) + CLOSE_MENU + line(2, 20, 5, 20);
    setUp += e2e::snap("own.png");
    const std::string recall = e2e::openMenu(7) + e2e::chooseItem(7, 7) + e2e::click(19 * 8 + 4, 8 * 14 + 7) +
                               "wait 10\n" + clickSquare(10, 12) + CLOSE_MENU;
    std::string script = setUp + recall + e2e::snap("recalled.png");
    script += e2e::openMenu(3) + e2e::chooseItem(3, 3) + CLOSE_MENU + e2e::snap("turned.png");
    script += UNDO + e2e::snap("turn_undone.png");
    script += UNDO + e2e::snap("recall_undone.png");
    script += REDO + e2e::snap("recall_redone.png");
    script += saveAs("UNDONE");
    const e2e::ZibRun run = e2e::runZib(script);
    ASSERT_EQ(run.status, 0) << run.err;

    // The same graph made without the turn and the undos.
    const e2e::ZibRun direct = e2e::runZib(setUp + recall + saveAs("DIRECT"));
    ASSERT_EQ(direct.status, 0) << direct.err;

    // The board's own line (2, 20)-(5, 20), then ROSE's lines moved by (9, 10):
    // (11, 13)-(15, 13) and (11, 15)-(13, 18); the file counts from (2, 13).
    const std::vector<std::uint8_t> expected = graphFile({{0, 7, 3, 7}, {9, 0, 13, 0}, {9, 2, 11, 5}});
    EXPECT_EQ(bytesOf(run.workDir / "UNDONE.SPL"), expected);
    EXPECT_EQ(bytesOf(direct.workDir / "DIRECT.SPL"), expected);

    const e2e::Region whole{0, 0, 639, 479};
    EXPECT_FALSE(e2e::sameRegion(e2e::shot(run, "recalled.png"), e2e::shot(run, "turned.png"), whole))
        << "the turn moved the graph";
    EXPECT_TRUE(e2e::sameRegion(e2e::shot(run, "recalled.png"), e2e::shot(run, "turn_undone.png"), whole));
    EXPECT_TRUE(e2e::sameRegion(e2e::shot(run, "own.png"), e2e::shot(run, "recall_undone.png"), whole));
    EXPECT_TRUE(e2e::sameRegion(e2e::shot(run, "recalled.png"), e2e::shot(run, "recall_redone.png"), whole));
}

}  // namespace
