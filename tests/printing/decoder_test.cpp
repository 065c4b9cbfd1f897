// Our own printer streams parsed back into dots: the grid, a line, the deleted run
// and the glyphs of the test chart land where the chart puts them, on the laser
// and on every dot-matrix density.
#include <gtest/gtest.h>

#include "printing/print_support.h"
#include "printing/printer_decoder.h"

namespace {

using namespace zib;

// The decoded picture of the test chart's first page or strip, read in chart dots
// (x from the strip's left grid line, y from its top grid line).
struct ChartPicture {
    printtest::DotImage image;
    int offsetX = 0, offsetY = 0;  // where chart dot (0, 0) lies in the picture
    bool at(int x, int y) const { return image.at(x + offsetX, y + offsetY); }
    bool inkBox(int x1, int y1, int x2, int y2, int& bx1, int& by1, int& bx2, int& by2) const {
        if (!image.inkBox(x1 + offsetX, y1 + offsetY, x2 + offsetX, y2 + offsetY, bx1, by1, bx2, by2)) return false;
        bx1 -= offsetX;
        bx2 -= offsetX;
        by1 -= offsetY;
        by2 -= offsetY;
        return true;
    }
};

struct Printer {
    const char* name;
    PrinterSetup setup;
};

class DecodedChart : public ::testing::TestWithParam<Printer> {
protected:
    void SetUp() override {
        board = printtest::testChart();
        const PrinterSetup& s = GetParam().setup;
        const std::vector<std::uint8_t> bytes = printtest::printBytes(board, s, 4);
        g = jobGeometry(board, s, 4);
        if (s.kind == PrinterKind::Laser) {
            const printtest::PclDocument doc = printtest::decodePcl(bytes);
            ASSERT_EQ(doc.error, "");
            ASSERT_EQ(doc.pages.size(), 1u);
            EXPECT_TRUE(doc.reset);
            ASSERT_FALSE(doc.pages[0].texts.empty());
            EXPECT_EQ(doc.pages[0].texts.front().text, "Strip: 1 Page: 1");
            EXPECT_EQ(doc.pages[0].texts.back().text, "Printout for Graph: PRINTME");
            picture.image = doc.pages[0].image;
            // The raster starts 32 dots in and its first byte is left to the glyphs.
            picture.offsetX = LASER_RASTER_LEFT + 8;
            picture.offsetY = LASER_BAND_TOP;
        } else {
            const printtest::EscPDocument doc = printtest::decodeEscP(bytes, dotMatrixDensity(s.kind, s.plotter).pins);
            ASSERT_EQ(doc.error, "");
            ASSERT_EQ(doc.strips.size(), 1u);
            EXPECT_TRUE(doc.reset);
            EXPECT_EQ(doc.strips[0].text, "Strip: 1Printout for Graph: PRINTME");
            picture.image = doc.strips[0].image;
        }
    }
    // Printed column and row of a board square.
    int pcol(int boardCol) const { return boardCol - g.extentLeft + g.border; }
    int prow(int boardRow) const { return boardRow - g.extentTop + g.border; }

