// The graphics kit: a software implementation of the display modes, palettes,
// drawing state, lines, rectangles, arcs, clipping, screen save/restore, text,
// the masked input field, the kit-drawn mouse cursor and the millisecond timer,
// all over an indexed frame buffer.  It knows nothing about charts.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gx/display_modes.h"
#include "platform/gx/font.h"
#include "platform/gx/host.h"
#include "platform/gx/input_queue.h"

namespace gx {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// The standard 16-colour palette of the PC adapters (8-bit components).
const std::array<Rgb, 16>& standardPalette();
// The palette the 256-colour mode starts with: the 16 standard colours, 16 greys,
// 216 colours in rings of 24 hues, and 8 blacks.
const std::array<Rgb, 256>& defaultPalette256();

struct Rect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const Rect&) const = default;
};

// The frame buffer: one palette index per pixel, and the palette that shows it.
//
// The screen counts its changes, so that whoever shows it can tell an unchanged
// picture from a changed one, and which rows changed, without comparing the whole
// frame: every write raises the revision, and each row remembers the revision of
// its last change.  A row may be marked without its pixels changing in the end
// (an exclusive-or drawn twice); a changed row is never left unmarked.  The
// writable accessors mark everything they could reach, the kit's own drawing
// marks just the rows it touches.
class Screen {
public:
    void reset(int width, int height, int colours);
    int width() const { return width_; }
    int height() const { return height_; }
    int colours() const { return colours_; }
    std::uint8_t at(int x, int y) const;  // 0 outside the buffer
    void set(int x, int y, std::uint8_t c);  // ignored outside the buffer
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    // Marks every row changed: the caller may write anywhere.
    std::vector<std::uint8_t>& pixels();
    const std::array<Rgb, 256>& palette() const { return palette_; }
    // Marks the palette changed.
    std::array<Rgb, 256>& palette();

    // The revision of the latest change to the pixels, the palette or the size.
    std::uint64_t revision() const { return revision_; }
    // The revision of row y's latest change (0 outside the buffer).
    std::uint64_t rowRevision(int y) const;
    std::uint64_t paletteRevision() const { return paletteRevision_; }
    // The revision of the latest reset: the size or colour count may differ, and
    // every row is new.
    std::uint64_t layoutRevision() const { return layoutRevision_; }
    // Marks rows y1..y2 (clipped to the buffer; none when y1 > y2) changed.
    void markRows(long long y1, long long y2);

private:
    friend class Kit;
    // The pixels for the kit's own drawing, which marks the rows it touches itself.
    std::uint8_t* rawPixels() { return pixels_.data(); }

    int width_ = 0, height_ = 0, colours_ = 16;
    std::vector<std::uint8_t> pixels_;
    std::array<Rgb, 256> palette_{};
    std::uint64_t revision_ = 0;
    std::uint64_t paletteRevision_ = 0;
    std::uint64_t layoutRevision_ = 0;
    std::vector<std::uint64_t> rowRevisions_;
};

// A rectangle of the screen copied out, to be put back exactly.
struct SavedArea {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

constexpr int WRITE_REPLACE = 0;
constexpr int WRITE_XOR = 3;

constexpr int RECT_OUTLINE = 1;
constexpr int RECT_FILL = 2;
constexpr int RECT_BOTH = 3;

// Text alignment values: horizontal 1 left, 2 centre; vertical 8 top, 2 baseline.
constexpr int ALIGN_LEFT = 1;
constexpr int ALIGN_CENTRE = 2;
constexpr int ALIGN_TOP = 8;
constexpr int ALIGN_BASELINE = 2;

// Text face values: with FACE_TRANSPARENT a character's dots are written and the
// rest of its cell is left as it was, instead of being painted in the text background.
constexpr int FACE_NORMAL = 0;
constexpr int FACE_TRANSPARENT = 32;

class Kit {
public:
    explicit Kit(Host& host);

    Host& host() { return *host_; }
    const Screen& screen() const { return screen_; }
    Screen& screen() { return screen_; }

    // Display.  All return 0 on success.
    int selectDisplay(DisplayType type);
    DisplayType displayType() const { return type_; }
    int setMode(bool graphics);  // graphics on, or back to text mode
    bool graphicsMode() const { return graphics_; }
    int width() const { return screen_.width(); }
    int height() const { return screen_.height(); }
    int verifyDisplay(DisplayType type) const;  // 0 = supported
    int aspect() const;
    void setPalette(const std::array<Rgb, 256>& palette);
    // 768 bytes: red, green, blue of colour 0, then of colour 1, and so on, each a
    // value for the adapter's 6-bit colour registers (0..63; as there, the two
    // high bits are ignored), shown with 63 as full brightness.
    void setPalette768(const std::uint8_t* rgb768);
    void clearDisplay(int colour);

