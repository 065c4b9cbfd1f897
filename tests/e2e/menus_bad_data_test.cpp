// The program started with a damaged ZIB.DAT in its working directory (found there
// before the one beside the binary): a file it cannot read whole ends the run with
// the file named on the console, and the long texts of a whole file run neither
// off the screen nor into the scroll arrows.
#include <fstream>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"

namespace {

using e2e::chooseItem;
using e2e::click;
using e2e::MENU_COLUMN;
using e2e::openMenu;
using e2e::shot;
using e2e::snap;

const std::string START = "wait 3000\n";

// The right button cancels an open pull-down and does nothing on the menu bar, so a
// script stays in step whether or not a click opened a menu.
std::string cancel() { return click(600, 400, "right"); }

// The lines of the shipped ZIB.DAT: ten title lines, then the 90 items.
std::vector<std::string> shippedLines() {
    std::ifstream in(std::string(ZIB_BINARY).substr(0, std::string(ZIB_BINARY).rfind('/')) + "/ZIB.DAT");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string joined(const std::vector<std::string>& lines, std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count && i < lines.size(); ++i) text += lines[i] + "\r\n";
    return text;
}

e2e::ZibRun runWithMenuFile(const std::string& datText, const std::string& script) {
    e2e::RunOptions options;
    options.workDir = e2e::freshRunDirectory() / "work";
    std::filesystem::create_directories(options.workDir);
    e2e::writeText(options.workDir / "ZIB.DAT", datText);
    return e2e::runZib(script, options);
}

bool sameCells(const e2e::PngImage& a, int rowA, int colA, const e2e::PngImage& b, int rowB, int colB, int cols = 1) {
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 8 * cols; ++x)
            if (!(a.at((colA - 1) * 8 + x, (rowA - 1) * 14 + y) == b.at((colB - 1) * 8 + x, (rowB - 1) * 14 + y)))
                return false;
    return true;
}

bool sameImage(const e2e::PngImage& a, const e2e::PngImage& b) {
    return a.width == b.width && a.height == b.height && a.width > 0 && a.pixels == b.pixels;
}

// The console names the file read, in DOS form (it lies in the current directory).
bool saidErrorReading(const e2e::ZibRun& run) {
    return (run.out + run.err).find("Error reading file C:\\ZIB.DAT\n") != std::string::npos;
}

// A file that ends before its 90 items is damaged: the menus could not all be
// built, so the run ends, after a key, with the file named and a non-zero status;
// it never reaches the screen.
TEST(MenusBadDataE2e, ATruncatedFileIsReportedAndTheRunEnds) {
    // Titles and the first 25 items: menu 1 whole, menu 2 with seven items, menu 3
    // with five, and nothing for the menus after it.
    const std::string dat = joined(shippedLines(), 10 + 25);
    const e2e::ZibRun run = runWithMenuFile(dat, "key Space\n");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_TRUE(saidErrorReading(run)) << run.out << run.err;
    EXPECT_TRUE(e2e::fs::is_empty(run.shotsDir));
}

TEST(MenusBadDataE2e, LongTextsAreCutToTheScreenAndLeaveTheArrowsAlone) {
    std::vector<std::string> lines = shippedLines();
    ASSERT_EQ(lines.size(), 100u);
    lines[8] = "9,\"" + std::string(60, 'S') + "\"";
    for (std::size_t e = 0; e < 8; ++e) lines[10 + 80 + e] = "\"" + std::string(200, static_cast<char>('a' + e)) + "\"";
    const std::string script = START + snap("before.png") + openMenu(9) + snap("open.png") + cancel() + snap("closed.png");
    const e2e::ZibRun damaged = runWithMenuFile(joined(lines, lines.size()), script);
    const e2e::ZibRun intact = e2e::runZib(script);
    ASSERT_EQ(damaged.status, 0) << damaged.err;
    ASSERT_EQ(intact.status, 0) << intact.err;
    const e2e::PngImage before = shot(damaged, "before.png"), open = shot(damaged, "open.png");
    const e2e::PngImage reference = shot(intact, "open.png");  // menu 9 with its eight 16-wide items
    // The reverse title stops before the arrows (columns 72 to 80 of the top row).
    EXPECT_TRUE(sameCells(open, 1, 72, before, 1, 72, 9));
    // The frame is complete, its right bar in the last column: the bars and the
    // corner look like those of the intact pull-down (right bar in column 76).
    for (int row = 2; row <= 9; ++row) EXPECT_TRUE(sameCells(open, row, 80, reference, row, 76)) << "row " << row;
    EXPECT_TRUE(sameCells(open, 10, 80, reference, 10, 76));
    EXPECT_TRUE(sameCells(open, 10, 59, reference, 10, 59));
    EXPECT_TRUE(sameImage(shot(damaged, "closed.png"), before));
}

// An empty file gives no menu at all, not even Exit: the same end, after a key.
TEST(MenusBadDataE2e, AnEmptyFileIsReportedAndTheRunEnds) {
    const e2e::ZibRun run = runWithMenuFile("", "key Space\n");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_TRUE(saidErrorReading(run)) << run.out << run.err;
    const std::string out = run.out + run.err;
    EXPECT_NE(out.find("It was looked for in the current directory C:\\, the program's directory "), std::string::npos)
        << out;
    EXPECT_TRUE(e2e::fs::is_empty(run.shotsDir));
}

}  // namespace
