// The program as a desktop program, run as a person runs it: the command line's
// help, version and refusals; the clear answer when there is no display; the
// window program ending on SIGTERM and SIGHUP within a second and asking on
// Ctrl+C (SDL's dummy video driver, asked for by name); the next start naming the
// work a rescue kept; and, under Xvfb with real pointer events, a line drawn in
// the window and kept in a recovery file when the program is told to end, also
// while it prints to a spooler that does not read, where Q stops the job at once;
// the close button's message (sent by a small X client) asking every time; and
// the window's opening size and place, on VGA and on XGA.
#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/process_support.h"
#include "e2e/vga_chart.h"

namespace {

using namespace std::chrono_literals;
using e2e::Launch;

constexpr const char* NO_DISPLAY[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};

Launch withoutDisplay(std::vector<std::string> args) {
    Launch l;
    l.args = std::move(args);
    l.unset.assign(std::begin(NO_DISPLAY), std::end(NO_DISPLAY));
    return l;
}

// The window program on SDL's dummy driver: a window no one sees, asked for by
// name, so it runs where there is no display.
Launch dummyWindow() {
    Launch l;
    l.unset = {"DISPLAY", "WAYLAND_DISPLAY"};
    l.env = {{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
    for (const auto& v : e2e::windowLeakCheckerSettings()) l.env.push_back(v);
    return l;
}

TEST(CommandLine, HelpPrintsTheUsageTheOptionsAndTheEnvironment) {
    for (const char* flag : {"--help", "-h"}) {
        SCOPED_TRACE(flag);
        e2e::Running run = e2e::startZib(withoutDisplay({flag}));
        ASSERT_EQ(run.waitFor(10s), 0);
        const std::string out = run.out();
        EXPECT_EQ(out.rfind("usage: zib [OPTION]... [GRAPH.SPL]\n", 0), 0U) << out;
        for (const char* text : {"--script FILE", "--shots DIR", "-h, --help", "--version", "ZIB ", "ZIB_DRIVE_A",
                                 "ZIB_LPT1", "ZIB_COM1", "ZIB_MEMORY", "SDL_VIDEODRIVER"})
            EXPECT_NE(out.find(text), std::string::npos) << text;
        EXPECT_EQ(run.err(), "");
        EXPECT_TRUE(std::filesystem::is_empty(run.workDir));  // no window, no files
    }
}

TEST(CommandLine, VersionPrintsTheVersion) {
    e2e::Running run = e2e::startZib(withoutDisplay({"--version"}));
    ASSERT_EQ(run.waitFor(10s), 0);
    EXPECT_EQ(run.out(), "zib (ZIB needlework chart designer) 1.2\n");
    EXPECT_EQ(run.err(), "");
}

TEST(CommandLine, ABadArgumentIsNamedWithTheUsageAndStatusTwo) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--colour"}, "zib: unknown option --colour\n"},
        {{"leaves.spl", "roses.spl"}, "zib: unexpected argument roses.spl\n"},
        {{"leaves.txt"}, "zib: leaves.txt is not a graph file (NAME.SPL)\n"},
        {{"--script"}, "zib: --script needs FILE\n"},
        {{"--shots", "out"}, "zib: --shots needs --script\n"},
        {{"--version", "--help"}, "zib: --version and --help cannot be used together\n"},
        {{"--version=2"}, "zib: --version takes no argument\n"},
    };
    for (const auto& [args, first] : cases) {
        SCOPED_TRACE(args[0]);
        e2e::Running run = e2e::startZib(withoutDisplay(args));
        ASSERT_EQ(run.waitFor(10s), 2);
        const std::string err = run.err();
        EXPECT_EQ(err.rfind(first, 0), 0U) << err;
        EXPECT_NE(err.find("usage: zib [OPTION]... [GRAPH.SPL]\n"), std::string::npos) << err;
        EXPECT_NE(err.find("--script FILE"), std::string::npos) << err;
        EXPECT_EQ(run.out(), "");
    }
}

TEST(Window, WithoutADisplayItSaysSoInOneLineAndEndsAtOnce) {
    const auto begun = std::chrono::steady_clock::now();
    e2e::Running run = e2e::startZib(withoutDisplay({}));
    ASSERT_EQ(run.waitFor(10s), 1);
    EXPECT_LT(std::chrono::steady_clock::now() - begun, 5s);
    const std::string err = run.err();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("no display"), std::string::npos) << err;
    EXPECT_NE(err.find("--script"), std::string::npos) << err;
    EXPECT_EQ(run.out(), "");

