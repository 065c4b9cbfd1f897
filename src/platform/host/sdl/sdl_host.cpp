// The SDL2 window host.  Every input read first presents the frame buffer: the
// rows the screen marked changed since the last look are compared with the copy
// taken then, and only rows that differ are sent to the window's texture.  The
// picture is drawn again only when something the person sees changed (at most
// about sixty times a second).  Events go into the kit's input queue as they
// arrive; when the program only waits, the host sleeps in SDL's wait for the
// next event.  The mouse cursor is the system's own, so moving the pointer draws
// nothing at all.
#include "platform/host/sdl/sdl_host.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "platform/gx/arrow.h"
#include "platform/host/sdl/console_rows.h"
#include "platform/host/sdl/gl_choice.h"

namespace zib::host {

namespace {

// ALSA, which SDL's sound drivers may use, reports a machine without a sound card
// through an error handler that prints each complaint on standard error.  A
// handler that says nothing is put in its place before the sound is opened: with
// no sound device the beep is silent, and nothing is printed.
void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}

void* quietenAlsa() {
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetErrorHandler = int (*)(ErrorHandler);
    // The library SDL loads is this same one, so its driver uses the handler too.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) return nullptr;
    if (auto set = reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler")); set != nullptr)
        set(&quietAlsaError);
    return alsa;
}

constexpr std::uint32_t FRAME_MS = 16;
// The longest sleep: the signal thread cannot wake SDL's wait, so a Ctrl+C noted
// there is looked at this often (SIGTERM and SIGHUP are answered by that thread
// itself).
constexpr std::uint32_t SIGNAL_CHECK_MS = 500;
constexpr std::uint32_t TITLE_CHECK_MS = 250;
constexpr int CONSOLE_ROWS = 25;
constexpr int CONSOLE_COLUMNS = 80;
constexpr int BASE_WIDTH = 640, BASE_HEIGHT = 480;

std::uint32_t argb(const gx::Rgb& c) {
    return 0xFF000000u | (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b;
}

bool isSet(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}

// The arrow enlarged `scale` times as a colour cursor.
SDL_Cursor* makeArrow(int scale) {
    const int h = gx::ARROW_HEIGHT, w = gx::ARROW_WIDTH;
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w * scale, h * scale, 32, SDL_PIXELFORMAT_ARGB8888);
    if (s == nullptr) return nullptr;
    SDL_LockSurface(s);
    for (int y = 0; y < h * scale; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w * scale; ++x) {
            const char c = gx::ARROW[y / scale][x / scale];
            row[x] = c == 'X' ? 0xFF000000u : c == 'o' ? 0xFFFFFFFFu : 0u;
        }
    }
    SDL_UnlockSurface(s);
    SDL_Cursor* cursor = SDL_CreateColorCursor(s, 0, 0);
    SDL_FreeSurface(s);
    return cursor;
}

// Whether an accelerated renderer is OpenGL on a driver that rasterises in
// software (Mesa's llvmpipe, softpipe or swrast), known by the GL renderer's name.
bool rendersInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (getString == nullptr) return false;
    constexpr unsigned int GL_RENDERER_NAME = 0x1F01;
    const auto* name = reinterpret_cast<const char*>(getString(GL_RENDERER_NAME));
    if (name == nullptr) return false;
    for (const char* soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
        if (std::strstr(name, soft) != nullptr) return true;
    }
    return false;
}

}  // namespace

bool isFullScreenKey(int sdlKey, int sdlMod) {
    return sdlKey == SDLK_F11 || ((sdlKey == SDLK_RETURN || sdlKey == SDLK_KP_ENTER) && (sdlMod & KMOD_ALT) != 0);
}

// The video driver: the one the user names in SDL_VIDEODRIVER, or else the X or
// Wayland display the environment names.  SDL would otherwise fall back to a
// driver that shows nothing and run on with no window anyone can see.
void SdlHost::openVideo() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // ours note them (signals.h)
    // The window's close button is taken as a close request from its own window
    // event, whatever else SDL makes of it; it must not also come as a quit,
    // which would ask twice.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");

    if (SDL_Init(SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("the window cannot be opened: ") + SDL_GetError());
    if (isSet("SDL_VIDEODRIVER")) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
        const std::string why = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("the window cannot be opened: " + why);
    }
    struct Display {
        const char* variable;
        const char* driver;
    };
    constexpr Display DISPLAYS[] = {{"DISPLAY", "x11"}, {"WAYLAND_DISPLAY", "wayland"}};
    std::string why;
    for (const Display& d : DISPLAYS) {
        if (!isSet(d.variable)) continue;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, d.driver);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
        why += std::string(why.empty() ? "" : "; ") + "the display " + d.variable + "=" + std::getenv(d.variable) +
               " cannot be opened (" + SDL_GetError() + ")";
    }
    SDL_Quit();
    if (why.empty()) why = "there is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    throw NoDisplay(why);
}

