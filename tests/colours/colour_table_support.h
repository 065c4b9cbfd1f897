// Colour tables built from a list of names, for the colour tests.
#pragma once

#include <initializer_list>
#include <string>

#include "model/colour_table.h"

namespace colourtest {

// A table holding `names` in order, screen colour 100 + index each, no assignments.
inline zib::ColourTable tableOf(std::initializer_list<std::string> names) {
    zib::ColourTable t;
    zib::resetColourAssignments(t);
    for (const std::string& n : names) {
        ++t.lastColour;
        const auto i = static_cast<std::size_t>(t.lastColour);
        t.colourName[i] = n;
        t.screenColour[i] = static_cast<std::int16_t>(100 + t.lastColour);
    }
    return t;
}

}  // namespace colourtest
