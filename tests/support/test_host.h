// An in-memory host for unit tests: a script of mouse and key events fed into
// the kit's input queue exactly as the headless runner feeds its lines
// (gx::ScriptFeed: a line at a time, a mouse line taken by the reads of the
// buttons or pointer, a key line by a key read, a wait passing read by read on a
// virtual clock that moves 1 ms per read), and a record of beeps and console lines.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gx/host.h"
#include "platform/gx/input_script.h"

namespace zibtest {

// Thrown when a test's script runs dry, so a dialog that waits for ever fails the
// test instead of hanging it.
struct ScriptExhausted : std::runtime_error {
    ScriptExhausted() : std::runtime_error("scripted input exhausted") {}
};

class TestHost : public gx::Host {
public:
    // Script building: each call is one script line.
    TestHost& move(int x, int y);
    TestHost& press(int button = 1);    // 1 left, 2 right
    TestHost& release(int button = 1);
    TestHost& click(int x, int y);      // move, press left, release left
    TestHost& rclick(int x, int y);
    TestHost& key(int code);
    TestHost& type(const std::string& text);  // one line of keys
    TestHost& wait(int ms);
    // The person asks to close the window.
    TestHost& close();

    // Host interface.
    void present(const gx::Screen&, bool) override {}
    void pump(gx::InputQueue& input) override;
    void waitForInput(gx::InputQueue&, bool, std::uint32_t) override {}
    std::uint32_t millis() override;
    void beep() override { ++beeps; }
    void consoleLine(const std::string& text) override { console.push_back(text); }

    bool scriptDone() const { return pending() == 0; }
    // Script events not yet taken.
    std::size_t pending() const;
    // The virtual clock, read without counting as a read.
    std::uint32_t clock() const { return feed_.clock(); }

    int beeps = 0;
    std::vector<std::string> console;
    // Reads allowed after the script is empty before ScriptExhausted is thrown.
    int idleReadsAllowed = 100000;

protected:
    // The queue the kit reads from, once it has read (while that kit lives).
    const gx::InputQueue* input() const { return input_; }

private:
    TestHost& line(std::vector<gx::ScriptEvent> events);
    void countIdle();
    gx::ScriptFeed feed_;
    const gx::InputQueue* input_ = nullptr;
    // Whether the script was used up at the last read.
    bool finished_ = false;
    int idleReads_ = 0;
};

}  // namespace zibtest
