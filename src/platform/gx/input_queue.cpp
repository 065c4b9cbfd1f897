// The input queue's rules: motions merged, one button change a buttons read, a
// press after an unread motion held back one read, a full queue refusing presses.
#include "platform/gx/input_queue.h"

#include <algorithm>

namespace gx {

// Looks only at the newest entry, so motions on either side of a button change stay apart. The
// count of pushes rises even when a motion replaces another, so pushed() minus taken() is not the
// number waiting.
void InputQueue::pushMove(Point at) {
    ++pushed_;
    if (!mouse_.empty() && !mouse_.back().button) mouse_.pop_back();
    mouse_.push_back({false, at, 0, false});
}

void InputQueue::pushButton(int bit, bool down, Point at) {
    if (bit == 0) return;
    ++pushed_;
    if (down) {
        // Only presses meet the limit. Motions and releases still go in, so the queue can grow a
        // little past it.
        if (mouse_.size() >= MOUSE_QUEUE_LIMIT) {
            droppedPresses_ |= bit;
            return;
        }
    } else if ((droppedPresses_ & bit) != 0) {
        droppedPresses_ &= ~bit;
        return;
    }
    mouse_.push_back({true, at, bit, down});
}

void InputQueue::pushKey(int code, KeySource source) {
    ++pushed_;
    if (source == KeySource::Typed) {
        if (typedKeysWaiting() >= KEY_BUFFER_LIMIT) return;
    }
    keys_.push_back({code, source});
}

void InputQueue::takeMotion() {
    pointer_ = mouse_.front().at;
    mouse_.pop_front();
    motionUnread_ = true;
    ++taken_;
}

void InputQueue::takeMotions() {
    while (!mouse_.empty() && !mouse_.front().button) takeMotion();
}

void InputQueue::apply(const MouseEvent& change) {
    buttons_ = change.down ? (buttons_ | change.bit) : (buttons_ & ~change.bit);
}

int InputQueue::takeButtons() {
    // takePointer already counted this change and moved the pointer to it, so only the button
    // state is left to update.
    if (pending_) {
        pending_ = false;
        apply(pendingChange_);
        takeMotions();
        return buttons_;
    }
    takeMotions();
    if (mouse_.empty()) return buttons_;
    // With a motion and a press queued, the first read takes the motion and returns the old
    // buttons; the second reports the press. heldBack_ limits the delay to that one read.
    if (motionUnread_ && !heldBack_) {
        heldBack_ = true;
        return buttons_;
    }
    const MouseEvent m = mouse_.front();
    mouse_.pop_front();
    ++taken_;
    // The change carries its own place, so the motion before it counts as read.
    heldBack_ = false;
    motionUnread_ = false;
    pointer_ = m.at;
    apply(m);
    // These motions set motionUnread_ again, so a release queued behind them is held back in its
    // turn.
    takeMotions();
    return buttons_;
}

Point InputQueue::takePointer() {
    takeMotions();
    // Taking a second change here would overwrite pendingChange_ and lose the first.
    if (!pending_ && !mouse_.empty()) {
        pendingChange_ = mouse_.front();
        mouse_.pop_front();
        ++taken_;
        pending_ = true;
        heldBack_ = false;
        pointer_ = pendingChange_.at;
    }
    motionUnread_ = false;
    return pointer_;
}

int InputQueue::takeKey() {
    if (keys_.empty()) return -1;
    const int code = keys_.front().code;
    keys_.pop_front();
    ++taken_;
    ++keysTaken_;
    return code;
}

void InputQueue::discardTypedKeys() {
    // Discarded keys raise neither taken_ nor keysTaken_.
    std::erase_if(keys_, [](const Key& k) { return k.source == KeySource::Typed; });
}

}  // namespace gx

namespace gx {

std::size_t InputQueue::typedKeysWaiting() const {
    return static_cast<std::size_t>(
        std::count_if(keys_.begin(), keys_.end(), [](const Key& k) { return k.source == KeySource::Typed; }));
}

bool InputQueue::holdsScriptInput() const {
    return !mouse_.empty() || closeRequests_ > 0 ||
           std::any_of(keys_.begin(), keys_.end(), [](const Key& k) { return k.source == KeySource::Scripted; });
}

bool InputQueue::takeCloseRequest() {
    if (closeRequests_ == 0) return false;
    --closeRequests_;
    ++taken_;
    return true;
}

}  // namespace gx
