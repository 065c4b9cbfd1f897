// The undo and redo history of one blackboard: the states of its graph before
// each command that changed it, the states undone since, and which revision
// matches the graph on disk.  A command is one step whatever it did, because the
// whole graph is copied before it runs and kept only when the command changed it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "model/board_state.h"
#include "model/model.h"

namespace zib {

// How much history a board keeps; past either limit the oldest steps go first.
constexpr int HISTORY_STEP_LIMIT = 200;
constexpr std::size_t HISTORY_BYTE_LIMIT = std::size_t{64} << 20;

struct BoardHistory {
    std::deque<BoardState> undoSteps;   // the oldest first
    std::vector<BoardState> redoSteps;  // the state undone last at the back
    std::size_t bytes = 0;              // what both lists hold (boardStateBytes)
    // The revision of the graph as it was last saved, loaded into an empty board or
    // cleared: putting that state back marks the board unchanged.
    std::optional<std::uint64_t> savedRevision;
    // Counts the undos and redos, so that a command that walks the history is not
    // taken for a new step.
    std::uint64_t walks = 0;
    int stepLimit = HISTORY_STEP_LIMIT;
    std::size_t byteLimit = HISTORY_BYTE_LIMIT;
};

// Remembers the board's revision as the saved one when the board is unchanged and
// holds a graph.  An empty graph counts as unchanged without being on disk: it
// never takes the place of the revision that is.
void noteSavedState(BoardHistory& history, const Blackboard& board);

// Adds the state a board had before a command as the newest undo step and drops
// the redo steps: after a new change they no longer follow from the board.  The
// oldest steps are dropped while there are more than stepLimit or they hold more
// than byteLimit; the newest step always stays.
void recordStep(BoardHistory& history, BoardState before);

// What beginStep notes before a command runs, for endStep.
struct PendingStep {
    BoardState before;
    bool changed = false;  // the board's changed flag before the command
    std::uint64_t walks = 0;
};

// Before a command: notes the saved revision and copies the graph.
PendingStep beginStep(BoardHistory& history, const Blackboard& board);
// After it: records the copy as a step when the command moved the board's
// revision and left a graph that differs from the copy in more than its extent,
// unless the command itself undid or redid; then notes the saved revision.  A
// command that moved the revision but left the graph as it found it, extent and
// all (a style changed and changed back), changed nothing: the board takes back
// its revision and changed flag, so that a saved graph is still known as saved.
void endStep(BoardHistory& history, Blackboard& board, PendingStep pending);

// Puts back the newest undo step (the board's present state becomes the newest
// redo step), or the newest redo step the other way.  False, with nothing
// changed, when there is no step to take.  The board is marked unchanged when the
// state put back is the saved one or an empty graph, changed otherwise.
bool undoStep(BoardHistory& history, Blackboard& board);
bool redoStep(BoardHistory& history, Blackboard& board);

}  // namespace zib
