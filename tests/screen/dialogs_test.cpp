// The dialog primitives with scripted input: result codes, answers, what each
// leaves on the screen, the chooser window and the marked rectangle's corners.
#include <gtest/gtest.h>

#include <functional>

#include "platform/gx/keys.h"
#include "screen/dialogs.h"
#include "model/grid_coords.h"
#include "screen/view.h"
#include "screen_fixture.h"

namespace zib {
namespace {

using screentest::ScreenFixture;

// Queues keys and mouse events on a scripted host, calls one dialog primitive, which reads them
// and returns, and then checks the result. What a dialog showed while it waited is read from the
// host's last presented frame, and what it left behind from the screen itself. Input must be
// queued before the call, since nothing can be added while the dialog waits. Cases in one test
// share the program, the screen and the event queue, so loops check that the script is used up and
// reset the beep count where they test it. The base class draws the grid first; the chooser tests
// build on it, while the MCGA test starts without a grid.
class DialogTest : public ScreenFixture {
protected:
    // The grid is drawn with the mouse cursor hidden, so the cursor is not in the way of the
    // drawing. Hiding nests, so the one show balances the one hide and leaves the cursor as it was
    // found.
    DialogTest() {
        prog().kit.hideCursor();
        drawGrid(prog());
        prog().kit.showCursor();
    }
    // Pixel centre of a grid square, with squares counted from 0 at the view's left edge. With
    // squares 18 wide, column 5 gives gridLeft + 90 + 9, well away from both edges.
    int squareX(int col) const { return layout().gridLeft + col * layout().sqW + layout().sqW / 2; }
    int squareY(int row) const { return layout().gridTop + row * layout().sqH + layout().sqH / 2; }
};

TEST_F(DialogTest, YesNoAnswersAndCancels) {
    // Box at (10, 20) with a 7-character question: "Yes" in columns 29..31, "No" in 34..35.
    struct Case {
        const char* what;
        // The host comes in as a parameter for plain key scripts; scripts that call clickAt
        // capture the fixture instead. std::function lets both kinds stand in one table.
        std::function<void(zibtest::TestHost&)> script;
        Answer answer;
    };
    const Case cases[] = {
        {"Enter", [](zibtest::TestHost& h) { h.key(gx::KEY_ENTER); }, Answer::Cancelled},
        {"Escape", [](zibtest::TestHost& h) { h.key(gx::KEY_ESCAPE); }, Answer::Cancelled},
        {"y", [](zibtest::TestHost& h) { h.key('y'); }, Answer::Yes},
        {"N", [](zibtest::TestHost& h) { h.key('N'); }, Answer::No},
        {"right button", [](zibtest::TestHost& h) { h.move(300, 300).press(2).move(300, 300).release(2); },
         Answer::Cancelled},
        {"click Yes", [this](zibtest::TestHost&) { clickAt(cellX(30), cellY(11)); }, Answer::Yes},
        {"click No", [this](zibtest::TestHost&) { clickAt(cellX(35), cellY(11)); }, Answer::No},
        {"click beside, then n",
         [this](zibtest::TestHost& h) {
             // Column 25 lies on the question's own text, so the click picks nothing and the
             // dialog must keep waiting. Had the click ended it, the n would stay queued and the
             // scriptDone check would fail.
             clickAt(cellX(25), cellY(11));
             h.key('n');
         },
         Answer::No},
        {"press on Yes, release on No",
         [this](zibtest::TestHost& h) {
             // The button goes down on Yes and comes up on No, which must count as neither answer.
             // The Escape that follows then ends the dialog, so the expected result is Cancelled.
             h.move(cellX(30), cellY(11)).press(1).move(cellX(35), cellY(11)).release(1).move(cellX(35), cellY(11));
             h.key(gx::KEY_ESCAPE);
         },
         Answer::Cancelled},
    };
    // Taken once for the whole table: every case must bring back exactly this picture, so a case
    // that leaves a mark also fails the cases after it.
    const auto before = pixels();
    for (const Case& c : cases) {
        c.script(host);
        EXPECT_EQ(askYesNo(prog(), 10, 20, "Delete?"), c.answer) << c.what;
        EXPECT_EQ(pixels(), before) << c.what;
        // An event left in the queue would be read by the next case's dialog and give it the wrong
        // answer.
        EXPECT_TRUE(host.scriptDone()) << c.what;
    }
}

TEST_F(DialogTest, YesNoBoxShowsTheQuestion) {
    host.key('y');
    askYesNo(prog(), 10, 20, "Delete?");
    // While it waited: the box in reverse colours, Yes and No in normal colours.
    const auto& f = host.lastFrame;
    // Reads the top-left pixel of a text cell, which the test fonts leave blank, so it shows the
    // cell's background. Cells are 8 by 14 on a 640 wide frame: row 10, column 20 is x 152, y 126.
    auto bg = [&](int row, int col) { return f[static_cast<std::size_t>(((row - 1) * 14) * 640 + (col - 1) * 8)]; };
    EXPECT_EQ(bg(10, 20), 0);  // reverse: menu foreground behind
    EXPECT_EQ(bg(11, 25), 0);
    EXPECT_EQ(bg(11, 29), 15);  // "Yes"
    EXPECT_EQ(bg(11, 34), 15);  // "No"
    // Two columns past the end of "No" and one row below it, the box colour must still be there.
    EXPECT_EQ(bg(12, 37), 0);
}

// The value has two letters but the picture "!!!!" has four places, so columns 19 and 20 are empty
// places of the field. They must take the box colours as well.
TEST_F(DialogTest, InputFieldIsWrittenInTheBoxColours) {
    host.key(gx::KEY_ENTER);
    std::string value = "AB";
    ASSERT_EQ(inputField(prog(), 8, 10, "Name: ", value, "!!!!"), DialogResult::Done);
    // What the box showed while it waited for the key: the prompt (row 9, from column
    // 11) and the edit field (columns 17 to 20) both on the reverse background.
    const auto& f = host.lastFrame;
    auto background = [&](int row, int col) {
        return f[static_cast<std::size_t>((row - 1) * layout().ch * 640 + (col - 1) * layout().cw)];
    };
    const int reverseBack = reverseColours(prog()).bg;
    // If both colour pairs had the same background, the loop below would pass whichever pair the
    // field used.
    ASSERT_NE(reverseBack, normalColours(prog()).bg);
    // Columns 11 and 16 are the ends of the six-character prompt, 17 and 18 hold the letters of
    // the value, and 20 is the last, empty place of the field.
    for (int col : {11, 16, 17, 18, 20}) EXPECT_EQ(background(9, col), reverseBack) << "column " << col;
}

TEST_F(DialogTest, InputFieldResults) {
    struct Case {
        const char* what;
        std::function<void(zibtest::TestHost&)> script;
        DialogResult result;
        const char* value;
        int beeps;
    };
    // Each case starts from the default ROSE. Right first keeps it and steps past the R, so "ab"
    // overwrites O and S and gives RABE. End also keeps it, so a "b" typed there gives ROSEB; the
    // click before it must not change that.
    const Case cases[] = {
        {"Escape empties a default", [](zibtest::TestHost& h) { h.key(gx::KEY_ESCAPE); }, DialogResult::Cancelled, "", 0},
        {"Enter keeps it", [](zibtest::TestHost& h) { h.key(gx::KEY_ENTER); }, DialogResult::Done, "ROSE", 0},
        {"typing replaces the default, upper-cased", [](zibtest::TestHost& h) { h.type("ab").key(gx::KEY_ENTER); },
         DialogResult::Done, "AB", 0},
        {"an editing key first keeps the default to edit",
         [](zibtest::TestHost& h) { h.key(gx::KEY_RIGHT).type("ab").key(gx::KEY_ENTER); }, DialogResult::Done, "RABE", 0},
        {"function keys beep and go on; the default is still replaced",
         [](zibtest::TestHost& h) { h.key(gx::KEY_F1).key(gx::KEY_PGDN).type("x").key(gx::KEY_ENTER); }, DialogResult::Done,
         "X", 2},
        {"after a beep typing goes on where it was",
         [](zibtest::TestHost& h) { h.type("ab").key(gx::KEY_UP).type("c").key(gx::KEY_ENTER); }, DialogResult::Done, "ABC",
         1},
        {"and in the same mode",
         [](zibtest::TestHost& h) {
             // Insert counts as an editing key, so ROSE stays and both letters go in ahead of it.
             // If the beep for F10 switched insert mode off, the b would overwrite the R and the
             // result would be ABOSE.
             h.key(gx::KEY_INSERT).type("a").key(gx::KEY_F10).type("b").key(gx::KEY_ENTER);
         },
         DialogResult::Done, "ABROSE", 1},
        {"blanks are trimmed",
         [](zibtest::TestHost& h) { h.key(gx::KEY_INSERT).key(' ').key(gx::KEY_ENTER); }, DialogResult::Done, "ROSE", 0},
        // The mouse is read while the field waits: the right button cancels as in
        // every dialog, and a left click is taken without changing anything, so
        // neither is left over for the dialog that comes next.
        {"the right button cancels like Escape",
         [](zibtest::TestHost& h) { h.move(300, 300).press(2).move(300, 300).release(2); }, DialogResult::Cancelled, "", 0},
        {"a left click is taken and changes nothing",
         [](zibtest::TestHost& h) { h.click(300, 300).move(300, 300).key(gx::KEY_END).type("b").key(gx::KEY_ENTER); },
         DialogResult::Done, "ROSEB", 0},
    };
    const auto before = pixels();
    for (const Case& c : cases) {
        // The host adds up beeps over calls, so the count starts again for each case.
        host.beeps = 0;
        c.script(host);
        std::string value = "ROSE";
        EXPECT_EQ(inputField(prog(), 8, 10, "Graph name: ", value, "!!!!!!!!"), c.result) << c.what;
        // A cancelled field hands back an empty string and not the default it was given, so a
        // caller has to look at the result before using the value.
        EXPECT_EQ(value, c.value) << c.what;
        EXPECT_EQ(host.beeps, c.beeps) << c.what;
        EXPECT_EQ(pixels(), before) << c.what;
        EXPECT_TRUE(prog().kit.cursorVisible()) << c.what;
        EXPECT_TRUE(host.scriptDone()) << c.what;
    }
}

TEST_F(DialogTest, WaitForClickCleanClicksOnly) {
    struct Case {
        // Distance the pointer travels between press and release.
        int dx, dy;
        int region, x;
        ClickOutcome outcome;
    };
    const int x = 300, y = 200;
    constexpr auto CLICKED = ClickOutcome::Clicked, NOT_A_CLICK = ClickOutcome::NotAClick;
    // Up to 5 pixels of travel along either axis is still a click, and 6 is not. A press that
    // strays too far reports no region and an x of -1.
    const Case cases[] = {
        {0, 0, REGION_GRID, x, CLICKED}, {5, 5, REGION_GRID, x, CLICKED}, {-5, 0, REGION_GRID, x, CLICKED},
        {6, 0, REGION_NONE, -1, NOT_A_CLICK}, {0, -6, REGION_NONE, -1, NOT_A_CLICK},
    };
    for (const Case& c : cases) {
        host.move(x, y).press(1).move(x + c.dx, y + c.dy).release(1).move(x + c.dx, y + c.dy);
        const ClickResult r = waitForClick(prog());
        EXPECT_EQ(r.region, c.region) << c.dx << "," << c.dy;
        // The position reported is that of the press: with dx 5 the button comes up at 305, yet x
        // stays 300.
        EXPECT_EQ(r.x, c.x);
        EXPECT_EQ(r.outcome, c.outcome);
    }
    clickAt(cellX(1) + 8, 5);  // the first menu title
    EXPECT_EQ(waitForClick(prog()).region, REGION_MENU_FIRST);
    host.move(x, y).press(2).move(x, y).release(2);
    ClickResult r = waitForClick(prog());
    EXPECT_EQ(r.outcome, ClickOutcome::Cancelled);
    // Cancelling reports no position, although the pointer was inside the grid at 300.
    EXPECT_EQ(r.x, -1);
    EXPECT_EQ(prog().kit.buttons(), 0);  // the cancelling button has come up
    host.key(gx::KEY_ESCAPE);
    r = waitForClick(prog());
    EXPECT_EQ(r.outcome, ClickOutcome::Cancelled);
}

TEST_F(DialogTest, WaitForKeyOrClick) {
    host.key('q');
    EXPECT_EQ(waitForKeyOrClick(prog()), 'q');
    clickAt(100, 100);
    // A click comes back as KEY_NONE, which sets it apart from a key press. The button must also
    // be up by then, so that its release does not reach the next dialog.
    EXPECT_EQ(waitForKeyOrClick(prog()), gx::KEY_NONE);
    EXPECT_EQ(prog().kit.buttons(), 0);
}

TEST_F(DialogTest, MessagesRestoreTheScreen) {
    struct Case {
        std::string text;
        int firstCol;
    };
    // The expected columns follow (79 - length) / 2, rounded and at least 1: 5 letters give 37,
    // while 79 and 100 letters both start at column 1.
    const Case cases[] = {{"Hello", 37}, {std::string(100, 'M'), 1}, {std::string(79, 'M'), 1}, {"", 40}};
    const auto before = pixels();
    const int row = layout().visibleRows - 4;
    for (const Case& c : cases) {
        host.beeps = 0;
        host.key('a');
        showMessage(prog(), c.text);
        EXPECT_EQ(host.beeps, 1);
        EXPECT_EQ(pixels(), before) << c.text.size();
        // An empty message still beeps, waits for a key and restores the screen, but it has no
        // text cell to look at.
        if (c.text.empty()) continue;
        const auto& f = host.lastFrame;
        auto bg = [&](int col) { return f[static_cast<std::size_t>(((row - 1) * 14) * 640 + (col - 1) * 8)]; };
        EXPECT_EQ(bg(c.firstCol), 15) << c.text.size();  // normal colours: menu background behind
        // The column before the text must not have the message's background. Column 0 does not
        // exist: its offset would land 8 pixels back, at the end of the pixel row above.
        if (c.firstCol > 1) {
            EXPECT_NE(bg(c.firstCol - 1), 15);
        }
    }
}

TEST_F(DialogTest, PromptIsCentredAndClears) {
    // The screen is filled with colour 5 first, so that the row cleared by the prompt stands out
    // from what it must leave alone.
    prog().kit.setBackground(5);
    prog().kit.clearRect(0, 0, 639, 479);
    showPrompt(prog(), "Hello");
    const int row = layout().promptRow;
    EXPECT_EQ(cellBackground(row, 1), 0);   // the whole row in reverse colours
    EXPECT_EQ(cellBackground(row, 80), 0);
    EXPECT_EQ(cellBackground(row - 1, 1), 5);
    // "Hello" at column round(74 / 2) = 37: its H has dots in that cell.
    bool dots = false;
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 8; ++x) dots = dots || at(36 * 8 + x, (row - 1) * 14 + y) == 15;
    EXPECT_TRUE(dots);
    // An empty prompt is the way to clear the row: the letters go, and the whole width stays in
    // the prompt's background colour.
    showPrompt(prog(), "");
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(at(x, (row - 1) * 14 + y), 0);
}

class McgaDialogTest : public ScreenFixture {
protected:
    McgaDialogTest() : ScreenFixture(DisplayKind::MCGA) {}
};

TEST_F(McgaDialogTest, PromptKeepsTheFirstNineColumns) {
    prog().kit.setBackground(1);
    prog().kit.clearRect(0, 0, 639, 199);
    const int row = layout().promptRow;
    ASSERT_EQ(row, 23);
    // Moved right to column 10, the 70 characters end in column 79 and still fit on the row.
    showPrompt(prog(), std::string(70, 'W'));  // centred it would start at column 4
    EXPECT_EQ(cellBackground(row, 9), 1);
    EXPECT_EQ(cellBackground(row, 10), 0);
    EXPECT_EQ(cellBackground(row, 80), 0);
    // The text's first dots are in column 10, none in column 9.
    auto dotsIn = [&](int col) {
        // Counts pixels of the text colour, 1, in one 8 by 8 cell. This works only where the
        // background is 0; in column 9, which keeps the fill colour 1, all 64 pixels would count.
        int n = 0;
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) n += at((col - 1) * 8 + x, (row - 1) * 8 + y) == 1;
        return n;
    };
    EXPECT_GT(dotsIn(10), 0);
    showPrompt(prog(), "");
    EXPECT_EQ(dotsIn(10), 0);
    EXPECT_EQ(cellBackground(row, 9), 1);
}

