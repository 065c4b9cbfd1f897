// The display-type table and the computation of the screen layout from a text
// cell size and a graphics mode.
#include "model/layout.h"

#include <array>

#include "model/grid_coords.h"

namespace zib {

namespace {

// name, text font, symbol font, square width, entry height, last box, below grid,
// status row, stitch colour, highlight colour, aspect, mode width and height.
const std::array<DisplayTraits, 3> DISPLAY_TABLE = {{
    {"EGA", "trm010S.FON", "zibega.FON", 18, 11, 16, 28, 35, 14, 15, 137, 640, 350},
    {"VGA", "trm014S.FON", "zibvga.FON", 18, 15, 28, 36, 34, 14, 15, 100, 640, 480},
    {"MCGA", "", "zibega.FON", 26, 6, 8, 32, 24, 1, 1, 240, 640, 200},
}};

std::size_t tableIndex(DisplayKind kind) {
    switch (kind) {
        case DisplayKind::EGA: return 0;
        case DisplayKind::VGA: return 1;
        case DisplayKind::MCGA: return 2;
    }
    return 1;
}

std::int16_t i16(int v) { return static_cast<std::int16_t>(v); }

}  // namespace

const char* displayName(DisplayKind kind) { return displayTraits(kind).name; }

bool parseDisplayName(const std::string& text, DisplayKind& out) {
    for (DisplayKind k : {DisplayKind::EGA, DisplayKind::VGA, DisplayKind::MCGA}) {
        if (text == displayTraits(k).name) {
            out = k;
            return true;
        }
    }
    return false;
}

const DisplayTraits& displayTraits(DisplayKind kind) { return DISPLAY_TABLE[tableIndex(kind)]; }

ScreenLayout computeLayout(DisplayKind kind, int cw, int ch, int width, int height, int aspect,
                           bool panelShowsSymbols) {
    const DisplayTraits& t = displayTraits(kind);
    if (cw <= 0) cw = 8;
    if (ch <= 0) ch = 14;
    if (aspect <= 0) aspect = t.aspect;
    ScreenLayout l;
    l.display = kind;
    l.cw = i16(cw);
    l.ch = i16(ch);
    l.screenWidth = i16(width);
    l.screenHeight = i16(height);
    l.maxX = i16(width - 1);
    l.maxY = i16(height - 1);
    l.aspect = i16(aspect);
    l.panelShowsSymbols = panelShowsSymbols;
    l.panelRight = i16(panelShowsSymbols ? 8 * cw : 2 * cw + 51);
    l.entryHeight = i16(t.entryHeight);
    l.lastBoxHeight = i16(t.lastBoxHeight);
    l.sqW = i16(t.squareWidth);
    l.sqH = i16(roundDiv(t.squareWidth * 100, aspect));
    if (l.sqH < 1) l.sqH = 1;

    const int top = ch;
    const int left = l.panelRight;
    const int bottom = l.maxY - t.spaceBelowGrid - 1;
    const int right = l.maxX + 2 * cw - 22;
    // Columns are truncated but rows rounded, so the grid may reach a little into
    // the space kept below it (EGA: 23.85 rows become 24).
    const int cols = right > left ? (right - left) / l.sqW : 0;
    const int rows = bottom > top ? roundDiv(bottom - top, l.sqH) : 0;
    l.visibleCols = i16(cols);
    l.visibleRows = i16(rows);
    l.gridTop = i16(top);
    l.gridLeft = i16(left);
    l.gridBottom = i16(top + rows * l.sqH);
    l.gridRight = i16(left + cols * l.sqW);
    l.statusRow = i16(t.statusRow);
    l.promptRow = i16(t.statusRow - 1);
    l.stitchColour = i16(t.stitchColour);
    l.highlightColour = i16(t.highlightColour);
    l.textCols = i16(width / cw);
    return l;
}

}  // namespace zib
