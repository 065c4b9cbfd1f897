// Start-up: the memory budget and its report, the settings load with its defaults
// and view origins, the display-type settling, missing fonts, and the banner.
#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "files/budget.h"
#include "state/program.h"
#include "core/settings_load.h"
#include "core/startup.h"
#include "files/graph_format.h"
#include "support/test_files.h"
#include "support/test_host.h"

namespace zib {
namespace {

namespace fs = std::filesystem;

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = zibtest::freshTestDirectory("zib_startup");
        host.idleReadsAllowed = 20000;
    }
    void TearDown() override { zibtest::removeTestDirectory(dir); }

    void writeFile(const std::string& name, const std::string& text) { zibtest::writeText(dir / name, text); }

    // A program whose own files are the ones the build put next to the binary.
    std::unique_ptr<Program> makeProgram(const std::string& programDir = ZIB_RUNTIME_DIR) {
        auto p = std::make_unique<Program>(host, dos::Dos({{'C', dir}}, 'C'));
        p->location.programPath = programDir + "/zib";
        p->location.programDirectory = programDir;
        p->memoryPool = DEFAULT_MEMORY_POOL;
        return p;
    }

    // Runs start-up until the script is used up (the host then throws).
    void run(Program& p) {
        try {
            runProgram(p);
        } catch (const zibtest::ScriptExhausted&) {
        }
    }

    fs::path dir;
    zibtest::TestHost host;
};

TEST_F(StartupTest, DefaultsWithoutSettingsFile) {
    auto p = makeProgram();
    run(*p);
    EXPECT_EQ(p->settings.displayType, DisplayKind::VGA);
    EXPECT_FALSE(p->settings.settingsFileFound);
    for (const auto& b : p->boards) {
        EXPECT_EQ(b.viewTop, 0);
        EXPECT_EQ(b.viewLeft, 0);
        EXPECT_EQ(b.lineLimit, 1499);
        EXPECT_EQ(b.specialLimit, 999);
        EXPECT_EQ(b.lines.size(), 1500u);
        EXPECT_EQ(b.specials.size(), 999u);
        EXPECT_EQ(b.screenColours, (ScreenColours{0, 15, 7}));
    }
    EXPECT_EQ(p->settings.printDestination, "LPT1");
    EXPECT_EQ(p->settings.dataDrive, "C");
    EXPECT_EQ(p->settings.dataPath, "C:\\");
    EXPECT_EQ(p->settings.startPath, p->settings.dataPath);
    EXPECT_TRUE(host.console.empty()) << host.console.front();
    // The VGA layout is in place and graphics are on.
    EXPECT_EQ(p->kit.width(), 640);
    EXPECT_EQ(p->kit.height(), 480);
    EXPECT_EQ(p->layout.gridBottom, 446);
}

TEST_F(StartupTest, SettingsFileSetsViewOriginsAndDisplay) {
    writeFile("ZIB.PRM", "CRTTYPE=EGA\r\nPORT=LPT2\r\nVIEW PROJ 1 ROW= 150 \r\nVIEW PROJ 1 COL=7\r\n"
                         "COLOR PROJ 2 MENU BACK= 3 \r\nLINES2= 100 \r\n");
    auto p = makeProgram();
    run(*p);
    EXPECT_EQ(p->settings.displayType, DisplayKind::EGA);
    EXPECT_EQ(p->settings.printDestination, "LPT2");
    EXPECT_EQ(p->boards[0].viewTop, 149);
    EXPECT_EQ(p->boards[0].viewLeft, 6);
    // A missing view key counts as 20.
    EXPECT_EQ(p->boards[1].viewTop, 19);
    EXPECT_EQ(p->boards[1].screenColours.menuBack, 3);
    EXPECT_EQ(p->boards[1].lineLimit, 100);
    EXPECT_EQ(p->kit.height(), 350);
    EXPECT_EQ(p->layout.gridBottom, 322);
}

