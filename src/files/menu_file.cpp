// Reading ZIB.DAT with the list input.
#include "files/menu_file.h"

#include <string>

#include "files/list_input.h"
#include "files/settings_format.h"

namespace zib {

namespace {

constexpr int TITLES_END = 99;

// The number of a title pair: a decimal number read up to the first character
// that cannot belong to it and rounded like every number the list input reads
// (halves to even), so "0x63" is 0; an item without a number counts as 0, which
// names no menu.
int pairNumber(const std::string& text) { return numberAfterKey(text); }

std::string capped(const std::string& text, int max) {
    return text.size() > static_cast<std::size_t>(max) ? text.substr(0, static_cast<std::size_t>(max)) : text;
}

}  // namespace

bool readMenuFile(const std::vector<std::uint8_t>& bytes, MenuTexts& texts) {
    ListReader reader(bytes);
    std::string numberItem, text;
    // Title section: pairs of a number and a text until the pair numbered 99.
    for (;;) {
        if (!reader.next(numberItem)) return false;
        if (!reader.next(text)) return false;
        const int n = pairNumber(numberItem);
        if (n == TITLES_END) break;
        if (n >= 1 && n <= MENU_COUNT) texts.title[static_cast<std::size_t>(n)] = capped(text, MENU_TITLE_MAX);
    }
    // Item section: menu 1 items 1 to 10, then menu 2, and so on.
    for (int menu = 1; menu <= MENU_COUNT; ++menu) {
        for (int item = 1; item <= MENU_ITEMS; ++item) {
            if (!reader.next(text)) return false;
            texts.item[static_cast<std::size_t>(menu)][static_cast<std::size_t>(item)] = capped(text, MENU_ITEM_MAX);
        }
    }
    return true;
}

}  // namespace zib
