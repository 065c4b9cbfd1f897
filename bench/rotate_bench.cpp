// Mirroring and turning a full board (1,500 lines and 999 special records of
// every kind spread over the whole board, 99 areas) on each display, and the
// erase-rectangle membership over the same board.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "utilities/erase_rectangle.h"
#include "utilities/rotate.h"

namespace {

using namespace zib;

GridPoint pt(int col, int row, int pos) {
    return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), static_cast<std::uint8_t>(pos)};
}

ScreenLayout layoutOf(int display) {
    switch (display) {
        case 0: return computeLayout(DisplayKind::EGA, 8, 10, 640, 350, 137, false);
        case 2: return computeLayout(DisplayKind::MCGA, 8, 8, 640, 200, 240, false);
        default: return computeLayout(DisplayKind::VGA, 8, 14, 640, 480, 100, false);
    }
}

// A board full to its default capacities; the graph spans as much of the board
// as a turn on the display can take.
Blackboard fullBoard(const ScreenLayout& l) {
    std::mt19937 rng(17);
    const int span = std::min(BOARD_COLS, BOARD_ROWS * l.sqH / l.sqW) - 6;
    std::uniform_int_distribution<int> col(2, span), row(2, BOARD_ROWS - 3), pos(1, 9), step(-6, 6);
    Blackboard b;
    allocateBoard(b);
    while (b.canAddLine()) {
        const int c = col(rng), r = row(rng);
        appendLine(b, LineRecord{pt(c, r, pos(rng)), pt(c + 1 + (step(rng) & 3), r + step(rng) / 2, pos(rng)), 4});
    }
    for (int i = 0; b.canAddSpecial(); ++i) {
        const int c = col(rng), r = row(rng);
        switch (i % 6) {
            case 0: appendSpecial(b, makeStitchRecord(KIND_STITCH_PAIR, 1 + i % 3, pt(c, r, 8), pt(c, r + 1, 2), 1)); break;
            case 1: appendSpecial(b, makeStitchRecord(KIND_STITCH, 1, pt(c, r, pos(rng)), pt(c + 2, r + 1, 5), 2)); break;
            case 2: appendSpecial(b, makeStitchRecord(KIND_FRENCH_KNOT, 1, pt(c, r, 5), pt(c, r, 5), FRENCH_KNOT_GLYPH)); break;
            case 3: appendSpecial(b, makeStitchRecord(KIND_PICOT, 1, pt(c, r, 2), pt(c, r, 2), PICOT_GLYPH)); break;
            case 4: appendSpecial(b, makeSymbol(c, r, i % SYMBOL_TYPES)); break;
            default: appendSpecial(b, makeDeletedGridLine(pt(c, r, 9), pt(c, r + 3, 9))); break;
        }
    }
    recomputeExtent(b, l.sqW, l.sqH);
    return b;
}

std::vector<Area> fullAreaList() {
    std::vector<Area> areas;
    for (int i = 0; i < MAX_AREAS; ++i) areas.push_back(Area{"A" + std::to_string(i), pt(i, i, 1), pt(i + 50, i + 80, 9)});
    return areas;
}

void BM_RotateFullBoard(benchmark::State& state) {
    const ScreenLayout l = layoutOf(static_cast<int>(state.range(0)));
    const Blackboard b = fullBoard(l);
    const std::vector<Area> areas = fullAreaList();
    for (auto _ : state) {
        RotateOutcome o = rotateGraph(b, areas, l);
        benchmark::DoNotOptimize(o.moved.lines.data());
    }
}
BENCHMARK(BM_RotateFullBoard)->ArgName("display")->Arg(0)->Arg(1)->Arg(2);

void BM_MirrorFullBoard(benchmark::State& state) {
    const ScreenLayout l = layoutOf(static_cast<int>(state.range(0)));
    const Blackboard b = fullBoard(l);
    const MirrorAxis axis = state.range(1) == 0 ? MirrorAxis::LeftRight : MirrorAxis::TopBottom;
    MovedGraph m;
    for (auto _ : state) {
        mirrorGraph(b, axis, l, m);
        benchmark::DoNotOptimize(m.lines.data());
    }
}
BENCHMARK(BM_MirrorFullBoard)->ArgNames({"display", "axis"})->ArgsProduct({{0, 1, 2}, {0, 1}});

void BM_EraseMembershipFullBoard(benchmark::State& state) {
    const ScreenLayout l = layoutOf(1);
    const Blackboard b = fullBoard(l);
    const EraseRectangle rect{pt(100, 100, 1), pt(299, 299, 9)};
    for (auto _ : state) {
        EraseList e = elementsToErase(b, rect, l);
        benchmark::DoNotOptimize(e.lines.data());
    }
}
BENCHMARK(BM_EraseMembershipFullBoard);

}  // namespace

BENCHMARK_MAIN();
