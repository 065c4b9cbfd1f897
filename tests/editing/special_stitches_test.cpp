// The special-stitch commands and grid-line deletion through scripted clicks and
// keys: forced positions, refusals, the number of pairs, the panel style choice,
// capacity, and the three ways of the grid-line command.
#include <string>
#include <vector>

#include "editing/grid_tools.h"
#include "screen/figures.h"
#include "editing_fixture.h"

namespace editingtest {
namespace {

using zib::SpecialRecord;

class SpecialStitchTest : public EditingFixture {};

TEST_F(SpecialStitchTest, FrenchKnotsGoToTheSquareCentreOncePerSquare) {
    const int beeps = host.beeps;
    click(on(3, 4, 1));
    click(on(3, 4, 9));  // same square: refused
    click(on(6, 4, 3));
    host.key(gx::KEY_ESCAPE);
    zibtest::runDirect(prog(), zib::specialStitchCommand, zib::KIND_FRENCH_KNOT);
    EXPECT_EQ(host.beeps, beeps + 1);
    EXPECT_EQ(specials(), (std::vector<SpecialRecord>{record(4, 1, abs(3, 4), abs(3, 4), 15),
                                                      record(4, 1, abs(6, 4), abs(6, 4), 15)}));
    EXPECT_EQ(board().extentLeft, 3 + VIEW);
    EXPECT_EQ(board().extentRight, 6 + VIEW);
    EXPECT_TRUE(host.scriptDone());
}

TEST_F(SpecialStitchTest, PicotStitchesOnlyOnTheMiddlesOfTheSides) {
    const int beeps = host.beeps;
    click(on(3, 4, 5));  // centre: refused
    click(on(3, 4, 1));  // corner: refused
    click(on(3, 4, 2));
    click(on(3, 4, 2));  // taken: refused
    click(on(3, 4, 6));
    host.key(gx::KEY_ESCAPE);
    zibtest::runDirect(prog(), zib::specialStitchCommand, zib::KIND_PICOT);
    EXPECT_EQ(host.beeps, beeps + 3);
    EXPECT_EQ(specials(), (std::vector<SpecialRecord>{record(5, 1, abs(3, 4, 2), abs(3, 4, 2), 27),
                                                      record(5, 1, abs(3, 4, 6), abs(3, 4, 6), 27)}));
}

TEST_F(SpecialStitchTest, FullRecordsStopTheCommand) {
    board().specialLimit = 1;
    zib::allocateBoard(board());
    const int beeps = host.beeps;
    click(on(3, 4));
    host.key(' ');  // dismisses "Maximum number of special stitches reached."
    zibtest::runDirect(prog(), zib::specialStitchCommand, zib::KIND_FRENCH_KNOT);
    EXPECT_EQ(board().lastSpecial, 0);
    EXPECT_EQ(host.beeps, beeps + 1);
    EXPECT_TRUE(host.scriptDone());
}

TEST_F(SpecialStitchTest, ThreePairsWithThreeStylesMakeNestedOvals) {
    const auto before = gridPixels();
    host.type("0").key(gx::KEY_ENTER);  // asked again
    host.type("5").key(gx::KEY_ENTER);  // asked again
    host.type("3").key(gx::KEY_ENTER);
    click(on(2, 6));
    click(on(6, 6));  // four columns apart in one row
    click(entry(4));
    click(entry(9));
    click(entry(27));  // the Delete box gives style 27
    host.key(gx::KEY_ESCAPE);
    zibtest::runDirect(prog(), zib::stitchCommand, zib::KIND_STITCH_PAIR);
    EXPECT_EQ(specials(), (std::vector<SpecialRecord>{record(1, 1, abs(2, 6, 6), abs(6, 6, 4), 4),
                                                      record(1, 2, abs(2, 6, 6), abs(6, 6, 4), 9),
                                                      record(1, 3, abs(2, 6, 6), abs(6, 6, 4), 27)}));
    EXPECT_NE(gridPixels(), before);
    // The pairs widen the extent by pairIndex rows: 3 rows each side of row 6.
    EXPECT_EQ(board().extentTop, 3 + VIEW);
    EXPECT_EQ(board().extentBottom, 9 + VIEW);
    EXPECT_TRUE(host.scriptDone());
    // Drawing the three figures again removes them.
    prog().kit.setWriteOp(gx::WRITE_XOR);
    prog().kit.setColour(layout().stitchColour);
    prog().kit.setGraphicsClipping(true);
    for (const SpecialRecord& r : specials()) zib::drawFigure(prog(), r);
    prog().kit.setGraphicsClipping(false);
    EXPECT_EQ(gridPixels(), before);
}

TEST_F(SpecialStitchTest, PairsMustBeStraightAndAnOddNumberOfSquaresLong) {
    const int beeps = host.beeps;
    host.type("1").key(gx::KEY_ENTER);
    click(on(2, 6));
    click(on(5, 6));  // three columns apart: refused
    host.key(' ');
    click(on(4, 8));  // neither row nor column: refused
    host.key(' ');
    click(on(2, 10));  // four rows apart in one column: accepted
    click(entry(2));
    host.key(gx::KEY_ESCAPE);
    zibtest::runDirect(prog(), zib::stitchCommand, zib::KIND_STITCH_PAIR);
    EXPECT_EQ(host.beeps, beeps + 2);
    EXPECT_EQ(specials(), (std::vector<SpecialRecord>{record(1, 1, abs(2, 6, 8), abs(2, 10, 2), 2)}));
}

TEST_F(SpecialStitchTest, AStitchDrawnRightToLeftKeepsItsClickOrder) {
    click(on(8, 4));
    click(on(3, 6, 4));
    click(entry(5));
    host.key(gx::KEY_ESCAPE);
    zibtest::runDirect(prog(), zib::stitchCommand, zib::KIND_STITCH);
    EXPECT_EQ(specials(), (std::vector<SpecialRecord>{record(3, 1, abs(8, 4), abs(3, 6, 4), 5)}));
}

TEST_F(SpecialStitchTest, ACancelledStyleChoiceAddsNothing) {
    const int beeps = host.beeps;
    click(on(8, 4));
    click(on(3, 6));
    host.key(gx::KEY_ESCAPE);  // the style choice
    host.key(gx::KEY_ESCAPE);  // the next start point
    const auto before = pixels();
    zibtest::runDirect(prog(), zib::stitchCommand, zib::KIND_STITCH);
    EXPECT_EQ(board().lastSpecial, -1);
    EXPECT_EQ(host.beeps, beeps + 1);
    EXPECT_EQ(pixels(), before);
}

TEST_F(SpecialStitchTest, NoRoomForThePairsAsked) {
    board().specialLimit = 2;
    zib::allocateBoard(board());
    const int beeps = host.beeps;
    host.type("3").key(gx::KEY_ENTER);
    host.key(' ');
    zibtest::runDirect(prog(), zib::stitchCommand, zib::KIND_STITCH_PAIR);
    EXPECT_EQ(host.beeps, beeps + 1);
    EXPECT_EQ(board().lastSpecial, -1);
    EXPECT_TRUE(host.scriptDone());
}

// Grid-line deletion: the chooser's items are on text rows 6, 7, 8.
TEST_F(SpecialStitchTest, DeleteRectangleLeavesOneCell) {
    click(cell(7, 24));
    click(on(2, 2, 1));  // first corner: crossing (2, 2)
    click(on(3, 4, 9));  // second corner: crossing (4, 5)
    zibtest::runDirect(prog(), zib::gridDeletionCommand);
    const auto cross = [](int c, int r) { return abs(c, r, 9); };
    EXPECT_EQ(specials(), (std::vector<SpecialRecord>{zib::makeDeletedGridLine(cross(3, 2), cross(3, 5)),
                                                      zib::makeDeletedGridLine(cross(2, 3), cross(4, 3)),
                                                      zib::makeDeletedGridLine(cross(2, 4), cross(4, 4))}));
    // The grid line inside is gone; the border stays.
    const gx::Point inner{crossing(3, 3).x, crossing(3, 3).y + 9};
    const gx::Point border{crossing(2, 3).x, crossing(2, 3).y + 9};
    EXPECT_EQ(at(inner.x, inner.y), 0);
    EXPECT_NE(at(border.x, border.y), 0);
    EXPECT_TRUE(host.scriptDone());
}

TEST_F(SpecialStitchTest, DeleteLinesBetweenTwoCrossingsThenUndelete) {
    click(cell(6, 24));
    click(gx::Point{crossing(3, 2).x, crossing(3, 2).y + 3});  // on the vertical line through (3, 2)
    click(gx::Point{crossing(3, 6).x + 1, crossing(3, 6).y});
    click(gx::Point{crossing(3, 8).x, crossing(3, 8).y + 2});  // touches: merged
    click(gx::Point{crossing(3, 9).x, crossing(3, 9).y});
    host.key(gx::KEY_ESCAPE);
    zibtest::runDirect(prog(), zib::gridDeletionCommand);
    const auto cross = [](int c, int r) { return abs(c, r, 9); };
    EXPECT_EQ(specials(), (std::vector<SpecialRecord>{zib::makeDeletedGridLine(cross(3, 2), cross(3, 6)),
                                                      zib::makeDeletedGridLine(cross(3, 8), cross(3, 9))}));
    // Undelete on a crossing inside the long run removes all of it.
    click(cell(8, 24));
    click(gx::Point{crossing(3, 4).x, crossing(3, 4).y + 4});
    host.key(gx::KEY_ESCAPE);
    zibtest::runDirect(prog(), zib::gridDeletionCommand);
    EXPECT_EQ(specials(), (std::vector<SpecialRecord>{zib::makeDeletedGridLine(cross(3, 8), cross(3, 9))}));
    EXPECT_TRUE(host.scriptDone());
}

TEST_F(SpecialStitchTest, SecondCrossingOffTheLineStaysOnTheFirstLine) {
    click(cell(6, 24));
    click(gx::Point{crossing(3, 2).x + 4, crossing(3, 2).y});  // nearer the horizontal line of row 2
    click(gx::Point{crossing(7, 6).x, crossing(7, 6).y});
    host.key(gx::KEY_ESCAPE);
    zibtest::runDirect(prog(), zib::gridDeletionCommand);
    EXPECT_EQ(specials(), (std::vector<SpecialRecord>{zib::makeDeletedGridLine(abs(3, 2, 9), abs(7, 2, 9))}));
}

TEST_F(SpecialStitchTest, UndeleteEndsAfterAPassThatLeavesTheRecordsFull) {
    board().specialLimit = 2;
    zib::allocateBoard(board());
    const auto cross = [](int c, int r) { return abs(c, r, 9); };
    const SpecialRecord run = zib::makeDeletedGridLine(cross(3, 2), cross(3, 6));
    zib::appendSpecial(board(), run);
    zib::appendSpecial(board(), zib::makeSymbol(12 + VIEW, 12 + VIEW, 1));
    click(cell(8, 24));
    click(gx::Point{crossing(7, 4).x, crossing(7, 4).y + 4});  // no run there: still full, the command ends
    zibtest::runDirect(prog(), zib::gridDeletionCommand);
    EXPECT_EQ(board().lastSpecial, 1);
    EXPECT_TRUE(host.scriptDone());
    // A pass that undeletes leaves room, so the command goes on to the next click.
    click(cell(8, 24));
    click(gx::Point{crossing(3, 4).x, crossing(3, 4).y + 4});
    host.key(gx::KEY_ESCAPE);
    zibtest::runDirect(prog(), zib::gridDeletionCommand);
    EXPECT_EQ(board().lastSpecial, 0);
    EXPECT_TRUE(host.scriptDone());
}

TEST_F(SpecialStitchTest, UndeleteOnAnEmptyBoardSaysSo) {
    const int beeps = host.beeps;
    click(cell(8, 24));
    host.key(' ');
    zibtest::runDirect(prog(), zib::gridDeletionCommand);
    EXPECT_EQ(host.beeps, beeps + 1);
    EXPECT_TRUE(host.scriptDone());
}

TEST_F(SpecialStitchTest, DeleteLinesOnFullRecordsSaysSo) {
    board().specialLimit = 1;
    zib::allocateBoard(board());
    zib::appendSpecial(board(), zib::makeSymbol(12, 12, 1));
    const int beeps = host.beeps;
    click(cell(6, 24));
    host.key(' ');
    zibtest::runDirect(prog(), zib::gridDeletionCommand);
    EXPECT_EQ(host.beeps, beeps + 1);
    EXPECT_TRUE(host.scriptDone());
}

// A tool cancelled with Escape or the right button leaves the buttons up; a click
// that follows at once, without a move, is for whatever comes next and must still
// be there when the tool has ended.
TEST_F(SpecialStitchTest, ACancelLeavesTheNextClickForTheNextReader) {
    using Run = void (*)(SpecialStitchTest&);
    struct C {
        const char* name;
        Run script;  // up to and including the cancel
        Run run;
    };
    const Run knots = [](SpecialStitchTest& t) { zibtest::runDirect(t.prog(), zib::specialStitchCommand, zib::KIND_FRENCH_KNOT); };
    const Run stitch = [](SpecialStitchTest& t) { zibtest::runDirect(t.prog(), zib::stitchCommand, zib::KIND_STITCH); };
    const Run gridLines = [](SpecialStitchTest& t) { zibtest::runDirect(t.prog(), zib::gridDeletionCommand); };
    const Run line = [](SpecialStitchTest& t) { zibtest::runTool(t.prog(), zib::drawLineTool, t.on(2, 3)); };
    const std::vector<C> cases = {
        {"EscapeWhilePlacingKnots", [](SpecialStitchTest& t) { t.host.key(gx::KEY_ESCAPE); }, knots},
        {"RightClickWhilePlacingKnots", [](SpecialStitchTest& t) { t.host.rclick(t.on(3, 3).x, t.on(3, 3).y); }, knots},
        {"EscapeAtTheStitchStart", [](SpecialStitchTest& t) { t.host.key(gx::KEY_ESCAPE); }, stitch},
        {"EscapeWhileMarkingGridLines", [](SpecialStitchTest& t) { t.click(t.cell(6, 24)).key(gx::KEY_ESCAPE); }, gridLines},
        {"EscapeAtTheFirstCorner", [](SpecialStitchTest& t) { t.click(t.cell(7, 24)).key(gx::KEY_ESCAPE); }, gridLines},
        {"EscapeDuringTheRectangleBand", [](SpecialStitchTest& t) { t.click(t.cell(7, 24)); t.click(t.on(2, 2)).move(t.on(5, 5).x, t.on(5, 5).y).key(gx::KEY_ESCAPE); }, gridLines},
        {"EscapeDuringTheLineBand", [](SpecialStitchTest& t) { t.pressAt(t.on(2, 3)); t.host.release(1).move(t.on(6, 3).x, t.on(6, 3).y).key(gx::KEY_ESCAPE); }, line},
    };
    for (const C& c : cases) {
        SCOPED_TRACE(c.name);
        c.script(*this);
        host.press(1).release(1);
        try {
            c.run(*this);
        } catch (const zibtest::ScriptExhausted&) {
            ADD_FAILURE() << "the tool took the click as its own";
        }
        EXPECT_EQ(host.pending(), 2u);
        EXPECT_EQ(board().lastSpecial, -1);
        EXPECT_EQ(board().lastLine, -1);
        while (!host.scriptDone()) prog().kit.buttons();
    }
}

}  // namespace
}  // namespace editingtest
