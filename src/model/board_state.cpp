// Copying a board's graph, comparing a board with a copy, and putting a copy back.
#include "model/board_state.h"

#include <algorithm>

namespace zib {

namespace {

// The index of the last record in use becomes a count, held within the array: -1 gives 0 and an
// empty copy, 4 gives the first five records, and an index past the end gives the whole array.
template <typename Record>
std::vector<Record> recordsInUse(const std::vector<Record>& records, int last) {
    const auto count = static_cast<std::size_t>(std::clamp(last + 1, 0, static_cast<int>(records.size())));
    return std::vector<Record>(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(count));
}

template <typename Record>
bool sameRecords(const std::vector<Record>& records, int last, const std::vector<Record>& copy) {
    // The counts must agree before the records are compared, because the comparison below takes
    // its length from the copy alone and would otherwise also match records no longer in use.
    if (last + 1 != static_cast<int>(copy.size())) return false;
    return std::equal(copy.begin(), copy.end(), records.begin());
}

// Writes the copied records back into the board's arrays and returns the new last
// index in use.
template <typename Record>
std::int16_t putRecords(std::vector<Record>& records, const std::vector<Record>& copy) {
    // The board's array keeps its size. Records past the count stay in it but fall out of use
    // through the returned index, which is -1 for an empty copy.
    const std::size_t count = std::min(copy.size(), records.size());
    std::copy(copy.begin(), copy.begin() + static_cast<std::ptrdiff_t>(count), records.begin());
    return static_cast<std::int16_t>(static_cast<int>(count) - 1);
}

// Heap memory of a string beyond the string value itself.  A short string lives
// inside the value; a longer one holds its capacity and the terminating zero.
std::size_t stringHeapBytes(const std::string& s) {
    // An empty string's capacity is what fits inside the value. If that is 15, a capacity of 30
    // counts as 31 bytes and a capacity of 15 as none.
    const std::string empty;
    return s.capacity() > empty.capacity() ? s.capacity() + 1 : 0;
}

}  // namespace

BoardState captureBoardState(const Blackboard& board) {
    BoardState s;
    s.lines = recordsInUse(board.lines, board.lastLine);
    s.specials = recordsInUse(board.specials, board.lastSpecial);
    s.extentTop = board.extentTop;
    s.extentLeft = board.extentLeft;
    s.extentBottom = board.extentBottom;
    s.extentRight = board.extentRight;
    s.graphName = board.graphName;
    s.colours = board.colours;
    s.areas = board.areas;
    s.revision = board.revision;
    return s;
}

// The revision is not compared, so a board whose revision has moved on still matches if its
// contents are equal.
bool sameGraphApartFromExtent(const Blackboard& board, const BoardState& state) {
    return sameRecords(board.lines, board.lastLine, state.lines) &&
           sameRecords(board.specials, board.lastSpecial, state.specials) && board.graphName == state.graphName &&
           board.colours == state.colours && board.areas == state.areas;
}

bool sameGraph(const Blackboard& board, const BoardState& state) {
    return board.extentTop == state.extentTop && board.extentLeft == state.extentLeft &&
           board.extentBottom == state.extentBottom && board.extentRight == state.extentRight &&
           sameGraphApartFromExtent(board, state);
}

// Extent and revision play no part, but a single assigned style or symbol colour makes the graph
// non-empty.
bool isEmptyGraph(const BoardState& state) {
    return state.lines.empty() && state.specials.empty() && state.graphName.empty() && state.colours == ColourTable{} &&
           state.areas.count() == 0;
}

bool isEmptyGraph(const Blackboard& board) {
    return board.hasNoElements() && board.graphName.empty() && board.colours == ColourTable{} && board.areas.count() == 0;
}

void restoreBoardState(Blackboard& board, const BoardState& state, bool changed) {
    board.lastLine = putRecords(board.lines, state.lines);
    board.lastSpecial = putRecords(board.specials, state.specials);
    board.extentTop = state.extentTop;
    board.extentLeft = state.extentLeft;
    board.extentBottom = state.extentBottom;
    board.extentRight = state.extentRight;
    board.graphName = state.graphName;
    board.colours = state.colours;
    board.areas = state.areas;
    board.revision = state.revision;
    // The highest revision never goes down: putting back revision 4 on a board that reached 7
    // leaves it at 7.
    board.highestRevision = std::max(board.highestRevision, state.revision);
    board.changed = changed;
}

// Nothing here checks that the graphs match, so the caller must have established it; the records
// and the highest revision stay as they are.
void takeBackRevision(Blackboard& board, const BoardState& state, bool changed) {
    board.revision = state.revision;
    board.changed = changed;
}

std::size_t boardStateBytes(const BoardState& state) {
    std::size_t bytes = sizeof(BoardState);
    // Capacity is counted, not size, since reserved room takes memory too.
    bytes += state.lines.capacity() * sizeof(LineRecord);
    bytes += state.specials.capacity() * sizeof(SpecialRecord);
    bytes += stringHeapBytes(state.graphName);
    // Every name slot is visited, whatever the last colour index, as the array always holds them
    // all.
    for (const std::string& name : state.colours.colourName) bytes += stringHeapBytes(name);
    bytes += state.areas.areas.capacity() * sizeof(Area);
    // The string values are already inside the Area records counted above, so only their heap part
    // is added.
    for (const Area& a : state.areas.areas) bytes += stringHeapBytes(a.name);
    return bytes;
}

}  // namespace zib
