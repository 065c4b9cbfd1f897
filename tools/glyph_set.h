// A bitmap font as the font tools build it (one dot grid per character code), and
// the writer that turns it into the bytes of a GEM bitmap font file (.FON).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace fonttools {

// One character: `width` dots wide and as many rows as its font; dots row by row.
struct Glyph {
    int width = 0;
    std::vector<std::uint8_t> dots;

    bool at(int x, int y) const {
        if (x < 0 || x >= width || y < 0) return false;
        const auto i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
        return i < dots.size() && dots[i] != 0;
    }
    void set(int x, int y, int rows) {
        if (x < 0 || x >= width || y < 0 || y >= rows) return;
        dots[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = 1;
    }
};

Glyph blankGlyph(int width, int rows);

// Characters firstChar..lastChar, all `rows` high.  The header values follow the
// kit's reading of them: text aligned to a baseline y has its cell's top row at
// y - ascent, so `ascent` is the cell row that sits on the baseline.
struct GlyphSet {
    std::string name;  // face name, at most 31 characters are kept
    int firstChar = 0;
    int lastChar = 255;
    int cellWidth = 8;
    int rows = 0;
    int ascent = 0;
    int descent = 0;
    std::vector<Glyph> glyphs;  // lastChar - firstChar + 1 entries

    Glyph& glyph(int code) { return glyphs[static_cast<std::size_t>(code - firstChar)]; }
    const Glyph& glyph(int code) const { return glyphs[static_cast<std::size_t>(code - firstChar)]; }
};

// The .FON bytes: the 88-byte header, the character offset table and the strike
// bitmap (bit 7 of each byte leftmost), all little-endian.  Empty on a set that
// cannot be written (no rows, wrong glyph count, strike wider than 16-bit offsets).
std::vector<std::uint8_t> encodeFon(const GlyphSet& set, std::string& error);

bool writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string& error);
bool readText(const std::filesystem::path& path, std::string& text, std::string& error);

}  // namespace fonttools
