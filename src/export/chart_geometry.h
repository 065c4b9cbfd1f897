// Where the parts of an exported chart lie: the squares the picture shows, the
// picture position of every crossing and grid point at a scale, the width and dash
// pattern of each line style, and the figures of stitch pairs and stitches (with
// the model's tie bars and tie mark).  Pure arithmetic in picture
// units (pixels of a PNG, user units of an SVG); nothing here draws.
#pragma once

#include <cstdint>
#include <vector>

#include "model/model.h"
#include "model/stitch_geometry.h"

namespace zib {

constexpr int DEFAULT_EXPORT_SCALE = 20;
constexpr int MIN_EXPORT_SCALE = 4;
constexpr int MAX_EXPORT_SCALE = 100;

// The squares a picture shows and where they lie in it.  A margin of one square
// surrounds the grid, so that figures reaching past the outer squares (the tip of a
// tie mark, half of a thick grid line) stay in the picture.  Grid lines lie on
// pixel centres (half a unit in from a whole number), so that at whole-number
// widths they cover whole pixels and come out sharp.
struct ChartFrame {
    int firstCol = 0;  // board square at the top-left of the grid
    int firstRow = 0;
    int cols = 0;      // squares across and down; 0 for a graph without elements
    int rows = 0;
    double square = DEFAULT_EXPORT_SCALE;  // picture units per square
    double left = 0;   // picture position of the crossing (firstCol, firstRow)
    double top = 0;
    int width = 0;     // picture size in whole units
    int height = 0;
};

ChartFrame chartFrame(int firstCol, int firstRow, int cols, int rows, int scale);

// The crossing of grid lines at the top-left corner of square (col, row).
PointF crossingPosition(const ChartFrame& frame, int col, int row);
// A grid point: its nine positions lie at the quarter points of the square, a
// quarter, a half and three quarters of the way across and down.
PointF pointPosition(const ChartFrame& frame, const GridPoint& p);

// The unit of stroke widths and dash bits: a twentieth of a square, so that at 20
// units a square the lines have the screen's widths in pixels, but never less
// than one unit.
double strokeUnit(const ChartFrame& frame);
// Line style s is 1, 2 or 4 units wide by s mod 3; a style beyond the 27 (a stitch
// figure given the Delete box) is drawn thin and solid.
double styleWidth(const ChartFrame& frame, int style);
double thinGridWidth(const ChartFrame& frame);   // 1 unit
double thickGridWidth(const ChartFrame& frame);  // 3 units, every tenth grid line
// Every tenth grid line, counted from the graph's top-left (board line 0), is thick.
constexpr bool isTenthGridLine(int line) { return line % 10 == 0; }

// A 16-bit dash mask, most significant bit first, as alternating on and off
// lengths starting with an "on", and the offset into them at which a line starts
// (the mask's runs are rotated so that its first bit falls where it belongs).  An
// empty list is a solid line.
struct DashPattern {
    std::vector<double> dashes;
    double offset = 0;
};
DashPattern dashPattern(std::uint16_t mask, double bitLength);
// The screen's dash pattern of a style, one unit a bit; solid beyond the 27 styles.
DashPattern styleDash(const ChartFrame& frame, int style);

// An ellipse: centre, half-axes and the angle (radians, clockwise on the picture)
// of the x half-axis.
struct EllipseF {
    PointF centre;
    double rx = 0;
    double ry = 0;
    double angle = 0;
};
struct SegmentF {
    PointF a;
    PointF b;
};

// A stitch pair (kind 1): the oval through its two points, (2 pairIndex - 1)
// squares wide across the stitch less a little on each side, and the two tie bars
// across its sides at the middle square.
struct PairFigure {
    EllipseF oval;
    SegmentF bars[2];
};
PairFigure stitchPairFigure(const ChartFrame& frame, SpecialRecord pair);

// A stitch (kind 3): the loop with its long axis from `from` to `to`, and the tie
// mark along the stitch over the loop's tip at `to`, from a third of a square back
// inside the loop to a third of a square past the edge of the end point's square.
struct StitchFigure {
    EllipseF loop;
    SegmentF tie;
};
StitchFigure stitchFigure(const ChartFrame& frame, const SpecialRecord& stitch);

// A straight stroke moved onto the pixel grid, for pictures made of pixels.  A
// stroke along a row or column of whole width w is centred on a pixel centre
// (odd w) or a pixel edge (even w), so that it covers whole pixels; with
// `wholeEnds` its ends are also moved out to pixel edges, half a pixel past the
// points, so that a line covers its end points' pixels as the screen's lines do
// and its dashes start and stop on pixel edges.  Slanting strokes and strokes of
// other widths are left as they are.
SegmentF pixelSnapped(SegmentF s, double width, bool wholeEnds);

// A square box for a glyph of the symbol design source.
struct BoxF {
    double x = 0;
    double y = 0;
    double side = 0;
};
// The symbol box (eleven eighteenths of a square, as on the VGA screen) centred on
// a symbol's crossing or on a French knot's point, shrunk to a glyph's span (per
// cent); and the Picot's own smaller box (five eighteenths) centred on its point,
// which keeps it clear of the grid line beside it.
BoxF symbolBox(const ChartFrame& frame, PointF centre, int span);
BoxF picotBox(const ChartFrame& frame, PointF centre);
// The stroke width of glyph shapes: one screen dot, an eighteenth of a square,
// never less than one unit.
double glyphStroke(const ChartFrame& frame);

}  // namespace zib
