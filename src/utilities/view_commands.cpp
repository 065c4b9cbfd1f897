// The commands that move the view of the active blackboard: to the design, to a
// clicked square, and to a typed row and column.
#include "utilities/view_commands.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "files/settings_format.h"
#include "model/grid_coords.h"
#include "platform/gx/keys.h"
#include "screen/dialogs.h"
#include "screen/input.h"
#include "screen/menu_drawing.h"
#include "screen/view.h"

namespace zib {

namespace {

}  // namespace

void moveViewTo(CommandContext& context, int row, int col) {
    context.closeMenu();
    setView(context.program, row, col);
    redrawView(context.program);
}

// The extent is recomputed before it is read, as it may be behind the drawing. The size field is
// refreshed even when the command then cancels.
DialogResult viewToDesignCommand(CommandContext& context, int) {
    Program& program = context.program;
    Blackboard& board = program.board();
    recomputeExtent(board, program.layout.sqW, program.layout.sqH);
    drawSizeField(program);
    // A negative top or left marks a board without a design, which offers no square to move to.
    if (board.extentTop < 0 || board.extentLeft < 0) return DialogResult::Cancelled;
    moveViewTo(context, board.extentTop, board.extentLeft);
    return DialogResult::Done;
}

// Polls mouse and keyboard until one of them decides. The first press of either button ends the
// command, and only a left click on the grid moves the view.
DialogResult viewByClickCommand(CommandContext& context, int) {
    Program& program = context.program;
    gx::Kit& kit = program.kit;
    // An Escape typed earlier would otherwise cancel the command at once.
    discardKeys(program);
    showPrompt(program, "Click on a grid square to change view. Cancel with right button.");
    DialogResult result = DialogResult::Cancelled;
    for (;;) {
        const int b = kit.buttons();
        const gx::Point at = kit.pointer();
        // Escape cancels as the right button does, as in every other wait.
        if (kit.pollKey() == gx::KEY_ESCAPE) break;
        if (b & RIGHT_BUTTON) {
            // The release is awaited so that this press is not taken for a new one by the next
            // reader of the mouse.
            waitForButtonsUp(kit, at);
            break;
        }
        if (b & LEFT_BUTTON) {
            if (regionAtPoint(program, at.x, at.y) == REGION_GRID) {
                const gx::Point release = waitForButtonsUp(kit, at);
                // Press and release must lie close together; a drag ends the command without
                // moving the view.
                if (isClick(at, release, VIEW_CLICK)) {
                    const GridPoint square = toBoard(program, pixelToPoint(at.x, at.y, program.layout).point);
                    setView(program, square.row, square.col);
                    result = DialogResult::Done;
                }
            } else {
                waitForButtonsUp(kit, at);
            }
            break;
        }
    }
    // Every way out passes here, so the prompt is cleared after a cancel too.
    showPrompt(program, "");
    redrawView(program);
    return result;
}

DialogResult viewByRowColCommand(CommandContext& context, int) {
    Program& program = context.program;
    std::string typed;
    if (inputField(program, prompt_at::LOWER_LEFT, "Enter the row number:", typed, "999") != DialogResult::Done || typed.empty())
        return DialogResult::Cancelled;
    const int row = numberAfterKey(typed);
    if (row == 0) return DialogResult::Cancelled;
    // The string is also the field's starting text, so the row must not be left in it.
    typed.clear();
    if (inputField(program, prompt_at::LOWER_LEFT, "Enter the column number:", typed, "999") != DialogResult::Done || typed.empty())
        return DialogResult::Cancelled;
    const int col = numberAfterKey(typed);
    if (col == 0) return DialogResult::Cancelled;
    // Typed numbers count from 1 and the view origin from 0: row 1, column 1 becomes (0, 0).
    // Nothing moves until both numbers are in.
    setView(program, row - 1, col - 1);
    redrawView(program);
    return DialogResult::Done;
}

}  // namespace zib