TEST_F(StartupTest, ViewStartsPastTheScrollLimitsAreKeptOnTheBoard) {
    // A hand-made file may name view starts the scroll arrows could never reach; the
    // view must not show squares beyond row or column 400.
    struct Case {
        const char* crt;
        int top0, left0, top1, left1;
    };
    const Case cases[] = {
        {"VGA", 376, 6, 19, 369},   // 24 x 31 squares visible
        {"MCGA", 386, 6, 19, 379},  // 14 x 21
    };
    for (const Case& c : cases) {
        writeFile("ZIB.PRM", std::string("CRTTYPE=") + c.crt +
                                 "\r\nVIEW PROJ 1 ROW= 400 \r\nVIEW PROJ 1 COL= 7 \r\nVIEW PROJ 2 COL= 395 \r\n");
        auto p = makeProgram();
        run(*p);
        EXPECT_EQ(p->boards[0].viewTop, c.top0) << c.crt;
        EXPECT_EQ(p->boards[0].viewLeft, c.left0) << c.crt;
        EXPECT_EQ(p->boards[1].viewTop, c.top1) << c.crt;
        EXPECT_EQ(p->boards[1].viewLeft, c.left1) << c.crt;
    }
}

TEST_F(StartupTest, McgaForcesScreenColoursOnBothBoards) {
    writeFile("ZIB.PRM", "CRTTYPE=MCGA\r\nCOLOR PROJ 1 MENU FORE= 4 \r\nCOLOR PROJ 2 LINE     = 9 \r\n");
    auto p = makeProgram();
    run(*p);
    EXPECT_EQ(p->settings.displayType, DisplayKind::MCGA);
    EXPECT_EQ(p->boards[0].screenColours, (ScreenColours{0, 1, 1}));
    EXPECT_EQ(p->boards[1].screenColours, (ScreenColours{0, 1, 1}));
    EXPECT_EQ(p->kit.height(), 200);
    EXPECT_EQ(p->layout.visibleCols, 21);
    EXPECT_EQ(p->layout.visibleRows, 14);
}

TEST_F(StartupTest, UnknownDisplayTypeBecomesVga) {
    writeFile("ZIB.PRM", "CRTTYPE=CGA\r\n");
    auto p = makeProgram();
    run(*p);
    EXPECT_EQ(p->settings.displayType, DisplayKind::VGA);
}

TEST_F(StartupTest, LimitsTooHighAreLoweredAndReported) {
    auto p = makeProgram();
    // Thirty bytes short of the default arrays: one lowering step of 50 bytes is enough.
    p->memoryPool = GRAPHICS_RESERVE + FIXED_RESERVE + 11L * 2996 + 14L * 1996 - 30;
    host.key('x').key(13);  // only Enter continues
    run(*p);
    ASSERT_GE(host.console.size(), 3u);
    EXPECT_EQ(host.console[0], "Blackboard line limits are set too high.");
    EXPECT_EQ(host.console[1], "They are adjusted to: lines 1498  and 1498  other stitches 998  and 998 ");
    EXPECT_EQ(host.console[2], "Press Enter to continue");
    EXPECT_EQ(p->boards[0].lineLimit, 1498);
    EXPECT_EQ(p->boards[1].specialLimit, 998);
    EXPECT_EQ(p->boards[0].lines.size(), 1499u);
    EXPECT_EQ(p->settings.lines[0], 1498) << "save settings writes the lowered limits";
}

TEST_F(StartupTest, PoolSmallerThanTheGraphicsReserveEndsAtOnce) {
    auto p = makeProgram();
    p->memoryPool = 4000;
    host.key('q');
    EXPECT_EQ(runProgram(*p), EXIT_START_FAILED);
    ASSERT_EQ(host.console.size(), 1u);
    EXPECT_EQ(host.console[0], "Not enough memory available. Hit any key to continue.");
    EXPECT_TRUE(host.scriptDone());
    EXPECT_FALSE(p->kit.graphicsMode());
}

