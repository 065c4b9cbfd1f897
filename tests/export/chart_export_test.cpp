// Exported charts read back: the SVG's line elements and their end points against
// the grid rule, figures and glyphs as vector paths; the PNG's grid lines, thick
// tenth lines, deleted runs, lines and colours pixel by pixel, in colour and in
// mono; and the failures that write nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "export/chart_drawing.h"
#include "export_fixture.h"

namespace {

using namespace exporttest;
using zib::ExportFormat;

const Rgb BLACK{0, 0, 0};
const Rgb WHITE{0xFF, 0xFF, 0xFF};
const Rgb GRID = screenColour(zib::EXPORT_GRID_COLOUR);
const Rgb STITCH = screenColour(zib::EXPORT_STITCH_COLOUR);
const Rgb BACKGROUND = screenColour(zib::EXPORT_BACKGROUND_COLOUR);

// The span of all coordinates of a path: its bounding box for lines, and for the
// cairo Bezier curves of an ellipse too (their control points lie on the tangents
// at the extreme points).
struct Bounds {
    double x1 = std::numeric_limits<double>::max(), y1 = x1, x2 = -x1, y2 = -x1;
};
Bounds boundsOf(const SvgPath& p) {
    Bounds b;
    for (const PathCommand& c : p.commands)
        for (std::size_t i = 0; i + 1 < c.args.size(); i += 2) {
            b.x1 = std::min(b.x1, c.args[i]);
            b.x2 = std::max(b.x2, c.args[i]);
            b.y1 = std::min(b.y1, c.args[i + 1]);
            b.y2 = std::max(b.y2, c.args[i + 1]);
        }
    return b;
}

// The drawing library keeps path coordinates in 256ths of a unit.
constexpr double SVG_PRECISION = 1.0 / 256;

bool isCurve(const SvgPath& p) {
    return std::any_of(p.commands.begin(), p.commands.end(), [](const PathCommand& c) { return c.op == 'C'; });
}

// ---------------------------------------------------------------------------
// SVG

class SvgAtScale : public ::testing::TestWithParam<int> {};

TEST_P(SvgAtScale, EveryLineIsOneElementWithItsEndPointsOnTheGridRule) {
    const int scale = GetParam();
    TestGraph g;
    g.line(pt(0, 0, 1), pt(5, 0, 3), 0)
        .line(pt(1, 2, 2), pt(1, 7, 8), 4)
        .line(pt(3, 3, 5), pt(8, 6, 9), 9)
        .special(zib::makeDeletedGridLine(pt(2, 1), pt(2, 4)));
    const Exported e = exportGraph(g, ExportFormat::Svg, scale);
    ASSERT_TRUE(e.result.ok) << e.result.message;
    const SvgPicture pic = parseSvg(e.bytes);
    ASSERT_TRUE(pic.parsed);
    // The extent is 9 squares across and 8 down, with a square of margin round it.
    EXPECT_DOUBLE_EQ(pic.width, 11 * scale + 1);
    EXPECT_DOUBLE_EQ(pic.height, 10 * scale + 1);

    const std::vector<SvgPath> lines = straightLinesIn(pic, STITCH);
    ASSERT_EQ(lines.size(), 3u);
    const PathCommand& m = lines[0].commands[0];
    const PathCommand& l = lines[0].commands[1];
    ASSERT_EQ(m.args.size(), 2u);
    ASSERT_EQ(l.args.size(), 2u);
    // A line along a row, of a whole width, lies as the PNG draws it: across on
    // the rule's position (a pixel centre, which suits its odd width), its ends half
    // a unit further out, on pixel edges, so that it covers its end points' pixels.
    // At 36 units a square (1.8 units wide) nothing moves.
    const double width = std::max(1.0, scale / 20.0), out = width == std::floor(width) ? 0.5 : 0.0;
    EXPECT_NEAR(m.args[0], ruleX(0, 1, scale) - out, SVG_PRECISION);
    EXPECT_NEAR(m.args[1], ruleY(0, 1, scale), SVG_PRECISION);
    EXPECT_NEAR(l.args[0], ruleX(5, 3, scale) + out, SVG_PRECISION);
    EXPECT_NEAR(l.args[1], ruleY(0, 3, scale), SVG_PRECISION);
    // The slanting line from the centre of (3, 3) to the bottom-right position of (8, 6).
    EXPECT_NEAR(lines[2].commands[0].args[0], ruleX(3, 5, scale), SVG_PRECISION);
    EXPECT_NEAR(lines[2].commands[1].args[1], ruleY(6, 9, scale), SVG_PRECISION);
    // The grid is drawn in its own colour, not as lines of the chart.
    EXPECT_TRUE(std::any_of(pic.paths.begin(), pic.paths.end(), [](const SvgPath& p) { return p.stroke == GRID; }));
    EXPECT_EQ(pic.images, 0);
}

INSTANTIATE_TEST_SUITE_P(Scales, SvgAtScale, ::testing::Values(4, 20, 36, 100));

struct StyleCase {
    int style;
    double width;        // at 20 units a square
    const char* dashes;  // stroke-dasharray
    double offset;
};

class SvgLineStyle : public ::testing::TestWithParam<StyleCase> {};

// Each style is its screen dash pattern (one unit a bit, from the most significant
// bit) at its thickness: one, two or four units.
TEST_P(SvgLineStyle, WidthAndDashPatternOfTheStyle) {
    const StyleCase c = GetParam();
    TestGraph g;
    g.line(pt(0, 0, 4), pt(9, 0, 6), c.style);
    const Exported e = exportGraph(g, ExportFormat::Svg, 20);
    ASSERT_TRUE(e.result.ok) << e.result.message;
    const std::vector<SvgPath> lines = straightLinesIn(parseSvg(e.bytes), STITCH);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].width, c.width);
    EXPECT_EQ(lines[0].dashes, c.dashes);
    EXPECT_DOUBLE_EQ(lines[0].dashOffset, c.offset);
}

