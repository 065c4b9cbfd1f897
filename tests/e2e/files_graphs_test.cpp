// End-to-end: drawing a small design, saving it twice as FLOWER, recalling it
// into the other blackboard at a clicked square, merging with N and O, and
// deleting graphs with and without their backups.
#include <cstdint>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace {

// A click the program sees whatever order it reads the pointer and the buttons
// in: the press has a pointer line after it.
std::string click(int x, int y) { return e2e::click(x, y) + "wait 10\n"; }

// The VGA screen: 18-pixel squares from (67, 14); 8 by 14 text cells.
constexpr int GRID_LEFT = 67, GRID_TOP = 14, SQ = 18;

std::string clickSquare(int col, int row) {
    return click(GRID_LEFT + col * SQ + SQ / 2, GRID_TOP + row * SQ + SQ / 2);
}
// Menu m's title, and item e of menu 1 (the File menu starts at column 2).
std::string openFileMenu() { return click(12, 7); }
std::string fileItem(int e) { return click(20, e * 14 + 7); }
std::string line(int c1, int r1, int c2, int r2) { return clickSquare(c1, r1) + clickSquare(c2, r2); }
const std::string START = "wait 3000\n";

void put16(std::vector<std::uint8_t>& b, int v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}

struct Line {
    int c1, r1, c2, r2;  // relative squares, centre points, style 0
};

// A version-102 graph file with no colours, no areas, no special records.
std::vector<std::uint8_t> graphFile(const std::vector<Line>& lines) {
    std::vector<std::uint8_t> b;
    put16(b, 102);
    put16(b, static_cast<int>(lines.size()) - 1);
    put16(b, -1);
    put16(b, 27);
    for (int list = 0; list < 2; ++list)
        for (int i = 0; i < 27; ++i) {
            put16(b, i);
            put16(b, -1);
        }
    put16(b, -1);
    put16(b, 0);
    for (const Line& l : lines) {
        put16(b, l.c1);
        put16(b, l.r1);
        b.push_back(5);
        put16(b, l.c2);
        put16(b, l.r2);
        b.push_back(5);
        b.push_back(0);
    }
    return b;
}

std::vector<std::uint8_t> bytesOf(const e2e::fs::path& p) {
    const std::string s = e2e::readText(p);
    return {s.begin(), s.end()};
}

// The name field starts with the board's graph name: it is cleared first.
std::string saveAs(const std::string& name) {
    std::string clear;
    for (int i = 0; i < 8; ++i) clear += "key Delete\n";
    return openFileMenu() + fileItem(1) + clear + "type " + name + "\nkey Enter\nkey Y\nwait 10\nkey Escape\nwait 10\n";
}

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

    const std::vector<Line> first = {{0, 0, 2, 0}};
    const std::vector<Line> second = {{0, 0, 2, 0}, {0, 1, 0, 3}};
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

}  // namespace
