// The open pull-down through the real program when a command it started is
// cancelled with the right button held down for a while, as a hand does.
#include <string>

#include "e2e/e2e_support.h"

namespace {

using e2e::chooseItem;
using e2e::click;
using e2e::openMenu;
using e2e::shot;
using e2e::snap;

const std::string START = "wait 3000\n";

// A right button held over several reads of the mouse, on the grid.
std::string heldRightClick() {
    std::string s = "move 400 300\npress right\n";
    for (int i = 0; i < 6; ++i) s += "move 400 300\n";
    return s + "release right\n";
}

// "Display Line Style" and "Edit Line" wait for a click on a line; the right button
// cancels that wait, and the pull-down they were chosen from stays open: the Escape
// after it closes the pull-down (a closed one would leave the key unread and the
// script would stall), and the screen is the one before the menu was opened.
TEST(E2eCancelledCommand, ARightButtonThatCancelsACommandLeavesThePullDownOpen) {
    struct Case {
        int menu, item;
    };
    for (const Case c : {Case{2, 4}, Case{3, 6}}) {
        SCOPED_TRACE("menu " + std::to_string(c.menu) + " item " + std::to_string(c.item));
        const std::string line = click(200, 200) + click(300, 250);
        const e2e::ZibRun run = e2e::runZib(START + line + snap("before.png") + openMenu(c.menu) +
                                            chooseItem(c.menu, c.item) + heldRightClick() + snap("open.png") +
                                            "key Escape\n" + snap("closed.png"));
        ASSERT_EQ(run.status, 0) << run.err;
        const e2e::PngImage before = shot(run, "before.png");
        EXPECT_FALSE(e2e::sameRegion(shot(run, "open.png"), before, e2e::Region{0, 0, 639, 479}));
        EXPECT_TRUE(e2e::sameRegion(shot(run, "closed.png"), before, e2e::Region{0, 0, 639, 479}));
    }
}

}  // namespace
