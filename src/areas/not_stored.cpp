// The message after a paste or an area recall that left elements out.
#include "areas/not_stored.h"

namespace zib {

std::string notStoredMessage(const NotStored& left, const char* done) {
    const char* what = left.lines > 0 && left.specials > 0 ? "lines and special stitches"
                       : left.lines > 0                    ? "lines"
                       : left.specials > 0                 ? "special stitches"
                                                           : nullptr;
    if (what == nullptr) return "";
    return std::string("Not all ") + what + " were " + done + ": the blackboard is full.";
}

}  // namespace zib
