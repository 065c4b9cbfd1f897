// The print job and the two encoders: geometry, the printers' tables, the bytes of
// pages, strips, bands and passes, stopping with Q and failing output.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "printing/print_support.h"
#include "printing/printer_decoder.h"
#include "printing/printer_output.h"

namespace {

using namespace zib;
using printtest::gp;

std::string text(const std::vector<std::uint8_t>& b) { return std::string(b.begin(), b.end()); }

std::size_t count(const std::string& hay, const std::string& needle) {
    std::size_t n = 0;
    for (std::size_t at = hay.find(needle); at != std::string::npos; at = hay.find(needle, at + 1)) ++n;
    return n;
}

// A board of cols x rows squares holding a line down its first column and a French
// knot in its last square, so that the squares of column 1 stay clear.
Blackboard columnBoard(int cols, int rows) {
    Blackboard b = printtest::emptyBoard();
    appendLine(b, LineRecord{gp(10, 10, 5), gp(10, 10 + rows - 1, 5), 0});
    appendSpecial(b, makeStitchRecord(KIND_FRENCH_KNOT, 1, gp(10 + cols - 1, 10 + rows - 1, 5),
                                      gp(10 + cols - 1, 10 + rows - 1, 5), FRENCH_KNOT_GLYPH));
    recomputeExtent(b, 18, 18);
    return b;
}

// A board holding one line from square (0, 0) to (cols - 1, rows - 1), so that its
// extent is cols x rows.
Blackboard boardOf(int cols, int rows) {
    Blackboard b = printtest::emptyBoard();
    appendLine(b, LineRecord{gp(10, 10, 5), gp(10 + cols - 1, 10 + rows - 1, 5), 0});
    recomputeExtent(b, 18, 18);
    return b;
}

TEST(DoubledBorder, TwiceTheNumberRoundedHalvesToEven) {
    const std::pair<const char*, int> cases[] = {{"", 0}, {"0", 0}, {"5", 10}, {"2.5", 5}, {"1.25", 2},
                                                 {"1.75", 4}, {"99", 198}, {"x", 0}, {"-3", 0}, {" 4", 8}};
    for (const auto& [typed, d] : cases) EXPECT_EQ(doubledBorderFromText(typed), d) << typed;
    // D = 5 gives b = 2: two blank squares left and above, three right and below.
    const JobGeometry g = jobGeometry(boardOf(10, 4), printtest::laserSetup(), 5);
    EXPECT_EQ(g.border, 2);
    EXPECT_EQ(g.printedWidth, 15);
    EXPECT_EQ(g.printedHeight, 9);
    EXPECT_EQ(g.columnOffset(0), 2 - 10);
    EXPECT_EQ(g.rowOffset(0, 1), 2 - 10 - 5);
}

TEST(LaserGeometry, StripWidthsRowLengthsAndPages) {
    struct Case {
        int width, height, d;
        int stripWidth, strips, rowBytes, pages, lastStripColumns;
    };
    const Case cases[] = {
        {40, 10, 10, 50, 1, 300, 1, 50},   // TW 50: one strip, no selection question
        {45, 10, 10, 60, 1, 401, 1, 55},   // TW 55: one strip of 60 with 401-byte rows
        {60, 10, 0, 50, 2, 300, 1, 10},    // TW 60: strips of 50 and 10
        {100, 140, 0, 50, 2, 300, 2, 50},  // 140 rows: two pages of 70
        {10, 71, 0, 50, 1, 300, 2, 10},
    };
    for (const Case& c : cases) {
        const JobGeometry g = jobGeometry(boardOf(c.width, c.height), printtest::laserSetup(), c.d);
        EXPECT_EQ(g.stripWidth, c.stripWidth) << c.width;
        EXPECT_EQ(g.stripCount(), c.strips) << c.width;
        EXPECT_EQ(laserRowBytes(g.stripWidth), c.rowBytes) << c.width;
        EXPECT_EQ(g.pageCount(), c.pages) << c.width;
        EXPECT_EQ(g.stripColumns(c.strips - 1), c.lastStripColumns) << c.width;
    }
    // A page whose rows are a multiple of 5 gets one extra band.
    EXPECT_EQ(jobGeometry(boardOf(10, 70), printtest::laserSetup(), 0).drawnBands(0), 15);
    EXPECT_EQ(jobGeometry(boardOf(10, 72), printtest::laserSetup(), 0).drawnBands(1), 1);
    EXPECT_EQ(jobGeometry(boardOf(10, 73), printtest::laserSetup(), 0).drawnBands(0), 15);
}

TEST(DotMatrixGeometry, DensityTableGivesStripsPassesAndBuffers) {
    struct Case {
        PrinterKind kind;
        bool plotter, wide;
        int sw, sh, c, l, byteRows, rowLength, k;
    };
    const Case cases[] = {
        {PrinterKind::NinePin, false, false, 22, 12, 40, 880, 8, 1440, 12},
        {PrinterKind::NinePin, false, true, 22, 12, 70, 1540, 8, 2448, 12},
        {PrinterKind::NinePin, true, false, 24, 12, 40, 960, 8, 1440, 12},
        {PrinterKind::NinePin, true, true, 24, 12, 80, 1920, 8, 2448, 12},
        {PrinterKind::TwentyFourPin, false, false, 15, 22, 60, 900, 15, 1440, 14},
        {PrinterKind::TwentyFourPin, false, true, 15, 22, 100, 1500, 15, 2448, 14},
        {PrinterKind::TwentyFourPin, true, false, 22, 22, 60, 1320, 15, 1440, 14},
        {PrinterKind::TwentyFourPin, true, true, 22, 22, 110, 2420, 15, 2448, 14},
    };
    for (const Case& c : cases) {
        const DotMatrixDensity& d = dotMatrixDensity(c.kind, c.plotter);
        EXPECT_EQ(d.sw, c.sw);
        EXPECT_EQ(d.sh, c.sh);
        EXPECT_EQ(dotMatrixStripWidth(d, c.wide), c.c) << c.sw << " " << c.wide;
        EXPECT_EQ(dotMatrixStripWidth(d, c.wide) * d.sw, c.l);
        EXPECT_EQ(dotMatrixByteRows(d), c.byteRows);
        EXPECT_EQ(dotMatrixRowLength(c.wide), c.rowLength);
        const PrinterGeometry pg = printerGeometry({c.kind, c.plotter, c.wide}, 10);
        EXPECT_EQ(pg.bufferBytes, static_cast<std::size_t>(c.byteRows * c.rowLength));

        // The first pass of a chart carries the mode header with L, and the
        // band's last pass feeds k units.
        const std::vector<std::uint8_t> bytes = printtest::printBytes(boardOf(5, 5), {c.kind, c.plotter, c.wide}, 0);
        const std::string s = text(bytes);
        std::string header(1, '\x1b');
        header += std::string(d.mode, d.mode + d.modeLength);
        header += static_cast<char>(c.l % 256);
        header += static_cast<char>(c.l / 256);
        EXPECT_NE(s.find(header), std::string::npos) << c.sw << " " << c.wide;
        EXPECT_NE(s.find(std::string("\r\x1bJ") + static_cast<char>(c.k)), std::string::npos);
    }
}

TEST(LaserOutput, PageBytesRowsAndTrailers) {
    const Blackboard b = boardOf(3, 2);  // TW 3, TH 2: one page, one band
    const std::vector<std::uint8_t> bytes = printtest::printBytes(b, printtest::laserSetup(), 0);
    const std::string s = text(bytes);
    // The page header as plain text, first.
    EXPECT_EQ(s.rfind("Strip: 1 Page: 1", 0), 0u);
    // Rows of the band go to y = 80 + r; its blank rows are not sent (the grid has
    // rows 0, 40, 80 and the verticals in between, so all of 0..80 are sent).
    const printtest::PclDocument doc = printtest::decodePcl(bytes);
    ASSERT_EQ(doc.error, "");
    ASSERT_EQ(doc.pages.size(), 1u);
    EXPECT_TRUE(doc.reset);
    EXPECT_EQ(doc.pages[0].rasterRows, 81);
    EXPECT_EQ(doc.pages[0].rowBytes, 300);
    const std::string row0 = "\x1b*p32x80Y\x1b*t300R\x1b*r1A\x1b*b300W";
    EXPECT_EQ(s.find(row0), 16u);
    EXPECT_EQ(count(s, "\x1b*rB"), 81u);
    EXPECT_EQ(s.find("\x1b*p32x161Y"), std::string::npos);
    // The title: at x 116, y = (rows + 1) x 40 + 85, then LF CR and the text.
    EXPECT_NE(s.find("\x1b*p116x205Y\n\rPrintout for Graph: TEST\x1b&l0H\x1b" "E"), std::string::npos);
    EXPECT_EQ(s.substr(s.size() - 7), std::string("\x1b&l0H\x1b") + "E");
}

TEST(LaserOutput, APageOfSeventyRowsGetsTheBottomLineBand) {
    const Blackboard b = boardOf(2, 70);
    const printtest::PclDocument doc = printtest::decodePcl(printtest::printBytes(b, printtest::laserSetup(), 0));
    ASSERT_EQ(doc.error, "");
    ASSERT_EQ(doc.pages.size(), 1u);
    // Band 14 holds only the bottom line at y = 80 + 200 x 14, thin although row 70
    // is a tenth line; no row below it is sent.
    const printtest::DotImage& img = doc.pages[0].image;
    const int bottom = 80 + 200 * 14;
    EXPECT_TRUE(img.at(32 + 8 + 20, bottom));
    EXPECT_FALSE(img.at(32 + 8 + 20, bottom + 1));
    int maxY = 0;
    for (const auto& d : img.dots) maxY = std::max(maxY, d.second);
    EXPECT_EQ(maxY, bottom);
}

TEST(LaserOutput, SelectedStripAndPageAndTheTitleOnlyOnTheFirstStrip) {
    const Blackboard b = boardOf(60, 80);  // two strips of two pages
    const auto all = printtest::decodePcl(printtest::printBytes(b, printtest::laserSetup(), 0));
    ASSERT_EQ(all.error, "");
    ASSERT_EQ(all.pages.size(), 4u);
    auto titled = [](const printtest::PclPage& p) {
        return std::any_of(p.texts.begin(), p.texts.end(),
                           [](const printtest::PclText& t) { return t.text.find("Printout for Graph") != std::string::npos; });
    };
    EXPECT_FALSE(titled(all.pages[0]));
    EXPECT_TRUE(titled(all.pages[1]));  // the first strip's last page
    EXPECT_FALSE(titled(all.pages[2]) || titled(all.pages[3]));
    EXPECT_EQ(all.pages[2].texts[0].text, "Strip: 2 Page: 1");

    const auto one = printtest::decodePcl(printtest::printBytes(b, printtest::laserSetup(), 0, {2, 2}));
    ASSERT_EQ(one.pages.size(), 1u);
    EXPECT_EQ(one.pages[0].texts[0].text, "Strip: 2 Page: 2");
    const auto firstPage = printtest::decodePcl(printtest::printBytes(b, printtest::laserSetup(), 0, {1, 1}));
    ASSERT_EQ(firstPage.pages.size(), 1u);
    EXPECT_TRUE(titled(firstPage.pages[0]));  // the last page printed of the first strip
    const auto wholeStrip = printtest::decodePcl(printtest::printBytes(b, printtest::laserSetup(), 0, {2, 0}));
    EXPECT_EQ(wholeStrip.pages.size(), 2u);
}

TEST(DotMatrixOutput, StripsBandsAndPasses) {
    // Nine pins: 3 rows and a border of 1 give TH 5: one band of 8 passes.
    const Blackboard b = boardOf(4, 3);
    const std::vector<std::uint8_t> bytes = printtest::printBytes(b, printtest::dotSetup(PrinterKind::NinePin, false), 2);
    const std::string s = text(bytes);
    EXPECT_EQ(s.rfind("\x1b" "3\x18\rStrip: 1\r\n\n", 0), 0u);
    const printtest::EscPDocument doc = printtest::decodeEscP(bytes, 9);
    ASSERT_EQ(doc.error, "");
    ASSERT_EQ(doc.strips.size(), 1u);
    EXPECT_TRUE(doc.reset);
    EXPECT_EQ(doc.strips[0].passes, 8);
    EXPECT_EQ(doc.strips[0].passLength, 880);
    EXPECT_EQ(count(s, "\r\n"), 1u + 7u + 1u);  // header, seven passes, title
    EXPECT_NE(s.find("\n\rPrintout for Graph: TEST\r\n\x0c\x1b@"), std::string::npos);
    // Each 9-pin pass sends L bytes; each 24-pin pass 3 x L.
    const std::vector<std::uint8_t> b24 = printtest::printBytes(b, printtest::dotSetup(PrinterKind::TwentyFourPin, false), 2);
    const printtest::EscPDocument d24 = printtest::decodeEscP(b24, 24);
    ASSERT_EQ(d24.error, "");
    EXPECT_EQ(d24.strips[0].passes, 5);
    const std::size_t passBytes = 5 * (5 + 3 * 900);
    EXPECT_EQ(b24.size(), std::string("\x1b" "3\x18\rStrip: 1\r\n\n").size() + passBytes + 4 * 2 + 4 +
                              std::string("\n\rPrintout for Graph: TEST\r\n").size() + 1 + 2);
}

TEST(DotMatrixOutput, EveryBandMovesThePaperByFiveSquares) {
    // A chart of 12 rows on each dot-matrix density: the decoded strip's horizontal
    // grid lines lie exactly sh dots apart, across every band boundary.
    for (const PrinterSetup& setup :
         {printtest::dotSetup(PrinterKind::NinePin, false), printtest::dotSetup(PrinterKind::NinePin, true),
          printtest::dotSetup(PrinterKind::TwentyFourPin, false), printtest::dotSetup(PrinterKind::TwentyFourPin, true)}) {
        const DotMatrixDensity& d = dotMatrixDensity(setup.kind, setup.plotter);
        const printtest::EscPDocument doc = printtest::decodeEscP(printtest::printBytes(columnBoard(3, 12), setup, 0), d.pins);
        ASSERT_EQ(doc.error, "");
        ASSERT_EQ(doc.strips.size(), 1u);
        const printtest::DotImage& img = doc.strips[0].image;
        for (int row = 0; row <= 12; ++row) {
            // Column 0 is thick (two dots wide); probe a dot of the solid part of a
            // thick row, or any dot of a dotted thin row near x = sw + 4.
            bool found = false;
            for (int x = d.sw + 2; x < d.sw + 6; ++x) found = found || img.at(x, row * d.sh);
            EXPECT_TRUE(found) << d.pins << " " << setup.plotter << " row " << row;
            bool between = false;
            for (int x = d.sw + 2; x < d.sw + 6; ++x) between = between || img.at(x, row * d.sh + d.sh / 2);
            EXPECT_FALSE(between) << d.pins << " row " << row;
        }
        // Nothing below the strip's bottom line.
        int maxY = 0;
        for (const auto& dot : img.dots) maxY = std::max(maxY, dot.second);
        EXPECT_EQ(maxY, 12 * d.sh) << d.pins;
    }
}

TEST(DotMatrixOutput, AStripExactlyAsWideAsThePassKeepsItsRightBorder) {
    // A chart exactly C squares wide: its right border line lies at x = C x sw = L,
    // one dot past the L dots a pass sends.  It is printed in the pass's last dots
    // instead, as wide as the left border, and the passes keep their length.
    for (const bool wide : {false, true})
        for (const bool plotter : {false, true})
            for (const PrinterKind kind : {PrinterKind::NinePin, PrinterKind::TwentyFourPin}) {
                const PrinterSetup setup = printtest::dotSetup(kind, plotter, wide);
                const DotMatrixDensity& d = dotMatrixDensity(kind, plotter);
                const int columns = dotMatrixStripWidth(d, wide), length = columns * d.sw;
                SCOPED_TRACE(std::to_string(d.pins) + " pins, " + std::to_string(columns) + " columns");
                const printtest::EscPDocument doc =
                    printtest::decodeEscP(printtest::printBytes(columnBoard(columns, 7), setup, 0), d.pins);
                ASSERT_EQ(doc.error, "");
                ASSERT_EQ(doc.strips.size(), 1u);
                EXPECT_EQ(doc.strips[0].passLength, length);
                const printtest::DotImage& img = doc.strips[0].image;
                int missing = 0;
                for (int y = 0; y <= 7 * d.sh; ++y) {
                    if (!img.at(0, y) || !img.at(1, y)) continue;  // the left border, for comparison
                    missing += img.at(length - 2, y) && img.at(length - 1, y) ? 0 : 1;
                }
                EXPECT_EQ(missing, 0);
                for (const auto& dot : img.dots) EXPECT_LT(dot.first, length);
                // The squares beside it stay clear: nothing between the border and the
                // last column's middle but the horizontal grid lines.
                EXPECT_FALSE(img.at(length - 3, d.sh + d.sh / 2));
            }
}

TEST(DotMatrixOutput, AnEmptyPassAboveDotsOnlyFeedsThePaper) {
    // A band whose only dots lie in its last byte rows (grid lines deleted all
    // over): the empty passes above them still move the paper, so the dots print in
    // their place; a band with nothing left below sends no further pass.
    for (const PrinterSetup& setup :
         {printtest::dotSetup(PrinterKind::NinePin, false), printtest::dotSetup(PrinterKind::TwentyFourPin, true)}) {
        const DotMatrixDensity& d = dotMatrixDensity(setup.kind, setup.plotter);
        Band band = printtest::bandFor(setup, 10);
        const int y = 5 * d.sh;
        band.setDot(7, y);
        printtest::MemoryChannel channel;
        DotMatrixEncoder encoder(channel);
        JobInfo job;
        job.printer = setup;
        job.stripWidth = 10;
        job.sw = d.sw;
        job.sh = d.sh;
        NeverStop never;
        encoder.beginJob(job);
        encoder.beginStrip(StripInfo{0, 10, true});
        encoder.band(band, BandInfo{}, never);
        band.clear();
        band.setDot(3, 0);
        encoder.band(band, BandInfo{}, never);
        encoder.endStrip(StripInfo{0, 10, true}, "");
        encoder.endJob();
        const auto doc = printtest::decodeEscP(channel.bytes, d.pins);
        ASSERT_EQ(doc.error, "");
        ASSERT_EQ(doc.strips.size(), 1u);
        // The first pass printed is the one holding row y; the next band follows
        // 5 x sh rows below the first band's top.
        const int firstPassRow = d.pins == 9 ? y / 8 * 8 : y / 24 * 24;
        EXPECT_TRUE(doc.strips[0].image.at(7, y - firstPassRow)) << d.pins;
        EXPECT_TRUE(doc.strips[0].image.at(3, 5 * d.sh - firstPassRow)) << d.pins;
        EXPECT_EQ(doc.strips[0].passes, 2);
    }
}

TEST(DotMatrixOutput, ABandEndingInBlankRowsSendsOnlyTheFeedForThem) {
    // The bytes of one band: where nothing more is set, no pass follows; a band
    // that is not the strip's last then feeds the rest of its 5 x sh dot rows with
    // ESC "J" (216ths of an inch on nine pins, 180ths on 24), the strip's last
    // band nothing.
    struct Case {
        PrinterSetup setup;
        bool topLine;  // a dot in the band's first dot row, or an empty band
        bool last;
        std::string after;  // the bytes after the first pass, or all of them
    };
    const std::string j = "\x1bJ";
    const Case cases[] = {
        {printtest::dotSetup(PrinterKind::NinePin, false), false, false, j + static_cast<char>(180)},
        {printtest::dotSetup(PrinterKind::NinePin, true), false, false, j + static_cast<char>(180)},
        {printtest::dotSetup(PrinterKind::NinePin, false), true, false, "\r\n" + j + static_cast<char>(156)},
        {printtest::dotSetup(PrinterKind::NinePin, false), false, true, ""},
        {printtest::dotSetup(PrinterKind::NinePin, false), true, true, "\r\n"},
        {printtest::dotSetup(PrinterKind::TwentyFourPin, false), false, false, j + static_cast<char>(110)},
        {printtest::dotSetup(PrinterKind::TwentyFourPin, true), true, false, "\r\n" + j + static_cast<char>(86)},
        {printtest::dotSetup(PrinterKind::TwentyFourPin, true), false, true, ""},
        {printtest::dotSetup(PrinterKind::TwentyFourPin, false), true, true, "\r\n"},
    };
    for (const Case& c : cases) {
        const DotMatrixDensity& d = dotMatrixDensity(c.setup.kind, c.setup.plotter);
        Band band = printtest::bandFor(c.setup, 10);
        if (c.topLine) band.setDot(5, 0);
        printtest::MemoryChannel channel;
        DotMatrixEncoder encoder(channel);
        JobInfo job;
        job.printer = c.setup;
        job.stripWidth = 10;
        job.sw = d.sw;
        job.sh = d.sh;
        NeverStop never;
        encoder.beginJob(job);
        BandInfo info;
        info.last = c.last;
        ASSERT_EQ(encoder.band(band, info, never), CONSUMER_OK);
        const std::size_t pass = c.topLine ? 1 + d.modeLength + 2 + (d.pins == 9 ? 1u : 3u) * 10 * d.sw : 0;
        const std::string s = text(channel.bytes);
        ASSERT_GE(s.size(), pass) << d.pins << " " << c.topLine << " " << c.last;
        EXPECT_EQ(s.substr(pass), c.after) << d.pins << " " << c.topLine << " " << c.last;
    }
}

TEST(DotMatrixOutput, AnEmptyOrNearlyEmptyBandStillMovesThePaperItsFullHeight) {
    // A middle band with every grid line deleted, or all but its top line: the
    // band below must still print 5 x sh dot rows below the band above it.  In
    // every strip, the dot rows that hold ink in a column through square 1 are
    // exactly the grid lines and the two lines where the chart puts them.
    struct Density {
        PrinterSetup setup;
        int blankStrips;  // strips lying within the deleted columns
    };
    const Density densities[] = {
        {printtest::dotSetup(PrinterKind::NinePin, false), 2},
        {printtest::dotSetup(PrinterKind::NinePin, true), 2},
        {printtest::dotSetup(PrinterKind::TwentyFourPin, false), 1},
        {printtest::dotSetup(PrinterKind::TwentyFourPin, true), 1},
    };
    for (const Density& density : densities) {
        for (bool keepTopLine : {false, true}) {
            const PrinterSetup& setup = density.setup;
            const DotMatrixDensity& d = dotMatrixDensity(setup.kind, setup.plotter);
            const std::string what = std::to_string(d.pins) + (setup.plotter ? " plotter" : "") +
                                     (keepTopLine ? ", top line kept" : ", empty band");
            const Blackboard b = printtest::blankBandChart(keepTopLine);
            const JobGeometry g = jobGeometry(b, setup, 0);
            ASSERT_EQ(g.printedHeight, 15);
            const printtest::EscPDocument doc = printtest::decodeEscP(printtest::printBytes(b, setup, 0), d.pins);
            ASSERT_EQ(doc.error, "") << what;
            ASSERT_EQ(static_cast<int>(doc.strips.size()), g.stripCount()) << what;
            int blank = 0;
            for (int s = 0; s < g.stripCount(); ++s) {
                const int probeCol = s * g.stripWidth + 1;  // printed column of the probe
                const bool deleted = probeCol >= printtest::BLANK_BAND_LEFT && probeCol < printtest::BLANK_BAND_RIGHT;
                blank += deleted ? 1 : 0;
                std::set<int> expected;
                for (int row = 0; row <= 15; ++row) {
                    if (deleted && row >= (keepTopLine ? 6 : 5) && row <= 9) continue;
                    expected.insert(row * d.sh);
                    if (row % 10 == 0 && row < 15) expected.insert(row * d.sh + 1);  // thick: drawn twice
                }
                expected.insert(gridPointDots(gp(1, 0, 5), d.sw, d.sh).y);
                expected.insert(gridPointDots(gp(1, 14, 5), d.sw, d.sh).y);
                // A thin 9-pin grid line is dotted: four dot columns always catch it.
                std::set<int> inked;
                for (const auto& [x, y] : doc.strips[static_cast<std::size_t>(s)].image.dots)
                    if (x >= d.sw + d.sw / 2 - 2 && x <= d.sw + d.sw / 2 + 1) inked.insert(y);
                EXPECT_EQ(inked, expected) << what << ", strip " << s + 1;
            }
            EXPECT_EQ(blank, density.blankStrips) << what;
        }
    }
}

TEST(PrintJob, StoppingWhileLinesAreDrawnSendsNoneOfThatBandButEndsThePage) {
    Blackboard b = boardOf(4, 12);  // three bands on the laser
    for (int i = 0; i < 5; ++i) appendLine(b, LineRecord{gp(10, 10 + i, 5), gp(12, 10 + i, 5), 0});
    const GlyphFile glyphs = printtest::runtimeGlyphs(true);
    // The checks: strip, page, band 0, 6 lines, its 200 rows, band 1, lines...
    // Stop at the third line of band 1.
    const long stopAt = 3 + 6 + 200 + 1 + 3;
    printtest::MemoryChannel channel;
    LaserEncoder encoder(channel);
    printtest::StopAt stop(stopAt);
    const JobResult r = runPrintJob(b, printtest::laserSetup(), 0, {}, glyphs, encoder, stop);
    EXPECT_EQ(r.end, JobEnd::Stopped);
    EXPECT_EQ(stop.asked, stopAt);
    const auto doc = printtest::decodePcl(channel.bytes);
    ASSERT_EQ(doc.error, "");
    ASSERT_EQ(doc.pages.size(), 1u);  // the page got its trailer
    EXPECT_TRUE(doc.reset);           // and the job its reset
    int maxY = 0;
    for (const auto& d : doc.pages[0].image.dots) maxY = std::max(maxY, d.second);
    EXPECT_EQ(maxY, 80 + 199);        // band 0 only
    const std::string s = text(channel.bytes);
    EXPECT_NE(s.find("Printout for Graph: TEST"), std::string::npos);
}

TEST(PrintJob, StoppingBetweenRasterRowsKeepsTheRowsAlreadySent) {
    const Blackboard b = boardOf(4, 4);
    const GlyphFile glyphs = printtest::runtimeGlyphs(true);
    printtest::MemoryChannel channel;
    LaserEncoder encoder(channel);
    printtest::StopAt stop(3 + 1 + 41);  // strip, page, band, the line, 40 rows sent
    EXPECT_EQ(runPrintJob(b, printtest::laserSetup(), 0, {}, glyphs, encoder, stop).end, JobEnd::Stopped);
    const auto doc = printtest::decodePcl(channel.bytes);
    ASSERT_EQ(doc.error, "");
    EXPECT_EQ(doc.pages[0].rasterRows, 40);
}

TEST(PrintJob, AnOutputErrorEndsTheJobAtOnceWithoutTheReset) {
    const Blackboard b = boardOf(60, 20);  // two strips
    for (bool laser : {true, false}) {
        for (int failAt : {0, 1, 3}) {
            printtest::MemoryChannel channel;
            channel.failAt = failAt;
            channel.error = dos::Error::OutOfPaper;
            NeverStop never;
            const GlyphFile glyphs = printtest::runtimeGlyphs(laser);
            JobResult r;
            if (laser) {
                LaserEncoder e(channel);
                r = runPrintJob(b, printtest::laserSetup(), 0, {}, glyphs, e, never);
            } else {
                DotMatrixEncoder e(channel);
                r = runPrintJob(b, printtest::dotSetup(PrinterKind::NinePin, false), 0, {}, glyphs, e, never);
            }
            EXPECT_EQ(r.end, JobEnd::Failed);
            EXPECT_EQ(r.error, dos::Error::OutOfPaper);
            EXPECT_EQ(channel.writes, failAt);  // nothing after the failed write
            const std::string s = text(channel.bytes);
            EXPECT_EQ(s.find(laser ? "\x1b" "E" : "\x1b@"), std::string::npos);
        }
    }
}

TEST(PrintJob, MemoryForTheBandBufferNeedsTheAllowanceToo) {
    EXPECT_TRUE(enoughMemoryFor(60000 + 2049, 60000));
    EXPECT_FALSE(enoughMemoryFor(60000 + 2048, 60000));
    EXPECT_FALSE(enoughMemoryFor(-5, 60000));
}

TEST(PrintJob, ElementsFarOffTheBoardNeverWriteOutsideTheBand) {
    // Records at the board's edges and beyond, on every printer: the band buffers'
    // own bounds checks are the only guard, and the sanitizer build watches them.
    Blackboard b = printtest::emptyBoard();
    appendLine(b, LineRecord{gp(0, 0, 1), gp(399, 399, 9), 2});
    appendLine(b, LineRecord{gp(-30, 5, 5), gp(30000, 5, 5), 2});
    appendSpecial(b, makeStitchRecord(KIND_STITCH_PAIR, 3, gp(0, 0, 8), gp(0, 2, 2), 2));
    appendSpecial(b, makeStitchRecord(KIND_STITCH_PAIR, 9, gp(399, 397, 6), gp(399, 399, 4), 2));
    appendSpecial(b, makeStitchRecord(KIND_STITCH, 1, gp(399, 0, 1), gp(0, 399, 9), 2));
    appendSpecial(b, makeStitchRecord(KIND_PICOT, 1, gp(0, 0, 4), gp(0, 0, 4), PICOT_GLYPH));
    appendSpecial(b, makeStitchRecord(KIND_PICOT, 1, gp(0, 0, 2), gp(0, 0, 2), PICOT_GLYPH));
    appendSpecial(b, makeStitchRecord(KIND_FRENCH_KNOT, 1, gp(399, 399, 5), gp(399, 399, 5), 200));
    appendSpecial(b, makeSymbol(0, 0, 26));
    appendSpecial(b, makeSymbol(400, 400, 7));
    recomputeExtent(b, 18, 18);
    for (const PrinterSetup& setup :
         {printtest::laserSetup(), printtest::dotSetup(PrinterKind::NinePin, true, true),
          printtest::dotSetup(PrinterKind::TwentyFourPin, false, false)}) {
        const std::vector<std::uint8_t> bytes = printtest::printBytes(b, setup, 0, {1, 1});
        EXPECT_FALSE(bytes.empty());
    }
}

}  // namespace
