// Mirror and quarter turn on the model: the turn of a small graph worked out in
// squares, the odd-size widening and the box kept on the board, stitch pairs and
// grid runs in their normal form, areas turned and ordered, the refusals, and
// whole random graphs that must come back (mirror twice) or stay on the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "editing/board_records.h"
#include "model/grid_coords.h"
#include "model/layout.h"
#include "utilities/rotate.h"

namespace zib {
namespace {

using editingtest::linesOf;
using editingtest::specialsOf;

ScreenLayout vga() { return computeLayout(DisplayKind::VGA, 8, 14, 640, 480, 100, false); }
ScreenLayout ega() { return computeLayout(DisplayKind::EGA, 8, 10, 640, 350, 137, false); }
ScreenLayout mcga() { return computeLayout(DisplayKind::MCGA, 8, 8, 640, 200, 240, false); }
ScreenLayout xga() { return computeLayout(DisplayKind::XGA, 8, 14, 1024, 768, 100, false); }

GridPoint pt(int col, int row, int position) {
    return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), static_cast<std::uint8_t>(position)};
}
LineRecord line(GridPoint a, GridPoint b, int style = 0) { return LineRecord{a, b, static_cast<std::uint8_t>(style)}; }
SpecialRecord gridRun(int c1, int r1, int c2, int r2) { return makeDeletedGridLine(pt(c1, r1, 9), pt(c2, r2, 9)); }

Blackboard boardWith(const std::vector<LineRecord>& lines, const std::vector<SpecialRecord>& specials,
                     const ScreenLayout& l) {
    Blackboard b;
    allocateBoard(b);
    for (const LineRecord& x : lines) appendLine(b, x);
    for (const SpecialRecord& s : specials) appendSpecial(b, s);
    recomputeExtent(b, l.sqW, l.sqH);
    return b;
}

// On square squares (VGA, 18 pixels, sub-positions at 4, 9 and 14) a quarter turn
// clockwise about the crossing or square centre (ccol, crow), given in half
// squares, takes square (c, r) with thirds (h, v) to square
// (ccol + crow - r - 1, c - ccol + crow) with thirds (2 - v, h).
GridPoint turnedInSquares(GridPoint p, int ccol2, int crow2) {
    const int h = (p.position - 1) % 3, v = (p.position - 1) / 3;
    const int col = (ccol2 + crow2) / 2 - p.row - 1, row = p.col + (crow2 - ccol2) / 2;
    return pt(col, row, 3 * h + (2 - v) + 1);
}

TEST(Rotate, ThreeByTwoGraphIsWidenedAndTurnedInAFourByFourBox) {
    const ScreenLayout l = vga();
    // Columns 10 to 12, rows 20 and 21.
    const std::vector<LineRecord> lines = {line(pt(10, 20, 1), pt(12, 21, 9), 4), line(pt(11, 21, 6), pt(12, 20, 2), 7)};
    const Blackboard b = boardWith(lines, {}, l);
    ASSERT_EQ(extentCols(b), 3);
    ASSERT_EQ(extentRows(b), 2);

    const RotateOutcome o = rotateGraph(b, {}, l);
    ASSERT_EQ(o.status, RotateStatus::Turned);
    EXPECT_EQ(o.box.widenedRight, 13);  // one column more on the right: 4 by 2
    EXPECT_EQ(o.box.widenedBottom, 21);
    EXPECT_EQ(o.box.side, 4);
    // Columns 10 to 14 and rows 19 to 23 as edges: centre (12, 21) squares.
    EXPECT_EQ(o.box.left2, 20);
    EXPECT_EQ(o.box.right2, 28);
    EXPECT_EQ(o.box.top2, 38);
    EXPECT_EQ(o.box.bottom2, 46);
    EXPECT_EQ(o.box.centre, (PixelPos{12 * 18, 21 * 18}));
    EXPECT_EQ(o.shiftCols, 0);
    EXPECT_EQ(o.shiftRows, 0);

    ASSERT_EQ(o.moved.lines.size(), 2u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Endpoints keep their order; the style stays.
        EXPECT_EQ(o.moved.lines[i].from, turnedInSquares(lines[i].from, 24, 42)) << i;
        EXPECT_EQ(o.moved.lines[i].to, turnedInSquares(lines[i].to, 24, 42)) << i;
        EXPECT_EQ(o.moved.lines[i].style, lines[i].style);
    }
    // The first line by hand: the top-left corner of (10, 20) becomes the
    // top-right corner of (12, 19); the bottom-right of (12, 21) the bottom-left of (11, 21).
    EXPECT_EQ(o.moved.lines[0], line(pt(12, 19, 3), pt(11, 21, 7), 4));
}

