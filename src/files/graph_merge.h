// Putting a parsed graph file onto a blackboard: the capacity tests of a recall,
// and the merge that shifts every element to the clicked square and joins it with
// what the board already holds (colours, areas, special records by kind, lines
// through the overlap resolver).
#pragma once

#include "files/graph_format.h"
#include "model/model.h"

namespace zib {

enum class RecallCapacity { Fits, TooManyLines, TooManySpecials };

// The two capacity tests made before anything is read into the board: the file's
// lines and special records (L + 1 and S + 1 of them) must fit in the room the
// board has left.
RecallCapacity checkRecallCapacity(const Blackboard& board, int fileLastLine, int fileLastSpecial);

// Whether the graph's extent lies on the board when its top-left square goes to
// (col, row): every element that lies on the board as saved must lie on it once
// moved (so a file that already holds elements past the board still fits
// somewhere, and figures drawn past the edge, as a stitch pair's outer oval beside
// the last column, do not count).  Both ways may be too far.
struct RecallPlace {
    bool tooWide = false;
    bool tooTall = false;
    bool fits() const { return !tooWide && !tooTall; }
};
RecallPlace recallPlace(const GraphData& data, int col, int row);

// How a recall treats a board that already holds a graph.
enum class MergePreference {
    None,  // the board held no lines and no special records: nothing to merge with
    New,   // new lines and symbols win
    Old,   // old lines and symbols win
};

struct MergeOutcome {
    bool specialsDropped = false;  // some special records found no room
    int linesDropped = 0;          // lines the overlap resolution dropped
    int offBoard = 0;              // elements that would lie off the board, dropped
};

// Shifts every element of `data` by (col, row) and stores it on the board (its
// colours joining the board's colour table, its areas the board's areas), then
// recomputes the extent.  An element that the shift puts off the board is
// dropped and counted: no view could show it, so it could never be edited.  sqW and sqH give the geometric positions the overlap
// resolution works with.
MergeOutcome mergeGraph(Blackboard& board, const GraphData& data, int col, int row, MergePreference preference,
                        int sqW, int sqH);

}  // namespace zib
