// The blackboard view: grid, deleted segments, lines and special records, the loop
// figure, the status row and scrolling.
#include "screen/view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/loop_shape.h"
#include "screen/display.h"
#include "screen/figures.h"
#include "screen/input.h"

namespace zib {

namespace {

constexpr char BAR = static_cast<char>(186);

std::string fit(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

bool isDeletedSegment(const SpecialRecord& s) { return s.kind == KIND_DELETED_GRID; }

// The window of squares (one square of margin, and one more on the far sides) in
// which an element may show: anything wholly outside it is skipped.
struct ViewWindow {
    int cLo, rLo, cHi, rHi;
    // True only when both ends lie beyond the same side. A line from left of the window to above
    // it gives false even if it misses the view; it is then drawn and the clipping removes it, so
    // nothing visible is ever skipped.
    bool bothOutside(const GridPoint& a, const GridPoint& b) const {
        return (a.col < cLo && b.col < cLo) || (a.row < rLo && b.row < rLo) || (a.col > cHi && b.col > cHi) ||
               (a.row > rHi && b.row > rHi);
    }
    bool inside(const GridPoint& p) const { return p.col >= cLo && p.col <= cHi && p.row >= rLo && p.row <= rHi; }
};

ViewWindow viewWindow(const Program& p) {
    const ViewOrigin v = viewOrigin(p);
    // With a first column of 10 and 20 visible columns, the window runs from column 9 to 31.
    return ViewWindow{v.c0 - 1, v.r0 - 1, v.c0 + p.layout.visibleCols + 1, v.r0 + p.layout.visibleRows + 1};
}

void writeStatusText(Program& p, int col, const std::string& text) {
    const ScreenColours& c = p.screenColours();
    writeTextAt(p, TEXT_FONT, c.menuFore, c.menuBack, p.layout.statusRow, col, text);
}

}  // namespace

ViewOrigin viewOrigin(const Program& program) {
    return ViewOrigin{program.board().viewTop, program.board().viewLeft};
}

// Turns a point counted from the view's corner into one on the board: with viewTop 5 and viewLeft
// 10, column 3, row 2 becomes column 13, row 7. The position within the square is unchanged.
GridPoint toBoard(const Program& program, GridPoint p) {
    p.col = static_cast<std::int16_t>(p.col + program.board().viewLeft);
    p.row = static_cast<std::int16_t>(p.row + program.board().viewTop);
    return p;
}

// Changes only the stored origin; the caller has to redraw, as scrollView does.
void setView(Program& program, int top, int left) {
    setViewOrigin(program.board(), top, left, program.layout.visibleRows, program.layout.visibleCols);
}

void setLineStyle(Program& program, int style) {
    // A style outside the table leaves the kit's current style in force. As drawLineRecord sets
    // the solid style again after each line, such a record drawn after another comes out solid.
    if (style < 0 || style >= LINE_STYLES) return;
    program.kit.setLineStyle(stylePattern(style), styleThickness(style));
}

int countDeletedSegments(const Program& program) {
    const Blackboard& b = program.board();
    int n = 0;
    // lastSpecial is the index of the last record, not a count, so a negative value means there
    // are none and the loop does not run.
    for (int i = 0; i <= b.lastSpecial; ++i)
        if (isDeletedSegment(b.specials[static_cast<std::size_t>(i)])) ++n;
    return n;
}

// Leaves the kit in replace mode with colour 7 and a solid thin line; only the clipping state is
// put back. A caller that needs its own drawing state must save it, as redrawView does with its
// guard.
void drawGrid(Program& program) {
    gx::Kit& kit = program.kit;
    const ScreenLayout& l = program.layout;
    const Blackboard& b = program.board();
    const ViewOrigin v = viewOrigin(program);
    const int L = l.gridLeft, T = l.gridTop, R = l.gridRight, B = l.gridBottom;

    const bool wasClipping = kit.setGraphicsClipping(true);
    kit.setBackground(0);
    kit.clearRect(L + 1, T, R, B);
    // Background 0 is meant for the clear alone, so the board's own menu background is set again
    // at once.
    kit.setBackground(b.screenColours.menuBack);

    kit.setWriteOp(gx::WRITE_REPLACE);
    kit.setColour(7);
    kit.setLineStyle(0xFFFF, 1);
    // A grid line with deleted runs is drawn in the pieces between them, which end
    // on their crossings: a crossing stays in grid colour while any of its four
    // grid segments is still there.  Each line runs over the squares the view
    // shows, the last of them perhaps in part.
    const bool anyDeleted = b.lastSpecial >= 0 && countDeletedSegments(program) > 0;
    // The end is one crossing past the visible squares, to reach a partly shown last one. With r0
    // = 4 and 10 visible rows the pieces lie between 4 and 15, and std::min below cuts them at the
    // grid's edge.
    const int rowsBelow = v.r0 + l.visibleRows + 1;
    const int colsRight = v.c0 + l.visibleCols + 1;
    auto rowY = [&](int row) { return (row - v.r0) * l.sqH + T; };
    auto colX = [&](int col) { return (col - v.c0) * l.sqW + L; };
    // The square sizes must be above zero, or these loops would never end.
    for (int x = L; x <= R; x += l.sqW) {
        if (!anyDeleted) {
            kit.line(x, T, x, B);
            continue;
        }
        // Exact, because x moves in whole squares from L; this is the inverse of colX.
        const int c = (x - L) / l.sqW + v.c0;
        for (const GridSpan& piece : gridPieces(v.r0, rowsBelow, verticalRuns(b.specials, b.lastSpecial, c)))
            if (rowY(piece.from) <= B) kit.line(x, rowY(piece.from), x, std::min(rowY(piece.to), B));
    }
    for (int y = T; y <= B; y += l.sqH) {
        if (!anyDeleted) {
            kit.line(L, y, R, y);
            continue;
        }
        const int r = (y - T) / l.sqH + v.r0;
        for (const GridSpan& piece : gridPieces(v.c0, colsRight, horizontalRuns(b.specials, b.lastSpecial, r)))
            if (colX(piece.from) <= R) kit.line(colX(piece.from), y, std::min(colX(piece.to), R), y);
    }
    if (!wasClipping) kit.setGraphicsClipping(false);
}

// Draws in the kit's current colour, which the caller sets first, and a second call with the same
// colour removes the line. The write mode stays exclusive-or afterwards.
void drawLineRecord(Program& program, const LineRecord& line) {
    gx::Kit& kit = program.kit;
    const bool wasClipping = kit.setGraphicsClipping(true);
    kit.setWriteOp(gx::WRITE_XOR);
    const ViewOrigin v = viewOrigin(program);
    const PixelPos a = pointToScreen(line.from, program.layout, v);
    const PixelPos b = pointToScreen(line.to, program.layout, v);
    setLineStyle(program, line.style);
    {
        const gx::CursorHidden hidden(kit);
        kit.line(a.x, a.y, b.x, b.y);
    }
    kit.setLineStyle(0xFFFF, 1);
    kit.setGraphicsClipping(wasClipping);
}

// Needs a freshly drawn grid beneath it: everything goes on with exclusive-or, so running it twice
// would wipe the lines and figures off again.
void drawBoardContents(Program& program) {
    gx::Kit& kit = program.kit;
    const Blackboard& b = program.board();
    const ViewWindow w = viewWindow(program);
    const int stitch = program.layout.stitchColour;

    // Set once for the lines and for drawFigure, which both use the current colour; the glyphs and
    // symbols get theirs as an argument.
    kit.setColour(stitch);
    for (int i = 0; i <= b.lastLine; ++i) {
        const LineRecord& line = b.lines[static_cast<std::size_t>(i)];
        if (w.bothOutside(line.from, line.to)) continue;
        drawLineRecord(program, line);
    }

    kit.setLineStyle(0xFFFF, 1);
    for (int i = 0; i <= b.lastSpecial; ++i) {
        const SpecialRecord& s = b.specials[static_cast<std::size_t>(i)];
        switch (s.kind) {
            case KIND_FRENCH_KNOT:
            case KIND_PICOT:
                if (!w.bothOutside(s.from, s.to)) drawGlyph(program, s, stitch, 0);
                break;
            case KIND_STITCH_PAIR:
            case KIND_STITCH:
                if (!w.bothOutside(s.from, s.to)) drawFigure(program, s);
                break;
            case KIND_SYMBOL:
                // A symbol has a single anchor point, so one test against the window is enough.
                if (w.inside(s.at())) drawSymbol(program, s, stitch, 0);
                break;
            default:
                // Deleted segments are drawn by drawGrid; other kinds draw nothing.
                break;
        }
    }
}

void redrawView(Program& program) {
    gx::DrawStateGuard guard(program.kit);
    const gx::CursorHidden hidden(program.kit);
    // The grid comes first because it clears the area. Of the status fields only the view position
    // is rewritten, as scrolling leaves the counts and the size alone.
    drawGrid(program);
    drawBoardContents(program);
    drawViewField(program);
}

// Sets neither colour nor write mode; drawFigure has exclusive-or in force when it gets here.
void drawLoop(Program& program, const SpecialRecord& record) {
    gx::Kit& kit = program.kit;
    const ScreenLayout& l = program.layout;
    const ViewOrigin v = viewOrigin(program);
    const PixelPos pa = pointToScreen(record.from, l, v);
    const PixelPos pb = pointToScreen(record.to, l, v);

    if (pa.x == pb.x) {
        // An upright loop is an ellipse one square wide, less a pixel on each side: at x = 100
        // with squares 16 wide it spans 93 to 107. The ends may come in either order.
        kit.ellipseArc(pa.x - l.sqW / 2 + 1, std::min(pa.y, pb.y), pa.x + l.sqW / 2 - 1, std::max(pa.y, pb.y), 0,
                       360);
        return;
    }

    // Every pixel is plotted once, so that exclusive-or drawing twice removes the loop.
    const std::vector<PixelPos> pixels = loopPixels(pa, pb, l.sqW, l.sqH);
    const int colour = kit.colour();
    const gx::CursorHidden hidden(kit);
    for (const PixelPos& p : pixels) kit.putPixel(p.x, p.y, colour);
}

std::string nameFieldText(const std::string& dataPath, const std::string& graphName) {
    // A path of up to three characters, such as a drive root, is taken to end in its backslash
    // already; a longer one gets one added.
    const std::string full = dataPath.size() <= 3 ? dataPath + graphName : dataPath + "\\" + graphName;
    // Keeps the end of an overlong path, so the graph name stays visible: of 40 characters the
    // first 7 are dropped.
    const std::string tail = full.size() > 33 ? full.substr(full.size() - 33) : full;
    return tail + std::string(40, ' ');
}

std::string countsFieldText(const Blackboard& board) {
    // The fixed width of 8 makes a shorter number wipe the digits of a longer one; 12 lines give
    // the bar, "l:12" and three blanks.
    return fit(std::string(1, BAR) + "l:" + std::to_string(board.lineCount()), 8) +
           fit(std::string(1, BAR) + "s:" + std::to_string(board.specialCount()), 8);
}

std::string viewFieldText(const Blackboard& board) {
    // Rows and columns are shown from 1, so viewTop 0 and viewLeft 9 read "v:1,10".
    return fit(std::string(1, BAR) + "v:" + std::to_string(board.viewTop + 1) + "," +
                   std::to_string(board.viewLeft + 1),
               10);
}

std::string sizeFieldText(const Blackboard& board) {
    return fit(std::string(1, BAR) + "sz:" + std::to_string(extentRows(board)) + "X" +
                   std::to_string(extentCols(board)),
               11);
}

void drawCountsField(Program& program) {
    writeStatusText(program, countsFieldColumn(program.layout.textCols), countsFieldText(program.board()));
}

void drawViewField(Program& program) {
    writeStatusText(program, viewFieldColumn(program.layout.textCols), viewFieldText(program.board()));
}

void drawSizeField(Program& program) {
    writeStatusText(program, sizeFieldColumn(program.layout.textCols), sizeFieldText(program.board()));
}

void drawStatusRow(Program& program) {
    const int cols = program.layout.textCols;
    writeStatusText(program, 1, std::string(static_cast<std::size_t>(std::max(cols, 0)), ' '));
    // Must precede the other fields: the name and its blanks can take 73 columns, which on an
    // 80-column screen reaches into theirs.
    writeStatusText(program, 1, nameFieldText(program.settings.dataPath, program.board().graphName));
    // The bar takes the last column but one, leaving one cell for the board number, shown from 1.
    writeStatusText(program, cols - 1, std::string(1, BAR) + std::to_string(program.activeBoard + 1));
    drawCountsField(program);
    drawViewField(program);
    drawSizeField(program);
}

// Works on a copy and draws nothing. The left button moves one square and the right one a whole
// view; with both down the left one wins. Other region codes return the origin unchanged.
ViewOrigin scrolledOrigin(ViewOrigin o, int buttons, int code, int visibleRows, int visibleCols) {
    const int colLimit = lastViewLeft(visibleCols);
    const int rowLimit = lastViewTop(visibleRows);
    if (buttons & LEFT_BUTTON) {
        switch (code) {
            case REGION_ARROW_LEFT: if (o.c0 > 0) --o.c0; break;
            case REGION_ARROW_RIGHT: if (o.c0 < colLimit) ++o.c0; break;
            case REGION_ARROW_UP: if (o.r0 > 0) --o.r0; break;
            case REGION_ARROW_DOWN: if (o.r0 < rowLimit) ++o.r0; break;
            default: break;
        }
    } else if (buttons & RIGHT_BUTTON) {
        switch (code) {
            case REGION_ARROW_LEFT: if (o.c0 > 0) o.c0 = std::max(0, o.c0 - visibleCols); break;
            // From column 80 with 20 visible and a limit of 90, the step stops at 90. The test
            // before it keeps an origin already past the limit from being pulled backwards by
            // std::min.
            case REGION_ARROW_RIGHT: if (o.c0 < colLimit) o.c0 = std::min(colLimit, o.c0 + visibleCols); break;
            case REGION_ARROW_UP: if (o.r0 > 0) o.r0 = std::max(0, o.r0 - visibleRows); break;
            case REGION_ARROW_DOWN: if (o.r0 < rowLimit) o.r0 = std::min(rowLimit, o.r0 + visibleRows); break;
            default: break;
        }
    }
    return o;
}

// Makes one step per call, so a held arrow goes on scrolling only if the caller calls again.
void scrollView(Program& program, int buttons, int regionCode) {
    const ViewOrigin o =
        scrolledOrigin(viewOrigin(program), buttons, regionCode, program.layout.visibleRows, program.layout.visibleCols);
    setView(program, o.r0, o.c0);
    redrawView(program);
    repeatWait(program);
}

// The longest a held arrow waits before the next step.
constexpr std::uint32_t REPEAT_WAIT_MS = 1000;

void repeatWait(Program& program) {
    gx::Kit& kit = program.kit;
    kit.startTimer(REPEAT_WAIT_MS);
    // Ends as soon as no button is down, so a short click costs no full wait, while a held one is
    // let through after REPEAT_WAIT_MS.
    while (kit.buttons() != 0) {
        if (kit.timerMillis() >= REPEAT_WAIT_MS) break;
    }
}

}  // namespace zib
