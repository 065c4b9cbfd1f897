// The main event loop: polls the mouse and hands each press to the scroll arrows,
// the panel, the grid tools or the menu bar; and the blocking key read the tools use.
#pragma once

#include "state/program.h"

namespace zib {

// Runs until the user confirms Exit (in the menu, or when the window is closed).
void runMainLoop(Program& program);

// Waits for a key: its character code, or 256 + scan code for an extended key.
int readKeyCode(Program& program);

// Makes panel entry n (0..26 a line style or symbol type, 27 the Delete box) the
// current one, moving the highlight, and waits for the buttons to come up.  The
// kit's line style is set back to the rubber-band style either way.
void selectPanelEntry(Program& program, int entry);

}  // namespace zib
