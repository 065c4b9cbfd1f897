// The save and recall commands, the graph chooser and list, deleting a graph,
// saving the settings and loading a palette, on a temporary drive C:.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>

#include "colours/colour_section.h"
#include "files/catalogue_commands.h"
#include "files/file_commands.h"
#include "files/error_messages.h"
#include "files/graph_format.h"
#include "files/graph_store.h"
#include "files/palette_format.h"
#include "files/settings_format.h"
#include "files/command_fixture.h"
#include "screen/view.h"

namespace {

using namespace zib;
using zibtest::readBytes;
using zibtest::writeBytes;

GridPoint pt(int col, int row, int pos = 5) {
    return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), static_cast<std::uint8_t>(pos)};
}

class FileCommands : public zibtest::CommandFixture {
protected:
    // The bytes a save of the active board must write.
    std::vector<std::uint8_t> expectedFile() {
        Blackboard copy = board();
        recomputeExtent(copy, prog().layout.sqW, prog().layout.sqH);
        return writeGraphFile(copy);
    }
    void saveAs(const std::string& name) {
        typeLine(name);
        host.key('Y');
        run([&] { zibtest::runDirect(prog(), saveGraphCommand); });
    }
    // A graph file with one line from (0,0) to (2,0) style 4 and a symbol at (1,1).
    std::vector<std::uint8_t> smallGraph(int version = GRAPH_VERSION) {
        Blackboard b;
        b.lineLimit = 10;
        b.specialLimit = 10;
        allocateBoard(b);
        appendLine(b, LineRecord{pt(10, 10, 1), pt(12, 10, 3), 4});
        appendSpecial(b, makeSymbol(11, 11, 3));
        recomputeExtent(b, 18, 18);
        auto bytes = writeGraphFile(b);
        bytes[0] = static_cast<std::uint8_t>(version & 0xFF);
        bytes[1] = static_cast<std::uint8_t>((version >> 8) & 0xFF);
        return bytes;
    }
};

TEST_F(FileCommands, SavingTwiceKeepsTheFirstAsBackup) {
    appendLine(board(), LineRecord{pt(12, 30), pt(14, 30), 0});
    const auto first = expectedFile();
    saveAs("flower");
    EXPECT_EQ(readBytes(dir / "FLOWER.SPL"), first);
    EXPECT_FALSE(std::filesystem::exists(dir / "FLOWER.BKS"));

    appendLine(board(), LineRecord{pt(12, 31), pt(12, 33), 2});
    const auto second = expectedFile();
    saveAs("FLOWER");
    EXPECT_EQ(readBytes(dir / "FLOWER.SPL"), second);
    EXPECT_EQ(readBytes(dir / "FLOWER.BKS"), first);

    appendSpecial(board(), makeSymbol(20, 20, 1));
    const auto third = expectedFile();
    saveAs("FLOWER");
    EXPECT_EQ(readBytes(dir / "FLOWER.SPL"), third);
    EXPECT_EQ(readBytes(dir / "FLOWER.BKS"), second);
    EXPECT_FALSE(std::filesystem::exists(dir / "FLOWER.$$$"));
    EXPECT_EQ(board().graphName, "");  // saving names no board
}

