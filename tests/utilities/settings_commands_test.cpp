// The settings and view commands and the screen-colours dialog, driven by
// scripted keys and clicks on an in-memory screen.
#include <gtest/gtest.h>

#include "files/budget.h"
#include "files/command_fixture.h"
#include "colours/screen_colour_commands.h"
#include "utilities/settings_commands.h"
#include "utilities/view_commands.h"

namespace {

using namespace zib;

// Checks the settings, view and colour commands by running them against scripted input, after two
// plain checks of the print file name rule and the view-start list text. A fixture test queues its
// keys and clicks first, in the order the command will ask for them, and then starts the command
// through runDirect inside run. It then compares the settings, the DOS drive and directory or the
// board's view with what the input should have produced. Messages are counted in host.beeps, and a
// message needs its own queued dismiss. Settings, view and beeps carry over from one run to the
// next within a test, so the order of the runs matters.
class SettingsCommands : public zibtest::CommandFixture {
protected:
    // A click on entry `item` of a chooser list whose box starts at (top, listCol - 1).
    zibtest::TestHost& pickItem(int top, int listCol, int item) {
        // Aims at the middle of a text cell 8 pixels wide and 14 high. For top 5, listCol 10 and
        // item 3 this gives x = 9 * 8 + 4 = 76 and y = 7 * 14 + 7 = 105, three rows below the
        // box's first row.
        return clickAt((listCol - 1) * 8 + 4, (top + item - 1) * 14 + 7);
    }
    // Clears an input field's starting text before typing.
    zibtest::TestHost& clearField(int chars) {
        // The count may exceed the text: twelve keys go to the nine characters of C:\GRAPHS, so
        // surplus deletes have to do nothing.
        for (int i = 0; i < chars; ++i) host.key(gx::KEY_DELETE);
        return host;
    }
    // The largest zero-based top row at which the visible rows still end on the board's last row;
    // maxLeft is the same for columns.
    int maxTop() const { return BOARD_ROWS - program->layout.visibleRows; }
    int maxLeft() const { return BOARD_COLS - program->layout.visibleCols; }
};

TEST(PrintFileName, Rule) {
    // Up to eight characters, then optionally a dot and up to three more, with no drive or
    // directory part.
    for (const char* ok : {"CHART.PRN", "PRINTOUT", "ABCDEFGH.TXT", "A", "A.B"}) EXPECT_TRUE(validPrintFileName(ok)) << ok;
    for (const char* bad : {"ABCDEFGHI", "CHART.PRNX", "A:CHART.PRN", "DIR\\X", "DIR/X", "ABCDEFGHI.TXT"})
        EXPECT_FALSE(validPrintFileName(bad)) << bad;
}

TEST(ViewStartList, EntriesAreTheLabelInTwentyOneCharactersThenTheValue) {
    struct Case {
        const char* label;
        int value;
        const char* entry;
    };
    // The 17 characters of "Blackboard 1, Row" are padded with four blanks to 21 and one more
    // blank separates the value, hence five spaces. The last case is cut after its 21st character
    // and keeps that separating blank.
    const Case cases[] = {
        {"Blackboard 1, Row", 20, "Blackboard 1, Row     20"},
        {"Blackboard 2, Col", 375, "Blackboard 2, Col     375"},
        {"Blackboard 1, Col", 7, "Blackboard 1, Col     7"},
        {"Blackboard 2, Row", 1000, "Blackboard 2, Row     1000"},  // the number is never cut
        {"A label longer than the field", 5, "A label longer than t 5"},
    };
    for (const Case& c : cases) EXPECT_EQ(viewStartEntry(c.label, c.value), c.entry) << c.value;
}

TEST_F(SettingsCommands, DataDrive) {
    const auto other = zibtest::freshTestDirectory("zib_drive_d");
    // D: gets a host directory of its own, so the program has a second drive to change to.
    makeProgram({{'C', dir}, {'D', other}});
    typeLine("d");
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), dataDriveCommand), DialogResult::Done); });
    // The lower-case d is stored in upper case, the data path becomes the root of the new drive,
    // and the DOS drive has to follow the setting.
    EXPECT_EQ(prog().settings.dataDrive, "D");
    EXPECT_EQ(prog().settings.dataPath, "D:\\");
    EXPECT_EQ(prog().dos.currentDrive(), "D");

    // A drive that is not there keeps the old one; so does an empty entry.
    for (const char* typed : {"Q", ""}) {
        typeLine(typed);
        run([&] { zibtest::runDirect(prog(), dataDriveCommand); });
        EXPECT_EQ(prog().settings.dataDrive, "D");
        EXPECT_EQ(prog().dos.currentDrive(), "D");
    }
    escape();
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), dataDriveCommand), DialogResult::Cancelled); });
    std::filesystem::remove_all(other);
}

