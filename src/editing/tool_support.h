// Pieces the editing tools share: waiting for the buttons, the rubber band, the pick
// tests for lines and stitches, board-coordinate helpers and the number texts.
#pragma once

#include <string>

#include "state/program.h"
#include "editing/overlap.h"
#include "model/grid_coords.h"

namespace zib {

// Waits until all buttons are up; returns the pointer where they came up (`last`
// when no button was down).
gx::Point waitButtonsUp(Program& program, gx::Point last);

// True when a and b lie more than `limit` pixels apart in x or in y.
bool apartMoreThan(gx::Point a, gx::Point b, int limit);

// A view-relative point moved to board coordinates.
GridPoint toBoard(const Program& program, GridPoint viewRelative);

// How a rubber band ended.
struct BandResult {
    bool cancelled = false;  // right button or Escape
    GridPoint end;           // the last snapped point, view-relative
    PixelPos endPixel;       // its snapped screen position (the band's moving end)
    gx::Point release;       // where the buttons came up
};

// The line tools' rubber band: style 12, exclusive-or in the highlight colour, from
// `fixed` to the snapped pointer, until a button is pressed or Escape; the band is
// erased and the buttons are up when it returns.  `start` is where the moving end
// begins, with its point.
BandResult runRubberBand(Program& program, PixelPos fixed, GridPoint startPoint, PixelPos start);

// The pick tests, with the click in screen pixels.
bool linePicked(const Program& program, const LineRecord& line, gx::Point click, int distanceLimit);
bool stitchNear(const Program& program, const SpecialRecord& record, gx::Point click, int limit);

// The resolver's questions in mode 0, asked with the dialog boxes.
OverlapAsker dialogAsker(Program& program);

// Draws or erases a line record in the stitch colour.
void drawStitchLine(Program& program, const LineRecord& line);
// Redraws the grid and everything on it, with the cursor hidden.
void redrawView(Program& program);

// A number as the number-to-text form writes it: a leading blank or minus sign.
std::string numberWithSign(int value);

// The messages of display type for a line, a special stitch and a symbol.
std::string lineTypeText(const LineRecord& line);
std::string stitchTypeText(const SpecialRecord& stitch);
std::string symbolTypeText(const SpecialRecord& symbol);

}  // namespace zib
