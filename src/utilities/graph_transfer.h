// Transferring the active graph to the other blackboard: whether the other board
// can hold it, and the copy itself.
#pragma once

#include "model/layout.h"
#include "model/model.h"

namespace zib {

enum class TransferCapacity { Fits, TooManyLines, TooManySpecials };

constexpr const char* TOO_MANY_LINES_TO_TRANSFER = "The graph has too many lines to transfer";
constexpr const char* TOO_MANY_SPECIALS_TO_TRANSFER = "The graph has too many special stitches to transfer";

// Whether `to` can hold every line and special record of `from`.
TransferCapacity checkTransferCapacity(const Blackboard& from, const Blackboard& to);

// Replaces the graph of `to` with a copy of the graph of `from`: the view origin,
// every line and special record in index order, the colour table and the areas;
// `to` gets an empty graph name and its extent is recomputed.  `from` must fit
// (checkTransferCapacity); records beyond `to`'s arrays would not be stored.
void transferGraph(const Blackboard& from, Blackboard& to, const ScreenLayout& layout);

}  // namespace zib
