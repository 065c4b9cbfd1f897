// The SDL2 window host.  Every input read first presents the frame buffer; a poll
// that finds nothing changed waits a few milliseconds for an event, so an idle
// program sleeps, and the picture is redrawn at most about sixty times a second.
#include "platform/host/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <stdexcept>

namespace zib::host {

namespace {

constexpr std::uint32_t FRAME_MS = 16;
constexpr std::uint32_t IDLE_WAIT_MS = 10;
constexpr int IDLE_POLLS_BEFORE_WAIT = 2;
// After this many idle polls in a row (a second or so) the waits grow longer; an
// event still ends them at once, so input is not slowed.
constexpr int LONG_IDLE_POLLS = 100;
constexpr std::uint32_t LONG_IDLE_WAIT_MS = 40;
constexpr std::size_t KEY_BUFFER = 15;  // the PC's type-ahead buffer
constexpr std::size_t MOUSE_QUEUE = 64;
constexpr int CONSOLE_ROWS = 25;

// The arrow: 'X' outline, 'o' fill, blank transparent.
constexpr const char* ARROW[] = {
    "X           ", "XX          ", "XoX         ", "XooX        ", "XoooX       ", "XooooX      ",
    "XoooooX     ", "XooooooX    ", "XoooooooX   ", "XooooooooX  ", "XoooooXXXXX ", "XooXooX     ",
    "XoX XooX    ", "XX  XooX    ", "X    XooX   ", "     XooX   ", "      XX    ",
};

std::uint32_t argb(const gx::Rgb& c) {
    return 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

}  // namespace

SdlHost::SdlHost() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("the window cannot be opened: ") + SDL_GetError());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window_ = SDL_CreateWindow("ZIB", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720,
                               SDL_WINDOW_RESIZABLE);
    if (window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_ == nullptr && window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        const std::string why = SDL_GetError();
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        SDL_Quit();
        throw std::runtime_error("the window cannot be opened: " + why);
    }
    SDL_SetWindowMinimumSize(window_, 320, 240);
    SDL_ShowCursor(SDL_DISABLE);  // the kit's cursor is drawn by us, when it is shown
    SDL_StartTextInput();

    // The cursor arrow as a small texture with transparency.
    cursorH_ = static_cast<int>(std::size(ARROW));
    cursorW_ = static_cast<int>(std::strlen(ARROW[0]));
    std::vector<std::uint32_t> dots(static_cast<std::size_t>(cursorW_ * cursorH_), 0);
    for (int y = 0; y < cursorH_; ++y) {
        for (int x = 0; x < cursorW_; ++x) {
            const char c = ARROW[y][x];
            dots[static_cast<std::size_t>(y * cursorW_ + x)] = c == 'X' ? 0xFF000000u : c == 'o' ? 0xFFFFFFFFu : 0u;
        }
    }
    cursor_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, cursorW_, cursorH_);
    if (cursor_ != nullptr) {
        SDL_UpdateTexture(cursor_, nullptr, dots.data(), cursorW_ * 4);
        SDL_SetTextureBlendMode(cursor_, SDL_BLENDMODE_BLEND);
    }

    consoleFont_ = gx::builtinFont8x8();
    consoleScreen_.reset(640, 200, 16);
    consoleScreen_.palette()[7] = {0xAA, 0xAA, 0xAA};
}

SdlHost::~SdlHost() {
    if (audio_ != 0) SDL_CloseAudioDevice(audio_);
    if (cursor_ != nullptr) SDL_DestroyTexture(cursor_);
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
}

// --- events -----------------------------------------------------------------

void SdlHost::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) handle(e);
}

void SdlHost::waitForEvent(std::uint32_t ms) {
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, static_cast<int>(ms)) != 0) {
        handle(e);
        pumpEvents();
    }
}

void SdlHost::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_WINDOWEVENT: dirty_ = true; break;
        case SDL_MOUSEMOTION: {
            // Motions in a row are one motion to the last place.
            if (!mouseEvents_.empty() && !mouseEvents_.back().button) mouseEvents_.pop_back();
            mouseEvents_.push_back({false, e.motion.x, e.motion.y, 0, false});
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int bit = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 2 : 0;
            if (bit != 0) mouseEvents_.push_back({true, e.button.x, e.button.y, bit, e.type == SDL_MOUSEBUTTONDOWN});
            break;
        }
        case SDL_TEXTINPUT:
            for (const char* p = e.text.text; *p != '\0'; ++p) {
                const auto c = static_cast<unsigned char>(*p);
                if (c >= 32 && c < 127 && keys_.size() < KEY_BUFFER) keys_.push_back(c);
            }
            break;
        case SDL_KEYDOWN: {
            const int code = keyCodeFromSdl(e.key.keysym.sym, e.key.keysym.mod);
            if (code >= 0 && keys_.size() < KEY_BUFFER) keys_.push_back(code);
            break;
        }
        default: break;
    }
    while (mouseEvents_.size() > MOUSE_QUEUE) mouseEvents_.pop_front();
}

