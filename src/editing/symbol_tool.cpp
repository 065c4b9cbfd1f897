// Placing a symbol on a grid crossing, and the Delete box: removing the lines and
// special stitches near a click in lines mode, or the symbol on a crossing in
// symbols mode.  Symbols and deleted grid lines are never removed in lines mode.
#include "editing/grid_tools.h"

#include "editing/shared_tools.h"
#include "screen/figures.h"
#include "screen/view.h"

namespace zib {

namespace {

// Handles presses on the grid by placing a symbol, deleting what lies there, or passing the press
// on to the line tool. Placing and deleting act on the point of the press, and go ahead only if
// the release makes it a click. Symbols are matched by the interior crossing nearest to the press,
// lines and stitches by their distance in pixels. A deletion first draws the item again to erase
// it and then removes its record, so the drawing must match the one that put it on the screen.
GridPoint crossingAt(const Program& program, gx::Point press) {
    const PointAndPixel c = nearestInteriorCrossing(press.x, press.y, program.layout, 5);
    return toBoard(program, c.point);
}

void deleteInLinesMode(Program& program, gx::Point press) {
    Blackboard& board = program.board();
    // Runs from the last index down, so removing record i does not disturb the lower indexes still
    // to be visited. The loop does not stop at a hit: several lines near the click all go.
    for (int i = board.lastLine; i >= 0; --i) {
        const LineRecord line = board.lines[static_cast<std::size_t>(i)];
        if (!linePicked(program, line, press, 6)) continue;
        drawStitchLine(program, line);
        removeLine(board, i);
        drawCountsField(program);
    }
    gx::Kit& kit = program.kit;
    for (int i = board.lastSpecial; i >= 0; --i) {
        const SpecialRecord s = board.specials[static_cast<std::size_t>(i)];
        // The kind test leaves symbols alone in this mode. All stitches with an end within 4
        // pixels go, so pairs that share their end points are removed together.
        if (!isStitchKind(s.kind) || !stitchNear(program, s, press, 4)) continue;
        {
            gx::DrawStateGuard guard(kit);
            const gx::CursorHidden hidden(kit);
            kit.setWriteOp(gx::WRITE_XOR);
            kit.setColour(program.layout.stitchColour);
            kit.setGraphicsClipping(true);
            // Knots and Picot stitches were drawn as glyphs and the others as figures; erasing has
            // to take the same route.
            if (s.kind == KIND_FRENCH_KNOT || s.kind == KIND_PICOT)
                drawGlyph(program, s, program.layout.stitchColour, 0);
            else
                drawFigure(program, s);
            kit.setGraphicsClipping(false);
        }
        removeSpecial(board, i);
        drawCountsField(program);
    }
}

void deleteInSymbolsMode(Program& program, gx::Point press) {
    Blackboard& board = program.board();
    const GridPoint c = crossingAt(program, press);
    for (int i = board.lastSpecial; i >= 0; --i) {
        const SpecialRecord s = board.specials[static_cast<std::size_t>(i)];
        // Compares column and row, not the position within the square.
        if (s.kind != KIND_SYMBOL || s.at().col != c.col || s.at().row != c.row) continue;
        drawSymbol(program, s, program.layout.stitchColour, 0);
        removeSpecial(board, i);
        drawCountsField(program);
        // Stops after one, as placeSymbolTool refuses a second symbol on the same crossing.
        return;
    }
}

}  // namespace

DialogResult placeSymbolTool(CommandContext& context, int) {
    Program& program = context.program;
    const gx::Point press = context.press;
    if (!pressWasClick(context)) return DialogResult::Cancelled;
    Blackboard& board = program.board();
    const GridPoint c = crossingAt(program, press);
    // An index of 0 or more means that the crossing is taken, as 0 is a valid record.
    if (findSymbol(board, c.col, c.row) >= 0) {
        program.kit.beep();
        return DialogResult::Cancelled;
    }
    if (!board.canAddSpecial()) return DialogResult::Cancelled;  // the main loop refuses a full board first
    // currentEntry becomes the symbol number. gridPressTool sends DELETE_ENTRY to deleteTool
    // first, so it does not arrive here by that way.
    const SpecialRecord symbol = makeSymbol(c.col, c.row, program.currentEntry);
    drawSymbol(program, symbol, program.layout.stitchColour, 0);
    const bool extentChanged = extendBySpecial(board, symbol, program.layout.sqW, program.layout.sqH);
    appendSpecial(board, symbol);
    drawCountsField(program);
    // The flag was saved earlier so that the size field is redrawn after the symbol is stored.
    if (extentChanged) drawSizeField(program);
    return DialogResult::Done;
}

// Returns Done for any click, even when nothing was close enough to delete; a drag gives
// Cancelled.
DialogResult deleteTool(CommandContext& context, int) {
    Program& program = context.program;
    const gx::Point press = context.press;
    if (!pressWasClick(context)) return DialogResult::Cancelled;
    if (program.drawMode == DrawMode::Lines) deleteInLinesMode(program, press);
    else deleteInSymbolsMode(program, press);
    return DialogResult::Done;
}

DialogResult gridPressTool(CommandContext& context, int arg) {
    const Program& program = context.program;
    // Tested before the draw mode because the Delete entry applies in both modes, and deleteTool
    // looks at the mode itself.
    if (program.currentEntry == DELETE_ENTRY) return deleteTool(context, arg);
    if (program.drawMode == DrawMode::Lines) return drawLineTool(context, arg);
    return placeSymbolTool(context, arg);
}

}  // namespace zib