INSTANTIATE_TEST_SUITE_P(Styles, SvgLineStyle,
                         ::testing::Values(StyleCase{0, 1, "", 0},           // 0xFFFF solid
                                           StyleCase{2, 4, "", 0},
                                           StyleCase{4, 2, "12,4", 0},       // 0xFFF0
                                           StyleCase{8, 4, "8,8", 0},        // 0xFF00
                                           StyleCase{12, 1, "2,2", 0},       // 0xCCCC
                                           StyleCase{16, 2, "1,3", 0},       // 0x8888
                                           StyleCase{21, 1, "5,1,1,1", 0},   // 0xFAFA, one period of two
                                           // 0xFDBF: its last six bits and first six make one
                                           // dash, in which the line starts nine bits along.
                                           StyleCase{25, 2, "2,1,12,1", 9}));

TEST(ChartSvg, FiguresAndGlyphsAreVectorPathsFromTheDesignSource) {
    TestGraph g;
    g.line(pt(0, 0, 1), pt(1, 0, 3));
    for (int i = 1; i <= 3; ++i) g.special(zib::makeStitchRecord(zib::KIND_STITCH_PAIR, i, pt(10, 4, 8), pt(10, 7, 2), 0));
    g.special(zib::makeStitchRecord(zib::KIND_STITCH, 1, pt(2, 10, 5), pt(5, 12, 5), 0))
        .special(zib::makeStitchRecord(zib::KIND_FRENCH_KNOT, 1, pt(3, 3), pt(3, 3), zib::FRENCH_KNOT_GLYPH))
        .special(zib::makeStitchRecord(zib::KIND_PICOT, 1, pt(4, 3, 2), pt(4, 3, 2), zib::PICOT_GLYPH))
        .special(zib::makeSymbol(6, 6, 0));  // filled square
    const Exported e = exportGraph(g, ExportFormat::Svg, 20);
    ASSERT_TRUE(e.result.ok) << e.result.message;
    const SvgPicture pic = parseSvg(e.bytes);
    EXPECT_EQ(pic.images, 0);

    std::vector<SvgPath> curves, straight, filled;
    for (const SvgPath& p : pic.paths) {
        if (p.stroke != STITCH) continue;
        if (p.filled) filled.push_back(p);
        else if (isCurve(p)) curves.push_back(p);
        else if (p.isStraightLine()) straight.push_back(p);
    }
    // Three pair ovals, the stitch's loop, the knot's ring and the Picot's loop.
    EXPECT_EQ(curves.size(), 6u);
    // The line, six tie bars of the pairs and the stitch's tie mark.
    EXPECT_EQ(straight.size(), 8u);
    // The knot's centre and the filled square.
    EXPECT_EQ(filled.size(), 2u);

    // The three pairs are nested ovals one, three and five squares wide, each a
    // screen pixel (an eighteenth of a square) clear of the squares' edges.
    for (int d = 1; d <= 3; ++d) {
        const Bounds b = boundsOf(curves[static_cast<std::size_t>(d - 1)]);
        EXPECT_NEAR(b.x2 - b.x1, (2 * d - 1) * 20 - 2 * 20 / 18.0, SVG_PRECISION) << "pair " << d;
        EXPECT_NEAR(b.y1, ruleY(4, 8, 20), SVG_PRECISION);
        EXPECT_NEAR(b.y2, ruleY(7, 2, 20), SVG_PRECISION);
    }
    // The filled square symbol sits centred on its crossing.
    const Bounds sq = boundsOf(filled[1]);
    EXPECT_NEAR((sq.x1 + sq.x2) / 2, 20.5 + 6 * 20, SVG_PRECISION);
    EXPECT_NEAR((sq.y1 + sq.y2) / 2, 20.5 + 6 * 20, SVG_PRECISION);
}

