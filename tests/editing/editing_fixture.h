// A program on an in-memory VGA screen with scripted input, the frame and status row
// drawn as start-up leaves them, for the editing tool tests.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "board_records.h"
#include "platform/gx/keys.h"
#include "screen/display.h"
#include "screen/view.h"
#include "support/program_fixture.h"

namespace editingtest {

class EditingFixture : public zibtest::ProgramFixture<> {
public:
    static constexpr int VIEW = 10;  // view origin, both ways

    // The set-up of the editing tests: the menu titles, views from VIEW, the frame
    // and status row drawn and the rubber-band line style selected.
    static zibtest::ProgramSetup editingSetup() {
        zibtest::ProgramSetup s;
        s.menus = zibtest::menuTitles();
        s.viewOrigin = VIEW;
        s.draw = [](zib::Program& p) {
            zib::redrawScreen(p);
            zib::drawStatusRow(p);
            p.kit.setLineStyle(zib::stylePattern(zib::RUBBER_BAND_STYLE), zib::styleThickness(zib::RUBBER_BAND_STYLE));
        };
        return s;
    }

    EditingFixture() : EditingFixture(editingSetup()) {}
    // For tests that add to the editing set-up.
    explicit EditingFixture(zibtest::ProgramSetup setup) : ProgramFixture("zib_editing", std::move(setup)) {}

    // The records on the current board.
    std::vector<zib::LineRecord> lines() { return linesOf(board()); }
    std::vector<zib::SpecialRecord> specials() { return specialsOf(board()); }

    // The pixels of the grid area only (the status row changes with the counts).
    std::vector<std::uint8_t> gridPixels() const {
        std::vector<std::uint8_t> out;
        const zib::ScreenLayout& l = layout();
        for (int y = l.gridTop; y <= l.gridBottom; ++y)
            for (int x = l.gridLeft; x <= l.gridRight; ++x) out.push_back(at(x, y));
        return out;
    }

    // The screen pixel of position `pos` in view-relative square (c, r): the
    // middle of its third both ways.
    gx::Point on(int c, int r, int pos = 5) const {
        const int h = (pos - 1) % 3, v = (pos - 1) / 3;
        return gx::Point{layout().gridLeft + c * layout().sqW + 3 + h * 6, layout().gridTop + r * layout().sqH + 3 + v * 6};
    }
    // A crossing's screen pixel (view-relative crossing c, r).
    gx::Point crossing(int c, int r) const {
        return gx::Point{layout().gridLeft + c * layout().sqW, layout().gridTop + r * layout().sqH};
    }
    // An absolute grid point for view-relative square (c, r).
    static zib::GridPoint abs(int c, int r, int pos = 5) {
        return zib::GridPoint{static_cast<std::int16_t>(c + VIEW), static_cast<std::int16_t>(r + VIEW),
                              static_cast<std::uint8_t>(pos)};
    }
    // A special record with every field given.
    static zib::SpecialRecord record(int kind, int pair, zib::GridPoint from, zib::GridPoint to, int style) {
        return zib::makeStitchRecord(kind, pair, from, to, style);
    }
    // The middle of panel entry n.
    gx::Point entry(int n) const { return gx::Point{30, layout().gridTop + n * layout().entryHeight + 7}; }
    // The middle of text cell (row, col), both from 1.
    gx::Point cell(int row, int col) const {
        return gx::Point{(col - 1) * layout().cw + layout().cw / 2, (row - 1) * layout().ch + layout().ch / 2};
    }

    zibtest::TestHost& click(gx::Point p) { return host.click(p.x, p.y); }

    // A left press at p, read as the main loop reads it before it starts a tool.
    void pressAt(gx::Point p) {
        host.move(p.x, p.y).press(1);
        prog().kit.pointer();
        prog().kit.buttons();
    }
};

}  // namespace editingtest