    // A display that cannot be opened is no display either.
    Launch unreachable = withoutDisplay({});
    unreachable.env = {{"DISPLAY", ":9999"}};
    e2e::Running second = e2e::startZib(unreachable);
    ASSERT_EQ(second.waitFor(10s), 1);
    EXPECT_NE(second.err().find(":9999"), std::string::npos) << second.err();
}

TEST(Window, TerminationAndHangUpEndItWithinASecondWritingNothingUnchanged) {
    for (const int sig : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sig);
        e2e::Running run = e2e::startZib(dummyWindow());
        std::this_thread::sleep_for(3s);  // past the banner, into the main loop
        ASSERT_TRUE(run.running()) << run.err();
        const auto asked = std::chrono::steady_clock::now();
        run.signal(sig);
        ASSERT_EQ(run.waitFor(5s), 128 + sig);
        EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);
        // Nothing was drawn, so nothing is kept.
        EXPECT_TRUE(std::filesystem::is_empty(run.workDir)) << run.err();
        EXPECT_EQ(run.err(), "");
    }
}

TEST(Window, CtrlCAsksInTheWindowInsteadOfEnding) {
    e2e::Running run = e2e::startZib(dummyWindow());
    std::this_thread::sleep_for(3s);
    ASSERT_TRUE(run.running()) << run.err();
    run.signal(SIGINT);
    EXPECT_FALSE(run.waitFor(1500ms)) << "ended on Ctrl+C: " << run.err();  // "Are you sure?" waits
    EXPECT_EQ(run.err(), "zib: Ctrl+C: answer \"Are you sure?\" in the window to end\n");
    run.signal(SIGTERM);
    EXPECT_EQ(run.waitFor(5s), 128 + SIGTERM);
}

TEST(Window, CtrlCBeforeTheFirstPictureEndsTheProgram) {
    // On the text screen there is no design yet: Ctrl+C ends it, as closing does.
    Launch l = dummyWindow();
    l.env.push_back({"ZIB_MEMORY", "1000"});  // "Not enough memory": waits for a key
    e2e::Running run = e2e::startZib(l);
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(run.running()) << run.err();
    run.signal(SIGINT);
    EXPECT_EQ(run.waitFor(2s), 0);
}

TEST(Rescue, TheNextStartSaysOnceWhereTheWorkWasKept) {
    const std::filesystem::path work = zibtest::freshTestDirectory("zib_e2e_rescued");
    const std::vector<std::uint8_t> graph = e2e::vga::graphFile({{0, 0, 8, 0}});
    zibtest::writeBytes(work / "RESCUE01.SPL", graph);
    zibtest::writeText(work / ".zib-rescued", "RESCUE01.SPL\t1\tLEAVES\n");
    const char* notice = "Unsaved work of blackboard 1 (LEAVES) was kept in RESCUE01.SPL";

    e2e::RunOptions options;
    options.workDir = work;
    // The message waits for a key; a picture is taken while it shows.  Then it
    // offers to load the kept graph, and "N" leaves the boards empty.
    const e2e::ZibRun first = e2e::runZib("wait 3000\n" + e2e::snap("notice.png") + "key Space\n" +
                                              e2e::snap("offer.png") + "key N\n" + e2e::snap("after.png"),
                                          options);
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_NE(first.err.find(notice), std::string::npos) << first.err;
    EXPECT_FALSE(std::filesystem::exists(work / ".zib-rescued"));
    EXPECT_EQ(zibtest::readBytes(work / "RESCUE01.SPL"), graph);  // the work itself stays
    const e2e::PngImage shown = e2e::shot(first, "notice.png"), after = e2e::shot(first, "after.png");
    EXPECT_FALSE(e2e::sameRegion(shown, after, {0, 0, shown.width - 1, shown.height - 1}));
    const e2e::PngImage offer = e2e::shot(first, "offer.png");
    EXPECT_FALSE(e2e::sameRegion(offer, after, {0, 0, offer.width - 1, offer.height - 1}));
    EXPECT_FALSE(e2e::sameRegion(offer, shown, {0, 0, offer.width - 1, offer.height - 1}));

    const e2e::ZibRun second = e2e::runZib("wait 3000\n" + e2e::snap("again.png"), options);
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.err.find("Unsaved work"), std::string::npos) << second.err;  // said once
    EXPECT_TRUE(e2e::sameRegion(after, e2e::shot(second, "again.png"), {0, 0, after.width - 1, after.height - 1}));
    zibtest::removeTestDirectory(work);
}

