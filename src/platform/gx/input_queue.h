// The kit's input queue: every host pushes the mouse and key events that reach
// it, and the program's reads take them out under one set of rules, the same for
// the window, a headless script and the unit tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

namespace gx {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// Mouse events waiting for the program's reads.  A click is three events (a
// motion, the press, the release); beyond this the newest clicks are dropped.
constexpr std::size_t MOUSE_QUEUE_LIMIT = 256;
// Keys typed ahead, as many as the PC's keyboard buffer holds.
constexpr std::size_t KEY_BUFFER_LIMIT = 15;

// Where a key came from: typed by a person (type-ahead, which the program may
// throw away and which a full buffer refuses), or a script line, which is never
// thrown away.
enum class KeySource { Typed, Scripted };

// The rules:
// - Motions in a row merge into one to the last place.
// - A pointer read takes the motions, and at most one button change, which it
//   does not report: a press taken by a pointer read is reported by the next
//   buttons read.  It stops at that change, so the place it reports is the
//   press's own.  While a change waits to be reported, a pointer read takes no
//   further button change.
// - A buttons read reports one button change (the one a pointer read took, or
//   else the next in the queue) and takes the motions after it, so a burst of
//   clicks is spread over reads instead of a press and its release cancelling out.
// - A button change that follows a motion no pointer read has taken yet is held
//   back for one buttons read: a loop that reads the pointer and then the buttons
//   sees the move before the press, never a press with the place from before.
// - A full mouse queue takes no more presses, like a full keyboard buffer: the
//   clicks made first are acted on, in their order.  A dropped press drops its
//   release with it; the release of a press that was kept is always taken, so no
//   button is left down.
class InputQueue {
public:
    // Pushed by the host.
    void pushMove(Point at);
    // bit 1 left, 2 right.
    void pushButton(int bit, bool down, Point at);
    void pushKey(int code, KeySource source = KeySource::Typed);
    // The person asked to close the window (or pressed Ctrl+C in the terminal).
    void pushCloseRequest() { ++closeRequests_; ++pushed_; }

    // Taken by the program's reads.
    int takeButtons();
    Point takePointer();
    int takeKey();  // -1 when none is waiting
    void discardTypedKeys();
    // True once for each close request pushed.
    bool takeCloseRequest();

    // Whether anything pushed is still waiting to be taken.
    // A change a pointer read took counts as taken.
    bool empty() const { return mouse_.empty() && keys_.empty() && closeRequests_ == 0; }
    // Whether anything a script could have pushed (mouse events, scripted keys,
    // close requests) is still waiting: typed keys do not hold a script back.
    bool holdsScriptInput() const;
    std::size_t typedKeysWaiting() const;
    std::size_t waiting() const { return mouse_.size() + keys_.size() + static_cast<std::size_t>(closeRequests_); }
    // Events pushed and taken so far, and keys among those taken: whoever reads
    // can tell from these whether anything came or went.
    std::uint64_t pushed() const { return pushed_; }
    std::uint64_t taken() const { return taken_; }
    std::uint64_t keysTaken() const { return keysTaken_; }
    // The state the program was last told.
    int buttons() const { return buttons_; }
    Point pointer() const { return pointer_; }

private:
    struct MouseEvent {
        bool button = false;  // a button change, else a motion
        Point at{};
        int bit = 0;
        bool down = false;
    };
    struct Key {
        int code = 0;
        KeySource source = KeySource::Typed;
    };
    void takeMotion();
    void takeMotions();
    void apply(const MouseEvent& change);

    std::deque<MouseEvent> mouse_;
    std::deque<Key> keys_;
    int droppedPresses_ = 0;
    int buttons_ = 0;
    Point pointer_{};
    bool motionUnread_ = false;
    bool heldBack_ = false;
    // A button change a pointer read took and no buttons read has reported yet.
    bool pending_ = false;
    MouseEvent pendingChange_{};
    int closeRequests_ = 0;
    std::uint64_t pushed_ = 0;
    std::uint64_t taken_ = 0;
    std::uint64_t keysTaken_ = 0;
};

}  // namespace gx
