// Adding, renaming, deleting, listing, looking up and copying colours.
#include "colours/colour_edits.h"

#include <algorithm>

namespace zib {

namespace {

// Changes and queries colour tables passed in by the caller, without touching a board or the
// screen. The colours in use are entries 0..lastColour, with names and screen colours in parallel
// arrays, and the style and symbol lists refer to them by index. Whatever moves an entry must
// therefore move its name and screen colour together and correct both lists, as deletion does.
std::size_t at(int index) { return static_cast<std::size_t>(index); }

// In an empty table lastColour is -1, so no index passes. NO_COLOUR fails as well, which lets
// callers test an assignment directly.
bool isColourIndex(const ColourTable& table, int index) { return index >= 0 && index <= table.lastColour; }

}  // namespace

// lastColour is an index, so the count is one more: with lastColour 52 there are 53 colours and
// one more may be added, with 53 the table counts as full.
bool colourTableFull(const ColourTable& table) { return table.lastColour + 1 >= COLOUR_ADD_LIMIT; }

int findColourName(const ColourTable& table, const std::string& name) {
    // The second bound keeps the search inside the arrays even if lastColour is too large.
    for (int i = 0; i <= table.lastColour && i < COLOUR_TABLE_SIZE; ++i)
        if (table.colourName[at(i)] == name) return i;
    return NO_COLOUR;
}

int appendColour(ColourTable& table, const std::string& name) {
    // An empty table has lastColour -1, so its first colour gets index 0.
    const int index = table.lastColour + 1;
    table.lastColour = static_cast<std::int16_t>(index);
    table.colourName[at(index)] = name;
    table.screenColour[at(index)] = UNPICKED_SCREEN_COLOUR;
    return index;
}

void renameColour(ColourTable& table, int index, const std::string& name) {
    if (!isColourIndex(table, index)) return;
    table.colourName[at(index)] = name;
    table.screenColour[at(index)] = UNPICKED_SCREEN_COLOUR;
}

void deleteColour(ColourTable& table, int index) {
    if (!isColourIndex(table, index)) return;
    const int last = table.lastColour;
    // Going upwards copies each entry down before it is overwritten. Deleting 1 from entries 0..3
    // moves 2 to 1 and 3 to 2, and then entry 3 is cleared; deleting the last entry moves nothing.
    for (int i = index; i < last; ++i) {
        table.colourName[at(i)] = table.colourName[at(i + 1)];
        table.screenColour[at(i)] = table.screenColour[at(i + 1)];
    }
    // The freed entry is left as an unused one is, so that adding a colour and
    // deleting it again gives back the table as it was.
    table.colourName[at(last)].clear();
    table.screenColour[at(last)] = UNPICKED_SCREEN_COLOUR;
    table.lastColour = static_cast<std::int16_t>(last - 1);
    // After deleting index 1, assignments 0, 1, 2 and 3 become 0, -1, 1 and 2. Existing -1 values
    // match neither test and stay.
    for (Assignments* list : {&table.styleColour, &table.symbolColour}) {
        for (int i = 0; i < ASSIGNED_ENTRIES; ++i) {
            std::int16_t& v = (*list)[at(i)];
            if (v == index) v = NO_COLOUR;
            else if (v > index) --v;
        }
    }
}

ColourChoices colourChoices(const ColourTable& table, bool withNoColour) {
    ColourChoices c;
    // An empty table gives an empty list even when the no-colour item is asked for; chooseColour
    // takes that as its reason to cancel.
    if (table.lastColour < 0) return c;
    if (withNoColour) {
        c.items.push_back(NO_COLOUR_ITEM);
        c.colourOf.push_back(NO_COLOUR);
    }
    for (int i = 0; i <= table.lastColour && i < COLOUR_TABLE_SIZE; ++i) {
        const std::string& name = table.colourName[at(i)];
        c.items.push_back(name.empty() ? std::string(" ") : name);
        c.colourOf.push_back(i);
    }
    return c;
}

std::vector<std::string> styleColourEntries(const ColourTable& table, const Assignments& assignments) {
    std::vector<std::string> entries;
    entries.reserve(ASSIGNED_ENTRIES);
    for (int i = 0; i < ASSIGNED_ENTRIES; ++i) {
        const int number = i + 1;
        std::string text = (number < 10 ? " " : "") + std::to_string(number);
        const int colour = assignments[at(i)];
        // An assignment above lastColour is shown like -1, as unassigned. Entry 3 with the colour
        // Red becomes " 3-Red", and the resize adds 24 blanks.
        text += isColourIndex(table, colour) ? "-" + table.colourName[at(colour)] : NO_COLOUR_ASSIGNED;
        text.resize(STYLE_COLOUR_ENTRY_WIDTH, ' ');
        entries.push_back(text);
    }
    return entries;
}

void lookUpColour(const ColourTable& table, int style, int symbol, int highlight, std::string& name,
                  int& screenColour) {
    // A style byte beyond the assigned entries (a stitch made with the Delete
    // box holds 27) has no colour.
    const auto assigned = [](const Assignments& list, int i) {
        return i < static_cast<int>(list.size()) ? list[at(i)] : std::int16_t{NO_COLOUR};
    };
    int colour = NO_COLOUR;
    if (style >= 0) colour = assigned(table.styleColour, style);
    else if (symbol >= 0) colour = assigned(table.symbolColour, symbol);
    else return;
    // An assignment to an entry not in use counts as no colour: with lastColour 4, a style
    // assigned 5 gets an empty name and the highlight.
    if (isColourIndex(table, colour)) {
        name = table.colourName[at(colour)];
        screenColour = table.screenColour[at(colour)];
    } else {
        name.clear();
        screenColour = highlight;
    }
}

void copyColours(const ColourTable& from, ColourTable& to) {
    for (int i = 0; i < ASSIGNED_ENTRIES; ++i) {
        to.styleColour[at(i)] = from.styleColour[at(i)];
        to.symbolColour[at(i)] = from.symbolColour[at(i)];
    }
    // Limiting lastColour first lets the loop below use it as the bound for both tables. Entries
    // above it are not written, which is why the receiver must have been reset.
    to.lastColour = static_cast<std::int16_t>(std::min<int>(from.lastColour, COLOUR_TABLE_SIZE - 1));
    for (int i = 0; i <= to.lastColour; ++i) {
        to.colourName[at(i)] = from.colourName[at(i)];
        to.screenColour[at(i)] = from.screenColour[at(i)];
    }
}

}  // namespace zib
