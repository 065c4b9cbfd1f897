// The headless host: no window; mouse and keys come from an event script, the
// clock is virtual (1 ms per read), and `shot` lines write the frame buffer as PNG.
// The run ends by throwing ScriptFinished, which main catches, so that every
// destructor on the way out runs and open files are closed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

#include "platform/gx/host.h"
#include "platform/host/headless/event_script.h"

namespace zib::host {

constexpr int EXIT_SCRIPT_DONE = 0;
constexpr int EXIT_SCRIPT_ERROR = 2;
constexpr int EXIT_SCRIPT_STALLED = 3;
constexpr int EXIT_SCRIPT_LEFT_OVER = 4;

// Reads in a row that take no line before the run is declared stalled.
constexpr long STALL_READS = 200000;

// Thrown out of a read to end the run: status 0 when every line was taken, 3 when
// the script stalled.  Deliberately not a std::exception, so that the program's
// own failure handlers let it pass.
struct ScriptFinished {
    int status = EXIT_SCRIPT_DONE;
};

class HeadlessHost : public gx::Host {
public:
    // Shots go to shotsDir (the current directory when it is empty); diagnostics
    // ("script stalled at line N", shot failures) go to `errors`.
    HeadlessHost(EventScript script, std::filesystem::path shotsDir, std::ostream& errors);

    void present(const gx::Screen& screen, bool cursorVisible) override;
    void pump(gx::InputQueue& input) override;
    void waitForInput(gx::InputQueue&, bool, std::uint32_t) override {}  // the clock is the reads
    std::uint32_t millis() override;
    void beep() override {}
    void consoleLine(const std::string& text) override;

    // Script lines not yet (completely) taken.
    int linesLeft() const;
    std::uint32_t clock() const { return feed_.clock(); }

private:
    // A read that took nothing while lines wait counts towards a stall; the
    // reads during a `wait` line are the program running, not a stall.
    void countRead();
    void takeShot(const ScriptEvent& e);

    gx::ScriptFeed feed_;
    std::filesystem::path shotsDir_;
    std::ostream& errors_;
    const gx::InputQueue* input_ = nullptr;
    long idleReads_ = 0;
    std::uint64_t seenTaken_ = 0;
    const gx::Screen* screen_ = nullptr;
};

}  // namespace zib::host
