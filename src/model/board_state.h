// A copy of one blackboard's graph at one revision (its records in use, extent,
// name, colour table and areas), taken before a command and put back by an undo
// or a redo.  The view, the limits and the screen colours are settings of the
// board, not of its graph, and are never copied.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/area.h"
#include "model/colour_table.h"
#include "model/model.h"
#include "model/records.h"

namespace zib {

struct BoardState {
    std::vector<LineRecord> lines;        // the records in use only
    std::vector<SpecialRecord> specials;
    std::int16_t extentTop = -1, extentLeft = -1, extentBottom = -1, extentRight = -1;
    std::string graphName;
    ColourTable colours;
    AreaList areas;
    std::uint64_t revision = 0;  // the board's revision when the copy was taken
};

// The graph of `board` as it stands.  Only the records in use are copied, so a
// copy of a full default board (1,500 lines, 999 special records) is some 40 KB.
BoardState captureBoardState(const Blackboard& board);

// True when the board holds the graph of `state` in everything but the extent.
// The extent follows from the records and is only grown or recomputed, so a
// command that only recomputed it (a save, a print, the size recomputation) has
// changed nothing the user could take back.
bool sameGraphApartFromExtent(const Blackboard& board, const BoardState& state);

// True when the board holds the graph of `state` in everything, the extent too.
bool sameGraph(const Blackboard& board, const BoardState& state);

// True when the graph is the one clearGraph leaves: nothing to save.
bool isEmptyGraph(const BoardState& state);
bool isEmptyGraph(const Blackboard& board);

// Puts the graph of `state` back on the board, with its revision, and sets the
// changed flag to `changed`.  The state must come from this board: its records
// fit the arrays (any beyond them are left out rather than written past the end).
void restoreBoardState(Blackboard& board, const BoardState& state, bool changed);

// Gives a board that holds the graph of a state taken from it the revision of
// that state back, and the changed flag it had then: the operations that moved
// the revision since have, together, changed nothing.
void takeBackRevision(Blackboard& board, const BoardState& state, bool changed);

// The memory a state holds, in bytes: the value itself and what it holds on the
// heap (record arrays, names).
std::size_t boardStateBytes(const BoardState& state);

}  // namespace zib
