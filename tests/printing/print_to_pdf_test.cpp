// The print command with a disk file named NAME.PDF: the chart's pages go into
// a PDF document, the same pages a preview shows, for every printer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "files/program_files.h"
#include "files/command_fixture.h"
#include "printing/page_picture_support.h"
#include "printing/print_commands.h"
#include "printing/print_support.h"

namespace {

using namespace zib;
namespace fs = std::filesystem;

class PrintToPdf : public zibtest::CommandFixture {
protected:
    PrintToPdf() {
        for (const char* f : {LASER_GLYPH_FILE, DOT_GLYPH_FILE}) fs::copy_file(fs::path(ZIB_RUNTIME_DIR) / f, dir / f);
        ::unsetenv("ZIB");
        ::setenv("ZIB_LPT1", (dir / "LPT1.OUT").c_str(), 1);
        program->board() = printtest::testChart();
    }
    ~PrintToPdf() override { ::unsetenv("ZIB_LPT1"); }

    DialogResult print() {
        DialogResult r = DialogResult::Cancelled;
        run([&] { r = zibtest::runDirect(prog(), printChartCommand); });
        return r;
    }
};

TEST_F(PrintToPdf, ADiskFileNamedPdfTakesTheChartsPagesInsteadOfPrinterBytes) {
    struct Case {
        int driver;
        const char* plotter;  // the dot-matrix question's answer
        const char* file;
        PrinterSetup setup;
    };
    const Case cases[] = {
        {3, nullptr, "CHART.PDF", {PrinterKind::Laser, false, false}},
        {1, "n", "chart.pdf", {PrinterKind::NinePin, false, false}},
        {2, "y", "OUT.Pdf", {PrinterKind::TwentyFourPin, true, false}},
    };
    for (const Case& c : cases) {
        prog().settings.printerDriver = printerKindFromDriver(c.driver);
        prog().settings.printDestination = c.file;
        host.beeps = 0;
        dismiss();      // "Warning - printing to disk file ..."
        typeLine("2");  // the border
        if (c.plotter != nullptr) host.type(c.plotter);
        EXPECT_EQ(print(), DialogResult::Done) << c.file;
        EXPECT_EQ(host.beeps, 1) << c.file;  // the warning, nothing else
        // Each case writes a file of its own: DOS names are the same in any case.
        const fs::path file = findInDirectory(dir, c.file);
        ASSERT_FALSE(file.empty()) << c.file;
        const std::vector<std::uint8_t> bytes = zibtest::readBytes(file);
        ASSERT_GT(bytes.size(), 5u) << c.file;
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 5), "%PDF-") << c.file;
        EXPECT_FALSE(fs::exists(dir / "LPT1.OUT")) << c.file;

        const std::vector<PageImage> expected = printtest::pagePictures(prog().board(), c.setup, 4);
        const std::vector<PageImage> rendered = printtest::renderPdf(file, printerResolution(c.setup));
        ASSERT_EQ(rendered.size(), expected.size()) << c.file;
        for (std::size_t i = 0; i < rendered.size(); ++i)
            EXPECT_TRUE(printtest::samePicture(rendered[i], expected[i])) << c.file << " page " << i;
        fs::remove(file);
    }
}

TEST_F(PrintToPdf, QBeforeTheFirstPageLeavesADocumentOfOneBlankPage) {
    prog().settings.printerDriver = PrinterKind::Laser;
    prog().settings.printDestination = "STOPPED.PDF";
    dismiss();
    typeLine("0");
    host.type("q");  // read by the first stop check, before the first strip
    EXPECT_EQ(print(), DialogResult::Cancelled);
    EXPECT_EQ(printtest::pdfPageSizes(dir / "STOPPED.PDF").size(), 1u);
    const std::vector<PageImage> rendered = printtest::renderPdf(dir / "STOPPED.PDF", {72, 72});
    ASSERT_EQ(rendered.size(), 1u);
    EXPECT_EQ(rendered[0].inkCount(), 0u);
}

TEST_F(PrintToPdf, APortNamedLikeAPdfFileStillTakesPrinterBytes) {
    // Only a disk file becomes a PDF: the destination must differ from the port.
    prog().settings.printerDriver = PrinterKind::Laser;
    prog().settings.printerPort = prog().settings.printDestination = "LPT1";
    typeLine("2");
    EXPECT_EQ(print(), DialogResult::Done);
    EXPECT_EQ(zibtest::readBytes(dir / "LPT1.OUT"), printtest::printBytes(prog().board(), printtest::laserSetup(), 4));
}

}  // namespace
