// Costs of the whole-chart overview: drawing a full board (1,500 lines, 999
// special records of every kind, 54 colours given to the styles and symbols) in
// the 320 x 200 x 256 mode and on EGA, and one move of the overview (the new
// origin and the drawing from it).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "colours/colour_edits.h"
#include "idle_host.h"
#include "model/layout.h"
#include "platform/gx/font.h"
#include "screen/display.h"
#include "screen/overview.h"
#include "state/program.h"
#include "support/program_setup.h"

namespace {

using zibbench::IdleHost;

zib::GridPoint gp(int c, int r, int s) {
    return zib::GridPoint{static_cast<std::int16_t>(c), static_cast<std::int16_t>(r), static_cast<std::uint8_t>(s)};
}

// A board filled to its limits over the part of the board the overview shows
// from its first origin on EGA (106 columns by 87 rows), with a colour table of
// 54 colours assigned round the styles and symbols.
struct FullBoard {
    IdleHost host;
    std::unique_ptr<zib::Program> program;
    int cellHeight = 0;

    explicit FullBoard(zib::DisplayKind kind) {
        program = std::make_unique<zib::Program>(host, dos::Dos({{'C', std::filesystem::temp_directory_path()}}, 'C'));
        zib::Program& p = *program;
        p.settings.displayType = zib::displayName(kind);
        p.fonts[zib::TEXT_FONT] = gx::builtinFont8x8();
        p.fonts[zib::SYMBOL_FONT] = gx::builtinFont8x8();
        p.kit.selectDisplay(zibtest::displayMode(kind));
        p.kit.setMode(true);
        p.layout = zib::computeLayout(kind, 8, 8, p.kit.width(), p.kit.height(), p.kit.aspect(), false);
        p.kit.selectFont(&p.fonts[zib::TEXT_FONT]);
        if (zib::usesFullColourMode(p)) zib::selectFullColourMode(p);
        zib::clipToWholeScreen(p);
        p.kit.setGraphicsClipping(true);
        p.kit.setTextClipping(true);
        cellHeight = zib::overviewCellHeight(p.kit.aspect());

        zib::Blackboard& b = p.board();
        zib::allocateBoard(b);
        zib::ColourTable colours;
        for (int i = 0; i < zib::COLOUR_ADD_LIMIT; ++i) {
            const int k = zib::appendColour(colours, "COLOUR " + std::to_string(i));
            colours.screenColour[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(16 + 4 * i);
        }
        for (std::size_t i = 0; i < 27; ++i) {
            colours.styleColour[i] = static_cast<std::int16_t>(i * 2);
            colours.symbolColour[i] = static_cast<std::int16_t>(i * 2 + 1);
        }
        zib::replaceColours(b, colours);

        std::mt19937 rng(2468);
        auto col = [&] { return static_cast<int>(rng() % 103); };
        auto row = [&] { return static_cast<int>(rng() % 84); };
        auto pos = [&] { return 1 + static_cast<int>(rng() % 9); };
        while (b.canAddLine()) {
            const int c = col(), r = row();
            zib::appendLine(b, zib::LineRecord{gp(c, r, pos()),
                                               gp(c + 1 + static_cast<int>(rng() % 3), r + static_cast<int>(rng() % 3), pos()),
                                               static_cast<std::uint8_t>(rng() % 27)});
        }
        int n = 0;
        while (b.canAddSpecial()) {
            const int c = col(), r = row();
            zib::SpecialRecord s;
            switch (n++ % 6) {
                case 0: s = zib::makeSymbol(c, r, static_cast<int>(rng() % 27)); break;
                case 1: s = zib::makeDeletedGridLine(gp(c, r, 9), gp(c, r + 3, 9)); break;
                case 2: s = zib::makeStitchRecord(zib::KIND_PICOT, 1, gp(c, r, 2), gp(c, r, 2), zib::PICOT_GLYPH); break;
                case 3: s = zib::makeStitchRecord(zib::KIND_FRENCH_KNOT, 1, gp(c, r, 5), gp(c, r, 5), zib::FRENCH_KNOT_GLYPH); break;
                case 4: s = zib::makeStitchRecord(zib::KIND_STITCH, 1, gp(c, r, 1), gp(c + 2, r + 1, 9), 3); break;
                default: s = zib::makeStitchRecord(zib::KIND_STITCH_PAIR, 1 + n % 3, gp(c, r, 2), gp(c, r + 2, 8), 6); break;
            }
            zib::appendSpecial(b, s);
        }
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
