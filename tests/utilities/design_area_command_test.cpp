// The design-area report command: the bell on an empty board, the screen report,
// the printed report written to a disk file for the dot-matrix and laser drivers
// with the warning first, and a destination that cannot be opened.
#include <gtest/gtest.h>

#include "files/command_fixture.h"
#include "printing/page_picture_support.h"
#include "printing/printer_text.h"
#include "screen/menu_drawing.h"
#include "screen/view.h"
#include "utilities/design_area.h"
#include "utilities/design_area_commands.h"

namespace {

using namespace zib;

GridPoint pt(int col, int row) { return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), 5}; }

class DesignAreaReport : public zibtest::CommandFixture {
protected:
    // A graph 33 squares wide and 1 high, from a line that stretches the extent.
    void drawGraph() {
        appendLine(board(), LineRecord{pt(10, 40), pt(42, 40), 0});
        setGraphName(board(), "TULIP");
    }
    std::vector<std::uint8_t> fileBytes(const std::string& name) {
        const std::string s = zibtest::readText(dir / name);
        return {s.begin(), s.end()};
    }
};

TEST_F(DesignAreaReport, AnEmptyBoardOnlySoundsTheBell) {
    const auto before = pixels();
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), designAreaCommand), DialogResult::Cancelled); });
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(pixels(), before);
}

struct PrintCase {
    const char* what;
    int driver;
};
void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.what; }

class PrintedReport : public DesignAreaReport, public ::testing::WithParamInterface<PrintCase> {};

TEST_P(PrintedReport, GoesToTheDiskFileAfterTheWarning) {
    drawGraph();
    prog().settings.printerDriver = printerKindFromDriver(GetParam().driver);
    prog().settings.printDestination = "REPORT.PRN";
    host.key('y');
    dismiss();  // "Warning - printing to disk file REPORT.PRN"
    bool redraw = true;
    run([&] {
        CommandContext context(prog());
        EXPECT_EQ(designAreaCommand(context, 0), DialogResult::Done);
        redraw = context.redrawRequested;
    });
    EXPECT_FALSE(redraw);
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(fileBytes("REPORT.PRN"), printedReport("TULIP", 33, 1, printerKindFromDriver(GetParam().driver)));
    // The extent was recomputed for the report.
    EXPECT_EQ(board().extentLeft, 10);
    EXPECT_EQ(board().extentRight, 42);
}

INSTANTIATE_TEST_SUITE_P(Drivers, PrintedReport,
                         ::testing::Values(PrintCase{"9-pin", 1}, PrintCase{"LaserJet II", 3}));

TEST_F(DesignAreaReport, ADiskFileNamedPdfTakesTheReportAsAPdfPage) {
    drawGraph();
    for (const auto& [driver, kind] : {std::pair{3, PrinterKind::Laser}, std::pair{1, PrinterKind::NinePin}}) {
        prog().settings.printerDriver = printerKindFromDriver(driver);
        prog().settings.printDestination = "REPORT.PDF";
        host.key('y');
        dismiss();  // the warning
        run([&] { EXPECT_EQ(zibtest::runDirect(prog(), designAreaCommand), DialogResult::Done); });
        const PrinterSetup printer{kind, false, false};
        const PageImage expected = printedTextPage(printedReportLines("TULIP", 33, 1), printer);
        const std::vector<PageImage> rendered = printtest::renderPdf(dir / "REPORT.PDF", printerResolution(printer));
        ASSERT_EQ(rendered.size(), 1u) << driver;
        EXPECT_TRUE(printtest::samePicture(rendered[0], expected)) << driver;
        // Sixteen lines of text, the first at the top of the page.
        const int line = printerResolution(printer).y / 6;
        EXPECT_GT(printtest::inkIn(expected, 0, 0, expected.width() - 1, line - 1), 0) << driver;
        EXPECT_GT(printtest::inkIn(expected, 0, 15 * line, expected.width() - 1, 16 * line), 0) << driver;
        EXPECT_EQ(printtest::inkIn(expected, 0, 17 * line, expected.width() - 1, expected.height() - 1), 0) << driver;
    }
}

TEST_F(DesignAreaReport, PrintingToThePortGivesNoWarning) {
    drawGraph();
    // LPT1 is not mapped to anything here: the printer is not connected.
    host.key('y');
    dismiss();
    run([&] { zibtest::runDirect(prog(), designAreaCommand); });
    EXPECT_EQ(host.beeps, 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "LPT1"));
}

TEST_F(DesignAreaReport, ADestinationThatCannotBeOpenedIsReported) {
    drawGraph();
    prog().settings.printDestination = "NOWHERE\\REPORT.PRN";
    host.key('y');
    dismiss();  // the warning
    dismiss();  // "The path could not be found."
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), designAreaCommand), DialogResult::Done); });
    EXPECT_EQ(host.beeps, 2);
}

TEST_F(DesignAreaReport, TheScreenReportWaitsAndAsksForTheScreenBack) {
    drawGraph();
    host.key('n');
    host.key(gx::KEY_SPACE);
    bool redraw = false;
    run([&] {
        CommandContext context(prog());
        EXPECT_EQ(designAreaCommand(context, 0), DialogResult::Done);
        redraw = context.redrawRequested;
    });
    EXPECT_TRUE(redraw);
    EXPECT_TRUE(prog().kit.cursorVisible());
    // The report took the screen: its first row shows text in colour 7 on 0.
    int lit = 0;
    for (int x = 0; x < 23 * 8; ++x)
        for (int y = 0; y < 14; ++y) lit += at(x, y) == 7 ? 1 : 0;
    EXPECT_GT(lit, 50);
    EXPECT_EQ(at(layout().gridLeft, 300), 0);  // the grid is gone

    // Escape in the question shows nothing more than the size on the status row.
    redrawWholeScreen(prog());
    const auto redrawn = pixels();
    escape();
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), designAreaCommand), DialogResult::Cancelled); });
    EXPECT_EQ(pixels(), redrawn);
}

}  // namespace
