// The chart PDF read back with poppler's tools: thick grid lines ten squares of
// the count apart on paper, the pages and their places, the repeated squares
// shaded, the numbers along the edges, the key with exactly what the graph uses,
// the whole chart on the first page, and the design size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "export/chart_pdf.h"
#include "export/chart_pdf_support.h"
#include "files/error_messages.h"
#include "platform/dos/dos.h"
#include "support/file_size_limit.h"

namespace {

using namespace exporttest;
using zib::Paper;

constexpr int DPI = 600;

double dots(double points, int dpi = DPI) { return points * dpi / 72.0; }

// A graph that spans `cols` by `rows` squares: a line in its first square and one
// in its last.
TestGraph spanning(int cols, int rows) {
    TestGraph g;
    g.line(pt(0, 0, 1), pt(0, 0, 9));
    g.line(pt(cols - 1, rows - 1, 1), pt(cols - 1, rows - 1, 9));
    return g;
}

// The dark strokes a row of pixels crosses: where each one's ink is centred, and
// how much ink it holds.
struct Stroke {
    double centre = 0;
    double ink = 0;
};
std::vector<Stroke> strokesAlong(const GreyPage& page, int y, int x0, int x1) {
    std::vector<Stroke> out;
    double ink = 0, moment = 0;
    for (int x = std::max(x0, 0); x <= std::min(x1, page.width - 1); ++x) {
        const double d = 255 - page.at(x, y);
        if (d > 4) {
            ink += d;
            moment += d * x;
        } else if (ink > 0) {
            out.push_back(Stroke{moment / ink, ink});
            ink = moment = 0;
        }
    }
    if (ink > 0) out.push_back(Stroke{moment / ink, ink});
    return out;
}

// The strokes crossed by the row of pixels `y` points down the page, from `from`
// to `to` points across.
std::vector<Stroke> strokesAcross(const GreyPage& page, double y, double from, double to) {
    return strokesAlong(page, static_cast<int>(std::lround(dots(y))), static_cast<int>(dots(from)),
                        static_cast<int>(dots(to)));
}

// Page `page` of the graph's black-on-white chart on A4 at a count, rendered at
// 600 dots an inch; empty when the export or the rendering failed.
GreyPage monoPage(TestGraph& g, int count, int page) {
    const Exported e = exportPdf(g, pdfOptions(Paper::A4, count, 10, true));
    EXPECT_TRUE(e.result.ok) << e.result.message;
    return e.result.ok ? renderGrey(e.output, page, DPI) : GreyPage{};
}

// The strokes with half as much ink again as the middle one: thick grid lines are
// three times as wide as thin ones, which at the largest count a renderer draws
// one and two dots wide.
std::vector<double> thickCentres(const std::vector<Stroke>& strokes) {
    std::vector<double> inks;
    for (const Stroke& s : strokes) inks.push_back(s.ink);
    std::sort(inks.begin(), inks.end());
    const double thin = inks.empty() ? 0 : inks[inks.size() / 2];
    std::vector<double> centres;
    for (const Stroke& s : strokes)
        if (s.ink > 1.5 * thin) centres.push_back(s.centre);
    return centres;
}

class ThickLines : public ::testing::TestWithParam<int> {};

// Rendered at 600 dots an inch, the thick lines of the first chart page lie ten
// squares of the count apart, the first on the grid's left edge, each within a dot
// of where it belongs, with nine thin lines between two of them.
TEST_P(ThickLines, LieTenSquaresOfTheCountApart) {
    const int count = GetParam();
    TestGraph g = spanning(45, 30);
    const GreyPage page = monoPage(g, count, 3);
    ASSERT_GT(page.width, 0);
    const zib::PageFrame f = zib::pageFrame(pdfOptions(Paper::A4, count));
    const double square = zib::squarePoints(count);
    const int shown = std::min(f.cols, 45);
    const std::vector<Stroke> strokes =
        strokesAcross(page, f.gridTop + 5.5 * square, f.gridLeft - 2, f.gridLeft + shown * square + 2);
    ASSERT_EQ(static_cast<int>(strokes.size()), shown + 1);
    const std::vector<double> thick = thickCentres(strokes);
    ASSERT_EQ(static_cast<int>(thick.size()), shown / 10 + 1);
    EXPECT_NEAR(thick[0], dots(f.gridLeft) - 0.5, 1.0);
    for (std::size_t i = 1; i < thick.size(); ++i)
        EXPECT_NEAR(thick[i] - thick[i - 1], 10.0 * DPI / count, 1.0) << "between thick lines " << i - 1 << " and " << i;
    // Thick lines are the first and every tenth one after it.
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const bool isThick = std::find(thick.begin(), thick.end(), strokes[i].centre) != thick.end();
        EXPECT_EQ(isThick, i % 10 == 0) << "line " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, ThickLines, ::testing::Values(6, 14, 40));

// Each chart page names its place and the graph; the places are the layout's.
TEST(ChartPdf, PagesNameTheirPlaceAndTheGraph) {
    TestGraph g = spanning(250, 300);
    const zib::ChartPdfOptions o = pdfOptions(Paper::A4, 14);
    const Exported e = exportPdf(g, o);
    ASSERT_TRUE(e.result.ok) << e.result.message;
    std::string error;
    zib::Blackboard b;
    ASSERT_TRUE(zib::loadExportGraph(g.bytes(), b, error));
    const std::optional<zib::ChartPdfPlan> plan = zib::chartPdfPlan(b, o, error);
    ASSERT_TRUE(plan.has_value()) << error;
    ASSERT_EQ(plan->layout.across, 3);
    ASSERT_EQ(plan->layout.down, 3);
    const int total = plan->layout.totalPages();
    ASSERT_EQ(total, 11);
    EXPECT_EQ(pdfPageCount(e.output), total);
    const std::regex place("page ([0-9]+) of ([0-9]+), rows ([0-9]+)\u2013([0-9]+), columns ([0-9]+)\u2013([0-9]+)");
    for (const zib::ChartPage& p : plan->layout.pages) {
        const std::string text = pdfLayoutText(e.output, p.number);
        std::smatch m;
        ASSERT_TRUE(std::regex_search(text, m, place)) << text.substr(0, 200);
        EXPECT_EQ(std::stoi(m[1].str()), p.number);
        EXPECT_EQ(std::stoi(m[2].str()), total);
        EXPECT_EQ(std::stoi(m[3].str()), p.firstRow + 1);
        EXPECT_EQ(std::stoi(m[4].str()), p.firstRow + p.rows);
        EXPECT_EQ(std::stoi(m[5].str()), p.firstCol + 1);
        EXPECT_EQ(std::stoi(m[6].str()), p.firstCol + p.cols);
        EXPECT_NE(text.find("GRAPH"), std::string::npos);
    }
    EXPECT_EQ(zib::pagePlaceText(plan->layout.pages[4], total), "page 7 of 11, rows 140\u2013280, columns 97\u2013194");
}

// The document holds the whole chart, one key page and the chart pages the
// paper, the margin and the count give (the layout's table of cases is in the
// page tests).
TEST(ChartPdf, PageCountFollowsFromPaperMarginAndCount) {
    struct Case {
        Paper paper;
        int margin, count, cols, rows, pages;
    };
    for (const Case& c : {Case{Paper::A4, 10, 14, 400, 400, 2 + 5 * 3}, Case{Paper::Letter, 10, 14, 400, 400, 2 + 5 * 4},
                          Case{Paper::Letter, 10, 40, 400, 400, 2 + 2 * 2}, Case{Paper::A4, 0, 14, 400, 400, 2 + 4 * 3},
                          Case{Paper::A4, 50, 6, 400, 400, 2 + 19 * 11}, Case{Paper::A4, 10, 14, 99, 142, 2 + 2 * 2}}) {
        TestGraph g = spanning(c.cols, c.rows);
        const Exported e = exportPdf(g, pdfOptions(c.paper, c.count, c.margin));
        ASSERT_TRUE(e.result.ok) << e.result.message;
        EXPECT_EQ(pdfPageCount(e.output), c.pages) << c.count << " " << c.margin;
    }
}

// The two columns and rows a page repeats from the pages left of and above it are
// shaded; the squares it alone shows are not.
TEST(ChartPdf, RepeatedSquaresAreShaded) {
    TestGraph g = spanning(250, 300);
    const zib::ChartPdfOptions o = pdfOptions(Paper::A4, 14, 10, true);
    const Exported e = exportPdf(g, o);
    ASSERT_TRUE(e.result.ok) << e.result.message;
    const zib::PageFrame f = zib::pageFrame(o);
    const double square = zib::squarePoints(14);
    constexpr int RES = 150;
    auto shadeAt = [&](const GreyPage& page, int col, int row) {
        return page.at(static_cast<int>(dots(f.gridLeft + (col + 0.5) * square, RES)),
                       static_cast<int>(dots(f.gridTop + (row + 0.5) * square, RES)));
    };
    // Page 3 is the first, page 7 the middle one: across 1, down 1.
    const GreyPage first = renderGrey(e.output, 3, RES), middle = renderGrey(e.output, 7, RES);
    ASSERT_GT(first.width, 0);
    ASSERT_GT(middle.width, 0);
    for (int col : {0, 1, 2, 50}) EXPECT_GT(shadeAt(first, col, 20), 240) << col;
    for (int row : {0, 1}) EXPECT_GT(shadeAt(first, 20, row), 240) << row;
    for (int col : {0, 1}) EXPECT_LT(shadeAt(middle, col, 20), 225) << col;
    for (int row : {0, 1}) EXPECT_LT(shadeAt(middle, 20, row), 225) << row;
    EXPECT_GT(shadeAt(middle, 2, 20), 240);
    EXPECT_GT(shadeAt(middle, 20, 2), 240);
    EXPECT_GT(shadeAt(middle, 50, 50), 240);
}

// Every tenth grid line is numbered by the squares before it, above and below the
// grid for columns and left and right of it for rows, on the page's own stretch.
TEST(ChartPdf, EdgeNumbersStandAtEveryTenthLine) {
    TestGraph g = spanning(250, 300);
    const zib::ChartPdfOptions o = pdfOptions(Paper::A4, 14);
    const Exported e = exportPdf(g, o);
    ASSERT_TRUE(e.result.ok) << e.result.message;
    const zib::PageFrame f = zib::pageFrame(o);
    const double square = zib::squarePoints(14);
    // Page 7 shows columns 97-194 and rows 140-280.
    const std::vector<PdfWord> words = pdfWords(e.output, 7);
    const double gridRight = f.gridLeft + 98 * square, gridBottom = f.gridTop + 141 * square;
    std::vector<int> top, bottom, left, right;
    for (const PdfWord& w : words) {
        if (!std::regex_match(w.text, std::regex("[0-9]+"))) continue;
        const int n = std::stoi(w.text);
        if (w.yMax <= f.gridTop && w.yMin > f.gridTop - f.numberBand) {
            top.push_back(n);
            EXPECT_NEAR(w.xCentre(), f.gridLeft + (n - 96) * square, 1.0) << n;
        } else if (w.yMin >= gridBottom && w.yMax < gridBottom + f.numberBand) {
            bottom.push_back(n);
            EXPECT_NEAR(w.xCentre(), f.gridLeft + (n - 96) * square, 1.0) << n;
        } else if (w.xMax <= f.gridLeft && w.xMin > f.gridLeft - f.numberBand) {
            left.push_back(n);
            EXPECT_NEAR(w.yCentre(), f.gridTop + (n - 139) * square, 2.0) << n;
        } else if (w.xMin >= gridRight && w.xMax < gridRight + f.numberBand) {
            right.push_back(n);
            EXPECT_NEAR(w.yCentre(), f.gridTop + (n - 139) * square, 2.0) << n;
        }
    }
    const std::vector<int> cols{100, 110, 120, 130, 140, 150, 160, 170, 180, 190};
    std::vector<int> rows;
    for (int r = 140; r <= 280; r += 10) rows.push_back(r);
    EXPECT_EQ(top, cols);
    EXPECT_EQ(bottom, cols);
    EXPECT_EQ(left, rows);
    EXPECT_EQ(right, rows);
    // Laid out as text, the column numbers make one line in order.
    EXPECT_TRUE(std::regex_search(pdfLayoutText(e.output, 7),
                                  std::regex("100 +110 +120 +130 +140 +150 +160 +170 +180 +190")));
}

// A graph of one square: the whole chart, the key and one chart page with no
// numbers along its edges.
TEST(ChartPdf, AGraphOfOneSquare) {
    TestGraph g;
    g.line(pt(0, 0, 1), pt(0, 0, 9), 3);
    for (int count : {zib::MIN_FABRIC_COUNT, zib::MAX_FABRIC_COUNT}) {
        const Exported e = exportPdf(g, pdfOptions(Paper::Letter, count));
        ASSERT_TRUE(e.result.ok) << e.result.message;
        EXPECT_EQ(pdfPageCount(e.output), 3);
        const std::string text = pdfLayoutText(e.output, 3);
        EXPECT_NE(text.find("page 3 of 3, rows 1\u20131, columns 1\u20131"), std::string::npos) << text;
        // Below the heading line, no word at all: no numbers round the grid.
        const zib::PageFrame f = zib::pageFrame(pdfOptions(Paper::Letter, count));
        for (const PdfWord& w : pdfWords(e.output, 3))
            EXPECT_LT(w.yMax, f.gridTop - f.numberBand) << w.text;
        const std::vector<std::pair<double, double>> sizes = printtest::pdfPageSizes(e.output);
        for (const auto& [w, h] : sizes) {
            EXPECT_DOUBLE_EQ(w, 612);
            EXPECT_DOUBLE_EQ(h, 792);
        }
    }
}

// A disk that fills up part-way leaves the chart that was there before whole, and
// says so.
TEST(ChartPdf, AFullDiskKeepsTheEarlierChart) {
    TestGraph g = spanning(250, 300);
    const Exported first = exportPdf(g, pdfOptions(Paper::A4, 6));
    ASSERT_TRUE(first.result.ok) << first.result.message;
    zib::ExportRequest again;
    again.graph = first.dir / "GRAPH.SPL";
    again.output = first.output;
    again.format = zib::ExportFormat::Pdf;
    again.pdf = pdfOptions(Paper::A4, 14);
    zib::ExportResult result;
    {
        zibtest::FileSizeLimit limit(4096);
        result = zib::exportChart(again);
    }
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.message, zib::diskErrorMessage(dos::Error::DiskFull));
    EXPECT_EQ(zibtest::readBytes(first.output), first.bytes);
}