TEST_F(SettingsCommands, DataPath) {
    std::filesystem::create_directory(dir / "GRAPHS");
    typeLine("C:\\GRAPHS");
    run([&] { zibtest::runDirect(prog(), dataPathCommand); });
    EXPECT_EQ(prog().settings.dataPath, "C:\\GRAPHS");
    // The DOS current directory moves with the setting; the relative path typed further down is
    // resolved from it.
    EXPECT_EQ(prog().dos.currentHostDirectory(), dir / "GRAPHS");

    // A directory that does not exist: the old path stays, with the message.
    clearField(12);
    typeLine("C:\\NONE");
    dismiss();
    run([&] { zibtest::runDirect(prog(), dataPathCommand); });
    EXPECT_EQ(prog().settings.dataPath, "C:\\GRAPHS");
    EXPECT_EQ(host.beeps, 1);
    // On a drive that is not there.
    clearField(12);
    typeLine("E:\\X");
    dismiss();
    run([&] { zibtest::runDirect(prog(), dataPathCommand); });
    // Neither the setting nor the DOS drive may be left on E: after the refusal.
    EXPECT_EQ(prog().settings.dataDrive, "C");
    EXPECT_EQ(prog().dos.currentDrive(), "C");
    EXPECT_EQ(host.beeps, 2);

    // A path without a drive letter: from the current directory, then from the root.
    std::filesystem::create_directory(dir / "GRAPHS" / "SUB");
    // The order of the two matters. SUB starts from C:\GRAPHS, which the two refusals left
    // current; \GRAPHS is then typed while C:\GRAPHS\SUB is current, so resolving it from there
    // instead of from the root would give a different path.
    for (const auto& [typed, expected] : {std::pair{"SUB", "C:\\GRAPHS\\SUB"}, std::pair{"\\GRAPHS", "C:\\GRAPHS"}}) {
        clearField(12);
        typeLine(typed);
        run([&] { zibtest::runDirect(prog(), dataPathCommand); });
        EXPECT_EQ(prog().settings.dataPath, expected) << typed;
        EXPECT_EQ(prog().settings.dataDrive, "C") << typed;
    }
    // Still the two messages of the refused paths: the paths without a drive letter raised none.
    EXPECT_EQ(host.beeps, 2);
}

TEST_F(SettingsCommands, PrinterType) {
    Settings& s = prog().settings;
    // Set to Wide beforehand to show that choosing the laser printer leaves the width alone. That
    // choice asks no carriage question, so no answer is queued for it.
    s.printWidth = Carriage::Wide;
    pickItem(5, 10, 3);
    run([&] { zibtest::runDirect(prog(), printerTypeCommand); });
    EXPECT_EQ(s.printerDriver, PrinterKind::Laser);
    EXPECT_EQ(s.printWidth, Carriage::Wide);
    pickItem(5, 10, 2);
    // The answer to the carriage question: N stores Normal, Y stores Wide.
    host.key('N');
    run([&] { zibtest::runDirect(prog(), printerTypeCommand); });
    EXPECT_EQ(s.printerDriver, PrinterKind::TwentyFourPin);
    EXPECT_EQ(s.printWidth, Carriage::Normal);
    pickItem(5, 10, 1);
    host.key('Y');
    run([&] { zibtest::runDirect(prog(), printerTypeCommand); });
    EXPECT_EQ(s.printerDriver, PrinterKind::NinePin);
    EXPECT_EQ(s.printWidth, Carriage::Wide);
    // The carriage question cancelled changes nothing.
    pickItem(5, 10, 2);
    escape();
    run([&] { zibtest::runDirect(prog(), printerTypeCommand); });
    // The 24-pin entry was picked, but a type that needs the carriage question may not be stored
    // before the question is answered.
    EXPECT_EQ(s.printerDriver, PrinterKind::NinePin);
}

