// Display set-up, the whole-screen frame, the panel and text at cell positions.
#include "screen/display.h"

#include <algorithm>
#include <cstdio>

#include "files/program_files.h"
#include "platform/gx/keys.h"
#include "model/text.h"
#include "model/grid_coords.h"
#include "screen/view.h"

namespace zib {

namespace {

// Reads and drops keys until Enter arrives, so a failure text stays on the console until the user
// confirms it.
void waitForEnter(Program& p) {
    while (p.kit.waitKey() != gx::KEY_ENTER) {
    }
}

// Loads one font slot from a program file; prints the failure and returns false.
bool loadFontSlot(Program& p, int slot, const std::string& file, const char* failPrefix) {
    // An empty path is the not-found result and is reported with the places searched; a file that
    // is found but does not load is reported below by its code.
    const std::filesystem::path path = findProgramFile(p.dos, p.location, file);
    if (path.empty()) {
        p.kit.host().consoleLine("Font file " + file + " cannot be found. Hit any key to continue.");
        p.kit.host().consoleLine("It was looked for in " + programFilePlaces(p.dos, p.location) + ".");
        waitForEnter(p);
        return false;
    }
    // Loaded into a local first, so a failed load leaves the slot as it was.
    gx::Font font;
    const int code = gx::loadFontFile(path, font);
    if (code != gx::FONT_OK) {
        p.kit.host().consoleLine(failPrefix + numberText(code));
        waitForEnter(p);
        return false;
    }
    p.fonts[static_cast<std::size_t>(slot)] = std::move(font);
    return true;
}

}  // namespace

// Passes the present origin of each board back through setViewOrigin with the layout's visible
// rows and columns, so the layout must be filled in before the call.
void keepViewsOnTheBoards(Program& program) {
    const ScreenLayout& l = program.layout;
    for (Blackboard& b : program.boards) setViewOrigin(b, b.viewTop, b.viewLeft, l.visibleRows, l.visibleCols);
}

bool verifyDisplayType(Program& program, DisplayKind kind) {
    return program.kit.verifyDisplay(displayTraits(kind).adapterMode) == 0;
}

// The kit holds a single text state, so this swaps it between the slots. To change a slot's
// colours, alignment or write mode, select it and set them on the kit: the next switch stores
// them. Values written straight into the current slot's fontStates entry are overwritten by that
// switch.
void selectFont(Program& program, int slot) {
    // Each slot keeps its own text state; store the current one before switching.
    Program::FontState& old = program.fontStates[static_cast<std::size_t>(program.currentFont)];
    old.fg = program.kit.textForeground();
    old.bg = program.kit.textBackground();
    old.alignH = program.kit.textAlignH();
    old.alignV = program.kit.textAlignV();
    old.writeOp = program.kit.textWriteOp();
    program.currentFont = slot;
    // Read after the save above, so selecting the slot already in use gives back the values just
    // stored.
    const Program::FontState& now = program.fontStates[static_cast<std::size_t>(slot)];
    program.kit.selectFont(&program.fonts[static_cast<std::size_t>(slot)]);
    program.kit.setTextColour(now.fg, now.bg);
    program.kit.setTextAlign(now.alignH, now.alignV);
    program.kit.setTextWriteOp(now.writeOp);
}

void freeFonts(Program& program) {
    // The kit was handed a pointer into program.fonts, so it is detached before the fonts there
    // are replaced.
    program.kit.selectFont(nullptr);
    program.fonts[0] = gx::Font{};
    program.fonts[1] = gx::Font{};
}

namespace {

// Selects a kit display type, enters graphics and takes the screen size into the layout.
int enterGraphics(Program& program, gx::DisplayType type) {
    // The first non-zero code ends the call with the layout untouched.
    int rc = program.kit.selectDisplay(type);
    if (rc != 0) return rc;
    rc = program.kit.setMode(true);
    if (rc != 0) return rc;
    program.layout.screenWidth = static_cast<std::int16_t>(program.kit.width());
    program.layout.screenHeight = static_cast<std::int16_t>(program.kit.height());
    // The last pixel, not the size: 320 by 200 gives maxX 319 and maxY 199.
    program.layout.maxX = static_cast<std::int16_t>(program.kit.width() - 1);
    program.layout.maxY = static_cast<std::int16_t>(program.kit.height() - 1);
    return 0;
}

}  // namespace

// Refreshes only the four screen-size fields of the layout; cell sizes, grid and panel positions
// stay as setUpDisplay computed them.
int selectDisplayMode(Program& program, DisplayKind kind) { return enterGraphics(program, displayTraits(kind).graphicsMode); }

int selectFullColourMode(Program& program) {
    const int rc = enterGraphics(program, gx::DisplayType::Vga320x200x256);
    // Sent only once the mode is in force, and only when a palette is named; otherwise the palette
    // is left alone.
    if (rc == 0 && !program.settings.paletteName.empty()) program.kit.setPalette768(program.settings.palette.data());
    return rc;
}

bool usesFullColourMode(const Program& program) { return displayTraits(program.layout.display).fullColourOverview; }

// Takes both clip regions and both on/off switches at construction, so code in the scope may
// change them freely and leave by any path. The kit must outlive the object.
SavedClipping::SavedClipping(gx::Kit& kit)
    : kit_(kit), graphics_(kit.clipRegion()), text_(kit.textClipRegion()), graphicsOn_(kit.graphicsClipping()),
      textOn_(kit.textClipping()) {}

SavedClipping::~SavedClipping() {
    kit_.setClipRegion(graphics_.x1, graphics_.y1, graphics_.x2, graphics_.y2);
    kit_.setTextClipRegion(text_.x1, text_.y1, text_.x2, text_.y2);
    // The switches go back last, so they end as saved whatever setting the regions does to them.
    kit_.setGraphicsClipping(graphicsOn_);
    kit_.setTextClipping(textOn_);
}

// Moves the two regions only; whether clipping is on stays as it was.
void clipToWholeScreen(Program& program) {
    program.kit.setClipRegion(0, 0, program.layout.maxX, program.layout.maxY);
    program.kit.setTextClipRegion(0, 0, program.layout.maxX, program.layout.maxY);
}

// The stages depend on each other: the cell size needs the text font, the layout needs the cell
// size and the screen size of the entered mode, and drawing needs all of them. Returns 0 on
// success, -1 for a font or cell-size failure, or the kit's code when the display or mode is
// refused. Each failure is shown on the console and waits for Enter.
int setUpDisplay(Program& program, int& mouseStatus) {
    gx::Kit& kit = program.kit;
    mouseStatus = 0;
    const DisplayKind kind = program.settings.displayType;
    const DisplayTraits& traits = displayTraits(kind);

    // 1. Rubber-band style, and the colours a display of fixed colours (MCGA)
    // forces on both boards.
    kit.setLineStyle(stylePattern(RUBBER_BAND_STYLE), styleThickness(RUBBER_BAND_STYLE));
    if (traits.fixedColours) {
        for (auto& b : program.boards) b.screenColours = ScreenColours{0, 1, 1};
    }

    // 2, 3. The two fonts.
    freeFonts(program);
    if (traits.textFontFile[0] == '\0') {
        program.fonts[TEXT_FONT] = gx::builtinFont8x8();
    } else if (!loadFontSlot(program, TEXT_FONT, traits.textFontFile, "fh1=")) {
        return -1;
    }
    if (!loadFontSlot(program, SYMBOL_FONT, traits.symbolFontFile, "fh2=")) return -1;

    // 4. Alignments: symbols centre/baseline, text left/top.
    program.currentFont = TEXT_FONT;
    program.fontStates[SYMBOL_FONT].alignH = gx::ALIGN_CENTRE;
    program.fontStates[SYMBOL_FONT].alignV = gx::ALIGN_BASELINE;
    program.fontStates[TEXT_FONT].alignH = gx::ALIGN_LEFT;
    program.fontStates[TEXT_FONT].alignV = gx::ALIGN_TOP;
    program.kit.selectFont(&program.fonts[TEXT_FONT]);
    // This switch saves the kit's present state over the TEXT_FONT entry, including the alignments
    // set just above. That is why the text alignment is set again on the kit after switching back.
    selectFont(program, SYMBOL_FONT);
    kit.setTextAlign(gx::ALIGN_CENTRE, gx::ALIGN_BASELINE);
    selectFont(program, TEXT_FONT);
    kit.setTextAlign(gx::ALIGN_LEFT, gx::ALIGN_TOP);
    // Measured with the text font selected, since the layout is built on its cells.
    const int cw = kit.cellWidth();
    const int ch = kit.cellHeight();
    if (cw <= 0 || ch <= 0) {
        kit.host().consoleLine("get cell fail=" + numberText(-1));
        waitForEnter(program);
        return -1;
    }

    // 5. Graphics mode.
    if (int rc = kit.selectDisplay(traits.graphicsMode); rc != 0) {
        kit.host().consoleLine("set display fail=" + numberText(rc));
        waitForEnter(program);
        return rc;
    }
    if (int rc = kit.setMode(true); rc != 0) {
        kit.host().consoleLine("set mode fail=" + numberText(rc));
        waitForEnter(program);
        return rc;
    }

    // 6. Layout.
    program.layout = computeLayout(kind, cw, ch, kit.width(), kit.height(), kit.aspect(),
                                   program.drawMode == DrawMode::Symbols);
    keepViewsOnTheBoards(program);

    // 7. The whole screen and the status row.
    redrawScreen(program);
    drawStatusRow(program);

    // 8. The mouse.
    mouseStatus = kit.initMouse();
    // A missing mouse does not fail the set-up: the result is still 0, mouseStatus carries the
    // code, and the cursor is not shown.
    if (mouseStatus != 0) return 0;
    kit.showCursor();
    return 0;
}

// Repaints from the background up: clear, panel, right margin, grid. The menu foreground serves as
// the fill colour and the menu background as the pen.
void redrawScreen(Program& program) {
    gx::Kit& kit = program.kit;
    const ScreenLayout& l = program.layout;
    const ScreenColours& c = program.screenColours();
    kit.setWriteOp(gx::WRITE_REPLACE);
    kit.setColour(c.menuBack);
    kit.setBackground(c.menuFore);
    kit.setFillStyle(0, c.menuFore);
    kit.clearDisplay(c.menuFore);
    kit.rectangle(0, 0, l.maxX, l.maxY, gx::RECT_FILL);
    drawPanel(program);
    kit.setWriteOp(gx::WRITE_REPLACE);
    kit.setFillStyle(0, c.menuFore);
    kit.rectangle(l.gridRight, l.gridTop, l.maxX, l.maxY - 3, gx::RECT_FILL);
    kit.setClipRegion(l.gridLeft + 1, l.gridTop + 1, l.gridRight, l.gridBottom);
    kit.setTextClipRegion(l.gridLeft + 1, l.gridTop + 1, l.gridRight, l.gridBottom);
    drawGrid(program);
    // Clipping ends switched off, but both regions stay on the grid, so code that turns clipping
    // on later is confined to it.
    kit.setGraphicsClipping(false);
    kit.setTextClipping(false);
}

// Draws 28 boxes: indexes 0 to 26 are the numbered entries and 27 is Delete. An entry shows a line
// sample, or a glyph when drawing symbols. Ends with the text font selected and the current entry
// highlighted.
void drawPanel(Program& program) {
    gx::Kit& kit = program.kit;
    const ScreenLayout& l = program.layout;
    const ScreenColours& c = program.screenColours();
    const bool symbols = program.drawMode == DrawMode::Symbols;
    const int eh = l.entryHeight;
    const int T = l.gridTop;

    kit.setWriteOp(gx::WRITE_REPLACE);
    kit.setColour(c.menuBack);
    kit.setFillStyle(0, c.menuFore);
    // The panel's own rows are cleared; where the grid goes on below the panel
    // (XGA) the column keeps the screen's background, as the other margins do.
    const int panelBottom = T - 1 + 27 * eh + l.lastBoxHeight;
    kit.setBackground(0);
    kit.clearRect(0, T, l.gridLeft - 1, std::min<int>(l.gridBottom, panelBottom));

    const int sampleDy = displayTraits(l.display).panelSampleDy;
    for (int i = 0; i <= 27; ++i) {
        // Neighbouring boxes share an edge: with an entry height of 12 and a grid top of 20, box 0
        // spans 19 to 31 and box 1 starts at 31.
        const int y = i * eh + T - 1;
        const int h = i < 27 ? eh : l.lastBoxHeight;
        // Set on each pass because the sample line below changes the line style.
        kit.setWriteOp(gx::WRITE_REPLACE);
        kit.setColour(c.menuBack);
        kit.setFillStyle(0, c.menuFore);
        kit.setLineStyle(0xFFFF, 1);
        kit.rectangle(0, y, l.panelRight, y + h, gx::RECT_BOTH);
        if (i < 27 && !symbols) {
            setLineStyle(program, i);
            const int sy = i * eh + T + sampleDy;
            kit.line(2 * l.cw + 10, sy, l.panelRight - 6, sy);
            kit.setLineStyle(0xFFFF, 1);
        }
    }

    // Numbers, symbol samples and the Delete label.  They are kept below the menu
    // bar: on MCGA the panel's entries are lower than the glyphs, and the top ones
    // would reach into the bar, which a redraw of the panel alone (a drawing-mode
    // switch) does not draw again.
    const gx::Rect gridTextClip = kit.textClipRegion();
    kit.setTextClipRegion(0, T, l.panelRight, l.maxY);
    const bool wasTextClipping = kit.setTextClipping(true);
    const int numberDy = displayTraits(l.display).panelNumberDy;
    // Set once per slot; selectFont then carries these values through the repeated switches in the
    // loop below.
    for (int slot : {TEXT_FONT, SYMBOL_FONT}) {
        selectFont(program, slot);
        kit.setTextColour(c.menuBack, c.menuFore);
        kit.setTextAlign(gx::ALIGN_CENTRE, gx::ALIGN_BASELINE);
        kit.setTextWriteOp(gx::WRITE_REPLACE);
    }
    for (int w = 1; w <= 27; ++w) {
        // Here w counts from 1, so w * eh reaches the bottom of box w - 1; numberDy then adjusts
        // the baseline for the display.
        const int baseline = w * eh + T + numberDy;
        char num[4];
        std::snprintf(num, sizeof num, "%2d", w);
        selectFont(program, TEXT_FONT);
        const gx::CursorHidden hidden(kit);
        kit.outText(2 * l.cw - 4, baseline, num);
        if (symbols) {
            selectFont(program, SYMBOL_FONT);
            // Entry 1 shows character 65 of the symbol font and entry 27 character 91.
            kit.outChar(6 * l.cw - 4, baseline, 64 + w);
        }
    }
    selectFont(program, TEXT_FONT);
    const int lastTop = 27 * eh + T - 1;
    const int deleteDy = displayTraits(l.display).panelDeleteDy;
    {
        const gx::CursorHidden hidden(kit);
        kit.outText((l.panelRight - 4) / 2, lastTop + l.lastBoxHeight + deleteDy, "Delete");
    }
    kit.setTextClipRegion(gridTextClip.x1, gridTextClip.y1, gridTextClip.x2, gridTextClip.y2);
    kit.setTextClipping(wasTextClipping);

    // Glyphs drawn later with the symbol font rely on exclusive-or.
    selectFont(program, SYMBOL_FONT);
    kit.setTextWriteOp(gx::WRITE_XOR);
    kit.setTextAlign(gx::ALIGN_LEFT, gx::ALIGN_TOP);
    // This switch stores the exclusive-or mode and left/top alignment in the symbol slot.
    // writeTextAt relies on left/top in both slots, as it passes the top-left corner of a cell.
    selectFont(program, TEXT_FONT);
    kit.setTextAlign(gx::ALIGN_LEFT, gx::ALIGN_TOP);

    // The boxes filled above wiped out any earlier highlight, so a single toggle turns it on; a
    // caller that toggled again would remove it.
    togglePanelHighlight(program, program.currentEntry);
}

// Exclusive-or is its own inverse: a second call with the same entry removes the highlight. To
// move it, toggle the old entry, then the new one. Entries count from 0, and 27 or more takes the
// height of the Delete box.
void togglePanelHighlight(Program& program, int entry) {
    gx::Kit& kit = program.kit;
    const ScreenLayout& l = program.layout;
    gx::DrawStateGuard guard(kit);
    const gx::CursorHidden hidden(kit);
    // The panel lies outside the grid's clip region, so clipping must be off here.
    kit.setGraphicsClipping(false);
    kit.setWriteOp(gx::WRITE_XOR);
    kit.setLineStyle(0xFFFF, 1);
    kit.setFillStyle(0, l.highlightColour);
    const int y1 = entry * l.entryHeight + l.gridTop + 1;
    const int h = entry >= 27 ? l.lastBoxHeight : l.entryHeight;
    kit.rectangle(1, y1, l.panelRight - 1, y1 + h - 2, gx::RECT_FILL);
}

// Rows and columns count from 1 and the corners are inclusive. With 8 by 8 text cells, rows 1 to 2
// and columns 3 to 5 give x 16 to 39 and y 0 to 15. Symbol cells have a fixed step of 15 by 12 and
// reach into the next row: row 1 covers y 13 to 27, row 2 starts at 25.
gx::Rect textCellRect(const Program& program, int topRow, int leftCol, int bottomRow, int rightCol, int slot) {
    if (slot == SYMBOL_FONT) {
        return gx::Rect{(leftCol - 1) * 15, topRow * 12 + 1, rightCol * 15 - 1, bottomRow * 12 + 15};
    }
    const int cw = program.layout.cw, ch = program.layout.ch;
    return gx::Rect{(leftCol - 1) * cw, (topRow - 1) * ch, rightCol * cw - 1, bottomRow * ch - 1};
}

// Leaves the slot selected, with the given colours and replace mode as its state from then on. The
// text length is not checked against the screen.
void writeTextAt(Program& program, int slot, int fg, int bg, int row, int col, const std::string& text) {
    gx::Kit& kit = program.kit;
    selectFont(program, slot);
    kit.setTextColour(fg, bg);
    const gx::Rect r = textCellRect(program, row, col, row, col, slot);
    int y = r.y1;
    if (slot == TEXT_FONT && row == program.layout.statusRow) y += displayTraits(program.layout.display).statusTextDy;
    kit.setTextWriteOp(gx::WRITE_REPLACE);
    // Cells may lie outside the grid's clip region, so clipping is lifted for the write and its
    // former setting put back.
    const bool clip = kit.setTextClipping(false);
    {
        const gx::CursorHidden hidden(kit);
        kit.outText(r.x1, y, text);
    }
    kit.setTextClipping(clip);
}

}  // namespace zib