struct BoxCase {
    const char* name;
    int left, top, right, bottom;
    int left2, right2, top2, bottom2;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class RotationBoxCases : public ::testing::TestWithParam<BoxCase> {};

TEST_P(RotationBoxCases, BoxIsKeptOnTheBoard) {
    const BoxCase& c = GetParam();
    const RotationBox b = rotationBox(c.left, c.top, c.right, c.bottom, vga());
    EXPECT_EQ(b.left2, c.left2);
    EXPECT_EQ(b.right2, c.right2);
    EXPECT_EQ(b.top2, c.top2);
    EXPECT_EQ(b.bottom2, c.bottom2);
    EXPECT_EQ(b.right2 - b.left2, 2 * b.side);
    EXPECT_EQ(b.bottom2 - b.top2, 2 * b.side);
    EXPECT_GE(b.left2, 0);
    EXPECT_GE(b.top2, 0);
    EXPECT_LE(b.right2, 2 * BOARD_COLS);
    EXPECT_LE(b.bottom2, 2 * BOARD_ROWS);
}

INSTANTIATE_TEST_SUITE_P(
    Rotate, RotationBoxCases,
    ::testing::ValuesIn(std::vector<BoxCase>{
        // Room all round: the box is centred on the graph.
        {"Middle", 100, 100, 109, 103, 200, 220, 194, 214},
        // Tall graph at the left edge: the box moves right to column 0.
        {"LeftEdge", 0, 50, 1, 59, 0, 20, 100, 120},
        // Wide graph at the top edge: the box moves down to row 0.
        {"TopEdge", 50, 0, 59, 1, 100, 120, 0, 20},
        // Tall graph at the right edge: the box moves left to end on the board's edge.
        {"RightEdge", 398, 50, 399, 59, 780, 800, 100, 120},
        // Wide graph at the bottom edge, three rows high, widened to four past the board.
        {"BottomEdgeWidened", 50, 397, 59, 399, 100, 120, 780, 800},
        // An odd width at the right edge is widened onto column 400, off the board.
        {"RightEdgeWidened", 397, 10, 399, 11, 792, 800, 18, 26},
        {"BottomRightCorner", 396, 390, 399, 399, 780, 800, 780, 800},
        {"TopLeftCorner", 0, 0, 0, 6, 0, 14, 0, 14},
        // A graph as big as the board.
        {"WholeBoard", 0, 0, 399, 399, 0, 800, 0, 800},
    }),
    [](const auto& info) { return std::string(info.param.name); });

// A random graph of every element kind inside the given columns and rows (the
// figures of stitch pairs and stitches may reach a few squares further).
Blackboard randomGraph(std::mt19937& rng, int colLo, int colHi, int rowLo, int rowHi, const ScreenLayout& l) {
    auto col = [&] { return std::uniform_int_distribution<int>(colLo, colHi)(rng); };
    auto row = [&] { return std::uniform_int_distribution<int>(rowLo, rowHi)(rng); };
    auto pos = [&] { return std::uniform_int_distribution<int>(1, 9)(rng); };
    std::vector<LineRecord> lines;
    for (int i = 0; i < 40; ++i) {
        GridPoint a = pt(col(), row(), pos()), b = pt(col(), row(), pos());
        if (a.col == b.col && a.row == b.row) b.col = static_cast<std::int16_t>(a.col == colLo ? colHi : colLo);
        lines.push_back(line(a, b, i % LINE_STYLES));
    }
    std::vector<SpecialRecord> specials;
    for (int i = 0; i < 10; ++i) {
        const int c = col(), r = row();
        specials.push_back(makeStitchRecord(KIND_STITCH, 1, pt(c, r, pos()), pt(c == colHi ? colLo : colHi, row(), pos()), 3));
        specials.push_back(makeStitchRecord(KIND_FRENCH_KNOT, 1, pt(c, r, 5), pt(c, r, 5), FRENCH_KNOT_GLYPH));
        specials.push_back(makeStitchRecord(KIND_PICOT, 1, pt(c, r, 6), pt(c, r, 6), PICOT_GLYPH));
        specials.push_back(makeSymbol(std::max(c, colLo + 1), std::max(r, rowLo + 1), i));
        if (rowHi > rowLo) {
            const int r1 = rowLo + i % (rowHi - rowLo);
            specials.push_back(makeStitchRecord(KIND_STITCH_PAIR, 1 + i % 3, pt(c, r1, 8), pt(c, r1 + 1, 2), 5));
        }
        specials.push_back(gridRun(c, r, c, rowHi + 1));
        specials.push_back(gridRun(colLo, r, colHi + 1, r));
    }
    return boardWith(lines, specials, l);
}

Blackboard withMoved(Blackboard b, const MovedGraph& m) {
    for (std::size_t i = 0; i < m.lines.size(); ++i) b.lines[i] = m.lines[i];
    for (std::size_t i = 0; i < m.specials.size(); ++i) b.specials[i] = m.specials[i];
    return b;
}

// On VGA a mirror left to right about the extent's middle takes square c with
// horizontal third h to square left + right - c with third 2 - h; top to bottom
// the same for rows.
TEST(Mirror, ReflectsAboutTheExtentsCentreLine) {
    const ScreenLayout l = vga();
    const std::vector<LineRecord> lines = {line(pt(10, 5, 1), pt(14, 9, 6)), line(pt(12, 7, 5), pt(13, 5, 9))};
    const Blackboard b = boardWith(lines, {makeSymbol(12, 8, 3), gridRun(10, 6, 13, 6)}, l);
    MovedGraph lr, tb;
    ASSERT_TRUE(mirrorGraph(b, MirrorAxis::LeftRight, l, lr));
    ASSERT_TRUE(mirrorGraph(b, MirrorAxis::TopBottom, l, tb));
    // Columns 10..14 and rows 5..9.
    EXPECT_EQ(lr.lines, (std::vector<LineRecord>{line(pt(14, 5, 3), pt(10, 9, 4)), line(pt(12, 7, 5), pt(11, 5, 7))}));
    EXPECT_EQ(tb.lines, (std::vector<LineRecord>{line(pt(10, 9, 7), pt(14, 5, 6)), line(pt(12, 7, 5), pt(13, 9, 3))}));
    // Crossings: column c becomes 15 - c and row r becomes 15 - r.  The run's
    // ends change places, and it is stored from its smaller end again.
    EXPECT_EQ(lr.specials, (std::vector<SpecialRecord>{makeSymbol(13, 8, 3), gridRun(12, 6, 15, 6)}));
    EXPECT_EQ(tb.specials, (std::vector<SpecialRecord>{makeSymbol(12, 7, 3), gridRun(10, 9, 13, 9)}));
}

TEST(Mirror, EmptyBoardOrNoExtentIsLeftAlone) {
    const ScreenLayout l = vga();
    Blackboard empty;
    allocateBoard(empty);
    MovedGraph out;
    out.lines = {line(pt(1, 1, 1), pt(2, 2, 2))};
    EXPECT_FALSE(mirrorGraph(empty, MirrorAxis::LeftRight, l, out));
    EXPECT_FALSE(mirrorGraph(empty, MirrorAxis::TopBottom, l, out));
    EXPECT_EQ(out.lines.size(), 1u);
    EXPECT_EQ(rotateGraph(empty, {}, l).status, RotateStatus::Empty);
}

struct DisplayCase {
    const char* name;
    ScreenLayout (*layout)();
};
void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }
const DisplayCase DISPLAYS[] = {{"VGA", vga}, {"EGA", ega}, {"MCGA", mcga}, {"XGA", xga}};

