// The printed colour chart: which styles and symbols it lists, its numbers and
// colour texts, and the laser and dot-matrix streams decoded back, with each
// entry's number, sample or glyph and colour text where the chart puts them.
#include <gtest/gtest.h>

#include <algorithm>

#include "colours/colour_chart_form.h"
#include "colours/colour_chart_output.h"
#include "printing/print_support.h"
#include "printing/printer_decoder.h"

namespace {

using namespace zib;
using printtest::gp;

// A graph with lines of styles 0 and 8, a stitch pair of style 4, a French knot,
// a Picot, symbol 3 and a deleted grid run; colours RED (style 0, symbol 3) and
// BLUE (style 4, the knot's symbol 15).
Blackboard chartBoard() {
    Blackboard b = printtest::emptyBoard("COLOURS");
    appendLine(b, LineRecord{gp(1, 1, 5), gp(5, 1, 5), 8});
    appendLine(b, LineRecord{gp(1, 2, 5), gp(5, 2, 5), 0});
    appendLine(b, LineRecord{gp(1, 3, 5), gp(5, 3, 5), 0});
    appendSpecial(b, makeStitchRecord(KIND_STITCH_PAIR, 1, gp(2, 5, 6), gp(4, 5, 4), 4));
    appendSpecial(b, makeStitchRecord(KIND_FRENCH_KNOT, 1, gp(6, 6, 5), gp(6, 6, 5), FRENCH_KNOT_GLYPH));
    appendSpecial(b, makeStitchRecord(KIND_PICOT, 1, gp(7, 6, 2), gp(7, 6, 2), PICOT_GLYPH));
    appendSpecial(b, makeSymbol(3, 8, 3));
    appendSpecial(b, makeDeletedGridLine(gp(1, 9, 9), gp(3, 9, 9)));
    ColourTable t;
    t.lastColour = 1;
    t.colourName[0] = "RED";
    t.colourName[1] = "BLUE";
    t.styleColour[0] = 0;
    t.styleColour[4] = 1;
    t.symbolColour[3] = 0;
    t.symbolColour[15] = 1;
    replaceColours(b, t);
    return b;
}

std::vector<std::uint8_t> chartBytes(const Blackboard& board, const PrinterSetup& printer) {
    printtest::MemoryChannel channel;
    const GlyphFile glyphs = printtest::runtimeGlyphs(printer.kind == PrinterKind::Laser);
    dos::Error e = dos::Error::None;
    if (printer.kind == PrinterKind::Laser) {
        LaserColourChartEncoder encoder(channel);
        e = printColourChart(board, printer, glyphs, encoder);
    } else {
        DotMatrixColourChartEncoder encoder(channel, printer);
        e = printColourChart(board, printer, glyphs, encoder);
    }
    EXPECT_EQ(e, dos::Error::None);
    return channel.bytes;
}

std::vector<std::uint8_t> bytesOf(const std::string& s) { return {s.begin(), s.end()}; }

TEST(ColourChartEntries, TheGraphsStylesAndSymbolsInOrderWithTheirSlotsAndColours) {
    const std::vector<ColourChartEntry> entries = colourChartEntries(chartBoard());
    struct Expected {
        bool symbol;
        int number, slot;
        const char* colour;
    };
    // Lines give styles 0 and 8, the stitch pair style 4, the knot symbol 15; the
    // Picot and the deleted run add nothing.
    const Expected expected[] = {{false, 0, 2, "RED"},
                                 {false, 4, 3, "BLUE"},
                                 {false, 8, 4, "no color assigned"},
                                 {true, 3, 5, "RED"},
                                 {true, 15, 6, "BLUE"}};
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].symbol, expected[i].symbol) << i;
        EXPECT_EQ(entries[i].number, expected[i].number) << i;
        EXPECT_EQ(entries[i].slot, expected[i].slot) << i;
        EXPECT_EQ(entries[i].colour, expected[i].colour) << i;
    }
}