// A name longer than the 8-character field keeps its first eight characters: each
// further character is refused with a beep, none replaces the last one.
TEST_F(FileCommands, ALongerNameKeepsItsFirstEightCharactersAndBeeps) {
    appendLine(board(), LineRecord{pt(1, 1), pt(2, 2), 0});
    saveAs("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
    EXPECT_TRUE(std::filesystem::exists(dir / "ABCDEFGH.SPL"));
    EXPECT_FALSE(std::filesystem::exists(dir / "ABCDEFG3.SPL"));
    EXPECT_EQ(host.beeps, 22);
}

TEST_F(FileCommands, SaveUsesTheBoardNameAndALongDataPath) {
    std::filesystem::create_directory(dir / "GRAPHS");
    prog().settings.dataPath = "C:\\GRAPHS";
    board().graphName = "ROSE";
    appendLine(board(), LineRecord{pt(1, 1), pt(2, 2), 0});
    enter();
    host.key('Y');
    run([&] { zibtest::runDirect(prog(), saveGraphCommand); });
    EXPECT_TRUE(std::filesystem::exists(dir / "GRAPHS" / "ROSE.SPL"));
}

TEST_F(FileCommands, SaveStopsWithoutAGraphOrConfirmation) {
    typeLine("EMPTY");
    dismiss();
    run([&] { zibtest::runDirect(prog(), saveGraphCommand); });
    EXPECT_EQ(host.beeps, 1);  // "There is no graph to save"

    appendLine(board(), LineRecord{pt(1, 1), pt(2, 2), 0});
    typeLine("NOTSAVED");
    host.key('N');
    run([&] { zibtest::runDirect(prog(), saveGraphCommand); });
    escape();
    run([&] { zibtest::runDirect(prog(), saveGraphCommand); });
    EXPECT_TRUE(std::filesystem::is_empty(dir));
}

TEST_F(FileCommands, ANameDosForbidsIsReported) {
    appendLine(board(), LineRecord{pt(1, 1), pt(2, 2), 0});
    typeLine("A+B");
    host.key('Y');
    dismiss();
    run([&] { zibtest::runDirect(prog(), saveGraphCommand); });
    EXPECT_EQ(host.beeps, 1);
    EXPECT_TRUE(std::filesystem::is_empty(dir));
    EXPECT_EQ(storeGraphFile(prog().dos, "C:\\A+B", {1, 2}), dos::Error::BadName);
    EXPECT_EQ(diskErrorMessage(dos::Error::BadName), "The graph name is not a valid DOS file name. Correct and try again.");
}

TEST_F(FileCommands, AMissingPathIsReported) {
    appendLine(board(), LineRecord{pt(1, 1), pt(2, 2), 0});
    prog().settings.dataPath = "C:\\NOWHERE";
    typeLine("X");
    host.key('Y');
    dismiss();
    run([&] { zibtest::runDirect(prog(), saveGraphCommand); });
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(storeGraphFile(prog().dos, "C:\\NOWHERE\\X", {1}), dos::Error::PathNotFound);
}

// A small file system of its own, mounted over a directory (root only).
class SmallMount {
public:
    SmallMount(const std::filesystem::path& at, const char* options) : at_(at) {
        if (::geteuid() != 0) return;
        std::filesystem::create_directories(at);
        mounted_ = ::mount("tmpfs", at.c_str(), "tmpfs", 0, options) == 0;
    }
    bool remountReadOnly() {
        return mounted_ && ::mount("tmpfs", at_.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    ~SmallMount() {
        if (mounted_) ::umount(at_.c_str());
    }
    bool mounted() const { return mounted_; }

private:
    std::filesystem::path at_;
    bool mounted_ = false;
};

TEST_F(FileCommands, AFullDiskKeepsTheOldGraphAndBackup) {
    SmallMount disk(dir / "SMALL", "size=16k");
    if (!disk.mounted()) GTEST_SKIP() << "needs root to mount a small file system";
    writeBytes(dir / "SMALL" / "FLOWER.SPL", {1, 2, 3});
    writeBytes(dir / "SMALL" / "FLOWER.BKS", {4, 5});
    const std::vector<std::uint8_t> big(64 * 1024, 7);
    EXPECT_EQ(storeGraphFile(prog().dos, "C:\\SMALL\\FLOWER", big), dos::Error::DiskFull);
    EXPECT_EQ(readBytes(dir / "SMALL" / "FLOWER.SPL"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(readBytes(dir / "SMALL" / "FLOWER.BKS"), (std::vector<std::uint8_t>{4, 5}));
    EXPECT_FALSE(std::filesystem::exists(dir / "SMALL" / "FLOWER.$$$"));
    EXPECT_EQ(diskErrorMessage(dos::Error::DiskFull), "The disk is full. Correct and try again.");

    // Through the command: a board too large for the disk.
    prog().settings.dataPath = "C:\\SMALL";
    for (int i = 0; i < 60; ++i) appendLine(board(), LineRecord{pt(i, 1), pt(i, 3), 0});
    ColourTable t = prog().colourTable();
    t.lastColour = 54;
    for (auto& n : t.colourName) n = "COLOUR";
    replaceColours(board(), t);
    for (int i = 0; i < 99; ++i) addArea(board(), Area{"A", pt(0, 0), pt(1, 1)});
    std::vector<std::uint8_t> filler(12 * 1024, 1);
    writeBytes(dir / "SMALL" / "FILL.DAT", filler);
    typeLine("FLOWER");
    host.key('Y');
    dismiss();
    run([&] { zibtest::runDirect(prog(), saveGraphCommand); });
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(readBytes(dir / "SMALL" / "FLOWER.SPL"), (std::vector<std::uint8_t>{1, 2, 3}));
}

TEST_F(FileCommands, AReadOnlyDirectoryIsReportedAsWriteProtected) {
    SmallMount disk(dir / "RO", "size=64k");
    if (disk.mounted()) {
        writeBytes(dir / "RO" / "OLD.SPL", {9});
        ASSERT_TRUE(disk.remountReadOnly());
    } else {
        std::filesystem::create_directory(dir / "RO");
        writeBytes(dir / "RO" / "OLD.SPL", {9});
        std::filesystem::permissions(dir / "RO", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    EXPECT_EQ(storeGraphFile(prog().dos, "C:\\RO\\OLD", {1, 2}), dos::Error::Permission);
    EXPECT_EQ(readBytes(dir / "RO" / "OLD.SPL"), std::vector<std::uint8_t>{9});
    if (!disk.mounted()) std::filesystem::permissions(dir / "RO", std::filesystem::perms::owner_all);
}

// A name that is a symbolic link leading out of the drive is refused, saying so;
// neither the link's target nor the link is touched.
TEST_F(FileCommands, ANameLeadingOutsideTheDriveIsRefusedSayingSo) {
    const std::filesystem::path outside = zibtest::freshTestDirectory("zib_files_outside");
    writeBytes(outside / "TARGET.SPL", {9});
    std::filesystem::create_symlink(outside / "TARGET.SPL", dir / "LINKED.SPL");
    EXPECT_EQ(storeGraphFile(prog().dos, "C:\\LINKED", {1, 2}), dos::Error::OutsideDrive);
    EXPECT_EQ(diskErrorMessage(dos::Error::OutsideDrive), "The name leads outside the drive. Correct and try again.");
    EXPECT_EQ(readBytes(outside / "TARGET.SPL"), std::vector<std::uint8_t>{9});
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "LINKED.SPL"));
    zibtest::removeTestDirectory(outside);
}

TEST_F(FileCommands, AnInvalidStitchKindIsReportedAndWritten) {
    appendLine(board(), LineRecord{pt(1, 1), pt(2, 2), 0});
    SpecialRecord odd;
    odd.kind = 2;
    odd.from = pt(1, 1);
    odd.to = pt(1, 2);
    appendSpecial(board(), odd);
    const auto expected = expectedFile();
    typeLine("ODD");
    host.key('Y');
    dismiss();  // "Invalid stitch type: 2. Program error."
    run([&] { zibtest::runDirect(prog(), saveGraphCommand); });
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(readBytes(dir / "ODD.SPL"), expected);
}

// The room check counts every record of the file, on an empty board too: a file
// one record too many is refused whole, one that fills the board exactly loads.
TEST_F(FileCommands, RecallRefusesSpecialsBeyondTheRoomAndTakesAFileThatFillsIt) {
    const auto symbolsFile = [&](int count) {
        Blackboard big;
        big.lineLimit = 0;
        big.specialLimit = 50;
        allocateBoard(big);
        for (int i = 0; i < count; ++i) appendSpecial(big, makeSymbol(1 + i, 1, 2));
        recomputeExtent(big, 18, 18);
        return writeGraphFile(big);
    };
    ASSERT_EQ(board().specialLimit, 40);
    writeBytes(dir / "MANY.SPL", symbolsFile(41));
    writeBytes(dir / "FULL.SPL", symbolsFile(40));
    typeLine("MANY");
    clickSquare(0, 0);
    dismiss();  // "There are too many special stitches in the graph being read."
    run([&] { zibtest::runDirect(prog(), recallGraphCommand, GRAPH_FILE); });
    EXPECT_EQ(board().specialCount(), 0);
    EXPECT_EQ(host.beeps, 1);
    typeLine("FULL");
    clickSquare(0, 0);
    run([&] { zibtest::runDirect(prog(), recallGraphCommand, GRAPH_FILE); });
    EXPECT_EQ(board().specialCount(), board().specialLimit);
    EXPECT_EQ(host.beeps, 1);  // nothing dropped, nothing to say
}

// A file that already holds an element past the board (an older release let a
// recall reach there) still loads: what lands on the board is placed, the rest is
// dropped with one message, and the board can be edited and saved as usual.
TEST_F(FileCommands, ElementsOfAFileThatLandOffTheBoardAreDroppedWithOneMessage) {
    Blackboard old;
    old.lineLimit = 10;
    allocateBoard(old);
    appendLine(old, LineRecord{pt(0, 0), pt(3, 0), 1});
    appendLine(old, LineRecord{pt(5, 2), pt(5, 4), 2});
    recomputeExtent(old, 18, 18);
    appendLine(old, LineRecord{pt(698, 1), pt(700, 1), 3});  // as an older release stored it
    appendSpecial(old, makeSymbol(450, 2, 4));
    writeBytes(dir / "OLD.SPL", writeGraphFile(old));
    typeLine("OLD");
    clickSquare(2, 3);
    dismiss();  // "Elements that lay off the blackboard were dropped: 2"
    run([&] { zibtest::runDirect(prog(), recallGraphCommand, GRAPH_FILE); });
    EXPECT_EQ(host.beeps, 1);
    ASSERT_EQ(board().lineCount(), 2);
    EXPECT_EQ(board().specialCount(), 0);
    for (int i = 0; i < board().lineCount(); ++i) EXPECT_TRUE(liesOnBoard(board().lines[static_cast<std::size_t>(i)]));
    EXPECT_TRUE(board().changed);  // the board is not the file: saving is not a no-op
}

// Records with field values no command makes (a line style past the panel,
// positions outside 1..9, glyph and symbol numbers past the font) load, are drawn
// by the usual rules and are saved again byte for byte.
TEST_F(FileCommands, OddRecordFieldsLoadDrawAndSaveAsTheyWere) {
    Blackboard odd;
    odd.lineLimit = 10;
    odd.specialLimit = 10;
    allocateBoard(odd);
    appendLine(odd, LineRecord{pt(1, 1, 0), pt(4, 1, 200), 27});
    appendLine(odd, LineRecord{pt(1, 3, 10), pt(2, 5, 5), 255});
    appendSpecial(odd, makeSymbol(3, 3, 255));
    appendSpecial(odd, makeStitchRecord(KIND_FRENCH_KNOT, 1, pt(2, 2, 0), pt(2, 2, 0), 250));
    appendSpecial(odd, makeStitchRecord(KIND_STITCH, 9, pt(1, 6, 12), pt(4, 7, 0), 99));
    appendSpecial(odd, makeStitchRecord(KIND_STITCH_PAIR, 0, pt(1, 8, 6), pt(3, 8, 4), DELETE_ENTRY));
    recomputeExtent(odd, 18, 18);
    const auto bytes = writeGraphFile(odd);
    writeBytes(dir / "ODD.SPL", bytes);
    typeLine("ODD");
    clickSquare(4, 2);
    run([&] { zibtest::runDirect(prog(), recallGraphCommand, GRAPH_FILE); });
    ASSERT_EQ(board().lineCount(), 2);
    ASSERT_EQ(board().specialCount(), 4);
    EXPECT_EQ(board().lines[0].style, 27);
    EXPECT_EQ(board().lines[1].from.position, 10);
    EXPECT_EQ(board().specials[0].symbol(), 255);
    prog().kit.hideCursor();
    redrawScreen(prog());
    drawBoardContents(prog());
    prog().kit.showCursor();
    saveAs("AGAIN");
    EXPECT_EQ(readBytes(dir / "AGAIN.SPL"), bytes);
}

TEST_F(FileCommands, RecallIntoAnEmptyBoardPlacesTheGraphAtTheClickedSquare) {
    writeBytes(dir / "FLOWER.SPL", smallGraph());
    board().viewTop = 19;
    board().viewLeft = 9;
    typeLine("FLOWER");
    clickSquare(3, 4);
    run([&] { zibtest::runDirect(prog(), recallGraphCommand, GRAPH_FILE); });
    ASSERT_EQ(board().lastLine, 0);
    EXPECT_EQ(board().lines[0], (LineRecord{pt(12, 23, 1), pt(14, 23, 3), 4}));
    ASSERT_EQ(board().lastSpecial, 0);
    EXPECT_EQ(board().specials[0], makeSymbol(13, 24, 3));
    EXPECT_EQ(board().graphName, "FLOWER");
    EXPECT_EQ(host.beeps, 0);
}

// The changed mark: a save clears it, a failed save does not, a recall into an
// empty board leaves the board as the file (unchanged), a merge changes it.
TEST_F(FileCommands, SavingAndLoadingMarkTheBoardUnchangedAndMergingChangesIt) {
    appendLine(board(), LineRecord{pt(1, 1), pt(2, 2), 0});
    ASSERT_TRUE(board().changed);
    prog().settings.dataPath = "C:\\NOWHERE";
    typeLine("X");
    host.key('Y');
    dismiss();
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), saveGraphCommand), DialogResult::Cancelled); });
    EXPECT_TRUE(board().changed);
    prog().settings.dataPath = "C:\\";
    saveAs("KEPT");
    EXPECT_FALSE(board().changed);

    writeBytes(dir / "FLOWER.SPL", smallGraph());
    prog().activeBoard = 1;
    typeLine("FLOWER");
    clickSquare(3, 4);
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), recallGraphCommand, GRAPH_FILE), DialogResult::Done); });
    EXPECT_EQ(board().lastLine, 0);
    EXPECT_FALSE(board().changed);

    const std::uint64_t loaded = board().revision;
    typeLine("FLOWER");
    clickSquare(6, 8);
    typeLine("N");
    run([&] { zibtest::runDirect(prog(), recallGraphCommand, GRAPH_FILE); });
    EXPECT_TRUE(board().changed);
    EXPECT_GT(board().revision, loaded);
}