// On paper an element without a colour is black like the grid, one with a colour
// has its screen colour, a light one (the screen's white) darkened to show on
// white, and with --mono all are black.
TEST(ChartPdf, ElementsWithoutAColourAreBlackOnPaper) {
    TestGraph g;
    const int blue = g.colour("BLUE", 1);     // 0x0000AA, dark
    const int white = g.colour("WHITE", 15);  // 0xFFFFFF
    g.colours.styleColour[1] = static_cast<std::int16_t>(blue);
    g.colours.styleColour[0] = static_cast<std::int16_t>(white);
    // Solid lines of the first three styles, four, two and one units wide.
    g.line(pt(0, 2, 4), pt(9, 2, 6), 2);  // no colour
    g.line(pt(0, 5, 4), pt(9, 5, 6), 1);  // blue
    g.line(pt(0, 7, 4), pt(9, 7, 6), 0);  // white
    constexpr int RES = 300;
    const zib::PageFrame f = zib::pageFrame(pdfOptions(Paper::A4, 6));
    const double square = zib::squarePoints(6);
    auto greyAt = [&](const GreyPage& page, double col, double row) {
        return page.at(static_cast<int>(dots(f.gridLeft + col * square, RES)),
                       static_cast<int>(dots(f.gridTop + row * square, RES)));
    };
    for (const bool mono : {false, true}) {
        const Exported e = exportPdf(g, pdfOptions(Paper::A4, 6, 10, mono));
        ASSERT_TRUE(e.result.ok) << e.result.message;
        const GreyPage page = renderGrey(e.output, 3, RES);
        ASSERT_GT(page.width, 0);
        // The chart starts at the first line's row: the lines lie half a square,
        // three and a half and five and a half squares down.
        EXPECT_LT(greyAt(page, 5.5, 0.5), 60) << mono;
        if (mono) {
            EXPECT_LT(greyAt(page, 5.5, 3.5), 60);
            EXPECT_LT(greyAt(page, 5.5, 5.5), 60);
        } else {
            EXPECT_NEAR(greyAt(page, 5.5, 3.5), 0.114 * 0xAA, 8);
            EXPECT_NEAR(greyAt(page, 5.5, 5.5), 153, 8);
        }
        EXPECT_GT(greyAt(page, 5.5, 2.25), 240) << "the paper is white";
    }
}

