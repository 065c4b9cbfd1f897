// Placing symbols, the Delete box in both modes, and display type, through
// scripted clicks.
#include <vector>

#include "editing/shared_tools.h"
#include "model/text.h"
#include "editing/grid_tools.h"
#include "editing_fixture.h"

namespace editingtest {
namespace {

using zib::LineRecord;
using zib::SpecialRecord;

// Each test queues clicks and keys on a scripted host, runs one tool or command, and then checks
// the board's records, the beep count or the pixels. Records hold board coordinates (abs), while
// clicks are screen points (on, crossing), so expected symbol positions add VIEW. Records are
// either placed by a tool, which also draws them, or appended straight to the board, in which case
// redrawView must run before a test can compare the screen. Figures are drawn with exclusive-or,
// so a deletion restores the earlier pixels only if it draws exactly what was drawn before.
class SymbolDeleteTest : public EditingFixture {
protected:
    // Runs a tool for a clean click at p.
    void clickTool(zib::CommandFn tool, gx::Point p) {
        // The press and release are queued before the tool starts, because the tool reads them
        // while it runs. Tools also take the press point as an argument, so the same p goes to
        // both calls.
        pressAt(p);
        host.release(1);
        zibtest::runTool(prog(), tool, p);
    }
    // Both ends are the same point at position 5, the square's centre, which is how the French
    // knot command stores a knot.
    static SpecialRecord knot(int c, int r) {
        return record(zib::KIND_FRENCH_KNOT, 1, abs(c, r, 5), abs(c, r, 5), zib::FRENCH_KNOT_GLYPH);
    }
    // A style-4 stitch down the middle of column 6, from row 2 to row 5.
    static SpecialRecord stitchDownColumn6() { return record(zib::KIND_STITCH, 1, abs(6, 2, 5), abs(6, 5, 5), 4); }
};

TEST_F(SymbolDeleteTest, ASymbolGoesOnTheNearestInteriorCrossing) {
    prog().drawMode = zib::DrawMode::Symbols;
    prog().currentEntry = 7;
    const auto before = pixels();
    // Being 3 pixels right of the crossing and 4 above it must still resolve to crossing (4, 5).
    clickTool(zib::placeSymbolTool, gx::Point{crossing(4, 5).x + 3, crossing(4, 5).y - 4});
    // An ASSERT, since specials[0] may only be read once the record is known to exist. lastSpecial
    // is an index: 0 means one record and -1 means none.
    ASSERT_EQ(board().lastSpecial, 0);
    EXPECT_EQ(board().specials[0], zib::makeSymbol(4 + VIEW, 5 + VIEW, 7));
    EXPECT_NE(pixels(), before);
    // Crossing row 5 is the edge between square rows 4 and 5, so a symbol there extends over both
    // rows.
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
    // This goes through gridPressTool rather than deleteTool, so it also checks that a grid press
    // in Symbols mode with the Delete box chosen deletes instead of placing.
    clickTool(zib::gridPressTool, crossing(4, 5));
    EXPECT_EQ(board().lastSpecial, -1);
    EXPECT_EQ(gridPixels(), empty);
}

TEST_F(SymbolDeleteTest, DeleteInLinesModeRemovesCrossingLinesAndNearStitchesOnly) {
    zib::Blackboard& b = board();
    // The lines on row 5 and column 5 cross in the clicked square, so one click must take both.
    // The line on row 7 is two squares away and must stay.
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
    // Only the knot at index 0 goes. The symbol and the deleted grid line stay although they are
    // close to the click, and the remaining records move down in order, so knot(8, 8) ends at
    // index 2 instead of 3.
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
    const SpecialRecord stitch = stitchDownColumn6();
    zib::appendSpecial(b, stitch);
    // appendLine and appendSpecial above change only the records, so this call puts the figures on
    // the screen.
    zib::redrawView(prog());
    EXPECT_NE(pixels(), empty);
    prog().currentEntry = zib::DELETE_ENTRY;
    // The first click takes the line and the knot together, since the line on row 5 runs through
    // the knot's centre. The second hits the stitch's starting point. The line also meets the
    // stitch's end at (6, 5), and exclusive-or lets the two come off one after the other without
    // damage there.
    clickTool(zib::deleteTool, on(3, 5));
    clickTool(zib::deleteTool, on(6, 2));
    EXPECT_EQ(b.lastLine, -1);
    EXPECT_EQ(b.lastSpecial, -1);
    EXPECT_EQ(pixels(), empty);
}

// A board without lines leaves the kit as the grid drawing left it (replace, no
// clipping): the figures must still be drawn with exclusive-or inside the grid, or
// the Delete tool cannot take them off again.
TEST_F(SymbolDeleteTest, FiguresRedrawnWithoutAnyLineStillComeOffCleanly) {
    const auto empty = pixels();
    zib::Blackboard& b = board();
    const SpecialRecord stitch = stitchDownColumn6();
    zib::appendSpecial(b, stitch);
    SpecialRecord pair = stitch;
    pair.kind = zib::KIND_STITCH_PAIR;
    pair.pairIndex = 3;
    pair.from = abs(0, 4, 8);  // a vertical group: its outer oval reaches over the panel
    pair.to = abs(0, 8, 2);
    zib::appendSpecial(b, pair);
    // Sets the state a grid drawing leaves behind, so the redraw has to choose exclusive-or and
    // clipping itself.
    prog().kit.setWriteOp(gx::WRITE_REPLACE);
    prog().kit.setGraphicsClipping(false);
    zib::redrawView(prog());
    EXPECT_NE(pixels(), empty);
    prog().currentEntry = zib::DELETE_ENTRY;
    clickTool(zib::deleteTool, on(6, 2));
    // The click uses position 8, the middle of the square's lower side, because that is where the
    // pair's from point lies.
    clickTool(zib::deleteTool, on(0, 4, 8));
    EXPECT_EQ(b.lastSpecial, -1);
    EXPECT_EQ(pixels(), empty);
}

TEST_F(SymbolDeleteTest, ADraggedPressDeletesNothing) {
    zib::appendLine(board(), LineRecord{abs(1, 5), abs(9, 5), 0});
    prog().currentEntry = zib::DELETE_ENTRY;
    const gx::Point p = on(5, 5);
    pressAt(p);
    // The press is on the line, where a clean click would delete it, so the 6-pixel move before
    // the release is what saves it.
    host.move(p.x + 6, p.y).release(1);
    zibtest::runTool(prog(), zib::deleteTool, p);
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
    // One key dismisses each message: two lines and one knot are near the click. A missing report
    // would leave a key unread and fail scriptDone.
    host.key(' ').key(' ').key(' ');
    const auto before = pixels();
    zibtest::runDirect(prog(), zib::displayTypeCommand);
    EXPECT_EQ(host.beeps, beeps + 3);
    EXPECT_TRUE(host.scriptDone());
    EXPECT_EQ(pixels(), before);  // highlight and messages all put back
}

TEST_F(SymbolDeleteTest, DisplayTypeReportsALineRunningOffTheView) {
    zib::appendLine(board(), LineRecord{abs(-5, 5), abs(4, 5), 4});
    const int beeps = host.beeps;
    // The line starts outside the view, but the click is on its visible part, so it must still be
    // reported once.
    click(on(2, 5));
    host.key(' ');
    zibtest::runDirect(prog(), zib::displayTypeCommand);
    EXPECT_EQ(host.beeps, beeps + 1);
}

// The pick tolerances at their edges: a line picked by its truncated distance
// (delete under 6, edit and display under 4) within its box widened by 3, and a
// stitch point within a straight-line radius (delete 4, display 3).
TEST_F(SymbolDeleteTest, PickTolerancesAtTheirEdges) {
    const LineRecord line{abs(2, 5), abs(8, 5), 0};
    const LineRecord diagonal{abs(2, 2), abs(8, 8), 0};
    zib::SpecialRecord stitch;
    stitch.kind = zib::KIND_FRENCH_KNOT;
    stitch.from = stitch.to = abs(4, 8);
    // The reference points are converted to pixels first, so that the cases can state their clicks
    // as exact pixel offsets from them.
    const zib::ViewOrigin v = zib::viewOrigin(prog());
    const zib::PixelPos a = zib::pointToScreen(line.from, layout(), v);
    const zib::PixelPos b = zib::pointToScreen(line.to, layout(), v);
    const zib::PixelPos m = zib::pointToScreen(abs(5, 5), layout(), v);  // on the diagonal
    const zib::PixelPos k = zib::pointToScreen(stitch.from, layout(), v);
    struct Pick {
        const char* name;
        // Null in the stitch cases, which all test the one stitch above.
        const LineRecord* line;
        gx::Point click;
        int limit;
        bool hit;
    };
    // Off the diagonal by (t, -t): t * 1.41 pixels, truncated.
    const Pick lineCases[] = {
        {"DiagonalDeleteAt5", &diagonal, {m.x + 4, m.y - 4}, 6, true},
        {"DiagonalDeleteAt7", &diagonal, {m.x + 5, m.y - 5}, 6, false},
        {"DiagonalPickAt2", &diagonal, {m.x - 2, m.y + 2}, 4, true},
        {"DiagonalPickAt4", &diagonal, {m.x - 3, m.y + 3}, 4, false},
        {"DiagonalDeleteAt4", &diagonal, {m.x - 3, m.y + 3}, 6, true},
        {"ThreeAboveALevelLine", &line, {(a.x + b.x) / 2, a.y - 3}, 4, true},
        {"FourBelowALevelLine", &line, {(a.x + b.x) / 2, a.y + 4}, 6, false},  // outside the box
        {"ThreeBeyondTheEnd", &line, {b.x + 3, b.y}, 4, true},
        {"FourBeyondTheEnd", &line, {b.x + 4, b.y}, 6, false},
        {"ThreeBeforeTheStart", &line, {a.x - 3, a.y + 2}, 6, true},
    };
    // The limit is exclusive for lines. An offset of (4, -4) is 5.66 pixels, truncated to 5, and
    // hits under 6; (5, -5) is 7.07 and misses; (-3, 3) is 4.24, truncated to 4, so it misses
    // under 4 but hits under 6. Four pixels below the level line would pass the distance test
    // under 6, yet it misses because the box reaches only 3.
    for (const Pick& p : lineCases)
        EXPECT_EQ(zib::linePicked(prog(), *p.line, p.click, p.limit), p.hit) << p.name;
    // For stitches the limit is inclusive and the distance is not truncated: exactly 4 hits with
    // limit 4, while 4.24 misses. With limit 3, an offset of (2, 2) is 2.83 pixels and hits.
    const Pick stitchCases[] = {
        {"DeleteStraightAt4", nullptr, {k.x + 4, k.y}, 4, true},
        {"DeleteDiagonalAt4", nullptr, {k.x - 3, k.y + 3}, 4, false},  // 4.24 pixels away
        {"DeleteAt5", nullptr, {k.x, k.y - 5}, 4, false},
        {"DisplayAt3", nullptr, {k.x, k.y + 3}, 3, true},
        {"DisplayDiagonal", nullptr, {k.x + 2, k.y + 2}, 3, true},
        {"DisplayAt4", nullptr, {k.x - 4, k.y}, 3, false},
    };
    for (const Pick& p : stitchCases) EXPECT_EQ(zib::stitchNear(prog(), stitch, p.click, p.limit), p.hit) << p.name;
}

TEST(DisplayTypeTexts, NumbersWithTheirLeadingBlank) {
    EXPECT_EQ(zib::numberText(-3), "-3");
    // Types are shown counting from 1 while styles are stored from 0, so style 4 reads as type 5.
    // The stitch and symbol texts below follow the same rule.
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
    // The position in the text is the pair's index within its group, here 3, while the single
    // stitches above report position 1.
    pair.pairIndex = 3;
    pair.style = 26;
    EXPECT_EQ(zib::stitchTypeText(pair), "Special stitch in position 3 has type: 27");
    EXPECT_EQ(zib::symbolTypeText(zib::makeSymbol(4, 4, 0)), "Symbol has type: 1");
}

}  // namespace
}  // namespace editingtest
