// Mouse reads, button waits and the click test.
#include "screen/input.h"

#include <cstdlib>

namespace zib {

MouseRead readMouse(gx::Kit& kit) {
    MouseRead m;
    m.at = kit.pointer();
    m.buttons = kit.buttons();
    return m;
}

// The loop has no time limit, and buttons outside `mask` do not prolong it. A position is read
// only after a button test that found one still down.
gx::Point waitForButtonsUp(gx::Kit& kit, gx::Point last, int mask) {
    while ((kit.buttons() & mask) != 0) last = kit.pointer();
    return last;
}

gx::Point waitForButtonsUp(gx::Kit& kit, const MouseRead& last, int mask) {
    if ((last.buttons & mask) == 0) return last.at;
    return waitForButtonsUp(kit, kit.pointer(), mask);
}

bool isClick(gx::Point press, gx::Point release, ClickTolerance tolerance) {
    const int dx = std::abs(release.x - press.x), dy = std::abs(release.y - press.y);
    // Each axis is tested separately: with 5 pixels, a shift of (5, 5) passes as Inclusive but
    // fails as Exclusive.
    if (tolerance.bound == Bound::Inclusive) return dx <= tolerance.pixels && dy <= tolerance.pixels;
    return dx < tolerance.pixels && dy < tolerance.pixels;
}

}  // namespace zib
