// The one drawing routine of an exported chart, the same for every kind of cairo
// surface: the background, the grid with its thick tenth lines and its deleted runs
// left out, every line in its style's width and dash pattern, the stitch figures,
// and the glyphs of symbols, French knots and Picot stitches as vector paths drawn
// from the symbol design source.  Colours come from the board's colour table.
#pragma once

#include <cairo.h>

#include <vector>

#include "model/colour_table.h"
#include "model/model.h"
#include "export/chart_geometry.h"
#include "platform/gx/kit.h"
#include "symbols/symbol_design.h"

namespace zib {

// Palette numbers of the screen's own colours that the chart is drawn in.
constexpr int EXPORT_BACKGROUND_COLOUR = 0;  // the grid area's background
constexpr int EXPORT_GRID_COLOUR = 7;        // grid lines
constexpr int EXPORT_STITCH_COLOUR = 14;     // elements without an assigned colour

// What a picture is drawn from: a board, with its colour table.
struct ChartScene {
    const Blackboard& board;
    const std::vector<SymbolDesign>& designs;
    ChartFrame frame;
    bool mono = false;  // black on white, whatever the colour table says
    // Straight strokes along rows and columns are put on the pixel grid, so that
    // they cover whole pixels (a PNG, and an SVG, whose units are the PNG's
    // pixels); a picture without a pixel grid keeps them where they lie.
    bool snapToPixels = false;
    // Drawn for paper: a white ground, the grid and the elements without a colour
    // in black, where the screen's ground is black, and light colours darkened
    // enough to show on white.
    bool onPaper = false;
    // The grid is left out where its squares would be too small to see.
    bool withGrid = true;
};

// The colour a screen colour number shows as: the screen's 16 colours and, beyond
// them, the colours the 256-colour screens start with.  A number outside 0..255
// (a damaged table) shows the stitch colour.
gx::Rgb screenRgb(int screenColour);

// The colour of an element whose style or symbol has colour-table entry `entry`
// (-1 for none): the entry's screen colour when it names one of the table's
// colours, the stitch colour otherwise; black with `mono`.
gx::Rgb elementRgb(const ColourTable& colours, int entry, bool mono);

// The colour-table entry (index into the table, or -1) of a line's style, and of a
// special record by its kind: a stitch's or stitch pair's line style, a French
// knot's symbol (the one whose glyph it shares), a symbol's own; none for Picot
// stitches and deleted grid lines.
int lineColourEntry(const ColourTable& colours, const LineRecord& line);
int specialColourEntry(const ColourTable& colours, const SpecialRecord& special);

// Board rows of squares that a call draws; elements wholly outside are skipped
// (a PNG is drawn in bands of rows).
struct RowWindow {
    int first = -32768;
    int last = 32767;
};

// Draws the whole picture, or the part of it in `rows` (and, read as columns,
// in `cols`), in picture units.
void drawChart(cairo_t* cr, const ChartScene& scene, RowWindow rows = {}, RowWindow cols = {});

}  // namespace zib
