// End-to-end: recalling a graph over a different design with N and with O, a graph
// refused where it would reach past the board's edge and taken beside it, damaged graph and
// settings files met by the running program, and every setting read back at the
// next start.
#include <cstdint>
#include <string>
#include <vector>

#include "e2e/screen_text.h"
#include "e2e/vga_chart.h"

namespace {

using namespace e2e::vga;

std::string pickStyle(int style) { return click(30, GRID_TOP + style * 15 + 7); }
std::string fileCommand(int item) { return e2e::openMenu(1) + e2e::chooseItem(1, item); }
const std::string CLOSE_MENU = "key Escape\nwait 10\n";
const std::string START = "wait 3000\n";

std::string switchBoard() { return fileCommand(4) + CLOSE_MENU; }
// Recall by typed name at a square of the view, with the answer to the N/O
// question when the board already holds a graph.
std::string recall(const std::string& name, int col, int row, const std::string& answer = "") {
    std::string s = fileCommand(2) + "type " + name + "\nkey Enter\nwait 10\n" + clickSquare(col, row);
    if (!answer.empty()) s += "key " + answer + "\nkey Enter\nwait 10\n";
    return s + CLOSE_MENU;
}

TEST(E2eFileRoundTrips, RecallOverADifferentDesignKeepsOldOrNewLines) {
    std::string script = START;
    script += line(2, 3, 6, 3);  // style 0
    script += saveAs("FLOWER");
    // Blackboard 2: a line of style 1 where FLOWER's line will land, and one apart.
    script += switchBoard() + pickStyle(1) + line(2, 3, 6, 3) + line(2, 8, 3, 8);
    script += recall("FLOWER", 2, 3, "O") + saveAs("OLD");
    script += recall("FLOWER", 2, 3, "N") + saveAs("NEW");
    const e2e::ZibRun run = e2e::runZib(script);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(bytesOf(run.workDir / "FLOWER.SPL"), graphFile({{0, 0, 4, 0, 0}}));
    // O: the stored line of style 1 stays and the recalled one is dropped.
    EXPECT_EQ(bytesOf(run.workDir / "OLD.SPL"), graphFile({{0, 0, 4, 0, 1}, {0, 5, 1, 5, 1}}));
    // N: the recalled line replaces it; the line apart stays.
    EXPECT_EQ(bytesOf(run.workDir / "NEW.SPL"), graphFile({{0, 5, 1, 5, 1}, {0, 0, 4, 0, 0}}));
}

// A graph is never recalled past the board's edge: the square at which it would
// reach column 400 is refused with a message, the square one to its left is
// taken, and the result saves and recalls again to the same file.
TEST(E2eFileRoundTrips, ARecallReachingPastTheEdgeIsRefusedThereAndTakenOneSquareLeft) {
    std::string script = START;
    script += line(2, 3, 9, 3);  // squares 2..9 of row 3: eight columns
    script += saveAs("SPRIG");
    // The view to the bottom-right corner of the board: top-left square (376, 369).
    script += e2e::openMenu(4) + e2e::chooseItem(4, 2) + "type 400\nkey Enter\ntype 400\nkey Enter\nwait 10\n" +
              CLOSE_MENU;
    // At view column 24 (board column 393) SPRIG would end at column 400: refused.
    script += fileCommand(2) + "type SPRIG\nkey Enter\nwait 10\n" + clickSquare(24, 20) + "shot refused.png\n" +
              "key Space\nwait 10\n";
    // One square further left it ends at column 399.
    script += clickSquare(23, 20) + "key N\nkey Enter\nwait 10\n" + CLOSE_MENU + saveAs("WIDE");
    // Recalled into the other board and saved again, it gives the same file.
    script += switchBoard() + recall("WIDE", 0, 0) + saveAs("WIDE2");
    const e2e::ZibRun run = e2e::runZib(script);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::uint8_t> wide = graphFile({{0, 0, 7, 0, 0}, {390, 393, 397, 393, 0}});
    EXPECT_EQ(bytesOf(run.workDir / "WIDE.SPL"), wide);
    EXPECT_EQ(bytesOf(run.workDir / "WIDE2.SPL"), wide);
    // The refusal says why, on the message row over the grid.
    const std::string row = e2e::screenText(e2e::shot(run, "refused.png"), 20, 1, 80);
    EXPECT_NE(row.find("The graph is too wide to load at point chosen."), std::string::npos) << row;
}

// A stitch given the Delete box as its style is saved, and the file loads back:
// recalled into the other board and saved again it gives the same bytes.
TEST(E2eFileRoundTrips, AStitchInTheDeleteStyleIsSavedAndLoadedBack) {
    std::string script = START;
    script += line(2, 3, 6, 3);
    // Menu 8, item 2: a stitch from square (3, 6) to (7, 8), its style the Delete box.
    script += e2e::openMenu(8) + e2e::chooseItem(8, 2) + clickSquare(3, 6) + clickSquare(7, 8) + pickStyle(27) +
              e2e::click(300, 300, "right") + "wait 10\n" + CLOSE_MENU;
    script += saveAs("KNOTTED");
    script += switchBoard() + recall("KNOTTED", 4, 4) + saveAs("AGAIN");
    const e2e::ZibRun run = e2e::runZib(script);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::uint8_t> saved = bytesOf(run.workDir / "KNOTTED.SPL");
    // One line and one special record: 228 + 14 + 11 bytes; the record is a kind-3
    // stitch whose style byte (its last) is 27.
    ASSERT_EQ(saved.size(), 253u);
    EXPECT_EQ(saved[4], 0);  // S = 0: one special record
    EXPECT_EQ(saved[228], 3);
    EXPECT_EQ(saved[228 + 13], 27);
    EXPECT_EQ(bytesOf(run.workDir / "AGAIN.SPL"), saved);
    EXPECT_EQ(run.err.find("An unusual error"), std::string::npos);
}

TEST(E2eFileRoundTrips, DamagedFilesLeaveTheProgramRunningAndTheBoardEmpty) {
    const e2e::fs::path work = e2e::freshRunDirectory() / "work";
    e2e::fs::create_directories(work);
    std::vector<std::uint8_t> truncated = graphFile({{0, 0, 4, 0, 0}, {0, 1, 0, 3, 0}});
    truncated.resize(truncated.size() - 5);
    std::vector<std::uint8_t> farOff = graphFile({{0, 0, 4, 0, 0}});
    farOff[228] = 0xFF;  // the first column becomes 32767
    farOff[229] = 0x7F;
    for (const auto& [name, bytes] :
         {std::pair{"SHORT.SPL", truncated}, std::pair{"FAR.SPL", farOff}, std::pair{"EMPTY.SPL", std::vector<std::uint8_t>{}}})
        e2e::writeText(work / name, std::string(bytes.begin(), bytes.end()));
    // Absurd numbers and a quoted comma in the settings file.
    e2e::writeText(work / "ZIB.PRM",
                   "VIEW PROJ 1 ROW= 99999 \r\nVIEW PROJ 1 COL=-5\r\n\"PORT=LPT2,LINES2=3\"\r\n");
    std::string script = START;
    for (const char* name : {"SHORT", "FAR", "EMPTY"})
        script += fileCommand(2) + "type " + name + "\nkey Enter\nwait 10\n" + clickSquare(1, 1) + "key Space\nwait 10\n" +
                  CLOSE_MENU;
    // Nothing was loaded: the save finds no graph (its message is dismissed).
    script += fileCommand(1) + "type X\nkey Enter\nkey Space\nwait 10\n" + CLOSE_MENU;
    script += fileCommand(9) + CLOSE_MENU;
    e2e::RunOptions options;
    options.workDir = work;
    const e2e::ZibRun run = e2e::runZib(script, options);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_FALSE(e2e::fs::exists(work / "X.SPL"));
    const std::string prm = e2e::readText(work / "ZIB.PRM");
    EXPECT_NE(prm.find("VIEW PROJ 1 ROW= 400 \r\n"), std::string::npos) << prm;
    EXPECT_NE(prm.find("VIEW PROJ 1 COL= 1 \r\n"), std::string::npos) << prm;
    EXPECT_NE(prm.find("\"PORT=LPT2,LINES2=3\"\r\n"), std::string::npos) << prm;
    EXPECT_NE(prm.find("LINES2= 1499 \r\n"), std::string::npos) << prm;
}

TEST(E2eFileRoundTrips, ADamagedGraphIsReportedFromTheDiskTable) {
    // A graph file cut short and a palette file cut short both end in a read past
    // the end of the file: the same message of the disk table, in the same place.
    const e2e::fs::path work = e2e::freshRunDirectory() / "work";
    e2e::fs::create_directories(work);
    std::vector<std::uint8_t> graph = graphFile({{0, 0, 4, 0, 0}});
    graph.resize(graph.size() - 1);
    e2e::writeText(work / "SHORT.SPL", std::string(graph.begin(), graph.end()));
    e2e::writeText(work / "SHORT.VPL", std::string("\x0b\x00\x01\x02\x03\x04", 6));
    e2e::RunOptions options;
    options.workDir = work;
    const e2e::ZibRun run = e2e::runZib(START + e2e::snap("before.png") + fileCommand(2) + "type SHORT\nkey Enter\nwait 10\n" + clickSquare(1, 1) +
                                            "shot graph.png\nkey Space\nwait 10\n" + CLOSE_MENU + e2e::openMenu(5) +
                                            e2e::chooseItem(5, 6) + "type SHORT\nkey Enter\nwait 10\nshot palette.png\n",
                                        options);
    ASSERT_EQ(run.status, 0) << run.err;
    const e2e::PngImage graphShot = e2e::shot(run, "graph.png"), paletteShot = e2e::shot(run, "palette.png");
    // The message row: text row 20, four above the 24 visible rows of squares.
    const e2e::Region messageRow{0, 19 * 14, 639, 20 * 14 - 1};
    EXPECT_TRUE(e2e::sameRegion(graphShot, paletteShot, messageRow));
    EXPECT_FALSE(e2e::sameRegion(e2e::shot(run, "before.png"), graphShot, messageRow));
}

TEST(E2eFileRoundTrips, EverySettingIsReadBackAtTheNextStart) {
    // A file as save settings writes it, with a value other than the default in
    // every line (capacities small enough for any memory budget).
    const std::string prm =
        "CRTTYPE=EGA\r\nPRINTWIDTH= 13 \r\nPRINTER DRIVER= 2 \r\nPORT=COM2\r\n"
        "COLOR PROJ 1 MENU FORE= 1 \r\nCOLOR PROJ 1 MENU BACK= 2 \r\nCOLOR PROJ 1 LINE     = 3 \r\n"
        "COLOR PROJ 2 MENU FORE= 4 \r\nCOLOR PROJ 2 MENU BACK= 5 \r\nCOLOR PROJ 2 LINE     = 6 \r\n"
        "VIEW PROJ 1 ROW= 150 \r\nVIEW PROJ 1 COL= 7 \r\nVIEW PROJ 2 ROW= 8 \r\nVIEW PROJ 2 COL= 209 \r\n"
        "LINES1= 500 \r\nLINES2= 600 \r\nCOMBINE1= 300 \r\nCOMBINE2= 400 \r\n";
    e2e::RunOptions options;
    options.prmText = prm;
    // On EGA text cells are 10 pixels high: Save Settings is on pixel row 95.
    const e2e::ZibRun run = e2e::runZib(START + click(12, 5) + click(20, 95) + CLOSE_MENU, options);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(e2e::readText(run.workDir / "ZIB.PRM"), prm);
}

}  // namespace
