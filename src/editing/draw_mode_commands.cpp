// Switching the drawing mode, with the menu texts and the panel that follow it.
#include "editing/draw_mode_commands.h"

#include "screen/display.h"
#include "screen/view.h"

namespace zib {

namespace {

struct ModeTexts {
    int menu;
    int item;
    const char* lines;
    const char* symbols;
};

// The items whose wording names line styles or symbols.
constexpr ModeTexts MODE_TEXTS[] = {
    {2, 1, "Change Line Style  ", "Change Symbol      "},
    {2, 2, "Delete Line Style  ", "Delete Symbol      "},
    {2, 3, "Change Style Color ", "Change Symbol Color"},
    {2, 4, "Display Line Style ", "Display Symbol Type"},
    {8, 6, "Change to Symbols   ", "Change to Lines     "},
};

}  // namespace

void applyDrawModeTexts(MenuTexts& texts, DrawMode mode) {
    for (const ModeTexts& t : MODE_TEXTS) {
        texts.item[static_cast<std::size_t>(t.menu)][static_cast<std::size_t>(t.item)] =
            mode == DrawMode::Lines ? t.lines : t.symbols;
    }
}

DialogResult switchDrawModeCommand(CommandContext& context, int) {
    Program& program = context.program;
    program.drawMode = program.drawMode == DrawMode::Lines ? DrawMode::Symbols : DrawMode::Lines;
    applyDrawModeTexts(program.menus, program.drawMode);
    context.closeMenu();
    // The layout (and so the panel's width) is fixed at display set-up; the panel
    // is drawn again with line samples or symbols.
    {
        const gx::CursorHidden hidden(program.kit);
        drawPanel(program);
    }
    redrawView(program);
    return DialogResult::Done;
}

}  // namespace zib
