// The graphics kit's text: the current font's colours and alignment, string and
// character output honouring text clipping, and the masked input field.
#include <algorithm>
#include <cctype>

#include "platform/gx/keys.h"
#include "platform/gx/kit.h"

namespace gx {

void Kit::setTextColour(int fg, int bg) {
    textFg_ = fg;
    textBg_ = bg;
}

void Kit::setTextAlign(int horizontal, int vertical) {
    alignH_ = horizontal;
    alignV_ = vertical;
}

int Kit::cellWidth() const { return font_ ? font_->cellWidth() : 0; }

int Kit::cellHeight() const { return font_ ? font_->cellHeight() : 0; }

int Kit::textWidth(const std::string& text) const {
    if (!font_) return 0;
    long long w = 0;
    for (unsigned char c : text) w += font_->glyphWidth(c);
    return static_cast<int>(std::min<long long>(w, 1 << 30));
}

void Kit::drawGlyph(long long x, long long y, int code, bool paintCell, int op) {
    if (!font_ || !font_->hasGlyph(code)) return;
    const Rect b = textBounds();
    const int gw = font_->glyphWidth(code);
    const std::size_t w = static_cast<std::size_t>(screen_.width());
    // Only the part of the cell inside the bounds is visited.
    const long long r0 = std::max<long long>(0, b.y1 - y), r1 = std::min<long long>(font_->rows - 1, b.y2 - y);
    const long long c0 = std::max<long long>(0, b.x1 - x), c1 = std::min<long long>(gw - 1, b.x2 - x);
    if (c0 <= c1 && r0 <= r1) screen_.markRows(y + r0, y + r1);
    for (long long row = r0; row <= r1; ++row) {
        for (long long col = c0; col <= c1; ++col) {
            const std::size_t idx = static_cast<std::size_t>(y + row) * w + static_cast<std::size_t>(x + col);
            if (paintCell) applyPixel(idx, textBg_, op);
            if (font_->dot(code, static_cast<int>(col), static_cast<int>(row))) applyPixel(idx, textFg_, op);
        }
    }
}

void Kit::outText(int x, int y, const std::string& text) {
    if (!font_) return;
    long long px = x, py = y;
    if (alignH_ == ALIGN_CENTRE) px -= textWidth(text) / 2;
    if (alignV_ == ALIGN_BASELINE) py -= font_->ascent;
    for (unsigned char c : text) {
        drawGlyph(px, py, c, (textFace_ & FACE_TRANSPARENT) == 0, textOp_);
        px += font_->glyphWidth(c);
    }
}

void Kit::outChar(int x, int y, int code) {
    if (!font_) return;
    long long px = x, py = y;
    if (alignH_ == ALIGN_CENTRE) px -= font_->glyphWidth(code) / 2;
    if (alignV_ == ALIGN_BASELINE) py -= font_->ascent;
    drawGlyph(px, py, code, (textFace_ & FACE_TRANSPARENT) == 0, textOp_);
}

// ---------------------------------------------------------------------------
// The masked input field

namespace {

// The mouse button that ends the input field as Escape does (bit 1, the right).
constexpr int FIELD_CANCEL_BUTTON = 2;

bool isTerminator(int key) {
    return key == KEY_ENTER || key == KEY_ESCAPE || (key >= KEY_F1 && key <= KEY_F10) || key == KEY_UP ||
           key == KEY_DOWN || key == KEY_PGUP || key == KEY_PGDN;
}

// The keys that edit the value where it stands (so it is not replaced whole).
bool isFieldEditKey(int key) {
    return key == KEY_LEFT || key == KEY_RIGHT || key == KEY_HOME || key == KEY_END || key == KEY_BACKSPACE ||
           key == KEY_DELETE || key == KEY_INSERT;
}

// The character to store for `c` typed at mask character `m`, or -1 when it does
// not fit.  Mask characters other than "!" and "9" accept anything as typed.
int fitMask(char m, int c) {
    switch (m) {
        case '!': return std::toupper(c);
        case '9': return (std::isdigit(c) || c == ' ' || c == '+' || c == '-' || c == '.') ? c : -1;
        default: return c;
    }
}

}  // namespace

void Kit::drawField(const std::string& value, int x, int y, int cursorPos, int cursorChar) {
    if (!font_) return;
    // Each position owns a whole cell, painted first, so no trace of a wider cursor
    // or an earlier character is left beside a narrow glyph.
    const long long cw = font_->cellWidth();
    const Rect b = textBounds();
    const std::size_t w = static_cast<std::size_t>(screen_.width());
    const long long r0 = std::max<long long>(b.y1, y), r1 = std::min<long long>(b.y2, y + font_->rows - 1LL);
    const long long c0 = std::max<long long>(b.x1, x);
    const long long c1 = std::min<long long>(b.x2, x + cw * static_cast<long long>(value.size()) - 1);
    if (c0 <= c1 && r0 <= r1) screen_.markRows(r0, r1);
    for (long long py = r0; py <= r1; ++py) {
        for (long long px = c0; px <= c1; ++px) {
            applyPixel(static_cast<std::size_t>(py) * w + static_cast<std::size_t>(px), textBg_, WRITE_REPLACE);
        }
    }
    for (std::size_t i = 0; i < value.size(); ++i) {
        drawGlyph(x + static_cast<long long>(i) * cw, y, static_cast<unsigned char>(value[i]), true, WRITE_REPLACE);
    }
    // The cursor's dots go over the character under it, which stays readable.
    if (cursorPos >= 0) drawGlyph(x + cursorPos * cw, y, cursorChar, false, WRITE_REPLACE);
}

int Kit::waitForFieldKey() {
    for (;;) {
        const int key = pollKey();
        if (key != KEY_NONE) return key;
        // The mouse is read too: clicks made while the field is up would otherwise
        // wait in the host's queue and answer the next dialog.  The right button
        // cancels as Escape does; a left click does nothing here.
        if ((buttons() & FIELD_CANCEL_BUTTON) != 0) {
            while (buttons() != 0) {
            }
            return KEY_ESCAPE;
        }
    }
}

int Kit::inputField(std::string& value, const std::string& mask, int x, int y, int insertCursor,
                    int overwriteCursor, FieldCursor* cursor) {
    const int len = static_cast<int>(mask.size());
    value.resize(mask.size(), ' ');
    int pos = cursor != nullptr ? std::clamp(cursor->pos, 0, std::max(len - 1, 0)) : 0;
    bool insert = cursor != nullptr && cursor->insert;
    // The cursor has gone past the last cell (a character was typed into it, or End
    // went past a full field): a further character has no room and is refused with
    // a beep instead of replacing the last one.
    bool full = cursor != nullptr && cursor->full;
    bool edited = cursor != nullptr && cursor->edited;
    auto at = [&](int i) -> char& { return value[static_cast<std::size_t>(i)]; };
    for (;;) {
        drawField(value, x, y, len > 0 ? pos : -1, insert ? insertCursor : overwriteCursor);
        const int key = waitForFieldKey();
        if (isTerminator(key)) {
            drawField(value, x, y, -1, 0);
            if (cursor != nullptr) *cursor = FieldCursor{pos, insert, full, edited};
            return key;
        }
        if (len == 0) continue;
        const bool wasFull = full;
        full = false;
        if (!edited && isFieldEditKey(key)) edited = true;
        switch (key) {
            case KEY_LEFT: pos = std::max(0, pos - 1); break;
            case KEY_RIGHT:
                full = wasFull;
                pos = std::min(len - 1, pos + 1);
                break;
            case KEY_HOME: pos = 0; break;
            case KEY_END: {
                const auto lastUsed = value.find_last_not_of(' ');
                const int after = lastUsed == std::string::npos ? 0 : static_cast<int>(lastUsed) + 1;
                full = after >= len;
                pos = std::min(len - 1, after);
                break;
            }
            case KEY_INSERT:
                full = wasFull;
                insert = !insert;
                break;
            case KEY_BACKSPACE:
                if (pos > 0) {
                    --pos;
                    value.erase(static_cast<std::size_t>(pos), 1);
                    value.push_back(' ');
                }
                break;
            case KEY_DELETE:
                value.erase(static_cast<std::size_t>(pos), 1);
                value.push_back(' ');
                break;
            default: {
                full = wasFull;
                if (key < 32 || key > 255) break;  // other control and extended keys
                // No room past the last cell.
                if (wasFull) {
                    beep();
                    break;
                }
                if (!edited) {
                    // The first character the mask takes replaces the value the
                    // field started with, typed from its first cell.
                    if (fitMask(mask[0], key) < 0) break;
                    value.assign(mask.size(), ' ');
                    pos = 0;
                    edited = true;
                }
                const int c = fitMask(mask[static_cast<std::size_t>(pos)], key);
                if (c < 0) break;
                full = pos == len - 1;
                if (insert) {
                    value.insert(static_cast<std::size_t>(pos), 1, static_cast<char>(c));
                    value.resize(mask.size());
                } else {
                    at(pos) = static_cast<char>(c);
                }
                pos = std::min(len - 1, pos + 1);
                break;
            }
        }
    }
}

}  // namespace gx
