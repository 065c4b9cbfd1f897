// Changing and deleting a line style or symbol type by clicks on the panel, with
// and without a marked rectangle, on an in-memory VGA screen.
#include <gtest/gtest.h>

#include "colours/style_commands.h"
#include "files/command_fixture.h"
#include "screen/view.h"

namespace {

using namespace zib;

GridPoint pt(int col, int row, int position = 5) {
    return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), static_cast<std::uint8_t>(position)};
}

class StyleCommands : public zibtest::CommandFixture {
protected:
    void SetUp() override {
        setView(prog(), 0, 0);
        appendLine(board(), LineRecord{pt(2, 2), pt(4, 4), 4});
        appendLine(board(), LineRecord{pt(2, 8), pt(12, 8), 4});
        appendLine(board(), LineRecord{pt(3, 3), pt(3, 6), 9});
        appendSpecial(board(), makeStitchRecord(KIND_FRENCH_KNOT, 1, pt(6, 6), pt(6, 6), FRENCH_KNOT_GLYPH));
        appendSpecial(board(), makeStitchRecord(KIND_STITCH, 1, pt(7, 3), pt(9, 3), 4));
        appendSpecial(board(), makeSymbol(5, 5, 4));
        appendSpecial(board(), makeSymbol(10, 10, 4));
        markSaved(board());
    }
    // A click on panel entry e (0..26 the styles, 27 the Delete box).
    zibtest::TestHost& clickEntry(int e) {
        return clickAt(30, layout().gridTop + e * layout().entryHeight + layout().entryHeight / 2);
    }
    zibtest::TestHost& rightClick() { return host.move(300, 300).press(2).move(300, 300).release(2); }
    int lineStyle(int i) { return board().lines[static_cast<std::size_t>(i)].style; }
    int specialStyle(int i) { return board().specials[static_cast<std::size_t>(i)].style; }
    // The panel with no entry highlighted but the current one, as it was drawn.
    std::vector<std::uint8_t> panel() {
        std::vector<std::uint8_t> p;
        for (int y = layout().gridTop; y < layout().gridBottom; ++y)
            for (int x = 0; x < layout().panelRight; ++x) p.push_back(static_cast<std::uint8_t>(at(x, y)));
        return p;
    }
};

TEST_F(StyleCommands, ChangingAStyleEverywhereRedrawsTheViewAndKeepsThePanel) {
    const auto panelBefore = panel();
    host.key('n');
    clickEntry(4);        // old: style 5
    clickEntry(4);        // the same entry again: waits on
    clickEntry(DELETE_ENTRY);  // the Delete box is no style: waits on
    clickEntry(7);        // new: style 8
    rightClick();         // ends the command
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), changeStyleCommand), DialogResult::Done); });
    EXPECT_EQ(lineStyle(0), 7);
    EXPECT_EQ(lineStyle(1), 7);
    EXPECT_EQ(lineStyle(2), 9);
    EXPECT_EQ(specialStyle(1), 7);
    EXPECT_EQ(specialStyle(2), 4);  // symbols keep their type
    EXPECT_TRUE(board().changed);
    EXPECT_EQ(panel(), panelBefore);
    // The view shows the board as it now is.
    const auto shown = pixels();
    redrawView(prog());
    EXPECT_EQ(pixels(), shown);
}

TEST_F(StyleCommands, ChangingWithinARectangleLeavesLinesCrossingItsBorder) {
    const int l = layout().gridLeft, t = layout().gridTop, s = layout().sqW;
    host.key('y');
    clickAt(l + 1 * s + 3, t + 1 * s + 3);
    host.move(l + 9 * s + 15, t + 9 * s + 15);
    clickAt(l + 9 * s + 15, t + 9 * s + 15);
    clickEntry(4);
    clickEntry(0);
    // Style 16 reaches the French knot, which lies inside.
    clickEntry(15);
    clickEntry(1);
    escape();
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), changeStyleCommand), DialogResult::Done); });
    EXPECT_EQ(lineStyle(0), 0);  // (2, 2)-(4, 4) inside
    EXPECT_EQ(lineStyle(1), 4);  // (2, 8)-(12, 8) crosses the border
    EXPECT_EQ(specialStyle(1), 0);
    EXPECT_EQ(specialStyle(0), 1);
}

TEST_F(StyleCommands, ChangingSymbolsInSymbolsMode) {
    prog().drawMode = DrawMode::Symbols;
    host.key('n');
    clickEntry(4);
    clickEntry(20);
    escape();
    run([&] { zibtest::runDirect(prog(), changeStyleCommand); });
    EXPECT_EQ(specialStyle(2), 20);
    EXPECT_EQ(specialStyle(3), 20);
    EXPECT_EQ(lineStyle(0), 4);
    EXPECT_EQ(specialStyle(1), 4);
}

TEST_F(StyleCommands, CancellingChangesNothing) {
    const auto before = pixels();
    // Enter in the question, a cancelled rectangle, a cancel after the old style.
    enter();
    host.key('y');
    rightClick();
    host.key('n');
    clickEntry(4);
    rightClick();
    run([&] {
        for (int i = 0; i < 3; ++i) EXPECT_EQ(zibtest::runDirect(prog(), changeStyleCommand), DialogResult::Cancelled);
    });
    EXPECT_FALSE(board().changed);
    EXPECT_EQ(pixels(), before);
}

TEST_F(StyleCommands, DeletingAStyleTakesLinesStitchesAndKnots) {
    clickEntry(DELETE_ENTRY);  // passed over
    clickEntry(15);            // style 16: the French knot
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), deleteStyleCommand), DialogResult::Done); });
    EXPECT_EQ(board().lastSpecial, 2);
    EXPECT_EQ(board().specials[0].kind, KIND_STITCH);
    EXPECT_EQ(board().lastLine, 2);

    clickEntry(4);
    run([&] { zibtest::runDirect(prog(), deleteStyleCommand); });
    EXPECT_EQ(board().lastLine, 0);
    EXPECT_EQ(lineStyle(0), 9);
    EXPECT_EQ(board().lastSpecial, 1);  // the two symbols stay
    // The counts on the status row follow.
    const auto shown = pixels();
    drawCountsField(prog());
    EXPECT_EQ(pixels(), shown);
}

TEST_F(StyleCommands, DeletingSymbolsInSymbolsModeAndCancelling) {
    prog().drawMode = DrawMode::Symbols;
    clickEntry(4);
    rightClick();
    run([&] {
        EXPECT_EQ(zibtest::runDirect(prog(), deleteStyleCommand), DialogResult::Done);
        EXPECT_EQ(zibtest::runDirect(prog(), deleteStyleCommand), DialogResult::Cancelled);
    });
    EXPECT_EQ(board().lastSpecial, 1);
    EXPECT_EQ(board().lastLine, 2);
    // A style nothing has deletes nothing.
    clickEntry(25);
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), deleteStyleCommand), DialogResult::Cancelled); });
    EXPECT_EQ(board().lastSpecial, 1);
}

}  // namespace
