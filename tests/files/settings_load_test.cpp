// The settings and menu texts as start-up loads them from the data directory.
#include <gtest/gtest.h>

#include "core/settings_load.h"
#include "files/command_fixture.h"

namespace {

using namespace zib;

class StartupLoad : public zibtest::CommandFixture {
protected:
    // Writes the smallest menu file that reads completely: one title, the 99 that ends the titles,
    // then the items I0 to I89. Items fill the menus ten at a time, so item k lands in item[k / 10
    // + 1][k % 10 + 1] and I89 in item[9][10].
    void putMenuFile() {
        std::string text = "1,File\r\n99,end\r\n";
        for (int i = 0; i < 90; ++i) text += "\"I" + std::to_string(i) + "\"\r\n";
        zibtest::writeBytes(dir / "ZIB.DAT", {text.begin(), text.end()});
    }
    void putSettings(const std::string& text) { zibtest::writeBytes(dir / "ZIB.PRM", {text.begin(), text.end()}); }
};

TEST_F(StartupLoad, ReadsTheSettingsFile) {
    putMenuFile();
    putSettings("CRTTYPE=CGA\r\nPORT=LPT2\r\nVIEW PROJ 1 ROW= 150 \r\nVIEW PROJ 2 COL=3\r\nPRINTWIDTH=13\r\n");
    loadSettings(prog());
    EXPECT_EQ(prog().settings.displayType, DisplayKind::VGA);
    EXPECT_EQ(prog().settings.printerPort, "LPT2");
    EXPECT_EQ(prog().settings.printDestination, "LPT2");
    EXPECT_EQ(prog().settings.printWidth, Carriage::Wide);
    // The file counts rows and columns from 1 and the board from 0, so ROW= 150 gives 149. Column
    // 1 is absent from the text, and its default of 20 gives 19.
    EXPECT_EQ(prog().boards[0].viewTop, 149);
    EXPECT_EQ(prog().boards[0].viewLeft, 19);
    EXPECT_EQ(prog().boards[1].viewLeft, 2);
    EXPECT_EQ(prog().menus.title[1], "File");
    EXPECT_EQ(prog().menus.item[9][10], "I89");
    EXPECT_EQ(prog().settings.dataDrive, "C");
    EXPECT_TRUE(host.console.empty());
}

TEST_F(StartupLoad, WithoutASettingsFileTheDefaultsStand) {
    putMenuFile();
    loadSettings(prog());
    EXPECT_EQ(prog().settings.printerDriver, PrinterKind::NinePin);
    EXPECT_EQ(prog().settings.lines, (std::array<int, 2>{DEFAULT_LINE_LIMIT, DEFAULT_LINE_LIMIT}));
    // With no file the view stays at the board's corner; the default start of 20 is not applied.
    EXPECT_EQ(prog().boards[0].viewTop, 0);
    EXPECT_EQ(prog().boards[1].viewLeft, 0);
}

TEST_F(StartupLoad, AMissingMenuFileIsReportedOnTheConsole) {
    loadSettings(prog());
    // Stops here on an empty console, since the next line indexes its first entry.
    ASSERT_FALSE(host.console.empty());
    EXPECT_EQ(host.console[0].rfind("Error reading file ", 0), 0u);
}

}  // namespace
