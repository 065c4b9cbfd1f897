// Running the menu bar's pull-downs: a pull-down is drawn over the screen with the
// area under it saved; it stays open while the user gives one command after
// another, and is drawn again over whatever the command left on the screen.
#include "menus/menu_bar.h"

#include <algorithm>

#include "menus/dispatch.h"
#include "platform/gx/keys.h"
#include "screen/dialogs.h"
#include "screen/input.h"

namespace zib {

namespace {

// Runs the pull-down until an item is chosen (true) or the menu is cancelled (false).
bool runPullDown(Program& program, PullDown& pd) {
    gx::Kit& kit = program.kit;
    drawPullDown(program, pd);
    // The highlight follows the pointer when it moves onto another item; an item the
    // pointer already rests on when the pull-down is drawn again does not take the
    // highlight away from the item a command chose (Exit answered "No" leaves item 9).
    MouseRead first = readMouse(kit);
    int hovered = itemUnderPointer(program, pd, first.at.x, first.at.y);
    MouseRead m = first;
    for (bool firstPass = true;; firstPass = false) {
        if (!firstPass) m = readMouse(kit);
        const int key = kit.pollKey();
        if (key == gx::KEY_ESCAPE || (m.buttons & RIGHT_BUTTON) != 0) {
            waitForButtonsUp(kit, m, ANY_BUTTON);
            return false;
        }
        const int item = itemUnderPointer(program, pd, m.at.x, m.at.y);
        if ((m.buttons & LEFT_BUTTON) == 0) {
            if (item != hovered) {
                hovered = item;
                if (item != 0 && item != pd.currentItem) {
                    drawPullDownItem(program, pd, pd.currentItem, false);
                    pd.currentItem = item;
                    drawPullDownItem(program, pd, pd.currentItem, true);
                }
            }
            continue;
        }
        const gx::Point up = waitForButtonsUp(kit, m, LEFT_BUTTON);
        const int released = itemUnderPointer(program, pd, up.x, up.y);
        hovered = released;
        if (released == 0) return false;
        if (released == item) {
            if (released != pd.currentItem) {
                drawPullDownItem(program, pd, pd.currentItem, false);
                pd.currentItem = released;
                drawPullDownItem(program, pd, pd.currentItem, true);
            }
            return true;
        }
    }
}

}  // namespace

MenuResult openMenu(Program& program, int regionCode) {
    gx::Kit& kit = program.kit;
    // The main loop saw the press on the title.
    const gx::Point up = waitForButtonsUp(kit, MouseRead{gx::Point{}, LEFT_BUTTON}, LEFT_BUTTON);
    if (regionAtPoint(program, up.x, up.y) != regionCode) return MenuResult::Closed;

    PullDown pd;
    pd.currentMenu = regionCode - REGION_MENU_BAR;
    if (pd.currentMenu < 1 || pd.currentMenu > MENU_COUNT) return MenuResult::Closed;
    // The main loop reads no keys, so whatever was typed while it ran is still
    // pending; a stale Escape among it would close the pull-down at once.
    discardKeys(program);
    savePullDownArea(program, pd);
    pd.currentItem = 1;
    for (;;) {
        pd.screenChanged = false;
        pd.onScreen = true;
        if (!runPullDown(program, pd)) {
            closePullDown(program, pd);
            return MenuResult::Closed;
        }
        dispatchMenuItem(program, pd);
        if (pd.exitConfirmed) return MenuResult::ExitConfirmed;
        // The command changed the screen (possibly the display mode): take the
        // area under the pull-down anew before drawing the pull-down over it.
        if (pd.screenChanged) savePullDownArea(program, pd);
        pd.currentItem = std::clamp(pd.currentItem, 1, std::max(pd.itemCount, 1));
    }
}

}  // namespace zib
