// Running a command: the undo steps it makes, the rescue copies it brings up to
// date, the error handler and the redraw a command asked for.
#include "screen/command.h"

#include <array>
#include <new>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "model/text.h"
#include "model/history.h"
#include "platform/dos/dos.h"
#include "screen/dialogs.h"
#include "screen/display.h"
#include "screen/menu_drawing.h"
#include "state/rescue_copies.h"

namespace zib {

void CommandContext::closeMenu() {
    if (pullDown != nullptr && pullDown->onScreen) closePullDown(program, *pullDown);
}

void CommandContext::highlightItem(int item) {
    if (pullDown != nullptr) pullDown->currentItem = item;
}

int failureCode(const std::exception& failure) {
    if (dynamic_cast<const std::bad_alloc*>(&failure)) return ERROR_OUT_OF_MEMORY;
    if (dynamic_cast<const std::length_error*>(&failure)) return ERROR_OUT_OF_STRING_SPACE;
    if (dynamic_cast<const std::out_of_range*>(&failure)) return ERROR_SUBSCRIPT;
    if (const auto* se = dynamic_cast<const std::system_error*>(&failure)) {
        const std::error_code& code = se->code();
        if (code.category() == std::generic_category() || code.category() == std::system_category())
            return dos::errorNumber(dos::errorFromErrno(code.value()));
        return code.value();
    }
    return ERROR_ILLEGAL_FUNCTION;
}

std::string failureMessage(int code) {
    if (code == ERROR_OUT_OF_MEMORY || code == ERROR_OUT_OF_STRING_SPACE)
        return "There is not enough memory available to run the command";
    return "The request could not be performed. Code=" + numberText(code);
}

DialogResult runCommand(CommandContext& context, CommandFn command, int arg) {
    Program& program = context.program;
    DialogResult result = DialogResult::Cancelled;
    // Every command that changes a board is one undo step on that board, whatever
    // it changed and however it ended: each board's graph is copied before the
    // command and the copy is kept when the board changed.
    std::array<PendingStep, 2> steps;
    for (std::size_t b = 0; b < steps.size(); ++b) steps[b] = beginStep(program.histories[b], program.boards[b]);
    try {
        result = command(context, arg);
    } catch (const std::exception& failure) {
        // Only failures of the program are caught: the end of a headless run
        // (host::ScriptFinished) is no std::exception and passes on to main.
        // Open files are closed by their owners as the failure unwinds, and the
        // mouse cursor is shown again by the guards that hid it; what the command
        // left of the drawing state must not clip the message.
        program.kit.setGraphicsClipping(false);
        program.kit.setTextClipping(false);
        program.kit.setWriteOp(gx::WRITE_REPLACE);
        showMessage(program, failureMessage(failureCode(failure)));
        result = DialogResult::Cancelled;
    }
    for (std::size_t b = 0; b < steps.size(); ++b) endStep(program.histories[b], program.boards[b], std::move(steps[b]));
    // Whatever ends the program from now on finds this command's work ready to keep.
    updateRescueCopies(program);
    if (context.redrawRequested) {
        context.redrawRequested = false;
        if (context.pullDown != nullptr) {
            context.pullDown->onScreen = false;
            context.pullDown->screenChanged = true;
        }
        redrawWholeScreen(program);
    }
    return result;
}

}  // namespace zib
