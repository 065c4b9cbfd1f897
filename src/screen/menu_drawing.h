// The drawing of the menu bar and its pull-downs, the pull-down's geometry and
// the screen saved under it, and the whole-screen redraw.  Running a pull-down
// (the menus level) and closing one from a command (the command context) both
// draw with these.
#pragma once

#include <array>
#include <string>

#include "model/grid_coords.h"
#include "platform/gx/kit.h"
#include "state/program.h"

namespace zib {

static_assert(MENU_COLUMNS.size() == MENU_COUNT + 1);

// An open pull-down: which menu it shows, the highlighted item, its geometry and the
// screen saved under it.
struct PullDown {
    int currentMenu = 1;
    int currentItem = 1;
    int itemCount = 0;
    int width = 0;         // length of item 1 (cut to the screen): every item is this wide
    gx::Rect area{};       // pixel rectangle of the saved text cells
    gx::SavedArea saved;   // what lies under the pull-down
    bool screenChanged = false;
    bool exitConfirmed = false;
    bool onScreen = false;  // the pull-down is drawn over the saved area
};

// The lengths of the nine titles, as the region map wants them.
std::array<int, 9> titleLengths(const Program& program);

// The region code under a pixel of the screen (regionAt with this program's titles).
int regionAtPoint(const Program& program, int x, int y);

// The number of items of a menu: the highest item number whose text is not empty.
int menuItemCount(const MenuTexts& texts, int menu);

// Draws the bar on the top text row: blanks, the four scroll arrows between bars,
// and the nine titles, each following the previous one directly.
void drawMenuBar(Program& program);

// Hides the cursor, draws the whole screen frame, the menu bar, the status row and
// the board contents, and shows the cursor again.
void redrawWholeScreen(Program& program);

// The item under a pixel of an open pull-down, or 0 for none.
int itemUnderPointer(const Program& program, const PullDown& pullDown, int x, int y);

// Computes the pull-down's geometry for the current display and saves the screen
// under it.
void savePullDownArea(Program& program, PullDown& pullDown);

// Draws the pull-down with the current item highlighted.
void drawPullDown(Program& program, const PullDown& pullDown);

// Draws one item of the pull-down, highlighted or not.
void drawPullDownItem(Program& program, const PullDown& pullDown, int item, bool highlighted);

// Puts back the screen under the pull-down and marks the screen as changed, so the
// pull-down is drawn again over the new screen after the command.
void closePullDown(Program& program, PullDown& pullDown);

}  // namespace zib
