// The screen-colour picker and the whole-chart overview on the three displays:
// the mode each runs in, the colour a click picks, the overview's drawing in the
// colour table's colours, its moves by key, and the screen state it leaves.
#include <gtest/gtest.h>

#include <ostream>

#include "colours/colour_edits.h"
#include "platform/gx/keys.h"
#include "screen/colour_picker.h"
#include "utilities/overview_commands.h"
#include "screen/screen_fixture.h"
#include "support/frame_host.h"

namespace {

using namespace zib;

GridPoint pt(int col, int row, int position = 5) {
    return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), static_cast<std::uint8_t>(position)};
}

struct DisplayCase {
    DisplayKind kind;
    gx::DisplayType normal;
    bool fullColour;
    int cellHeight;
    int highlight;
};
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << displayName(c.kind); }

const DisplayCase DISPLAYS[] = {
    {DisplayKind::EGA, gx::DisplayType::Ega640x350x16, false, 4, 15},
    {DisplayKind::VGA, gx::DisplayType::Vga640x480x16, true, 5, 15},
    {DisplayKind::MCGA, gx::DisplayType::Cga640x200x2, true, 5, 1},
    {DisplayKind::XGA, gx::DisplayType::Xga1024x768x16, true, 5, 15},
};

class OverviewOn : public zibtest::ProgramFixture<zibtest::FrameHost>, public ::testing::WithParamInterface<DisplayCase> {
protected:
    OverviewOn() : ProgramFixture("zib_overview", screentest::screenSetup(GetParam().kind)) {
        const gx::Rect g{layout().gridLeft + 1, layout().gridTop + 1, layout().gridRight, layout().gridBottom};
        gridClip = g;
        host.idleReadsAllowed = 2000;
    }
    const PickerGrid& grid() const { return GetParam().fullColour ? FULL_COLOUR_PICKER : EGA_PICKER; }
    zibtest::TestHost& pick(int colour) {
        const PixelRect r = pickerSquare(grid(), colour);
        return clickAt(r.x1 + 3, r.y1 + 3);
    }
    gx::Rect gridClip;
};

TEST_P(OverviewOn, ThePickerRunsInItsModeAndGivesBackTheScreenState) {
    const DisplayCase& d = GetParam();
    prog().kit.setGraphicsClipping(true);
    // A click beside the squares and one between them pick nothing; the square of
    // colour 13 does.
    clickAt(grid().left - 3, grid().top + 5);
    clickAt(grid().left + 5, grid().top - 3);
    pick(13);
    EXPECT_EQ(pickScreenColour(prog(), false), 13);
    EXPECT_EQ(prog().kit.displayType(), d.normal);
    EXPECT_EQ(prog().kit.clipRegion(), gridClip);
    EXPECT_TRUE(prog().kit.graphicsClipping());
    EXPECT_FALSE(prog().kit.textClipping());
    EXPECT_EQ(layout().maxX, displayTraits(d.kind).width - 1);

    // Escape cancels.
    host.key(gx::KEY_ESCAPE);
    EXPECT_EQ(pickScreenColour(prog(), true), -1);
    EXPECT_EQ(prog().kit.displayType(), d.normal);
}

TEST_P(OverviewOn, MovesByKeyAndLeavesOnAClick) {
    const DisplayCase& d = GetParam();
    ColourTable t;
    appendColour(t, "RED");
    t.screenColour[0] = 4;
    t.styleColour[0] = 0;
    replaceColours(board(), t);
    appendLine(board(), LineRecord{pt(5, 5), pt(30, 45), 0});
    appendLine(board(), LineRecord{pt(52, 12), pt(70, 60), 3});

    pick(2);
    host.key(gx::KEY_RIGHT).key(gx::KEY_CTRL_DOWN).key('x').key(gx::KEY_UP);
    clickAt(100, 100);
    zibtest::runDirect(prog(), overviewCommand);

    ASSERT_EQ(host.keyFrames().size(), 4u);
    const int w = d.fullColour ? 320 : 640, h = d.fullColour ? 200 : 350;
    for (const gx::Point& s : host.keyFrameSizes()) EXPECT_EQ(s, (gx::Point{w, h}));
    // Each frame is the overview from the origin the keys before it made.
    const OverviewOrigin origins[] = {{0, 0}, {0, 10}, {40, 10}, {40, 10}};
    if (d.fullColour) selectFullColourMode(prog());
    for (std::size_t i = 0; i < 4; ++i) {
        drawOverview(prog(), origins[i], 2, d.cellHeight);
        EXPECT_EQ(host.keyFrames()[i], pixels()) << "frame " << i;
    }
    // The red line in its colour, the other in the highlight colour.
    drawOverview(prog(), {}, 2, d.cellHeight);
    const PixelPos a = overviewPoint(pt(5, 5), {}, d.cellHeight);
    const PixelPos b = overviewPoint(pt(52, 12), {}, d.cellHeight);
    EXPECT_EQ(at(a.x, a.y), 4);
    EXPECT_EQ(at(b.x, b.y), d.highlight);
    EXPECT_EQ(at(1, 3), 2);  // the fabric
    EXPECT_EQ(at(0, 3), 7);  // the grid's first line
}

