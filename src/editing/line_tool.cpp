// Drawing a line with the mouse: press on the start point, rubber band, click on the
// end point; the new line is reconciled with the board by the overlap resolver.
#include "editing/tools.h"

#include <utility>

#include "editing/tool_support.h"
#include "screen/dialogs.h"
#include "screen/view.h"

namespace zib {

namespace {

constexpr const char* NO_ROOM_FOR_SPLIT = "Too many lines in graph.";

bool sameSquare(const GridPoint& a, const GridPoint& b) { return a.col == b.col && a.row == b.row; }

}  // namespace

DialogResult drawLineTool(CommandContext& context, int) {
    Program& program = context.program;
    const gx::Point press = context.press;
    const gx::Point release = waitButtonsUp(program, press);
    if (apartMoreThan(press, release, 5)) return DialogResult::Cancelled;

    setLineStyle(program, RUBBER_BAND_STYLE);
    const PointAndPixel s = pixelToPoint(press.x, press.y, program.layout);
    const BandResult band = runRubberBand(program, s.pixel, s.point, s.pixel);
    const PointAndPixel r = pixelToPoint(band.release.x, band.release.y, program.layout);
    if (band.cancelled || apartMoreThan(gx::Point{r.pixel.x, r.pixel.y}, gx::Point{band.endPixel.x, band.endPixel.y}, 5))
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
        resolveOverlaps(board, RESOLVE_ASK, line, -1, program.layout.sqW, program.layout.sqH, dialogAsker(program));
    if (out.status == RESOLVE_ADD) {
        appendLine(board, line);
        if (out.changed == 1) redrawView(program);
        else drawStitchLine(program, line);
        drawCountsField(program);
    } else if (out.changed == 1) {
        // Old lines went although the new one was dropped: the screen must follow.
        redrawView(program);
        drawCountsField(program);
    }
    if (out.noRoom) showMessage(program, NO_ROOM_FOR_SPLIT);
    if (extentChanged) drawSizeField(program);
    return out.status == RESOLVE_ADD ? DialogResult::Done : DialogResult::Cancelled;
}

DialogResult editLineCommand(CommandContext& context, int) {
    Program& program = context.program;
    if (program.drawMode != DrawMode::Lines) return DialogResult::Cancelled;
    if (program.board().lastLine < 0) return DialogResult::Cancelled;
    const ScreenLayout& l = program.layout;
    for (;;) {
        showPrompt(program, "Click on the line to edit");
        const ClickResult click = waitForClick(program);
        showPrompt(program, "");
        if (click.cancelled != 0 || click.region != REGION_GRID) return DialogResult::Done;
        const gx::Point at{click.x, click.y};

        Blackboard& board = program.board();
        const int c0 = board.viewLeft, r0 = board.viewTop;
        auto onView = [&](const GridPoint& p) {
            return p.col >= c0 && p.col <= c0 + l.visibleCols && p.row >= r0 && p.row <= r0 + l.visibleRows;
        };
        int chosen = -1;
        for (int i = 0; i <= board.lastLine; ++i) {
            const LineRecord& line = board.lines[static_cast<std::size_t>(i)];
            if (linePicked(program, line, at, 4) && onView(line.from) && onView(line.to)) {
                chosen = i;
                break;
            }
        }
        if (chosen < 0) {
            showMessage(program, "No line found close to mouse click completely on the screen");
            continue;
        }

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
            continue;
        }
        if (apartMoreThan(gx::Point{r.pixel.x, r.pixel.y}, gx::Point{band.endPixel.x, band.endPixel.y}, 5)) {
            drawStitchLine(program, old);
            return DialogResult::Done;
        }
        const GridPoint end = toBoard(program, band.end);
        if (sameSquare(end, fixed)) {
            drawStitchLine(program, old);
            continue;
        }

        LineRecord edited{fixed, end, old.style};
        if (isUpperPoint(edited.to, edited.from, l.sqW, l.sqH)) std::swap(edited.from, edited.to);
        if (extendByLine(board, edited)) drawSizeField(program);

        const OverlapOutcome out =
            resolveOverlaps(board, RESOLVE_ASK, edited, chosen, l.sqW, l.sqH, dialogAsker(program));
        if (out.status == RESOLVE_ADD) {
            replaceLine(board, out.skipIndex, edited);
            if (out.changed == 1) redrawView(program);
            else drawStitchLine(program, edited);
            drawCountsField(program);
        } else if (out.changed == 1) {
            redrawView(program);
            drawCountsField(program);
        } else {
            drawStitchLine(program, old);
        }
        if (out.noRoom) showMessage(program, NO_ROOM_FOR_SPLIT);
    }
}

}  // namespace zib
