// Feeding scripted lines into the input queue, one line once the last is taken.
#include "platform/gx/input_script.h"

namespace gx {

void ScriptFeed::append(const std::vector<ScriptEvent>& line) {
    for (std::size_t i = 0; i < line.size(); ++i) {
        events_.push_back(line[i]);
        events_.back().lastOfLine = i + 1 == line.size();
    }
}

int ScriptFeed::linesLeft(const InputQueue& queue) const {
    int left = queue.holdsScriptInput() ? 1 : 0;
    for (std::size_t i = next_; i < events_.size(); ++i) {
        if (events_[i].lastOfLine) ++left;
    }
    return left;
}

const ScriptEvent* ScriptFeed::read(InputQueue& queue) {
    ++clock_;
    if (waiting() || queue.holdsScriptInput()) return nullptr;
    waiting_ = false;
    const ScriptEvent* taken = nullptr;
    while (next_ < events_.size()) {
        const ScriptEvent& e = events_[next_++];
        queuedLine_ = e.line;
        switch (e.kind) {
            case ScriptEventKind::Move:
                pos_ = {e.a, e.b};
                queue.pushMove(pos_);
                break;
            case ScriptEventKind::Press: queue.pushButton(e.a, true, pos_); break;
            case ScriptEventKind::Release: queue.pushButton(e.a, false, pos_); break;
            case ScriptEventKind::Key: queue.pushKey(e.a, KeySource::Scripted); break;
            case ScriptEventKind::Wait:
                waiting_ = true;
                waitEnd_ = clock_ + static_cast<std::uint32_t>(e.a);
                break;
            case ScriptEventKind::Shot: taken = &e; break;
            case ScriptEventKind::Close: queue.pushCloseRequest(); break;
        }
        if (e.lastOfLine) break;
    }
    // A wait or a shot is taken by the read itself; what went into the queue is
    // taken by the reads that want it.
    return taken;
}

int ScriptFeed::lineWaiting(const InputQueue& queue) const {
    if (queue.holdsScriptInput()) return queuedLine_;
    return next_ < events_.size() ? events_[next_].line : 0;
}

}  // namespace gx
