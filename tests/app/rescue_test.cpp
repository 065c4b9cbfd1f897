// Keeping unsaved work: which boards are written, under which recovery names (never
// over a file that is there, whatever its case), with the bytes the save command
// writes and the reader takes back; failures reported, not thrown; and the note the
// next start reads once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/rescue.h"
#include "files/graph_format.h"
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

}  // namespace