TEST(ColourChartEntries, RecordsOutsideTheStylesAndNamesOutsideTheTableCountAsNone) {
    // A file can bring a line of style 30 or an assignment past the last colour.
    Blackboard b = printtest::emptyBoard("ODD");
    appendLine(b, LineRecord{gp(1, 1, 5), gp(2, 1, 5), 30});
    appendSpecial(b, makeStitchRecord(KIND_FRENCH_KNOT, 1, gp(3, 3, 5), gp(3, 3, 5), 40));
    appendLine(b, LineRecord{gp(1, 2, 5), gp(2, 2, 5), 26});
    ColourTable t;
    t.lastColour = 0;
    t.colourName[0] = "GREEN";
    t.styleColour[26] = 5;
    replaceColours(b, t);
    const std::vector<ColourChartEntry> entries = colourChartEntries(b);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].number, 26);
    EXPECT_EQ(entries[0].colour, "no color assigned");
    EXPECT_EQ(colourChartText(t, 0), "GREEN");
    EXPECT_EQ(colourChartText(t, -1), "no color assigned");
}

TEST(ColourChartEntries, NumbersInTheThreeFormats) {
    struct Case {
        int n;
        const char *screen, *laser, *dot;
    };
    for (const Case c : {Case{6, "  7 ", " 7", " 7 "}, Case{11, " 12 ", "12", "12 "}, Case{0, "  1 ", " 1", " 1 "},
                         Case{26, " 27 ", "27", "27 "}}) {
        EXPECT_EQ(screenEntryNumber(c.n), c.screen) << c.n;
        EXPECT_EQ(laserEntryNumber(c.n), c.laser) << c.n;
        EXPECT_EQ(dotMatrixEntryNumber(c.n), c.dot) << c.n;
    }
}

TEST(ColourChartLaser, EntriesSitInTheirSlotsWithTheirSamplesAndGlyphs) {
    const Blackboard board = chartBoard();
    const printtest::PclDocument doc = printtest::decodePcl(chartBytes(board, printtest::laserSetup()));
    ASSERT_EQ(doc.error, "");
    EXPECT_TRUE(doc.reset);
    ASSERT_EQ(doc.pages.size(), 1u);  // printed by the reset: no page eject is sent
    const printtest::PclPage& page = doc.pages[0];
    EXPECT_EQ(page.rowBytes, 300);

    // Title, then per entry its number at x 0 and its colour at x 400, 20 dots
    // into the slot: three styles in slots 2 to 4, two symbols in 5 and 6.
    std::vector<printtest::PclText> expected = {{70, 0, "Color Chart for Graph: COLOURS"}};
    const char* numbers[] = {" 1", " 5", " 9", " 4", "16"};
    const char* colours[] = {"RED", "BLUE", "no color assigned", "RED", "BLUE"};
    for (int k = 0; k < 5; ++k) {
        expected.push_back({0, 50 * (k + 2) + 20, numbers[k]});
        expected.push_back({400, 50 * (k + 2) + 20, colours[k]});
    }
    ASSERT_EQ(page.texts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(page.texts[i].x, expected[i].x) << i;
        EXPECT_EQ(page.texts[i].y, expected[i].y) << i;
        EXPECT_EQ(page.texts[i].text, expected[i].text) << i;
    }
    EXPECT_EQ(page.texts[7].y, 270);  // the first symbol's number

    // Samples: style 0 is three solid rows from dot 0 to 299 of the sample (page
    // x 78 to 377), style 8 eight rows of dashes, all within rows 1 to 8.
    const int sampleX = 70 + 8;
    for (const auto& [style, slot, lo, hi] : {std::tuple{0, 2, 4, 6}, {4, 3, 3, 7}, {8, 4, 1, 8}}) {
        int bx1, by1, bx2, by2;
        ASSERT_TRUE(page.image.inkBox(0, 50 * slot, 3000, 50 * slot + 9, bx1, by1, bx2, by2)) << style;
        EXPECT_EQ(by1, 50 * slot + lo) << style;
        EXPECT_EQ(by2, 50 * slot + hi) << style;
        EXPECT_EQ(bx1, sampleX) << style;
        EXPECT_LE(bx2, sampleX + 299) << style;
    }
    for (int x = sampleX; x < sampleX + 300; ++x) EXPECT_TRUE(page.image.at(x, 105)) << x;
    EXPECT_FALSE(page.image.at(sampleX + 300, 105));

    // Glyphs: rows 0 to 39 of the set, byte for byte from x 70, from 10 dots
    // above the slot (y 240 to 279 for the first symbol); rows 40 to 49 are
    // never sent.
    const GlyphFile glyphs = printtest::runtimeGlyphs(true);
    for (const auto& [set, slot] : {std::pair{3, 5}, {15, 6}}) {
        LaserGlyph g;
        ASSERT_TRUE(glyphs.laserGlyph(set, g));
        for (int r = 0; r < 50; ++r)
            for (int x = 0; x < 64; ++x) {
                const auto row = g.rows[static_cast<std::size_t>(r)];
                const bool dot = (row[static_cast<std::size_t>(x / 8)] & (0x80 >> (x % 8))) != 0;
                EXPECT_EQ(page.image.at(70 + x, 50 * slot - 10 + r), dot && r < 40) << set << " " << x << "," << r;
            }
    }
}

