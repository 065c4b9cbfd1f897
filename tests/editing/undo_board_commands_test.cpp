// Undo and redo of the commands on areas, the clipboard, the whole graph and the
// colour table, each run through its dialogs as the menus run it: one step on the
// board it changed (the receiving board for a transfer), taken back to the bytes
// before and made again.  Commands that only look at a board (printing, the
// overview, the report, the colour chart, a copy, the lists) and conversations that end where they
// began make no step, keep the steps there are, redo included, and leave a board
// that holds its saved graph unchanged.
#include <filesystem>
#include <string>
#include <vector>

#include "areas/area_commands.h"
#include "areas/clipboard.h"
#include "areas/clipboard_commands.h"
#include "colours/colour_chart_commands.h"
#include "colours/colour_commands.h"
#include "colours/style_commands.h"
#include "printing/glyphs.h"
#include "printing/print_commands.h"
#include "screen/colour_picker.h"
#include "utilities/overview_commands.h"
#include "undo_fixture.h"
#include "utilities/design_area_commands.h"
#include "utilities/graph_commands.h"

namespace editingtest {
namespace {

using zib::LineRecord;
using Fx = UndoFixture;

zib::GridPoint crossingAt(int c, int r) { return Fx::abs(c, r, 9); }

// A line, a stitch pair, a French knot, a symbol and a deleted run in squares
// (3, 3) to (8, 8) of the view, and a line and a symbol of the same style and
// type further right, on board k, as a graph loaded from a file (unchanged).
void putPiece(Fx& t, int k) {
    zib::Blackboard& b = t.boardAt(k);
    zib::appendLine(b, LineRecord{Fx::abs(3, 3, 1), Fx::abs(7, 5, 9), 4});
    zib::appendLine(b, LineRecord{Fx::abs(20, 3), Fx::abs(24, 5), 4});
    zib::appendSpecial(b, zib::makeStitchRecord(zib::KIND_STITCH_PAIR, 1, Fx::abs(5, 4, 8), Fx::abs(5, 7, 2), 2));
    zib::appendSpecial(b, zib::makeStitchRecord(zib::KIND_FRENCH_KNOT, 1, Fx::abs(4, 7, 3), Fx::abs(4, 7, 3),
                                                zib::FRENCH_KNOT_GLYPH));
    zib::appendSpecial(b, zib::makeSymbol(Fx::VIEW + 6, Fx::VIEW + 6, 9));
    zib::appendSpecial(b, zib::makeSymbol(Fx::VIEW + 22, Fx::VIEW + 12, 9));
    zib::appendSpecial(b, zib::makeDeletedGridLine(crossingAt(4, 8), crossingAt(7, 8)));
    zib::recomputeExtent(b, t.layout().sqW, t.layout().sqH);
    zib::markSaved(b);
}
void pieceOnTheActiveBoard(Fx& t) { putPiece(t, t.prog().activeBoard); }

// Board k holds an older graph of its own, with a colour and an area, saved as OLD.
void oldGraphOn(Fx& t, int k) {
    zib::Blackboard& b = t.boardAt(k);
    zib::appendLine(b, LineRecord{Fx::abs(12, 14), Fx::abs(16, 14), 1});
    zib::appendSpecial(b, zib::makeSymbol(Fx::VIEW + 14, Fx::VIEW + 16, 2));
    zib::ColourTable colours;
    colours.lastColour = 0;
    colours.colourName[0] = "MOSS";
    colours.screenColour[0] = 2;
    colours.styleColour[1] = 0;
    zib::replaceColours(b, colours);
    zib::addArea(b, zib::Area{"LEAF", Fx::abs(11, 13, 1), Fx::abs(17, 17, 9)});
    zib::setGraphName(b, "OLD");
    zib::recomputeExtent(b, t.layout().sqW, t.layout().sqH);
    zib::markSaved(b);
}

void withArea(Fx& t, const std::string& name, zib::GridPoint first, zib::GridPoint second, int k = -1) {
    zib::addArea(t.boardAt(k < 0 ? t.prog().activeBoard : k), zib::Area{name, first, second});
}

void pieceWithColours(Fx& t) {
    pieceOnTheActiveBoard(t);
    zib::replaceColours(t.board(), Fx::flowerColours());
    zib::markSaved(t.board());
}

// ROSE round the piece, starting on the view's first square so that a transfer,
// which moves the receiving board's view to the area, leaves it where it is.
void pieceInRose(Fx& t) {
    pieceWithColours(t);
    withArea(t, "ROSE", Fx::abs(0, 0, 1), Fx::abs(9, 9, 9));
    zib::markSaved(t.board());
}

// The clipboard holds the piece's squares (2, 2) to (9, 9) of the active board.
void copyThePiece(Fx& t) {
    zib::copyToClipboard(t.board(), t.prog().clipboard, zib::Corners{Fx::abs(2, 2, 1), Fx::abs(9, 9, 9)},
                         zib::ClipAction::Copy, t.layout());
}

// Activates the clipboard with a click on square `from`, moves the piece to `to`
// and places it there.
void pasteScript(Fx& t, gx::Point from, gx::Point to) {
    t.clickSeen(from);
    t.host.move(to.x, to.y).move(to.x, to.y);
    t.host.move(to.x, to.y).press(1).move(to.x, to.y).release(1).move(to.x, to.y);
}

// A click on screen colour c of the 256-colour picker.
void pickScreenColourSquare(Fx& t, int c) {
    const zib::PixelRect r = zib::pickerSquare(zib::FULL_COLOUR_PICKER, c);
    t.clickSeen(gx::Point{r.x1 + 5, r.y1 + 5});
}
// List position p of the colour chooser and of the style-colour list.
void pickColourItem(Fx& t, int p) { t.clickSeen(gx::Point{39 * 8 + 4, (5 + p - 1) * 14 + 7}); }
void pickStyleItem(Fx& t, int p) { t.clickSeen(gx::Point{29 * 8 + 4, (5 + p - 1) * 14 + 7}); }

void symbolsMode(Fx& t) { t.prog().drawMode = zib::DrawMode::Symbols; }

std::vector<UndoRow> areaAndClipboardRows() {
    return {
        {"AnAreaDefined", pieceOnTheActiveBoard,
         [](Fx& t) {
             t.typeLine("ROSE");
             t.markRect(2, 2, 9, 9);
         },
         zib::defineAreaCommand},
        // Two areas taken in one command are one step.
        {"AreasRemovedOneAfterAnother",
         [](Fx& t) {
             pieceOnTheActiveBoard(t);
             withArea(t, "ROSE", Fx::abs(2, 2, 1), Fx::abs(9, 9, 9));
             withArea(t, "IRIS", Fx::abs(3, 3, 1), Fx::abs(4, 4, 9));
             withArea(t, "LILY", Fx::abs(5, 5, 1), Fx::abs(6, 6, 9));
         },
         [](Fx& t) {
             t.chooseListedArea(1);        // IRIS, first when sorted
             t.chooseListedArea(2, true);  // then ROSE
             t.host.key(gx::KEY_ESCAPE);
         },
         zib::deleteAreasCommand},
        {"AnAreaRecalledFromTheOtherBoard",
         [](Fx& t) {
             putPiece(t, 1);
             withArea(t, "ROSE", Fx::abs(2, 2, 1), Fx::abs(9, 9, 9), 1);
             oldGraphOn(t, 0);
         },
         [](Fx& t) {
             t.chooseListedArea(1);
             t.clickSeen(t.on(12, 4));
         },
         zib::recallAreaCommand},
        {"AnAreaShiftedWithTheAreasInside",
         [](Fx& t) {
             pieceOnTheActiveBoard(t);
             withArea(t, "ROSE", Fx::abs(2, 2, 1), Fx::abs(9, 9, 9));
             withArea(t, "BUD", Fx::abs(3, 3, 1), Fx::abs(5, 5, 9));
         },
         [](Fx& t) {
             t.chooseListedArea(2, true);  // ROSE, after BUD
             for (int k : {gx::KEY_RIGHT, gx::KEY_RIGHT, gx::KEY_DOWN, gx::KEY_ENTER}) t.host.key(k);
         },
         zib::shiftAreaCommand},
        {"AnAreaTransferredToTheOtherBoard",
         [](Fx& t) {
             pieceInRose(t);
             oldGraphOn(t, 1);
         },
         [](Fx& t) {
             t.chooseListedArea(1, true);
             t.host.key('y');
         },
         zib::transferAreaCommand, 0, nullptr, true},
        {"ContentsCentred", pieceOnTheActiveBoard,
         [](Fx& t) {
             t.markRect(1, 1, 16, 14);  // outside
             t.markRect(3, 3, 8, 8);    // inside
         },
         zib::centreContentCommand},
        {"ACut", pieceOnTheActiveBoard, [](Fx& t) { t.markRect(2, 2, 9, 9); }, zib::copyToClipboardCommand,
         static_cast<int>(zib::ClipAction::Cut)},
        // Placed two squares right and one down, over the piece it came from.
        {"APasteOverThePiece",
         [](Fx& t) {
             pieceOnTheActiveBoard(t);
             copyThePiece(t);
         },
         [](Fx& t) { pasteScript(t, t.on(20, 0), t.on(4, 3)); }, zib::pasteClipboardCommand},
        {"APasteOnTheOtherBoard",
         [](Fx& t) {
             pieceOnTheActiveBoard(t);
             copyThePiece(t);
             oldGraphOn(t, 1);
             t.prog().activeBoard = 1;
         },
         [](Fx& t) { pasteScript(t, t.on(20, 0), t.on(12, 10)); }, zib::pasteClipboardCommand},
    };
}

std::vector<UndoRow> wholeGraphRows() {
    return {
        {"MirroredTopToBottom", pieceOnTheActiveBoard, nullptr, zib::mirrorCommand, zib::MIRROR_TOP_BOTTOM},
        {"MirroredLeftToRight", pieceOnTheActiveBoard, nullptr, zib::mirrorCommand, zib::MIRROR_LEFT_RIGHT},
        {"RotatedWithItsAreas", pieceInRose, nullptr, zib::rotateCommand},
        // The receiving board held a graph of its own: the undo there brings it
        // back with its name, unchanged as it was.
        {"TheGraphTransferredToTheOtherBoard",
         [](Fx& t) {
             pieceWithColours(t);
             withArea(t, "ROSE", Fx::abs(0, 0, 1), Fx::abs(9, 9, 9));
             oldGraphOn(t, 1);
         },
         [](Fx& t) { t.host.key('Y'); }, zib::transferGraphCommand, 0, nullptr, true},
        {"ARectangleErased", pieceOnTheActiveBoard, [](Fx& t) { t.markRect(2, 2, 8, 8); }, zib::eraseRectangleCommand},
    };
}

std::vector<UndoRow> colourAndStyleRows() {
    return {
        {"AColourAdded", pieceWithColours,
         [](Fx& t) {
             t.typeLine("SKY");
             pickScreenColourSquare(t, 0x23);
         },
         zib::addColourCommand},
        {"AColourChanged", pieceWithColours,
         [](Fx& t) {
             pickColourItem(t, 1);  // LEAF GREEN
             for (int i = 0; i < 10; ++i) t.host.key(gx::KEY_DELETE);
             t.typeLine("MOSS");
             pickScreenColourSquare(t, 10);
         },
         zib::changeColourCommand},
        // Two colours deleted in one command, one of them with a style on it.
        {"ColoursDeleted",
         [](Fx& t) {
             pieceOnTheActiveBoard(t);
             zib::ColourTable table = Fx::flowerColours();
             table.lastColour = 2;
             table.colourName[2] = "SKY BLUE";
             table.screenColour[2] = 9;
             zib::replaceColours(t.board(), table);
         },
         [](Fx& t) {
             pickColourItem(t, 1);  // LEAF GREEN
             pickColourItem(t, 1);  // then ROSE RED
             t.host.key(gx::KEY_ESCAPE);
         },
         zib::deleteColoursCommand},
        {"ALineStyleGivenAColour", pieceWithColours,
         [](Fx& t) {
             pickStyleItem(t, 5);
             pickColourItem(t, 2);  // the first colour, after "no color"
         },
         zib::styleColourCommand},
        {"ASymbolGivenAColour",
         [](Fx& t) {
             pieceWithColours(t);
             symbolsMode(t);
         },
         [](Fx& t) {
             pickStyleItem(t, 10);
             pickColourItem(t, 3);
         },
         zib::styleColourCommand},
        {"ALineStyleChangedEverywhere", pieceOnTheActiveBoard,
         [](Fx& t) {
             t.host.key('n');
             t.clickPanelEntry(4);
             t.clickPanelEntry(7);
             t.rightClick();
         },
         zib::changeStyleCommand},
        // Two changes in one command are one step.
        {"LineStylesChangedInARectangle", pieceOnTheActiveBoard,
         [](Fx& t) {
             t.host.key('y');
             t.markRect(2, 2, 9, 9);
             t.clickPanelEntry(4);
             t.clickPanelEntry(7);
             t.clickPanelEntry(2);
             t.clickPanelEntry(12);
             t.host.key(gx::KEY_ESCAPE);
         },
         zib::changeStyleCommand},
        {"ASymbolChangedEverywhere",
         [](Fx& t) {
             pieceOnTheActiveBoard(t);
             symbolsMode(t);
         },
         [](Fx& t) {
             t.host.key('n');
             t.clickPanelEntry(9);
             t.clickPanelEntry(20);
             t.host.key(gx::KEY_ESCAPE);
         },
         zib::changeStyleCommand},
        {"ASymbolChangedInARectangle",
         [](Fx& t) {
             pieceOnTheActiveBoard(t);
             symbolsMode(t);
         },
         [](Fx& t) {
             t.host.key('y');
             t.markRect(2, 2, 9, 9);
             t.clickPanelEntry(9);
             t.clickPanelEntry(20);
             t.host.key(gx::KEY_ESCAPE);
         },
         zib::changeStyleCommand},
        {"ALineStyleDeleted", pieceOnTheActiveBoard, [](Fx& t) { t.clickPanelEntry(4); }, zib::deleteStyleCommand},
        {"ASymbolTypeDeleted",
         [](Fx& t) {
             pieceOnTheActiveBoard(t);
             symbolsMode(t);
         },
         [](Fx& t) { t.clickPanelEntry(9); }, zib::deleteStyleCommand},
    };
}

auto rowName = [](const auto& info) { return std::string(info.param.name); };

INSTANTIATE_TEST_SUITE_P(AreasAndClipboard, UndoEveryCommand, ::testing::ValuesIn(areaAndClipboardRows()), rowName);
INSTANTIATE_TEST_SUITE_P(WholeGraph, UndoEveryCommand, ::testing::ValuesIn(wholeGraphRows()), rowName);
INSTANTIATE_TEST_SUITE_P(ColoursAndStyles, UndoEveryCommand, ::testing::ValuesIn(colourAndStyleRows()), rowName);

// --- Commands that change no board ---------------------------------------------

struct LookRow {
    const char* name;
    std::function<void(UndoFixture&)> prepare;
    std::function<void(UndoFixture&)> script;
    zib::CommandFn command;
    int arg = 0;
    // What shows that the command did its work.
    std::function<void(UndoFixture&)> check = nullptr;
};
void PrintTo(const LookRow& row, std::ostream* out) { *out << row.name; }

class CommandsThatChangeNoBoard : public UndoFixture, public ::testing::WithParamInterface<LookRow> {};

// Two lines drawn and both undone before the command: the board holds the graph
// as loaded again, unchanged, with two redo steps.  After the command it must
// still hold it, unchanged and at the same revision, with no undo step and both
// redo steps.
TEST_P(CommandsThatChangeNoBoard, MakeNoStepAndKeepTheRedoAndTheSavedMark) {
    const LookRow& row = GetParam();
    pieceOnTheActiveBoard(*this);
    withArea(*this, "ROSE", abs(2, 2, 1), abs(9, 9, 9));
    if (row.prepare) row.prepare(*this);
    zib::markSaved(board());
    drawLine(1, 16, 5, 16);
    drawLine(1, 18, 5, 18);
    undo();
    undo();
    ASSERT_FALSE(board().changed);
    const int active = prog().activeBoard;
    const Observed before = observe();
    const Observed other = observe(boardAt(1 - active));

    if (row.script) row.script(*this);
    run(row.command, row.arg);
    ASSERT_TRUE(host.scriptDone()) << host.pending() << " script events left";
    if (row.check) row.check(*this);

    EXPECT_EQ(observe(), before);
    EXPECT_EQ(observe(boardAt(1 - active)), other);
    EXPECT_TRUE(historyOf(active).undoSteps.empty());
    EXPECT_EQ(historyOf(active).redoSteps.size(), 2u);
    EXPECT_TRUE(historyOf(1 - active).undoSteps.empty());
    EXPECT_EQ(redo(), zib::DialogResult::Done);
    EXPECT_EQ(redo(), zib::DialogResult::Done);
    EXPECT_EQ(linesOf(board()).back(), (LineRecord{abs(1, 18), abs(5, 18), 0}));
    undo();
    undo();
    EXPECT_FALSE(board().changed) << "back at the graph as loaded";
    EXPECT_EQ(board().lastLine, 1);
}

void laserToDisk(Fx& t) {
    for (const char* f : {zib::LASER_GLYPH_FILE, zib::DOT_GLYPH_FILE})
        std::filesystem::copy_file(std::filesystem::path(ZIB_RUNTIME_DIR) / f, t.dir / f);
    t.prog().settings.printerDriver = zib::PrinterKind::Laser;
    t.prog().settings.printDestination = "CHART.PRN";
    t.prog().memoryPool = 1048576;  // room for the printer's band buffer
}

void withFlowerColours(Fx& t) { zib::replaceColours(t.board(), Fx::flowerColours()); }

std::vector<LookRow> lookRows() {
    return {
        {"PrintingTheChart", laserToDisk,
         [](Fx& t) {
             t.host.key(gx::KEY_SPACE);  // the warning about the disk file
             t.typeLine("2");            // the border
             t.host.key('n');            // the whole chart, not one page
         },
         zib::printChartCommand, 0,
         [](Fx& t) { EXPECT_FALSE(zibtest::readBytes(t.dir / "CHART.PRN").empty()); }},
        {"TheOverview", nullptr,
         [](Fx& t) {
             pickScreenColourSquare(t, 2);  // the fabric
             t.host.key(gx::KEY_ESCAPE);
         },
         zib::overviewCommand},
        {"TheDesignAreaReport", nullptr,
         [](Fx& t) {
             t.host.key('n');  // on the screen
             t.host.key(gx::KEY_SPACE);
         },
         zib::designAreaCommand},
        {"TheColourChartOnTheScreen", nullptr,
         [](Fx& t) {
             t.host.key('n');  // not to the printer
             for (int page = 0; page < 4; ++page) t.host.key(gx::KEY_SPACE);
         },
         zib::colourChartCommand},
        {"TheColourChartPrinted", laserToDisk,
         [](Fx& t) {
             t.host.key('y');
             t.host.key(gx::KEY_SPACE);  // the warning about the disk file
         },
         zib::colourChartCommand, 0,
         [](Fx& t) { EXPECT_FALSE(zibtest::readBytes(t.dir / "CHART.PRN").empty()); }},
        {"ACopy", nullptr, [](Fx& t) { t.markRect(2, 2, 9, 9); }, zib::copyToClipboardCommand,
         static_cast<int>(zib::ClipAction::Copy), [](Fx& t) { EXPECT_EQ(t.prog().clipboard.count(), 5); }},
        // Conversations that end where they began.
        {"AColourGivenItsOwnNameAndScreenColour", withFlowerColours,
         [](Fx& t) {
             pickColourItem(t, 1);           // LEAF GREEN
             t.host.key(gx::KEY_ENTER);      // the name as it stands
             pickScreenColourSquare(t, 2);   // its screen colour
         },
         zib::changeColourCommand},
        {"AStyleGivenTheColourItHas", withFlowerColours,
         [](Fx& t) {
             pickStyleItem(t, 5);   // style 5, on ROSE RED
             pickColourItem(t, 3);  // ROSE RED, after "no color" and LEAF GREEN
         },
         zib::styleColourCommand},
        {"AStyleChangedAndChangedBack", nullptr,
         [](Fx& t) {
             t.host.key('n');
             t.clickPanelEntry(4);
             t.clickPanelEntry(7);
             t.clickPanelEntry(7);
             t.clickPanelEntry(4);
             t.rightClick();
         },
         zib::changeStyleCommand},
        {"TheAreaList", nullptr, [](Fx& t) { t.host.key(gx::KEY_SPACE); }, zib::listAreasCommand},
        {"TheViewMovedToAnArea", nullptr, [](Fx& t) { t.chooseListedArea(1); }, zib::viewToAreaCommand, 0,
         [](Fx& t) { EXPECT_EQ(t.board().viewLeft, Fx::VIEW + 2); }},
    };
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandsThatChangeNoBoard, ::testing::ValuesIn(lookRows()), rowName);

}  // namespace
}  // namespace editingtest
