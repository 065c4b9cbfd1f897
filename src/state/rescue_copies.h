// The graph-file bytes of each blackboard's unsaved work, made ready after every
// command that changes a board, so that a rescue can write them at any moment from
// another thread without reading the boards, which the program may be changing
// while it runs (a signal that comes in the middle of a print or a save).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zib {

struct Program;

// One board's unsaved work: the bytes the save command would write.
struct RescueCopy {
    int board = 0;          // 1 or 2
    std::string graphName;  // the board's graph name without trailing blanks, empty when it has none
    std::vector<std::uint8_t> bytes;
};

using RescueCopyList = std::vector<std::shared_ptr<const RescueCopy>>;

// The copies as last published.  publish is called by the program's own thread;
// taken may be called from any thread at any time and only copies two pointers
// under the lock, so neither side ever waits for the other's work.
class RescueCopies {
public:
    // `copy` is null when the board has nothing unsaved.
    void publish(std::size_t board, std::shared_ptr<const RescueCopy> copy);
    // The boards with unsaved work, board 1 first.
    RescueCopyList taken() const;

    // What the copy of each board was made from, kept by the program's thread so
    // that a command that changed nothing costs nothing.
    struct Source {
        bool known = false;
        std::uint64_t revision = 0;
        bool changed = false;
        std::string graphName;
    };
    std::array<Source, 2> sources{};

private:
    mutable std::mutex lock_;
    std::array<std::shared_ptr<const RescueCopy>, 2> copies_{};
};

// The copy of board b (0 or 1) as it is now: null when it has no unsaved changes
// or nothing a save would write.  The board itself is left as it is.
std::shared_ptr<const RescueCopy> rescueCopyOf(const Program& program, std::size_t b);

// Publishes a new copy of each board whose graph, changed flag or name moved since
// its last copy.  Does nothing when the program has no RescueCopies to keep.
void updateRescueCopies(Program& program);

}  // namespace zib
