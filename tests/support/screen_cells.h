// Reading text off a frame a test kept: whether a frame shows a text at a text
// cell in a pair of colours (or where a message stands), found by writing the
// text on the live screen, comparing the cells and putting the screen back.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "screen/dialogs.h"
#include "screen/display.h"
#include "state/program.h"

namespace zibtest {

inline bool frameShowsText(zib::Program& program, const std::vector<std::uint8_t>& frame, int row, int col,
                           const std::string& text, int fg, int bg) {
    if (frame.empty() || text.empty()) return false;
    gx::Kit& kit = program.kit;
    const gx::Rect r = zib::textCellRect(program, row, col, row, col + static_cast<int>(text.size()) - 1);
    const gx::SavedArea saved = kit.saveArea(r.x1, r.y1, r.x2, r.y2);
    zib::writeTextAt(program, zib::TEXT_FONT, fg, bg, row, col, text);
    bool same = true;
    for (int y = r.y1; y <= r.y2 && same; ++y)
        for (int x = r.x1; x <= r.x2 && same; ++x)
            same = frame[static_cast<std::size_t>(y * kit.width() + x)] == static_cast<std::uint8_t>(kit.screen().at(x, y));
    kit.restoreArea(saved, r.x1, r.y1);
    return same;
}

// Whether `frame` shows `text` where showMessage puts it: centred on the row
// over the grid, in normal colours.
inline bool messageRowShows(zib::Program& program, const std::vector<std::uint8_t>& frame, const std::string& text) {
    const int len = static_cast<int>(text.size());
    const zib::TextColours c = zib::normalColours(program);
    return frameShowsText(program, frame, program.layout.visibleRows - 4, std::max(1, (80 - len) / 2), text, c.fg, c.bg);
}

}  // namespace zibtest
