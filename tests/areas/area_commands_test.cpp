// The area commands as the user meets them: naming and marking an area, the
// chooser, the list and its pages, shifting with the keys, recalling from and
// transferring to the other blackboard, centring, and their refusals.
#include <gtest/gtest.h>

#include <string>

#include "area_fixture.h"
#include "areas/area_commands.h"
#include "areas/area_rules.h"

namespace zib {
namespace {

using namespace areastest;

// Drives the area commands with scripted input and checks what they return, show and leave on the
// boards. A test first queues keys and mouse actions on the host, in the order the command will
// ask for them, and only then calls run, which uses them up. Board contents, message frames and
// the frames kept at key reads are compared afterwards. The fixtures derived from this one add
// prepared boards: one for shifting on the active board, one for recalling from the second. Where
// a test runs several commands, messages or key frames are cleared in between so that each check
// sees its own.
class AreaCommands : public AreaFixture {
protected:
    // Defines an area through the command: the name typed, then the rectangle.
    void define(const std::string& name, int c1, int r1, int c2, int r2) {
        // The name has to be queued before the rectangle, because the command asks for them in
        // that order; nothing is read until run is called below.
        host.type(name).key(gx::KEY_ENTER);
        markRect(c1, r1, c2, r2);
        EXPECT_EQ(run(defineAreaCommand), DialogResult::Done) << name;
    }
    // The index counts from 0, so areas(1) would be the board that the user knows as blackboard 2.
    const AreaList& areas(int k = 0) { return boardAt(k).areas; }
};

// --- Define -------------------------------------------------------------------------

TEST_F(AreaCommands, DefineStoresTheUpperCasedNameAndTheMarkedCornersOnTheBoard) {
    // The name is typed in lower case and must be stored as ROSE. The corners carry grid positions
    // 1 and 9 as their third number, so the area takes in the whole of its first and last squares.
    define("rose", 2, 3, 8, 9);
    ASSERT_EQ(areas().count(), 1);
    EXPECT_EQ(areas().areas[0], (Area{"ROSE", abs(2, 3, 1), abs(8, 9, 9)}));
    EXPECT_TRUE(board().changed);
}

TEST_F(AreaCommands, ANameUsedInEitherCaseIsRefused) {
    define("Rose", 2, 3, 8, 9);
    // No rectangle is queued after this name: the refusal must come as soon as the name is
    // entered, before any corner is asked for.
    host.type("ROSE").key(gx::KEY_ENTER);
    dismiss();
    EXPECT_EQ(run(defineAreaCommand), DialogResult::Cancelled);
    expectMessages({AREA_NAME_USED});
    EXPECT_EQ(areas().count(), 1);
}

TEST_F(AreaCommands, AnEscapedNameOrRectangleDefinesNothing) {
    host.type("rose").key(gx::KEY_ESCAPE);
    EXPECT_EQ(run(defineAreaCommand), DialogResult::Cancelled);
    // Enter with nothing typed counts as giving up, the same as Escape, and not as an area with an
    // empty name.
    host.key(gx::KEY_ENTER);  // an empty name
    EXPECT_EQ(run(defineAreaCommand), DialogResult::Cancelled);
    host.type("rose").key(gx::KEY_ENTER);
    // Here the name is accepted and the right button then abandons the rectangle. The name alone
    // must not leave a half-defined area on the board.
    host.move(300, 300).press(2).move(300, 300).release(2);
    EXPECT_EQ(run(defineAreaCommand), DialogResult::Cancelled);
    EXPECT_EQ(areas().count(), 0);
}

TEST_F(AreaCommands, TheHundredthAreaBeepsAndAsksNothing) {
    // Fills the list to its limit directly, without the command. Nothing is queued for the run
    // that follows, so the command has to refuse before it asks for a name.
    for (int k = 0; k < MAX_AREAS; ++k) addArea(board(), Area{"A" + std::to_string(k), gp(1, 1, 1), gp(2, 2, 9)});
    host.beeps = 0;
    EXPECT_EQ(run(defineAreaCommand), DialogResult::Cancelled);
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(areas().count(), MAX_AREAS);
}

// --- Remove and choose ------------------------------------------------------------------

TEST_F(AreaCommands, RemoveTakesAreasChosenByNameUntilCancelled) {
    addArea(board(), Area{"ROSE", gp(1, 1, 1), gp(2, 2, 9)});
    addArea(board(), Area{"IRIS", gp(3, 3, 1), gp(4, 4, 9)});
    addArea(board(), Area{"LILY", gp(5, 5, 1), gp(6, 6, 9)});
    // Sorted: IRIS, LILY, ROSE.  The first choice takes IRIS; then LILY, ROSE
    // remain and the second position is ROSE.
    chooseListed(1);
    chooseListed(2, true);
    host.key(gx::KEY_ESCAPE);
    EXPECT_EQ(run(deleteAreasCommand), DialogResult::Done);
    // The areas were stored as ROSE, IRIS, LILY but are chosen by sorted position, so a sorted
    // position must be turned back into the right stored entry. Mixing up the two orders would
    // remove the wrong area here.
    ASSERT_EQ(areas().count(), 1);
    EXPECT_EQ(areas().areas[0].name, "LILY");
}

TEST_F(AreaCommands, RemoveEndsWhenTheLastAreaIsGone) {
    addArea(board(), Area{"ROSE", gp(1, 1, 1), gp(2, 2, 9)});
    // Just one choice is queued and no Escape: the command must stop by itself once the list is
    // empty, and it still answers Done because something was removed.
    chooseListed(1);
    EXPECT_EQ(run(deleteAreasCommand), DialogResult::Done);
    EXPECT_EQ(areas().count(), 0);
}

TEST_F(AreaCommands, CommandsOnABoardWithoutAreasSaySo) {
    struct Case {
        CommandFn command;
        const char* message;
    };
    // Two wordings are in use: remove, shift and view share one, transfer and recall the other.
    // Recall looks for areas on the other board, which has none here either.
    for (const Case& c : {Case{deleteAreasCommand, NO_AREAS_SET_UP}, Case{shiftAreaCommand, NO_AREAS_SET_UP},
                          Case{viewToAreaCommand, NO_AREAS_SET_UP}, Case{transferAreaCommand, NO_AREAS_DEFINED},
                          Case{recallAreaCommand, NO_AREAS_DEFINED}}) {
        // The messages of the previous round are dropped, since each round expects its own message
        // alone.
        host.messageFrames.clear();
        dismiss();
        EXPECT_EQ(run(c.command), DialogResult::Cancelled) << c.message;
        expectMessages({c.message});
    }
}

TEST_F(AreaCommands, AnAreaFromAFileWithoutANameCanStillBeChosen) {
    addArea(board(), Area{"", gp(1, 1, 1), gp(2, 2, 9)});
    addArea(board(), Area{"ROSE", gp(3, 3, 1), gp(4, 4, 9)});
    chooseListed(2);
    // The answer counts from 1 and is not an array index: ROSE is stored at index 1 and comes back
    // as 2.
    EXPECT_EQ(pickArea(prog(), areas()), 2);
}

TEST_F(AreaCommands, ViewToAnAreaPutsItsFirstCornerTopLeftAsFarAsTheBoardAllows) {
    addArea(board(), Area{"NEAR", gp(40, 30, 1), gp(50, 40, 9)});
    // The first corner is so close to the end of the board that the view cannot start there. It
    // stops at the last place where a full screen still fits, the board's size less the visible
    // rows and columns.
    addArea(board(), Area{"EDGE", gp(395, 390, 1), gp(399, 399, 9)});
    chooseListed(2);  // sorted: EDGE, NEAR
    EXPECT_EQ(run(viewToAreaCommand), DialogResult::Done);
    // The view is compared as row, then column, while gp takes column, then row: the corner gp(40,
    // 30) gives top 30 and left 40.
    EXPECT_EQ((std::array<int, 2>{board().viewTop, board().viewLeft}), (std::array<int, 2>{30, 40}));
    chooseListed(1);
    EXPECT_EQ(run(viewToAreaCommand), DialogResult::Done);
    EXPECT_EQ((std::array<int, 2>{board().viewTop, board().viewLeft}),
              (std::array<int, 2>{BOARD_ROWS - layout().visibleRows, BOARD_COLS - layout().visibleCols}));
    EXPECT_EQ(gridPixels(), freshGrid()) << "the view is drawn at its new place";
    host.key(gx::KEY_ESCAPE);
    EXPECT_EQ(run(viewToAreaCommand), DialogResult::Cancelled);
}

// An area turned off the board may have its first corner at (-1, -1), the one
// place that once read as "no area chosen": the view still goes to the board's
// top-left corner.
TEST_F(AreaCommands, ViewToAnAreaWithItsFirstCornerAtMinusOneGoesToTheTopLeftCorner) {
    addArea(board(), Area{"TURNED", gp(-1, -1, 1), gp(3, 2, 9)});
    // The view is first moved away from the corner, so that a command that did nothing could not
    // pass by finding it at (0, 0) already.
    setView(prog(), 100, 120);
    chooseListed(1);
    EXPECT_EQ(run(viewToAreaCommand), DialogResult::Done);
    EXPECT_EQ((std::array<int, 2>{board().viewTop, board().viewLeft}), (std::array<int, 2>{0, 0}));
}

// --- The list -------------------------------------------------------------------------

TEST(AreaListText, ColumnsPadAndCutAsTheListLaysThemOut) {
    // Rows come before columns in the list, the reverse of gp. Sizes count both end squares: 45 -
    // 3 + 1 = 43 rows and 120 - 12 + 1 = 109 columns. The left part is 38 characters long and the
    // right part goes on from screen column 39, which splits the second corner between them.
    const AreaListLine a = areaListLine(Area{"ROSE", gp(12, 3, 1), gp(120, 45, 9)});
    EXPECT_EQ(a.left, "ROSE          3       12       45     ");
    EXPECT_EQ(a.right, " 120       43      109");
    // A name of ten characters keeps its 13 columns; a number wider than its
    // column is cut, a negative one has its minus sign.
    const AreaListLine b = areaListLine(Area{"ABCDEFGHIJ", gp(-5, 12345, 1), gp(999, 0, 9)});
    EXPECT_EQ(b.left, "ABCDEFGHIJ    12345  -5        0      ");
    // The second corner lies above the first, so the rows come out as 0 - 12345 + 1 = -12344. The
    // columns are 999 + 5 + 1 = 1005, of which the three places left show the leading digits, 100.
    EXPECT_EQ(b.right, " 999      -12344   100");
}

TEST(AreaListText, PagesHold22AreasAndTheShortScreenKeepsItsPromptOnScreen) {
    // Areas begin on row 4, so 22 of them end on row 25, and on the taller screens the prompt
    // stands on row 28.
    EXPECT_EQ(areaListPageSize(34), 22);  // VGA
    EXPECT_EQ(areaListPromptRow(34), 28);
    EXPECT_EQ(areaListPageSize(35), 22);  // EGA
    EXPECT_EQ(areaListPageSize(25), 21);  // MCGA: the prompt on row 25, areas on 4 to 24
    EXPECT_EQ(areaListPromptRow(25), 25);
}

TEST_F(AreaCommands, TheListPausesAfter22AreasAndShowsThe23rdOnRowFourOfAFreshPage) {
    std::vector<Area> list;
    for (int k = 0; k < 23; ++k) {
        // The corners differ from area to area, so a line printed for the wrong area would not
        // match. The names also tell stored order from sorted order: sorted, A10 would follow A1,
        // but the pages are expected in the order the areas were added.
        list.push_back(Area{"A" + std::to_string(k + 1), gp(k, k + 1, 1), gp(k + 10, k + 20, 9)});
        addArea(board(), list.back());
    }
    setGraphName(board(), "FLOWERS");
    // One key is needed for each of the two pages; scriptDone below confirms that both were read.
    dismiss();
    dismiss();
    // The context is made here instead of through run because the redraw request is read from it
    // after the command returns.
    zib::CommandContext context(prog());
    host.idleReadsAllowed = 2000;
    EXPECT_EQ(listAreasCommand(context, 0), DialogResult::Done);
    EXPECT_TRUE(host.scriptDone());
    EXPECT_TRUE(context.redrawRequested) << "the whole screen is drawn again after the list";
    ASSERT_EQ(host.keyFrames().size(), 2u);
    const auto& page1 = host.keyFrames()[0];
    const auto& page2 = host.keyFrames()[1];
    EXPECT_TRUE(frameShows(page1, 1, 1, "Area list for Graph: FLOWERS", 7, 0));
    EXPECT_TRUE(frameShows(page1, 2, 1, "Name         First Corner    Second Corner         Size", 7, 0));
    EXPECT_TRUE(frameShows(page1, 4, 1, areaListLine(list[0]).left, 7, 0));
    // The 22nd area, index 21, stands on row 4 + 21 = 25, the last area row of the page.
    EXPECT_TRUE(frameShows(page1, 25, 39, areaListLine(list[21]).right, 7, 0));
    EXPECT_TRUE(frameShows(page1, 28, 1, "Hit any key to return", 7, 0));
    EXPECT_TRUE(frameShows(page2, 4, 1, areaListLine(list[22]).left, 7, 0));
    EXPECT_TRUE(frameShows(page2, 3, 1, "             ROW     COL      ROW     COL       ROW    COL", 7, 0));
    // Row 5 held the second area on page 1. The second page has a single area, so anything still
    // there would be left over from the first.
    EXPECT_FALSE(frameShows(page2, 5, 1, areaListLine(list[1]).left, 7, 0)) << "the page was cleared";
}

TEST_F(AreaCommands, AnEmptyListShowsItsHeadingsAndWaitsForAKey) {
    dismiss();
    run(listAreasCommand);
    ASSERT_EQ(host.keyFrames().size(), 1u);
    EXPECT_TRUE(frameShows(host.keyFrames()[0], 1, 1, "Area list for Graph: ", 7, 0));
    EXPECT_TRUE(frameShows(host.keyFrames()[0], 28, 1, "Hit any key to return", 7, 0));
}

TEST_F(AreaCommands, TwentyTwoAreasFillOnePage) {
    // Exactly a full page: the command must not pause a second time for a page with no areas on
    // it.
    for (int k = 0; k < 22; ++k) addArea(board(), Area{"A" + std::to_string(k), gp(1, 1, 1), gp(2, 2, 9)});
    dismiss();
    run(listAreasCommand);
    EXPECT_EQ(host.keyFrames().size(), 1u);
}

// --- Shift ----------------------------------------------------------------------------

class ShiftCommand : public AreaCommands {
protected:
    void SetUp() override {
        // The first line lies inside ROSE, which spans columns 2 to 8, and the second starts at
        // column 12, outside it, so it must stay where it is. BUD lies wholly inside ROSE and has
        // to move along with it.
        putLines(0, {LineRecord{abs(3, 3), abs(6, 7), 4}, LineRecord{abs(12, 3), abs(14, 5), 4}});
        putSpecials(0, {symbol(VIEW + 4, VIEW + 4)});
        addArea(board(), Area{"ROSE", abs(2, 2, 1), abs(8, 9, 9)});
        addArea(board(), Area{"BUD", abs(3, 3, 1), abs(5, 5, 9)});
        showBoard();
    }
    // Chooses ROSE (second when sorted) and presses the keys.
    void shiftWith(const std::vector<int>& keys) {
        // ROSE is stored first but listed after BUD, so its position in the chooser is 2 while its
        // index in the checks is 0.
        chooseListed(2, true);
        for (int k : keys) host.key(k);
    }
};

TEST_F(ShiftCommand, CursorKeysMoveTheContentsAndTheAreasInside) {
    // Three steps right less one left make 2 columns, and one down makes 1 row: the line's start
    // goes from (3, 3) to (5, 4).
    shiftWith({gx::KEY_RIGHT, gx::KEY_RIGHT, gx::KEY_DOWN, gx::KEY_RIGHT, gx::KEY_LEFT, gx::KEY_ENTER});
    EXPECT_EQ(run(shiftAreaCommand), DialogResult::Done);
    EXPECT_EQ(linesOf(board()), (std::vector<LineRecord>{LineRecord{abs(5, 4), abs(8, 8), 4},
                                                         LineRecord{abs(12, 3), abs(14, 5), 4}}));
    EXPECT_EQ(specialsOf(board()), std::vector<SpecialRecord>{symbol(VIEW + 6, VIEW + 5)});
    EXPECT_EQ(areas().areas[0], (Area{"ROSE", abs(4, 3, 1), abs(10, 10, 9)}));
    EXPECT_EQ(areas().areas[1], (Area{"BUD", abs(5, 4, 1), abs(7, 6, 9)}));
    EXPECT_EQ(gridPixels(), freshGrid());
}

TEST_F(ShiftCommand, TheShiftIsShownWhileTheKeysArePressed) {
    shiftWith({gx::KEY_UP, gx::KEY_LEFT, gx::KEY_LEFT, gx::KEY_ESCAPE});
    const std::vector<std::uint8_t> before = pixels();
    run(shiftAreaCommand);
    // A frame is kept at each key read, before that key takes effect. Frame 0 therefore shows no
    // shift yet, and frame 3, taken as Escape is read, shows one up and two left.
    ASSERT_EQ(host.keyFrames().size(), 4u);
    const TextColours c = normalColours(prog());
    EXPECT_TRUE(frameShows(host.keyFrames()[0], 15, 1, SHIFT_HELP, c.fg, c.bg));
    EXPECT_TRUE(frameShows(host.keyFrames()[0], 16, 1, "Area:ROSE       Shift: 0 0      ", c.fg, c.bg));
    // The rows come first, then the columns. The figures start at column 23, right after the
    // label, and a minus sign takes the place of the leading blank, which is why they run
    // together.
    EXPECT_TRUE(frameShows(host.keyFrames()[3], 16, 23, "-1-2      ", c.fg, c.bg));
    EXPECT_EQ(pixels(), before) << "the rows written on are put back";
}

TEST_F(ShiftCommand, EscapeAndF10ShiftNothing) {
    for (int end : {gx::KEY_ESCAPE, gx::KEY_F10}) {
        // An unchanged revision shows that the board was not touched at all, which is stricter
        // than finding the contents back in place.
        const auto revision = board().revision;
        shiftWith({gx::KEY_RIGHT, gx::KEY_DOWN, end});
        EXPECT_EQ(run(shiftAreaCommand), DialogResult::Cancelled);
        EXPECT_EQ(board().revision, revision) << end;
    }
}

TEST_F(ShiftCommand, TheRightButtonCancelsAndALeftClickIsIgnored) {
    // The right button cancels here as in every other dialog; a left click is no
    // answer and the keys after it still count.
    const auto revision = board().revision;
    shiftWith({gx::KEY_RIGHT, gx::KEY_DOWN});
    host.move(300, 300).press(2).move(300, 300).release(2);
    EXPECT_EQ(run(shiftAreaCommand), DialogResult::Cancelled);
    EXPECT_EQ(board().revision, revision);
    EXPECT_EQ(areas().areas[0], (Area{"ROSE", abs(2, 2, 1), abs(8, 9, 9)}));

    shiftWith({gx::KEY_RIGHT});
    host.move(300, 300).press(1).move(300, 300).release(1);
    // The step right made before the click and the step down after it both count, so ROSE moves
    // from (2, 2) to (3, 3).
    host.key(gx::KEY_DOWN).key(gx::KEY_ENTER);
    EXPECT_EQ(run(shiftAreaCommand), DialogResult::Done);
    EXPECT_EQ(areas().areas[0], (Area{"ROSE", abs(3, 3, 1), abs(9, 10, 9)}));
}

TEST_F(ShiftCommand, AShiftThatWouldReachColumnZeroIsRefused) {
    // ROSE starts at column VIEW + 2 = 12: twelve steps left reach column 0.
    std::vector<int> keys(12, gx::KEY_LEFT);
    keys.push_back(gx::KEY_ENTER);
    shiftWith(keys);
    dismiss();
    const auto revision = board().revision;
    EXPECT_EQ(run(shiftAreaCommand), DialogResult::Cancelled);
    expectMessages({SHIFT_OFF_BOARD});
    EXPECT_EQ(board().revision, revision);
    // Eleven steps reach column 1 and are made.
    keys.erase(keys.begin());
    // The refused shift left ROSE at column 12, so the eleven remaining steps start from there
    // again: 12 - 11 = 1. Column 0 itself is already out of bounds for a shift.
    shiftWith(keys);
    EXPECT_EQ(run(shiftAreaCommand), DialogResult::Done);
    EXPECT_EQ(areas().areas[0].first.col, 1);
}

// --- Recall -----------------------------------------------------------------------------

class RecallCommand : public AreaCommands {
protected:
    // Board 2 (index 1) holds the area; board 1 is active.
    void SetUp() override {
        // One line lies inside ROSE and the other, at (2, 2), outside it, so a recall must bring
        // over just one. EMPTY covers a stretch with nothing in it, for the refusal of an area
        // without contents.
        putLines(1, {LineRecord{gp(31, 31, 3), gp(34, 36, 7), 4}, LineRecord{gp(2, 2), gp(3, 3), 1}});
        putSpecials(1, {symbol(33, 33, 8), knot(gp(32, 32, 1))});
        addArea(boardAt(1), Area{"ROSE", gp(30, 30, 1), gp(40, 40, 9)});
        addArea(boardAt(1), Area{"EMPTY", gp(100, 100, 1), gp(110, 110, 9)});
    }
};

TEST_F(RecallCommand, TheAreaIsCopiedOntoTheClickedSquareAndDrawn) {
    chooseListed(2);  // sorted: EMPTY, ROSE
    click(on(5, 6));
    EXPECT_EQ(run(recallAreaCommand), DialogResult::Done);
    // (30, 30) lands on square (VIEW + 5, VIEW + 6).
    const int dc = VIEW + 5 - 30, dr = VIEW + 6 - 30;
    // With VIEW at 10 the offsets are 15 - 30 = -15 columns and 16 - 30 = -14 rows, so (31, 31)
    // becomes (16, 17). The position within the square, the third number, is kept.
    EXPECT_EQ(linesOf(board()), (std::vector<LineRecord>{LineRecord{gp(31 + dc, 31 + dr, 3), gp(34 + dc, 36 + dr, 7), 4}}));
    EXPECT_EQ(specialsOf(board()),
              (std::vector<SpecialRecord>{symbol(33 + dc, 33 + dr, 8), knot(gp(32 + dc, 32 + dr, 1))}));
    EXPECT_EQ(gridPixels(), freshGrid());
    EXPECT_EQ(boardAt(1).lineCount(), 2) << "the other board keeps its graph";
}

TEST_F(RecallCommand, RefusalsSayWhyAndChangeNothing) {
    struct Case {
        const char* why;
        std::function<void()> script;
        std::vector<std::string> messages;
    };
    // The scripts are functions so that each one is queued just before its own run. An empty
    // message list is a check too: giving up at the click says nothing, while giving up in the
    // chooser does.
    const Case cases[] = {
        {"nothing chosen", [&] { host.key(gx::KEY_ESCAPE); dismiss(); }, {NO_AREA_CHOSEN}},
        {"an empty area", [&] { chooseListed(1, true); dismiss(); }, {RECALL_NOTHING}},
        {"a click off the grid", [&] { chooseListed(2); click(gx::Point{30, 100}); }, {}},
        {"a cancelled click", [&] { chooseListed(2); host.key(gx::KEY_ESCAPE); }, {}},
    };
    for (const Case& c : cases) {
        host.messageFrames.clear();
        c.script();
        const auto revision = board().revision;
        EXPECT_EQ(run(recallAreaCommand), DialogResult::Cancelled) << c.why;
        EXPECT_EQ(board().revision, revision) << c.why;
        expectMessages(c.messages);
    }
}

TEST_F(RecallCommand, AnAreaTooWideOrTooTallForTheSquareIsRefused) {
    // The view ends at column VIEW + 30 = 40: scroll it to the board's corner.
    setView(prog(), BOARD_ROWS - layout().visibleRows, BOARD_COLS - layout().visibleCols);
    showBoard();
    // With the view scrolled to the end, the last visible column and row are also the last of the
    // board, so squares counted back from them measure the room that is left.
    const int lastCol = layout().visibleCols - 1, lastRow = layout().visibleRows - 1;
    struct Case {
        int col, row;
        const char* message;
    };
    // ROSE spans ten squares beyond its first: from column 389 it ends on 399.
    for (const Case& c : {Case{lastCol - 9, 0, RECALL_TOO_WIDE}, Case{0, lastRow - 9, RECALL_TOO_TALL}}) {
        host.messageFrames.clear();
        chooseListed(2);
        click(on(c.col, c.row));
        dismiss();
        EXPECT_EQ(run(recallAreaCommand), DialogResult::Cancelled);
        expectMessages({c.message});
    }
    chooseListed(2);
    // Ten squares from both edges fits exactly, and the earlier refusals must have stored nothing:
    // the single line counted below is the one from this recall.
    click(on(lastCol - 10, lastRow - 10));
    EXPECT_EQ(run(recallAreaCommand), DialogResult::Done);
    EXPECT_EQ(board().lineCount(), 1);
}

// The count before a recall passes, but each recalled line splits a longer old
// line of another style, and the second split finds no slot: the recall says so
// once it is over.
TEST_F(RecallCommand, ARecalledLineTheFullBoardCannotStoreIsReportedOnce) {
    putLines(1, {LineRecord{gp(52, 52), gp(54, 52), 4}, LineRecord{gp(52, 54), gp(54, 54), 4}});
    addArea(boardAt(1), Area{"BARS", gp(50, 50, 1), gp(56, 56, 9)});
    board().lineLimit = 4;
    allocateBoard(board());
    // The click puts (50, 50) on (VIEW + 5, VIEW), so the recalled bars fall on columns VIEW + 7
    // to VIEW + 9 of these two lines. Each bar cuts its old line into a left and a right piece and
    // so adds two lines, not one.
    appendLine(board(), LineRecord{gp(VIEW + 3, VIEW + 2), gp(VIEW + 15, VIEW + 2), 1});
    appendLine(board(), LineRecord{gp(VIEW + 3, VIEW + 4), gp(VIEW + 15, VIEW + 4), 1});
    showBoard();
    chooseListed(1);  // sorted: BARS, EMPTY, ROSE
    click(on(5, 0));
    host.messageFrames.clear();
    dismiss();
    EXPECT_EQ(run(recallAreaCommand), DialogResult::Done);
    expectMessages({RECALL_LINES_NOT_STORED});
    // The first recalled line and the piece it split off; the second stays out.
    EXPECT_EQ(board().lineCount(), 4);
}

TEST_F(RecallCommand, ABoardWithoutRoomRefusesTheRecall) {
    // Adds short lines until lastLine is one below lineLimit. Columns run from 0 to 299 and the
    // row goes up after each 300, so no line is added twice.
    for (int k = 0; board().lastLine + 1 + 1 <= board().lineLimit; ++k)
        appendLine(board(), LineRecord{gp(k % 300, 200 + k / 300), gp(k % 300, 201 + k / 300), 0});
    // No click is queued: the lack of room is reported before the target square is asked for,
    // whereas a misfit at the edge can be found only after the click.
    chooseListed(2, true);
    dismiss();
    EXPECT_EQ(run(recallAreaCommand), DialogResult::Cancelled);
    expectMessages({RECALL_TOO_MANY_LINES});
}

// --- Transfer -----------------------------------------------------------------------------

TEST_F(AreaCommands, TransferStartsTheOtherBoardWithTheAreaAfterTheQuestion) {
    putLines(0, {LineRecord{abs(3, 3), abs(6, 7), 4}, LineRecord{abs(20, 3), abs(24, 5), 4}});
    addArea(board(), Area{"ROSE", abs(2, 2, 1), abs(8, 9, 9)});
    // The other board starts with a line and a name of its own, so that the test can see both kept
    // after the answer N and both gone after Y.
    putLines(1, {LineRecord{gp(100, 100), gp(102, 104), 1}});
    setGraphName(boardAt(1), "OLD");
    chooseListed(1, true);
    host.key('n');
    EXPECT_EQ(run(transferAreaCommand), DialogResult::Cancelled);
    EXPECT_EQ(boardAt(1).lineCount(), 1) << "answered N: nothing moves";

    // Drops the frames of the refused run, so that the single frame checked further down is the
    // question of the second one.
    host.clearKeyFrames();
    chooseListed(1, true);
    host.key('y');
    EXPECT_EQ(run(transferAreaCommand), DialogResult::Done);
    EXPECT_EQ(linesOf(boardAt(1)), (std::vector<LineRecord>{LineRecord{abs(3, 3), abs(6, 7), 4}}));
    EXPECT_EQ(boardAt(1).graphName, "");
    // The other board's view is moved to the area's first corner, so the transferred contents are
    // in sight when the user changes boards.
    EXPECT_EQ((std::array<int, 2>{boardAt(1).viewTop, boardAt(1).viewLeft}), (std::array<int, 2>{VIEW + 2, VIEW + 2}));
    EXPECT_EQ(board().lineCount(), 2) << "the active board stays as it was";
    const TextColours c = normalColours(prog());
    ASSERT_EQ(host.keyFrames().size(), 1u);
    // The question is drawn in reversed colours, hence the background passed as foreground.
    EXPECT_TRUE(frameShows(host.keyFrames()[0], 12, 21, "Transfer area ROSE", c.bg, c.fg));
}

TEST_F(AreaCommands, TransferBeyondTheOtherBoardsRoomSaysWhatWasLeftOut) {
    boardAt(1).lineLimit = 2;
    boardAt(1).specialLimit = 1;
    allocateBoard(boardAt(1));
    for (int k = 0; k < 5; ++k) {
        appendLine(board(), LineRecord{abs(3 + k, 3), abs(3 + k, 6), 4});
        appendSpecial(board(), symbol(VIEW + 3 + k, VIEW + 8));
    }
    addArea(board(), Area{"ROSE", abs(2, 2, 1), abs(9, 9, 9)});
    chooseListed(1, true);
    host.key('y');
    // One key for each of the two messages: lines and specials are reported separately, and the
    // command still ends as Done.
    dismiss();
    dismiss();
    EXPECT_EQ(run(transferAreaCommand), DialogResult::Done);
    expectMessages({TRANSFER_LINES_LEFT_OUT, TRANSFER_SPECIALS_LEFT_OUT});
    // The two limits do not count alike: a line limit of 2 lets in three of the five lines, a
    // special limit of 1 just one special.
    EXPECT_EQ(boardAt(1).lineCount(), 3);
    EXPECT_EQ(boardAt(1).specialCount(), 1);
}

// --- Centre -------------------------------------------------------------------------------

TEST_F(AreaCommands, CentreMovesTheInnerContentsToTheMiddleOfTheOuterRectangle) {
    putLines(0, {LineRecord{abs(3, 3, 1), abs(5, 5, 9), 4}, LineRecord{abs(20, 20), abs(22, 22), 4}});
    showBoard();
    // The outer rectangle must be queued first. If the two were swapped, the larger one would
    // count as the inner and reach outside.
    markRect(2, 2, 12, 12);  // outer: ten squares beyond its first
    markRect(3, 3, 5, 5);    // inner: two beyond, one square from the outer's left and top
    EXPECT_EQ(run(centreContentCommand), DialogResult::Done);
    // Margins: one square left and top, seven right and bottom: three squares on.
    EXPECT_EQ(linesOf(board()), (std::vector<LineRecord>{LineRecord{abs(6, 6, 1), abs(8, 8, 9), 4},
                                                         LineRecord{abs(20, 20), abs(22, 22), 4}}));
    EXPECT_EQ(gridPixels(), freshGrid());
}

TEST_F(AreaCommands, CentreRefusesAnInnerRectangleReachingOutside) {
    putLines(0, {LineRecord{abs(3, 3, 1), abs(5, 5, 9), 4}});
    markRect(2, 2, 12, 12);
    // Only the left side sticks out, at column 1 against the outer rectangle's 2; one side is
    // enough for a refusal. Both rectangles are marked before the message appears.
    markRect(1, 3, 5, 5);
    dismiss();
    EXPECT_EQ(run(centreContentCommand), DialogResult::Cancelled);
    expectMessages({CENTRE_OVERLAPS});
    EXPECT_EQ(linesOf(board()), (std::vector<LineRecord>{LineRecord{abs(3, 3, 1), abs(5, 5, 9), 4}}));
}

// --- Bad input ------------------------------------------------------------------------------

TEST_F(AreaCommands, AnAreaReadFromAFileWithCornersOffTheBoardIsListedShiftedOnlyOntoItAndViewedOnIt) {
    // A file may hold corners anywhere a 16-bit number reaches.
    addArea(board(), Area{"WILD", gp(-300, 30000, 1), gp(32767, -32768, 9)});
    chooseListed(1, true);
    // One step right brings the first corner only to column -299, still off the board, so the
    // shift is refused.
    host.key(gx::KEY_RIGHT).key(gx::KEY_ENTER);
    dismiss();
    EXPECT_EQ(run(shiftAreaCommand), DialogResult::Cancelled);
    expectMessages({SHIFT_OFF_BOARD});
    chooseListed(1);
    EXPECT_EQ(run(viewToAreaCommand), DialogResult::Done);
    // Each direction is limited by itself: column -300 gives the left edge, while row 30000 gives
    // the lowest place the view can take.
    EXPECT_EQ(board().viewLeft, 0);
    EXPECT_EQ(board().viewTop, BOARD_ROWS - layout().visibleRows);
    host.clearKeyFrames();
    dismiss();
    // The sizes to be listed are -32768 - 30000 + 1 = -62767 rows and 32767 + 300 + 1 = 33068
    // columns, both outside the 16-bit range of the corners. Only the single page is checked here,
    // not its figures.
    run(listAreasCommand);
    EXPECT_EQ(host.keyFrames().size(), 1u);
}

}  // namespace
}  // namespace zib
