// The seam between the graphics kit and whatever shows its screen to a person: the
// kit reads the mouse, the keyboard and the clock through a Host, and hands it the
// frame buffer to present.  The SDL window and the headless script runner are Hosts;
// tests use a scripted in-memory one.
#pragma once

#include <cstdint>
#include <string>

namespace gx {

class Screen;

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

class Host {
public:
    virtual ~Host() = default;

    // Mouse: bit 0 left button, bit 1 right button.  Each call is one read.
    virtual int buttons() = 0;
    virtual Point pointer() = 0;

    // One pending keystroke, or -1 when none is waiting.  Key codes are the
    // character code, or 256 + PC scan code for extended keys (see keys.h).
    virtual int pollKey() = 0;
    // Throws away keystrokes typed ahead (never scripted ones).
    virtual void discardKeys() = 0;

    // Milliseconds on the host's clock (real or virtual).
    virtual std::uint32_t millis() = 0;

    // Called whenever the program reads input, so the host can show the screen
    // and, when the program is only waiting, sleep instead of spinning.
    virtual void present(const Screen& screen, bool cursorVisible) = 0;

    // A short audible signal.
    virtual void beep() = 0;

    // Plain lines for the text console (messages before and after graphics).
    virtual void consoleLine(const std::string& text) = 0;
};

}  // namespace gx
