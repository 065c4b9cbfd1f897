// Cost of exclusive-or drawing 1,500 patterned lines of mixed styles and
// thicknesses into the 640x480 frame buffer, as a full board of stitches needs.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "idle_host.h"
#include "platform/gx/kit.h"

namespace {

using zibbench::IdleHost;

struct BenchLine {
    int x1, y1, x2, y2;
    std::uint16_t pattern;
    int thickness;
};

std::vector<BenchLine> makeLines(int count) {
    const std::uint16_t patterns[] = {0xFFFF, 0xF0F0, 0xAAAA, 0xFF00, 0xE4E4, 0xCCCC};
    const int thicknesses[] = {1, 2, 4};
    std::vector<BenchLine> out;
    std::uint32_t v = 2024;
    auto next = [&v](int range) {
        v = v * 1664525U + 1013904223U;
        return static_cast<int>((v >> 8) % static_cast<std::uint32_t>(range));
    };
    for (int i = 0; i < count; ++i) {
        // Mostly stitch-sized lines between grid points, some long ones across the board.
        const int x1 = next(640), y1 = next(480);
        const int len = i % 10 == 0 ? 400 : 40;
        out.push_back({x1, y1, x1 + next(2 * len) - len, y1 + next(2 * len) - len,
                       patterns[static_cast<std::size_t>(i) % 6], thicknesses[static_cast<std::size_t>(i) % 3]});
    }
    return out;
}

// XORs the lines into a VGA frame, clipped to the grid area when asked.
void xorPatternedLines(benchmark::State& state, bool clipped) {
    IdleHost host;
    gx::Kit kit(host);
    kit.selectDisplay(gx::DisplayType::Vga640x480x16);
    kit.setMode(true);
    kit.setWriteOp(gx::WRITE_XOR);
    kit.setColour(14);
    if (clipped) {
        kit.setClipRegion(68, 15, 625, 446);
        kit.setGraphicsClipping(true);
    }
    const std::vector<BenchLine> lines = makeLines(1500);
    for (auto _ : state) {
        for (const BenchLine& l : lines) {
            kit.setLineStyle(l.pattern, l.thickness);
            kit.line(l.x1, l.y1, l.x2, l.y2);
        }
        benchmark::DoNotOptimize(kit.screen().pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(lines.size()));
}

void BM_XorPatternedLines(benchmark::State& state) { xorPatternedLines(state, false); }
BENCHMARK(BM_XorPatternedLines)->Unit(benchmark::kMicrosecond);

void BM_XorPatternedLinesClipped(benchmark::State& state) { xorPatternedLines(state, true); }
BENCHMARK(BM_XorPatternedLinesClipped)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
