// The display-type table and the computation of the screen layout from a text
// cell size and a graphics mode.
#include "model/layout.h"

#include <array>

#include "model/grid_coords.h"

namespace zib {

namespace {

constexpr std::array<DisplayTraits, 4> DISPLAY_TABLE = {{
    {.kind = DisplayKind::EGA, .name = "EGA",
     .adapterMode = gx::DisplayType::Ega640x350x16, .graphicsMode = gx::DisplayType::Ega640x350x16,
     .textFontFile = "trm010S.FON", .symbolFontFile = "zibega.FON",
     .squareWidth = 18, .entryHeight = 11, .lastBoxHeight = 16, .spaceBelowGrid = 28, .statusRow = 35,
     .stitchColour = 14, .highlightColour = 15, .aspect = 137, .width = 640, .height = 350,
     .fixedColours = false, .loadsPalette = false, .fullColourOverview = false,
     .promptStartCol = 1, .promptTextMinCol = 2, .statusTextDy = 0, .symbolShift = 1, .overviewSymbolRaise = 1,
     .panelSampleDy = 4, .panelNumberDy = -3, .panelDeleteDy = -5,
     .knotDx = 0, .knotDy = 4, .picot = {0, 2, 1, 2, 1}, .pairEllipseShift = 0},
    {.kind = DisplayKind::VGA, .name = "VGA",
     .adapterMode = gx::DisplayType::Vga640x480x16, .graphicsMode = gx::DisplayType::Vga640x480x16,
     .textFontFile = "trm014S.FON", .symbolFontFile = "zibvga.FON",
     .squareWidth = 18, .entryHeight = 15, .lastBoxHeight = 28, .spaceBelowGrid = 36, .statusRow = 34,
     .stitchColour = 14, .highlightColour = 15, .aspect = 100, .width = 640, .height = 480,
     .fixedColours = false, .loadsPalette = true, .fullColourOverview = true,
     .promptStartCol = 1, .promptTextMinCol = 2, .statusTextDy = 3, .symbolShift = 0, .overviewSymbolRaise = 0,
     .panelSampleDy = 7, .panelNumberDy = -4, .panelDeleteDy = -10,
     .knotDx = 0, .knotDy = 5, .picot = {-1, 1, 0, 5, 4}, .pairEllipseShift = 0},
    // MCGA draws in the 640 x 200 two-colour mode; the 320 x 200 256-colour mode
    // tells that the adapter is there, and serves the overview.
    {.kind = DisplayKind::MCGA, .name = "MCGA",
     .adapterMode = gx::DisplayType::Vga320x200x256, .graphicsMode = gx::DisplayType::Cga640x200x2,
     .textFontFile = "", .symbolFontFile = "zibega.FON",
     .squareWidth = 26, .entryHeight = 6, .lastBoxHeight = 8, .spaceBelowGrid = 32, .statusRow = 24,
     .stitchColour = 1, .highlightColour = 1, .aspect = 240, .width = 640, .height = 200,
     .fixedColours = true, .loadsPalette = true, .fullColourOverview = true,
     .promptStartCol = 10, .promptTextMinCol = 10, .statusTextDy = 3, .symbolShift = 0, .overviewSymbolRaise = 0,
     .panelSampleDy = 2, .panelNumberDy = -1, .panelDeleteDy = -1,
     .knotDx = 1, .knotDy = 3, .picot = {1, 5, 3, 2, 1}, .pairEllipseShift = 2},
    // XGA, beyond the PC adapters: VGA's fonts, squares and panel on a 1024 x 768
    // picture, 128 text columns and 54 text rows, so the grid shows 52 x 39
    // squares.  The status row is the last full text row and the space below the
    // grid keeps the prompt row free, as on VGA.
    {.kind = DisplayKind::XGA, .name = "XGA",
     .adapterMode = gx::DisplayType::Xga1024x768x16, .graphicsMode = gx::DisplayType::Xga1024x768x16,
     .textFontFile = "trm014S.FON", .symbolFontFile = "zibvga.FON",
     .squareWidth = 18, .entryHeight = 15, .lastBoxHeight = 28, .spaceBelowGrid = 44, .statusRow = 54,
     .stitchColour = 14, .highlightColour = 15, .aspect = 100, .width = 1024, .height = 768,
     .fixedColours = false, .loadsPalette = true, .fullColourOverview = true,
     .promptStartCol = 1, .promptTextMinCol = 2, .statusTextDy = 3, .symbolShift = 0, .overviewSymbolRaise = 0,
     .panelSampleDy = 7, .panelNumberDy = -4, .panelDeleteDy = -10,
     .knotDx = 0, .knotDy = 5, .picot = {-1, 1, 0, 5, 4}, .pairEllipseShift = 0},
}};

// Each row stands at the index of its kind.
constexpr bool tableInKindOrder() {
    for (std::size_t i = 0; i < DISPLAY_TABLE.size(); ++i)
        if (static_cast<std::size_t>(DISPLAY_TABLE[i].kind) != i) return false;
    return true;
}
static_assert(tableInKindOrder(), "each display's row stands at the index of its kind");

std::int16_t i16(int v) { return static_cast<std::int16_t>(v); }

}  // namespace

const char* displayName(DisplayKind kind) { return displayTraits(kind).name; }

bool parseDisplayName(const std::string& text, DisplayKind& out) {
    for (const DisplayTraits& t : DISPLAY_TABLE) {
        if (text == t.name) {
            out = t.kind;
            return true;
        }
    }
    return false;
}

const DisplayTraits& displayTraits(DisplayKind kind) {
    const auto i = static_cast<std::size_t>(kind);
    return DISPLAY_TABLE[i < DISPLAY_TABLE.size() ? i : static_cast<std::size_t>(DisplayKind::VGA)];
}

std::span<const DisplayTraits> displayTable() { return DISPLAY_TABLE; }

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
