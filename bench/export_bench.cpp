// Costs of exporting a full board (1,500 lines and 999 special records of every
// kind spread over the whole board, a full colour table): reading the graph file,
// drawing it as an SVG, and drawing it as a PNG at 8 and 20 pixels a square.
#include <benchmark/benchmark.h>

#include <random>

#include "export/chart_export.h"
#include "files/graph_format.h"

namespace {

using namespace zib;

GridPoint pt(int col, int row, int pos) {
    return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), static_cast<std::uint8_t>(pos)};
}

const std::vector<std::uint8_t>& fullFile() {
    static const std::vector<std::uint8_t> bytes = [] {
        Blackboard b;
        ColourTable colours;
        allocateBoard(b);
        std::mt19937 rng(7);
        auto r = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
        while (b.canAddLine()) {
            const int c = r(390), row = r(390);
            const bool across = r(2) == 0;
            appendLine(b, LineRecord{pt(c, row, 1 + r(9)), pt(across ? c + 1 + r(8) : c + r(3), across ? row + r(3) : row + 1 + r(8), 1 + r(9)),
                                     static_cast<std::uint8_t>(r(27))});
        }
        for (int n = 0; b.canAddSpecial(); ++n) {
            const int c = 5 + r(385), row = 5 + r(385);
            SpecialRecord s;
            switch (n % 7) {
                case 0: s = makeSymbol(c, row, r(27)); break;
                case 1: s = makeDeletedGridLine(pt(c, row, 9), pt(c, row + 1 + r(4), 9)); break;
                case 2: s = makeDeletedGridLine(pt(c, row, 9), pt(c + 1 + r(4), row, 9)); break;
                case 3: s = makeStitchRecord(KIND_FRENCH_KNOT, 1, pt(c, row, 5), pt(c, row, 5), FRENCH_KNOT_GLYPH); break;
                case 4: s = makeStitchRecord(KIND_PICOT, 1, pt(c, row, 2 * (1 + r(4))), pt(c, row, 2), PICOT_GLYPH); break;
                case 5: s = makeStitchRecord(KIND_STITCH, 1, pt(c, row, 1 + r(9)), pt(c + 1 + r(3), row + r(3), 1 + r(9)), r(27)); break;
                default: s = makeStitchRecord(KIND_STITCH_PAIR, 1 + r(3), pt(c, row, 8), pt(c, row + 1 + 2 * r(2), 2), r(27)); break;
            }
            if (s.kind == KIND_PICOT) s.to = s.from;
            appendSpecial(b, s);
        }
        colours.lastColour = 53;
        for (int i = 0; i < 54; ++i) {
            colours.colourName[static_cast<std::size_t>(i)] = "COLOUR " + std::to_string(i);
            colours.screenColour[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i * 4);
        }
        for (int i = 0; i < 27; ++i) {
            colours.styleColour[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
            colours.symbolColour[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(27 + i);
        }
        replaceColours(b, colours);
        recomputeExtent(b, 18, 18);
        return writeGraphFile(b);
    }();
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
