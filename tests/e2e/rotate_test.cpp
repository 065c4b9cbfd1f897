// End-to-end: a small design drawn with the mouse, turned a quarter turn through
// the menu and saved; the graph file must hold the lines where the turn's rules
// put them, worked out here from the rules on VGA's 18-pixel squares.
#include <algorithm>
#include <string>
#include <vector>

#include "e2e/vga_chart.h"

namespace {

using namespace e2e::vga;

const std::string START = "wait 3000\n";

// A click inside square (col, row) at the sub-position's third: pixels 2, 9 and
// 15 into the square lie in its first, middle and last third.
std::string clickAt(int col, int row, int position) {
    const int into[3] = {2, 9, 15};
    return click(GRID_LEFT + col * SQ + into[(position - 1) % 3], GRID_TOP + row * SQ + into[(position - 1) / 3]);
}

struct Point {
    int col, row, position;
};
struct Line {
    Point from, to;
};

// The rules, on square squares of 18 pixels: a point's snapped position is its
// square's corner plus 4, 9 or 14 pixels for its third; a pixel goes back to the
// square it lies in and the third of its offset (0..5, 6..11, 12..17).
constexpr int OFFSET[3] = {4, 9, 14};
int third(int offset) { return offset <= 5 ? 0 : (offset <= 11 ? 1 : 2); }

std::vector<Line> turned(const std::vector<Line>& lines) {
    int left = 1000, top = 1000, right = -1, bottom = -1;
    for (const Line& l : lines)
        for (const Point& p : {l.from, l.to}) {
            left = std::min(left, p.col);
            right = std::max(right, p.col);
            top = std::min(top, p.row);
            bottom = std::max(bottom, p.row);
        }
    int w = right - left + 1, h = bottom - top + 1;
    if (w % 2 != h % 2) {
        if (w % 2 == 1) ++w, ++right;
        else ++h, ++bottom;
    }
    const int side = std::max(w, h);
    // Box edges in half squares; the design sits near the top, so the box moves
    // down to start on row 0.
    int l2 = left + right + 1 - side, r2 = left + right + 1 + side;
    int t2 = top + bottom + 1 - side, b2 = top + bottom + 1 + side;
    if (l2 < 0) r2 -= l2, l2 = 0;
    if (t2 < 0) b2 -= t2, t2 = 0;
    const int cx = (SQ * l2 / 2 + SQ * r2 / 2) / 2, cy = (SQ * t2 / 2 + SQ * b2 / 2) / 2;
    auto turn = [&](Point p) {
        const int x = p.col * SQ + OFFSET[(p.position - 1) % 3], y = p.row * SQ + OFFSET[(p.position - 1) / 3];
        const int tx = cx + cy - y, ty = x - cx + cy;
        return Point{tx / SQ, ty / SQ, 3 * third(ty % SQ) + third(tx % SQ) + 1};
    };
    std::vector<Line> out;
    for (const Line& l : lines) out.push_back(Line{turn(l.from), turn(l.to)});
    return out;
}

TEST(E2eRotate, QuarterTurnThenSaveWritesTheTurnedLines) {
    // As drawn, each line from its upper end.
    const std::vector<Line> drawn = {{{2, 3, 5}, {4, 3, 5}}, {{2, 3, 5}, {2, 4, 5}}, {{6, 1, 1}, {8, 2, 9}}};
    std::string script = START;
    for (const Line& l : drawn) script += clickAt(l.from.col, l.from.row, l.from.position) + clickAt(l.to.col, l.to.row, l.to.position);
    script += e2e::snap("drawn.png");
    script += e2e::openMenu(3) + e2e::chooseItem(3, 3) + "key Escape\nwait 10\n";
    script += e2e::snap("turned.png");
    script += saveAs("TURNED");
    const e2e::ZibRun run = e2e::runZib(script);
    ASSERT_EQ(run.status, 0) << run.err;

    const std::vector<Line> t = turned(drawn);
    int left = 1000, top = 1000;
    for (const Line& l : t)
        for (const Point& p : {l.from, l.to}) {
            left = std::min(left, p.col);
            top = std::min(top, p.row);
        }
    std::vector<GraphLine> expected;
    for (const Line& l : t)
        expected.push_back(GraphLine{l.from.col - left, l.from.row - top, l.to.col - left, l.to.row - top, 0,
                                     l.from.position, l.to.position});
    // The third line by hand: the top-left of (6, 1) turns into the top-right of
    // (8, 4), and the bottom-right of (8, 2) into the bottom-left of (7, 6).
    EXPECT_EQ(t[2].from.col, 8);
    EXPECT_EQ(t[2].from.row, 4);
    EXPECT_EQ(t[2].from.position, 3);
    EXPECT_EQ(t[2].to.col, 7);
    EXPECT_EQ(t[2].to.row, 6);
    EXPECT_EQ(t[2].to.position, 7);
    EXPECT_EQ(bytesOf(run.workDir / "TURNED.SPL"), graphFile(expected));
    // The view shows the change.
    EXPECT_FALSE(e2e::sameRegion(e2e::shot(run, "drawn.png"), e2e::shot(run, "turned.png"), {GRID_LEFT, GRID_TOP, 625, 446}));
}

}  // namespace
