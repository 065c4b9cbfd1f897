// Leaving the program: before "Are you sure?" the message row names every
// blackboard with unsaved changes, and takes the note away with the question.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "files/exit_commands.h"
#include "files/command_fixture.h"
#include "screen/dialogs.h"
#include "support/frame_host.h"
#include "support/screen_cells.h"

namespace zibtest {
namespace {

class ExitNote : public ProgramFixture<FrameHost> {
protected:
    ExitNote() : ProgramFixture("zib_exit", commandSetup()) {}
};

TEST_F(ExitNote, TheMessageRowNamesEachBoardWithUnsavedChanges) {
    struct Case {
        const char* what;
        bool changed1, changed2;
        const char* name1;
        const char* name2;
        const char* note;
    };
    const Case cases[] = {
        {"nothing unsaved", false, false, "FLOWER", "", ""},
        {"the first board", true, false, "FLOWER", "", "Blackboard 1 (FLOWER) has unsaved changes."},
        {"the second board, untitled", false, true, "FLOWER", "", "Blackboard 2 (untitled) has unsaved changes."},
        {"both", true, true, "FLOWER  ", "LEAVES", "Blackboards 1 (FLOWER) and 2 (LEAVES) have unsaved changes."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prog().boards[0].changed = c.changed1;
        prog().boards[1].changed = c.changed2;
        prog().boards[0].graphName = c.name1;
        prog().boards[1].graphName = c.name2;
        EXPECT_EQ(zib::unsavedBoardsNote(prog()), c.note);
        const auto before = pixels();
        host.clearKeyFrames();
        host.key('N');
        EXPECT_FALSE(zib::confirmExit(prog()));
        ASSERT_EQ(host.keyFrames().size(), 1u);
        if (*c.note != '\0') {
            EXPECT_TRUE(messageRowShows(prog(), host.keyFrames()[0], c.note));
        } else {
            // The message row is left as it was.
            const int row = layout().visibleRows - 4;
            const gx::Rect r = zib::textCellRect(prog(), row, 1, row, 80);
            for (int x = r.x1; x <= r.x2; x += 3)
                ASSERT_EQ(host.keyFrames()[0][static_cast<std::size_t>(r.y1 + 5) * 640 + static_cast<std::size_t>(x)],
                          before[static_cast<std::size_t>(r.y1 + 5) * 640 + static_cast<std::size_t>(x)]);
        }
        // The question and the note leave the screen as it was.
        EXPECT_EQ(pixels(), before);
        EXPECT_TRUE(host.scriptDone());
    }
}

}  // namespace
}  // namespace zibtest
