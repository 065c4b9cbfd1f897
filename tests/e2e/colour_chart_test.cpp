// End-to-end: the colour chart through the Printing menu, on the screen (its
// four pages as screenshots, the chart screen back afterwards) and printed on the
// laser to a disk file.
#include <string>

#include "e2e/vga_chart.h"

namespace {

using namespace e2e::vga;
namespace fs = e2e::fs;

const std::string START = "wait 3000\n";

// Whether any pixel of the text rows first..last (VGA cells of 8 x 14) is lit.
bool inkInRows(const e2e::PngImage& img, int first, int last, int col1 = 1, int col2 = 80) {
    for (int y = (first - 1) * 14; y < last * 14; ++y)
        for (int x = (col1 - 1) * 8; x < col2 * 8; ++x)
            if (!(img.at(x, y) == e2e::Rgb{0, 0, 0})) return true;
    return false;
}

TEST(E2eColourChart, TheScreenFormShowsFourPagesAndTheChartComesBack) {
    std::string script = START + e2e::snap("before.png");
    script += e2e::openMenu(5) + e2e::chooseItem(5, 2) + "key n\n";
    for (int page = 1; page <= 4; ++page) script += e2e::snap("page" + std::to_string(page) + ".png") + "key Space\n";
    // The pull-down stays open for the next command; Escape closes it.
    script += "key Escape\nwait 10\n" + e2e::snap("after.png");
    const e2e::ZibRun run = e2e::runZib(script);
    ASSERT_EQ(run.status, 0) << run.err;

    for (int page = 1; page <= 4; ++page) {
        const e2e::PngImage img = e2e::shot(run, "page" + std::to_string(page) + ".png");
        ASSERT_EQ(img.width, 640);
        const int entries = page % 2 == 1 ? 20 : 7;
        EXPECT_TRUE(inkInRows(img, 1, 2)) << page;   // title and heading
        EXPECT_FALSE(inkInRows(img, 3, 3)) << page;
        for (int j = 1; j <= 20; ++j) {
            // Numbers in columns 1 to 4, "no color assigned" from column 11.
            EXPECT_EQ(inkInRows(img, j + 3, j + 3, 1, 4), j <= entries) << page << " " << j;
            EXPECT_EQ(inkInRows(img, j + 3, j + 3, 11, 27), j <= entries) << page << " " << j;
            EXPECT_FALSE(inkInRows(img, j + 3, j + 3, 5, 10)) << page << " " << j;
        }
        EXPECT_TRUE(inkInRows(img, 24, 24)) << page;  // "Press any key to continue "
        EXPECT_FALSE(inkInRows(img, 25, 34)) << page;
    }
    // The pages differ where their headings and numbers do.
    EXPECT_FALSE(e2e::sameRegion(e2e::shot(run, "page1.png"), e2e::shot(run, "page3.png"), {0, 14, 639, 27}));
    EXPECT_FALSE(e2e::sameRegion(e2e::shot(run, "page1.png"), e2e::shot(run, "page2.png"), {0, 42, 31, 55}));
    EXPECT_TRUE(e2e::sameRegion(e2e::shot(run, "before.png"), e2e::shot(run, "after.png"), {0, 0, 639, 479}));
}

TEST(E2eColourChart, PrintedOnTheLaserToADiskFile) {
    e2e::RunOptions options;
    options.workDir = e2e::freshRunDirectory() / "work";
    fs::create_directories(options.workDir);
    fs::copy_file(fs::path(ZIB_FIXTURES_DIR) / "print" / "PRINTME.SPL", options.workDir / "PRINTME.SPL");
    auto settingsItem = [](int e) { return click(484, e * 14 + 7); };
    std::string script = START;
    script += click(476, 7) + settingsItem(4) + click(76, 105);
    script += settingsItem(6) + "key Y\nwait 10\n";
    for (int i = 0; i < 4; ++i) script += "key Delete\n";
    script += "type COLOURS.PRN\nkey Enter\nwait 10\nkey Escape\nwait 10\n";
    script += click(12, 7) + click(20, 2 * 14 + 7) + "type PRINTME\nkey Enter\nwait 10\n" + clickSquare(3, 2);
    script += "key Escape\nwait 10\n";
    // Printing: colour chart, to the printer; the warning about the disk file.
    script += e2e::openMenu(5) + e2e::chooseItem(5, 2) + "key y\nkey Space\nwait 10\n" + e2e::snap("printed.png");
    const e2e::ZibRun run = e2e::runZib(script, options);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string bytes = e2e::readText(options.workDir / "COLOURS.PRN");
    // The title first, the reset last; line styles 1, 2, 3, 5, 9, 20 and 27 and
    // symbols 1, 4 and 16 in slots 2 to 11, each with its number and "no color
    // assigned" (the chart has no colours).
    const std::string title = "\x1b*p70x0YColor Chart for Graph: PRINTME";
    ASSERT_GT(bytes.size(), title.size());
    EXPECT_EQ(bytes.substr(0, title.size()), title);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\x1b" "E");
    const char* numbers[] = {" 1", " 2", " 3", " 5", " 9", "20", "27", " 1", " 4", "16"};
    std::size_t at = 0;
    for (int k = 0; k < 10; ++k) {
        const int y = 50 * (k + 2) + 20;
        const std::string number = "\x1b*p0x" + std::to_string(y) + "Y" + numbers[k];
        const std::string colour = "\x1b*p400x" + std::to_string(y) + "Yno color assigned";
        at = bytes.find(number, at);
        ASSERT_NE(at, std::string::npos) << k;
        at = bytes.find(colour, at);
        ASSERT_NE(at, std::string::npos) << k;
    }
    EXPECT_EQ(bytes.find("\x1b*p0x620Y"), std::string::npos);  // no twelfth slot
}

}  // namespace
