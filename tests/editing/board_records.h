// The records a board holds, as vectors a test can compare whole.
#pragma once

#include <vector>

#include "model/model.h"

namespace editingtest {

inline std::vector<zib::LineRecord> linesOf(const zib::Blackboard& b) {
    return {b.lines.begin(), b.lines.begin() + b.lastLine + 1};
}

inline std::vector<zib::SpecialRecord> specialsOf(const zib::Blackboard& b) {
    return {b.specials.begin(), b.specials.begin() + b.lastSpecial + 1};
}

}  // namespace editingtest
