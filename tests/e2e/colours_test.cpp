// Colours, the whole-chart overview and the design-area report through the real
// program: the picker in a loaded palette, a colour given to a line style, the
// overview and its moves on VGA and EGA with the normal screen back afterwards,
// and the report printed to a port and to a disk file.
#include <string>

#include "e2e/e2e_support.h"
#include "e2e/vga_chart.h"

namespace {

using e2e::Region;
using e2e::Rgb;
using e2e::sameRegion;
using e2e::shot;
using e2e::vga::click;
using e2e::vga::clickSquare;
using e2e::vga::line;

const std::string START = "wait 3000\n";
const std::string CLOSE_MENU = e2e::click(300, 300, "right");

// A palette file whose colours are all of full or no brightness, so the shots
// show them as 0 or 255: colour 7 white, 15 yellow, 0x05 cyan, 0x23 magenta,
// everything else black.
std::string paletteFile() {
    std::string b;
    b += static_cast<char>(11);
    b += '\0';
    for (int i = 0; i < 256; ++i) {
        int r = 0, g = 0, bl = 0;
        if (i == 7) r = g = bl = 63;
        if (i == 15) r = g = 63;
        if (i == 0x05) g = bl = 63;
        if (i == 0x23) r = bl = 63;
        b += static_cast<char>(bl);
        b += static_cast<char>(g);
        b += static_cast<char>(r);
        b += '\0';
    }
    return b;
}

const Rgb WHITE{255, 255, 255}, YELLOW{255, 255, 0}, CYAN{0, 255, 255}, MAGENTA{255, 0, 255}, BLACK{0, 0, 0};

// The centre of colour c's square in the 320 x 200 picker.
std::string pickFullColour(int c) { return click(15 + 10 * (c / 16) + 5, 35 + 10 * (c % 16) + 5); }

// The same screen outside the pull-down of menu 5, whose highlight has moved to
// the item chosen.
bool sameOutsideMenuFive(const e2e::PngImage& a, const e2e::PngImage& b) {
    return sameRegion(a, b, Region{0, 0, 199, a.height - 1}) && sameRegion(a, b, Region{380, 0, 639, a.height - 1}) &&
           sameRegion(a, b, Region{200, 130, 379, a.height - 1});
}

int countColour(const e2e::PngImage& img, Rgb colour) {
    int n = 0;
    for (const Rgb& p : img.pixels) n += p == colour ? 1 : 0;
    return n;
}

TEST(ColoursE2e, APickedColourShowsItsLinesInTheOverviewAndItsMoves) {
    const e2e::fs::path work = e2e::freshRunDirectory() / "work";
    e2e::fs::create_directories(work);
    e2e::writeText(work / "PAL.VPL", paletteFile());
    e2e::RunOptions options;
    options.workDir = work;
    std::string s = START;
    s += line(2, 2, 29, 2);                        // style 1, long and level
    s += click(30, 14 + 4 * 15 + 7) + line(3, 5, 3, 20);  // style 5, down
    s += e2e::openMenu(5) + e2e::chooseItem(5, 6) + "type PAL\nkey Enter\nwait 10\n" + CLOSE_MENU;
    s += e2e::openMenu(2) + e2e::chooseItem(2, 5) + "type rose\nkey Enter\nwait 10\n" + e2e::snap("picker.png");
    s += pickFullColour(0x23);
    s += e2e::chooseItem(2, 3) + click(30 * 8 + 4, 5 * 14 + 7) + click(40 * 8 + 4, 6 * 14 + 7);  // style 1: ROSE
    s += CLOSE_MENU + e2e::openMenu(5) + e2e::snap("before.png");
    s += e2e::chooseItem(5, 4) + e2e::snap("fabric.png") + pickFullColour(0x05) + e2e::snap("overview.png");
    s += "key Right\n" + e2e::snap("right.png") + "key Ctrl+Down\n" + e2e::snap("down.png");
    s += "key Ctrl+Up\nkey Left\n" + e2e::snap("home.png") + "key Escape\n" + e2e::snap("after.png");
    const e2e::ZibRun run = e2e::runZib(s, options);
    ASSERT_EQ(run.status, 0) << run.err;

    // The picker: 320 x 200, the prompt in colour 7, every square in the palette.
    const e2e::PngImage picker = shot(run, "picker.png");
    ASSERT_EQ(picker.width, 320);
    ASSERT_EQ(picker.height, 200);
    EXPECT_GT(countColour(picker, WHITE), 40);
    EXPECT_EQ(picker.at(15 + 20 + 5, 35 + 30 + 5), MAGENTA);  // 0x23: column 2, row 3
    EXPECT_EQ(picker.at(15 + 5, 35 + 50 + 5), CYAN);           // 0x05
    EXPECT_EQ(picker.at(15 + 5, 35 + 150 + 5), YELLOW);        // 0x0F
    EXPECT_EQ(picker.at(15 + 100 + 5, 35 + 5), BLACK);
    const e2e::PngImage fabric = shot(run, "fabric.png");
    EXPECT_EQ(fabric.width, 320);
    EXPECT_FALSE(sameRegion(picker, fabric, Region{0, 0, 319, 13}));  // the other prompt

    // The overview: fabric, the grid of every tenth square, ROSE's line and the
    // other line in the highlight colour.  Cells are 6 x 5 pixels.
    const e2e::PngImage ov = shot(run, "overview.png");
    ASSERT_EQ(ov.width, 320);
    ASSERT_EQ(ov.height, 200);
    EXPECT_EQ(ov.at(30, 30), CYAN);
    EXPECT_EQ(ov.at(60, 30), WHITE);  // the grid: x = 60, 120, ...
    EXPECT_EQ(ov.at(30, 50), WHITE);  // and y = 50, 100, ...
    EXPECT_EQ(ov.at(2 * 6 + 2, 2 * 5 + 1), MAGENTA);   // (2, 2) centre
    EXPECT_EQ(ov.at(130, 11), MAGENTA);
    EXPECT_EQ(ov.at(3 * 6 + 2, 12 * 5 + 1), YELLOW);   // the style-5 line, no colour
    EXPECT_EQ(countColour(ov, MAGENTA), 29 * 6 - 12 + 1);

    // Right moves ten columns (60 pixels); Ctrl+Down forty rows, past every line.
    const e2e::PngImage right = shot(run, "right.png");
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 260; ++x) ASSERT_EQ(right.at(x, y), ov.at(x + 60, y)) << x << "," << y;
    EXPECT_EQ(right.at(130, 11), CYAN);
    const e2e::PngImage down = shot(run, "down.png");
    EXPECT_EQ(countColour(down, MAGENTA), 0);
    EXPECT_EQ(countColour(down, YELLOW), 0);
    EXPECT_GT(countColour(down, WHITE), 500);
    EXPECT_TRUE(sameRegion(shot(run, "home.png"), ov, Region{0, 0, 319, 199}));

