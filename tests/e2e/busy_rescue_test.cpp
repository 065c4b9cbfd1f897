// The program told to end (SIGTERM) while it is busy, headless: in a laser print
// to a spooler that does not read, and in a save whose flush to the disk is slow
// (a preloaded helper delays the fsync).  Either way the drawn lines are kept at once in a
// recovery file; and Q stops a print that waits on such a spooler within a second.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "e2e/e2e_support.h"
#include "e2e/process_support.h"
#include "e2e/vga_chart.h"

namespace {

using namespace std::chrono_literals;
using namespace e2e::vga;

const std::string START = "wait 3000\n";
const char* LASER_PRM = "CRTTYPE=VGA\r\nPRINTER DRIVER= 3 \r\n";
// The line every run draws, and the graph file a save of it writes.
const std::string LINE = line(1, 10, 22, 10);
const std::vector<std::uint8_t> LINE_GRAPH = graphFile({{0, 0, 21, 0}});

// Printing menu, print the chart, a border of 2: the job starts at once.
const std::string PRINT = e2e::openMenu(5) + e2e::chooseItem(5, 1) + "type 2\nkey Enter\n";
// Lines the program takes while it runs on, far more than any job lasts.
const std::string IDLE = "wait 100000000\n";

// Waits until `path` exists; false after `limit`.
bool appears(const e2e::fs::path& path, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!e2e::fs::exists(path)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// The headless program with this script, started in a fresh directory that
// holds the laser settings; under `wrapper` (a program and its arguments, to
// which the program's own command line is added) when one is given.
e2e::Running startScript(const std::string& script, std::vector<std::pair<std::string, std::string>> env,
                         std::vector<std::string> wrapper = {}) {
    const e2e::fs::path base = zibtest::freshTestDirectory("zib_e2e_busy");
    e2e::Launch l;
    l.workDir = base / "work";
    e2e::fs::create_directories(l.workDir);
    zibtest::writeText(l.workDir / "ZIB.PRM", LASER_PRM);
    zibtest::writeText(base / "script.txt", script);
    l.env = std::move(env);
    std::string program = ZIB_BINARY;
    if (!wrapper.empty()) {
        program = wrapper.front();
        l.args.assign(wrapper.begin() + 1, wrapper.end());
        l.args.push_back(ZIB_BINARY);
    }
    l.args.insert(l.args.end(), {"--script", (base / "script.txt").string()});
    return e2e::start(program, l);
}

// The sanitizer options of the test's own run, with one more.
std::string withAsanOption(const std::string& option) {
    const char* given = std::getenv("ASAN_OPTIONS");
    return (given != nullptr && *given != '\0' ? std::string(given) + ":" : std::string()) + option;
}

void expectLineKept(const e2e::Running& run) {
    const e2e::fs::path kept = run.workDir / "RESCUE01.SPL";
    ASSERT_TRUE(e2e::fs::exists(kept)) << run.err();
    EXPECT_EQ(zibtest::readBytes(kept), LINE_GRAPH);
    EXPECT_NE(run.err().find("kept in " + kept.string()), std::string::npos) << run.err();
    EXPECT_EQ(zibtest::readText(run.workDir / ".zib-rescued"), "RESCUE01.SPL\t1\t\n");
}

TEST(BusyRescue, TerminationDuringALaserPrintToASpoolerThatDoesNotReadKeepsTheLines) {
    // The spooler says it has started and then reads nothing for five seconds:
    // the job fills the pipe and waits, or waits for the spooler to end.
    e2e::Running run = startScript(START + LINE + PRINT + IDLE, {{"ZIB_LPT1", "|touch STARTED; sleep 5; cat > OUT"}});
    ASSERT_TRUE(appears(run.workDir / "STARTED", 20s)) << run.err();
    std::this_thread::sleep_for(300ms);
    e2e::expectEndsAtOnce(run, SIGTERM);
    if (HasFatalFailure()) return;
    expectLineKept(run);
}

TEST(BusyRescue, TerminationDuringASaveWhoseFlushIsSlowKeepsTheLines) {
    // Every fsync waits five seconds before it runs (a preloaded helper); its mark
    // file shows when the save has reached the first.
    const e2e::fs::path mark = zibtest::freshTestDirectory("zib_e2e_fsync") / "FSYNC";
    e2e::Running run = startScript(START + LINE + saveAs("SLOW") + IDLE,
                                   {{"LD_PRELOAD", ZIB_SLOW_FSYNC},
                                    {"ZIB_TEST_FSYNC_MARK", mark.string()},
                                    {"ZIB_TEST_FSYNC_DELAY_MS", "5000"},
                                    // The sanitizers' run time is then not the first library.
                                    {"ASAN_OPTIONS", withAsanOption("verify_asan_link_order=0")}});
    ASSERT_TRUE(appears(mark, 20s)) << run.err();
    std::this_thread::sleep_for(300ms);
    e2e::expectEndsAtOnce(run, SIGTERM);
    if (HasFatalFailure()) return;
    expectLineKept(run);
    EXPECT_FALSE(e2e::fs::exists(run.workDir / "SLOW.SPL"));  // the save never finished
}

TEST(BusyRescue, QStopsAPrintWaitingOnASpoolerThatDoesNotReadWithinASecond) {
    // The spooler reads nothing for ten seconds.  Q is typed while the output
    // waits (the keyboard is read every 50 ms then, so the wait line lasts about
    // 250 ms); the run ends when the lines after it are taken, as soon as the
    // output is given up.  The same for the chart, the colour chart and the
    // design-area report.
    const std::pair<const char*, std::string> outputs[] = {
        {"the chart", PRINT},
        {"the colour chart", e2e::openMenu(5) + e2e::chooseItem(5, 2) + "key y\n"},
        {"the design-area report", e2e::openMenu(5) + e2e::chooseItem(5, 5) + "key y\n"},
    };
    for (const auto& [what, print] : outputs) {
        SCOPED_TRACE(what);
        const std::string script = START + LINE + print + "wait 5\n" + "key Q\n" + e2e::snap("stopped.png");
        e2e::Running run = startScript(script, {{"ZIB_LPT1", "|touch STARTED; sleep 10; cat > /dev/null"}});
        ASSERT_TRUE(appears(run.workDir / "STARTED", 20s)) << run.err();
        const auto started = std::chrono::steady_clock::now();
        const std::optional<int> status = run.waitFor(9s);
        ASSERT_TRUE(status) << "the output waited for the spooler";
        EXPECT_EQ(*status, 0) << run.err();
        EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
        // Nothing kept: the run ended as a finished script ends.
        EXPECT_FALSE(e2e::fs::exists(run.workDir / "RESCUE01.SPL"));
    }
}

}  // namespace
