// End-to-end: a graph file named on the command line opens in blackboard 1 at
// the board's top left, its directory behind drive C: so that a save writes next
// to it; a missing or damaged file is reported in the window and the board starts
// empty; a name that is no graph file is refused with the usage.
#include <string>
#include <vector>

#include "e2e/screen_text.h"
#include "e2e/vga_chart.h"

namespace {

using namespace e2e::vga;

const std::string START = "wait 3000\n";
// Saves the active board under the name its save box starts with.
const std::string SAVE_AS_NAMED = e2e::openMenu(1) + e2e::chooseItem(1, 1) + "key Enter\nkey Y\nwait 10\nkey Escape\nwait 10\n";

// A run of `script` with the extra arguments, started in a directory of its own
// (the charts lie elsewhere).
e2e::ZibRun runWith(const std::string& script, const std::vector<std::string>& extra) {
    e2e::ZibRun run;
    const e2e::fs::path base = e2e::freshRunDirectory();
    run.workDir = base / "work";
    run.shotsDir = base / "shots";
    e2e::fs::create_directories(run.workDir);
    e2e::fs::create_directories(run.shotsDir);
    e2e::writeText(base / "script.txt", script);
    std::vector<std::string> args{"--script", (base / "script.txt").string(), "--shots", run.shotsDir.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    e2e::runZibIn(run, base, args, {});
    return run;
}

e2e::fs::path chartDirectory() {
    const e2e::fs::path dir = e2e::freshRunDirectory() / "charts";
    e2e::fs::create_directories(dir);
    return dir;
}

void writeBytes(const e2e::fs::path& p, const std::vector<std::uint8_t>& bytes) {
    e2e::writeText(p, std::string(bytes.begin(), bytes.end()));
}

TEST(E2eOpenGraph, TheGraphOpensAtTheTopLeftNamedAfterItsFileAndSavesNextToIt) {
    const e2e::fs::path charts = chartDirectory();
    // Written in lower case as a desktop would name it; DOS names it LEAVES.
    const std::vector<std::uint8_t> leaves = graphFile({{0, 0, 3, 0}, {1, 1, 1, 4, 2}});
    writeBytes(charts / "leaves.spl", leaves);
    // A line drawn beside the opened graph, then saved under the name the box offers.
    const e2e::ZibRun run =
        runWith(START + e2e::snap("opened.png") + line(5, 5, 7, 5) + SAVE_AS_NAMED, {(charts / "leaves.spl").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    // The graph was placed at square (0, 0): the saved file holds it unchanged,
    // the new line after it, and the opened file is the backup beside it.
    // The save writes the graph under the name the file already has.
    EXPECT_EQ(bytesOf(charts / "leaves.spl"), graphFile({{0, 0, 3, 0}, {1, 1, 1, 4, 2}, {5, 5, 7, 5}}));
    EXPECT_EQ(bytesOf(charts / "LEAVES.BKS"), leaves);
    EXPECT_TRUE(e2e::fs::is_empty(run.workDir)) << "nothing is written to the start directory";
    // On the screen the first line runs along the top row of squares from the
    // view's left edge: its middle is in the line style 1 colour, not the grid's.
    const e2e::PngImage img = e2e::shot(run, "opened.png");
    const e2e::PngImage empty = e2e::shot(runWith(START + e2e::snap("empty.png"), {}), "empty.png");
    EXPECT_FALSE(e2e::sameRegion(img, empty, {GRID_LEFT, GRID_TOP, GRID_LEFT + 3 * SQ, GRID_TOP + SQ}));
    EXPECT_TRUE(e2e::sameRegion(img, empty, {GRID_LEFT + 4 * SQ + 2, GRID_TOP + 6 * SQ, GRID_LEFT + 10 * SQ, GRID_TOP + 10 * SQ}));
}

TEST(E2eOpenGraph, AMissingOrDamagedGraphIsReportedAndTheBoardStartsEmpty) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;  // empty: no file at all
        const char* message;
    };
    std::vector<std::uint8_t> truncated = graphFile({{0, 0, 3, 0}});
    truncated.resize(truncated.size() - 4);
    const Case cases[] = {
        {"missing", {}, "The graph cannot be found. Hit any key to continue."},
        {"damaged", truncated, "An unusual error has happened. The error code is 62"},
        {"earlier_release", {99, 0, 0xFF, 0xFF, 0xFF, 0xFF}, "This file is for an earlier release= 99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const e2e::fs::path charts = chartDirectory();
        if (!c.bytes.empty()) writeBytes(charts / "ROSE.SPL", c.bytes);
        // The message waits for a key; then the save finds nothing to save (the
        // board has no name either: the save box starts empty).
        const std::string saveRose = e2e::openMenu(1) + e2e::chooseItem(1, 1) + "type ROSE\nkey Enter\nwait 10\n";
        const e2e::ZibRun run = runWith(START + "shot message.png\nkey Space\nwait 10\n" + saveRose +
                                            "shot nothing.png\nkey Space\nwait 10\n",
                                        {(charts / "ROSE.SPL").string()});
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string row = e2e::screenText(e2e::shot(run, "message.png"), 20, 1, 80);
        EXPECT_NE(row.find(c.message), std::string::npos) << row;
        const std::string nothing = e2e::screenText(e2e::shot(run, "nothing.png"), 20, 1, 80);
        EXPECT_NE(nothing.find("There is no graph to save"), std::string::npos) << nothing;
        EXPECT_EQ(bytesOf(charts / "ROSE.SPL"), c.bytes);
    }
}

TEST(E2eOpenGraph, ANameThatIsNoGraphFileIsRefusedWithTheUsage) {
    const e2e::fs::path charts = chartDirectory();
    for (const std::string name : {"notes.txt", "ROSE", "TOOLONGNAME.SPL", "two words.spl"}) {
        SCOPED_TRACE(name);
        const e2e::ZibRun run = runWith(START, {(charts / name).string()});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(name), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("usage: zib [OPTION]... [GRAPH.SPL]"), std::string::npos) << run.err;
    }
    // Only the window and a script open a graph.
    const e2e::ZibRun run = e2e::runZibCommand({"--version", (charts / "ROSE.SPL").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--version takes no GRAPH.SPL"), std::string::npos) << run.err;
}

}  // namespace

namespace {

// With a chart named on the command line and work kept by a rescue beside it, the
// chart is opened first, into blackboard 1, and the kept graph is then offered
// for blackboard 2, the first empty one; "Y" and a click put it there.
TEST(E2eOpenGraph, TheOpenedGraphComesFirstAndAKeptGraphIsOfferedTheNextBoard) {
    const e2e::fs::path charts = chartDirectory();
    writeBytes(charts / "LEAVES.SPL", graphFile({{0, 0, 3, 0}}));
    const std::vector<std::uint8_t> kept = graphFile({{0, 0, 8, 0}});
    writeBytes(charts / "RESCUE01.SPL", kept);
    e2e::writeText(charts / ".zib-rescued", "RESCUE01.SPL\t1\t\n");
    const e2e::ZibRun run = runWith(START + e2e::snap("notice.png") + "key Space\n" + e2e::snap("offer.png") +
                                        "key Y\nwait 10\n" + clickSquare(2, 2) + e2e::snap("loaded.png"),
                                    {(charts / "LEAVES.SPL").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const e2e::PngImage offer = e2e::shot(run, "offer.png");
    const std::string question = e2e::screenText(offer, 10, 20, 60);
    EXPECT_NE(question.find("Load RESCUE01.SPL into blackboard 2?"), std::string::npos) << question;
    // Blackboard 2 shows the kept line from the clicked square on; the opened
    // file is untouched.
    const e2e::PngImage loaded = e2e::shot(run, "loaded.png");
    EXPECT_FALSE(e2e::sameRegion(offer, loaded, {GRID_LEFT + 2 * SQ + 2, GRID_TOP + 2 * SQ + 2, GRID_LEFT + 10 * SQ, GRID_TOP + 3 * SQ}));
    EXPECT_EQ(bytesOf(charts / "LEAVES.SPL"), graphFile({{0, 0, 3, 0}}));
    EXPECT_FALSE(e2e::fs::exists(charts / ".zib-rescued"));
}

}  // namespace
