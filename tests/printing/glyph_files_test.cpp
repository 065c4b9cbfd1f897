// The printer glyph files the build draws, read back and placed as the printers
// place them: every symbol sits centred on its crossing, the French knot on its
// square's centre and the Picot inside its square against its side, on the laser
// and on each dot-matrix density; and the placement never writes outside a row.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <set>

#include "printing/print_support.h"
#include "support/test_files.h"

namespace {

using namespace zib;
using printtest::gp;

struct Ink {
    int x1 = 1 << 20, y1 = 1 << 20, x2 = -1, y2 = -1, dots = 0;
    void add(int x, int y) {
        x1 = std::min(x1, x);
        y1 = std::min(y1, y);
        x2 = std::max(x2, x);
        y2 = std::max(y2, y);
        ++dots;
    }
};

const PrinterSetup PRINTERS[] = {
    {PrinterKind::Laser, false, false},
    {PrinterKind::NinePin, false, false},
    {PrinterKind::NinePin, true, false},
    {PrinterKind::TwentyFourPin, false, false},
    {PrinterKind::TwentyFourPin, true, false},
};

// The ink of one record placed in an otherwise empty band of a 10-square strip.
Ink placed(const PrinterSetup& setup, const SpecialRecord& r, const GlyphFile& glyphs) {
    const RasterParams p = rasterParams(setup, 10);
    Band band = printtest::bandFor(setup, 50);
    if (setup.kind == PrinterKind::Laser) {
        LaserGlyph g;
        EXPECT_TRUE(glyphs.laserGlyph(glyphSetOf(r), g));
        placeLaserGlyph(band, p, g, laserGlyphOrigin(r));
    } else {
        DotGlyph g;
        EXPECT_TRUE(glyphs.dotGlyph(dotMatrixDensity(setup.kind, setup.plotter).glyphKind, glyphSetOf(r), g));
        placeDotGlyph(band, p, g, dotGlyphOrigin(p, r));
    }
    Ink ink;
    for (int y = 0; y < band.dotRows(); ++y)
        for (int x = 0; x <= p.xLimit; ++x)
            if (band.dot(x, y)) ink.add(x, y);
    return ink;
}

TEST(PrinterGlyphFiles, HaveTheirSizesAndDistinctSets) {
    const auto laser = zibtest::readBytes(std::filesystem::path(ZIB_RUNTIME_DIR) / LASER_GLYPH_FILE);
    const auto dot = zibtest::readBytes(std::filesystem::path(ZIB_RUNTIME_DIR) / DOT_GLYPH_FILE);
    EXPECT_EQ(laser.size(), 11200u);
    EXPECT_EQ(dot.size(), 3472u);
    const GlyphFile l = printtest::runtimeGlyphs(true), d = printtest::runtimeGlyphs(false);
    // Each set's 400 bytes as one fixed-size value (a set of byte vectors trips a
    // false bound warning of GCC 12's optimiser in their comparison).
    std::set<std::array<std::uint8_t, LASER_GLYPH_SET_BYTES>> laserSets;
    for (int n = 0; n < GLYPH_SETS; ++n) {
        LaserGlyph g;
        ASSERT_TRUE(l.laserGlyph(n, g));
        std::array<std::uint8_t, LASER_GLYPH_SET_BYTES> flat{};
        std::size_t at = 0;
        for (const auto& row : g.rows)
            for (const std::uint8_t byte : row) flat[at++] = byte;
        laserSets.insert(flat);
    }
    EXPECT_EQ(laserSets.size(), 28u);
    for (int kind : {1, 2, 3}) {
        std::set<std::vector<std::uint16_t>> sets;
        for (int n = 0; n < GLYPH_SETS; ++n) {
            DotGlyph g;
            ASSERT_TRUE(d.dotGlyph(kind, n, g));
            const DotGlyphRegion region = dotGlyphRegion(kind);
            // Only the region's columns are used.
            const std::uint16_t unused = static_cast<std::uint16_t>(0xFFFFu >> region.columns);
            for (int r = 0; r < g.rows; ++r) EXPECT_EQ(g.bits[static_cast<std::size_t>(r)] & unused, 0) << kind << " " << n;
            sets.insert(std::vector<std::uint16_t>(g.bits.begin(), g.bits.begin() + g.rows));
        }
        EXPECT_EQ(sets.size(), 28u) << kind;
    }
    // A set number past the file's is refused rather than read.
    LaserGlyph g;
    EXPECT_FALSE(l.laserGlyph(28, g));
    EXPECT_FALSE(l.laserGlyph(-1, g));
}

TEST(PrinterGlyphFiles, SymbolsAndKnotsSitCentredOnTheirPoint) {
    for (const PrinterSetup& setup : PRINTERS) {
        const GlyphFile glyphs = printtest::runtimeGlyphs(setup.kind == PrinterKind::Laser);
        const RasterParams p = rasterParams(setup, 10);
        for (int type = 0; type < SYMBOL_TYPES; ++type) {
            const Ink ink = placed(setup, makeSymbol(4, 2, type), glyphs);
            ASSERT_GT(ink.dots, 0) << type;
            // Twice the centre against twice the crossing: within a dot.
            EXPECT_LE(std::abs(ink.x1 + ink.x2 - 2 * 4 * p.sw), 2) << int(setup.kind) << " symbol " << type;
            EXPECT_LE(std::abs(ink.y1 + ink.y2 - 2 * 2 * p.sh), 2) << int(setup.kind) << " symbol " << type;
        }
        const Ink knot = placed(setup, makeStitchRecord(KIND_FRENCH_KNOT, 1, gp(4, 2, 5), gp(4, 2, 5), FRENCH_KNOT_GLYPH), glyphs);
        const DotPos c = gridPointDots(gp(4, 2, 5), p.sw, p.sh);
        EXPECT_LE(std::abs(knot.x1 + knot.x2 - 2 * c.x), 3) << int(setup.kind);
        EXPECT_LE(std::abs(knot.y1 + knot.y2 - 2 * c.y), 3) << int(setup.kind);
        // Inside the square, clear of its grid lines.
        EXPECT_GT(knot.x1, 4 * p.sw);
        EXPECT_LT(knot.x2, 5 * p.sw);
        EXPECT_GT(knot.y1, 2 * p.sh);
        EXPECT_LT(knot.y2, 3 * p.sh);
    }
}

TEST(PrinterGlyphFiles, PicotsLieInsideTheirSquareTowardsTheirSide) {
    for (const PrinterSetup& setup : PRINTERS) {
        const GlyphFile glyphs = printtest::runtimeGlyphs(setup.kind == PrinterKind::Laser);
        const RasterParams p = rasterParams(setup, 10);
        const int left = 4 * p.sw, top = 2 * p.sh, right = 5 * p.sw, bottom = 3 * p.sh;
        for (int position : {2, 4, 6, 8}) {
            const Ink ink = placed(setup, makeStitchRecord(KIND_PICOT, 1, gp(4, 2, position), gp(4, 2, position), PICOT_GLYPH), glyphs);
            ASSERT_GT(ink.dots, 0);
            EXPECT_GE(ink.x1, left) << int(setup.kind) << " " << position;
            EXPECT_LE(ink.x2, right) << int(setup.kind) << " " << position;
            EXPECT_GE(ink.y1, top) << int(setup.kind) << " " << position;
            EXPECT_LE(ink.y2, bottom) << int(setup.kind) << " " << position;
            // Nearer its own side than the opposite one.
            const int cx2 = ink.x1 + ink.x2, cy2 = ink.y1 + ink.y2;
            const int towardsSide = position == 2   ? (2 * bottom - cy2) - (cy2 - 2 * top)
                                    : position == 8 ? (cy2 - 2 * top) - (2 * bottom - cy2)
                                    : position == 4 ? (2 * right - cx2) - (cx2 - 2 * left)
                                                    : (cx2 - 2 * left) - (2 * right - cx2);
            EXPECT_GT(towardsSide, 0) << int(setup.kind) << " " << position;
        }
    }
}

TEST(LaserGlyphPlacement, ShiftsWithinTheRowAndClipsAtTheLeftEdge) {
    // A glyph whose every dot is set, placed at x = 13 and at x = -3.
    LaserGlyph full;
    for (auto& row : full.rows) row.fill(0xFF);
    const RasterParams p = rasterParams(printtest::laserSetup(), 50);
    Band band = Band::laser(300);
    placeLaserGlyph(band, p, full, DotPos{13, 190});
    // x = 13: bytes 1 .. 8 of rows 190 .. 199; byte 1 holds its last 3 dots, and
    // the 5 dots shifted out of the last byte are lost.
    EXPECT_EQ(band.row(190)[0], 0);
    EXPECT_EQ(band.row(190)[1], 0x07);
    EXPECT_EQ(band.row(199)[8], 0xFF);
    EXPECT_EQ(band.row(190)[9], 0);
    EXPECT_TRUE(band.rowIsBlank(189));

    // x = -3 (a Picot at position 4 in a strip's first column): the glyph's dots
    // land where they belong, the three left of the row's first byte are dropped.
    Band left = Band::laser(300);
    placeLaserGlyph(left, p, full, DotPos{-3, 0});
    EXPECT_EQ(left.row(0)[0], 0xFF);
    EXPECT_EQ(left.row(0)[7], 0xF8);
    EXPECT_EQ(left.row(0)[8], 0);
    EXPECT_EQ(left.row(49)[0], 0xFF);
    EXPECT_TRUE(left.rowIsBlank(50));

    // Far left, far right, above or below: nothing, and nothing outside the row.
    Band none = Band::laser(300);
    for (DotPos o : {DotPos{-50, 0}, DotPos{2001, 0}, DotPos{0, -50}, DotPos{0, 200}}) placeLaserGlyph(none, p, full, o);
    for (int r = 0; r < 200; ++r) EXPECT_TRUE(none.rowIsBlank(r)) << r;
    // At the right edge of a 60-square strip: no dot further than 7 past the x limit.
    const RasterParams wide = rasterParams(printtest::laserSetup(), 60);
    Band edge = Band::laser(401);
    placeLaserGlyph(edge, wide, full, DotPos{2400, 0});
    // Only the byte starting at the x limit is placed; the rest would lie past it.
    EXPECT_EQ(edge.row(0)[300], 0xFF);
    EXPECT_EQ(edge.row(0)[301], 0);
}

}  // namespace
