// The menu bar and its pull-downs driven through the main loop with scripted
// clicks: opening and cancelling, choosing items, and the pull-down staying open.
#include <gtest/gtest.h>

#include "menus/dispatch.h"
#include "menus/menu_fixture.h"
#include "platform/gx/keys.h"
#include "screen/grid_coords.h"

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

}  // namespace
}  // namespace zibtest
