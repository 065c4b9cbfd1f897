// The area section of the graph file: the area count, then one entry per area
// (the name in a 20-byte field padded with spaces and both corners), 30 bytes each
// in the current version and 32 in the older ones.
#pragma once

#include <cstdint>
#include <vector>

#include "model/area.h"
#include "files/byte_io.h"

namespace zib {

constexpr std::size_t AREA_FILE_NAME_LENGTH = 20;
constexpr std::size_t AREA_ENTRY_SIZE = 30;
constexpr std::size_t OLD_AREA_ENTRY_SIZE = 32;

// Writes the count and the entries with (dCol, dRow) taken off both corners.
void writeAreaSection(const AreaList& list, int dCol, int dRow, std::vector<std::uint8_t>& out);

enum class AreaSectionStatus { Ok, Truncated, BadCount };

// Reads the count and the entries as stored (names with trailing blanks removed).
// `wide` reads the older 32-byte entries.
AreaSectionStatus readAreaSection(ByteReader& in, bool wide, std::vector<Area>& areas);

}  // namespace zib