TEST_F(SettingsCommands, ViewStartValuesAreLimitedToTheBoard) {
    Settings& s = prog().settings;
    // Entry 1 is the first board's row, 2 its column and 4 the second board's column. The list
    // returns after a value, so the script needs an Escape at the end to leave it.
    pickItem(5, 30, 1);
    typeLine("500");
    pickItem(5, 30, 4);
    typeLine("7");
    pickItem(5, 30, 2);
    typeLine("0");  // below 1: ignored
    escape();
    run([&] { zibtest::runDirect(prog(), viewStartCommand); });
    // 500 is beyond the last possible top row and is brought down to it instead of being refused.
    EXPECT_EQ(s.viewStartRow[0], maxTop());
    EXPECT_EQ(s.viewStartCol[1], 7);
    EXPECT_EQ(s.viewStartCol[0], 20);
    EXPECT_EQ(board().viewTop, 0);  // the current view does not move
}

TEST_F(SettingsCommands, PrinterPort) {
    Settings& s = prog().settings;
    // N leads to the port name, Y to the name of a disk file.
    host.key('N');
    typeLine("lpt2");
    run([&] { zibtest::runDirect(prog(), printerPortCommand); });
    EXPECT_EQ(s.printerPort, "LPT2");
    // A new port becomes the print destination as well; printing to disk, tested below, changes
    // the destination and leaves the port.
    EXPECT_EQ(s.printDestination, "LPT2");
    host.key('N');
    typeLine("LPT:");
    dismiss();
    run([&] { zibtest::runDirect(prog(), printerPortCommand); });
    EXPECT_EQ(s.printerPort, "LPT2");
    EXPECT_EQ(host.beeps, 1);
}

TEST_F(SettingsCommands, PrintToDisk) {
    Settings& s = prog().settings;
    struct Case {
        const char* name;
        bool accepted;
    };
    const Case cases[] = {{"CHART.PRN", true}, {"ABCDEFGHI", false}, {"CHART.PRNX", false}, {"A:CHART.PRN", false},
                          {"PRINTOUT", true}};
    for (const Case& c : cases) {
        // Reset for every case: otherwise the refused ABCDEFGHI would be compared with LPT1 while
        // CHART.PRN from the case before was still stored.
        s.printDestination = "LPT1";
        host.beeps = 0;
        host.key('Y');
        clearField(4);
        typeLine(c.name);
        if (!c.accepted) dismiss();
        run([&] { zibtest::runDirect(prog(), printerPortCommand); });
        EXPECT_EQ(s.printDestination, c.accepted ? c.name : "LPT1") << c.name;
        EXPECT_EQ(host.beeps, c.accepted ? 0 : 1) << c.name;
        EXPECT_EQ(s.printerPort, "LPT1");
    }
    // An existing file is fine too; a directory of that name is reported.
    zibtest::writeBytes(dir / "OLD.PRN", {1});
    std::filesystem::create_directory(dir / "SUB.PRN");
    s.printDestination = "LPT1";
    host.key('Y');
    clearField(4);
    typeLine("OLD.PRN");
    host.key('Y');
    clearField(4);
    typeLine("SUB.PRN");
    dismiss();
    host.beeps = 0;
    // The input for both commands is already queued. The check between them shows that OLD.PRN was
    // accepted before the directory is tried, and the single beep at the end belongs to the
    // directory.
    run([&] {
        zibtest::runDirect(prog(), printerPortCommand);
        EXPECT_EQ(s.printDestination, "OLD.PRN");
        zibtest::runDirect(prog(), printerPortCommand);
    });
    EXPECT_EQ(s.printDestination, "OLD.PRN");
    EXPECT_EQ(host.beeps, 1);
}

