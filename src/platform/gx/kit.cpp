// The graphics kit's display modes, palettes, frame buffer, screen save and
// restore, timer, drawing state, clipping state, mouse and keyboard.  Drawing
// lives in draw.cpp, text and the input field in text.cpp.
#include "platform/gx/kit.h"

#include <algorithm>

#include "platform/gx/keys.h"

namespace gx {

namespace {

constexpr int ERR_DISPLAY = -1;  // unknown or unsupported display type
constexpr int ERR_MODE = -2;     // graphics requested before a display type was selected

// Saved areas are limited to this many pixels a side: nothing larger can ever be on
// screen, and an absurd box must not allocate gigabytes.
constexpr long long MAX_SAVED_SIDE = 4096;

struct ModeRow {
    DisplayType type;
    ModeInfo info;
};

// Every colour count here is a power of two, which clearDisplay needs for its mask. A type without
// a row, such as None, counts as unsupported.
constexpr ModeRow MODES[] = {
    {DisplayType::Ega640x350x16, {640, 350, 16, 137}},
    {DisplayType::Vga640x480x16, {640, 480, 16, 100}},
    {DisplayType::Cga640x200x2, {640, 200, 2, 240}},
    {DisplayType::Vga320x200x256, {320, 200, 256, 120}},
    {DisplayType::Xga1024x768x16, {1024, 768, 16, 100}},
};

}  // namespace

// An unknown type gives width 0, the mark that verifyDisplay and selectDisplay test for, with a
// neutral aspect of 100.
ModeInfo modeInfo(DisplayType type) {
    for (const ModeRow& row : MODES) {
        if (row.type == type) return row.info;
    }
    return ModeInfo{0, 0, 0, 100};
}

namespace {

// A 6-bit DAC value (0..63, the bits above ignored as the adapter ignores them)
// widened to 8 bits so that 63 shows as full brightness.
std::uint8_t dacTo8(std::uint8_t v) {
    const auto six = static_cast<unsigned>(v & 0x3F);
    // The top two of the six bits fill the low end: 63 gives 252 + 3 = 255, 32 gives 128 + 2 =
    // 130, and 0 stays 0.
    return static_cast<std::uint8_t>((six << 2) | (six >> 4));
}

}  // namespace

const std::array<Rgb, 16>& standardPalette() {
    static const std::array<Rgb, 16> palette = {{
        {0x00, 0x00, 0x00}, {0x00, 0x00, 0xAA}, {0x00, 0xAA, 0x00}, {0x00, 0xAA, 0xAA},
        {0xAA, 0x00, 0x00}, {0xAA, 0x00, 0xAA}, {0xAA, 0x55, 0x00}, {0xAA, 0xAA, 0xAA},
        {0x55, 0x55, 0x55}, {0x55, 0x55, 0xFF}, {0x55, 0xFF, 0x55}, {0x55, 0xFF, 0xFF},
        {0xFF, 0x55, 0x55}, {0xFF, 0x55, 0xFF}, {0xFF, 0xFF, 0x55}, {0xFF, 0xFF, 0xFF},
    }};
    return palette;
}

const std::array<Rgb, 256>& defaultPalette256() {
    static const std::array<Rgb, 256> palette = [] {
        std::array<Rgb, 256> p{};
        std::copy(standardPalette().begin(), standardPalette().end(), p.begin());
        // 16..31: sixteen greys from black to white.
        for (int i = 0; i < 16; ++i) {
            // Adding 7 rounds the division by 15 to the nearest step: i = 1 gives 70 / 15 = 4, and
            // i = 15 gives exactly 63.
            const auto v = dacTo8(static_cast<std::uint8_t>((i * 63 + 7) / 15));
            p[static_cast<std::size_t>(16 + i)] = {v, v, v};
        }
        // 32..247: nine rings of 24 hues, at three brightnesses and, within each,
        // three strengths of colour.  Around a ring one component is full, one
        // at its least and the third steps between them: blue, magenta, red,
        // yellow, green, cyan and back towards blue.
        constexpr int BRIGHT[3] = {63, 28, 16};
        std::size_t at = 32;
        for (int level : BRIGHT) {
            for (int strength = 0; strength < 3; ++strength) {
                // The least component rises as the colour weakens: for level 63 it is 0, 31 and
                // 45.
                const int lo = strength == 0 ? 0 : strength == 1 ? level / 2 : level * 18 / 25;
                // Five even steps from lo at k = 0 to level at k = 4. For level 63 and lo 0 they
                // are 0, 15, 31, 47 and 63.
                auto step = [&](int k) { return dacTo8(static_cast<std::uint8_t>(lo + (level - lo) * k / 4)); };
                const std::uint8_t hi = dacTo8(static_cast<std::uint8_t>(level));
                const std::uint8_t least = dacTo8(static_cast<std::uint8_t>(lo));
                for (int h = 0; h < 24; ++h) {
                    // k stops at 3, so a sector never reaches its end colour. The next sector
                    // starts with it, and no hue appears twice in a ring.
                    const int k = h % 4;
                    Rgb c;
                    switch (h / 4) {
                        case 0: c = {step(k), least, hi}; break;       // blue to magenta
                        case 1: c = {hi, least, step(4 - k)}; break;   // magenta to red
                        case 2: c = {hi, step(k), least}; break;       // red to yellow
                        case 3: c = {step(4 - k), hi, least}; break;   // yellow to green
                        case 4: c = {least, hi, step(k)}; break;       // green to cyan
                        default: c = {least, step(4 - k), hi}; break;  // cyan to blue
                    }
                    p[at++] = c;
                }
            }
        }
        // 248..255 stay black.
        return p;
    }();
    return palette;
}

// ---------------------------------------------------------------------------
// Screen

void Screen::reset(int width, int height, int colours) {
    // All revisions take the same new value, so a reader comparing any of them sees a change. The
    // palette entries keep their values; selectDisplay installs new ones straight after.
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    colours_ = std::clamp(colours, 2, 256);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
    ++revision_;
    layoutRevision_ = revision_;
    paletteRevision_ = revision_;
    rowRevisions_.assign(static_cast<std::size_t>(height_), revision_);
}

// The caller may write anywhere through the reference, so every row is marked at the call. Writes
// made later through a kept reference are not noticed; call again for each round of drawing.
std::vector<std::uint8_t>& Screen::pixels() {
    markRows(0, height_ - 1LL);
    return pixels_;
}

std::array<Rgb, 256>& Screen::palette() {
    // The revision moves when the reference is handed out, not when an entry is written.
    paletteRevision_ = ++revision_;
    return palette_;
}

std::uint64_t Screen::rowRevision(int y) const {
    if (y < 0 || y >= height_) return 0;
    return rowRevisions_[static_cast<std::size_t>(y)];
}

// Rows y1 to y2 inclusive share one new revision. The range is cut to the screen first, and an
// empty one leaves the revision alone, so drawing wholly off the screen does not count as a
// change. The wide type lets callers pass rows beyond the range of int.
void Screen::markRows(long long y1, long long y2) {
    y1 = std::max<long long>(y1, 0);
    y2 = std::min<long long>(y2, height_ - 1LL);
    if (y1 > y2) return;
    ++revision_;
    std::fill(rowRevisions_.begin() + static_cast<std::ptrdiff_t>(y1),
              rowRevisions_.begin() + static_cast<std::ptrdiff_t>(y2 + 1), revision_);
}

std::uint8_t Screen::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Screen::set(int x, int y, std::uint8_t c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // The row is marked even if the dot already has this colour.
    markRows(y, y);
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = c;
}

// ---------------------------------------------------------------------------
// Display

Kit::Kit(Host& host) : host_(&host) {}

int Kit::verifyDisplay(DisplayType type) const {
    return modeInfo(type).width > 0 ? 0 : ERR_DISPLAY;
}

// An unknown type is refused before anything changes, so the display in use stays as it was. On
// success the screen is cleared, the palette replaced and both clip regions set to the whole
// screen. The clipping switches and the graphics flag are left alone; setMode turns graphics on.
int Kit::selectDisplay(DisplayType type) {
    const ModeInfo info = modeInfo(type);
    if (info.width == 0) return ERR_DISPLAY;
    selected_ = type;
    type_ = type;
    screen_.reset(info.width, info.height, info.colours);
    std::array<Rgb, 256> palette{};
    if (info.colours == 2) {
        palette[1] = {0xFF, 0xFF, 0xFF};
    } else if (info.colours == 16) {
        std::copy(standardPalette().begin(), standardPalette().end(), palette.begin());
    } else {
        // The 256-colour mode starts with a full set of colours, so that a colour
        // picker shows 256 colours to choose from until a palette is installed.
        palette = defaultPalette256();
    }
    screen_.palette() = palette;
    const Rect whole{0, 0, info.width - 1, info.height - 1};
    gregion_ = whole;
    tregion_ = whole;
    return 0;
}

// Leaving graphics only drops the flag: the display type, pixels and palette stay. Entering it
// needs a display type and clears the frame buffer, even when graphics is already on.
int Kit::setMode(bool graphics) {
    if (!graphics) {
        graphics_ = false;
        return 0;
    }
    if (type_ == DisplayType::None) return ERR_MODE;
    graphics_ = true;
    std::fill(screen_.pixels().begin(), screen_.pixels().end(), std::uint8_t{0});  // marks every row
    return 0;
}

int Kit::aspect() const { return modeInfo(type_).aspect; }

void Kit::setPalette(const std::array<Rgb, 256>& palette) { screen_.palette() = palette; }

// Expects 768 readable bytes, red, green and blue for each entry, so entry i starts at byte 3 * i.
// Only the low six bits of each count.
void Kit::setPalette768(const std::uint8_t* rgb768) {
    if (rgb768 == nullptr) return;
    for (std::size_t i = 0; i < 256; ++i) {
        screen_.palette()[i] = {dacTo8(rgb768[3 * i]), dacTo8(rgb768[3 * i + 1]), dacTo8(rgb768[3 * i + 2])};
    }
}

void Kit::clearDisplay(int colour) {
    // The mask wraps the colour into the mode's range: with 16 colours, 17 becomes 1 and -1
    // becomes 15.
    const auto c = static_cast<std::uint8_t>(colour & (screen_.colours() - 1));
    std::fill(screen_.pixels().begin(), screen_.pixels().end(), c);
}

// ---------------------------------------------------------------------------
// Screen save and restore

std::size_t Kit::savedAreaSize(int w, int h) {
    // A negative side counts as 0. The product is at most 4096 * 4096 = 16777216, one byte for
    // each pixel.
    const long long cw = std::clamp<long long>(w, 0, MAX_SAVED_SIDE);
    const long long chh = std::clamp<long long>(h, 0, MAX_SAVED_SIDE);
    return static_cast<std::size_t>(cw * chh);
}

SavedArea Kit::saveArea(int x1, int y1, int x2, int y2) const {
    // The corners may come in any order and both belong to the area. The sums are done in long
    // long because the distance between two int coordinates may not fit in an int.
    const long long left = std::min(x1, x2), top = std::min(y1, y2);
    const long long w = std::min<long long>(static_cast<long long>(std::max(x1, x2)) - left + 1, MAX_SAVED_SIDE);
    const long long h = std::min<long long>(static_cast<long long>(std::max(y1, y2)) - top + 1, MAX_SAVED_SIDE);
    SavedArea area;
    area.width = static_cast<int>(w);
    area.height = static_cast<int>(h);
    // Parts of the box off the screen keep this 0, so restoring the area elsewhere paints them in
    // colour 0.
    area.pixels.assign(static_cast<std::size_t>(w * h), 0);
    const long long sw = screen_.width(), sh = screen_.height();
    for (long long row = 0; row < h; ++row) {
        const long long y = top + row;
        if (y < 0 || y >= sh) continue;
        // The columns of the box that lie on the screen. With left = -5 and w = 10, columns 5 to 9
        // come from screen x 0 to 4; with left = 635 on a 640-wide screen, only columns 0 to 4 are
        // copied.
        const long long from = std::max<long long>(0, -left), to = std::min<long long>(w, sw - left);
        if (from >= to) continue;
        const auto src = screen_.pixels().begin() + static_cast<std::ptrdiff_t>(y * sw + left + from);
        std::copy(src, src + (to - from), area.pixels.begin() + static_cast<std::ptrdiff_t>(row * w + from));
    }
    return area;
}

void Kit::restoreArea(const SavedArea& area, int x, int y) {
    const long long w = area.width, h = area.height;
    // An area whose pixels do not fill its stated size is ignored, as the copy below would read
    // past their end.
    if (w <= 0 || h <= 0 || area.pixels.size() < static_cast<std::size_t>(w * h)) return;
    const long long sw = screen_.width(), sh = screen_.height();
    for (long long row = 0; row < h; ++row) {
        const long long sy = y + row;
        if (sy < 0 || sy >= sh) continue;
        const long long from = std::max<long long>(0, -static_cast<long long>(x));
        const long long to = std::min<long long>(w, sw - x);
        if (from >= to) continue;
        const auto src = area.pixels.begin() + static_cast<std::ptrdiff_t>(row * w + from);
        // Marks just the rows written, where pixels() would mark the whole screen. The clip region
        // plays no part in a restore.
        screen_.markRows(sy, sy);
        std::copy(src, src + (to - from), screen_.rawPixels() + static_cast<std::ptrdiff_t>(sy * sw + x + from));
    }
}

// ---------------------------------------------------------------------------
// Timer

void Kit::startTimer(std::uint32_t limitMs) {
    timerStart_ = host_->millis();
    timerLimit_ = limitMs;
    // A limit of 0 means none. The limit stops nothing by itself: it bounds how long readHost lets
    // the host sleep.
    timerLimited_ = limitMs > 0;
}

// Unsigned subtraction stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 is 32 ms.
std::uint32_t Kit::timerMillis() { return host_->millis() - timerStart_; }

void Kit::waitForClock(std::uint32_t when) {
    for (;;) {
        const std::uint32_t now = host_->millis();
        // The signed difference orders the two times across a wrap, as long as they are less than
        // 2^31 ms apart. A plain comparison would end the wait early if `when` lay just past the
        // wrap.
        if (static_cast<std::int32_t>(now - when) >= 0) return;
        host_->present(screen_, cursorVisible());
        // Input may end this sleep before the time has come, so the loop checks the clock again.
        // Nothing is taken from the queue here.
        host_->waitForInput(input_, true, when);
    }
}

// ---------------------------------------------------------------------------
// Drawing and clipping state

void Kit::setLineStyle(std::uint16_t pattern, int thickness) {
    pattern_ = pattern;
    thickness_ = std::clamp(thickness, 1, 4);
}

void Kit::setFillStyle(int pattern, int colour) {
    fillPattern_ = pattern;
    fillColour_ = colour;
}

// Returns the old setting so that a caller can put it back. Setting a region does not switch
// clipping on.
bool Kit::setGraphicsClipping(bool on) {
    const bool old = gclip_;
    gclip_ = on;
    return old;
}

bool Kit::setTextClipping(bool on) {
    const bool old = tclip_;
    tclip_ = on;
    return old;
}

void Kit::setClipRegion(int x1, int y1, int x2, int y2) {
    // Stored with the corners sorted, which narrowed relies on. It is not cut to the screen here;
    // that happens whenever the bounds are asked for.
    gregion_ = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

void Kit::setTextClipRegion(int x1, int y1, int x2, int y2) {
    tregion_ = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

namespace {

// A region wholly off the screen gives an empty rectangle with its ends crossed: x 700 to 800 on a
// 640-wide screen becomes 700 to 639, and insideClip then refuses every point.
Rect narrowed(const Screen& screen, bool on, const Rect& region) {
    Rect r{0, 0, screen.width() - 1, screen.height() - 1};
    if (on) {
        r.x1 = std::max(r.x1, region.x1);
        r.y1 = std::max(r.y1, region.y1);
        r.x2 = std::min(r.x2, region.x2);
        r.y2 = std::min(r.y2, region.y2);
    }
    return r;
}

}  // namespace

Rect Kit::drawBounds() const { return narrowed(screen_, gclip_, gregion_); }

Rect Kit::textBounds() const { return narrowed(screen_, tclip_, tregion_); }

bool Kit::insideClip(int x, int y) const {
    const Rect b = drawBounds();
    return x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2;
}

// ---------------------------------------------------------------------------
// Mouse, keyboard and sound

int Kit::initMouse() {
    mouseOn_ = true;
    cursorHidden_ = 1;  // like the driver: the cursor starts hidden
    return 0;
}

void Kit::resetMouse() {
    mouseOn_ = false;
    cursorHidden_ = 1;
}

void Kit::showCursor() {
    // Hides are counted and shows are not stored up: after two hides two shows are needed, while a
    // show at 0 does nothing.
    if (cursorHidden_ > 0) --cursorHidden_;
}

void Kit::hideCursor() { ++cursorHidden_; }

// Reads that found nothing new before the host may sleep: a loop that reads the
// keys, the pointer and the buttons in turn has then been round once.
constexpr int IDLE_READS_BEFORE_SLEEP = 3;

// Runs before each read takes its event. The frame is shown first, then new events are queued,
// then a close request is answered, and only then may the host sleep. As the sleep comes before
// the take, an event that ends it can be returned by the same read.
void Kit::readHost(bool mayWait) {
    host_->present(screen_, cursorVisible());
    host_->pump(input_);
    // The handler may read input itself and so come back here; the flag keeps it from being
    // started again inside its own call.
    if (closeHandler_ && !answeringClose_ && input_.takeCloseRequest()) {
        answeringClose_ = true;
        // Clears the flag even when the handler leaves by an exception.
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{answeringClose_};
        closeHandler_();
    }
    // Compared with the read before: nothing pushed, taken or drawn. What this read takes is
    // counted after this point, so it shows up at the next read.
    const bool idle = input_.pushed() == seenPushed_ && input_.taken() == seenTaken_ && screen_.revision() == seenRevision_;
    seenPushed_ = input_.pushed();
    seenTaken_ = input_.taken();
    seenRevision_ = screen_.revision();
    idleReads_ = idle ? idleReads_ + 1 : 0;
    // The third idle read in a row is the first that may sleep. The count is not reset by
    // sleeping, so further idle reads sleep at once until something changes.
    if (mayWait && idleReads_ >= IDLE_READS_BEFORE_SLEEP)
        host_->waitForInput(input_, timerLimited_, timerStart_ + timerLimit_);
}

int Kit::buttons() {
    readHost();
    return input_.takeButtons();
}

bool Kit::closeRequested() {
    readHost();
    // With a close handler set, readHost has already given it one request, so this reports only
    // one still left in the queue.
    return input_.takeCloseRequest();
}

Point Kit::pointer() {
    readHost();
    // Only this copy is brought onto the screen; the queue keeps the place the host reported.
    Point p = input_.takePointer();
    // Like a mouse driver, the kit keeps the pointer on the screen, whatever
    // position the host reports.
    if (screen_.width() > 0 && screen_.height() > 0) {
        p.x = std::clamp(p.x, 0, screen_.width() - 1);
        p.y = std::clamp(p.y, 0, screen_.height() - 1);
    }
    return p;
}

int Kit::pollKey() {
    readHost();
    return input_.takeKey();
}

int Kit::pollKeyWhileBusy() {
    // Never sleeps, so a program with work to do is not held up. The read still counts towards the
    // idle total.
    readHost(false);
    return input_.takeKey();
}

int Kit::waitKey() {
    for (;;) {
        // No sleep is needed in this loop: pollKey lets the host sleep once the reads are idle.
        const int key = pollKey();
        if (key != KEY_NONE) return key;
    }
}

void Kit::discardKeys() {
    // Fetches what the host still holds first; otherwise keys typed before this call would turn up
    // at a later read. Scripted keys stay.
    host_->catchUp(input_);
    input_.discardTypedKeys();
}

void Kit::beep() { host_->beep(); }

// ---------------------------------------------------------------------------
// Drawing-state guard

DrawStateGuard::DrawStateGuard(Kit& kit)
    : kit_(kit),
      colour_(kit.colour()),
      background_(kit.background()),
      op_(kit.writeOp()),
      pattern_(kit.linePattern()),
      thickness_(kit.lineThickness()),
      fillPattern_(kit.fillPattern()),
      fillColour_(kit.fillColour()),
      gclip_(kit.graphicsClipping()),
      tclip_(kit.textClipping()),
      gregion_(kit.clipRegion()),
      tregion_(kit.textClipRegion()),
      font_(kit.font()),
      textFg_(kit.textForeground()),
      textBg_(kit.textBackground()),
      alignH_(kit.textAlignH()),
      alignV_(kit.textAlignV()),
      textOp_(kit.textWriteOp()),
      textFace_(kit.textFace()) {}

// Puts everything back through the kit's setters. The palette, pixels and cursor are not covered.
// If selectDisplay runs while a guard lives, the clip regions of the earlier display come back
// here, so end the guard first.
DrawStateGuard::~DrawStateGuard() {
    kit_.setColour(colour_);
    kit_.setBackground(background_);
    kit_.setWriteOp(op_);
    kit_.setLineStyle(pattern_, thickness_);
    kit_.setFillStyle(fillPattern_, fillColour_);
    kit_.setClipRegion(gregion_.x1, gregion_.y1, gregion_.x2, gregion_.y2);
    kit_.setTextClipRegion(tregion_.x1, tregion_.y1, tregion_.x2, tregion_.y2);
    kit_.setGraphicsClipping(gclip_);
    kit_.setTextClipping(tclip_);
    kit_.selectFont(font_);
    kit_.setTextColour(textFg_, textBg_);
    kit_.setTextAlign(alignH_, alignV_);
    kit_.setTextWriteOp(textOp_);
    kit_.setTextFace(textFace_);
}

}  // namespace gx