TEST_F(FileCommands, RecallOfTheBackupNamesNoBoard) {
    writeBytes(dir / "FLOWER.BKS", smallGraph());
    typeLine("FLOWER");
    clickSquare(0, 0);
    run([&] { zibtest::runDirect(prog(), recallGraphCommand, BACKUP_FILE); });
    EXPECT_EQ(board().lastLine, 0);
    EXPECT_EQ(board().graphName, "");
}

TEST_F(FileCommands, RecallAsksNewOrOldUntilAnsweredAndMerges) {
    writeBytes(dir / "FLOWER.SPL", smallGraph());
    appendSpecial(board(), makeSymbol(1, 1, 20));
    board().graphName = "OLD";
    for (const char* answer : {"O", "N"}) {
        typeLine("FLOWER");
        clickSquare(0, 0);
        typeLine("X");
        typeLine(answer);
        run([&] { zibtest::runDirect(prog(), recallGraphCommand, GRAPH_FILE); });
    }
    // The first recall kept the old symbol, the second replaced it.
    ASSERT_EQ(board().lastSpecial, 0);
    EXPECT_EQ(board().specials[0].symbol(), 3);
    EXPECT_EQ(board().lastLine, 0);  // the same line twice merges into one
    EXPECT_EQ(board().graphName, "OLD");
}

