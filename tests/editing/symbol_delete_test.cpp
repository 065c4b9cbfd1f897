// Placing symbols, the Delete box in both modes, and display type, through
// scripted clicks.
#include <vector>

#include "editing/tool_support.h"
#include "editing/tools.h"
#include "editing_fixture.h"

namespace editingtest {
namespace {

using zib::LineRecord;
using zib::SpecialRecord;

class SymbolDeleteTest : public EditingFixture {
protected:
    // Runs a tool for a clean click at p.
    template <typename Tool>
    void clickTool(Tool tool, gx::Point p) {
        pressAt(p);
        host.release(1);
        tool(prog(), p);
    }
    // A crossing's screen pixel (view-relative crossing c, r).
    gx::Point crossing(int c, int r) const {
        return gx::Point{layout().gridLeft + c * layout().sqW, layout().gridTop + r * layout().sqH};
    }
    SpecialRecord knot(int c, int r) {
        SpecialRecord s;
        s.kind = zib::KIND_FRENCH_KNOT;
        s.from = s.to = abs(c, r, 5);
        s.style = zib::FRENCH_KNOT_GLYPH;
        return s;
    }
};

TEST_F(SymbolDeleteTest, ASymbolGoesOnTheNearestInteriorCrossing) {
    prog().drawMode = zib::DrawMode::Symbols;
    prog().currentEntry = 7;
    const auto before = pixels();
    clickTool(zib::placeSymbolTool, gx::Point{crossing(4, 5).x + 3, crossing(4, 5).y - 4});
    ASSERT_EQ(board().lastSpecial, 0);
    EXPECT_EQ(board().specials[0], zib::makeSymbol(4 + VIEW, 5 + VIEW, 7));
    EXPECT_NE(pixels(), before);
    EXPECT_EQ(board().extentTop, 4 + VIEW);
    EXPECT_EQ(board().extentBottom, 5 + VIEW);
    // On the view's border the crossing moves inside.
    clickTool(zib::placeSymbolTool, crossing(0, 0));
    ASSERT_EQ(board().lastSpecial, 1);
    EXPECT_EQ(board().specials[1].at().col, 1 + VIEW);
    EXPECT_EQ(board().specials[1].at().row, 1 + VIEW);
}

TEST_F(SymbolDeleteTest, AnOccupiedCrossingBeepsAndTheDeleteBoxRemovesTheSymbol) {
    prog().drawMode = zib::DrawMode::Symbols;
    const auto empty = gridPixels();
    clickTool(zib::placeSymbolTool, crossing(4, 5));
    const int beeps = host.beeps;
    clickTool(zib::placeSymbolTool, crossing(4, 5));
    EXPECT_EQ(host.beeps, beeps + 1);
    EXPECT_EQ(board().lastSpecial, 0);
    prog().currentEntry = zib::DELETE_ENTRY;
    clickTool(zib::gridPressTool, crossing(4, 5));
    EXPECT_EQ(board().lastSpecial, -1);
    EXPECT_EQ(gridPixels(), empty);
}

TEST_F(SymbolDeleteTest, DeleteInLinesModeRemovesCrossingLinesAndNearStitchesOnly) {
    zib::Blackboard& b = board();
    zib::appendLine(b, LineRecord{abs(1, 5), abs(9, 5), 0});
    zib::appendLine(b, LineRecord{abs(5, 1), abs(5, 9), 3});
    zib::appendLine(b, LineRecord{abs(1, 7), abs(9, 7), 0});
    zib::appendSpecial(b, knot(5, 5));
    zib::appendSpecial(b, zib::makeSymbol(5 + VIEW, 5 + VIEW, 2));
    zib::appendSpecial(b, zib::makeDeletedGridLine(abs(5, 2, 9), abs(5, 8, 9)));
    zib::appendSpecial(b, knot(8, 8));
    prog().currentEntry = zib::DELETE_ENTRY;
    clickTool(zib::deleteTool, on(5, 5));
    EXPECT_EQ(b.lastLine, 0);
    EXPECT_EQ(b.lines[0], (LineRecord{abs(1, 7), abs(9, 7), 0}));
    ASSERT_EQ(b.lastSpecial, 2);
    EXPECT_EQ(b.specials[0].kind, zib::KIND_SYMBOL);
    EXPECT_EQ(b.specials[1].kind, zib::KIND_DELETED_GRID);
    EXPECT_EQ(b.specials[2], knot(8, 8));
}

TEST_F(SymbolDeleteTest, DeletingWhatWasDrawnLeavesTheScreenAsBefore) {
    const auto empty = pixels();
    zib::Blackboard& b = board();
    zib::appendLine(b, LineRecord{abs(1, 5), abs(9, 5), 2});
    zib::appendSpecial(b, knot(3, 5));
    SpecialRecord stitch;
    stitch.kind = zib::KIND_STITCH;
    stitch.from = abs(6, 2, 5);
    stitch.to = abs(6, 5, 5);
    stitch.style = 4;
    zib::appendSpecial(b, stitch);
    zib::redrawView(prog());
    EXPECT_NE(pixels(), empty);
    prog().currentEntry = zib::DELETE_ENTRY;
    clickTool(zib::deleteTool, on(3, 5));
    clickTool(zib::deleteTool, on(6, 2));
    EXPECT_EQ(b.lastLine, -1);
    EXPECT_EQ(b.lastSpecial, -1);
    EXPECT_EQ(pixels(), empty);
}

TEST_F(SymbolDeleteTest, ADraggedPressDeletesNothing) {
    zib::appendLine(board(), LineRecord{abs(1, 5), abs(9, 5), 0});
    prog().currentEntry = zib::DELETE_ENTRY;
    const gx::Point p = on(5, 5);
    pressAt(p);
    host.move(p.x + 6, p.y).release(1);
    zib::deleteTool(prog(), p);
    EXPECT_EQ(board().lastLine, 0);
}

TEST_F(SymbolDeleteTest, DisplayTypeReportsEveryElementNearTheClick) {
    zib::Blackboard& b = board();
    zib::appendLine(b, LineRecord{abs(1, 5), abs(9, 5), 4});
    zib::appendLine(b, LineRecord{abs(5, 1), abs(5, 9), 7});
    zib::appendLine(b, LineRecord{abs(-5, 5), abs(2, 5), 4});  // partly off the view, not near
    zib::appendSpecial(b, knot(5, 5));
    zib::appendSpecial(b, knot(8, 8));
    const int beeps = host.beeps;
    click(on(5, 5));
    host.key(' ').key(' ').key(' ');
    const auto before = pixels();
    zib::displayTypeCommand(prog());
    EXPECT_EQ(host.beeps, beeps + 3);
    EXPECT_TRUE(host.scriptDone());
    EXPECT_EQ(pixels(), before);  // highlight and messages all put back
}

TEST_F(SymbolDeleteTest, DisplayTypeReportsALineRunningOffTheView) {
    zib::appendLine(board(), LineRecord{abs(-5, 5), abs(4, 5), 4});
    const int beeps = host.beeps;
    click(on(2, 5));
    host.key(' ');
    zib::displayTypeCommand(prog());
    EXPECT_EQ(host.beeps, beeps + 1);
}

TEST(DisplayTypeTexts, NumbersWithTheirLeadingBlank) {
    EXPECT_EQ(zib::numberWithSign(-3), "-3");
    EXPECT_EQ(zib::lineTypeText(LineRecord{{}, {}, 4}), "Selected line has type 5");
    SpecialRecord knot;
    knot.kind = zib::KIND_FRENCH_KNOT;
    knot.style = zib::FRENCH_KNOT_GLYPH;
    EXPECT_EQ(zib::stitchTypeText(knot), "Special stitch in position 1 has type: 16");
    SpecialRecord picot = knot;
    picot.kind = zib::KIND_PICOT;
    picot.style = zib::PICOT_GLYPH;
    EXPECT_EQ(zib::stitchTypeText(picot), "Special stitch in position 1 has type: 28");
    SpecialRecord pair = knot;
    pair.kind = zib::KIND_STITCH_PAIR;
    pair.pairIndex = 3;
    pair.style = 26;
    EXPECT_EQ(zib::stitchTypeText(pair), "Special stitch in position 3 has type: 27");
    EXPECT_EQ(zib::symbolTypeText(zib::makeSymbol(4, 4, 0)), "Symbol has type: 1");
}

}  // namespace
}  // namespace editingtest
