// The dialog primitives: messages, prompts, the input and yes/no boxes, the
// chooser list, waiting for clicks and keys, and marking a rectangle.
//
// Every waiting loop reads the pointer before the buttons: a scripted or real
// press is then seen by the buttons read together with the position it was made
// at.  The release wait reads the buttons first and the pointer only while a
// button is still down, so a clean click costs exactly as many reads as it has
// events and the next click starts in step.
#include "screen/dialogs.h"

#include <algorithm>
#include <cctype>

#include "model/text.h"
#include "platform/gx/keys.h"
#include "screen/display.h"
#include "screen/input.h"
#include "screen/menu_drawing.h"
#include "screen/view.h"

namespace zib {

namespace {

std::string chars(int code, std::size_t count) { return std::string(count, static_cast<char>(code)); }
std::string ch1(int code) { return std::string(1, static_cast<char>(code)); }

// Waits until all buttons are up, where the pointer then is does not matter.
void waitRelease(Program& p) { waitForButtonsUp(p.kit, gx::Point{}); }

int textCols(const Program& p) { return p.layout.textCols > 0 ? p.layout.textCols : 80; }

void writeText(Program& p, TextColours c, int row, int col, const std::string& text) {
    writeTextAt(p, TEXT_FONT, c.fg, c.bg, row, col, text);
}


// The three rows of a dialog box: corners, `inner` bars, and the middle row's text.
void drawBox(Program& p, int row, int col, const std::string& middle) {
    const TextColours rev = reverseColours(p);
    const std::size_t inner = middle.size();
    writeText(p, rev, row, col, ch1(BOX_TOP_LEFT) + chars(BOX_HORIZONTAL, inner) + ch1(BOX_TOP_RIGHT));
    writeText(p, rev, row + 1, col, ch1(BOX_VERTICAL) + middle + ch1(BOX_VERTICAL));
    writeText(p, rev, row + 2, col, ch1(BOX_BOTTOM_LEFT) + chars(BOX_HORIZONTAL, inner) + ch1(BOX_BOTTOM_RIGHT));
}

bool isEditKeyToIgnore(int key) {
    return (key >= gx::KEY_F1 && key <= gx::KEY_F10) || key == gx::KEY_UP || key == gx::KEY_DOWN ||
           key == gx::KEY_PGUP || key == gx::KEY_PGDN;
}

bool inside(gx::Point q, int x1, int x2, int y1, int y2) { return q.x >= x1 && q.x <= x2 && q.y >= y1 && q.y <= y2; }

}  // namespace

SavedCells saveCells(Program& p, int topRow, int leftCol, int bottomRow, int rightCol) {
    SavedCells s;
    gx::Rect r = textCellRect(p, topRow, leftCol, bottomRow, rightCol);
    r.x1 = std::max(r.x1, 0);
    r.y1 = std::max(r.y1, 0);
    r.x2 = std::min(r.x2, p.kit.width() - 1);
    r.y2 = std::min(r.y2, p.kit.height() - 1);
    if (r.x2 < r.x1 || r.y2 < r.y1) return s;
    {
        const gx::CursorHidden hidden(p.kit);
        s.area = p.kit.saveArea(r.x1, r.y1, r.x2, r.y2);
    }
    s.x = r.x1;
    s.y = r.y1;
    s.valid = true;
    return s;
}

void restoreCells(Program& p, const SavedCells& s) {
    if (!s.valid) return;
    const gx::CursorHidden hidden(p.kit);
    p.kit.restoreArea(s.area, s.x, s.y);
}

TextColours normalColours(const Program& program) {
    const ScreenColours& c = program.board().screenColours;
    return TextColours{c.menuFore, c.menuBack};
}

TextColours reverseColours(const Program& program) {
    const TextColours n = normalColours(program);
    return TextColours{n.bg, n.fg};
}

void discardKeys(Program& program) { program.kit.discardKeys(); }

int waitForKeyOrClick(Program& program) {
    discardKeys(program);
    for (;;) {
        const int b = program.kit.buttons();
        const int key = program.kit.pollKey();
        if (b != 0) {
            waitRelease(program);
            return gx::KEY_NONE;
        }
        if (key != gx::KEY_NONE) return key;
    }
}

ClickResult waitForClick(Program& program) {
    gx::Kit& kit = program.kit;
    ClickResult r;
    for (;;) {
        const gx::Point at = kit.pointer();
        const int b = kit.buttons();
        const int key = kit.pollKey();
        if (b & LEFT_BUTTON) {
            const gx::Point release = waitForButtonsUp(kit, at);
            if (isClick(at, release, DIALOG_CLICK)) {
                r.outcome = ClickOutcome::Clicked;
                r.region = regionAtPoint(program, at.x, at.y);
                r.x = at.x;
                r.y = at.y;
            } else {
                r.outcome = ClickOutcome::NotAClick;
                r.region = REGION_NONE;
                r.x = r.y = -1;
            }
            return r;
        }
        if ((b & RIGHT_BUTTON) || key == gx::KEY_ESCAPE) {
            // The cancelling right button is let go first: still held, it would
            // also cancel the pull-down the command was chosen from.
            if (b & RIGHT_BUTTON) waitRelease(program);
            r.outcome = ClickOutcome::Cancelled;
            r.x = r.y = -1;
            r.region = REGION_NONE;
            return r;
        }
    }
}

void showPrompt(Program& program, const std::string& text) {
    const int cols = textCols(program);
    const DisplayTraits& traits = displayTraits(program.layout.display);
    const int startCol = traits.promptStartCol;
    const TextColours rev = reverseColours(program);
    const int row = program.layout.promptRow;
    writeText(program, rev, row, startCol, std::string(static_cast<std::size_t>(std::max(0, cols - startCol + 1)), ' '));
    if (text.empty()) return;
    int c = roundDiv(cols - static_cast<long>(text.size()) - 1, 2);
    c = std::max(c, traits.promptTextMinCol);
    writeText(program, rev, row, c, text);
}

void showMessage(Program& program, const std::string& text) {
    program.kit.beep();
    discardKeys(program);
    const int row = program.layout.visibleRows - 4;
    const int len = static_cast<int>(text.size());
    const int col = std::max(1, (textCols(program) - len) / 2);
    const SavedCells saved = saveCells(program, row, col, row, col + len);
    writeText(program, normalColours(program), row, col, text);
    waitForKeyOrClick(program);
    restoreCells(program, saved);
}

DialogResult inputField(Program& program, int row, int col, const std::string& prompt, std::string& value,
               const std::string& mask) {
    gx::Kit& kit = program.kit;
    const int lp = static_cast<int>(prompt.size()), lm = static_cast<int>(mask.size());
    const SavedCells saved = saveCells(program, row, col, row + 2, col + lp + lm + 1);
    drawBox(program, row, col, prompt + std::string(static_cast<std::size_t>(lm), ' '));

    // The kit's input field writes in the text colours the box was written in, so
    // the field is part of the reversed box and only its cursor marks it.
    value.resize(static_cast<std::size_t>(lm), ' ');
    const gx::Rect cell = textCellRect(program, row + 1, col + lp + 1, row + 1, col + lp + 1);
    selectFont(program, TEXT_FONT);
    const TextColours rev = reverseColours(program);
    kit.setTextColour(rev.fg, rev.bg);
    kit.setTextWriteOp(gx::WRITE_REPLACE);
    const bool clip = kit.setTextClipping(false);
    DialogResult result = DialogResult::Done;
    {
        const gx::CursorHidden hidden(kit);
        // After a beep the editing goes on at the same place and in the same mode.
        gx::Kit::FieldCursor cursor;
        for (;;) {
            const int key = kit.inputField(value, mask, cell.x1, cell.y1, 179, '_', &cursor);
            if (key == gx::KEY_ESCAPE) {
                value.clear();
                result = DialogResult::Cancelled;
                break;
            }
            if (isEditKeyToIgnore(key)) {
                kit.beep();
                continue;
            }
            // Enter, or an error from the kit: the value stands as edited.
            result = DialogResult::Done;
            break;
        }
        kit.setTextClipping(clip);
        restoreCells(program, saved);
    }
    value = trimSpaces(value);
    return result;
}

Answer askYesNo(Program& program, int row, int col, const std::string& question) {
    gx::Kit& kit = program.kit;
    const int lq = static_cast<int>(question.size());
    const SavedCells saved = saveCells(program, row, col, row + 2, col + lq + 10);
    drawBox(program, row, col, question + std::string(9, ' '));
    const TextColours n = normalColours(program);
    writeText(program, n, row + 1, col + lq + 2, "Yes");
    writeText(program, n, row + 1, col + lq + 7, "No");

    const gx::Rect box = textCellRect(program, row, col, row + 2, col + lq + 10);
    const int cw = program.layout.cw, ch = program.layout.ch;
    const int X = box.x2, Y = box.y1;
    Answer result = Answer::Cancelled;
    for (;;) {
        const gx::Point at = kit.pointer();
        const int b = kit.buttons();
        int key = kit.pollKey();
        if (key >= 0 && key < 256) key = std::toupper(key);
        if (key == 'Y' || key == 'N') {
            result = key == 'Y' ? Answer::Yes : Answer::No;
            break;
        }
        if (key == gx::KEY_ENTER || key == gx::KEY_ESCAPE || (b & RIGHT_BUTTON)) {
            // The right button is let go first so it does not reach the next dialog.
            if (b & RIGHT_BUTTON) waitRelease(program);
            result = Answer::Cancelled;
            break;
        }
        if (b & LEFT_BUTTON) {
            const gx::Point release = waitForButtonsUp(kit, at);
            const int y1 = Y + ch, y2 = Y + 2 * ch;
            if (inside(at, X - 4 * cw, X - 2 * cw, y1, y2) && inside(release, X - 4 * cw, X - 2 * cw, y1, y2)) {
                result = Answer::No;
                break;
            }
            if (inside(at, X - 9 * cw, X - 6 * cw, y1, y2) && inside(release, X - 9 * cw, X - 6 * cw, y1, y2)) {
                result = Answer::Yes;
                break;
            }
        }
    }
    restoreCells(program, saved);
    return result;
}

namespace {

constexpr int LIST_WINDOW = 15;  // items shown at once

// What a point of an open chooser list is over: an item (by its list position),
// one of the two scroll arrows in the border, or nothing.
enum class ListPart { Nothing, Item, ArrowUp, ArrowDown };
struct ListHit {
    ListPart part = ListPart::Nothing;
    int position = 0;  // for Item: the list position (1-based)
};

// The state of an open chooser list.
struct Chooser {
    Program& p;
    int row, col;  // the first item's text cell
    std::size_t w;
    std::vector<std::string> padded;  // by item index - 1
    std::vector<int> order;           // list position - 1 -> item index - 1
    int n = 0;
    int first = 1, last = 1, sel = 1;

