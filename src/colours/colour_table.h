// The colour table of one blackboard: up to 55 named colours with the palette
// index that shows each on screen, and the colour assigned to each line style
// and each symbol type.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zib {

constexpr int COLOUR_TABLE_SIZE = 55;
constexpr int COLOUR_NAME_LENGTH = 20;

struct ColourTable {
    std::int16_t lastColour = -1;
    std::array<std::string, COLOUR_TABLE_SIZE> colourName{};
    std::array<std::int16_t, COLOUR_TABLE_SIZE> screenColour{};
    std::array<std::int16_t, 28> styleColour{};
    std::array<std::int16_t, 28> symbolColour{};
};

// Empties the table and takes every assignment back (-1).
void resetColourAssignments(ColourTable& table);

}  // namespace zib
