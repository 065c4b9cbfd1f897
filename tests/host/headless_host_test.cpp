// The event-script parser and the headless runner's taking rules, virtual clock,
// endings and screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <png.h>
#include <sstream>
#include <unistd.h>

#include "platform/gx/keys.h"
#include "platform/gx/kit.h"
#include "platform/host/headless/headless_host.h"

namespace {

using namespace zib::host;
namespace fs = std::filesystem;

EventScript parsed(const std::string& text) {
    EventScript s;
    const ScriptParseResult r = parseEventScript(text, s);
    EXPECT_TRUE(r.ok) << r.message;
    return s;
}

TEST(EventScriptParse, BadLinesAreRefusedWithTheirNumber) {
    const std::pair<const char*, int> cases[] = {
        {"jump 1 2", 1},
        {"# comment\n\nmove 1\n", 3},
        {"move 1 2 3", 1},
        {"move -1 2", 1},
        {"press middle", 1},
        {"release", 1},
        {"key", 1},
        {"key F11", 1},
        {"key Enterr", 1},
        {"key a b", 1},
        {"type", 1},
        {"wait", 1},
        {"wait x", 1},
        {"shot", 1},
        {"shot picture.bmp", 1},
        {"shot ../escape.png", 1},
        {"click 1 2\nclick 3 4\nrclick 5", 3},
    };
    for (const auto& [text, line] : cases) {
        SCOPED_TRACE(text);
        EventScript s;
        const ScriptParseResult r = parseEventScript(text, s);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.errorLine, line);
        EXPECT_NE(r.message.find(std::to_string(line)), std::string::npos);
    }
}

TEST(EventScriptParse, KeyNames) {
    const std::pair<const char*, int> cases[] = {
        {"a", 'a'}, {"Z", 'Z'}, {"#", '#'}, {"Enter", gx::KEY_ENTER}, {"Escape", gx::KEY_ESCAPE},
        {"Backspace", gx::KEY_BACKSPACE}, {"Tab", gx::KEY_TAB}, {"Space", ' '}, {"Delete", gx::KEY_DELETE},
        {"Insert", gx::KEY_INSERT}, {"Home", gx::KEY_HOME}, {"End", gx::KEY_END}, {"PgUp", gx::KEY_PGUP},
        {"PgDn", gx::KEY_PGDN}, {"Up", gx::KEY_UP}, {"Down", gx::KEY_DOWN}, {"Left", gx::KEY_LEFT},
        {"Right", gx::KEY_RIGHT}, {"F1", 315}, {"F10", 324}, {"Ctrl+Up", 397}, {"Ctrl+Down", 401},
        {"Ctrl+Left", 371}, {"Ctrl+Right", 372}, {"Ctrl+A", 1}, {"ctrl+z", 26}, {"CTRL+Y", 25},
        {"Ctrl+", -1}, {"Ctrl+1", -1}, {"Ctrl+AB", -1}, {"Ctrl+[", -1}, {"Ctrl+F1", -1}, {"Alt+A", -1},
    };
    for (const auto& [name, code] : cases) EXPECT_EQ(keyCodeFromName(name), code) << name;
}

TEST(EventScriptParse, LinesExpandIntoEvents) {
    const EventScript s = parsed("# header\n\nclick 10 20\ntype A b\nkey Enter\r\nwait 50\nshot one.png\n");
    EXPECT_EQ(s.lineCount, 5);
    ASSERT_EQ(s.events.size(), 3u + 3u + 1u + 1u + 1u);
    EXPECT_EQ(s.events[0].kind, EventKind::Move);
    EXPECT_EQ(s.events[0].line, 3);
    EXPECT_FALSE(s.events[0].lastOfLine);
    EXPECT_TRUE(s.events[2].lastOfLine);
    EXPECT_EQ(s.events[4].a, ' ');  // "type" keeps the blanks of its text
    EXPECT_EQ(s.events[5].a, 'b');
    EXPECT_EQ(s.events[6].a, gx::KEY_ENTER);
    EXPECT_EQ(s.events[8].name, "one.png");
}

// The host under a kit, whose reads take what the host feeds into its queue.
struct Runner {
    explicit Runner(const std::string& text) : host(parsed(text), {}, errors) {}
    std::ostringstream errors;
    HeadlessHost host;
    gx::Kit kit{host};
};

int finishStatus(const std::function<void()>& f) {
    try {
        f();
    } catch (const ScriptFinished& e) {
        return e.status;
    }
    return -1;
}

TEST(HeadlessHost, KeyLinesWaitForAKeyReadAndMouseLinesForAMouseRead) {
    Runner r("key x\nmove 5 6\n");
    EXPECT_EQ(r.kit.buttons(), 0);  // a mouse read does not take a key line
    EXPECT_EQ(r.kit.pointer(), (gx::Point{0, 0}));
    EXPECT_EQ(r.host.linesLeft(), 2);
    EXPECT_EQ(r.kit.pollKey(), 'x');
    EXPECT_EQ(r.kit.pollKey(), -1);  // nor a key read a mouse line
    EXPECT_EQ(r.kit.pointer(), (gx::Point{5, 6}));
    EXPECT_EQ(r.host.linesLeft(), 0);
    EXPECT_EQ(finishStatus([&] { r.kit.pollKey(); }), EXIT_SCRIPT_DONE);
}

TEST(HeadlessHost, ClickIsTakenOneEventPerRead) {
    Runner r("click 7 8\n");
    EXPECT_EQ(r.kit.pointer(), (gx::Point{7, 8}));
    EXPECT_EQ(r.host.linesLeft(), 1);  // the line is taken when its release is
    EXPECT_EQ(r.kit.buttons(), 1);
    EXPECT_EQ(r.kit.buttons(), 0);
    EXPECT_EQ(r.host.linesLeft(), 0);
}