    // Screen save and restore.
    static std::size_t savedAreaSize(int w, int h);
    SavedArea saveArea(int x1, int y1, int x2, int y2) const;
    void restoreArea(const SavedArea& area, int x, int y);

    // Timer.  A timer started with a limit is a wait of at most that many
    // milliseconds: while the program reads input meanwhile and finds nothing
    // new, the host sleeps no longer than until the limit.
    void startTimer(std::uint32_t limitMs = 0);
    std::uint32_t timerMillis();  // since startTimer
    // Shows the screen and lets the time pass until the host's clock reaches
    // `when`, reading no input.
    void waitForClock(std::uint32_t when);
    std::uint32_t clock() { return host_->millis(); }

    // Drawing state.
    void setColour(int c) { colour_ = c; }
    int colour() const { return colour_; }
    void setBackground(int c) { background_ = c; }
    int background() const { return background_; }
    void setWriteOp(int op) { writeOp_ = op; }
    int writeOp() const { return writeOp_; }
    void setLineStyle(std::uint16_t pattern, int thickness);
    std::uint16_t linePattern() const { return pattern_; }
    int lineThickness() const { return thickness_; }
    void setFillStyle(int pattern, int colour);
    int fillPattern() const { return fillPattern_; }
    int fillColour() const { return fillColour_; }

    // Drawing; honours colour, line style, write operation and clipping.
    void line(int x1, int y1, int x2, int y2);
    void putPixel(int x, int y, int colour);
    int getPixel(int x, int y) const;
    void rectangle(int x1, int y1, int x2, int y2, int mode);
    void clearRect(int x1, int y1, int x2, int y2);  // to the background colour
    void ellipseArc(int x1, int y1, int x2, int y2, int startDeg, int endDeg);

    // Clipping.  The setters return the previous state.
    bool setGraphicsClipping(bool on);
    bool graphicsClipping() const { return gclip_; }
    bool setTextClipping(bool on);
    bool textClipping() const { return tclip_; }
    void setClipRegion(int x1, int y1, int x2, int y2);
    Rect clipRegion() const { return gregion_; }
    void setTextClipRegion(int x1, int y1, int x2, int y2);
    Rect textClipRegion() const { return tregion_; }

    // Mouse.  The cursor is drawn by the host over the picture while shown;
    // hide and show nest (shown only when the count is back at zero).
    int initMouse();  // 0 = driver present
    void resetMouse();
    void showCursor();
    void hideCursor();
    bool cursorVisible() const { return cursorHidden_ == 0 && mouseOn_; }
    int buttons();
    Point pointer();  // always on the screen once a display type is selected
    // True once for each time the person asked to close the window.
    bool closeRequested();
    // While set, a close request is answered by `handler` at the read that finds
    // it, whatever the program is waiting for (not again while it answers one).
    void setCloseHandler(std::function<void()> handler) { closeHandler_ = std::move(handler); }
    // The queue the host pushes into (for tests and measurements).
    const InputQueue& input() const { return input_; }

    // Keyboard and sound.
    int pollKey();  // -1 when no key is waiting
    // A key read by a program busy with other work (writing to a slow printer):
    // as pollKey, but the host is never let sleep, however many of these reads
    // find nothing.
    int pollKeyWhileBusy();
    int waitKey();  // blocks until a key is pressed
    void discardKeys();
    void beep();

    // Fonts: the current font and its text state.
    void selectFont(const Font* font) { font_ = font; }
    const Font* font() const { return font_; }
    void setTextColour(int fg, int bg);
    int textForeground() const { return textFg_; }
    int textBackground() const { return textBg_; }
    void setTextAlign(int horizontal, int vertical);
    int textAlignH() const { return alignH_; }
    int textAlignV() const { return alignV_; }
    void setTextWriteOp(int op) { textOp_ = op; }
    int textWriteOp() const { return textOp_; }
    void setTextFace(int face) { textFace_ = face; }
    int textFace() const { return textFace_; }
    int cellWidth() const;
    int cellHeight() const;
    int textWidth(const std::string& text) const;

    // Text: each character's cell is painted in the text background (unless the
    // face is transparent), then the glyph's dots in the foreground, both with
    // the text write operation.
    void outText(int x, int y, const std::string& text);
    void outChar(int x, int y, int code);