TEST(ChartSvg, StitchTieMarkSitsOverTheEndPoint) {
    // Drawn right to left: the tie is at the left end, where the stitch ends.
    TestGraph g;
    g.line(pt(0, 0, 1), pt(1, 0, 3)).special(zib::makeStitchRecord(zib::KIND_STITCH, 1, pt(8, 3, 5), pt(3, 3, 5), 0));
    const Exported e = exportGraph(g, ExportFormat::Svg, 30);
    ASSERT_TRUE(e.result.ok) << e.result.message;
    const std::vector<SvgPath> straight = straightLinesIn(parseSvg(e.bytes), STITCH);
    ASSERT_EQ(straight.size(), 2u);  // the line, then the tie
    const Bounds tie = boundsOf(straight[1]);
    // From a third of a square inside the loop to a third past the square's left edge.
    EXPECT_NEAR(tie.x2, ruleX(3, 5, 30) + 10, SVG_PRECISION);
    EXPECT_NEAR(tie.x1, 30.5 + 3 * 30 - 10, SVG_PRECISION);
    EXPECT_NEAR(tie.y1, ruleY(3, 5, 30), SVG_PRECISION);
}

TEST(ChartSvg, StrokesAlongRowsAndColumnsCoverWholePixelsAsInThePng) {
    // Lines one, two and four units wide along rows and down columns: in the SVG
    // every such stroke's edges lie on whole units (no half-covered pixels when it
    // is rendered), and the PNG covers exactly the pixels between those edges.
    TestGraph g;
    g.line(pt(1, 1, 4), pt(6, 1, 6), 2)   // four units wide, along a row
        .line(pt(2, 2, 2), pt(2, 6, 8), 1)  // two units, down a column
        .line(pt(4, 3, 4), pt(8, 3, 6), 0)  // one unit, along a row
        .line(pt(7, 4, 2), pt(7, 8, 8), 2); // four units, down a column
    const Exported svg = exportGraph(g, ExportFormat::Svg, 20);
    const Exported png = exportGraph(g, ExportFormat::Png, 20);
    ASSERT_TRUE(svg.result.ok && png.result.ok) << svg.result.message << png.result.message;
    const SvgPicture pic = parseSvg(svg.bytes);
    const PngImage img = decodePng(png);
    int stitchStrokes = 0;
    for (const SvgPath& p : pic.paths) {
        if (!p.stroked || p.filled || isCurve(p)) continue;
        for (std::size_t i = 0; i + 1 < p.commands.size(); ++i) {
            const PathCommand& m = p.commands[i];
            const PathCommand& l = p.commands[i + 1];
            if (m.op != 'M' || l.op != 'L') continue;
            const bool along = m.args[1] == l.args[1], down = m.args[0] == l.args[0];
            if (along == down) continue;
            const double across = along ? m.args[1] : m.args[0];
            const double lo = across - p.width / 2, hi = across + p.width / 2;
            EXPECT_DOUBLE_EQ(lo, std::floor(lo)) << "width " << p.width << " at " << across;
            EXPECT_DOUBLE_EQ(hi, std::floor(hi)) << "width " << p.width << " at " << across;
            if (p.stroke != STITCH) continue;
            ++stitchStrokes;
            // The PNG across the middle of the stroke: the stitch colour exactly from
            // pixel lo to pixel hi - 1.
            const int mid = static_cast<int>(along ? (m.args[0] + l.args[0]) / 2 : (m.args[1] + l.args[1]) / 2);
            for (int q = static_cast<int>(std::floor(lo)) - 2; q < static_cast<int>(std::ceil(hi)) + 2; ++q) {
                const bool inside = q >= lo && q + 1 <= hi;
                const Rgb c = along ? img.at(mid, q) : img.at(q, mid);
                EXPECT_EQ(c == STITCH, inside) << "width " << p.width << " at " << across << ", pixel " << q;
            }
        }
    }
    EXPECT_EQ(stitchStrokes, 4);
    zibtest::removeTestDirectory(svg.dir);
    zibtest::removeTestDirectory(png.dir);
}

