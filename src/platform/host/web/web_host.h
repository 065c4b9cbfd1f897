// The web page host: the frame buffer drawn on the page's canvas through the
// palette, the pointer and keys from the canvas (the page's script turns them into
// frame-buffer pixels and the program's key codes), the arrow as the page's
// pointer, the title as the page's title, the beep through Web Audio.  The
// program keeps its blocking loop: whenever it only waits for input the host
// gives the browser the turn until the next event (Asyncify), so an idle page
// costs next to nothing, and a busy program still yields every few frames so the
// page keeps answering.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/gx/host.h"

namespace zib::web {

// The arrow: 'X' outline, 'o' fill, blank transparent; the tip is the hot spot.
extern const char* const ARROW[17];

class WebHost : public gx::Host {
public:
    WebHost();
    ~WebHost() override;
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    int buttons() override;
    gx::Point pointer() override;
    int pollKey() override;
    void discardKeys() override;
    std::uint32_t millis() override;
    void present(const gx::Screen& screen, bool cursorVisible) override;
    void beep() override;
    void consoleLine(const std::string& text) override;

    // The page's title is asked of `source` a few times a second.
    void setTitleSource(std::function<std::string()> source) { titleSource_ = std::move(source); }

    // Events from the page (frame-buffer pixels, key codes).
    void pointerMoved(int x, int y);
    void buttonChanged(int bit, bool down, int x, int y);
    void keyTyped(int code);

private:
    struct MouseEvent {
        bool button = false;  // a button change, else a motion
        int x = 0, y = 0;
        int bit = 0;
        bool down = false;
    };
    void applyMouseEvents(bool buttonRead);
    bool takePicture(const gx::Screen& screen);
    void updateTitle(double now);

    std::deque<MouseEvent> mouseEvents_;
    std::deque<int> keys_;
    int buttons_ = 0;
    int droppedPresses_ = 0;
    gx::Point pointer_{};
    bool pointerUnread_ = false;
    bool buttonHeldBack_ = false;

    std::vector<std::uint8_t> rgba_;
    std::uint64_t shownRevision_ = 0;
    bool pictureShown_ = false;
    bool arrowShown_ = true;
    int idlePolls_ = 0;
    int idleWaits_ = 0;
    double lastYield_ = 0;
    double lastTitle_ = -1e9;
    std::string title_;
    std::function<std::string()> titleSource_;
};

}  // namespace zib::web
