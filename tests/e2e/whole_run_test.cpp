// A whole working session in the real window: the installed program, started on
// a chart named on its command line, in its SDL window under Xvfb, driven with
// real pointer and keyboard events by xdotool: two lines and a symbol drawn, a
// French knot placed, undo and redo, the graph saved, the chart printed to a
// .PDF disk file, the overview opened and left, the window closed and "Y"
// answered.  The same steps run headless; the window's picture, scaled back to
// one picture pixel per screen pixel, must equal the headless screenshot, and
// both runs must leave the same files.  Skips only where Xvfb cannot start.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/process_support.h"
#include "e2e/vga_chart.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using e2e::vga::GRID_LEFT, e2e::vga::GRID_TOP, e2e::vga::SQ;

// One step of the session, as the script writes it and as xdotool gives it.
struct Step {
    enum Kind { Click, Key, Type } kind = Click;
    int x = 0, y = 0;                 // a click: display pixel of the mode shown
    int modeWidth = 640, modeHeight = 480;
    std::string scriptKey;            // a key: its script name; a text: the text
    std::string xKey;                 // a key: its xdotool name
};

Step clickAt(int x, int y) { return {Step::Click, x, y, 640, 480, "", ""}; }
Step clickSquare(int c, int r) { return clickAt(GRID_LEFT + c * SQ + SQ / 2, GRID_TOP + r * SQ + SQ / 2); }
Step clickCrossing(int c, int r) { return clickAt(GRID_LEFT + c * SQ, GRID_TOP + r * SQ); }
Step clickEntry(int n) { return clickAt(30, GRID_TOP + n * 15 + 7); }
constexpr int MENU_COLUMN[] = {0, 2, 8, 15, 21, 27, 34, 45, 51, 60};
Step openMenu(int m) { return clickAt((MENU_COLUMN[m] - 1) * 8 + 4, 7); }
Step chooseItem(int m, int i) { return clickAt(MENU_COLUMN[m] * 8 + 4, i * 14 + 7); }
Step key(const std::string& scriptName, const std::string& xName) { return {Step::Key, 0, 0, 640, 480, scriptName, xName}; }
Step typed(const std::string& text) { return {Step::Type, 0, 0, 640, 480, text, ""}; }
const Step ESCAPE = key("Escape", "Escape"), ENTER = key("Enter", "Return");

std::vector<Step> session() {
    std::vector<Step> s;
    // Two lines of style 2.
    s.insert(s.end(), {clickEntry(2), clickSquare(2, 5), clickSquare(8, 5), clickSquare(2, 7), clickSquare(8, 9)});
    // A symbol: Stitches, Change to Symbols; the pull-down closed; the fourth
    // symbol on a crossing.
    s.insert(s.end(), {openMenu(8), chooseItem(8, 6), ESCAPE, clickEntry(3), clickCrossing(10, 3)});
    // A French knot (Stitches, French Knots), the command and the menu left.
    s.insert(s.end(), {openMenu(8), chooseItem(8, 4), clickSquare(12, 6), ESCAPE, ESCAPE});
    // Undo the knot and redo it.
    s.insert(s.end(), {key("Ctrl+Z", "ctrl+z"), key("Ctrl+Y", "ctrl+y")});
    // Save under the opened graph's name.
    s.insert(s.end(), {openMenu(1), chooseItem(1, 1), ENTER, typed("Y"), ESCAPE});
    // Settings, Printer Port: print to disk, the file CHART.PDF.
    s.insert(s.end(), {openMenu(9), chooseItem(9, 6), typed("Y")});
    for (int i = 0; i < 4; ++i) s.push_back(key("Delete", "Delete"));
    s.insert(s.end(), {typed("CHART.PDF"), ENTER, ESCAPE});
    // Print, Print Chart: the disk-file warning, no border, no plotter density.
    s.insert(s.end(), {openMenu(5), chooseItem(5, 1), key("Space", "space"), ENTER, typed("N"), ESCAPE});
    // Print, Whole Chart View: a dark blue fabric from the 320 x 200 picker, then
    // the overview left with Escape, and the menu too.
    Step blue = clickAt(20, 47);
    blue.modeWidth = 320;
    blue.modeHeight = 200;
    s.insert(s.end(), {openMenu(5), chooseItem(5, 4), blue, ESCAPE, ESCAPE});
    return s;
}