// Applies queued motions and, for a button read, one button change: a press and
// its release that arrive together are then seen by two button reads, not lost.
// A pointer read stops before a button change, so the press stays for the button
// read that follows it.
//
// A button change that follows a motion the program has not read yet is held back
// for one buttons read: a loop that reads the pointer and then the buttons would
// otherwise take a press made after a quick move together with the pointer
// position from before the move, and act on the wrong place.  Its next pointer
// read sees the move, and the buttons read after that the press.  A loop that
// reads only the buttons sees the change one read later.
void SdlHost::applyMouseEvents(bool buttonRead) {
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
            pointer_ = toFrameBuffer(m.x, m.y);
            buttons_ = m.down ? (buttons_ | m.bit) : (buttons_ & ~m.bit);
            return;
        }
        mouseEvents_.pop_front();
        const gx::Point moved = toFrameBuffer(m.x, m.y);
        if (moved != pointer_) pointerUnread_ = true;
        pointer_ = moved;
    }
}

void SdlHost::endIfClosedBeforeGraphics() const {
    if (quit_ && shown_.width() <= 0) throw WindowClosed{};
}

int SdlHost::buttons() {
    endIfClosedBeforeGraphics();
    applyMouseEvents(true);
    return buttons_;
}

gx::Point SdlHost::pointer() {
    endIfClosedBeforeGraphics();
    applyMouseEvents(false);
    pointerUnread_ = false;
    return pointer_;
}

int SdlHost::pollKey() {
    endIfClosedBeforeGraphics();
    if (keys_.empty()) return -1;
    const int k = keys_.front();
    keys_.pop_front();
    return k;
}

void SdlHost::discardKeys() {
    pumpEvents();
    keys_.clear();
}

std::uint32_t SdlHost::millis() { return SDL_GetTicks(); }

bool SdlHost::quitRequested() {
    const bool q = quit_;
    quit_ = false;
    return q;
}

void SdlHost::consoleLine(const std::string& text) {
    std::cout << text << std::endl;
    console_.push_back(text);
    while (console_.size() > CONSOLE_ROWS) console_.pop_front();
    consoleView_ = true;
    dirty_ = true;
}

// --- picture ------------------------------------------------------------------

SdlHost::Picture SdlHost::pictureIn(int width, int height) const {
    // The largest 4:3 rectangle that fits, centred.
    Picture p;
    p.w = std::min(width, height * 4 / 3);
    p.h = p.w * 3 / 4;
    p.x = (width - p.w) / 2;
    p.y = (height - p.h) / 2;
    return p;
}

gx::Point SdlHost::toFrameBuffer(int wx, int wy) const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const Picture p = pictureIn(ww, wh);
    const int fw = std::max(shown_.width(), 1), fh = std::max(shown_.height(), 1);
    if (p.w <= 0 || p.h <= 0) return {};
    const int x = static_cast<int>((static_cast<long long>(wx - p.x) * fw) / p.w);
    const int y = static_cast<int>((static_cast<long long>(wy - p.y) * fh) / p.h);
    return {std::clamp(x, 0, fw - 1), std::clamp(y, 0, fh - 1)};
}

bool SdlHost::noteChanges(const gx::Screen& screen, bool cursorVisible) {
    const bool pictureChanged = screen.width() != shown_.width() || screen.height() != shown_.height() ||
                                screen.colours() != shown_.colours() || screen.pixels() != shown_.pixels() ||
                                screen.palette() != shown_.palette();
    if (pictureChanged) {
        shown_ = screen;
        // The graphics picture has moved on from the console lines.
        if (screen.width() > 0) consoleView_ = false;
    }
    const bool cursorChanged = cursorVisible != shownCursor_ || (cursorVisible && pointer_ != shownPointer_);
    shownCursor_ = cursorVisible;
    shownPointer_ = pointer_;
    return pictureChanged || cursorChanged;
}

