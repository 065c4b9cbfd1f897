// Display type: tells the line style, stitch style or symbol type of every element
// near a click, moving the panel highlight to it while each message is shown.
#include "editing/grid_tools.h"

#include "editing/shared_tools.h"
#include "screen/dialogs.h"
#include "screen/display.h"
#include "screen/view.h"

namespace zib {

namespace {

// One report: the highlight moves to the element's panel entry while it is shown.
void report(Program& program, const std::string& text, int entry) {
    gx::Kit& kit = program.kit;
    const bool graphicsClip = kit.setGraphicsClipping(false);
    const bool textClip = kit.setTextClipping(false);
    const bool movesHighlight = entry >= 0 && entry <= DELETE_ENTRY;
    if (movesHighlight) {
        togglePanelHighlight(program, program.currentEntry);
        togglePanelHighlight(program, entry);
    }
    showMessage(program, text);
    if (movesHighlight) {
        togglePanelHighlight(program, entry);
        togglePanelHighlight(program, program.currentEntry);
    }
    kit.setGraphicsClipping(graphicsClip);
    kit.setTextClipping(textClip);
}

}  // namespace

DialogResult displayTypeCommand(CommandContext& context, int) {
    Program& program = context.program;
    const Blackboard& board = program.board();
    if (board.hasNoElements()) return DialogResult::Cancelled;
    showPrompt(program, "Click on the line or symbol to test");
    const ClickResult click = waitForClick(program);
    showPrompt(program, "");
    if (click.outcome == ClickOutcome::Cancelled || click.region != REGION_GRID) return DialogResult::Cancelled;
    const gx::Point at{click.x, click.y};

    for (int i = 0; i <= board.lastLine; ++i) {
        const LineRecord line = board.lines[static_cast<std::size_t>(i)];
        if (linePicked(program, line, at, 4))
            report(program, lineTypeText(line), line.style);
    }
    for (int i = board.lastSpecial; i >= 0; --i) {
        const SpecialRecord s = board.specials[static_cast<std::size_t>(i)];
        if (isStitchKind(s.kind) && stitchNear(program, s, at, 3)) {
            report(program, stitchTypeText(s), s.style);
        } else if (s.kind == KIND_SYMBOL) {
            const PixelPos a = symbolAnchor(s.at(), program.layout, viewOrigin(program));
            const long dx = a.x + 5 - at.x, dy = a.y + 7 - at.y;
            if (dx * dx + dy * dy <= 9)
                report(program, symbolTypeText(s), s.symbol());
        }
    }
    return DialogResult::Done;
}

}  // namespace zib