TEST_F(StartupTest, MissingFontIsReportedAndTheProgramEnds) {
    // Only the menu texts are there: the fonts are found nowhere.
    fs::copy_file(fs::path(ZIB_RUNTIME_DIR) / "ZIB.DAT", dir / "ZIB.DAT");
    const fs::path empty = dir / "empty";
    fs::create_directories(empty);
    auto p = makeProgram(empty.string());
    host.key(13);
    // A start that cannot go on is a failure, for whoever started the program.
    EXPECT_EQ(runProgram(*p), EXIT_START_FAILED);
    ASSERT_EQ(host.console.size(), 3u);
    EXPECT_EQ(host.console[0], "Font file trm014S.FON cannot be found. Hit any key to continue.");
    // Where it was looked for, as for the menu texts.
    EXPECT_EQ(host.console[1].rfind("It was looked for in the current directory C:\\, the program's directory " +
                                        empty.string(),
                                    0),
              0u)
        << host.console[1];
    EXPECT_EQ(host.console[2], "gxSetMode error: -1");
    EXPECT_FALSE(p->kit.graphicsMode());
}

TEST_F(StartupTest, CorruptFontInTheCurrentDirectoryIsRefused) {
    // The current directory is searched first, so a damaged copy there is what loads.
    writeFile("trm014S.FON", std::string(40, '\x7f'));
    auto p = makeProgram();
    host.key(13);
    EXPECT_EQ(runProgram(*p), EXIT_START_FAILED);
    ASSERT_EQ(host.console.size(), 2u);
    EXPECT_EQ(host.console[0].rfind("fh1=", 0), 0u) << host.console[0];
    EXPECT_NE(host.console[0], "fh1= 0");
    EXPECT_EQ(host.console[1], "gxSetMode error: -1");
    EXPECT_FALSE(p->kit.graphicsMode());
}

TEST_F(StartupTest, MissingMenuFileIsReportedWithThePlacesAndStartUpEnds) {
    const fs::path empty = dir / "empty";
    fs::create_directories(empty);
    // Settings are skipped with the menu file, so the view stays at the origin.
    writeFile("ZIB.PRM", "VIEW PROJ 1 ROW= 50 \r\n");
    auto p = makeProgram(empty.string());
    EXPECT_FALSE(loadSettings(*p));
    ASSERT_EQ(host.console.size(), 2u);
    EXPECT_EQ(host.console[0], "Error reading file ZIB.DAT");
    EXPECT_EQ(host.console[1].rfind("It was looked for in the current directory C:\\, the program's directory " +
                                        empty.string(),
                                    0),
              0u)
        << host.console[1];
    EXPECT_EQ(p->boards[0].viewTop, 0);
    EXPECT_EQ(p->settings.dataDrive, "C");

    // The whole start-up ends there, after a key, with its own status.
    host.console.clear();
    auto q = makeProgram(empty.string());
    host.key(' ');
    EXPECT_EQ(runProgram(*q), EXIT_NO_MENU_TEXTS);
    EXPECT_EQ(host.console.size(), 2u);
    EXPECT_TRUE(host.scriptDone());
    EXPECT_FALSE(q->kit.graphicsMode());
}

// A menu file that is there but damaged is named in DOS form.
TEST_F(StartupTest, DamagedMenuFileIsNamedInDosForm) {
    writeFile("ZIB.DAT", "1,\"File\"\r\n");
    auto p = makeProgram();
    EXPECT_FALSE(loadSettings(*p));
    ASSERT_GE(host.console.size(), 1u);
    EXPECT_EQ(host.console[0], "Error reading file C:\\ZIB.DAT");
}

