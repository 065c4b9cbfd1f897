// The program started with a damaged ZIB.DAT in its working directory (found there
// before the one beside the binary): it runs with what could be read, says so on
// the console, and no pull-down runs off the screen or into the scroll arrows.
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

bool saidErrorReading(const e2e::ZibRun& run) {
    return (run.out + run.err).find("Error reading file ") != std::string::npos;
}

TEST(MenusBadDataE2e, ATruncatedFileKeepsTheMenusItCouldRead) {
    // Titles and the first 25 items: menu 1 whole, menu 2 with seven items, menu 3
    // with five, and nothing for the menus after it.
    const std::string dat = joined(shippedLines(), 10 + 25);
    const e2e::ZibRun run = runWithMenuFile(dat, START + snap("start.png") + openMenu(1) + chooseItem(1, 4) + cancel() +
                                                     snap("switched.png") + openMenu(4) + snap("empty.png") +
                                                     chooseItem(4, 1) + snap("after.png"));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(saidErrorReading(run)) << run.out << run.err;
    const e2e::PngImage start = shot(run, "start.png"), switched = shot(run, "switched.png");
    // The blackboard switch of menu 1 worked: the board number on the status row changed.
    EXPECT_FALSE(sameImage(start, switched));
    // Menu 4 has no items: it opens, and a click where its first item would be closes it.
    EXPECT_FALSE(sameImage(shot(run, "empty.png"), switched));
    EXPECT_TRUE(sameImage(shot(run, "after.png"), switched));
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

TEST(MenusBadDataE2e, AnEmptyFileStartsWithBlankTitlesAndNothingBreaks) {
    std::string script = START + snap("before.png");
    for (int k = 1; k <= 9; ++k) {
        const std::string n = std::to_string(k);
        script += openMenu(k) + snap("open" + n + ".png") + cancel() + snap("closed" + n + ".png");
    }
    const e2e::ZibRun run = runWithMenuFile("", script);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(saidErrorReading(run)) << run.out << run.err;
    const e2e::PngImage before = shot(run, "before.png");
    for (int k = 1; k <= 9; ++k) {
        SCOPED_TRACE("menu " + std::to_string(k));
        const e2e::PngImage open = shot(run, "open" + std::to_string(k) + ".png");
        // Whatever a click on the blank bar opened stays within the top three rows.
        for (int y = 3 * 14; y < before.height; ++y)
            for (int x = 0; x < before.width; ++x)
                if (!(open.at(x, y) == before.at(x, y))) {
                    ADD_FAILURE() << "changed at " << x << "," << y;
                    y = before.height;
                    break;
                }
        EXPECT_TRUE(sameImage(shot(run, "closed" + std::to_string(k) + ".png"), before));
    }
}

}  // namespace
