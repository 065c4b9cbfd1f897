// The undo and redo commands: a walk through the active board's history, then the
// view and the status row drawn for the state put back.
#include "editing/undo_commands.h"

#include "model/history.h"
#include "screen/view.h"

namespace zib {

namespace {

DialogResult walkHistory(CommandContext& context, bool (*walk)(BoardHistory&, Blackboard&)) {
    Program& program = context.program;
    if (!walk(program.history(), program.board())) {
        program.kit.beep();
        return DialogResult::Cancelled;
    }
    // The name, the counts and the size may all have changed with the graph.
    redrawView(program);
    drawStatusRow(program);
    return DialogResult::Done;
}

}  // namespace

DialogResult undoCommand(CommandContext& context, int) { return walkHistory(context, undoStep); }

DialogResult redoCommand(CommandContext& context, int) { return walkHistory(context, redoStep); }

}  // namespace zib
