// The window's title: the program, the active blackboard's graph (or "untitled")
// with a mark while it has unsaved changes, and which blackboard is active.
#pragma once

#include <string>

#include "state/program.h"

namespace zib::app {

// "ZIB - LEAVES* - blackboard 1": the star while the graph has unsaved changes.
std::string windowTitle(const std::string& graphName, int boardNumber, bool changed);
std::string windowTitle(const Program& program);

}  // namespace zib::app
