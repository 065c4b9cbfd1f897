// Checks the screen fonts the build makes from data/ and the built-in 8x8 set: the
// loader reads them, the cells have the sizes the screen layout counts on, box
// lines join across cells, and the symbol glyphs are distinct and placed to fit
// the grid and the panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/gx/font.h"
#include "model/grid_coords.h"
#include "model/layout.h"
#include "support/program_fixture.h"

namespace {

bool blank(const gx::Font& f, int c) {
    for (int y = 0; y < f.cellHeight(); ++y)
        for (int x = 0; x < f.glyphWidth(c); ++x)
            if (f.dot(c, x, y)) return false;
    return true;
}

bool sameGlyph(const gx::Font& f, int a, int b) {
    if (f.glyphWidth(a) != f.glyphWidth(b)) return false;
    for (int y = 0; y < f.cellHeight(); ++y)
        for (int x = 0; x < f.glyphWidth(a); ++x)
            if (f.dot(a, x, y) != f.dot(b, x, y)) return false;
    return true;
}

bool dotInColumn(const gx::Font& f, int c, int x) {
    for (int y = 0; y < f.cellHeight(); ++y)
        if (f.dot(c, x, y)) return true;
    return false;
}

bool dotInRow(const gx::Font& f, int c, int y) {
    for (int x = 0; x < f.glyphWidth(c); ++x)
        if (f.dot(c, x, y)) return true;
    return false;
}

// The smallest box holding every dot of c: x1, y1, x2, y2 (x1 > x2 when blank).
struct Ink {
    int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1;
};
Ink inkOf(const gx::Font& f, int c) {
    Ink b;
    for (int y = 0; y < f.cellHeight(); ++y)
        for (int x = 0; x < f.glyphWidth(c); ++x)
            if (f.dot(c, x, y)) {
                b.x1 = std::min(b.x1, x);
                b.x2 = std::max(b.x2, x);
                b.y1 = std::min(b.y1, y);
                b.y2 = std::max(b.y2, y);
            }
    return b;
}

// ---------------------------------------------------------------------------
// Text fonts

struct TextFontCase {
    const char* label;
    std::function<gx::Font()> make;
    int height;
    int ascent;  // the cell row text aligned to a baseline stands on
};

std::ostream& operator<<(std::ostream& os, const TextFontCase& c) { return os << c.label; }

class TextFont : public ::testing::TestWithParam<TextFontCase> {
protected:
    void SetUp() override { font = GetParam().make(); }
    gx::Font font;
};

TEST_P(TextFont, HoldsAll256CodesInEightDotCells) {
    ASSERT_TRUE(font.loaded());
    EXPECT_EQ(font.firstChar, 0);
    EXPECT_EQ(font.lastChar, 255);
    EXPECT_EQ(font.cellWidth(), 8);
    EXPECT_EQ(font.cellHeight(), GetParam().height);
    EXPECT_EQ(font.ascent, GetParam().ascent);
    EXPECT_LE(font.ascent + font.descent, font.cellHeight());
    for (int c = 0; c < 256; ++c) EXPECT_EQ(font.glyphWidth(c), 8) << "code " << c;
}

TEST_P(TextFont, DrawsEveryCodePage437CharacterAndLeavesTheBlanksBlank) {
    for (int c = 0; c < 256; ++c) {
        const bool shouldBeBlank = c == 0 || c == 32 || c == 255;
        EXPECT_EQ(blank(font, c), shouldBeBlank) << "code " << c;
    }
}

TEST_P(TextFont, PrintableAsciiCharactersAreAllDifferent) {
    for (int a = 33; a < 127; ++a)
        for (int b = a + 1; b < 127; ++b) EXPECT_FALSE(sameGlyph(font, a, b)) << a << " and " << b;
}

// Box-drawing characters with the cell edges their lines reach.
struct BoxChar {
    int code;
    bool left, right, up, down;
};
constexpr BoxChar BOX_CHARS[] = {
    {179, false, false, true, true},  {186, false, false, true, true},  {196, true, true, false, false},
    {205, true, true, false, false},  {197, true, true, true, true},   {206, true, true, true, true},
    {180, true, false, true, true},   {185, true, false, true, true},   {195, false, true, true, true},
    {204, false, true, true, true},   {193, true, true, true, false},   {202, true, true, true, false},
    {194, true, true, false, true},   {203, true, true, false, true},   {218, false, true, false, true},
    {191, true, false, false, true},  {192, false, true, true, false},  {217, true, false, true, false},
    {201, false, true, false, true},  {187, true, false, false, true},   {200, false, true, true, false},
    {188, true, false, true, false},  {219, true, true, true, true},
};

TEST_P(TextFont, BoxLinesReachTheCellEdgesSoNeighboursJoin) {
    const int right = font.cellWidth() - 1, bottom = font.cellHeight() - 1;
    for (const BoxChar& b : BOX_CHARS) {
        EXPECT_EQ(dotInColumn(font, b.code, 0), b.left) << "code " << b.code << " left edge";
        EXPECT_EQ(dotInColumn(font, b.code, right), b.right) << "code " << b.code << " right edge";
        EXPECT_EQ(dotInRow(font, b.code, 0), b.up) << "code " << b.code << " top edge";
        EXPECT_EQ(dotInRow(font, b.code, bottom), b.down) << "code " << b.code << " bottom edge";
    }
    // A horizontal line is one unbroken row from edge to edge.
    for (int code : {196, 205}) {
        bool fullRow = false;
        for (int y = 0; y <= bottom; ++y) {
            bool all = true;
            for (int x = 0; x <= right; ++x) all = all && font.dot(code, x, y);
            fullRow = fullRow || all;
        }
        EXPECT_TRUE(fullRow) << "code " << code;
    }
    // A vertical line is set in the same column at the top and the bottom row.
    for (int code : {179, 186}) {
        bool joined = false;
        for (int x = 0; x <= right; ++x) joined = joined || (font.dot(code, x, 0) && font.dot(code, x, bottom));
        EXPECT_TRUE(joined) << "code " << code;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, TextFont,
    ::testing::Values(TextFontCase{"trm010S", [] { return zibtest::runtimeFont("trm010S.FON"); }, 10, 8},
                      TextFontCase{"trm014S", [] { return zibtest::runtimeFont("trm014S.FON"); }, 14, 11},
                      TextFontCase{"builtin8x8", [] { return gx::builtinFont8x8(); }, 8, 6}),
    [](const ::testing::TestParamInfo<TextFontCase>& info) { return std::string(info.param.label); });

TEST(TextFontPanel, NumberCellsStayInsideTheirBox) {
    // The panel writes its numbers standing on a baseline inside each box and paints
    // the whole cell, which must not cover the box's outline.  VGA: 15-dot boxes,
    // baseline 12 below the box top; EGA: 11-dot boxes, baseline 9 below.  (MCGA's
    // 6-dot boxes are lower than any 8-dot cell.)
    struct Case {
        const char* file;
        int entry, baseline;
    };
    for (const Case& c : {Case{"trm014S.FON", 15, 12}, Case{"trm010S.FON", 11, 9}}) {
        const gx::Font font = zibtest::runtimeFont(c.file);
        const int cellTop = c.baseline - font.ascent;
        EXPECT_GE(cellTop, 1) << c.file;
        EXPECT_LE(cellTop + font.cellHeight() - 1, c.entry - 1) << c.file;
    }
}

// ---------------------------------------------------------------------------
// Symbol fonts

struct SymbolFontCase {
    const char* file;
    int rows;
    int ascent;
    int anchorAbove;    // how far above the crossing the symbol anchor lies
    int anchorLeft;     // how far left of the crossing the symbol anchor lies
    int panelEntry;     // panel box height
    int panelBaseline;  // panel baseline, counted from the box's top edge
};

std::ostream& operator<<(std::ostream& os, const SymbolFontCase& c) { return os << c.file; }

class SymbolFont : public ::testing::TestWithParam<SymbolFontCase> {
protected:
    void SetUp() override { font = zibtest::runtimeFont(GetParam().file); }
    gx::Font font;
};

constexpr int FIRST_SYMBOL = 65, LAST_SYMBOL = 91, PICOT = 92, FRENCH_KNOT = 65 + 15;
constexpr int OVERVIEW_SYMBOL = 128, OVERVIEW_KNOT = 129;

TEST_P(SymbolFont, LoadsWithTheCellTheScreenExpects) {
    ASSERT_TRUE(font.loaded());
    EXPECT_EQ(font.firstChar, 0);
    EXPECT_EQ(font.lastChar, 255);
    EXPECT_EQ(font.cellHeight(), GetParam().rows);
    EXPECT_EQ(font.ascent, GetParam().ascent);
    EXPECT_EQ(font.cellWidth(), 11);
}

TEST_P(SymbolFont, TheSymbolsThePicotAndTheKnotAreDrawnAndAllDifferent) {
    EXPECT_EQ(FRENCH_KNOT, 80);
    for (int c = FIRST_SYMBOL; c <= PICOT; ++c) {
        EXPECT_FALSE(blank(font, c)) << "code " << c;
        EXPECT_EQ(font.glyphWidth(c), 11) << "code " << c;
        for (int d = c + 1; d <= PICOT; ++d) EXPECT_FALSE(sameGlyph(font, c, d)) << c << " and " << d;
    }
    EXPECT_TRUE(blank(font, 'A' - 1));
    EXPECT_TRUE(blank(font, ' '));
}

TEST_P(SymbolFont, SymbolsSitOnTheCrossingWhenWrittenAtTheAnchor) {
    // Written with their cell's top left at the anchor, a symbol's middle lies
    // within a dot of the crossing.
    const SymbolFontCase& p = GetParam();
    for (int c = FIRST_SYMBOL; c <= LAST_SYMBOL; ++c) {
        const Ink ink = inkOf(font, c);
        EXPECT_NEAR((ink.x1 + ink.x2) / 2.0 - p.anchorLeft, 0.0, 1.0) << "code " << c;
        EXPECT_NEAR((ink.y1 + ink.y2) / 2.0 - p.anchorAbove, 0.0, 1.0) << "code " << c;
        EXPECT_GE(ink.x2 - ink.x1, 4) << "code " << c;  // at least 5 dots across, to be read
    }
}

TEST_P(SymbolFont, PanelSymbolCellsStayInsideTheirBox) {
    // The panel paints each symbol's whole cell; it must not cover the box's outline.
    const SymbolFontCase& p = GetParam();
    const int cellTop = p.panelBaseline - font.ascent;
    EXPECT_GE(cellTop, 1);
    EXPECT_LE(cellTop + font.cellHeight() - 1, p.panelEntry - 1);
}

TEST_P(SymbolFont, OverviewMarksAreSmallDistinctAndCentredOnTheirPoint) {
    for (int c : {OVERVIEW_SYMBOL, OVERVIEW_KNOT}) {
        EXPECT_FALSE(blank(font, c)) << "code " << c;
        const Ink ink = inkOf(font, c);
        EXPECT_LE(ink.x2 - ink.x1, 2) << "code " << c;
        EXPECT_LE(ink.y2 - ink.y1, 2) << "code " << c;
        EXPECT_EQ((ink.y1 + ink.y2) / 2, font.ascent) << "code " << c;
        EXPECT_EQ((ink.x1 + ink.x2) / 2, font.glyphWidth(c) / 2) << "code " << c;
    }
    EXPECT_FALSE(sameGlyph(font, OVERVIEW_SYMBOL, OVERVIEW_KNOT));
}

// VGA: anchor 6 above (round(18 / 3)), 5 left; 15-dot panel boxes with the baseline
// 12 below the box top.  EGA: anchor round(13 / 3) - 1 = 3 above and 4 left; 11-dot
// boxes with the baseline 9 below the top.
INSTANTIATE_TEST_SUITE_P(Fonts, SymbolFont,
                         ::testing::Values(SymbolFontCase{"zibvga.FON", 13, 11, 6, 5, 15, 12},
                                           SymbolFontCase{"zibega.FON", 10, 8, 3, 4, 11, 9}),
                         [](const ::testing::TestParamInfo<SymbolFontCase>& info) {
                             return std::string(info.param.file).substr(0, 6);
                         });

// ---------------------------------------------------------------------------
// French knots and Picots as the screen writes them: centred across and standing
// on the baseline at their point's drawing position moved by a fixed offset per
// display.  A knot lies on its point; a Picot lies at the middle of its side of the
// square, level with its point down the square, and neither touches the grid lines
// along the square's edges.

struct GlyphOffset {
    int position;  // 5 for the knot; 2, 4, 6, 8 (middle of a side) for a Picot
    int dx, dy;
};

struct StitchGlyphCase {
    const char* label;
    zib::DisplayKind display;
    const char* file;
    GlyphOffset knot;
    std::vector<GlyphOffset> picot;
};

std::ostream& operator<<(std::ostream& os, const StitchGlyphCase& c) { return os << c.label; }

class StitchGlyph : public ::testing::TestWithParam<StitchGlyphCase> {};

TEST_P(StitchGlyph, KnotsAndPicotsAreCentredOnTheirPointInsideTheirSquare) {
    const StitchGlyphCase& p = GetParam();
    const gx::Font font = zibtest::runtimeFont(p.file);
    ASSERT_TRUE(font.loaded());
    const zib::DisplayTraits& t = zib::displayTraits(p.display);
    const zib::ScreenLayout l = zib::computeLayout(p.display, 8, 14, t.width, t.height, 0, false);
    std::vector<std::pair<int, GlyphOffset>> glyphs{{FRENCH_KNOT, p.knot}};
    for (const GlyphOffset& o : p.picot) glyphs.emplace_back(PICOT, o);
    for (const auto& [code, at] : glyphs) {
        SCOPED_TRACE("code " + std::to_string(code) + " at position " + std::to_string(at.position));
        // All in the square's own pixels; its grid lines run along x, y = 0 and sqW, sqH.
        const zib::PixelPos point = zib::drawingOffsetInSquare(at.position, l.sqW, l.sqH);
        const int cellLeft = point.x + at.dx - font.glyphWidth(code) / 2;
        const int cellTop = point.y + at.dy - font.ascent;
        const Ink ink = inkOf(font, code);
        ASSERT_LE(ink.x1, ink.x2);
        const double cx = cellLeft + (ink.x1 + ink.x2) / 2.0, cy = cellTop + (ink.y1 + ink.y2) / 2.0;
        EXPECT_GE(cellLeft + ink.x1, 1);
        EXPECT_LE(cellLeft + ink.x2, l.sqW - 1);
        EXPECT_GE(cellTop + ink.y1, 1);
        EXPECT_LE(cellTop + ink.y2, l.sqH - 1);
        EXPECT_NEAR(cy, point.y, 1.0);
        switch (at.position) {
            case 5: EXPECT_NEAR(cx, point.x, 1.0); break;
            case 2: EXPECT_NEAR(cx, l.sqW / 2.0, 1.0); EXPECT_LT(cy, l.sqH / 3.0); break;
            case 8: EXPECT_NEAR(cx, l.sqW / 2.0, 1.0); EXPECT_GT(cy, 2 * l.sqH / 3.0); break;
            case 4: EXPECT_NEAR(cy, l.sqH / 2.0, 1.0); EXPECT_LT(cx, l.sqW / 3.0); break;
            case 6: EXPECT_NEAR(cy, l.sqH / 2.0, 1.0); EXPECT_GT(cx, 2 * l.sqW / 3.0); break;
            default: ADD_FAILURE();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fonts, StitchGlyph,
    ::testing::Values(StitchGlyphCase{"VGA", zib::DisplayKind::VGA, "zibvga.FON", {5, 0, 5},
                                      {{2, 0, 4}, {4, -1, 4}, {6, 1, 4}, {8, 0, 5}}},
                      StitchGlyphCase{"EGA", zib::DisplayKind::EGA, "zibega.FON", {5, 0, 4},
                                      {{2, 1, 1}, {4, 0, 1}, {6, 2, 1}, {8, 1, 2}}},
                      StitchGlyphCase{"MCGA", zib::DisplayKind::MCGA, "zibega.FON", {5, 1, 3},
                                      {{2, 3, 1}, {4, 1, 1}, {6, 5, 1}, {8, 3, 2}}}),
    [](const ::testing::TestParamInfo<StitchGlyphCase>& info) { return std::string(info.param.label); });

}  // namespace