std::string scriptOf(const std::vector<Step>& steps) {
    std::string text = "wait 3000\n";
    for (const Step& s : steps) {
        switch (s.kind) {
            case Step::Click: {
                const std::string at = std::to_string(s.x) + " " + std::to_string(s.y) + "\n";
                text += "move " + at + "press left\nmove " + at + "release left\n";
                break;
            }
            case Step::Key: text += "key " + s.scriptKey + "\n"; break;
            case Step::Type: text += "type " + s.scriptKey + "\n"; break;
        }
        text += "wait 300\n";
    }
    return text + "shot end.png\n";
}

// The system's Python, which Debian's python3-xlib is installed for (a python3
// earlier on the PATH may be another one).
constexpr const char* DEBIAN_PYTHON = "/usr/bin/python3";

class WholeRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (x.display().empty()) GTEST_SKIP() << "Xvfb cannot start here (" << x.why() << "): the real window is not tried";
        for (const char* tool : {"xdotool", "import", "pdftoppm"})
            ASSERT_TRUE(e2e::onPath(tool)) << tool << " is missing: tools/install_deps.sh installs it";
        int status = 0;
        e2e::capture({DEBIAN_PYTHON, "-c", "import Xlib"}, {}, status);
        ASSERT_EQ(status, 0) << "python3-xlib for " << DEBIAN_PYTHON << " is missing: tools/install_deps.sh installs it";
    }

    std::string run(std::vector<std::string> args, int* status = nullptr) {
        int s = 0;
        const std::string out = e2e::capture(args, {{"DISPLAY", x.display()}}, s);
        if (status != nullptr) *status = s;
        EXPECT_TRUE(status != nullptr || s == 0) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        return out;
    }

    // Finds the program's window.
    bool findWindow(pid_t pid) {
        const std::string id = run({"xdotool", "search", "--sync", "--pid", std::to_string(pid), "--name", "ZIB"});
        window = id.substr(0, id.find('\n'));
        return !window.empty();
    }
    // Moves the window to the screen's top left, so the whole of it is on the
    // screen whatever size it has grown to, and finds where its 4:3 picture lies.
    void placeWindow() {
        run({"xdotool", "windowmove", window, "0", "0"});
        std::this_thread::sleep_for(300ms);
        const std::string geometry = run({"xdotool", "getwindowgeometry", "--shell", window});
        auto field = [&](const std::string& name) {
            const std::size_t at = geometry.find(name + "=");
            return at == std::string::npos ? 0 : std::stoi(geometry.substr(at + name.size() + 1));
        };
        wx = field("X");
        wy = field("Y");
        ww = field("WIDTH");
        wh = field("HEIGHT");
        times = std::max(1, std::min(ww / 640, wh / 480));
        px = (ww - 640 * times) / 2;
        py = (wh - 480 * times) / 2;
    }

    void perform(const Step& s) {
        switch (s.kind) {
            case Step::Click: {
                // The mode's pixel (x, y) scaled onto the 4:3 picture, at its centre.
                const int sx = wx + px + (2 * s.x + 1) * 640 * times / (2 * s.modeWidth);
                const int sy = wy + py + (2 * s.y + 1) * 480 * times / (2 * s.modeHeight);
                run({"xdotool", "mousemove", std::to_string(sx), std::to_string(sy)});
                std::this_thread::sleep_for(100ms);
                run({"xdotool", "click", "1"});
                break;
            }
            case Step::Key: run({"xdotool", "key", s.xKey}); break;
            case Step::Type: run({"xdotool", "type", s.scriptKey}); break;
        }
        // Keys typed before a dialog is up are thrown away by the program, as
        // type-ahead is: each step waits until the window has shown the last
        // one's effect (two looks a moment apart see the same picture), however
        // busy the machine is.
        std::this_thread::sleep_for(300ms);
        e2e::PngImage before = grab(), after;
        for (const auto deadline = std::chrono::steady_clock::now() + 5s; std::chrono::steady_clock::now() < deadline;
             before = after) {
            std::this_thread::sleep_for(150ms);
            after = grab();
            if (after.pixels == before.pixels) break;
        }
    }

    // The window's pixels as they are now.
    e2e::PngImage grab() {
        const fs::path file = scratch / "look.png";
        run({"import", "-window", window, file.string()});
        e2e::PngImage image;
        e2e::readPng(file, image);
        return image;
    }

    // The window's picture as the program's 640 x 480 screen: every block of
    // times x times screen pixels must be one colour, and gives one pixel.
    e2e::PngImage pictureOfWindow(const fs::path& file) {
        run({"import", "-window", window, file.string()});
        e2e::PngImage grabbed, picture;
        EXPECT_TRUE(e2e::readPng(file, grabbed)) << file;
        if (grabbed.width != ww || grabbed.height != wh) {
            ADD_FAILURE() << "grabbed " << grabbed.width << "x" << grabbed.height << " of a " << ww << "x" << wh
                          << " window";
            return picture;
        }
        picture.width = 640;
        picture.height = 480;
        picture.pixels.resize(640 * 480);
        int mixed = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                const e2e::Rgb first = grabbed.at(px + x * times, py + y * times);
                for (int dy = 0; dy < times; ++dy)
                    for (int dx = 0; dx < times; ++dx)
                        if (!(grabbed.at(px + x * times + dx, py + y * times + dy) == first)) ++mixed;
                picture.pixels[static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)] = first;
            }
        EXPECT_EQ(mixed, 0) << "the picture is not a whole multiple of the screen";
        return picture;
    }

    e2e::VirtualDisplay x;
    std::string window;
    fs::path scratch = e2e::freshRunDirectory();
    int wx = 0, wy = 0, ww = 0, wh = 0, times = 1, px = 0, py = 0;
};

