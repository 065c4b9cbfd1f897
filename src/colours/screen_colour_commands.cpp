// The screen-colours dialog: samples of the sixteen foreground and background
// colours, a trial of the working pair, and the confirmation that stores it.
#include "colours/screen_colour_commands.h"

#include <cstdio>

#include "files/settings_format.h"
#include "screen/dialogs.h"
#include "screen/display.h"

namespace zib {

namespace {

// Shows numbered colour samples, lets the user try pairs and stores the last pair if it is
// confirmed. The trial pair lives in two local variables, and the board's menu colours are written
// only after a Yes. Ending the input leads to that question and does not leave the command at
// once.
constexpr int SAMPLE_TEXT = 7;
constexpr int SAMPLE_BACK = 0;

// Pads to two characters, so 5 becomes " 5" and lines up with 16.
std::string twoChars(int n) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%2d", n);
    return buf;
}

}  // namespace

DialogResult screenColoursCommand(CommandContext& context, int) {
    Program& program = context.program;
    // Asked for before the display test, so the refusal leads to a redraw as well.
    context.requestRedraw();
    if (displayTraits(program.settings.displayType).fixedColours) {
        showMessage(program, "screen colors cannot be changed for the MCGA display type");
        return DialogResult::Cancelled;
    }
    gx::Kit& kit = program.kit;
    ScreenColours& colours = program.screenColours();
    int fore = colours.menuFore;
    int back = colours.menuBack;
    {
        // The inner block ends this object's life right after the clearing, before any text is
        // written.
        const gx::CursorHidden hidden(kit);
        kit.clearDisplay(0);
    }

    const char* intro[] = {
        "Use this screen to modify the colors used by the program for its display. The",
        "possible colors are displayed next to numbers for foreground and background",
        "colors. The lines to the left of the colors shows the current color setting.",
        "Enter color numbers to change the display to try different combinations. Press",
        "Escape to stop. You will then be asked to confirm or reject your changes.",
    };
    for (int row = 1; row <= 5; ++row) writeTextAt(program, TEXT_FONT, SAMPLE_TEXT, SAMPLE_BACK, row, 1, intro[row - 1]);
    // Foreground 0 stands on row 6 and 15 on row 21.
    for (int h = 0; h <= 15; ++h) {
        writeTextAt(program, TEXT_FONT, h, SAMPLE_TEXT, h + 6, 12, twoChars(h));
        writeTextAt(program, TEXT_FONT, h, SAMPLE_TEXT, h + 6, 16, "foreground");
    }
    // Backgrounds are numbered from 16 so that one input field can serve both kinds. Number 20 is
    // background 4 and stands on row 10, beside foreground 4.
    for (int n = 16; n <= 31; ++n) {
        writeTextAt(program, TEXT_FONT, SAMPLE_TEXT, n - 16, n - 10, 32, twoChars(n));
        writeTextAt(program, TEXT_FONT, SAMPLE_TEXT, n - 16, n - 10, 36, "background");
    }

    // The working pair is only shown in the two samples; the board keeps its
    // colours until the user confirms.
    for (;;) {
        // Drawn at the top of each pass, so the number just typed shows before the next question.
        writeTextAt(program, TEXT_FONT, back, fore, 16, 55, "reverse menu colors");
        writeTextAt(program, TEXT_FONT, fore, back, 11, 55, "menu colors");
        std::string typed;
        const DialogResult result =
            inputField(program, prompt_at::COLOUR_FIELD, "Enter the color number for the menu colors, Escape to stop:", typed, "99");
        if (result != DialogResult::Done) break;
        // An empty field counts as 0 and so selects foreground 0.
        const int n = typed.empty() ? 0 : numberAfterKey(typed);
        // The ranges do not overlap, so one number changes one half of the pair: 12 sets the
        // foreground to 12, 20 sets the background to 4. A number such as 40 changes neither and
        // the question comes again.
        if (n >= 0 && n <= 15) fore = n;
        if (n >= 16 && n <= 31) back = n - 16;
    }
    // A No and a cancelled question both end here with the stored colours unchanged.
    if (askYesNo(program, prompt_at::COLOUR_FIELD, "Confirm colors?") != Answer::Yes) return DialogResult::Cancelled;
    colours.menuFore = static_cast<std::int16_t>(fore);
    colours.menuBack = static_cast<std::int16_t>(back);
    return DialogResult::Done;
}

}  // namespace zib
