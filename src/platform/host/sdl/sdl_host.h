// The window host: an SDL2 window showing the frame buffer as a crisp 4:3 picture
// (whole-number scaling, nearest-neighbour sampling, black borders) whatever the
// mode's pixel aspect, the mouse mapped back to frame-buffer pixels, keys turned
// into the program's key codes, the arrow as the system's own mouse cursor, and a
// short tone for the beep.  An idle program sleeps in present() instead of
// spinning, and the picture is drawn again only when the frame buffer changed:
// the screen's change counters say which rows to look at, and only rows that
// really differ are sent to the window.
//
// Closing the window, or Ctrl+C in the terminal, does not end the program: it
// pushes a close request into the input queue, and the main loop, which takes
// it through Kit::closeRequested, answers it with "Are you sure?" as the Exit
// command does, so a design is never dropped
// silently.  Before the first graphics picture (start-up messages on the text
// screen, waiting for a key) there is no design yet: closing the window then ends
// the program (WindowClosed).  SIGTERM and SIGHUP end it at the next input read
// (Terminated, see signals.h).  F11 and Alt+Enter switch full screen on and off.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gx/font.h"
#include "platform/gx/host.h"
#include "platform/gx/kit.h"
#include "platform/host/sdl/picture_fit.h"
#include "platform/host/sdl/signals.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Cursor;
union SDL_Event;

namespace zib::host {

// The key code of an SDL key press (SDL_Keycode, SDL_Keymod), or -1 when the key
// gives no code of its own (printable characters arrive as text instead).
int keyCodeFromSdl(int sdlKey, int sdlMod);

// Whether a key press (SDL_Keycode, SDL_Keymod) is the full-screen switch (F11 or
// Alt+Enter), which the window keeps for itself.
bool isFullScreenKey(int sdlKey, int sdlMod);

// Thrown out of an input read when the window was closed before any graphics
// picture was shown; main catches it and ends the program.  Deliberately not a
// std::exception, so that no failure handler of the program stops it.
struct WindowClosed {};

// Thrown by the constructor when there is no display to open a window on and the
// user did not ask for a particular video driver: the program must not run on
// with an invisible window.
struct NoDisplay : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class SdlHost : public gx::Host {
public:
    // Opens the window; throws NoDisplay when there is no display, or
    // std::runtime_error when the window cannot be made.
    SdlHost();
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    void present(const gx::Screen& screen, bool cursorVisible) override;
    void pump(gx::InputQueue& input) override;
    void catchUp(gx::InputQueue& input) override;
    // Sleeps in SDL's wait for the next event, until the next frame is due, the
    // program's deadline, or the next look at the signals, whichever comes first.
    void waitForInput(gx::InputQueue& input, bool timed, std::uint32_t deadline) override;
    std::uint32_t millis() override;
    void beep() override;
    void consoleLine(const std::string& text) override;

    // The window's title is asked of `source` a few times a second while the
    // program reads input.
    void setTitleSource(std::function<std::string()> source);
    std::string title() const;

    bool fullScreen() const;
    void setFullScreen(bool on);
    // The SDL window, for tests that resize it or look at it.
    SDL_Window* window() const { return window_; }

    // How many pictures were drawn into the window, and how many frame-buffer
    // rows were sent to it (for tests and measurements).
    long long framesRendered() const { return framesRendered_; }
    long long rowsUploaded() const { return rowsUploaded_; }
    // Whether the system cursor (the arrow) is shown, and at what scale.
    bool cursorShown() const { return cursorShown_; }
    // The rows of the text console as the window shows them, the oldest first.
    const std::deque<std::string>& consoleShown() const { return console_; }
    int cursorScaleInUse() const { return cursorScale_; }

private:
    void openVideo();
    void openAtLargestFit();
    void fitWindowTo(int pictureWidth);
    void pumpEvents();
    void handle(const SDL_Event& e);
    void handleWindowEvent(const SDL_Event& e);
    // A close request: the window's close button, or Ctrl+C in the terminal.
    void requestClose();
    // Acts on signals noted since the last read: Ctrl+C as a close request,
    // SIGTERM and SIGHUP by throwing Terminated.
    void checkSignals();
    // Draws the picture when it is due; the milliseconds until it is due when it
    // waits for the frame interval, or -1 when nothing waits to be drawn.
    int renderIfDue();
    gx::Point toFrameBuffer(int wx, int wy) const;
    // Takes what changed in the frame buffer into the picture's texture; true when
    // the person would see a difference.
    bool takePicture(const gx::Screen& screen);
    void uploadRows(const gx::Screen& screen, int first, int last);
    // Whether the screen's palette shows any colour other than the texture's.
    bool paletteDiffers(const gx::Screen& screen) const;
    void updateCursor(bool kitCursorVisible);
    void updateTitle(std::uint32_t now);
    void render();
    void renderConsole();
    void dropTextures();
    bool ensureTexture(SDL_Texture*& texture, int& w, int& h, int wantW, int wantH);
    // Throws WindowClosed when the window was closed while no graphics picture has
    // been shown yet.
    void endIfClosedBeforeGraphics() const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* picture_ = nullptr;
    int pictureW_ = 0, pictureH_ = 0;
    SDL_Texture* consoleTexture_ = nullptr;
    int consoleW_ = 0, consoleH_ = 0;
    SDL_Cursor* arrow_ = nullptr;
    int cursorScale_ = 0;
    bool cursorShown_ = true;
    bool consoleCursor_ = false;

    // The frame buffer as it was last taken, to tell which marked rows really
    // changed; which screen and which of its revisions that was.
    const gx::Screen* shownScreen_ = nullptr;
    std::uint64_t shownRevision_ = 0;
    std::uint64_t shownLayout_ = 0;
    std::uint64_t shownPaletteRevision_ = 0;
    std::vector<std::uint8_t> shadow_;
    std::array<std::uint32_t, 256> lut_{};
    std::vector<std::uint32_t> staging_;
    int fbW_ = 0, fbH_ = 0;
    int openedW_ = 0, openedH_ = 0;  // the window's size as it was opened
    bool graphicsShown_ = false;
    bool texturesLost_ = false;

    bool needsRender_ = true;
    bool minimised_ = false;
    std::uint32_t lastRender_ = 0;
    long long framesRendered_ = 0;
    long long rowsUploaded_ = 0;

    std::function<std::string()> titleSource_;
    std::uint32_t lastTitleCheck_ = 0;

    // Console lines shown in the window while no graphics picture is up.
    bool consoleView_ = true;
    bool consoleChanged_ = true;
    std::deque<std::string> console_;
    gx::Screen consoleScreen_;
    gx::Font consoleFont_;

    // The kit's queue, where the events go as they arrive.
    gx::InputQueue* input_ = nullptr;
    // Close requests that came before the queue was known.
    int closesUnpushed_ = 0;
    bool closed_ = false;

    bool audioTried_ = false;
    std::uint32_t audio_ = 0;
    void* alsa_ = nullptr;  // the sound library, held while its quiet error handler is set
};

}  // namespace zib::host
