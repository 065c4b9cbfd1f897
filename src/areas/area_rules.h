// The rules behind the area commands, free of the screen: the area list of a
// board (names, reading and writing one area, copying and clearing the list),
// recalling an area's contents from the other board, shifting an area by whole
// squares, transferring an area to the other board and centring the contents of
// one rectangle within another.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "areas/membership.h"
#include "areas/not_stored.h"
#include "model/area.h"
#include "model/layout.h"
#include "model/model.h"

namespace zib {

constexpr const char* AREA_NAME_PROMPT = "Enter the new area name:";
constexpr const char* AREA_NAME_MASK = "!!!!!!!!!!";
constexpr const char* AREA_NAME_USED = "This area name is already being used.";
constexpr const char* NO_AREAS_SET_UP = "There are no areas set up. Hit any key to continue.";
constexpr const char* NO_AREAS_DEFINED = "no areas are defined";
constexpr const char* NO_AREA_CHOSEN = "No area chosen";
constexpr const char* RECALL_TOO_MANY_LINES = "Cannot recall area. There would be too many lines in graph.";
constexpr const char* RECALL_TOO_MANY_SPECIALS =
    "Cannot recall area. There would be too many special stitches in graph.";
constexpr const char* RECALL_NOTHING = "No lines or special stitches are included in the area";
constexpr const char* RECALL_TOO_WIDE = "The area is too wide to load at point chosen.";
constexpr const char* RECALL_TOO_TALL = "The area is too tall to load at point chosen.";
constexpr const char* SHIFT_OFF_BOARD = "This would shift the area off the blackboard";
constexpr const char* SHIFT_HELP = "Use the cursor keys to show in which way the area is to shift";
constexpr const char* CENTRE_OUTSIDE_PREFIX = "Center:outside rect.-";
constexpr const char* CENTRE_INSIDE_PREFIX = "Center:inside rect.-";
constexpr const char* CENTRE_OVERLAPS = "Second rectangle overlaps the first.";
constexpr const char* TRANSFER_LINES_LEFT_OUT = "Not all lines were transferred to the other blackboard.";
constexpr const char* TRANSFER_SPECIALS_LEFT_OUT =
    "Not all special stitches were transferred to the other blackboard.";

// The corners of an area as a rectangle.
inline Corners cornersOf(const Area& area) { return Corners{area.first, area.second}; }

// --- The area list -------------------------------------------------------------

// True when an area of the list has exactly this name.
bool areaNameUsed(const AreaList& list, const std::string& name);

// The names in definition order, for the chooser.
std::vector<std::string> areaNames(const AreaList& list);

// Reads area `index` (from 0) into `out`: 0, or -1 (nothing read) when the index
// is not below the count.
int getArea(const Blackboard& board, int index, Area& out);
// Writes area `index` (from 0): 0, or -1 (nothing written) when the index is not
// below the count.
int setArea(Blackboard& board, int index, const Area& area);

// The other board's area list becomes a copy of this board's.
void copyAreasToOtherBoard(const Blackboard& from, Blackboard& to);
// Empties the board's area list.
void clearAreas(Blackboard& board);

// --- Recall ----------------------------------------------------------------------

// What lies in an area, counted as a recall counts it.
struct AreaContents {
    int lines = 0;     // L
    int stitches = 0;  // K: special kinds 1, 3, 4, 5
    int symbols = 0;   // S
    int segments = 0;  // D: deleted grid-line runs
};
AreaContents countArea(const Blackboard& board, const Area& area, const ScreenLayout& layout);

enum class RecallCheck { Fits, TooManyLines, TooManySpecials, Nothing };
// The refusals made before the user picks where the area goes, in their order.
RecallCheck checkRecallArea(const Blackboard& target, const AreaContents& contents);

enum class RecallPlace { Fits, TooWide, TooTall };
// Whether the area, with its top-left square on square (col, row), ends on the board.
RecallPlace checkRecallPlace(const Area& area, int col, int row, const ScreenLayout& layout);

// Copies every element of `source` in the area into `target` with the area's
// top-left square moved onto square (col, row), then recomputes the target's
// extent.  Lines go through the overlap resolver with the new line winning;
// a special stitch or a symbol equal to one on the target overwrites it; a
// deleted run that meets one already deleted merges with it.
NotStored recallArea(Blackboard& target, const Blackboard& source, const Area& area, int col, int row,
                     const ScreenLayout& layout);

// --- Shift -----------------------------------------------------------------------

// Whether both corners, moved by (dCol, dRow), keep a column from 1 to
// BOARD_COLS - 1 and a row from 1 to BOARD_ROWS - 1.
bool shiftStaysOnBoard(const Area& area, int dCol, int dRow);

// Moves every element in area `index` by (dCol, dRow) squares, and every area
// (this one included) whose two corners lie in it, then recomputes the extent.
void shiftArea(Blackboard& board, int index, int dCol, int dRow, const ScreenLayout& layout);

// --- Transfer --------------------------------------------------------------------

struct TransferOutcome {
    bool linesLeftOut = false;     // the other board's lines ran out
    bool specialsLeftOut = false;  // its special records ran out
};

// Starts `to` afresh with the elements of `from` in the area, at the same
// positions, and `from`'s colour table; its view moves to the area's first corner.
// Elements beyond `to`'s capacities are left out.
TransferOutcome transferArea(const Blackboard& from, Blackboard& to, const Area& area, const ScreenLayout& layout);

// --- Centre ----------------------------------------------------------------------

// The pixel move that centres the inner rectangle within the outer one, or none
// when the inner one does not lie within the outer (borders may touch).
std::optional<PixelPos> centreOffset(const Corners& outer, const Corners& inner, const ScreenLayout& layout);

// Moves the elements in the inner rectangle by the pixel move `by`, each point
// put back on the grid as its kind is: stitch points on the nearest of the nine
// positions, symbols on a crossing, deleted runs on crossings.  Areas stay.
void centreContent(Blackboard& board, const Corners& inner, PixelPos by, const ScreenLayout& layout);

}  // namespace zib
