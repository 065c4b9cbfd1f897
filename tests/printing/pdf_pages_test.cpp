// The PDF form of a print job: every page or strip one PDF page at true size,
// rendered back by poppler dot for dot at the printer's resolution; failed
// writes and stopped jobs.
#include <gtest/gtest.h>

#include "printing/page_picture_support.h"
#include "printing/pdf_pages.h"
#include "printing/print_support.h"
#include "support/test_files.h"

namespace {

using namespace zib;
namespace fs = std::filesystem;
using printtest::gp;

// Two laser strips of two pages; two strips on the dot-matrix printers but the
// nine-pin plotter density's wide carriage.
Blackboard twoByTwoChart() {
    Blackboard b = printtest::emptyBoard("TWOBYTWO");
    appendLine(b, LineRecord{gp(0, 0, 1), gp(60, 74, 9), 1});
    appendLine(b, LineRecord{gp(20, 71, 4), gp(55, 71, 6), 10});
    appendSpecial(b, makeSymbol(50, 70, 4));
    appendSpecial(b, makeStitchRecord(KIND_FRENCH_KNOT, 1, gp(3, 3, 5), gp(3, 3, 5), FRENCH_KNOT_GLYPH));
    recomputeExtent(b, 18, 18);
    return b;
}

// Writes a document to a file, keeping the job's pages beside it.
struct PdfJob {
    fs::path file;
    printtest::PageCollector pages;
    JobResult result;
};

void printPdf(PdfJob& job, const Blackboard& board, const PrinterSetup& setup, StopCheck& stop) {
    std::ofstream out(job.file, std::ios::binary);
    PdfPages pdf(
        [&](const std::uint8_t* data, std::size_t size) {
            out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
            return dos::Error::None;
        },
        printTitle(board.graphName));
    PageSinks sinks;
    sinks.add(job.pages);
    sinks.add(pdf);
    PageImageConsumer consumer(sinks);
    job.result = runPrintJob(board, setup, 0, {}, printtest::runtimeGlyphs(setup.kind == PrinterKind::Laser), consumer,
                             stop);
}

struct Printer {
    const char* name;
    PrinterSetup setup;
};

void PrintTo(const Printer& p, std::ostream* os) { *os << p.name; }

class PdfDocument : public ::testing::TestWithParam<Printer> {
protected:
    fs::path dir = zibtest::freshTestDirectory("zib_pdf");
    ~PdfDocument() override { zibtest::removeTestDirectory(dir); }
};

TEST_P(PdfDocument, RendersBackDotForDotAtThePrintersResolutionAndTrueSize) {
    const PrinterSetup& s = GetParam().setup;
    PdfJob job{dir / "CHART.PDF"};
    NeverStop never;
    printPdf(job, twoByTwoChart(), s, never);
    ASSERT_EQ(job.result.end, JobEnd::Completed);
    // Several pages on the laser (two strips of two) and the printers with the
    // narrower strips, so that the pages are seen to stay in their order.
    ASSERT_FALSE(job.pages.pages.empty());
    if (s.kind == PrinterKind::Laser) {
        ASSERT_EQ(job.pages.pages.size(), 4u);
    }

    const Resolution r = printerResolution(s);
    const std::vector<PageImage> rendered = printtest::renderPdf(job.file, r);
    ASSERT_EQ(rendered.size(), job.pages.pages.size()) << "pdftoppm could not render " << job.file;
    for (std::size_t i = 0; i < rendered.size(); ++i)
        EXPECT_TRUE(printtest::samePicture(rendered[i], job.pages.pages[i]))
            << "page " << i << ": " << rendered[i].width() << "x" << rendered[i].height() << " rendered, "
            << job.pages.pages[i].width() << "x" << job.pages.pages[i].height() << " printed";

    const auto sizes = printtest::pdfPageSizes(job.file);
    ASSERT_EQ(sizes.size(), job.pages.pages.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const PageImage& p = job.pages.pages[i];
        EXPECT_NEAR(sizes[i].first, p.width() * 72.0 / r.x, 0.01) << "page " << i;
        EXPECT_NEAR(sizes[i].second, p.height() * 72.0 / r.y, 0.01) << "page " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Printers, PdfDocument,
                         ::testing::Values(Printer{"Laser", {PrinterKind::Laser, false, false}},
                                           Printer{"NinePin", {PrinterKind::NinePin, false, false}},
                                           Printer{"NinePinPlotterWide", {PrinterKind::NinePin, true, true}},
                                           Printer{"TwentyFourPin", {PrinterKind::TwentyFourPin, false, false}},
                                           Printer{"TwentyFourPinPlotter", {PrinterKind::TwentyFourPin, true, false}}),
                         [](const ::testing::TestParamInfo<Printer>& info) { return std::string(info.param.name); });

TEST(PdfPagesSize, ALaserSquareIsFortyDotsAtThreeHundredDotsAnInch) {
    // 40 dots at 300 dots an inch: 9.6 points, 3.39 mm.
    EXPECT_DOUBLE_EQ(pointsFor(40, 300), 9.6);
    EXPECT_NEAR(pointsFor(40, 300) / 72 * 25.4, 3.39, 0.005);
    // A laser page of a 50-square strip: 2100 x 3000 dots, 7 by 10 inches.
    EXPECT_NEAR(pointsFor(2100, 300), 504, 1e-9);
    EXPECT_NEAR(pointsFor(LASER_PAGE_HEIGHT, 300), 720, 1e-9);
    // Nine pins across at 120 dots an inch, down at 72.
    EXPECT_DOUBLE_EQ(pointsFor(880, 120), 528);
    EXPECT_DOUBLE_EQ(pointsFor(72, 72), 72);
}

TEST(PdfPagesWrites, AFailedWriteEndsTheJobAndNothingIsWrittenAfterIt) {
    for (int failAt : {0, 1, 3}) {
        int calls = 0, callsAfterFailure = 0;
        bool failed = false;
        JobResult result;
        {
            PdfPages pdf([&](const std::uint8_t*, std::size_t) {
                if (failed) ++callsAfterFailure;
                if (calls++ >= failAt) {
                    failed = true;
                    return dos::Error::DiskFull;
                }
                return dos::Error::None;
            });
            PageImageConsumer consumer(pdf);
            NeverStop never;
            result = runPrintJob(twoByTwoChart(), printtest::laserSetup(), 0, {}, printtest::runtimeGlyphs(true),
                                 consumer, never);
        }
        EXPECT_EQ(result.end, JobEnd::Failed) << failAt;
        EXPECT_EQ(result.error, dos::Error::DiskFull) << failAt;
        EXPECT_EQ(callsAfterFailure, 0) << failAt;
    }
}

TEST(PdfPagesWrites, AStoppedJobEndsItsPageAndTheDocument) {
    struct Case {
        long stopAt;       // the question that stops the job
        std::size_t pages; // pages in the document
    };
    // The first question stops the job before its first page: the document then
    // holds one blank page.  A stop in the first page's lines still ends that page.
    for (const Case c : {Case{1, 1}, Case{40, 1}}) {
        const fs::path dir = zibtest::freshTestDirectory("zib_pdf_stop");
        PdfJob job{dir / "STOPPED.PDF"};
        printtest::StopAt stop(c.stopAt);
        printPdf(job, twoByTwoChart(), printtest::laserSetup(), stop);
        EXPECT_EQ(job.result.end, JobEnd::Stopped) << c.stopAt;
        EXPECT_EQ(job.pages.finished, 1) << c.stopAt;
        EXPECT_EQ(printtest::pdfPageSizes(job.file).size(), c.pages) << c.stopAt;
        zibtest::removeTestDirectory(dir);
    }
}

TEST(PdfPagesNames, ADestinationEndingInPdfInAnyCaseIsAPdfFile) {
    struct Case {
        const char* destination;
        bool pdf;
    };
    for (const Case c : {Case{"CHART.PDF", true}, Case{"chart.pdf", true}, Case{"C:\\OUT\\X.Pdf", true},
                         Case{"CHART.PRN", false}, Case{"LPT1", false}, Case{"PDF", false}, Case{"CHART.PDF.PRN", false}})
        EXPECT_EQ(namesPdfFile(c.destination), c.pdf) << c.destination;
}

}  // namespace
