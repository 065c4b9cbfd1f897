// The chart PDF of a full board (1,500 lines and 999 special records of every
// kind spread over all 400 x 400 squares, a full colour table; full_board.h) at
// count 14 on A4, beside the laser printer's raster pages of the same board as
// a PDF, which is what printing it to a disk file named NAME.PDF makes.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "export/chart_export.h"
#include "export/chart_pdf.h"
#include "files/graph_format.h"
#include "full_board.h"
#include "printing/glyphs.h"
#include "printing/page_images.h"
#include "printing/pdf_pages.h"
#include "printing/print_job.h"

namespace {

using namespace zib;

// The full board as the export reads it from its graph file.
struct Loaded {
    Blackboard board;
    const std::vector<SymbolDesign>* designs = nullptr;
    Loaded() {
        std::string message;
        if (!loadExportGraph(writeGraphFile(zibbench::fullBoard(7)), board, message) ||
            !builtInSymbolDesigns(designs, message))
            throw std::runtime_error(message);
    }
};

void BM_ChartPdf(benchmark::State& state) {
    const Loaded l;
    ChartPdfOptions options;
    options.paper = Paper::A4;
    options.count = static_cast<int>(state.range(0));
    std::vector<std::uint8_t> pdf;
    std::string error;
    for (auto _ : state) {
        if (!renderChartPdf(l.board, *l.designs, "FULL", options, pdf, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(pdf.data());
    }
    std::string unused;
    state.counters["bytes"] = static_cast<double>(pdf.size());
    state.counters["pages"] = chartPdfPlan(l.board, options, unused)->layout.totalPages();
}
BENCHMARK(BM_ChartPdf)->Arg(14)->Arg(6)->Unit(benchmark::kMillisecond);

// The same board's laser pages (border 2), as PDF pages in memory.
void BM_LaserRasterPdf(benchmark::State& state) {
    Blackboard board = zibbench::fullBoard(7);
    setGraphName(board, "FULL");
    GlyphFile glyphs;
    glyphs.load(std::filesystem::path(ZIB_RUNTIME_DIR) / LASER_GLYPH_FILE, LASER_GLYPH_FILE_BYTES);
    std::size_t bytes = 0;
    int pages = 0;
    for (auto _ : state) {
        bytes = 0;
        PdfPages out([&](const std::uint8_t*, std::size_t n) {
            bytes += n;
            return dos::Error::None;
        });
        PageImageConsumer consumer(out);
        NeverStop never;
        const JobResult result = runPrintJob(board, PrinterSetup{PrinterKind::Laser, false, false}, 4, {}, glyphs,
                                             consumer, never);
        pages = consumer.pagesMade();
        if (result.end != JobEnd::Completed) state.SkipWithError("the job did not complete");
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["pages"] = pages;
}
BENCHMARK(BM_LaserRasterPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
