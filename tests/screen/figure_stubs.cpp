// Stand-ins for the figure hooks, used only while the real ones are not linked:
// each marks the record's drawing position with one exclusive-or pixel, so tests
// can see whether a record was drawn.
#include "state/program.h"
#include "screen/figures.h"
#include "model/grid_coords.h"
#include "screen/view.h"

namespace zib {

namespace {
void mark(Program& p, const GridPoint& g) {
    const bool clip = p.kit.setGraphicsClipping(true);
    const int op = p.kit.writeOp();
    p.kit.setWriteOp(gx::WRITE_XOR);
    const PixelPos s = pointToScreen(g, p.layout, viewOrigin(p));
    p.kit.putPixel(s.x, s.y, p.layout.stitchColour);
    p.kit.setWriteOp(op);
    p.kit.setGraphicsClipping(clip);
}
}  // namespace

__attribute__((weak)) void drawGlyph(Program& p, const SpecialRecord& r, int, int) { mark(p, r.from); }
__attribute__((weak)) void drawFigure(Program& p, const SpecialRecord& r) { mark(p, r.from); }
__attribute__((weak)) void drawSymbol(Program& p, const SpecialRecord& r, int, int) { mark(p, r.at()); }

}  // namespace zib