class PerDisplay : public ::testing::TestWithParam<DisplayCase> {};

void expectNormalPair(const SpecialRecord& r, bool vertical) {
    ASSERT_EQ(r.kind, KIND_STITCH_PAIR);
    if (vertical) {
        EXPECT_EQ(r.from.col, r.to.col);
        EXPECT_LT(r.from.row, r.to.row);
        EXPECT_EQ(r.from.position, 8);
        EXPECT_EQ(r.to.position, 2);
    } else {
        EXPECT_EQ(r.from.row, r.to.row);
        EXPECT_LT(r.from.col, r.to.col);
        EXPECT_EQ(r.from.position, 6);
        EXPECT_EQ(r.to.position, 4);
    }
}

TEST_P(PerDisplay, VerticalStitchPairKeepsItsNormalFormAfterATopBottomMirror) {
    const ScreenLayout l = GetParam().layout();
    // Rows 3 and 6, in the normal form the stitch tool stores; a line widens the extent.
    const SpecialRecord pair = makeStitchRecord(KIND_STITCH_PAIR, 2, pt(5, 3, 8), pt(5, 6, 2), 9);
    const Blackboard b = boardWith({line(pt(2, 1, 5), pt(9, 12, 5))}, {pair}, l);
    MovedGraph m;
    ASSERT_TRUE(mirrorGraph(b, MirrorAxis::TopBottom, l, m));
    expectNormalPair(m.specials[0], true);
    EXPECT_EQ(m.specials[0].pairIndex, 2);
    EXPECT_EQ(m.specials[0].style, 9);
    if (l.sqW == l.sqH) {
        // Rows 1..12: row r becomes 13 - r, the upper point now the old lower one.
        EXPECT_EQ(m.specials[0].from, pt(5, 7, 8));
        EXPECT_EQ(m.specials[0].to, pt(5, 10, 2));
    }
}