void SdlHost::present(const gx::Screen& screen, bool cursorVisible) {
    pumpEvents();
    applyMouseEvents(false);
    if (noteChanges(screen, cursorVisible)) {
        dirty_ = true;
        idlePolls_ = 0;
    } else {
        ++idlePolls_;
    }
    const std::uint32_t now = SDL_GetTicks();
    const std::uint32_t since = now - lastRender_;
    if (dirty_ && since >= FRAME_MS) {
        render();
        dirty_ = false;
        lastRender_ = now;
    } else if (idlePolls_ >= IDLE_POLLS_BEFORE_WAIT) {
        // Nothing is happening: sleep until an event, or until the frame that is
        // due, instead of spinning.
        waitForEvent(dirty_ ? FRAME_MS - since : idlePolls_ > LONG_IDLE_POLLS ? LONG_IDLE_WAIT_MS : IDLE_WAIT_MS);
    }
}

void SdlHost::renderConsole() {
    std::fill(consoleScreen_.pixels().begin(), consoleScreen_.pixels().end(), std::uint8_t{0});
    int row = 0;
    for (const std::string& line : console_) {
        for (std::size_t col = 0; col < line.size() && col < 80; ++col) {
            const int c = static_cast<unsigned char>(line[col]);
            for (int y = 0; y < 8; ++y) {
                for (int x = 0; x < 8; ++x) {
                    if (consoleFont_.dot(c, x, y))
                        consoleScreen_.set(static_cast<int>(col) * 8 + x, row * 8 + y, 7);
                }
            }
        }
        ++row;
    }
}

void SdlHost::render() {
    const bool console = consoleView_ || shown_.width() <= 0;
    if (console) renderConsole();
    const gx::Screen& src = console ? consoleScreen_ : shown_;
    if (texture_ == nullptr || textureW_ != src.width() || textureH_ != src.height()) {
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, src.width(),
                                     src.height());
        textureW_ = src.width();
        textureH_ = src.height();
    }
    if (texture_ == nullptr) return;

    std::array<std::uint32_t, 256> lut{};
    for (std::size_t i = 0; i < lut.size(); ++i) lut[i] = argb(src.palette()[i]);
    void* raw = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &raw, &pitch) == 0) {
        const std::uint8_t* in = src.pixels().data();
        for (int y = 0; y < src.height(); ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(raw) + y * pitch);
            for (int x = 0; x < src.width(); ++x) row[x] = lut[*in++];
        }
        SDL_UnlockTexture(texture_);
    }

    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const Picture p = pictureIn(ow, oh);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect dst{p.x, p.y, p.w, p.h};
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);

    if (!console && shownCursor_ && cursor_ != nullptr && src.width() > 0) {
        // The arrow's tip sits on the pointer's frame-buffer pixel; it grows with
        // the window so it stays easy to see.
        const int scale = std::max(1, p.h / 600);
        const int cx = p.x + static_cast<int>((static_cast<long long>(shownPointer_.x) * p.w) / src.width());
        const int cy = p.y + static_cast<int>((static_cast<long long>(shownPointer_.y) * p.h) / src.height());
        const SDL_Rect c{cx, cy, cursorW_ * scale, cursorH_ * scale};
        SDL_RenderCopy(renderer_, cursor_, nullptr, &c);
    }
    SDL_RenderPresent(renderer_);
}

// --- sound --------------------------------------------------------------------

void SdlHost::beep() {
    if (!audioTried_) {
        audioTried_ = true;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            SDL_AudioSpec want{};
            want.freq = 22050;
            want.format = AUDIO_S16SYS;
            want.channels = 1;
            want.samples = 512;
            SDL_AudioSpec have{};
            audio_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
            if (audio_ != 0) SDL_PauseAudioDevice(audio_, 0);
        }
    }
    if (audio_ == 0) {
        std::fputs("\a", stderr);
        std::fflush(stderr);
        return;
    }
    if (SDL_GetQueuedAudioSize(audio_) > 22050) return;  // one beep at a time is enough
    // A short 880 Hz tone with a soft start and end, 120 ms.
    constexpr int RATE = 22050;
    constexpr int SAMPLES = RATE * 120 / 1000;
    std::vector<std::int16_t> tone(SAMPLES);
    for (int i = 0; i < SAMPLES; ++i) {
        const double envelope = std::min({1.0, i / 200.0, (SAMPLES - i) / 200.0});
        tone[static_cast<std::size_t>(i)] =
            static_cast<std::int16_t>(8000.0 * envelope * std::sin(2.0 * 3.14159265358979 * 880.0 * i / RATE));
    }
    SDL_QueueAudio(audio_, tone.data(), static_cast<std::uint32_t>(tone.size() * sizeof(std::int16_t)));
}

}  // namespace zib::host