TEST_F(FileCommands, RecallRefusals) {
    struct Case {
        const char* why;
        std::vector<std::uint8_t> bytes;
        int lastLine;  // lines already on the board
    };
    auto truncated = smallGraph();
    truncated.resize(truncated.size() - 3);
    const Case cases[] = {
        {"earlier release", smallGraph(99), -1},
        {"too many lines", smallGraph(), 60},  // the board is full: 61 lines
        {"damaged", truncated, -1},
    };
    for (const Case& c : cases) {
        board().lastLine = -1;
        for (int i = 0; i <= c.lastLine; ++i) appendLine(board(), LineRecord{pt(i, 50), pt(i, 52), 0});
        writeBytes(dir / "G.SPL", c.bytes);
        host.beeps = 0;
        typeLine("G");
        clickSquare(0, 0);
        if (c.lastLine >= 0) typeLine("N");
        dismiss();
        run([&] { zibtest::runDirect(prog(), recallGraphCommand, GRAPH_FILE); });
        EXPECT_EQ(host.beeps, 1) << c.why;
        EXPECT_EQ(board().lastLine, c.lastLine) << c.why;
        EXPECT_EQ(board().lastSpecial, -1) << c.why;
        EXPECT_EQ(board().graphName, "") << c.why;
    }
}