// Mirroring twice either way gives back every element, on every display.
TEST_P(PerDisplay, MirroringTwiceReturnsEveryElement) {
    const ScreenLayout l = GetParam().layout();
    std::mt19937 rng(11);
    for (int round = 0; round < 20; ++round) {
        const Blackboard b = randomGraph(rng, 3 + round, 40 + 7 * round, 5 + round, 30 + 11 * round, l);
        for (MirrorAxis axis : {MirrorAxis::LeftRight, MirrorAxis::TopBottom}) {
            MovedGraph once, twice;
            ASSERT_TRUE(mirrorGraph(b, axis, l, once));
            // The extent is not recomputed between the two.
            ASSERT_TRUE(mirrorGraph(withMoved(b, once), axis, l, twice));
            EXPECT_EQ(twice.lines, linesOf(b)) << round << (axis == MirrorAxis::LeftRight ? " left-right" : " top-bottom");
            EXPECT_EQ(twice.specials, specialsOf(b)) << round;
            EXPECT_NE(once.lines, linesOf(b));
        }
    }
}

// A mirror left to right moves points across only: every point keeps its row
// and its vertical third, wherever the extent's middle falls.
TEST_P(PerDisplay, LeftRightMirrorKeepsRowsAndVerticalThirds) {
    const ScreenLayout l = GetParam().layout();
    std::mt19937 rng(23);
    for (int round = 0; round < 12; ++round) {
        const Blackboard b = randomGraph(rng, 2 + round, 21 + 5 * round, 4, 30 + round, l);
        MovedGraph m;
        ASSERT_TRUE(mirrorGraph(b, MirrorAxis::LeftRight, l, m));
        ASSERT_EQ(m.lines.size(), static_cast<std::size_t>(b.lineCount()));
        for (std::size_t i = 0; i < m.lines.size(); ++i) {
            for (auto [before, after] : {std::pair{b.lines[i].from, m.lines[i].from}, std::pair{b.lines[i].to, m.lines[i].to}}) {
                EXPECT_EQ(after.row, before.row) << round << " line " << i;
                EXPECT_EQ((after.position - 1) / 3, (before.position - 1) / 3) << round << " line " << i;
            }
        }
    }
    // The trial's case on EGA: (2,2,2)-(2,4,8) mirrored stays in its thirds.
    const Blackboard one = boardWith({line(pt(2, 2, 2), pt(2, 4, 8))}, {}, l);
    MovedGraph m;
    ASSERT_TRUE(mirrorGraph(one, MirrorAxis::LeftRight, l, m));
    EXPECT_EQ(m.lines[0], line(pt(2, 2, 2), pt(2, 4, 8)));
}

