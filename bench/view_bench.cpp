// Costs of drawing the view: a full redraw of a busy board (grid, 1,500 lines and
// 999 special records of every kind) on each display type, one scroll step, and
// the whole VGA screen.
#include <benchmark/benchmark.h>

#include "busy_board.h"
#include "busy_view.h"
#include "model/grid_coords.h"
#include "screen/display.h"
#include "screen/figures.h"
#include "screen/view.h"

namespace zib {

// Until the figure hooks are linked in, each marks its record with one pixel.
__attribute__((weak)) void drawGlyph(Program& p, const SpecialRecord& r, int, int) {
    const PixelPos s = pointToScreen(r.from, p.layout, viewOrigin(p));
    p.kit.putPixel(s.x, s.y, p.layout.stitchColour);
}
__attribute__((weak)) void drawFigure(Program& p, const SpecialRecord& r) { drawLoop(p, r); }
__attribute__((weak)) void drawSymbol(Program& p, const SpecialRecord& r, int, int) {
    const PixelPos s = pointToScreen(r.at(), p.layout, viewOrigin(p));
    p.kit.putPixel(s.x, s.y, p.layout.stitchColour);
}

}  // namespace zib

namespace {

// Runs a benchmark once on each display type.
void eachDisplay(benchmark::internal::Benchmark* b) {
    for (zib::DisplayKind kind :
         {zib::DisplayKind::EGA, zib::DisplayKind::VGA, zib::DisplayKind::MCGA, zib::DisplayKind::XGA})
        b->Arg(static_cast<int>(kind));
}

struct BusyBoard : zibbench::BenchProgram {
    explicit BusyBoard(zib::DisplayKind kind) : BenchProgram(kind) { zibbench::fillBusyView(*program); }
};

void BM_FullViewRedraw(benchmark::State& state) {
    BusyBoard busy(static_cast<zib::DisplayKind>(state.range(0)));
    zib::Program& p = *busy.program;
    for (auto _ : state) {
        zib::drawGrid(p);
        zib::drawBoardContents(p);
        benchmark::DoNotOptimize(p.kit.screen().pixels().data());
    }
    state.SetLabel(zib::displayName(static_cast<zib::DisplayKind>(state.range(0))));
}
BENCHMARK(BM_FullViewRedraw)->Apply(eachDisplay);

void BM_ScrollStep(benchmark::State& state) {
    BusyBoard busy(static_cast<zib::DisplayKind>(state.range(0)));
    zib::Program& p = *busy.program;
    bool right = true;
    for (auto _ : state) {
        zib::scrollView(p, 1, right ? zib::REGION_ARROW_RIGHT : zib::REGION_ARROW_LEFT);
        right = !right;
    }
    state.SetLabel(zib::displayName(static_cast<zib::DisplayKind>(state.range(0))));
}
BENCHMARK(BM_ScrollStep)->Apply(eachDisplay);

void BM_WholeVgaScreen(benchmark::State& state) {
    BusyBoard busy(zib::DisplayKind::VGA);
    zib::Program& p = *busy.program;
    for (auto _ : state) {
        zib::redrawScreen(p);
        zib::drawBoardContents(p);
        benchmark::DoNotOptimize(p.kit.screen().pixels().data());
    }
}
BENCHMARK(BM_WholeVgaScreen);

}  // namespace

BENCHMARK_MAIN();
