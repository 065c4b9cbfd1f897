// The BDF reader: the few keywords a bitmap text font needs, checked line by line.
#include <sstream>

#include "bdf_reader.h"

namespace fonttools {

namespace {

// Turns BDF text into 256 glyphs in one pass, moving from the font header to a character's
// keywords and then to its bitmap rows. The first STARTCHAR fixes the cell size, so the bounding
// box, ascent and descent have to come before it. Glyphs collect in a local set that reaches the
// caller only on success. Failures go through one helper that adds the line number and returns
// false, so the reader can return its result directly.
bool fail(std::string& error, int line, const std::string& what) {
    error = "line " + std::to_string(line) + ": " + what;
    return false;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool readBdf(const std::string& text, GlyphSet& out, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    // Ascent and descent start at -1 because 0 is a legal value for either; a width of 0 counts as
    // missing.
    int cellWidth = 0, ascent = -1, descent = -1;
    bool haveHeader = false;
    GlyphSet set;

    // Per character being read.
    bool inChar = false, inBitmap = false;
    int encoding = -1, advance = -1, bw = 0, bh = 0, bx = 0, by = 0, bitmapRow = 0;
    Glyph* current = nullptr;

    // Allocates all 256 glyphs at once, so codes the font lacks stay blank. `current` points into
    // this vector, which must therefore not be resized later.
    auto startGlyphs = [&]() -> bool {
        if (cellWidth <= 0 || ascent < 0 || descent < 0 || ascent + descent <= 0) return false;
        set.cellWidth = cellWidth;
        set.rows = ascent + descent;
        set.ascent = ascent;
        set.descent = descent;
        set.firstChar = 0;
        set.lastChar = 255;
        set.glyphs.assign(256, blankGlyph(cellWidth, set.rows));
        haveHeader = true;
        return true;
    };

    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string key;
        words >> key;
        // Tested before the keywords, since bitmap rows are bare hex digits and only ENDCHAR ends
        // them.
        if (inBitmap) {
            if (key == "ENDCHAR") {
                inBitmap = inChar = false;
                current = nullptr;
                continue;
            }
            // The box's top row lies bh + by above the baseline. With ascent 12, bh 9 and by -2,
            // the first bitmap row lands in cell row 12 - 7 = 5.
            const int cellRow = ascent - (bh + by) + bitmapRow;
            if (bitmapRow >= bh) return fail(error, lineNo, "more bitmap rows than BBX says");
            for (int x = 0; x < bw; ++x) {
                const std::size_t nibble = static_cast<std::size_t>(x / 4);
                if (nibble >= key.size()) return fail(error, lineNo, "bitmap row too short");
                const int v = hexValue(key[nibble]);
                if (v < 0) return fail(error, lineNo, "bad hex digit in bitmap");
                // Each digit holds four dots, leftmost highest: x = 5 is mask 4 of the second
                // digit. Unset dots skip the cell check, so a box may overhang the cell if that
                // part is blank.
                if (!(v & (8 >> (x % 4)))) continue;
                const int cx = bx + x;
                if (cellRow < 0 || cellRow >= set.rows || cx < 0 || cx >= cellWidth)
                    return fail(error, lineNo, "a dot lies outside the cell");
                if (current) current->set(cx, cellRow, set.rows);
            }
            ++bitmapRow;
            continue;
        }
        if (key == "FONTBOUNDINGBOX") {
            words >> cellWidth;
        } else if (key == "FONT_ASCENT") {
            words >> ascent;
        } else if (key == "FONT_DESCENT") {
            words >> descent;
        } else if (key == "STARTCHAR") {
            if (!haveHeader && !startGlyphs()) return fail(error, lineNo, "font bounding box or ascent/descent missing");
            inChar = true;
            // Cleared so that a character lacking a keyword does not inherit the previous one's
            // value.
            encoding = advance = -1;
            bw = bh = bx = by = 0;
        } else if (inChar && key == "ENCODING") {
            words >> encoding;
        } else if (inChar && key == "DWIDTH") {
            words >> advance;
        } else if (inChar && key == "BBX") {
            words >> bw >> bh >> bx >> by;
        } else if (inChar && key == "BITMAP") {
            // An advance of -1 means no DWIDTH was given, which is accepted.
            if (advance != -1 && advance != cellWidth && encoding >= 0 && encoding <= 255)
                return fail(error, lineNo, "character " + std::to_string(encoding) + " is not cell-wide");
            inBitmap = true;
            bitmapRow = 0;
            current = (encoding >= 0 && encoding <= 255) ? &set.glyphs[static_cast<std::size_t>(encoding)] : nullptr;
        }
    }
    if (inChar) return fail(error, lineNo, "file ends inside a character");
    // A font with a valid header but no characters still succeeds, with every glyph blank.
    if (!haveHeader && !startGlyphs()) return fail(error, lineNo, "no font header");
    out = std::move(set);
    return true;
}

}  // namespace fonttools
