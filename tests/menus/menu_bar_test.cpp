// The menu bar and its pull-downs driven through the main loop with scripted
// clicks: opening and cancelling, choosing items, and the pull-down staying open.
#include <gtest/gtest.h>

#include "menus/dispatch.h"
#include "menus/menu_fixture.h"
#include "platform/gx/keys.h"
#include "screen/dialogs.h"
#include "screen/display.h"
#include "model/grid_coords.h"

namespace zibtest {
namespace {

using zib::MENU_COLUMNS;

class MenuBarTest : public MenuFixture {};

TEST_F(MenuBarTest, TitlesFillTheHitZonesOfTheRegionMap) {
    // Each title starts where the region map expects it and the next one follows.
    for (int k = 1; k <= 9; ++k) {
        const int col0 = MENU_COLUMNS[static_cast<std::size_t>(k)] - 1;  // 0-based
        const int len = static_cast<int>(prog().menus.title[static_cast<std::size_t>(k)].size());
        EXPECT_EQ(zib::regionAtPoint(prog(), col0 * 8 + 4, 5), 256 + k) << "title " << k;
        EXPECT_EQ(zib::regionAtPoint(prog(), (col0 + len - 2) * 8 + 4, 5), 256 + k) << "title " << k;
        if (k < 9) {
            EXPECT_EQ(MENU_COLUMNS[static_cast<std::size_t>(k)] + len, MENU_COLUMNS[static_cast<std::size_t>(k + 1)]);
        }
    }
    // Between the last title and the arrows: the bare menu bar.
    EXPECT_EQ(zib::regionAtPoint(prog(), 69 * 8 + 4, 5), zib::REGION_MENU_BAR);
    EXPECT_EQ(zib::regionAtPoint(prog(), 575, 5), zib::REGION_ARROW_LEFT);
    EXPECT_EQ(zib::regionAtPoint(prog(), 630, 5), zib::REGION_ARROW_DOWN);
}

TEST_F(MenuBarTest, ItemCountIsTheLastNonEmptyItem) {
    EXPECT_EQ(zib::menuItemCount(prog().menus, 1), 10);
    EXPECT_EQ(zib::menuItemCount(prog().menus, 3), 6);
    EXPECT_EQ(zib::menuItemCount(prog().menus, 6), 3);
    prog().menus.item[6][2].clear();  // a gap does not end the count
    EXPECT_EQ(zib::menuItemCount(prog().menus, 6), 3);
}

class EveryMenu : public MenuFixture, public ::testing::WithParamInterface<int> {};

TEST_P(EveryMenu, OpeningAndCancellingRestoresTheScreenExactly) {
    const int menu = GetParam();
    const auto before = pixels();
    openTitle(menu);
    host.move(itemX(menu), itemY(2)).move(itemX(menu), itemY(1));  // the highlight follows
    host.key(gx::KEY_ESCAPE);
    runUntilScriptEnds();
    EXPECT_EQ(pixels(), before);
}

TEST_P(EveryMenu, TheRightButtonCancelsToo) {
    const int menu = GetParam();
    const auto before = pixels();
    openTitle(menu);
    host.move(itemX(menu), itemY(1)).press(2).move(itemX(menu), itemY(1)).release(2);
    runUntilScriptEnds();
    EXPECT_EQ(pixels(), before);
}

INSTANTIATE_TEST_SUITE_P(Menus, EveryMenu, ::testing::Range(1, 10));

TEST_F(MenuBarTest, TheOpenPullDownCoversTheScreenUntilCancelled) {
    const auto before = pixels();
    openTitle(1);
    runUntilScriptEnds();
    EXPECT_NE(pixels(), before);
    // Item 1 is highlighted (normal colours: menu background), the others reverse.
    EXPECT_EQ(itemBackground(1, 1, 20), prog().screenColours().menuBack);
    EXPECT_EQ(itemBackground(1, 2, 20), prog().screenColours().menuFore);
}

TEST_F(MenuBarTest, TheHighlightFollowsThePointerOverTheItems) {
    struct Case {
        std::vector<int> path;  // items the pointer passes over, 0 for off the pull-down
        int highlighted;
    };
    const Case cases[] = {{{3}, 3}, {{2, 5, 4}, 4}, {{6, 0}, 6}, {{7, 0, 2}, 2}};
    for (const Case& c : cases) {
        host = TestHost();
        openTitle(1);
        // The pointer is still on the title when the pull-down appears.  Each read of
        // the mouse (pointer, then buttons) takes two lines: every place is given twice.
        host.move(titleX(1), titleY()).move(titleX(1), titleY());
        for (int e : c.path) {
            const int x = e == 0 ? 400 : itemX(1), y = e == 0 ? 300 : itemY(e);
            host.move(x, y).move(x, y);
        }
        runUntilScriptEnds();
        for (int e = 1; e <= 10; ++e) {
            const auto& colours = prog().screenColours();
            EXPECT_EQ(itemBackground(1, e, 20), e == c.highlighted ? colours.menuBack : colours.menuFore)
                << "item " << e << " after " << c.path.size() << " moves";
        }
        zib::redrawWholeScreen(prog());
    }
}

TEST_F(MenuBarTest, AReleaseOffThePressedTitleDoesNotOpenTheMenu) {
    const auto before = pixels();
    host.move(titleX(1), titleY()).press(1).move(titleX(1), titleY()).move(titleX(3), titleY()).release(1);
    runUntilScriptEnds();
    EXPECT_EQ(pixels(), before);
}

TEST_F(MenuBarTest, AChosenItemLeavesThePullDownOpenForTheNext) {
    openTitle(1);
    chooseItem(1, 5);  // rename
    host.type("ABC").key(gx::KEY_ENTER);
    chooseItem(1, 5);  // again, without opening the menu again
    host.type("XYZ").key(gx::KEY_ENTER);
    runUntilScriptEnds();
    EXPECT_EQ(prog().board().graphName, "XYZ");
    EXPECT_EQ(itemBackground(1, 5, 20), prog().screenColours().menuBack);  // still open, item 5 chosen
}

TEST_F(MenuBarTest, PressOnOneItemAndReleaseOnAnotherChoosesNothing) {
    openTitle(1);
    host.move(itemX(1), itemY(4)).press(1).move(itemX(1), itemY(4)).move(itemX(1), itemY(6)).release(1);
    host.key(gx::KEY_ESCAPE);
    runUntilScriptEnds();
    EXPECT_EQ(prog().activeBoard, 0);       // item 4 would switch the blackboard
    EXPECT_EQ(prog().board().extentTop, -1);
}

TEST_F(MenuBarTest, AClickBelowTheLastOfSixItemsCancels) {
    zib::appendLine(prog().board(), zib::LineRecord{{30, 30, 5}, {32, 30, 5}, 0});
    const auto before = pixels();
    openTitle(3);
    chooseItem(3, 7);  // the row below item 6
    runUntilScriptEnds();
    EXPECT_EQ(pixels(), before);
    EXPECT_EQ(prog().board().lastLine, 0);
}

TEST_F(MenuBarTest, ExitAnsweredNoLeavesItemNineHighlighted) {
    openTitle(1);
    chooseItem(1, 10);
    host.key('N');
    runUntilScriptEnds();
    EXPECT_EQ(itemBackground(1, 9, 20), prog().screenColours().menuBack);
    EXPECT_EQ(itemBackground(1, 10, 20), prog().screenColours().menuFore);
}

TEST_F(MenuBarTest, ExitAnsweredYesEndsTheMainLoop) {
    openTitle(1);
    chooseItem(1, 10);
    host.key('y');
    host.idleReadsAllowed = 200;
    EXPECT_NO_THROW(zib::runMainLoop(prog()));
    EXPECT_TRUE(host.scriptDone());
}

TEST_F(MenuBarTest, AfterSwitchingTheBlackboardCancellingShowsTheNewScreen) {
    prog().boards[1].screenColours = zib::ScreenColours{1, 14, 7};
    prog().boards[1].graphName = "OTHER";
    openTitle(1);
    chooseItem(1, 4);
    host.key(gx::KEY_ESCAPE);
    runUntilScriptEnds();
    EXPECT_EQ(prog().activeBoard, 1);
    const auto afterCancel = pixels();
    zib::redrawWholeScreen(prog());
    EXPECT_EQ(pixels(), afterCancel);
}

TEST_F(MenuBarTest, SwitchingBackAndForthRestoresTheFirstScreen) {
    const auto before = pixels();
    openTitle(1);
    chooseItem(1, 4);
    chooseItem(1, 4);
    host.key(gx::KEY_ESCAPE);
    runUntilScriptEnds();
    EXPECT_EQ(prog().activeBoard, 0);
    EXPECT_EQ(pixels(), before);
}

TEST_F(MenuBarTest, SwitchingToSymbolsRewritesTheItemTexts) {
    openTitle(8);
    chooseItem(8, 6);
    host.key(gx::KEY_ESCAPE);
    runUntilScriptEnds();
    EXPECT_EQ(prog().drawMode, zib::DrawMode::Symbols);
    EXPECT_EQ(prog().menus.item[2][1], "Change Symbol      ");
    EXPECT_EQ(prog().menus.item[2][2], "Delete Symbol      ");
    EXPECT_EQ(prog().menus.item[2][3], "Change Symbol Color");
    EXPECT_EQ(prog().menus.item[2][4], "Display Symbol Type");
    EXPECT_EQ(prog().menus.item[8][6], "Change to Lines     ");
    zib::applyDrawModeTexts(prog().menus, zib::DrawMode::Lines);
    EXPECT_EQ(prog().menus.item[2][1], "Change Line Style  ");
    EXPECT_EQ(prog().menus.item[8][6], "Change to Symbols   ");
}

// A right button that cancels a command's wait for a click is held for a while
// before it comes up; the pull-down the command was chosen from must stay open.
TEST_F(MenuBarTest, TheRightButtonThatCancelsACommandLeavesThePullDownOpen) {
    zib::appendLine(prog().board(), zib::LineRecord{{25, 25, 5}, {27, 25, 5}, 0});
    struct Case {
        int menu, item, width;  // commands that wait for a click on the grid
    };
    for (const Case c : {Case{2, 4, 19}, Case{3, 6, 18}}) {
        host = TestHost();
        openTitle(c.menu);
        chooseItem(c.menu, c.item);
        host.move(400, 300).press(2);
        for (int i = 0; i < 5; ++i) host.move(400, 300);
        host.release(2);
        runUntilScriptEnds();
        EXPECT_EQ(itemBackground(c.menu, c.item, c.width), prog().screenColours().menuBack)
            << "menu " << c.menu << " item " << c.item;
        zib::redrawWholeScreen(prog());
    }
}

TEST_F(MenuBarTest, EditLineInSymbolsModeOnlyExplains) {
    prog().drawMode = zib::DrawMode::Symbols;
    openTitle(3);
    chooseItem(3, 6);
    host.key(gx::KEY_ESCAPE);  // dismisses the message
    host.key(gx::KEY_ESCAPE);  // closes the menu
    const int beeps = host.beeps;
    runUntilScriptEnds();
    EXPECT_EQ(host.beeps, beeps + 1);
}

// The pixels of one 8 x 14 text cell (row and column 1-based).
std::vector<std::uint8_t> cellAt(const zib::Program& p, int row, int col) {
    std::vector<std::uint8_t> cell;
    for (int y = (row - 1) * 14; y < row * 14; ++y)
        for (int x = (col - 1) * 8; x < col * 8; ++x) cell.push_back(p.kit.screen().at(x, y));
    return cell;
}

TEST_F(MenuBarTest, TheBarHoldsTheArrowsBetweenBarsAndTheTitlesFromColumnTwo) {
    // Reference cells: the expected characters written where the grid would be.
    const zib::TextColours c = zib::normalColours(prog());
    const int codes[] = {179, 17, 179, 16, 179, 30, 179, 31, 179};
    for (int i = 0; i < 9; ++i) {
        zib::writeTextAt(prog(), zib::TEXT_FONT, c.fg, c.bg, 20, 40 + i, std::string(1, static_cast<char>(codes[i])));
    }
    zib::writeTextAt(prog(), zib::TEXT_FONT, c.fg, c.bg, 21, 40, " " + prog().menus.title[1]);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(cellAt(prog(), 1, 72 + i), cellAt(prog(), 20, 40 + i)) << "column " << 72 + i;
    for (int col = 1; col <= 7; ++col) EXPECT_EQ(cellAt(prog(), 1, col), cellAt(prog(), 21, 39 + col)) << "column " << col;
    // Between the last title and the arrows the bar is blank.
    for (int col = 68; col <= 71; ++col) EXPECT_EQ(cellAt(prog(), 1, col), cellAt(prog(), 21, 40)) << "column " << col;
}

// Menu texts a damaged ZIB.DAT can leave: none at all, texts far longer than a
// pull-down can show, a menu whose first item is empty, titles that run into the
// arrows.  Every pull-down must stay inside the screen and inside the area it
// saved, with its frame complete, and cancelling must give the screen back.
zib::MenuTexts damagedTexts(int kind) {
    zib::MenuTexts t;
    if (kind == 0) return t;  // nothing could be read
    t = standardMenuTexts();
    for (int m = 1; m <= 9; ++m) {
        auto& items = t.item[static_cast<std::size_t>(m)];
        if (kind == 1) {
            t.title[static_cast<std::size_t>(m)] = std::string(20, 'T');
            for (int e = 1; e <= 10; ++e) items[static_cast<std::size_t>(e)] = std::string(30, static_cast<char>('a' + e));
        } else {
            items[1].clear();
        }
    }
    return t;
}

class DamagedTexts : public MenuFixture, public ::testing::WithParamInterface<int> {};

TEST_P(DamagedTexts, EveryPullDownStaysOnTheScreenWithItsFrameComplete) {
    // Reference frame cells from an intact menu 9 (items 16 wide, 8 of them).
    zib::PullDown ref;
    ref.currentMenu = 9;
    zib::savePullDownArea(prog(), ref);
    zib::drawPullDown(prog(), ref);
    const auto bar = cellAt(prog(), 2, 76), corner = cellAt(prog(), 10, 76);
    prog().kit.restoreArea(ref.saved, ref.area.x1, ref.area.y1);

    prog().menus = damagedTexts(GetParam());
    zib::redrawWholeScreen(prog());
    const auto before = pixels();
    const int w = prog().kit.width(), h = prog().kit.height();
    for (int m = 1; m <= 9; ++m) {
        SCOPED_TRACE("menu " + std::to_string(m));
        zib::PullDown pd;
        pd.currentMenu = m;
        zib::savePullDownArea(prog(), pd);
        const int right = MENU_COLUMNS[static_cast<std::size_t>(m)] + pd.width;  // the right bar's column
        EXPECT_LE(right, 80);
        zib::drawPullDown(prog(), pd);
        // Nothing outside the saved area changed, and the arrows are left alone.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool inside = x >= pd.area.x1 && x <= pd.area.x2 && y >= pd.area.y1 && y <= pd.area.y2;
                if (!inside && prog().kit.screen().at(x, y) != before[static_cast<std::size_t>(y * w + x)]) {
                    ADD_FAILURE() << "pixel " << x << "," << y << " outside the saved area";
                    y = h;
                    break;
                }
            }
        for (int y = 0; y < 14; ++y)
            for (int x = 71 * 8; x < w; ++x)
                if (prog().kit.screen().at(x, y) != before[static_cast<std::size_t>(y * w + x)]) {
                    ADD_FAILURE() << "the title ran into the arrows at " << x << "," << y;
                    y = 14;
                    break;
                }
        for (int e = 1; e <= pd.itemCount; ++e) EXPECT_EQ(cellAt(prog(), e + 1, right), bar) << "item " << e;
        EXPECT_EQ(cellAt(prog(), pd.itemCount + 2, right), corner);
        prog().kit.restoreArea(pd.saved, pd.area.x1, pd.area.y1);
        EXPECT_EQ(pixels(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Menus, DamagedTexts, ::testing::Values(0, 1, 2));

TEST_F(MenuBarTest, AMenuWithoutItemsOpensAndAnyClickCancelsIt) {
    prog().menus = damagedTexts(0);
    prog().menus.title[3] = "Graph ";
    zib::redrawWholeScreen(prog());
    const auto before = pixels();
    openTitle(3);
    chooseItem(3, 1);
    runUntilScriptEnds();
    EXPECT_EQ(pixels(), before);
    EXPECT_EQ(prog().activeBoard, 0);
}

}  // namespace
}  // namespace zibtest
