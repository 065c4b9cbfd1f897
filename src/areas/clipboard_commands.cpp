// Cut, copy and paste: marking the rectangle, the ghost of the piece that follows
// the pointer, the release test and the redraws around the clipboard rules.
#include "areas/clipboard_commands.h"

#include "areas/clipboard.h"
#include "editing/shared_tools.h"
#include "model/text.h"
#include "platform/gx/keys.h"
#include "screen/dialogs.h"
#include "screen/figures.h"
#include "screen/input.h"
#include "screen/menu_drawing.h"
#include "screen/view.h"

namespace zib {

namespace {

bool holdsSegments(const Clipboard& clip) {
    for (int i = 0; i <= clip.lastEntry; ++i)
        if (clip.entry(i).entryKind == CLIP_SEGMENT) return true;
    return false;
}

}  // namespace

void drawClipboard(Program& program, GridPoint anchor, int colour) {
    gx::Kit& kit = program.kit;
    const Clipboard& clip = program.clipboard;
    const ScreenLayout& l = program.layout;
    const ViewOrigin v = viewOrigin(program);
    const int col = anchor.col + v.c0, row = anchor.row + v.r0;

    gx::DrawStateGuard guard(kit);
    kit.setGraphicsClipping(true);
    kit.setWriteOp(gx::WRITE_XOR);
    kit.setColour(colour);
    const gx::CursorHidden hidden(kit);
    for (int i = 0; i <= clip.lastEntry; ++i) {
        const ClipEntry& e = clip.entry(i);
        if (e.entryKind == CLIP_LINE) {
            const LineRecord line = clipLineAt(e, col, row);
            const PixelPos a = pointToScreen(line.from, l, v), b = pointToScreen(line.to, l, v);
            setLineStyle(program, line.style);
            kit.line(a.x, a.y, b.x, b.y);
            continue;
        }
        const SpecialRecord s = clipSpecialAt(e, col, row);
        kit.setLineStyle(0xFFFF, 1);
        switch (e.entryKind) {
            case CLIP_SYMBOL: drawSymbol(program, s, colour, 0); break;
            case CLIP_SEGMENT: {
                // A deleted run shows as a line along the grid line it takes away.
                const PixelPos a = squareTopLeft(s.from, l, v), b = squareTopLeft(s.to, l, v);
                kit.line(a.x, a.y, b.x, b.y);
                break;
            }
            default:
                if (s.kind == KIND_FRENCH_KNOT || s.kind == KIND_PICOT)
                    drawGlyph(program, s, colour, 0);
                else
                    drawFigure(program, s);
                break;
        }
    }
}

DialogResult copyToClipboardCommand(CommandContext& context, int arg) {
    Program& program = context.program;
    Blackboard& board = program.board();
    // An empty board leaves the clipboard as it is.
    if (board.hasNoElements()) return DialogResult::Cancelled;
    GridPoint first, second;
    if (markRectangle(program, "", first, second) != DialogResult::Done) return DialogResult::Cancelled;
    const auto action = static_cast<ClipAction>(arg);
    const CopyOutcome out = copyToClipboard(board, program.clipboard, Corners{first, second}, action, program.layout);
    for (const std::string& message : out.messages) showMessage(program, message);
    if (action == ClipAction::Cut) {
        const gx::CursorHidden hidden(program.kit);
        recomputeExtent(board, program.layout.sqW, program.layout.sqH);
        drawGrid(program);
        drawBoardContents(program);
        drawStatusRow(program);
    }
    return DialogResult::Done;
}

DialogResult pasteClipboardCommand(CommandContext& context, int) {
    Program& program = context.program;
    gx::Kit& kit = program.kit;
    Blackboard& board = program.board();
    const Clipboard& clip = program.clipboard;
    const ScreenLayout& l = program.layout;

    switch (checkPasteRoom(board, clip)) {
        case PasteRoom::TooManyLines: showMessage(program, PASTE_NO_ROOM_LINES); return DialogResult::Cancelled;
        case PasteRoom::TooManySpecials: showMessage(program, PASTE_NO_ROOM_SPECIALS); return DialogResult::Cancelled;
        case PasteRoom::Fits: break;
    }

    PlaceOutcome placed;
    bool done = false;
    {
        // The clipping states, write operation and colour come back as they were.
        gx::DrawStateGuard guard(kit);
        kit.setGraphicsClipping(true);
        kit.setTextClipping(true);
        kit.setWriteOp(gx::WRITE_XOR);
        kit.setColour(l.highlightColour);

        showPrompt(program, PASTE_ACTIVATE_PROMPT);
        const ClickResult click = waitForClick(program);
        if (click.outcome != ClickOutcome::Clicked || click.region != REGION_GRID) {
            showPrompt(program, "");
            return DialogResult::Cancelled;
        }
        showPrompt(program, PASTE_POSITION_PROMPT);
        GridPoint anchor = pixelToPoint(click.x, click.y, l).point;
        drawClipboard(program, anchor, l.highlightColour);

        for (;;) {
            const MouseRead mouse = readMouse(kit);
            const gx::Point at = mouse.at;
            const int buttons = mouse.buttons;
            const int key = kit.pollKey();
            const GridPoint square = pixelToPoint(at.x, at.y, l).point;
            if ((buttons & LEFT_BUTTON) && regionAtPoint(program, at.x, at.y) == REGION_GRID) {
                const gx::Point release = waitForButtonsUp(kit, at);
                if (!isClick(at, release, PASTE_RELEASE)) {
                    showMessage(program, PASTE_MOVED_TOO_FAR);
                    drawClipboard(program, anchor, l.highlightColour);
                    break;
                }
                drawClipboard(program, anchor, l.highlightColour);
                const GridPoint target = pixelToPoint(release.x, release.y, l).point;
                placed = placeClipboard(board, clip, target.col + board.viewLeft, target.row + board.viewTop, l);
                // A symbol that gave way is drawn once more to take it off the screen.
                for (const SpecialRecord& old : placed.replacedSymbols) drawSymbol(program, old, l.stitchColour, 0);
                drawClipboard(program, target, l.stitchColour);
                done = true;
                break;
            }
            // The right button cancels wherever it is pressed, as in every dialog.
            if ((buttons & RIGHT_BUTTON) || key == gx::KEY_ESCAPE) {
                if (buttons != 0) waitForButtonsUp(kit, at);
                drawClipboard(program, anchor, l.highlightColour);
                break;
            }
            if (square.col != anchor.col || square.row != anchor.row) {
                drawClipboard(program, anchor, l.highlightColour);
                anchor = square;
                drawClipboard(program, anchor, l.highlightColour);
            }
        }
    }
    kit.showCursor();
    drawStatusRow(program);
    showPrompt(program, "");
    if (!done) return DialogResult::Cancelled;

    recomputeExtent(board, l.sqW, l.sqH);
    drawSizeField(program);
    // Old elements that changed or gave way, deleted runs (the piece draws them as
    // lines; the grid shows them as gaps) and entries the board could not take all
    // leave the screen unlike the board: the view is drawn again.
    const bool dropped = placed.dropped.any();
    if (placed.changedFlag != 0 || dropped || placed.offBoard > 0 || holdsSegments(clip)) redrawView(program);
    if (placed.offBoard > 0)
        showMessage(program, "Elements that lay off the blackboard were dropped:" + numberText(placed.offBoard));
    if (dropped) showMessage(program, notStoredMessage(placed.dropped, "pasted"));
    return DialogResult::Done;
}

}  // namespace zib
