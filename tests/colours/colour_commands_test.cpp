// The colour-table conversations driven by scripted keys and clicks on an
// in-memory VGA screen: adding with the picker, the refusals, renaming, deleting
// from the chooser, and assigning colours to styles and symbols.
#include <gtest/gtest.h>

#include "colour_table_support.h"
#include "colours/colour_commands.h"
#include "colours/colour_edits.h"
#include "files/command_fixture.h"
#include "screen/colour_picker.h"

namespace {

using namespace zib;
using colourtest::tableOf;

class ColourCommands : public zibtest::CommandFixture {
protected:
    // A click on the square of colour c in the 320 x 200 picker.
    zibtest::TestHost& pickColour(int c) {
        const PixelRect r = pickerSquare(FULL_COLOUR_PICKER, c);
        return clickAt(r.x1 + 5, r.y1 + 5);
    }
    // A click on the item shown at list position p of a chooser whose box starts at
    // text row 5 with its items from column `listCol`.
    zibtest::TestHost& pickPosition(int listCol, int p) { return clickAt((listCol - 1) * 8 + 4, (5 + p - 1) * 14 + 7); }
    zibtest::TestHost& pickColourItem(int p) { return pickPosition(40, p); }
    zibtest::TestHost& pickStyleItem(int p) { return pickPosition(30, p); }
    zibtest::TestHost& rightClick() { return host.move(300, 300).press(2).move(300, 300).release(2); }

    void setTable(const ColourTable& t) { replaceColours(board(), t); }
    const ColourTable& table() { return prog().colourTable(); }

    // Runs a command with its own context, to see whether it asked for a redraw.
    DialogResult runAndKeep(CommandFn command, bool& redraw) {
        CommandContext context(prog());
        const DialogResult r = command(context, 0);
        redraw = context.redrawRequested;
        return r;
    }
};

TEST_F(ColourCommands, AddingTakesTheNameAndThePickedScreenColour) {
    typeLine("red");
    pickColour(0x23);
    bool redraw = false;
    run([&] { EXPECT_EQ(runAndKeep(addColourCommand, redraw), DialogResult::Done); });
    EXPECT_TRUE(redraw);
    ASSERT_EQ(table().lastColour, 0);
    EXPECT_EQ(table().colourName[0], "RED");  // the input upper-cases letters
    EXPECT_EQ(table().screenColour[0], 0x23);
    EXPECT_TRUE(board().changed);
    // The picker's mode is left again, with the screen size and clip regions of VGA.
    EXPECT_EQ(prog().kit.displayType(), gx::DisplayType::Vga640x480x16);
    EXPECT_EQ(layout().maxX, 639);
    EXPECT_EQ(layout().maxY, 479);
    EXPECT_EQ(prog().kit.clipRegion(), (gx::Rect{layout().gridLeft + 1, layout().gridTop + 1, layout().gridRight,
                                                 layout().gridBottom}));
    EXPECT_TRUE(prog().kit.cursorVisible());

    // A cancelled picker keeps the colour with screen colour 15, and still has the
    // screen drawn again.
    typeLine("SAND");
    host.key(gx::KEY_ESCAPE);
    run([&] { EXPECT_EQ(runAndKeep(addColourCommand, redraw), DialogResult::Done); });
    EXPECT_TRUE(redraw);
    ASSERT_EQ(table().lastColour, 1);
    EXPECT_EQ(table().colourName[1], "SAND");
    EXPECT_EQ(table().screenColour[1], 15);
}

TEST_F(ColourCommands, AddingRefusesADuplicateAFullTableAndAnEmptyName) {
    setTable(tableOf({"RED"}));
    const std::uint64_t revision = board().revision;
    // "red" is upper-cased by the input, so it is the same name.
    typeLine("red");
    dismiss();
    bool redraw = true;
    run([&] { EXPECT_EQ(runAndKeep(addColourCommand, redraw), DialogResult::Cancelled); });
    EXPECT_FALSE(redraw);
    EXPECT_EQ(host.beeps, 1);
    // Enter on an empty field and Escape add nothing either.
    enter();
    escape();
    run([&] {
        zibtest::runDirect(prog(), addColourCommand);
        zibtest::runDirect(prog(), addColourCommand);
    });
    EXPECT_EQ(table().lastColour, 0);
    EXPECT_EQ(board().revision, revision);

    ColourTable full;
    for (int i = 0; i < COLOUR_ADD_LIMIT; ++i) appendColour(full, "C" + std::to_string(i));
    setTable(full);
    dismiss();  // the message; no name is asked for
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), addColourCommand), DialogResult::Cancelled); });
    EXPECT_EQ(table().lastColour, COLOUR_ADD_LIMIT - 1);
    EXPECT_EQ(host.beeps, 2);
}