    // Escape gives back the normal screen, the pull-down drawn over it again.
    const e2e::PngImage before = shot(run, "before.png"), after = shot(run, "after.png");
    ASSERT_EQ(after.width, 640);
    ASSERT_EQ(after.height, 480);
    EXPECT_TRUE(sameOutsideMenuFive(before, after));
}

TEST(ColoursE2e, OnEgaThePickerIsAColumnAndTheOverviewKeepsTheMode) {
    // EGA: 8 x 10 text cells, squares 18 x 13 from (67, 10).
    auto egaClick = [](int x, int y) { return click(x, y); };
    auto egaSquare = [&](int c, int r) { return egaClick(67 + c * 18 + 9, 10 + r * 13 + 6); };
    auto egaItem = [&](int menu, int item) {
        return egaClick(e2e::MENU_COLUMN[static_cast<std::size_t>(menu)] * 8 + 4, item * 10 + 5);
    };
    auto egaMenu = [&](int menu) {
        return egaClick((e2e::MENU_COLUMN[static_cast<std::size_t>(menu)] - 1) * 8 + 4, 5);
    };
    std::string s = START + egaSquare(2, 2) + egaSquare(2, 20);
    s += egaMenu(5) + e2e::snap("before.png") + egaItem(5, 4) + e2e::snap("picker.png");
    s += egaClick(50, 20 + 20 * 1 + 10) + e2e::snap("overview.png");  // colour 1, blue
    s += egaClick(300, 200) + e2e::snap("after.png");
    const e2e::ZibRun run =
        e2e::runZib(s, {.prmText = "CRTTYPE=EGA\r\nVIEW PROJ 1 ROW= 1 \r\nVIEW PROJ 1 COL= 1 \r\n"});
    ASSERT_EQ(run.status, 0) << run.err;

    const e2e::PngImage picker = shot(run, "picker.png");
    ASSERT_EQ(picker.width, 640);
    ASSERT_EQ(picker.height, 350);
    const Rgb blue{0, 0, 170}, grey{170, 170, 170};
    EXPECT_EQ(picker.at(50, 50), blue);   // colour 1 at y 40..60
    EXPECT_EQ(picker.at(50, 30), BLACK);  // colour 0
    EXPECT_EQ(picker.at(50, 330), WHITE); // colour 15
    EXPECT_EQ(picker.at(70, 50), BLACK);  // one column only

    // 6 x 4 cells: the vertical line from (2, 2) to (2, 20) runs at x = 14 from
    // y = 9 to 81, in the highlight colour; grid lines every 40 rows of pixels.
    const e2e::PngImage ov = shot(run, "overview.png");
    ASSERT_EQ(ov.width, 640);
    ASSERT_EQ(ov.height, 350);
    EXPECT_EQ(ov.at(30, 30), blue);
    EXPECT_EQ(ov.at(14, 60), WHITE);
    EXPECT_EQ(ov.at(14, 85), blue);
    EXPECT_EQ(ov.at(30, 40), grey);
    EXPECT_EQ(ov.at(30, 50), blue);
    EXPECT_EQ(ov.at(600, 30), grey);

    // A click leaves; the screen comes back as it was.
    const e2e::PngImage after = shot(run, "after.png");
    ASSERT_EQ(after.height, 350);
    EXPECT_TRUE(sameOutsideMenuFive(shot(run, "before.png"), after));
}

