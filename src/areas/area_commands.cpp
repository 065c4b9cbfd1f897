// The area commands: the conversations around the area rules, with the chooser,
// the shift keys, the full-screen list and the redraws.
#include "areas/area_commands.h"

#include <algorithm>
#include <vector>

#include "areas/area_rules.h"
#include "editing/shared_tools.h"
#include "model/text.h"
#include "platform/gx/keys.h"
#include "screen/dialogs.h"
#include "screen/display.h"
#include "screen/input.h"
#include "screen/view.h"
#include "utilities/view_commands.h"

namespace zib {

namespace {

constexpr const char* RECALL_PROMPT = "click the grid square where the area is to be loaded";
constexpr const char* TRANSFER_QUESTION = "Transfer area ";

// The text cells the area chooser covers.
constexpr ListBox PICK_BOX{8, 19, 24, 40};
// The two rows the shift command writes on.
constexpr int SHIFT_ROW = 15, SHIFT_LAST_COL = 61, SHIFT_NUMBERS_COL = 23;

// The area list's layout.
constexpr int LIST_FIRST_ROW = 4;
constexpr int LIST_PAGE = 22;
constexpr int LIST_PROMPT_ROW = 28;
constexpr int LIST_RIGHT_COL = 39;

std::string padOrCut(std::string s, std::size_t width) {
    s.resize(width, ' ');
    return s;
}

std::string number(int v, std::size_t width) { return padOrCut(numberText(v), width); }

// The name without its trailing blanks (tabs stay: they are part of the name).
std::string withoutTrailingBlanks(std::string s) {
    const auto e = s.find_last_not_of(' ');
    s.erase(e == std::string::npos ? 0 : e + 1);
    return s;
}

void writeNormal(Program& program, int row, int col, const std::string& text) {
    const TextColours c = normalColours(program);
    writeTextAt(program, TEXT_FONT, c.fg, c.bg, row, col, text);
}

// Grid, contents and status row, as the area commands end after a change.
void redrawAfterChange(Program& program) {
    const gx::CursorHidden hidden(program.kit);
    drawGrid(program);
    drawBoardContents(program);
    drawStatusRow(program);
}

int textRowsOf(const Program& program) {
    return program.layout.ch > 0 ? program.layout.screenHeight / program.layout.ch : 25;
}

// An area chosen from the active board's list: its index from 0, or -1 (with the
// message for no areas when there are none).
int chooseArea(Program& program, const char* noAreasMessage) {
    const AreaList& areas = program.board().areas;
    if (areas.count() == 0) {
        showMessage(program, noAreasMessage);
        return -1;
    }
    return pickArea(program, areas) - 1;
}

}  // namespace

// --- The chooser ------------------------------------------------------------------

int pickArea(Program& program, const AreaList& areas) {
    std::vector<std::string> items = areaNames(areas);
    // The chooser's list ends at the first empty text; an area read from a file may
    // have no name, and is shown as a blank instead.
    for (std::string& s : items)
        if (s.empty()) s = " ";
    int selection = 0;
    const DialogResult status = chooseInBox(program, PICK_BOX, selection, 0, items);
    return status == DialogResult::Done ? selection : 0;
}

bool goToArea(Program& program, int& row, int& col) {
    row = col = -1;
    const int index = chooseArea(program, NO_AREAS_SET_UP);
    if (index < 0) return false;
    const Area& a = program.board().areas.areas[static_cast<std::size_t>(index)];
    row = a.first.row;
    col = a.first.col;
    return true;
}

DialogResult viewToAreaCommand(CommandContext& context, int) {
    int row = -1, col = -1;
    if (!goToArea(context.program, row, col)) return DialogResult::Cancelled;
    // The view is clamped onto the board, whichever way the corner lies off it.
    moveViewTo(context, row, col);
    return DialogResult::Done;
}

// --- Define and remove --------------------------------------------------------------

DialogResult defineAreaCommand(CommandContext& context, int) {
    Program& program = context.program;
    Blackboard& board = program.board();
    if (board.areas.count() >= MAX_AREAS) {
        program.kit.beep();
        discardKeys(program);
        return DialogResult::Cancelled;
    }
    std::string name;
    if (inputField(program, prompt_at::NAME_FIELD, AREA_NAME_PROMPT, name, AREA_NAME_MASK) != DialogResult::Done || name.empty())
        return DialogResult::Cancelled;
    if (areaNameUsed(board.areas, name)) {
        showMessage(program, AREA_NAME_USED);
        return DialogResult::Cancelled;
    }
    GridPoint first, second;
    if (markRectangle(program, "", first, second) != DialogResult::Done) return DialogResult::Cancelled;
    addArea(board, Area{name, first, second});
    return DialogResult::Done;
}

DialogResult deleteAreasCommand(CommandContext& context, int) {
    Program& program = context.program;
    Blackboard& board = program.board();
    if (board.areas.count() == 0) {
        showMessage(program, NO_AREAS_SET_UP);
        return DialogResult::Cancelled;
    }
    bool removed = false;
    while (board.areas.count() > 0) {
        const int chosen = pickArea(program, board.areas);
        if (chosen == 0) break;
        removeArea(board, chosen - 1);
        removed = true;
    }
    return removed ? DialogResult::Done : DialogResult::Cancelled;
}

// --- The list -------------------------------------------------------------------------

AreaListLine areaListLine(const Area& a) {
    AreaListLine line;
    line.left = padOrCut(a.name, 13) + number(a.first.row, 8) + number(a.first.col, 9) + number(a.second.row, 8);
    line.right = number(a.second.col, 10) + number(a.second.row - a.first.row + 1, 8) +
                 number(a.second.col - a.first.col + 1, 4);
    return line;
}

int areaListPageSize(int textRows) {
    // A screen too short for the prompt row below a full page (MCGA has 25 text
    // rows) puts the prompt on its last row, and the page stops above it.
    if (textRows >= LIST_PROMPT_ROW) return LIST_PAGE;
    return std::max(1, textRows - LIST_FIRST_ROW);
}

int areaListPromptRow(int textRows) { return textRows >= LIST_PROMPT_ROW ? LIST_PROMPT_ROW : std::max(1, textRows); }

DialogResult listAreasCommand(CommandContext& context, int) {
    Program& program = context.program;
    gx::Kit& kit = program.kit;
    const Blackboard& board = program.board();
    const int rows = textRowsOf(program);
    const int pageSize = areaListPageSize(rows);
    const int promptRow = areaListPromptRow(rows);
    auto write = [&](int row, int col, const std::string& text) { writeTextAt(program, TEXT_FONT, 7, 0, row, col, text); };
    auto newPage = [&]() {
        kit.setBackground(0);
        kit.clearRect(0, 0, kit.width() - 1, kit.height() - 1);
        write(1, 1, "Area list for Graph: " + board.graphName);
        write(2, 1, "Name         First Corner    Second Corner         Size");
        write(3, 1, "             ROW     COL      ROW     COL       ROW    COL");
    };

    {
        const gx::CursorHidden hidden(kit);
        newPage();
        const int count = board.areas.count();
        int row = LIST_FIRST_ROW;
        for (int k = 0; k < count; ++k) {
            const AreaListLine line = areaListLine(board.areas.areas[static_cast<std::size_t>(k)]);
            write(row, 1, line.left);
            write(row, LIST_RIGHT_COL, line.right);
            ++row;
            const bool pageFull = row - LIST_FIRST_ROW == pageSize;
            if (pageFull || k == count - 1) {
                write(promptRow, 1, "Hit any key to return");
                waitForKeyOrClick(program);
                if (k < count - 1) {
                    newPage();
                    row = LIST_FIRST_ROW;
                }
            }
        }
        if (count == 0) {
            write(promptRow, 1, "Hit any key to return");
            waitForKeyOrClick(program);
        }
        // The whole screen is drawn again once the command has ended, and the cursor
        // shown.
    }
    context.requestRedraw();
    return DialogResult::Done;
}

// --- Recall -------------------------------------------------------------------------

DialogResult recallAreaCommand(CommandContext& context, int) {
    Program& program = context.program;
    const Blackboard& source = program.otherBoard();
    if (source.areas.count() == 0) {
        showMessage(program, NO_AREAS_DEFINED);
        return DialogResult::Cancelled;
    }
    const int chosen = pickArea(program, source.areas);
    showPrompt(program, "");
    if (chosen == 0) {
        showMessage(program, NO_AREA_CHOSEN);
        return DialogResult::Cancelled;
    }
    const Area area = source.areas.areas[static_cast<std::size_t>(chosen - 1)];
    Blackboard& target = program.board();
    const AreaContents contents = countArea(source, area, program.layout);
    switch (checkRecallArea(target, contents)) {
        case RecallCheck::TooManyLines: showMessage(program, RECALL_TOO_MANY_LINES); return DialogResult::Cancelled;
        case RecallCheck::TooManySpecials:
            showMessage(program, RECALL_TOO_MANY_SPECIALS);
            return DialogResult::Cancelled;
        case RecallCheck::Nothing: showMessage(program, RECALL_NOTHING); return DialogResult::Cancelled;
        case RecallCheck::Fits: break;
    }

    // The click that places the area is asked for on the prompt row, as a graph
    // recall asks for its square.
    showPrompt(program, RECALL_PROMPT);
    const ClickResult click = waitForClick(program);
    showPrompt(program, "");
    if (click.outcome != ClickOutcome::Clicked || click.region != REGION_GRID) return DialogResult::Cancelled;
    const GridPoint square = toBoard(program, pixelToPoint(click.x, click.y, program.layout).point);
    switch (checkRecallPlace(area, square.col, square.row, program.layout)) {
        case RecallPlace::TooWide: showMessage(program, RECALL_TOO_WIDE); return DialogResult::Cancelled;
        case RecallPlace::TooTall: showMessage(program, RECALL_TOO_TALL); return DialogResult::Cancelled;
        case RecallPlace::Fits: break;
    }
    const NotStored left = recallArea(target, source, area, square.col, square.row, program.layout);
    redrawAfterChange(program);
    if (left.any()) showMessage(program, notStoredMessage(left, "recalled"));
    return DialogResult::Done;
}

// --- Shift ----------------------------------------------------------------------------

namespace {

// How the keys ended: Enter takes the shift, Escape and F10 drop it.
enum class ShiftEnd { Enter, Escape, F10 };

// Lets the user set the shift with the cursor keys; (dRow, dCol) come back 0 after
// Escape or F10.
// The next key of the shift dialog.  A press of the right button answers as
// Escape, so it cancels here as in every other dialog; a left click is no answer.
int waitForShiftKey(Program& program) {
    discardKeys(program);
    for (;;) {
        const MouseRead mouse = readMouse(program.kit);
        const int key = program.kit.pollKey();
        if (mouse.buttons != 0) {
            waitForButtonsUp(program.kit, mouse);
            if (mouse.buttons & RIGHT_BUTTON) return gx::KEY_ESCAPE;
            continue;
        }
        if (key != gx::KEY_NONE) return key;
    }
}

ShiftEnd askShift(Program& program, const std::string& name, int& dRow, int& dCol) {
    const SavedCells saved = saveCells(program, SHIFT_ROW, 1, SHIFT_ROW + 1, SHIFT_LAST_COL);
    writeNormal(program, SHIFT_ROW, 1, SHIFT_HELP);
    writeNormal(program, SHIFT_ROW + 1, 1, "Area:" + padOrCut(name, AREA_NAME_LENGTH) + " Shift:        ");
    dRow = dCol = 0;
    ShiftEnd end = ShiftEnd::Enter;
    for (bool done = false; !done;) {
        writeNormal(program, SHIFT_ROW + 1, SHIFT_NUMBERS_COL, padOrCut(numberText(dRow) + numberText(dCol), 10));
        switch (waitForShiftKey(program)) {
            case gx::KEY_LEFT: --dCol; break;
            case gx::KEY_RIGHT: ++dCol; break;
            case gx::KEY_UP: --dRow; break;
            case gx::KEY_DOWN: ++dRow; break;
            case gx::KEY_ENTER: done = true; break;
            case gx::KEY_ESCAPE:
                end = ShiftEnd::Escape;
                done = true;
                break;
            case gx::KEY_F10:
                end = ShiftEnd::F10;
                done = true;
                break;
            default: break;
        }
    }
    if (end != ShiftEnd::Enter) dRow = dCol = 0;
    restoreCells(program, saved);
    return end;
}

}  // namespace

DialogResult shiftAreaCommand(CommandContext& context, int) {
    Program& program = context.program;
    const int index = chooseArea(program, NO_AREAS_SET_UP);
    if (index < 0) return DialogResult::Cancelled;
    Blackboard& board = program.board();
    const Area area = board.areas.areas[static_cast<std::size_t>(index)];
    int dRow = 0, dCol = 0;
    if (askShift(program, area.name, dRow, dCol) != ShiftEnd::Enter) return DialogResult::Cancelled;
    // Enter without a step moves nothing.
    if (dRow == 0 && dCol == 0) return DialogResult::Done;
    if (!shiftStaysOnBoard(area, dCol, dRow)) {
        showMessage(program, SHIFT_OFF_BOARD);
        return DialogResult::Cancelled;
    }
    shiftArea(board, index, dCol, dRow, program.layout);
    redrawAfterChange(program);
    return DialogResult::Done;
}

// --- Transfer and centre --------------------------------------------------------------

DialogResult transferAreaCommand(CommandContext& context, int) {
    Program& program = context.program;
    const int index = chooseArea(program, NO_AREAS_DEFINED);
    if (index < 0) {
        if (program.board().areas.count() > 0) showMessage(program, NO_AREA_CHOSEN);
        return DialogResult::Cancelled;
    }
    const Area area = program.board().areas.areas[static_cast<std::size_t>(index)];
    if (askYesNo(program, prompt_at::LASER_CHOICE, TRANSFER_QUESTION + withoutTrailingBlanks(area.name)) != Answer::Yes) return DialogResult::Cancelled;
    const TransferOutcome out = transferArea(program.board(), program.otherBoard(), area, program.layout);
    if (out.linesLeftOut) showMessage(program, TRANSFER_LINES_LEFT_OUT);
    if (out.specialsLeftOut) showMessage(program, TRANSFER_SPECIALS_LEFT_OUT);
    drawSizeField(program);
    return DialogResult::Done;
}

DialogResult centreContentCommand(CommandContext& context, int) {
    Program& program = context.program;
    GridPoint o1, o2, i1, i2;
    if (markRectangle(program, CENTRE_OUTSIDE_PREFIX, o1, o2) != DialogResult::Done) return DialogResult::Cancelled;
    if (markRectangle(program, CENTRE_INSIDE_PREFIX, i1, i2) != DialogResult::Done) return DialogResult::Cancelled;
    const Corners inner{i1, i2};
    const auto by = centreOffset(Corners{o1, o2}, inner, program.layout);
    if (!by) {
        showMessage(program, CENTRE_OVERLAPS);
        return DialogResult::Cancelled;
    }
    centreContent(program.board(), inner, *by, program.layout);
    redrawAfterChange(program);
    return DialogResult::Done;
}

}  // namespace zib