class ChooserTest : public DialogTest {
protected:
    // The zero in front of numbers below 10 gives names of equal width up to 99, and puts their
    // alphabetical order in step with their numbers.
    std::vector<std::string> numbered(int n) {
        std::vector<std::string> items;
        for (int i = 1; i <= n; ++i) items.push_back("ITEM" + std::string(i < 10 ? "0" : "") + std::to_string(i));
        return items;
    }
    // List at (3, 10): with `first` at the top, list position p is on text row 3 + (p - first) + 1.
    int rowOf(int pos, int first) const { return 3 + (pos - first) + 1; }
};

TEST_F(ChooserTest, OpensOnTheIncomingSelection) {
    const auto items = numbered(20);
    // The pointer rests away from the list, then a key ends the dialog.
    host.move(500, 300).key(gx::KEY_ESCAPE);
    int selection = 18;
    EXPECT_EQ(chooseFromList(prog(), 3, 10, selection, 1, items), DialogResult::Cancelled);
    // Cancelling sets the selection to 0; the incoming 18 is not kept.
    EXPECT_EQ(selection, 0);
    const auto& f = host.lastFrame;
    auto bg = [&](int row, int col) { return f[static_cast<std::size_t>(((row - 1) * 14) * 640 + (col - 1) * 8)]; };
    // Items 4..18 are shown on rows 4..18 with 18 highlighted; row 19 is the bottom border.
    EXPECT_EQ(bg(rowOf(18, 4), 10), 15);
    EXPECT_EQ(bg(rowOf(4, 4), 10), 0);
    EXPECT_EQ(bg(rowOf(17, 4), 10), 0);
    EXPECT_EQ(bg(20, 10), f[static_cast<std::size_t>(19 * 14 * 640 + 9 * 8)]);  // untouched below
}