// A graph with nothing in it has no chart.
TEST(ChartPdf, AnEmptyGraphMakesNoFile) {
    TestGraph g;
    const Exported e = exportPdf(g, pdfOptions(Paper::A4, 14));
    EXPECT_FALSE(e.result.ok);
    EXPECT_EQ(e.result.message, "The graph holds nothing to chart.");
    EXPECT_TRUE(e.bytes.empty());
}

// A graph larger than any page at the smallest count: 400 by 400 squares on 70
// pages of A4, the first page showing them all, outlined and numbered.
TEST(ChartPdf, AGraphLargerThanAnyPage) {
    TestGraph g = spanning(400, 400);
    const Exported e = exportPdf(g, pdfOptions(Paper::A4, 6));
    ASSERT_TRUE(e.result.ok) << e.result.message;
    ASSERT_EQ(pdfPageCount(e.output), 72);
    const std::string overview = pdfLayoutText(e.output, 1);
    EXPECT_NE(overview.find("page 1 of 72, the whole chart, 400 x 400 squares"), std::string::npos);
    std::vector<int> numbers;
    for (const PdfWord& w : pdfWords(e.output, 1))
        if (std::regex_match(w.text, std::regex("[0-9]+"))) numbers.push_back(std::stoi(w.text));
    std::vector<int> expected;
    for (int n = 3; n <= 72; ++n) expected.push_back(n);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::remove_if(numbers.begin(), numbers.end(), [](int n) { return n < 3; }), numbers.end());
    // "400" of the heading is no page number.
    numbers.erase(std::remove(numbers.begin(), numbers.end(), 400), numbers.end());
    EXPECT_EQ(numbers, expected);
    EXPECT_NE(pdfLayoutText(e.output, 72).find("page 72 of 72, rows 349\u2013400, columns 361\u2013400"),
              std::string::npos);
}

