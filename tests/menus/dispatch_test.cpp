// The dispatch table, the error handler and the commands that live in the menu.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "menus/dispatch.h"
#include "screen/command.h"
#include "menus/menu_fixture.h"
#include "platform/gx/keys.h"
#include "screen/dialogs.h"

namespace zibtest {
namespace {

// Menu `menu` pulled down with item `item` chosen, as the menu bar leaves it
// before it runs the item.
zib::PullDown openPullDown(zib::Program& program, int menu, int item) {
    zib::PullDown pd;
    pd.currentMenu = menu;
    zib::savePullDownArea(program, pd);
    pd.currentItem = item;
    zib::drawPullDown(program, pd);
    pd.onScreen = true;
    return pd;
}

class DispatchTest : public MenuFixture {
protected:
    zib::PullDown openPullDown(int menu, int item) { return zibtest::openPullDown(prog(), menu, item); }
};

TEST(FailureCodes, MapTheRunTimeErrorsTheMessagesAreKeyedBy) {
    struct Case {
        std::exception_ptr failure;
        int code;
    };
    const Case cases[] = {
        {std::make_exception_ptr(std::bad_alloc()), 7},
        {std::make_exception_ptr(std::length_error("too long")), 14},
        {std::make_exception_ptr(std::out_of_range("index")), 9},
        {std::make_exception_ptr(std::system_error(std::make_error_code(std::errc::no_such_file_or_directory))), 53},
        {std::make_exception_ptr(std::system_error(std::make_error_code(std::errc::no_space_on_device))), 61},
        {std::make_exception_ptr(std::runtime_error("other")), 5},
        {std::make_exception_ptr(std::logic_error("other")), 5},
    };
    for (const Case& c : cases) {
        try {
            std::rethrow_exception(c.failure);
        } catch (const std::exception& e) {
            EXPECT_EQ(zib::failureCode(e), c.code) << e.what();
        }
    }
}

TEST(FailureCodes, MessagesUseNumberToTextForm) {
    EXPECT_EQ(zib::failureMessage(7), "There is not enough memory available to run the command");
    EXPECT_EQ(zib::failureMessage(14), "There is not enough memory available to run the command");
    EXPECT_EQ(zib::failureMessage(9), "The request could not be performed. Code= 9");
    EXPECT_EQ(zib::failureMessage(53), "The request could not be performed. Code= 53");
    EXPECT_EQ(zib::failureMessage(-2), "The request could not be performed. Code=-2");
}

TEST_F(DispatchTest, AFailingCommandBecomesAMessageAndThePullDownStaysOpen) {
    zib::PullDown pd = openPullDown(1, 1);
    const auto open = pixels();
    host.key(gx::KEY_ESCAPE);  // dismisses the message
    const int beeps = host.beeps;
    zib::CommandContext context(prog(), &pd);
    const zib::DialogResult status = zib::runCommand(context, [](zib::CommandContext&, int) -> zib::DialogResult {
        throw std::out_of_range("subscript");
    }, 0);
    EXPECT_EQ(status, zib::DialogResult::Cancelled);
    EXPECT_EQ(host.beeps, beeps + 1);
    EXPECT_TRUE(host.scriptDone());
    EXPECT_EQ(pixels(), open);  // the message put back what was under it
}

TEST_F(DispatchTest, OutOfMemoryInACommandIsReportedNotFatal) {
    zib::PullDown pd = openPullDown(1, 1);
    host.key(gx::KEY_ESCAPE);
    zib::CommandContext context(prog(), &pd);
    EXPECT_EQ(zib::runCommand(context, [](zib::CommandContext&, int) -> zib::DialogResult { throw std::bad_alloc(); }, 0),
              zib::DialogResult::Cancelled);
    EXPECT_TRUE(host.scriptDone());
}

TEST_F(DispatchTest, AFailureWithTheCursorHiddenLeavesTheCursorShown) {
    zib::PullDown pd = openPullDown(1, 1);
    ASSERT_TRUE(prog().kit.cursorVisible());
    host.key(gx::KEY_ESCAPE);
    zib::CommandContext context(prog(), &pd);
    zib::runCommand(context, [](zib::CommandContext& c, int) -> zib::DialogResult {
        const gx::CursorHidden hidden(c.program.kit);
        const gx::CursorHidden again(c.program.kit);
        throw std::runtime_error("while drawing");
    }, 0);
    EXPECT_TRUE(prog().kit.cursorVisible());
    // A cursor hidden before the command stays hidden.
    prog().kit.hideCursor();
    host.key(gx::KEY_ESCAPE);
    zib::runCommand(context, [](zib::CommandContext&, int) -> zib::DialogResult { throw std::runtime_error("x"); }, 0);
    EXPECT_FALSE(prog().kit.cursorVisible());
    prog().kit.showCursor();
}

// A command that takes the screen and asks for a redraw gets the whole screen back
// after it, with or without a pull-down; closing a menu that is not open does
// nothing.
TEST_F(DispatchTest, ACommandThatAsksForARedrawGetsTheWholeScreenBack) {
    const auto whole = pixels();
    const zib::CommandFn scribble = [](zib::CommandContext& c, int colour) {
        c.closeMenu();
        c.program.kit.clearDisplay(colour);
        c.requestRedraw();
        return zib::DialogResult::Done;
    };
    zib::CommandContext noMenu(prog());
    EXPECT_EQ(zib::runCommand(noMenu, scribble, 4), zib::DialogResult::Done);
    EXPECT_EQ(pixels(), whole);

    zib::PullDown pd = openPullDown(9, 1);
    zib::CommandContext fromMenu(prog(), &pd);
    zib::runCommand(fromMenu, scribble, 2);
    EXPECT_EQ(pixels(), whole);
    EXPECT_FALSE(pd.onScreen);
    EXPECT_TRUE(pd.screenChanged);
}

TEST_F(DispatchTest, TheTableHoldsEachItemOnceAndOnlyItemsThatExist) {
    const auto table = zib::dispatchTable();
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_GE(table[i].menu, 1);
        EXPECT_LE(table[i].menu, 9);
        EXPECT_GE(table[i].item, 1);
        EXPECT_LE(table[i].item, 10);
        EXPECT_NE(table[i].command, nullptr);
        EXPECT_EQ(zib::findMenuEntry(table[i].menu, table[i].item), &table[i]);
        // Every command has an item text to be chosen by.
        EXPECT_FALSE(prog().menus.item[static_cast<std::size_t>(table[i].menu)][static_cast<std::size_t>(table[i].item)].empty())
            << table[i].menu << "," << table[i].item;
    }
    EXPECT_EQ(zib::findMenuEntry(2, 8), nullptr);
    EXPECT_EQ(zib::findMenuEntry(6, 4), nullptr);
}

// A person who cancels whatever is asked: Escape at every key read, the right
// button going down and up in turn, the pointer resting on the grid.  After a
// number of reads the run ends with ScriptExhausted.
class CancellingHost : public gx::Host {
public:
    explicit CancellingHost(int reads) : limit_(reads) {}
    void pump(gx::InputQueue& input) override {
        tick();
        if (reads_ == 1) input.pushMove({300, 200});
        // Always an Escape waiting, and the right button's next change.
        if (input.waiting() < 2) {
            input.pushKey(gx::KEY_ESCAPE, gx::KeySource::Scripted);
            right_ = !right_;
            input.pushButton(2, right_, {300, 200});
        }
    }
    void waitForInput(gx::InputQueue&, bool, std::uint32_t) override {}
    std::uint32_t millis() override {
        tick();
        return static_cast<std::uint32_t>(reads_);
    }
    void present(const gx::Screen&, bool) override {}
    void beep() override {}
    void consoleLine(const std::string&) override {}

private:
    void tick() {
        if (++reads_ > limit_) throw ScriptExhausted();
    }
    int limit_;
    int reads_ = 0;
    bool right_ = false;
};

struct Dispatched {
    zib::PullDown pd;
    bool finished;  // false while the command still waits when the reads run out
};

// Runs item `item` of menu `menu` from its open pull-down on a program set up as
// start-up leaves it, with drive C: in `dir` and a person who cancels everything.
Dispatched dispatchWithCancelling(const std::filesystem::path& dir, int menu, int item) {
    CancellingHost host(5000);
    zib::Program program(host, dos::Dos({{'C', dir}}, 'C'));
    prepareProgram(program);
    Dispatched d{openPullDown(program, menu, item), true};
    try {
        zib::dispatchMenuItem(program, d.pd);
    } catch (const ScriptExhausted&) {
        d.finished = false;  // still waiting: only a closing before the command shows
    }
    return d;
}

// Every row of the table leads to its command, which the cancelling person ends
// (or leaves waiting when the reads run out); none of them ends the program.
TEST(DispatchTable, EveryRowReachesItsCommand) {
    const auto dir = freshTestDirectory("zib_rows");
    for (const zib::MenuEntry& e : zib::dispatchTable()) {
        SCOPED_TRACE(::testing::Message() << "menu " << e.menu << " item " << e.item);
        EXPECT_FALSE(dispatchWithCancelling(dir, e.menu, e.item).pd.exitConfirmed);
    }
    removeTestDirectory(dir);
}

// What each command does to the open pull-down, as the menu promises it: C closed
// (or redrawn: either way the screen has changed), S stays on the screen.  Rows
// whose effect depends on the answer (clear, view to the design or an area, and
// the ones redrawn only when completed) are checked by their own tests.
struct Effect {
    int menu, item;
    char effect;
};
constexpr Effect EFFECTS[] = {
    {1, 1, 'S'}, {1, 2, 'C'}, {1, 3, 'S'}, {1, 4, 'C'}, {1, 5, 'S'}, {1, 6, 'S'}, {1, 7, 'C'}, {1, 8, 'S'},
    {1, 9, 'S'}, {1, 10, 'S'}, {2, 1, 'C'}, {2, 2, 'C'}, {2, 3, 'S'}, {2, 4, 'C'}, {2, 7, 'S'}, {3, 1, 'C'},
    {3, 2, 'C'}, {3, 3, 'C'}, {3, 5, 'S'}, {3, 6, 'C'}, {4, 2, 'C'}, {4, 3, 'C'}, {5, 1, 'S'}, {5, 2, 'C'},
    {5, 3, 'C'}, {5, 4, 'C'}, {5, 5, 'C'}, {5, 6, 'S'}, {6, 1, 'C'}, {6, 2, 'C'}, {6, 3, 'C'}, {7, 1, 'C'},
    {7, 2, 'C'}, {7, 3, 'S'}, {7, 4, 'C'}, {7, 5, 'C'}, {7, 6, 'S'}, {7, 7, 'C'}, {8, 1, 'C'}, {8, 2, 'C'},
    {8, 3, 'C'}, {8, 4, 'C'}, {8, 5, 'C'}, {8, 6, 'C'}, {9, 1, 'C'}, {9, 3, 'S'}, {9, 4, 'S'}, {9, 5, 'S'},
    {9, 6, 'S'}, {9, 8, 'S'},
};

TEST(DispatchTable, EachCommandClosesOrKeepsThePullDownAsPromised) {
    const auto dir = freshTestDirectory("zib_effects");
    for (const Effect& e : EFFECTS) {
        SCOPED_TRACE(::testing::Message() << "menu " << e.menu << " item " << e.item);
        ASSERT_NE(zib::findMenuEntry(e.menu, e.item), nullptr);
        const auto [pd, finished] = dispatchWithCancelling(dir, e.menu, e.item);
        if (e.effect == 'C') {
            if (finished) {
                EXPECT_TRUE(pd.screenChanged);
                EXPECT_FALSE(pd.onScreen);
            }
        } else {
            EXPECT_FALSE(pd.screenChanged);
        }
    }
    removeTestDirectory(dir);
}

TEST_F(DispatchTest, LineCommandsInSymbolsModeOnlyExplain) {
    prog().drawMode = zib::DrawMode::Symbols;
    for (const auto& [menu, item] : {std::pair{3, 6}, std::pair{8, 2}, std::pair{8, 3}}) {
        SCOPED_TRACE(::testing::Message() << "menu " << menu << " item " << item);
        zib::PullDown pd = openPullDown(menu, item);
        const auto open = pixels();
        const int beeps = host.beeps;
        host.key(gx::KEY_ESCAPE);  // dismisses the message
        zib::dispatchMenuItem(prog(), pd);
        EXPECT_EQ(host.beeps, beeps + 1);
        EXPECT_FALSE(pd.screenChanged);
        EXPECT_EQ(pixels(), open);
        EXPECT_EQ(prog().board().lastSpecial, -1);
        prog().kit.restoreArea(pd.saved, pd.area.x1, pd.area.y1);
    }
}

TEST_F(DispatchTest, AnItemWithoutARowDoesNothing) {
    zib::PullDown pd = openPullDown(6, 3);
    pd.currentItem = 9;
    const auto before = pixels();
    zib::dispatchMenuItem(prog(), pd);
    EXPECT_EQ(pixels(), before);
    EXPECT_FALSE(pd.screenChanged);
}

TEST_F(DispatchTest, ClosedCommandsMarkTheScreenChanged) {
    zib::PullDown pd = openPullDown(1, 4);
    zib::dispatchMenuItem(prog(), pd);  // switch blackboard
    EXPECT_TRUE(pd.screenChanged);
    EXPECT_EQ(prog().activeBoard, 1);
}

TEST_F(DispatchTest, ExitAnsweredYesReturnsToTheStartDirectory) {
    std::filesystem::create_directories(dir / "GRAPHS");
    ASSERT_EQ(prog().dos.changeDirectory("C:\\GRAPHS"), dos::Error::None);
    zib::PullDown pd = openPullDown(1, 10);
    host.key('Y');
    zib::dispatchMenuItem(prog(), pd);
    EXPECT_TRUE(pd.exitConfirmed);
    std::string directory;
    prog().dos.currentDirectory("", directory);
    EXPECT_EQ(directory, "C:\\");
}

TEST_F(DispatchTest, ExitAnsweredOtherwiseMovesToItemNine) {
    for (int answer : {int{'N'}, gx::KEY_ENTER, gx::KEY_ESCAPE}) {
        zib::PullDown pd = openPullDown(1, 10);
        host.key(answer);
        zib::dispatchMenuItem(prog(), pd);
        EXPECT_FALSE(pd.exitConfirmed);
        EXPECT_EQ(pd.currentItem, 9);
    }
}

TEST_F(DispatchTest, ClearingTheBlackboardResetsViewSizeAndContents) {
    zib::Blackboard& b = prog().board();
    zib::appendLine(b, zib::LineRecord{{30, 40, 5}, {35, 40, 5}, 3});
    zib::appendSpecial(b, zib::makeSymbol(31, 41, 2));
    zib::recomputeExtent(b, 18, 18);
    b.graphName = "ROSE";
    b.viewTop = 200;
    b.viewLeft = 150;
    zib::addArea(b, zib::Area{"LEAF", {1, 1, 1}, {5, 5, 9}});
    zib::ColourTable colours;
    colours.lastColour = 3;
    zib::replaceColours(b, colours);
    prog().settings.viewStartRow[0] = 12;
    prog().settings.viewStartCol[0] = 7;
    zib::PullDown pd = openPullDown(3, 4);
    host.key('Y');
    zib::dispatchMenuItem(prog(), pd);
    EXPECT_EQ(b.lastLine, -1);
    EXPECT_EQ(b.lastSpecial, -1);
    EXPECT_EQ(b.graphName, "");
    EXPECT_EQ(b.extentTop, -1);
    EXPECT_EQ(b.extentRight, -1);
    EXPECT_EQ(b.viewTop, 11);
    EXPECT_EQ(b.viewLeft, 6);
    EXPECT_EQ(prog().areaList().count(), 0);
    EXPECT_EQ(prog().colourTable().lastColour, -1);
    EXPECT_TRUE(pd.screenChanged);
    EXPECT_EQ(zib::sizeFieldText(b).substr(1), "sz:0X0    ");
}

TEST_F(DispatchTest, ClearingTheBlackboardNeedsAYes) {
    zib::appendLine(prog().board(), zib::LineRecord{{30, 40, 5}, {35, 40, 5}, 3});
    zib::PullDown pd = openPullDown(3, 4);
    const auto before = pixels();
    host.key('N');
    zib::dispatchMenuItem(prog(), pd);
    EXPECT_EQ(prog().board().lastLine, 0);
    EXPECT_FALSE(pd.screenChanged);
    EXPECT_EQ(pixels(), before);
}

TEST_F(DispatchTest, TheViewMovesToTheDesignWithinTheBoard) {
    struct Case {
        int row, col, viewTop, viewLeft;
    };
    const int maxTop = zib::BOARD_ROWS - prog().layout.visibleRows;
    const int maxLeft = zib::BOARD_COLS - prog().layout.visibleCols;
    for (const Case& c : {Case{50, 60, 50, 60}, Case{390, 395, maxTop, maxLeft}}) {
        zib::Blackboard& b = prog().board();
        zib::clearGraph(b);
        zib::appendLine(b, zib::LineRecord{{static_cast<std::int16_t>(c.col), static_cast<std::int16_t>(c.row), 5},
                                           {static_cast<std::int16_t>(c.col + 2), static_cast<std::int16_t>(c.row), 5}, 0});
        zib::PullDown pd = openPullDown(4, 1);
        zib::dispatchMenuItem(prog(), pd);
        EXPECT_EQ(b.viewTop, c.viewTop);
        EXPECT_EQ(b.viewLeft, c.viewLeft);
        EXPECT_TRUE(pd.screenChanged);
    }
}

TEST_F(DispatchTest, AnEmptyGraphLeavesTheViewAndThePullDown) {
    zib::PullDown pd = openPullDown(4, 1);
    const auto before = pixels();
    zib::dispatchMenuItem(prog(), pd);
    EXPECT_EQ(prog().board().viewTop, 19);
    EXPECT_FALSE(pd.screenChanged);
    EXPECT_EQ(pixels(), before);
}

TEST_F(DispatchTest, RenameKeepsTheNameWhenCancelledOrEmpty) {
    prog().board().graphName = "ROSE";
    for (bool escape : {true, false}) {
        zib::PullDown pd = openPullDown(1, 5);
        host.key(escape ? gx::KEY_ESCAPE : gx::KEY_ENTER);
        if (!escape) {
            // An emptied field: delete every character before Enter.
            host = TestHost();
            for (int i = 0; i < 8; ++i) host.key(gx::KEY_DELETE);
            host.key(gx::KEY_ENTER);
        }
        zib::dispatchMenuItem(prog(), pd);
        EXPECT_EQ(prog().board().graphName, "ROSE");
    }
}

}  // namespace
}  // namespace zibtest