// ---------------------------------------------------------------------------
// PNG (20 pixels a square: grid line k at pixel column 20 + 20 k)

constexpr int S = 20;
int gridPixel(int line) { return S + S * line; }

TEST(ChartPng, GridLinesThickTenthLinesAndALine) {
    TestGraph g;
    g.line(pt(1, 1, 4), pt(4, 1, 6), 0).line(pt(12, 12, 5), pt(11, 12, 5), 0).line(pt(0, 0, 1), pt(0, 0, 9), 0);
    const Exported e = exportGraph(g, ExportFormat::Png, S);
    ASSERT_TRUE(e.result.ok) << e.result.message;
    const PngImage img = decodePng(e);
    ASSERT_EQ(img.width, 15 * S + 1);
    ASSERT_EQ(img.height, 15 * S + 1);

    const int y = gridPixel(5) + 10;  // the middle of row 5, where nothing is drawn
    // A thin grid line is one pixel.
    EXPECT_EQ(img.at(gridPixel(3), y), GRID);
    EXPECT_EQ(img.at(gridPixel(3) - 1, y), BACKGROUND);
    EXPECT_EQ(img.at(gridPixel(3) + 1, y), BACKGROUND);
    // Every tenth grid line (0 and 10 here) is three pixels, both ways.
    for (int line : {0, 10}) {
        for (int d = -1; d <= 1; ++d) {
            EXPECT_EQ(img.at(gridPixel(line) + d, y), GRID) << line << " " << d;
            EXPECT_EQ(img.at(gridPixel(5) + 10, gridPixel(line) + d), GRID) << line << " " << d;
        }
        EXPECT_EQ(img.at(gridPixel(line) - 2, y), BACKGROUND);
        EXPECT_EQ(img.at(gridPixel(line) + 2, y), BACKGROUND);
    }
    // The line from the middle of square (1, 1)'s left third to its right third
    // of square (4, 1): row 50, from pixel 45 to pixel 115, one pixel high.
    EXPECT_EQ(img.at(44, 50), BACKGROUND);
    for (int x = 45; x <= 115; ++x) EXPECT_EQ(img.at(x, 50), STITCH) << x;
    EXPECT_EQ(img.at(116, 50), BACKGROUND);
    EXPECT_EQ(img.at(70, 49), BACKGROUND);
    EXPECT_EQ(img.at(70, 51), BACKGROUND);
}

