// An in-memory host for unit tests: a queue of scripted mouse and key events
// with the same taking rules as the headless runner (a mouse event is taken by
// the next read of the buttons or pointer, a key event by the next key read), a
// virtual clock that advances 1 ms per read, and a record of beeps and console lines.
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gx/host.h"

namespace zibtest {

// Thrown when a test's script runs dry, so a dialog that waits for ever fails the
// test instead of hanging it.
struct ScriptExhausted : std::runtime_error {
    ScriptExhausted() : std::runtime_error("scripted input exhausted") {}
};

class TestHost : public gx::Host {
public:
    // Script building.
    TestHost& move(int x, int y);
    TestHost& press(int button = 1);    // 1 left, 2 right
    TestHost& release(int button = 1);
    TestHost& click(int x, int y);      // move, press left, release left
    TestHost& rclick(int x, int y);
    TestHost& key(int code);
    TestHost& type(const std::string& text);
    TestHost& wait(int ms);

    // Host interface.
    int buttons() override;
    gx::Point pointer() override;
    int pollKey() override;
    void discardKeys() override {}
    std::uint32_t millis() override;
    void present(const gx::Screen&, bool) override {}
    void beep() override { ++beeps; }
    void consoleLine(const std::string& text) override { console.push_back(text); }

    bool scriptDone() const { return events_.empty(); }
    std::size_t pending() const { return events_.size(); }
    // The virtual clock, read without counting as a read.
    std::uint32_t clock() const { return clock_; }

    int beeps = 0;
    std::vector<std::string> console;
    // Reads allowed after the script is empty before ScriptExhausted is thrown.
    int idleReadsAllowed = 100000;

private:
    enum class Kind { Move, Press, Release, Key, Wait };
    struct Event {
        Kind kind;
        int a = 0, b = 0;
    };
    void takeMouse();
    void takeWaits();
    void tick();
    std::deque<Event> events_;
    int buttons_ = 0;
    gx::Point pos_{};
    std::uint32_t clock_ = 0;
    int idleReads_ = 0;
};

}  // namespace zibtest
