// The screen layout: the numbers every screen routine draws by (text cell size,
// square size, grid rectangle, visible rows and columns, panel, prompt and status
// rows), and the display-type table they are computed from.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/gx/display_modes.h"

namespace zib {

// The display types, in the order of the display table (and of the display-mode
// list the user picks from).  A new display is one more value here and one more
// row of the table in layout.cpp.
enum class DisplayKind { EGA, VGA, MCGA, XGA };

// "EGA", "VGA", "MCGA", "XGA": the display type's name in the settings file.
const char* displayName(DisplayKind kind);
// Parses a display-type name; false for anything but the names of the table.
bool parseDisplayName(const std::string& text, DisplayKind& out);

// Where a Picot stitch's glyph sits from its point: across for positions 4
// (left), 6 (right) and the others; down for position 8 (bottom) and the others.
struct PicotOffsets {
    int left, right, other, bottom, rest;
};

// One row of the display-type table: everything that differs between displays.
struct DisplayTraits {
    DisplayKind kind;
    const char* name;
    gx::DisplayType adapterMode;   // the mode whose presence shows the display can be used
    gx::DisplayType graphicsMode;  // the mode the chart is drawn in
    const char* textFontFile;      // empty for the built-in 8x8 set
    const char* symbolFontFile;
    int squareWidth;
    int entryHeight;
    int lastBoxHeight;
    int spaceBelowGrid;
    int statusRow;
    int stitchColour;
    int highlightColour;
    int aspect;  // pixel height / width * 100 of the graphics mode used
    int width;
    int height;
    bool fixedColours;        // the display shows screen colours of its own (0, 1, 1); they cannot be changed
    bool loadsPalette;        // a palette file can be loaded
    bool fullColourOverview;  // the overview and the colour picker use the 256-colour mode
    int promptStartCol;       // first text column of the prompt row
    int promptTextMinCol;     // the prompt's text, centred, starts at this column at the least
    int statusTextDy;         // pixels the status row's text sits lower than its cell
    int symbolShift;          // pixels symbols and crossing marks sit right and down
    int overviewSymbolRaise;  // pixels the overview's symbol marks sit higher
    int panelSampleDy, panelNumberDy, panelDeleteDy;  // panel text and samples from their boxes
    int knotDx, knotDy;       // a French knot's glyph from its point
    PicotOffsets picot;
    int pairEllipseShift;     // pixels a vertical stitch pair's ellipse sits right
};

const DisplayTraits& displayTraits(DisplayKind kind);
// Every row of the table, in its order.
std::span<const DisplayTraits> displayTable();

struct ScreenLayout {
    DisplayKind display = DisplayKind::VGA;
    std::int16_t cw = 8, ch = 14;            // text cell size
    std::int16_t screenWidth = 640, screenHeight = 480;
    std::int16_t maxX = 639, maxY = 479;
    std::int16_t aspect = 100;
    std::int16_t sqW = 18, sqH = 18;
    bool panelShowsSymbols = false;
    std::int16_t panelRight = 67;
    std::int16_t entryHeight = 15, lastBoxHeight = 28;
    std::int16_t gridLeft = 67, gridTop = 14, gridRight = 625, gridBottom = 446;
    std::int16_t visibleRows = 24, visibleCols = 31;
    std::int16_t statusRow = 34, promptRow = 33;
    std::int16_t stitchColour = 14, highlightColour = 15;
    std::int16_t textCols = 80;
};

// Computes the layout for a display from its text cell size and mode size.
ScreenLayout computeLayout(DisplayKind kind, int cw, int ch, int width, int height, int aspect,
                           bool panelShowsSymbols);

}  // namespace zib
