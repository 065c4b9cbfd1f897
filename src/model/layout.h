// The screen layout: the numbers every screen routine draws by (text cell size,
// square size, grid rectangle, visible rows and columns, panel, prompt and status
// rows), and the display-type table they are computed from.
#pragma once

#include <cstdint>
#include <string>

namespace zib {

enum class DisplayKind { EGA, VGA, MCGA };

// "EGA", "VGA", "MCGA".
const char* displayName(DisplayKind kind);
// Parses a display-type string; false for anything but the three names.
bool parseDisplayName(const std::string& text, DisplayKind& out);

// One row of the display-type table.
struct DisplayTraits {
    const char* name;
    const char* textFontFile;    // empty for the built-in 8x8 set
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
};

const DisplayTraits& displayTraits(DisplayKind kind);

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
