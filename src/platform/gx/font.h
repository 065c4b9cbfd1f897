// GEM bitmap fonts (.FON): the loaded font record, the loader with its header
// checks, and the built-in 8x8 character set of the adapter.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace gx {

// Failure codes of the font loader (0 = success).
constexpr int FONT_OK = 0;
constexpr int FONT_ERR_OPEN = -1;        // the file cannot be opened or read
constexpr int FONT_ERR_TRUNCATED = -2;   // shorter than its header or tables say
constexpr int FONT_ERR_HEADER = -3;      // a header field breaks a rule
constexpr int FONT_ERR_COMPRESSED = -4;  // flag 0x20: compressed fonts are not read

struct Font {
    int firstChar = 0;
    int lastChar = -1;
    int top = 0;        // header offset 40
    int ascent = 0;     // 42
    int half = 0;       // 44
    int descent = 0;    // 46
    int bottom = 0;     // 48
    int maxCharWidth = 0;  // 50
    int maxCellWidth = 0;  // 52: the cell width
    int flags = 0;         // 66
    int rowBytes = 0;      // 80: bytes in one row of the strike bitmap
    int rows = 0;          // 82: rows of the strike bitmap = cell height
    std::vector<std::uint16_t> offsets;  // lastChar - firstChar + 2 bit offsets
    std::vector<std::uint8_t> bitmap;    // rowBytes * rows
    std::string name;                    // face name from the header, if any

    bool loaded() const { return lastChar >= firstChar && !bitmap.empty(); }
    int cellWidth() const { return maxCellWidth; }
    int cellHeight() const { return rows; }
    bool hasGlyph(int c) const { return c >= firstChar && c <= lastChar; }
    // Width in dots of character c (0 when the font has no such character).
    int glyphWidth(int c) const;
    // Whether dot (x, y) of character c is set; out-of-range dots are clear.
    bool dot(int c, int x, int y) const;
};

// Reads a font from the bytes of a .FON file.  Every length and offset is checked
// before use; a file that breaks a rule yields a failure code and leaves `out` empty.
int loadFont(const std::vector<std::uint8_t>& bytes, Font& out);
int loadFontFile(const std::filesystem::path& path, Font& out);

// The adapter's built-in 8x8 character set (codes 0..255), as a Font.
Font builtinFont8x8();

}  // namespace gx
