// The clipboard's rules: what a copy or cut takes and in which order, the room
// test of a paste, and placing the piece through the drawing rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "area_records.h"
#include "areas/clipboard.h"

namespace zib {
namespace {

using namespace areastest;

// Large enough to hold every element of the tests that use it, whose columns and rows stay at 50
// or below. The first corner is square (0, 0), so the offsets stored in the clipboard equal the
// board coordinates. Position 1 is the top-left ninth of a square and 9 the bottom-right one, so
// both corner squares count in full.
const Corners WHOLE{gp(0, 0, 1), gp(60, 60, 9)};

// n short vertical lines, 50 to a band of rows, none meeting another.
Blackboard boardOfLines(int n) {
    Blackboard b = emptyBoard();
    for (int k = 0; k < n; ++k) appendLine(b, line(gp(1 + k % 50, 1 + k / 50 * 2), gp(1 + k % 50, 2 + k / 50 * 2), k % 27));
    return b;
}

TEST(ClipboardCopy, TwoHundredAndFiftyLinesKeepTheFirst201FromTheEndAndSayItOnce) {
    const ScreenLayout l = vgaLayout();
    Blackboard board = boardOfLines(250);
    Clipboard clip;
    const CopyOutcome out = copyToClipboard(board, clip, WHOLE, ClipAction::Copy, l);
    EXPECT_EQ(out.messages, std::vector<std::string>{CLIP_LINES_LEFT_OUT});
    // Stops the test here on a wrong count, since the loop below reads every entry up to the full
    // size.
    ASSERT_EQ(clip.count(), CLIPBOARD_SIZE);
    // Entry 0 is the last line, entry 200 line 49.
    for (int e = 0; e < CLIPBOARD_SIZE; ++e) {
        const LineRecord& want = board.lines[static_cast<std::size_t>(249 - e)];
        // Placing the entry at (0, 0) undoes the offset, because the copied rectangle also starts
        // at (0, 0), so the result must equal the board's own record.
        EXPECT_EQ(clipLineAt(clip.entry(e), 0, 0), want) << "entry " << e;
    }
    EXPECT_EQ(board.lineCount(), 250) << "a copy leaves the board as it was";
}

TEST(ClipboardCopy, CutRemovesExactlyWhatWasCopied) {
    const ScreenLayout l = vgaLayout();
    Blackboard board = boardOfLines(250);
    const std::vector<LineRecord> before = linesOf(board);
    const auto revision = board.revision;
    // Cleared by hand after the board is built, so that only the cut can set it again before the
    // check below.
    board.changed = false;
    Clipboard clip;
    const CopyOutcome out = copyToClipboard(board, clip, WHOLE, ClipAction::Cut, l);
    EXPECT_EQ(out.removed, CLIPBOARD_SIZE);
    EXPECT_EQ(linesOf(board), std::vector<LineRecord>(before.begin(), before.begin() + 49));
    EXPECT_TRUE(board.changed);
    EXPECT_GT(board.revision, revision);
}

TEST(ClipboardCopy, CopyLeavesTheBoardUnchanged) {
    const ScreenLayout l = vgaLayout();
    Blackboard board = boardWith({line(gp(2, 2), gp(4, 4))}, {symbol(3, 3), segment(2, 5, 6, 5)});
    board.changed = false;
    const auto revision = board.revision;
    Clipboard clip;
    copyToClipboard(board, clip, WHOLE, ClipAction::Copy, l);
    // Shows that the copy did find the line, the symbol and the run; without this the unchanged
    // flag and revision would also pass for a copy that took nothing.
    EXPECT_EQ(clip.count(), 3);
    EXPECT_FALSE(board.changed);
    EXPECT_EQ(board.revision, revision);
}

// Checks the stored form of each entry kind. The rectangle starts at (10, 20), so every column is
// stored less 10 and every row less 20, while the position inside the square is kept. Lines come
// first, followed by the specials in reverse list order.
TEST(ClipboardCopy, EntriesHoldOffsetsFromTheFirstCornerAndPositionsAsTheyWere) {
    const ScreenLayout l = vgaLayout();
    const Corners rect{gp(10, 20, 1), gp(30, 40, 9)};
    Blackboard board = boardWith({line(gp(12, 22, 3), gp(15, 27, 7), 11)},
                                 {pair(gp(14, 25, 8), gp(14, 28, 2), 2, 6), symbol(11, 21, 19), segment(12, 30, 18, 30)});
    Clipboard clip;
    copyToClipboard(board, clip, rect, ClipAction::Copy, l);
    ASSERT_EQ(clip.count(), 4);
    // Specials from the last to the first: the run, the symbol, the pair.
    const ClipEntry& ln = clip.entry(0);
    EXPECT_EQ(ln.entryKind, CLIP_LINE);
    // The line from (12, 22) to (15, 27) becomes (2, 2) to (5, 7). Comparing one array instead of
    // single fields prints all the values together on a failure.
    EXPECT_EQ((std::array<int, 7>{ln.firstCol, ln.firstRow, ln.firstPosition, ln.secondCol, ln.secondRow,
                                  ln.secondPosition, ln.style}),
              (std::array<int, 7>{2, 2, 3, 5, 7, 7, 11}));
    const ClipEntry& run = clip.entry(1);
    EXPECT_EQ(run.entryKind, CLIP_SEGMENT);
    EXPECT_EQ((std::array<int, 6>{run.firstCol, run.firstRow, run.firstPosition, run.secondCol, run.secondRow,
                                  run.secondPosition}),
              (std::array<int, 6>{2, 10, 9, 8, 10, 9}));
    const ClipEntry& sym = clip.entry(2);
    EXPECT_EQ(sym.entryKind, CLIP_SYMBOL);
    // The symbol on crossing (11, 21) is stored one right and one down of the corner, with
    // position 5 and its symbol number in the style field.
    EXPECT_EQ((std::array<int, 4>{sym.firstCol, sym.firstRow, sym.firstPosition, sym.style}),
              (std::array<int, 4>{1, 1, 5, 19}));
    const ClipEntry& pr = clip.entry(3);
    EXPECT_EQ(pr.entryKind, CLIP_SPECIAL);
    // A pair also keeps its kind and pair index, as these cannot be worked out from the two
    // points: rows 25 and 28 become 5 and 8, the column 14 becomes 4.
    EXPECT_EQ((std::array<int, 9>{pr.specialKind, pr.pairIndex, pr.firstCol, pr.firstRow, pr.firstPosition,
                                  pr.secondCol, pr.secondRow, pr.secondPosition, pr.style}),
              (std::array<int, 9>{KIND_STITCH_PAIR, 2, 4, 5, 8, 4, 8, 2, 6}));
}

// The 205 lines use up all 201 entries before a special is looked at, so each special is left out.
// Two of each kind are on the board to show that the second one adds no further message.
TEST(ClipboardCopy, AFullClipboardNamesEachKindItLeftOutOnceInTheOrderMet) {
    const ScreenLayout l = vgaLayout();
    Blackboard board = boardOfLines(205);
    // Specials are scanned from the last: run, symbol, knot, then another of each.
    for (const SpecialRecord& s : {knot(gp(5, 40)), symbol(6, 40), segment(2, 44, 5, 44), knot(gp(8, 40)),
                                   symbol(9, 40), segment(2, 46, 5, 46)})
        appendSpecial(board, s);
    Clipboard clip;
    const CopyOutcome out = copyToClipboard(board, clip, WHOLE, ClipAction::Cut, l);
    EXPECT_EQ(out.messages, (std::vector<std::string>{CLIP_LINES_LEFT_OUT, CLIP_SEGMENTS_LEFT_OUT,
                                                      CLIP_SYMBOLS_LEFT_OUT, CLIP_SPECIALS_LEFT_OUT}));
    // 205 lines less the 201 copied leaves 4, and all six specials stay because none of them
    // reached the clipboard.
    EXPECT_EQ(board.lineCount(), 4) << "a cut removes only what it copied";
    EXPECT_EQ(board.specialCount(), 6);
}

TEST(ClipboardCopy, ANewCopyEmptiesTheClipboardFirst) {
    const ScreenLayout l = vgaLayout();
    Blackboard board = boardWith({line(gp(2, 2), gp(4, 4)), line(gp(40, 40), gp(42, 44))}, {});
    Clipboard clip;
    copyToClipboard(board, clip, WHOLE, ClipAction::Copy, l);
    EXPECT_EQ(clip.count(), 2);
    copyToClipboard(board, clip, Corners{gp(1, 1, 1), gp(5, 5, 9)}, ClipAction::Copy, l);
    EXPECT_EQ(clip.count(), 1);
    // No element lies in this rectangle, and the entry from the copy before must still be gone: at
    // this level a copy that finds nothing leaves an empty clipboard.
    copyToClipboard(board, clip, Corners{gp(100, 100, 1), gp(105, 105, 9)}, ClipAction::Copy, l);
    EXPECT_EQ(clip.count(), 0);
}

// --- Room for a paste ---------------------------------------------------------------

struct RoomCase {
    const char* name;
    int lineLimit, lines;        // board capacity and lines held
    int specialLimit, specials;
    // Clipboard entries that are lines, and entries of other kinds; the two are tested against
    // separate limits.
    int pieceLines, pieceOthers;
    PasteRoom expect;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure instead of the raw bytes of the struct.
void PrintTo(const RoomCase& c, std::ostream* os) { *os << c.name; }

class PasteRoomCases : public ::testing::TestWithParam<RoomCase> {};

TEST_P(PasteRoomCases, CountsFromTheLastIndexInUse) {
    const RoomCase& c = GetParam();
    Blackboard board = emptyBoard(c.lineLimit, c.specialLimit);
    for (int k = 0; k < c.lines; ++k) appendLine(board, line(gp(k, 0), gp(k, 1)));
    for (int k = 0; k < c.specials; ++k) appendSpecial(board, symbol(k + 1, 5));
    Clipboard clip;
    for (int k = 0; k < c.pieceLines + c.pieceOthers; ++k) {
        // The piece is built by hand with only its kinds and last index, as the room test is meant
        // to depend on counts, not on where elements lie. With an empty piece the loop never runs
        // and the clipboard keeps its initial state.
        clip.entries[static_cast<std::size_t>(k)].entryKind = k < c.pieceLines ? CLIP_LINE : CLIP_SYMBOL;
        clip.lastEntry = k;
    }
    // For limits of 9, 7 + 3 lines fill the 10 places and 8 + 3 are one too many; 6 + 3 specials
    // fill the 9 places and 7 + 3 do not fit. When both kinds overflow, the answer names the
    // lines.
    EXPECT_EQ(checkPasteRoom(board, clip), c.expect);
}

// A board with lineLimit 9 holds 10 lines, with specialLimit 9 holds 9 records.
INSTANTIATE_TEST_SUITE_P(Clipboard, PasteRoomCases,
                         ::testing::Values(RoomCase{"FillsTheLinesExactly", 9, 7, 9, 0, 3, 0, PasteRoom::Fits},
                                           RoomCase{"OneLineTooMany", 9, 8, 9, 0, 3, 0, PasteRoom::TooManyLines},
                                           RoomCase{"FillsTheSpecialsExactly", 9, 0, 9, 6, 0, 3, PasteRoom::Fits},
                                           RoomCase{"OneSpecialTooMany", 9, 0, 9, 7, 0, 3,
                                                    PasteRoom::TooManySpecials},
                                           RoomCase{"LinesAreTestedFirst", 9, 10, 9, 9, 1, 1,
                                                    PasteRoom::TooManyLines},
                                           RoomCase{"EmptyPieceOnAFullBoard", 9, 10, 9, 9, 0, 0, PasteRoom::Fits}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Placing --------------------------------------------------------------------------

// Copies the given rectangle of `from` and places it at (col, row) on `to`.
PlaceOutcome copyAndPlace(Blackboard& from, const Corners& rect, Blackboard& to, int col, int row) {
    const ScreenLayout l = vgaLayout();
    Clipboard clip;
    // Copy rather than Cut, so the source board stays as the caller built it.
    copyToClipboard(from, clip, rect, ClipAction::Copy, l);
    return placeClipboard(to, clip, col, row, l);
}

TEST(ClipboardPlace, APieceLandsWithItsFirstCornerOnTheSquareOnTheOtherBoard) {
    Blackboard one = boardWith({line(gp(12, 22, 3), gp(15, 27, 7), 11)},
                               {pair(gp(14, 25, 8), gp(14, 28, 2), 2, 6), symbol(11, 21, 19), segment(12, 30, 18, 30),
                                knot(gp(13, 23, 1))});
    Blackboard two = emptyBoard();
    const PlaceOutcome out = copyAndPlace(one, Corners{gp(10, 20, 1), gp(30, 40, 9)}, two, 100, 200);
    // The flag stays 0 when the piece meets nothing on the target and is only added to it.
    EXPECT_EQ(out.changedFlag, 0);
    // The offset (2, 2) of the line's first point is added to the square (100, 200), which gives
    // (102, 202); positions and style are carried over.
    EXPECT_EQ(linesOf(two), (std::vector<LineRecord>{line(gp(102, 202, 3), gp(105, 207, 7), 11)}));
    // Specials were copied from the last to the first, and are placed in that order.
    EXPECT_EQ(specialsOf(two),
              (std::vector<SpecialRecord>{knot(gp(103, 203, 1)), segment(102, 210, 108, 210), symbol(101, 201, 19),
                                          pair(gp(104, 205, 8), gp(104, 208, 2), 2, 6)}));
    EXPECT_EQ((std::array<int, 4>{two.extentTop, two.extentLeft, two.extentBottom, two.extentRight}),
              (std::array<int, 4>{200, 100, 210, 107}));
}

TEST(ClipboardPlace, EmptyClipboardPlacesNothing) {
    Blackboard board = boardWith({line(gp(2, 2), gp(4, 4))}, {});
    const auto revision = board.revision;
    const PlaceOutcome out = placeClipboard(board, Clipboard{}, 5, 5, vgaLayout());
    EXPECT_EQ(out.changedFlag, 0);
    EXPECT_EQ(board.lineCount(), 1);
    // An empty paste must not count as an edit, so the revision may not move.
    EXPECT_EQ(board.revision, revision);
}

struct PlaceCase {
    const char* name;
    std::vector<LineRecord> pieceLines;
    std::vector<SpecialRecord> pieceSpecials;
    std::vector<LineRecord> boardLines;
    std::vector<SpecialRecord> boardSpecials;
    // Expected to be -1 when the piece replaces or merges with something already on the board, and
    // 0 when its elements are merely appended.
    int changedFlag;
    std::vector<LineRecord> expectLines;
    std::vector<SpecialRecord> expectSpecials;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

// Covers the rules for a new element that meets an old one. An overlapping line of another style
// removes the old line, while one of the same style joins it: 2 to 5 and 4 to 8 become 2 to 8. A
// stitch with equal points or a symbol on the same crossing is overwritten at its old index. Runs
// that share a crossing merge, 3 to 6 and 6 to 9 becoming 3 to 9.
std::vector<PlaceCase> placeCases() {
    // The piece is copied from the rectangle (0,0)-(20,20) of a board of its own
    // and placed at square (0, 0) of the board under test, so positions match.
    return {
        {"NewLineOfAnotherStyleRemovesTheOldOne", {line(gp(2, 2), gp(8, 2), 4)}, {}, {line(gp(3, 2), gp(5, 2), 9)},
         {}, -1, {line(gp(2, 2), gp(8, 2), 4)}, {}},
        {"SameStyleMerges", {line(gp(2, 2), gp(5, 2), 4)}, {}, {line(gp(4, 2), gp(8, 2), 4)}, {}, -1,
         {line(gp(2, 2), gp(8, 2), 4)}, {}},
        {"ApartLinesBothStay", {line(gp(2, 2), gp(5, 2), 4)}, {}, {line(gp(2, 4), gp(5, 4), 4)}, {}, 0,
         {line(gp(2, 4), gp(5, 4), 4), line(gp(2, 2), gp(5, 2), 4)}, {}},
        {"EqualStitchIsOverwrittenInPlaceWithTheNewStyle", {}, {stitch(gp(3, 3), gp(6, 6), 20)}, {},
         {symbol(1, 1), stitch(gp(3, 3), gp(6, 6), 2)}, -1, {}, {symbol(1, 1), stitch(gp(3, 3), gp(6, 6), 20)}},
        {"StitchWithOtherPointsIsAppended", {}, {stitch(gp(3, 3), gp(6, 7), 20)}, {}, {stitch(gp(3, 3), gp(6, 6), 2)},
         0, {}, {stitch(gp(3, 3), gp(6, 6), 2), stitch(gp(3, 3), gp(6, 7), 20)}},
        {"SymbolOnTheSameCrossingIsOverwritten", {}, {symbol(4, 4, 7)}, {}, {symbol(4, 4, 1), symbol(5, 5, 1)}, -1,
         {}, {symbol(4, 4, 7), symbol(5, 5, 1)}},
        {"RunMeetingADeletedRunMerges", {}, {segment(3, 6, 6, 6)}, {}, {segment(6, 6, 9, 6)}, -1, {},
         {segment(3, 6, 9, 6)}},
        {"RunOnAnotherLineIsAppended", {}, {segment(3, 6, 6, 6)}, {}, {segment(3, 7, 6, 7)}, 0, {},
         {segment(3, 7, 6, 7), segment(3, 6, 6, 6)}},
    };
}

class PlaceCases : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceCases, NewElementsWin) {
    const PlaceCase& c = GetParam();
    Blackboard source = boardWith(c.pieceLines, c.pieceSpecials);
    Blackboard target = boardWith(c.boardLines, c.boardSpecials);
    const PlaceOutcome out = copyAndPlace(source, Corners{gp(0, 0, 1), gp(20, 20, 9)}, target, 0, 0);
    EXPECT_EQ(out.changedFlag, c.changedFlag);
    // Vector equality also compares order, so this tells an element overwritten in its slot from
    // one removed and appended at the end.
    EXPECT_EQ(linesOf(target), c.expectLines);
    EXPECT_EQ(specialsOf(target), c.expectSpecials);
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Clipboard, PlaceCases, ::testing::ValuesIn(placeCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Once the symbol is overwritten in place, the board no longer holds the old one. The outcome
// therefore has to carry the earlier record, number 1 and not 7, for a caller that must remove its
// drawing.
TEST(ClipboardPlace, AReplacedSymbolIsHandedBackAsItWasSoTheScreenCanLoseIt) {
    Blackboard source = boardWith({}, {symbol(4, 4, 7)});
    Blackboard target = boardWith({}, {symbol(4, 4, 1)});
    const PlaceOutcome out = copyAndPlace(source, Corners{gp(0, 0, 1), gp(20, 20, 9)}, target, 0, 0);
    EXPECT_EQ(out.replacedSymbols, std::vector<SpecialRecord>{symbol(4, 4, 1)});
}

TEST(ClipboardPlace, WhatAPieceNearTheEdgeWouldPutPastItIsLeftOutAndCounted) {
    // What would lie beyond the last column or row could never be shown or
    // edited, and a graph file read back would drop it: it is not stored.
    Blackboard source = boardWith({line(gp(1, 1), gp(9, 1)), line(gp(1, 2), gp(3, 2))}, {symbol(9, 9), symbol(2, 2)});
    Blackboard target = emptyBoard();
    const PlaceOutcome placed = copyAndPlace(source, Corners{gp(0, 0, 1), gp(20, 20, 9)}, target, 395, 395);
    // From square (395, 395) the short line lands on columns 396 to 398 and stays. The long one
    // would end in column 404 and is dropped whole, not shortened.
    EXPECT_EQ(linesOf(target), (std::vector<LineRecord>{line(gp(396, 397), gp(398, 397))}));
    EXPECT_EQ(specialsOf(target), (std::vector<SpecialRecord>{symbol(397, 397)}));
    EXPECT_EQ(placed.offBoard, 2);
    // Set by the line that was kept; entries left out must not stretch the extent.
    EXPECT_EQ(target.extentRight, 398);
}

// One element copied from a board, placed with the rectangle's first corner on
// square (col, row), and whether it lands on the board.
struct EdgeCase {
    const char* what;
    std::vector<LineRecord> lines;
    std::vector<SpecialRecord> specials;
    int col, row;
    // False means the entry must be counted as off the board and nothing stored.
    bool kept;
};

// These descriptions contain spaces and cannot serve as test names, so the suite keeps numbered
// names and this operator puts the description into the failure output.
std::ostream& operator<<(std::ostream& os, const EdgeCase& c) { return os << c.what; }

class ClipboardAtTheEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(ClipboardAtTheEdge, AnEntryIsPlacedOnlyWhereTheBoardHoldsIt) {
    // The rectangle's first corner is square (0, 0), so each entry's offsets are
    // its own columns and rows.  Squares of lines and stitches and the crossing of
    // a symbol run to 399, the crossings of a deleted run to 400 (the board's
    // right and bottom border lines are grid lines too).
    const EdgeCase& c = GetParam();
    Blackboard source = boardWith(c.lines, c.specials);
    // A line is on the board beforehand, far from every placement, since each case uses a column
    // or row of 100 or more. A dropped entry must leave this line alone, and the count below takes
    // it off again.
    Blackboard target = boardWith({line(gp(1, 1), gp(2, 1))}, {});
    const PlaceOutcome out = copyAndPlace(source, Corners{gp(0, 0, 1), gp(20, 20, 9)}, target, c.col, c.row);
    EXPECT_EQ(out.offBoard, c.kept ? 0 : 1);
    EXPECT_EQ(target.lineCount() - 1 + target.specialCount(), c.kept ? 1 : 0);
    // This also holds for a run on the border: its crossings may be 400, but the extent is in
    // squares and must stop at 399.
    EXPECT_TRUE(target.extentRight < BOARD_COLS && target.extentBottom < BOARD_ROWS);
    // The last index is itself in use, so the loop includes it.
    for (int i = 0; i <= target.lastLine; ++i) EXPECT_TRUE(liesOnBoard(target.lines[static_cast<std::size_t>(i)]));
    for (int i = 0; i <= target.lastSpecial; ++i) EXPECT_TRUE(liesOnBoard(target.specials[static_cast<std::size_t>(i)]));
}

// The cases sit on both sides of each limit. An offset of 9 placed at 390 gives 399, the last
// column or row for lines, symbols, knots and pairs, and at 391 gives 400, which is dropped. Runs
// go one further: 9 + 391 = 400 is the border line and is kept, 9 + 392 = 401 is not.
INSTANTIATE_TEST_SUITE_P(
    Clipboard, ClipboardAtTheEdge,
    ::testing::Values(EdgeCase{"line ending in the last column", {line(gp(1, 1), gp(9, 1))}, {}, 390, 100, true},
                      EdgeCase{"line ending one column past", {line(gp(1, 1), gp(9, 1))}, {}, 391, 100, false},
                      EdgeCase{"line ending one row past", {line(gp(1, 1), gp(1, 9))}, {}, 100, 391, false},
                      EdgeCase{"symbol on the last inner crossing", {}, {symbol(9, 9)}, 390, 390, true},
                      EdgeCase{"symbol on the border crossing", {}, {symbol(9, 9)}, 391, 390, false},
                      EdgeCase{"knot in the last row", {}, {knot(gp(2, 9))}, 100, 390, true},
                      EdgeCase{"knot one row past", {}, {knot(gp(2, 9))}, 100, 391, false},
                      EdgeCase{"pair ending in the last row", {}, {pair(gp(3, 3, 8), gp(3, 9, 2), 1)}, 100, 390, true},
                      EdgeCase{"pair ending one row past", {}, {pair(gp(3, 3, 8), gp(3, 9, 2), 1)}, 100, 391, false},
                      EdgeCase{"run on the board's bottom border line", {}, {segment(2, 9, 5, 9)}, 100, 391, true},
                      EdgeCase{"run one grid line past the border", {}, {segment(2, 9, 5, 9)}, 100, 392, false},
                      EdgeCase{"run along the right border line", {}, {segment(9, 2, 9, 5)}, 391, 100, true},
                      EdgeCase{"run past the right border line", {}, {segment(9, 2, 9, 5)}, 392, 100, false}));

}  // namespace
}  // namespace zib