    Blackboard board;
    JobGeometry g;
    ChartPicture picture;
};

TEST_P(DecodedChart, GridLinesLieOnTheSquaresWithThickTenthLines) {
    const int sw = g.sw, sh = g.sh;
    const bool laser = g.laser;
    // Vertical lines, probed in the blank border row 0; horizontal ones in the blank
    // border column 0.  A dot-matrix thin line may be dotted, so probe two dots.
    for (int col = 0; col <= g.printedWidth; ++col) {
        const int x = col * sw;
        bool there = false;
        for (int y = sh / 2; y < sh / 2 + 4; ++y) there = there || picture.at(x, y);
        EXPECT_TRUE(there) << "column " << col;
        EXPECT_FALSE(picture.at(x - 1, sh / 2)) << "column " << col;
        const bool thick = col % 10 == 0 && col < g.printedWidth;
        EXPECT_EQ(picture.at(x + 1, sh / 2 - 1) || picture.at(x + 1, sh / 2), thick) << "column " << col;
    }
    for (int row = 0; row <= g.printedHeight; ++row) {
        const int y = row * sh;
        const bool there = picture.at(sw / 2, y) || picture.at(sw / 2 + 1, y);
        EXPECT_TRUE(there) << "row " << row;
        EXPECT_FALSE(picture.at(sw / 2, y - 1) || picture.at(sw / 2 + 1, y - 1)) << "row " << row;
        const bool thick = row % 10 == 0 && row < g.printedHeight;
        EXPECT_EQ(picture.at(sw / 2, y + 1) || picture.at(sw / 2 + 1, y + 1), thick) << "row " << row;
    }
    // Nothing right of or below the chart's outer lines.
    int bx1, by1, bx2, by2;
    ASSERT_TRUE(picture.inkBox(-100, -100, 100000, 100000, bx1, by1, bx2, by2));
    EXPECT_EQ(bx1, 0);
    EXPECT_EQ(by1, 0);
    EXPECT_EQ(bx2, g.printedWidth * sw);
    EXPECT_EQ(by2, g.printedHeight * sh + (laser ? 0 : 0));
}

TEST_P(DecodedChart, TheDeletedRunLeavesAGapInItsGridLine) {
    // The grid line at board row 54 is deleted from column 107 to 110.
    const int y = prow(54) * g.sh;
    // Probed near both ends of each square, clear of the vertical lines and of the
    // stitch pair's tie, which crosses the line in the middle of square 109.
    for (int col = pcol(100); col < pcol(114); ++col) {
        const bool deleted = col >= pcol(107) && col < pcol(110);
        for (int x : {col * g.sw + 3, (col + 1) * g.sw - 3}) {
            const bool line = picture.at(x, y) || picture.at(x + 1, y);
            EXPECT_EQ(line, !deleted) << col << " " << x;
        }
    }
}

TEST_P(DecodedChart, TheSolidLineRunsFromCentreToCentre) {
    // Style 0 from the centre of (100, 50) to the centre of (105, 50).
    const DotPos a = gridPointDots(printtest::gp(pcol(100), prow(50), 5), g.sw, g.sh);
    const DotPos b = gridPointDots(printtest::gp(pcol(105), prow(50), 5), g.sw, g.sh);
    const Thickness t = printThickness(rasterParams(GetParam().setup, g.stripWidth), 0, false);
    // Off the vertical grid lines, each dot column of the line holds exactly its
    // thickness around the centres' row.
    for (int x = a.x; x < b.x; ++x) {
        if (x % g.sw <= 2) continue;
        for (int y = a.y + t.lo - 2; y <= a.y + t.hi + 2; ++y)
            EXPECT_EQ(picture.at(x, y), y >= a.y + t.lo && y <= a.y + t.hi) << x << "," << y;
    }
    EXPECT_FALSE(picture.at(a.x - 1, a.y));
    EXPECT_FALSE(picture.at(b.x + 1, a.y));
}

TEST_P(DecodedChart, GlyphsSitOnTheirCrossingOrPoint) {
    const int sw = g.sw, sh = g.sh;
    struct Glyph {
        const char* what;
        int cx2, cy2;  // twice the point the glyph belongs on, in chart dots
        int tolerance;
    };
    // The open circle on crossing (109, 55) and the French knot in square (112, 51).
    const DotPos knot = gridPointDots(printtest::gp(pcol(112), prow(51), 5), sw, sh);
    const Glyph glyphs[] = {
        {"symbol", 2 * pcol(109) * sw, 2 * prow(55) * sh, 2},
        {"knot", 2 * knot.x, 2 * knot.y, g.laser ? 2 : 3},
    };
    for (const Glyph& gl : glyphs) {
        const int cx = gl.cx2 / 2, cy = gl.cy2 / 2;
        // The glyph's ink inside a box around its point, grid lines taken out: probe
        // only dots off the grid lines through the point.
        printtest::DotImage ink;
        const int rx = sw * 2 / 3, ry = sh * 2 / 3;
        for (int y = cy - ry; y <= cy + ry; ++y)
            for (int x = cx - rx; x <= cx + rx; ++x) {
                const bool onGrid = (((x % sw) + sw) % sw) <= 2 || (((y % sh) + sh) % sh) <= 2;
                if (!onGrid && picture.at(x, y)) ink.set(x, y);
            }
        int bx1, by1, bx2, by2;
        ASSERT_TRUE(ink.inkBox(cx - rx, cy - ry, cx + rx, cy + ry, bx1, by1, bx2, by2)) << gl.what;
        EXPECT_LE(std::abs((bx1 + bx2) - 2 * cx), gl.tolerance) << gl.what << " " << bx1 << ".." << bx2 << " at " << cx;
        EXPECT_LE(std::abs((by1 + by2) - 2 * cy), gl.tolerance) << gl.what << " " << by1 << ".." << by2 << " at " << cy;
        EXPECT_GT(bx2 - bx1, sw / 4) << gl.what;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Printers, DecodedChart,
    ::testing::Values(Printer{"Laser", {PrinterKind::Laser, false, false}},
                      Printer{"NinePin", {PrinterKind::NinePin, false, false}},
                      Printer{"NinePinPlotterWide", {PrinterKind::NinePin, true, true}},
                      Printer{"TwentyFourPin", {PrinterKind::TwentyFourPin, false, false}},
                      Printer{"TwentyFourPinPlotter", {PrinterKind::TwentyFourPin, true, false}}),
    [](const ::testing::TestParamInfo<Printer>& info) { return std::string(info.param.name); });

}  // namespace
