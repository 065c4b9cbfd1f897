// The scripted in-memory host used by unit tests.
#include "support/test_host.h"

namespace zibtest {

// Queues scripted input and plays it back as the host is read. The chained calls append events; a
// read of the buttons, pointer, keys or clock first ticks the virtual clock, then turns leading
// waits into clock time, and may then take the front event. Mouse and key events share one queue,
// so the front one holds back those behind it until a matching read comes.
TestHost& TestHost::move(int x, int y) { events_.push_back({Kind::Move, x, y}); return *this; }
TestHost& TestHost::press(int button) { events_.push_back({Kind::Press, button, 0}); return *this; }
TestHost& TestHost::release(int button) { events_.push_back({Kind::Release, button, 0}); return *this; }
TestHost& TestHost::click(int x, int y) { return move(x, y).press(1).release(1); }
TestHost& TestHost::rclick(int x, int y) { return move(x, y).press(2).release(2); }
TestHost& TestHost::key(int code) { events_.push_back({Kind::Key, code, 0}); return *this; }
TestHost& TestHost::type(const std::string& text) {
    // Unsigned, so a byte above 127 keeps a positive code: 0x9C is queued as 156.
    for (unsigned char c : text) key(c);
    return *this;
}
TestHost& TestHost::wait(int ms) { events_.push_back({Kind::Wait, ms, 0}); return *this; }

void TestHost::tick() {
    ++clock_;
    if (events_.empty()) {
        // Counts reads in a row on an empty script: with 2 allowed, the third throws.
        if (++idleReads_ > idleReadsAllowed) throw ScriptExhausted();
    } else {
        idleReads_ = 0;
    }
}

void TestHost::takeWaits() {
    while (!events_.empty() && events_.front().kind == Kind::Wait) {
        clock_ += static_cast<std::uint32_t>(events_.front().a);
        events_.pop_front();
    }
}

// Takes at most one mouse event per read, so a press and its release are seen by separate reads.
void TestHost::takeMouse() {
    takeWaits();
    if (events_.empty()) return;
    Event e = events_.front();
    switch (e.kind) {
        case Kind::Move: pos_ = {e.a, e.b}; break;
        case Kind::Press: buttons_ |= e.a; break;
        case Kind::Release: buttons_ &= ~e.a; break;
        default: return;  // a key waits for a key read
    }
    events_.pop_front();
}

int TestHost::buttons() {
    tick();
    takeMouse();
    return buttons_;
}

gx::Point TestHost::pointer() {
    tick();
    takeMouse();
    return pos_;
}

int TestHost::pollKey() {
    tick();
    takeWaits();
    if (!events_.empty() && events_.front().kind == Kind::Key) {
        int k = events_.front().a;
        events_.pop_front();
        return k;
    }
    return -1;
}

std::uint32_t TestHost::millis() {
    tick();
    takeWaits();
    return clock_;
}

}  // namespace zibtest