    const std::string& itemAt(int pos) const { return padded[static_cast<std::size_t>(order[static_cast<std::size_t>(pos - 1)])]; }
    int itemRow(int pos) const { return row + (pos - first) + 1; }
    int bottomRow() const { return row + (last - first) + 2; }

    void drawItem(int pos, TextColours c) {
        const gx::CursorHidden hidden(p.kit);
        writeText(p, c, itemRow(pos), col, itemAt(pos));
    }
    void drawAll() {
        const TextColours rev = reverseColours(p);
        std::string top = ch1(BOX_TOP_LEFT) + chars(BOX_HORIZONTAL, w) + ch1(BOX_TOP_RIGHT);
        if (first > 1) top.back() = static_cast<char>(ARROW_UP_CHAR);
        writeText(p, rev, row, col - 1, top);
        for (int pos = first; pos <= last; ++pos)
            writeText(p, rev, itemRow(pos), col - 1, ch1(BOX_VERTICAL) + itemAt(pos) + ch1(BOX_VERTICAL));
        std::string bottom = ch1(BOX_BOTTOM_LEFT) + chars(BOX_HORIZONTAL, w) + ch1(BOX_BOTTOM_RIGHT);
        if (last < n) bottom.back() = static_cast<char>(ARROW_DOWN_CHAR);
        writeText(p, rev, bottomRow(), col - 1, bottom);
        drawItem(sel, normalColours(p));
    }
    // Moves the window (and the selection with it) by `step` positions.
    void scroll(int step) {
        first += step;
        last += step;
        sel += step;
        drawAll();
    }
    // Moves the highlight to list position `pos`.
    void highlight(int pos) {
        if (pos == sel) return;
        drawItem(sel, reverseColours(p));
        sel = pos;
        drawItem(sel, normalColours(p));
    }
    ListHit hit(gx::Point at) const {
        const int ch = std::max<int>(1, p.layout.ch), cw = std::max<int>(1, p.layout.cw);
        const int r0 = at.y >= 0 ? at.y / ch : -1, c0 = at.x >= 0 ? at.x / cw : -1;
        const int arrowCol = col + static_cast<int>(w) - 1;
        if (r0 == bottomRow() - 1 && c0 == arrowCol) return {ListPart::ArrowDown};
        if (r0 == row - 1 && c0 == arrowCol) return {ListPart::ArrowUp};
        const int pos = r0 - row + first;  // item rows are row + 1.. (1-based), row.. 0-based
        if (pos < first || pos > last) return {};
        if (c0 < col - 1 || c0 > col + static_cast<int>(w) - 2) return {};
        return {ListPart::Item, pos};
    }
};

// The items up to the first empty one, each padded to the widest, and the order
// they are shown in: sorted by character codes when `sorted`, equal items keeping
// their order.
Chooser openChooser(Program& program, int row, int col, const std::vector<std::string>& items, bool sorted) {
    int n = 0;
    while (n < static_cast<int>(items.size()) && !items[static_cast<std::size_t>(n)].empty()) ++n;
    std::size_t w = 0;
    for (int i = 0; i < n; ++i) w = std::max(w, items[static_cast<std::size_t>(i)].size());
    Chooser c{program, row, col, w, {}, {}, n};
    for (int i = 0; i < n; ++i) {
        std::string s = items[static_cast<std::size_t>(i)];
        s.resize(w, ' ');
        c.padded.push_back(s);
        c.order.push_back(i);
    }
    if (sorted) {
        const auto codes = [&](int i) -> const std::string& { return c.padded[static_cast<std::size_t>(i)]; };
        std::stable_sort(c.order.begin(), c.order.end(), [&](int a, int b) {
            return std::lexicographical_compare(codes(a).begin(), codes(a).end(), codes(b).begin(), codes(b).end(),
                                                [](char x, char y) {
                                                    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
                                                });
        });
    }
    return c;
}

// Shows the window of positions that holds the selected item (1-based item
// number, 0 for none: the first item).
void showWindowAround(Chooser& c, int selection) {
    c.sel = 1;
    for (int pos = 1; pos <= c.n; ++pos)
        if (c.order[static_cast<std::size_t>(pos - 1)] == selection - 1) c.sel = pos;
    c.first = 1;
    c.last = std::min(c.n, LIST_WINDOW);
    if (c.sel > c.last) {
        c.last = c.sel;
        c.first = c.sel - (LIST_WINDOW - 1);
    }
    c.drawAll();
}

// Runs the list until an item is chosen (its item number) or the list is
// cancelled (0).  The left button chooses an item or scrolls by one on an arrow;
// the right button scrolls by a window on an arrow and cancels elsewhere.
int runChooser(Program& program, Chooser& c) {
    gx::Kit& kit = program.kit;
    for (;;) {
        const gx::Point at = kit.pointer();
        const int b = kit.buttons();
        const int key = kit.pollKey();
        const ListHit h = c.hit(at);
        if (b & LEFT_BUTTON) {
            waitRelease(program);
            if (h.part == ListPart::Item) return c.order[static_cast<std::size_t>(h.position - 1)] + 1;
            if (h.part == ListPart::ArrowUp && c.first > 1) c.scroll(-1);
            if (h.part == ListPart::ArrowDown && c.last < c.n) c.scroll(1);
            continue;
        }
        if (b & RIGHT_BUTTON) {
            if (h.part == ListPart::ArrowUp || h.part == ListPart::ArrowDown) {
                if (h.part == ListPart::ArrowUp && c.first > 1) c.scroll(-std::min(LIST_WINDOW, c.first - 1));
                if (h.part == ListPart::ArrowDown && c.last < c.n) c.scroll(std::min(LIST_WINDOW, c.n - c.last));
                // One step per press: a held button does not race through the list.
                waitRelease(program);
                continue;
            }
            waitRelease(program);
            return 0;
        }
        if (key == gx::KEY_ESCAPE) return 0;  // the buttons are up: both were read above
        if (h.part == ListPart::Item) c.highlight(h.position);
    }
}

}  // namespace

DialogResult chooseFromList(Program& program, int row, int col, int& selection, int sortFlag,
                            const std::vector<std::string>& items) {
    if (selection > static_cast<int>(items.size()) || selection < 0) selection = 0;
    Chooser c = openChooser(program, row, col, items, sortFlag == 0);
    if (c.n == 0) {
        // Nothing to choose from: the same as a cancel.
        selection = 0;
        return DialogResult::Cancelled;
    }
    showWindowAround(c, selection);
    showPrompt(program, "Mark your choice with the mouse. Click on the arrows to scroll.");
    selection = runChooser(program, c);
    showPrompt(program, "");
    return selection > 0 ? DialogResult::Done : DialogResult::Cancelled;
}

DialogResult chooseInBox(Program& program, const ListBox& box, int& selection, int sortFlag,
                         const std::vector<std::string>& items) {
    const SavedCells saved = saveCells(program, box.top, box.left, box.bottom, box.right);
    const DialogResult status = chooseFromList(program, box.top, box.left + 1, selection, sortFlag, items);
    restoreCells(program, saved);
    return status;
}

namespace {

void drawRubberBand(Program& p, PixelPos a, PixelPos b) {
    gx::Kit& kit = p.kit;
    const gx::DrawStateGuard guard(kit);
    kit.setWriteOp(gx::WRITE_XOR);
    kit.setColour(p.layout.highlightColour);
    setLineStyle(p, RUBBER_BAND_STYLE);
    kit.rectangle(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), gx::RECT_OUTLINE);
}

// Waits until the clock, rounded to whole seconds, shows another second.  Only the
// clock is read, so no mouse or key event is taken meanwhile.
void waitForNextSecond(Program& p) {
    const long start = roundDiv(static_cast<long>(p.kit.clock()), 1000);
    // The rounded second changes at the next half second, or a millisecond after
    // it when halves round down to an even second.
    p.kit.waitForClock(static_cast<std::uint32_t>(start * 1000 + 500 + (start % 2 == 0 ? 1 : 0)));
}

// Swaps the horizontal part (the column and the third within the square) or the
// vertical part (the row and its third) of two grid points.
void swapPart(GridPoint& a, GridPoint& b, bool horizontal) {
    const int ha = (a.position - 1) % 3, hb = (b.position - 1) % 3;
    const int va = (a.position - 1) / 3, vb = (b.position - 1) / 3;
    if (horizontal) {
        std::swap(a.col, b.col);
        a.position = static_cast<std::uint8_t>(va * 3 + hb + 1);
        b.position = static_cast<std::uint8_t>(vb * 3 + ha + 1);
    } else {
        std::swap(a.row, b.row);
        a.position = static_cast<std::uint8_t>(vb * 3 + ha + 1);
        b.position = static_cast<std::uint8_t>(va * 3 + hb + 1);
    }
}

// Waits for a left press on the grid (a press elsewhere is let go and ignored);
// false when the right button or Escape cancels.
bool waitForGridPress(Program& program, gx::Point& press) {
    gx::Kit& kit = program.kit;
    for (;;) {
        press = kit.pointer();
        const int b = kit.buttons();
        const int key = kit.pollKey();
        if ((b & RIGHT_BUTTON) || key == gx::KEY_ESCAPE) {
            if (b != 0) waitRelease(program);
            return false;
        }
        if (b & LEFT_BUTTON) {
            if (regionAtPoint(program, press.x, press.y) == REGION_GRID) return true;
            waitRelease(program);
        }
    }
}

// The squares the view moves by while the pointer is beyond the grid's edges.
constexpr int AUTO_SCROLL_STEP = 3;

// The rubber band of a rectangle being marked, from its fixed corner (which moves
// on the screen when the view scrolls) to the snapped pointer.
struct Band {
    PixelPos fixed;
    PointAndPixel moving;
};

// Scrolls the view by (dc, dr) squares (as far as the board allows) with the band
// drawn, keeping the band's fixed corner on its square, then waits for the next
// second of the clock so that a held pointer scrolls at a steady pace.
void autoScroll(Program& program, Band& band, int dc, int dr) {
    gx::Kit& kit = program.kit;
    const ScreenLayout& l = program.layout;
    const Blackboard& board = program.board();
    const int oldLeft = board.viewLeft, oldTop = board.viewTop;
    setView(program, oldTop + dr, oldLeft + dc);
    band.fixed.x -= (board.viewLeft - oldLeft) * l.sqW;
    band.fixed.y -= (board.viewTop - oldTop) * l.sqH;
    {
        const gx::CursorHidden hidden(kit);
        drawGrid(program);
        kit.setGraphicsClipping(true);
        drawRubberBand(program, band.fixed, band.moving.pixel);
        drawBoardContents(program);
        kit.setGraphicsClipping(true);
    }
    drawViewField(program);
    waitForNextSecond(program);
}

// Follows the pointer with the band until a button is pressed or Escape; false
// when cancelled.  The band is on the screen when it returns; `buttons` is the
// last read of the buttons.
bool followBand(Program& program, Band& band, int& buttons) {
    gx::Kit& kit = program.kit;
    const ScreenLayout& l = program.layout;
    for (;;) {
        const gx::Point at = kit.pointer();
        const int b = kit.buttons();
        const int key = kit.pollKey();
        const PointAndPixel q = pixelToPoint(at.x, at.y, l);
        int dc = 0, dr = 0;
        if (at.x > l.gridRight) dc = AUTO_SCROLL_STEP;
        if (at.x < l.gridLeft) dc = -AUTO_SCROLL_STEP;
        if (at.y > l.gridBottom) dr = AUTO_SCROLL_STEP;
        if (at.y < l.gridTop) dr = -AUTO_SCROLL_STEP;
        const bool scrollDue = dc != 0 || dr != 0;
        if (!(q.pixel == band.moving.pixel) || scrollDue) {
            drawRubberBand(program, band.fixed, band.moving.pixel);
            band.moving = q;
            if (scrollDue) autoScroll(program, band, dc, dr);
            else drawRubberBand(program, band.fixed, band.moving.pixel);
        }
        buttons = b;
        if ((b & RIGHT_BUTTON) || key == gx::KEY_ESCAPE) return false;
        if (b & LEFT_BUTTON) return true;
    }
}

}  // namespace