// Limits that leave exactly nothing of the budget are accepted by the command,
// and the start-up rule keeps them (the two apply the same rule).
TEST_F(SettingsCommands, CapacitiesThatUseTheWholeBudgetAreAccepted) {
    const std::array<int, 2> lines{2000, 1000}, specials{500, 400};
    // A line costs 11 and a special 14, with two taken off each sum: 11 * 2998 + 14 * 898 = 32978
    // + 12572 = 45550.
    const long exact = 11L * (2000 + 1000 - 2) + 14L * (500 + 400 - 2);
    // With 0 the limits use up the budget exactly and are accepted; with -1 they are one over and
    // refused.
    for (const long spare : {0L, -1L}) {
        SCOPED_TRACE(spare);
        // The first pass stores the new limits. Without this reset the second pass would find them
        // already in the settings, and the refusal could not be seen.
        prog().settings.lines = {DEFAULT_LINE_LIMIT, DEFAULT_LINE_LIMIT};
        prog().settings.combine = {DEFAULT_SPECIAL_LIMIT, DEFAULT_SPECIAL_LIMIT};
        // The fixed reserve comes off the pool before the limits are paid for, so it is added here
        // to leave exact + spare as the budget.
        prog().memoryPool = FIXED_RESERVE + exact + spare;
        host.beeps = 0;
        // The command asks for lines, then specials, of the first board and then the same for the
        // second.
        for (std::size_t b = 0; b < 2; ++b) {
            clearField(5);
            typeLine(std::to_string(lines[b]));
            clearField(5);
            typeLine(std::to_string(specials[b]));
        }
        // Accepted new limits show three messages, a refusal one.
        const int messages = spare == 0 ? 3 : 1;
        for (int m = 0; m < messages; ++m) dismiss();
        run([&] { zibtest::runDirect(prog(), capacitiesCommand); });
        EXPECT_EQ(host.beeps, messages);
        EXPECT_EQ(prog().settings.lines == lines, spare == 0);
        // Works on copies. The start-up rule has to report a change exactly where the command
        // refused, or limits accepted here would be altered at the next start.
        std::array<int, 2> l = lines, sp = specials;
        EXPECT_EQ(fitLimitsToBudget(memoryBudget(prog().memoryPool), l, sp), spare != 0);
    }
}

TEST_F(SettingsCommands, Capacities) {
    Settings& s = prog().settings;
    // Unchanged values: nothing shown.
    for (int i = 0; i < 4; ++i) enter();
    run([&] { zibtest::runDirect(prog(), capacitiesCommand); });
    EXPECT_EQ(host.beeps, 0);

    // Beyond the budget: refused with the message.
    prog().memoryPool = 300000 + FIXED_RESERVE;
    for (int i = 0; i < 2; ++i) {
        clearField(5);
        typeLine("11900");
        clearField(5);
        typeLine("99999");  // limited to 9350
    }
    dismiss();
    run([&] { zibtest::runDirect(prog(), capacitiesCommand); });
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(s.lines[0], DEFAULT_LINE_LIMIT);
    // 11 * 23798 + 14 * 18698 = 261778 + 261772 = 523550, which is 223550 more than the 300000
    // available.
    EXPECT_EQ(budgetRemaining(300000, {11900, 11900}, {9350, 9350}), -223550);
    EXPECT_EQ(223550 / 11, 20322);

    // New values within the budget: stored, three messages.
    host.beeps = 0;
    clearField(5);
    typeLine("100");
    // These two keep the first board's specials and the second board's lines, so the 5 lands in
    // the second board's specials.
    enter();
    enter();
    clearField(5);
    typeLine("5");
    for (int i = 0; i < 3; ++i) dismiss();
    run([&] { zibtest::runDirect(prog(), capacitiesCommand); });
    EXPECT_EQ(s.lines, (std::array<int, 2>{100, DEFAULT_LINE_LIMIT}));
    EXPECT_EQ(s.combine, (std::array<int, 2>{DEFAULT_SPECIAL_LIMIT, 5}));
    EXPECT_EQ(host.beeps, 3);
    EXPECT_EQ(board().lineLimit, 60);  // the boards keep their sizes until the next start

    // Escape part-way: no change.
    clearField(5);
    typeLine("7");
    escape();
    run([&] { zibtest::runDirect(prog(), capacitiesCommand); });
    // 100 comes from the run before: the 7 had already been entered in the first field, but
    // nothing is stored until all four are complete.
    EXPECT_EQ(s.lines[0], 100);
}