TEST(HeadlessHost, APressTakenByAPointerReadIsSeenByTheNextButtonsRead) {
    // A loop that reads the pointer, then the buttons, one move out of step with the
    // script: the pointer read takes the press, and the buttons read must report it
    // before taking the release.
    Runner r("move 1 1\nclick 7 8\nclick 9 9\n");
    std::vector<int> seen;
    finishStatus([&] {
        for (int i = 0; i < 20; ++i) {
            r.kit.pointer();
            seen.push_back(r.kit.buttons());
        }
    });
    int presses = 0;
    for (std::size_t i = 0; i < seen.size(); ++i)
        if (seen[i] == 1 && (i == 0 || seen[i - 1] == 0)) ++presses;
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(r.host.linesLeft(), 0);

    // A buttons read that reports a change takes no line, and the order of the lines
    // is kept.
    Runner q("press left\nrelease left\n");
    EXPECT_EQ(q.kit.pointer(), (gx::Point{0, 0}));
    EXPECT_EQ(q.kit.buttons(), 1);
    EXPECT_EQ(q.host.linesLeft(), 1);
    EXPECT_EQ(q.kit.buttons(), 0);
    EXPECT_EQ(q.host.linesLeft(), 0);
}

TEST(HeadlessHost, VirtualClockAdvancesPerReadAndWaitsHoldTheNextLine) {
    Runner r("wait 1000\nkey a\n");
    const std::uint32_t t0 = r.host.millis();
    EXPECT_EQ(r.host.millis(), t0 + 1);
    EXPECT_EQ(r.kit.buttons(), 0);  // takes the wait at t0 + 2
    // The key is held back until 1000 ms have passed, whichever reads pass them.
    int keyReads = 0;
    while (r.kit.pollKey() != 'a') {
        ++keyReads;
        r.host.millis();
    }
    EXPECT_EQ(r.host.clock(), t0 + 2 + 1001);  // the first key read at or after t0 + 1002
    EXPECT_EQ(keyReads, 500);
    EXPECT_EQ(r.host.linesLeft(), 0);
}

TEST(HeadlessHost, AButtonHeldThroughAWaitIsSeenHeldAllTheTime) {
    // A loop that polls the buttons and watches the clock sees the press for the
    // whole wait, as a person holding the button would make it.
    Runner r("press left\nwait 2500\nrelease left\n");
    std::uint32_t firstDown = 0, lastDown = 0;
    const int status = finishStatus([&] {
        for (;;) {
            if (r.kit.buttons() == 1) {
                if (firstDown == 0) firstDown = r.host.clock();
                lastDown = r.host.clock();
            }
        }
    });
    EXPECT_EQ(status, EXIT_SCRIPT_DONE);
    EXPECT_GE(lastDown - firstDown, 2499U);
    EXPECT_LE(lastDown - firstDown, 2501U);
}

TEST(HeadlessHost, ALongWaitIsNoStallAndAFinalWaitRunsOut) {
    Runner r("wait 300000\n");
    long reads = 0;
    const int status = finishStatus([&] {
        for (;;) {
            r.kit.pollKey();
            ++reads;
        }
    });
    EXPECT_EQ(status, EXIT_SCRIPT_DONE);
    EXPECT_EQ(reads, 300000);
    EXPECT_TRUE(r.errors.str().empty()) << r.errors.str();
}

TEST(HeadlessHost, StallsAfterTwoHundredThousandIdleReads) {
    Runner r("# nothing\nmove 1 1\nkey q\n");
    EXPECT_EQ(r.kit.pointer(), (gx::Point{1, 1}));
    int status = finishStatus([&] {
        for (long i = 0; i < STALL_READS + 10; ++i) r.kit.buttons();
    });
    EXPECT_EQ(status, EXIT_SCRIPT_STALLED);
    EXPECT_EQ(r.errors.str(), "script stalled at line 3\n");
    EXPECT_EQ(r.host.linesLeft(), 1);
}

TEST(HeadlessHost, EmptyScriptEndsAtTheFirstRead) {
    Runner r("");
    EXPECT_NO_THROW(r.host.millis());
    EXPECT_EQ(finishStatus([&] { r.kit.buttons(); }), EXIT_SCRIPT_DONE);
}

TEST(HeadlessHost, ShotWritesTheFrameBufferInItsPalette) {
    const fs::path dir = fs::temp_directory_path() / ("zib_shots_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ostringstream errors;
    HeadlessHost host(parsed("shot a.png\n"), dir, errors);
    gx::Screen screen;
    screen.reset(4, 3, 16);
    screen.palette()[0] = {0, 0, 0};
    screen.palette()[5] = {10, 20, 30};
    screen.set(2, 1, 5);
    host.present(screen, true);
    gx::InputQueue input;
    EXPECT_EQ(finishStatus([&] { host.pump(input); }), EXIT_SCRIPT_DONE);  // the shot was the last line
    ASSERT_TRUE(fs::exists(dir / "a.png")) << errors.str();

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, (dir / "a.png").c_str()), 0);
    EXPECT_EQ(image.width, 4u);
    EXPECT_EQ(image.height, 3u);
    EXPECT_NE(image.format & PNG_FORMAT_FLAG_COLORMAP, 0u);  // stored as a palette image
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr), 0);
    const std::size_t at = (1 * 4 + 2) * 3;
    EXPECT_EQ(rgb[at], 10);
    EXPECT_EQ(rgb[at + 1], 20);
    EXPECT_EQ(rgb[at + 2], 30);
    EXPECT_EQ(rgb[0], 0);
    fs::remove_all(dir);
}

}  // namespace
