// The print job's pages as pictures: each page or strip shows exactly the dots
// its printer stream carries (decoded back from our own PCL and ESC/P), where the
// printer puts them, with the printer's text above and below; PNG files read back
// as they were written.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "printing/page_picture_support.h"
#include "printing/png_pages.h"
#include "printing/print_support.h"
#include "printing/printer_decoder.h"

namespace {

using namespace zib;
using printtest::gp;

struct Printer {
    const char* name;
    PrinterSetup setup;
};

const Printer PRINTERS[] = {
    {"Laser", {PrinterKind::Laser, false, false}},
    {"NinePin", {PrinterKind::NinePin, false, false}},
    {"NinePinWide", {PrinterKind::NinePin, false, true}},
    {"NinePinPlotter", {PrinterKind::NinePin, true, false}},
    {"NinePinPlotterWide", {PrinterKind::NinePin, true, true}},
    {"TwentyFourPin", {PrinterKind::TwentyFourPin, false, false}},
    {"TwentyFourPinWide", {PrinterKind::TwentyFourPin, false, true}},
    {"TwentyFourPinPlotter", {PrinterKind::TwentyFourPin, true, false}},
    {"TwentyFourPinPlotterWide", {PrinterKind::TwentyFourPin, true, true}},
};

// A chart of 60 x 75 squares: two laser strips of 50 and 10 squares, two pages
// of 70 and 5 rows (the second with the extra bottom band), at least two strips
// on every dot-matrix printer but the widest.  A line and a stitch cross the
// strip and page boundaries; a Picot at position 4 in the first column puts its
// glyph's origin left of the raster; symbols sit on the boundaries.
Blackboard crossingChart() {
    Blackboard b = printtest::emptyBoard("CROSSING");
    appendLine(b, LineRecord{gp(0, 0, 1), gp(59, 74, 9), 2});
    appendLine(b, LineRecord{gp(45, 68, 4), gp(55, 72, 6), 13});
    appendLine(b, LineRecord{gp(30, 10, 2), gp(30, 74, 8), 7});
    appendSpecial(b, makeStitchRecord(KIND_STITCH_PAIR, 2, gp(48, 69, 5), gp(52, 69, 5), 4));
    appendSpecial(b, makeStitchRecord(KIND_STITCH, 1, gp(49, 66, 5), gp(51, 73, 5), 5));
    appendSpecial(b, makeStitchRecord(KIND_PICOT, 1, gp(0, 20, 4), gp(0, 20, 4), PICOT_GLYPH));
    appendSpecial(b, makeStitchRecord(KIND_FRENCH_KNOT, 1, gp(50, 30, 5), gp(50, 30, 5), FRENCH_KNOT_GLYPH));
    appendSpecial(b, makeSymbol(50, 70, 7));
    appendSpecial(b, makeSymbol(40, 40, 20));
    appendSpecial(b, makeSymbol(59, 74, 26));
    appendSpecial(b, makeDeletedGridLine(gp(10, 70, 9), gp(20, 70, 9)));
    recomputeExtent(b, 18, 18);
    return b;
}

struct Chart {
    const char* name;
    Blackboard (*make)();
    int doubledBorder;
};
const Chart CHARTS[] = {{"TestChart", printtest::testChart, 4}, {"Crossing", crossingChart, 0}};

struct Case {
    Printer printer;
    Chart chart;
};

void PrintTo(const Printer& p, std::ostream* os) { *os << p.name; }
void PrintTo(const Case& c, std::ostream* os) { *os << c.chart.name << " on " << c.printer.name; }

std::vector<Case> allCases() {
    std::vector<Case> cases;
    for (const Chart& c : CHARTS)
        for (const Printer& p : PRINTERS) cases.push_back({p, c});
    return cases;
}

class PagePicture : public ::testing::TestWithParam<Case> {};

// Every dot the stream carries is in the picture at the printer's place, and the
// part of the picture the stream covers holds no other dot.
void expectShowsWhatThePrinterIsSent(const Blackboard& board, const PrinterSetup& s, int border) {
    const std::vector<PageImage> pictures = printtest::pagePictures(board, s, border);
    const std::vector<std::uint8_t> bytes = printtest::printBytes(board, s, border);
    const JobGeometry g = jobGeometry(board, s, border);
    ASSERT_FALSE(pictures.empty());

    std::vector<printtest::DotImage> decoded;
    std::vector<int> firstRow, lastRow;  // the rows of each picture the stream covers
    if (s.kind == PrinterKind::Laser) {
        const printtest::PclDocument doc = printtest::decodePcl(bytes);
        ASSERT_EQ(doc.error, "");
        for (std::size_t i = 0; i < doc.pages.size(); ++i) {
            decoded.push_back(doc.pages[i].image);
            const int rows = g.pageRows(static_cast<int>(i) % g.pageCount());
            firstRow.push_back(LASER_BAND_TOP);
            lastRow.push_back(LASER_BAND_TOP + LASER_SQUARE * rows + 2);
        }
    } else {
        const DotMatrixDensity& d = dotMatrixDensity(s.kind, s.plotter);
        const printtest::EscPDocument doc = printtest::decodeEscP(bytes, d.pins);
        ASSERT_EQ(doc.error, "");
        const int firstPass = 2 * printerFont(s).lineHeight;
        for (const printtest::EscPStrip& strip : doc.strips) {
            // The decoder counts dot rows from the strip's first pass.
            printtest::DotImage moved;
            int bottom = 0;
            for (const auto& [x, y] : strip.image.dots) {
                moved.set(x, y + firstPass);
                bottom = std::max(bottom, y + firstPass);
            }
            decoded.push_back(moved);
            firstRow.push_back(firstPass);
            lastRow.push_back(bottom);
        }
    }
    ASSERT_EQ(pictures.size(), decoded.size());
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const PageImage& p = pictures[i];
        EXPECT_EQ(p.resolution(), printerResolution(s));
        std::size_t missing = 0;
        for (const auto& [x, y] : decoded[i].dots) missing += p.at(x, y) ? 0 : 1;
        EXPECT_EQ(missing, 0u) << "page " << i;
        EXPECT_EQ(static_cast<std::size_t>(printtest::inkIn(p, 0, firstRow[i], p.width() - 1, lastRow[i])),
                  decoded[i].dots.size())
            << "page " << i;
    }
}

