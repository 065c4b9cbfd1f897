// The grid-line deletion command: delete stretches of grid lines between two marked
// crossings, delete every grid line inside a marked rectangle, or undelete the runs
// through a marked crossing.
#include <algorithm>
#include <string>
#include <vector>

#include "editing/grid_runs.h"
#include "editing/shared_tools.h"
#include "editing/grid_tools.h"
#include "screen/dialogs.h"
#include "screen/display.h"
#include "screen/view.h"

namespace zib {

namespace {

// Lets the user pick one of three grid-line actions from a list box and carries it out on the
// current board. Rectangle deletion marks its corners once, while the other two actions share a
// loop that takes mouse clicks until a cancel or a limit on the special records ends it. Clicks
// become crossings relative to the view, and the view origin is added before the board is touched.
// After a change the counts field and the view are redrawn.
enum class Choice { DeleteLines = 1, DeleteRectangle = 2, UndeleteLines = 3 };

// The crossing nearest the click (view-relative, kept inside the view) and which of
// its grid lines is nearer.
struct MarkedCrossing {
    int col = 0, row = 0;
    bool horizontal = true;
};

// The upper bounds are inclusive because a view of n squares has n + 1 crossings. With gridLeft 20
// and sqW 10, a click at x = 47 is 2.7 squares in and gives column 3.
MarkedCrossing markedCrossing(const Program& program, gx::Point at) {
    const ScreenLayout& l = program.layout;
    MarkedCrossing m;
    m.col = std::clamp(roundDiv(at.x - l.gridLeft, l.sqW), 0, static_cast<int>(l.visibleCols));
    m.row = std::clamp(roundDiv(at.y - l.gridTop, l.sqH), 0, static_cast<int>(l.visibleRows));
    m.horizontal = nearestGridLine(at.x, at.y, l).horizontal;
    return m;
}

void redrawAfterChange(Program& program) {
    drawCountsField(program);
    redrawView(program);
}

// The list order must match the values of Choice, since the selection is cast to it. Zero stands
// for a cancelled box and matches no Choice.
int chooseAction(Program& program) {
    int selection = 1;
    const DialogResult status = chooseInBox(program, ListBox{5, 19, 9, 38}, selection, 1,
                                            {"Delete lines    ", "Delete rectangle", "Undelete lines  "});
    return status == DialogResult::Done ? selection : 0;
}

void deleteRectangleAction(Program& program) {
    GridPoint first, second;
    if (markRectangle(program, "", first, second) != DialogResult::Done) return;
    const RectangleDeletion r = deleteRectangle(program.board(), first, second);
    if (r.extentChanged) drawSizeField(program);
    if (r.full) showMessage(program, GRID_DELETE_FULL);
    // Runs stored before the records ran out stay deleted, so the redraw follows the message too.
    redrawAfterChange(program);
}

// Waits for a click on the grid; false when cancelled.
bool waitForGridClick(Program& program, gx::Point& at) {
    for (;;) {
        const ClickResult click = waitForClick(program);
        if (click.outcome == ClickOutcome::Cancelled) return false;
        if (click.region != REGION_GRID) continue;
        at = gx::Point{click.x, click.y};
        return true;
    }
}

// An undelete pass takes one click, a delete pass two.
void markRuns(Program& program, bool undelete) {
    Blackboard& board = program.board();
    if (!undelete && !board.canAddSpecial()) {
        showMessage(program, GRID_DELETE_FULL);
        return;
    }
    const char* prompt = undelete ? "Undelete:Mark deleted lines with the mouse. Esc to stop."
                                  : "Delete:Mark first line endpoint with the mouse. Esc to stop.";
    if (undelete && board.lastSpecial < 0) {
        showMessage(program, NO_DELETED_LINES);
        showPrompt(program, prompt);
        showPrompt(program, "");
        return;
    }
    for (;;) {
        showPrompt(program, prompt);
        gx::Point at;
        if (!waitForGridClick(program, at)) break;
        const MarkedCrossing first = markedCrossing(program, at);
        if (undelete) {
            if (undeleteAt(board, first.col + board.viewLeft, first.row + board.viewTop, first.horizontal) > 0)
                redrawAfterChange(program);
            // Full records end a pass of either kind; undelete ends on an empty board too.
            if (board.lastSpecial < 0 || !board.canAddSpecial()) break;
            continue;
        }
        if (first.col == 0 && first.row == 0) continue;
        showPrompt(program, "Delete:Mark second line endpoint with the mouse. Esc to stop.");
        bool cancelled = false;
        MarkedCrossing second;
        for (;;) {
            gx::Point at2;
            if (!waitForGridClick(program, at2)) {
                cancelled = true;
                break;
            }
            second = markedCrossing(program, at2);
            if (second.col == 0 && second.row == 0) continue;
            // A repeat of the first crossing would give a run of no length, so the wait goes on
            // and the first mark is kept.
            if (second.col == first.col && second.row == first.row) continue;
            break;
        }
        // Cancelling here drops only the first mark; cancelling at the first prompt ends the loop.
        if (cancelled) continue;
        // Only the first click's direction counts. From (2, 5) marked horizontal to (9, 8), the
        // run ends at (9, 5).
        const SpecialRecord run = runBetween(first.col + board.viewLeft, first.row + board.viewTop, first.horizontal,
                                             second.col + board.viewLeft, second.row + board.viewTop);
        const DeleteRunResult r = deleteRun(board, run);
        if (r.extentChanged) drawSizeField(program);
        redrawAfterChange(program);
        // With the check on entry, this ensures that each pass starts with room for one more
        // record.
        if (!board.canAddSpecial()) break;
    }
    showPrompt(program, "");
}

}  // namespace

DialogResult gridDeletionCommand(CommandContext& context, int) {
    Program& program = context.program;
    switch (static_cast<Choice>(chooseAction(program))) {
        case Choice::DeleteRectangle: deleteRectangleAction(program); return DialogResult::Done;
        case Choice::DeleteLines: markRuns(program, false); return DialogResult::Done;
        case Choice::UndeleteLines: markRuns(program, true); return DialogResult::Done;
    }
    // Reached only when the box was cancelled; a chosen action reports Done even if its marking
    // was cancelled.
    return DialogResult::Cancelled;
}

}  // namespace zib
