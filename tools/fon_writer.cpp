// Writes a glyph set as a GEM bitmap font: header, character offset table and the
// strike bitmap that holds every character side by side.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "glyph_set.h"

namespace fonttools {

namespace {

// Lays out a glyph set as one byte buffer and moves the tools' files to and from disk. The encoder
// checks the whole set first, then sizes the buffer, fills the header at fixed offsets, and writes
// the offset table and the strike in a single pass over the glyphs. Failures are reported through
// the error string, together with an empty buffer or false.
constexpr std::size_t HEADER_SIZE = 88;
constexpr int FLAG_MONOSPACED = 0x0008;

// Low byte first, so 0x0102 is stored as 02 01. The indexing is unchecked: the buffer must already
// reach past at + 1.
void putWord(std::vector<std::uint8_t>& b, std::size_t at, unsigned v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
}

void putLong(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    putWord(b, at, v & 0xFFFF);
    putWord(b, at + 2, v >> 16);
}

}  // namespace

// A negative width or height counts as zero when the dots are allocated.
Glyph blankGlyph(int width, int rows) {
    Glyph g;
    g.width = width;
    g.dots.assign(static_cast<std::size_t>(std::max(0, width) * std::max(0, rows)), 0);
    return g;
}

std::vector<std::uint8_t> encodeFon(const GlyphSet& set, std::string& error) {
    const int count = set.lastChar - set.firstChar + 1;
    if (set.firstChar < 0 || set.lastChar > 255 || count <= 0) {
        error = "character range must lie within 0..255";
        return {};
    }
    if (set.rows <= 0 || set.cellWidth <= 0 || static_cast<int>(set.glyphs.size()) != count) {
        error = "glyph set has no rows, no cell width or the wrong number of glyphs";
        return {};
    }
    if (set.ascent < 0 || set.descent < 0 || set.ascent + set.descent > set.rows) {
        error = "ascent and descent must fit in the cell height";
        return {};
    }
    long totalBits = 0;
    int maxWidth = 0;
    bool mono = true;
    for (const Glyph& g : set.glyphs) {
        // The row count comes from the set, not from the glyph, so a glyph built for another
        // height is caught here.
        if (g.width < 0 || g.dots.size() != static_cast<std::size_t>(g.width * set.rows)) {
            error = "a glyph's dot grid does not match its width and the font's rows";
            return {};
        }
        totalBits += g.width;
        maxWidth = std::max(maxWidth, g.width);
        mono = mono && g.width == set.cellWidth;
    }
    // The form width is kept even, as the format's word-aligned strike expects.
    const long rowBytes = ((totalBits + 15) / 16) * 2;
    // The last table entry equals totalBits, so the sum itself must fit in 16 bits. Rows are
    // rounded up to whole words: 17 bits take 4 bytes.
    if (totalBits > 0xFFFF || rowBytes > 0xFFFF) {
        error = "strike bitmap too wide for 16-bit offsets";
        return {};
    }

    const std::size_t offsetTable = HEADER_SIZE;
    // One entry more than there are characters, so that the last one also has an end. For 256
    // characters the strike begins at 88 + 2 * 257 = 602.
    const std::size_t bitmapAt = offsetTable + 2 * static_cast<std::size_t>(count + 1);
    const std::size_t size = bitmapAt + static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(set.rows);
    // Starts zeroed: header bytes not written below stay 0, and the strike loop only has to add
    // set dots.
    std::vector<std::uint8_t> b(size, 0);

    putWord(b, 0, 1);  // face id
    putWord(b, 2, static_cast<unsigned>(set.rows));  // point size: the cell height
    // Stops after 31 characters, at byte 34, so byte 35 stays zero and ends the name.
    for (std::size_t i = 0; i < set.name.size() && i < 31; ++i) b[4 + i] = static_cast<std::uint8_t>(set.name[i]);
    putWord(b, 36, static_cast<unsigned>(set.firstChar));
    putWord(b, 38, static_cast<unsigned>(set.lastChar));
    putWord(b, 40, static_cast<unsigned>(set.ascent));      // top
    putWord(b, 42, static_cast<unsigned>(set.ascent));      // ascent
    putWord(b, 44, static_cast<unsigned>(set.ascent / 2));  // half
    putWord(b, 46, static_cast<unsigned>(set.descent));     // descent
    putWord(b, 48, static_cast<unsigned>(set.descent));     // bottom
    putWord(b, 50, static_cast<unsigned>(maxWidth));
    putWord(b, 52, static_cast<unsigned>(set.cellWidth));
    putWord(b, 58, 1);       // thickening
    putWord(b, 60, 1);       // underline size
    putWord(b, 62, 0x5555);  // lightening mask
    putWord(b, 64, 0x5555);  // skewing mask
    putWord(b, 66, mono ? FLAG_MONOSPACED : 0);
    putLong(b, 68, 0);  // no horizontal offset table
    putLong(b, 72, static_cast<std::uint32_t>(offsetTable));
    putLong(b, 76, static_cast<std::uint32_t>(bitmapAt));
    putWord(b, 80, static_cast<unsigned>(rowBytes));
    putWord(b, 82, static_cast<unsigned>(set.rows));

    // The running column in the strike. It is both the table entry for a character and the base
    // for its dots, so the two cannot drift apart.
    unsigned bit = 0;
    for (int i = 0; i < count; ++i) {
        const Glyph& g = set.glyphs[static_cast<std::size_t>(i)];
        putWord(b, offsetTable + 2 * static_cast<std::size_t>(i), bit);
        for (int y = 0; y < set.rows; ++y) {
            for (int x = 0; x < g.width; ++x) {
                if (!g.at(x, y)) continue;
                const unsigned at = bit + static_cast<unsigned>(x);
                // With bit = 8 and x = 3, the dot is column 11: byte 1 of the row, mask 0x80 >> 3
                // = 0x10.
                b[bitmapAt + static_cast<std::size_t>(y) * static_cast<std::size_t>(rowBytes) + at / 8] |=
                    static_cast<std::uint8_t>(0x80U >> (at % 8));
            }
        }
        bit += static_cast<unsigned>(g.width);
    }
    // Closes the table: a character's width is the next entry minus its own.
    putWord(b, offsetTable + 2 * static_cast<std::size_t>(count), bit);
    return b;
}

bool writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closed before the test, because buffered bytes may fail to reach the disk only at this
    // point.
    out.close();
    if (!out) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool readText(const std::filesystem::path& path, std::string& text, std::string& error) {
    // Binary mode keeps carriage returns in the text; readBdf strips them from its line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path.string();
        return false;
    }
    std::ostringstream s;
    // An empty file adds nothing here and still returns true with empty text.
    s << in.rdbuf();
    text = s.str();
    return true;
}

}  // namespace fonttools
