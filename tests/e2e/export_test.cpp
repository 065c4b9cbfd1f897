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