// The key lists every line style, stitch kind and symbol used, once each, with
// its colour and its number, and nothing the graph does not use.
TEST(ChartPdf, TheKeyListsExactlyWhatTheGraphUses) {
    TestGraph g;
    const int red = g.colour("RED", 4), blue = g.colour("BLUE", 1);
    g.colours.styleColour[4] = static_cast<std::int16_t>(red);
    g.colours.symbolColour[11] = static_cast<std::int16_t>(blue);
    g.line(pt(0, 0), pt(3, 0), 0);
    for (int r = 1; r <= 3; ++r) g.line(pt(0, r), pt(3, r), 4);
    g.special(zib::makeStitchRecord(zib::KIND_STITCH, 1, pt(0, 5, 1), pt(2, 6, 9), 2));
    g.special(zib::makeStitchRecord(zib::KIND_STITCH_PAIR, 1, pt(5, 0, 2), pt(5, 2, 8), 6));
    g.special(zib::makeStitchRecord(zib::KIND_STITCH_PAIR, 2, pt(7, 0, 2), pt(7, 2, 8), 6));
    g.special(zib::makeStitchRecord(zib::KIND_FRENCH_KNOT, 1, pt(8, 8), pt(8, 8), zib::FRENCH_KNOT_GLYPH));
    g.special(zib::makeStitchRecord(zib::KIND_PICOT, 1, pt(9, 8, 2), pt(9, 8, 2), zib::PICOT_GLYPH));
    g.special(zib::makeStitchRecord(zib::KIND_PICOT, 1, pt(10, 8, 4), pt(10, 8, 4), zib::PICOT_GLYPH));
    g.special(zib::makeSymbol(12, 4, 3));
    g.special(zib::makeSymbol(13, 4, 11));
    g.special(zib::makeSymbol(14, 4, 11));
    g.special(zib::makeDeletedGridLine(pt(15, 1, 9), pt(15, 4, 9)));

    zib::Blackboard b;
    std::string error;
    ASSERT_TRUE(zib::loadExportGraph(g.bytes(), b, error));
    using K = zib::KeyKind;
    const std::vector<zib::KeyEntry> expected{
        {K::Line, 0, 1, -1},          {K::Line, 4, 3, red},
        {K::Stitch, 2, 1, -1},        {K::StitchPair, 6, 2, -1},
        {K::FrenchKnot, zib::FRENCH_KNOT_GLYPH, 1, -1}, {K::Picot, zib::PICOT_GLYPH, 2, -1},
        {K::Symbol, 3, 1, -1},        {K::Symbol, 11, 2, blue}};
    EXPECT_EQ(zib::chartKey(b), expected);

    const Exported e = exportPdf(g, pdfOptions(Paper::A4, 14));
    ASSERT_TRUE(e.result.ok) << e.result.message;
    const std::string key = pdfLayoutText(e.output, 2);
    const char* rows[] = {"Line style 1 +no color assigned +1",   "Line style 5 +RED +3",
                          "Stitch, line style 3 +no color assigned +1", "Stitch pair, line style 7 +no color assigned +2",
                          "French knot +no color assigned +1",    "Picot stitch +no color assigned +2",
                          "Symbol 4 +no color assigned +1",       "Symbol 12 +BLUE +2"};
    std::size_t at = 0;
    for (const char* row : rows) {
        std::smatch m;
        const std::string rest = key.substr(at);
        ASSERT_TRUE(std::regex_search(rest, m, std::regex(row))) << row << "\n" << key;
        at += static_cast<std::size_t>(m.position(0) + m.length(0));
    }
    // Nothing else is listed: one line per entry below the column heads.
    const std::regex entryLine("(Line style |Stitch, |Stitch pair, |French knot|Picot stitch|Symbol )[^\n]*[0-9]+\n");
    EXPECT_EQ(std::distance(std::sregex_iterator(key.begin(), key.end(), entryLine), std::sregex_iterator()), 8);
    EXPECT_NE(key.find("Design size at count 14: 16 x 9 squares, 1.14 x 0.64 inches (1-1/4 x 0-3/4)"),
              std::string::npos)
        << key;
}