TEST_P(PagePicture, ShowsExactlyWhatThePrinterIsSent) {
    expectShowsWhatThePrinterIsSent(GetParam().chart.make(), GetParam().printer.setup, GetParam().chart.doubledBorder);
}

// The header at the top of every page or strip, the title only below the first
// strip's last page, and no other ink outside the chart.
TEST_P(PagePicture, CarriesThePrintersTextAboveAndBelowTheChart) {
    const PrinterSetup& s = GetParam().printer.setup;
    const Blackboard board = GetParam().chart.make();
    const int border = GetParam().chart.doubledBorder;
    const std::vector<PageImage> pictures = printtest::pagePictures(board, s, border);
    const JobGeometry g = jobGeometry(board, s, border);
    const PrinterFont f = printerFont(s);
    const bool laser = s.kind == PrinterKind::Laser;
    const int cell = static_cast<int>(f.cellWidth);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const PageImage& p = pictures[i];
        const int page = laser ? static_cast<int>(i) % g.pageCount() : 0;
        const int strip = laser ? static_cast<int>(i) / g.pageCount() : static_cast<int>(i);
        // "Strip: 1 Page: 1" is 16 characters, "Strip: 1" 8.
        const int headerCells = laser ? 16 : 8;
        const int headerTop = 0, headerBottom = laser ? LASER_BAND_TOP - 1 : 2 * f.lineHeight - 1;
        EXPECT_GT(printtest::inkIn(p, 0, headerTop, headerCells * cell, headerBottom), 0) << i;
        EXPECT_EQ(printtest::inkIn(p, (headerCells + 1) * cell, headerTop, p.width() - 1, headerBottom), 0) << i;

        // The chart ends where its left grid line ends.
        const int left = laser ? LASER_RASTER_LEFT + 8 : 0;
        int chartBottom = laser ? LASER_BAND_TOP : 2 * f.lineHeight;
        while (p.at(left, chartBottom + 1)) ++chartBottom;
        if (laser) {
            EXPECT_EQ(chartBottom, LASER_BAND_TOP + LASER_SQUARE * g.pageRows(page)) << i;
        }
        const bool titled = strip == 0 && (!laser || page == g.pageCount() - 1);
        // "Printout for Graph: " and the name.
        const int titleCells = 20 + static_cast<int>(board.graphName.size());
        EXPECT_EQ(printtest::inkIn(p, 0, chartBottom + 1, titleCells * cell, p.height() - 1) > 0, titled) << i;
        EXPECT_EQ(printtest::inkIn(p, (titleCells + 1) * cell, chartBottom + 1, p.width() - 1, p.height() - 1), 0)
            << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Jobs, PagePicture, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.chart.name) + "_" + info.param.printer.name;
                         });

