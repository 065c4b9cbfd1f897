// The symbol designs drawn on dot grids: one design renders at any dot size (screen
// fonts, printer glyphs).
#pragma once

#include <string>
#include <vector>

#include "symbols/symbol_design.h"

namespace fonttools {

// The designs come from the program's own parser (src/symbols), so the fonts and
// printer glyphs drawn here and the program's vector drawings read one source alike.
using zib::findSymbolDesign;
using zib::parseSymbolDesign;
using zib::Shape;
using zib::ShapeKind;
using zib::SymbolDesign;

// A rendered glyph box: width x height dots, row by row.
struct DotGrid {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> dots;
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height &&
               dots[static_cast<std::size_t>(y * width + x)] != 0;
    }
};

// Draws the glyph into its own box: the symbol box of boxWidth x boxHeight dots,
// scaled by the glyph's span.  Strokes are one dot wide.
DotGrid renderSymbol(const SymbolDesign& design, int boxWidth, int boxHeight);

// A pen for strokes: width x height dots.  Printer glyphs use wider pens than the
// screen's one dot, so that symbols read clearly on paper; fills keep their shape
// and the widened strokes stay inside the glyph's box.
struct Pen {
    int width = 1;
    int height = 1;
};
DotGrid renderSymbol(const SymbolDesign& design, int boxWidth, int boxHeight, Pen pen);

}  // namespace fonttools
