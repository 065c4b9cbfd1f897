// End-to-end: the program run by a shell under a file-size limit (`ulimit -f`).
// A laser print to a disk file that grows past the limit fails with the disk-full
// message of the printer table and leaves no file behind; the program goes on,
// and a save that fits under the limit still works.
#include <string>

#include "e2e/screen_text.h"
#include "e2e/vga_chart.h"

namespace {

using namespace e2e::vga;

const std::string START = "wait 3000\n";
std::string settingsItem(int e) { return click(484, e * 14 + 7); }

TEST(E2eFileSizeLimit, APrintPastTheLimitFailsWithAMessageAndTheProgramGoesOn) {
    const e2e::fs::path golden = e2e::fs::path(ZIB_FIXTURES_DIR) / "print";
    e2e::ZibRun run;
    const e2e::fs::path base = e2e::freshRunDirectory();
    run.workDir = base / "work";
    run.shotsDir = base / "shots";
    e2e::fs::create_directories(run.workDir);
    e2e::fs::create_directories(run.shotsDir);
    e2e::fs::copy_file(golden / "PRINTME.SPL", run.workDir / "PRINTME.SPL");

    std::string script = START;
    // Settings: the laser printer, printing to the disk file CHART.PRN.
    script += click(476, 7) + settingsItem(4) + click(76, 105);
    script += settingsItem(6) + "key Y\nwait 10\n";
    for (int i = 0; i < 4; ++i) script += "key Delete\n";
    script += "type CHART.PRN\nkey Enter\nwait 10\nkey Escape\nwait 10\n";
    script += click(12, 7) + click(20, 2 * 14 + 7) + "type PRINTME\nkey Enter\nwait 10\n" + clickSquare(3, 2);
    script += "key Escape\nwait 10\n";
    // The print (173,536 bytes when whole) runs into the limit of 40 blocks.
    script += e2e::openMenu(5) + e2e::chooseItem(5, 1) + "key Space\nwait 10\ntype 2\nkey Enter\n";
    script += "move 600 400\nmove 600 400\nshot failed.png\nkey Space\nwait 10\nkey Escape\nwait 10\n";
    script += saveAs("AFTER");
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
