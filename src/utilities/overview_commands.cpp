// Drawing the whole-chart overview and running it: the fabric colour, the
// 320 x 200 x 256 mode on VGA and MCGA, the moves of the cursor keys and the way
// back to the normal screen.
#include "utilities/overview_commands.h"

#include "colours/colour_edits.h"
#include "platform/gx/keys.h"
#include "screen/colour_picker.h"
#include "screen/dialogs.h"
#include "screen/display.h"

namespace zib {

namespace {

constexpr int GRID_COLOUR = 7;
constexpr int SYMBOL_MARK = 128;
constexpr int FRENCH_KNOT_MARK = 129;
// Where a French knot's mark is written from its point.
constexpr PixelPos KNOT_MARK_OFFSET{2, 1};

struct KeyMove {
    int key;
    OverviewMove move;
};
constexpr KeyMove KEY_MOVES[] = {
    {gx::KEY_UP, OverviewMove::Up},
    {gx::KEY_DOWN, OverviewMove::Down},
    {gx::KEY_LEFT, OverviewMove::Left},
    {gx::KEY_RIGHT, OverviewMove::Right},
    {gx::KEY_CTRL_UP, OverviewMove::PageUp},
    {gx::KEY_CTRL_DOWN, OverviewMove::PageDown},
    {gx::KEY_CTRL_LEFT, OverviewMove::PageLeft},
    {gx::KEY_CTRL_RIGHT, OverviewMove::PageRight},
};

// The screen colour the colour table gives a line style (style >= 0) or a symbol.
int colourOf(const Program& program, int style, int symbol) {
    std::string name;
    int screen = program.layout.highlightColour;
    lookUpColour(program.colourTable(), style, symbol, program.layout.highlightColour, name, screen);
    return screen;
}

void drawSegment(gx::Kit& kit, const PixelSegment& s) { kit.line(s.a.x, s.a.y, s.b.x, s.b.y); }

void drawOverviewFigure(gx::Kit& kit, const OverviewFigure& f) {
    if (f.hasEllipse) kit.ellipseArc(f.ellipse.x1, f.ellipse.y1, f.ellipse.x2, f.ellipse.y2, 0, 360);
    for (const PixelSegment& s : f.strokes) drawSegment(kit, s);
    const int colour = kit.colour();
    for (const PixelPos& p : f.loop) kit.putPixel(p.x, p.y, colour);
}

void writeMark(Program& program, PixelPos at, int code, int colour) {
    program.kit.setTextColour(colour, colour);
    program.kit.outChar(at.x, at.y, code);
}

}  // namespace

bool overviewMoveForKey(int key, OverviewMove& move) {
    for (const KeyMove& k : KEY_MOVES) {
        if (k.key != key) continue;
        move = k.move;
        return true;
    }
    return false;
}

void drawOverview(Program& program, OverviewOrigin origin, int background, int a) {
    gx::Kit& kit = program.kit;
    const Blackboard& b = program.board();
    kit.clearDisplay(background);

    kit.setWriteOp(gx::WRITE_REPLACE);
    kit.setLineStyle(0xFFFF, 1);
    kit.setColour(GRID_COLOUR);
    for (const PixelSegment& s : overviewGridLines(origin, a)) drawSegment(kit, s);

    for (int i = 0; i <= b.lastLine; ++i) {
        const LineRecord& line = b.lines[static_cast<std::size_t>(i)];
        kit.setColour(colourOf(program, line.style, -1));
        drawSegment(kit, {overviewPoint(line.from, origin, a), overviewPoint(line.to, origin, a)});
    }

    // The marks come from the symbol font, written centred on their point; only
    // their dots are written, so they leave the grid and lines around them whole.
    selectFont(program, SYMBOL_FONT);
    {
        // The text state is the symbol font's own again after the marks.
        gx::DrawStateGuard guard(kit);
        kit.setTextAlign(gx::ALIGN_CENTRE, gx::ALIGN_BASELINE);
        kit.setTextWriteOp(gx::WRITE_REPLACE);
        kit.setTextFace(gx::FACE_TRANSPARENT);
        const int raise = displayTraits(program.layout.display).overviewSymbolRaise;
        for (int i = 0; i <= b.lastSpecial; ++i) {
            const SpecialRecord& s = b.specials[static_cast<std::size_t>(i)];
            switch (s.kind) {
                case KIND_FRENCH_KNOT: {
                    const PixelPos p = overviewPoint(s.from, origin, a);
                    writeMark(program, {p.x + KNOT_MARK_OFFSET.x, p.y + KNOT_MARK_OFFSET.y}, FRENCH_KNOT_MARK,
                              colourOf(program, -1, s.style));
                    break;
                }
                case KIND_STITCH_PAIR:
                case KIND_STITCH:
                    kit.setColour(colourOf(program, s.style, -1));
                    drawOverviewFigure(kit, overviewFigure(s, origin, a));
                    break;
                case KIND_SYMBOL:
                    writeMark(program, overviewSymbolPoint(s.at(), origin, a, raise), SYMBOL_MARK,
                              colourOf(program, -1, s.symbol()));
                    break;
                default:
                    // Picot stitches and deleted grid lines are not shown.
                    break;
            }
        }
    }
    selectFont(program, TEXT_FONT);
}

DialogResult overviewCommand(CommandContext& context, int) {
    Program& program = context.program;
    gx::Kit& kit = program.kit;
    context.requestRedraw();
    const SavedClipping clipping(kit);
    const int fabric = pickScreenColour(program, true);
    if (fabric < 0) return DialogResult::Cancelled;

    int a = 0;
    {
        const gx::CursorHidden hidden(kit);
        if (usesFullColourMode(program)) selectFullColourMode(program);
        clipToWholeScreen(program);
        kit.setGraphicsClipping(true);
        kit.setTextClipping(true);
        a = overviewCellHeight(kit.aspect());
    }

    OverviewOrigin origin;
    for (;;) {
        {
            const gx::CursorHidden hidden(kit);
            drawOverview(program, origin, fabric, a);
        }
        const int key = waitForKeyOrClick(program);
        if (key == gx::KEY_NONE || key == gx::KEY_ESCAPE) break;
        OverviewMove move{};
        if (overviewMoveForKey(key, move)) origin = movedOverview(origin, move);
    }

    const gx::CursorHidden hidden(kit);
    selectDisplayMode(program, program.layout.display);
    return DialogResult::Done;
}

}  // namespace zib
