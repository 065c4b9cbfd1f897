// The dialog primitives every command talks to the user through: messages, the
// prompt row, the input box, the yes/no box, the chooser list, waiting for a click
// and marking a rectangle on the grid.  Each says whether the user completed it
// (Done) or cancelled it.
#pragma once

#include <string>
#include <vector>

#include "model/model.h"
#include "state/program.h"
#include "model/grid_coords.h"
#include "screen/prompt_positions.h"

namespace zib {

// How a dialog, or a command, ended.
enum class DialogResult { Cancelled = 1, Done = 3 };

// Box-drawing characters of the text font.
constexpr int BOX_TOP_LEFT = 201;
constexpr int BOX_HORIZONTAL = 205;
constexpr int BOX_TOP_RIGHT = 187;
constexpr int BOX_VERTICAL = 186;
constexpr int BOX_BOTTOM_LEFT = 200;
constexpr int BOX_BOTTOM_RIGHT = 188;
constexpr int ARROW_UP_CHAR = 24;
constexpr int ARROW_DOWN_CHAR = 25;

// Normal colours: the active board's menu foreground on its menu background;
// reverse colours: the other way round.
struct TextColours {
    int fg = 0;
    int bg = 15;
};
TextColours normalColours(const Program& program);
TextColours reverseColours(const Program& program);

// The screen under a range of text cells (rows and columns from 1), clipped to
// the screen, kept by a dialog or a command that writes over it.
struct SavedCells {
    gx::SavedArea area;
    int x = 0, y = 0;
    bool valid = false;
};
SavedCells saveCells(Program& program, int topRow, int leftCol, int bottomRow, int rightCol);
// Puts the saved screen back; nothing for an empty save.
void restoreCells(Program& program, const SavedCells& saved);

// Throws away keystrokes typed ahead.
void discardKeys(Program& program);

// Waits for a key or a mouse click: the key code, or gx::KEY_NONE (-1) after a
// click (returned once all buttons are up).
int waitForKeyOrClick(Program& program);

// How a wait for a click ended: a clean click, a press whose release was too far
// from it, or a cancel (the right button or Escape).
enum class ClickOutcome { Clicked, NotAClick, Cancelled };

struct ClickResult {
    ClickOutcome outcome = ClickOutcome::Cancelled;
    int x = -1, y = -1;   // the press point; (-1, -1) unless Clicked
    int region = REGION_NONE;
};
// Waits for a left click (press and release within DIALOG_CLICK) and reports where
// it was and its region code (REGION_NONE unless Clicked).
ClickResult waitForClick(Program& program);

// Writes a text centred on the prompt row in reverse colours; an empty text clears it.
void showPrompt(Program& program, const std::string& text);

// Beeps, shows a text over the grid, waits for a key or click and puts back what
// was under the text.
void showMessage(Program& program, const std::string& text);

// A three-row box at (row, col) holding the prompt and an edit field for `value`
// with the kit's masked input.  Enter: Done; Escape: value emptied, Cancelled.
// The value comes back trimmed of leading and trailing blanks.
DialogResult inputField(Program& program, int row, int col, const std::string& prompt, std::string& value,
               const std::string& mask);

// The answer of a yes/no box: Cancelled is Enter, Escape or the right button.
enum class Answer { Yes, No, Cancelled };

// A yes/no box at (row, col).
Answer askYesNo(Program& program, int row, int col, const std::string& question);

// The same boxes at a position of the prompt table.
inline DialogResult inputField(Program& program, PromptPosition at, const std::string& prompt, std::string& value,
                               const std::string& mask) {
    return inputField(program, at.row, at.col, prompt, value, mask);
}
inline Answer askYesNo(Program& program, PromptPosition at, const std::string& question) {
    return askYesNo(program, at.row, at.col, question);
}

// A scrolling list of items (item k is items[k - 1]; the list ends at the first
// empty string) with its top-left border corner at text cell (row, col - 1).
// `selection` is an item number (1-based; 0 = none) in and out; sortFlag 0 shows the
// items sorted.  The screen under the list is not saved: callers save and restore it
// (chooseInBox below does).
DialogResult chooseFromList(Program& program, int row, int col, int& selection, int sortFlag,
                   const std::vector<std::string>& items);

// A box of text cells (rows and columns from 1) that a chooser list is shown in.
struct ListBox {
    int top = 0, left = 0, bottom = 0, right = 0;
};
// chooseFromList with the list's top-left border corner at the box's top-left
// cell, the screen under the whole box kept before and put back after.
DialogResult chooseInBox(Program& program, const ListBox& box, int& selection, int sortFlag,
                         const std::vector<std::string>& items);

// Lets the user mark a rectangle on the grid with a rubber band; the corners come
// back as absolute grid points, first the top-left, second the bottom-right.
DialogResult markRectangle(Program& program, const std::string& prefix, GridPoint& first, GridPoint& second);

}  // namespace zib
