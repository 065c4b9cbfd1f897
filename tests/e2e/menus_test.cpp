// The menu bar through the real program: every pull-down opened and cancelled, a
// held scroll arrow, the blackboard switch, the drawing-mode texts, and Exit.
#include <string>

#include "e2e/e2e_support.h"

namespace {

using e2e::chooseItem;
using e2e::click;
using e2e::MENU_COLUMN;
using e2e::openMenu;
using e2e::Region;
using e2e::sameRegion;
using e2e::shot;
using e2e::snap;

constexpr int DOWN_ARROW_X = 628;
const e2e::Rgb WHITE{255, 255, 255};  // menu background of blackboard 1
const e2e::Rgb BLACK{0, 0, 0};        // menu foreground
const std::string START = "wait 3000\n";

const Region WHOLE{0, 0, 639, 479};
const Region STATUS_ROW{0, 33 * 14, 639, 479};

// The cell background at the last text column of item `item` of a pull-down whose
// items are `width` wide: the menu background when highlighted, else the foreground.
e2e::Rgb itemBackground(const e2e::PngImage& img, int menu, int item, int width) {
    const int col = MENU_COLUMN[static_cast<std::size_t>(menu)] + width - 1;
    return img.at((col - 1) * 8 + 7, item * 14 + 13);
}

TEST(MenusE2e, EveryMenuOpensAndCancelsLeavingTheScreenAsItWas) {
    std::string script = START + snap("before.png");
    for (int k = 1; k <= 9; ++k) {
        const std::string n = std::to_string(k);
        script += openMenu(k) + snap("open" + n + ".png") + "key Escape\n" + snap("closed" + n + ".png");
    }
    const e2e::ZibRun run = e2e::runZib(script);
    ASSERT_EQ(run.status, 0) << run.err;
    const e2e::PngImage before = shot(run, "before.png");
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE("menu " + std::to_string(k));
        const e2e::PngImage open = shot(run, "open" + std::to_string(k) + ".png");
        EXPECT_FALSE(sameRegion(open, before, WHOLE));
        EXPECT_EQ(itemBackground(open, k, 1, 3), WHITE);  // item 1 highlighted
        EXPECT_TRUE(sameRegion(shot(run, "closed" + std::to_string(k) + ".png"), before, WHOLE));
    }
}

TEST(MenusE2e, AHeldDownArrowMovesTheViewThreeRowsInTwoAndAHalfSeconds) {
    std::string held = "move " + std::to_string(DOWN_ARROW_X) + " 7\npress left\n";
    for (int i = 0; i < 25; ++i) held += "wait 100\n";
    held += "release left\n" + snap("held.png");
    // The same view reached by three separate clicks.
    std::string clicks;
    for (int i = 0; i < 3; ++i) clicks += click(DOWN_ARROW_X, 7);
    const e2e::ZibRun a = e2e::runZib(START + snap("start.png") + held);
    const e2e::ZibRun b = e2e::runZib(START + clicks + snap("clicked.png"));
    const e2e::ZibRun c = e2e::runZib(START + clicks + click(DOWN_ARROW_X, 7) + snap("four.png"));
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    ASSERT_EQ(c.status, 0) << c.err;
    const e2e::PngImage heldShot = shot(a, "held.png");
    EXPECT_FALSE(sameRegion(heldShot, shot(a, "start.png"), STATUS_ROW));
    EXPECT_TRUE(sameRegion(heldShot, shot(b, "clicked.png"), WHOLE));
    EXPECT_FALSE(sameRegion(heldShot, shot(c, "four.png"), STATUS_ROW));
}

TEST(MenusE2e, SwitchingToTheOtherBlackboardAndBack) {
    const e2e::ZibRun run = e2e::runZib(START + snap("board1.png") + openMenu(1) + chooseItem(1, 4) + "key Escape\n" +
                                        snap("board2.png") + openMenu(1) + chooseItem(1, 4) + "key Escape\n" +
                                        snap("back.png"));
    ASSERT_EQ(run.status, 0) << run.err;
    const e2e::PngImage one = shot(run, "board1.png");
    EXPECT_FALSE(sameRegion(shot(run, "board2.png"), one, STATUS_ROW));  // the board number
    EXPECT_TRUE(sameRegion(shot(run, "back.png"), one, WHOLE));
}

