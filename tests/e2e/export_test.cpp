// End-to-end: a design drawn and saved in a headless run, then exported by the
// built program from the command line as a PNG and an SVG; and the exports that
// fail, with their exit status and nothing written.
#include <string>
#include <vector>

#include "e2e/vga_chart.h"

namespace {

using namespace e2e::vga;

const std::string START = "wait 3000\n";

const e2e::Rgb STITCH{0xFF, 0xFF, 0x55};
const e2e::Rgb GRID{0xAA, 0xAA, 0xAA};
const e2e::Rgb BLACK{0, 0, 0};

TEST(E2eExport, ADesignSavedInTheProgramExportsAsPngAndSvg) {
    const e2e::ZibRun saved = e2e::runZib(START + line(2, 3, 4, 3) + line(2, 4, 2, 6) + saveAs("FLOWER"));
    ASSERT_EQ(saved.status, 0) << saved.err;
    ASSERT_TRUE(e2e::fs::exists(saved.workDir / "FLOWER.SPL"));
    e2e::RunOptions in;
    in.workDir = saved.workDir;

    const e2e::ZibRun png = e2e::runZibCommand({"--export", "FLOWER.SPL", "--to", "flower.png"}, in);
    ASSERT_EQ(png.status, 0) << png.err;
    e2e::PngImage img;
    ASSERT_TRUE(e2e::readPng(saved.workDir / "flower.png", img));
    // The design is 3 squares by 4, with a square of margin: 20 pixels a square.
    EXPECT_EQ(img.width, 5 * 20 + 1);
    EXPECT_EQ(img.height, 6 * 20 + 1);
    // The first line runs along row 0 between the centres of squares 0 and 2
    // (pixels 30 to 70 of pixel row 30), the second down column 0.
    for (int x = 30; x <= 70; ++x) EXPECT_EQ(img.at(x, 30), STITCH) << x;
    EXPECT_EQ(img.at(29, 30), BLACK);
    EXPECT_EQ(img.at(30, 60), STITCH);
    // A thin grid line, and the thick first one.
    EXPECT_EQ(img.at(40, 45), GRID);
    EXPECT_EQ(img.at(41, 45), BLACK);
    EXPECT_EQ(img.at(19, 45), GRID);
    EXPECT_EQ(img.at(21, 45), GRID);

    const e2e::ZibRun svg =
        e2e::runZibCommand({"--export", "FLOWER.SPL", "--to", "flower.svg", "--scale", "40", "--mono"}, in);
    ASSERT_EQ(svg.status, 0) << svg.err;
    const std::string text = e2e::readText(saved.workDir / "flower.svg");
    EXPECT_NE(text.find("<svg"), std::string::npos);
    EXPECT_NE(text.find("width=\"201px\""), std::string::npos);
    // Both lines, black, as vector paths from centre to centre (60.5 to 140.5, and
    // 100.5 to 180.5) on the pixels a PNG at this scale covers: two units wide, so
    // centred on whole units, with their ends half a unit further out.
    EXPECT_NE(text.find("d=\"M 60 61 L 141 61 \""), std::string::npos) << text;
    EXPECT_NE(text.find("d=\"M 61 100 L 61 181 \""), std::string::npos) << text;
    EXPECT_EQ(text.find("<image"), std::string::npos);
}

// The page objects of a PDF cairo wrote: their dictionaries are not compressed.
int pdfPageObjects(const std::string& pdf) {
    int pages = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

// The chart PDF from the Print menu's row, on A4 at the count Enter takes, and
// from the command line out of the saved graph: three pages each.  Saving gives
// the board no graph name, so the menu's file is CHART.PDF.
TEST(E2eExport, TheChartPdfComesFromTheMenuAndFromTheCommandLine) {
    const std::string fromMenu = e2e::openMenu(5) + e2e::chooseItem(5, 7) + click(19 * 8 + 4, 5 * 14 + 7) +
                                 "key Enter\nwait 10\nkey Space\nwait 10\n";
    const e2e::ZibRun made = e2e::runZib(START + line(2, 3, 4, 3) + line(2, 4, 2, 6) + saveAs("FLOWER") + fromMenu);
    ASSERT_EQ(made.status, 0) << made.err;
    ASSERT_TRUE(e2e::fs::exists(made.workDir / "CHART.PDF"));
    const std::string menuPdf = e2e::readText(made.workDir / "CHART.PDF");
    EXPECT_EQ(menuPdf.rfind("%PDF-", 0), 0u);
    EXPECT_EQ(pdfPageObjects(menuPdf), 3);
    EXPECT_NE(menuPdf.find("/MediaBox [ 0 0 595.275591 841.889764 ]"), std::string::npos);

    e2e::RunOptions in;
    in.workDir = made.workDir;
    const e2e::ZibRun exported = e2e::runZibCommand(
        {"--export", "FLOWER.SPL", "--to", "flower.pdf", "--paper", "letter", "--count", "40", "--margin", "0"}, in);
    ASSERT_EQ(exported.status, 0) << exported.err;
    const std::string cliPdf = e2e::readText(made.workDir / "flower.pdf");
    EXPECT_EQ(pdfPageObjects(cliPdf), 3);
    EXPECT_NE(cliPdf.find("/MediaBox [ 0 0 612 792 ]"), std::string::npos);

    for (const std::vector<std::string>& wrong :
         {std::vector<std::string>{"--count", "41"}, {"--margin", "51"}, {"--paper", "a3"}, {"--scale", "8"}}) {
        std::vector<std::string> args{"--export", "FLOWER.SPL", "--to", "wrong.pdf"};
        args.insert(args.end(), wrong.begin(), wrong.end());
        const e2e::ZibRun refused = e2e::runZibCommand(args, in);
        EXPECT_EQ(refused.status, 2) << wrong[0];
        EXPECT_FALSE(e2e::fs::exists(made.workDir / "wrong.pdf"));
    }
}

TEST(E2eExport, FailuresExitWithTheirStatusAndWriteNothing) {
    const e2e::ZibRun missing = e2e::runZibCommand({"--export", "NONE.SPL", "--to", "none.png"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("The graph cannot be found."), std::string::npos) << missing.err;
    EXPECT_FALSE(e2e::fs::exists(missing.workDir / "none.png"));

    e2e::RunOptions in;
    in.workDir = e2e::freshRunDirectory();
    e2e::writeText(in.workDir / "BAD.SPL", std::string("\x66\x00\x05", 3));
    const e2e::ZibRun damaged = e2e::runZibCommand({"--export", "BAD.SPL", "--to", "bad.svg"}, in);
    EXPECT_EQ(damaged.status, 1);
    EXPECT_NE(damaged.err.find("An unusual error has happened. The error code is 62"), std::string::npos)
        << damaged.err;
    EXPECT_FALSE(e2e::fs::exists(in.workDir / "bad.svg"));

    const e2e::ZibRun usage = e2e::runZibCommand({"--export", "BAD.SPL", "--to", "bad.gif"}, in);
    EXPECT_EQ(usage.status, 2);
    EXPECT_NE(usage.err.find("usage: zib --export"), std::string::npos) << usage.err;
}

}  // namespace
