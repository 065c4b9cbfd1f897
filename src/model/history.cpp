// Recording, trimming and walking a board's undo and redo steps.
#include "model/history.h"

#include <utility>

namespace zib {

namespace {

void dropOldest(BoardHistory& history) {
    while (history.undoSteps.size() > 1 &&
           (static_cast<int>(history.undoSteps.size()) > history.stepLimit || history.bytes > history.byteLimit)) {
        history.bytes -= boardStateBytes(history.undoSteps.front());
        history.undoSteps.pop_front();
    }
}

bool isSavedState(const BoardHistory& history, const BoardState& state) {
    return isEmptyGraph(state) || (history.savedRevision && *history.savedRevision == state.revision);
}

// Puts `state` on the board and keeps what the board held as the newest entry of
// `other` (the redo list for an undo, the undo list for a redo).
template <typename List>
void walkTo(BoardHistory& history, Blackboard& board, BoardState state, List& other) {
    BoardState present = captureBoardState(board);
    history.bytes -= boardStateBytes(state);
    history.bytes += boardStateBytes(present);
    other.push_back(std::move(present));
    restoreBoardState(board, state, !isSavedState(history, state));
    ++history.walks;
}

}  // namespace

void noteSavedState(BoardHistory& history, const Blackboard& board) {
    if (!board.changed && !isEmptyGraph(board)) history.savedRevision = board.revision;
}

void recordStep(BoardHistory& history, BoardState before) {
    for (const BoardState& s : history.redoSteps) history.bytes -= boardStateBytes(s);
    history.redoSteps.clear();
    history.bytes += boardStateBytes(before);
    history.undoSteps.push_back(std::move(before));
    dropOldest(history);
}

PendingStep beginStep(BoardHistory& history, const Blackboard& board) {
    noteSavedState(history, board);
    return PendingStep{captureBoardState(board), board.changed, history.walks};
}

void endStep(BoardHistory& history, Blackboard& board, PendingStep pending) {
    const bool walked = history.walks != pending.walks;
    if (!walked && board.revision != pending.before.revision) {
        if (!sameGraphApartFromExtent(board, pending.before))
            recordStep(history, std::move(pending.before));
        else if (sameGraph(board, pending.before))
            takeBackRevision(board, pending.before, pending.changed);
    }
    noteSavedState(history, board);
}

bool undoStep(BoardHistory& history, Blackboard& board) {
    if (history.undoSteps.empty()) return false;
    BoardState state = std::move(history.undoSteps.back());
    history.undoSteps.pop_back();
    walkTo(history, board, std::move(state), history.redoSteps);
    return true;
}

bool redoStep(BoardHistory& history, Blackboard& board) {
    if (history.redoSteps.empty()) return false;
    BoardState state = std::move(history.redoSteps.back());
    history.redoSteps.pop_back();
    walkTo(history, board, std::move(state), history.undoSteps);
    // A redo adds to the undo steps; the limits hold for them as for a new step.
    dropOldest(history);
    return true;
}

}  // namespace zib
