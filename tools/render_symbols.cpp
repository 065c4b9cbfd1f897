// render_symbols: draws the glyphs of the symbol design source into a GEM bitmap
// font for the screen.
//
//   render_symbols DESIGN OUT.FON --cell WxH --box WxH --box-top N --ascent N
//                  [--descent N] [--name FACE] [--preview]
//
// Every code 0..255 is present; codes the design does not draw are blank and cell
// wide.  A glyph's box (the symbol box, or its span of it) is centred across the
// cell; down the cell it starts at --box-top, or, for glyphs marked "baseline", is
// centred on the --ascent row.  Glyphs marked "narrow" are only as wide as their
// box.  --preview prints every drawn glyph as text.
#include <cstdio>
#include <string>

#include "glyph_set.h"
#include "symbol_design.h"

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: render_symbols DESIGN OUT.FON --cell WxH --box WxH --box-top N --ascent N "
                 "[--descent N] [--name FACE] [--preview]\n");
    return 2;
}

bool parseSize(const std::string& s, int& w, int& h) {
    return std::sscanf(s.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string designPath = argv[1], output = argv[2];
    int cellW = 0, cellH = 0, boxW = 0, boxH = 0, boxTop = -1, ascent = -1, descent = 0;
    std::string name = "ZibSymbols";
    bool preview = false;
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
    for (const auto& d : designs) {
        const fonttools::DotGrid g = fonttools::renderSymbol(d, boxW, boxH);
        const int width = d.narrow ? g.width : cellW;
        const int left = (width - g.width) / 2;
        const int top = d.onBaseline ? ascent - g.height / 2 : boxTop + (boxH - g.height) / 2;
        if (top < 0 || top + g.height > cellH) {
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
