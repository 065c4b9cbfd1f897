// A program on an in-memory VGA screen with scripted input, the frame and status row
// drawn as start-up leaves them, for the editing tool tests.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/program.h"
#include "platform/gx/font.h"
#include "platform/gx/keys.h"
#include "screen/display.h"
#include "screen/layout.h"
#include "screen/view.h"
#include "support/test_host.h"

namespace editingtest {

inline std::filesystem::path freshDirectory() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("zib_editing_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The 8x8 set in a 14-row cell, so the tests need no font file.
inline gx::Font font8x14() {
    gx::Font f = gx::builtinFont8x8();
    std::vector<std::uint8_t> bitmap(static_cast<std::size_t>(f.rowBytes) * 14, 0);
    for (int r = 0; r < f.rows; ++r)
        for (int b = 0; b < f.rowBytes; ++b)
            bitmap[static_cast<std::size_t>((r + 3) * f.rowBytes + b)] =
                f.bitmap[static_cast<std::size_t>(r * f.rowBytes + b)];
    f.bitmap = std::move(bitmap);
    f.rows = 14;
    return f;
}

class EditingFixture : public ::testing::Test {
public:
    static constexpr int VIEW = 10;  // view origin, both ways

    EditingFixture()
        : dir(freshDirectory()), program(std::make_unique<zib::Program>(host, dos::Dos({{'C', dir}}, 'C'))) {
        zib::Program& p = *program;
        p.settings.displayType = "VGA";
        const char* titles[] = {"File  ", "Styles ", "Graph ", "View  ", "Print  ",
                                "Clipboard  ", "Areas ", "Stitches ", "Settings"};
        for (int k = 1; k <= 9; ++k) p.menus.title[static_cast<std::size_t>(k)] = titles[k - 1];
        for (auto& b : p.boards) {
            zib::allocateBoard(b);
            b.viewTop = VIEW;
            b.viewLeft = VIEW;
        }
        p.fonts[zib::TEXT_FONT] = font8x14();
        p.fonts[zib::SYMBOL_FONT] = gx::builtinFont8x8();
        p.kit.selectDisplay(gx::DisplayType::Vga640x480x16);
        p.kit.setMode(true);
        p.layout = zib::computeLayout(zib::DisplayKind::VGA, 8, 14, p.kit.width(), p.kit.height(), p.kit.aspect(),
                                      false);
        p.currentFont = zib::TEXT_FONT;
        p.kit.selectFont(&p.fonts[zib::TEXT_FONT]);
        p.kit.initMouse();
        zib::redrawScreen(p);
        zib::drawStatusRow(p);
        p.kit.setLineStyle(zib::stylePattern(zib::RUBBER_BAND_STYLE), zib::styleThickness(zib::RUBBER_BAND_STYLE));
        p.kit.showCursor();
    }
    ~EditingFixture() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    zib::Program& prog() { return *program; }
    zib::Blackboard& board() { return program->board(); }
    const zib::ScreenLayout& layout() const { return program->layout; }
    std::vector<std::uint8_t> pixels() const { return program->kit.screen().pixels(); }
    int pixel(int x, int y) const { return program->kit.screen().at(x, y); }
    // The pixels of the grid area only (the status row changes with the counts).
    std::vector<std::uint8_t> gridPixels() const {
        std::vector<std::uint8_t> out;
        const zib::ScreenLayout& l = layout();
        for (int y = l.gridTop; y <= l.gridBottom; ++y)
            for (int x = l.gridLeft; x <= l.gridRight; ++x) out.push_back(program->kit.screen().at(x, y));
        return out;
    }

    // The screen pixel of position `pos` in view-relative square (c, r): the
    // middle of its third both ways.
    gx::Point on(int c, int r, int pos = 5) const {
        const int h = (pos - 1) % 3, v = (pos - 1) / 3;
        return gx::Point{layout().gridLeft + c * layout().sqW + 3 + h * 6, layout().gridTop + r * layout().sqH + 3 + v * 6};
    }
    // An absolute grid point for view-relative square (c, r).
    static zib::GridPoint abs(int c, int r, int pos = 5) {
        return zib::GridPoint{static_cast<std::int16_t>(c + VIEW), static_cast<std::int16_t>(r + VIEW),
                              static_cast<std::uint8_t>(pos)};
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

    zibtest::TestHost host;
    std::filesystem::path dir;
    std::unique_ptr<zib::Program> program;
};

}  // namespace editingtest
