// Keeping unsaved work: which boards are written, under which recovery names (never
// over a file that is there, whatever its case), with the bytes the save command
// writes and the reader takes back; failures reported, not thrown; and the note the
// next start reads once.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "app/rescue.h"
#include "files/graph_format.h"
#include "state/rescue_copies.h"
#include "support/program_fixture.h"

namespace {

namespace fs = std::filesystem;
using zib::Blackboard;
using zib::GridPoint;
using zib::LineRecord;

LineRecord line(int c1, int r1, int c2, int r2, int style = 0) {
    return LineRecord{GridPoint{static_cast<std::int16_t>(c1), static_cast<std::int16_t>(r1), 5},
                      GridPoint{static_cast<std::int16_t>(c2), static_cast<std::int16_t>(r2), 5},
                      static_cast<std::uint8_t>(style)};
}

TEST(RescueNames, ShortNamesThenLongNamesThenNone) {
    const std::pair<int, const char*> cases[] = {
        {1, "RESCUE01"}, {9, "RESCUE09"}, {99, "RESCUE99"}, {100, "RESC0100"},
        {1234, "RESC1234"}, {9999, "RESC9999"}, {0, ""}, {10000, ""}, {-3, ""},
    };
    for (const auto& [n, name] : cases) EXPECT_EQ(zib::app::rescueName(n), name) << n;
    // Every name is a DOS graph name: at most eight characters, upper case.
    for (int n = 1; n <= 9999; ++n) {
        const std::string name = zib::app::rescueName(n);
        ASSERT_EQ(name.size(), 8U) << n;
        ASSERT_TRUE(dos::validFileName(name + ".SPL")) << name;
        ASSERT_EQ(dos::upperCase(name), name);
    }
}

class Rescue : public zibtest::ProgramFixture<> {
public:
    Rescue() : ProgramFixture("rescue", zibtest::ProgramSetup{}) {}

