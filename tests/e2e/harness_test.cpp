// The headless run itself: how scripts end the program and what it leaves.
#include "e2e/e2e_support.h"

namespace {

TEST(E2eHarness, UnparsableScriptEndsWithStatusTwoAndTheLine) {
    const e2e::ZibRun run = e2e::runZib("# a comment\nmove 10 10\nfly away\n");
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("line 3"), std::string::npos) << run.err;
}

TEST(E2eHarness, EmptyScriptEndsAtTheFirstReadWithStatusZero) {
    const e2e::ZibRun run = e2e::runZib("");
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST(E2eHarness, ShotWritesTheScreenAsPng) {
    const e2e::ZibRun run = e2e::runZib("wait 3000\nmove 5 5\nshot start.png\n");
    EXPECT_EQ(run.status, 0) << run.err;
    e2e::PngImage image;
    ASSERT_TRUE(e2e::readPng(run.shotsDir / "start.png", image)) << run.err;
    EXPECT_GE(image.width, 320);
    EXPECT_GE(image.height, 200);
    // Nothing but the shot is written anywhere by an idle run.
    EXPECT_TRUE(std::filesystem::is_empty(run.workDir));
}

}  // namespace

namespace {

// File > Exit confirmed with Y ends the program by itself; the two moves after it
// are never taken.
TEST(E2eHarness, ProgramEndingBeforeTheScriptReportsTheLinesLeft) {
    const e2e::ZibRun run =
        e2e::runZib("wait 3000\nclick 20 5\nwait 10\nclick 20 147\nwait 10\nkey Y\nmove 1 1\nmove 2 2\n");
    EXPECT_EQ(run.status, 4) << run.err;
    EXPECT_NE(run.err.find("2 script lines were left"), std::string::npos) << run.err;
}

// A key line that the program never asks for stalls the run: with the left
// button held on a panel entry the program reads only the mouse until it comes up.
TEST(E2eHarness, ScriptThatIsNeverTakenStalls) {
    const e2e::ZibRun run = e2e::runZib("wait 3000\nmove 30 36\npress left\n\nkey x\n");
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.err.find("script stalled at line 5"), std::string::npos) << run.err;
}

}  // namespace
