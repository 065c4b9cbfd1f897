// A program on an in-memory VGA screen with scripted input and drive C: mapped
// to a fresh temporary directory, for the tests of the file and settings commands.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/program.h"
#include "platform/gx/font.h"
#include "platform/gx/keys.h"
#include "screen/display.h"
#include "screen/layout.h"
#include "support/test_host.h"

namespace zibtest {

inline std::filesystem::path freshTestDirectory(const std::string& stem) {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               (stem + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class CommandFixture : public ::testing::Test {
protected:
    CommandFixture() : dir(freshTestDirectory("zib_files")) { makeProgram(); }
    ~CommandFixture() override {
        std::error_code ec;
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(dir, ec);
    }

    void makeProgram(std::map<char, std::filesystem::path> drives = {}) {
        if (drives.empty()) drives = {{'C', dir}};
        program = std::make_unique<zib::Program>(host, dos::Dos(drives, 'C'));
        zib::Program& p = *program;
        p.settings.displayType = "VGA";
        p.settings.startDrive = p.settings.dataDrive = "C";
        p.settings.startPath = p.settings.dataPath = "C:\\";
        p.memoryPool = 1048576;
        for (auto& t : p.colourTables) zib::resetColourAssignments(t);
        for (auto& b : p.boards) {
            b.lineLimit = 60;
            b.specialLimit = 40;
            zib::allocateBoard(b);
        }
        p.fonts[zib::TEXT_FONT] = gx::builtinFont8x8();
        p.fonts[zib::SYMBOL_FONT] = gx::builtinFont8x8();
        p.kit.selectDisplay(gx::DisplayType::Vga640x480x16);
        p.kit.setMode(true);
        p.layout = zib::computeLayout(zib::DisplayKind::VGA, 8, 14, p.kit.width(), p.kit.height(), 100, false);
        p.currentFont = zib::TEXT_FONT;
        p.kit.selectFont(&p.fonts[zib::TEXT_FONT]);
        p.kit.initMouse();
        zib::redrawScreen(p);
        p.kit.showCursor();
    }

    zib::Program& prog() { return *program; }
    zib::Blackboard& board() { return program->board(); }

    // A click the program sees whatever order it reads the pointer and buttons in.
    TestHost& clickAt(int x, int y) { return host.move(x, y).press(1).move(x, y).release(1).move(x, y); }
    // A click on the square (col, row) of the view.
    TestHost& clickSquare(int col, int row) {
        const zib::ScreenLayout& l = program->layout;
        return clickAt(l.gridLeft + col * l.sqW + l.sqW / 2, l.gridTop + row * l.sqH + l.sqH / 2);
    }
    TestHost& enter() { return host.key(gx::KEY_ENTER); }
    TestHost& escape() { return host.key(gx::KEY_ESCAPE); }
    // Types a text and ends it with Enter.
    TestHost& typeLine(const std::string& text) {
        host.type(text);
        return enter();
    }
    // Dismisses a message (it waits for any key).
    TestHost& dismiss() { return host.key(gx::KEY_SPACE); }

    // Runs a command; the script must be used up by it.
    template <typename F>
    void run(F&& command) {
        host.idleReadsAllowed = 2000;
        command();
        EXPECT_TRUE(host.scriptDone()) << host.pending() << " script events left";
    }

    TestHost host;
    std::filesystem::path dir;
    std::unique_ptr<zib::Program> program;
};

}  // namespace zibtest
