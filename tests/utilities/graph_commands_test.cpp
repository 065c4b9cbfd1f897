// The mirror, rotate, transfer and erase commands on an in-memory screen with
// scripted input: what they store through the model, the messages they show
// (compared cell for cell with the message drawn by itself), and the redraws.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editing/board_records.h"
#include "files/command_fixture.h"
#include "files/graph_format.h"
#include "model/grid_coords.h"
#include "screen/dialogs.h"
#include "support/frame_host.h"
#include "screen/view.h"
#include "utilities/graph_commands.h"
#include "utilities/graph_transfer.h"
#include "utilities/rotate.h"

namespace {

using namespace zib;
using editingtest::linesOf;
using editingtest::specialsOf;

zibtest::ProgramSetup setupFor(DisplayKind kind) {
    zibtest::ProgramSetup s = zibtest::commandSetup();
    s.display = kind;
    s.cellHeight = kind == DisplayKind::EGA ? 10 : (kind == DisplayKind::MCGA ? 8 : 14);
    return s;
}

GridPoint pt(int col, int row, int position = 5) {
    return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), static_cast<std::uint8_t>(position)};
}
LineRecord line(GridPoint a, GridPoint b, int style = 0) { return LineRecord{a, b, static_cast<std::uint8_t>(style)}; }

class GraphCommands : public zibtest::ProgramFixture<zibtest::FrameHost> {
protected:
    explicit GraphCommands(DisplayKind kind = DisplayKind::VGA) : ProgramFixture("zib_graph_cmds", setupFor(kind)) {}

    template <typename F>
    void run(F&& command) {
        host.idleReadsAllowed = 2000;
        command();
        EXPECT_TRUE(host.scriptDone()) << host.pending() << " script events left";
    }
    DialogResult perform(CommandFn command, int arg = 0) {
        DialogResult r = DialogResult::Cancelled;
        run([&] { r = zibtest::runDirect(prog(), command, arg); });
        return r;
    }
    // The pixels of the text cells a message of `text` takes on the screen.
    std::vector<std::uint8_t> messageCells(const std::vector<std::uint8_t>& frame, const std::string& text) const {
        const ScreenLayout& l = layout();
        const int row = l.visibleRows - 4;
        const int col = std::max(1, (l.textCols - static_cast<int>(text.size())) / 2);
        std::vector<std::uint8_t> out;
        for (int y = (row - 1) * l.ch; y < row * l.ch; ++y)
            for (int x = (col - 1) * l.cw; x < (col - 1 + static_cast<int>(text.size())) * l.cw; ++x)
                out.push_back(frame[static_cast<std::size_t>(y) * static_cast<std::size_t>(l.screenWidth) +
                                    static_cast<std::size_t>(x)]);
        return out;
    }
    // The one message the command showed was `text`.
    void expectOneMessage(const std::string& text) {
        ASSERT_EQ(host.messageFrames.size(), 1u) << text;
        const std::vector<std::uint8_t> shown = host.messageFrames[0];
        host.messageFrames.clear();
        host.key(' ');
        run([&] { showMessage(prog(), text); });
        ASSERT_EQ(host.messageFrames.size(), 1u);
        EXPECT_EQ(messageCells(shown, text), messageCells(host.messageFrames[0], text)) << text;
        host.messageFrames.clear();
    }
    Blackboard& other() { return program->boards[static_cast<std::size_t>(1 - program->activeBoard)]; }
    void fill(const std::vector<LineRecord>& lines, const std::vector<SpecialRecord>& specials = {}) {
        for (const LineRecord& l : lines) appendLine(board(), l);
        for (const SpecialRecord& s : specials) appendSpecial(board(), s);
        recomputeExtent(board(), layout().sqW, layout().sqH);
        markSaved(board());
    }
};

class GraphCommandsEga : public GraphCommands {
protected:
    GraphCommandsEga() : GraphCommands(DisplayKind::EGA) {}
};