TEST_P(PerDisplay, TurnedStitchPairsChangeDirectionInNormalForm) {
    const ScreenLayout l = GetParam().layout();
    const std::vector<SpecialRecord> pairs = {makeStitchRecord(KIND_STITCH_PAIR, 1, pt(20, 30, 8), pt(20, 33, 2), 1),
                                              makeStitchRecord(KIND_STITCH_PAIR, 3, pt(22, 31, 6), pt(27, 31, 4), 2)};
    const Blackboard b = boardWith({}, pairs, l);
    const RotateOutcome o = rotateGraph(b, {}, l);
    ASSERT_EQ(o.status, RotateStatus::Turned);
    expectNormalPair(o.moved.specials[0], false);
    expectNormalPair(o.moved.specials[1], true);
    EXPECT_EQ(o.moved.specials[1].pairIndex, 3);
}

bool squareOnBoard(const GridPoint& q) { return q.col >= 0 && q.col < BOARD_COLS && q.row >= 0 && q.row < BOARD_ROWS; }
bool crossingOnBoard(const GridPoint& q) { return q.col >= 0 && q.col <= BOARD_COLS && q.row >= 0 && q.row <= BOARD_ROWS; }

// Every point of a graph that lay on the board lies on it after a turn, on every
// display and wherever the graph sits; on VGA the box alone sees to it.
TEST_P(PerDisplay, TurnedGraphStaysOnTheBoard) {
    const ScreenLayout l = GetParam().layout();
    std::mt19937 rng(5);
    // Nearly the widest graph a turn can take on this display: its width
    // stretched by sqW / sqH must fit the board's height (the figures of the
    // random graph add a few squares).
    const int widest = std::min(BOARD_COLS, BOARD_ROWS * l.sqH / l.sqW) - 10;
    const struct {
        int colLo, colHi, rowLo, rowHi;
    } places[] = {
        {0, 20, 0, 5},         {380, 399, 0, 3},          {0, 2, 370, 399},   {390, 399, 390, 399},
        {0, widest, 395, 399}, {399 - widest, 399, 0, 1}, {150, 160, 0, 399}, {0, widest, 150, 153},
        {200, 200 + widest / 2, 100, 300},
    };
    for (const auto& p : places) {
        const Blackboard b = randomGraph(rng, p.colLo, p.colHi, p.rowLo, p.rowHi, l);
        const RotateOutcome o = rotateGraph(b, {}, l);
        ASSERT_EQ(o.status, RotateStatus::Turned) << p.colLo << " " << p.rowLo;
        if (l.sqW == l.sqH) {
            EXPECT_EQ(o.shiftCols, 0);
            EXPECT_EQ(o.shiftRows, 0);
        }
        for (const LineRecord& x : o.moved.lines) {
            EXPECT_TRUE(squareOnBoard(x.from) && squareOnBoard(x.to)) << "line from " << p.colLo << " " << p.rowLo;
        }
        for (const SpecialRecord& s : o.moved.specials) {
            switch (s.kind) {
                case KIND_SYMBOL: EXPECT_TRUE(crossingOnBoard(s.at())); break;
                case KIND_DELETED_GRID:
                    EXPECT_TRUE(crossingOnBoard(s.from) && crossingOnBoard(s.to));
                    EXPECT_TRUE(s.from.col == s.to.col || s.from.row == s.to.row);
                    EXPECT_TRUE(s.from.col <= s.to.col && s.from.row <= s.to.row);
                    break;
                default: EXPECT_TRUE(squareOnBoard(s.from) && squareOnBoard(s.to)) << "kind " << s.kind; break;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rotate, PerDisplay, ::testing::ValuesIn(DISPLAYS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rotate, FourTurnsOnVgaReturnASquareGraph) {
    // A frame of lines makes the extent a square of even side, so that every turn
    // is made about the same centre.
    const ScreenLayout l = vga();
    std::mt19937 rng(3);
    Blackboard b = randomGraph(rng, 110, 129, 210, 229, l);
    for (const LineRecord& f : {line(pt(100, 200, 5), pt(139, 200, 5)), line(pt(139, 200, 5), pt(139, 239, 5)),
                                line(pt(139, 239, 5), pt(100, 239, 5)), line(pt(100, 239, 5), pt(100, 200, 5))})
        appendLine(b, f);
    recomputeExtent(b, l.sqW, l.sqH);
    ASSERT_EQ(extentCols(b), 40);
    ASSERT_EQ(extentRows(b), 40);
    const Blackboard original = b;
    for (int turn = 0; turn < 4; ++turn) {
        const RotateOutcome o = rotateGraph(b, {}, l);
        ASSERT_EQ(o.status, RotateStatus::Turned);
        b = withMoved(b, o.moved);
        recomputeExtent(b, l.sqW, l.sqH);
        if (turn < 3) {
            EXPECT_NE(linesOf(b), linesOf(original));
        }
    }
    EXPECT_EQ(linesOf(b), linesOf(original));
    // Stitches and symbols come back; runs and pairs come back in their normal
    // form, as they were made.
    EXPECT_EQ(specialsOf(b), specialsOf(original));
}

struct RefusalCase {
    const char* name;
    ScreenLayout layout;
    LineRecord line;
    RotateStatus status;
};
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

ScreenLayout tallSquares() {
    // Squares taller than wide (no display of the table has them): a tall graph
    // turns into one too wide for the board.
    ScreenLayout l = mcga();
    l.sqW = 11;
    l.sqH = 26;
    return l;
}

class RotateRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RotateRefusals, NothingIsMoved) {
    const RefusalCase& c = GetParam();
    const Blackboard b = boardWith({c.line}, {makeSymbol(30, 30, 1)}, c.layout);
    const RotateOutcome o = rotateGraph(b, {Area{"A", pt(1, 1, 1), pt(5, 5, 9)}}, c.layout);
    EXPECT_EQ(o.status, c.status);
    EXPECT_TRUE(o.moved.lines.empty());
    EXPECT_TRUE(o.moved.specials.empty());
    EXPECT_TRUE(o.moved.areas.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rotate, RotateRefusals,
    ::testing::ValuesIn(std::vector<RefusalCase>{
        // 351 columns of 18 pixels make 486 rows of 13.
        {"EgaTooWide", ega(), line(pt(0, 5, 5), pt(350, 5, 5)), RotateStatus::TooWide},
        // 200 columns of 26 pixels make 473 rows of 11.
        {"McgaTooWide", mcga(), line(pt(10, 50, 5), pt(209, 52, 5)), RotateStatus::TooWide},
        {"TallSquaresTooTall", tallSquares(), line(pt(40, 10, 5), pt(42, 209, 5)), RotateStatus::TooTall},
    }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Rotate, WidestGraphThatFitsOnEgaIsTurned) {
    // 288 columns of 18 pixels are 5184 pixels: 398.8 rows of 13.
    const ScreenLayout l = ega();
    const Blackboard b = boardWith({line(pt(0, 5, 5), pt(287, 5, 5))}, {}, l);
    const RotateOutcome o = rotateGraph(b, {}, l);
    ASSERT_EQ(o.status, RotateStatus::Turned);
    // The box holds 288 rows, but the turned line is 399 rows long: it is moved
    // down by whole squares to start on the board.
    EXPECT_GT(o.shiftRows, 0);
    EXPECT_EQ(o.shiftCols, 0);
    const LineRecord& t = o.moved.lines[0];
    EXPECT_EQ(t.from.col, t.to.col);
    EXPECT_GE(std::min(t.from.row, t.to.row), 0);
    EXPECT_LT(std::max(t.from.row, t.to.row), BOARD_ROWS);
    EXPECT_GT(std::abs(t.to.row - t.from.row), 390);
}

TEST(Rotate, AreasAreTurnedAndOrdered) {
    const ScreenLayout l = vga();
    const Blackboard b = boardWith({line(pt(10, 20, 1), pt(12, 21, 9))}, {}, l);
    const std::vector<Area> areas = {Area{"WHOLE", pt(10, 20, 1), pt(12, 21, 9)},
                                     Area{"CORNER", pt(12, 21, 5), pt(13, 22, 5)},
                                     // Far from the graph: turned about its centre it would leave the board.
                                     Area{"FAR", pt(300, 300, 5), pt(310, 305, 5)}};
    const RotateOutcome o = rotateGraph(b, areas, l);
    ASSERT_EQ(o.status, RotateStatus::Turned);
    ASSERT_EQ(o.moved.areas.size(), 3u);
    // (10, 20, 1) turns to (12, 19, 3) and (12, 21, 9) to (11, 21, 7); ordered,
    // the first corner takes the smaller column with its third.
    EXPECT_EQ(o.moved.areas[0], (Area{"WHOLE", pt(11, 19, 1), pt(12, 21, 9)}));
    EXPECT_EQ(o.moved.areas[1], (Area{"CORNER", pt(10, 21, 5), pt(11, 22, 5)}));
    // Turned about the graph's centre, (300, 300) goes to (-268, 309): off the
    // board, where the area keeps its size.
    EXPECT_EQ(o.moved.areas[2], (Area{"FAR", pt(-273, 309, 5), pt(-268, 319, 5)}));
    EXPECT_LE(o.moved.areas[2].first.col, o.moved.areas[2].second.col);
    EXPECT_LE(o.moved.areas[2].first.row, o.moved.areas[2].second.row);
}

// An area away from the graph may be carried past the board's edge by a turn.  It
// keeps its corners as turned, off the board, so that it keeps its size and four
// turns bring it back with the graph.
TEST(Rotate, AreasCarriedOffTheBoardKeepTheirSizeAndComeBackAfterFourTurns) {
    const ScreenLayout l = vga();
    // A graph four columns wide and five rows tall in the top-left corner.
    Blackboard b = boardWith({line(pt(0, 0, 5), pt(3, 0, 5)), line(pt(3, 0, 5), pt(3, 4, 5)), line(pt(3, 4, 5), pt(0, 4, 5))}, {}, l);
    ASSERT_EQ(extentCols(b), 4);
    ASSERT_EQ(extentRows(b), 5);
    const std::vector<Area> original = {Area{"BELOW", pt(0, 14, 1), pt(3, 18, 9)}};
    std::vector<Area> areas = original;
    const Blackboard start = b;
    for (int turn = 0; turn < 4; ++turn) {
        const RotateOutcome o = rotateGraph(b, areas, l);
        ASSERT_EQ(o.status, RotateStatus::Turned);
        b = withMoved(b, o.moved);
        recomputeExtent(b, l.sqW, l.sqH);
        areas = o.moved.areas;
        ASSERT_EQ(areas.size(), 1u);
        // A quarter turn exchanges the area's width and height.
        const int w = areas[0].second.col - areas[0].first.col, h = areas[0].second.row - areas[0].first.row;
        EXPECT_EQ(turn % 2 == 0 ? std::pair(w, h) : std::pair(h, w), std::pair(4, 3)) << "turn " << turn + 1;
        if (turn == 0) {
            // Turned clockwise about the graph, the area lies left of column 0.
            EXPECT_LT(areas[0].second.col, 0);
        }
    }
    // The odd height is widened at every turn, so the four turns move the graph by
    // whole squares; the area comes back in its place beside the graph.
    const int dc = b.extentLeft - start.extentLeft, dr = b.extentTop - start.extentTop;
    for (int i = 0; i <= start.lastLine; ++i) {
        const LineRecord& was = start.lines[static_cast<std::size_t>(i)];
        EXPECT_EQ(b.lines[static_cast<std::size_t>(i)], line(pt(was.from.col + dc, was.from.row + dr, was.from.position),
                                                             pt(was.to.col + dc, was.to.row + dr, was.to.position)));
    }
    const Area& a = original[0];
    EXPECT_EQ(areas[0], (Area{"BELOW", pt(a.first.col + dc, a.first.row + dr, 1), pt(a.second.col + dc, a.second.row + dr, 9)}));
}

TEST(Rotate, ElementsAlreadyOffTheBoardLeaveTheGraphOnIt) {
    // A graph file may bring records far beyond the board's edges.  The extent
    // stays on the board, so the turn is made about the board's middle; they turn
    // with the rest but stay where a graph file can store them, and the graph on
    // the board stays on it.
    for (const ScreenLayout& l : {vga(), ega(), mcga()}) {
        const std::vector<LineRecord> lines = {line(pt(10, 380, 5), pt(90, 399, 5)), line(pt(11, 390, 1), pt(12, 391, 9)),
                                               line(pt(-1500, 30000, 1), pt(32000, -32000, 9))};
        const Blackboard b = boardWith(lines, {makeSymbol(-32768, 32767, 2), gridRun(32767, -5, 32767, 40)}, l);
        const RotateOutcome o = rotateGraph(b, {}, l);
        ASSERT_EQ(o.status, RotateStatus::Turned);
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_TRUE(squareOnBoard(o.moved.lines[i].from) && squareOnBoard(o.moved.lines[i].to)) << i;
        }
        MovedGraph m;
        ASSERT_TRUE(mirrorGraph(b, MirrorAxis::LeftRight, l, m));
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_TRUE(squareOnBoard(m.lines[i].from) && squareOnBoard(m.lines[i].to)) << i;
        }
        // Within reach of any top-left corner on the board: -1201 to 1600.
        auto inReach = [](const GridPoint& q) { return q.col >= -1201 && q.col <= 1600 && q.row >= -1201 && q.row <= 1600; };
        for (const MovedGraph* g : std::vector<const MovedGraph*>{&o.moved, &m}) {
            for (const LineRecord& x : g->lines) EXPECT_TRUE(inReach(x.from) && inReach(x.to));
            for (const SpecialRecord& s : g->specials) EXPECT_TRUE(inReach(s.from) && inReach(s.to));
        }
    }
}

TEST(Rotate, GridRunsAreStoredFromTheirSmallerEnd) {
    const ScreenLayout l = vga();
    const Blackboard b = boardWith({line(pt(10, 10, 5), pt(20, 20, 5))}, {gridRun(12, 11, 12, 15), gridRun(11, 14, 18, 14)}, l);
    const RotateOutcome o = rotateGraph(b, {}, l);
    ASSERT_EQ(o.status, RotateStatus::Turned);
    // Vertical runs turn into horizontal ones and the other way round; each keeps
    // the invariant of a stored run.
    const SpecialRecord& a = o.moved.specials[0];
    const SpecialRecord& c = o.moved.specials[1];
    EXPECT_EQ(a.from.row, a.to.row);
    EXPECT_LT(a.from.col, a.to.col);
    EXPECT_EQ(c.from.col, c.to.col);
    EXPECT_LT(c.from.row, c.to.row);
    EXPECT_EQ(a.to.col - a.from.col, 4);
    EXPECT_EQ(c.to.row - c.from.row, 7);
    EXPECT_EQ(a.from.position, 9);
}

}  // namespace
}  // namespace zib
