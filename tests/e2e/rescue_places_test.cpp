// Where the unsaved work goes when drive C: cannot take it: with a read-only or
// a full drive C: the program, told to end, keeps the drawn lines in the user's
// data directory, and the next start says in the window where they are.  The
// drive is made read-only or full in a private mount namespace (unshare); where
// the machine allows neither, the tests say so and are skipped.
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/process_support.h"
#include "e2e/screen_text.h"
#include "e2e/vga_chart.h"

namespace {

using namespace std::chrono_literals;
using namespace e2e::vga;

const std::string START = "wait 3000\n";
const std::string LINE = line(1, 10, 22, 10);
const std::vector<std::uint8_t> LINE_GRAPH = graphFile({{0, 0, 21, 0}});
// Some seconds of waiting: the program's clock moves 1 ms a read.
std::string idle() {
    std::string lines;
    for (int i = 0; i < 15; ++i) lines += "wait 100000000\n";
    return lines;
}
const std::string IDLE = idle();

// How drive C: is spoiled before the program starts, as a shell command on "$0".
struct Spoiler {
    const char* what;
    const char* command;
};
const Spoiler READ_ONLY{"read-only", "mount --bind -o ro \"$0\" \"$0\""};
const Spoiler FULL{"full", "mount -t tmpfs -o size=64k tmpfs \"$0\" && { head -c 1000000 /dev/zero > \"$0/FILL\" 2>/dev/null; true; }"};

// The unshare options under which the spoiler works here, in a private mount
// namespace (as root, or as a user in a user namespace), or empty.
std::optional<std::vector<std::string>> namespaceOptions(const Spoiler& spoiler) {
    if (!e2e::onPath("unshare")) return std::nullopt;
    const e2e::fs::path probeDir = zibtest::freshTestDirectory("zib_e2e_spoil_probe");
    std::optional<std::vector<std::string>> found;
    for (std::vector<std::string> options : {std::vector<std::string>{"-m"}, std::vector<std::string>{"-r", "-m"}}) {
        std::vector<std::string> probe{"unshare"};
        probe.insert(probe.end(), options.begin(), options.end());
        probe.insert(probe.end(), {"--propagation", "private", "sh", "-c", spoiler.command, probeDir.string()});
        int status = 0;
        e2e::capture(probe, {}, status);
        if (status == 0) {
            found = options;
            break;
        }
    }
    zibtest::removeTestDirectory(probeDir);
    return found;
}

// The program run headless with `script` in `work` (drive C:), spoiled first;
// the process is the program itself (unshare and the shell exec it).
e2e::Running startSpoiled(const Spoiler& spoiler, const std::vector<std::string>& options, const e2e::fs::path& work,
                          const std::string& script, std::vector<std::pair<std::string, std::string>> env,
                          std::vector<std::string> unset) {
    const e2e::fs::path scriptFile = work.parent_path() / "script.txt";
    zibtest::writeText(scriptFile, script);
    e2e::Launch l;
    l.workDir = work;
    l.args = options;
    l.args.insert(l.args.end(), {"--propagation", "private", "sh", "-c",
                                 std::string(spoiler.command) + " && cd \"$0\" && exec \"$@\"", work.string(),
                                 ZIB_BINARY, "--script", scriptFile.string()});
    l.env = std::move(env);
    l.unset = std::move(unset);
    return e2e::start("unshare", l);
}

// Draws the line, is told to end, and must have kept the line in `kept`.
void expectKeptElsewhere(const Spoiler& spoiler, const e2e::fs::path& work, const e2e::fs::path& kept,
                         const std::vector<std::pair<std::string, std::string>>& env,
                         const std::vector<std::string>& unset) {
    const std::optional<std::vector<std::string>> options = namespaceOptions(spoiler);
    if (!options) GTEST_SKIP() << "no private mount namespace here: drive C: cannot be made " << spoiler.what;
    e2e::Running run = startSpoiled(spoiler, *options, work, START + LINE + IDLE, env, unset);
    std::this_thread::sleep_for(2s);  // the start and the line take a few milliseconds
    ASSERT_TRUE(run.running()) << run.err();
    run.signal(SIGTERM);
    ASSERT_EQ(run.waitFor(5s), 128 + SIGTERM) << run.err();
    ASSERT_TRUE(e2e::fs::exists(kept / "RESCUE01.SPL")) << run.err();
    EXPECT_EQ(zibtest::readBytes(kept / "RESCUE01.SPL"), LINE_GRAPH);
    EXPECT_EQ(zibtest::readText(kept / ".zib-rescued"), "RESCUE01.SPL\t1\t\n");
    EXPECT_NE(run.err().find("kept in " + (kept / "RESCUE01.SPL").string()), std::string::npos) << run.err();
    EXPECT_FALSE(e2e::fs::exists(work / "RESCUE01.SPL"));  // the drive under the mount is untouched
}

// Whether any text row of the screenshot holds `text`.
bool onScreen(const e2e::PngImage& shot, const std::string& text) {
    for (int row = 1; row <= shot.height / 14; ++row)
        if (e2e::screenText(shot, row, 1, 80).find(text) != std::string::npos) return true;
    return false;
}

TEST(RescuePlaces, AReadOnlyDriveCKeepsTheWorkInTheDataDirectoryAndTheNextStartSaysWhere) {
    const e2e::fs::path base = zibtest::freshTestDirectory("zib_e2e_ro_c");
    const e2e::fs::path work = base / "work", home = base / "home";
    e2e::fs::create_directories(work);
    e2e::fs::create_directories(home);
    expectKeptElsewhere(READ_ONLY, work, home / ".local/share/zib/rescue", {{"HOME", home.string()}},
                        {"XDG_DATA_HOME"});
    if (HasFatalFailure() || IsSkipped()) return;

    // The next start, on a drive C: that works again, says where the work is, in
    // the window and on standard error, once.
    e2e::RunOptions again;
    again.workDir = work;
    again.env = {{"HOME", home.string()}, {"XDG_DATA_HOME", ""}};
    // The whole path is too long for the message row: the file, then its folder.
    const char* notice = "Unsaved work of blackboard 1 was kept in RESCUE01.SPL in the folder";
    const char* folder = "~/.local/share/zib/rescue";
    const e2e::ZibRun next =
        e2e::runZib(START + e2e::snap("notice.png") + "key Space\n" + e2e::snap("folder.png") + "key Space\n", again);
    EXPECT_EQ(next.status, 0) << next.err;
    EXPECT_NE(next.err.find(notice), std::string::npos) << next.err;
    EXPECT_NE(next.err.find(folder), std::string::npos) << next.err;
    EXPECT_TRUE(onScreen(e2e::shot(next, "notice.png"), notice));
    EXPECT_TRUE(onScreen(e2e::shot(next, "folder.png"), folder));
    EXPECT_FALSE(e2e::fs::exists(home / ".local/share/zib/rescue/.zib-rescued"));
    const e2e::ZibRun third = e2e::runZib(START + e2e::snap("plain.png"), again);
    EXPECT_EQ(third.err.find("Unsaved work"), std::string::npos) << third.err;
    zibtest::removeTestDirectory(base);
}

TEST(RescuePlaces, AFullDriveCKeepsTheWorkWhereXdgDataHomeSays) {
    const e2e::fs::path base = zibtest::freshTestDirectory("zib_e2e_full_c");
    const e2e::fs::path work = base / "work", data = base / "data";
    e2e::fs::create_directories(work);
    expectKeptElsewhere(FULL, work, data / "zib/rescue", {{"XDG_DATA_HOME", data.string()}}, {});
    zibtest::removeTestDirectory(base);
}

}  // namespace
