// The palette file NAME.VPL: a header word, then (when it is above 10) 256 colour
// values of 32 bits each, turned into the 768-byte red, green, blue palette the
// graphics kit takes.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace zib {

using Palette = std::array<std::uint8_t, 768>;

constexpr int PALETTE_HEADER_MIN = 10;  // the colours are present only when H > 10
constexpr std::size_t PALETTE_FILE_SIZE = 2 + 4 * 256;

// Reads a palette file.  A file too short for its header gives all black and
// false; a file too short for its colours keeps the colours it holds (the rest
// black) and gives false.
bool readPaletteFile(const std::vector<std::uint8_t>& bytes, Palette& palette);

}  // namespace zib