TEST(Rescue, TheNoteIsLookedForWhereTheGraphsAreWhenDriveCIsElsewhere) {
    // Drive C: is the graphs' directory, not the one the program is started in:
    // that is where Load Graph finds a recovery file, so that is where the note is.
    const std::filesystem::path graphs = zibtest::freshTestDirectory("zib_e2e_rescued_c");
    zibtest::writeBytes(graphs / "RESCUE01.SPL", e2e::vga::graphFile({{0, 0, 8, 0}}));
    zibtest::writeText(graphs / ".zib-rescued", "RESCUE01.SPL\t1\t\n");
    e2e::RunOptions options;
    options.env = {{"ZIB_DRIVE_C", graphs.string()}};
    const e2e::ZibRun run = e2e::runZib("wait 3000\n" + e2e::snap("notice.png") + "key Space\n", options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("Unsaved work of blackboard 1 was kept in RESCUE01.SPL"), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(graphs / ".zib-rescued"));
    zibtest::removeTestDirectory(graphs);
}

// --- under Xvfb with real pointer events ----------------------------------------

class RealWindow : public ::testing::Test {
protected:
    // `screen` is the virtual display's size, as Xvfb takes it.
    explicit RealWindow(const std::string& screen = "1600x1200x24") : x(screen) {}
    void SetUp() override {
        if (!e2e::onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
        if (x.display().empty()) GTEST_SKIP() << "no virtual display: " << x.why();
    }

    std::string xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        int status = 0;
        const std::string out = e2e::capture(args, {{"DISPLAY", x.display()}}, status);
        EXPECT_EQ(status, 0) << args[1];
        return out;
    }
    // Where frame-buffer pixel (fx, fy) of the picture is on the X screen: the
    // picture (640 x 480, or 1024 x 768 on XGA) is the largest whole multiple
    // that fits the window, centred in it.
    std::pair<int, int> onScreen(int fx, int fy) {
        if (!located) locatePicture();
        return {ox + fx * times, oy + fy * times};
    }
    void clickAt(int fx, int fy) {
        const auto [sx, sy] = onScreen(fx, fy);
        xdotool({"mousemove", std::to_string(sx), std::to_string(sy)});
        std::this_thread::sleep_for(100ms);
        xdotool({"click", "1"});
        std::this_thread::sleep_for(200ms);
    }
    void moveTo(int fx, int fy) {
        const auto [sx, sy] = onScreen(fx, fy);
        xdotool({"mousemove", std::to_string(sx), std::to_string(sy)});
        std::this_thread::sleep_for(50ms);
    }
    // Finds the program's window, whose picture is `pictureWidth` wide at one
    // times.
    bool findWindow(pid_t pid, int pictureWidth = 640) {
        const std::string id = xdotool({"search", "--sync", "--pid", std::to_string(pid), "--name", "ZIB"});
        window = id.substr(0, id.find('\n'));
        pictureWidth_ = pictureWidth;
        located = false;
        return !window.empty();
    }
    // Where the picture lies.  The window takes its size and place with the
    // first picture (the banner), so this is read once the banner is up: at the
    // first click or move, or when a test asks.
    void locatePicture() {
        const std::string geometry = xdotool({"getwindowgeometry", "--shell", window});
        auto field = [&](const std::string& name) {
            const std::size_t at = geometry.find(name + "=");
            return at == std::string::npos ? 0 : std::stoi(geometry.substr(at + name.size() + 1));
        };
        const int wx = field("X"), wy = field("Y"), ww = field("WIDTH"), wh = field("HEIGHT");
        const int pictureHeight = pictureWidth_ * 3 / 4;
        windowWidth = ww;
        windowHeight = wh;
        times = std::max(1, std::min(ww / pictureWidth_, wh / pictureHeight));
        ox = wx + (ww - pictureWidth_ * times) / 2;
        oy = wy + (wh - pictureHeight * times) / 2;
        located = true;
    }
    std::string title() {
        const std::string t = xdotool({"getwindowname", window});
        return t.substr(0, t.find('\n'));
    }
    // The small X client beside this file, run by the system's Python, where
    // Debian's python3-xlib is: close messages, focus, and a digest of the
    // window's pixels.
    static std::string python() { return ::access("/usr/bin/python3", X_OK) == 0 ? "/usr/bin/python3" : "python3"; }
    static bool xClientUsable() {
        int status = 0;
        e2e::capture({python(), "-c", "import Xlib"}, {}, status);
        return status == 0;
    }
    std::string xClient(std::vector<std::string> args) {
        args.insert(args.begin(), {python(), ZIB_X_CLIENT});
        int status = 0;
        const std::string out = e2e::capture(args, {{"DISPLAY", x.display()}}, status);
        EXPECT_EQ(status, 0) << args[2];
        return out.substr(0, out.find('\n'));
    }
    std::string picture() { return xClient({"picture", window}); }
    // Whether the window's picture becomes other than (or again the same as)
    // `picture` within `limit`.
    bool pictureBecomes(const std::string& shown, bool same, std::chrono::milliseconds limit) {
        const auto end = std::chrono::steady_clock::now() + limit;
        do {
            if ((picture() == shown) == same) return true;
            std::this_thread::sleep_for(100ms);
        } while (std::chrono::steady_clock::now() < end);
        return false;
    }

