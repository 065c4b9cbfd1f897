// render_printer_glyphs: draws the printer glyph files from the symbol design
// source, the same designs the screen symbol fonts are drawn from.
//
//   render_printer_glyphs DESIGN ZIBFONT.DAT ZIBDFONT.DAT [--preview]
//
// ZIBFONT.DAT (laser, 300 dpi): 28 sets of 50 rows of 8 bytes (64 x 50 dots, bit 7
// of each byte leftmost).  ZIBDFONT.DAT (dot matrix): three regions of 28 sets, each
// row a 4-byte little-endian value whose bit 15 is the leftmost dot:
//   region 2 (24 pins)          at 0,    13 rows of 12 dots
//   region 3 (24 pins plotter)  at 1456, 11 rows of 12 dots
//   region 1 (9 pins)           at 2688,  7 rows of 14 dots
// Set n is symbol type n (design code 65 + n); set 15 is also the French knot and
// set 27 the Picot stitch (code 92).
//
// Where a glyph sits.  The printer drivers place a glyph at a fixed origin worked
// out from its crossing or point, so each target below names the glyph dot that
// lands on the point the glyph belongs to (its anchor), and every glyph is drawn
// centred on its anchor:
//   laser: a raster row's dot x lies 8 dots right of glyph column x of an origin
//     at x, so a symbol's crossing falls on glyph column 16, row 15, and a French
//     knot's square centre on column 16, row 14.  A Picot's origin moves 3 dots
//     from its point towards the side it sits on; column 16, row 14 is where its
//     loop belongs for all four sides, so the loop sits just inside the square,
//     against that side.
//   9 pins (both densities share region 1): symbols (6, 3), French knots (5, 3) at
//     normal density and (6, 3) at plotter density, Picots (6, 3).
//   24 pins: symbols (4, 6), French knots (4.5, 7), Picots (6, 5).
//   24 pins plotter: symbols (6, 6), French knots (5, 4), Picots (5, 4).
// (The code below says where a target places a glyph half a dot off its anchor.)
// Set 15 serves both a symbol and the French knot, so it is centred between
// their anchors.  Sizes are in dots.  On the laser a dot is 0.085 mm, so strokes
// are drawn with a three-dot pen (0.25 mm) to read clearly on paper.  A
// dot-matrix pin prints a dot of 0.2 to 0.3 mm, as wide as that pen already, and
// its glyphs are only 7 to 13 dots: a wider pen there fills them solid, so they
// keep one-dot strokes.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "glyph_set.h"
#include "symbol_design.h"

namespace {

using fonttools::DotGrid;
using fonttools::Pen;
using fonttools::SymbolDesign;

struct Anchor {
    double x = 0, y = 0;
};

struct Target {
    const char* name;
    int columns, rows;   // the glyph's dots
    int symbolW, symbolH;
    Anchor symbol, knot, picot;
    int picotW, picotH;
    Pen pen;
};

constexpr int SETS = 28;
constexpr int KNOT_SET = 15;
constexpr int PICOT_SET = 27;
constexpr int PICOT_CODE = 92;

const Target LASER{"laser", 64, 50, 25, 25, {16, 15}, {16, 14}, {16, 14}, 11, 11, {3, 3}};
// Dot-matrix regions in file order.
const Target NINE_PIN{"9 pins", 14, 7, 11, 7, {6, 3}, {5.5, 3}, {6, 3}, 7, 5, {1, 1}};
const Target TWENTY_FOUR{"24 pins", 12, 13, 9, 13, {4, 6}, {4.5, 7}, {6, 5}, 7, 9, {1, 1}};
// Its symbols are drawn half a dot above their crossing (row 5.5 for 6), which
// gives them the region's full 11 rows.
const Target TWENTY_FOUR_PLOTTER{"24 pins plotter", 12, 11, 11, 11, {6, 5.5}, {5, 4}, {5, 4}, 7, 7, {1, 1}};

const SymbolDesign* designFor(const std::vector<SymbolDesign>& designs, int code) {
    for (const SymbolDesign& d : designs)
        if (d.code == code) return &d;
    return nullptr;
}

// One set as rows of dots, `columns` wide: the design drawn in its box with its
// centre on the anchor.
std::vector<std::vector<bool>> drawSet(const Target& t, const SymbolDesign& design, int set, bool& fits) {
    const bool picot = set == PICOT_SET;
    const int w = picot ? t.picotW : t.symbolW, h = picot ? t.picotH : t.symbolH;
    Anchor a = picot ? t.picot : t.symbol;
    if (set == KNOT_SET) a = {(t.symbol.x + t.knot.x) / 2, (t.symbol.y + t.knot.y) / 2};
    SymbolDesign whole = design;
    whole.span = 100;  // the box given here is the glyph's own
    const DotGrid g = fonttools::renderSymbol(whole, w, h, t.pen);
    // A box half a dot off its anchor goes up or left.
    const int left = static_cast<int>(std::ceil(a.x - (w - 1) / 2.0 - 0.5));
    const int top = static_cast<int>(std::ceil(a.y - (h - 1) / 2.0 - 0.5));
    if (left < 0 || top < 0 || left + w > t.columns || top + h > t.rows) {
        std::fprintf(stderr, "render_printer_glyphs: %s set %d does not fit its %d x %d dots\n", t.name, set, t.columns,
                     t.rows);
        fits = false;
    }
    std::vector<std::vector<bool>> dots(static_cast<std::size_t>(t.rows), std::vector<bool>(static_cast<std::size_t>(t.columns)));
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            const int cx = left + x, cy = top + y;
            if (g.at(x, y) && cx >= 0 && cy >= 0 && cx < t.columns && cy < t.rows)
                dots[static_cast<std::size_t>(cy)][static_cast<std::size_t>(cx)] = true;
        }
    return dots;
}