SdlHost::SdlHost() {
    openVideo();
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");

    window_ = SDL_CreateWindow("ZIB", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, BASE_WIDTH, BASE_HEIGHT,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ != nullptr) openAtLargestFit();
    // An OpenGL driver that itself draws in software (as under Xvfb) costs
    // several times more than SDL's own software renderer drawing straight into
    // the window.  Where that is known from the display, no GL driver is loaded
    // at all; otherwise a GL renderer found to draw in software is let go.
    const bool choose = !isSet("SDL_RENDER_DRIVER");
    const bool software = window_ != nullptr && choose && openGlWouldBeSoftware(window_);
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (window_ != nullptr && !software) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_ != nullptr && choose && rendersInSoftware(renderer_)) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    if (renderer_ == nullptr && window_ != nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (renderer_ == nullptr) {
        const std::string why = SDL_GetError();
        if (window_ != nullptr) SDL_DestroyWindow(window_);
        SDL_Quit();
        throw std::runtime_error("the window cannot be opened: " + why);
    }
    SDL_SetWindowMinimumSize(window_, 320, 240);
    SDL_StartTextInput();

    consoleFont_ = gx::builtinFont8x8();
    consoleScreen_.reset(640, 200, 16);
    consoleScreen_.palette()[7] = {0xAA, 0xAA, 0xAA};
}

// The window opens at the largest whole multiple of 640 x 480 that fits the
// desktop's usable area (without panels and docks) with the window's frame
// around it.  The frame is known once the window is on the screen, so the window
// is made at one times and then grown.
void SdlHost::openAtLargestFit() { fitWindowTo(BASE_WIDTH); }

// The window at the largest whole multiple of a picture `pictureWidth` wide that
// fits the desktop, centred on it.  The position is worked out here from the new
// size: SDL's own centring takes the size the window had before the change was
// confirmed, which leaves a grown window hanging off the desktop.
void SdlHost::fitWindowTo(int pictureWidth) {
    SDL_Rect desk{};
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (SDL_GetDisplayUsableBounds(display, &desk) != 0) return;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0) top = left = bottom = right = 0;
    const int times = openingTimes(desk.w, desk.h, left + right, top + bottom, pictureWidth);
    const int w = pictureWidth * times, h = (3 * pictureWidth + 2) / 4 * times;
    int nowW = 0, nowH = 0;
    SDL_GetWindowSize(window_, &nowW, &nowH);
    if (w != nowW || h != nowH) SDL_SetWindowSize(window_, w, h);
    SDL_SetWindowPosition(window_, desk.x + std::max(0, (desk.w - w - left - right) / 2) + left,
                          desk.y + std::max(0, (desk.h - h - top - bottom) / 2) + top);
    openedW_ = w;
    openedH_ = h;
}

SdlHost::~SdlHost() {
    if (audio_ != 0) SDL_CloseAudioDevice(audio_);
    if (arrow_ != nullptr) SDL_FreeCursor(arrow_);
    if (picture_ != nullptr) SDL_DestroyTexture(picture_);
    if (consoleTexture_ != nullptr) SDL_DestroyTexture(consoleTexture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_Quit();
    if (alsa_ != nullptr) dlclose(alsa_);
}

// --- events -----------------------------------------------------------------

void SdlHost::pumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) handle(e);
}

void SdlHost::requestClose() {
    closed_ = true;
    if (input_ != nullptr)
        input_->pushCloseRequest();
    else
        ++closesUnpushed_;
}

void SdlHost::handleWindowEvent(const SDL_Event& e) {
    switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: requestClose(); break;
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimised_ = false;
            needsRender_ = true;
            break;
        default: needsRender_ = true; break;  // resized, exposed, focus: draw again
    }
}