    // The masked input field: edits `value` in place (padded to the mask's length)
    // at (x, y) with the current font and colours.  Returns the terminating key:
    // Enter, Escape, F1..F10, Up, Down, PgUp or PgDn; the right mouse button ends
    // it as Escape does (once released), and left clicks are read and ignored.  With `cursor`, editing
    // starts at its position and mode and leaves them there, so a caller that
    // goes on after a terminating key continues where the user was.
    // The value the field starts with is replaced as a whole by the first
    // printable key the mask takes; an editing key first (Left, Right, Home, End,
    // Backspace, Delete, Insert) keeps it to be edited.
    struct FieldCursor {
        int pos = 0;
        bool insert = false;
        bool full = false;    // a character went into the last cell: the next is refused
        bool edited = false;  // a key has edited the value: it is no longer replaced whole
    };
    int inputField(std::string& value, const std::string& mask, int x, int y,
                   int insertCursor = 179, int overwriteCursor = '_', FieldCursor* cursor = nullptr);

private:
    // One input read's first part: the screen shown, what reached the host taken
    // into the queue, and a sleep when the reads have found nothing new.
    void readHost(bool mayWait = true);
    // The next key for the input field, reading the mouse meanwhile.
    int waitForFieldKey();
    bool insideClip(int x, int y) const;
    void plot(int x, int y, int colour, int op);
    void thinLine(int x1, int y1, int x2, int y2, int colour, int op, bool patterned);
    // The rectangle graphics (or text) may touch: the frame buffer, narrowed to the
    // clip region while that clipping is on.  Empty when x1 > x2 or y1 > y2.
    Rect drawBounds() const;
    Rect textBounds() const;
    // Combines colour into the pixel at buffer index idx with write operation op.
    void applyPixel(std::size_t idx, int colour, int op);
    // One glyph with its top-left at (x, y); paintCell paints the cell's blank dots
    // in the text background as well.
    void drawGlyph(long long x, long long y, int code, bool paintCell, int op);
    void drawField(const std::string& value, int x, int y, int cursorPos, int cursorChar);

    Host* host_;
    Screen screen_;
    DisplayType type_ = DisplayType::None;
    DisplayType selected_ = DisplayType::None;
    bool graphics_ = false;
    int colour_ = 15, background_ = 0, writeOp_ = WRITE_REPLACE;
    std::uint16_t pattern_ = 0xFFFF;
    int thickness_ = 1;
    int fillPattern_ = 0, fillColour_ = 15;
    bool gclip_ = false, tclip_ = false;
    Rect gregion_{}, tregion_{};
    bool mouseOn_ = false;
    int cursorHidden_ = 1;
    std::uint32_t timerStart_ = 0;
    std::uint32_t timerLimit_ = 0;
    bool timerLimited_ = false;
    InputQueue input_;
    std::function<void()> closeHandler_;
    bool answeringClose_ = false;
    // Reads in a row that found nothing new: nothing pushed, taken or drawn.
    int idleReads_ = 0;
    std::uint64_t seenPushed_ = 0, seenTaken_ = 0, seenRevision_ = 0;
    const Font* font_ = nullptr;
    int textFg_ = 15, textBg_ = 0, alignH_ = ALIGN_LEFT, alignV_ = ALIGN_TOP, textOp_ = WRITE_REPLACE;
    int textFace_ = FACE_NORMAL;
};

// Restores the kit's whole drawing state when it goes out of scope, so a routine
// cannot leak its changes: colour, background, write operation, line and fill
// style, graphics and text clipping with their regions, and the text state (font,
// colours, alignment, write operation and face).
class DrawStateGuard {
public:
    explicit DrawStateGuard(Kit& kit);
    ~DrawStateGuard();
    DrawStateGuard(const DrawStateGuard&) = delete;
    DrawStateGuard& operator=(const DrawStateGuard&) = delete;

private:
    Kit& kit_;
    int colour_, background_, op_;
    std::uint16_t pattern_;
    int thickness_;
    int fillPattern_, fillColour_;
    bool gclip_, tclip_;
    Rect gregion_, tregion_;
    const Font* font_;
    int textFg_, textBg_, alignH_, alignV_, textOp_, textFace_;
};

// Hides the mouse cursor while it lives: drawing under the pointer leaves no trace
// of it, and the cursor is shown again however the scope is left.
class CursorHidden {
public:
    explicit CursorHidden(Kit& kit) : kit_(kit) { kit_.hideCursor(); }
    ~CursorHidden() { kit_.showCursor(); }
    CursorHidden(const CursorHidden&) = delete;
    CursorHidden& operator=(const CursorHidden&) = delete;

private:
    Kit& kit_;
};

}  // namespace gx
