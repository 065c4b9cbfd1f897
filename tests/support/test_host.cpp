// The scripted in-memory host used by unit tests.
#include "support/test_host.h"

namespace zibtest {

using gx::ScriptEventKind;

TestHost& TestHost::line(std::vector<gx::ScriptEvent> events) {
    // Events passed together stay one script line: click adds its move, press and release as a
    // single line, while calling move, press and release in turn adds three.
    feed_.append(events);
    return *this;
}

TestHost& TestHost::move(int x, int y) { return line({{ScriptEventKind::Move, x, y}}); }
TestHost& TestHost::press(int button) { return line({{ScriptEventKind::Press, button}}); }
TestHost& TestHost::release(int button) { return line({{ScriptEventKind::Release, button}}); }
TestHost& TestHost::click(int x, int y) {
    return line({{ScriptEventKind::Move, x, y}, {ScriptEventKind::Press, 1}, {ScriptEventKind::Release, 1}});
}
TestHost& TestHost::rclick(int x, int y) {
    return line({{ScriptEventKind::Move, x, y}, {ScriptEventKind::Press, 2}, {ScriptEventKind::Release, 2}});
}
TestHost& TestHost::key(int code) { return line({{ScriptEventKind::Key, code}}); }
// Each byte is read as unsigned, so codes 128 to 255 don't turn negative where char is signed.
// Empty text adds no line at all.
TestHost& TestHost::type(const std::string& text) {
    std::vector<gx::ScriptEvent> keys;
    for (unsigned char c : text) keys.push_back({ScriptEventKind::Key, c});
    return keys.empty() ? *this : line(keys);
}
TestHost& TestHost::wait(int ms) { return line({{ScriptEventKind::Wait, ms}}); }
TestHost& TestHost::close() { return line({{ScriptEventKind::Close}}); }

std::size_t TestHost::pending() const {
    static const gx::InputQueue none;
    // Until the first pump there is no kit queue, so an empty one is passed instead.
    return feed_.eventsLeft(input_ != nullptr ? *input_ : none);
}

void TestHost::countIdle() {
    if (finished_ && !feed_.waiting()) {
        // With 2 reads allowed, the third idle read in a row throws.
        if (++idleReads_ > idleReadsAllowed) throw ScriptExhausted();
    } else {
        idleReads_ = 0;
    }
}

void TestHost::pump(gx::InputQueue& input) {
    input_ = &input;
    feed_.read(input);
    // Taken after the feed has read, and kept because millis counts idle reads from it without the
    // queue.
    finished_ = feed_.finished(input);
    countIdle();
}

std::uint32_t TestHost::millis() {
    // The queue is not looked at: a host may outlive the kit it served.
    const std::uint32_t now = feed_.readClock();
    countIdle();
    return now;
}

}  // namespace zibtest
