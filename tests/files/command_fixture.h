// A program on an in-memory VGA screen with scripted input and drive C: mapped to
// a fresh temporary directory, for the tests of the file and settings commands.
#pragma once

#include <string>

#include "platform/gx/keys.h"
#include "screen/display.h"
#include "support/program_fixture.h"

namespace zibtest {

// The set-up of the command tests: small element limits, a 1 MB memory pool, the
// colour tables reset, the 8x8 set for both fonts in VGA's 14-row cells.
inline ProgramSetup commandSetup() {
    ProgramSetup s;
    s.textFont = gx::builtinFont8x8();
    s.cellHeight = 14;
    s.lineLimit = 60;
    s.specialLimit = 40;
    s.configure = [](zib::Program& p) {
        startOnDriveC(p);
        p.memoryPool = 1048576;
    };
    s.draw = [](zib::Program& p) { zib::redrawScreen(p); };
    return s;
}

class CommandFixture : public ProgramFixture<> {
protected:
    CommandFixture() : ProgramFixture("zib_files", commandSetup()) {}

    // A click on the square (col, row) of the view.
    TestHost& clickSquare(int col, int row) {
        const zib::ScreenLayout& l = layout();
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
};

}  // namespace zibtest
