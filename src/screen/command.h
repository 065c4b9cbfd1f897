// The one shape of every command: a function of a command context and the
// integer argument of its dispatch-table row, run by runCommand under the error
// handler.  Menu rows and the main loop's grid tools alike go through runCommand,
// so whatever must happen around every command happens there.
#pragma once

#include <exception>
#include <string>

#include "platform/gx/host.h"
#include "screen/dialogs.h"
#include "state/program.h"

namespace zib {

struct PullDown;

// What a command is given besides its argument: the program, and the pull-down it
// was chosen from, which may be absent (a grid tool, or a command started from
// elsewhere than a menu).
struct CommandContext {
    explicit CommandContext(Program& p, PullDown* open = nullptr) : program(p), pullDown(open) {}

    Program& program;
    PullDown* pullDown = nullptr;
    // Where the press that started a grid tool was (screen pixels).
    gx::Point press{};
    bool redrawRequested = false;
    bool exitRequested = false;

    // Puts back the screen under the pull-down, so the command can use the grid;
    // the pull-down is drawn again over the new screen after the command.  Does
    // nothing when no pull-down is open or it is closed already.
    void closeMenu();
    // The whole screen is redrawn once the command has ended.
    void requestRedraw() { redrawRequested = true; }
    // The user confirmed Exit: the menu ends the run once the command has ended.
    void requestExit() { exitRequested = true; }
    // Moves the open pull-down's highlight to `item`; nothing without a pull-down.
    void highlightItem(int item);
};

using CommandFn = DialogResult (*)(CommandContext&, int arg);

// Runs a command under the error handler: a failure (a std::exception) becomes a
// message and the result is Cancelled.  Open files are closed by their owners as
// the failure unwinds.  Anything else (the end of a headless run) passes on.
// A command that changed a board's graph, failed or not, becomes one undo step on
// that board (model/history.h); one that undid or redid is none.  Then the rescue
// copies of the boards are brought up to date (state/rescue_copies.h).
// Afterwards the whole screen is redrawn when the command asked for it.
DialogResult runCommand(CommandContext& context, CommandFn command, int arg);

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

}  // namespace zib
