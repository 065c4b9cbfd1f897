// The screen-colour picker: the colours of the display shown as squares to click,
// a column of 16 on EGA and a grid of 16 by 16 in the 320 x 200 x 256 mode on VGA
// and MCGA (in the loaded palette when there is one).
#pragma once

#include "model/grid_coords.h"
#include "state/program.h"

namespace zib {

// The layout of the squares: the grid's top-left pixel, the side of a square and
// how many columns and rows of squares there are.
struct PickerGrid {
    int left, top, side, cols, rows;
};
constexpr PickerGrid EGA_PICKER{40, 20, 20, 1, 16};
constexpr PickerGrid FULL_COLOUR_PICKER{15, 35, 10, 16, 16};

// The colour of the square under pixel (x, y), or -1 when none is there.  A
// column holds 16 consecutive colours: colour = 16 x column + row.
int pickerColourAt(const PickerGrid& grid, int x, int y);
// The pixel rectangle a colour's square is filled in (one pixel wider and higher
// than its side, as the squares are drawn, so neighbours share their edges).
PixelRect pickerSquare(const PickerGrid& grid, int colour);

// Shows the colours and waits until one is clicked; -1 when the user cancels
// (Escape or the right button).  The prompt reads "Click on the fabric color"
// with `fabric`, else "Click on the color".  The display mode, the clip regions
// and clipping are as before afterwards; the caller redraws the screen.
int pickScreenColour(Program& program, bool fabric);

}  // namespace zib
