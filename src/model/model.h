// The chart model: the two blackboards with their capacities, extent, view
// origin, colour table and areas, and the operations that change them.  Every
// change of a board's graph goes through the operations here, which keep the
// board's changed flag and revision.  Nothing here draws or asks the user anything.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/area.h"
#include "model/colour_table.h"
#include "model/records.h"
#include "model/stitch_geometry.h"

namespace zib {

// The menu and line colours of one blackboard's screen.
struct ScreenColours {
    std::int16_t menuFore = 0;
    std::int16_t menuBack = 15;
    std::int16_t line = 7;
    bool operator==(const ScreenColours&) const = default;
};

struct Blackboard {
    // Read these freely; change them only through the operations below (the view
    // origin through setViewOrigin), so that `changed` and `revision` stay true.
    std::vector<LineRecord> lines;        // indices 0..lineLimit
    std::int16_t lastLine = -1;
    std::int16_t lineLimit = DEFAULT_LINE_LIMIT;
    std::vector<SpecialRecord> specials;  // indices 0..specialLimit - 1
    std::int16_t lastSpecial = -1;
    std::int16_t specialLimit = DEFAULT_SPECIAL_LIMIT;
    std::int16_t extentTop = -1, extentLeft = -1, extentBottom = -1, extentRight = -1;
    std::int16_t viewTop = 0, viewLeft = 0;
    std::string graphName;
    ScreenColours screenColours;
    ColourTable colours;
    AreaList areas;
    // The graph changed since it was last saved or loaded: set by every operation
    // that changes lines, special records, colours, areas, the extent or the name,
    // never by moving the view; cleared by markSaved and by clearGraph.
    bool changed = false;
    // Moves on at every operation that changes the graph (clearing it too), so
    // that two equal revisions of a board mean the same graph.  Putting back an
    // earlier state of the graph (an undo) puts back its revision too.
    std::uint64_t revision = 0;
    // The highest revision the board has had: a change after an undo takes the
    // next number after it, never one an undone state had.
    std::uint64_t highestRevision = 0;

    int lineCount() const { return lastLine + 1; }
    int specialCount() const { return lastSpecial + 1; }
    bool canAddLine() const { return lastLine < lineLimit; }
    bool canAddSpecial() const { return lastSpecial < specialLimit - 1; }
    // No lines and no special records.
    bool hasNoElements() const { return lastLine < 0 && lastSpecial < 0; }
};

// Sizes the arrays for the board's limits (once, at start-up) and empties them.
// This sets the board up; it is no change of its graph.
void allocateBoard(Blackboard& board);

// Lines.  An append beyond the arrays, an index that names no record and a record
// replaced by an equal one are ignored (and change nothing).
void appendLine(Blackboard& board, const LineRecord& line);
void removeLine(Blackboard& board, int index);
void replaceLine(Blackboard& board, int index, const LineRecord& line);
// Removes the lines at `indices` (rising, each in use) in one pass, keeping the
// order of the rest.
void removeLines(Blackboard& board, const std::vector<int>& indices);

// Special records, with the same rules.
void appendSpecial(Blackboard& board, const SpecialRecord& special);
void removeSpecial(Blackboard& board, int index);
void replaceSpecial(Blackboard& board, int index, const SpecialRecord& special);
// Removes the special records at `indices` (rising, each in use) in one pass,
// keeping the order of the rest.
void removeSpecials(Blackboard& board, const std::vector<int>& indices);

int findSymbol(const Blackboard& board, int col, int row);
int findEqualSpecial(const Blackboard& board, const SpecialRecord& special);

// The colour table and the areas.  addArea refuses (false) when the board
// already holds MAX_AREAS areas; a table, list or area replaced by an equal one
// changes nothing.
void replaceColours(Blackboard& board, const ColourTable& colours);
void replaceAreas(Blackboard& board, const AreaList& areas);
bool addArea(Blackboard& board, const Area& area);
void removeArea(Blackboard& board, int index);
void replaceArea(Blackboard& board, int index, const Area& area);

// The graph's name, as the status row shows it and a save offers it.
void setGraphName(Blackboard& board, const std::string& name);

// Empties the graph: lines, special records, extent, name, colour table and
// areas.  The view, the limits and the screen colours stay.  An empty board holds
// nothing to save, so it counts as unchanged.
void clearGraph(Blackboard& board);

// The graph is now the same as a file on disk (written, or read into an empty
// board): it counts as unchanged.  The revision stays.
void markSaved(Blackboard& board);

// The highest view origin that keeps a view of visibleRows by visibleCols squares
// on the board.
constexpr int lastViewTop(int visibleRows) { return BOARD_ROWS - visibleRows > 0 ? BOARD_ROWS - visibleRows : 0; }
constexpr int lastViewLeft(int visibleCols) { return BOARD_COLS - visibleCols > 0 ? BOARD_COLS - visibleCols : 0; }

// Moves the view origin to (top, left), kept where a view of visibleRows by
// visibleCols squares lies on the board.  Moving the view is no change of the graph.
void setViewOrigin(Blackboard& board, int top, int left, int visibleRows, int visibleCols);

// Sets the four extent fields (-1 for no extent).
void setExtent(Blackboard& board, int top, int left, int bottom, int right);
// True when every point of the element lies on the board, where a view can show
// it: the squares of lines and stitches and the crossing of a symbol in 0..399,
// the crossings of a deleted grid line in 0..400 (the board's right and bottom
// border lines are grid lines too).  Records of unknown kinds never lie on it.
bool liesOnBoard(const LineRecord& line);
bool liesOnBoard(const SpecialRecord& special);

// Grows the extent to hold square (col, row); true if any field moved.
bool extendExtent(Blackboard& board, int col, int row);
// Grows the extent by the squares an element covers; true if any field moved.
bool extendByLine(Blackboard& board, const LineRecord& line);
// Kind 3 needs the square size: its tie mark can reach into neighbouring squares.
bool extendBySpecial(Blackboard& board, const SpecialRecord& special, int sqW, int sqH);

// Sets the extent from every element of the board (the caller refreshes the
// size shown on the status row).
void recomputeExtent(Blackboard& board, int sqW, int sqH);
// Rows and columns in use, 0 by 0 when the board is empty.
int extentRows(const Blackboard& board);
int extentCols(const Blackboard& board);

// Board-wide pixel position of a grid point for a square size, used by line geometry.
PixelPos geometricPosition(const GridPoint& p, int sqW, int sqH);

// True if a's display position comes before b's (smaller y, then smaller x).
bool isUpperPoint(const GridPoint& a, const GridPoint& b, int sqW, int sqH);

}  // namespace zib
