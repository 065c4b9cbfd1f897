// End-to-end: settings changed with the settings commands, saved with the
// save-settings command, and read back at the next start.
#include <string>

#include "e2e/e2e_support.h"

namespace {

// A click the program sees whatever order it reads the pointer and the buttons
// in: the press has a pointer line after it.
std::string click(int x, int y) { return e2e::click(x, y) + "wait 10\n"; }

const std::string START = "wait 3000\n";
// The Settings menu (title at column 60) and its items.
std::string openSettingsMenu() { return click(476, 7); }
std::string settingsItem(int e) { return click(484, e * 14 + 7); }
std::string saveSettings() { return click(12, 7) + click(20, 133) + "key Escape\nwait 10\n"; }

std::string lineOf(const std::string& text, const std::string& key) {
    const std::size_t at = text.find(key);
    if (at == std::string::npos) return {};
    return text.substr(at, text.find("\r\n", at) - at);
}

TEST(E2eFiles, SettingsSurviveARestart) {
    // Printer type: LaserJet II (entry 3 of the list at column 10, rows 6..8);
    // view start: blackboard 1 row 150 (entry 1 of the list at column 30).
    std::string script = START + openSettingsMenu() + settingsItem(4) + click(76, 105);
    script += settingsItem(5) + click(236, 77) + "type 150\nkey Enter\nwait 10\nkey Escape\nwait 10\n";
    script += "key Escape\nwait 10\n" + saveSettings();
    const e2e::ZibRun first = e2e::runZib(script);
    ASSERT_EQ(first.status, 0) << first.err;
    const std::string prm = e2e::readText(first.workDir / "ZIB.PRM");
    EXPECT_EQ(lineOf(prm, "PRINTER DRIVER="), "PRINTER DRIVER= 3 ");
    EXPECT_EQ(lineOf(prm, "VIEW PROJ 1 ROW="), "VIEW PROJ 1 ROW= 150 ");
    EXPECT_EQ(lineOf(prm, "COLOR PROJ 2 LINE     ="), "COLOR PROJ 2 LINE     = 7 ");

    // The next start reads them: saving again at once writes the same file.
    e2e::RunOptions options;
    options.workDir = first.workDir;
    const e2e::ZibRun second = e2e::runZib(START + saveSettings(), options);
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(e2e::readText(first.workDir / "ZIB.PRM"), prm);
}

}  // namespace
