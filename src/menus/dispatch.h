// The dispatch of menu items: the table that maps (menu, item) to its command and
// to what the command does to the open pull-down, and the one error handler every
// command runs under.
#pragma once

#include <exception>
#include <span>
#include <string>

#include "core/program.h"
#include "menus/menu_bar.h"

namespace zib {

// What a command does to the open pull-down.
enum class PullDownEffect {
    Stays,               // the pull-down stays on the screen while the command runs
    Closed,              // the screen under it is put back before the command runs
    Redrawn,             // the command ends by redrawing the whole screen
    RedrawnIfCompleted,  // the same, only when the command reports DIALOG_DONE
};

// A command returns DIALOG_DONE (3) when completed and DIALOG_CANCELLED (1) otherwise.
using MenuCommandFn = int (*)(Program&, PullDown&);

struct MenuEntry {
    int menu;
    int item;
    MenuCommandFn run;
    PullDownEffect effect;
    bool needsLinesMode;  // in symbols mode only a message is shown
};

// Every (menu, item) that does something; an item with no row does nothing.
std::span<const MenuEntry> dispatchTable();
const MenuEntry* findMenuEntry(int menu, int item);

// Runs the command of (currentMenu, currentItem) of the pull-down under the error
// handler; sets the pull-down's screen-changed flag as its table row says.
void dispatchMenuItem(Program& program, PullDown& pullDown);

// Error numbers the handler reports, as the run time of the original numbered them.
constexpr int ERROR_ILLEGAL_FUNCTION = 5;
constexpr int ERROR_OUT_OF_MEMORY = 7;
constexpr int ERROR_SUBSCRIPT = 9;
constexpr int ERROR_OUT_OF_STRING_SPACE = 14;

// The error number of a failure caught by the handler:
//   std::bad_alloc 7 (out of memory), std::length_error 14 (a string or array that
//   would grow past its limit: out of string space), std::out_of_range 9 (subscript
//   out of range), std::system_error the DOS error number of its host error code,
//   anything else 5 (illegal function call).
int failureCode(const std::exception& failure);

// The message shown for an error number.
std::string failureMessage(int code);

// Runs a command under the error handler: a failure (a std::exception) becomes a
// message and the command's result is DIALOG_CANCELLED.  Open files are closed by
// their owners as the failure unwinds.  Anything else (the end of a headless run)
// passes on.
int runGuarded(Program& program, PullDown& pullDown, MenuCommandFn command);

}  // namespace zib
