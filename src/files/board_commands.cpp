// Switching, renaming, resizing and clearing a blackboard.
#include "files/board_commands.h"

#include "screen/dialogs.h"
#include "screen/view.h"

namespace zib {

// Commands on the active one of the two blackboards; each changes the program state, then asks for
// a full redraw or repaints just the field it touched. Those that ask the user something leave the
// board as it was unless the user confirms.
DialogResult switchBlackboardCommand(CommandContext& context, int) {
    Program& program = context.program;
    // The index is 0 or 1: 1 - 0 gives 1, and 1 - 1 gives 0.
    program.activeBoard = 1 - program.activeBoard;
    context.requestRedraw();
    return DialogResult::Done;
}

DialogResult renameGraphCommand(CommandContext& context, int) {
    Program& program = context.program;
    std::string name = program.board().graphName;
    const DialogResult status = inputField(program, prompt_at::BOARD_NAME, "Enter the new graph name:", name, "!!!!!!!!");
    if (status != DialogResult::Done) return DialogResult::Cancelled;
    // Confirming an empty field counts as done but keeps the old name.
    if (!name.empty()) {
        setGraphName(program.board(), name);
        drawStatusRow(program);
    }
    return DialogResult::Done;
}

DialogResult recomputeSizeCommand(CommandContext& context, int) {
    Program& program = context.program;
    recomputeExtent(program.board(), program.layout.sqW, program.layout.sqH);
    drawSizeField(program);
    return DialogResult::Done;
}

DialogResult clearBlackboardCommand(CommandContext& context, int) {
    Program& program = context.program;
    if (askYesNo(program, prompt_at::EXIT_QUESTION, "Are you sure?") != Answer::Yes) return DialogResult::Cancelled;
    // Any answer but Yes has already returned, with the menu left open.
    context.closeMenu();
    Blackboard& board = program.board();
    clearGraph(board);
    // The view start settings are 1-based; a value off the board is kept on it.
    const auto b = static_cast<std::size_t>(program.activeBoard);
    setView(program, program.settings.viewStartRow[b] - 1, program.settings.viewStartCol[b] - 1);
    context.requestRedraw();
    return DialogResult::Done;
}

}  // namespace zib