TEST_F(FileCommands, RecallOfAMissingGraphOrACancelledClickChangesNothing) {
    typeLine("NOSUCH");
    dismiss();
    run([&] { zibtest::runDirect(prog(), recallGraphCommand, GRAPH_FILE); });
    EXPECT_EQ(host.beeps, 1);

    writeBytes(dir / "FLOWER.SPL", smallGraph());
    typeLine("FLOWER");
    escape();
    run([&] { zibtest::runDirect(prog(), recallGraphCommand, GRAPH_FILE); });
    EXPECT_EQ(board().lastLine, -1);
}

TEST_F(FileCommands, TheChooserListsNamesSortedWithoutExtension) {
    writeBytes(dir / "FLOWER.SPL", {});
    writeBytes(dir / "BIRD.SPL", {});
    writeBytes(dir / "OTHER.BKS", {});
    EXPECT_EQ(countFiles(prog(), "SPL"), 2);
    std::vector<std::string> names = listFiles(prog(), "SPL");
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"BIRD", "FLOWER"}));
    EXPECT_EQ(listFiles(prog(), "BKS"), std::vector<std::string>{"OTHER"});

    // Empty name, "Y" for the list, then a click on the first entry.
    enter();
    host.key('Y');
    clickAt((40 - 1) * 8 + 4, 5 * 14 + 7);
    std::string name;
    run([&] { EXPECT_EQ(chooseGraph(prog(), "SPL", name), DialogResult::Done); });
    EXPECT_EQ(name, "BIRD");

    // A typed name is taken as it is; no list without "Y".
    typeLine("  ANY ");
    run([&] { chooseGraph(prog(), "SPL", name); });
    EXPECT_EQ(name, "ANY");
    enter();
    host.key('N');
    run([&] { chooseGraph(prog(), "SPL", name); });
    EXPECT_EQ(name, "");
}

