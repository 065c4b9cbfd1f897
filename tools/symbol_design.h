// The symbol design source: each glyph drawn from a few shapes on a 100 x 100 design
// box, so that one design renders at any dot size (screen fonts, printer glyphs).
#pragma once

#include <string>
#include <vector>

namespace fonttools {

enum class ShapeKind { Line, Rect, Ellipse, Poly, Dot };

// One shape; points are design units, 0..100 from the box's left/top edge.
struct Shape {
    ShapeKind kind = ShapeKind::Line;
    bool filled = false;
    std::vector<int> coords;  // x1 y1 x2 y2 ...
};

struct SymbolDesign {
    int code = 0;
    std::string name;
    int span = 100;         // percent of the symbol box the glyph's own box takes
    bool onBaseline = false;  // centred on the baseline row instead of the symbol box
    bool narrow = false;      // advance is the glyph's own width, not the cell width
    std::vector<Shape> shapes;
};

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

// Parses the design text.  Lines: "glyph CODE NAME [span=N] [baseline] [narrow]"
// starts a glyph; then "[fill] rect|ellipse X1 Y1 X2 Y2", "[fill] poly X1 Y1 X2 Y2 X3 Y3 ...",
// "line X1 Y1 X2 Y2 [X3 Y3 ...]" (a polyline) and "dot X Y" add shapes.  "#" starts a
// comment.  Fails on an unknown word, a coordinate outside 0..100, a code outside
// 0..255, a code given twice or a glyph with no shape.
bool parseSymbolDesign(const std::string& text, std::vector<SymbolDesign>& out, std::string& error);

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
