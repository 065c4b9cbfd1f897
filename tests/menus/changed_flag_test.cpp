// The changed mark of a blackboard, command by command: every command that
// changes the graph marks the board unsaved and moves its revision; saving,
// loading into an empty board and clearing leave it unsaved no longer; commands
// that only look, move the view or are cancelled leave it as it was.  The window
// title and the keeping of unsaved work on a signal rely on it.
#include <cctype>
#include <string>
#include <vector>

#include "editing/editing_fixture.h"
#include "editing/shared_tools.h"
#include "editing/grid_tools.h"
#include "files/board_commands.h"
#include "files/file_commands.h"
#include "files/graph_format.h"
#include "utilities/view_commands.h"
#include "editing/draw_mode_commands.h"

namespace {

using editingtest::EditingFixture;
using zib::LineRecord;

// Runs each entry of a table of scripted commands against a freshly built board and compares the
// board's mark and revision with what the entry expects. The fixture's constructor prepares a
// saved board and a graph file on disk. The entry's function then queues keys and clicks on the
// scripted host and runs one command, which consumes them. The test body reads both boards before
// and after. Input must be queued before the command starts. The entry type is declared ahead
// because the fixture takes it as its parameter while its function pointer takes the fixture.
struct CommandCase;

// The helpers are public because the functions in the table are plain lambdas, not members, and
// reach the fixture only through a reference.
class ChangedFlag : public EditingFixture, public ::testing::WithParamInterface<CommandCase> {
public:
    ChangedFlag() {
        zibtest::startOnDriveC(prog());
        // A board as a recall leaves it: a line and a symbol, saved.
        zib::appendLine(board(), LineRecord{abs(2, 3), abs(5, 3), 0});
        zib::appendSpecial(board(), zib::makeSymbol(8 + VIEW, 8 + VIEW, 4));
        zib::recomputeExtent(board(), layout().sqW, layout().sqH);
        // This has to follow the two appends and the extent, since the test starts by asserting
        // that the board is not marked.
        zib::markSaved(board());
        zib::redrawView(prog());
        writeFlowerGraph();
    }

