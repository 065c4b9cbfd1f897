// Building a Program for tests and benchmarks without start-up: the display type,
// fonts made in memory, menu texts, board limits and view origins, and the layout,
// then whatever the caller draws before the cursor is shown.
#pragma once

#include <cstdint>
#include <functional>

#include "state/program.h"
#include "platform/gx/font.h"
#include "platform/gx/kit.h"
#include "model/layout.h"

namespace zibtest {

// The adapter mode each display type draws its chart in.
inline gx::DisplayType displayMode(zib::DisplayKind kind) { return zib::displayTraits(kind).graphicsMode; }

// The adapter's 8x8 set in a 14-row cell (the glyphs three rows down), so tests
// need no font file.
gx::Font font8x14();

// A small font made in the test: 8-dot cells of the given height, every character
// but the blank a pattern of dots that leaves the cell's outer rows and columns
// clear (so a cell's top-left pixel always shows its background).
gx::Font patternFont(int rows);

// The menu titles of data/ZIB.DAT, with no items.
zib::MenuTexts menuTitles();
// The menu titles and items of data/ZIB.DAT as the program would read them.
zib::MenuTexts standardMenuTexts();

// Start and data drive C:, both paths its root.
void startOnDriveC(zib::Program& p);

struct ProgramSetup {
    zib::DisplayKind display = zib::DisplayKind::VGA;
    gx::Font textFont = font8x14();
    gx::Font symbolFont = gx::builtinFont8x8();
    int cellHeight = 0;     // the layout's text cell height; 0 takes the text font's rows
    zib::MenuTexts menus;   // none unless the tests show menus
    int lineLimit = 0;      // 0 keeps the boards' own limits
    int specialLimit = 0;
    int viewOrigin = -1;    // both ways; below 0 keeps the boards' own origin
    // Run first, for the settings a subsystem's tests need.
    std::function<void(zib::Program&)> configure;
    // Run after the display and layout are set and before the cursor is shown.
    std::function<void(zib::Program&)> draw;
};

// Sets a fresh program up as `setup` says: settings, menus, allocated boards,
// fonts, display mode, layout, the mouse, the drawing, and the cursor shown.
void setUpProgram(zib::Program& p, const ProgramSetup& setup);

}  // namespace zibtest