TEST_F(ChooserTest, ClicksChooseAndScroll) {
    const auto items = numbered(20);
    struct Case {
        const char* what;
        int selection;
        int sortFlag;
        std::function<void()> script;
        DialogResult result;
        int chosen;
    };
    const int itemX = cellX(12);
    const int arrowX = cellX(16);  // the border's last column
    // Fifteen items show at a time, on rows 4 to 18, with the up arrow on border row 3 and the
    // down arrow on row 19. An incoming selection of 18 opens the list on 4..18. The sort flag is
    // 1 throughout, so the items keep their order.
    const Case cases[] = {
        {"window 4..18, top row", 18, 1, [&] { clickAt(itemX, cellY(rowOf(4, 4))); }, DialogResult::Done, 4},
        {"window 4..18, bottom row", 18, 1, [&] { clickAt(itemX, cellY(rowOf(18, 4))); }, DialogResult::Done, 18},
        {"no selection: first item", 0, 1, [&] { clickAt(itemX, cellY(rowOf(1, 1))); }, DialogResult::Done, 1},
        {"up arrow scrolls by one", 18, 1,
         [&] {
             // The arrow click moves the window from 4..18 to 3..17 and leaves the list open; the
             // second click then finds item 3 in the top row.
             clickAt(arrowX, cellY(3));
             clickAt(itemX, cellY(rowOf(3, 3)));
         },
         DialogResult::Done, 3},
        {"down arrow scrolls by one", 0, 1,
         [&] {
             clickAt(arrowX, cellY(19));
             clickAt(itemX, cellY(rowOf(2, 2)));
         },
         DialogResult::Done, 2},
        {"right button on the down arrow scrolls to the end", 0, 1,
         [&] {
             // On an arrow the right button scrolls and does not cancel. The last full window of
             // 20 items is 6..20, so the top row now holds item 6.
             host.move(arrowX, cellY(19)).press(2).move(arrowX, cellY(19)).release(2).move(arrowX, cellY(19));
             clickAt(itemX, cellY(rowOf(6, 6)));
         },
         DialogResult::Done, 6},
        {"right button elsewhere cancels", 5, 1,
         [&] { host.move(itemX, cellY(5)).press(2).move(itemX, cellY(5)).release(2); }, DialogResult::Cancelled, 0},
        {"a click off the list is ignored", 5, 1,
         [&] {
             clickAt(400, 300);
             // With selection 5 the window still starts at item 1, which puts item 7 on row 10.
             clickAt(itemX, cellY(rowOf(7, 1)));
         },
         DialogResult::Done, 7},
    };
    for (const Case& c : cases) {
        c.script();
        // A fresh copy for each call, because the chooser writes its result back into this
        // variable.
        int selection = c.selection;
        EXPECT_EQ(chooseFromList(prog(), 3, 10, selection, c.sortFlag, items), c.result) << c.what;
        EXPECT_EQ(selection, c.chosen) << c.what;
        EXPECT_TRUE(host.scriptDone()) << c.what;
    }
}

