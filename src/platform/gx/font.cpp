// The GEM bitmap font loader: header checks, the character offset table and the
// strike bitmap, every offset and length checked against the file before use.
#include <fstream>
#include <iterator>

#include "platform/gx/font.h"

namespace gx {

namespace {

constexpr std::size_t HEADER_SIZE = 84;
constexpr int FLAG_COMPRESSED = 0x20;

// Little-endian: bytes 0x34 0x12 give 0x1234. There is no range check, so the caller must know
// that at + 1 lies inside b.
unsigned word(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<unsigned>(b[at]) | (static_cast<unsigned>(b[at + 1]) << 8);
}

std::uint64_t dword(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint64_t>(word(b, at)) | (static_cast<std::uint64_t>(word(b, at + 2)) << 16);
}

}  // namespace

// A glyph's width is the gap between its offset and the next one, so offsets 10 and 18 give 8
// dots. The table's extra last entry closes the final character.
int Font::glyphWidth(int c) const {
    if (!hasGlyph(c)) return 0;
    const auto i = static_cast<std::size_t>(c - firstChar);
    if (i + 1 >= offsets.size()) return 0;
    return offsets[i + 1] - offsets[i];
}

bool Font::dot(int c, int x, int y) const {
    // A character the font lacks has width 0, so this test also rejects it before offsets is
    // indexed.
    if (x < 0 || y < 0 || y >= rows || x >= glyphWidth(c)) return false;
    // Glyphs lie side by side in each bitmap row, leftmost dot in the high bit. With offset 10 and
    // x 3 the bit is 13: byte 1 of the row, mask 0x04.
    const std::size_t bit = static_cast<std::size_t>(offsets[static_cast<std::size_t>(c - firstChar)]) +
                            static_cast<std::size_t>(x);
    const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(rowBytes) + bit / 8;
    if (at >= bitmap.size()) return false;
    return (bitmap[at] & (0x80U >> (bit % 8))) != 0;
}

int loadFont(const std::vector<std::uint8_t>& bytes, Font& out) {
    out = Font{};
    // The fixed reads below end at byte 83, so this one check covers them all.
    if (bytes.size() < HEADER_SIZE) return FONT_ERR_TRUNCATED;

    // Everything is built in f and moved to out only on success, so each early return leaves out
    // empty.
    Font f;
    f.firstChar = static_cast<int>(word(bytes, 36));
    f.lastChar = static_cast<int>(word(bytes, 38));
    f.top = static_cast<int>(word(bytes, 40));
    f.ascent = static_cast<int>(word(bytes, 42));
    f.half = static_cast<int>(word(bytes, 44));
    f.descent = static_cast<int>(word(bytes, 46));
    f.bottom = static_cast<int>(word(bytes, 48));
    f.maxCharWidth = static_cast<int>(word(bytes, 50));
    f.maxCellWidth = static_cast<int>(word(bytes, 52));
    f.flags = static_cast<int>(word(bytes, 66));
    f.rowBytes = static_cast<int>(word(bytes, 80));
    f.rows = static_cast<int>(word(bytes, 82));
    const std::uint64_t offsetTable = dword(bytes, 72);
    const std::uint64_t bitmapAt = dword(bytes, 76);

    if (f.flags & FLAG_COMPRESSED) return FONT_ERR_COMPRESSED;
    if (f.lastChar > 255 || f.firstChar > f.lastChar) return FONT_ERR_HEADER;
    if (f.rows == 0 || f.rowBytes == 0 || f.maxCellWidth == 0) return FONT_ERR_HEADER;
    if (f.ascent > f.rows || f.descent > f.rows || f.ascent + f.descent > f.rows) return FONT_ERR_HEADER;

    // One offset per character plus the closing one: characters 32 to 126 need 96 entries.
    const std::uint64_t entries = static_cast<std::uint64_t>(f.lastChar - f.firstChar) + 2;
    const std::uint64_t bitmapSize = static_cast<std::uint64_t>(f.rowBytes) * static_cast<std::uint64_t>(f.rows);
    // Comparing with the bytes left after the start avoids a sum, and the first test keeps the
    // unsigned subtraction from wrapping.
    if (offsetTable > bytes.size() || entries * 2 > bytes.size() - offsetTable) return FONT_ERR_TRUNCATED;
    if (bitmapAt > bytes.size() || bitmapSize > bytes.size() - bitmapAt) return FONT_ERR_TRUNCATED;

    const unsigned maxBit = static_cast<unsigned>(f.rowBytes) * 8U;
    f.offsets.resize(static_cast<std::size_t>(entries));
    for (std::size_t i = 0; i < f.offsets.size(); ++i) {
        const unsigned off = word(bytes, static_cast<std::size_t>(offsetTable) + 2 * i);
        // An offset equal to maxBit is valid, as it marks the end of a glyph that fills the row.
        if (off > maxBit) return FONT_ERR_HEADER;
        // Offsets may repeat, giving a zero-width glyph, but never fall, so glyphWidth() cannot be
        // negative.
        if (i > 0 && off < f.offsets[i - 1]) return FONT_ERR_HEADER;
        f.offsets[i] = static_cast<std::uint16_t>(off);
    }
    const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(bitmapAt);
    f.bitmap.assign(from, from + static_cast<std::ptrdiff_t>(bitmapSize));

    // The face name: up to 32 bytes from offset 4, ending at the first zero.
    for (std::size_t i = 4; i < 36 && bytes[i] != 0; ++i) f.name.push_back(static_cast<char>(bytes[i]));

    out = std::move(f);
    return FONT_OK;
}

int loadFontFile(const std::filesystem::path& path, Font& out) {
    out = Font{};
    std::error_code ec;
    // With ec given, a failed lookup returns false instead of throwing, so a missing path and a
    // directory both end as FONT_ERR_OPEN.
    if (!std::filesystem::is_regular_file(path, ec)) return FONT_ERR_OPEN;
    std::ifstream in(path, std::ios::binary);
    if (!in) return FONT_ERR_OPEN;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return FONT_ERR_OPEN;
    // An empty file gets this far and is reported as FONT_ERR_TRUNCATED by the size check there.
    return loadFont(bytes, out);
}

}  // namespace gx