TEST_F(ColourCommands, ChangingRenamesTheChosenColourAndKeepsItsStyles) {
    ColourTable t = tableOf({"RED", "BLUE", "GREEN"});
    t.styleColour[4] = 2;
    setTable(t);
    // Sorted: BLUE, GREEN, RED.  GREEN is the second.
    pickColourItem(2);
    for (int i = 0; i < 5; ++i) host.key(gx::KEY_DELETE);
    typeLine("LIME");
    pickColour(10);
    bool redraw = false;
    run([&] { EXPECT_EQ(runAndKeep(changeColourCommand, redraw), DialogResult::Done); });
    EXPECT_TRUE(redraw);
    EXPECT_EQ(table().colourName[2], "LIME");
    EXPECT_EQ(table().screenColour[2], 10);
    EXPECT_EQ(table().styleColour[4], 2);
    EXPECT_EQ(table().lastColour, 2);

    // Escape in the name keeps the old name and screen colour.
    pickColourItem(1);
    escape();
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), changeColourCommand), DialogResult::Cancelled); });
    EXPECT_EQ(table().colourName[1], "BLUE");
    EXPECT_EQ(table().screenColour[1], 101);
}

TEST_F(ColourCommands, ChangingOrDeletingWithoutColoursOnlySaysSo) {
    for (CommandFn command : {changeColourCommand, deleteColoursCommand, styleColourCommand}) {
        dismiss();
        run([&] { EXPECT_EQ(zibtest::runDirect(prog(), command), DialogResult::Cancelled); });
    }
    EXPECT_EQ(host.beeps, 3);
    EXPECT_FALSE(board().changed);
}

TEST_F(ColourCommands, DeletingChosenColoursUntilCancelled) {
    ColourTable t = tableOf({"RED", "BLUE", "GREEN"});
    t.styleColour[4] = 1;  // style 5 on BLUE
    t.styleColour[5] = 2;  // style 6 on GREEN
    setTable(t);
    const auto before = pixels();
    pickColourItem(1);  // BLUE, first when sorted
    escape();
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), deleteColoursCommand), DialogResult::Done); });
    EXPECT_EQ(table().lastColour, 1);
    EXPECT_EQ(table().colourName[0], "RED");
    EXPECT_EQ(table().colourName[1], "GREEN");
    EXPECT_EQ(table().screenColour[1], 102);
    EXPECT_EQ(table().styleColour[4], NO_COLOUR);
    EXPECT_EQ(table().styleColour[5], 1);
    // The chooser's box is put back each time (the prompt row aside).
    const auto after = pixels();
    const int promptTop = (layout().promptRow - 1) * 14;
    for (std::size_t i = 0; i < static_cast<std::size_t>(promptTop) * 640; ++i) ASSERT_EQ(after[i], before[i]) << i;

    // Deleting every colour ends the command without a cancel.
    pickColourItem(1);
    pickColourItem(1);
    run([&] { zibtest::runDirect(prog(), deleteColoursCommand); });
    EXPECT_EQ(table().lastColour, -1);
    EXPECT_EQ(table().styleColour[5], NO_COLOUR);
}

TEST_F(ColourCommands, AssigningAColourToAStyleAndToASymbol) {
    setTable(tableOf({"RED", "BLUE"}));
    // Style 12 (twelfth in the list), then BLUE: sorted as no colour, BLUE, RED.
    pickStyleItem(12);
    pickColourItem(2);
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), styleColourCommand), DialogResult::Done); });
    EXPECT_EQ(table().styleColour[11], 1);
    EXPECT_EQ(table().symbolColour[11], NO_COLOUR);

    // The no-colour entry takes the assignment back.
    pickStyleItem(12);
    pickColourItem(1);
    run([&] { zibtest::runDirect(prog(), styleColourCommand); });
    EXPECT_EQ(table().styleColour[11], NO_COLOUR);

    // In symbols mode the symbol list is changed.
    prog().drawMode = DrawMode::Symbols;
    pickStyleItem(3);
    pickColourItem(3);
    run([&] { zibtest::runDirect(prog(), styleColourCommand); });
    EXPECT_EQ(table().symbolColour[2], 0);
    EXPECT_EQ(table().styleColour[2], NO_COLOUR);

    // Cancelling either list changes nothing.
    const std::uint64_t revision = board().revision;
    rightClick();
    pickStyleItem(1);
    escape();
    run([&] {
        EXPECT_EQ(zibtest::runDirect(prog(), styleColourCommand), DialogResult::Cancelled);
        EXPECT_EQ(zibtest::runDirect(prog(), styleColourCommand), DialogResult::Cancelled);
    });
    EXPECT_EQ(board().revision, revision);
}

TEST_F(ColourCommands, TheChooserListsAColourWithAnEmptyNameAndTheOnesAfterIt) {
    // A loaded file may bring an empty name; the colours after it stay reachable.
    setTable(tableOf({"RED", "", "BLUE"}));
    int colour = -5;
    pickColourItem(3);  // sorted: blank, BLUE, RED
    run([&] { EXPECT_EQ(chooseColour(prog(), false, colour), DialogResult::Done); });
    EXPECT_EQ(colour, 0);
    pickColourItem(1);
    run([&] { EXPECT_EQ(chooseColour(prog(), false, colour), DialogResult::Done); });
    EXPECT_EQ(colour, 1);
}

}  // namespace