TEST_F(ChooserTest, SortsWhenTheFlagIsZeroAndStopsAtAnEmptyItem) {
    const std::vector<std::string> items = {"pear", "apple", "fig", "", "zzz"};
    // Sorted: apple (2), fig (3), pear (1).
    clickAt(cellX(12), cellY(rowOf(1, 1)));
    int selection = 0;
    EXPECT_EQ(chooseFromList(prog(), 3, 10, selection, 0, items), DialogResult::Done);
    // The number handed back is the position in the caller's array, counted from 1, and not the
    // row in the sorted list: apple is shown first but is item 2.
    EXPECT_EQ(selection, 2);
    clickAt(cellX(12), cellY(rowOf(3, 1)));
    selection = 0;
    EXPECT_EQ(chooseFromList(prog(), 3, 10, selection, 0, items), DialogResult::Done);
    EXPECT_EQ(selection, 1);
    // Unsorted, the fourth row would be the empty item: it is not part of the list.
    clickAt(cellX(12), cellY(rowOf(4, 1)));
    // The click on row 7, below the three listed items, must be ignored, so it is this Escape that
    // ends the dialog.
    host.key(gx::KEY_ESCAPE);
    selection = 9;  // beyond the array: becomes 0
    EXPECT_EQ(chooseFromList(prog(), 3, 10, selection, 1, items), DialogResult::Cancelled);
    EXPECT_EQ(selection, 0);
}

