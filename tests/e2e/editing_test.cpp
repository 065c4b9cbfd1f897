// Chart editing through the real program: lines drawn and merged, a symbol, each
// special stitch, and a deleted rectangle, checked on the screenshots and on the
// counts field of the status row.
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace {

// VGA layout: grid origin (67, 14), 18-pixel squares; panel entries 15 pixels high.
constexpr int GRID_LEFT = 67, GRID_TOP = 14, SQ = 18;
const e2e::Rgb STITCH{255, 255, 85};  // colour 14
const e2e::Rgb GRID{170, 170, 170};   // colour 7
const e2e::Rgb BLACK{0, 0, 0};

// A click every reading order sees: the press and the release each have a pointer
// line after them.
std::string click(int x, int y, const char* button = "left") {
    return e2e::click(x, y, button) + "move " + std::to_string(x) + " " + std::to_string(y) + "\n";
}
int centreX(int c) { return GRID_LEFT + c * SQ + 9; }
int centreY(int r) { return GRID_TOP + r * SQ + 9; }
std::string clickSquare(int c, int r) { return click(centreX(c), centreY(r)); }
std::string clickCrossing(int c, int r) { return click(GRID_LEFT + c * SQ, GRID_TOP + r * SQ); }
std::string clickEntry(int n) { return click(30, GRID_TOP + n * 15 + 7); }
const std::string DELETE_BOX = click(30, GRID_TOP + 27 * 15 + 10);
// Menu 8 ("Stitches") and its items, text row k + 1 for item k.
const std::string STITCHES_MENU = click(404, 5);
std::string stitchesItem(int k) { return click(420, 14 * k + 7); }
const std::string CLOSE_MENU = click(300, 300, "right");
const std::string START = "wait 3000\n";

using e2e::Region;
using e2e::sameRegion;
using e2e::shot;

const Region GRID_AREA{GRID_LEFT, GRID_TOP, 625, 446};
const Region COUNTS_FIELD{41 * 8, 33 * 14, 57 * 8 - 1, 479};

// How many pixels of a colour lie in a square (view-relative c, r).
int countInSquare(const e2e::PngImage& img, int c, int r, e2e::Rgb colour) {
    int n = 0;
    for (int y = GRID_TOP + r * SQ + 1; y < GRID_TOP + (r + 1) * SQ; ++y)
        for (int x = GRID_LEFT + c * SQ + 1; x < GRID_LEFT + (c + 1) * SQ; ++x)
            if (img.at(x, y) == colour) ++n;
    return n;
}

TEST(EditingE2e, MergedLinesLookAndCountLikeOneLine) {
    const e2e::ZibRun twoParts = e2e::runZib(START + "shot empty.png\n" + clickSquare(1, 10) + clickSquare(4, 10) +
                                             clickSquare(4, 10) + clickSquare(8, 10) + "shot merged.png\n");
    const e2e::ZibRun onePiece =
        e2e::runZib(START + clickSquare(1, 10) + clickSquare(8, 10) + "shot single.png\n");
    const e2e::ZibRun apart = e2e::runZib(START + clickSquare(1, 10) + clickSquare(3, 10) + clickSquare(5, 10) +
                                          clickSquare(8, 10) + "shot apart.png\n");
    ASSERT_EQ(twoParts.status, 0) << twoParts.err;
    ASSERT_EQ(onePiece.status, 0) << onePiece.err;
    ASSERT_EQ(apart.status, 0) << apart.err;
    const e2e::PngImage empty = shot(twoParts, "empty.png"), merged = shot(twoParts, "merged.png");
    const e2e::PngImage single = shot(onePiece, "single.png"), two = shot(apart, "apart.png");
    EXPECT_EQ(merged.at(centreX(4) + 4, centreY(10)), STITCH);
    EXPECT_EQ(merged.at(centreX(1) - 2, centreY(10)), BLACK);
    // One line on the board either way: the same screen, counts field included.
    EXPECT_TRUE(sameRegion(merged, single, Region{0, 0, 639, 479}));
    EXPECT_FALSE(sameRegion(empty, single, COUNTS_FIELD));
    // Two separate lines count differently.
    EXPECT_FALSE(sameRegion(two, single, COUNTS_FIELD));
    EXPECT_EQ(two.at(centreX(4), centreY(10)), BLACK);
}

TEST(EditingE2e, EditLineMovesAnEndAsIfTheLineHadBeenDrawnSo) {
    // Menu 3 ("Graph") item 6 is Edit Line.
    const std::string graphMenu = click(116, 5), editLine = click(130, 14 * 6 + 7);
    const e2e::ZibRun edited = e2e::runZib(START + clickSquare(1, 12) + clickSquare(5, 12) + graphMenu + editLine +
                                           clickSquare(4, 12) + clickSquare(9, 12) + "key Escape\n" + CLOSE_MENU +
                                           "move 300 300\nshot edited.png\n");
    const e2e::ZibRun drawn =
        e2e::runZib(START + clickSquare(1, 12) + clickSquare(9, 12) + "move 300 300\nshot drawn.png\n");
    ASSERT_EQ(edited.status, 0) << edited.err;
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    const e2e::PngImage a = shot(edited, "edited.png"), b = shot(drawn, "drawn.png");
    EXPECT_EQ(a.at(centreX(8), centreY(12)), STITCH);
    EXPECT_TRUE(sameRegion(a, b, GRID_AREA));
    EXPECT_TRUE(sameRegion(a, b, COUNTS_FIELD));
}

TEST(EditingE2e, EscapeDuringTheRubberBandLeavesTheScreenAlone) {
    const e2e::ZibRun run = e2e::runZib(START + "shot before.png\n" + clickSquare(2, 4) + "move " +
                                        std::to_string(centreX(9)) + " " + std::to_string(centreY(7)) +
                                        "\nkey Escape\nmove 300 300\nshot after.png\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(sameRegion(shot(run, "before.png"), shot(run, "after.png"), Region{0, 0, 639, 479}));
}

TEST(EditingE2e, SymbolAndFrenchKnotEachCountOneSpecialRecord) {
    // Menu 8 item 6 switches to symbols mode; entry 3 is a symbol type.
    const e2e::ZibRun symbol = e2e::runZib(START + STITCHES_MENU + stitchesItem(6) + CLOSE_MENU + clickEntry(3) +
                                           clickCrossing(6, 6) + "shot symbol.png\n");
    const e2e::ZibRun knot = e2e::runZib(START + STITCHES_MENU + stitchesItem(4) + clickSquare(6, 6) +
                                         "key Escape\n" + CLOSE_MENU + "shot knot.png\n");
    ASSERT_EQ(symbol.status, 0) << symbol.err;
    ASSERT_EQ(knot.status, 0) << knot.err;
    const e2e::PngImage s = shot(symbol, "symbol.png"), k = shot(knot, "knot.png");
    int near = 0;
    for (int dc = 5; dc <= 6; ++dc)
        for (int dr = 5; dr <= 6; ++dr) near += countInSquare(s, dc, dr, STITCH);
    EXPECT_GT(near, 0);
    EXPECT_GT(countInSquare(k, 6, 6, STITCH), 0);
    EXPECT_TRUE(sameRegion(s, k, COUNTS_FIELD));
}

TEST(EditingE2e, EachSpecialStitchIsDrawnAndTheDeleteBoxTakesThemAllAway) {
    std::string script = START + "shot start.png\n" + STITCHES_MENU;
    script += stitchesItem(4) + clickSquare(2, 3) + "key Escape\n";                              // French knot
    script += stitchesItem(5) + click(centreX(5), GRID_TOP + 3 * SQ + 3) + "key Escape\n";       // Picot, top side
    script += stitchesItem(2) + clickSquare(2, 8) + clickSquare(7, 10) + clickEntry(4) + "key Escape\n";  // stitch
    script += stitchesItem(3) + "type 2\nkey Enter\n" + clickSquare(12, 6) + clickSquare(16, 6) + clickEntry(0) +
              clickEntry(9) + "key Escape\n";                                                    // two stitch pairs
    script += CLOSE_MENU + "shot stitches.png\n";
    // Scrolling there and back redraws the view of a board without lines, which
    // must draw the figures as the Delete tool expects to find them.
    script += click(595, 5) + "wait 1100\n" + click(580, 5) + "wait 1100\n" + "shot scrolled.png\n";
    script += DELETE_BOX + clickSquare(2, 3) + click(centreX(5), GRID_TOP + 3 * SQ + 4) + clickSquare(2, 8) +
              click(GRID_LEFT + 12 * SQ + 14, centreY(6));
    script += "move 300 300\nshot deleted.png\n";
    const e2e::ZibRun run = e2e::runZib(script);
    ASSERT_EQ(run.status, 0) << run.err;
    const e2e::PngImage start = shot(run, "start.png"), all = shot(run, "stitches.png"),
                        gone = shot(run, "deleted.png");
    EXPECT_TRUE(sameRegion(all, shot(run, "scrolled.png"), GRID_AREA));
    EXPECT_GT(countInSquare(all, 2, 3, STITCH), 0);   // French knot
    EXPECT_GT(countInSquare(all, 5, 3, STITCH) + countInSquare(all, 5, 2, STITCH), 0);  // Picot
    EXPECT_GT(countInSquare(all, 4, 9, STITCH), 0);   // the stitch's loop
    EXPECT_GT(countInSquare(all, 14, 5, STITCH), 0);  // the outer oval, a row above
    EXPECT_EQ(countInSquare(start, 14, 5, STITCH), 0);
    EXPECT_FALSE(sameRegion(start, all, COUNTS_FIELD));
    // Drawn with exclusive-or, every figure comes off again without a trace.
    EXPECT_TRUE(sameRegion(start, gone, GRID_AREA));
    EXPECT_TRUE(sameRegion(start, gone, COUNTS_FIELD));
}

TEST(EditingE2e, DeletedRectangleBecomesOneCellAndUndeleteBringsItBack) {
    // The grid-line chooser: items on text rows 6, 7, 8 from column 20.
    const std::string chooser = STITCHES_MENU + stitchesItem(1);
    std::string script = START + "shot start.png\n";
    script += chooser + click(172, 91);                                                        // Delete rectangle
    script += click(GRID_LEFT + 3 * SQ + 3, GRID_TOP + 3 * SQ + 3);                            // crossing (3, 3)
    script += click(GRID_LEFT + 6 * SQ - 3, GRID_TOP + 7 * SQ - 3);                            // crossing (6, 7)
    script += CLOSE_MENU + "shot deleted.png\n";
    script += chooser + click(172, 105);                                                       // Undelete lines
    script += click(GRID_LEFT + 4 * SQ, GRID_TOP + 5 * SQ + 5);  // vertical line 4
    script += click(GRID_LEFT + 5 * SQ, GRID_TOP + 5 * SQ + 5);  // vertical line 5
    script += click(GRID_LEFT + 4 * SQ + 5, GRID_TOP + 4 * SQ);  // horizontal line 4
    script += click(GRID_LEFT + 4 * SQ + 5, GRID_TOP + 5 * SQ);  // horizontal line 5
    script += click(GRID_LEFT + 4 * SQ + 5, GRID_TOP + 6 * SQ);  // horizontal line 6
    script += "key Escape\n" + CLOSE_MENU + "shot undeleted.png\n";
    const e2e::ZibRun run = e2e::runZib(script);
    ASSERT_EQ(run.status, 0) << run.err;
    const e2e::PngImage start = shot(run, "start.png"), del = shot(run, "deleted.png"),
                        back = shot(run, "undeleted.png");
    // Inner grid lines gone, the rectangle's border kept.
    EXPECT_EQ(del.at(GRID_LEFT + 4 * SQ, GRID_TOP + 5 * SQ + 9), BLACK);
    EXPECT_EQ(del.at(GRID_LEFT + 4 * SQ + 9, GRID_TOP + 5 * SQ), BLACK);
    EXPECT_EQ(del.at(GRID_LEFT + 3 * SQ, GRID_TOP + 5 * SQ + 9), GRID);
    EXPECT_EQ(del.at(GRID_LEFT + 6 * SQ, GRID_TOP + 5 * SQ + 9), GRID);
    EXPECT_EQ(del.at(GRID_LEFT + 4 * SQ + 9, GRID_TOP + 3 * SQ), GRID);
    EXPECT_EQ(start.at(GRID_LEFT + 4 * SQ, GRID_TOP + 5 * SQ + 9), GRID);
    EXPECT_FALSE(sameRegion(start, del, COUNTS_FIELD));
    EXPECT_TRUE(sameRegion(start, back, GRID_AREA));
    EXPECT_TRUE(sameRegion(start, back, COUNTS_FIELD));
}

// A click made at once after Escape (or the right button) has cancelled a step,
// where the pointer already is, is the user's next action: it acts exactly as the
// same click made after a pause and a move would.  Each case is run both ways.
TEST(EditingE2e, AClickAtOnceAfterACancelIsTheNextAction) {
    const std::string atOnce = "press left\nrelease left\n";
    auto sameSpot = [](int x, int y) { return click(x, y); };
    struct C {
        const char* name;
        std::string quick;   // the cancel and the click with no move between
        std::string paused;  // the same click made as a separate move and click
    };
    const int bx = centreX(6), by = centreY(3);
    const std::string band = "move " + std::to_string(bx) + " " + std::to_string(by) + "\nkey Escape\n";
    const std::string rectangle = STITCHES_MENU + stitchesItem(1) + click(188, 91) + clickSquare(2, 2) + band;
    const std::vector<C> cases = {
        {"LineBand", clickSquare(2, 3) + band + atOnce + clickSquare(9, 3), clickSquare(6, 3) + clickSquare(9, 3)},
        {"StitchBand",
         STITCHES_MENU + stitchesItem(2) + clickSquare(3, 3) + band + atOnce + clickSquare(6, 6) + clickEntry(5) +
             "key Escape\n" + CLOSE_MENU,
         STITCHES_MENU + stitchesItem(2) + clickSquare(6, 3) + clickSquare(6, 6) + clickEntry(5) + "key Escape\n" +
             CLOSE_MENU},
        {"FrenchKnots",
         STITCHES_MENU + stitchesItem(4) + clickSquare(6, 3) + "key Escape\n" + atOnce + clickSquare(2, 8) +
             clickSquare(7, 8),
         STITCHES_MENU + stitchesItem(4) + clickSquare(6, 3) + "key Escape\n" + sameSpot(bx, by) +
             clickSquare(2, 8) + clickSquare(7, 8)},
        {"RectangleBand", rectangle + atOnce + clickSquare(2, 8) + clickSquare(7, 8),
         rectangle + sameSpot(bx, by) + clickSquare(2, 8) + clickSquare(7, 8)},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.name);
        const e2e::ZibRun quick = e2e::runZib(START + c.quick + "wait 50\nshot quick.png\n");
        const e2e::ZibRun paused = e2e::runZib(START + c.paused + "wait 50\nshot paused.png\n");
        ASSERT_EQ(quick.status, 0) << quick.err;
        ASSERT_EQ(paused.status, 0) << paused.err;
        const e2e::PngImage q = shot(quick, "quick.png"), p = shot(paused, "paused.png");
        EXPECT_TRUE(sameRegion(q, p, GRID_AREA));
        EXPECT_TRUE(sameRegion(q, p, COUNTS_FIELD));
    }
}

}  // namespace
