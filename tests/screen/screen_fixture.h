// A program on an in-memory screen of one display type with scripted input, a text
// font made from the adapter's 8x8 set, and a VGA-like layout, for the view and
// dialog tests.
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
#include "screen/display.h"
#include "screen/layout.h"
#include "screen/view.h"
#include "support/test_host.h"

namespace screentest {

// A host that keeps the last frame presented, so a test can see what a dialog
// showed while it waited.
class CapturingHost : public zibtest::TestHost {
public:
    void present(const gx::Screen& screen, bool) override { lastFrame = screen.pixels(); }
    std::vector<std::uint8_t> lastFrame;
};

// A small font made in the test: 8-dot cells of the given height, every character
// but the blank a pattern of dots that leaves the cell's outer rows and columns
// clear (so a cell's top-left pixel always shows its background).
inline gx::Font testFont(int rows) {
    gx::Font f;
    f.firstChar = 0;
    f.lastChar = 255;
    f.rows = rows;
    f.rowBytes = 256;
    f.maxCellWidth = 8;
    f.maxCharWidth = 8;
    f.top = f.ascent = rows - 2;
    f.descent = 1;
    f.bottom = 1;
    f.offsets.resize(258);
    for (std::size_t i = 0; i < f.offsets.size(); ++i) f.offsets[i] = static_cast<std::uint16_t>(i * 8);
    f.bitmap.assign(static_cast<std::size_t>(f.rowBytes * rows), 0);
    for (int c = 0; c < 256; ++c) {
        if (c == ' ') continue;
        for (int r = 1; r < rows - 1; ++r) {
            std::uint8_t bits = 0;
            for (int x = 1; x < 7; ++x)
                if ((c + r + x) % 3 == 0 || r == 1) bits = static_cast<std::uint8_t>(bits | (0x80 >> x));
            f.bitmap[static_cast<std::size_t>(r * f.rowBytes + c)] = bits;
        }
    }
    return f;
}

inline std::filesystem::path freshDirectory(const std::string& stem) {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               (stem + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline gx::DisplayType modeOf(zib::DisplayKind kind) {
    switch (kind) {
        case zib::DisplayKind::EGA: return gx::DisplayType::Ega640x350x16;
        case zib::DisplayKind::MCGA: return gx::DisplayType::Cga640x200x2;
        case zib::DisplayKind::VGA: break;
    }
    return gx::DisplayType::Vga640x480x16;
}

class ScreenFixture : public ::testing::Test {
protected:
    explicit ScreenFixture(zib::DisplayKind kind = zib::DisplayKind::VGA)
        : dir(freshDirectory("zib_screen")),
          program(std::make_unique<zib::Program>(host, dos::Dos({{'C', dir}}, 'C'))) {
        setUpProgram(kind);
    }
    ~ScreenFixture() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    void setUpProgram(zib::DisplayKind kind) {
        zib::Program& p = *program;
        p.settings.displayType = zib::displayName(kind);
        p.settings.dataPath = "C:\\GRAPHS";
        const char* titles[] = {"File  ", "Styles ", "Graph ", "View  ", "Print  ", "Clipboard  ", "Areas ", "Stitches ", "Settings"};
        for (int k = 1; k <= 9; ++k) p.menus.title[static_cast<std::size_t>(k)] = titles[k - 1];
        for (auto& b : p.boards) {
            zib::allocateBoard(b);
            b.viewTop = 19;
            b.viewLeft = 19;
        }
        if (kind == zib::DisplayKind::MCGA)
            for (auto& b : p.boards) b.screenColours = zib::ScreenColours{0, 1, 1};
        const int ch = kind == zib::DisplayKind::EGA ? 10 : (kind == zib::DisplayKind::VGA ? 14 : 8);
        p.fonts[zib::TEXT_FONT] = testFont(ch);
        p.fonts[zib::SYMBOL_FONT] = testFont(12);
        p.kit.selectDisplay(modeOf(kind));
        p.kit.setMode(true);
        p.layout = zib::computeLayout(kind, 8, ch, p.kit.width(), p.kit.height(), p.kit.aspect(), false);
        p.currentFont = zib::TEXT_FONT;
        p.kit.selectFont(&p.fonts[zib::TEXT_FONT]);
        p.kit.initMouse();
        const zib::ScreenLayout& l = p.layout;
        p.kit.setClipRegion(l.gridLeft + 1, l.gridTop + 1, l.gridRight, l.gridBottom);
        p.kit.setTextClipRegion(l.gridLeft + 1, l.gridTop + 1, l.gridRight, l.gridBottom);
        p.kit.showCursor();
    }

    zib::Program& prog() { return *program; }
    zib::Blackboard& board() { return program->board(); }
    const zib::ScreenLayout& layout() const { return program->layout; }
    std::vector<std::uint8_t> pixels() const { return program->kit.screen().pixels(); }
    int at(int x, int y) const { return program->kit.screen().at(x, y); }

    // A click that every reading order sees: the press and the release each have a
    // pointer line after them.
    zibtest::TestHost& clickAt(int x, int y) { return host.move(x, y).press(1).move(x, y).release(1).move(x, y); }

    // The pixel centre of text cell (row, col), rows and columns from 1.
    int cellX(int col) const { return (col - 1) * layout().cw + layout().cw / 2; }
    int cellY(int row) const { return (row - 1) * layout().ch + layout().ch / 2; }
    // The background of a text cell: its top-left pixel (the fonts leave it blank).
    int cellBackground(int row, int col) const { return at((col - 1) * layout().cw, (row - 1) * layout().ch); }

    CapturingHost host;
    std::filesystem::path dir;
    std::unique_ptr<zib::Program> program;
};

}  // namespace screentest
