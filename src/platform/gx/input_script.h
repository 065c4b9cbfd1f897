// Scripted input: a list of events grouped in lines (move, press, release, key,
// wait, shot) fed into the kit's input queue one line at a time, on a virtual
// clock.  The headless host and the unit tests' host both run their scripts
// through it, so scripted input follows exactly the queue's rules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gx/input_queue.h"

namespace gx {

// Close is a close request (the window's close button), which only the unit
// tests' scripts make.
enum class ScriptEventKind { Move, Press, Release, Key, Wait, Shot, Close };

struct ScriptEvent {
    ScriptEventKind kind = ScriptEventKind::Wait;
    int a = 0;  // x, button bit (1 left, 2 right), key code or milliseconds
    int b = 0;  // y
    std::string name;  // shot file name
    int line = 0;      // the script line it came from, counted from 1
    bool lastOfLine = true;  // the line's events go into the queue together
};

// Feeds a script's lines into an input queue.  At each read, once the queue holds
// nothing of the line before, the next line goes in: lines are taken strictly in
// order, a mouse line by the next reads of the buttons or pointer, a key line by
// the next key read.  A `wait MS` line holds the next line back until MS
// milliseconds have passed on the clock, which moves 1 ms at every read; a
// `shot` line is handed back to the host to take.
class ScriptFeed {
public:
    ScriptFeed() = default;
    explicit ScriptFeed(std::vector<ScriptEvent> events) : events_(std::move(events)) {}

    void append(const std::vector<ScriptEvent>& line);

    // One read: moves the clock and feeds the next line when its turn has come.
    // Returns the shot line taken at this read, if it was one.
    const ScriptEvent* read(InputQueue& queue);
    // A read of the clock alone: it moves too.
    std::uint32_t readClock() { return ++clock_; }
    std::uint32_t clock() const { return clock_; }

    // While a wait line's time has not yet passed.
    bool waiting() const { return waiting_ && clock_ < waitEnd_; }
    // Every line fed, and the queue has taken all of it.
    bool finished(const InputQueue& queue) const { return next_ >= events_.size() && !queue.holdsScriptInput(); }
    // Lines not yet completely taken.
    int linesLeft(const InputQueue& queue) const;
    // Events not yet taken.
    std::size_t eventsLeft(const InputQueue& queue) const { return events_.size() - next_ + queue.waiting() - queue.typedKeysWaiting(); }
    // The script line waiting to be taken (0 when none is).
    int lineWaiting(const InputQueue& queue) const;
    // Events fed into the queue (or taken as waits and shots) so far.
    std::size_t fed() const { return next_; }

private:
    std::vector<ScriptEvent> events_;
    std::size_t next_ = 0;
    std::uint32_t clock_ = 0;
    bool waiting_ = false;
    std::uint32_t waitEnd_ = 0;
    Point pos_{};
    int queuedLine_ = 0;  // the line last fed into the queue
};

}  // namespace gx