TEST_F(ChooserTest, EscapeLeavesAClickThatFollowsAtOnce) {
    const auto items = numbered(5);
    host.key(gx::KEY_ESCAPE).press(1).release(1);
    int selection = 1;
    EXPECT_EQ(chooseFromList(prog(), 3, 10, selection, 1, items), DialogResult::Cancelled);
    // The press and the release after the Escape must both still be queued: a chooser closed by a
    // key may not swallow input meant for whatever comes next.
    EXPECT_EQ(host.pending(), 2u);
}

TEST_F(ChooserTest, HighlightFollowsThePointer) {
    const auto items = numbered(5);
    // The pointer rests on item 3 with no button down; movement alone must carry the highlight
    // there from item 1.
    for (int i = 0; i < 4; ++i) host.move(cellX(12), cellY(rowOf(3, 1)));
    host.key(gx::KEY_ESCAPE);
    int selection = 1;
    chooseFromList(prog(), 3, 10, selection, 1, items);
    const auto& f = host.lastFrame;
    auto bg = [&](int row) { return f[static_cast<std::size_t>(((row - 1) * 14) * 640 + 9 * 8)]; };
    EXPECT_EQ(bg(rowOf(3, 1)), 15);
    EXPECT_EQ(bg(rowOf(1, 1)), 0);
}