TEST_F(SettingsCommands, ViewByRowAndColumn) {
    typeLine("30");
    typeLine("500");
    run([&] { zibtest::runDirect(prog(), viewByRowColCommand); });
    // Rows and columns are typed from 1 and stored from 0, so 30 gives 29. Column 500 is limited
    // to the last possible left column.
    EXPECT_EQ(board().viewTop, 29);
    EXPECT_EQ(board().viewLeft, maxLeft());
    // A row of 0 ends the command before the column is asked for, so no second number is queued.
    typeLine("0");
    run([&] { zibtest::runDirect(prog(), viewByRowColCommand); });
    EXPECT_EQ(board().viewTop, 29);
    typeLine("1");
    typeLine("2");
    run([&] { zibtest::runDirect(prog(), viewByRowColCommand); });
    EXPECT_EQ(board().viewTop, 0);
    EXPECT_EQ(board().viewLeft, 1);
}

TEST_F(SettingsCommands, ViewByClick) {
    board().viewTop = 10;
    board().viewLeft = 20;
    // The clicked square becomes the view's top-left one: column 20 + 3 = 23 and row 10 + 5 = 15.
    clickSquare(3, 5);
    run([&] { zibtest::runDirect(prog(), viewByClickCommand); });
    EXPECT_EQ(board().viewTop, 15);
    EXPECT_EQ(board().viewLeft, 23);
    // Near the edge the view stays on the board; the right button leaves it.
    board().viewTop = static_cast<std::int16_t>(maxTop());
    clickSquare(3, 5);
    run([&] { zibtest::runDirect(prog(), viewByClickCommand); });
    EXPECT_EQ(board().viewTop, maxTop());
    // The two directions are limited separately: the row stays at its maximum while the column
    // still moves from 23 to 26.
    EXPECT_EQ(board().viewLeft, 26);
    host.move(100, 100).press(2).move(100, 100).release(2).move(100, 100);
    run([&] { zibtest::runDirect(prog(), viewByClickCommand); });
    EXPECT_EQ(board().viewLeft, 26);
    // A press off the grid ends the command without moving the view.
    clickAt(5, 5);
    run([&] { zibtest::runDirect(prog(), viewByClickCommand); });
    EXPECT_EQ(board().viewLeft, 26);
}

// Escape cancels the wait for the square as the right button does: the view
// stays where it was.
TEST_F(SettingsCommands, ViewByClickIsCancelledByEscape) {
    // Values other than zero, so that a view reset to the corner would be noticed.
    board().viewTop = 10;
    board().viewLeft = 20;
    escape();
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), viewByClickCommand), DialogResult::Cancelled); });
    EXPECT_EQ(board().viewTop, 10);
    EXPECT_EQ(board().viewLeft, 20);
}

TEST_F(SettingsCommands, DisplayTypeRefusals) {
    // MCGA needs zibega.FON, which this directory does not hold.
    pickItem(5, 31, 3);
    dismiss();
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), displayModeCommand), DialogResult::Cancelled); });
    // A refused display must not reach the settings. The second run leaves from the list itself
    // and gives the same result as the refusal.
    EXPECT_EQ(prog().settings.displayType, DisplayKind::VGA);
    escape();
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), displayModeCommand), DialogResult::Cancelled); });
}

TEST_F(SettingsCommands, ScreenColours) {
    ScreenColours& c = board().screenColours;
    // 20 sets the background to 20 - 16 = 4 and 3 sets the foreground, while 32 leaves no trace in
    // either. Numbers are taken until Escape, and the question that follows decides whether the
    // colours are kept.
    typeLine("20");
    typeLine("32");
    typeLine("3");
    escape();
    host.key('Y');
    run([&] { zibtest::runDirect(prog(), screenColoursCommand); });
    EXPECT_EQ(c.menuBack, 4);
    EXPECT_EQ(c.menuFore, 3);

    enter();  // empty: foreground 0
    escape();
    host.key('N');
    run([&] { zibtest::runDirect(prog(), screenColoursCommand); });
    // Answering N brings back the 3 that the empty entry had replaced with 0.
    EXPECT_EQ(c.menuFore, 3);
    enter();
    escape();
    host.key('Y');
    run([&] { zibtest::runDirect(prog(), screenColoursCommand); });
    EXPECT_EQ(c.menuFore, 0);

    prog().settings.displayType = DisplayKind::MCGA;
    dismiss();
    run([&] { zibtest::runDirect(prog(), screenColoursCommand); });
    // The count covers the whole test, so the MCGA refusal is its one message and the 32 typed
    // earlier raised none.
    EXPECT_EQ(host.beeps, 1);
}

}  // namespace