    // The window program under the virtual display, with the extra environment.
    Launch windowLaunch(const std::vector<std::pair<std::string, std::string>>& env = {}) {
        Launch l;
        l.unset = {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
        l.env = {{"DISPLAY", x.display()}, {"SDL_AUDIODRIVER", "dummy"}};
        for (const auto& v : e2e::windowLeakCheckerSettings()) l.env.push_back(v);
        l.env.insert(l.env.end(), env.begin(), env.end());
        return l;
    }
    // A line of the first style from square (2, 3) to square (10, 3): a click on
    // each centre, the rubber band following the pointer between them.
    void drawALine() {
        using e2e::vga::GRID_LEFT, e2e::vga::GRID_TOP, e2e::vga::SQ;
        const int y = GRID_TOP + 3 * SQ + SQ / 2;
        clickAt(GRID_LEFT + 2 * SQ + SQ / 2, y);
        for (int col = 3; col <= 10; ++col) moveTo(GRID_LEFT + col * SQ + SQ / 2, y + (col % 2) * 3);
        clickAt(GRID_LEFT + 10 * SQ + SQ / 2, y);
        std::this_thread::sleep_for(500ms);  // the title is looked at a few times a second
    }

    e2e::VirtualDisplay x;
    std::string window;
    int times = 1, ox = 0, oy = 0;
    int windowWidth = 0, windowHeight = 0;
    int pictureWidth_ = 640;  // the picture's width at one times
    bool located = false;
};

// A desktop with room for two times 1024 x 768 and not for three times 640 x 480
// across and down with a 1024 x 768 picture inside.
class RealXgaWindow : public RealWindow {
protected:
    RealXgaWindow() : RealWindow("2200x1700x24") {}
};

TEST_F(RealWindow, ALineDrawnWithThePointerIsKeptWhenTheProgramIsToldToEnd) {
    e2e::Running run = e2e::startZib(windowLaunch());
    ASSERT_TRUE(findWindow(run.pid)) << run.err();
    std::this_thread::sleep_for(3s);  // the banner
    ASSERT_TRUE(run.running()) << run.err();
    EXPECT_EQ(title(), "ZIB - untitled - blackboard 1");

    drawALine();
    EXPECT_EQ(title(), "ZIB - untitled* - blackboard 1");

    const auto asked = std::chrono::steady_clock::now();
    run.signal(SIGTERM);
    ASSERT_EQ(run.waitFor(5s), 128 + SIGTERM) << run.err();
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 1s);
    const std::filesystem::path kept = run.workDir / "RESCUE01.SPL";
    ASSERT_TRUE(std::filesystem::exists(kept)) << run.err();
    // The bytes of a save: one line, relative to the graph's top-left square.
    EXPECT_EQ(zibtest::readBytes(kept), e2e::vga::graphFile({{0, 0, 8, 0}}));
    EXPECT_NE(run.err().find("kept in " + kept.string()), std::string::npos) << run.err();
    EXPECT_EQ(zibtest::readText(run.workDir / ".zib-rescued"), "RESCUE01.SPL\t1\t\n");
}

