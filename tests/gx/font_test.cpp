// Tests of the GEM font loader: a real font made elsewhere read with its known
// header values and glyph widths, and damaged copies of it refused with codes.
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "gx_test_support.h"
#include "platform/gx/font.h"

namespace {

using gxtest::putDword;
using gxtest::putWord;

// Adjacent string literals are joined, so the macro must expand to a literal.
const char* const REAL_FONT = ZIB_FIXTURES_DIR "/gem/L2UNVB18.FNT";

std::vector<std::uint8_t> realFontBytes() {
    // Binary mode keeps the bytes unchanged on platforms that translate line ends. A missing file
    // gives an empty vector, which the size check in the damage test catches.
    std::ifstream in(REAL_FONT, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(GxFont, RealGemFontLoadsWithItsHeaderValues) {
    gx::Font f;
    ASSERT_EQ(gx::loadFontFile(REAL_FONT, f), gx::FONT_OK);
    EXPECT_TRUE(f.loaded());
    EXPECT_EQ(f.firstChar, 4);
    EXPECT_EQ(f.lastChar, 255);
    EXPECT_EQ(f.top, 57);
    EXPECT_EQ(f.ascent, 43);
    EXPECT_EQ(f.half, 33);
    EXPECT_EQ(f.descent, 12);
    EXPECT_EQ(f.bottom, 17);
    EXPECT_EQ(f.maxCharWidth, 82);
    EXPECT_EQ(f.maxCellWidth, 82);
    EXPECT_EQ(f.flags, 0x0002);
    EXPECT_EQ(f.rowBytes, 682);
    EXPECT_EQ(f.rows, 71);
    EXPECT_EQ(f.cellHeight(), 71);
    // Characters 4..255 are 252 glyphs, and one more offset marks the end of the last, since a
    // width is the difference of two neighbouring offsets.
    EXPECT_EQ(f.offsets.size(), 253U);
    EXPECT_EQ(f.bitmap.size(), 682U * 71U);
    EXPECT_EQ(f.name, "University Bold");
}

TEST(GxFont, RealGemFontGlyphsAreProportionalAndHaveDots) {
    gx::Font f;
    ASSERT_EQ(gx::loadFontFile(REAL_FONT, f), gx::FONT_OK);
    EXPECT_EQ(f.glyphWidth('A'), 45);
    EXPECT_EQ(f.glyphWidth(4), 17);
    EXPECT_EQ(f.glyphWidth(3), 0);  // below the first character
    int dots = 0;
    // The threshold is loose on purpose: it shows that the bitmap is read at a sensible place
    // without fixing the letter's exact shape.
    for (int y = 0; y < f.rows; ++y)
        for (int x = 0; x < f.glyphWidth('A'); ++x) dots += f.dot('A', x, y) ? 1 : 0;
    EXPECT_GT(dots, 100);
    // The letter stands on the baseline: no dot of "A" in the rows under it.
    for (int y = f.top + 1; y < f.rows; ++y)
        for (int x = 0; x < f.glyphWidth('A'); ++x) EXPECT_FALSE(f.dot('A', x, y)) << x << "," << y;
    // One step outside the glyph on the left, right and bottom. Column 45 is still within the
    // bitmap row, so the limit has to come from the glyph's width.
    EXPECT_FALSE(f.dot('A', -1, 10));
    EXPECT_FALSE(f.dot('A', 45, 10));
    EXPECT_FALSE(f.dot('A', 10, 71));
}

struct Damage {
    const char* name;
    // Edits a copy of the good font in place; the table's lambdas capture nothing and convert to
    // this pointer.
    void (*apply)(std::vector<std::uint8_t>&);
    int code;
};

// The limits follow from the good file: the offset table starts at 592 and holds 253 words, the
// bitmap takes 682 * 71 = 48422 bytes, and 592 + 506 + 48422 is the full 49520. One byte less or
// one row more is therefore too much. Heights are tested against 71 rows, so 72 fails, as does 40
// + 32. 0x00010250 keeps the low word 592 and fails only if the high word is read.
const Damage DAMAGES[] = {
    {"shorter than the header", [](auto& b) { b.resize(83); }, gx::FONT_ERR_TRUNCATED},
    {"empty", [](auto& b) { b.clear(); }, gx::FONT_ERR_TRUNCATED},
    {"bitmap cut short by one byte", [](auto& b) { b.pop_back(); }, gx::FONT_ERR_TRUNCATED},
    {"cut inside the offset table", [](auto& b) { b.resize(600); }, gx::FONT_ERR_TRUNCATED},
    {"offset table beyond the end", [](auto& b) { putDword(b, 72, 49500); }, gx::FONT_ERR_TRUNCATED},
    {"offset table with a high word", [](auto& b) { putDword(b, 72, 0x00010250); }, gx::FONT_ERR_TRUNCATED},
    {"bitmap offset huge", [](auto& b) { putDword(b, 76, 0xFFFFFFFF); }, gx::FONT_ERR_TRUNCATED},
    {"bitmap rows too many", [](auto& b) { putWord(b, 82, 72); }, gx::FONT_ERR_TRUNCATED},
    {"last above 255", [](auto& b) { putWord(b, 38, 256); }, gx::FONT_ERR_HEADER},
    {"first above last", [](auto& b) { putWord(b, 36, 200), putWord(b, 38, 100); }, gx::FONT_ERR_HEADER},
    {"ascent above the height", [](auto& b) { putWord(b, 42, 72); }, gx::FONT_ERR_HEADER},
    {"descent above the height", [](auto& b) { putWord(b, 46, 72); }, gx::FONT_ERR_HEADER},
    {"ascent plus descent above the height", [](auto& b) { putWord(b, 42, 40), putWord(b, 46, 32); },
     gx::FONT_ERR_HEADER},
    {"negative ascent", [](auto& b) { putWord(b, 42, 0xFFFF); }, gx::FONT_ERR_HEADER},
    {"cell width 0", [](auto& b) { putWord(b, 52, 0); }, gx::FONT_ERR_HEADER},
    {"rows 0", [](auto& b) { putWord(b, 82, 0); }, gx::FONT_ERR_HEADER},
    {"row width 0", [](auto& b) { putWord(b, 80, 0); }, gx::FONT_ERR_HEADER},
    {"compressed", [](auto& b) { putWord(b, 66, 0x0022); }, gx::FONT_ERR_COMPRESSED},
    {"character offset past the row", [](auto& b) { putWord(b, 592 + 2 * 252, 682 * 8 + 1); }, gx::FONT_ERR_HEADER},
    {"character offsets decreasing", [](auto& b) { putWord(b, 592 + 2 * 10, 0); }, gx::FONT_ERR_HEADER},
};

TEST(GxFont, DamagedFontsAreRefusedWithACode) {
    const std::vector<std::uint8_t> good = realFontBytes();
    // The damage table uses fixed positions and sizes of this particular font, so another file
    // must not be mistaken for it.
    ASSERT_EQ(good.size(), 49520U);
    for (const Damage& d : DAMAGES) {
        SCOPED_TRACE(d.name);
        // A new copy for each entry keeps one damage from hiding the next.
        std::vector<std::uint8_t> bytes = good;
        d.apply(bytes);
        gx::Font f;
        f.firstChar = 9;  // a failed load must not leave stale values
        EXPECT_EQ(gx::loadFont(bytes, f), d.code);
        // Besides the code, a refused font must be left empty.
        EXPECT_FALSE(f.loaded());
        EXPECT_TRUE(f.offsets.empty());
        EXPECT_EQ(f.firstChar, 0);
    }
}

// Counterpart of the damaged offset 682 * 8 + 1: an end offset equal to the row's 5456 bits is
// accepted, one bit more is refused.
TEST(GxFont, TheLastOffsetMayReachTheEndOfTheRow) {
    std::vector<std::uint8_t> bytes = realFontBytes();
    putWord(bytes, 592 + 2 * 252, 682 * 8);
    gx::Font f;
    EXPECT_EQ(gx::loadFont(bytes, f), gx::FONT_OK);
}

TEST(GxFont, MissingFileCannotBeOpened) {
    gx::Font f;
    EXPECT_EQ(gx::loadFontFile(ZIB_FIXTURES_DIR "/gem/NO_SUCH.FON", f), gx::FONT_ERR_OPEN);
    // A directory exists and some platforms let a stream open it, yet it must give the same code
    // as a missing file.
    EXPECT_EQ(gx::loadFontFile(ZIB_FIXTURES_DIR "/gem", f), gx::FONT_ERR_OPEN);
    EXPECT_FALSE(f.loaded());
}

TEST(GxFont, HandMadeFontRoundTrips) {
    const std::map<int, std::vector<std::string>> art = {
        {'a', {"#..", ".#.", "..#"}},
        {'c', {"#", "#", "."}},
    };
    gx::Font f;
    // Ascent 2 plus descent 1 uses up the 3 rows exactly, which the height check must accept. The
    // glyph offsets come out as 0, 3, 3, 4, so 'b' has no width.
    ASSERT_EQ(gx::loadFont(gxtest::buildFont('a', 'c', 3, 2, 1, art, 3), f), gx::FONT_OK);
    EXPECT_EQ(f.glyphWidth('a'), 3);
    EXPECT_EQ(f.glyphWidth('b'), 0);
    EXPECT_EQ(f.glyphWidth('c'), 1);
    EXPECT_EQ(f.cellWidth(), 3);
    EXPECT_TRUE(f.dot('a', 1, 1));
    EXPECT_FALSE(f.dot('a', 1, 0));
    // 'c' starts at bit 3 of the shared row, so this fails if the glyph's offset is not added to
    // x.
    EXPECT_TRUE(f.dot('c', 0, 1));
    EXPECT_FALSE(f.dot('c', 0, 2));
    // 'b' is in the font's range but has no columns, while 'z' lies beyond the last character;
    // both must read as blank.
    EXPECT_FALSE(f.dot('b', 0, 0));
    EXPECT_FALSE(f.dot('z', 0, 0));
}

}  // namespace
