// The drawing of special records that are not plain lines: the French knot and
// Picot glyphs, the stitch-pair ovals with their tie bars, the stitch loop with its
// tie mark, and symbols.  Everything is drawn with exclusive-or, so drawing a record
// a second time removes it.
#include "screen/figures.h"

#include "screen/display.h"
#include "model/grid_coords.h"
#include "screen/view.h"

namespace zib {

namespace {

// Where a glyph sits relative to the drawing position of its point.
PixelPos glyphOffset(DisplayKind display, int kind, int position) {
    const DisplayTraits& traits = displayTraits(display);
    if (kind == KIND_FRENCH_KNOT) return {traits.knotDx, traits.knotDy};
    const PicotOffsets& t = traits.picot;
    const int dx = position == 4 ? t.left : (position == 6 ? t.right : t.other);
    const int dy = position == 8 ? t.bottom : t.rest;
    return {dx, dy};
}

// Writes one character of the symbol font with exclusive-or at (x, y), in the
// given colours and alignment, clipped to the grid; the text font is current after.
void writeSymbolChar(Program& program, int x, int y, int code, int fg, int bg, int alignH, int alignV) {
    gx::Kit& kit = program.kit;
    selectFont(program, SYMBOL_FONT);
    kit.setTextColour(fg, bg);
    {
        gx::DrawStateGuard guard(kit);
        kit.setTextAlign(alignH, alignV);
        kit.setTextWriteOp(gx::WRITE_XOR);
        kit.setTextClipping(true);
        const gx::CursorHidden hidden(kit);
        kit.outChar(x, y, code);
    }
    selectFont(program, TEXT_FONT);
}

void lineBetween(Program& program, const GridPoint& a, const GridPoint& b) {
    const ViewOrigin v = viewOrigin(program);
    const PixelPos pa = pointToScreen(a, program.layout, v), pb = pointToScreen(b, program.layout, v);
    program.kit.line(pa.x, pa.y, pb.x, pb.y);
}

void drawPairFigure(Program& program, SpecialRecord r) {
    gx::Kit& kit = program.kit;
    const ScreenLayout& l = program.layout;
    const ViewOrigin v = viewOrigin(program);
    const int d = r.pairIndex;
    const bool vertical = r.from.col == r.to.col;
    if (vertical ? r.from.row > r.to.row : r.from.col > r.to.col) std::swap(r.from, r.to);
    const PixelPos a = pointToScreen(r.from, l, v), b = pointToScreen(r.to, l, v);
    if (vertical) {
        const int shift = displayTraits(l.display).pairEllipseShift;
        kit.ellipseArc(a.x - l.sqW / 2 - (d - 1) * l.sqW + 1 + shift, a.y,
                       a.x + l.sqW / 2 + (d - 1) * l.sqW - 1 + shift, b.y, 0, 360);
    } else {
        kit.ellipseArc(a.x, a.y - l.sqH / 2 - (d - 1) * l.sqH + 1, b.x, a.y + l.sqH / 2 + (d - 1) * l.sqH - 1, 0,
                       360);
    }
    for (const auto& bar : stitchPairTieBars(r, d)) lineBetween(program, bar[0], bar[1]);
}

void drawStitchFigure(Program& program, const SpecialRecord& r) {
    const ScreenLayout& l = program.layout;
    const ViewOrigin v = viewOrigin(program);
    drawLoop(program, r);
    // The tie mark comes in board-wide drawing positions; move it onto the screen.
    const TieMark t = tieMark(r, l.sqW, l.sqH);
    const int dx = l.gridLeft - v.c0 * l.sqW, dy = l.gridTop - v.r0 * l.sqH;
    program.kit.line(t.t1.x + dx, t.t1.y + dy, t.t2.x + dx, t.t2.y + dy);
}

}  // namespace

// The glyph is centred on its anchor horizontally and stands on it vertically: the
// kit's alignment value 2 (centre for the horizontal, baseline for the vertical).
void drawGlyph(Program& program, const SpecialRecord& record, int fg, int bg) {
    const PixelPos anchor = pointToScreen(record.from, program.layout, viewOrigin(program));
    const PixelPos o = glyphOffset(program.layout.display, record.kind, record.from.position);
    writeSymbolChar(program, anchor.x + o.x, anchor.y + o.y, 65 + record.style, fg, bg, gx::ALIGN_CENTRE,
                    gx::ALIGN_BASELINE);
}

void drawFigure(Program& program, const SpecialRecord& record) {
    gx::Kit& kit = program.kit;
    // Figures are drawn with a solid thin line whatever the record's style, so a
    // style taken from the Delete box (27, which has no line style) draws the same
    // figure as any other; the style only matters to the colour table and print.
    const std::uint16_t pattern = kit.linePattern();
    const int thickness = kit.lineThickness();
    kit.setLineStyle(0xFFFF, 1);
    // Always exclusive-or and clipped to the grid: a view redraw of a board without
    // lines reaches here with the grid's replace mode and no clipping, and a figure
    // drawn so would neither stay inside the grid nor come off again when erased.
    const int op = kit.writeOp();
    kit.setWriteOp(gx::WRITE_XOR);
    const bool clip = kit.setGraphicsClipping(true);
    {
        const gx::CursorHidden hidden(kit);
        if (record.kind == KIND_STITCH_PAIR) drawPairFigure(program, record);
        else if (record.kind == KIND_STITCH) drawStitchFigure(program, record);
    }
    kit.setGraphicsClipping(clip);
    kit.setWriteOp(op);
    kit.setLineStyle(pattern, thickness);
}

void drawSymbol(Program& program, const SpecialRecord& record, int fg, int bg) {
    const PixelPos anchor = symbolAnchor(record.at(), program.layout, viewOrigin(program));
    writeSymbolChar(program, anchor.x, anchor.y, 65 + record.symbol(), fg, bg, gx::ALIGN_LEFT, gx::ALIGN_TOP);
}

}  // namespace zib
