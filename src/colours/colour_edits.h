// The rules of editing a blackboard's colour table: adding, renaming and deleting
// colours (with the shift of the style and symbol assignments a deletion makes),
// the colour chooser's list, the 27 entries of the style-colour list, looking up
// the colour of a line style or symbol, and copying a table to the other board.
// All of them work on plain values; the commands ask the user and store the result.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/colour_table.h"

namespace zib {

// Adding refuses once this many colours are present; merging a loaded graph may
// still fill the last entry of the table.
constexpr int COLOUR_ADD_LIMIT = 54;
constexpr int NO_COLOUR = -1;
// The screen colour of a colour whose screen colour was never picked.
constexpr std::int16_t UNPICKED_SCREEN_COLOUR = 15;
// Each entry of the style-colour list is exactly this wide.
constexpr std::size_t STYLE_COLOUR_ENTRY_WIDTH = 30;
// The line styles (or symbols) that carry an assignment.
constexpr int ASSIGNED_ENTRIES = 27;

inline const std::string NO_COLOUR_ITEM = "----- no color -----";
inline const std::string NO_COLOUR_ASSIGNED = "-no color assigned";

// The style or symbol assignments of a table: styleColour or symbolColour.
using Assignments = std::array<std::int16_t, 28>;

// True when the add command refuses: 54 or more colours are present.
bool colourTableFull(const ColourTable& table);

// The index of the first entry 0..lastColour whose name equals `name` exactly
// (case and blanks count), or NO_COLOUR.
int findColourName(const ColourTable& table, const std::string& name);

// Appends a colour with the screen colour of an unpicked one and returns its
// index.  The caller has checked that the table has room (colourTableFull).
int appendColour(ColourTable& table, const std::string& name);

// Gives entry `index` a new name; its screen colour goes back to the unpicked one
// until the user picks again.  Its index, and so every assignment to it, stays.
void renameColour(ColourTable& table, int index, const std::string& name);

// Removes entry `index`: the later entries move down one place, and in both
// assignment lists the deleted index becomes "no colour" and every greater index
// drops by one, so each style keeps the colour it had.
void deleteColour(ColourTable& table, int index);

// The colour chooser's items, in table order before sorting: the no-colour item
// first when asked for, then every colour's name.  colourOf[k] is the table index
// of items[k] (NO_COLOUR for the no-colour item).  A colour with an empty name
// (only a loaded file brings one) is listed as a blank, so that it does not end
// the list and hide the colours after it.
struct ColourChoices {
    std::vector<std::string> items;
    std::vector<int> colourOf;
};
ColourChoices colourChoices(const ColourTable& table, bool withNoColour);

// The 27 entries of the style-colour list, one per line style (or symbol) 1..27:
// the number right-aligned in two characters, then "-" and the assigned colour's
// name or "-no color assigned", padded or cut to exactly 30 characters.
std::vector<std::string> styleColourEntries(const ColourTable& table, const Assignments& assignments);

// The name and screen colour a line style or a symbol is shown in.  With a style
// of 0 or more its style assignment is used, otherwise with a symbol of 0 or more
// the symbol assignment; no colour gives an empty name and `highlight`.  With
// both -1 the outputs are left as they were.
void lookUpColour(const ColourTable& table, int style, int symbol, int highlight, std::string& name,
                  int& screenColour);

// Copies the assignments of styles and symbols 0..26, lastColour, and the names
// and screen colours of entries 0..lastColour (the receiving table has been reset).
void copyColours(const ColourTable& from, ColourTable& to);

}  // namespace zib