// Capacities in ZIB.PRM above what the capacities command accepts are lowered to
// its maximum with the report of a lowering, not silently.
TEST_F(StartupTest, CapacitiesAboveWhatTheCommandAcceptsAreLoweredAndReported) {
    writeFile("ZIB.PRM", "LINES1= 20000 \r\nCOMBINE2= 9999 \r\n");
    auto p = makeProgram();
    host.key(13);
    run(*p);
    ASSERT_GE(host.console.size(), 3u);
    EXPECT_EQ(host.console[0], "Blackboard line limits are set too high.");
    EXPECT_EQ(host.console[1], "They are adjusted to: lines 11900  and 1499  other stitches 999  and 9350 ");
    EXPECT_EQ(p->boards[0].lineLimit, MAX_LINE_CAPACITY);
    EXPECT_EQ(p->boards[1].specialLimit, MAX_SPECIAL_CAPACITY);
}

// The top text row after start-up ran until its host's script was exhausted
// `reads` reads after the last line (each read is one millisecond).
std::vector<std::uint8_t> topRowAfter(const fs::path& dir, bool key, int reads) {
    zibtest::TestHost host;
    host.idleReadsAllowed = reads;
    if (key) host.key('a');
    Program p(host, dos::Dos({{'C', dir}}, 'C'));
    p.location.programPath = std::string(ZIB_RUNTIME_DIR) + "/zib";
    p.location.programDirectory = ZIB_RUNTIME_DIR;
    p.memoryPool = DEFAULT_MEMORY_POOL;
    try {
        runProgram(p);
    } catch (const zibtest::ScriptExhausted&) {
    }
    const auto& px = p.kit.screen().pixels();
    return std::vector<std::uint8_t>(px.begin(), px.begin() + 640 * 14);
}

// A host with keys typed ahead of the script, which a discard throws away (the
// scripted keys are never type-ahead).  A run that outlasts its script ends with
// Stopped, which no failure handler of the program catches, so a run that wrongly
// reaches the main loop still ends.
struct Stopped {};

class TypeAheadHost : public zibtest::TestHost {
    template <class F>
    static auto guarded(F f) -> decltype(f()) {
        try {
            return f();
        } catch (const zibtest::ScriptExhausted&) {
            throw Stopped{};
        }
    }

public:
    void pump(gx::InputQueue& input) override {
        catchUp(input);
        guarded([&] { TestHost::pump(input); });
    }
    void catchUp(gx::InputQueue& input) override {
        for (const int k : typedAhead) input.pushKey(k);
        typedAhead.clear();
    }
    std::uint32_t millis() override {
        return guarded([&] { return TestHost::millis(); });
    }
    // Keys taken beyond the script's `scripted` ones.
    int typedAheadTaken(int scripted = 1) const {
        return input() == nullptr ? 0 : static_cast<int>(input()->keysTaken()) - scripted;
    }
    std::vector<int> typedAhead;
};

// Runs start-up with the build's own program files until it ends or its script runs out.
void runUntilStopped(Program& p) {
    try {
        runProgram(p);
    } catch (const Stopped&) {
    }
}

TEST(StartupTypeAhead, KeysTypedBeforeAMessageDoNotAnswerIt) {
    struct Case {
        const char* name;
        long pool;
        const char* message;
    };
    const Case cases[] = {
        {"too little memory", 4000, "Not enough memory available. Hit any key to continue."},
        {"limits lowered", GRAPHICS_RESERVE + FIXED_RESERVE + 11L * 2996 + 14L * 1996 - 30, "Press Enter to continue"},
    };
    const fs::path dir = zibtest::freshTestDirectory("zib_startup_typeahead");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypeAheadHost host;
        host.idleReadsAllowed = 20000;
        host.typedAhead = {13, 'a'};
        host.key(13);  // the answer, given once the message is up
        Program p(host, dos::Dos({{'C', dir}}, 'C'));
        p.location.programPath = std::string(ZIB_RUNTIME_DIR) + "/zib";
        p.location.programDirectory = ZIB_RUNTIME_DIR;
        p.memoryPool = c.pool;
        runUntilStopped(p);
        ASSERT_FALSE(host.console.empty());
        EXPECT_NE(std::find(host.console.begin(), host.console.end(), c.message), host.console.end());
        EXPECT_EQ(host.typedAheadTaken(), 0) << "type-ahead answered the message";
        EXPECT_TRUE(host.scriptDone()) << "the message waited for the key given after it";
    }
    zibtest::removeTestDirectory(dir);
}

