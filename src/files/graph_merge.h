// Putting a parsed graph file onto a blackboard: the capacity tests of a recall,
// and the merge that shifts every element to the clicked square and joins it with
// what the board already holds (colours, areas, special records by kind, lines
// through the overlap resolver).
#pragma once

#include "files/graph_format.h"
#include "model/model.h"

namespace zib {

enum class RecallCapacity { Fits, TooManyLines, TooManySpecials };

// The two capacity tests made before anything is read into the board.  The
// special test is not made when the board holds no special records, and it lets
// through a file that exceeds the free room by one; such records are dropped
// while merging.
RecallCapacity checkRecallCapacity(const Blackboard& board, int fileLastLine, int fileLastSpecial);

// How a recall treats a board that already holds a graph.
enum class MergePreference {
    None,  // the board held no lines and no special records: nothing to merge with
    New,   // new lines and symbols win
    Old,   // old lines and symbols win
};

struct MergeOutcome {
    bool specialsDropped = false;  // some special records found no room
    int linesDropped = 0;          // lines the overlap resolution dropped
};

// Shifts every element of `data` by (col, row) and stores it on the board (its
// colours joining the board's colour table, its areas the board's areas), then
// recomputes the extent.  sqW and sqH give the geometric positions the overlap
// resolution works with.
MergeOutcome mergeGraph(Blackboard& board, const GraphData& data, int col, int row, MergePreference preference,
                        int sqW, int sqH);

}  // namespace zib
