// The chart PDF menu command: the bell on an empty board, the paper and the
// count asked with the program's dialogs, the file it writes in the data
// directory, a count outside its range asked again, a cancel, and a file that
// cannot be written.
#include <gtest/gtest.h>

#include "export/chart_pdf_commands.h"
#include "export/chart_pdf_support.h"
#include "files/command_fixture.h"
#include "menus/dispatch.h"

namespace {

using namespace zib;

GridPoint square(int col, int row) { return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), 5}; }

class ChartPdfCommand : public zibtest::CommandFixture {
protected:
    // A graph 33 squares wide and 12 high, away from the board's corner.
    void drawGraph() {
        appendLine(board(), LineRecord{square(10, 40), square(42, 40), 0});
        appendLine(board(), LineRecord{square(10, 51), square(12, 51), 4});
        setGraphName(board(), "TULIP");
    }
    // Item `item` of the paper chooser.
    zibtest::TestHost& pickPaper(int item) { return clickAt(19 * 8 + 4, (5 + item - 1) * 14 + 7); }
};

TEST_F(ChartPdfCommand, IsTheRowBesideTheDesignSizeReport) {
    const MenuEntry* e = findMenuEntry(5, 7);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->command, chartPdfCommand);
}

TEST_F(ChartPdfCommand, AnEmptyBoardOnlySoundsTheBell) {
    const auto before = pixels();
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), chartPdfCommand), DialogResult::Cancelled); });
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(pixels(), before);
}

// The chart is the one `zib --export` makes of the saved graph: its rows and
// columns counted from the design's first square.
TEST_F(ChartPdfCommand, WritesTheChartOnThePaperAndAtTheCountChosen) {
    drawGraph();
    pickPaper(2);
    typeLine("8");
    dismiss();  // "Chart written to disk file TULIP.PDF"
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), chartPdfCommand), DialogResult::Done); });
    const std::filesystem::path pdf = dir / "TULIP.PDF";
    ASSERT_TRUE(std::filesystem::exists(pdf));
    const auto sizes = printtest::pdfPageSizes(pdf);
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_DOUBLE_EQ(sizes[0].first, 612);
    EXPECT_DOUBLE_EQ(sizes[0].second, 792);
    EXPECT_NE(exporttest::pdfLayoutText(pdf, 2).find("Design size at count 8: 33 x 12 squares"), std::string::npos);
    const std::string page = exporttest::pdfLayoutText(pdf, 3);
    EXPECT_NE(page.find("TULIP"), std::string::npos);
    EXPECT_NE(page.find("page 3 of 3, rows 1\u201312, columns 1\u201333"), std::string::npos) << page;
    // The board's extent was recomputed, and the board itself is unchanged.
    EXPECT_EQ(board().extentLeft, 10);
    EXPECT_EQ(board().lastLine, 1);
    EXPECT_EQ(board().lines[0].from.col, 10);
}

TEST_F(ChartPdfCommand, ACountOutsideItsRangeIsAskedAgainAndEnterTakesFourteen) {
    drawGraph();
    pickPaper(1);
    typeLine("5");
    typeLine("41");
    typeLine("40");
    dismiss();
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), chartPdfCommand), DialogResult::Done); });
    EXPECT_EQ(host.beeps, 3);  // two refused counts and the message
    const std::filesystem::path pdf = dir / "TULIP.PDF";
    EXPECT_NEAR(printtest::pdfPageSizes(pdf).at(0).first, 595.28, 0.01);
    EXPECT_NE(exporttest::pdfLayoutText(pdf, 2).find("at count 40:"), std::string::npos);

    pickPaper(1);
    enter();
    dismiss();
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), chartPdfCommand), DialogResult::Done); });
    EXPECT_NE(exporttest::pdfLayoutText(pdf, 2).find("at count 14:"), std::string::npos);
}

TEST_F(ChartPdfCommand, ACancelWritesNothing) {
    drawGraph();
    escape();  // the paper chooser
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), chartPdfCommand), DialogResult::Cancelled); });
    pickPaper(1);
    escape();  // the count
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), chartPdfCommand), DialogResult::Cancelled); });
    EXPECT_FALSE(std::filesystem::exists(dir / "TULIP.PDF"));
}

// A directory in the file's place: the disk message, and nothing else written.
TEST_F(ChartPdfCommand, AFileThatCannotBeWrittenShowsTheDiskMessage) {
    drawGraph();
    std::filesystem::create_directory(dir / "TULIP.PDF");
    pickPaper(1);
    enter();
    dismiss();  // the disk message
    run([&] { EXPECT_EQ(zibtest::runDirect(prog(), chartPdfCommand), DialogResult::Cancelled); });
    EXPECT_TRUE(std::filesystem::is_directory(dir / "TULIP.PDF"));
    EXPECT_EQ(host.beeps, 1);
}

TEST(ChartPdfFileName, IsTheGraphsNameOrChart) {
    EXPECT_EQ(chartPdfFileName("TULIP"), "TULIP.PDF");
    EXPECT_EQ(chartPdfFileName(""), "CHART.PDF");
}

}  // namespace
