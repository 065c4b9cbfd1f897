// The dispatch table of the menu items and the error handler every command runs
// under.  Commands of other subsystems are reached through small adapters that
// give them the common command signature.
#include "menus/dispatch.h"

#include <new>
#include <stdexcept>
#include <system_error>

#include "editing/tools.h"
#include "files/commands.h"
#include "menus/menu_commands.h"
#include "menus/pending_commands.h"
#include "platform/dos/dos.h"
#include "screen/dialogs.h"
#include "screen/screen_colours.h"
#include "screen/view.h"
#include "utilities/settings_commands.h"

namespace zib {

namespace {

using E = PullDownEffect;

// Adapters that give the commands of the other subsystems the table's signature.
// Commands without a result count as completed.
template <void (*F)(Program&)>
int completed(Program& program, PullDown&) {
    F(program);
    return DIALOG_DONE;
}

template <int (*F)(Program&)>
int withResult(Program& program, PullDown&) {
    return F(program);
}

int loadGraph(Program& program, PullDown&) {
    recallGraphCommand(program, "SPL");
    redrawWholeScreen(program);
    return DIALOG_DONE;
}

int loadBackup(Program& program, PullDown&) {
    recallGraphCommand(program, "BKS");
    redrawWholeScreen(program);
    return DIALOG_DONE;
}

int viewByClick(Program& program, PullDown&) {
    viewByClickCommand(program);
    program.kit.hideCursor();
    drawGrid(program);
    drawBoardContents(program);
    drawViewField(program);
    program.kit.showCursor();
    return DIALOG_DONE;
}

int stitch(Program& program, PullDown&) {
    stitchCommand(program, 3);
    return DIALOG_DONE;
}

int stitchPairs(Program& program, PullDown&) {
    stitchCommand(program, 1);
    return DIALOG_DONE;
}

int frenchKnots(Program& program, PullDown&) {
    specialStitchCommand(program, KIND_FRENCH_KNOT);
    return DIALOG_DONE;
}

int picotStitches(Program& program, PullDown&) {
    specialStitchCommand(program, KIND_PICOT);
    return DIALOG_DONE;
}

constexpr bool LINES = true;

// More nested hides than any command makes; bounds the loop that undoes them.
constexpr int CURSOR_HIDE_LIMIT = 64;

// The rows of the table, in menu and item order.
const MenuEntry TABLE[] = {
    // 1: graph files and the blackboards.
    {1, 1, completed<saveGraphCommand>, E::Stays, false},               // save the graph
    {1, 2, loadGraph, E::Closed, false},                                // load a graph, redraw the whole screen
    {1, 3, completed<showGraphListCommand>, E::Stays, false},           // list the graphs on disk
    {1, 4, switchBlackboardCommand, E::Closed, false},
    {1, 5, renameGraphCommand, E::Stays, false},
    {1, 6, recomputeExtentCommand, E::Stays, false},
    {1, 7, loadBackup, E::Closed, false},                               // load a backup copy
    {1, 8, completed<deleteGraphCommand>, E::Stays, false},             // delete a graph's files
    {1, 9, completed<saveSettingsCommand>, E::Stays, false},            // save the settings
    {1, 10, exitCommand, E::Stays, false},
    // 2: line styles, symbols and colours.
    {2, 1, notYetAvailable, E::Closed, false},                          // change line style / symbol
    {2, 2, notYetAvailable, E::Closed, false},                          // delete line style / symbol
    {2, 3, notYetAvailable, E::Stays, false},                           // change style / symbol colour
    {2, 4, completed<displayTypeCommand>, E::Closed, false},            // display line style / symbol type
    {2, 5, notYetAvailable, E::RedrawnIfCompleted, false},              // add a colour
    {2, 6, notYetAvailable, E::RedrawnIfCompleted, false},              // change a colour
    {2, 7, notYetAvailable, E::Stays, false},                           // delete colours
    // 3: the whole graph.
    {3, 1, notYetAvailable, E::Closed, false},                          // upside down
    {3, 2, notYetAvailable, E::Closed, false},                          // mirror left to right
    {3, 3, notYetAvailable, E::Closed, false},                          // rotate
    {3, 4, clearBlackboardCommand, E::Stays, false},                    // closes the pull-down itself when confirmed
    {3, 5, notYetAvailable, E::Stays, false},                           // transfer to the other blackboard
    {3, 6, completed<editLineCommand>, E::Closed, LINES},               // edit a line
    // 4: moving the view.
    {4, 1, viewToDesignCommand, E::Stays, false},                       // closes the pull-down itself unless empty
    {4, 2, completed<viewByRowColCommand>, E::Closed, false},           // typed row and column
    {4, 3, viewByClick, E::Closed, false},                              // clicked square
    {4, 4, viewToAreaCommand, E::Stays, false},                         // closes the pull-down itself once chosen
    // 5: printing and reports.
    {5, 1, notYetAvailable, E::Stays, false},                           // print the chart
    {5, 2, notYetAvailable, E::Redrawn, false},                         // colour chart
    {5, 3, notYetAvailable, E::Closed, false},                          // list the areas
    {5, 4, notYetAvailable, E::Redrawn, false},                         // whole-chart overview
    {5, 5, notYetAvailable, E::Closed, false},                          // design-area report
    {5, 6, completed<loadPaletteCommand>, E::Stays, false},             // load a palette file
    // 6: the clipboard.
    {6, 1, notYetAvailable, E::Closed, false},                          // cut
    {6, 2, notYetAvailable, E::Closed, false},                          // copy
    {6, 3, notYetAvailable, E::Closed, false},                          // paste
    // 7: areas.
    {7, 1, notYetAvailable, E::Closed, false},                          // define an area
    {7, 2, notYetAvailable, E::Closed, false},                          // shift an area
    {7, 3, notYetAvailable, E::Stays, false},                           // remove areas
    {7, 4, notYetAvailable, E::Closed, false},                          // erase a rectangle
    {7, 5, notYetAvailable, E::Closed, false},                          // centre
    {7, 6, notYetAvailable, E::Stays, false},                           // transfer an area
    {7, 7, notYetAvailable, E::Closed, false},                          // recall an area
    // 8: stitches and the drawing mode.
    {8, 1, completed<gridDeletionCommand>, E::Closed, false},           // grid-line deletion
    {8, 2, stitch, E::Closed, LINES},                                   // stitch
    {8, 3, stitchPairs, E::Closed, LINES},                              // stitch pairs
    {8, 4, frenchKnots, E::Closed, false},                              // French knots
    {8, 5, picotStitches, E::Closed, false},                            // Picot stitches
    {8, 6, switchDrawModeCommand, E::Closed, false},
    // 9: settings.
    {9, 1, completed<editScreenColours>, E::Redrawn, false},            // screen colours
    {9, 2, withResult<dataDriveCommand>, E::RedrawnIfCompleted, false}, // data drive
    {9, 3, completed<dataPathCommand>, E::Stays, false},                // data path
    {9, 4, completed<printerTypeCommand>, E::Stays, false},             // printer type
    {9, 5, completed<viewStartCommand>, E::Stays, false},               // view start
    {9, 6, completed<printerPortCommand>, E::Stays, false},             // printer port or disk
    {9, 7, withResult<displayModeCommand>, E::RedrawnIfCompleted, false},// display mode
    {9, 8, completed<capacitiesCommand>, E::Stays, false},              // element limits
};

std::span<const MenuEntry> rows() { return TABLE; }

}  // namespace

std::span<const MenuEntry> dispatchTable() { return rows(); }

const MenuEntry* findMenuEntry(int menu, int item) {
    for (const MenuEntry& e : rows()) {
        if (e.menu == menu && e.item == item) return &e;
    }
    return nullptr;
}

int failureCode(const std::exception& failure) {
    if (dynamic_cast<const std::bad_alloc*>(&failure)) return ERROR_OUT_OF_MEMORY;
    if (dynamic_cast<const std::length_error*>(&failure)) return ERROR_OUT_OF_STRING_SPACE;
    if (dynamic_cast<const std::out_of_range*>(&failure)) return ERROR_SUBSCRIPT;
    if (const auto* se = dynamic_cast<const std::system_error*>(&failure)) {
        const std::error_code& code = se->code();
        if (code.category() == std::generic_category() || code.category() == std::system_category())
            return dos::errorFromErrno(code.value());
        return code.value();
    }
    return ERROR_ILLEGAL_FUNCTION;
}

std::string failureMessage(int code) {
    if (code == ERROR_OUT_OF_MEMORY || code == ERROR_OUT_OF_STRING_SPACE)
        return "There is not enough memory available to run the command";
    // Number-to-text form: a leading blank for a non-negative number.
    return "The request could not be performed. Code=" + std::string(code >= 0 ? " " : "") + std::to_string(code);
}

int runGuarded(Program& program, PullDown& pullDown, MenuCommandFn command) {
    const bool cursorShown = program.kit.cursorVisible();
    try {
        return command(program, pullDown);
    } catch (const std::exception& failure) {
        // Only failures of the program are caught: the end of a headless run
        // (host::ScriptFinished) is no std::exception and passes on to main.
        // Open files are closed by their owners as the failure unwinds; what the
        // command left of the drawing state must not clip the message.  A command
        // that failed between hiding and showing the mouse cursor would leave it
        // hidden for the rest of the run: it is shown again as it was.
        for (int i = 0; i < CURSOR_HIDE_LIMIT && cursorShown && !program.kit.cursorVisible(); ++i)
            program.kit.showCursor();
        program.kit.setGraphicsClipping(false);
        program.kit.setTextClipping(false);
        program.kit.setWriteOp(gx::WRITE_REPLACE);
        showMessage(program, failureMessage(failureCode(failure)));
        return DIALOG_CANCELLED;
    }
}

void dispatchMenuItem(Program& program, PullDown& pullDown) {
    discardKeys(program);
    const MenuEntry* entry = findMenuEntry(pullDown.currentMenu, pullDown.currentItem);
    if (entry == nullptr) return;
    if (entry->needsLinesMode && program.drawMode == DrawMode::Symbols) {
        showMessage(program, "You must be able to draw lines for this command.");
        return;
    }
    if (entry->effect == PullDownEffect::Closed) closePullDown(program, pullDown);
    const int status = runGuarded(program, pullDown, entry->run);
    // Commands of the lower levels cannot reach the menu bar, so the whole-screen
    // redraw their rows promise is done here once they have finished.
    const bool redraw = entry->effect == PullDownEffect::Redrawn ||
                        (entry->effect == PullDownEffect::RedrawnIfCompleted && status == DIALOG_DONE);
    if (redraw) {
        pullDown.onScreen = false;
        pullDown.screenChanged = true;
        redrawWholeScreen(program);
    }
}

}  // namespace zib
