// The menu titles and item texts read from ZIB.DAT.
#pragma once

#include <array>
#include <string>

namespace zib {

constexpr int MENU_COUNT = 9;
constexpr int MENU_ITEMS = 10;

struct MenuTexts {
    std::array<std::string, MENU_COUNT + 1> title{};                                // 1..9
    std::array<std::array<std::string, MENU_ITEMS + 1>, MENU_COUNT + 1> item{};     // [menu 1..9][item 1..10]
};

}  // namespace zib
