// A scripted host that keeps the screens a user was shown: the first frame
// presented after each beep (a message is on the screen by then, waiting for its
// key), and the frame presented last before each key it hands out, with its size.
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
        last_ = screen.pixels();
        lastSize_ = {screen.width(), screen.height()};
        if (beeped_) {
            messageFrames.push_back(last_);
            beeped_ = false;
        }
    }
    int pollKey() override {
        const int key = TestHost::pollKey();
        if (key != gx::KEY_NONE) {
            keyFrames.push_back(last_);
            keyFrameSizes.push_back(lastSize_);
        }
        return key;
    }

    std::vector<std::vector<std::uint8_t>> messageFrames;
    std::vector<std::vector<std::uint8_t>> keyFrames;
    std::vector<gx::Point> keyFrameSizes;

private:
    std::vector<std::uint8_t> last_;
    gx::Point lastSize_{};
    bool beeped_ = false;
};

}  // namespace zibtest
