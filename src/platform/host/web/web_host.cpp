// The web host's reads, its picture and its waits.  Events reach the host through
// the exported zib_web_* functions, which the page's script calls from its event
// handlers while the program is waiting (the browser runs one thing at a time).
#include "platform/host/web/web_host.h"

#include <emscripten.h>

#include <cstring>

#include "platform/gx/kit.h"
#include "platform/host/web/browser.h"

namespace zib::web {

const char* const ARROW[17] = {
    "X           ", "XX          ", "XoX         ", "XooX        ", "XoooX       ", "XooooX      ",
    "XoooooX     ", "XooooooX    ", "XoooooooX   ", "XooooooooX  ", "XoooooXXXXX ", "XooXooX     ",
    "XoX XooX    ", "XX  XooX    ", "X    XooX   ", "     XooX   ", "      XX    ",
};

namespace {

// The host the page's events go to (there is one program in a page).
WebHost* current = nullptr;

constexpr std::size_t MOUSE_QUEUE = 256;
constexpr std::size_t KEY_BUFFER = 64;
// A busy program gives the browser the turn at least this often, so the page
// keeps drawing and taking events.
constexpr double YIELD_EVERY_MS = 50;
constexpr int IDLE_POLLS_BEFORE_WAIT = 2;
// A program that waits for the clock (a message shown for a while) is looked at
// again after a short wait; after a second of nothing the waits grow longer.
constexpr int IDLE_WAIT_MS = 50;
constexpr int LONG_IDLE_WAIT_MS = 500;
constexpr int LONG_IDLE_WAITS = 20;
constexpr double TITLE_EVERY_MS = 250;

}  // namespace

WebHost::WebHost() {
    current = this;
    const int h = static_cast<int>(std::size(ARROW));
    const int w = static_cast<int>(std::strlen(ARROW[0]));
    std::vector<std::uint8_t> arrow(static_cast<std::size_t>(w * h * 4));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const char c = ARROW[y][x];
            std::uint8_t* p = &arrow[static_cast<std::size_t>((y * w + x) * 4)];
            const std::uint8_t v = c == 'o' ? 255 : 0;
            p[0] = p[1] = p[2] = v;
            p[3] = c == ' ' ? 0 : 255;
        }
    }
    setArrow(arrow.data(), w, h);
}

WebHost::~WebHost() {
    if (current == this) current = nullptr;
}

// --- events --------------------------------------------------------------------

void WebHost::pointerMoved(int x, int y) {
    // Motions in a row are one motion to the last place.
    if (!mouseEvents_.empty() && !mouseEvents_.back().button) mouseEvents_.pop_back();
    mouseEvents_.push_back({false, x, y, 0, false});
}

// A full queue takes no more presses: the clicks made first are the ones the
// program acts on, and a dropped press drops its release with it.
void WebHost::buttonChanged(int bit, bool down, int x, int y) {
    if (bit != 1 && bit != 2) return;
    if (down) {
        if (mouseEvents_.size() >= MOUSE_QUEUE) {
            droppedPresses_ |= bit;
            return;
        }
    } else if ((droppedPresses_ & bit) != 0) {
        droppedPresses_ &= ~bit;
        return;
    }
    mouseEvents_.push_back({true, x, y, bit, down});
}

void WebHost::keyTyped(int code) {
    if (code >= 0 && keys_.size() < KEY_BUFFER) keys_.push_back(code);
}

