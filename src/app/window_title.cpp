// The window's title from the active blackboard.
#include "app/window_title.h"

namespace zib::app {

// Builds the title text from a graph name cut of its trailing blanks, an all-blank name counting
// as none; the Program form feeds it the active board.
std::string windowTitle(const std::string& graphName, int boardNumber, bool changed) {
    const auto last = graphName.find_last_not_of(' ');
    const std::string name = last == std::string::npos ? std::string("untitled") : graphName.substr(0, last + 1);
    return "ZIB - " + name + (changed ? "*" : "") + " - blackboard " + std::to_string(boardNumber);
}

std::string windowTitle(const Program& program) {
    const Blackboard& b = program.board();
    // activeBoard counts from 0, the title from 1.
    return windowTitle(b.graphName, program.activeBoard + 1, b.changed);
}

}  // namespace zib::app
