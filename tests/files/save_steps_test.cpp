// A graph save ended by a kill between its steps, and what Load Graph and the
// start find afterwards: NAME.SPL is there at every moment; an unfinished save
// left as NAME.$$$ is offered for restoring when it holds newer work than
// NAME.SPL (or NAME.SPL is missing) and removed when it is stale, as are the
// temporary files of writes that ended part-way.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "files/command_fixture.h"
#include "files/file_commands.h"
#include "files/graph_format.h"
#include "files/graph_store.h"

namespace {

using namespace zib;
using zibtest::readBytes;
using zibtest::writeBytes;
namespace fs = std::filesystem;

GridPoint pt(int col, int row) {
    return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), 5};
}

// A graph file of `lines` vertical lines.
std::vector<std::uint8_t> graphOf(int lines) {
    Blackboard b;
    b.lineLimit = 20;
    b.specialLimit = 5;
    allocateBoard(b);
    for (int i = 0; i < lines; ++i) appendLine(b, LineRecord{pt(i, 0), pt(i, 2), 0});
    recomputeExtent(b, 18, 18);
    return writeGraphFile(b);
}

class SaveSteps : public zibtest::CommandFixture {
protected:
    const std::vector<std::uint8_t> oldGraph = graphOf(1), newGraph = graphOf(2), oldBackup = graphOf(3);

    // Saves newGraph as C:\FLOWER in a child process that ends at once, as a kill
    // ends it, right after `step`.
    void saveKilledAfter(SaveStep step) {
        const pid_t child = ::fork();
        if (child == 0) {
            storeGraphFile(prog().dos, "C:\\FLOWER", newGraph, [step](SaveStep s) {
                if (s == step) ::_exit(0);
            });
            ::_exit(1);
        }
        int status = -1;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save did not reach its step";
    }
    // Load Graph, cancelled at its name field.
    void loadGraphCancelled() {
        escape();
        run([&] { zibtest::runDirect(prog(), recallGraphCommand, GRAPH_FILE); });
    }
    std::vector<std::string> entries() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(SaveSteps, AKillBetweenTheStepsAlwaysLeavesTheGraphAndLoadGraphOffersTheNewerWork) {
    const SaveStep steps[] = {SaveStep::NewFileWritten, SaveStep::BackupMade, SaveStep::Placed};
    for (const SaveStep step : steps) {
        const int k = static_cast<int>(step);
        for (const auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
        writeBytes(dir / "FLOWER.SPL", oldGraph);
        writeBytes(dir / "FLOWER.BKS", oldBackup);
        // The files are older than the save, as they would be.
        const auto earlier = fs::file_time_type::clock::now() - std::chrono::minutes(5);
        fs::last_write_time(dir / "FLOWER.SPL", earlier);
        saveKilledAfter(step);
        ASSERT_TRUE(fs::exists(dir / "FLOWER.SPL")) << k;
        if (step == SaveStep::Placed) {
            EXPECT_EQ(readBytes(dir / "FLOWER.SPL"), newGraph) << k;
            EXPECT_EQ(readBytes(dir / "FLOWER.BKS"), oldGraph) << k;
            EXPECT_EQ(entries(), (std::vector<std::string>{"FLOWER.BKS", "FLOWER.SPL"})) << k;
            // Nothing is left to offer.
            loadGraphCancelled();
            continue;
        }
        EXPECT_EQ(readBytes(dir / "FLOWER.SPL"), oldGraph) << k;
        EXPECT_EQ(readBytes(dir / "FLOWER.$$$"), newGraph) << k;
        // Load Graph offers the unfinished save; Y puts it in place, the graph it
        // replaces becoming the backup.
        host.key('Y');
        loadGraphCancelled();
        EXPECT_EQ(readBytes(dir / "FLOWER.SPL"), newGraph) << k;
        EXPECT_EQ(readBytes(dir / "FLOWER.BKS"), oldGraph) << k;
        EXPECT_EQ(entries(), (std::vector<std::string>{"FLOWER.BKS", "FLOWER.SPL"})) << k;
    }
}

// The leftover of a save killed before its last rename by an earlier version:
// NAME.SPL already renamed to NAME.BKS, the new graph only in NAME.$$$.
TEST_F(SaveSteps, AnUnfinishedSaveWithoutTheGraphIsRestoredOnYDeletedOnNAndKeptOnEscape) {
    struct Case {
        const char* what;
        int answer;  // the key given to the question
        bool restored, kept;
    };
    const Case cases[] = {
        {"Y restores it", 'Y', true, false},
        {"N deletes it", 'N', false, false},
        {"Escape keeps it for the next time", gx::KEY_ESCAPE, false, true},
    };
    for (const Case& c : cases) {
        for (const auto& e : fs::directory_iterator(dir)) fs::remove(e.path());
        writeBytes(dir / "FLOWER.BKS", oldGraph);
        writeBytes(dir / "FLOWER.$$$", newGraph);
        host.key(c.answer);
        loadGraphCancelled();
        EXPECT_EQ(fs::exists(dir / "FLOWER.SPL"), c.restored) << c.what;
        if (c.restored) {
            EXPECT_EQ(readBytes(dir / "FLOWER.SPL"), newGraph) << c.what;
        }
        EXPECT_EQ(fs::exists(dir / "FLOWER.$$$"), c.kept) << c.what;
        EXPECT_EQ(readBytes(dir / "FLOWER.BKS"), oldGraph) << c.what;
    }
}

// Stale leftovers go without a question: an unfinished save older than the graph
// (a later save went through), and the temporary file of a write that ended
// part-way.  A temporary file that a running write holds is left alone, and so is
// a file of the name NAME.$$$ that is not a whole graph, which no save made.
TEST_F(SaveSteps, StaleLeftoversAreRemovedWithoutAQuestion) {
    writeBytes(dir / "OLDER.$$$", oldGraph);
    writeBytes(dir / "OLDER.SPL", newGraph);
    fs::last_write_time(dir / "OLDER.$$$", fs::file_time_type::clock::now() - std::chrono::minutes(5));
    std::vector<std::uint8_t> cut = newGraph;
    cut.resize(cut.size() - 4);
    writeBytes(dir / "CUT.$$$", cut);
    writeBytes(dir / ".zib-save-ab12CD", {1, 2, 3});
    writeBytes(dir / ".zib-save-busy01", {4, 5});
    const int busy = ::open((dir / ".zib-save-busy01").c_str(), O_RDONLY);
    ASSERT_GE(busy, 0);
    ASSERT_EQ(::flock(busy, LOCK_EX), 0);
    loadGraphCancelled();
    ::close(busy);
    EXPECT_EQ(entries(), (std::vector<std::string>{".zib-save-busy01", "CUT.$$$", "OLDER.SPL"}));
    EXPECT_EQ(readBytes(dir / "OLDER.SPL"), newGraph);
}

// The data directory is searched as well as the current one, at the start as in
// Load Graph.
TEST_F(SaveSteps, TheStartOffersTheUnfinishedSavesOfTheDataDirectory) {
    fs::create_directory(dir / "GRAPHS");
    prog().settings.dataPath = "C:\\GRAPHS";
    writeBytes(dir / "GRAPHS" / "FLOWER.$$$", newGraph);
    host.key('Y');
    run([&] { offerUnfinishedSaves(prog()); });
    EXPECT_EQ(readBytes(dir / "GRAPHS" / "FLOWER.SPL"), newGraph);
    EXPECT_FALSE(fs::exists(dir / "GRAPHS" / "FLOWER.$$$"));
}

}  // namespace