TEST_F(GraphCommands, RotateTurnsRecordsAndAreasAndRecomputesTheExtent) {
    fill({line(pt(10, 20, 1), pt(12, 21, 9), 4)}, {makeSymbol(12, 21, 2)});
    addArea(board(), Area{"LEAF", pt(10, 20, 1), pt(12, 21, 9)});
    markSaved(board());
    const auto before = pixels();
    EXPECT_EQ(perform(rotateCommand), DialogResult::Done);
    // The 3 by 2 graph (the symbol reaches from column 11) turns in the box of
    // columns 10..14 and rows 19..23 about (12, 21).
    EXPECT_EQ(linesOf(board()), (std::vector<LineRecord>{line(pt(12, 19, 3), pt(11, 21, 7), 4)}));
    EXPECT_EQ(specialsOf(board()), (std::vector<SpecialRecord>{makeSymbol(12, 21, 2)}));
    ASSERT_EQ(board().areas.count(), 1);
    EXPECT_EQ(board().areas.areas[0], (Area{"LEAF", pt(11, 19, 1), pt(12, 21, 9)}));
    EXPECT_EQ(board().extentLeft, 11);
    EXPECT_EQ(board().extentRight, 12);
    EXPECT_EQ(board().extentTop, 19);
    EXPECT_EQ(board().extentBottom, 21);
    EXPECT_TRUE(board().changed);
    EXPECT_EQ(host.beeps, 0);
    EXPECT_NE(pixels(), before);
}

TEST_F(GraphCommands, EmptyBoardIsLeftAloneWithoutAMessage) {
    drawStatusRow(prog());
    const auto before = pixels();
    const std::uint64_t revision = board().revision;
    for (int axis : {MIRROR_TOP_BOTTOM, MIRROR_LEFT_RIGHT}) EXPECT_EQ(perform(mirrorCommand, axis), DialogResult::Done);
    EXPECT_EQ(perform(rotateCommand), DialogResult::Done);
    EXPECT_EQ(host.beeps, 0);
    EXPECT_FALSE(board().changed);
    EXPECT_EQ(board().revision, revision);
    EXPECT_EQ(pixels(), before);
}

TEST_F(GraphCommands, MirrorUsesTheExtentAsItStands) {
    // The second line is removed after the extent took it in: the stale extent
    // (columns 10..19, rows 5..6) still gives the axis.
    fill({line(pt(10, 5, 1), pt(12, 6, 9)), line(pt(18, 5), pt(19, 6))});
    removeLine(board(), 1);
    ASSERT_EQ(board().extentRight, 19);
    EXPECT_EQ(perform(mirrorCommand, MIRROR_LEFT_RIGHT), DialogResult::Done);
    // On VGA column c with third h becomes column 29 - c with third 2 - h.
    EXPECT_EQ(linesOf(board()), (std::vector<LineRecord>{line(pt(19, 5, 3), pt(17, 6, 7))}));
    EXPECT_EQ(board().extentRight, 19);  // not recomputed
    EXPECT_EQ(perform(mirrorCommand, MIRROR_TOP_BOTTOM), DialogResult::Done);
    // Rows 5..6: row r with third v becomes row 11 - r with third 2 - v.
    EXPECT_EQ(linesOf(board()), (std::vector<LineRecord>{line(pt(19, 6, 9), pt(17, 5, 1))}));
    EXPECT_TRUE(board().changed);
}

TEST_F(GraphCommandsEga, RotateRefusesAGraphTooWideForTheStretchedTurn) {
    // On EGA squares are 18 by 13 pixels: 351 columns would turn into 486 rows.
    fill({line(pt(0, 5), pt(350, 5)), line(pt(3, 7), pt(9, 9))}, {makeSymbol(20, 6, 1)});
    const Blackboard before = board();
    host.key(' ');
    EXPECT_EQ(perform(rotateCommand), DialogResult::Cancelled);
    expectOneMessage(TOO_WIDE_TO_ROTATE);
    EXPECT_EQ(linesOf(board()), linesOf(before));
    EXPECT_EQ(specialsOf(board()), specialsOf(before));
    EXPECT_FALSE(board().changed);
}

TEST_F(GraphCommandsEga, RotateKeepsTheStretchedGraphOnTheBoard) {
    // A graph on the bottom rows, 200 columns wide: turned, it is 277 rows high.
    fill({line(pt(100, 395), pt(299, 399)), line(pt(150, 396, 1), pt(151, 398, 9))});
    EXPECT_EQ(perform(rotateCommand), DialogResult::Done);
    for (const LineRecord& l : linesOf(board()))
        for (const GridPoint& p : {l.from, l.to}) {
            EXPECT_TRUE(p.col >= 0 && p.col < BOARD_COLS && p.row >= 0 && p.row < BOARD_ROWS) << p.col << "," << p.row;
        }
    EXPECT_EQ(board().extentBottom, BOARD_ROWS - 1);
    EXPECT_GT(extentRows(board()), 270);
}

