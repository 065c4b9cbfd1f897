// The settings file ZIB.PRM: KEY=value lines read in any order (unknown lines
// ignored, a later duplicate wins) and written as exactly 18 lines in a fixed
// order with CR LF line ends.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/model.h"
#include "files/budget.h"
#include "files/settings.h"

namespace zib {

// Bounds that keep a value read from the file usable: view starts stay on the
// board, capacities are never negative (start-up lowers those above what the
// capacities command accepts, and says so), screen colours stay palette indexes;
// every other number stays within 16 bits.

// "The number after the key": blanks skipped, a decimal number read up to the
// first character that cannot belong to it, rounded to the nearest integer
// (halves to even) and limited to -32768..32767; 0 when there is no number.
int numberAfterKey(const std::string& text);

// Takes every recognised line of ZIB.PRM into `settings` and the two boards'
// screen colours; values not in the file are left as they are (the caller starts
// from the defaults).
void readSettingsFile(const std::vector<std::uint8_t>& bytes, Settings& settings,
                      std::array<ScreenColours, 2>& colours);

// The 18 lines of ZIB.PRM for the current values.
std::vector<std::uint8_t> writeSettingsFile(const Settings& settings, const std::array<ScreenColours, 2>& colours);

}  // namespace zib
