// The capacity test and the copy of a graph to the other blackboard.
#include "utilities/graph_transfer.h"

namespace zib {

TransferCapacity checkTransferCapacity(const Blackboard& from, const Blackboard& to) {
    // lineLimit is the highest line index the board holds; specialLimit the number
    // of special records.
    if (from.lastLine > to.lineLimit) return TransferCapacity::TooManyLines;
    if (from.lastSpecial > to.specialLimit - 1) return TransferCapacity::TooManySpecials;
    return TransferCapacity::Fits;
}

}  // namespace zib