// The note of a graph kept by a rescue offers to load it: "Y" reads it into
// blackboard 1 as Load Graph does (the click places it), "N" leaves the board empty.
TEST_F(StartupTest, TheNoteOfAKeptGraphOffersToLoadIt) {
    Blackboard kept;
    kept.lineLimit = 10;
    kept.specialLimit = 10;
    allocateBoard(kept);
    appendLine(kept, LineRecord{GridPoint{20, 30, 5}, GridPoint{28, 30, 5}, 3});
    recomputeExtent(kept, 18, 18);
    zibtest::writeBytes(dir / "RESCUE01.SPL", writeGraphFile(kept));
    for (const char answer : {'Y', 'N'}) {
        SCOPED_TRACE(answer);
        host = zibtest::TestHost();
        host.idleReadsAllowed = 20000;
        auto p = makeProgram();
        p->startNotices = {{"Unsaved work of blackboard 1 was kept in RESCUE01.SPL", "C:\\RESCUE01.SPL"}};
        host.key(' ');  // the banner
        host.key(' ');  // the notice
        host.key(answer);
        if (answer == 'Y') {
            // The square the graph's top-left corner goes to: the view's (2, 3).
            const int x = 67 + 2 * 18 + 9, y = 14 + 3 * 18 + 9;
            host.move(x, y).press(1).move(x, y).release(1).move(x, y);
        }
        run(*p);
        EXPECT_TRUE(host.scriptDone());
        const Blackboard& b = p->boards[0];
        EXPECT_EQ(p->activeBoard, 0);
        if (answer == 'Y') {
            ASSERT_EQ(b.lastLine, 0);
            EXPECT_EQ(b.lines[0].from.col, b.viewLeft + 2);
            EXPECT_EQ(b.lines[0].from.row, b.viewTop + 3);
            EXPECT_EQ(b.lines[0].style, 3);
            EXPECT_EQ(b.graphName, "RESCUE01");
            EXPECT_FALSE(b.changed) << "the board is the file on disk";
        } else {
            EXPECT_EQ(b.lastLine, -1);
            EXPECT_EQ(b.graphName, "");
        }
    }
}

TEST_F(StartupTest, BannerStaysTwoSecondsUnlessAKeyIsPressed) {
    const auto keyEarly = topRowAfter(dir, true, 600);
    const auto noKeyEarly = topRowAfter(dir, false, 600);
    const auto noKeyLate = topRowAfter(dir, false, 5000);
    EXPECT_NE(noKeyEarly, noKeyLate) << "half a second in, the banner is still up";
    EXPECT_EQ(keyEarly, noKeyLate) << "a key replaces the banner by the menu bar at once";

    // A key typed during start-up, before the banner is up, does not cut it short.
    TypeAheadHost early;
    early.idleReadsAllowed = 600;
    early.typedAhead = {'a'};
    Program p(early, dos::Dos({{'C', dir}}, 'C'));
    p.location.programPath = std::string(ZIB_RUNTIME_DIR) + "/zib";
    p.location.programDirectory = ZIB_RUNTIME_DIR;
    p.memoryPool = DEFAULT_MEMORY_POOL;
    runUntilStopped(p);
    const auto& px = p.kit.screen().pixels();
    EXPECT_EQ(std::vector<std::uint8_t>(px.begin(), px.begin() + 640 * 14), noKeyEarly);
    EXPECT_EQ(early.typedAheadTaken(0), 0);
}

}  // namespace
}  // namespace zib
