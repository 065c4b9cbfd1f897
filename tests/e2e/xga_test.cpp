// End-to-end on the XGA display: a line drawn where VGA's view cannot reach
// without scrolling is saved with the right squares, and switching between the
// display types with Display Mode keeps both blackboards.
#include <string>
#include <vector>

#include "e2e/vga_chart.h"

namespace {

using namespace e2e::vga;

const std::string START = "wait 3000\n";

// XGA has VGA's text cells and squares, so the menus, the panel and the squares
// are where they are on VGA; the grid goes on to 52 columns and 39 rows.
constexpr int XGA_COLS = 52, XGA_ROWS = 39;

// The display-mode chooser (Settings, item 7) lists EGA, VGA, MCGA and XGA from
// text row 5, column 31; on EGA a text row is 10 pixels high.
std::string displayMode(int cellHeight) { return click(60 * 8 + 4, 7 * cellHeight + cellHeight / 2); }
std::string pickDisplay(int entry, int cellHeight) {
    return click(31 * 8 + 4, (4 + entry) * cellHeight + cellHeight / 2);
}
constexpr int EGA = 1, VGA = 2, XGA = 4;

std::string switchBlackboard() { return e2e::openMenu(1) + e2e::chooseItem(1, 4) + "key Escape\nwait 10\n"; }

TEST(E2eXga, ALineBeyondVgasViewIsSavedWithItsSquares) {
    ASSERT_GT(45, 31);  // VGA shows 31 columns and 24 rows: (45, 35) needs a scroll there
    std::string script = START + line(45, 35, 48, 35) + line(XGA_COLS - 1, 0, XGA_COLS - 1, XGA_ROWS - 1);
    script += saveAs("WIDE") + e2e::snap("wide.png");
    const e2e::ZibRun run = e2e::runZib(script, {.prmText = "CRTTYPE=XGA\r\n"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The graph starts at its top-left square (45, 0): the first line is at
    // relative column 0, row 35; the second down the last visible column.
    EXPECT_EQ(bytesOf(run.workDir / "WIDE.SPL"), graphFile({{0, 35, 3, 35}, {6, 0, 6, 38}}));
    e2e::PngImage shot;
    ASSERT_TRUE(e2e::readPng(run.shotsDir / "wide.png", shot));
    EXPECT_EQ(shot.width, 1024);
    EXPECT_EQ(shot.height, 768);
}

TEST(E2eXga, DisplayModeSwitchesKeepBothBlackboards) {
    std::string script = START + line(1, 3, 4, 3) + switchBlackboard() + line(2, 5, 2, 8);
    // VGA -> XGA -> EGA -> XGA; the Settings pull-down stays open across each switch.
    script += e2e::openMenu(9) + e2e::chooseItem(9, 7) + pickDisplay(XGA, 14);
    script += displayMode(14) + pickDisplay(EGA, 14);
    script += displayMode(10) + pickDisplay(XGA, 10);
    script += "key Escape\nwait 10\n";
    script += e2e::snap("xga.png");
    script += saveAs("TWO") + switchBlackboard() + saveAs("ONE");
    const e2e::ZibRun run = e2e::runZib(script);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(bytesOf(run.workDir / "ONE.SPL"), graphFile({{0, 0, 3, 0}}));
    EXPECT_EQ(bytesOf(run.workDir / "TWO.SPL"), graphFile({{0, 0, 0, 3}}));
    e2e::PngImage shot;
    ASSERT_TRUE(e2e::readPng(run.shotsDir / "xga.png", shot));
    EXPECT_EQ(shot.width, 1024);
    EXPECT_EQ(shot.height, 768);
}

// With screen colours of the person's own, the column below the line-style panel
// (which ends where VGA's grid does) has the screen's background colour, as the
// margins right of and below the grid have, not a black block.
TEST(E2eXga, TheColumnBelowThePanelHasTheScreensBackgroundColour) {
    const std::string prm = "CRTTYPE=XGA\r\nCOLOR PROJ 1 MENU FORE= 4 \r\nCOLOR PROJ 1 MENU BACK= 15 \r\n";
    const e2e::ZibRun run = e2e::runZib(START + e2e::snap("start.png"), {.prmText = prm});
    ASSERT_EQ(run.status, 0) << run.err;
    const e2e::PngImage shot = e2e::shot(run, "start.png");
    ASSERT_EQ(shot.width, 1024);
    const e2e::Rgb background = shot.at(1015, 400);  // right of the grid
    EXPECT_NE(background, (e2e::Rgb{0, 0, 0}));
    EXPECT_EQ(shot.at(500, 722), background);        // below the grid
    // The panel's last box (Delete) ends at y = 14 - 1 + 27 * 15 + 28 = 446.
    for (int y : {450, 600, 716}) {
        for (int x : {0, 30, 66}) EXPECT_EQ(shot.at(x, y), background) << x << "," << y;
    }
}

}  // namespace
