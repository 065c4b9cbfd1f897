// Named rectangular areas of a blackboard.
#pragma once

#include <string>
#include <vector>

#include "model/records.h"

namespace zib {

constexpr int MAX_AREAS = 99;
constexpr int AREA_NAME_LENGTH = 10;

struct Area {
    std::string name;
    GridPoint first;   // top-left corner as marked, absolute
    GridPoint second;  // bottom-right corner
    bool operator==(const Area&) const = default;
};

struct AreaList {
    std::vector<Area> areas;  // in the order they were defined, at most MAX_AREAS
    int count() const { return static_cast<int>(areas.size()); }
    bool operator==(const AreaList&) const = default;
};

}  // namespace zib
