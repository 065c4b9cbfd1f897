// The colour section of the graph file: the style and symbol assignments as
// (index, value) pairs, the last colour index, the names in 20-byte fields and
// the screen colours; and the merge of a loaded section into a blackboard's table.
#pragma once

#include <cstdint>
#include <vector>

#include "model/colour_table.h"
#include "files/byte_io.h"

namespace zib {

constexpr int COLOUR_SECTION_PAIRS = 27;
constexpr std::size_t EMPTY_COLOUR_SECTION_SIZE = 220;
constexpr std::size_t COLOUR_ENTRY_SIZE = 26;
// Screen colours are palette indexes of the 256-colour mode at most.
constexpr std::int16_t MAX_SCREEN_COLOUR = 255;

void writeColourSection(const ColourTable& table, std::vector<std::uint8_t>& out);

enum class SectionStatus { Ok, Truncated, BadCount };

// Reads a colour section into `loaded` (a table starting empty, with every
// assignment -1).  Pairs whose index lies outside the table are read and dropped,
// an assignment that names no entry of a table is stored as -1 and a screen
// colour outside the palette as 15; names keep their trailing spaces removed.
SectionStatus readColourSection(ByteReader& in, ColourTable& loaded);

// Merges a loaded section into a blackboard's table: an empty table takes the
// loaded assignments and colours; otherwise only new, non-empty names are added
// while there is room.  Assignments that name no colour of the table afterwards
// become -1.
void mergeColourSection(ColourTable& active, const ColourTable& loaded);

}  // namespace zib
