// A whole print job to a disk file: a chart filling the board with elements of
// every kind, printed on the laser and on the 24-pin printer at plotter
// density with a wide carriage.  Reports the time, the bytes written and the peak
// of the memory the job allocates; the peak is the same for a 40 x 40 chart and a
// 400 x 400 one, as only one band buffer exists whatever the size of the graph.
// The same jobs as page pictures: a PDF document to a disk file, and the
// preview's PNG files.  And the laser job of the full board with ten
// board-long stitches and stitch pairs added, against the same board without.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "full_board.h"
#include "platform/dos/dos.h"
#include "printing/glyphs.h"
#include "printing/page_images.h"
#include "printing/pdf_pages.h"
#include "printing/png_pages.h"
#include "printing/print_job.h"
#include "printing/printer_output.h"

// Every allocation of the program counted, to measure the job's peak.  The
// replacement new and delete keep the size in front of each block, which the
// compiler cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};
}  // namespace

void* operator new(std::size_t size) {
    void* p = std::malloc(size + 16);
    if (p == nullptr) throw std::bad_alloc();
    *static_cast<std::size_t*>(p) = size;
    const long long now = liveBytes += static_cast<long long>(size);
    long long peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
    return static_cast<char*>(p) + 16;
}
void operator delete(void* p) noexcept {
    if (p == nullptr) return;
    void* base = static_cast<char*>(p) - 16;
    liveBytes -= static_cast<long long>(*static_cast<std::size_t*>(base));
    std::free(base);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

using namespace zib;

// A chart of `size` x `size` squares full of elements of every kind (full_board.h),
// spread evenly over it, with room beyond the default capacities.
Blackboard fullChart(int size) {
    Blackboard b;
    b.lineLimit = 11900;
    b.specialLimit = 9350;
    allocateBoard(b);
    setGraphName(b, "FULL");
    zibbench::fillBoard(b, 7, 3, size - 8, 3, size - 8, 11000 * size / 400 + 100, 9000 * size / 400 + 50);
    // Corners, so the chart covers the whole size.
    const int last = size - 1;
    appendLine(b, LineRecord{zibbench::gp(0, 0, 5), zibbench::gp(last, last, 5), 0});
    recomputeExtent(b, 18, 18);
    return b;
}

GlyphFile glyphFile(bool laser) {
    GlyphFile f;
    f.load(std::filesystem::path(ZIB_RUNTIME_DIR) / (laser ? LASER_GLYPH_FILE : DOT_GLYPH_FILE),
           laser ? LASER_GLYPH_FILE_BYTES : DOT_GLYPH_FILE_BYTES);
    return f;
}

void printJob(benchmark::State& state, const PrinterSetup& setup) {
    const int size = static_cast<int>(state.range(0));
    const Blackboard board = fullChart(size);
    const bool laser = setup.kind == PrinterKind::Laser;
    const GlyphFile glyphs = glyphFile(laser);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zib_print_bench";
    std::filesystem::create_directories(dir);
    dos::Dos dosLayer({{'C', dir}}, 'C');
    std::uint64_t bytes = 0;
    long long peak = 0;
    for (auto _ : state) {
        const long long before = liveBytes.load();
        peakBytes = before;
        std::unique_ptr<dos::OutputChannel> channel;
        dosLayer.openPrinter("CHART.PRN", channel);
        NeverStop never;
        JobResult result;
        if (laser) {
            LaserEncoder e(*channel);
            result = runPrintJob(board, setup, 4, {}, glyphs, e, never);
            bytes = e.bytesWritten();
        } else {
            DotMatrixEncoder e(*channel);
            result = runPrintJob(board, setup, 4, {}, glyphs, e, never);
            bytes = e.bytesWritten();
        }
        channel->close();
        peak = peakBytes.load() - before;
        if (result.end != JobEnd::Completed) state.SkipWithError("the job did not complete");
    }
    state.counters["bytes_written"] = static_cast<double>(bytes);
    state.counters["peak_job_memory"] = static_cast<double>(peak);
    state.counters["lines"] = board.lineCount();
    state.counters["specials"] = board.specialCount();
    std::filesystem::remove_all(dir);
}

// The job's pages as a PDF written to a disk file, or as PNG files.  The peak
// counts the program's own allocations (one band and one page picture); cairo
// and libpng allocate with malloc, which is not counted.
void pictureJob(benchmark::State& state, const PrinterSetup& setup, bool pdf) {
    const int size = static_cast<int>(state.range(0));
    const Blackboard board = fullChart(size);
    const GlyphFile glyphs = glyphFile(setup.kind == PrinterKind::Laser);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zib_picture_bench";
    std::filesystem::create_directories(dir);
    dos::Dos dosLayer({{'C', dir}}, 'C');
    std::uint64_t bytes = 0;
    long long peak = 0;
    int pages = 0;
    for (auto _ : state) {
        const long long before = liveBytes.load();
        peakBytes = before;
        JobResult result;
        NeverStop never;
        if (pdf) {
            std::unique_ptr<dos::OutputChannel> channel;
            dosLayer.openPrinter("CHART.PDF", channel);
            bytes = 0;
            PdfPages out([&](const std::uint8_t* data, std::size_t n) {
                bytes += n;
                return channel->write(data, n);
            });
            PageImageConsumer consumer(out);
            result = runPrintJob(board, setup, 4, {}, glyphs, consumer, never);
            pages = consumer.pagesMade();
            channel->close();
        } else {
            PngPageFiles out(dir);
            PageImageConsumer consumer(out);
            result = runPrintJob(board, setup, 4, {}, glyphs, consumer, never);
            pages = consumer.pagesMade();
            bytes = 0;
            for (const auto& f : out.written()) bytes += std::filesystem::file_size(f);
        }
        peak = peakBytes.load() - before;
        if (result.end != JobEnd::Completed) state.SkipWithError("the job did not complete");
    }
    state.counters["bytes_written"] = static_cast<double>(bytes);
    state.counters["pages"] = pages;
    state.counters["peak_job_memory"] = static_cast<double>(peak);
    std::filesystem::remove_all(dir);
}

// The full 400 x 400 chart, and the same with ten stitches and stitch pairs that
// cross the whole board (along a row, down a column, corner to corner): the
// ovals cost only the dots that fall in each band, so the long figures must not
// double the job.
void BM_PrintLaserBoardLongStitches(benchmark::State& state) {
    const Blackboard plain = fullChart(400);
    Blackboard crossed = plain;
    const auto stitch = [&](int kind, int pair, int c1, int r1, int c2, int r2) {
        appendSpecial(crossed, makeStitchRecord(kind, pair, zibbench::gp(c1, r1, 5), zibbench::gp(c2, r2, 5), 0));
    };
    stitch(KIND_STITCH, 1, 0, 0, 399, 399);
    stitch(KIND_STITCH, 1, 399, 0, 0, 399);
    stitch(KIND_STITCH, 1, 0, 200, 399, 200);
    stitch(KIND_STITCH, 1, 200, 0, 200, 399);
    stitch(KIND_STITCH, 1, 0, 0, 399, 150);
    stitch(KIND_STITCH_PAIR, 1, 0, 100, 399, 100);
    stitch(KIND_STITCH_PAIR, 3, 0, 300, 399, 300);
    stitch(KIND_STITCH_PAIR, 2, 100, 0, 100, 399);
    stitch(KIND_STITCH_PAIR, 3, 300, 0, 300, 399);
    stitch(KIND_STITCH_PAIR, 1, 0, 399, 399, 0);
    recomputeExtent(crossed, 18, 18);
    const PrinterSetup setup{PrinterKind::Laser, false, false};
    const GlyphFile glyphs = glyphFile(true);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zib_print_bench_long";
    std::filesystem::create_directories(dir);
    dos::Dos dosLayer({{'C', dir}}, 'C');
    const auto seconds = [&](const Blackboard& board) {
        std::unique_ptr<dos::OutputChannel> channel;
        dosLayer.openPrinter("CHART.PRN", channel);
        NeverStop never;
        LaserEncoder e(*channel);
        const auto start = std::chrono::steady_clock::now();
        const JobResult result = runPrintJob(board, setup, 4, {}, glyphs, e, never);
        channel->close();
        if (result.end != JobEnd::Completed) state.SkipWithError("the job did not complete");
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double without = 0, with = 0;
    for (auto _ : state) {
        without = seconds(plain);
        with = seconds(crossed);
    }
    state.counters["without_s"] = without;
    state.counters["with_s"] = with;
    state.counters["ratio"] = with / without;
    if (with > 2 * without) state.SkipWithError("the board-long figures more than double the job");
    std::filesystem::remove_all(dir);
}

void BM_PrintLaser(benchmark::State& state) { printJob(state, {PrinterKind::Laser, false, false}); }
void BM_Print24PinPlotterWide(benchmark::State& state) {
    printJob(state, {PrinterKind::TwentyFourPin, true, true});
}

void BM_PdfLaser(benchmark::State& state) { pictureJob(state, {PrinterKind::Laser, false, false}, true); }
void BM_Pdf24PinPlotterWide(benchmark::State& state) {
    pictureJob(state, {PrinterKind::TwentyFourPin, true, true}, true);
}
void BM_PngLaser(benchmark::State& state) { pictureJob(state, {PrinterKind::Laser, false, false}, false); }

BENCHMARK(BM_PrintLaser)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PrintLaserBoardLongStitches)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PdfLaser)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Pdf24PinPlotterWide)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PngLaser)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Print24PinPlotterWide)->Arg(40)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
