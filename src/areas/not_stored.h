// What a paste or an area recall could not store because the board was full, and
// the one message that says so after the command.
#pragma once

#include <string>

namespace zib {

constexpr const char* RECALL_LINES_NOT_STORED = "Not all lines were recalled: the blackboard is full.";
constexpr const char* PASTE_LINES_NOT_STORED = "Not all lines were pasted: the blackboard is full.";

// Elements left out: a line the overlap resolver refused because splitting an
// old line needed a slot the board lacked, or a record that found the board full.
struct NotStored {
    int lines = 0;
    int specials = 0;
    bool any() const { return lines > 0 || specials > 0; }
};

// The message for what a paste or recall (`done`: "pasted", "recalled") left
// out, or "" when it stored everything.
std::string notStoredMessage(const NotStored& left, const char* done);

}  // namespace zib
