// The menu bar and pull-down drawing, and the whole-screen redraw.
#include "screen/menu_drawing.h"

#include <algorithm>

#include "model/grid_coords.h"
#include "screen/dialogs.h"
#include "screen/display.h"
#include "screen/view.h"

namespace zib {

namespace {

// Character codes of the bar: the four scroll arrows (left, right, up, down) between
// single vertical bars, and the frame of a pull-down.
constexpr int BAR = 179;
constexpr int ARROW_LEFT_CHAR = 17;
constexpr int ARROW_RIGHT_CHAR = 16;
constexpr int ARROW_UP_CHAR_BAR = 30;
constexpr int ARROW_DOWN_CHAR_BAR = 31;
// With 71 blanks first, the nine arrow characters fill columns 72 to 80: the bars stand in the
// even columns and the arrows in 73, 75, 77 and 79.
constexpr int BAR_BLANKS = 71;

std::string ch(int code) { return std::string(1, static_cast<char>(code)); }

// Cuts or pads to exactly width characters, a negative width counting as 0. The exact length lets
// a redrawn item cover its whole row, so no cell keeps the old highlight.
std::string fitted(const std::string& text, int width) {
    std::string s = text.substr(0, static_cast<std::size_t>(std::max(width, 0)));
    s.resize(static_cast<std::size_t>(std::max(width, 0)), ' ');
    return s;
}

int titleLength(const Program& program, int menu) {
    return static_cast<int>(program.menus.title[static_cast<std::size_t>(menu)].size());
}

const std::string& itemText(const Program& program, int menu, int item) {
    return program.menus.item[static_cast<std::size_t>(menu)][static_cast<std::size_t>(item)];
}

}  // namespace

// The body of a pull-down is in reverse colours, so the highlighted item stands out by using the
// normal ones. Item n lies on text row n + 1, below the bar, and its text starts one column right
// of the box's left edge, which stays untouched.
void drawPullDownItem(Program& program, const PullDown& pd, int item, bool highlighted) {
    const TextColours c = highlighted ? normalColours(program) : reverseColours(program);
    writeTextAt(program, TEXT_FONT, c.fg, c.bg, item + 1, MENU_COLUMNS[static_cast<std::size_t>(pd.currentMenu)],
                fitted(itemText(program, pd.currentMenu, item), pd.width));
}

std::array<int, 9> titleLengths(const Program& program) {
    std::array<int, 9> lengths{};
    // Menus count from 1 and the array from 0, hence the shift by one.
    for (int k = 1; k <= MENU_COUNT; ++k) lengths[static_cast<std::size_t>(k - 1)] = titleLength(program, k);
    return lengths;
}

int regionAtPoint(const Program& program, int x, int y) {
    return regionAt(x, y, program.layout, titleLengths(program));
}

// Searches down from the last slot, so an empty text between filled ones still counts: with items
// 1, 2 and 4 filled the result is 4.
int menuItemCount(const MenuTexts& texts, int menu) {
    for (int e = MENU_ITEMS; e >= 1; --e) {
        if (!texts.item[static_cast<std::size_t>(menu)][static_cast<std::size_t>(e)].empty()) return e;
    }
    return 0;
}

void drawMenuBar(Program& program) {
    const TextColours c = normalColours(program);
    std::string bar(BAR_BLANKS, ' ');
    for (int code : {BAR, ARROW_LEFT_CHAR, BAR, ARROW_RIGHT_CHAR, BAR, ARROW_UP_CHAR_BAR, BAR, ARROW_DOWN_CHAR_BAR, BAR})
        bar += ch(code);
    // A screen wider than 80 columns keeps the arrows where they are and the bar
    // runs on to its right edge.
    const int cols = program.layout.textCols;
    if (cols > static_cast<int>(bar.size())) bar.resize(static_cast<std::size_t>(cols), ' ');
    writeTextAt(program, TEXT_FONT, c.fg, c.bg, 1, 1, bar);
    int col = MENU_COLUMNS[1];
    for (int k = 1; k <= MENU_COUNT; ++k) {
        const std::string& title = program.menus.title[static_cast<std::size_t>(k)];
        // A title that would run into the arrows is cut at the last blank column.
        const int room = BAR_BLANKS - col + 1;
        if (room > 0 && !title.empty())
            writeTextAt(program, TEXT_FONT, c.fg, c.bg, 1, col, title.substr(0, static_cast<std::size_t>(room)));
        // Advances by the full length even when the title was cut, so once one title reaches the
        // arrows the room for those after it is zero or less and they are left out.
        col += static_cast<int>(title.size());
    }
}

// Cells count from 0 here but from 1 in writeTextAt, so the row quotient is the item number
// itself. With c0 = 10 and a width of 5 the text fills columns 10 to 14, which are 9 to 13 here;
// the box's side bars do not count as a hit.
int itemUnderPointer(const Program& program, const PullDown& pd, int x, int y) {
    const int cw = program.layout.cw, chh = program.layout.ch;
    if (cw <= 0 || chh <= 0 || x < 0 || y < 0) return 0;
    const int r = y / chh;
    const int c = x / cw;
    const int c0 = MENU_COLUMNS[static_cast<std::size_t>(pd.currentMenu)];
    if (r < 1 || r > pd.itemCount) return 0;
    if (c < c0 - 1 || c > c0 + pd.width - 2) return 0;
    return r;
}

// Must run before drawPullDown and itemUnderPointer, which rely on the itemCount and width set
// here.
void savePullDownArea(Program& program, PullDown& pd) {
    gx::Kit& kit = program.kit;
    pd.itemCount = menuItemCount(program.menus, pd.currentMenu);
    const int c0 = MENU_COLUMNS[static_cast<std::size_t>(pd.currentMenu)];
    // The box's right bar stands in column c0 + width; texts too long for the screen
    // (a damaged ZIB.DAT) are cut so that the whole box stays on it.
    pd.width = std::min(static_cast<int>(itemText(program, pd.currentMenu, 1).size()),
                        std::max(program.layout.textCols - c0, 0));
    const int titleLen = titleLength(program, pd.currentMenu);
    // The saved area must cover the wider of box and title. With c0 = 10 and a title of 4, a width
    // of 20 gives column 30, while a width of 6 gives 18.
    const int right = titleLen + 4 < pd.width ? c0 + pd.width : c0 + titleLen + 4;
    gx::Rect r = textCellRect(program, 1, c0 - 1, pd.itemCount + 3, right);
    r.x1 = std::max(r.x1, 0);
    r.y1 = std::max(r.y1, 0);
    r.x2 = std::min(r.x2, kit.width() - 1);
    r.y2 = std::min(r.y2, kit.height() - 1);
    // Keeps the clamped rectangle, because closePullDown puts the pixels back at its top-left
    // corner.
    pd.area = r;
    {
        const gx::CursorHidden hidden(kit);
        pd.saved = kit.saveArea(r.x1, r.y1, r.x2, r.y2);
    }
    // Nothing is drawn yet, and drawPullDown cannot set this flag through its const reference.
    // closePullDown restores the area only while the flag is true.
    pd.onScreen = false;
}

void drawPullDown(Program& program, const PullDown& pd) {
    const TextColours rev = reverseColours(program);
    const int c0 = MENU_COLUMNS[static_cast<std::size_t>(pd.currentMenu)];
    // The title, like on the bar, stops before the scroll arrows.
    const std::string& title = program.menus.title[static_cast<std::size_t>(pd.currentMenu)];
    const int room = BAR_BLANKS - c0 + 1;
    if (room > 0 && !title.empty())
        writeTextAt(program, TEXT_FONT, rev.fg, rev.bg, 1, c0, title.substr(0, static_cast<std::size_t>(room)));
    for (int e = 1; e <= pd.itemCount; ++e) {
        writeTextAt(program, TEXT_FONT, rev.fg, rev.bg, e + 1, c0 - 1,
                    ch(BOX_VERTICAL) + fitted(itemText(program, pd.currentMenu, e), pd.width) + ch(BOX_VERTICAL));
    }
    std::string bottom = ch(BOX_BOTTOM_LEFT);
    bottom.append(static_cast<std::size_t>(std::max(pd.width, 0)), static_cast<char>(BOX_HORIZONTAL));
    bottom += ch(BOX_BOTTOM_RIGHT);
    writeTextAt(program, TEXT_FONT, rev.fg, rev.bg, pd.itemCount + 2, c0 - 1, bottom);
    // The highlight goes over the item already drawn plain; an item number outside the list leaves
    // none highlighted.
    if (pd.currentItem >= 1 && pd.currentItem <= pd.itemCount) drawPullDownItem(program, pd, pd.currentItem, true);
}

void closePullDown(Program& program, PullDown& pd) {
    pd.screenChanged = true;
    // A second call stops here, so old pixels are not put back over something drawn since.
    if (!pd.onScreen) return;
    gx::Kit& kit = program.kit;
    {
        const gx::CursorHidden hidden(kit);
        kit.restoreArea(pd.saved, pd.area.x1, pd.area.y1);
    }
    pd.onScreen = false;
}

void redrawWholeScreen(Program& program) {
    gx::Kit& kit = program.kit;
    const gx::CursorHidden hidden(kit);
    redrawScreen(program);
    drawMenuBar(program);
    drawStatusRow(program);
    // Comes after redrawScreen has drawn a fresh grid, since the contents are drawn with
    // exclusive-or and a second pass over the same picture would erase them.
    drawBoardContents(program);
}

}  // namespace zib