// The graph the session opens: one line of style 0 along the top row.
const std::vector<std::uint8_t> OPENED = e2e::vga::graphFile({{0, 0, 3, 0}});

fs::path chartIn(const fs::path& dir) {
    fs::create_directories(dir);
    const std::string bytes(OPENED.begin(), OPENED.end());
    e2e::writeText(dir / "LEAVES.SPL", bytes);
    return dir / "LEAVES.SPL";
}

// The pages of a PDF rendered by poppler, as one greyscale file per page.
std::vector<std::string> renderedPages(const fs::path& pdf, const fs::path& dir) {
    fs::create_directories(dir);
    int status = 0;
    e2e::capture({"pdftoppm", "-r", "72", "-gray", pdf.string(), (dir / "page").string()}, {}, status);
    EXPECT_EQ(status, 0) << pdf;
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::directory_iterator(dir)) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<std::string> pages;
    for (const fs::path& f : files) pages.push_back(e2e::readText(f));
    return pages;
}

TEST_F(WholeRun, TheInstalledProgramInItsWindowDoesWhatTheHeadlessRunDoes) {
    const fs::path base = e2e::freshRunDirectory();
    const fs::path prefix = base / "prefix";
    const std::string install = "cmake --install '" ZIB_BUILD_DIR "' --prefix '" + prefix.string() + "' >/dev/null";
    ASSERT_EQ(std::system(install.c_str()), 0) << install;
    const std::vector<Step> steps = session();

    // The headless run of the same steps.
    const fs::path headlessCharts = base / "headless";
    e2e::ZibRun headless;
    headless.workDir = base / "headless-start";
    headless.shotsDir = base / "shots";
    fs::create_directories(headless.workDir);
    fs::create_directories(headless.shotsDir);
    e2e::writeText(base / "session.txt", scriptOf(steps));
    e2e::RunOptions options;
    options.binary = prefix / "bin" / "zib";
    e2e::runZibIn(headless,
                  base, {"--script", (base / "session.txt").string(), "--shots", headless.shotsDir.string(),
                         chartIn(headlessCharts).string()},
                  options);
    ASSERT_EQ(headless.status, 0) << headless.err;

    // The window run, started from an empty directory with the chart elsewhere.
    const fs::path charts = base / "window";
    e2e::Launch launch;
    launch.args = {chartIn(charts).string()};
    launch.workDir = base / "window-start";
    launch.unset = {"WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
    launch.env = {{"DISPLAY", x.display()}, {"SDL_AUDIODRIVER", "dummy"}};
    for (const auto& v : e2e::windowLeakCheckerSettings()) launch.env.push_back(v);
    fs::create_directories(launch.workDir);
    e2e::Running zib = e2e::start((prefix / "bin" / "zib").string(), launch);
    ASSERT_TRUE(findWindow(zib.pid)) << zib.err();
    std::this_thread::sleep_for(3s);  // the banner
    ASSERT_TRUE(zib.running()) << zib.err();
    placeWindow();
    for (const Step& s : steps) perform(s);
    // The window is looked at until it shows the headless run's last screen, for
    // at most ten seconds (a slow build may still be drawing).
    const e2e::PngImage shot = e2e::shot(headless, "end.png");
    ASSERT_EQ(shot.width, 640);
    e2e::PngImage seen;
    for (const auto deadline = std::chrono::steady_clock::now() + 10s;;) {
        seen = pictureOfWindow(base / "window.png");
        if (seen.pixels == shot.pixels || std::chrono::steady_clock::now() > deadline) break;
        std::this_thread::sleep_for(250ms);
    }

    // Closed as a window manager's close button closes it, and "Y" answered.
    run({DEBIAN_PYTHON, ZIB_X_CLIENT, "close", window});
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(zib.running()) << "the window closed without asking: " << zib.err();
    run({"xdotool", "type", "Y"});
    ASSERT_EQ(zib.waitFor(10s), 0) << zib.err();

    // The window showed what the headless run shows.
    ASSERT_EQ(seen.width, 640);
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (!(seen.at(x, y) == shot.at(x, y)) && differing++ == 0) {
                firstX = x;
                firstY = y;
            }
    EXPECT_EQ(differing, 0) << "the window differs from the headless screenshot at " << differing
                            << " pixels, the first at (" << firstX << ", " << firstY << "); see " << base;

    // The saved graph: the opened line and the two new ones as the last records,
    // a symbol and a knot as the special records; the opened file is the backup.
    const std::vector<std::uint8_t> saved = e2e::vga::bytesOf(charts / "LEAVES.SPL");
    ASSERT_EQ(saved.size(), 228u + 3 * 11 + 2 * 14);
    EXPECT_EQ(saved[0], 102);
    EXPECT_EQ(saved[2], 2);  // L: three lines
    EXPECT_EQ(saved[4], 1);  // S: two special records
    const std::vector<std::uint8_t> lines =
        e2e::vga::graphFile({{0, 0, 3, 0, 0}, {2, 5, 8, 5, 2}, {2, 7, 8, 9, 2}});
    EXPECT_TRUE(std::equal(lines.end() - 33, lines.end(), saved.end() - 33));
    EXPECT_EQ(e2e::vga::bytesOf(charts / "LEAVES.BKS"), OPENED);
    EXPECT_EQ(saved, e2e::vga::bytesOf(headlessCharts / "LEAVES.SPL"));
    EXPECT_TRUE(fs::is_empty(launch.workDir)) << "the start directory was written to";

    // The printed PDF renders as the print preview of the saved graph does.
    ASSERT_TRUE(fs::exists(charts / "CHART.PDF")) << zib.err();
    int status = 0;
    e2e::capture({(prefix / "bin" / "zib").string(), "--print-preview", (charts / "LEAVES.SPL").string(), "--printer",
                  "9pin", "--pdf", (base / "preview.pdf").string()},
                 {}, status);
    ASSERT_EQ(status, 0);
    const std::vector<std::string> printed = renderedPages(charts / "CHART.PDF", base / "printed");
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed, renderedPages(base / "preview.pdf", base / "previewed"));
    EXPECT_EQ(printed, renderedPages(headlessCharts / "CHART.PDF", base / "printed-headless"));
}

}  // namespace
