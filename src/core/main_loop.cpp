// The main event loop.  There is no event queue: each press is handled to its end
// (a tool runs its own inner loops) before the mouse is read again.  Between
// presses the loop takes Ctrl+Z (undo) and Ctrl+Y (redo); other keys typed here
// answer nothing and are passed over.
#include "core/main_loop.h"

#include "editing/grid_tools.h"
#include "editing/undo_commands.h"
#include "files/exit_commands.h"
#include "menus/menu_bar.h"
#include "model/grid_coords.h"
#include "platform/gx/keys.h"
#include "screen/command.h"
#include "screen/dialogs.h"
#include "screen/display.h"
#include "screen/input.h"
#include "screen/menu_drawing.h"
#include "screen/view.h"

namespace zib {

namespace {

// A read of the mouse with the region code under the pointer.
struct MouseState {
    MouseRead read;
    int region = REGION_NONE;
};

MouseState readMouseState(Program& program) {
    MouseState m;
    m.read = readMouse(program.kit);
    m.region = regionAtPoint(program, m.read.at.x, m.read.at.y);
    return m;
}

// Waits for the buttons as a loop of pointer and button reads.
void waitForAllButtonsUp(Program& program) { waitForButtonsUp(program.kit, program.kit.pointer()); }

// Scroll steps while `button` stays down on an arrow.  The step size is that of the
// buttons first read; the direction follows the arrow under the pointer.
void scrollWhileHeld(Program& program, int firstButtons, int region, int button) {
    for (;;) {
        scrollView(program, firstButtons, region);  // ends with the repeat wait
        const MouseState m = readMouseState(program);
        if ((m.read.buttons & button) == 0 || !isScrollArrow(m.region)) return;
        region = m.region;
    }
}

// A grid press the capacity refuses: the message waits until the press is over,
// so the release does not dismiss it unseen.
void refuse(Program& program, const char* text) {
    waitForAllButtonsUp(program);
    showMessage(program, text);
}

// A grid press runs its tool (the Delete box, a line or a symbol) as a command.
void runGridTool(Program& program, gx::Point press) {
    CommandContext context(program);
    context.press = press;
    runCommand(context, gridPressTool, 0);
}

// Thrown by the close handler once the person confirmed: it ends the main loop
// from whatever read found the request.  Not a std::exception, so no command's
// failure handler stops it.
struct ExitConfirmed {};

// A close request asks "Are you sure?" at once, whatever the program waits for.
// Over a dialog or a command in the middle of its work, the question's box is
// drawn plainly, and the screen under it, the drawing state and the current font
// are as they were when it is answered no.  Keys typed before the request must
// not answer it.
void answerCloseRequest(Program& program) {
    bool confirmed = false;
    {
        const gx::DrawStateGuard guard(program.kit);
        const int font = program.currentFont;
        program.kit.setWriteOp(gx::WRITE_REPLACE);
        program.kit.setGraphicsClipping(false);
        program.kit.setTextClipping(false);
        discardKeys(program);
        confirmed = confirmExit(program);
        selectFont(program, font);
    }
    if (confirmed) throw ExitConfirmed{};
}

// Undo and redo run as commands, under the error handler like every other.
void runKeyCommand(Program& program, int key) {
    CommandFn command = nullptr;
    if (key == gx::KEY_CTRL_Z) command = undoCommand;
    if (key == gx::KEY_CTRL_Y) command = redoCommand;
    if (command == nullptr) return;
    CommandContext context(program);
    runCommand(context, command, 0);
}

}  // namespace

void selectPanelEntry(Program& program, int entry) {
    setLineStyle(program, RUBBER_BAND_STYLE);
    if (entry == program.currentEntry) return;
    togglePanelHighlight(program, program.currentEntry);
    program.currentEntry = entry;
    togglePanelHighlight(program, program.currentEntry);
    waitForAllButtonsUp(program);
}

int readKeyCode(Program& program) {
    for (;;) {
        const int key = program.kit.pollKey();
        if (key >= 0) return key;
    }
}

namespace {

// The loop itself: it returns when Exit is confirmed from the menu.
void loopUntilExit(Program& program) {
    for (;;) {
        runKeyCommand(program, program.kit.pollKey());
        const MouseState m = readMouseState(program);
        const int buttons = m.read.buttons;
        if ((buttons & LEFT_BUTTON) != 0) {
            if (isScrollArrow(m.region)) {
                scrollWhileHeld(program, buttons, m.region, LEFT_BUTTON);
            } else if (isPanelEntry(m.region)) {
                selectPanelEntry(program, m.region);
            } else if (m.region == REGION_GRID && program.currentEntry == DELETE_ENTRY) {
                runGridTool(program, m.read.at);
            } else if (m.region == REGION_GRID && program.drawMode == DrawMode::Lines &&
                       program.board().lastLine >= program.board().lineLimit) {
                refuse(program, "Too many lines in graph.");
            } else if (m.region == REGION_GRID && program.drawMode == DrawMode::Symbols &&
                       program.board().lastSpecial >= program.board().specialLimit - 1) {
                refuse(program, "Too many special stitches in graph.");
            } else if (m.region == REGION_GRID) {
                runGridTool(program, m.read.at);
            } else if (m.region >= REGION_MENU_FIRST && m.region < REGION_MENU_FIRST + MENU_COUNT) {
                if (openMenu(program, m.region) == MenuResult::ExitConfirmed) return;
            }
        } else if ((buttons & RIGHT_BUTTON) != 0 && isScrollArrow(m.region)) {
            scrollWhileHeld(program, buttons, m.region, RIGHT_BUTTON);
        }
    }
}

}  // namespace

void runMainLoop(Program& program) {
    program.kit.showCursor();
    // Closing the window is the Exit command without the menu, asked at the read
    // that finds the request: in the loop, in a pull-down, a dialog or a tool.
    program.kit.setCloseHandler([&program] { answerCloseRequest(program); });
    struct CloseHandlerReset {
        gx::Kit& kit;
        ~CloseHandlerReset() { kit.setCloseHandler({}); }
    } reset{program.kit};
    try {
        loopUntilExit(program);
    } catch (const ExitConfirmed&) {
    }
}

}  // namespace zib
