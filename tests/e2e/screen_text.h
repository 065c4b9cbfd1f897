// Reading text back from a VGA screenshot: each 8 x 14 text cell is matched with
// the glyphs of the text font's source (data/text8x14.bdf), so a test can check
// the words a person sees.
#pragma once

#include <string>

#include "bdf_reader.h"
#include "e2e/e2e_support.h"

namespace e2e {

// The VGA text font as the build makes it, read from its source.
inline const fonttools::GlyphSet& vgaTextFont() {
    static const fonttools::GlyphSet font = [] {
        fonttools::GlyphSet set;
        std::string error;
        const bool ok = fonttools::readBdf(readText(fs::path(ZIB_DATA_DIR) / "text8x14.bdf"), set, error);
        EXPECT_TRUE(ok) << error;
        return set;
    }();
    return font;
}

// The character in text cell (row, col), both from 1, of a VGA screenshot: the
// printable character whose dots are all one colour with every other dot of the
// cell another (a cell of one colour is a blank), or '?' when none is.
inline char cellChar(const PngImage& img, int row, int col) {
    const fonttools::GlyphSet& font = vgaTextFont();
    const int x0 = (col - 1) * 8, y0 = (row - 1) * 14;
    if (x0 + 8 > img.width || y0 + 14 > img.height) return '?';
    const Rgb first = img.at(x0, y0);
    bool plain = true;
    for (int y = 0; y < 14 && plain; ++y)
        for (int x = 0; x < 8 && plain; ++x) plain = img.at(x0 + x, y0 + y) == first;
    if (plain) return ' ';
    for (int code = 33; code < 127; ++code) {
        const fonttools::Glyph& g = font.glyphs[static_cast<std::size_t>(code - font.firstChar)];
        bool haveInk = false, havePaper = false, match = true;
        Rgb ink{}, paper{};
        for (int y = 0; y < 14 && match; ++y)
            for (int x = 0; x < 8 && match; ++x) {
                const Rgb c = img.at(x0 + x, y0 + y);
                Rgb& want = g.at(x, y) ? ink : paper;
                bool& have = g.at(x, y) ? haveInk : havePaper;
                if (!have) {
                    want = c;
                    have = true;
                } else if (!(want == c)) {
                    match = false;
                }
            }
        if (match && haveInk && havePaper && !(ink == paper)) return static_cast<char>(code);
    }
    return '?';
}

// `length` characters of text row `row` from column `col`.
inline std::string screenText(const PngImage& img, int row, int col, int length) {
    std::string s;
    for (int k = 0; k < length; ++k) s += cellChar(img, row, col + k);
    return s;
}

}  // namespace e2e
