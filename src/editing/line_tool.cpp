// Drawing a line with the mouse: press on the start point, rubber band, click on the
// end point; the new line is reconciled with the board by the overlap resolver.
#include "editing/grid_tools.h"

#include <utility>

#include "editing/shared_tools.h"
#include "screen/dialogs.h"
#include "screen/view.h"

namespace zib {

namespace {

constexpr const char* NO_ROOM_FOR_SPLIT = "Too many lines in graph.";

bool sameSquare(const GridPoint& a, const GridPoint& b) { return a.col == b.col && a.row == b.row; }

// A line is picked for editing within this distance of the click.
constexpr int EDIT_PICK_DISTANCE = 4;

// Brings the board and the screen up to date after a resolution: the resolved
// line is stored (appended, or put in `slot`) when it is to be added; the view is
// redrawn when old lines changed, otherwise the new line alone is drawn.  False
// when neither the new line nor any old line changed.
bool finishResolution(Program& program, const OverlapOutcome& out, const LineRecord& line, int slot) {
    Blackboard& board = program.board();
    const bool added = out.status == ResolveStatus::Add;
    if (added) {
        if (slot < 0) appendLine(board, line);
        else replaceLine(board, slot, line);
    }
    if (!added && !out.changed) return false;
    // Old lines may have gone although the new one was dropped: the screen follows.
    if (out.changed) redrawView(program);
    else drawStitchLine(program, line);
    drawCountsField(program);
    return true;
}

// The first line near the click that lies wholly on the screen, or -1.
int lineToEdit(const Program& program, gx::Point at) {
    const Blackboard& board = program.board();
    const ScreenLayout& l = program.layout;
    const int c0 = board.viewLeft, r0 = board.viewTop;
    auto onView = [&](const GridPoint& p) {
        return p.col >= c0 && p.col <= c0 + l.visibleCols && p.row >= r0 && p.row <= r0 + l.visibleRows;
    };
    for (int i = 0; i <= board.lastLine; ++i) {
        const LineRecord& line = board.lines[static_cast<std::size_t>(i)];
        if (linePicked(program, line, at, EDIT_PICK_DISTANCE) && onView(line.from) && onView(line.to)) return i;
    }
    return -1;
}

enum class EditStep { Next, End };

// Moves the end of line `chosen` nearer the click with the rubber band and
// reconciles the moved line with the board.  A cancelled band, or one ending in
// the fixed end's square, puts the line back and lets the user pick another; a
// release away from the band's end ends the command.
EditStep editLine(Program& program, int chosen, gx::Point at) {
    Blackboard& board = program.board();
    const ScreenLayout& l = program.layout;
    const LineRecord old = board.lines[static_cast<std::size_t>(chosen)];
    drawStitchLine(program, old);
    const PointAndPixel snapped = pixelToPoint(at.x, at.y, l);
    const ViewOrigin v = viewOrigin(program);
    const PixelPos pf = pointToScreen(old.from, l, v), pt = pointToScreen(old.to, l, v);
    auto dist2 = [&](PixelPos p) {
        const long dx = p.x - snapped.pixel.x, dy = p.y - snapped.pixel.y;
        return dx * dx + dy * dy;
    };
    const bool moveFrom = dist2(pf) <= dist2(pt);
    const GridPoint fixed = moveFrom ? old.to : old.from;
    const PixelPos fixedPixel = moveFrom ? pt : pf;

    const BandResult band = runRubberBand(program, fixedPixel, snapped.point, snapped.pixel);
    const PointAndPixel r = pixelToPoint(band.release.x, band.release.y, l);
    if (band.cancelled) {
        drawStitchLine(program, old);
        return EditStep::Next;
    }
    if (!isClick(gx::Point{r.pixel.x, r.pixel.y}, gx::Point{band.endPixel.x, band.endPixel.y}, DIALOG_CLICK)) {
        drawStitchLine(program, old);
        return EditStep::End;
    }
    const GridPoint end = toBoard(program, band.end);
    if (sameSquare(end, fixed)) {
        drawStitchLine(program, old);
        return EditStep::Next;
    }

    LineRecord edited{fixed, end, old.style};
    if (isUpperPoint(edited.to, edited.from, l.sqW, l.sqH)) std::swap(edited.from, edited.to);
    if (extendByLine(board, edited)) drawSizeField(program);

    const OverlapOutcome out = resolveOverlaps(board, ResolveMode::Ask, edited, chosen, l.sqW, l.sqH, dialogAsker(program));
    if (!finishResolution(program, out, edited, out.skipIndex)) drawStitchLine(program, old);
    if (out.noRoom) showMessage(program, NO_ROOM_FOR_SPLIT);
    return EditStep::Next;
}

}  // namespace

DialogResult drawLineTool(CommandContext& context, int) {
    Program& program = context.program;
    const gx::Point press = context.press;
    if (!pressWasClick(context)) return DialogResult::Cancelled;

    setLineStyle(program, RUBBER_BAND_STYLE);
    const PointAndPixel s = pixelToPoint(press.x, press.y, program.layout);
    const BandResult band = runRubberBand(program, s.pixel, s.point, s.pixel);
    const PointAndPixel r = pixelToPoint(band.release.x, band.release.y, program.layout);
    if (band.cancelled || !isClick(gx::Point{r.pixel.x, r.pixel.y}, gx::Point{band.endPixel.x, band.endPixel.y}, DIALOG_CLICK))
        return DialogResult::Cancelled;
    if (sameSquare(band.end, s.point)) return DialogResult::Cancelled;

    // The upper point (the left one on a level line) becomes `from`.
    GridPoint from = s.point, to = band.end;
    PixelPos fromPixel = s.pixel, toPixel = band.endPixel;
    if (toPixel.y < fromPixel.y || (toPixel.y == fromPixel.y && toPixel.x < fromPixel.x)) {
        std::swap(from, to);
        std::swap(fromPixel, toPixel);
    }
    LineRecord line{toBoard(program, from), toBoard(program, to), static_cast<std::uint8_t>(program.currentEntry)};

    Blackboard& board = program.board();
    const bool extentChanged = extendByLine(board, line);
    const OverlapOutcome out =
        resolveOverlaps(board, ResolveMode::Ask, line, -1, program.layout.sqW, program.layout.sqH, dialogAsker(program));
    finishResolution(program, out, line, -1);
    if (out.noRoom) showMessage(program, NO_ROOM_FOR_SPLIT);
    if (extentChanged) drawSizeField(program);
    return out.status == ResolveStatus::Add ? DialogResult::Done : DialogResult::Cancelled;
}

DialogResult editLineCommand(CommandContext& context, int) {
    Program& program = context.program;
    if (program.drawMode != DrawMode::Lines) return DialogResult::Cancelled;
    if (program.board().lastLine < 0) return DialogResult::Cancelled;
    for (;;) {
        showPrompt(program, "Click on the line to edit");
        const ClickResult click = waitForClick(program);
        showPrompt(program, "");
        if (click.outcome == ClickOutcome::Cancelled || click.region != REGION_GRID) return DialogResult::Done;
        const gx::Point at{click.x, click.y};
        const int chosen = lineToEdit(program, at);
        if (chosen < 0) {
            showMessage(program, "No line found close to mouse click completely on the screen");
            continue;
        }
        if (editLine(program, chosen, at) == EditStep::End) return DialogResult::Done;
    }
}

}  // namespace zib
