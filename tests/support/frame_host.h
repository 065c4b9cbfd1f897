// A scripted host that keeps the screens a user was shown: the first frame
// presented after each beep (a message is on the screen by then, waiting for its
// key), and the frame presented by the read that took each key, with its size
// (kept at the next present).
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gx/keys.h"
#include "support/test_host.h"

namespace zibtest {

class FrameHost : public TestHost {
public:
    void beep() override {
        TestHost::beep();
        beeped_ = true;
    }
    void present(const gx::Screen& screen, bool) override {
        noteKeyTaken();
        last_ = screen.pixels();
        lastSize_ = {screen.width(), screen.height()};
        if (beeped_) {
            messageFrames.push_back(last_);
            beeped_ = false;
        }
    }

    const std::vector<std::vector<std::uint8_t>>& keyFrames() {
        noteKeyTaken();
        return keyFrames_;
    }
    const std::vector<gx::Point>& keyFrameSizes() {
        noteKeyTaken();
        return keyFrameSizes_;
    }

    void clearKeyFrames() {
        noteKeyTaken();
        keyFrames_.clear();
        keyFrameSizes_.clear();
    }

    std::vector<std::vector<std::uint8_t>> messageFrames;

private:
    // A key taken since the last look was taken by the read that presented last_.
    void noteKeyTaken() {
        if (input() == nullptr || input()->keysTaken() == keysSeen_) return;
        keysSeen_ = input()->keysTaken();
        keyFrames_.push_back(last_);
        keyFrameSizes_.push_back(lastSize_);
    }
    std::vector<std::vector<std::uint8_t>> keyFrames_;
    std::vector<gx::Point> keyFrameSizes_;
    std::vector<std::uint8_t> last_;
    gx::Point lastSize_{};
    bool beeped_ = false;
    std::uint64_t keysSeen_ = 0;
};

}  // namespace zibtest
