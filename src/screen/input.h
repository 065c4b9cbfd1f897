// The mouse as the dialogs, tools and menus read it: the button masks, one read of
// the pointer and the buttons, waiting for the buttons to come up, and the click
// test with the tolerance each command allows between press and release.
#pragma once

#include "platform/gx/kit.h"

namespace zib {

// Bits of the kit's button mask.
constexpr int LEFT_BUTTON = 1;
constexpr int RIGHT_BUTTON = 2;
constexpr int ANY_BUTTON = LEFT_BUTTON | RIGHT_BUTTON;

// One read of the mouse.
struct MouseRead {
    gx::Point at;
    int buttons = 0;
};

// Reads the pointer first, then the buttons, so that a press and a release taken
// by consecutive reads are both seen by the button read.
MouseRead readMouse(gx::Kit& kit);

// Waits until the buttons in `mask` are up and returns where the pointer was when
// they came up (`last` when none was down).  The buttons are read first and the
// pointer only while one is still down, so a clean click costs exactly as many
// reads as it has events and the next click starts in step.
gx::Point waitForButtonsUp(gx::Kit& kit, gx::Point last, int mask = ANY_BUTTON);

// Waits as waitForButtonsUp when `last` has a button of `mask` down, starting with
// a read of the pointer; otherwise nothing is read, so a click that follows at
// once is left for the next reader.
gx::Point waitForButtonsUp(gx::Kit& kit, const MouseRead& last, int mask = ANY_BUTTON);

// How far apart a press and its release may lie, in x and in y, and still count
// as a click; with an inclusive bound the distance itself still counts.
enum class Bound { Inclusive, Exclusive };
struct ClickTolerance {
    int pixels;
    Bound bound;
};

// Dialog clicks and the grid tools: within 5 pixels.
constexpr ClickTolerance DIALOG_CLICK{5, Bound::Inclusive};
// The release that places a paste: less than 5 pixels.
constexpr ClickTolerance PASTE_RELEASE{5, Bound::Exclusive};
// View by click: less than 4 pixels.
constexpr ClickTolerance VIEW_CLICK{4, Bound::Exclusive};
// The end point of a stitch: within 3 pixels.
constexpr ClickTolerance STITCH_END_CLICK{3, Bound::Inclusive};

// True when press and release lie within the tolerance of each other.
bool isClick(gx::Point press, gx::Point release, ClickTolerance tolerance);

}  // namespace zib
