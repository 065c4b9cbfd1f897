// Drawing and editing lines through scripted clicks: the rubber band's rules, the
// endpoint order, the overlap questions asked through the dialogs, and edit line.
#include <string>
#include <vector>

#include "editing/overlap.h"
#include "editing/shared_tools.h"
#include "editing/grid_tools.h"
#include "editing_fixture.h"

namespace editingtest {
namespace {

using zib::LineRecord;

class LineToolTest : public EditingFixture {
protected:
    // Draws from `a` to `b` with the press already read by the caller.
    void drawLine(gx::Point a, gx::Point b) {
        pressAt(a);
        host.release(1);
        click(b);
        zibtest::runTool(prog(), zib::drawLineTool, a);
    }
};

TEST_F(LineToolTest, TwoClicksMakeALineInTheCurrentStyle) {
    prog().currentEntry = 0;
    drawLine(on(2, 3), on(6, 3));
    ASSERT_EQ(board().lastLine, 0);
    EXPECT_EQ(board().lines[0], (LineRecord{abs(2, 3), abs(6, 3), 0}));
    const gx::Point mid = on(4, 3);
    EXPECT_EQ(at(mid.x, mid.y), layout().stitchColour);
    EXPECT_EQ(board().extentLeft, 12);
    EXPECT_EQ(board().extentRight, 16);
    EXPECT_TRUE(host.scriptDone());
}

TEST_F(LineToolTest, TheUpperPointBecomesFrom) {
    struct C {
        gx::Point a, b;
        LineRecord expect;
    };
    const std::vector<C> cases = {
        {on(5, 8), on(2, 3), {abs(2, 3), abs(5, 8), 0}},
        {on(7, 4), on(1, 4), {abs(1, 4), abs(7, 4), 0}},
        {on(1, 9), on(7, 2, 9), {abs(7, 2, 9), abs(1, 9), 0}},
    };
    for (const C& c : cases) {
        board().lastLine = -1;
        drawLine(c.a, c.b);
        ASSERT_EQ(board().lastLine, 0);
        EXPECT_EQ(board().lines[0], c.expect);
    }
}

TEST_F(LineToolTest, NoLineIsMade) {
    struct C {
        const char* name;
        void (*script)(LineToolTest&);
    };
    const std::vector<C> cases = {
        {"EscapeDuringTheBand",
         [](LineToolTest& t) { t.host.release(1).move(t.on(6, 3).x, t.on(6, 3).y).key(gx::KEY_ESCAPE); }},
        {"RightButtonEndsTheBand", [](LineToolTest& t) { t.host.release(1).rclick(t.on(6, 3).x, t.on(6, 3).y); }},
        {"EndInTheStartSquare", [](LineToolTest& t) { t.host.release(1); t.click(t.on(2, 3, 9)); }},
        {"PressDraggedAway", [](LineToolTest& t) { t.host.move(t.on(2, 3).x + 6, t.on(2, 3).y).release(1); }},
        {"ReleaseFarFromTheBandEnd",
         [](LineToolTest& t) {
             const gx::Point e = t.on(6, 3);
             t.host.release(1).move(e.x, e.y).press(1).move(e.x + 12, e.y).release(1);
         }},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.name);
        const auto before = pixels();
        pressAt(on(2, 3));
        c.script(*this);
        zibtest::runTool(prog(), zib::drawLineTool, on(2, 3));
        EXPECT_EQ(board().lastLine, -1);
        EXPECT_EQ(pixels(), before);
        EXPECT_TRUE(host.scriptDone());
    }
}

TEST_F(LineToolTest, SameStyleContinuationMergesAndRedraws) {
    prog().currentEntry = 3;
    drawLine(on(2, 3), on(5, 3));
    drawLine(on(5, 3), on(9, 3));
    EXPECT_EQ(lines(), (std::vector<LineRecord>{{abs(2, 3), abs(9, 3), 3}}));
}

TEST_F(LineToolTest, CoversQuestionAnsweredThroughTheYesNoBox) {
    prog().currentEntry = 4;
    drawLine(on(4, 3), on(6, 3));
    const auto withShortLine = gridPixels();
    prog().currentEntry = 0;
    // "N": the new line is dropped and the screen is as it was.
    pressAt(on(2, 3));
    host.release(1);
    click(on(9, 3));
    host.key('N');
    zibtest::runTool(prog(), zib::drawLineTool, on(2, 3));
    EXPECT_EQ(lines(), (std::vector<LineRecord>{{abs(4, 3), abs(6, 3), 4}}));
    EXPECT_EQ(gridPixels(), withShortLine);
    // "Y": the old line goes.
    pressAt(on(2, 3));
    host.release(1);
    click(on(9, 3));
    host.key('y');
    zibtest::runTool(prog(), zib::drawLineTool, on(2, 3));
    EXPECT_EQ(lines(), (std::vector<LineRecord>{{abs(2, 3), abs(9, 3), 0}}));
    EXPECT_TRUE(host.scriptDone());
}

TEST_F(LineToolTest, ShortenQuestionAskedThroughTheInputBoxUntilNOrO) {
    prog().currentEntry = 3;
    drawLine(on(2, 3), on(6, 3));
    prog().currentEntry = 5;
    pressAt(on(4, 3));
    host.release(1);
    click(on(9, 3));
    host.type("x").key(gx::KEY_ENTER);
    host.type("o").key(gx::KEY_ENTER);
    zibtest::runTool(prog(), zib::drawLineTool, on(4, 3));
    EXPECT_EQ(lines(), (std::vector<LineRecord>{{abs(2, 3), abs(4, 3), 3}, {abs(4, 3), abs(9, 3), 5}}));
    EXPECT_TRUE(host.scriptDone());
}

TEST_F(LineToolTest, ASplitWithoutRoomIsRefusedWithAMessageAndTheOldLineStays) {
    board().lineLimit = 1;  // two lines: the old one and one more
    zib::allocateBoard(board());
    prog().currentEntry = 3;
    drawLine(on(1, 3), on(9, 3));
    const auto withOldLine = gridPixels();
    // Strictly inside the old line, "O" would leave two pieces of it besides the
    // new line: one line more than the board holds.
    prog().currentEntry = 5;
    const int beeps = host.beeps;
    pressAt(on(4, 3));
    host.release(1);
    click(on(6, 3));
    host.type("O").key(gx::KEY_ENTER);
    host.key(' ');  // dismisses "Too many lines in graph."
    zibtest::runTool(prog(), zib::drawLineTool, on(4, 3));
    EXPECT_EQ(lines(), (std::vector<LineRecord>{{abs(1, 3), abs(9, 3), 3}}));
    EXPECT_EQ(gridPixels(), withOldLine);
    EXPECT_EQ(host.beeps, beeps + 1);
    EXPECT_TRUE(host.scriptDone());
}

TEST_F(LineToolTest, EditMovesAnEndAndMergesWithASameStyleLine) {
    zib::appendLine(board(), LineRecord{abs(2, 3), abs(5, 3), 0});
    zib::appendLine(board(), LineRecord{abs(7, 3), abs(9, 3), 0});
    zib::appendLine(board(), LineRecord{abs(2, 8), abs(5, 8), 1});
    zib::redrawView(prog());
    click(on(4, 3));        // picks the first line; its `to` end is nearer
    click(on(7, 3));        // the new end
    host.key(gx::KEY_ESCAPE);  // ends the command at the next prompt
    zibtest::runDirect(prog(), zib::editLineCommand);
    // The edited line keeps its place; the line it absorbed goes.
    EXPECT_EQ(lines(), (std::vector<LineRecord>{{abs(2, 3), abs(9, 3), 0}, {abs(2, 8), abs(5, 8), 1}}));
    EXPECT_TRUE(host.scriptDone());
}

TEST_F(LineToolTest, EditCannotPickALineRunningOutOfTheView) {
    zib::appendLine(board(), LineRecord{abs(-3, 3), abs(5, 3), 0});
    const int beeps = host.beeps;
    click(on(4, 3));
    host.key(' ');             // dismisses "No line found ..."
    host.key(gx::KEY_ESCAPE);
    zibtest::runDirect(prog(), zib::editLineCommand);
    EXPECT_EQ(host.beeps, beeps + 1);
    EXPECT_EQ(lines(), (std::vector<LineRecord>{{abs(-3, 3), abs(5, 3), 0}}));
    EXPECT_TRUE(host.scriptDone());
}

TEST_F(LineToolTest, EditEscapeDrawsTheLineBackUnchanged) {
    zib::appendLine(board(), LineRecord{abs(2, 3), abs(5, 3), 0});
    zib::redrawView(prog());
    const auto before = pixels();
    click(on(4, 3));
    host.move(on(8, 6).x, on(8, 6).y).key(gx::KEY_ESCAPE);
    host.key(gx::KEY_ESCAPE);
    zibtest::runDirect(prog(), zib::editLineCommand);
    EXPECT_EQ(lines(), (std::vector<LineRecord>{{abs(2, 3), abs(5, 3), 0}}));
    EXPECT_EQ(pixels(), before);
}

}  // namespace
}  // namespace editingtest
