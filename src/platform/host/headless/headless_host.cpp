// The event-script runner: the script's lines go into the kit's input queue one
// at a time (gx::ScriptFeed), so lines are taken strictly in order under the
// queue's rules; `shot` lines are taken here, and the run ends when every line
// has been taken or when the reads have stopped taking lines.
#include "platform/host/headless/headless_host.h"

#include <iostream>

#include "platform/host/headless/png_file.h"

namespace zib::host {

HeadlessHost::HeadlessHost(EventScript script, std::filesystem::path shotsDir, std::ostream& errors)
    : feed_(std::move(script.events)), shotsDir_(std::move(shotsDir)), errors_(errors) {}

int HeadlessHost::linesLeft() const {
    static const gx::InputQueue none;
    return feed_.linesLeft(input_ != nullptr ? *input_ : none);
}

void HeadlessHost::countRead() {
    if (input_ == nullptr) return;
    if (input_->taken() != seenTaken_) {
        seenTaken_ = input_->taken();
        idleReads_ = 0;
        return;
    }
    if (feed_.waiting() || feed_.finished(*input_)) return;
    if (++idleReads_ < STALL_READS) return;
    errors_ << "script stalled at line " << feed_.lineWaiting(*input_) << std::endl;
    throw ScriptFinished{EXIT_SCRIPT_STALLED};
}

void HeadlessHost::takeShot(const ScriptEvent& e) {
    const std::filesystem::path file = (shotsDir_.empty() ? std::filesystem::path(".") : shotsDir_) / e.name;
    std::string error = "there is no graphics screen to show";
    if (screen_ == nullptr || !writeScreenPng(file, *screen_, error))
        errors_ << "shot " << e.name << " (line " << e.line << "): " << error << std::endl;
}

void HeadlessHost::pump(gx::InputQueue& input) {
    input_ = &input;
    countRead();
    const std::size_t fedBefore = feed_.fed();
    if (const ScriptEvent* shot = feed_.read(input); shot != nullptr) takeShot(*shot);
    if (feed_.fed() != fedBefore) idleReads_ = 0;
    // Every line taken: the next read ends the run, as if the machine were switched off.
    if (!feed_.waiting() && feed_.finished(input)) throw ScriptFinished{EXIT_SCRIPT_DONE};
}

std::uint32_t HeadlessHost::millis() {
    // A clock read moves the clock too, so a loop that only watches the time ends;
    // it takes no line, and counts towards a stall while lines are waiting.
    const std::uint32_t now = feed_.readClock();
    countRead();
    return now;
}

void HeadlessHost::present(const gx::Screen& screen, bool) { screen_ = &screen; }

void HeadlessHost::consoleLine(const std::string& text) { std::cout << text << std::endl; }

}  // namespace zib::host