void SdlHost::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: requestClose(); break;
        case SDL_WINDOWEVENT: handleWindowEvent(e); break;
        case SDL_RENDER_TARGETS_RESET: needsRender_ = true; break;
        case SDL_RENDER_DEVICE_RESET:
            // The textures are gone with the device: make them again from the
            // frame buffer at the next present.
            texturesLost_ = true;
            needsRender_ = true;
            break;
        case SDL_MOUSEMOTION:
            if (input_ != nullptr) input_->pushMove(toFrameBuffer(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int bit = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 2 : 0;
            if (input_ != nullptr)
                input_->pushButton(bit, e.type == SDL_MOUSEBUTTONDOWN, toFrameBuffer(e.button.x, e.button.y));
            break;
        }
        case SDL_TEXTINPUT:
            for (const char* p = e.text.text; *p != '\0'; ++p) {
                const auto c = static_cast<unsigned char>(*p);
                if (c >= 32 && c < 127 && input_ != nullptr) input_->pushKey(c);
            }
            break;
        case SDL_KEYDOWN: {
            if (isFullScreenKey(e.key.keysym.sym, e.key.keysym.mod)) {
                if (e.key.repeat == 0) setFullScreen(!fullScreen());
                break;
            }
            const int code = keyCodeFromSdl(e.key.keysym.sym, e.key.keysym.mod);
            if (code >= 0 && input_ != nullptr) input_->pushKey(code);
            break;
        }
        default: break;
    }
}

void SdlHost::checkSignals() {
    if (takeInterruptRequest()) {
        requestClose();
        // The question is in the window, not in the terminal the keys came from.
        if (graphicsShown_) std::cerr << "zib: Ctrl+C: answer \"Are you sure?\" in the window to end\n";
    }
    if (const int sig = terminationSignal(); sig != 0) throw Terminated{sig};
}

void SdlHost::endIfClosedBeforeGraphics() const {
    if (closed_ && !graphicsShown_) throw WindowClosed{};
}

void SdlHost::pump(gx::InputQueue& input) {
    input_ = &input;
    for (; closesUnpushed_ > 0; --closesUnpushed_) input.pushCloseRequest();
    checkSignals();
    pumpEvents();
    endIfClosedBeforeGraphics();
}

void SdlHost::catchUp(gx::InputQueue& input) {
    input_ = &input;
    pumpEvents();
}

void SdlHost::waitForInput(gx::InputQueue& input, bool timed, std::uint32_t deadline) {
    input_ = &input;
    checkSignals();
    const int frameDue = renderIfDue();
    const std::uint32_t now = SDL_GetTicks();
    // Going to sleep with nothing to draw: the title may have changed with what
    // the program did last, and no read may come to look for a long time.
    if (frameDue < 0) {
        lastTitleCheck_ = now - TITLE_CHECK_MS;
        updateTitle(now);
    }
    std::uint32_t sleep = SIGNAL_CHECK_MS;
    if (frameDue >= 0) sleep = std::min(sleep, static_cast<std::uint32_t>(frameDue));
    const auto untilDeadline = static_cast<std::int32_t>(deadline - now);
    if (timed && untilDeadline > 0) sleep = std::min(sleep, static_cast<std::uint32_t>(untilDeadline));
    const std::uint64_t pushed = input.pushed();
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, static_cast<int>(sleep)) != 0) {
        handle(e);
        pumpEvents();
    }
    // A window event (exposed, resized) may want the picture drawn again at once.
    if (input.pushed() == pushed) renderIfDue();
}

std::uint32_t SdlHost::millis() { return SDL_GetTicks(); }

void SdlHost::consoleLine(const std::string& text) {
    std::cout << text << std::endl;
    for (std::string& row : consoleRows(text, CONSOLE_COLUMNS)) console_.push_back(std::move(row));
    while (console_.size() > CONSOLE_ROWS) console_.pop_front();
    consoleView_ = true;
    consoleChanged_ = true;
    needsRender_ = true;
}

// --- window -------------------------------------------------------------------

void SdlHost::setTitleSource(std::function<std::string()> source) {
    titleSource_ = std::move(source);
    lastTitleCheck_ = SDL_GetTicks() - TITLE_CHECK_MS;
}

std::string SdlHost::title() const { return SDL_GetWindowTitle(window_); }

void SdlHost::updateTitle(std::uint32_t now) {
    if (!titleSource_ || now - lastTitleCheck_ < TITLE_CHECK_MS) return;
    lastTitleCheck_ = now;
    const std::string wanted = titleSource_();
    if (wanted != SDL_GetWindowTitle(window_)) SDL_SetWindowTitle(window_, wanted.c_str());
}

bool SdlHost::fullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

