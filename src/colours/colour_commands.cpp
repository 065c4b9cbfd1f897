// Conversations that edit the colour table: each builds the new table from the
// rules in colour_edits and stores it with one model operation.
#include "colours/colour_commands.h"

#include "colours/colour_edits.h"
#include "screen/colour_picker.h"
#include "screen/dialogs.h"
#include "screen/display.h"

namespace zib {

namespace {

// Runs the dialogs that add, rename, delete and assign colours. List choices go through
// itemChosenInBox, and chooseColour turns the item picked into a table index; adding and renaming
// share askColourName for the name and pickAndStore for the last step. Each command edits its own
// copy of the table and hands it to replaceColours, so a cancel before that call leaves the board
// as it was. Deleting stores after each colour, so a later cancel keeps the deletions already
// made.
const std::string NAME_PROMPT = "Enter the new color:";
// One mark for each character of a name. The round brackets matter: braces would make a string of
// just two characters from the two values.
const std::string NAME_MASK(COLOUR_NAME_LENGTH, '!');
constexpr int SORTED = 0;

// The boxes of the colour and style-colour lists.
constexpr ListBox COLOUR_BOX{5, 39, 21, 60};
constexpr ListBox STYLE_BOX{5, 29, 21, 63};

// The item number chosen from a sorted list in the box (1-based), or 0.
int itemChosenInBox(Program& program, const ListBox& box, const std::vector<std::string>& items) {
    // Starting at 0 means that a dialog which sets nothing fails the range test below.
    int selection = 0;
    const DialogResult status = chooseInBox(program, box, selection, SORTED, items);
    // With 3 items only 1 to 3 pass. Callers subtract one and index with the result, so a number
    // outside the list must not get through.
    if (status != DialogResult::Done || selection < 1 || selection > static_cast<int>(items.size())) return 0;
    return selection;
}

const std::string NO_COLOURS_SET_UP = "There are no colors set up. Hit any key to continue.";

// Asks for a colour's name starting from `name`; false when cancelled or empty.
bool askColourName(Program& program, std::string& name) {
    // The name is edited in place, so an emptied field counts as a cancel and no nameless colour
    // is stored.
    return inputField(program, prompt_at::COLOUR_NAME, NAME_PROMPT, name, NAME_MASK) == DialogResult::Done && !name.empty();
}

// Lets the user pick entry `index`'s screen colour and stores the table.
void pickAndStore(CommandContext& context, ColourTable table, int index) {
    // The picker takes the whole screen: the screen is drawn anew whatever is picked.
    context.requestRedraw();
    const int picked = pickScreenColour(context.program, false);
    // A negative result means that nothing was picked. The entry then keeps the unpicked colour 15
    // that appendColour or renameColour gave it, and the table is still stored with its new name.
    if (picked >= 0) table.screenColour[static_cast<std::size_t>(index)] = static_cast<std::int16_t>(picked);
    replaceColours(context.program.board(), table);
}

}  // namespace

DialogResult chooseColour(Program& program, bool withNoColour, int& colour) {
    const ColourChoices choices = colourChoices(program.colourTable(), withNoColour);
    if (choices.items.empty()) return DialogResult::Cancelled;
    const int item = itemChosenInBox(program, COLOUR_BOX, choices.items);
    if (item == 0) return DialogResult::Cancelled;
    // items and colourOf run in step. With the no-colour item first, item 1 gives NO_COLOUR and
    // item 2 gives table entry 0. `colour` is written only on this path.
    colour = choices.colourOf[static_cast<std::size_t>(item - 1)];
    return DialogResult::Done;
}

DialogResult addColourCommand(CommandContext& context, int) {
    Program& program = context.program;
    ColourTable table = program.colourTable();
    // appendColour relies on this test for room, so it has to come first.
    if (colourTableFull(table)) {
        showMessage(program, "The color table is full");
        return DialogResult::Cancelled;
    }
    std::string name;
    if (!askColourName(program, name)) return DialogResult::Cancelled;
    // The comparison is exact, so "Red" and "red" count as two colours.
    if (findColourName(table, name) != NO_COLOUR) {
        showMessage(program, "This color is already in the chart");
        return DialogResult::Cancelled;
    }
    const int index = appendColour(table, name);
    pickAndStore(context, table, index);
    return DialogResult::Done;
}

DialogResult changeColourCommand(CommandContext& context, int) {
    Program& program = context.program;
    if (program.colourTable().lastColour < 0) {
        showMessage(program, NO_COLOURS_SET_UP);
        return DialogResult::Cancelled;
    }
    int index = NO_COLOUR;
    if (chooseColour(program, false, index) != DialogResult::Done) return DialogResult::Cancelled;
    ColourTable table = program.colourTable();
    std::string name = table.colourName[static_cast<std::size_t>(index)];
    if (!askColourName(program, name)) return DialogResult::Cancelled;
    // The index stays, so styles and symbols assigned to this colour follow the new name. The old
    // screen colour is lost here even if the picker is then cancelled.
    renameColour(table, index, name);
    pickAndStore(context, table, index);
    return DialogResult::Done;
}

DialogResult deleteColoursCommand(CommandContext& context, int) {
    Program& program = context.program;
    if (program.colourTable().lastColour < 0) {
        showMessage(program, NO_COLOURS_SET_UP);
        return DialogResult::Cancelled;
    }
    DialogResult result = DialogResult::Cancelled;
    int index = NO_COLOUR;
    // The table is read anew on each pass because a deletion shifts the later indexes: after entry
    // 2 of 0..4 goes, the old entry 3 is entry 2. Testing lastColour first ends the loop once the
    // last colour is gone.
    while (program.colourTable().lastColour >= 0 && chooseColour(program, false, index) == DialogResult::Done) {
        ColourTable table = program.colourTable();
        deleteColour(table, index);
        replaceColours(program.board(), table);
        result = DialogResult::Done;
    }
    return result;
}

DialogResult styleColourCommand(CommandContext& context, int) {
    Program& program = context.program;
    if (program.colourTable().lastColour < 0) {
        showMessage(program, "There are no colors from which to choose.");
        return DialogResult::Cancelled;
    }
    // The draw mode decides both which assignments are listed and which are written below, so the
    // two uses must agree.
    const bool symbols = program.drawMode == DrawMode::Symbols;
    const ColourTable& current = program.colourTable();
    const int entry = itemChosenInBox(program, STYLE_BOX,
                                  styleColourEntries(current, symbols ? current.symbolColour : current.styleColour));
    if (entry == 0) return DialogResult::Cancelled;
    int colour = NO_COLOUR;
    if (chooseColour(program, true, colour) != DialogResult::Done) return DialogResult::Cancelled;
    // List entries count from 1 and assignments from 0, so entry 27 writes place 26. Choosing no
    // colour stores -1, which takes the assignment back.
    ColourTable table = program.colourTable();
    (symbols ? table.symbolColour : table.styleColour)[static_cast<std::size_t>(entry - 1)] =
        static_cast<std::int16_t>(colour);
    replaceColours(program.board(), table);
    return DialogResult::Done;
}

}  // namespace zib