TEST_P(OverviewOn, PutsBackTheNormalModeAndClipping) {
    const DisplayCase& d = GetParam();
    prog().kit.setTextClipping(true);
    pick(1);
    host.key(gx::KEY_ESCAPE);
    bool redraw = false;
    {
        CommandContext context(prog());
        EXPECT_EQ(overviewCommand(context, 0), DialogResult::Done);
        redraw = context.redrawRequested;
    }
    EXPECT_TRUE(redraw);
    EXPECT_EQ(prog().kit.displayType(), d.normal);
    EXPECT_EQ(prog().kit.clipRegion(), gridClip);
    EXPECT_FALSE(prog().kit.graphicsClipping());
    EXPECT_TRUE(prog().kit.textClipping());
    EXPECT_EQ(layout().maxY, displayTraits(d.kind).height - 1);
    EXPECT_TRUE(prog().kit.cursorVisible());

    // Cancelling the fabric colour leaves at once, and the screen is still redrawn.
    host.key(gx::KEY_ESCAPE);
    CommandContext context(prog());
    EXPECT_EQ(overviewCommand(context, 0), DialogResult::Cancelled);
    EXPECT_TRUE(context.redrawRequested);
    EXPECT_TRUE(host.scriptDone());
}

INSTANTIATE_TEST_SUITE_P(Displays, OverviewOn, ::testing::ValuesIn(DISPLAYS));

// The overview's drawing of each kind of element, on VGA's 320 x 200 mode.
class OverviewDrawing : public zibtest::ProgramFixture<> {
protected:
    OverviewDrawing() : ProgramFixture("zib_overview", screentest::screenSetup(DisplayKind::VGA)) {
        selectFullColourMode(prog());
        ColourTable t;
        for (const char* n : {"ROSE", "LEAF", "SKY"}) appendColour(t, n);
        t.screenColour = {};
        t.screenColour[0] = 40;
        t.screenColour[1] = 48;
        t.screenColour[2] = 9;
        t.styleColour[3] = 1;    // stitches of style 4
        t.symbolColour[6] = 0;   // symbol 7
        t.symbolColour[15] = 2;  // symbol 16, which French knots show in
        replaceColours(board(), t);
    }
    int count(int colour) {
        int n = 0;
        for (std::uint8_t p : prog().kit.screen().pixels()) n += p == colour ? 1 : 0;
        return n;
    }
};

TEST_F(OverviewDrawing, EachKindInTheColourOfItsStyleOrSymbol) {
    appendSpecial(board(), makeStitchRecord(KIND_STITCH, 1, pt(4, 4, 1), pt(8, 6, 9), 3));
    drawOverview(prog(), {}, 0, 5);
    EXPECT_GT(count(48), 10);
    EXPECT_EQ(count(40), 0);

    removeSpecial(board(), 0);
    appendSpecial(board(), makeSymbol(10, 10, 6));
    drawOverview(prog(), {}, 0, 5);
    EXPECT_GT(count(40), 0);

    removeSpecial(board(), 0);
    appendSpecial(board(), makeStitchRecord(KIND_FRENCH_KNOT, 1, pt(10, 10), pt(10, 10), FRENCH_KNOT_GLYPH));
    drawOverview(prog(), {}, 0, 5);
    EXPECT_GT(count(9), 0);

    // A stitch pair of a style with no colour is drawn in the highlight colour.
    removeSpecial(board(), 0);
    appendSpecial(board(), makeStitchRecord(KIND_STITCH_PAIR, 1, pt(10, 10, 4), pt(12, 10, 6), 0));
    drawOverview(prog(), {}, 0, 5);
    EXPECT_GT(count(15), 10);
}

TEST_F(OverviewDrawing, PicotStitchesAndDeletedGridLinesAreNotShown) {
    drawOverview(prog(), {}, 0, 5);
    const auto empty = pixels();
    appendSpecial(board(), makeStitchRecord(KIND_PICOT, 1, pt(10, 10, 2), pt(10, 10, 2), PICOT_GLYPH));
    appendSpecial(board(), makeDeletedGridLine(pt(10, 10), pt(10, 20)));
    drawOverview(prog(), {}, 0, 5);
    EXPECT_EQ(pixels(), empty);
}

TEST_F(OverviewDrawing, MarksWriteOnlyTheirDots) {
    // A mark over a line leaves the line's pixels beside it in the line's colour.
    appendLine(board(), LineRecord{pt(0, 10), pt(30, 10), 3});
    drawOverview(prog(), {}, 0, 5);
    const auto lineOnly = pixels();
    appendSpecial(board(), makeSymbol(10, 10, 6));
    drawOverview(prog(), {}, 0, 5);
    const auto& now = prog().kit.screen().pixels();
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i] != lineOnly[i]) {
            EXPECT_EQ(now[i], 40) << i % 320 << "," << i / 320;
        }
}

}  // namespace