// Motions are applied at once; a buttons read takes one button change, so a
// press and its release that arrive together are seen by two reads.  A change
// that follows a motion not yet read by the program waits for one buttons read,
// so the program sees the place of a click before the click.
void WebHost::applyMouseEvents(bool buttonRead) {
    while (!mouseEvents_.empty()) {
        const MouseEvent m = mouseEvents_.front();
        if (m.button) {
            if (!buttonRead) return;
            if (pointerUnread_ && !buttonHeldBack_) {
                buttonHeldBack_ = true;
                return;
            }
            mouseEvents_.pop_front();
            buttonHeldBack_ = false;
            pointer_ = {m.x, m.y};
            buttons_ = m.down ? (buttons_ | m.bit) : (buttons_ & ~m.bit);
            return;
        }
        mouseEvents_.pop_front();
        const gx::Point moved{m.x, m.y};
        if (moved != pointer_) pointerUnread_ = true;
        pointer_ = moved;
    }
}

int WebHost::buttons() {
    applyMouseEvents(true);
    return buttons_;
}

gx::Point WebHost::pointer() {
    applyMouseEvents(false);
    pointerUnread_ = false;
    return pointer_;
}

int WebHost::pollKey() {
    if (keys_.empty()) return -1;
    const int k = keys_.front();
    keys_.pop_front();
    return k;
}

void WebHost::discardKeys() { keys_.clear(); }

std::uint32_t WebHost::millis() { return static_cast<std::uint32_t>(now()); }

void WebHost::beep() { web::beep(); }

void WebHost::consoleLine(const std::string& text) { web::consoleLine(text); }

// --- the picture -----------------------------------------------------------------

bool WebHost::takePicture(const gx::Screen& screen) {
    if (pictureShown_ && screen.revision() == shownRevision_) return false;
    const int w = screen.width(), h = screen.height();
    rgba_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    const auto& pixels = screen.pixels();
    const auto& palette = screen.palette();
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const gx::Rgb& c = palette[pixels[i]];
        rgba_[i * 4] = c.r;
        rgba_[i * 4 + 1] = c.g;
        rgba_[i * 4 + 2] = c.b;
        rgba_[i * 4 + 3] = 255;
    }
    showPicture(rgba_.data(), w, h);
    if (!pictureShown_) announceReady();
    pictureShown_ = true;
    shownRevision_ = screen.revision();
    return true;
}

void WebHost::updateTitle(double at) {
    if (!titleSource_ || at - lastTitle_ < TITLE_EVERY_MS) return;
    lastTitle_ = at;
    std::string title = titleSource_();
    if (title != title_) {
        title_ = std::move(title);
        setTitle(title_);
    }
}

void WebHost::present(const gx::Screen& screen, bool cursorVisible) {
    applyMouseEvents(false);
    const bool changed = takePicture(screen);
    if (cursorVisible != arrowShown_) {
        showArrow(cursorVisible);
        arrowShown_ = cursorVisible;
    }
    const double at = now();
    updateTitle(at);
    if (changed || !mouseEvents_.empty() || !keys_.empty()) {
        idlePolls_ = 0;
        idleWaits_ = 0;
    } else {
        ++idlePolls_;
    }
    if (idlePolls_ >= IDLE_POLLS_BEFORE_WAIT) {
        // Only waiting: the browser has the turn until the next event.
        waitForEvent(++idleWaits_ > LONG_IDLE_WAITS ? LONG_IDLE_WAIT_MS : IDLE_WAIT_MS);
        lastYield_ = now();
        idlePolls_ = 0;
    } else if (at - lastYield_ >= YIELD_EVERY_MS) {
        waitForEvent(0);
        lastYield_ = now();
    }
}

}  // namespace zib::web

// The page's script calls these from its event handlers.
extern "C" {

EMSCRIPTEN_KEEPALIVE void zib_web_pointer(int x, int y) {
    if (zib::web::current != nullptr) zib::web::current->pointerMoved(x, y);
}

EMSCRIPTEN_KEEPALIVE void zib_web_button(int bit, int down, int x, int y) {
    if (zib::web::current != nullptr) zib::web::current->buttonChanged(bit, down != 0, x, y);
}

EMSCRIPTEN_KEEPALIVE void zib_web_key(int code) {
    if (zib::web::current != nullptr) zib::web::current->keyTyped(code);
}

}