void SdlHost::setFullScreen(bool on) {
    SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    needsRender_ = true;
}

// --- picture ------------------------------------------------------------------

gx::Point SdlHost::toFrameBuffer(int wx, int wy) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const int fw = std::max(fbW_, 1), fh = std::max(fbH_, 1);
    const PictureRect p = fitPicture(ow, oh, fw);
    return frameBufferPixel(p, fw, fh, windowToOutput(wx, ww, ow), windowToOutput(wy, wh, oh));
}

bool SdlHost::ensureTexture(SDL_Texture*& texture, int& w, int& h, int wantW, int wantH) {
    if (texture != nullptr && w == wantW && h == wantH) return true;
    if (texture != nullptr) SDL_DestroyTexture(texture);
    texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, wantW, wantH);
    w = texture != nullptr ? wantW : 0;
    h = texture != nullptr ? wantH : 0;
    return texture != nullptr;
}

void SdlHost::uploadRows(const gx::Screen& screen, int first, int last) {
    if (picture_ == nullptr || first > last) return;
    const int w = screen.width();
    staging_.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(last - first + 1));
    const std::uint8_t* in = shadow_.data() + static_cast<std::size_t>(first) * static_cast<std::size_t>(w);
    for (std::uint32_t& out : staging_) out = lut_[*in++];
    const SDL_Rect rows{0, first, w, last - first + 1};
    SDL_UpdateTexture(picture_, &rows, staging_.data(), w * 4);
    rowsUploaded_ += last - first + 1;
}

bool SdlHost::paletteDiffers(const gx::Screen& screen) const {
    for (std::size_t i = 0; i < lut_.size(); ++i) {
        if (lut_[i] != argb(screen.palette()[i])) return true;
    }
    return false;
}

bool SdlHost::takePicture(const gx::Screen& screen) {
    if (screen.width() <= 0 || screen.height() <= 0) return false;
    const bool drawnSince = &screen != shownScreen_ || screen.revision() != shownRevision_;
    if (!drawnSince && picture_ != nullptr) return false;
    bool changed = false;
    if (drawnSince) {
        // The graphics picture has moved on from the console lines.
        changed = consoleView_;
        consoleView_ = false;
        graphicsShown_ = true;
    }

    const int w = screen.width(), h = screen.height();
    const std::size_t rowBytes = static_cast<std::size_t>(w);
    const std::uint8_t* pixels = screen.pixels().data();
    // A new screen, a new size or new colours change every pixel shown.
    const bool whole = &screen != shownScreen_ || screen.layoutRevision() != shownLayout_ || w != fbW_ ||
                       h != fbH_ || picture_ == nullptr ||
                       (screen.paletteRevision() != shownPaletteRevision_ && paletteDiffers(screen));
    if (whole) {
        // The first graphics picture fits the window to whole multiples of itself
        // (a wider display than 640, XGA, gets a window of its own size), unless
        // the person has already sized the window; the window is centred again
        // here, as a position asked for before the window is on the screen may not
        // be kept.
        if (fbW_ == 0) {
            int nowW = 0, nowH = 0;
            SDL_GetWindowSize(window_, &nowW, &nowH);
            if (nowW == openedW_ && nowH == openedH_) fitWindowTo(w);
        }
        ensureTexture(picture_, pictureW_, pictureH_, w, h);
        fbW_ = w;
        fbH_ = h;
        for (std::size_t i = 0; i < lut_.size(); ++i) lut_[i] = argb(screen.palette()[i]);
        shadow_.assign(pixels, pixels + rowBytes * static_cast<std::size_t>(h));
        uploadRows(screen, 0, h - 1);
        changed = true;
    } else {
        // Only rows marked since the last look are compared; runs of rows that
        // really changed go to the texture together.
        int runStart = -1;
        for (int y = 0; y <= h; ++y) {
            bool differs = false;
            if (y < h && screen.rowRevision(y) > shownRevision_) {
                const std::uint8_t* now = pixels + rowBytes * static_cast<std::size_t>(y);
                std::uint8_t* was = shadow_.data() + rowBytes * static_cast<std::size_t>(y);
                if (std::memcmp(now, was, rowBytes) != 0) {
                    std::memcpy(was, now, rowBytes);
                    differs = true;
                }
            }
            if (differs && runStart < 0) runStart = y;
            if (!differs && runStart >= 0) {
                uploadRows(screen, runStart, y - 1);
                runStart = -1;
                changed = true;
            }
        }
    }
    shownScreen_ = &screen;
    shownRevision_ = screen.revision();
    shownLayout_ = screen.layoutRevision();
    shownPaletteRevision_ = screen.paletteRevision();
    return changed;
}