// A key longer than a page goes on over as many pages as it needs, each entry
// once, and the chart pages are numbered after them.
TEST(ChartPdf, AKeyLongerThanAPageTakesMorePages) {
    TestGraph g;
    for (int style = 0; style < zib::LINE_STYLES; ++style) g.line(pt(0, style), pt(3, style), style);
    for (int symbol = 0; symbol < zib::SYMBOL_TYPES; ++symbol) g.special(zib::makeSymbol(5, symbol + 1, symbol));
    const zib::ChartPdfOptions o = pdfOptions(Paper::A4, 6);
    zib::Blackboard b;
    std::string error;
    ASSERT_TRUE(zib::loadExportGraph(g.bytes(), b, error));
    const std::optional<zib::ChartPdfPlan> plan = zib::chartPdfPlan(b, o, error);
    ASSERT_TRUE(plan.has_value()) << error;
    ASSERT_EQ(plan->key.size(), 54u);
    ASSERT_EQ(plan->layout.keyPages, 3);
    EXPECT_EQ(plan->layout.pages.front().number, 5);
    const Exported e = exportPdf(g, o);
    ASSERT_TRUE(e.result.ok) << e.result.message;
    ASSERT_EQ(pdfPageCount(e.output), plan->layout.totalPages());
    std::string key;
    for (int page = 2; page <= 4; ++page) {
        const std::string text = pdfLayoutText(e.output, page);
        EXPECT_NE(text.find("page " + std::to_string(page) + " of " + std::to_string(plan->layout.totalPages()) + ", key"),
                  std::string::npos);
        key += text;
    }
    for (int n = 1; n <= 27; ++n) {
        for (const std::string name : {"Line style ", "Symbol "}) {
            const std::regex row(name + std::to_string(n) + " +no color assigned +1\n");
            EXPECT_EQ(std::distance(std::sregex_iterator(key.begin(), key.end(), row), std::sregex_iterator()), 1)
                << name << n;
        }
    }
}

