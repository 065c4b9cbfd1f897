// Making and publishing the rescue copies of the blackboards.
#include "state/rescue_copies.h"

#include <utility>

#include "files/graph_format.h"
#include "model/text.h"
#include "state/program.h"

namespace zib {

// Keeps the graph bytes of unsaved boards ready for a rescue on another thread. updateRescueCopies
// compares each board with the Source noted at its last copy, rescueCopyOf builds new bytes from a
// private duplicate, and publish swaps the pointer under the lock that taken also holds. The
// sources array is used without that lock, so it must stay with the thread that runs the updates.
void RescueCopies::publish(std::size_t board, std::shared_ptr<const RescueCopy> copy) {
    std::shared_ptr<const RescueCopy> old;
    {
        const std::lock_guard<std::mutex> hold(lock_);
        old = std::exchange(copies_.at(board), std::move(copy));
    }
    // The old copy is freed here, outside the lock.
}

RescueCopyList RescueCopies::taken() const {
    RescueCopyList list;
    const std::lock_guard<std::mutex> hold(lock_);
    // The list shares ownership, so a copy handed out here stays valid even if publish replaces it
    // a moment later.
    for (const auto& copy : copies_)
        if (copy) list.push_back(copy);
    return list;
}

std::shared_ptr<const RescueCopy> rescueCopyOf(const Program& program, std::size_t b) {
    const Blackboard& board = program.boards.at(b);
    // The null is published as well, so a board whose changed flag is cleared drops its earlier
    // copy.
    if (!board.changed || board.hasNoElements()) return nullptr;
    // The save command brings the extent up to date before writing.
    Blackboard copy = board;
    recomputeExtent(copy, program.layout.sqW, program.layout.sqH);
    auto rescue = std::make_shared<RescueCopy>();
    rescue->board = static_cast<int>(b) + 1;
    rescue->graphName = trimRight(board.graphName);
    rescue->bytes = writeGraphFile(copy);
    return rescue;
}

void updateRescueCopies(Program& program) {
    if (!program.rescueCopies) return;
    RescueCopies& copies = *program.rescueCopies;
    for (std::size_t b = 0; b < program.boards.size(); ++b) {
        const Blackboard& board = program.boards[b];
        RescueCopies::Source& source = copies.sources[b];
        if (source.known && source.revision == board.revision && source.changed == board.changed &&
            source.graphName == board.graphName)
            continue;
        copies.publish(b, rescueCopyOf(program, b));
        source = {true, board.revision, board.changed, board.graphName};
    }
}

}  // namespace zib