TEST(ChartPng, DeletedRunsAreLeftOutOfTheGrid) {
    TestGraph g;
    // Two short lines in the corners make the extent ten squares each way.
    g.line(pt(0, 0, 1), pt(1, 0, 1))
        .line(pt(8, 9, 9), pt(9, 9, 9))
        .special(zib::makeDeletedGridLine(pt(3, 2), pt(3, 5)))   // vertical, rows 2 to 5
        .special(zib::makeDeletedGridLine(pt(6, 7), pt(4, 7)))   // horizontal, stored backwards
        .special(zib::makeDeletedGridLine(pt(6, 4), pt(6, 6)))   // two runs on one line
        .special(zib::makeDeletedGridLine(pt(6, 5), pt(6, 8)));
    const Exported e = exportGraph(g, ExportFormat::Png, S);
    ASSERT_TRUE(e.result.ok) << e.result.message;
    const PngImage img = decodePng(e);
    auto column = [&](int col, int rowFrom, int rowTo, Rgb expected) {
        for (int y = gridPixel(rowFrom) + 1; y < gridPixel(rowTo); ++y)
            if (y % S != 0) {
                EXPECT_EQ(img.at(gridPixel(col), y), expected) << "column " << col << " y " << y;
            }
    };
    column(3, 2, 5, BACKGROUND);
    column(3, 0, 2, GRID);
    column(3, 5, 9, GRID);
    column(6, 4, 8, BACKGROUND);  // the two overlapping runs leave one gap
    column(6, 8, 9, GRID);
    // The grid lines crossing a run stay whole.
    EXPECT_EQ(img.at(gridPixel(3), gridPixel(4)), GRID);
    for (int x = gridPixel(4) + 1; x < gridPixel(6); ++x)
        if (x % S != 0) {
            EXPECT_EQ(img.at(x, gridPixel(7)), BACKGROUND) << x;
        }
    EXPECT_EQ(img.at(gridPixel(7) + 5, gridPixel(7)), GRID);
}

TEST(ChartPng, ColoursComeFromTheColourTable) {
    TestGraph g;
    const int red = g.colour("RED", 4), blue = g.colour("BLUE", 9), rose = g.colour("ROSE", 200);
    g.colours.styleColour[1] = static_cast<std::int16_t>(red);
    g.colours.symbolColour[0] = static_cast<std::int16_t>(rose);
    g.colours.symbolColour[15] = static_cast<std::int16_t>(blue);  // symbol 16's colour is the knots'
    g.line(pt(0, 0, 4), pt(3, 0, 6), 1)                             // assigned: red
        .line(pt(0, 2, 4), pt(3, 2, 6), 0)                          // no colour: the stitch colour
        .special(zib::makeSymbol(6, 6, 0))
        .special(zib::makeStitchRecord(zib::KIND_FRENCH_KNOT, 1, pt(8, 2), pt(8, 2), zib::FRENCH_KNOT_GLYPH))
        .special(zib::makeStitchRecord(zib::KIND_PICOT, 1, pt(8, 5, 8), pt(8, 5, 8), zib::PICOT_GLYPH));
    const Exported e = exportGraph(g, ExportFormat::Png, S);
    ASSERT_TRUE(e.result.ok) << e.result.message;
    const PngImage img = decodePng(e);
    EXPECT_EQ(img.at(50, gridPixel(0) + 10), screenColour(4));
    EXPECT_EQ(img.at(50, gridPixel(2) + 10), STITCH);
    EXPECT_EQ(img.at(gridPixel(6) + 2, gridPixel(6) + 2), screenColour(200));  // inside the filled square
    EXPECT_EQ(img.at(gridPixel(8) + 10, gridPixel(2) + 10), screenColour(9));  // the knot's centre
    // The Picot's loop, around its point at the middle of the square's bottom
    // side, with its middle left empty and clear of the grid line below it.
    const int px = gridPixel(8) + 10, py = gridPixel(5) + 15;
    EXPECT_EQ(img.at(px, py), BACKGROUND);
    int loop = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            if (!(img.at(px + dx, py + dy) == BACKGROUND)) ++loop;
    EXPECT_GE(loop, 8);
    EXPECT_EQ(img.at(px, gridPixel(6) - 1), BACKGROUND);
}