// A close button's message (WM_DELETE_WINDOW, sent by a small X client as a window
// manager would) asks "Are you sure?" every time, whether the window has the input
// focus or not; "n" leaves the picture as it was, "y" ends the program.
TEST_F(RealWindow, EveryCloseRequestAsksWithOrWithoutTheFocus) {
    if (!xClientUsable()) GTEST_SKIP() << "python3-xlib is not installed";
    e2e::Running run = e2e::startZib(windowLaunch());
    ASSERT_TRUE(findWindow(run.pid)) << run.err();
    std::this_thread::sleep_for(3s);  // the banner
    ASSERT_TRUE(run.running()) << run.err();
    moveTo(320, 240);
    const std::string idle = picture();
    for (int round = 0; round < 6; ++round) {
        const bool focused = round % 2 == 0;
        SCOPED_TRACE(::testing::Message() << "close request " << round + 1 << (focused ? " with" : " without")
                                          << " the focus");
        if (focused) xClient({"focus", window});
        xClient(focused ? std::vector<std::string>{"close", window} : std::vector<std::string>{"close", window, "--unfocus"});
        ASSERT_TRUE(pictureBecomes(idle, false, 3s)) << "the close request was not asked about";
        ASSERT_TRUE(run.running());
        xClient({"focus", window});
        xdotool({"key", "n"});
        ASSERT_TRUE(pictureBecomes(idle, true, 3s)) << "the question did not go on \"n\"";
    }
    // While a tool waits for its second click, the question comes at once too.
    using e2e::vga::GRID_LEFT, e2e::vga::GRID_TOP, e2e::vga::SQ;
    clickAt(GRID_LEFT + 2 * SQ + SQ / 2, GRID_TOP + 3 * SQ + SQ / 2);
    moveTo(GRID_LEFT + 6 * SQ + SQ / 2, GRID_TOP + 3 * SQ + SQ / 2);
    std::this_thread::sleep_for(300ms);
    const std::string band = picture();
    ASSERT_NE(band, idle);
    xClient({"close", window, "--unfocus"});
    ASSERT_TRUE(pictureBecomes(band, false, 3s)) << "the close request was not asked about during the line tool";
    xClient({"focus", window});
    xdotool({"key", "y"});
    EXPECT_EQ(run.waitFor(5s), 0) << run.err();
}

TEST_F(RealWindow, ABeepWithoutASoundDevicePrintsNothing) {
    // No audio driver is named: the program takes what the machine offers, and on a
    // machine without a sound card (as here) the sound library's complaints about
    // it must not reach standard error, at start or at the first beep.
    Launch l = windowLaunch();
    l.env.erase(std::remove_if(l.env.begin(), l.env.end(), [](const auto& v) { return v.first == "SDL_AUDIODRIVER"; }),
                l.env.end());
    l.unset.push_back("SDL_AUDIODRIVER");
    e2e::Running run = e2e::startZib(l);
    ASSERT_TRUE(findWindow(run.pid)) << run.err();
    std::this_thread::sleep_for(3s);  // the banner
    ASSERT_TRUE(run.running()) << run.err();
    EXPECT_EQ(run.err().find("ALSA"), std::string::npos) << run.err();
    // Ctrl+Z with nothing to undo beeps.  The keys go to the window under the
    // pointer (there is no window manager to give it the focus).
    moveTo(320, 470);
    xdotool({"key", "ctrl+z"});
    std::this_thread::sleep_for(1s);
    run.signal(SIGTERM);
    ASSERT_EQ(run.waitFor(5s), 128 + SIGTERM) << run.err();
    EXPECT_EQ(run.err().find("ALSA"), std::string::npos) << run.err();
    EXPECT_EQ(run.err().find('\a'), std::string::npos) << run.err();
}

