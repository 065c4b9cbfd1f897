// The symbol design source: each glyph drawn from a few shapes on a 100 x 100 design
// box, so that one design serves every size it is drawn at (screen fonts, printer
// glyphs, exported charts).  This is the parser; what draws the shapes is the
// renderer's own.
#pragma once

#include <string>
#include <vector>

namespace zib {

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

// Parses the design text.  Lines: "glyph CODE NAME [span=N] [baseline] [narrow]"
// starts a glyph; then "[fill] rect|ellipse X1 Y1 X2 Y2", "[fill] poly X1 Y1 X2 Y2 X3 Y3 ...",
// "line X1 Y1 X2 Y2 [X3 Y3 ...]" (a polyline) and "dot X Y" add shapes.  "#" starts a
// comment.  Fails on an unknown word, a coordinate outside 0..100, a code outside
// 0..255, a code given twice or a glyph with no shape.
bool parseSymbolDesign(const std::string& text, std::vector<SymbolDesign>& out, std::string& error);

// The design of a character code, or null when the source does not draw it.
const SymbolDesign* findSymbolDesign(const std::vector<SymbolDesign>& designs, int code);

}  // namespace zib
