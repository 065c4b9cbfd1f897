// Drawing hooks for the special records that are not plain lines: the glyphs of
// French knots and Picot stitches, the figures of stitches and stitch pairs, and
// symbols.  drawBoardContents dispatches to them; they draw with exclusive-or so
// that drawing a record twice removes it.
#pragma once

#include "model/model.h"
#include "state/program.h"

namespace zib {

// French knot or Picot stitch (kinds 4, 5): the glyph of the record's style byte in
// the symbol font at `from`, with text colours (fg, bg).
void drawGlyph(Program& program, const SpecialRecord& record, int fg, int bg);

// Stitch pair or stitch (kinds 1, 3): the figure between `from` and `to` in the
// current drawing colour, always with exclusive-or and clipped to the grid.
void drawFigure(Program& program, const SpecialRecord& record);

// Symbol (kind 6): the glyph of the symbol type at the intersection `at`, with text
// colours (fg, bg).
void drawSymbol(Program& program, const SpecialRecord& record, int fg, int bg);

}  // namespace zib