TEST_F(FileCommands, NoGraphsGiveTheirMessages) {
    enter();
    host.key('Y');
    dismiss();
    std::string name = "X";
    run([&] { chooseGraph(prog(), "SPL", name); });
    EXPECT_EQ(name, "");
    dismiss();
    run([&] { zibtest::runDirect(prog(), showGraphListCommand); });
    EXPECT_EQ(host.beeps, 2);
}

TEST_F(FileCommands, DeleteWithAndWithoutTheBackup) {
    for (const char* answer : {"N", "Y"}) {
        writeBytes(dir / "FLOWER.SPL", {1});
        writeBytes(dir / "FLOWER.BKS", {2});
        typeLine("FLOWER");
        host.key('Y');
        host.key(answer[0]);
        run([&] { zibtest::runDirect(prog(), deleteGraphCommand); });
        EXPECT_FALSE(std::filesystem::exists(dir / "FLOWER.SPL"));
        EXPECT_EQ(std::filesystem::exists(dir / "FLOWER.BKS"), std::string(answer) == "N");
    }
    // Not confirmed: nothing deleted.  No graph file: no message, backup kept.
    writeBytes(dir / "ROSE.SPL", {1});
    typeLine("ROSE");
    host.key('N');
    run([&] { zibtest::runDirect(prog(), deleteGraphCommand); });
    EXPECT_TRUE(std::filesystem::exists(dir / "ROSE.SPL"));
    writeBytes(dir / "LILY.BKS", {1});
    typeLine("LILY");
    host.key('Y');
    host.key('Y');
    run([&] { zibtest::runDirect(prog(), deleteGraphCommand); });
    EXPECT_TRUE(std::filesystem::exists(dir / "LILY.BKS"));
    EXPECT_EQ(host.beeps, 0);
}

TEST_F(FileCommands, SaveSettingsWritesZibPrm) {
    prog().settings.viewStartRow[0] = 150;
    prog().boards[1].screenColours.line = 3;
    run([&] { zibtest::runDirect(prog(), saveSettingsCommand); });
    const std::array<ScreenColours, 2> colours{prog().boards[0].screenColours, prog().boards[1].screenColours};
    EXPECT_EQ(readBytes(dir / "ZIB.PRM"), writeSettingsFile(prog().settings, colours));
}

TEST_F(FileCommands, LoadPalette) {
    std::vector<std::uint8_t> file(PALETTE_FILE_SIZE, 0);
    file[0] = 11;
    file[2 + 4] = 0x3F;  // colour 1 blue
    writeBytes(dir / "SUNSET.VPL", file);
    typeLine("SUNSET");
    run([&] { zibtest::runDirect(prog(), loadPaletteCommand); });
    EXPECT_EQ(prog().settings.paletteName, "SUNSET");
    EXPECT_EQ(prog().settings.palette[5], 0x3F);

    // Cancelling leaves no palette applied; a missing file is reported.
    escape();
    run([&] { zibtest::runDirect(prog(), loadPaletteCommand); });
    EXPECT_EQ(prog().settings.paletteName, "");
    typeLine("NONE");
    dismiss();
    run([&] { zibtest::runDirect(prog(), loadPaletteCommand); });
    EXPECT_EQ(host.beeps, 1);

    prog().settings.displayType = DisplayKind::EGA;
    dismiss();
    run([&] { zibtest::runDirect(prog(), loadPaletteCommand); });
    EXPECT_EQ(host.beeps, 2);
}

}  // namespace
