// Costs of exporting a full board (1,500 lines and 999 special records of every
// kind spread over the whole board, a full colour table; full_board.h): reading
// the graph file, drawing it as an SVG, and drawing it as a PNG at 8 and 20
// pixels a square.
#include <benchmark/benchmark.h>

#include "export/chart_export.h"
#include "files/graph_format.h"
#include "full_board.h"

namespace {

using namespace zib;

// The graph file of a full board.
const std::vector<std::uint8_t>& fullFile() {
    static const std::vector<std::uint8_t> bytes = writeGraphFile(zibbench::fullBoard(7));
    return bytes;
}

struct Loaded {
    Blackboard board;
    const std::vector<SymbolDesign>* designs = nullptr;
    Loaded() {
        std::string message;
        if (!loadExportGraph(fullFile(), board, message) || !builtInSymbolDesigns(designs, message))
            throw std::runtime_error(message);
    }
};

void BM_LoadForExport(benchmark::State& state) {
    for (auto _ : state) {
        Blackboard b;
        std::string message;
        benchmark::DoNotOptimize(loadExportGraph(fullFile(), b, message));
    }
}
BENCHMARK(BM_LoadForExport)->Unit(benchmark::kMicrosecond);

void BM_ExportSvg(benchmark::State& state) {
    const Loaded l;
    const ChartFrame frame = exportFrame(l.board, static_cast<int>(state.range(0)), false);
    std::size_t size = 0;
    for (auto _ : state) {
        const std::vector<std::uint8_t> svg = renderSvg(l.board, *l.designs, frame, false);
        size = svg.size();
        benchmark::DoNotOptimize(svg.data());
    }
    state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_ExportSvg)->Arg(DEFAULT_EXPORT_SCALE)->Unit(benchmark::kMillisecond);

void BM_ExportPng(benchmark::State& state) {
    const Loaded l;
    const ChartFrame frame = exportFrame(l.board, static_cast<int>(state.range(0)), false);
    std::vector<std::uint8_t> png;
    std::string error;
    for (auto _ : state) {
        if (!renderPng(l.board, *l.designs, frame, false, png, error)) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(png.data());
    }
    state.counters["pixels"] = static_cast<double>(frame.width) * frame.height;
    state.counters["bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_ExportPng)->Arg(8)->Arg(DEFAULT_EXPORT_SCALE)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
