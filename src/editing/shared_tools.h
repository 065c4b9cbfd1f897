// Pieces the editing tools share: waiting for the buttons, the rubber band, the pick
// tests for lines and stitches, board-coordinate helpers and the number texts.
#pragma once

#include <string>

#include "state/program.h"
#include "editing/overlap.h"
#include "model/grid_coords.h"
#include "screen/command.h"
#include "screen/input.h"

namespace zib {

// Waits for the press that started a grid tool to come up; true when it came up
// close enough to be a click (a drag starts nothing).
bool pressWasClick(CommandContext& context);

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

// The messages of display type for a line, a special stitch and a symbol.
std::string lineTypeText(const LineRecord& line);
std::string stitchTypeText(const SpecialRecord& stitch);
std::string symbolTypeText(const SpecialRecord& symbol);

}  // namespace zib
