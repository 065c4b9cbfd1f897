// Mirror, rotate, transfer and erase: each asks what it needs, calls the rules and
// stores the result through the model's operations, then redraws.
#include "utilities/graph_commands.h"

#include <string>

#include "screen/dialogs.h"
#include "screen/view.h"
#include "utilities/erase_rectangle.h"
#include "utilities/graph_transfer.h"
#include "utilities/rotate.h"

namespace zib {

namespace {

// Carries out the commands that change or copy a graph as a whole. Mirror and rotate have their
// result worked out in a separate MovedGraph, which storeMoved writes over the board's records by
// index, so its lists must follow the board's own order. Rotate and erase measure the extent again
// before the status row is drawn, because the size shown there depends on it. Transfer fills the
// board that is not active and so redraws nothing.
void storeMoved(Blackboard& board, const MovedGraph& moved) {
    for (std::size_t i = 0; i < moved.lines.size(); ++i) replaceLine(board, static_cast<int>(i), moved.lines[i]);
    for (std::size_t i = 0; i < moved.specials.size(); ++i)
        replaceSpecial(board, static_cast<int>(i), moved.specials[i]);
}

// The view drawn afresh, and the status row (counts and size) when asked.
void redrawBoard(Program& program, bool statusRow) {
    redrawView(program);
    if (!statusRow) return;
    // redrawView hides the cursor only for its own drawing, so the status row needs a guard of its
    // own.
    const gx::CursorHidden hidden(program.kit);
    drawStatusRow(program);
}

}  // namespace

DialogResult mirrorCommand(CommandContext& context, int axis) {
    Program& program = context.program;
    Blackboard& board = program.board();
    MovedGraph moved;
    // Any argument other than MIRROR_LEFT_RIGHT mirrors top to bottom.
    const MirrorAxis a = axis == MIRROR_LEFT_RIGHT ? MirrorAxis::LeftRight : MirrorAxis::TopBottom;
    // When there is nothing to store, the command ends without touching the board or the view.
    if (!mirrorGraph(board, a, program.layout, moved)) return DialogResult::Done;
    storeMoved(board, moved);
    // The mirrored graph fills the same extent, so the size stays as shown.
    redrawBoard(program, false);
    return DialogResult::Done;
}

DialogResult rotateCommand(CommandContext& context, int) {
    Program& program = context.program;
    Blackboard& board = program.board();
    const ScreenLayout& l = program.layout;
    // Measured before the turn, so the size field is current even when the rotation is then
    // refused.
    recomputeExtent(board, l.sqW, l.sqH);
    drawSizeField(program);
    const RotateOutcome outcome = rotateGraph(board, board.areas.areas, l);
    switch (outcome.status) {
        // An empty result ends quietly as done, while the two refusals show a message and count as
        // cancelled. All three leave before anything is stored.
        case RotateStatus::Empty: return DialogResult::Done;
        case RotateStatus::TooTall: showMessage(program, TOO_TALL_TO_ROTATE); return DialogResult::Cancelled;
        case RotateStatus::TooWide: showMessage(program, TOO_WIDE_TO_ROTATE); return DialogResult::Cancelled;
        case RotateStatus::Turned: break;
    }
    storeMoved(board, outcome.moved);
    AreaList areas;
    areas.areas = outcome.moved.areas;
    if (!(areas == board.areas)) replaceAreas(board, areas);
    // A turn can swap width and height, so the extent must be measured again before the status row
    // shows the size.
    recomputeExtent(board, l.sqW, l.sqH);
    redrawBoard(program, true);
    return DialogResult::Done;
}

DialogResult transferGraphCommand(CommandContext& context, int) {
    Program& program = context.program;
    if (askYesNo(program, prompt_at::LOWER_LEFT, "Are you sure?") != Answer::Yes) return DialogResult::Cancelled;
    const Blackboard& active = program.board();
    Blackboard& other = program.otherBoard();
    // Checked before the transfer starts, so a refusal leaves the other board as it was.
    switch (checkTransferCapacity(active, other)) {
        case TransferCapacity::TooManyLines: showMessage(program, TOO_MANY_LINES_TO_TRANSFER); return DialogResult::Cancelled;
        case TransferCapacity::TooManySpecials:
            showMessage(program, TOO_MANY_SPECIALS_TO_TRANSFER);
            return DialogResult::Cancelled;
        case TransferCapacity::Fits: break;
    }
    transferGraph(active, other, program.layout);
    return DialogResult::Done;
}

DialogResult eraseRectangleCommand(CommandContext& context, int) {
    Program& program = context.program;
    Blackboard& board = program.board();
    GridPoint first, second;
    const DialogResult marked = markRectangle(program, "", first, second);
    if (marked == DialogResult::Done) {
        // Both lists are worked out before anything is removed, because their indices refer to the
        // board as it stands now. The corners are used only after a completed marking.
        const EraseList erased = elementsToErase(board, EraseRectangle{first, second}, program.layout);
        removeLines(board, erased.lines);
        removeSpecials(board, erased.specials);
    }
    // Cancelled or not, the extent is brought up to date and the view redrawn.
    recomputeExtent(board, program.layout.sqW, program.layout.sqH);
    redrawBoard(program, true);
    // The result of the marking is passed on, so a cancelled marking still reports as cancelled
    // after the redraw.
    return marked;
}

}  // namespace zib