TEST_F(GraphCommands, TransferReplacesTheOtherBoardWithACopy) {
    fill({line(pt(3, 4), pt(5, 4), 2), line(pt(3, 5), pt(3, 8), 7)},
         {makeSymbol(4, 6, 9), makeStitchRecord(KIND_FRENCH_KNOT, 1, pt(6, 6), pt(6, 6), FRENCH_KNOT_GLYPH)});
    ColourTable colours = board().colours;
    colours.lastColour = 0;
    colours.colourName[0] = "ROSE";
    colours.screenColour[0] = 12;
    colours.styleColour[2] = 0;
    replaceColours(board(), colours);
    addArea(board(), Area{"STEM", pt(3, 5, 1), pt(4, 8, 9)});
    setGraphName(board(), "FLOWER");
    setView(prog(), 2, 1);
    markSaved(board());
    // The other board holds a graph of its own.
    appendLine(other(), line(pt(100, 100), pt(120, 100)));
    addArea(other(), Area{"OLD", pt(1, 1, 1), pt(2, 2, 9)});
    setGraphName(other(), "OLDONE");
    const Blackboard active = board();

    host.key('Y');
    EXPECT_EQ(perform(transferGraphCommand), DialogResult::Done);
    EXPECT_EQ(linesOf(other()), linesOf(active));
    EXPECT_EQ(specialsOf(other()), specialsOf(active));
    EXPECT_EQ(other().colours, active.colours);
    EXPECT_EQ(other().areas, active.areas);
    EXPECT_EQ(other().graphName, "");
    EXPECT_EQ(other().viewTop, 2);
    EXPECT_EQ(other().viewLeft, 1);
    EXPECT_EQ(other().extentLeft, 3);
    EXPECT_EQ(other().extentBottom, 8);
    EXPECT_TRUE(other().changed);
    // The active board stays active and as it was.
    EXPECT_EQ(prog().activeBoard, 0);
    EXPECT_EQ(board().revision, active.revision);
    EXPECT_FALSE(board().changed);
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(GraphCommands, TransferNeedsAYes) {
    fill({line(pt(3, 4), pt(5, 4))});
    appendLine(other(), line(pt(100, 100), pt(120, 100)));
    for (int answer : {static_cast<int>('N'), gx::KEY_ENTER, gx::KEY_ESCAPE}) {
        host.key(answer);
        EXPECT_EQ(perform(transferGraphCommand), DialogResult::Cancelled);
        EXPECT_EQ(linesOf(other()), (std::vector<LineRecord>{line(pt(100, 100), pt(120, 100))}));
    }
}

TEST_F(GraphCommands, TransferRefusesWhatTheOtherBoardCannotHold) {
    struct Case {
        int lines, specials;     // on the active board
        int lineLimit, specialLimit;  // of the other board
        const char* message;
    };
    const Case cases[] = {
        {6, 2, 4, 40, TOO_MANY_LINES_TO_TRANSFER},
        {3, 5, 60, 4, TOO_MANY_SPECIALS_TO_TRANSFER},
    };
    for (const Case& c : cases) {
        clearGraph(board());
        std::vector<LineRecord> lines;
        std::vector<SpecialRecord> specials;
        for (int i = 0; i < c.lines; ++i) lines.push_back(line(pt(i, 1), pt(i, 3)));
        for (int i = 0; i < c.specials; ++i) specials.push_back(makeSymbol(i + 1, 5, 0));
        fill(lines, specials);
        other().lineLimit = static_cast<std::int16_t>(c.lineLimit);
        other().specialLimit = static_cast<std::int16_t>(c.specialLimit);
        allocateBoard(other());
        appendLine(other(), line(pt(100, 100), pt(120, 100)));
        const std::uint64_t otherRevision = other().revision;
        host.key('Y').key(' ');
        EXPECT_EQ(perform(transferGraphCommand), DialogResult::Cancelled);
        expectOneMessage(c.message);
        EXPECT_EQ(other().revision, otherRevision) << c.message;
        EXPECT_EQ(linesOf(other()), (std::vector<LineRecord>{line(pt(100, 100), pt(120, 100))}));
        EXPECT_FALSE(board().changed);
    }
}

TEST_F(GraphCommands, EraseRemovesWhatLiesInsideTheMarkedRectangle) {
    // Squares (5, 5) to (10, 10) of the view, marked at the centres of the corner
    // squares.
    fill({line(pt(6, 6), pt(9, 9)), line(pt(6, 6), pt(12, 6)), line(pt(5, 5), pt(10, 10)), line(pt(5, 5, 1), pt(8, 8))},
         {makeSymbol(5, 5, 1), makeSymbol(6, 6, 2), makeSymbol(10, 10, 3), makeSymbol(11, 11, 4),
          makeDeletedGridLine(pt(7, 6, 9), pt(7, 9, 9)), makeDeletedGridLine(pt(5, 6, 9), pt(5, 9, 9))});
    const ScreenLayout& l = layout();
    auto centre = [&](int col, int row) {
        return gx::Point{l.gridLeft + col * l.sqW + l.sqW / 2, l.gridTop + row * l.sqH + l.sqH / 2};
    };
    const gx::Point a = centre(5, 5), b = centre(10, 10);
    clickAt(a.x, a.y);
    clickAt(b.x, b.y);
    EXPECT_EQ(perform(eraseRectangleCommand), DialogResult::Done);
    // Kept: the line reaching column 12, the line from the top-left third of
    // (5, 5) (left of the marked centre), the symbols on the border crossings and
    // the run on the rectangle's left grid line.
    EXPECT_EQ(linesOf(board()), (std::vector<LineRecord>{line(pt(6, 6), pt(12, 6)), line(pt(5, 5, 1), pt(8, 8))}));
    EXPECT_EQ(specialsOf(board()), (std::vector<SpecialRecord>{makeSymbol(5, 5, 1), makeSymbol(11, 11, 4),
                                                                makeDeletedGridLine(pt(5, 6, 9), pt(5, 9, 9))}));
    EXPECT_TRUE(board().changed);
}

TEST_F(GraphCommands, CancelledEraseStillBringsTheExtentUpToDate) {
    fill({line(pt(6, 6), pt(9, 9)), line(pt(20, 6), pt(22, 9))});
    removeLine(board(), 1);
    ASSERT_EQ(board().extentRight, 22);
    host.key(gx::KEY_ESCAPE);
    EXPECT_EQ(perform(eraseRectangleCommand), DialogResult::Cancelled);
    EXPECT_EQ(board().lastLine, 0);
    EXPECT_EQ(board().extentRight, 9);
}

// The graph file's reader takes what it wrote back: the lines and special
// records, with the same coordinates.
void expectReadsBack(const Blackboard& board) {
    const std::vector<std::uint8_t> bytes = writeGraphFile(board);
    GraphData back;
    ASSERT_EQ(readGraphFile(bytes, back), GraphStatus::Ok);
    ASSERT_EQ(static_cast<int>(back.lines.size()), board.lineCount());
    ASSERT_EQ(static_cast<int>(back.specials.size()), board.specialCount());
    for (std::size_t i = 0; i < back.lines.size(); ++i) {
        EXPECT_EQ(back.lines[i].from.col + board.extentLeft, board.lines[i].from.col);
        EXPECT_EQ(back.lines[i].to.row + board.extentTop, board.lines[i].to.row);
    }
}

TEST_F(GraphCommands, RecordsOffTheBoardAfterATurnAreDrawnAndSavedSafely) {
    // Records beyond the board's edges, as far as a graph file can bring them:
    // a turn about the board's middle would carry them further than a file can
    // hold.  They stay where the file reaches, and the view draws them clipped.
    fill({line(pt(2, 2), pt(6, 3)), line(pt(-900, -1300, 1), pt(1500, 1550, 9))},
         {makeSymbol(-1150, 1550, 2), makeDeletedGridLine(pt(1580, -5, 9), pt(1580, 40, 9)),
          makeStitchRecord(KIND_STITCH, 1, pt(-1000, 5), pt(1400, 7), 3)});
    expectReadsBack(board());
    for (int turn = 0; turn < 3; ++turn) {
        EXPECT_EQ(perform(rotateCommand), DialogResult::Done);
        expectReadsBack(board());
        EXPECT_EQ(perform(mirrorCommand, turn % 2 == 0 ? MIRROR_LEFT_RIGHT : MIRROR_TOP_BOTTOM), DialogResult::Done);
        recomputeExtent(board(), layout().sqW, layout().sqH);
        expectReadsBack(board());
    }
    drawGrid(prog());
    drawBoardContents(prog());
}

}  // namespace