// On a 1280 x 1024 desktop without a window manager (so without a frame) two
// times 640 x 480 fits, and the window opens at that size, centred on the desktop
// (not grown from where its one-times size was centred, off the desktop's edges).
TEST(RealWindowSize, TheWindowOpensAtTheLargestWholeMultipleThatFitsTheDesktop) {
    if (!e2e::onPath("xdotool")) GTEST_SKIP() << "xdotool is not installed";
    e2e::VirtualDisplay x("1280x1024x24");
    if (x.display().empty()) GTEST_SKIP() << "no virtual display: " << x.why();
    Launch l;
    l.unset = {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    l.env = {{"DISPLAY", x.display()}, {"SDL_AUDIODRIVER", "dummy"}};
    for (const auto& v : e2e::windowLeakCheckerSettings()) l.env.push_back(v);
    e2e::Running run = e2e::startZib(l);
    int status = 0;
    const std::string id =
        e2e::capture({"xdotool", "search", "--sync", "--pid", std::to_string(run.pid), "--name", "ZIB"}, {{"DISPLAY", x.display()}}, status);
    ASSERT_EQ(status, 0) << run.err();
    const std::string window = id.substr(0, id.find('\n'));
    // The window is grown once it is on the screen, and placed again with the
    // first picture (the banner).
    std::this_thread::sleep_for(3s);
    const std::string geometry =
        e2e::capture({"xdotool", "getwindowgeometry", "--shell", window}, {{"DISPLAY", x.display()}}, status);
    EXPECT_NE(geometry.find("WIDTH=1280\n"), std::string::npos) << geometry;
    EXPECT_NE(geometry.find("HEIGHT=960\n"), std::string::npos) << geometry;
    EXPECT_NE(geometry.find("X=0\n"), std::string::npos) << geometry;
    EXPECT_NE(geometry.find("Y=32\n"), std::string::npos) << geometry;
    run.signal(SIGTERM);
    run.waitFor(5s);
}

// Started on XGA, the window opens at two times its 1024 x 768 picture, wholly on
// the desktop, and a line clicked at view column 45, row 35 (beyond VGA's view)
// lands on those squares: the recovery file holds it.
TEST_F(RealXgaWindow, TheWindowOpensAtTwiceThePictureAndALineLandsWhereItWasClicked) {
    Launch l = windowLaunch();
    l.workDir = zibtest::freshTestDirectory("zib_e2e_xga") / "work";
    std::filesystem::create_directories(l.workDir);
    zibtest::writeText(l.workDir / "ZIB.PRM", "CRTTYPE=XGA\r\n");
    e2e::Running run = e2e::startZib(l);
    ASSERT_TRUE(findWindow(run.pid, 1024)) << run.err();
    std::this_thread::sleep_for(3s);  // the banner
    locatePicture();
    EXPECT_EQ(windowWidth, 2048);
    EXPECT_EQ(windowHeight, 1536);
    EXPECT_EQ(times, 2);
    // The whole picture is on the desktop.
    EXPECT_GE(ox, 0);
    EXPECT_GE(oy, 0);
    EXPECT_LE(ox + 1024 * times, 2200);
    EXPECT_LE(oy + 768 * times, 1700);
    ASSERT_TRUE(run.running()) << run.err();

    using e2e::vga::GRID_LEFT, e2e::vga::GRID_TOP, e2e::vga::SQ;
    const int y = GRID_TOP + 35 * SQ + SQ / 2;
    clickAt(GRID_LEFT + 45 * SQ + SQ / 2, y);
    for (int col = 46; col <= 48; ++col) moveTo(GRID_LEFT + col * SQ + SQ / 2, y);
    clickAt(GRID_LEFT + 48 * SQ + SQ / 2, y);
    std::this_thread::sleep_for(500ms);
    run.signal(SIGTERM);
    ASSERT_EQ(run.waitFor(5s), 128 + SIGTERM) << run.err();
    // The graph starts at its top-left square: one line across three squares.
    EXPECT_EQ(zibtest::readBytes(run.workDir / "RESCUE01.SPL"), e2e::vga::graphFile({{0, 0, 3, 0}})) << run.err();
    zibtest::removeTestDirectory(l.workDir.parent_path());
}

TEST_F(RealWindow, UnsavedWorkIsKeptWhereTheGraphsAreWhenDriveCIsElsewhere) {
    // Drive C: is another directory than the start one: the recovery file goes
    // where Load Graph looks, beside the user's graphs.
    const std::filesystem::path graphs = zibtest::freshTestDirectory("zib_e2e_drive_c");
    e2e::Running run = e2e::startZib(windowLaunch({{"ZIB_DRIVE_C", graphs.string()}}));
    ASSERT_TRUE(findWindow(run.pid)) << run.err();
    std::this_thread::sleep_for(3s);
    ASSERT_TRUE(run.running()) << run.err();
    drawALine();
    run.signal(SIGTERM);
    ASSERT_EQ(run.waitFor(5s), 128 + SIGTERM) << run.err();
    EXPECT_EQ(zibtest::readBytes(graphs / "RESCUE01.SPL"), e2e::vga::graphFile({{0, 0, 8, 0}})) << run.err();
    EXPECT_EQ(zibtest::readText(graphs / ".zib-rescued"), "RESCUE01.SPL\t1\t\n");
    EXPECT_FALSE(std::filesystem::exists(run.workDir / "RESCUE01.SPL"));
    zibtest::removeTestDirectory(graphs);
}


// A laser print to a spooler that says it has started and then reads nothing for
// ten seconds: the job waits on it with the chart's line unsaved.
class RealWindowPrint : public RealWindow {
protected:
    e2e::Running startPrinting() {
        work = zibtest::freshTestDirectory("zib_e2e_window_print");
        zibtest::writeText(work / "ZIB.PRM", "CRTTYPE=VGA\r\nPRINTER DRIVER= 3 \r\n");
        Launch l = windowLaunch({{"ZIB_LPT1", "|touch STARTED; sleep 10; cat > /dev/null"}});
        l.workDir = work;
        e2e::Running run = e2e::startZib(l);
        if (!findWindow(run.pid)) return run;
        std::this_thread::sleep_for(3s);  // the banner
        drawALine();
        // Printing menu, print the chart, a border of 2.
        clickAt((e2e::MENU_COLUMN[5] - 1) * 8 + 4, 7);
        clickAt(e2e::MENU_COLUMN[5] * 8 + 4, 14 + 7);
        xdotool({"type", "--window", window, "2"});
        xdotool({"key", "--window", window, "Return"});
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!std::filesystem::exists(work / "STARTED") && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(10ms);
        return run;
    }
    std::filesystem::path work;
};

TEST_F(RealWindowPrint, TheLineIsKeptWhenTheProgramIsToldToEndWhilePrinting) {
    e2e::Running run = startPrinting();
    ASSERT_TRUE(std::filesystem::exists(work / "STARTED")) << run.err();
    std::this_thread::sleep_for(300ms);
    e2e::expectEndsAtOnce(run, SIGTERM);
    if (HasFatalFailure()) return;
    EXPECT_EQ(zibtest::readBytes(work / "RESCUE01.SPL"), e2e::vga::graphFile({{0, 0, 8, 0}})) << run.err();
    zibtest::removeTestDirectory(work);
}

TEST_F(RealWindowPrint, QStopsTheJobWithinASecondAndTheWindowGoesOnAnswering) {
    e2e::Running run = startPrinting();
    ASSERT_TRUE(std::filesystem::exists(work / "STARTED")) << run.err();
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(title(), "ZIB - untitled* - blackboard 1");
    const auto asked = std::chrono::steady_clock::now();
    xdotool({"key", "q"});
    // Back in the pull-down, Escape closes it and Ctrl+Z takes the line away
    // again: the title shows the board unchanged.
    std::string shown;
    while (std::chrono::steady_clock::now() - asked < 5s) {
        xdotool({"key", "Escape"});
        xdotool({"key", "ctrl+z"});
        std::this_thread::sleep_for(100ms);
        shown = title();
        if (shown == "ZIB - untitled - blackboard 1") break;
    }
    EXPECT_EQ(shown, "ZIB - untitled - blackboard 1");
    EXPECT_LT(std::chrono::steady_clock::now() - asked, 1500ms);
    run.signal(SIGTERM);
    EXPECT_EQ(run.waitFor(5s), 128 + SIGTERM) << run.err();
    zibtest::removeTestDirectory(work);
}

}  // namespace
