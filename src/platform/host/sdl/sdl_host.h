// The window host: an SDL2 window showing the frame buffer as a 4:3 picture
// (letterboxed) whatever the mode's pixel aspect, the mouse mapped back to frame-
// buffer pixels, keys turned into the program's key codes, a kit-drawn arrow for
// the mouse cursor, and a short tone for the beep.  An idle program sleeps in
// present() instead of spinning.
//
// Closing the window does not end the program: it sets a request that
// quitRequested() reports (once), and the main loop, which asks it before each
// mouse read through Program::quitRequested, answers it with "Are you sure?" as
// the Exit command does, so a design is never dropped silently.  Before the first
// graphics picture (start-up messages on the text screen, waiting for a key) there
// is no design yet: closing the window then ends the program (WindowClosed).
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/gx/font.h"
#include "platform/gx/host.h"
#include "platform/gx/kit.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace zib::host {

// The key code of an SDL key press (SDL_Keycode, SDL_Keymod), or -1 when the key
// gives no code of its own (printable characters arrive as text instead).
int keyCodeFromSdl(int sdlKey, int sdlMod);

// Thrown out of an input read when the window was closed before any graphics
// picture was shown; main catches it and ends the program.  Deliberately not a
// std::exception, so that no failure handler of the program stops it.
struct WindowClosed {};

class SdlHost : public gx::Host {
public:
    // Opens the window; throws std::runtime_error when there is no display.
    SdlHost();
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    int buttons() override;
    gx::Point pointer() override;
    int pollKey() override;
    void discardKeys() override;
    std::uint32_t millis() override;
    void present(const gx::Screen& screen, bool cursorVisible) override;
    void beep() override;
    void consoleLine(const std::string& text) override;

    // True once after each time the person closed the window.
    bool quitRequested();

private:
    struct MouseEvent {
        bool button = false;  // a button change, else a motion
        int x = 0, y = 0;     // window coordinates
        int bit = 0;
        bool down = false;
    };
    struct Picture {  // where the frame buffer lands, in some pixel space
        int x = 0, y = 0, w = 0, h = 0;
    };

    void pumpEvents();
    void handle(const SDL_Event& e);
    void applyMouseEvents(bool buttonRead);
    gx::Point toFrameBuffer(int wx, int wy) const;
    Picture pictureIn(int width, int height) const;
    bool noteChanges(const gx::Screen& screen, bool cursorVisible);
    void render();
    void renderConsole();
    void waitForEvent(std::uint32_t ms);
    // Throws WindowClosed when the window was closed while no graphics picture has
    // been shown yet.
    void endIfClosedBeforeGraphics() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Texture* cursor_ = nullptr;
    int textureW_ = 0, textureH_ = 0;
    int cursorW_ = 0, cursorH_ = 0;

    // The picture as last seen, to tell a changed screen from an idle poll.
    gx::Screen shown_;
    bool shownCursor_ = false;
    gx::Point shownPointer_{};
    bool dirty_ = true;
    std::uint32_t lastRender_ = 0;
    int idlePolls_ = 0;

    // Console lines shown in the window while no graphics picture is up.
    bool consoleView_ = true;
    std::deque<std::string> console_;
    gx::Screen consoleScreen_;
    gx::Font consoleFont_;

    std::deque<MouseEvent> mouseEvents_;
    std::deque<int> keys_;
    int buttons_ = 0;
    gx::Point pointer_{};
    // A motion moved the pointer and no pointer read has reported it yet.
    bool pointerUnread_ = false;
    // A buttons read already held a button change back for that motion.
    bool buttonHeldBack_ = false;
    bool quit_ = false;

    bool audioTried_ = false;
    std::uint32_t audio_ = 0;
};

}  // namespace zib::host
