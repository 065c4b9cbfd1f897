// A program on an in-memory VGA screen with scripted input, set up as start-up
// leaves it (frame, menu bar, status row), for the menu and main-loop tests.
#pragma once

#include "core/main_loop.h"
#include "menus/menu_bar.h"
#include "editing/draw_mode_commands.h"
#include "files/exit_commands.h"
#include "screen/menu_drawing.h"
#include "screen/display.h"
#include "screen/view.h"
#include "support/program_fixture.h"

namespace zibtest {

// The set-up of the menu tests: the standard menu texts, small element limits,
// views from row and column 19, and the whole screen drawn.
inline ProgramSetup menuSetup() {
    ProgramSetup s;
    s.menus = standardMenuTexts();
    s.lineLimit = 40;
    s.specialLimit = 30;
    s.viewOrigin = 19;
    s.configure = startOnDriveC;
    s.draw = [](zib::Program& p) { zib::redrawWholeScreen(p); };
    return s;
}

// Sets a program up as start-up leaves it, on a VGA screen with test fonts.
inline void prepareProgram(zib::Program& p) { setUpProgram(p, menuSetup()); }

class MenuFixture : public ProgramFixture<> {
protected:
    MenuFixture() : ProgramFixture("zib_menus", menuSetup()) {}

    // The menus read the key after a click on their own, so a click's release is
    // its last line.
    TestHost& clickAt(int x, int y) { return clickBeforeKeys(x, y); }

    // Pixel centre of title k's first character, and of item e of menu m.
    static int titleX(int k) { return (zib::MENU_COLUMNS[static_cast<std::size_t>(k)] - 1) * 8 + 4; }
    static int titleY() { return 7; }
    static int itemX(int m) { return zib::MENU_COLUMNS[static_cast<std::size_t>(m)] * 8 + 4; }
    static int itemY(int e) { return e * 14 + 7; }

    TestHost& openTitle(int k) { return clickAt(titleX(k), titleY()); }
    TestHost& chooseItem(int m, int e) { return clickAt(itemX(m), itemY(e)); }

    // The colour of the cell background at the last text column of item e of menu m.
    int itemBackground(int m, int e, int width) const {
        const int col = zib::MENU_COLUMNS[static_cast<std::size_t>(m)] + width - 1;  // 1-based
        return at((col - 1) * 8 + 7, e * 14 + 13);
    }

    // Runs the main loop until the script has been used up.
    void runUntilScriptEnds(int idleReads = 200) {
        host.idleReadsAllowed = idleReads;
        EXPECT_THROW(zib::runMainLoop(*program), ScriptExhausted);
    }
};

}  // namespace zibtest
