// The main event loop: panel selection, the scroll arrows with their repeat, the
// capacity checks before a grid tool runs, and the window's quit request.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/main_loop.h"
#include "menus/menu_fixture.h"
#include "platform/gx/keys.h"
#include "model/grid_coords.h"

namespace zibtest {
namespace {

class MainLoopTest : public MenuFixture {
protected:
    // Pixel in the middle of panel entry n.
    int entryY(int n) { return prog().layout.gridTop + n * prog().layout.entryHeight + 7; }
    static constexpr int ENTRY_X = 30;
    static constexpr int DOWN_ARROW_X = 628;
    static constexpr int RIGHT_ARROW_X = 596;
    int gridX() { return prog().layout.gridLeft + 5 * 18 + 9; }
    int gridY() { return prog().layout.gridTop + 5 * 18 + 9; }
};

TEST_F(MainLoopTest, APanelClickSelectsTheEntryAndMovesTheHighlight) {
    const auto before = pixels();
    clickAt(ENTRY_X, entryY(5));
    runUntilScriptEnds();
    EXPECT_EQ(prog().currentEntry, 5);
    EXPECT_NE(pixels(), before);
    // Selecting the first entry again puts the panel back as it was.
    clickAt(ENTRY_X, entryY(0));
    runUntilScriptEnds();
    EXPECT_EQ(prog().currentEntry, 0);
    EXPECT_EQ(pixels(), before);
}

TEST_F(MainLoopTest, TheDeleteBoxIsEntry27) {
    clickAt(ENTRY_X, prog().layout.gridTop + 27 * prog().layout.entryHeight + 10);
    runUntilScriptEnds();
    EXPECT_EQ(prog().currentEntry, zib::DELETE_ENTRY);
}

TEST_F(MainLoopTest, TheChosenEntryDoesNotWaitForTheButton) {
    host.move(ENTRY_X, entryY(0)).press(1);
    prog().kit.pointer();
    prog().kit.buttons();  // the press is down now
    host.move(ENTRY_X, entryY(0)).release(1);
    zib::selectPanelEntry(prog(), 0);
    EXPECT_EQ(host.pending(), 2u);  // nothing read
    zib::selectPanelEntry(prog(), 3);
    EXPECT_TRUE(host.scriptDone());  // waited for the release
    EXPECT_EQ(prog().currentEntry, 3);
}

TEST_F(MainLoopTest, TheLineCapacityRefusesAGridClickInLinesMode) {
    zib::Blackboard& b = prog().board();
    for (int i = 0; i <= b.lineLimit; ++i)
        zib::appendLine(b, zib::LineRecord{{static_cast<std::int16_t>(i), 0, 5}, {static_cast<std::int16_t>(i), 1, 5}, 0});
    const auto before = pixels();
    clickAt(gridX(), gridY());
    host.key(gx::KEY_ESCAPE);  // dismisses the message
    const int beeps = host.beeps;
    runUntilScriptEnds();
    EXPECT_EQ(host.beeps, beeps + 1);
    EXPECT_EQ(b.lastLine, b.lineLimit);
    EXPECT_EQ(pixels(), before);
}

TEST_F(MainLoopTest, TheSpecialCapacityRefusesAGridClickInSymbolsMode) {
    prog().drawMode = zib::DrawMode::Symbols;
    zib::Blackboard& b = prog().board();
    for (int i = 0; i < b.specialLimit; ++i) zib::appendSpecial(b, zib::makeSymbol(i, 3, 1));
    ASSERT_FALSE(b.canAddSpecial());
    const auto before = pixels();
    clickAt(gridX(), gridY());
    host.key(gx::KEY_ESCAPE);
    const int beeps = host.beeps;
    runUntilScriptEnds();
    EXPECT_EQ(host.beeps, beeps + 1);
    EXPECT_EQ(b.lastSpecial, b.specialLimit - 1);
    EXPECT_EQ(pixels(), before);
}

// Each capacity holds back only its own tool.
TEST_F(MainLoopTest, FullSpecialsStillLetLinesBeDrawn) {
    zib::Blackboard& b = prog().board();
    for (int i = 0; i < b.specialLimit; ++i) zib::appendSpecial(b, zib::makeSymbol(i, 3, 1));
    clickAt(gridX(), gridY());
    clickAt(gridX() + 3 * 18, gridY());
    runUntilScriptEnds();
    EXPECT_EQ(b.lastLine, 0);
}

TEST_F(MainLoopTest, FullLinesStillLetSymbolsBePlaced) {
    prog().drawMode = zib::DrawMode::Symbols;
    zib::Blackboard& b = prog().board();
    for (int i = 0; i <= b.lineLimit; ++i)
        zib::appendLine(b, zib::LineRecord{{static_cast<std::int16_t>(i), 0, 5}, {static_cast<std::int16_t>(i), 1, 5}, 0});
    clickAt(gridX(), gridY());
    runUntilScriptEnds();
    EXPECT_EQ(b.lastSpecial, 0);
}

TEST_F(MainLoopTest, AClickBetweenTheLastTitleAndTheArrowsDoesNothing) {
    const auto before = pixels();
    clickAt(69 * 8 + 4, 5);
    runUntilScriptEnds();
    EXPECT_EQ(pixels(), before);
}

// The clock of the test host moves 1 ms at every read, so a held button with no
// more script lines lasts about as many milliseconds as reads are allowed.
TEST_F(MainLoopTest, AHeldDownArrowStepsAtOnceThenAboutOnceASecond) {
    struct Case {
        int heldMs;
        int rows;
    };
    for (const Case& c : {Case{400, 1}, Case{1500, 2}, Case{2500, 3}}) {
        prog().board().viewTop = 19;
        host = TestHost();
        host.move(DOWN_ARROW_X, 7).press(1);
        runUntilScriptEnds(c.heldMs);
        EXPECT_EQ(prog().board().viewTop, 19 + c.rows) << "held " << c.heldMs << " ms";
    }
}

TEST_F(MainLoopTest, EachNewPressStepsAtOnce) {
    for (int i = 0; i < 3; ++i) clickAt(DOWN_ARROW_X, 7);
    runUntilScriptEnds();
    EXPECT_EQ(prog().board().viewTop, 22);
}

TEST_F(MainLoopTest, SlidingToAnotherArrowChangesTheDirection) {
    host.move(DOWN_ARROW_X, 7).press(1).move(DOWN_ARROW_X, 7).move(RIGHT_ARROW_X, 7);
    runUntilScriptEnds(1500);
    EXPECT_EQ(prog().board().viewTop, 20);
    EXPECT_EQ(prog().board().viewLeft, 20);
}

// The step size is that of the first read: a left button pressed later, while the
// right one is still held, does not turn the whole-view steps into single rows.
TEST_F(MainLoopTest, TheStepSizeStaysThatOfTheFirstPress) {
    host.move(DOWN_ARROW_X, 7).press(2).move(DOWN_ARROW_X, 7).press(1);
    runUntilScriptEnds(1500);
    EXPECT_EQ(prog().board().viewTop, 19 + 2 * prog().layout.visibleRows);
}

// With the lines full the Delete box still works: no capacity message.
TEST_F(MainLoopTest, TheDeleteBoxIsNeverRefused) {
    zib::Blackboard& b = prog().board();
    for (int i = 0; i <= b.lineLimit; ++i)
        zib::appendLine(b, zib::LineRecord{{static_cast<std::int16_t>(i), 0, 5}, {static_cast<std::int16_t>(i), 1, 5}, 0});
    prog().currentEntry = zib::DELETE_ENTRY;
    const int beeps = host.beeps;
    clickAt(gridX(), gridY());
    runUntilScriptEnds();
    EXPECT_EQ(host.beeps, beeps);
}

TEST_F(MainLoopTest, TheRightButtonOnAnArrowMovesAWholeView) {
    host.move(DOWN_ARROW_X, 7).press(2).move(DOWN_ARROW_X, 7).release(2);
    runUntilScriptEnds();
    EXPECT_EQ(prog().board().viewTop, 19 + prog().layout.visibleRows);
}

TEST_F(MainLoopTest, ClosingTheWindowAsksFirst) {
    host.close().key('N');
    runUntilScriptEnds();  // answered no: the loop goes on until the script ends
    EXPECT_TRUE(host.scriptDone());
    host = TestHost();
    host.close().key('Y');
    host.idleReadsAllowed = 200;
    EXPECT_NO_THROW(zib::runMainLoop(prog()));
}

// A close request made while a tool waits (the line tool's rubber band following
// the pointer) is asked at once: "n" leaves the band and the screen as they were
// and the tool goes on; "y" ends the loop from inside the tool.
TEST_F(MainLoopTest, ClosingWhileAToolWaitsIsAskedAtOnce) {
    const auto empty = pixels();
    const int x2 = gridX() + 3 * 18;
    clickAt(gridX(), gridY());  // the line tool's band starts
    host.move(x2, gridY()).move(x2, gridY());
    host.close().key('N');
    host.move(x2, gridY()).rclick(x2, gridY());  // the band is cancelled
    runUntilScriptEnds();
    EXPECT_TRUE(host.scriptDone());
    EXPECT_EQ(prog().board().lastLine, -1);
    EXPECT_EQ(pixels(), empty);

    host = TestHost();
    clickAt(gridX(), gridY());
    host.move(x2, gridY()).move(x2, gridY());
    host.close().key('Y');
    host.idleReadsAllowed = 200;
    EXPECT_NO_THROW(zib::runMainLoop(prog()));
    EXPECT_TRUE(host.scriptDone());
    EXPECT_EQ(prog().board().lastLine, -1);
}

// Between presses the loop takes Ctrl+Z and Ctrl+Y: the line drawn goes and comes
// back, screen and all; other keys do nothing, and with nothing left to undo the
// key beeps.
TEST_F(MainLoopTest, CtrlZUndoesAndCtrlYRedoes) {
    const auto empty = pixels();
    clickAt(gridX(), gridY());
    clickAt(gridX() + 3 * 18, gridY());
    runUntilScriptEnds();
    ASSERT_EQ(prog().board().lastLine, 0);
    const auto drawn = pixels();
    struct Step {
        int key;
        int lastLine;
        const std::vector<std::uint8_t>* screen;
        int beeps;
    };
    const Step steps[] = {
        {'z', 0, &drawn, 0},
        {gx::KEY_CTRL_Z, -1, &empty, 0},
        {gx::KEY_CTRL_Z, -1, &empty, 1},
        {gx::KEY_CTRL_Y, 0, &drawn, 1},
        {gx::KEY_CTRL_Y, 0, &drawn, 2},
    };
    for (const Step& s : steps) {
        host.key(s.key);
        runUntilScriptEnds();
        EXPECT_EQ(prog().board().lastLine, s.lastLine) << s.key;
        EXPECT_EQ(pixels(), *s.screen) << s.key;
        EXPECT_EQ(host.beeps, s.beeps) << s.key;
    }
}

TEST_F(MainLoopTest, ReadKeyCodeWaitsForAKey) {
    host.wait(30).key(gx::KEY_F1);
    EXPECT_EQ(zib::readKeyCode(prog()), gx::KEY_F1);
}

}  // namespace
}  // namespace zibtest
