// Costs of drawing the view: a full redraw of a busy board (grid, 1,500 lines and
// 999 special records of every kind) on each display type, one scroll step, and
// the whole VGA screen.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "state/program.h"
#include "idle_host.h"
#include "platform/gx/font.h"
#include "screen/display.h"
#include "screen/figures.h"
#include "model/grid_coords.h"
#include "model/layout.h"
#include "screen/view.h"
#include "support/program_setup.h"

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

using zibbench::IdleHost;
using zibtest::displayMode;

// Runs a benchmark once on each display type.
void eachDisplay(benchmark::internal::Benchmark* b) {
    for (zib::DisplayKind kind : {zib::DisplayKind::EGA, zib::DisplayKind::VGA, zib::DisplayKind::MCGA})
        b->Arg(static_cast<int>(kind));
}

zib::GridPoint gp(int c, int r, int s) {
    return zib::GridPoint{static_cast<std::int16_t>(c), static_cast<std::int16_t>(r), static_cast<std::uint8_t>(s)};
}

struct BusyBoard {
    IdleHost host;
    std::unique_ptr<zib::Program> program;

    explicit BusyBoard(zib::DisplayKind kind) {
        program = std::make_unique<zib::Program>(host, dos::Dos({{'C', std::filesystem::temp_directory_path()}}, 'C'));
        zib::Program& p = *program;
        p.settings.displayType = zib::displayName(kind);
        p.fonts[zib::TEXT_FONT] = gx::builtinFont8x8();
        p.fonts[zib::SYMBOL_FONT] = gx::builtinFont8x8();
        p.kit.selectDisplay(displayMode(kind));
        p.kit.setMode(true);
        p.layout = zib::computeLayout(kind, 8, 8, p.kit.width(), p.kit.height(), p.kit.aspect(), false);
        p.kit.selectFont(&p.fonts[zib::TEXT_FONT]);
        const zib::ScreenLayout& l = p.layout;
        p.kit.setClipRegion(l.gridLeft + 1, l.gridTop + 1, l.gridRight, l.gridBottom);
        p.kit.setTextClipRegion(l.gridLeft + 1, l.gridTop + 1, l.gridRight, l.gridBottom);

        zib::Blackboard& b = p.board();
        zib::allocateBoard(b);
        b.viewTop = 10;
        b.viewLeft = 10;
        // Elements spread over a little more than the view, so most are drawn and
        // some are skipped.
        std::mt19937 rng(12345);
        auto col = [&] { return 5 + static_cast<int>(rng() % 45); };
        auto row = [&] { return 5 + static_cast<int>(rng() % 35); };
        auto pos = [&] { return 1 + static_cast<int>(rng() % 9); };
        while (b.canAddLine()) {
            const int c = col(), r = row();
            zib::appendLine(b, zib::LineRecord{gp(c, r, pos()), gp(c + 1 + static_cast<int>(rng() % 3), r + static_cast<int>(rng() % 3), pos()),
                                               static_cast<std::uint8_t>(rng() % 27)});
        }
        int n = 0;
        while (b.canAddSpecial()) {
            const int c = col(), r = row();
            zib::SpecialRecord s;
            switch (n++ % 6) {
                case 0: s = zib::makeSymbol(c, r, static_cast<int>(rng() % 27)); break;
                case 1: s = zib::makeDeletedGridLine(gp(c, r, 9), gp(c, r + 3, 9)); break;
                case 2: s = zib::makeDeletedGridLine(gp(c, r, 9), gp(c + 4, r, 9)); break;
                case 3: s = zib::SpecialRecord{zib::KIND_FRENCH_KNOT, 1, gp(c, r, 5), gp(c, r, 5), zib::FRENCH_KNOT_GLYPH}; break;
                case 4: s = zib::SpecialRecord{zib::KIND_STITCH, 1, gp(c, r, 1), gp(c + 2, r + 1, 9), 3}; break;
                default: s = zib::SpecialRecord{zib::KIND_STITCH_PAIR, 1, gp(c, r, 2), gp(c, r + 2, 8), 6}; break;
            }
            zib::appendSpecial(b, s);
        }
    }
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
