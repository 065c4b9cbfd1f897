// The print preview of a graph file: one PNG per laser page or dot-matrix strip
// and one PDF, showing the pages the print job makes of the graph; the
// failures it reports; the printer names and borders it takes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "files/error_messages.h"
#include "files/graph_format.h"
#include "printing/page_picture_support.h"
#include "export/print_preview.h"
#include "printing/print_support.h"
#include "support/file_size_limit.h"
#include "support/test_files.h"

namespace {

using namespace zib;
namespace fs = std::filesystem;
using printtest::gp;

// Runs the preview on graph files and checks both what it reports and what it leaves on disk. The
// tests take a graph from the fixtures or write one into a fresh temporary directory, fill a
// PreviewRequest and pass it to preview(). Pictures are judged by decoding the written PNG or PDF
// and comparing it with pages rendered straight from a board in memory, so reading, extent and
// naming are covered together. The failure tests compare the fields of the result, then look at
// the directory for anything changed or left behind.
class PrintPreview : public ::testing::Test {
protected:
    // Drops any ZIB variable inherited from the shell, so that the tests do not depend on the
    // caller's environment.
    PrintPreview() { ::unsetenv("ZIB"); }
    ~PrintPreview() override { zibtest::removeTestDirectory(dir); }

    // The program's own directory holds the glyph files, as the build leaves them.
    PreviewResult preview(const PreviewRequest& r, const fs::path& programDir = ZIB_RUNTIME_DIR) {
        // Drive C is the test's directory, while the program's location comes from programDir, so
        // a test can take the glyph files away without touching the graph.
        return runPrintPreview(r, dos::Dos({{'C', dir}}, 'C'),
                               ProgramLocation{(programDir / "zib").string(), programDir.string()});
    }
    // GoogleTest builds a new fixture object for each test, so no files carry over from one to the
    // next.
    fs::path dir = zibtest::freshTestDirectory("zib_preview");
};

TEST_F(PrintPreview, WritesEachPageAsAPngAndTheWholeJobAsOnePdf) {
    // The test chart saved as PRINTME.SPL prints as the chart itself: the file is
    // read in whole, named after itself and printed from its extent.
    PreviewRequest r;
    r.graph = fs::path(ZIB_FIXTURES_DIR) / "print" / "PRINTME.SPL";
    r.printer = printtest::laserSetup();
    r.border = "2";
    r.outDir = dir / "pages";
    r.pdfFile = dir / "chart.pdf";
    const PreviewResult result = preview(r);
    ASSERT_TRUE(result.ok) << result.message;
    // The order counts: pages first, then the PDF. It is an ASSERT because the lines below index
    // both entries.
    ASSERT_EQ(result.written, (std::vector<fs::path>{dir / "pages" / "strip01-page01.png", dir / "chart.pdf"}));

    // The last argument is 4 where the request's border text is "2"; the strip test, which sets no
    // border, passes 0.
    const std::vector<PageImage> expected = printtest::pagePictures(printtest::testChart(), r.printer, 4);
    ASSERT_EQ(expected.size(), 1u);
    PageImage png;
    ASSERT_TRUE(printtest::readPngPicture(zibtest::readBytes(result.written[0]), png));
    EXPECT_TRUE(printtest::samePicture(png, expected[0]));
    // The PDF is rendered at the printer's own resolution, so that its picture can be compared dot
    // for dot with the page that the PNG was checked against.
    const std::vector<PageImage> pdf = printtest::renderPdf(result.written[1], printerResolution(r.printer));
    ASSERT_EQ(pdf.size(), 1u);
    EXPECT_TRUE(printtest::samePicture(pdf[0], expected[0]));
}

TEST_F(PrintPreview, ADotMatrixPreviewWritesOneFilePerStrip) {
    Blackboard b = printtest::emptyBoard("");
    appendLine(b, LineRecord{gp(10, 10, 5), gp(99, 12, 5), 4});  // 90 squares wide
    appendSpecial(b, makeSymbol(60, 11, 3));
    // Must follow both appends, since the file is printed from its stored extent. Columns 10 to 99
    // make 90 squares, so at 60 a strip the job needs two strips; the symbol at column 60 lies
    // inside and widens nothing.
    recomputeExtent(b, 18, 18);
    zibtest::writeBytes(dir / "wide.spl", writeGraphFile(b));
    PreviewRequest r;
    r.graph = dir / "wide.spl";
    r.printer = printtest::dotSetup(PrinterKind::TwentyFourPin, false);  // 60 squares a strip
    r.outDir = dir / "out";
    const PreviewResult result = preview(r);
    ASSERT_TRUE(result.ok) << result.message;
    // With no pdfFile set only the strips are listed, and their names lack the page part that the
    // laser's have.
    EXPECT_EQ(result.written, (std::vector<fs::path>{dir / "out" / "strip01.png", dir / "out" / "strip02.png"}));
    // The graph is named after its file, in upper case, for the title.
    setGraphName(b, "WIDE");
    const std::vector<PageImage> expected = printtest::pagePictures(b, r.printer, 0);
    ASSERT_EQ(expected.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        PageImage png;
        ASSERT_TRUE(printtest::readPngPicture(zibtest::readBytes(result.written[i]), png));
        EXPECT_EQ(png.resolution(), (Resolution{120, 180}));
        EXPECT_TRUE(printtest::samePicture(png, expected[i])) << i;
    }
}

TEST_F(PrintPreview, FailuresAreReportedAndWriteNothing) {
    Blackboard empty = printtest::emptyBoard("");
    recomputeExtent(empty, 18, 18);
    zibtest::writeBytes(dir / "EMPTY.SPL", writeGraphFile(empty));
    std::vector<std::uint8_t> cut = zibtest::readBytes(fs::path(ZIB_FIXTURES_DIR) / "print" / "PRINTME.SPL");
    cut.resize(cut.size() - 3);
    zibtest::writeBytes(dir / "CUT.SPL", cut);
    std::vector<std::uint8_t> old = zibtest::readBytes(fs::path(ZIB_FIXTURES_DIR) / "print" / "PRINTME.SPL");
    // The version is stored low byte first and its high byte is already 0, so changing this one
    // byte gives 99, the number the message must quote.
    old[0] = 99;  // version 99
    zibtest::writeBytes(dir / "OLD.SPL", old);
    zibtest::writeText(dir / "NOTADIR", "a file where the pages were to go");
    const fs::path printme = fs::path(ZIB_FIXTURES_DIR) / "print" / "PRINTME.SPL";
    // An existing directory without glyph files. It is not called "out", because the loop checks
    // that "out" was never made.
    const fs::path noGlyphs = dir / "empty";
    fs::create_directories(noGlyphs);

    // pdfFile comes last and has a default, so that rows which ask for no PDF can leave it out. An
    // empty subject means that the failure names no path.
    struct Case {
        const char* what;
        fs::path graph;
        fs::path programDir;
        fs::path outDir;
        fs::path subject;
        std::string message;
        fs::path pdfFile = {};
    };
    const Case cases[] = {
        {"missing graph", dir / "NONE.SPL", ZIB_RUNTIME_DIR, dir / "out", dir / "NONE.SPL", "The graph cannot be found."},
        {"cut graph", dir / "CUT.SPL", ZIB_RUNTIME_DIR, dir / "out", dir / "CUT.SPL", diskErrorMessage(dos::Error::ReadPastEnd)},
        {"earlier release", dir / "OLD.SPL", ZIB_RUNTIME_DIR, dir / "out", dir / "OLD.SPL",
         "This file is for an earlier release= 99"},
        {"empty graph", dir / "EMPTY.SPL", ZIB_RUNTIME_DIR, dir / "out", dir / "EMPTY.SPL",
         "The graph holds nothing to print."},
        {"no glyph file", printme, noGlyphs, dir / "out", {}, "Unable to find file ZIBFONT.DAT."},
        {"file in the way", printme, ZIB_RUNTIME_DIR, dir / "NOTADIR" / "x", dir / "NOTADIR" / "x",
         diskErrorMessage(dos::errorFromErrno(ENOTDIR))},
        // A file being made cannot be missing: the failure is its directory's, and is
        // named as the export names it.
        {"pdf in a missing directory", printme, ZIB_RUNTIME_DIR, {}, dir / "nonexistent" / "x.pdf",
         diskErrorMessage(dos::Error::PathNotFound), dir / "nonexistent" / "x.pdf"},
    };
    for (const Case& c : cases) {
        PreviewRequest r;
        r.graph = c.graph;
        r.outDir = c.outDir;
        r.pdfFile = c.pdfFile;
        const PreviewResult result = preview(r, c.programDir);
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_TRUE(result.written.empty()) << c.what;
        EXPECT_EQ(result.subject, c.subject) << c.what;
        EXPECT_EQ(result.message, c.message) << c.what;
        EXPECT_NE(result.message, "") << c.what;
        // The first five rows ask for pages in "out": a graph or glyph failure must be found
        // before the output directory is made. The last two rows send their output elsewhere.
        EXPECT_FALSE(fs::exists(dir / "out")) << c.what;
    }
}

using zibtest::FileSizeLimit;

// Lists one level, subdirectories included, so a leftover temporary file shows up as an extra
// name. The names are sorted because directory_iterator promises no order.
std::vector<std::string> entriesIn(const fs::path& d) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(d)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A write that fails part-way (the 24-pin page of the test chart is about 1.5 kB as
// a PNG and 2.7 kB as a PDF) leaves the earlier files as they were and nothing new.
TEST_F(PrintPreview, AFailedWriteKeepsTheEarlierFilesAndLeavesNothingNew) {
    const fs::path pages = dir / "pages";
    const fs::path pdfFile = dir / "chart.pdf";
    struct Case {
        const char* what;
        rlim_t limit;
        fs::path subject;
    };
    // 2000 bytes lets the page through and stops the PDF; 1000 stops the page, which is written
    // first and so is the subject. In the first case the page is complete when the PDF fails, yet
    // its earlier file must survive: no file may take its final name until the whole job has been
    // written.
    const Case cases[] = {
        {"the PDF is too large", 2000, pdfFile},
        {"the page is too large", 1000, pages / "strip01.png"},
    };
    for (const Case& c : cases) {
        // Both earlier files are written again in each round, so a round does not rest on what the
        // one before it left.
        zibtest::writeText(pdfFile, "the earlier document");
        fs::create_directories(pages);
        zibtest::writeText(pages / "strip01.png", "the earlier page");
        PreviewRequest r;
        r.graph = fs::path(ZIB_FIXTURES_DIR) / "print" / "PRINTME.SPL";
        r.printer = printtest::dotSetup(PrinterKind::TwentyFourPin, false);
        r.outDir = pages;
        r.pdfFile = pdfFile;
        PreviewResult result;
        {
            // The limit holds only for this block. Outside it the test writes and reads its own
            // files, which must not be restricted; the result is declared before the block to
            // outlive it.
            FileSizeLimit limit(c.limit);
            result = preview(r);
        }
        EXPECT_FALSE(result.ok) << c.what;
        EXPECT_EQ(result.subject, c.subject) << c.what;
        // A write stopped by the size limit is reported with the same message as a full disk.
        EXPECT_EQ(result.message, diskErrorMessage(dos::Error::DiskFull)) << c.what;
        EXPECT_EQ(zibtest::readText(pdfFile), "the earlier document") << c.what;
        EXPECT_EQ(zibtest::readText(pages / "strip01.png"), "the earlier page") << c.what;
        EXPECT_EQ(entriesIn(dir), (std::vector<std::string>{"chart.pdf", "pages"})) << c.what;
        EXPECT_EQ(entriesIn(pages), (std::vector<std::string>{"strip01.png"})) << c.what;
    }
    // Without the limit both take their names.
    PreviewRequest r;
    r.graph = fs::path(ZIB_FIXTURES_DIR) / "print" / "PRINTME.SPL";
    r.printer = printtest::dotSetup(PrinterKind::TwentyFourPin, false);
    r.outDir = pages;
    r.pdfFile = pdfFile;
    const PreviewResult result = preview(r);
    ASSERT_TRUE(result.ok) << result.message;
    // The success run shows that the checks above could have failed: with the same request and no
    // limit, both earlier texts are replaced.
    EXPECT_NE(zibtest::readText(pdfFile), "the earlier document");
    EXPECT_NE(zibtest::readText(pages / "strip01.png"), "the earlier page");
    EXPECT_EQ(entriesIn(dir), (std::vector<std::string>{"chart.pdf", "pages"}));
}

TEST(PreviewOptions, PrinterNamesAndBorders) {
    EXPECT_EQ(previewPrinterKind("laser"), PrinterKind::Laser);
    EXPECT_EQ(previewPrinterKind("9pin"), PrinterKind::NinePin);
    EXPECT_EQ(previewPrinterKind("24pin"), PrinterKind::TwentyFourPin);
    // Names must match exactly, capitals included; an unknown one gives an empty result, not a
    // default printer.
    for (const char* bad : {"", "Laser", "9", "24-pin", "laserjet"}) EXPECT_FALSE(previewPrinterKind(bad)) << bad;

    struct Case {
        const char* text;
        bool valid;
    };
    // An empty text is valid, as is a number from 0 to 99 with at most one decimal point and at
    // least one digit. So ".5" passes, "." does not, and "99.5" fails by being above 99. Signs,
    // spaces and trailing letters are refused.
    for (const Case c : {Case{"", true}, Case{"0", true}, Case{"2", true}, Case{"2.5", true}, Case{"99", true},
                         Case{".5", true}, Case{"99.5", false}, Case{"100", false}, Case{"-1", false},
                         Case{"2..5", false}, Case{".", false}, Case{"2x", false}, Case{" 2", false}})
        EXPECT_EQ(validBorderText(c.text), c.valid) << "'" << c.text << "'";

    // Only the last extension of the file name counts, in capitals or not. A ".pdf" in the
    // directory part, as in ".pdf/x", does not make a PDF name.
    for (const char* good : {"pages.pdf", "CHART.PDF", "out/Pages.Pdf", "/tmp/x.pdf"}) EXPECT_TRUE(isPdfFileName(good)) << good;
    for (const char* bad : {"pages.png", "pages", "pdf", "pages.pdf.png", ".pdf/x", "out/"}) EXPECT_FALSE(isPdfFileName(bad)) << bad;
}

}  // namespace
