// The graph file NAME.SPL (and its backup NAME.BKS): version 102 written and read
// byte for byte, versions 100 and 101 (word-wide fields) read.  Reading parses the
// whole file into a GraphData value with coordinates still relative to the saved
// graph's top-left square; the recall command merges that into a board.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/model.h"

namespace zib {

constexpr int GRAPH_VERSION = 102;
constexpr int OLDEST_GRAPH_VERSION = 100;
constexpr std::size_t GRAPH_HEADER_SIZE = 6;
constexpr std::size_t OLD_SPECIAL_RECORD_SIZE = 18;
constexpr std::size_t OLD_LINE_RECORD_SIZE = 14;

// The bytes of a graph file for a board whose extent is up to date, with its
// colour table and areas: coordinates are written relative to (extentLeft,
// extentTop).  Kinds that are none of 1, 3, 4, 5, 6, 7 are written as they stand
// and listed in `invalidKinds`.
std::vector<std::uint8_t> writeGraphFile(const Blackboard& board, std::vector<int>* invalidKinds = nullptr);

enum class GraphStatus {
    Ok,
    EarlierRelease,  // version below 100
    Truncated,       // the file ends before what its counts announce
    BadCount,        // a count below its smallest meaningful value
};

struct GraphData {
    int version = 0;
    int lastLine = -1;     // L of the header
    int lastSpecial = -1;  // S of the header
    bool headerRead = false;  // version, L and S were all present
    ColourTable colours;
    std::vector<Area> areas;              // relative corners
    std::vector<SpecialRecord> specials;  // relative, converted to the current layout
    std::vector<LineRecord> lines;        // relative
};

// Parses a graph file.  The header fields are filled as far as they could be
// read even when the status is not Ok.  Only damage to the file's structure is
// refused: a file shorter than its counts announce, or a count that no file can
// hold.  The fields of the records are taken as they stand, whatever their values:
// the program draws, edits and saves them by its usual rules (a line style of 27
// or more leaves the drawing style as it was, a position outside 1..9 is placed by
// the same arithmetic as the others), coordinates off the board are left for the
// recall to drop, and special records of unknown kinds are kept (the merge skips
// them).
GraphStatus readGraphFile(const std::vector<std::uint8_t>& bytes, GraphData& data);

}  // namespace zib