TEST_F(DialogTest, MarkRectangleOrdersTheCorners) {
    const auto before = pixels();
    // First corner at square (5, 6) lower right, second at square (2, 3) upper left.
    const int x1 = layout().gridLeft + 5 * 18 + 15, y1 = layout().gridTop + 6 * 18 + 15;
    const int x2 = layout().gridLeft + 2 * 18 + 2, y2 = layout().gridTop + 3 * 18 + 2;
    clickAt(x1, y1);
    // The pointer travels to the second corner before the click, while the rubber band is on the
    // screen.
    host.move(x2, y2);
    clickAt(x2, y2);
    GridPoint first, second;
    EXPECT_EQ(markRectangle(prog(), "Area: ", first, second), DialogResult::Done);
    // The view starts at 19, so square (2, 3) is (21, 22), and it comes first though it was
    // clicked second. The third number tells the place within the square: 1 for a click 2 pixels
    // from its upper left, 9 for one 15 pixels in, and 5 for the centre in the scrolling test
    // below.
    EXPECT_EQ(first, (GridPoint{19 + 2, 19 + 3, 1}));
    EXPECT_EQ(second, (GridPoint{19 + 5, 19 + 6, 9}));
    EXPECT_TRUE(prog().kit.cursorVisible());
    EXPECT_FALSE(prog().kit.graphicsClipping());
    // The rubber band is gone and the prompt row cleared; only the prompt row differs.
    const auto after = pixels();
    // The prompt row is cleared to its own colours and not restored, so the comparison stops above
    // it.
    const int promptTop = (layout().promptRow - 1) * 14;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (static_cast<int>(i / 640) < promptTop) {
            ASSERT_EQ(after[i], before[i]) << i % 640 << "," << i / 640;
        }
    }

    // Mixed corners: top-right then bottom-left.
    clickAt(x1, y2);
    clickAt(x2, y1);
    EXPECT_EQ(markRectangle(prog(), "", first, second), DialogResult::Done);
    // Neither click fell on this point: its column comes from the second click and its row from
    // the first. The two axes are put in order separately.
    EXPECT_EQ(first, (GridPoint{19 + 2, 19 + 3, 1}));
    EXPECT_EQ(second, (GridPoint{19 + 5, 19 + 6, 9}));
}

