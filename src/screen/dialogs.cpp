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

#include "platform/gx/keys.h"
#include "screen/display.h"
#include "screen/view.h"

namespace zib {

namespace {

constexpr int LEFT = 1;
constexpr int RIGHT = 2;

std::string chars(int code, std::size_t count) { return std::string(count, static_cast<char>(code)); }
std::string ch1(int code) { return std::string(1, static_cast<char>(code)); }

// Waits until all buttons are up; `last` follows the pointer meanwhile.
void waitRelease(Program& p, gx::Point& last) {
    while (p.kit.buttons() != 0) last = p.kit.pointer();
}

void waitRelease(Program& p) {
    gx::Point ignored{};
    waitRelease(p, ignored);
}

int textCols(const Program& p) { return p.layout.textCols > 0 ? p.layout.textCols : 80; }

void writeText(Program& p, TextColours c, int row, int col, const std::string& text) {
    writeTextAt(p, TEXT_FONT, c.fg, c.bg, row, col, text);
}

// The screen under a range of text cells, clipped to the screen.
struct SavedCells {
    gx::SavedArea area;
    int x = 0, y = 0;
    bool valid = false;
};

SavedCells saveCells(Program& p, int topRow, int leftCol, int bottomRow, int rightCol) {
    SavedCells s;
    gx::Rect r = textCellRect(p, topRow, leftCol, bottomRow, rightCol);
    r.x1 = std::max(r.x1, 0);
    r.y1 = std::max(r.y1, 0);
    r.x2 = std::min(r.x2, p.kit.width() - 1);
    r.y2 = std::min(r.y2, p.kit.height() - 1);
    if (r.x2 < r.x1 || r.y2 < r.y1) return s;
    p.kit.hideCursor();
    s.area = p.kit.saveArea(r.x1, r.y1, r.x2, r.y2);
    p.kit.showCursor();
    s.x = r.x1;
    s.y = r.y1;
    s.valid = true;
    return s;
}

void restoreCells(Program& p, const SavedCells& s) {
    if (!s.valid) return;
    p.kit.hideCursor();
    p.kit.restoreArea(s.area, s.x, s.y);
    p.kit.showCursor();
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

std::string trimBlanks(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

std::array<int, 9> titleLengths(const Program& p) {
    std::array<int, 9> t{};
    for (std::size_t k = 0; k < 9; ++k) t[k] = static_cast<int>(p.menus.title[k + 1].size());
    return t;
}

bool inside(gx::Point q, int x1, int x2, int y1, int y2) { return q.x >= x1 && q.x <= x2 && q.y >= y1 && q.y <= y2; }

}  // namespace

TextColours normalColours(const Program& program) {
    const ScreenColours& c = program.boards[static_cast<std::size_t>(program.activeBoard)].screenColours;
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
        if (b & LEFT) {
            gx::Point release = at;
            waitRelease(program, release);
            if (std::abs(release.x - at.x) <= 5 && std::abs(release.y - at.y) <= 5) {
                r.region = regionAt(at.x, at.y, program.layout, titleLengths(program));
                r.x = at.x;
                r.y = at.y;
            } else {
                r.region = REGION_NONE;
                r.x = r.y = -1;
            }
            return r;
        }
        if ((b & RIGHT) || key == gx::KEY_ESCAPE) {
            // The cancelling right button is let go first: still held, it would
            // also cancel the pull-down the command was chosen from.
            if (b & RIGHT) waitRelease(program);
            r.cancelled = -1;
            r.x = r.y = -1;
            r.region = REGION_NONE;
            return r;
        }
    }
}

void showPrompt(Program& program, const std::string& text) {
    const bool mcga = program.layout.display == DisplayKind::MCGA;
    const int cols = textCols(program);
    const int startCol = mcga ? 10 : 1;
    const TextColours rev = reverseColours(program);
    const int row = program.layout.promptRow;
    writeText(program, rev, row, startCol, std::string(static_cast<std::size_t>(std::max(0, cols - startCol + 1)), ' '));
    if (text.empty()) return;
    int c = roundDiv(cols - static_cast<long>(text.size()) - 1, 2);
    c = std::max(c, mcga ? 10 : 2);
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

int inputField(Program& program, int row, int col, const std::string& prompt, std::string& value,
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
    kit.hideCursor();
    int result = DIALOG_DONE;
    // After a beep the editing goes on at the same place and in the same mode.
    gx::Kit::FieldCursor cursor;
    for (;;) {
        const int key = kit.inputField(value, mask, cell.x1, cell.y1, 179, '_', &cursor);
        if (key == gx::KEY_ESCAPE) {
            value.clear();
            result = DIALOG_CANCELLED;
            break;
        }
        if (isEditKeyToIgnore(key)) {
            kit.beep();
            continue;
        }
        // Enter, or an error from the kit: the value stands as edited.
        result = DIALOG_DONE;
        break;
    }
    kit.setTextClipping(clip);
    restoreCells(program, saved);
    kit.showCursor();
    value = trimBlanks(value);
    return result;
}

int askYesNo(Program& program, int row, int col, const std::string& question, std::string& answer) {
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
    int result = DIALOG_CANCELLED;
    answer.clear();
    for (;;) {
        const gx::Point at = kit.pointer();
        const int b = kit.buttons();
        int key = kit.pollKey();
        if (key >= 0 && key < 256) key = std::toupper(key);
        if (key == 'Y' || key == 'N') {
            answer = key == 'Y' ? "Y" : "N";
            result = DIALOG_DONE;
            break;
        }
        if (key == gx::KEY_ENTER || key == gx::KEY_ESCAPE || (b & RIGHT)) {
            // The right button is let go first so it does not reach the next dialog.
            if (b & RIGHT) waitRelease(program);
            answer.clear();
            result = DIALOG_CANCELLED;
            break;
        }
        if (b & LEFT) {
            gx::Point release = at;
            waitRelease(program, release);
            const int y1 = Y + ch, y2 = Y + 2 * ch;
            if (inside(at, X - 4 * cw, X - 2 * cw, y1, y2) && inside(release, X - 4 * cw, X - 2 * cw, y1, y2)) {
                answer = "N";
                result = DIALOG_DONE;
                break;
            }
            if (inside(at, X - 9 * cw, X - 6 * cw, y1, y2) && inside(release, X - 9 * cw, X - 6 * cw, y1, y2)) {
                answer = "Y";
                result = DIALOG_DONE;
                break;
            }
        }
    }
    restoreCells(program, saved);
    return result;
}

namespace {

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
        p.kit.hideCursor();
        writeText(p, c, itemRow(pos), col, itemAt(pos));
        p.kit.showCursor();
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
    // 998 / 997 on the arrows, 999 off the items, otherwise the list position.
    int hit(gx::Point at) const {
        const int ch = std::max<int>(1, p.layout.ch), cw = std::max<int>(1, p.layout.cw);
        const int r0 = at.y >= 0 ? at.y / ch : -1, c0 = at.x >= 0 ? at.x / cw : -1;
        const int arrowCol = col + static_cast<int>(w) - 1;
        if (r0 == bottomRow() - 1 && c0 == arrowCol) return REGION_ARROW_DOWN;
        if (r0 == row - 1 && c0 == arrowCol) return REGION_ARROW_UP;
        const int pos = r0 - row + first;  // item rows are row + 1.. (1-based), row.. 0-based
        if (pos < first || pos > last) return REGION_NONE;
        if (c0 < col - 1 || c0 > col + static_cast<int>(w) - 2) return REGION_NONE;
        return pos;
    }
};

}  // namespace

int chooseFromList(Program& program, int row, int col, int& selection, int sortFlag,
                   const std::vector<std::string>& items) {
    gx::Kit& kit = program.kit;
    if (selection > static_cast<int>(items.size()) || selection < 0) selection = 0;
    int n = 0;
    while (n < static_cast<int>(items.size()) && !items[static_cast<std::size_t>(n)].empty()) ++n;
    if (n == 0) {
        // Nothing to choose from: the same as a cancel.
        selection = 0;
        return DIALOG_CANCELLED;
    }
    std::size_t w = 0;
    for (int i = 0; i < n; ++i) w = std::max(w, items[static_cast<std::size_t>(i)].size());

    Chooser c{program, row, col, w, {}, {}, n};
    for (int i = 0; i < n; ++i) {
        std::string s = items[static_cast<std::size_t>(i)];
        s.resize(w, ' ');
        c.padded.push_back(s);
        c.order.push_back(i);
    }
    if (sortFlag == 0) {
        // Bubble sort by character codes; equal items keep their order.
        auto code = [&](int i) {
            const std::string& s = c.padded[static_cast<std::size_t>(i)];
            return std::vector<unsigned char>(s.begin(), s.end());
        };
        for (int pass = 0; pass < n - 1; ++pass) {
            bool swapped = false;
            for (int j = 0; j < n - 1 - pass; ++j) {
                if (code(c.order[static_cast<std::size_t>(j)]) > code(c.order[static_cast<std::size_t>(j + 1)])) {
                    std::swap(c.order[static_cast<std::size_t>(j)], c.order[static_cast<std::size_t>(j + 1)]);
                    swapped = true;
                }
            }
            if (!swapped) break;
        }
    }
    c.sel = 1;
    for (int pos = 1; pos <= n; ++pos)
        if (c.order[static_cast<std::size_t>(pos - 1)] == selection - 1) c.sel = pos;
    c.first = 1;
    c.last = std::min(n, 15);
    if (c.sel > c.last) {
        c.last = c.sel;
        c.first = c.sel - 14;
    }
    c.drawAll();
    showPrompt(program, "Mark your choice with the mouse. Click on the arrows to scroll.");

    int result = DIALOG_CANCELLED;
    for (;;) {
        const gx::Point at = kit.pointer();
        const int b = kit.buttons();
        const int key = kit.pollKey();
        const int h = c.hit(at);
        if (b & LEFT) {
            gx::Point release = at;
            waitRelease(program, release);
            if (h >= 1 && h <= n) {
                selection = c.order[static_cast<std::size_t>(h - 1)] + 1;
                result = DIALOG_DONE;
                break;
            }
            if (h == REGION_ARROW_UP && c.first > 1) c.scroll(-1);
            if (h == REGION_ARROW_DOWN && c.last < n) c.scroll(1);
            continue;
        }
        if (b & RIGHT) {
            if (h == REGION_ARROW_UP || h == REGION_ARROW_DOWN) {
                if (h == REGION_ARROW_UP && c.first > 1) c.scroll(-std::min(15, c.first - 1));
                if (h == REGION_ARROW_DOWN && c.last < n) c.scroll(std::min(15, n - c.last));
                // One step per press: a held button does not race through the list.
                waitRelease(program);
                continue;
            }
            waitRelease(program);
            result = DIALOG_CANCELLED;
            break;
        }
        if (key == gx::KEY_ESCAPE) {
            waitRelease(program);
            result = DIALOG_CANCELLED;
            break;
        }
        if (h >= 1 && h <= n && h != c.sel) {
            c.drawItem(c.sel, reverseColours(program));
            c.sel = h;
            c.drawItem(c.sel, normalColours(program));
        }
    }
    if (result == DIALOG_CANCELLED) selection = 0;
    showPrompt(program, "");
    return result;
}

namespace {

void drawRubberBand(Program& p, PixelPos a, PixelPos b) {
    gx::Kit& kit = p.kit;
    kit.setWriteOp(gx::WRITE_XOR);
    kit.setColour(p.layout.highlightColour);
    setLineStyle(p, RUBBER_BAND_STYLE);
    kit.rectangle(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), gx::RECT_OUTLINE);
    kit.setLineStyle(0xFFFF, 1);
}

// Waits until the clock, rounded to whole seconds, shows another second.  Only the
// clock is read, so no mouse or key event is taken meanwhile.
void waitForNextSecond(Program& p) {
    gx::Host& host = p.kit.host();
    const long start = roundDiv(static_cast<long>(host.millis()), 1000);
    while (roundDiv(static_cast<long>(host.millis()), 1000) == start) host.present(p.kit.screen(), p.kit.cursorVisible());
}

// Swaps the horizontal (or vertical) part of two grid points.
void swapHorizontal(GridPoint& a, GridPoint& b) {
    const int ha = (a.position - 1) % 3, hb = (b.position - 1) % 3;
    const int va = (a.position - 1) / 3, vb = (b.position - 1) / 3;
    std::swap(a.col, b.col);
    a.position = static_cast<std::uint8_t>(va * 3 + hb + 1);
    b.position = static_cast<std::uint8_t>(vb * 3 + ha + 1);
}

void swapVertical(GridPoint& a, GridPoint& b) {
    const int ha = (a.position - 1) % 3, hb = (b.position - 1) % 3;
    const int va = (a.position - 1) / 3, vb = (b.position - 1) / 3;
    std::swap(a.row, b.row);
    a.position = static_cast<std::uint8_t>(vb * 3 + ha + 1);
    b.position = static_cast<std::uint8_t>(va * 3 + hb + 1);
}

}  // namespace

int markRectangle(Program& program, const std::string& prefix, GridPoint& first, GridPoint& second) {
    gx::Kit& kit = program.kit;
    const ScreenLayout& l = program.layout;
    const Blackboard& board = program.board();
    showPrompt(program, prefix + "mark the first corner by clicking the left mouse button");

    // Wait for a left press on the grid.
    gx::Point press{};
    for (;;) {
        press = kit.pointer();
        const int b = kit.buttons();
        const int key = kit.pollKey();
        if ((b & RIGHT) || key == gx::KEY_ESCAPE) {
            waitRelease(program);
            showPrompt(program, "");
            return DIALOG_CANCELLED;
        }
        if (b & LEFT) {
            if (regionAt(press.x, press.y, l, titleLengths(program)) == REGION_GRID) break;
            waitRelease(program);
        }
    }
    gx::Point at = press;
    waitRelease(program, at);
    showPrompt(program, prefix + "mark the second corner by clicking the left mouse button");
    kit.hideCursor();

    const PointAndPixel start = pixelToPoint(press.x, press.y, l);
    GridPoint firstPoint = start.point;
    firstPoint.col = static_cast<std::int16_t>(firstPoint.col + board.viewLeft);
    firstPoint.row = static_cast<std::int16_t>(firstPoint.row + board.viewTop);
    PixelPos firstPixel = start.pixel;

    const bool wasClipping = kit.setGraphicsClipping(true);
    PointAndPixel cur = pixelToPoint(at.x, at.y, l);
    drawRubberBand(program, firstPixel, cur.pixel);

    bool cancelled = false;
    for (;;) {
        at = kit.pointer();
        const int b = kit.buttons();
        const int key = kit.pollKey();
        const PointAndPixel q = pixelToPoint(at.x, at.y, l);
        int dc = 0, dr = 0;
        if (at.x > l.gridRight) dc = 3;
        if (at.x < l.gridLeft) dc = -3;
        if (at.y > l.gridBottom) dr = 3;
        if (at.y < l.gridTop) dr = -3;
        const bool scrollDue = dc != 0 || dr != 0;
        if (!(q.pixel == cur.pixel) || scrollDue) {
            drawRubberBand(program, firstPixel, cur.pixel);
            cur = q;
            if (scrollDue) {
                const int oldLeft = board.viewLeft, oldTop = board.viewTop;
                setView(program, oldTop + dr, oldLeft + dc);
                const int stepC = board.viewLeft - oldLeft, stepR = board.viewTop - oldTop;
                firstPixel.x -= stepC * l.sqW;
                firstPixel.y -= stepR * l.sqH;
                kit.hideCursor();
                drawGrid(program);
                kit.setGraphicsClipping(true);
                drawRubberBand(program, firstPixel, cur.pixel);
                drawBoardContents(program);
                kit.setGraphicsClipping(true);
                kit.showCursor();
                drawViewField(program);
                waitForNextSecond(program);
            } else {
                drawRubberBand(program, firstPixel, cur.pixel);
            }
        }
        if ((b & RIGHT) || key == gx::KEY_ESCAPE) {
            cancelled = true;
            break;
        }
        if (b & LEFT) break;
    }

    drawRubberBand(program, firstPixel, cur.pixel);
    waitRelease(program);
    int result = DIALOG_CANCELLED;
    if (!cancelled) {
        result = DIALOG_DONE;
        GridPoint a = firstPoint;
        GridPoint z = cur.point;
        z.col = static_cast<std::int16_t>(z.col + board.viewLeft);
        z.row = static_cast<std::int16_t>(z.row + board.viewTop);
        if (firstPixel.x > cur.pixel.x) swapHorizontal(a, z);
        if (firstPixel.y > cur.pixel.y) swapVertical(a, z);
        first = a;
        second = z;
        kit.setGraphicsClipping(false);
    } else {
        kit.setGraphicsClipping(wasClipping);
    }
    kit.showCursor();
    showPrompt(program, "");
    return result;
}

}  // namespace zib
