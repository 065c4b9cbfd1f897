// End-to-end: a chart recalled through the File menu and printed through the
// Printing menu on the laser printer to a disk file chosen with the settings
// commands; the file holds exactly the printer bytes kept as the golden file.
#include <string>

#include "e2e/vga_chart.h"

namespace {

using namespace e2e::vga;

const std::string START = "wait 3000\n";
std::string settingsItem(int e) { return click(484, e * 14 + 7); }

TEST(E2ePrint, LaserChartToADiskFileThroughTheMenus) {
    const e2e::fs::path golden = e2e::fs::path(ZIB_FIXTURES_DIR) / "print";
    e2e::RunOptions options;
    options.workDir = e2e::freshRunDirectory() / "work";
    e2e::fs::create_directories(options.workDir);
    e2e::fs::copy_file(golden / "PRINTME.SPL", options.workDir / "PRINTME.SPL");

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
    script += "move 600 400\nmove 600 400\n" + e2e::snap("printed.png");

    const e2e::ZibRun run = e2e::runZib(script, options);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::uint8_t> printed = bytesOf(run.workDir / "CHART.PRN");
    const std::vector<std::uint8_t> expected = bytesOf(golden / "LASER.PRN");
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.size(), expected.size());
    EXPECT_TRUE(printed == expected);
}

}  // namespace
