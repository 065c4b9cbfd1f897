// End-to-end: an area defined, shifted with the cursor keys and recalled into the
// other blackboard, and a piece copied, pasted on both blackboards and cut, all
// through the menus of the real program; the saved graph files are checked
// against bytes built here from the squares the script clicked.
#include <cstdint>
#include <string>
#include <vector>

#include "e2e/vga_chart.h"

namespace {

using namespace e2e::vga;

const std::string START = "wait 3000\n";

// Title k of the menu bar and item e of its pull-down (VGA text cells).
std::string openMenu(int k) { return click((e2e::MENU_COLUMN[static_cast<std::size_t>(k)] - 1) * 8 + 4, 7); }
std::string item(int k, int e) { return click(e2e::MENU_COLUMN[static_cast<std::size_t>(k)] * 8 + 4, e * 14 + 7); }
// The same click with no line after the release, for a dialog that reads keys next.
std::string itemBeforeKeys(int k, int e) {
    return e2e::click(e2e::MENU_COLUMN[static_cast<std::size_t>(k)] * 8 + 4, e * 14 + 7);
}
// The first name of the area chooser (its list starts at text row 9, column 20).
std::string firstListedArea() { return e2e::click(19 * 8 + 4, 8 * 14 + 7); }
std::string closeMenu() { return "key Escape\nwait 10\n"; }

std::string switchBoards() { return openMenu(1) + item(1, 4) + closeMenu(); }

struct GraphArea {
    std::string name;
    int c1, r1, p1, c2, r2, p2;  // relative corners
};

// A version-102 graph file of lines and areas (no colours, no special records).
std::vector<std::uint8_t> graphWithAreas(const std::vector<GraphLine>& lines, const std::vector<GraphArea>& areas) {
    std::vector<std::uint8_t> plain = graphFile(lines);
    // The area count sits after the header (6 bytes) and the empty colour section
    // (220 bytes); the entries follow it.
    std::vector<std::uint8_t> b(plain.begin(), plain.begin() + 226);
    put16(b, static_cast<int>(areas.size()));
    for (const GraphArea& a : areas) {
        std::string name = a.name;
        name.resize(20, ' ');
        b.insert(b.end(), name.begin(), name.end());
        for (int v : {a.c1, a.r1}) put16(b, v);
        b.push_back(static_cast<std::uint8_t>(a.p1));
        for (int v : {a.c2, a.r2}) put16(b, v);
        b.push_back(static_cast<std::uint8_t>(a.p2));
    }
    b.insert(b.end(), plain.begin() + 228, plain.end());
    return b;
}

TEST(E2eAreas, DefineShiftAndRecallIntoTheOtherBlackboard) {
    std::string script = START;
    script += line(2, 3, 6, 3) + line(2, 5, 4, 8);
    // Define ROSE from the middle of square (1, 2) to the middle of (8, 9).
    script += openMenu(7) + itemBeforeKeys(7, 1) + "type rose\nkey Enter\n" + clickSquare(1, 2) + clickSquare(8, 9);
    // Shift it two squares right and one down.
    script += item(7, 2) + firstListedArea() + "key Right\nkey Right\nkey Down\nkey Enter\nwait 10\n" + closeMenu();
    script += saveAs("SHIFTED");
    // On blackboard 2, recall ROSE with its first square on square (10, 12).
    script += switchBoards();
    script += openMenu(7) + item(7, 7) + firstListedArea() + clickSquare(10, 12) + closeMenu();
    script += saveAs("RECALL");
    const e2e::ZibRun run = e2e::runZib(script);
    ASSERT_EQ(run.status, 0) << run.err;

    // After the shift the lines run (4, 4)-(8, 4) and (4, 6)-(6, 9) and ROSE from
    // (3, 3) to (10, 10); the file counts from the extent's corner (4, 4).
    EXPECT_EQ(bytesOf(run.workDir / "SHIFTED.SPL"),
              graphWithAreas({{0, 0, 4, 0}, {0, 2, 2, 5}}, {{"ROSE", -1, -1, 5, 6, 6, 5}}));
    // The recall moves ROSE's first square (3, 3) onto (10, 12).
    EXPECT_EQ(bytesOf(run.workDir / "RECALL.SPL"), graphFile({{0, 0, 4, 0}, {0, 2, 2, 5}}));
}

TEST(E2eAreas, ShiftRefusedAtColumnZeroLeavesTheGraphAsItWas) {
    std::string script = START;
    script += line(2, 3, 6, 3);
    script += openMenu(7) + itemBeforeKeys(7, 1) + "type rose\nkey Enter\n" + clickSquare(1, 2) + clickSquare(8, 9);
    // One step left puts the first corner on column 0: refused with a message.
    script += item(7, 2) + firstListedArea() + "key Left\nkey Enter\nwait 10\n" + e2e::snap("refused.png") +
              "key Space\nwait 10\n" + closeMenu();
    script += saveAs("KEPT");
    const e2e::ZibRun run = e2e::runZib(script);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(bytesOf(run.workDir / "KEPT.SPL"), graphWithAreas({{0, 0, 4, 0}}, {{"ROSE", -1, -1, 5, 6, 6, 5}}));
    // The message sits on text row 20 over the grid, in the menu colours.
    const e2e::PngImage shot = e2e::shot(run, "refused.png");
    ASSERT_EQ(shot.width, 640);
    const e2e::Rgb white{255, 255, 255};
    EXPECT_EQ(shot.at(40 * 8, 19 * 14 + 1), white);
}

TEST(E2eClipboard, CopyPasteOnBothBlackboardsAndCut) {
    std::string script = START;
    script += line(2, 3, 6, 3) + line(2, 5, 4, 8) + line(20, 3, 22, 3);
    // Copy the squares (1, 2) to (8, 9), then paste with the first square on
    // square (14, 15): the clipboard is activated by a click on (12, 12).
    script += openMenu(6) + item(6, 2) + clickSquare(1, 2) + clickSquare(8, 9);
    script += item(6, 3) + clickSquare(12, 12) + clickSquare(14, 15) + closeMenu();
    // The same piece on blackboard 2, first square on (5, 5).
    script += switchBoards();
    script += openMenu(6) + item(6, 3) + clickSquare(2, 2) + clickSquare(5, 5) + closeMenu();
    script += saveAs("OTHER");
    // Back on blackboard 1, cut the original piece away.
    script += switchBoards();
    script += openMenu(6) + item(6, 1) + clickSquare(1, 2) + clickSquare(8, 9) + closeMenu();
    script += saveAs("PASTED");
    const e2e::ZibRun run = e2e::runZib(script);
    ASSERT_EQ(run.status, 0) << run.err;

    // The clipboard holds the lines from the last to the first, and a paste
    // appends them in that order.  Offsets from (1, 2): (1, 1)-(5, 1) and
    // (1, 3)-(3, 6).
    // Blackboard 2: (6, 8)-(8, 11) then (6, 6)-(10, 6); the extent starts at (6, 6).
    EXPECT_EQ(bytesOf(run.workDir / "OTHER.SPL"), graphFile({{0, 2, 2, 5}, {0, 0, 4, 0}}));
    // Blackboard 1 after the cut: (20, 3)-(22, 3), (15, 18)-(17, 21), (15, 16)-(19, 16);
    // the extent starts at column 15, row 3.
    EXPECT_EQ(bytesOf(run.workDir / "PASTED.SPL"), graphFile({{5, 0, 7, 0}, {0, 15, 2, 18}, {0, 13, 4, 13}}));
}

TEST(E2eClipboard, AReleaseFivePixelsAwayPlacesNothing) {
    std::string script = START;
    script += line(2, 3, 6, 3);
    script += openMenu(6) + item(6, 2) + clickSquare(1, 2) + clickSquare(8, 9);
    // Press on square (14, 15) and let go five pixels to the right.  The pointer
    // is moved onto the press point once more after the press, so that the move
    // away is seen after the press whichever read takes the press.
    const int x = GRID_LEFT + 14 * SQ + SQ / 2, y = GRID_TOP + 15 * SQ + SQ / 2;
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    script += item(6, 3) + clickSquare(12, 12) + "move " + at + "\npress left\nmove " + at + "\nmove " +
              std::to_string(x + 5) + " " + std::to_string(y) + "\nrelease left\n" +
              "key Space\nwait 10\n" + closeMenu();
    script += saveAs("ALONE");
    const e2e::ZibRun run = e2e::runZib(script);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(bytesOf(run.workDir / "ALONE.SPL"), graphFile({{0, 0, 4, 0}}));
}

}  // namespace
