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

void transferGraph(const Blackboard& from, Blackboard& to, const ScreenLayout& layout) {
    clearGraph(to);
    setViewOrigin(to, from.viewTop, from.viewLeft, layout.visibleRows, layout.visibleCols);
    for (int i = 0; i <= from.lastLine; ++i) appendLine(to, from.lines[static_cast<std::size_t>(i)]);
    for (int i = 0; i <= from.lastSpecial; ++i) appendSpecial(to, from.specials[static_cast<std::size_t>(i)]);
    recomputeExtent(to, layout.sqW, layout.sqH);
    replaceColours(to, from.colours);
    replaceAreas(to, from.areas);
}

}  // namespace zib
