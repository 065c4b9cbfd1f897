// End-to-end: a chart recalled through the File menu and printed through the
// Printing menu on the laser printer to a disk file chosen with the settings
// commands; the file holds exactly the printer bytes kept as the golden file.
// Run by a shell under a file-size limit (`ulimit -f`), the same print fails
// with the disk-full message and leaves no file, and the program goes on.
#include <string>

#include "e2e/screen_text.h"
#include "e2e/vga_chart.h"

namespace {

using namespace e2e::vga;

const std::string START = "wait 3000\n";
std::string settingsItem(int e) { return click(484, e * 14 + 7); }

// A working directory holding the test chart as PRINTME.SPL.
e2e::fs::path workWithTheTestChart() {
    const e2e::fs::path work = e2e::freshRunDirectory() / "work";
    e2e::fs::create_directories(work);
    e2e::fs::copy_file(e2e::fs::path(ZIB_FIXTURES_DIR) / "print" / "PRINTME.SPL", work / "PRINTME.SPL");
    return work;
}

// The script that prints PRINTME on the laser into CHART.PRN, up to the job's end.
std::string printTheTestChartToAFile() {
    std::string script = START;
    // Settings: printer type LaserJet II, then print to disk into CHART.PRN (the
    // name field starts with the port, LPT1, which is cleared first).
    script += click(476, 7) + settingsItem(4) + click(76, 105);
    script += settingsItem(6) + "key Y\nwait 10\n";
    for (int i = 0; i < 4; ++i) script += "key Delete\n";
    script += "type CHART.PRN\nkey Enter\nwait 10\nkey Escape\nwait 10\n";
    // File: recall PRINTME at square (3, 2).
    script += click(12, 7) + click(20, 2 * 14 + 7) + "type PRINTME\nkey Enter\nwait 10\n" + clickSquare(3, 2);
    script += "key Escape\nwait 10\n";
    // Printing: print the chart; the warning about the disk file, then a border of 2.
    script += e2e::openMenu(5) + e2e::chooseItem(5, 1) + "key Space\nwait 10\ntype 2\nkey Enter\n";
    // Pointer lines, which the job's keyboard checks do not take, keep the run
    // going until the job has ended.
    return script + "move 600 400\nmove 600 400\n";
}

TEST(E2ePrint, LaserChartToADiskFileThroughTheMenus) {
    const e2e::fs::path golden = e2e::fs::path(ZIB_FIXTURES_DIR) / "print";
    e2e::RunOptions options;
    options.workDir = workWithTheTestChart();
    const std::string script = printTheTestChartToAFile() + e2e::snap("printed.png");

    const e2e::ZibRun run = e2e::runZib(script, options);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::uint8_t> printed = bytesOf(run.workDir / "CHART.PRN");
    const std::vector<std::uint8_t> expected = bytesOf(golden / "LASER.PRN");
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.size(), expected.size());
    EXPECT_TRUE(printed == expected);
}

// The print (173,536 bytes when whole) runs into the limit of 40 blocks; the save
// that follows fits under it.
TEST(E2ePrint, APrintPastTheFileSizeLimitFailsWithAMessageAndTheProgramGoesOn) {
    e2e::ZibRun run;
    const e2e::fs::path base = e2e::freshRunDirectory();
    run.workDir = workWithTheTestChart();
    run.shotsDir = base / "shots";
    e2e::fs::create_directories(run.shotsDir);
    const std::string script = printTheTestChartToAFile() + "shot failed.png\nkey Space\nwait 10\nkey Escape\nwait 10\n" +
                               saveAs("AFTER");
    e2e::writeText(base / "script.txt", script);
    e2e::RunOptions options;
    options.binary = "/bin/sh";
    e2e::runZibIn(run, base,
                  {"-c", "ulimit -f 40 && exec \"$0\" \"$@\"", ZIB_BINARY, "--script", (base / "script.txt").string(),
                   "--shots", run.shotsDir.string()},
                  options);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string row = e2e::screenText(e2e::shot(run, "failed.png"), 20, 1, 80);
    EXPECT_NE(row.find("The disk is full. Changge disks and try again."), std::string::npos) << row;
    EXPECT_FALSE(e2e::fs::exists(run.workDir / "CHART.PRN"));
    EXPECT_EQ(bytesOf(run.workDir / "AFTER.SPL"), bytesOf(run.workDir / "PRINTME.SPL"));
}

}  // namespace
