// A program on an in-memory VGA screen with scripted input for the area and
// clipboard commands, whose host keeps the screen as it was at each message and
// at each key taken, so a test can read what the user was shown.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "area_records.h"
#include "platform/gx/keys.h"
#include "screen/dialogs.h"
#include "screen/display.h"
#include "screen/view.h"
#include "support/frame_host.h"
#include "support/program_fixture.h"

namespace areastest {

class AreaFixture : public zibtest::ProgramFixture<zibtest::FrameHost> {
public:
    static constexpr int VIEW = 10;  // view origin of both boards, both ways

    static zibtest::ProgramSetup areaSetup() {
        zibtest::ProgramSetup s;
        s.menus = zibtest::menuTitles();
        s.viewOrigin = VIEW;
        s.lineLimit = 300;
        s.specialLimit = 100;
        s.draw = [](Program& p) {
            redrawScreen(p);
            drawStatusRow(p);
        };
        return s;
    }

    AreaFixture() : ProgramFixture("zib_areas", areaSetup()) {}

    // --- Script building -------------------------------------------------------

    // The screen pixel of position `pos` in view-relative square (c, r): the
    // middle of its third both ways.
    gx::Point on(int c, int r, int pos = 5) const {
        const int h = (pos - 1) % 3, v = (pos - 1) / 3;
        return gx::Point{layout().gridLeft + c * layout().sqW + 3 + h * 6,
                         layout().gridTop + r * layout().sqH + 3 + v * 6};
    }
    // The absolute grid point of position `pos` in view-relative square (c, r).
    static GridPoint abs(int c, int r, int pos = 5) { return gp(c + VIEW, r + VIEW, pos); }

    zibtest::TestHost& click(gx::Point p) { return clickAt(p.x, p.y); }
    zibtest::TestHost& clickKeys(gx::Point p) { return clickBeforeKeys(p.x, p.y); }

    // Marks the rectangle from position 1 of square (c1, r1) to position 9 of
    // square (c2, r2), view-relative.
    void markRect(int c1, int r1, int c2, int r2) {
        click(on(c1, r1, 1));
        const gx::Point b = on(c2, r2, 9);
        host.move(b.x, b.y).move(b.x, b.y);
        click(b);
    }
    // Clicks list position k (from 1) of the area chooser.
    void chooseListed(int k, bool keysFollow = false) {
        const gx::Point p{19 * 8 + 4, (8 + k - 1) * 14 + 7};
        if (keysFollow)
            clickKeys(p);
        else
            click(p);
    }
    void dismiss() { host.key(gx::KEY_SPACE); }

    // Runs a command directly; the script must be used up by it.
    DialogResult run(CommandFn command, int arg = 0) {
        host.idleReadsAllowed = 2000;
        const DialogResult r = zibtest::runDirect(prog(), command, arg);
        EXPECT_TRUE(host.scriptDone()) << host.pending() << " script events left";
        return r;
    }

    // --- Reading the screen -------------------------------------------------------

    // Whether `frame` shows `text` at text cell (row, col) in the colours (fg, bg):
    // the text is written on the live screen, compared and taken off again.
    bool frameShows(const std::vector<std::uint8_t>& frame, int row, int col, const std::string& text, int fg,
                    int bg) {
        if (frame.empty() || text.empty()) return false;
        gx::Kit& kit = prog().kit;
        const int len = static_cast<int>(text.size());
        const gx::Rect r = textCellRect(prog(), row, col, row, col + len - 1);
        const gx::SavedArea saved = kit.saveArea(r.x1, r.y1, r.x2, r.y2);
        writeTextAt(prog(), TEXT_FONT, fg, bg, row, col, text);
        bool same = true;
        const int w = kit.width();
        for (int y = r.y1; y <= r.y2 && same; ++y)
            for (int x = r.x1; x <= r.x2 && same; ++x)
                same = frame[static_cast<std::size_t>(y * w + x)] == static_cast<std::uint8_t>(kit.screen().at(x, y));
        kit.restoreArea(saved, r.x1, r.y1);
        return same;
    }

    // The messages shown, each compared with the text expected in its place.
    void expectMessages(const std::vector<std::string>& texts) {
        ASSERT_EQ(host.messageFrames.size(), texts.size()) << "messages shown";
        const TextColours c = normalColours(prog());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const int len = static_cast<int>(texts[i].size());
            const int col = std::max(1, (80 - len) / 2);
            EXPECT_TRUE(frameShows(host.messageFrames[i], layout().visibleRows - 4, col, texts[i], c.fg, c.bg))
                << "message " << i << " should read \"" << texts[i] << "\"";
        }
    }

    // The pixels of the grid area only (the status row changes with the counts).
    std::vector<std::uint8_t> gridPixels() const {
        std::vector<std::uint8_t> out;
        const ScreenLayout& l = layout();
        for (int y = l.gridTop; y <= l.gridBottom; ++y)
            for (int x = l.gridLeft; x <= l.gridRight; ++x) out.push_back(static_cast<std::uint8_t>(at(x, y)));
        return out;
    }

    // The grid as a fresh redraw of the active board shows it.
    std::vector<std::uint8_t> freshGrid() {
        prog().kit.hideCursor();
        drawGrid(prog());
        drawBoardContents(prog());
        prog().kit.showCursor();
        return gridPixels();
    }

    // --- Boards ---------------------------------------------------------------------

    Blackboard& boardAt(int k) { return prog().boards[static_cast<std::size_t>(k)]; }
    void putLines(int k, const std::vector<LineRecord>& lines) {
        for (const LineRecord& l : lines) appendLine(boardAt(k), l);
    }
    void putSpecials(int k, const std::vector<SpecialRecord>& specials) {
        for (const SpecialRecord& s : specials) appendSpecial(boardAt(k), s);
    }
    // Settles the active board's extent and redraws its view, as a switch of
    // boards would show it.
    void showBoard() {
        recomputeExtent(board(), layout().sqW, layout().sqH);
        prog().kit.hideCursor();
        drawGrid(prog());
        drawBoardContents(prog());
        drawStatusRow(prog());
        prog().kit.showCursor();
    }
};

}  // namespace areastest
