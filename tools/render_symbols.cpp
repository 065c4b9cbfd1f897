// render_symbols: draws the glyphs of the symbol design source into a GEM bitmap
// font for the screen.
//
//   render_symbols DESIGN OUT.FON --cell WxH --box WxH --box-top N --ascent N
//                  [--descent N] [--name FACE] [--glyph-box CODE=WxH+X+Y ...] [--preview]
//
// Every code 0..255 is present; codes the design does not draw are blank and cell
// wide.  A glyph's box (the symbol box, or its span of it) is centred across the
// cell; down the cell it starts at --box-top, or, for glyphs marked "baseline", is
// centred on the --ascent row.  --glyph-box draws one glyph in a box of its own,
// W x H dots with its top left at cell column X, row Y, for a glyph the screen
// writes at a place the general rules do not suit.  Glyphs marked "narrow" are only
// as wide as their box.  --preview prints every drawn glyph as text.
#include <algorithm>
#include <cstdio>
#include <map>
#include <string>

#include "glyph_set.h"
#include "symbol_design.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: render_symbols DESIGN OUT.FON --cell WxH --box WxH --box-top N --ascent N "
                 "[--descent N] [--name FACE] [--glyph-box CODE=WxH+X+Y ...] [--preview]\n");
    return 2;
}

bool parseSize(const std::string& s, int& w, int& h) {
    return std::sscanf(s.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0;
}

// A glyph's own box in the cell: its size and the cell column and row of its top left.
struct GlyphBox {
    int width = 0, height = 0, left = 0, top = 0;
};

bool parseGlyphBox(const std::string& s, int& code, GlyphBox& b) {
    char end = 0;
    return std::sscanf(s.c_str(), "%d=%dx%d+%d+%d%c", &code, &b.width, &b.height, &b.left, &b.top, &end) == 5 &&
           code >= 0 && code <= 255 && b.width > 0 && b.height > 0 && b.left >= 0 && b.top >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string designPath = argv[1], output = argv[2];
    int cellW = 0, cellH = 0, boxW = 0, boxH = 0, boxTop = -1, ascent = -1, descent = 0;
    std::string name = "ZibSymbols";
    bool preview = false;
    std::map<int, GlyphBox> ownBoxes;
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--cell" && more) {
            if (!parseSize(argv[++i], cellW, cellH)) return usage();
        } else if (a == "--box" && more) {
            if (!parseSize(argv[++i], boxW, boxH)) return usage();
        } else if (a == "--box-top" && more) {
            boxTop = std::stoi(argv[++i]);
        } else if (a == "--ascent" && more) {
            ascent = std::stoi(argv[++i]);
        } else if (a == "--descent" && more) {
            descent = std::stoi(argv[++i]);
        } else if (a == "--name" && more) {
            name = argv[++i];
        } else if (a == "--glyph-box" && more) {
            int code = 0;
            GlyphBox b;
            if (!parseGlyphBox(argv[++i], code, b) || !ownBoxes.emplace(code, b).second) return usage();
        } else if (a == "--preview") {
            preview = true;
        } else {
            return usage();
        }
    }
    if (cellW == 0 || boxW == 0 || boxTop < 0 || ascent < 0) return usage();
    if (boxW > cellW || boxTop + boxH > cellH || ascent + descent > cellH) {
        std::fprintf(stderr, "render_symbols: the symbol box or the ascent does not fit the cell\n");
        return 1;
    }

    std::string text, error;
    std::vector<fonttools::SymbolDesign> designs;
    if (!fonttools::readText(designPath, text, error) || !fonttools::parseSymbolDesign(text, designs, error)) {
        std::fprintf(stderr, "render_symbols: %s: %s\n", designPath.c_str(), error.c_str());
        return 1;
    }

    fonttools::GlyphSet set;
    set.name = name;
    set.firstChar = 0;
    set.lastChar = 255;
    set.cellWidth = cellW;
    set.rows = cellH;
    set.ascent = ascent;
    set.descent = descent;
    set.glyphs.assign(256, fonttools::blankGlyph(cellW, cellH));
    for (const auto& [code, b] : ownBoxes) {
        const bool drawn = std::any_of(designs.begin(), designs.end(),
                                       [code = code](const fonttools::SymbolDesign& d) { return d.code == code; });
        if (!drawn) {
            std::fprintf(stderr, "render_symbols: --glyph-box for code %d, which the design does not draw\n", code);
            return 1;
        }
    }
    for (const auto& d : designs) {
        const auto own = ownBoxes.find(d.code);
        fonttools::DotGrid g;
        int left = 0, top = 0, width = 0;
        if (own != ownBoxes.end()) {
            // The glyph's shapes fill the given box, whatever its span.
            fonttools::SymbolDesign whole = d;
            whole.span = 100;
            g = fonttools::renderSymbol(whole, own->second.width, own->second.height);
            width = d.narrow ? g.width : cellW;
            left = d.narrow ? 0 : own->second.left;
            top = own->second.top;
        } else {
            g = fonttools::renderSymbol(d, boxW, boxH);
            width = d.narrow ? g.width : cellW;
            left = (width - g.width) / 2;
            top = d.onBaseline ? ascent - g.height / 2 : boxTop + (boxH - g.height) / 2;
        }
        if (top < 0 || top + g.height > cellH || left + g.width > width) {
            std::fprintf(stderr, "render_symbols: glyph %d does not fit the cell\n", d.code);
            return 1;
        }
        fonttools::Glyph& out = set.glyph(d.code);
        out = fonttools::blankGlyph(width, cellH);
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                if (g.at(x, y)) out.set(left + x, top + y, cellH);
        if (preview) {
            std::printf("%d %s\n", d.code, d.name.c_str());
            for (int y = 0; y < cellH; ++y) {
                std::string row = "  ";
                for (int x = 0; x < width; ++x) row += out.at(x, y) ? '#' : '.';
                std::printf("%s%s\n", row.c_str(), y == ascent ? "  <- baseline" : "");
            }
        }
    }

    const auto bytes = fonttools::encodeFon(set, error);
    if (bytes.empty() || !fonttools::writeBytes(output, bytes, error)) {
        std::fprintf(stderr, "render_symbols: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
