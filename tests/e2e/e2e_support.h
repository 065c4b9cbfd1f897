// Helpers for end-to-end tests: run the built zib binary headless with an event
// script in a fresh working directory (optionally with a ZIB.PRM), the script lines
// of clicks and screenshots, and the PNG screenshots read back as RGB pixels
// (support/png_pixels.h).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "support/png_pixels.h"
#include "support/test_files.h"

namespace e2e {

namespace fs = std::filesystem;

struct ZibRun {
    int status = -1;      // the exit status; 128 + signal when killed; -1 when it could not run
    std::string out;      // what it wrote on standard output
    std::string err;      // and on standard error
    fs::path workDir;     // the working directory (drive C:) it ran in
    fs::path shotsDir;    // where `shot` lines wrote their PNG files
};

struct RunOptions {
    std::string prmText;  // written as ZIB.PRM in the working directory when not empty
    // Extra environment for the run (ZIB_LPT1=..., ZIB_DRIVE_D=...).
    std::vector<std::pair<std::string, std::string>> env;
    fs::path workDir;     // a fresh directory when empty; kept as it is otherwise
    fs::path binary = ZIB_BINARY;  // the program to run (a copy elsewhere finds other program files)
    int timeoutSeconds = 120;
};

inline fs::path freshRunDirectory() { return zibtest::freshTestDirectory("zib_e2e"); }

using zibtest::readText;
using zibtest::writeText;

// Runs the built zib with `args` in `run.workDir` (drive C:), waiting at most the
// options' timeout; standard output and error are kept in `base`.
inline void runZibIn(ZibRun& run, const fs::path& base, const std::vector<std::string>& args,
                     const RunOptions& options) {
    const fs::path out = base / "stdout.txt", err = base / "stderr.txt";
    std::vector<std::string> argv{options.binary.string()};
    argv.insert(argv.end(), args.begin(), args.end());
    const pid_t child = ::fork();
    if (child < 0) return;
    if (child == 0) {
        if (::chdir(run.workDir.c_str()) != 0) ::_exit(126);
        if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr)) ::_exit(126);
        // A run sees only the drives and ports it is given.
        for (char c = 'A'; c <= 'Z'; ++c) ::unsetenv((std::string("ZIB_DRIVE_") + c).c_str());
        for (const char* v : {"ZIB", "ZIB_LPT1", "ZIB_LPT2", "ZIB_LPT3", "ZIB_COM1", "ZIB_COM2"}) ::unsetenv(v);
        for (const auto& [name, value] : options.env) ::setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> cargs;
        for (std::string& a : argv) cargs.push_back(a.data());
        cargs.push_back(nullptr);
        ::execv(options.binary.c_str(), cargs.data());
        ::_exit(127);
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeoutSeconds);
    for (;;) {
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (done < 0) return;
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = readText(out);
    run.err = readText(err);
}

// Runs `zib --script SCRIPT --shots SHOTS` with the working directory as drive C:.
// The script and the captured output live beside the working directory, not in it.
inline ZibRun runZib(const std::string& scriptText, const RunOptions& options = {}) {
    ZibRun run;
    const fs::path base = freshRunDirectory();
    run.workDir = options.workDir.empty() ? base / "work" : options.workDir;
    run.shotsDir = base / "shots";
    fs::create_directories(run.workDir);
    fs::create_directories(run.shotsDir);
    const fs::path script = base / "script.txt";
    writeText(script, scriptText);
    if (!options.prmText.empty()) writeText(run.workDir / "ZIB.PRM", options.prmText);
    runZibIn(run, base, {"--script", script.string(), "--shots", run.shotsDir.string()}, options);
    return run;
}

// Runs zib with the given command-line arguments (no event script) in the
// options' working directory, or a fresh one.
inline ZibRun runZibCommand(const std::vector<std::string>& args, const RunOptions& options = {}) {
    ZibRun run;
    const fs::path base = freshRunDirectory();
    run.workDir = options.workDir.empty() ? base / "work" : options.workDir;
    fs::create_directories(run.workDir);
    runZibIn(run, base, args, options);
    return run;
}

using zibtest::PngImage;
using zibtest::readPng;
using zibtest::Rgb;

// A screenshot of a run, read back; a missing or broken file fails the test.
inline PngImage shot(const ZibRun& run, const std::string& name) {
    PngImage img;
    EXPECT_TRUE(readPng(run.shotsDir / name, img)) << name << ": " << run.err;
    return img;
}

// A rectangle of the screen, corners included.
struct Region {
    int x1, y1, x2, y2;
};

// Whether two screenshots of one size show the same pixels in `r`.
inline bool sameRegion(const PngImage& a, const PngImage& b, Region r) {
    if (a.width != b.width || a.height != b.height || a.width == 0) return false;
    for (int y = r.y1; y <= r.y2; ++y)
        for (int x = r.x1; x <= r.x2; ++x)
            if (!(a.at(x, y) == b.at(x, y))) return false;
    return true;
}

// Script lines of a click every reading order sees; nothing follows the release,
// so a key line after it is not held up behind a pointer line.
inline std::string click(int x, int y, const char* button = "left") {
    const std::string at = std::to_string(x) + " " + std::to_string(y) + "\n";
    return "move " + at + "press " + button + "\nmove " + at + "release " + button + "\n";
}

// On VGA (8 x 14 text cells) the menu titles, and their pull-downs, start at
// these text columns.
constexpr std::array<int, 10> MENU_COLUMN = {0, 2, 8, 15, 21, 27, 34, 45, 51, 60};
inline std::string openMenu(int k) { return click((MENU_COLUMN[static_cast<std::size_t>(k)] - 1) * 8 + 4, 7); }
inline std::string chooseItem(int menu, int item) {
    return click(MENU_COLUMN[static_cast<std::size_t>(menu)] * 8 + 4, item * 14 + 7);
}

// A shot taken once the program has finished with the lines before it: a `shot`
// line is taken by the next read of any kind, so three pointer lines to a square
// of the grid that no pull-down covers let a pending release wait or a pull-down
// being closed finish first.
inline std::string snap(const std::string& name) {
    return "move 600 400\nmove 600 400\nmove 600 400\nshot " + name + "\n";
}

}  // namespace e2e
