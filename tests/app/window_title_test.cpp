// The window's title: the program, the active board's graph or "untitled", the
// mark while it has unsaved changes, and the board number; and the title of a
// program as its boards change.
#include <gtest/gtest.h>

#include "app/window_title.h"
#include "support/program_fixture.h"

namespace {

TEST(WindowTitle, NamesTheGraphMarksUnsavedChangesAndTheBoard) {
    struct Case {
        const char* graph;
        int board;
        bool changed;
        const char* title;
    };
    const Case cases[] = {
        {"", 1, false, "ZIB - untitled - blackboard 1"},
        {"", 2, true, "ZIB - untitled* - blackboard 2"},
        {"LEAVES", 1, false, "ZIB - LEAVES - blackboard 1"},
        {"LEAVES  ", 1, true, "ZIB - LEAVES* - blackboard 1"},
        {"   ", 2, false, "ZIB - untitled - blackboard 2"},
    };
    for (const Case& c : cases) EXPECT_EQ(zib::app::windowTitle(c.graph, c.board, c.changed), c.title) << c.graph;
}

class ProgramTitle : public zibtest::ProgramFixture<> {
public:
    ProgramTitle() : ProgramFixture("title", zibtest::ProgramSetup{}) {}
};

TEST_F(ProgramTitle, FollowsTheActiveBoard) {
    EXPECT_EQ(zib::app::windowTitle(prog()), "ZIB - untitled - blackboard 1");
    zib::setGraphName(board(), "ROSE");
    EXPECT_EQ(zib::app::windowTitle(prog()), "ZIB - ROSE* - blackboard 1");
    zib::markSaved(board());
    EXPECT_EQ(zib::app::windowTitle(prog()), "ZIB - ROSE - blackboard 1");
    prog().activeBoard = 1;
    EXPECT_EQ(zib::app::windowTitle(prog()), "ZIB - untitled - blackboard 2");
}

}  // namespace
