// Cut, copy and paste as the user meets them: marking, the ghost that follows
// the pointer, the release rule, cancelling, the room messages, and a piece
// carried from one blackboard to the other.
#include <gtest/gtest.h>

#include <string>

#include "area_fixture.h"
#include "areas/clipboard.h"
#include "areas/clipboard_commands.h"
#include "files/graph_format.h"
#include "files/graph_merge.h"

namespace zib {
namespace {

using namespace areastest;

class ClipboardCommands : public AreaFixture {
protected:
    // A line, a stitch pair, a knot, a symbol and a deleted run in the squares
    // (3, 3) to (8, 8) of the view on board `k`.
    void putPiece(int k) {
        putLines(k, {LineRecord{abs(3, 3, 1), abs(7, 5, 9), 4}});
        putSpecials(k, {pair(abs(5, 4, 8), abs(5, 7, 2), 1, 2), knot(abs(4, 7, 3)), symbol(VIEW + 6, VIEW + 6, 9),
                        segment(VIEW + 4, VIEW + 8, VIEW + 7, VIEW + 8)});
    }
    void copy(int c1, int r1, int c2, int r2, ClipAction action = ClipAction::Copy) {
        markRect(c1, r1, c2, r2);
        EXPECT_EQ(run(copyToClipboardCommand, static_cast<int>(action)), DialogResult::Done);
    }
    // Activates the clipboard on square `from`, moves the ghost to `to` and
    // presses there, releasing `dx` pixels to the right.
    void scriptPaste(gx::Point from, gx::Point to, int dx = 0) {
        click(from);
        host.move(to.x, to.y).move(to.x, to.y);
        host.move(to.x, to.y).press(1).move(to.x + dx, to.y).release(1).move(to.x + dx, to.y);
    }
    void switchTo(int k) {
        prog().activeBoard = k;
        showBoard();
    }
};

TEST_F(ClipboardCommands, APieceCopiedOnBlackboardOneIsPastedOnBlackboardTwo) {
    putPiece(0);
    showBoard();
    copy(2, 2, 9, 9);
    switchTo(1);
    scriptPaste(on(20, 0), on(12, 10));
    EXPECT_EQ(run(pasteClipboardCommand), DialogResult::Done);
    // The rectangle's first square (2, 2) lands on (12, 10): ten right, eight down.
    auto moved = [](GridPoint p) { return gp(p.col + 10, p.row + 8, p.position); };
    EXPECT_EQ(linesOf(board()), (std::vector<LineRecord>{LineRecord{moved(abs(3, 3, 1)), moved(abs(7, 5, 9)), 4}}));
    EXPECT_EQ(specialsOf(board()),
              (std::vector<SpecialRecord>{segment(VIEW + 14, VIEW + 16, VIEW + 17, VIEW + 16),
                                          symbol(VIEW + 16, VIEW + 14, 9), knot(moved(abs(4, 7, 3))),
                                          pair(moved(abs(5, 4, 8)), moved(abs(5, 7, 2)), 1, 2)}));
    EXPECT_EQ(gridPixels(), freshGrid()) << "the screen shows the board, deleted run as a gap";
    EXPECT_EQ(boardAt(0).lineCount(), 1) << "a copy leaves the first board as it was";
    EXPECT_EQ(extentRows(board()), 6);
}

TEST_F(ClipboardCommands, ACopyLeavesTheScreenAndTheBoardAsTheyWere) {
    putPiece(0);
    showBoard();
    const std::vector<std::uint8_t> before = pixels();
    const auto revision = board().revision;
    copy(2, 2, 9, 9);
    EXPECT_EQ(pixels(), before);
    EXPECT_EQ(board().revision, revision);
    EXPECT_EQ(prog().clipboard.count(), 5);
}

TEST_F(ClipboardCommands, ACutTakesThePieceOffTheBoardAndTheScreen) {
    putPiece(0);
    putLines(0, {LineRecord{abs(20, 20), abs(22, 22), 1}});
    showBoard();
    copy(2, 2, 9, 9, ClipAction::Cut);
    EXPECT_EQ(linesOf(board()), (std::vector<LineRecord>{LineRecord{abs(20, 20), abs(22, 22), 1}}));
    EXPECT_EQ(board().specialCount(), 0);
    EXPECT_EQ(prog().clipboard.count(), 5);
    EXPECT_EQ(gridPixels(), freshGrid());
    EXPECT_EQ((std::array<int, 2>{board().extentTop, board().extentLeft}), (std::array<int, 2>{VIEW + 20, VIEW + 20}));
}

TEST_F(ClipboardCommands, CopyingMoreThanTheClipboardHoldsSaysSoOnce) {
    for (int k = 0; k < 250; ++k) appendLine(board(), LineRecord{abs(k % 25, k / 25 * 2), abs(k % 25, k / 25 * 2 + 1), 0});
    markRect(0, 0, 29, 22);
    dismiss();
    EXPECT_EQ(run(copyToClipboardCommand, static_cast<int>(ClipAction::Copy)), DialogResult::Done);
    expectMessages({CLIP_LINES_LEFT_OUT});
    EXPECT_EQ(prog().clipboard.count(), CLIPBOARD_SIZE);

    // Pasted on blackboard 2 with the first square where it was: the 201 lines
    // found first from the end of the list, in that order.
    const std::vector<LineRecord> copied = linesOf(board());
    switchTo(1);
    scriptPaste(on(0, 0), on(0, 0));
    EXPECT_EQ(run(pasteClipboardCommand), DialogResult::Done);
    EXPECT_EQ(linesOf(board()), std::vector<LineRecord>(copied.rbegin(), copied.rbegin() + CLIPBOARD_SIZE));
}

TEST_F(ClipboardCommands, AnEmptyBoardOrACancelledRectangleLeavesTheClipboardAsItWas) {
    putPiece(0);
    copy(2, 2, 9, 9);
    switchTo(1);
    EXPECT_EQ(run(copyToClipboardCommand, static_cast<int>(ClipAction::Copy)), DialogResult::Cancelled);
    switchTo(0);
    host.move(300, 300).press(2).move(300, 300).release(2);
    EXPECT_EQ(run(copyToClipboardCommand, static_cast<int>(ClipAction::Cut)), DialogResult::Cancelled);
    EXPECT_EQ(prog().clipboard.count(), 5);
    EXPECT_EQ(board().lineCount(), 1);
}

TEST_F(ClipboardCommands, TheGhostFollowsThePointerAndLeavesNoTraceWhenCancelled) {
    putPiece(0);
    showBoard();
    copy(2, 2, 9, 9);
    const std::vector<std::uint8_t> before = gridPixels();
    struct Case {
        const char* how;
        std::function<void()> cancel;
    };
    const Case cases[] = {
        {"Escape", [&] { host.key(gx::KEY_ESCAPE); }},
        {"right button on the grid", [&] { const gx::Point p = on(15, 15); host.move(p.x, p.y).press(2).move(p.x, p.y).release(2).move(p.x, p.y); }},
        {"right button off the grid", [&] { host.move(30, 200).press(2).move(30, 200).release(2).move(30, 200); }},
    };
    for (const Case& c : cases) {
        click(on(12, 12));
        host.move(on(14, 13).x, on(14, 13).y).move(on(14, 13).x, on(14, 13).y);
        host.move(on(20, 5).x, on(20, 5).y).move(on(20, 5).x, on(20, 5).y);
        c.cancel();
        const auto revision = board().revision;
        EXPECT_EQ(run(pasteClipboardCommand), DialogResult::Cancelled) << c.how;
        EXPECT_EQ(board().revision, revision) << c.how;
        EXPECT_EQ(gridPixels(), before) << c.how;
    }
}

TEST_F(ClipboardCommands, WhileFollowingTheGhostIsDrawnAtThePointersSquare) {
    putLines(0, {LineRecord{abs(3, 3), abs(7, 3), 0}});
    showBoard();
    copy(2, 2, 9, 9);
    // The ghost of the piece at square (12, 12) is the line one square right and
    // down of it, in the highlight colour.
    // Each pass of the ghost reads the pointer, the buttons and a key: the
    // Escape comes a pass after the move, so the ghost has moved when it is read.
    click(on(5, 20));
    const gx::Point p = on(12, 12);
    host.move(p.x, p.y).move(p.x, p.y).move(p.x, p.y).move(p.x, p.y);
    host.key(gx::KEY_ESCAPE);
    host.clearKeyFrames();
    run(pasteClipboardCommand);
    ASSERT_EQ(host.keyFrames().size(), 1u);
    const auto& frame = host.keyFrames()[0];
    const gx::Point mid = on(15, 13);
    const int w = prog().kit.width();
    EXPECT_EQ(frame[static_cast<std::size_t>(mid.y * w + mid.x)], layout().highlightColour);
    const gx::Point firstPlace = on(6, 21);
    EXPECT_EQ(frame[static_cast<std::size_t>(firstPlace.y * w + firstPlace.x)], 0) << "the ghost moved on";
}

struct ReleaseCase {
    const char* name;
    int dx;
    bool placed;
};

void PrintTo(const ReleaseCase& c, std::ostream* os) { *os << c.name; }

class ReleaseRule : public ClipboardCommands, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseRule, ReleasingFivePixelsAwayIsTooFar) {
    const ReleaseCase& c = GetParam();
    putLines(0, {LineRecord{abs(3, 3), abs(7, 3), 0}});
    showBoard();
    copy(2, 2, 9, 9);
    scriptPaste(on(20, 20), on(12, 12, 4), c.dx);
    if (!c.placed) dismiss();
    const std::vector<std::uint8_t> before = gridPixels();
    EXPECT_EQ(run(pasteClipboardCommand), c.placed ? DialogResult::Done : DialogResult::Cancelled);
    EXPECT_EQ(board().lineCount(), c.placed ? 2 : 1);
    expectMessages(c.placed ? std::vector<std::string>{} : std::vector<std::string>{PASTE_MOVED_TOO_FAR});
    EXPECT_EQ(gridPixels(), c.placed ? freshGrid() : before);
}

INSTANTIATE_TEST_SUITE_P(Clipboard, ReleaseRule,
                         ::testing::Values(ReleaseCase{"Four", 4, true}, ReleaseCase{"Five", 5, false},
                                           ReleaseCase{"Still", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClipboardCommands, AnActivationClickOffTheGridEndsThePaste) {
    putLines(0, {LineRecord{abs(3, 3), abs(7, 3), 0}});
    copy(2, 2, 9, 9);
    click(gx::Point{30, 100});
    EXPECT_EQ(run(pasteClipboardCommand), DialogResult::Cancelled);
    EXPECT_EQ(board().lineCount(), 1);
}

TEST_F(ClipboardCommands, PastingBeforeAnythingWasCopiedPlacesNothing) {
    putLines(0, {LineRecord{abs(3, 3), abs(7, 3), 0}});
    showBoard();
    const auto revision = board().revision;
    scriptPaste(on(5, 5), on(12, 12));
    EXPECT_EQ(run(pasteClipboardCommand), DialogResult::Done);
    EXPECT_EQ(board().revision, revision);
    EXPECT_EQ(gridPixels(), freshGrid());
}

TEST_F(ClipboardCommands, ABoardWithoutRoomForThePieceSaysWhich) {
    putPiece(0);
    copy(2, 2, 9, 9);
    switchTo(1);
    struct Case {
        int lineLimit, specialLimit;
        const char* message;
    };
    // The piece holds one line and four other entries.
    for (const Case& c : {Case{0, 100, PASTE_NO_ROOM_LINES}, Case{100, 3, PASTE_NO_ROOM_SPECIALS}}) {
        boardAt(1).lineLimit = static_cast<std::int16_t>(c.lineLimit);
        boardAt(1).specialLimit = static_cast<std::int16_t>(c.specialLimit);
        allocateBoard(boardAt(1));
        appendLine(boardAt(1), LineRecord{gp(1, 1), gp(2, 2), 0});
        host.messageFrames.clear();
        dismiss();
        EXPECT_EQ(run(pasteClipboardCommand), DialogResult::Cancelled);
        expectMessages({c.message});
    }
}

// The room test counts the piece, but a line of the piece that falls inside a
// longer line of another style splits it in two, and the second piece needs a
// slot of its own.  With none left the pasted line is not stored, and the paste
// says so once it is over.
TEST_F(ClipboardCommands, APastedLineTheFullBoardCannotStoreIsReportedOnce) {
    putLines(0, {LineRecord{abs(3, 3), abs(5, 3), 4}, LineRecord{abs(3, 4), abs(5, 4), 4}});
    showBoard();
    copy(2, 2, 6, 6);
    ASSERT_EQ(prog().clipboard.count(), 2);
    boardAt(1).lineLimit = 3;
    allocateBoard(boardAt(1));
    appendLine(boardAt(1), LineRecord{abs(1, 3), abs(9, 3), 1});
    appendLine(boardAt(1), LineRecord{abs(1, 4), abs(9, 4), 1});
    switchTo(1);
    ASSERT_EQ(checkPasteRoom(board(), prog().clipboard), PasteRoom::Fits);
    scriptPaste(on(20, 20), on(2, 2));
    host.messageFrames.clear();
    dismiss();
    EXPECT_EQ(run(pasteClipboardCommand), DialogResult::Done);
    expectMessages({PASTE_LINES_NOT_STORED});
    // One pasted line split its old line; the other found no room and left its
    // old line whole.
    EXPECT_EQ(board().lineCount(), 4);
    EXPECT_EQ(gridPixels(), freshGrid());
}

TEST_F(ClipboardCommands, APasteOverElementsOnTheBoardReplacesThemAndTheScreenFollows) {
    putPiece(0);
    copy(2, 2, 9, 9);
    // Board 2 holds, where the piece will land, a line of another style on the
    // piece's line, another symbol on its symbol's crossing and a run that meets
    // its run.
    putLines(1, {LineRecord{abs(3, 3, 1), abs(7, 5, 9), 20}});
    putSpecials(1, {symbol(VIEW + 6, VIEW + 6, 2), segment(VIEW + 7, VIEW + 8, VIEW + 9, VIEW + 8)});
    switchTo(1);
    scriptPaste(on(20, 20), on(2, 2));
    EXPECT_EQ(run(pasteClipboardCommand), DialogResult::Done);
    EXPECT_EQ(linesOf(board()), (std::vector<LineRecord>{LineRecord{abs(3, 3, 1), abs(7, 5, 9), 4}}));
    EXPECT_EQ(specialsOf(board()),
              (std::vector<SpecialRecord>{symbol(VIEW + 6, VIEW + 6, 9), segment(VIEW + 4, VIEW + 8, VIEW + 9, VIEW + 8),
                                          knot(abs(4, 7, 3)), pair(abs(5, 4, 8), abs(5, 7, 2), 1, 2)}));
    EXPECT_EQ(gridPixels(), freshGrid());
}

TEST_F(ClipboardCommands, APieceReachingPastTheBoardsCornerKeepsOnlyWhatLiesOnTheBoard) {
    putPiece(0);
    copy(2, 2, 9, 9);
    switchTo(1);
    const int top = BOARD_ROWS - layout().visibleRows, left = BOARD_COLS - layout().visibleCols;
    setView(prog(), top, left);
    showBoard();
    // The piece's first square on (395, 395): only the symbol (offset (4, 4))
    // still lies on the board; the line, the pair, the knot and the deleted run
    // would reach past column or row 399 and are left out.
    scriptPaste(on(0, 0), on(395 - left, 395 - top));
    host.messageFrames.clear();
    dismiss();
    EXPECT_EQ(run(pasteClipboardCommand), DialogResult::Done);
    expectMessages({"Elements that lay off the blackboard were dropped: 4"});
    EXPECT_EQ(board().lineCount(), 0);
    EXPECT_EQ(specialsOf(board()), (std::vector<SpecialRecord>{symbol(399, 399, 9)}));
    EXPECT_EQ(gridPixels(), freshGrid());
    EXPECT_LE(board().extentRight, BOARD_COLS - 1);
    EXPECT_LE(board().extentBottom, BOARD_ROWS - 1);

    // What the program writes it reads back as it was.
    const std::vector<std::uint8_t> bytes = writeGraphFile(board());
    GraphData data;
    ASSERT_EQ(readGraphFile(bytes, data), GraphStatus::Ok);
    Blackboard again = emptyBoard();
    const MergeOutcome merged =
        mergeGraph(again, data, board().extentLeft, board().extentTop, MergePreference::None, layout().sqW, layout().sqH);
    EXPECT_EQ(merged.offBoard, 0);
    EXPECT_EQ(linesOf(again), linesOf(board()));
    EXPECT_EQ(specialsOf(again), specialsOf(board()));

    // On the very last square nothing of the piece fits.
    clearGraph(board());
    showBoard();
    scriptPaste(on(0, 0), on(BOARD_COLS - 1 - left, BOARD_ROWS - 1 - top));
    dismiss();
    EXPECT_EQ(run(pasteClipboardCommand), DialogResult::Done);
    EXPECT_EQ(board().lineCount(), 0);
    EXPECT_EQ(board().specialCount(), 0);
    EXPECT_EQ(gridPixels(), freshGrid());
}

TEST_F(ClipboardCommands, APieceWhollyOnTheBoardShowsNoOffBoardMessage) {
    putPiece(0);
    copy(2, 2, 9, 9);
    switchTo(1);
    setView(prog(), BOARD_ROWS - layout().visibleRows, BOARD_COLS - layout().visibleCols);
    showBoard();
    // First square on (393, 393): the run's crossings reach row 399 and the line
    // column 398, all on the board.
    scriptPaste(on(0, 0), on(layout().visibleCols - 7, layout().visibleRows - 7));
    EXPECT_EQ(run(pasteClipboardCommand), DialogResult::Done);
    expectMessages({});
    EXPECT_EQ(board().lineCount(), 1);
    EXPECT_EQ(board().specialCount(), 4);
}

}  // namespace
}  // namespace zib
