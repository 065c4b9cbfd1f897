// The chart rasteriser: how grid points, lines, stitch figures, tie stitches and
// the grid with its deleted runs become dots in a band.  Every operation takes
// band coordinates (squares from the strip's left grid line and the band's top
// grid line) and writes only through Band::setDot, clipped to the band's limits.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "model/model.h"
#include "printing/band.h"
#include "printing/printer_model.h"

namespace zib {

// What the rasteriser needs to know of its printer and band.
struct RasterParams {
    PrinterKind printer = PrinterKind::Laser;
    bool plotter = false;
    int sw = LASER_SQUARE, sh = LASER_SQUARE;
    int xLimit = 0;  // columns of the strip x sw: dots 0..xLimit may be set
    int yLimit = 0;  // laser 5 x sh - 1, dot matrix 5 x sh + 1
    // Dot matrix: the dots of a row that a pass sends (L, the same for every strip);
    // 0 on the laser, whose rows hold every dot up to the x limit.
    int passDots = 0;
};
RasterParams rasterParams(const PrinterSetup& setup, int stripColumns);

bool isDotMatrix(const RasterParams& p);

// A thickness: at each step the dots from the computed position + lo to + hi.
struct Thickness {
    int lo = 0, hi = 0;
    bool operator==(const Thickness&) const = default;
};
// The thickness of a line style; `steep` for lines stepped down.
Thickness printThickness(const RasterParams& p, int style, bool steep);
// Dots drawn per dash-pattern bit; `steep` for lines stepped down.
int dotsPerPatternBit(const RasterParams& p, bool steep);
// The printed dash pattern of a style, most significant bit first; 0 (draws
// nothing) for styles past the last pattern.
std::uint16_t printDashPattern(int style);

struct DotPos {
    int x = 0, y = 0;
    bool operator==(const DotPos&) const = default;
};
// The dots of a grid point: its position's quarter-square offsets inside its square.
DotPos gridPointDots(const GridPoint& p, int sw, int sh);
// A quarter square above and left of the square's top-left corner.
DotPos cornerDots(int col, int row, int sw, int sh);

// A straight line in dots, with the style whose pattern and thickness it takes.
struct DotLine {
    DotPos from, to;
    int style = 0;
};
// A line between grid points, with its style's pattern and thickness.
void drawLine(Band& band, const RasterParams& p, const LineRecord& line);
// A line given in dots.  A grid line takes the grid thickness: (0, style) on the
// laser, one dot on the dot matrix; any other line its style's thickness.
void drawDotLine(Band& band, const RasterParams& p, const DotLine& line, bool gridLine);

// The oval of a stitch pair (kind 1) or a stitch (kind 3), without its ties.
void drawEllipseFigure(Band& band, const RasterParams& p, const SpecialRecord& record);
// The semi-axis across a stitch figure, in dots.
double figureSemiAxis(const RasterParams& p, const SpecialRecord& record, bool vertical, bool horizontal);
// The two tie lines of a stitch pair, in grid points, with the pair's style.
std::array<LineRecord, 2> stitchPairTieLines(const SpecialRecord& pair);
// The tie mark of a stitch, in dots, with the stitch's style.
DotLine stitchTieMark(const SpecialRecord& stitch, int sw, int sh);
// Figure and ties of a kind 1 or 3 record.
void drawStitchFigure(Band& band, const RasterParams& p, const SpecialRecord& record);

// Which band of which page or strip the grid is drawn for.
struct GridBand {
    int index = 0;          // band k
    int rowsLeft = 0;       // rows of the page or strip from the band's top down
    int columns = 0;        // the strip's columns
    int colOffset = 0;      // added to board columns
    int rowOffset = 0;      // added to board rows
    bool lastBand = false;  // dot matrix: the strip's last band draws its bottom line
};
// The grid of a band, leaving out the deleted runs among `specials`.
void drawGrid(Band& band, const RasterParams& p, const GridBand& g, const std::vector<SpecialRecord>& specials,
              int lastSpecial);
// The laser's extra band below a page whose rows are a multiple of 5: only the
// page's bottom grid line, thin, at band row 0.
void drawBottomLine(Band& band, const RasterParams& p, const GridBand& g, const std::vector<SpecialRecord>& specials,
                    int lastSpecial);

}  // namespace zib