TEST(ChartPng, MonoIsBlackOnWhite) {
    TestGraph g;
    const int red = g.colour("RED", 4);
    g.colours.styleColour[0] = static_cast<std::int16_t>(red);
    g.line(pt(1, 1, 4), pt(4, 1, 6), 0).line(pt(0, 0, 1), pt(3, 5, 9), 5).special(zib::makeSymbol(2, 3, 2));
    zib::ExportRequest r;
    r.format = ExportFormat::Png;
    r.scale = S;
    r.mono = true;
    const Exported e = exportBytes(g.bytes(), r);
    ASSERT_TRUE(e.result.ok) << e.result.message;
    const PngImage img = decodePng(e);
    EXPECT_EQ(img.at(70, 50), BLACK);                         // the red line
    EXPECT_EQ(img.at(gridPixel(3), gridPixel(5) + 10), BLACK);  // the grid
    EXPECT_EQ(img.at(gridPixel(3) + 5, gridPixel(4) + 5), WHITE);
    // Only greys: black, white and the shades between at slanting edges.
    for (const Rgb& p : img.pixels) ASSERT_TRUE(p.r == p.g && p.g == p.b) << int(p.r) << "," << int(p.g) << "," << int(p.b);
}

TEST(ChartPng, WholeBoardShowsAllSquaresWithTheGraphAtTheTopLeft) {
    TestGraph g;
    g.line(pt(0, 0, 4), pt(3, 0, 6), 0);
    const Exported e = exportGraph(g, ExportFormat::Png, 4, true);
    ASSERT_TRUE(e.result.ok) << e.result.message;
    const PngImage img = decodePng(e);
    EXPECT_EQ(img.width, 402 * 4 + 1);
    EXPECT_EQ(img.height, 402 * 4 + 1);
    EXPECT_EQ(img.at(8, 6), STITCH);                  // the line, row 0
    EXPECT_EQ(img.at(4 + 4 * 400, 4 + 4 * 399 + 2), GRID);  // the last grid line
}

// Drawing in bands must give the picture drawing it whole would: elements that
// cross a band's edge, or reach into a band from rows outside it, included.
TEST(ChartPng, BandsMakeTheSamePictureAsOneWholeDrawing) {
    TestGraph g;
    g.line(pt(0, 0, 1), pt(5, 40, 9), 2)
        .line(pt(2, 3, 4), pt(2, 37, 6), 14)
        .special(zib::makeStitchRecord(zib::KIND_STITCH_PAIR, 3, pt(6, 10, 8), pt(6, 13, 2), 1))
        .special(zib::makeStitchRecord(zib::KIND_STITCH, 1, pt(3, 20, 2), pt(3, 24, 8), 4))
        .special(zib::makeSymbol(4, 30, 7))
        .special(zib::makeDeletedGridLine(pt(1, 5), pt(1, 33)));
    zib::Blackboard graph;
    std::string message;
    ASSERT_TRUE(zib::loadExportGraph(g.bytes(), graph, message)) << message;
    const std::vector<zib::SymbolDesign>* designs = nullptr;
    ASSERT_TRUE(zib::builtInSymbolDesigns(designs, message)) << message;
    const zib::ChartFrame frame = zib::exportFrame(graph, 12, false);
    std::vector<std::uint8_t> whole, banded;
    ASSERT_TRUE(zib::renderPng(graph, *designs, frame, false, whole, message, frame.height)) << message;
    for (int band : {1, 7, 29}) {
        ASSERT_TRUE(zib::renderPng(graph, *designs, frame, false, banded, message, band)) << message;
        PngImage a, b;
        ASSERT_TRUE(zibtest::readPng(whole, a));
        ASSERT_TRUE(zibtest::readPng(banded, b));
        EXPECT_TRUE(a.pixels == b.pixels) << "bands of " << band << " rows";
    }
}

// ---------------------------------------------------------------------------
// Graph files the program wrote are exported whatever they hold

TEST(ChartExport, EverySoundRecordIsDrawn) {
    // More lines than a board takes by default, and a record of an unknown kind,
    // which is skipped as a recall skips it.
    TestGraph g(2599, 10);
    for (int i = 0; i < 2600; ++i) g.line(pt(i % 50, i / 50, 4), pt(i % 50, i / 50, 6), 0);
    zib::SpecialRecord unknown = zib::makeStitchRecord(2, 1, pt(3, 3), pt(4, 4), 0);
    g.special(unknown);
    const Exported e = exportGraph(g, ExportFormat::Svg, 8);
    ASSERT_TRUE(e.result.ok) << e.result.message;
    EXPECT_EQ(straightLinesIn(parseSvg(e.bytes), STITCH).size(), 2600u);
}

