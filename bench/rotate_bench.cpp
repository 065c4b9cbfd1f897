// Mirroring and turning a full board (1,500 lines and 999 special records of
// every kind spread over the whole board, 99 areas) on each display, and the
// erase-rectangle membership over the same board.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "full_board.h"
#include "utilities/erase_rectangle.h"
#include "utilities/rotate.h"

namespace {

using namespace zib;

ScreenLayout layoutOf(int display) {
    switch (display) {
        case 0: return computeLayout(DisplayKind::EGA, 8, 10, 640, 350, 137, false);
        case 2: return computeLayout(DisplayKind::MCGA, 8, 8, 640, 200, 240, false);
        default: return computeLayout(DisplayKind::VGA, 8, 14, 640, 480, 100, false);
    }
}

// A board full to its default capacities with a full area list; the graph spans
// as much of the board as a turn on the display can take.
Blackboard fullBoard(const ScreenLayout& l) {
    const int span = std::min(BOARD_COLS, BOARD_ROWS * l.sqH / l.sqW) - 6;
    Blackboard b;
    allocateBoard(b);
    zibbench::fillBoard(b, 17, 2, span - 4, 2, BOARD_ROWS - 8);
    zibbench::fillAreas(b);
    recomputeExtent(b, l.sqW, l.sqH);
    return b;
}

void BM_RotateFullBoard(benchmark::State& state) {
    const ScreenLayout l = layoutOf(static_cast<int>(state.range(0)));
    const Blackboard b = fullBoard(l);
    for (auto _ : state) {
        RotateOutcome o = rotateGraph(b, b.areas.areas, l);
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
    const EraseRectangle rect{zibbench::gp(100, 100, 1), zibbench::gp(299, 299, 9)};
    for (auto _ : state) {
        EraseList e = elementsToErase(b, rect, l);
        benchmark::DoNotOptimize(e.lines.data());
    }
}
BENCHMARK(BM_EraseMembershipFullBoard);

}  // namespace

BENCHMARK_MAIN();
