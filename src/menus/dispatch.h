// The dispatch of menu items: the table that maps (menu, item) to its command, the
// command's argument and what the command does to the open pull-down.
#pragma once

#include <span>

#include "screen/command.h"
#include "screen/menu_drawing.h"
#include "state/program.h"

namespace zib {

// What a command does to the open pull-down.
enum class PullDownEffect {
    Stays,    // the pull-down stays on the screen while the command runs
    Closed,   // the screen under it is put back before the command runs
    Redrawn,  // the command takes the whole screen, which is redrawn after it
};

struct MenuEntry {
    int menu;
    int item;
    CommandFn command;
    int arg;               // passed to the command
    PullDownEffect effect;
    bool needsLinesMode;   // in symbols mode only a message is shown
};

// Every (menu, item) that does something; an item with no row does nothing.
std::span<const MenuEntry> dispatchTable();
const MenuEntry* findMenuEntry(int menu, int item);

// Runs the command of (currentMenu, currentItem) of the pull-down through
// runCommand; the pull-down is closed or redrawn as the row and the command say.
void dispatchMenuItem(Program& program, PullDown& pullDown);

}  // namespace zib
