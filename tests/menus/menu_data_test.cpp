// The menu texts shipped in ZIB.DAT: read by the program's own reader, they give
// titles that fit the hit zones of the menu bar and items of one width per menu.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "files/menu_file.h"
#include "menus/menu_fixture.h"

namespace zibtest {
namespace {

// EXPECT rather than ASSERT, which cannot be used in a function that returns a value: after a
// failed open or read the caller still gets texts to compare.
zib::MenuTexts shippedTexts() {
    std::ifstream in(std::string(ZIB_RUNTIME_DIR) + "/ZIB.DAT", std::ios::binary);
    EXPECT_TRUE(in.good());
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    zib::MenuTexts texts;
    EXPECT_TRUE(zib::readMenuFile(bytes, texts));
    return texts;
}

// Ties standardMenuTexts(), which the menu fixture runs on, to the data file: change one and the
// other must follow.
TEST(ShippedMenuTexts, AreTheOnesTheTestsUse) {
    const zib::MenuTexts shipped = shippedTexts();
    const zib::MenuTexts expected = standardMenuTexts();
    for (std::size_t m = 1; m <= 9; ++m) {
        EXPECT_EQ(shipped.title[m], expected.title[m]) << "menu " << m;
        for (std::size_t e = 1; e <= 10; ++e) EXPECT_EQ(shipped.item[m][e], expected.item[m][e]) << m << "," << e;
    }
}

TEST(ShippedMenuTexts, TitlesFollowEachOtherAndStopBeforeTheArrows) {
    const zib::MenuTexts t = shippedTexts();
    int col = zib::MENU_COLUMNS[1];
    for (std::size_t k = 1; k <= 9; ++k) {
        EXPECT_EQ(col, zib::MENU_COLUMNS[k]) << "title " << k;
        col += static_cast<int>(t.title[k].size());
    }
    // col is now one past the last title, so col - 1 is its last column; the arrows' first bar
    // stands in column 72.
    EXPECT_LE(col - 1, 71);
}

TEST(ShippedMenuTexts, ItemsOfAMenuAreAsWideAsItsFirstAndFitTheScreen) {
    const zib::MenuTexts t = shippedTexts();
    for (int m = 1; m <= 9; ++m) {
        const auto& items = t.item[static_cast<std::size_t>(m)];
        const std::size_t width = items[1].size();
        EXPECT_GT(width, 0u);
        // The count runs to the last non-empty item, so an empty one in between fails here.
        for (int e = 1; e <= zib::menuItemCount(t, m); ++e)
            EXPECT_EQ(items[static_cast<std::size_t>(e)].size(), width) << m << "," << e;
        // The sum is the column of the right frame bar: 76 for menu 9, 16 wide.
        EXPECT_LE(zib::MENU_COLUMNS[static_cast<std::size_t>(m)] + static_cast<int>(width), 80) << "menu " << m;
    }
}

TEST(ShippedMenuTexts, StartInLinesMode) {
    zib::MenuTexts t = shippedTexts();
    // Copied first, because applyDrawModeTexts rewrites t in place.
    const zib::MenuTexts asRead = t;
    zib::applyDrawModeTexts(t, zib::DrawMode::Lines);
    for (std::size_t m = 1; m <= 9; ++m) EXPECT_EQ(t.item[m], asRead.item[m]) << "menu " << m;
}

}  // namespace
}  // namespace zibtest
