// The reader of the menu-text file ZIB.DAT: the menu titles, then exactly 90 item
// texts (ten per menu, menus 1 to 9).
#pragma once

#include <cstdint>
#include <vector>

#include "files/menu_texts.h"

namespace zib {

// Longest title and item text kept; longer texts in the file are cut so that
// nothing drawn from them runs off the menu bar or out of a pull-down.
constexpr int MENU_TITLE_MAX = 20;
constexpr int MENU_ITEM_MAX = 30;

// Reads the titles and items into `texts`.  True when the whole file was read;
// false when it ended early or is malformed, with everything read so far kept.
bool readMenuFile(const std::vector<std::uint8_t>& bytes, MenuTexts& texts);

}  // namespace zib
