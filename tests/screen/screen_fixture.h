// A program on an in-memory screen of one display type with scripted input, text
// fonts made in the test at the display's cell height, and the drawing clipped to
// the grid, for the view and dialog tests.
#pragma once

#include <cstdint>
#include <vector>

#include "screen/display.h"
#include "screen/view.h"
#include "support/program_fixture.h"

namespace screentest {

// A host that keeps the last frame presented, so a test can see what a dialog
// showed while it waited.
class CapturingHost : public zibtest::TestHost {
public:
    void present(const gx::Screen& screen, bool) override { lastFrame = screen.pixels(); }
    std::vector<std::uint8_t> lastFrame;
};

// The set-up of the screen tests on display `kind`: the menu titles, views from
// row and column 19, pattern fonts, nothing drawn and the drawing clipped to the grid.
inline zibtest::ProgramSetup screenSetup(zib::DisplayKind kind) {
    zibtest::ProgramSetup s;
    s.display = kind;
    s.menus = zibtest::menuTitles();
    s.viewOrigin = 19;
    s.textFont = zibtest::patternFont(kind == zib::DisplayKind::EGA ? 10 : (kind == zib::DisplayKind::VGA ? 14 : 8));
    s.symbolFont = zibtest::patternFont(12);
    s.configure = [](zib::Program& p) { p.settings.dataPath = "C:\\GRAPHS"; };
    s.draw = [](zib::Program& p) {
        const zib::ScreenLayout& l = p.layout;
        p.kit.setClipRegion(l.gridLeft + 1, l.gridTop + 1, l.gridRight, l.gridBottom);
        p.kit.setTextClipRegion(l.gridLeft + 1, l.gridTop + 1, l.gridRight, l.gridBottom);
    };
    return s;
}

class ScreenFixture : public zibtest::ProgramFixture<CapturingHost> {
protected:
    explicit ScreenFixture(zib::DisplayKind kind = zib::DisplayKind::VGA)
        : ProgramFixture("zib_screen", screenSetup(kind)) {}

    // The pixel centre of text cell (row, col), rows and columns from 1.
    int cellX(int col) const { return (col - 1) * layout().cw + layout().cw / 2; }
    int cellY(int row) const { return (row - 1) * layout().ch + layout().ch / 2; }
    // The background of a text cell: its top-left pixel (the fonts leave it blank).
    int cellBackground(int row, int col) const { return at((col - 1) * layout().cw, (row - 1) * layout().ch); }
};

}  // namespace screentest
