// The test fixture every subsystem builds on: a Program on an in-memory display
// with scripted input (a TestHost or a host derived from it) and drive C: mapped to
// a fresh temporary directory, set up by setUpProgram, with the accessors and
// scripted clicks the tests share.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/gx/font.h"
#include "screen/command.h"
#include "state/program.h"
#include "support/program_setup.h"
#include "support/test_files.h"
#include "support/test_host.h"

namespace zibtest {

// One of the program's own font files, as the build put them beside the binary.
inline gx::Font runtimeFont(const std::string& name) {
    gx::Font f;
    const int rc = gx::loadFontFile(std::filesystem::path(ZIB_RUNTIME_DIR) / name, f);
    EXPECT_EQ(rc, gx::FONT_OK) << name;
    return f;
}

// Runs a command function as a menu row would but without an open pull-down, the
// error handler or the whole-screen redraw it may ask for, so a test sees the
// screen the command itself left.
inline zib::DialogResult runDirect(zib::Program& program, zib::CommandFn command, int arg = 0) {
    zib::CommandContext context(program);
    return command(context, arg);
}

// Runs a grid tool for a press at `press`, as runDirect runs a command.
inline zib::DialogResult runTool(zib::Program& program, zib::CommandFn tool, gx::Point press) {
    zib::CommandContext context(program);
    context.press = press;
    return tool(context, 0);
}

template <typename HostType = TestHost>
class ProgramFixture : public ::testing::Test {
public:
    ProgramFixture(const std::string& stem, ProgramSetup programSetup)
        : dir(freshTestDirectory(stem)), setup(std::move(programSetup)) {
        makeProgram();
    }
    ~ProgramFixture() override { removeTestDirectory(dir); }

    // Builds the program again on the same host, with other drives when given.
    void makeProgram(std::map<char, std::filesystem::path> drives = {}) {
        if (drives.empty()) drives = {{'C', dir}};
        program = std::make_unique<zib::Program>(host, dos::Dos(drives, 'C'));
        setUpProgram(*program, setup);
    }

    zib::Program& prog() { return *program; }
    zib::Blackboard& board() { return program->board(); }
    const zib::ScreenLayout& layout() const { return program->layout; }
    std::vector<std::uint8_t> pixels() const { return program->kit.screen().pixels(); }
    int at(int x, int y) const { return program->kit.screen().at(x, y); }

    // A click that every reading order sees: the press and the release each have a
    // pointer line after them.
    TestHost& clickAt(int x, int y) { return host.move(x, y).press(1).move(x, y).release(1).move(x, y); }
    // A click whose release is the last line, so a key scripted after it is taken
    // by the next key read instead of waiting behind a pointer line.
    TestHost& clickBeforeKeys(int x, int y) { return host.move(x, y).press(1).move(x, y).release(1); }

    HostType host;
    std::filesystem::path dir;
    ProgramSetup setup;
    std::unique_ptr<zib::Program> program;
};

}  // namespace zibtest
