// Exit: the confirmation and the return to the start-up drive and directory.
#include "files/exit_commands.h"

#include <algorithm>
#include <vector>

#include "screen/dialogs.h"
#include "screen/display.h"

namespace zib {

namespace {

// "FLOWER" from a graph name padded with blanks, "untitled" for none.
std::string shownName(const std::string& graphName) {
    const auto first = graphName.find_first_not_of(' ');
    if (first == std::string::npos) return "untitled";
    return graphName.substr(first, graphName.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string unsavedBoardsNote(const Program& program) {
    std::vector<std::string> named;
    for (std::size_t k = 0; k < program.boards.size(); ++k) {
        const Blackboard& b = program.boards[k];
        if (b.changed) named.push_back(std::to_string(k + 1) + " (" + shownName(b.graphName) + ")");
    }
    if (named.empty()) return "";
    if (named.size() == 1) return "Blackboard " + named[0] + " has unsaved changes.";
    return "Blackboards " + named[0] + " and " + named[1] + " have unsaved changes.";
}

bool confirmExit(Program& program) {
    // The note stands on the message row while the question is asked; where that
    // row lies within the question's box (the short MCGA screen) it goes just
    // below the box.
    const std::string note = unsavedBoardsNote(program);
    SavedCells noteCells;
    if (!note.empty()) {
        int row = program.layout.visibleRows - 4;
        const int top = prompt_at::EXIT_QUESTION.row;
        if (row >= top && row <= top + 2) row = top + 3;
        const int len = static_cast<int>(note.size());
        const int cols = program.layout.textCols > 0 ? program.layout.textCols : 80;
        const int col = std::max(1, (cols - len) / 2);
        const gx::CursorHidden hidden(program.kit);
        noteCells = saveCells(program, row, col, row, col + len);
        const TextColours c = normalColours(program);
        writeTextAt(program, TEXT_FONT, c.fg, c.bg, row, col, note);
    }
    const Answer answer = askYesNo(program, prompt_at::EXIT_QUESTION, "Are you sure?");
    if (noteCells.valid) {
        const gx::CursorHidden hidden(program.kit);
        restoreCells(program, noteCells);
    }
    if (answer != Answer::Yes) return false;
    // Leave the drive and directory as they were when the program started.
    if (!program.settings.startDrive.empty()) program.dos.changeDrive(program.settings.startDrive);
    if (!program.settings.startPath.empty()) program.dos.changeDirectory(program.settings.startPath);
    return true;
}

DialogResult exitCommand(CommandContext& context, int) {
    if (!confirmExit(context.program)) {
        context.highlightItem(9);
        return DialogResult::Cancelled;
    }
    context.requestExit();
    return DialogResult::Done;
}

}  // namespace zib
