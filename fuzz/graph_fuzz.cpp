// Fuzz target: any bytes as a graph file, parsed and, when accepted, merged into
// small boards with each preference and written back.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "files/graph_format.h"
#include "files/graph_merge.h"

namespace {

zib::Blackboard smallBoard() {
    zib::Blackboard b;
    b.lineLimit = 40;
    b.specialLimit = 30;
    zib::allocateBoard(b);
    zib::appendLine(b, zib::LineRecord{{3, 3, 5}, {6, 3, 5}, 1});
    zib::appendSpecial(b, zib::makeSymbol(4, 4, 2));
    zib::appendSpecial(b, zib::makeDeletedGridLine({5, 1, 9}, {5, 4, 9}));
    return b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    zib::GraphData graph;
    const zib::GraphStatus status = zib::readGraphFile(bytes, graph);
    if (status != zib::GraphStatus::Ok) return 0;
    for (auto pref : {zib::MergePreference::None, zib::MergePreference::New, zib::MergePreference::Old}) {
        zib::Blackboard board = smallBoard();
        const zib::ColourTable& colours = board.colours;
        const zib::AreaList& areas = board.areas;
        if (zib::checkRecallCapacity(board, graph.lastLine, graph.lastSpecial) != zib::RecallCapacity::Fits) continue;
        zib::mergeGraph(board, graph, 390, 395, pref, 18, 18);
        // The board stays within its arrays and its tables within their sizes.
        if (board.lastLine > board.lineLimit || board.lastSpecial > board.specialLimit - 1 ||
            areas.count() > zib::MAX_AREAS || colours.lastColour >= zib::COLOUR_TABLE_SIZE)
            __builtin_trap();
        for (std::size_t i = 0; i < 27; ++i)
            if (colours.styleColour[i] < -1 || colours.styleColour[i] > colours.lastColour ||
                colours.symbolColour[i] < -1 || colours.symbolColour[i] > colours.lastColour)
                __builtin_trap();
        // What the writer makes of it always reads back.
        const std::vector<std::uint8_t> again = zib::writeGraphFile(board);
        zib::GraphData reread;
        const zib::GraphStatus back = zib::readGraphFile(again, reread);
        if (back != zib::GraphStatus::Ok) __builtin_trap();
    }
    return 0;
}
