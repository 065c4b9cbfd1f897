// The colour table of one blackboard: up to 55 named colours with the palette
// index that shows each on screen, and the colour assigned to each line style
// and each symbol type.  A table as constructed is the empty one: no colours,
// every screen colour 15 and every assignment taken back (-1).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zib {

constexpr int COLOUR_TABLE_SIZE = 55;
constexpr int COLOUR_NAME_LENGTH = 20;

// An array with every element v.
template <std::size_t N>
constexpr std::array<std::int16_t, N> filledArray(std::int16_t v) {
    std::array<std::int16_t, N> a{};
    a.fill(v);
    return a;
}

struct ColourTable {
    std::int16_t lastColour = -1;
    std::array<std::string, COLOUR_TABLE_SIZE> colourName{};
    std::array<std::int16_t, COLOUR_TABLE_SIZE> screenColour = filledArray<COLOUR_TABLE_SIZE>(15);
    std::array<std::int16_t, 28> styleColour = filledArray<28>(-1);
    std::array<std::int16_t, 28> symbolColour = filledArray<28>(-1);
    bool operator==(const ColourTable&) const = default;
};

// Empties the table and takes every assignment back (-1).
inline void resetColourAssignments(ColourTable& table) { table = ColourTable{}; }

}  // namespace zib
