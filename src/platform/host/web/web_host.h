// The web page host: the frame buffer drawn on the page's canvas through the
// palette, the pointer and keys from the canvas (the page's script turns them into
// frame-buffer pixels and the program's key codes), the arrow as the page's
// pointer, the title as the page's title, the beep through Web Audio.  The
// page's events go into the kit's input queue, whose rules decide what each read
// sees.  The program keeps its blocking loop: whenever it only waits for input
// the host gives the browser the turn until the next event or the program's
// deadline (Asyncify), so an idle page costs next to nothing, and a busy program
// still yields every few frames so the page keeps answering.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/gx/host.h"

namespace zib::web {

class WebHost : public gx::Host {
public:
    WebHost();
    ~WebHost() override;
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    void present(const gx::Screen& screen, bool cursorVisible) override;
    void pump(gx::InputQueue& input) override;
    void catchUp(gx::InputQueue& input) override;
    void waitForInput(gx::InputQueue& input, bool timed, std::uint32_t deadline) override;
    std::uint32_t millis() override;
    void beep() override;
    void consoleLine(const std::string& text) override;

    // The page's title is asked of `source` a few times a second.
    void setTitleSource(std::function<std::string()> source) { titleSource_ = std::move(source); }

    // Events from the page (frame-buffer pixels, key codes).
    void pointerMoved(int x, int y);
    void buttonChanged(int bit, bool down, int x, int y);
    void keyTyped(int code);

private:
    // An event from the page, kept until the kit's queue takes it.
    struct PageEvent {
        enum class Kind { Move, Button, Key } kind = Kind::Move;
        int x = 0, y = 0;
        int bit = 0;
        bool down = false;
        int code = 0;
    };
    void pushEvents(gx::InputQueue& input);
    bool takePicture(const gx::Screen& screen);
    void updateTitle(double now);

    std::vector<PageEvent> events_;

    std::vector<std::uint8_t> rgba_;
    std::uint64_t shownRevision_ = 0;
    bool pictureShown_ = false;
    bool arrowShown_ = true;
    double lastYield_ = 0;
    double lastTitle_ = -1e9;
    std::string title_;
    std::function<std::string()> titleSource_;
};

}  // namespace zib::web
