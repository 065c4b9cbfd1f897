// The web host's reads, its picture and its waits.  Events reach the host through
// the exported zib_web_* functions, which the page's script calls from its event
// handlers while the program is waiting (the browser runs one thing at a time).
#include "platform/host/web/web_host.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/gx/arrow.h"
#include "platform/gx/kit.h"
#include "platform/host/web/browser.h"

namespace zib::web {

namespace {

// The host the page's events go to (there is one program in a page).
WebHost* current = nullptr;

// A busy program gives the browser the turn at least this often, so the page
// keeps drawing and taking events.
constexpr double YIELD_EVERY_MS = 50;
// The longest turn the browser is given while the program waits: the page's own
// events end it at once.
constexpr int LONGEST_WAIT_MS = 500;
constexpr double TITLE_EVERY_MS = 250;

}  // namespace

WebHost::WebHost() {
    current = this;
    const int h = gx::ARROW_HEIGHT, w = gx::ARROW_WIDTH;
    std::vector<std::uint8_t> arrow(static_cast<std::size_t>(w * h * 4));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const char c = gx::ARROW[y][x];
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

void WebHost::pointerMoved(int x, int y) { events_.push_back({PageEvent::Kind::Move, x, y}); }

void WebHost::buttonChanged(int bit, bool down, int x, int y) {
    events_.push_back({PageEvent::Kind::Button, x, y, bit, down});
}

void WebHost::keyTyped(int code) {
    if (code >= 0) events_.push_back({PageEvent::Kind::Key, 0, 0, 0, false, code});
}

void WebHost::pushEvents(gx::InputQueue& input) {
    for (const PageEvent& e : events_) {
        switch (e.kind) {
            case PageEvent::Kind::Move: input.pushMove({e.x, e.y}); break;
            case PageEvent::Kind::Button: input.pushButton(e.bit, e.down, {e.x, e.y}); break;
            case PageEvent::Kind::Key: input.pushKey(e.code); break;
        }
    }
    events_.clear();
}

void WebHost::pump(gx::InputQueue& input) { pushEvents(input); }

void WebHost::catchUp(gx::InputQueue& input) { pushEvents(input); }

void WebHost::waitForInput(gx::InputQueue& input, bool timed, std::uint32_t deadline) {
    // The title may have changed with what the program did last.
    lastTitle_ = -1e9;
    updateTitle(now());
    // Only waiting: the browser has the turn until the next event.
    int wait = LONGEST_WAIT_MS;
    const auto untilDeadline = static_cast<std::int32_t>(deadline - millis());
    if (timed && untilDeadline > 0) wait = std::min(wait, static_cast<int>(untilDeadline));
    waitForEvent(wait);
    lastYield_ = now();
    pushEvents(input);
}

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
    takePicture(screen);
    if (cursorVisible != arrowShown_) {
        showArrow(cursorVisible);
        arrowShown_ = cursorVisible;
    }
    const double at = now();
    updateTitle(at);
    if (at - lastYield_ >= YIELD_EVERY_MS) {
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
