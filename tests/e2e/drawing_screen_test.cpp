// Drawing sessions through the real program: what deleted grid lines leave of the
// grid lines they meet, and what a drawing-mode switch leaves of the menu bar.
#include <string>

#include "e2e/e2e_support.h"
#include "e2e/vga_chart.h"

namespace {

using e2e::Rgb;
using e2e::shot;

const Rgb GRID{170, 170, 170};  // colour 7
const Rgb BLACK{0, 0, 0};
const std::string START = "wait 3000\n";

// A click followed by pointer lines, so that whatever the program does after the
// release has been done before the next line is taken.
std::string settle(int x, int y) {
    const std::string at = "move " + std::to_string(x) + " " + std::to_string(y) + "\n";
    return at + at + at;
}

TEST(E2eDrawingScreen, DeletedHorizontalRunLeavesTheVerticalLinesItCrossesWhole) {
    using namespace e2e::vga;
    auto crossing = [](int c, int r) { return click(GRID_LEFT + c * SQ, GRID_TOP + r * SQ); };
    // Stitches menu, "Delete Grid Lines", "Delete lines", then crossings (5, 10) and
    // (10, 10); a rectangle from square (15, 12) to the far corner of square (18, 15).
    const std::string deleteGridLines = e2e::openMenu(8) + e2e::chooseItem(8, 1);
    const e2e::ZibRun run = e2e::runZib(
        START + deleteGridLines + click(164, 5 * 14 + 7) + crossing(5, 10) + crossing(10, 10) + "key Escape\n" +
        settle(600, 400) + e2e::click(300, 300, "right") + settle(600, 400) + deleteGridLines +
        click(164, 6 * 14 + 7) + clickSquare(15, 12) +
        click(GRID_LEFT + 18 * SQ + 15, GRID_TOP + 15 * SQ + 15) + e2e::click(300, 300, "right") +
        e2e::snap("deleted.png"));
    ASSERT_EQ(run.status, 0) << run.err;
    const e2e::PngImage img = shot(run, "deleted.png");
    auto pixel = [&](int c, int r, int dx, int dy) { return img.at(GRID_LEFT + c * SQ + dx, GRID_TOP + r * SQ + dy); };
    // The run is gone between the crossings, the vertical lines it crosses are not.
    for (int c = 6; c <= 9; ++c) {
        EXPECT_EQ(pixel(c, 10, 0, 0), GRID) << "crossing " << c;
        EXPECT_EQ(pixel(c, 10, 0, -1), GRID) << "above crossing " << c;
        EXPECT_EQ(pixel(c, 10, 0, 1), GRID) << "below crossing " << c;
        EXPECT_EQ(pixel(c, 10, 9, 0), BLACK) << "run after crossing " << c;
    }
    // The rectangle became one cell whose border has no gaps where the inner lines were.
    for (int r = 13; r <= 15; ++r) {
        EXPECT_EQ(pixel(15, r, 0, 0), GRID) << "left border, row " << r;
        EXPECT_EQ(pixel(19, r, 0, 0), GRID) << "right border, row " << r;
        EXPECT_EQ(pixel(17, r, 0, 0), BLACK) << "inside, row " << r;
    }
}

TEST(E2eDrawingScreen, DrawingModeSwitchOnMcgaLeavesTheMenuBarAsItWas) {
    // MCGA: 8 x 8 text cells, so menu 8's title is at x 404 and its items 8 pixels apart.
    auto menuClick = [](int x, int y) { return e2e::click(x, y) + settle(x, y); };
    const std::string switchMode = menuClick(404, 4) + menuClick(412, 6 * 8 + 4) + e2e::click(300, 100, "right") +
                                   settle(300, 100);
    const e2e::ZibRun run = e2e::runZib(START + settle(300, 100) + "shot start.png\n" + switchMode +
                                            "shot symbols.png\n" + switchMode + "shot lines.png\n",
                                        {.prmText = "CRTTYPE=MCGA\r\n"});
    ASSERT_EQ(run.status, 0) << run.err;
    const e2e::PngImage start = shot(run, "start.png"), symbols = shot(run, "symbols.png"),
                        lines = shot(run, "lines.png");
    // The bar is text row 1 (pixel rows 0 to 7); the panel's first box outlines row 7.
    const e2e::Region bar{0, 0, 639, 6};
    EXPECT_TRUE(e2e::sameRegion(start, symbols, bar));
    EXPECT_TRUE(e2e::sameRegion(start, lines, bar));
}

}  // namespace
