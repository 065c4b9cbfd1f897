// End-to-end: settings and file commands used the way a designer uses them in
// one run, checked on the screen and in the files they leave.
#include <string>

#include "e2e/vga_chart.h"

namespace {

using namespace e2e::vga;

const std::string START = "wait 3000\n";

// A status-row cell away from its bars.
constexpr int STATUS_X = 300, STATUS_Y = 470;

// The display-mode chooser lists EGA, VGA and MCGA from text row 6, column 31.
std::string pickDisplayOnVga(int entry) { return click(31 * 8 + 4, (4 + entry) * 14 + 7); }
// On MCGA text cells are 8 x 8: the Settings title, its item 7 and the chooser's entries.
std::string settingsMenuOnMcga() { return click(59 * 8 + 4, 4); }
std::string displayModeOnMcga() { return click(60 * 8 + 4, 7 * 8 + 4); }
std::string pickDisplayOnMcga(int entry) { return click(31 * 8 + 4, (4 + entry) * 8 + 4); }

TEST(E2eMcgaColours, LeavingMcgaGivesTheBoardsBackTheirScreenColours) {
    std::string script = START + e2e::snap("before.png");
    script += e2e::openMenu(9) + e2e::chooseItem(9, 7) + pickDisplayOnVga(3);  // to MCGA
    script += displayModeOnMcga() + pickDisplayOnMcga(2);                        // back to VGA
    script += "key Escape\nwait 10\n" + e2e::snap("after.png");
    script += e2e::openMenu(1) + e2e::chooseItem(1, 9) + "key Escape\nwait 10\n";  // save the settings
    const e2e::ZibRun run = e2e::runZib(script);
    ASSERT_EQ(run.status, 0) << run.err;

    const e2e::PngImage before = e2e::shot(run, "before.png");
    const e2e::PngImage after = e2e::shot(run, "after.png");
    ASSERT_EQ(after.height, 480);
    // The prompt and status rows are drawn in the colours of the start again, not
    // in the black on dark blue that MCGA forces; the settings keep them too.
    EXPECT_TRUE(before.at(STATUS_X, STATUS_Y) == after.at(STATUS_X, STATUS_Y));
    EXPECT_TRUE(e2e::sameRegion(before, after, {0, 448, 639, 479}));
    const std::string prm = e2e::readText(run.workDir / "ZIB.PRM");
    EXPECT_NE(prm.find("COLOR PROJ 1 MENU BACK= 15 \r\n"), std::string::npos) << prm;
    EXPECT_NE(prm.find("COLOR PROJ 2 LINE     = 7 \r\n"), std::string::npos) << prm;
}

TEST(E2eMcgaColours, StartedOnMcgaTheColoursOfTheSettingsFileComeBackOnVga) {
    // A red status row on blackboard 1; MCGA shows its own colours meanwhile.
    e2e::RunOptions options;
    options.prmText = "CRTTYPE=MCGA\r\nCOLOR PROJ 1 MENU BACK= 4 \r\n";
    const std::string script = START + settingsMenuOnMcga() + displayModeOnMcga() + pickDisplayOnMcga(2) +
                               "key Escape\nwait 10\n" + e2e::snap("vga.png");
    const e2e::ZibRun run = e2e::runZib(script, options);
    ASSERT_EQ(run.status, 0) << run.err;
    const e2e::PngImage vga = e2e::shot(run, "vga.png");
    ASSERT_EQ(vga.height, 480);
    EXPECT_TRUE(vga.at(STATUS_X, STATUS_Y) == (e2e::Rgb{170, 0, 0}))
        << int(vga.at(STATUS_X, STATUS_Y).r) << "," << int(vga.at(STATUS_X, STATUS_Y).g) << ","
        << int(vga.at(STATUS_X, STATUS_Y).b);
}

TEST(E2eMcgaColours, SettingsSavedOnMcgaKeepTheBoardsOwnColours) {
    e2e::RunOptions options;
    options.prmText = "COLOR PROJ 1 MENU BACK= 4 \r\nCOLOR PROJ 2 MENU FORE= 14 \r\n";
    // To MCGA, then File, Save Settings (item 9) on the 8 x 8 cells.
    const std::string script = START + e2e::openMenu(9) + e2e::chooseItem(9, 7) + pickDisplayOnVga(3) +
                               "key Escape\nwait 10\n" + click(12, 4) + click(2 * 8 + 4, 9 * 8 + 4) +
                               "key Escape\nwait 10\n";
    const e2e::ZibRun run = e2e::runZib(script, options);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string prm = e2e::readText(run.workDir / "ZIB.PRM");
    EXPECT_NE(prm.find("CRTTYPE=MCGA\r\n"), std::string::npos) << prm;
    EXPECT_NE(prm.find("COLOR PROJ 1 MENU FORE= 0 \r\nCOLOR PROJ 1 MENU BACK= 4 \r\nCOLOR PROJ 1 LINE     = 7 \r\n"),
              std::string::npos)
        << prm;
    EXPECT_NE(prm.find("COLOR PROJ 2 MENU FORE= 14 \r\nCOLOR PROJ 2 MENU BACK= 15 \r\n"), std::string::npos) << prm;
}

}  // namespace