TEST(ChartExport, AGraphWithoutElementsIsAnEmptyPicture) {
    TestGraph g;
    const Exported e = exportGraph(g, ExportFormat::Png, S);
    ASSERT_TRUE(e.result.ok) << e.result.message;
    const PngImage img = decodePng(e);
    EXPECT_EQ(img.width, 2 * S + 1);
    for (const Rgb& p : img.pixels) ASSERT_EQ(p, BACKGROUND);
}

// ---------------------------------------------------------------------------
// Failures: the program's message, and nothing written

struct FailureCase {
    const char* name;
    std::vector<std::uint8_t> graph;  // written as the graph file unless `missing`
    bool missing;
    bool outputDirMissing;
    const char* message;
};

std::vector<std::uint8_t> soundGraph() {
    TestGraph g;
    g.line(pt(0, 0), pt(3, 3));
    return g.bytes();
}
std::vector<std::uint8_t> truncatedGraph() {
    std::vector<std::uint8_t> b = soundGraph();
    // Erasing the tail rather than resizing: an optimised build cannot prove the
    // size at least 3 and warns of a huge fill in the resize.
    b.erase(b.end() - 3, b.end());
    return b;
}
std::vector<std::uint8_t> earlierRelease() {
    std::vector<std::uint8_t> b = soundGraph();
    b[0] = 99;
    return b;
}

class ExportFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ExportFailure, GivesTheMessageAndWritesNothing) {
    const FailureCase& c = GetParam();
    for (const ExportFormat format : {ExportFormat::Svg, ExportFormat::Png}) {
        const fs::path dir = zibtest::freshTestDirectory("zib_export_fail");
        zib::ExportRequest r = requestFor(dir, format, S);
        if (c.outputDirMissing) r.output = dir / "nowhere" / r.output.filename();
        if (!c.missing) zibtest::writeBytes(r.graph, c.graph);
        // A picture already there stays as it was.
        if (!c.outputDirMissing) zibtest::writeText(r.output, "old picture");
        const zib::ExportResult result = zib::exportChart(r);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.message, c.message);
        if (c.outputDirMissing) {
            EXPECT_FALSE(fs::exists(r.output));
        } else {
            EXPECT_EQ(zibtest::readText(r.output), "old picture");
        }
        // No temporary file is left behind either.
        int files = 0;
        for (const auto& entry : fs::directory_iterator(dir)) files += entry.is_regular_file() ? 1 : 0;
        EXPECT_EQ(files, (c.missing ? 0 : 1) + (c.outputDirMissing ? 0 : 1));
        zibtest::removeTestDirectory(dir);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, ExportFailure,
    ::testing::Values(FailureCase{"Missing", {}, true, false, "The graph cannot be found."},
                      FailureCase{"Truncated", truncatedGraph(), false, false,
                                  "An unusual error has happened. The error code is 62"},
                      FailureCase{"EarlierRelease", earlierRelease(), false, false,
                                  "This file is for an earlier release= 99"},
                      FailureCase{"Empty", {}, false, false, "An unusual error has happened. The error code is 62"},
                      FailureCase{"NoOutputDirectory", soundGraph(), false, true, "The path could not be found."}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST(ChartExport, APngTooLargeForTheDrawingLibraryIsRefused) {
    TestGraph g;
    g.line(pt(0, 0), pt(3, 3));
    const Exported e = exportGraph(g, ExportFormat::Png, zib::MAX_EXPORT_SCALE, true);
    EXPECT_FALSE(e.result.ok);
    EXPECT_NE(e.result.message.find("choose a smaller --scale"), std::string::npos) << e.result.message;
    EXPECT_FALSE(fs::exists(e.output));
    // The same board stays vector in an SVG at any scale.
    const Exported svg = exportGraph(g, ExportFormat::Svg, zib::MAX_EXPORT_SCALE, true);
    EXPECT_TRUE(svg.result.ok) << svg.result.message;
}

}  // namespace