TEST(ColourChartLaser, ABlankRowIsNotSentAndAnEmptyGraphPrintsOnlyItsTitle) {
    const printtest::PclDocument doc = printtest::decodePcl(chartBytes(chartBoard(), printtest::laserSetup()));
    ASSERT_EQ(doc.pages.size(), 1u);
    // Sample rows: style 0 has 3, style 4 has 5, style 8 has 8 rows; glyph rows
    // are those of the 40 with a dot.
    const GlyphFile glyphs = printtest::runtimeGlyphs(true);
    int glyphRows = 0;
    for (int set : {3, 15}) {
        LaserGlyph g;
        glyphs.laserGlyph(set, g);
        for (int r = 0; r < 40; ++r)
            glyphRows += std::any_of(g.rows[r].begin(), g.rows[r].end(), [](std::uint8_t b) { return b != 0; }) ? 1 : 0;
    }
    EXPECT_EQ(doc.pages[0].rasterRows, 3 + 5 + 8 + glyphRows);

    Blackboard empty = printtest::emptyBoard("NONE");
    const std::string expected = "\x1b*p70x0YColor Chart for Graph: NONE\x1b" "E";
    EXPECT_EQ(chartBytes(empty, printtest::laserSetup()), bytesOf(expected));
}

struct DotForm {
    const char* name;
    PrinterSetup setup;
    std::vector<std::uint8_t> command;  // the graphics command with its column count
    int dataBytes;
    int sampleX, sampleY;  // the first dot of the style-0 sample
    int sw;                // the glyph's origin
};

class ColourChartDotMatrix : public ::testing::TestWithParam<DotForm> {};

