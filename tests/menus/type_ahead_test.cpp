// Keys typed while the main loop runs (which reads none) must not reach a pull-down
// opened afterwards: a stale Escape would close it before the user could choose.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>

#include "model/model.h"
#include "core/main_loop.h"
#include "state/program.h"
#include "menus/menu_bar.h"
#include "platform/gx/keys.h"
#include "model/grid_coords.h"
#include "model/layout.h"
#include "support/test_host.h"

namespace {

// A scripted host with keys typed ahead: keys put in typeAhead reach the input
// queue at the next read as typed keys, ahead of the script's next line, and
// discarding type-ahead throws them away.
class TypeAheadHost : public zibtest::TestHost {
public:
    std::deque<int> typeAhead;
    void pump(gx::InputQueue& input) override {
        catchUp(input);
        zibtest::TestHost::pump(input);
    }
    void catchUp(gx::InputQueue& input) override {
        for (const int k : typeAhead) input.pushKey(k);
        typeAhead.clear();
    }
};

struct MenuProgram {
    TypeAheadHost host;
    zib::Program program{host, dos::Dos({{'C', ::testing::TempDir()}}, 'C')};
    MenuProgram() {
        zib::Program& p = program;
        p.settings.startDrive = p.settings.dataDrive = "C";
        p.settings.startPath = p.settings.dataPath = "C:\\";
        p.settings.displayType = zib::DisplayKind::VGA;
        const char* titles[] = {"File  ", "Styles ", "Graph ", "View  ", "Print  ",
                                "Clipboard  ", "Areas ", "Stitches ", "Settings"};
        for (int k = 1; k <= zib::MENU_COUNT; ++k) p.menus.title[static_cast<std::size_t>(k)] = titles[k - 1];
        const char* fileItems[] = {"Save Graph          ", "Load Graph          ", "List Graphs         ",
                                   "Switch Blackboard   ", "Rename Graph        ", "Recompute Size      "};
        for (int e = 1; e <= 6; ++e) p.menus.item[1][static_cast<std::size_t>(e)] = fileItems[e - 1];
        for (auto& b : p.boards) zib::allocateBoard(b);
        p.fonts[zib::TEXT_FONT] = gx::builtinFont8x8();
        p.fonts[zib::SYMBOL_FONT] = gx::builtinFont8x8();
        p.kit.selectDisplay(gx::DisplayType::Vga640x480x16);
        p.kit.setMode(true);
        p.layout = zib::computeLayout(zib::DisplayKind::VGA, 8, 14, p.kit.width(), p.kit.height(), p.kit.aspect(),
                                      false);
        p.currentFont = zib::TEXT_FONT;
        p.kit.selectFont(&p.fonts[zib::TEXT_FONT]);
        p.kit.initMouse();
        p.kit.showCursor();
    }
};

TEST(PullDownTypeAhead, KeysTypedBeforeTheMenuOpenedAreDiscarded) {
    struct Case {
        const char* name;
        std::deque<int> stale;
    };
    const Case cases[] = {
        {"no stale keys", {}},
        {"a stale Escape", {gx::KEY_ESCAPE}},
        {"text, Enter and Escape", {'a', 'b', gx::KEY_ENTER, gx::KEY_ESCAPE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuProgram m;
        m.host.typeAhead = c.stale;
        // The main loop saw the press on "File"; the release opens the pull-down.
        // Item 5 renames the graph; the right button then closes the menu.
        // Each press and release has a pointer line after it, so every reading
        // order sees it.
        const int itemY = 5 * 14 + 7;
        m.host.move(20, 5).release().move(20, 5);
        m.host.move(20, itemY).press().move(20, itemY).release().move(20, itemY);
        m.host.type("ROSE").key(gx::KEY_ENTER);
        m.host.move(300, 300).press(2).move(300, 300).release(2);
        const int fileTitle = zib::regionAt(20, 5, m.program.layout, {6, 7, 6, 6, 7, 11, 6, 9, 8});
        ASSERT_EQ(fileTitle, zib::REGION_MENU_BAR + 1);
        EXPECT_EQ(zib::openMenu(m.program, fileTitle), zib::MenuResult::Closed);
        EXPECT_EQ(m.program.board().graphName, "ROSE");
        EXPECT_TRUE(m.host.scriptDone());
    }
}

// Closing the window asks "Are you sure?" from the main loop; a "y" typed into the
// loop long before must not answer it.
TEST(PullDownTypeAhead, ClosingTheWindowIgnoresKeysTypedBefore) {
    MenuProgram m;
    m.host.typeAhead = {'y'};
    m.host.close().key('N');
    m.host.idleReadsAllowed = 1000;
    EXPECT_THROW(zib::runMainLoop(m.program), zibtest::ScriptExhausted);
    EXPECT_TRUE(m.host.scriptDone());
}

}  // namespace