// A key sample is drawn at the chart's size: its grid lines a square of the count apart.
TEST(ChartPdf, KeySamplesHaveTheChartsSquares) {
    TestGraph g;
    g.line(pt(0, 0), pt(3, 0), 5);
    for (int count : {6, 14}) {
        const GreyPage page = monoPage(g, count, 2);
        ASSERT_GT(page.width, 0);
        const zib::PageFrame f = zib::pageFrame(pdfOptions(Paper::A4, count));
        const double square = zib::squarePoints(count);
        // The first sample's top is 52 points below the heading; its second row of squares.
        const std::vector<Stroke> strokes =
            strokesAcross(page, f.headingTop + 52 + 1.5 * square, f.margin - 2, f.margin + 4 * square + 2);
        ASSERT_EQ(strokes.size(), 5u) << count;
        for (std::size_t i = 1; i < strokes.size(); ++i)
            EXPECT_NEAR(strokes[i].centre - strokes[i - 1].centre, dots(square), 1.0) << count;
    }
}

// The design size is the design-area report's arithmetic at the chosen count.
TEST(ChartPdf, DesignSizeFollowsTheReportsArithmetic) {
    EXPECT_EQ(zib::designSizeText(110, 44, 11), "Design size at count 11: 110 x 44 squares, 10.00 x 4.00 inches (10 x 4)");
    EXPECT_EQ(zib::designSizeText(33, 1, 22), "Design size at count 22: 33 x 1 squares, 1.50 x 0.05 inches (1-5/8 x 0-1/8)");
    EXPECT_EQ(zib::designSizeText(400, 400, 40), "Design size at count 40: 400 x 400 squares, 10.00 x 10.00 inches (10 x 10)");
}

}  // namespace
