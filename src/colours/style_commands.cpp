// Replacing and deleting one line style or symbol type, chosen on the panel.
#include "colours/style_commands.h"

#include "colours/style_changes.h"
#include "editing/grid_tools.h"
#include "screen/dialogs.h"
#include "screen/display.h"
#include "screen/view.h"

namespace zib {

namespace {

// Waits for a click on one of the panel's style entries (0..26) and returns it;
// -1 when cancelled.  The Delete box is no style, so it is passed over like a
// click anywhere else.
int waitForStyleEntry(Program& program) {
    for (;;) {
        const int entry = chooseStyleFromPanel(program);
        // The one comparison lets through -1 as well as 0..26, so callers must test for a negative
        // result before using the entry.
        if (entry < DELETE_ENTRY) return entry;
    }
}

int replaceStyle(Program& program, int from, int to, const std::optional<SquareRect>& within) {
    Blackboard& board = program.board();
    // In symbols mode only symbols change; in other modes both lines and stitch records do. An
    // empty `within` means the whole board.
    return program.drawMode == DrawMode::Symbols ? changeSymbolType(board, from, to, within)
                                                  : changeLineStyle(board, from, to, within);
}

}  // namespace

DialogResult changeStyleCommand(CommandContext& context, int) {
    Program& program = context.program;
    const Answer answer = askYesNo(program, prompt_at::PRINT_QUESTION, "Limit change to a drawn rectangle?");
    if (answer == Answer::Cancelled)
        return DialogResult::Cancelled;
    std::optional<SquareRect> within;
    if (answer == Answer::Yes) {
        GridPoint first, second;
        // Leaving here is possible because no panel highlight has been switched yet.
        if (markRectangle(program, "", first, second) != DialogResult::Done) return DialogResult::Cancelled;
        // The corners may come in either order: columns 9 and 4 give the range 4 to 9.
        within = squareRectBetween(first, second);
    }

    // Highlights are switched by toggling, so each call needs its partner. From here on the loop
    // is left by break, never by return, so that the closing toggle and the clearing of the prompt
    // are reached.
    togglePanelHighlight(program, program.currentEntry);
    DialogResult result = DialogResult::Cancelled;
    for (;;) {
        showPrompt(program, "Click on the line style to change.");
        const int from = waitForStyleEntry(program);
        if (from < 0) break;
        togglePanelHighlight(program, from);
        showPrompt(program, "Click on the new line style.");
        // Starting equal to `from` gets the loop below going. A click on the same style is waited
        // out, while a cancel gives -1, which differs from `from` and ends the wait.
        int to = from;
        while (to == from) to = waitForStyleEntry(program);
        // Comes before the test for a cancel, so the mark on the old style goes in both cases.
        togglePanelHighlight(program, from);
        if (to < 0) break;
        // When no element matched, the view is not redrawn and the result stays as it was. The
        // loop then offers another pair, and a later cancel does not undo a Done.
        if (replaceStyle(program, from, to, within) > 0) {
            redrawView(program);
            result = DialogResult::Done;
        }
    }
    togglePanelHighlight(program, program.currentEntry);
    showPrompt(program, "");
    return result;
}

DialogResult deleteStyleCommand(CommandContext& context, int) {
    Program& program = context.program;
    Blackboard& board = program.board();
    togglePanelHighlight(program, program.currentEntry);
    const int style = waitForStyleEntry(program);
    int deleted = 0;
    // A cancel skips the deletion but still reaches the toggle that restores the highlight.
    if (style >= 0) {
        if (program.drawMode == DrawMode::Symbols) {
            deleted = deleteSymbolsOfType(board, style);
        } else {
            // A line style covers two separate lists, lines and stitch records. The counts field
            // is drawn after each, and `deleted` adds up both.
            deleted = deleteLinesOfStyle(board, style);
            drawCountsField(program);
            deleted += deleteStitchesOfStyle(board, style);
        }
        drawCountsField(program);
    }
    togglePanelHighlight(program, program.currentEntry);
    // Zero covers both a cancelled choice and a style that nothing on the board uses; neither
    // needs a redraw.
    if (deleted == 0) return DialogResult::Cancelled;
    redrawView(program);
    return DialogResult::Done;
}

}  // namespace zib
