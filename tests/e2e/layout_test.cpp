// The screen after start-up, for each display type chosen by ZIB.PRM: the grid
// lines where the layout puts them, the panel boxes, the menu bar and status row.
#include <ostream>
#include <string>

#include "e2e/e2e_support.h"

namespace {

struct LayoutCase {
    const char* crtType;
    int width, height;
    int left, top, right, bottom;
    int sqW, sqH, cols, rows;
    int entryHeight, lastBoxHeight;
    int statusTop;      // first pixel row of the status row's text cell
    e2e::Rgb gridLine;  // colour 7, or white in the two-colour mode
    e2e::Rgb menuBack;
};

// Names the case in test output instead of dumping its bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.crtType; }

const e2e::Rgb BLACK{0, 0, 0};
const e2e::Rgb WHITE{255, 255, 255};
const e2e::Rgb LIGHT_GREY{170, 170, 170};

class Layout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(Layout, StartUpScreenMatchesTheLayout) {
    const LayoutCase& c = GetParam();
    const e2e::ZibRun run =
        e2e::runZib("wait 2100\nshot start.png\n", {.prmText = std::string("CRTTYPE=") + c.crtType + "\r\n"});
    ASSERT_EQ(run.status, 0) << run.err;
    e2e::PngImage img;
    ASSERT_TRUE(e2e::readPng(run.shotsDir / "start.png", img));
    ASSERT_EQ(img.width, c.width);
    ASSERT_EQ(img.height, c.height);
    ASSERT_EQ(c.left + c.cols * c.sqW, c.right);
    ASSERT_EQ(c.top + c.rows * c.sqH, c.bottom);

    // Vertical grid lines inside the clip region (the grid's own left and top edge
    // lie outside it), each running the whole height of the grid.
    for (int k = 1; k <= c.cols; ++k) {
        const int x = c.left + k * c.sqW;
        for (int y : {c.top + 1, (c.top + c.bottom) / 2, c.bottom})
            ASSERT_EQ(img.at(x, y), c.gridLine) << c.crtType << " vertical line " << k << " at y " << y;
    }
    for (int k = 1; k <= c.rows; ++k) {
        const int y = c.top + k * c.sqH;
        for (int x : {c.left + 1, (c.left + c.right) / 2, c.right})
            ASSERT_EQ(img.at(x, y), c.gridLine) << c.crtType << " horizontal line " << k << " at x " << x;
    }
    // Square interiors are the grid background; nothing lies beyond the last line.
    EXPECT_EQ(img.at(c.left + c.sqW / 2, c.top + c.sqH / 2), BLACK);
    EXPECT_EQ(img.at(c.right - c.sqW / 2, c.bottom - c.sqH / 2), BLACK);
    EXPECT_EQ(img.at(c.right + 1, (c.top + c.bottom) / 2), BLACK);
    EXPECT_EQ(img.at((c.left + c.right) / 2, c.bottom + 2), BLACK);

    // Panel: 27 entry boxes and the last box, outlined in the menu background colour
    // (the first box's top edge lies under the menu bar, and the highlight of the
    // current entry, the first, also covers the line below it).
    for (int i = 2; i <= 27; ++i) {
        const int y = i * c.entryHeight + c.top - 1;
        EXPECT_EQ(img.at(c.left / 2, y), c.menuBack) << c.crtType << " panel box " << i;
        EXPECT_EQ(img.at(0, y + 1), c.menuBack) << c.crtType << " panel box " << i << " left edge";
    }
    const int lastTop = 27 * c.entryHeight + c.top - 1;
    EXPECT_EQ(img.at(c.left, lastTop + c.lastBoxHeight / 2), c.menuBack) << "last box right edge";
    EXPECT_EQ(img.at(c.left, lastTop + c.lastBoxHeight + 2), BLACK) << "nothing below the last box";

    // The menu bar and the status row are text rows in the menu colours: their
    // background shows in the menu background colour.
    auto rowHasBackground = [&](int y) {
        int n = 0;
        for (int x = 0; x < c.width; ++x) n += img.at(x, y) == c.menuBack;
        return n > c.width / 2;
    };
    EXPECT_TRUE(rowHasBackground(0)) << "menu bar";
    EXPECT_TRUE(rowHasBackground(c.statusTop)) << "status row";
}

INSTANTIATE_TEST_SUITE_P(
    Displays, Layout,
    ::testing::Values(LayoutCase{"VGA", 640, 480, 67, 14, 625, 446, 18, 18, 31, 24, 15, 28, 33 * 14 + 3, LIGHT_GREY, WHITE},
                      LayoutCase{"EGA", 640, 350, 67, 10, 625, 322, 18, 13, 31, 24, 11, 16, 34 * 10, LIGHT_GREY, WHITE},
                      LayoutCase{"MCGA", 640, 200, 67, 8, 613, 162, 26, 11, 21, 14, 6, 8, 23 * 8 + 3, WHITE, WHITE},
                      LayoutCase{"XGA", 1024, 768, 67, 14, 1003, 716, 18, 18, 52, 39, 15, 28, 53 * 14 + 3, LIGHT_GREY,
                                 WHITE}),
    [](const auto& info) { return std::string(info.param.crtType); });

}  // namespace