DialogResult markRectangle(Program& program, const std::string& prefix, GridPoint& first, GridPoint& second) {
    gx::Kit& kit = program.kit;
    const ScreenLayout& l = program.layout;
    showPrompt(program, prefix + "mark the first corner by clicking the left mouse button");
    gx::Point press{};
    if (!waitForGridPress(program, press)) {
        showPrompt(program, "");
        return DialogResult::Cancelled;
    }
    const gx::Point up = waitForButtonsUp(kit, press);
    showPrompt(program, prefix + "mark the second corner by clicking the left mouse button");
    bool marked = false;
    {
        const gx::CursorHidden hidden(kit);

        const PointAndPixel start = pixelToPoint(press.x, press.y, l);
        const GridPoint firstPoint = toBoard(program, start.point);

        Band band{start.pixel, pixelToPoint(up.x, up.y, l)};
        int buttons = 0;
        {
            // The band is clipped to the grid; clipping is as it was afterwards.
            const gx::DrawStateGuard guard(kit);
            kit.setGraphicsClipping(true);
            drawRubberBand(program, band.fixed, band.moving.pixel);
            marked = followBand(program, band, buttons);
            drawRubberBand(program, band.fixed, band.moving.pixel);
        }
        // After Escape the buttons are up, and a press that follows is not the band's.
        if (buttons != 0) waitRelease(program);
        if (marked) {
            GridPoint a = firstPoint;
            GridPoint z = toBoard(program, band.moving.point);
            if (band.fixed.x > band.moving.pixel.x) swapPart(a, z, true);
            if (band.fixed.y > band.moving.pixel.y) swapPart(a, z, false);
            first = a;
            second = z;
        }
    }
    showPrompt(program, "");
    return marked ? DialogResult::Done : DialogResult::Cancelled;
}

}  // namespace zib