TEST_P(ColourChartDotMatrix, EachEntryIsOneLineOfNumberBitImageAndColour) {
    const DotForm& f = GetParam();
    const Blackboard board = chartBoard();
    const std::vector<std::uint8_t> bytes = chartBytes(board, f.setup);

    // The exact layout: two title lines, then per entry its number, the graphics
    // command, the data, a blank, the colour, 13 10; a form feed and ESC 64.
    std::vector<std::uint8_t> expected = bytesOf("Color Chart for Graph: COLOURS\n\r \n\n\r");
    const char* numbers[] = {" 1 ", " 5 ", " 9 ", " 4 ", "16 "};
    const char* colours[] = {"RED", "BLUE", "no color assigned", "RED", "BLUE"};
    std::vector<std::size_t> dataAt;
    for (int k = 0; k < 5; ++k) {
        const std::vector<std::uint8_t> n = bytesOf(numbers[k]);
        expected.insert(expected.end(), n.begin(), n.end());
        expected.insert(expected.end(), f.command.begin(), f.command.end());
        dataAt.push_back(expected.size());
        expected.insert(expected.end(), static_cast<std::size_t>(f.dataBytes), 0);
        const std::vector<std::uint8_t> c = bytesOf(std::string(" ") + colours[k] + "\r\n");
        expected.insert(expected.end(), c.begin(), c.end());
    }
    expected.push_back(12);
    expected.push_back(27);
    expected.push_back('@');
    ASSERT_EQ(bytes.size(), expected.size());
    // Everything but the bit images as expected.
    std::vector<std::uint8_t> masked = bytes;
    for (std::size_t at : dataAt) std::fill_n(masked.begin() + static_cast<std::ptrdiff_t>(at), f.dataBytes, 0);
    EXPECT_TRUE(masked == expected);

    // The bit images decoded: each entry is one line feed (1/6 inch) below the
    // last, three below the title.
    const DotChartForm form = dotChartForm(f.setup);
    const printtest::EscPDocument doc = printtest::decodeEscP(bytes, form.pins);
    ASSERT_EQ(doc.error, "");
    ASSERT_EQ(doc.strips.size(), 1u);
    EXPECT_TRUE(doc.reset);
    const printtest::EscPStrip& strip = doc.strips[0];
    EXPECT_EQ(strip.passes, 5);
    EXPECT_EQ(strip.passLength, 180);
    const int line = form.pins == 9 ? 12 : 30;  // dot rows of 1/6 inch
    auto box = [&](int k, int& x1, int& y1, int& x2, int& y2) {
        const bool any = strip.image.inkBox(0, k * line, 179, k * line + line - 1, x1, y1, x2, y2);
        y1 -= k * line;
        y2 -= k * line;
        return any;
    };
    int x1, y1, x2, y2;
    ASSERT_TRUE(box(0, x1, y1, x2, y2));
    EXPECT_EQ(x1, f.sampleX);
    EXPECT_EQ(y1, f.sampleY);  // style 0: one dot thick on the dot matrix
    EXPECT_EQ(y2, f.sampleY);
    EXPECT_EQ(x2, 179);        // cut at the 180th column
    for (int x = f.sampleX; x < 180; ++x) EXPECT_TRUE(strip.image.at(x, f.sampleY)) << x;

    // Symbol 4's glyph (set 3) with its origin one square in, every dot of it.
    const GlyphFile glyphs = printtest::runtimeGlyphs(false);
    DotGlyph g;
    ASSERT_TRUE(glyphs.dotGlyph(form.glyphKind, 3, g));
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.columns; ++c)
            EXPECT_EQ(strip.image.at(f.sw + c, 3 * line + r), (g.bits[static_cast<std::size_t>(r)] & (0x8000 >> c)) != 0)
                << c << "," << r;
    ASSERT_TRUE(box(3, x1, y1, x2, y2));
    EXPECT_GE(x1, f.sw);
    EXPECT_LT(x2, f.sw + g.columns);

    EXPECT_EQ(strip.text, "Color Chart for Graph: COLOURS  1  RED 5  BLUE 9  no color assigned 4  RED16  BLUE");
}

TEST_P(ColourChartDotMatrix, AnEmptyGraphPrintsOnlyTheTitleLines) {
    const std::string expected = "Color Chart for Graph: NONE\n\r \n\n\r\x0c\x1b@";
    EXPECT_EQ(chartBytes(printtest::emptyBoard("NONE"), GetParam().setup), bytesOf(expected));
}

void PrintTo(const DotForm& f, std::ostream* os) { *os << f.name; }

INSTANTIATE_TEST_SUITE_P(
    Printers, ColourChartDotMatrix,
    ::testing::Values(
        DotForm{"NinePin", {PrinterKind::NinePin, false, false}, {27, 'L', 180, 0}, 180, 12, 2, 24},
        DotForm{"NinePinPlotter", {PrinterKind::NinePin, true, false}, {27, '*', 7, 180, 0}, 180, 12, 2, 24},
        DotForm{"NinePinWide", {PrinterKind::NinePin, false, true}, {27, 'L', 180, 0}, 180, 12, 2, 24},
        DotForm{"TwentyFourPin", {PrinterKind::TwentyFourPin, false, false}, {27, '*', 33, 180, 0}, 540, 8, 5, 15},
        DotForm{"TwentyFourPinPlotter", {PrinterKind::TwentyFourPin, true, false}, {27, '*', 39, 180, 0}, 540, 11, 5,
                22}),
    [](const ::testing::TestParamInfo<DotForm>& info) { return std::string(info.param.name); });

}  // namespace
