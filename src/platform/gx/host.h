// The seam between the graphics kit and whatever shows its screen to a person.
// At every input read the kit hands the host the frame buffer to show, and the
// host pushes what reached it (mouse, keys, close requests) into the kit's input
// queue, whose rules decide what each read sees.  When the program has found
// nothing new for a few reads, the kit lets the host sleep until the next event
// or the next moment the program waits for.  The SDL window and the headless
// script runner are Hosts; tests use a scripted in-memory one.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gx/input_queue.h"

namespace gx {

class Screen;

class Host {
public:
    virtual ~Host() = default;

    // Shows the frame buffer (at every input read, and while the program waits
    // for the clock).
    virtual void present(const Screen& screen, bool cursorVisible) = 0;

    // Called at every input read, after present and before the read takes from
    // `input`: the host pushes into `input` what arrived since the last call.
    virtual void pump(InputQueue& input) = 0;

    // Pushes what has arrived without it counting as a read, so that type-ahead
    // can be thrown away whole.  Scripts hold no type-ahead: nothing to do.
    virtual void catchUp(InputQueue&) {}

    // The program only waits: sleep until something is pushed into `input`, or,
    // when `timed`, until the clock reaches `deadline` (a deadline already passed
    // bounds nothing: the program has seen that time).  A host with nothing to
    // wait for (a script) returns at once.
    virtual void waitForInput(InputQueue& input, bool timed, std::uint32_t deadline) = 0;

    // Milliseconds on the host's clock (real or virtual).
    virtual std::uint32_t millis() = 0;

    // A short audible signal.
    virtual void beep() = 0;

    // Plain lines for the text console (messages before and after graphics).
    virtual void consoleLine(const std::string& text) = 0;
};

}  // namespace gx
