// The event-script runner: lines are taken strictly in order, a mouse line by the
// next read of the buttons or pointer, a key line by the next key read, `wait` and
// `shot` by the next read of either kind.  After a `wait MS` line the program runs
// on, 1 ms per read, until MS milliseconds have passed, and only then may the next
// line be taken: a button held down through a wait is seen held for that long.
#include "platform/host/headless/headless_host.h"

#include <iostream>

#include "platform/host/headless/png_file.h"

namespace zib::host {

namespace {

bool isButtonEvent(const ScriptEvent& e) { return e.kind == EventKind::Press || e.kind == EventKind::Release; }

}  // namespace

HeadlessHost::HeadlessHost(EventScript script, std::filesystem::path shotsDir, std::ostream& errors)
    : script_(std::move(script)), shotsDir_(std::move(shotsDir)), errors_(errors) {}

int HeadlessHost::linesLeft() const {
    int left = 0;
    for (std::size_t i = next_; i < script_.events.size(); ++i) {
        if (script_.events[i].lastOfLine) ++left;
    }
    return left;
}

void HeadlessHost::countIdleRead() {
    if (++idleReads_ < STALL_READS) return;
    errors_ << "script stalled at line " << script_.events[next_].line << std::endl;
    throw ScriptFinished{EXIT_SCRIPT_STALLED};
}

const ScriptEvent* HeadlessHost::read(Reader reader) {
    ++clock_;
    if (waiting()) return nullptr;
    waiting_ = false;
    // Every line taken: the next read ends the run, as if the machine were switched off.
    if (next_ >= script_.events.size()) throw ScriptFinished{EXIT_SCRIPT_DONE};
    const ScriptEvent& e = script_.events[next_];
    bool takes = false;
    switch (e.kind) {
        case EventKind::Move:
        case EventKind::Press:
        case EventKind::Release: takes = reader == Reader::Mouse; break;
        case EventKind::Key: takes = reader == Reader::Key; break;
        case EventKind::Wait:
        case EventKind::Shot: takes = true; break;
    }
    if (!takes) {
        countIdleRead();
        return nullptr;
    }
    ++next_;
    idleReads_ = 0;
    switch (e.kind) {
        case EventKind::Move: pos_ = {e.a, e.b}; break;
        case EventKind::Press: buttons_ |= e.a; break;
        case EventKind::Release: buttons_ &= ~e.a; break;
        case EventKind::Wait:
            waiting_ = true;
            waitEnd_ = clock_ + static_cast<std::uint32_t>(e.a);
            break;
        case EventKind::Shot: takeShot(e); break;
        case EventKind::Key: break;
    }
    return &e;
}

void HeadlessHost::takeShot(const ScriptEvent& e) {
    const std::filesystem::path file = (shotsDir_.empty() ? std::filesystem::path(".") : shotsDir_) / e.name;
    std::string error = "there is no graphics screen to show";
    if (screen_ == nullptr || !writeScreenPng(file, *screen_, error))
        errors_ << "shot " << e.name << " (line " << e.line << "): " << error << std::endl;
}

int HeadlessHost::buttons() {
    // A press or release that a pointer read took is reported by this buttons read
    // before it takes the next button line: otherwise a press taken by a pointer
    // read and its release taken by the buttons read that follows would cancel out,
    // and the program would never see the click.
    if (buttonChangeUnreported_ && next_ < script_.events.size() && isButtonEvent(script_.events[next_])) {
        ++clock_;
        buttonChangeUnreported_ = false;
        return buttons_;
    }
    read(Reader::Mouse);
    buttonChangeUnreported_ = false;
    return buttons_;
}

gx::Point HeadlessHost::pointer() {
    const ScriptEvent* e = read(Reader::Mouse);
    if (e != nullptr && isButtonEvent(*e)) buttonChangeUnreported_ = true;
    return pos_;
}

int HeadlessHost::pollKey() {
    const ScriptEvent* e = read(Reader::Key);
    return e != nullptr && e->kind == EventKind::Key ? e->a : -1;
}

std::uint32_t HeadlessHost::millis() {
    // A clock read moves the clock too, so a loop that only watches the time ends;
    // it takes no line, and counts towards a stall while lines are waiting.
    ++clock_;
    if (!waiting() && next_ < script_.events.size()) countIdleRead();
    return clock_;
}

void HeadlessHost::present(const gx::Screen& screen, bool) { screen_ = &screen; }

void HeadlessHost::consoleLine(const std::string& text) { std::cout << text << std::endl; }

}  // namespace zib::host
