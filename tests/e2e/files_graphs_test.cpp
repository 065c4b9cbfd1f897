// End-to-end: drawing a small design, saving it twice as FLOWER, recalling it
// into the other blackboard at a clicked square, merging with N and O, and
// deleting graphs with and without their backups.
#include <cstdint>
#include <string>
#include <vector>

#include "e2e/screen_text.h"
#include "e2e/vga_chart.h"

namespace {

using namespace e2e::vga;

// Menu m's title, and item e of menu 1 (the File menu starts at column 2).
std::string openFileMenu() { return click(12, 7); }
std::string fileItem(int e) { return click(20, e * 14 + 7); }
const std::string START = "wait 3000\n";

TEST(E2eFiles, SavingTwiceKeepsTheBackupAndRecallPlacesAtTheClickedSquare) {
    std::string script = START;
    script += line(2, 3, 4, 3);
    script += saveAs("FLOWER");
    script += line(2, 4, 2, 6);
    script += saveAs("FLOWER");
    // Switch to blackboard 2, recall FLOWER at square (10, 5), draw a line at the
    // top left and save the result.
    script += openFileMenu() + fileItem(4) + "key Escape\nwait 10\n";
    script += openFileMenu() + fileItem(2) + "type FLOWER\nkey Enter\nwait 10\n" + clickSquare(10, 5) + "key Escape\nwait 10\n";
    script += line(0, 0, 1, 0);
    script += saveAs("BOTH");
    const e2e::ZibRun run = e2e::runZib(script);
    ASSERT_EQ(run.status, 0) << run.err;

    const std::vector<GraphLine> first = {{0, 0, 2, 0}};
    const std::vector<GraphLine> second = {{0, 0, 2, 0}, {0, 1, 0, 3}};
    EXPECT_EQ(bytesOf(run.workDir / "FLOWER.BKS"), graphFile(first));
    EXPECT_EQ(bytesOf(run.workDir / "FLOWER.SPL"), graphFile(second));
    EXPECT_EQ(bytesOf(run.workDir / "BOTH.SPL"), graphFile({{10, 5, 12, 5}, {10, 6, 10, 8}, {0, 0, 1, 0}}));
    EXPECT_FALSE(e2e::fs::exists(run.workDir / "BOTH.BKS"));
}

TEST(E2eFiles, RecallOverTheSameGraphMergesWithNewOrOld) {
    std::string script = START;
    script += line(2, 3, 4, 3);
    script += line(2, 4, 2, 6);
    script += saveAs("FLOWER");
    for (const char* answer : {"O", "N"}) {
        script += openFileMenu() + fileItem(2) + "type FLOWER\nkey Enter\nwait 10\n" + clickSquare(2, 3) +
                  "key " + answer + "\nkey Enter\nwait 10\nkey Escape\nwait 10\n";
    }
    script += saveAs("AGAIN");
    const e2e::ZibRun run = e2e::runZib(script);
    ASSERT_EQ(run.status, 0) << run.err;
    // The recalled lines lie on the stored ones with the same style: they merge.
    EXPECT_EQ(bytesOf(run.workDir / "AGAIN.SPL"), bytesOf(run.workDir / "FLOWER.SPL"));
    EXPECT_FALSE(bytesOf(run.workDir / "FLOWER.SPL").empty());
}

TEST(E2eFiles, DeleteWithAndWithoutTheBackup) {
    const e2e::fs::path work = e2e::freshRunDirectory() / "work";
    e2e::fs::create_directories(work);
    for (const char* name : {"ROSE.SPL", "ROSE.BKS", "LILY.SPL", "LILY.BKS"}) e2e::writeText(work / name, "x");
    std::string script = START;
    script += openFileMenu() + fileItem(8) + "type ROSE\nkey Enter\nkey Y\nkey N\nwait 10\n";
    script += fileItem(8) + "type LILY\nkey Enter\nkey Y\nkey Y\nwait 10\nkey Escape\nwait 10\n";
    e2e::RunOptions options;
    options.workDir = work;
    const e2e::ZibRun run = e2e::runZib(script, options);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(e2e::fs::exists(work / "ROSE.SPL"));
    EXPECT_TRUE(e2e::fs::exists(work / "ROSE.BKS"));
    EXPECT_FALSE(e2e::fs::exists(work / "LILY.SPL"));
    EXPECT_FALSE(e2e::fs::exists(work / "LILY.BKS"));
}

// A save ended before its last rename left the new graph as FLOWER.$$$ and a
// stray temporary file: the next start asks, Y puts the graph in place, and
// nothing else is left.
TEST(E2eFiles, TheStartOffersToRestoreAnUnfinishedSave) {
    const e2e::fs::path work = e2e::freshRunDirectory() / "work";
    e2e::fs::create_directories(work);
    const std::vector<std::uint8_t> graph = graphFile({{0, 0, 2, 0}});
    e2e::writeText(work / "FLOWER.$$$", std::string(graph.begin(), graph.end()));
    e2e::writeText(work / ".zib-save-Xy12zW", "part of a file");
    e2e::RunOptions options;
    options.workDir = work;
    const e2e::ZibRun run = e2e::runZib(START + "shot asked.png\nkey Y\nwait 10\n", options);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string asked = e2e::screenText(e2e::shot(run, "asked.png"), 15, 1, 80);
    EXPECT_NE(asked.find("The save of FLOWER did not end. Restore it? (N deletes it)"), std::string::npos) << asked;
    EXPECT_EQ(bytesOf(work / "FLOWER.SPL"), graph);
    EXPECT_FALSE(e2e::fs::exists(work / "FLOWER.$$$"));
    EXPECT_FALSE(e2e::fs::exists(work / ".zib-save-Xy12zW"));
}

}  // namespace