    // FLOWER.SPL: a line of style 4 and a symbol.
    void writeFlowerGraph() {
        // A local board is filled and written out, so preparing the file leaves the program's own
        // two boards alone.
        zib::Blackboard b;
        b.lineLimit = 10;
        b.specialLimit = 10;
        zib::allocateBoard(b);
        zib::appendLine(b, LineRecord{abs(0, 0, 1), abs(2, 0, 3), 4});
        zib::appendSpecial(b, zib::makeSymbol(11, 11, 3));
        zib::recomputeExtent(b, 18, 18);
        zibtest::writeBytes(dir / "FLOWER.SPL", zib::writeGraphFile(b));
    }
    // Queues the press and its release at p, then runs the tool with the same point as its
    // starting place.
    void tool(zib::CommandFn fn, gx::Point p) {
        pressAt(p);
        host.release(1);
        zibtest::runTool(prog(), fn, p);
    }
    void typeLine(const std::string& text) { host.type(text).key(gx::KEY_ENTER); }
};

// changedAfter is the state of the mark at the end, while revisionMoves compares with the revision
// before act ran, so edits that act makes itself as preparation count too. act is a plain function
// pointer, so its lambdas cannot capture.
struct CommandCase {
    const char* name;
    void (*act)(ChangedFlag&);
    bool changedAfter;
    bool revisionMoves;
};

const CommandCase CASES[] = {
    // Commands that change the graph.
    {"draw a line", [](ChangedFlag& t) {
         t.pressAt(t.on(2, 6));
         t.host.release(1);
         t.click(t.on(6, 6));
         zibtest::runTool(t.prog(), zib::drawLineTool, t.on(2, 6));
     }, true, true},
    {"place a symbol", [](ChangedFlag& t) {
         t.prog().drawMode = zib::DrawMode::Symbols;
         t.tool(zib::placeSymbolTool, t.crossing(4, 5));
     }, true, true},
    {"delete with the Delete box", [](ChangedFlag& t) {
         // The press at (3, 3) falls on the fixture's line, which runs from (2, 3) to (5, 3), so
         // there is something to delete.
         t.prog().currentEntry = zib::DELETE_ENTRY;
         t.tool(zib::gridPressTool, t.on(3, 3));
     }, true, true},
    {"edit a line", [](ChangedFlag& t) {
         t.click(t.on(4, 3));
         t.click(t.on(7, 3));
         t.host.key(gx::KEY_ESCAPE);
         zibtest::runDirect(t.prog(), zib::editLineCommand);
     }, true, true},
    {"a stitch", [](ChangedFlag& t) {
         t.click(t.on(8, 4));
         t.click(t.on(3, 6, 4));
         t.click(t.entry(5));
         t.host.key(gx::KEY_ESCAPE);
         zibtest::runDirect(t.prog(), zib::stitchCommand, zib::KIND_STITCH);
     }, true, true},
    {"a pair of stitches", [](ChangedFlag& t) {
         t.typeLine("1");
         t.click(t.on(2, 6));
         t.click(t.on(6, 6));
         t.click(t.entry(4));
         t.host.key(gx::KEY_ESCAPE);
         zibtest::runDirect(t.prog(), zib::stitchCommand, zib::KIND_STITCH_PAIR);
     }, true, true},
    {"a French knot", [](ChangedFlag& t) {
         t.click(t.on(3, 4, 1));
         t.host.key(gx::KEY_ESCAPE);
         zibtest::runDirect(t.prog(), zib::specialStitchCommand, zib::KIND_FRENCH_KNOT);
     }, true, true},
    {"a Picot stitch", [](ChangedFlag& t) {
         t.click(t.on(3, 4, 2));
         t.host.key(gx::KEY_ESCAPE);
         zibtest::runDirect(t.prog(), zib::specialStitchCommand, zib::KIND_PICOT);
     }, true, true},
    {"delete the grid lines of a rectangle", [](ChangedFlag& t) {
         // The first click picks the operation: cell (7, 24) deletes and cell (8, 24), in the next
         // case, undeletes, both through the same command.
         t.click(t.cell(7, 24));
         t.click(t.on(2, 2, 1));
         t.click(t.on(3, 4, 9));
         zibtest::runDirect(t.prog(), zib::gridDeletionCommand);
     }, true, true},
    {"undelete grid lines", [](ChangedFlag& t) {
         zib::appendSpecial(t.board(), zib::makeDeletedGridLine(t.abs(3, 2, 9), t.abs(3, 6, 9)));
         // Saved again after the preparation, so a mark found at the end comes from the command
         // and not from the append.
         zib::markSaved(t.board());
         t.click(t.cell(8, 24));
         t.click(gx::Point{t.crossing(3, 4).x, t.crossing(3, 4).y + 4});
         t.host.key(gx::KEY_ESCAPE);
         zibtest::runDirect(t.prog(), zib::gridDeletionCommand);
     }, true, true},
    {"rename the graph", [](ChangedFlag& t) {
         t.typeLine("ROSE");
         zibtest::runDirect(t.prog(), zib::renameGraphCommand);
     }, true, true},
    {"recompute a size that was out of date", [](ChangedFlag& t) {
         // A deliberately wrong extent gives the command something to correct; the later case that
         // expects no change keeps the extent the constructor computed.
         zib::setExtent(t.board(), 0, 0, 50, 50);
         zib::markSaved(t.board());
         zibtest::runDirect(t.prog(), zib::recomputeSizeCommand);
     }, true, true},
    {"recall a graph into a board that holds one", [](ChangedFlag& t) {
         t.typeLine("FLOWER");
         t.click(t.on(12, 14));
         // This answer is needed only when the board already holds a graph; the recall into an
         // empty board below ends after the placing click.
         t.typeLine("N");
         zibtest::runDirect(t.prog(), zib::recallGraphCommand, zib::GRAPH_FILE);
     }, true, true},

    // Commands after which the board holds nothing unsaved.
    {"save", [](ChangedFlag& t) {
         // Without this unsaved line the mark would be clear from the start, and the case would
         // pass even if saving did not clear it.
         zib::appendLine(t.board(), LineRecord{t.abs(1, 9), t.abs(4, 9), 2});
         t.typeLine("KEPT");
         t.host.key('Y');
         zibtest::runDirect(t.prog(), zib::saveGraphCommand);
         EXPECT_TRUE(std::filesystem::exists(t.dir / "KEPT.SPL"));
     }, false, true},  // the change before the save moved it
    {"recall into an empty board", [](ChangedFlag& t) {
         zib::clearGraph(t.board());
         t.typeLine("FLOWER");
         t.click(t.on(3, 4));
         zibtest::runDirect(t.prog(), zib::recallGraphCommand, zib::GRAPH_FILE);
         // lastLine is an index, -1 when there are no lines, so 0 means that the file's single
         // line arrived.
         EXPECT_EQ(t.board().lastLine, 0);
     }, false, true},
    {"clear the blackboard", [](ChangedFlag& t) {
         zib::appendLine(t.board(), LineRecord{t.abs(1, 9), t.abs(4, 9), 2});
         t.host.key('Y');
         zibtest::runDirect(t.prog(), zib::clearBlackboardCommand);
         EXPECT_TRUE(t.board().hasNoElements());
     }, false, true},

    // Commands that leave the graph as it was.
    {"switch the blackboard", [](ChangedFlag& t) {
         zibtest::runDirect(t.prog(), zib::switchBlackboardCommand);
         t.prog().activeBoard = 0;  // look at the board the command left
     }, false, false},
    {"view by row and column", [](ChangedFlag& t) {
         t.typeLine("20");
         t.typeLine("30");
         zibtest::runDirect(t.prog(), zib::viewByRowColCommand);
         // Rows are typed counting from 1 and viewTop counts from 0, so 20 gives 19.
         EXPECT_EQ(t.board().viewTop, 19);
     }, false, false},
    {"switch the drawing mode", [](ChangedFlag& t) { zibtest::runDirect(t.prog(), zib::switchDrawModeCommand); },
     false, false},
    {"recompute a size that was up to date", [](ChangedFlag& t) {
         zibtest::runDirect(t.prog(), zib::recomputeSizeCommand);
     }, false, false},
    {"a cancelled rename", [](ChangedFlag& t) {
         t.host.type("ROSE").key(gx::KEY_ESCAPE);
         zibtest::runDirect(t.prog(), zib::renameGraphCommand);
     }, false, false},
    {"a cancelled stitch", [](ChangedFlag& t) {
         t.click(t.on(8, 4));
         t.click(t.on(3, 6));
         // Escape comes where the completed stitch above clicks an entry, so the two points
         // already given must leave no trace.
         t.host.key(gx::KEY_ESCAPE);
         t.host.key(gx::KEY_ESCAPE);
         zibtest::runDirect(t.prog(), zib::stitchCommand, zib::KIND_STITCH);
     }, false, false},
    {"a line drawn onto itself", [](ChangedFlag& t) {
         t.pressAt(t.on(2, 6));
         t.host.release(1);
         // The end equals the start, unlike the first case, which goes from (2, 6) to (6, 6), so
         // no line results.
         t.click(t.on(2, 6));
         zibtest::runTool(t.prog(), zib::drawLineTool, t.on(2, 6));
     }, false, false},
};

TEST_P(ChangedFlag, OnlyCommandsThatChangeTheGraphMarkTheBoard) {
    const CommandCase& c = GetParam();
    ASSERT_FALSE(board().changed);
    const std::uint64_t before = board().revision;
    const std::uint64_t otherBefore = prog().boards[1].revision;
    host.idleReadsAllowed = 3000;
    c.act(*this);
    // Leftover events would mean the command ended earlier than the script assumes, and the checks
    // below would then judge a different path.
    EXPECT_TRUE(host.scriptDone()) << host.pending() << " script events left";
    EXPECT_EQ(board().changed, c.changedAfter);
    // Only a difference is tested, not its size, so a command may move the revision more than
    // once.
    EXPECT_EQ(board().revision != before, c.revisionMoves);
    EXPECT_EQ(prog().boards[1].revision, otherBefore);  // the other board is never touched
    EXPECT_FALSE(prog().boards[1].changed);
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CommandCase; without it a failure prints the parameter as raw bytes.
void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }

// GoogleTest rejects spaces in parameter names, so "a French knot" becomes "a_French_knot". Names
// must stay unique after this replacement, or registration fails.
std::string caseName(const ::testing::TestParamInfo<CommandCase>& info) {
    std::string name;
    for (const char* p = info.param.name; *p != '\0'; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Commands, ChangedFlag, ::testing::ValuesIn(CASES), caseName);

}  // namespace
