// What the drawing benchmarks start from: a program on an idle host in a display
// type's graphics mode with the built-in 8x8 set for both fonts, and a board
// filled to its limits with lines and special records of every kind.
#pragma once

#include <filesystem>
#include <memory>
#include <random>

#include "idle_host.h"
#include "model/layout.h"
#include "model/model.h"
#include "platform/gx/font.h"
#include "state/program.h"
#include "support/program_setup.h"

namespace zibbench {

struct BenchProgram {
    IdleHost host;
    std::unique_ptr<zib::Program> program;

    explicit BenchProgram(zib::DisplayKind kind) {
        program = std::make_unique<zib::Program>(host, dos::Dos({{'C', std::filesystem::temp_directory_path()}}, 'C'));
        zib::Program& p = *program;
        p.settings.displayType = zib::displayName(kind);
        p.fonts[zib::TEXT_FONT] = gx::builtinFont8x8();
        p.fonts[zib::SYMBOL_FONT] = gx::builtinFont8x8();
        p.kit.selectDisplay(zibtest::displayMode(kind));
        p.kit.setMode(true);
        p.layout = zib::computeLayout(kind, 8, 8, p.kit.width(), p.kit.height(), p.kit.aspect(), false);
        p.kit.selectFont(&p.fonts[zib::TEXT_FONT]);
        zib::allocateBoard(p.board());
    }
};

inline zib::GridPoint gp(int c, int r, int s) {
    return zib::GridPoint{static_cast<std::int16_t>(c), static_cast<std::int16_t>(r), static_cast<std::uint8_t>(s)};
}

// Fills the board's lines and special records (symbols, deleted grid lines both
// ways, French knots, stitches, stitch pairs) at random squares of columns
// firstCol .. firstCol + cols - 1 and rows firstRow .. firstRow + rows - 1.
inline void fillBoard(zib::Blackboard& b, unsigned seed, int firstCol, int cols, int firstRow, int rows) {
    std::mt19937 rng(seed);
    auto col = [&] { return firstCol + static_cast<int>(rng() % static_cast<unsigned>(cols)); };
    auto row = [&] { return firstRow + static_cast<int>(rng() % static_cast<unsigned>(rows)); };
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
            case 2: s = zib::makeDeletedGridLine(gp(c, r, 9), gp(c + 4, r, 9)); break;
            case 3: s = zib::makeStitchRecord(zib::KIND_FRENCH_KNOT, 1, gp(c, r, 5), gp(c, r, 5), zib::FRENCH_KNOT_GLYPH); break;
            case 4: s = zib::makeStitchRecord(zib::KIND_STITCH, 1, gp(c, r, 1), gp(c + 2, r + 1, 9), 3); break;
            default: s = zib::makeStitchRecord(zib::KIND_STITCH_PAIR, 1, gp(c, r, 2), gp(c, r + 2, 8), 6); break;
        }
        zib::appendSpecial(b, s);
    }
}

}  // namespace zibbench