TEST(MenusE2e, SymbolsModeRenamesTheStyleItems) {
    const Region menu2Item1{MENU_COLUMN[2] * 8 - 8, 14, (MENU_COLUMN[2] + 19) * 8 - 1, 27};
    const Region menu2Item5{MENU_COLUMN[2] * 8 - 8, 5 * 14, (MENU_COLUMN[2] + 19) * 8 - 1, 6 * 14 - 1};
    const e2e::ZibRun lines = e2e::runZib(START + openMenu(2) + snap("lines.png") + "key Escape\n");
    const e2e::ZibRun symbols = e2e::runZib(START + openMenu(8) + chooseItem(8, 6) + "key Escape\n" + openMenu(2) +
                                            snap("symbols.png") + "key Escape\n" + openMenu(8) + chooseItem(8, 6) +
                                            "key Escape\n" + openMenu(2) + snap("again.png"));
    ASSERT_EQ(lines.status, 0) << lines.err;
    ASSERT_EQ(symbols.status, 0) << symbols.err;
    const e2e::PngImage a = shot(lines, "lines.png"), b = shot(symbols, "symbols.png");
    EXPECT_FALSE(sameRegion(a, b, menu2Item1));
    EXPECT_TRUE(sameRegion(a, b, menu2Item5));
    // Back in lines mode the first text is back too.
    EXPECT_TRUE(sameRegion(a, shot(symbols, "again.png"), menu2Item1));
}

// After the display-mode command the pull-down's area is taken anew on the new
// display, so cancelling the menu leaves exactly the screen an EGA start shows.
TEST(MenusE2e, ChangingTheDisplayModeRetakesTheAreaUnderThePullDown) {
    const std::string views = "VIEW PROJ 1 ROW= 1 \r\nVIEW PROJ 1 COL= 1 \r\n";
    e2e::RunOptions vga, ega;
    vga.prmText = "CRTTYPE=VGA\r\n" + views;
    ega.prmText = "CRTTYPE=EGA\r\n" + views;
    // Menu 9, item 7, then EGA, the first entry of the list in its box (row 6).
    const e2e::ZibRun changed = e2e::runZib(START + openMenu(9) + chooseItem(9, 7) + click(31 * 8 + 4, 5 * 14 + 7) +
                                                snap("open.png") + "key Escape\n" + snap("closed.png"),
                                            vga);
    const e2e::ZibRun fresh = e2e::runZib(START + snap("start.png"), ega);
    ASSERT_EQ(changed.status, 0) << changed.err;
    ASSERT_EQ(fresh.status, 0) << fresh.err;
    const e2e::PngImage open = shot(changed, "open.png"), start = shot(fresh, "start.png");
    ASSERT_EQ(open.height, 350);
    EXPECT_FALSE(sameRegion(open, start, Region{0, 0, 639, 349}));
    EXPECT_TRUE(sameRegion(shot(changed, "closed.png"), start, Region{0, 0, 639, 349}));
}

TEST(MenusE2e, ExitAnsweredYesEndsTheProgram) {
    const e2e::ZibRun run = e2e::runZib(START + openMenu(1) + chooseItem(1, 10) + "key Y\nshot never.png\nwait 10\n");
    EXPECT_EQ(run.status, 4) << run.err;
    EXPECT_NE(run.err.find("script lines were left"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(run.shotsDir / "never.png"));
}

TEST(MenusE2e, ExitAnsweredNoLeavesItemNineHighlighted) {
    const e2e::ZibRun run = e2e::runZib(START + openMenu(1) + chooseItem(1, 10) + "key N\n" + snap("no.png"));
    ASSERT_EQ(run.status, 0) << run.err;
    const e2e::PngImage img = shot(run, "no.png");
    EXPECT_EQ(itemBackground(img, 1, 9, 20), WHITE);
    EXPECT_EQ(itemBackground(img, 1, 10, 20), BLACK);
    EXPECT_EQ(itemBackground(img, 1, 1, 20), BLACK);
}

}  // namespace