// A middle band left empty, or with only its top grid line, by deleted grid
// lines: the picture feeds the paper as the stream does, so the band below and
// the strip's bottom line stand where the chart puts them.
class PagePictureOfBlankBand : public ::testing::TestWithParam<std::tuple<Printer, bool>> {};

TEST_P(PagePictureOfBlankBand, FeedsThePaperAsThePrinterDoes) {
    const PrinterSetup& s = std::get<0>(GetParam()).setup;
    const Blackboard board = printtest::blankBandChart(std::get<1>(GetParam()));
    expectShowsWhatThePrinterIsSent(board, s, 0);
    const DotMatrixDensity& d = dotMatrixDensity(s.kind, s.plotter);
    const int firstPass = 2 * printerFont(s).lineHeight;
    const std::vector<PageImage> strips = printtest::pagePictures(board, s, 0);
    ASSERT_EQ(static_cast<int>(strips.size()), jobGeometry(board, s, 0).stripCount());
    for (std::size_t i = 0; i < strips.size(); ++i) {
        // The line along the last row, and the bottom grid line, dotted on 9 pins.
        const int x = d.sw + d.sw / 2;
        const int line = firstPass + gridPointDots(gp(1, 14, 5), d.sw, d.sh).y;
        EXPECT_TRUE(strips[i].at(x, line)) << "strip " << i + 1;
        EXPECT_GT(printtest::inkIn(strips[i], x - 2, firstPass + 15 * d.sh, x + 1, firstPass + 15 * d.sh), 0)
            << "strip " << i + 1;
        EXPECT_EQ(printtest::inkIn(strips[i], x - 2, line + 1, x + 1, firstPass + 15 * d.sh - 1), 0) << "strip " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(DotMatrix, PagePictureOfBlankBand,
                         ::testing::Combine(::testing::Values(PRINTERS[1], PRINTERS[3], PRINTERS[5], PRINTERS[7]),
                                            ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Printer, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_TopLineKept" : "_Empty");
                         });

TEST(PagePictures, LaserPagesHaveOneSizeAndCoverWhatTheRasterCanHold) {
    // A 50-square strip's dots end in raster byte 257, a 60-square strip's in
    // byte 307, whatever the rows' length; the page is then padded to whole
    // points (2100 dots: 7 inches).  Every page of a job is as tall as a full
    // page with its title.
    EXPECT_EQ(laserPageWidth(50), 32 + 8 * 258);
    EXPECT_EQ(laserPageWidth(60), 32 + 8 * 308);
    const std::vector<PageImage> pages = printtest::pagePictures(crossingChart(), printtest::laserSetup(), 0);
    ASSERT_EQ(pages.size(), 4u);
    for (const PageImage& p : pages) {
        EXPECT_EQ(p.width(), 2100);
        EXPECT_EQ(p.height(), LASER_PAGE_HEIGHT);
    }
    // The first strip's title stands below its last page's 5 rows, one line
    // below the cursor position of the stream; a full page's title has room too.
    const int title = (5 + 1) * LASER_SQUARE + 85 + LASER_LINE_FEED;
    EXPECT_GT(printtest::inkIn(pages[1], 0, title - 40, 900, title), 0);
    EXPECT_EQ(printtest::inkIn(pages[1], 0, title + 16, pages[1].width() - 1, LASER_PAGE_HEIGHT - 1), 0);
    EXPECT_LT((70 + 1) * LASER_SQUARE + 85 + LASER_LINE_FEED + 16, LASER_PAGE_HEIGHT);
}

TEST(PagePictures, ADotMatrixStripRunsDownThePaperBandAfterBand) {
    // Nine pins at normal density: 40 squares a strip, 880 dots a pass; the
    // picture holds the header line, two line feeds of 8 dot rows, the 15 bands
    // of 60 rows with the last band's buffer below, and the title line.
    const std::vector<PageImage> strips =
        printtest::pagePictures(crossingChart(), printtest::dotSetup(PrinterKind::NinePin, false), 0);
    ASSERT_EQ(strips.size(), 2u);
    EXPECT_EQ(strips[0].width(), 880);
    const int bandsEnd = 16 + 15 * 60;
    EXPECT_GE(strips[0].height(), bandsEnd + 8 + 8);
    EXPECT_GE(strips[1].height(), bandsEnd);
    // The chart's top grid line is the first pass's first dot row.
    EXPECT_TRUE(strips[0].at(100, 16));
    EXPECT_FALSE(strips[0].at(100, 15));
    EXPECT_TRUE(strips[0].at(0, bandsEnd));  // the bottom line, at 75 x 12 below the top
}

TEST(PagePictures, PagesArePaddedToWholePoints) {
    struct Case {
        int dots, dpi, padded;
    };
    const Case cases[] = {{2096, 300, 2100}, {2496, 300, 2500}, {3000, 300, 3000}, {1708, 180, 1710},
                          {1320, 180, 1320}, {881, 120, 885},   {961, 144, 962},   {77, 72, 77}, {0, 300, 0}};
    for (const Case& c : cases) EXPECT_EQ(wholePointDots(c.dots, c.dpi), c.padded) << c.dots << " at " << c.dpi;
    // Strips of 24 pins at 180 dots an inch down end on a whole point too.
    const PrinterSetup plotter = printtest::dotSetup(PrinterKind::TwentyFourPin, true);
    for (const PageImage& p : printtest::pagePictures(crossingChart(), plotter, 0)) EXPECT_EQ(p.height() % 5, 0);
}

TEST(PngPages, ReadBackAsWrittenWithTheirResolution) {
    const Resolution resolutions[] = {{300, 300}, {120, 72}, {144, 72}, {120, 180}, {180, 180}};
    for (const Resolution r : resolutions) {
        // An odd width, so the last byte of each row is only partly on the page.
        PageImage page(13, 5, r);
        for (auto [x, y] : {std::pair{0, 0}, {12, 0}, {7, 2}, {8, 2}, {0, 4}, {12, 4}}) page.set(x, y);
        page.orByte(3, 1, 0xFF);  // dots 8 to 12; the rest lies past the edge
        EXPECT_EQ(page.inkCount(), 11u);
        PageImage back;
        ASSERT_TRUE(printtest::readPngPicture(encodePng(page), back)) << r.x << "x" << r.y;
        EXPECT_TRUE(printtest::samePicture(page, back)) << r.x << "x" << r.y;
    }
}

TEST(PngPages, FilesAreNamedByStripAndPage) {
    EXPECT_EQ(PngPageFiles::fileName({0, 0, true}), "strip01-page01.png");
    EXPECT_EQ(PngPageFiles::fileName({11, 2, true}), "strip12-page03.png");
    EXPECT_EQ(PngPageFiles::fileName({4, 0, false}), "strip05.png");
}

}  // namespace
