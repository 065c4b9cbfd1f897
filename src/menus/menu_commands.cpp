// The commands that live in the menu: the blackboard switch, rename, extent,
// Exit, clearing the blackboard, moving the view, and the drawing-mode switch.
#include "menus/menu_commands.h"

#include <algorithm>

#include "colours/colour_table.h"
#include "menus/pending_commands.h"
#include "screen/dialogs.h"
#include "screen/display.h"
#include "screen/view.h"

namespace zib {

namespace {

struct ModeTexts {
    int menu;
    int item;
    const char* lines;
    const char* symbols;
};

// The items whose wording names line styles or symbols.
constexpr ModeTexts MODE_TEXTS[] = {
    {2, 1, "Change Line Style  ", "Change Symbol      "},
    {2, 2, "Delete Line Style  ", "Delete Symbol      "},
    {2, 3, "Change Style Color ", "Change Symbol Color"},
    {2, 4, "Display Line Style ", "Display Symbol Type"},
    {8, 6, "Change to Symbols   ", "Change to Lines     "},
};

std::size_t boardIndex(const Program& program) { return static_cast<std::size_t>(program.activeBoard); }

// A view origin lowered (and raised) so that the whole view lies on the board.
int clampViewRow(const Program& program, int row) {
    return std::clamp(row, 0, std::max(0, BOARD_ROWS - program.layout.visibleRows));
}
int clampViewCol(const Program& program, int col) {
    return std::clamp(col, 0, std::max(0, BOARD_COLS - program.layout.visibleCols));
}

}  // namespace

void applyDrawModeTexts(MenuTexts& texts, DrawMode mode) {
    for (const ModeTexts& t : MODE_TEXTS) {
        texts.item[static_cast<std::size_t>(t.menu)][static_cast<std::size_t>(t.item)] =
            mode == DrawMode::Lines ? t.lines : t.symbols;
    }
}

int switchBlackboardCommand(Program& program, PullDown&) {
    program.activeBoard = 1 - program.activeBoard;
    redrawWholeScreen(program);
    return DIALOG_DONE;
}

int renameGraphCommand(Program& program, PullDown&) {
    std::string name = program.board().graphName;
    const int status = inputField(program, 15, 20, "Enter the new graph name:", name, "!!!!!!!!");
    if (status == DIALOG_DONE && !name.empty()) {
        program.board().graphName = name;
        drawStatusRow(program);
    }
    return status;
}

int recomputeExtentCommand(Program& program, PullDown&) {
    recomputeExtent(program.board(), program.layout.sqW, program.layout.sqH);
    drawSizeField(program);
    return DIALOG_DONE;
}

bool confirmExit(Program& program) {
    std::string answer;
    askYesNo(program, 9, 20, "Are you sure?", answer);
    if (answer != "Y") return false;
    // Leave the drive and directory as they were when the program started.
    std::string drive = program.settings.startDrive;
    if (!drive.empty()) program.dos.changeDrive(drive);
    if (!program.settings.startPath.empty()) program.dos.changeDirectory(program.settings.startPath);
    return true;
}

int exitCommand(Program& program, PullDown& pullDown) {
    if (!confirmExit(program)) {
        pullDown.currentItem = 9;
        return DIALOG_CANCELLED;
    }
    pullDown.exitConfirmed = true;
    return DIALOG_DONE;
}

int clearBlackboardCommand(Program& program, PullDown& pullDown) {
    std::string answer;
    askYesNo(program, 9, 20, "Are you sure?", answer);
    if (answer != "Y") return DIALOG_CANCELLED;
    closePullDown(program, pullDown);
    program.kit.hideCursor();
    Blackboard& board = program.board();
    clearGraph(board);
    board.lastLine = -1;
    board.lastSpecial = -1;
    board.graphName.clear();
    board.extentTop = board.extentLeft = board.extentBottom = board.extentRight = -1;
    program.areaList().clear();
    resetColourAssignments(program.colourTable());
    // The view start settings are 1-based; a value off the board is kept on it.
    board.viewTop = static_cast<std::int16_t>(clampViewRow(program, program.settings.viewStartRow[boardIndex(program)] - 1));
    board.viewLeft = static_cast<std::int16_t>(clampViewCol(program, program.settings.viewStartCol[boardIndex(program)] - 1));
    redrawWholeScreen(program);
    program.kit.showCursor();
    return DIALOG_DONE;
}

void moveViewTo(Program& program, PullDown& pullDown, int row, int col) {
    closePullDown(program, pullDown);
    program.kit.hideCursor();
    Blackboard& board = program.board();
    board.viewTop = static_cast<std::int16_t>(clampViewRow(program, row));
    board.viewLeft = static_cast<std::int16_t>(clampViewCol(program, col));
    drawGrid(program);
    drawBoardContents(program);
    drawViewField(program);
    program.kit.showCursor();
}

int viewToDesignCommand(Program& program, PullDown& pullDown) {
    Blackboard& board = program.board();
    recomputeExtent(board, program.layout.sqW, program.layout.sqH);
    drawSizeField(program);
    if (board.extentTop < 0 || board.extentLeft < 0) return DIALOG_CANCELLED;
    moveViewTo(program, pullDown, board.extentTop, board.extentLeft);
    return DIALOG_DONE;
}

int viewToAreaCommand(Program& program, PullDown& pullDown) {
    return notYetAvailable(program, pullDown);
}

int switchDrawModeCommand(Program& program, PullDown& pullDown) {
    program.drawMode = program.drawMode == DrawMode::Lines ? DrawMode::Symbols : DrawMode::Lines;
    applyDrawModeTexts(program.menus, program.drawMode);
    closePullDown(program, pullDown);
    // The layout (and so the panel's width) is fixed at display set-up; the panel
    // is drawn again with line samples or symbols.
    program.kit.hideCursor();
    drawPanel(program);
    drawGrid(program);
    drawBoardContents(program);
    program.kit.showCursor();
    return DIALOG_DONE;
}

}  // namespace zib
