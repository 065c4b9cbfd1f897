// Display set-up: choosing the graphics mode and fonts for the display type,
// computing the screen layout, drawing the whole screen frame and the panel, and
// writing text at character-cell positions.
#pragma once

#include <string>

#include "state/program.h"
#include "platform/gx/kit.h"

namespace zib {

// True if the kit supports the mode the display type needs.
bool verifyDisplayType(Program& program, DisplayKind kind);

// Sets up the display for program.settings.displayType: fonts, graphics mode,
// layout, the whole screen and the status row, the mouse.  Returns 0 when ready,
// -1 when a font is missing or fails to load; mouseStatus is non-zero without a mouse.
int setUpDisplay(Program& program, int& mouseStatus);

// Lowers (or raises) each board's view origin into the range the scroll arrows
// allow for the current layout, so the view never shows squares beyond the board:
// a hand-made settings file or a switch to a display with more visible rows or
// columns could otherwise leave it there.
void keepViewsOnTheBoards(Program& program);

// Releases both font slots.
void freeFonts(Program& program);

// Makes font slot TEXT_FONT or SYMBOL_FONT the kit's current font.
void selectFont(Program& program, int slot);

// Draws the whole screen frame for the active blackboard: background, panel,
// frame right of the grid, clip region, grid.
void redrawScreen(Program& program);

// The panel shows symbols instead of line-style samples while drawMode is Symbols;
// its width stays as set up.
void drawPanel(Program& program);
void togglePanelHighlight(Program& program, int entry);

// Writes text at a text cell (rows and columns from 1) in the given colours.
void writeTextAt(Program& program, int slot, int fg, int bg, int row, int col, const std::string& text);

// The pixel rectangle of a range of text cells (the symbol font has 15 x 12 cells).
gx::Rect textCellRect(const Program& program, int topRow, int leftCol, int bottomRow, int rightCol,
                      int slot = TEXT_FONT);

// Selects the kit display mode of a display type and enters graphics; 0 on success.
int selectDisplayMode(Program& program, DisplayKind kind);

// Selects the kit's 320 x 200 x 256 mode, which VGA and MCGA use to show many
// colours at once (the screen-colour picker, the whole-chart overview), with the
// loaded palette when there is one; 0 on success.  selectDisplayMode with the
// configured type goes back.
int selectFullColourMode(Program& program);
// True on the displays that show colours in that mode ("VGA" and "MCGA").
bool usesFullColourMode(const Program& program);

// Keeps the kit's graphics and text clip regions and clipping states, and puts
// them back when it goes out of scope: the full-screen displays clip to the whole
// screen while they run.
class SavedClipping {
public:
    explicit SavedClipping(gx::Kit& kit);
    ~SavedClipping();
    SavedClipping(const SavedClipping&) = delete;
    SavedClipping& operator=(const SavedClipping&) = delete;

private:
    gx::Kit& kit_;
    gx::Rect graphics_, text_;
    bool graphicsOn_, textOn_;
};

// Sets the graphics and the text clip region to the whole screen.
void clipToWholeScreen(Program& program);

}  // namespace zib
