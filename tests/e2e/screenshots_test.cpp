// The manual's pictures (docs/images) are what the scripts in docs/screenshots
// make with today's program: tools/make_screenshots.sh is run into a fresh
// directory and every picture is compared with the one in the repository, pixel
// for pixel.  A difference means the program's screen changed: the pictures are
// made again with that one command.
#include <cstdlib>
#include <set>
#include <string>

#include "e2e/e2e_support.h"

namespace {

namespace fs = std::filesystem;

const char* const REMAKE =
    "the manual's pictures no longer match the program: run tools/make_screenshots.sh (after building) "
    "and commit docs/images";

std::set<std::string> picturesIn(const fs::path& dir) {
    std::set<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(dir))
        if (e.path().extension() == ".png") names.insert(e.path().filename().string());
    return names;
}

// The first pixel where two pictures differ, or a note on their sizes; empty when equal.
std::string difference(const e2e::PngImage& made, const e2e::PngImage& kept) {
    if (made.width != kept.width || made.height != kept.height)
        return "made " + std::to_string(made.width) + "x" + std::to_string(made.height) + ", kept " +
               std::to_string(kept.width) + "x" + std::to_string(kept.height);
    for (int y = 0; y < made.height; ++y)
        for (int x = 0; x < made.width; ++x)
            if (!(made.at(x, y) == kept.at(x, y)))
                return "first different pixel at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return {};
}

TEST(Screenshots, EveryPictureOfTheManualIsWhatItsScriptMakesNow) {
    const fs::path source = ZIB_SOURCE_DIR;
    const fs::path made = e2e::freshRunDirectory() / "images";
    const std::string command = "'" + (source / "tools" / "make_screenshots.sh").string() + "' '" + ZIB_BINARY +
                                "' '" + made.string() + "' 2>'" + (made.parent_path() / "log.txt").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << e2e::readText(made.parent_path() / "log.txt");

    const fs::path kept = source / "docs" / "images";
    const std::set<std::string> madeNames = picturesIn(made), keptNames = picturesIn(kept);
    EXPECT_GE(madeNames.size(), 10u);
    for (const std::string& name : madeNames)
        EXPECT_TRUE(keptNames.count(name)) << name << " is made but not in docs/images: " << REMAKE;
    for (const std::string& name : keptNames)
        EXPECT_TRUE(madeNames.count(name)) << "docs/images/" << name << " is made by no script: " << REMAKE;
    for (const std::string& name : madeNames) {
        if (!keptNames.count(name)) continue;
        e2e::PngImage a, b;
        ASSERT_TRUE(e2e::readPng(made / name, a)) << name;
        ASSERT_TRUE(e2e::readPng(kept / name, b)) << name;
        const std::string diff = difference(a, b);
        EXPECT_EQ(diff, "") << "docs/images/" << name << " differs (" << diff << "): " << REMAKE;
    }
}

// The pictures the manual shows are the ones kept: every image link of the
// README and docs/ names a file in docs/images.
TEST(Screenshots, EveryPictureTheManualShowsIsKept) {
    const fs::path source = ZIB_SOURCE_DIR;
    std::vector<fs::path> pages{source / "README.md"};
    for (const fs::directory_entry& e : fs::directory_iterator(source / "docs"))
        if (e.path().extension() == ".md") pages.push_back(e.path());
    int links = 0;
    for (const fs::path& page : pages) {
        const std::string text = e2e::readText(page);
        for (std::size_t at = text.find("]("); at != std::string::npos; at = text.find("](", at + 2)) {
            const std::size_t end = text.find(')', at);
            const std::string target = text.substr(at + 2, end - at - 2);
            if (target.size() < 4 || target.substr(target.size() - 4) != ".png") continue;
            ++links;
            EXPECT_TRUE(fs::exists(page.parent_path() / target)) << page.filename() << " shows " << target;
        }
    }
    EXPECT_GE(links, 10);
}

}  // namespace