// The printed report of a design 22 squares wide and 1 high, after its header.
const std::string REPORT_LINES =
    "Size: 22X1\r\n"
    " \r\n"
    "Count(/in)      Height(\")        Width(\")\r\n"
    "  11            0.09   0-1/8     2.00   2    \r\n"
    "  12            0.08   0-1/8     1.83   1-7/8\r\n"
    "  13            0.08   0-1/8     1.69   1-3/4\r\n"
    "  14            0.07   0-1/8     1.57   1-5/8\r\n"
    "  15            0.07   0-1/8     1.47   1-1/2\r\n"
    "  16            0.06   0-1/8     1.38   1-1/2\r\n"
    "  17            0.06   0-1/8     1.29   1-3/8\r\n"
    "  18            0.06   0-1/8     1.22   1-1/4\r\n"
    "  19            0.05   0-1/8     1.16   1-1/4\r\n"
    "  20            0.05   0-1/8     1.10   1-1/8\r\n"
    "  21            0.05   0-1/8     1.05   1-1/8\r\n"
    "  22            0.05   0-1/8     1.00   1    \r\n";

TEST(ColoursE2e, TheReportPrintedToAPortHasNoEscapesAndEndsWithAFormFeed) {
    const e2e::fs::path base = e2e::freshRunDirectory();
    const e2e::fs::path printer = base / "lpt1.out";
    std::string s = START + line(1, 10, 22, 10);
    s += e2e::openMenu(1) + e2e::chooseItem(1, 5) + "type tulip\nkey Enter\nwait 10\n" + CLOSE_MENU;
    s += e2e::openMenu(5) + e2e::chooseItem(5, 5) + "key y\nwait 10\n" + e2e::snap("done.png");
    const e2e::ZibRun run = e2e::runZib(s, {.env = {{"ZIB_LPT1", printer.string()}}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(e2e::readText(printer), "Design Area for Graph: TULIP\r\n" + REPORT_LINES + "\f");
}

TEST(ColoursE2e, TheLaserReportToADiskFileComesAfterTheWarning) {
    std::string s = START + line(1, 10, 22, 10);
    // Print to disk: REPORT.PRN in place of the port's name.
    s += e2e::openMenu(9) + e2e::chooseItem(9, 6) + "key y\nwait 10\n";
    s += "key Delete\nkey Delete\nkey Delete\nkey Delete\ntype REPORT.PRN\nkey Enter\nwait 10\n" + CLOSE_MENU;
    s += e2e::openMenu(5) + e2e::chooseItem(5, 5) + "key y\nwait 10\n" + e2e::snap("warning.png");
    s += "key Space\nwait 10\n" + e2e::snap("done.png");
    s += e2e::chooseItem(5, 5) + "key n\nwait 10\n" + e2e::snap("screen.png") + "key Space\nwait 10\n";
    const e2e::ZibRun run = e2e::runZib(s, {.prmText = "CRTTYPE=VGA\r\nPRINTER DRIVER= 3 \r\n"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string esc(1, '\x1b');
    EXPECT_EQ(e2e::readText(run.workDir / "REPORT.PRN"), esc + "&l0O" + esc + "(10U" + esc + "(s10H" + esc +
                                                             "(s12V" + "Design Area for Graph: \r\n" + REPORT_LINES +
                                                             esc + "&l0H");
    // The warning stood on the message row until a key was pressed.
    const Region messageRow{0, 19 * 14, 639, 20 * 14 - 1};
    EXPECT_FALSE(sameRegion(shot(run, "warning.png"), shot(run, "done.png"), messageRow));
    // The screen report: its own black screen with the rows of text.
    const e2e::PngImage screen = shot(run, "screen.png");
    EXPECT_GT(countColour(screen, Rgb{170, 170, 170}), 1000);
    EXPECT_EQ(screen.at(67, 300), BLACK);
}

}  // namespace
