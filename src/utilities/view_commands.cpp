// The two commands that move the view of the active blackboard: to a clicked
// square, and to a typed row and column.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "files/settings_format.h"
#include "screen/dialogs.h"
#include "screen/grid_coords.h"
#include "screen/view.h"
#include "utilities/settings_commands.h"

namespace zib {

namespace {

constexpr int LEFT_BUTTON = 1;
constexpr int RIGHT_BUTTON = 2;
constexpr int CLICK_SLACK = 4;  // a release this close to the press is a click

std::array<int, 9> titleLengths(const Program& p) {
    std::array<int, 9> lengths{};
    for (std::size_t k = 0; k < 9; ++k) lengths[k] = static_cast<int>(p.menus.title[k + 1].size());
    return lengths;
}

void setView(Program& p, int top, int left) {
    Blackboard& b = p.board();
    b.viewTop = static_cast<std::int16_t>(std::clamp(top, 0, std::max(0, BOARD_ROWS - p.layout.visibleRows)));
    b.viewLeft = static_cast<std::int16_t>(std::clamp(left, 0, std::max(0, BOARD_COLS - p.layout.visibleCols)));
}

void waitForRelease(Program& p, gx::Point& at) {
    while (p.kit.buttons() != 0) at = p.kit.pointer();
}

}  // namespace

void viewByClickCommand(Program& program) {
    gx::Kit& kit = program.kit;
    discardKeys(program);
    showPrompt(program, "Click on a grid square to change view. Cancel with right button.");
    for (;;) {
        const int b = kit.buttons();
        const gx::Point at = kit.pointer();
        if (b & RIGHT_BUTTON) {
            gx::Point ignored = at;
            waitForRelease(program, ignored);
            break;
        }
        if (b & LEFT_BUTTON) {
            if (regionAt(at.x, at.y, program.layout, titleLengths(program)) == REGION_GRID) {
                gx::Point release = at;
                waitForRelease(program, release);
                if (std::abs(release.x - at.x) < CLICK_SLACK && std::abs(release.y - at.y) < CLICK_SLACK) {
                    const GridPoint square = pixelToPoint(at.x, at.y, program.layout).point;
                    setView(program, program.board().viewTop + square.row, program.board().viewLeft + square.col);
                }
            } else {
                gx::Point ignored = at;
                waitForRelease(program, ignored);
            }
            break;
        }
    }
    showPrompt(program, "");
}

void viewByRowColCommand(Program& program) {
    std::string typed;
    if (inputField(program, 15, 2, "Enter the row number:", typed, "999") != DIALOG_DONE || typed.empty()) return;
    const int row = numberAfterKey(typed);
    if (row == 0) return;
    typed.clear();
    if (inputField(program, 15, 2, "Enter the column number:", typed, "999") != DIALOG_DONE || typed.empty()) return;
    const int col = numberAfterKey(typed);
    if (col == 0) return;
    setView(program, row - 1, col - 1);
    program.kit.hideCursor();
    drawGrid(program);
    drawBoardContents(program);
    program.kit.showCursor();
    drawViewField(program);
}

}  // namespace zib