TEST_F(DialogTest, MarkRectangleCancels) {
    // A press off the grid is ignored; the right button cancels.
    clickAt(10, 100);
    host.move(300, 300).press(2).move(300, 300).release(2);
    GridPoint first{1, 1, 1}, second{2, 2, 2};
    EXPECT_EQ(markRectangle(prog(), "", first, second), DialogResult::Cancelled);
    // Cancelling before a corner is marked must leave the caller's point as it was.
    EXPECT_EQ(first, (GridPoint{1, 1, 1}));
    // Escape while the second corner is being marked.
    clickAt(squareX(4), squareY(4));
    host.move(squareX(8), squareY(8)).key(gx::KEY_ESCAPE);
    const auto before = pixels();
    EXPECT_EQ(markRectangle(prog(), "", first, second), DialogResult::Cancelled);
    EXPECT_TRUE(prog().kit.cursorVisible());
}

TEST_F(DialogTest, EveryPrimitiveLeavesTheCursorShownAndClippingOff) {
    // Each primitive, finished or cancelled, hands back the mouse cursor shown and
    // both clippings off, as the main loop and the next dialog expect.
    const std::vector<std::string> items = {"ONE", "TWO", "THREE"};
    struct Case {
        const char* what;
        std::function<void()> script;
        std::function<void()> run;
    };
    GridPoint a, b;
    std::string text;
    // The scripts work on these variables by reference, so values carry over: the chooser click
    // leaves 1 here, and the next chooser case opens with it.
    int selection = 0;
    // "No" starts at the box column plus the question's length plus 7: 5 + 4 + 7 = 16 for "Sure",
    // just as 20 + 7 + 7 = 34 for "Delete?".
    const Case cases[] = {
        {"message", [&] { host.key('a'); }, [&] { showMessage(prog(), "Hello"); }},
        {"input, Enter", [&] { host.key(gx::KEY_ENTER); },
         [&] { inputField(prog(), 5, 5, "Name:", text, "!!!!"); }},
        {"yes/no, click No", [&] { clickAt(cellX(5 + 4 + 7), cellY(6)); },
         [&] { askYesNo(prog(), 5, 5, "Sure"); }},
        {"yes/no, right button", [&] { host.move(300, 300).press(2).move(300, 300).release(2); },
         [&] { askYesNo(prog(), 5, 5, "Sure"); }},
        {"chooser, click", [&] { clickAt(cellX(11), cellY(4)); },
         [&] { chooseFromList(prog(), 3, 10, selection, 1, items); }},
        {"chooser, Escape", [&] { host.move(500, 300).key(gx::KEY_ESCAPE); },
         [&] { chooseFromList(prog(), 3, 10, selection, 1, items); }},
        {"rectangle, marked",
         [&] {
             clickAt(squareX(3), squareY(3));
             host.move(squareX(6), squareY(6)).move(squareX(6), squareY(6));
             clickAt(squareX(6), squareY(6));
         },
         [&] { markRectangle(prog(), "", a, b); }},
        {"rectangle, cancelled",
         [&] {
             clickAt(squareX(3), squareY(3));
             // The right button comes after the first corner and a move, so the cancel happens
             // with a rectangle already being marked.
             host.move(squareX(6), squareY(6)).press(2).move(squareX(6), squareY(6)).release(2);
         },
         [&] { markRectangle(prog(), "", a, b); }},
        {"click", [&] { clickAt(200, 200); }, [&] { waitForClick(prog()); }},
    };
    for (const Case& c : cases) {
        c.script();
        c.run();
        EXPECT_TRUE(host.scriptDone()) << c.what;
        EXPECT_TRUE(prog().kit.cursorVisible()) << c.what;
        EXPECT_FALSE(prog().kit.graphicsClipping()) << c.what;
        EXPECT_FALSE(prog().kit.textClipping()) << c.what;
        EXPECT_EQ(prog().kit.writeOp(), gx::WRITE_REPLACE) << c.what;  // no exclusive-or left on
        // The cursor nests: one hide must hide it again.
        prog().kit.hideCursor();
        EXPECT_FALSE(prog().kit.cursorVisible()) << c.what;
        // Balances the hide above, so the next case starts with the cursor shown.
        prog().kit.showCursor();
    }
}

TEST_F(DialogTest, MarkRectangleScrollsWhenThePointerLeavesTheGrid) {
    clickAt(squareX(5), squareY(6));
    const int outside = layout().gridRight + 5;
    // Only the column is outside the grid; the row stays inside it. The view may therefore scroll
    // sideways but not up or down.
    host.move(outside, squareY(8)).move(outside, squareY(8));
    host.move(squareX(10), squareY(8)).move(squareX(10), squareY(8));
    host.press(1).move(squareX(10), squareY(8)).release(1).move(squareX(10), squareY(8));
    GridPoint first, second;
    EXPECT_EQ(markRectangle(prog(), "", first, second), DialogResult::Done);
    EXPECT_EQ(board().viewLeft, 22);
    EXPECT_EQ(board().viewTop, 19);
    // The first corner keeps the graph position it had when clicked, worked out from the old left
    // edge 19, although the view has moved since.
    EXPECT_EQ(first, (GridPoint{19 + 5, 19 + 6, 5}));
    // The second corner is worked out from the scrolled view: square 10 from left edge 22 is
    // column 32, where the old edge would have given 29.
    EXPECT_EQ(second, (GridPoint{22 + 10, 19 + 8, 5}));
}

}  // namespace
}  // namespace zib
