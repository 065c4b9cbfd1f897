// The area commands: define, shift, remove, centre, transfer and recall areas
// (menu 7), list them (menu 5) and move the view to one (menu 4), with the area
// chooser they share.
#pragma once

#include <string>

#include "screen/command.h"

namespace zib {

DialogResult defineAreaCommand(CommandContext& context, int arg);    // menu 7, item 1
DialogResult shiftAreaCommand(CommandContext& context, int arg);     // menu 7, item 2
DialogResult deleteAreasCommand(CommandContext& context, int arg);   // menu 7, item 3
DialogResult centreContentCommand(CommandContext& context, int arg); // menu 7, item 5
DialogResult transferAreaCommand(CommandContext& context, int arg);  // menu 7, item 6
DialogResult recallAreaCommand(CommandContext& context, int arg);    // menu 7, item 7
DialogResult listAreasCommand(CommandContext& context, int arg);     // menu 5, item 3
DialogResult viewToAreaCommand(CommandContext& context, int arg);    // menu 4, item 4

// The chooser of a board's areas, sorted by name, over the screen it puts back:
// the chosen area's number in definition order (from 1), 0 when cancelled.
int pickArea(Program& program, const AreaList& areas);

// Picks an area of the active board and gives its first corner (row, col): false
// when none was chosen.  With no areas it says so.  A corner may lie off the
// board (an area a turn carried past the edge); the caller brings the view onto it.
bool goToArea(Program& program, int& row, int& col);

// One line of the area list: the text for column 1 and the text for column 39.
struct AreaListLine {
    std::string left;   // name, first corner row and column, second corner row
    std::string right;  // second corner column, height, width
};
AreaListLine areaListLine(const Area& area);

// How many areas one page of the list holds on a screen of `textRows` rows.
int areaListPageSize(int textRows);
// The text row of "Hit any key to return" on such a screen.
int areaListPromptRow(int textRows);

}  // namespace zib
