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

    int buttons() override;
    gx::Point pointer() override;
    int pollKey() override;
    void discardKeys() override {}  // scripted keys are never type-ahead
    std::uint32_t millis() override;
    void present(const gx::Screen& screen, bool cursorVisible) override;
    void beep() override {}
    void consoleLine(const std::string& text) override;

    // Script lines not yet (completely) taken.
    int linesLeft() const;
    std::uint32_t clock() const { return clock_; }

private:
    enum class Reader { Mouse, Key };
    // One read by the program: advances the clock, ends the run when the script is
    // done, takes the next line when this kind of read may take it.  Returns the
    // taken event, or nullptr.
    const ScriptEvent* read(Reader reader);
    void countIdleRead();
    // True while a `wait` line's time has not yet passed on the clock: the next
    // line is held back, and the reads meanwhile are the program running, not a
    // stall.
    bool waiting() const { return waiting_ && clock_ < waitEnd_; }
    void takeShot(const ScriptEvent& e);

    EventScript script_;
    std::filesystem::path shotsDir_;
    std::ostream& errors_;
    std::size_t next_ = 0;
    long idleReads_ = 0;
    std::uint32_t clock_ = 0;
    bool waiting_ = false;
    std::uint32_t waitEnd_ = 0;
    int buttons_ = 0;
    // Set when a pointer read took a press or release that no buttons read has
    // reported yet.
    bool buttonChangeUnreported_ = false;
    gx::Point pos_{};
    const gx::Screen* screen_ = nullptr;
};

}  // namespace zib::host
