// What the drawing benchmarks start from: a program on an idle host in a display
// type's graphics mode with the built-in 8x8 set for both fonts, whose board they
// fill with fillBoard (full_board.h).
#pragma once

#include <filesystem>
#include <memory>

#include "full_board.h"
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
        p.settings.displayType = kind;
        p.fonts[zib::TEXT_FONT] = gx::builtinFont8x8();
        p.fonts[zib::SYMBOL_FONT] = gx::builtinFont8x8();
        p.kit.selectDisplay(zibtest::displayMode(kind));
        p.kit.setMode(true);
        p.layout = zib::computeLayout(kind, 8, 8, p.kit.width(), p.kit.height(), p.kit.aspect(), false);
        p.kit.selectFont(&p.fonts[zib::TEXT_FONT]);
        zib::allocateBoard(p.board());
    }
};

}  // namespace zibbench