    Blackboard& boardAt(int b) { return program->boards[static_cast<std::size_t>(b)]; }
    // A board with two lines, drawn since the last save.
    void drawOn(int b) {
        appendLine(boardAt(b), line(3, 4, 9, 4, 2));
        appendLine(boardAt(b), line(3, 4, 3, 8, 5));
    }
    std::vector<std::string> filesThere() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(Rescue, AChangedBoardIsWrittenAsTheSaveWouldAndReadsBack) {
    drawOn(0);
    setGraphName(boardAt(0), "LEAVES");
    const Blackboard before = boardAt(0);
    const zib::app::RescueReport report = zib::app::rescueUnsavedBoards(prog(), dir);
    ASSERT_EQ(report.kept.size(), 1U);
    EXPECT_TRUE(report.failures.empty());
    EXPECT_EQ(report.kept[0].board, 1);
    EXPECT_EQ(report.kept[0].graphName, "LEAVES");
    EXPECT_EQ(report.kept[0].path, dir / "RESCUE01.SPL");

    // The bytes of a save: the extent brought up to date, then the graph writer.
    Blackboard saved = before;
    recomputeExtent(saved, layout().sqW, layout().sqH);
    const std::vector<std::uint8_t> bytes = zibtest::readBytes(dir / "RESCUE01.SPL");
    EXPECT_EQ(bytes, zib::writeGraphFile(saved));
    zib::GraphData data;
    ASSERT_EQ(zib::readGraphFile(bytes, data), zib::GraphStatus::Ok);
    ASSERT_EQ(data.lines.size(), 2U);
    EXPECT_EQ(data.lines[0].style, 2);
    EXPECT_EQ(data.lines[1].to.row - data.lines[1].from.row, 4);

    // The board itself is left as it was, still marked unsaved.
    EXPECT_TRUE(boardAt(0).changed);
    EXPECT_EQ(boardAt(0).revision, before.revision);
    EXPECT_EQ(filesThere(), (std::vector<std::string>{".zib-rescued", "RESCUE01.SPL"}));
    EXPECT_EQ(zib::app::rescueReportLines(report),
              std::vector<std::string>{"the unsaved changes of blackboard 1 (LEAVES) are kept in " +
                                       (dir / "RESCUE01.SPL").string()});
}

TEST_F(Rescue, BoardsWithoutUnsavedChangesWriteNothing) {
    drawOn(0);
    markSaved(boardAt(0));  // drawn and saved
    drawOn(1);
    clearGraph(boardAt(1));  // drawn and cleared: nothing to keep
    appendLine(boardAt(1), line(1, 1, 2, 2));
    removeLine(boardAt(1), 0);  // changed, but empty: the save would refuse it too
    ASSERT_TRUE(boardAt(1).changed);
    const zib::app::RescueReport report = zib::app::rescueUnsavedBoards(prog(), dir);
    EXPECT_TRUE(report.kept.empty());
    EXPECT_TRUE(report.failures.empty());
    EXPECT_TRUE(filesThere().empty());
}

TEST_F(Rescue, RecoveryNamesSkipEveryFileThereWhateverItsCase) {
    // A user's graph, a backup in lower case and a left-over temporary file.
    zibtest::writeText(dir / "RESCUE01.SPL", "the user's own graph");
    zibtest::writeText(dir / "rescue02.bks", "a backup");
    zibtest::writeText(dir / "Rescue03.$$$", "a temporary file");
    drawOn(0);
    drawOn(1);
    const zib::app::RescueReport report = zib::app::rescueUnsavedBoards(prog(), dir);
    ASSERT_EQ(report.kept.size(), 2U);
    EXPECT_EQ(report.kept[0].path.filename(), "RESCUE04.SPL");
    EXPECT_EQ(report.kept[1].path.filename(), "RESCUE05.SPL");
    EXPECT_EQ(report.kept[1].board, 2);
    EXPECT_EQ(zibtest::readText(dir / "RESCUE01.SPL"), "the user's own graph");
    EXPECT_EQ(zibtest::readText(dir / "rescue02.bks"), "a backup");
    EXPECT_EQ(zibtest::readText(dir / "Rescue03.$$$"), "a temporary file");
}

TEST_F(Rescue, AFailureIsReportedForTheBoardAndNothingIsThrown) {
    drawOn(1);
    const fs::path gone = dir / "no such directory";
    zib::app::RescueReport report;
    EXPECT_NO_THROW(report = zib::app::rescueUnsavedBoards(prog(), gone));
    EXPECT_TRUE(report.kept.empty());
    ASSERT_EQ(report.failures.size(), 1U);
    EXPECT_NE(report.failures[0].find("blackboard 2"), std::string::npos) << report.failures[0];
    EXPECT_NE(report.failures[0].find(gone.string()), std::string::npos) << report.failures[0];
    EXPECT_FALSE(fs::exists(gone));
}

TEST_F(Rescue, TheNextStartSaysOnceWhereTheWorkIs) {
    drawOn(0);
    setGraphName(boardAt(0), "LEAVES");
    drawOn(1);
    zib::app::rescueUnsavedBoards(prog(), dir);
    const std::vector<std::string> notices = zib::app::takeRescueNotices(dir);
    EXPECT_EQ(notices, (std::vector<std::string>{"Unsaved work of blackboard 1 (LEAVES) was kept in RESCUE01.SPL",
                                                 "Unsaved work of blackboard 2 was kept in RESCUE02.SPL"}));
    for (const std::string& n : notices) EXPECT_LE(n.size(), 76U) << "fits the message row: " << n;
    EXPECT_TRUE(zib::app::takeRescueNotices(dir).empty());  // said once
    EXPECT_TRUE(fs::exists(dir / "RESCUE01.SPL"));         // the work itself stays
}

// Each notice names the file it speaks of, for the offer to load it.
TEST_F(Rescue, EachNoticeNamesItsRecoveryFile) {
    drawOn(0);
    drawOn(1);
    zib::app::rescueUnsavedBoards(prog(), dir);
    const std::vector<zib::app::RescueNotice> notices = zib::app::takeRescues(dir);
    ASSERT_EQ(notices.size(), 2U);
    EXPECT_EQ(notices[0].file, "RESCUE01.SPL");
    EXPECT_EQ(notices[0].text, "Unsaved work of blackboard 1 was kept in RESCUE01.SPL");
    EXPECT_EQ(notices[1].file, "RESCUE02.SPL");
}

TEST_F(Rescue, TheNoteNamesOnlyRecoveryFilesStillThere) {
    zibtest::writeText(dir / "RESCUE07.SPL", "kept");
    zibtest::writeText(dir / zib::app::RESCUE_NOTE,
                       "RESCUE06.SPL\t1\tGONE\n"       // removed by the user since
                       "RESCUE07.SPL\t2\tROSE\n"
                       "../RESCUE07.SPL\t1\t\n"        // not a file of this directory
                       ".zib-rescued\t1\t\n"
                       "\n"
                       "garbage without fields\n");
    EXPECT_EQ(zib::app::takeRescueNotices(dir),
              std::vector<std::string>{"Unsaved work of blackboard 2 (ROSE) was kept in RESCUE07.SPL"});
    EXPECT_FALSE(fs::exists(dir / zib::app::RESCUE_NOTE));
    EXPECT_TRUE(zib::app::takeRescueNotices(dir / "no such directory").empty());
}


// --- more than one place -----------------------------------------------------

// Sets environment variables for the scope and puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [name, value] : values) {
            const char* old = std::getenv(name);
            saved_.push_back({name, old != nullptr ? std::optional<std::string>(old) : std::nullopt});
            if (value != nullptr)
                ::setenv(name, value, 1);
            else
                ::unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(RescuePlaces, DriveCThenTheUsersDataDirectoryThenTheTemporaryDirectory) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* tmp;
        std::vector<std::string> dirs;  // after drive C:
    };
    const std::string uid = "zib-rescue-" + std::to_string(::geteuid());
    // The temporary directory named by TMPDIR must be there to be used.
    const fs::path scratchDir = zibtest::freshTestDirectory("rescue_tmp");
    const std::string scratch = scratchDir.string();
    const Case cases[] = {
        {"/data", "/home/u", scratch.c_str(), {"/data/zib/rescue", scratch + "/" + uid}},
        // A relative XDG_DATA_HOME is to be ignored.
        {"data", "/home/u", scratch.c_str(), {"/home/u/.local/share/zib/rescue", scratch + "/" + uid}},
        {nullptr, "/home/u", nullptr, {"/home/u/.local/share/zib/rescue", "/tmp/" + uid}},
        {"", nullptr, nullptr, {"/tmp/" + uid}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dirs.front());
        ScopedEnvironment env{{"XDG_DATA_HOME", c.xdg}, {"HOME", c.home}, {"TMPDIR", c.tmp}};
        const std::vector<zib::app::RescuePlace> places = zib::app::rescuePlaces("/graphs");
        ASSERT_EQ(places.size(), c.dirs.size() + 1);
        EXPECT_EQ(places[0].dir, "/graphs");
        EXPECT_TRUE(places[0].graphs);
        for (std::size_t i = 0; i < c.dirs.size(); ++i) {
            EXPECT_EQ(places[i + 1].dir, c.dirs[i]);
            EXPECT_FALSE(places[i + 1].graphs);
            EXPECT_EQ(places[i + 1].shared, i + 1 == c.dirs.size());  // the temporary directory
        }
    }
    zibtest::removeTestDirectory(scratchDir);
}