void SdlHost::updateCursor(bool kitCursorVisible) {
    const bool console = consoleView_ || !graphicsShown_;
    if (console != consoleCursor_ || (!console && arrow_ == nullptr)) {
        consoleCursor_ = console;
        cursorScale_ = 0;  // choose the cursor again
    }
    if (console) {
        if (cursorScale_ == 0) {
            SDL_SetCursor(SDL_GetDefaultCursor());
            cursorScale_ = 1;
        }
    } else {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        const int scale = cursorScale(fitPicture(ww, wh, std::max(fbW_, 1)).w, std::max(fbW_, 1));
        if (scale != cursorScale_) {
            SDL_Cursor* made = makeArrow(scale);
            if (made != nullptr) {
                SDL_SetCursor(made);
                if (arrow_ != nullptr) SDL_FreeCursor(arrow_);
                arrow_ = made;
            }
            cursorScale_ = scale;
        }
    }
    // On the text screen the pointer keeps the desktop's arrow; over the picture
    // it is the kit's arrow, shown and hidden with the kit's nesting count.
    const bool show = console || kitCursorVisible;
    if (show != cursorShown_) {
        SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
        cursorShown_ = show;
    }
}

void SdlHost::present(const gx::Screen& screen, bool cursorVisible) {
    checkSignals();
    // Textures lost with the graphics device are made again from the frame buffer.
    if (texturesLost_) dropTextures();
    if (takePicture(screen)) needsRender_ = true;
    updateCursor(cursorVisible);
    updateTitle(SDL_GetTicks());
    renderIfDue();
}

int SdlHost::renderIfDue() {
    if (!needsRender_ || minimised_) return -1;
    const std::uint32_t now = SDL_GetTicks();
    const std::uint32_t since = now - lastRender_;
    if (since < FRAME_MS) return static_cast<int>(FRAME_MS - since);
    render();
    needsRender_ = false;
    lastRender_ = now;
    return -1;
}

void SdlHost::renderConsole() {
    std::fill(consoleScreen_.pixels().begin(), consoleScreen_.pixels().end(), std::uint8_t{0});
    int row = 0;
    for (const std::string& line : console_) {
        for (std::size_t col = 0; col < line.size() && col < CONSOLE_COLUMNS; ++col) {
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
    const int w = consoleScreen_.width(), h = consoleScreen_.height();
    if (!ensureTexture(consoleTexture_, consoleW_, consoleH_, w, h)) return;
    std::vector<std::uint32_t> dots(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (std::size_t i = 0; i < dots.size(); ++i) dots[i] = argb(consoleScreen_.palette()[consoleScreen_.pixels()[i]]);
    SDL_UpdateTexture(consoleTexture_, nullptr, dots.data(), w * 4);
    consoleChanged_ = false;
}

void SdlHost::dropTextures() {
    if (picture_ != nullptr) SDL_DestroyTexture(picture_);
    if (consoleTexture_ != nullptr) SDL_DestroyTexture(consoleTexture_);
    picture_ = consoleTexture_ = nullptr;
    pictureW_ = pictureH_ = consoleW_ = consoleH_ = 0;
    consoleChanged_ = true;
    needsRender_ = true;
    texturesLost_ = false;
}

void SdlHost::render() {
    const bool console = consoleView_ || !graphicsShown_;
    if (console && (consoleChanged_ || consoleTexture_ == nullptr)) renderConsole();
    SDL_Texture* texture = console ? consoleTexture_ : picture_;
    const int fbWidth = console ? consoleW_ : fbW_;

    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const PictureRect p = fitPicture(ow, oh, fbWidth);
    if (texture != nullptr && p.w > 0) {
        const SDL_Rect dst{p.x, p.y, p.w, p.h};
        SDL_RenderCopy(renderer_, texture, nullptr, &dst);
    }
    SDL_RenderPresent(renderer_);
    ++framesRendered_;
}

// --- sound --------------------------------------------------------------------

void SdlHost::beep() {
    // Sound is opened when the first beep is needed, so a run that never beeps
    // never touches it.
    if (!audioTried_) {
        audioTried_ = true;
        alsa_ = quietenAlsa();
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
    if (audio_ == 0) return;  // no sound device: a silent beep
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
