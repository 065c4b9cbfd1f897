// The busy view the redraw measurements draw: drawing clipped to the grid, the
// view at row and column 10, and elements of every kind spread over a little
// more than the view, so most are drawn and some are skipped.  Shared by the
// native view benchmark and the web page's measuring call.
#pragma once

#include "full_board.h"
#include "state/program.h"

namespace zibbench {

// `lines` and `specials` bound the elements added (-1: until the board is full).
inline void fillBusyView(zib::Program& p, int lines = -1, int specials = -1) {
    const zib::ScreenLayout& l = p.layout;
    p.kit.setClipRegion(l.gridLeft + 1, l.gridTop + 1, l.gridRight, l.gridBottom);
    p.kit.setTextClipRegion(l.gridLeft + 1, l.gridTop + 1, l.gridRight, l.gridBottom);
    zib::Blackboard& b = p.board();
    b.viewTop = 10;
    b.viewLeft = 10;
    fillBoard(b, 12345, 5, 45, 5, 35, lines, specials);
}

}  // namespace zibbench