zib::RescueCopyList copiesOf(const zib::Program& program) {
    zib::RescueCopyList copies;
    for (std::size_t b = 0; b < 2; ++b)
        if (auto copy = zib::rescueCopyOf(program, b)) copies.push_back(copy);
    return copies;
}

TEST_F(Rescue, EachBoardGoesToTheFirstPlaceThatTakesIt) {
    drawOn(0);
    setGraphName(boardAt(0), "LEAVES");
    drawOn(1);
    // Drive C: is gone and is never made; the data directory cannot be made (a
    // file stands in its way); the temporary one is made, for this user only.
    zibtest::writeText(dir / "blocker", "a file");
    const std::vector<zib::app::RescuePlace> places{
        {dir / "gone", true}, {dir / "blocker" / "zib" / "rescue"}, {dir / "tmp-rescue", false, true}};
    const zib::app::RescueReport report = zib::app::writeRescueCopies(copiesOf(prog()), places);
    EXPECT_TRUE(report.failures.empty());
    ASSERT_EQ(report.kept.size(), 2U);
    EXPECT_EQ(report.kept[0].path, dir / "tmp-rescue" / "RESCUE01.SPL");
    EXPECT_EQ(report.kept[1].path, dir / "tmp-rescue" / "RESCUE02.SPL");
    EXPECT_FALSE(fs::exists(dir / "gone"));
    EXPECT_EQ(fs::status(dir / "tmp-rescue").permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(zibtest::readText(dir / "tmp-rescue" / zib::app::RESCUE_NOTE),
              "RESCUE01.SPL\t1\tLEAVES\nRESCUE02.SPL\t2\t\n");

    // A data directory that can be made takes them before the temporary one.
    const std::vector<zib::app::RescuePlace> more{
        {dir / "gone", true}, {dir / "data" / "zib" / "rescue"}, {dir / "tmp-rescue", false, true}};
    const zib::app::RescueReport second = zib::app::writeRescueCopies(copiesOf(prog()), more);
    ASSERT_EQ(second.kept.size(), 2U);
    EXPECT_EQ(second.kept[0].path, dir / "data" / "zib" / "rescue" / "RESCUE01.SPL");
    EXPECT_EQ(zibtest::readBytes(second.kept[1].path), zibtest::readBytes(report.kept[1].path));
}

TEST_F(Rescue, ATemporaryDirectoryOthersMayWriteInIsNotUsed) {
    drawOn(0);
    const fs::path shared = dir / "shared";
    fs::create_directory(shared);
    fs::permissions(shared, fs::perms::all);  // as a directory made by someone else could be
    const std::vector<zib::app::RescuePlace> places{{dir / "gone", true}, {shared, false, true}};
    const zib::app::RescueReport report = zib::app::writeRescueCopies(copiesOf(prog()), places);
    EXPECT_TRUE(report.kept.empty());
    ASSERT_EQ(report.failures.size(), 1U);
    // Every place tried is named.
    EXPECT_NE(report.failures[0].find((dir / "gone").string()), std::string::npos) << report.failures[0];
    EXPECT_NE(report.failures[0].find(shared.string()), std::string::npos) << report.failures[0];
    EXPECT_TRUE(fs::is_empty(shared));
    // Nor is a note someone else may have put there read.
    zibtest::writeText(shared / "RESCUE01.SPL", "planted");
    zibtest::writeText(shared / zib::app::RESCUE_NOTE, "RESCUE01.SPL\t1\tPLANTED\n");
    EXPECT_TRUE(zib::app::takeRescueNotices(places).empty());
    EXPECT_TRUE(fs::exists(shared / zib::app::RESCUE_NOTE));
}

TEST_F(Rescue, TheNoticeOfAFileElsewhereNamesItsFolder) {
    const fs::path home = dir / "home";
    ScopedEnvironment env{{"HOME", home.c_str()}};
    const fs::path near = home / "r", far = home / ".local" / "share" / "zib" / "rescue";
    const fs::path deep = dir / std::string(70, 'd');
    for (const fs::path& p : {near, far, deep}) {
        fs::create_directories(p);
        zibtest::writeText(p / "RESCUE03.SPL", "kept");
        zibtest::writeText(p / zib::app::RESCUE_NOTE, "RESCUE03.SPL\t2\tROSE\n");
    }
    const std::vector<std::string> notices = zib::app::takeRescueNotices(
        std::vector<zib::app::RescuePlace>{{dir / "graphs", true}, {near, false}, {far, false}, {deep, false}});
    const std::string folderShown = "..." + deep.string().substr(deep.string().size() - 73);
    EXPECT_EQ(notices, (std::vector<std::string>{
                           // Short enough: the whole path, the home directory as ~.
                           "Unsaved work of blackboard 2 (ROSE) was kept in ~/r/RESCUE03.SPL",
                           // Too long for the message row: the file, then its folder.
                           "Unsaved work of blackboard 2 (ROSE) was kept in RESCUE03.SPL in the folder",
                           "~/.local/share/zib/rescue",
                           "Unsaved work of blackboard 2 (ROSE) was kept in RESCUE03.SPL in the folder",
                           folderShown,
                       }));
    for (const std::string& n : notices) EXPECT_LE(n.size(), 76U) << "fits the message row: " << n;
    for (const fs::path& p : {near, far, deep}) EXPECT_FALSE(fs::exists(p / zib::app::RESCUE_NOTE));
}

}  // namespace
