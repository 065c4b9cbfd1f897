// A program on an in-memory VGA screen with scripted input, set up as start-up
// leaves it (frame, menu bar, status row), for the menu and main-loop tests.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/main_loop.h"
#include "core/program.h"
#include "menus/menu_bar.h"
#include "menus/menu_commands.h"
#include "platform/gx/font.h"
#include "screen/display.h"
#include "screen/layout.h"
#include "screen/view.h"
#include "support/test_host.h"

namespace zibtest {

// The menu texts of data/ZIB.DAT as the program would read them.
inline zib::MenuTexts standardMenuTexts() {
    zib::MenuTexts t;
    const char* titles[] = {"File  ", "Styles ", "Graph ", "View  ", "Print  ", "Clipboard  ", "Areas ", "Stitches ", "Settings"};
    for (int k = 1; k <= 9; ++k) t.title[static_cast<std::size_t>(k)] = titles[k - 1];
    const std::vector<std::vector<std::string>> items = {
        {"Save Graph", "Load Graph", "List Graphs", "Switch Blackboard", "Rename Graph", "Recompute Size",
         "Load Backup Copy", "Delete Graph", "Save Settings", "Exit"},
        {"Change Line Style  ", "Delete Line Style  ", "Change Style Color ", "Display Line Style ", "Add Color",
         "Change Color", "Delete Colors"},
        {"Turn Upside Down", "Mirror Left-Right", "Rotate Graph", "Clear Blackboard", "Transfer Graph", "Edit Line"},
        {"View the Design", "Go to Row/Column", "Go to Clicked Square", "Go to Area"},
        {"Print Chart", "Color Chart", "List Areas", "Whole Chart View", "Design Size Report", "Load Palette"},
        {"Cut", "Copy", "Paste"},
        {"Define Area", "Shift Area", "Remove Areas", "Erase Rectangle", "Center Area", "Transfer Area", "Recall Area"},
        {"Delete Grid Lines", "Stitch", "Stitch Pairs", "French Knots", "Picot Stitches", "Change to Symbols   "},
        {"Screen Colors", "Data Drive", "Data Path", "Printer Type", "View Start", "Printer Port", "Display Mode",
         "Element Limits"},
    };
    const int widths[] = {20, 19, 18, 20, 18, 12, 16, 20, 16};
    for (int m = 1; m <= 9; ++m) {
        const auto& list = items[static_cast<std::size_t>(m - 1)];
        for (std::size_t e = 0; e < list.size(); ++e) {
            std::string s = list[e];
            s.resize(static_cast<std::size_t>(widths[m - 1]), ' ');
            t.item[static_cast<std::size_t>(m)][e + 1] = s;
        }
    }
    return t;
}

// An 8x14 text font made from the adapter's 8x8 set (the glyphs centred in the
// taller cell), so tests need no font file.
inline gx::Font font8x14() {
    gx::Font f = gx::builtinFont8x8();
    const int oldRows = f.rows;
    std::vector<std::uint8_t> bitmap(static_cast<std::size_t>(f.rowBytes) * 14, 0);
    for (int r = 0; r < oldRows && r + 3 < 14; ++r)
        for (int b = 0; b < f.rowBytes; ++b)
            bitmap[static_cast<std::size_t>((r + 3) * f.rowBytes + b)] = f.bitmap[static_cast<std::size_t>(r * f.rowBytes + b)];
    f.bitmap = std::move(bitmap);
    f.rows = 14;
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

// Sets a program up as start-up leaves it, on a VGA screen with test fonts.
inline void prepareProgram(zib::Program& p) {
    p.settings.displayType = "VGA";
    p.settings.startDrive = "C";
    p.settings.startPath = "C:\\";
    p.settings.dataDrive = "C";
    p.settings.dataPath = "C:\\";
    p.menus = standardMenuTexts();
    for (auto& b : p.boards) {
        b.lineLimit = 40;
        b.specialLimit = 30;
        zib::allocateBoard(b);
        b.viewTop = 19;
        b.viewLeft = 19;
    }
    p.fonts[zib::TEXT_FONT] = font8x14();
    p.fonts[zib::SYMBOL_FONT] = gx::builtinFont8x8();
    p.kit.selectDisplay(gx::DisplayType::Vga640x480x16);
    p.kit.setMode(true);
    p.layout = zib::computeLayout(zib::DisplayKind::VGA, 8, 14, p.kit.width(), p.kit.height(), 100, false);
    p.currentFont = zib::TEXT_FONT;
    p.kit.selectFont(&p.fonts[zib::TEXT_FONT]);
    p.kit.initMouse();
    zib::redrawWholeScreen(p);
    p.kit.showCursor();
}

class MenuFixture : public ::testing::Test {
protected:
    MenuFixture()
        : dir(freshDirectory("zib_menus")), program(std::make_unique<zib::Program>(host, dos::Dos({{'C', dir}}, 'C'))) {
        prepareProgram(*program);
    }
    ~MenuFixture() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    zib::Program& prog() { return *program; }
    std::vector<std::uint8_t> pixels() const { return program->kit.screen().pixels(); }

    // A click the program sees whatever order it reads the pointer and the buttons
    // in: the press has a pointer line after it (a key line after the release must not wait behind one).
    TestHost& clickAt(int x, int y) { return host.move(x, y).press(1).move(x, y).release(1); }

    // Pixel centre of title k's first character, and of item e of menu m.
    static int titleX(int k) { return (zib::MENU_COLUMNS[static_cast<std::size_t>(k)] - 1) * 8 + 4; }
    static int titleY() { return 7; }
    static int itemX(int m) { return zib::MENU_COLUMNS[static_cast<std::size_t>(m)] * 8 + 4; }
    static int itemY(int e) { return e * 14 + 7; }

    TestHost& openTitle(int k) { return clickAt(titleX(k), titleY()); }
    TestHost& chooseItem(int m, int e) { return clickAt(itemX(m), itemY(e)); }

    // The colour of the cell background at the last text column of item e of menu m.
    int itemBackground(int m, int e, int width) const {
        const int col = zib::MENU_COLUMNS[static_cast<std::size_t>(m)] + width - 1;  // 1-based
        return program->kit.screen().at((col - 1) * 8 + 7, e * 14 + 13);
    }

    // Runs the main loop until the script has been used up.
    void runUntilScriptEnds(int idleReads = 200) {
        host.idleReadsAllowed = idleReads;
        EXPECT_THROW(zib::runMainLoop(*program), ScriptExhausted);
    }

    TestHost host;
    std::filesystem::path dir;
    std::unique_ptr<zib::Program> program;
};

}  // namespace zibtest
