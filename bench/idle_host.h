// A host for the benchmarks: no input ever (buttons up, no keys) and a clock that
// runs 1 ms per read, so nothing waits.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gx/host.h"

namespace zibbench {

class IdleHost : public gx::Host {
public:
    void present(const gx::Screen&, bool) override {}
    void pump(gx::InputQueue&) override {}
    void waitForInput(gx::InputQueue&, bool, std::uint32_t) override {}
    std::uint32_t millis() override { return ++clock_; }
    void beep() override {}
    void consoleLine(const std::string&) override {}

private:
    std::uint32_t clock_ = 0;
};

}  // namespace zibbench
