// Costs of the whole-chart overview: drawing a full board (1,500 lines, 999
// special records of every kind, 54 colours given to the styles and symbols) in
// the 320 x 200 x 256 mode and on EGA, and one move of the overview (the new
// origin and the drawing from it).
#include <benchmark/benchmark.h>

#include "busy_board.h"
#include "screen/display.h"
#include "utilities/overview_commands.h"

namespace {

// A board filled to its limits over the part of the board the overview shows
// from its first origin on EGA (106 columns by 87 rows), with a colour table of
// 54 colours assigned round the styles and symbols.
struct FullBoard : zibbench::BenchProgram {
    int cellHeight = 0;

    explicit FullBoard(zib::DisplayKind kind) : BenchProgram(kind) {
        zib::Program& p = *program;
        if (zib::usesFullColourMode(p)) zib::selectFullColourMode(p);
        zib::clipToWholeScreen(p);
        p.kit.setGraphicsClipping(true);
        p.kit.setTextClipping(true);
        cellHeight = zib::overviewCellHeight(p.kit.aspect());

        zib::replaceColours(p.board(), zibbench::fullColourTable());
        zibbench::fillBoard(p.board(), 2468, 0, 103, 0, 84);
    }
};

void BM_OverviewDraw(benchmark::State& state) {
    const auto kind = static_cast<zib::DisplayKind>(state.range(0));
    FullBoard full(kind);
    zib::Program& p = *full.program;
    for (auto _ : state) {
        zib::drawOverview(p, {}, 1, full.cellHeight);
        benchmark::DoNotOptimize(p.kit.screen().pixels().data());
    }
    state.SetLabel(kind == zib::DisplayKind::EGA ? "EGA 640x350" : "320x200x256");
}
BENCHMARK(BM_OverviewDraw)->Arg(static_cast<int>(zib::DisplayKind::VGA))->Arg(static_cast<int>(zib::DisplayKind::EGA));

// One key of the overview: the origin moves (right and back, so the board stays
// in view) and the overview is drawn from the new origin.
void BM_OverviewMove(benchmark::State& state) {
    FullBoard full(zib::DisplayKind::VGA);
    zib::Program& p = *full.program;
    zib::OverviewOrigin origin;
    bool right = true;
    for (auto _ : state) {
        origin = zib::movedOverview(origin, right ? zib::OverviewMove::Right : zib::OverviewMove::Left);
        zib::drawOverview(p, origin, 1, full.cellHeight);
        benchmark::DoNotOptimize(p.kit.screen().pixels().data());
        right = !right;
    }
    state.SetLabel("320x200x256");
}
BENCHMARK(BM_OverviewMove);

}  // namespace

BENCHMARK_MAIN();
