// The print command's conversation: the disk-file warning, the border, the
// printer's questions, the strip and page choice, the messages for missing glyph
// files, memory and output failures, and Q to stop, on an in-memory screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "files/command_fixture.h"
#include "printing/print_commands.h"
#include "printing/print_support.h"
#include "printing/printer_decoder.h"

namespace {

using namespace zib;
namespace fs = std::filesystem;

const fs::path GOLDEN = fs::path(ZIB_FIXTURES_DIR) / "print";

class PrintCommand : public zibtest::CommandFixture {
protected:
    PrintCommand() {
        for (const char* f : {LASER_GLYPH_FILE, DOT_GLYPH_FILE}) fs::copy_file(fs::path(ZIB_RUNTIME_DIR) / f, dir / f);
        ::unsetenv("ZIB");
        ::setenv("ZIB_LPT1", (dir / "LPT1.OUT").c_str(), 1);
        ::unsetenv("ZIB_LPT2");
        program->board() = printtest::testChart();
    }
    ~PrintCommand() override { ::unsetenv("ZIB_LPT1"); }

    void useLaserToDisk(const std::string& file) {
        prog().settings.printerDriver = PrinterKind::Laser;
        prog().settings.printDestination = file;
    }
    DialogResult print() {
        DialogResult r = DialogResult::Cancelled;
        run([&] { r = zibtest::runDirect(prog(), printChartCommand); });
        return r;
    }
    std::vector<std::uint8_t> golden(const char* name) { return zibtest::readBytes(GOLDEN / name); }
};

TEST_F(PrintCommand, LaserToADiskFileWarnsFirstAndWritesThePrintersBytes) {
    useLaserToDisk("CHART.PRN");
    dismiss();         // "Warning - printing to disk file CHART.PRN"
    typeLine("2");     // the border
    EXPECT_EQ(print(), DialogResult::Done);
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(zibtest::readBytes(dir / "CHART.PRN"), golden("LASER.PRN"));
}

TEST_F(PrintCommand, DotMatrixToThePortAsksForPlotterDensity) {
    struct Case {
        int driver;
        const char* plotter;
        const char* file;
    };
    for (const Case& c : {Case{1, "n", "9PIN.PRN"}, Case{1, "y", "9PIN_P.PRN"}, Case{2, "Y", "24PIN_P.PRN"}}) {
        prog().settings.printerDriver = printerKindFromDriver(c.driver);
        typeLine("2");
        host.type(c.plotter);
        EXPECT_EQ(print(), DialogResult::Done) << c.file;
        EXPECT_EQ(host.beeps, 0) << c.file;  // printing to the port: no warning
        EXPECT_EQ(zibtest::readBytes(dir / "LPT1.OUT"), golden(c.file)) << c.file;
    }
}

TEST_F(PrintCommand, NothingToPrintOrACancelledBorderPrintsNothing) {
    useLaserToDisk("CHART.PRN");
    dismiss();
    escape();  // the border input
    EXPECT_EQ(print(), DialogResult::Cancelled);
    EXPECT_FALSE(fs::exists(dir / "CHART.PRN"));

    clearGraph(prog().board());
    EXPECT_EQ(print(), DialogResult::Cancelled);  // no question, no message
    EXPECT_EQ(host.beeps, 1);
    EXPECT_FALSE(fs::exists(dir / "CHART.PRN"));
}

TEST_F(PrintCommand, AMissingOrShortGlyphFileEndsTheCommandBeforeAnyOutput) {
    for (bool missing : {true, false}) {
        if (missing)
            fs::remove(dir / LASER_GLYPH_FILE);
        else
            zibtest::writeBytes(dir / LASER_GLYPH_FILE, std::vector<std::uint8_t>(400, 0xFF));
        prog().settings.printerDriver = PrinterKind::Laser;
        host.beeps = 0;
        typeLine("0");
        dismiss();  // "Unable to find file ZIBFONT.DAT." / "Error reading file ZIBFONT.DAT code= 62"
        EXPECT_EQ(print(), DialogResult::Cancelled);
        EXPECT_EQ(host.beeps, 1);
        EXPECT_FALSE(fs::exists(dir / "LPT1.OUT"));
    }
    EXPECT_EQ(glyphFileMissingMessage("ZIBFONT.DAT"), "Unable to find file ZIBFONT.DAT.");
    EXPECT_EQ(glyphFileErrorMessage("ZIBDFONT.DAT", dos::Error::ReadPastEnd), "Error reading file ZIBDFONT.DAT code= 62");
}

TEST_F(PrintCommand, NotEnoughMemoryForTheBandBuffer) {
    prog().settings.printerDriver = PrinterKind::Laser;
    prog().memoryPool = 78574 + 60000;  // the fixed reserve and not quite the arrays and the buffer
    typeLine("0");
    dismiss();  // "Not enough memory to print in this configuration."
    EXPECT_EQ(print(), DialogResult::Cancelled);
    EXPECT_EQ(host.beeps, 1);
    EXPECT_FALSE(fs::exists(dir / "LPT1.OUT"));
}

TEST_F(PrintCommand, ChoosingAStripAndAPage) {
    // Board width 60 with no border: two laser strips, pages of one.
    Blackboard& b = prog().board();
    appendLine(b, LineRecord{printtest::gp(100, 50, 5), printtest::gp(159, 50, 5), 0});
    prog().settings.printerDriver = PrinterKind::Laser;
    struct Case {
        std::vector<std::string> answers;  // after the border
        int beeps;
        int pages;  // -1: no output at all
    };
    const Case cases[] = {
        {{"y", "3"}, 1, -1},       // "This exceeds the number of strips in the graph"
        {{"y", "10"}, 1, -1},      // two digits are read whole
        {{"y", "0"}, 0, -1},       // strip 0 ends silently
        {{"y", "2", "2"}, 1, -1},  // "This exceeds the number of pages long in the graph"
        {{"y", "2", "10"}, 1, -1},
        {{"y", "2", "0"}, 0, 1},   // page 0: every page of strip 2
        {{"y", "1", "1"}, 0, 1},
        {{"n"}, 0, 2},             // any answer but Y prints everything
    };
    for (const Case& c : cases) {
        fs::remove(dir / "LPT1.OUT");
        host.beeps = 0;
        typeLine("0");
        for (const std::string& a : c.answers) {
            if (a == "y" || a == "n")
                host.type(a);
            else
                typeLine(a);
        }
        if (c.beeps > 0) dismiss();
        print();
        EXPECT_EQ(host.beeps, c.beeps) << c.answers.size();
        if (c.pages < 0) {
            EXPECT_FALSE(fs::exists(dir / "LPT1.OUT"));
            continue;
        }
        const auto doc = printtest::decodePcl(zibtest::readBytes(dir / "LPT1.OUT"));
        EXPECT_EQ(doc.error, "");
        EXPECT_EQ(static_cast<int>(doc.pages.size()), c.pages);
    }
}

TEST_F(PrintCommand, TheStripNumberTakesTwoDigitsAndTheBorderAHalfSquare) {
    // A chart as wide as the board: ten strips on a nine-pin printer with the
    // normal carriage.
    Blackboard wide = printtest::emptyBoard();
    appendLine(wide, LineRecord{printtest::gp(0, 50, 5), printtest::gp(BOARD_COLS - 1, 50, 5), 0});
    recomputeExtent(wide, prog().layout.sqW, prog().layout.sqH);
    const PrinterSetup nine = printtest::dotSetup(PrinterKind::NinePin, false);
    struct Case {
        const char* what;
        int driver;
        Blackboard board;
        std::vector<std::string> answers;  // border, then the printer's questions
        PrinterSetup setup;
        int doubledBorder;
        PrintSelection selection;
    };
    const Case cases[] = {
        {"strip 10", 1, wide, {"0", "n", "y", "10"}, nine, 0, {10, 0}},
        {"border 2.5", 3, printtest::testChart(), {"2.5"}, printtest::laserSetup(), 5, {}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.doubledBorder > 0 || jobGeometry(c.board, c.setup, 0).stripCount() == 10) << c.what;
        fs::remove(dir / "LPT1.OUT");
        prog().board() = c.board;
        prog().settings.printerDriver = printerKindFromDriver(c.driver);
        for (const std::string& a : c.answers) {
            if (a == "y" || a == "n")
                host.type(a);
            else
                typeLine(a);
        }
        EXPECT_EQ(print(), DialogResult::Done) << c.what;
        EXPECT_EQ(zibtest::readBytes(dir / "LPT1.OUT"),
                  printtest::printBytes(c.board, c.setup, c.doubledBorder, c.selection))
            << c.what;
    }
}

TEST_F(PrintCommand, AnUnconnectedPortGivesThePrinterMessage) {
    prog().settings.printerDriver = PrinterKind::Laser;
    prog().settings.printerPort = prog().settings.printDestination = "LPT2";
    typeLine("0");
    dismiss();  // "Printer not connected properly to the computer."
    EXPECT_EQ(print(), DialogResult::Cancelled);
    EXPECT_EQ(host.beeps, 1);
}

TEST_F(PrintCommand, QStopsTheJobAndTheResetIsStillSent) {
    prog().settings.printerDriver = PrinterKind::Laser;
    typeLine("0");
    host.type("q");  // read by the first stop check, before the first strip
    EXPECT_EQ(print(), DialogResult::Cancelled);
    EXPECT_EQ(zibtest::readBytes(dir / "LPT1.OUT"), (std::vector<std::uint8_t>{27, 'E'}));
}

}  // namespace
