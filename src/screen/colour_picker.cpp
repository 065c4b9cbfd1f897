// Drawing the picker's squares and taking the click that chooses one.
#include "screen/colour_picker.h"

#include "screen/dialogs.h"
#include "screen/display.h"

namespace zib {

namespace {

// Paints one filled square per colour on a cleared screen and turns a click back into a colour
// number. Drawing and hit testing take the same PickerGrid and number colours down each column
// first, so pickerSquare and pickerColourAt must change together.
constexpr int PROMPT_FG = 7, PROMPT_BG = 0;

}  // namespace

int pickerColourAt(const PickerGrid& g, int x, int y) {
    const int dx = x - g.left, dy = y - g.top;
    // Offsets left of or above the grid are no square, though they would divide to 0.
    if (dx < 0 || dy < 0) return -1;
    const int col = dx / g.side, row = dy / g.side;
    if (col >= g.cols || row >= g.rows) return -1;
    // On the full-colour grid, pixel (37, 58) gives offsets 22 and 23, so column 2, row 2 and
    // colour 34.
    return g.rows * col + row;
}

PixelRect pickerSquare(const PickerGrid& g, int colour) {
    const int col = colour / g.rows, row = colour % g.rows;
    const int x = g.left + g.side * col, y = g.top + g.side * row;
    return PixelRect{x, y, x + g.side, y + g.side};
}

int pickScreenColour(Program& program, bool fabric) {
    gx::Kit& kit = program.kit;
    const bool fullColour = usesFullColourMode(program);
    const std::string prompt = fabric ? "Click on the fabric color" : "Click on the color";
    int picked = -1;
    {
        // Declared outside the inner blocks so that it is destroyed last, after the display mode
        // has been put back.
        const SavedClipping clipping(kit);
        const PickerGrid& grid = fullColour ? FULL_COLOUR_PICKER : EGA_PICKER;
        {
            const gx::CursorHidden hidden(kit);
            int promptCol = 5;
            if (fullColour) {
                selectFullColourMode(program);
                promptCol = 1;
            }
            clipToWholeScreen(program);
            kit.clearDisplay(0);
            writeTextAt(program, TEXT_FONT, PROMPT_FG, PROMPT_BG, 1, promptCol, prompt);

            kit.setWriteOp(gx::WRITE_REPLACE);
            kit.setLineStyle(0xFFFF, 1);
            // Ascending order leaves a shared edge in the colour of the right or lower square, the
            // one pickerColourAt reports there.
            for (int c = 0; c < grid.cols * grid.rows; ++c) {
                const PixelRect r = pickerSquare(grid, c);
                kit.setFillStyle(0, c);
                kit.rectangle(r.x1, r.y1, r.x2, r.y2, gx::RECT_FILL);
            }
            kit.setColour(15);
            kit.setBackground(0);
        }

        for (;;) {
            const ClickResult click = waitForClick(program);
            if (click.outcome == ClickOutcome::Cancelled) break;
            // A press that was no click comes back as (-1, -1), which lies outside the grid, so
            // the wait goes on.
            picked = pickerColourAt(grid, click.x, click.y);
            if (picked >= 0) break;
        }
        if (fullColour) {
            const gx::CursorHidden hidden(kit);
            selectDisplayMode(program, program.layout.display);
        }
    }
    return picked;
}

}  // namespace zib
