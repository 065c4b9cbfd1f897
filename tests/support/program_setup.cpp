// Program set-up for tests: the in-memory fonts, the menu texts and the steps
// that put a program on its display.
#include "support/program_setup.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace zibtest {

// The bitmap holds row r of the whole character set as one run of rowBytes bytes, so moving the
// glyphs down means copying whole rows and the character offsets stay valid. Eight source rows
// land in rows 3 to 10, leaving 0 to 2 and 11 to 13 blank.
gx::Font font8x14() {
    gx::Font f = gx::builtinFont8x8();
    std::vector<std::uint8_t> bitmap(static_cast<std::size_t>(f.rowBytes) * 14, 0);
    for (int r = 0; r < f.rows && r + 3 < 14; ++r)
        for (int b = 0; b < f.rowBytes; ++b)
            bitmap[static_cast<std::size_t>((r + 3) * f.rowBytes + b)] =
                f.bitmap[static_cast<std::size_t>(r * f.rowBytes + b)];
    // Replaced only after the loop, which still reads the old bitmap and the old row count.
    f.bitmap = std::move(bitmap);
    f.rows = 14;
    return f;
}

gx::Font patternFont(int rows) {
    gx::Font f;
    f.firstChar = 0;
    f.lastChar = 255;
    f.rows = rows;
    f.rowBytes = 256;
    f.maxCellWidth = 8;
    f.maxCharWidth = 8;
    f.top = f.ascent = rows - 2;
    f.descent = 1;
    f.bottom = 1;
    f.offsets.resize(258);
    // Offsets count dots: character 65 starts at dot 520, which is byte 65 of a row, so the fill
    // below can index by character code. The last offset, 257 * 8 = 2056, fits 16 bits.
    for (std::size_t i = 0; i < f.offsets.size(); ++i) f.offsets[i] = static_cast<std::uint16_t>(i * 8);
    f.bitmap.assign(static_cast<std::size_t>(f.rowBytes * rows), 0);
    for (int c = 0; c < 256; ++c) {
        if (c == ' ') continue;
        // Row 1 gets all six inner dots, so each non-blank character shows something. Lower rows
        // set a dot where c + r + x divides by 3: character 65 in row 2 gets x = 2 and 5, bits
        // 0x24. Codes that differ by a multiple of 3 look the same.
        for (int r = 1; r < rows - 1; ++r) {
            std::uint8_t bits = 0;
            for (int x = 1; x < 7; ++x)
                if ((c + r + x) % 3 == 0 || r == 1) bits = static_cast<std::uint8_t>(bits | (0x80 >> x));
            f.bitmap[static_cast<std::size_t>(r * f.rowBytes + c)] = bits;
        }
    }
    return f;
}

zib::MenuTexts menuTitles() {
    zib::MenuTexts t;
    const char* titles[] = {"File  ", "Styles ", "Graph ", "View  ", "Print  ", "Clipboard  ", "Areas ", "Stitches ", "Settings"};
    // Menus count from 1, so slot 0 is left alone.
    for (int k = 1; k <= 9; ++k) t.title[static_cast<std::size_t>(k)] = titles[k - 1];
    return t;
}

zib::MenuTexts standardMenuTexts() {
    zib::MenuTexts t = menuTitles();
    const std::vector<std::vector<std::string>> items = {
        {"Save Graph", "Load Graph", "List Graphs", "Switch Blackboard", "Rename Graph", "Recompute Size",
         "Load Backup Copy", "Delete Graph", "Save Settings", "Exit"},
        {"Change Line Style  ", "Delete Line Style  ", "Change Style Color ", "Display Line Style ", "Add Color",
         "Change Color", "Delete Colors"},
        {"Turn Upside Down", "Mirror Left-Right", "Rotate Graph", "Clear Blackboard", "Transfer Graph", "Edit Line"},
        {"View the Design", "Go to Row/Column", "Go to Clicked Square", "Go to Area"},
        {"Print Chart", "Color Chart", "List Areas", "Whole Chart View", "Design Size Report", "Load Palette",
         "Chart PDF"},
        {"Cut", "Copy", "Paste"},
        {"Define Area", "Shift Area", "Remove Areas", "Erase Rectangle", "Center Area", "Transfer Area", "Recall Area"},
        {"Delete Grid Lines", "Stitch", "Stitch Pairs", "French Knots", "Picot Stitches", "Change to Symbols   "},
        {"Screen Colors", "Data Drive", "Data Path", "Printer Type", "View Start", "Printer Port", "Display Mode",
         "Element Limits"},
    };
    const int widths[] = {20, 19, 18, 20, 18, 12, 16, 20, 16};
    for (int m = 1; m <= 9; ++m) {
        const auto& list = items[static_cast<std::size_t>(m - 1)];
        for (std::size_t e = 0; e < list.size(); ++e) {
            std::string s = list[e];
            // Pads short labels with blanks to the menu's width and would cut longer ones, so a
            // new label may need a larger entry in widths.
            s.resize(static_cast<std::size_t>(widths[m - 1]), ' ');
            t.item[static_cast<std::size_t>(m)][e + 1] = s;
        }
    }
    return t;
}

void startOnDriveC(zib::Program& p) {
    p.settings.startDrive = p.settings.dataDrive = "C";
    p.settings.startPath = p.settings.dataPath = "C:\\";
}

void setUpProgram(zib::Program& p, const ProgramSetup& setup) {
    // Runs before the assignments below, so the display type and menus from setup win over what
    // the callback sets.
    if (setup.configure) setup.configure(p);
    p.settings.displayType = setup.display;
    p.menus = setup.menus;
    for (auto& b : p.boards) {
        if (setup.lineLimit > 0) b.lineLimit = static_cast<std::int16_t>(setup.lineLimit);
        if (setup.specialLimit > 0) b.specialLimit = static_cast<std::int16_t>(setup.specialLimit);
        zib::allocateBoard(b);
        // Zero is a real origin, so only a negative value means keep, unlike the limits above.
        if (setup.viewOrigin >= 0) b.viewTop = b.viewLeft = static_cast<std::int16_t>(setup.viewOrigin);
        // The two-colour screen shows every element in the one foreground colour.
        if (setup.display == zib::DisplayKind::MCGA) b.screenColours = zib::ScreenColours{0, 1, 1};
    }
    p.fonts[zib::TEXT_FONT] = setup.textFont;
    p.fonts[zib::SYMBOL_FONT] = setup.symbolFont;
    p.kit.selectDisplay(displayMode(setup.display));
    p.kit.setMode(true);
    const int ch = setup.cellHeight > 0 ? setup.cellHeight : setup.textFont.rows;
    // Needs the display selected and its mode set first, since it reads the kit's width, height
    // and aspect.
    p.layout = zib::computeLayout(setup.display, 8, ch, p.kit.width(), p.kit.height(), p.kit.aspect(), false);
    p.currentFont = zib::TEXT_FONT;
    // Points at the program's own copy of the font, because setup may not outlive this call.
    p.kit.selectFont(&p.fonts[zib::TEXT_FONT]);
    p.kit.initMouse();
    if (setup.draw) setup.draw(p);
    p.kit.showCursor();
}

}  // namespace zibtest