void preview(const Target& t, int set, const std::vector<std::vector<bool>>& dots) {
    std::printf("%s set %d\n", t.name, set);
    for (const auto& row : dots) {
        std::string line = "  ";
        for (bool d : row) line += d ? '#' : '.';
        std::printf("%s\n", line.c_str());
    }
}

bool drawAll(const Target& t, const std::vector<SymbolDesign>& designs, bool show,
             std::vector<std::vector<std::vector<bool>>>& sets) {
    sets.clear();
    for (int set = 0; set < SETS; ++set) {
        const int code = set == PICOT_SET ? PICOT_CODE : 65 + set;
        const SymbolDesign* d = designFor(designs, code);
        if (d == nullptr) {
            std::fprintf(stderr, "render_printer_glyphs: the design has no glyph %d (set %d)\n", code, set);
            return false;
        }
        bool fits = true;
        sets.push_back(drawSet(t, *d, set, fits));
        if (!fits) return false;
        if (show) preview(t, set, sets.back());
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: render_printer_glyphs DESIGN ZIBFONT.DAT ZIBDFONT.DAT [--preview]\n");
        return 2;
    }
    const bool show = argc > 4 && std::string(argv[4]) == "--preview";
    std::string text, error;
    std::vector<SymbolDesign> designs;
    if (!fonttools::readText(argv[1], text, error) || !fonttools::parseSymbolDesign(text, designs, error)) {
        std::fprintf(stderr, "render_printer_glyphs: %s: %s\n", argv[1], error.c_str());
        return 1;
    }

    std::vector<std::vector<std::vector<bool>>> sets;
    std::vector<std::uint8_t> laser;
    if (!drawAll(LASER, designs, show, sets)) return 1;
    for (const auto& set : sets)
        for (const auto& row : set)
            for (int b = 0; b < 8; ++b) {
                std::uint8_t byte = 0;
                for (int bit = 0; bit < 8; ++bit)
                    if (row[static_cast<std::size_t>(b * 8 + bit)]) byte = static_cast<std::uint8_t>(byte | (0x80 >> bit));
                laser.push_back(byte);
            }

    std::vector<std::uint8_t> dot;
    for (const Target* t : {&TWENTY_FOUR, &TWENTY_FOUR_PLOTTER, &NINE_PIN}) {
        if (!drawAll(*t, designs, show, sets)) return 1;
        for (const auto& set : sets)
            for (const auto& row : set) {
                std::uint32_t value = 0;
                for (std::size_t c = 0; c < row.size(); ++c)
                    if (row[c]) value |= 0x8000u >> c;
                for (int i = 0; i < 4; ++i) dot.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
            }
    }
    if (laser.size() != 11200 || dot.size() != 3472) {
        std::fprintf(stderr, "render_printer_glyphs: wrong file sizes %zu and %zu\n", laser.size(), dot.size());
        return 1;
    }
    if (!fonttools::writeBytes(argv[2], laser, error) || !fonttools::writeBytes(argv[3], dot, error)) {
        std::fprintf(stderr, "render_printer_glyphs: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
