// The dispatch table of the menu items.  Every row names a command of the one
// command shape, with its argument; commands live in their subsystems' folders.
#include "menus/dispatch.h"

#include "colours/colour_chart.h"
#include "editing/draw_mode.h"
#include "editing/tools.h"
#include "files/board_commands.h"
#include "files/commands.h"
#include "files/exit_command.h"
#include "printing/print_command.h"
#include "screen/dialogs.h"
#include "screen/screen_colours.h"
#include "utilities/settings_commands.h"
#include "utilities/view_commands.h"

namespace zib {

namespace {

using E = PullDownEffect;

constexpr bool LINES = true;

// The rows of the table, in menu and item order.
const MenuEntry TABLE[] = {
    // 1: graph files and the blackboards.
    {1, 1, saveGraphCommand, 0, E::Stays, false},
    {1, 2, recallGraphCommand, GRAPH_FILE, E::Closed, false},
    {1, 3, showGraphListCommand, 0, E::Stays, false},
    {1, 4, switchBlackboardCommand, 0, E::Closed, false},
    {1, 5, renameGraphCommand, 0, E::Stays, false},
    {1, 6, recomputeSizeCommand, 0, E::Stays, false},
    {1, 7, recallGraphCommand, BACKUP_FILE, E::Closed, false},
    {1, 8, deleteGraphCommand, 0, E::Stays, false},
    {1, 9, saveSettingsCommand, 0, E::Stays, false},
    {1, 10, exitCommand, 0, E::Stays, false},
    // 2: line styles, symbols and colours.
    {2, 1, notYetAvailable, 0, E::Closed, false},  // change line style / symbol
    {2, 2, notYetAvailable, 0, E::Closed, false},  // delete line style / symbol
    {2, 3, notYetAvailable, 0, E::Stays, false},   // change style / symbol colour
    {2, 4, displayTypeCommand, 0, E::Closed, false},
    {2, 5, notYetAvailable, 0, E::Stays, false},   // add a colour (asks for a redraw when done)
    {2, 6, notYetAvailable, 0, E::Stays, false},   // change a colour (the same)
    {2, 7, notYetAvailable, 0, E::Stays, false},   // delete colours
    // 3: the whole graph.
    {3, 1, notYetAvailable, 0, E::Closed, false},  // upside down
    {3, 2, notYetAvailable, 0, E::Closed, false},  // mirror left to right
    {3, 3, notYetAvailable, 0, E::Closed, false},  // rotate
    {3, 4, clearBlackboardCommand, 0, E::Stays, false},  // closes the pull-down itself when confirmed
    {3, 5, notYetAvailable, 0, E::Stays, false},   // transfer to the other blackboard
    {3, 6, editLineCommand, 0, E::Closed, LINES},
    // 4: moving the view.
    {4, 1, viewToDesignCommand, 0, E::Stays, false},  // closes the pull-down itself unless empty
    {4, 2, viewByRowColCommand, 0, E::Closed, false},
    {4, 3, viewByClickCommand, 0, E::Closed, false},
    {4, 4, notYetAvailable, 0, E::Stays, false},   // view to an area
    // 5: printing and reports.
    {5, 1, printChartCommand, 0, E::Stays, false}, // print the chart
    {5, 2, colourChartCommand, 0, E::Redrawn, false},
    {5, 3, notYetAvailable, 0, E::Closed, false},  // list the areas
    {5, 4, notYetAvailable, 0, E::Redrawn, false}, // whole-chart overview
    {5, 5, notYetAvailable, 0, E::Closed, false},  // design-area report
    {5, 6, loadPaletteCommand, 0, E::Stays, false},
    // 6: the clipboard.
    {6, 1, notYetAvailable, 0, E::Closed, false},  // cut
    {6, 2, notYetAvailable, 0, E::Closed, false},  // copy
    {6, 3, notYetAvailable, 0, E::Closed, false},  // paste
    // 7: areas.
    {7, 1, notYetAvailable, 0, E::Closed, false},  // define an area
    {7, 2, notYetAvailable, 0, E::Closed, false},  // shift an area
    {7, 3, notYetAvailable, 0, E::Stays, false},   // remove areas
    {7, 4, notYetAvailable, 0, E::Closed, false},  // erase a rectangle
    {7, 5, notYetAvailable, 0, E::Closed, false},  // centre
    {7, 6, notYetAvailable, 0, E::Stays, false},   // transfer an area
    {7, 7, notYetAvailable, 0, E::Closed, false},  // recall an area
    // 8: stitches and the drawing mode.
    {8, 1, gridDeletionCommand, 0, E::Closed, false},
    {8, 2, stitchCommand, KIND_STITCH, E::Closed, LINES},
    {8, 3, stitchCommand, KIND_STITCH_PAIR, E::Closed, LINES},
    {8, 4, specialStitchCommand, KIND_FRENCH_KNOT, E::Closed, false},
    {8, 5, specialStitchCommand, KIND_PICOT, E::Closed, false},
    {8, 6, switchDrawModeCommand, 0, E::Closed, false},
    // 9: settings.
    {9, 1, screenColoursCommand, 0, E::Redrawn, false},
    {9, 2, dataDriveCommand, 0, E::Stays, false},    // asks for a redraw when done
    {9, 3, dataPathCommand, 0, E::Stays, false},
    {9, 4, printerTypeCommand, 0, E::Stays, false},
    {9, 5, viewStartCommand, 0, E::Stays, false},
    {9, 6, printerPortCommand, 0, E::Stays, false},
    {9, 7, displayModeCommand, 0, E::Stays, false},  // asks for a redraw when done
    {9, 8, capacitiesCommand, 0, E::Stays, false},
};

}  // namespace

std::span<const MenuEntry> dispatchTable() { return TABLE; }

const MenuEntry* findMenuEntry(int menu, int item) {
    for (const MenuEntry& e : dispatchTable()) {
        if (e.menu == menu && e.item == item) return &e;
    }
    return nullptr;
}

void dispatchMenuItem(Program& program, PullDown& pullDown) {
    discardKeys(program);
    const MenuEntry* entry = findMenuEntry(pullDown.currentMenu, pullDown.currentItem);
    if (entry == nullptr) return;
    if (entry->needsLinesMode && program.drawMode == DrawMode::Symbols) {
        showMessage(program, "You must be able to draw lines for this command.");
        return;
    }
    CommandContext context(program, &pullDown);
    if (entry->effect == PullDownEffect::Closed) context.closeMenu();
    if (entry->effect == PullDownEffect::Redrawn) context.requestRedraw();
    runCommand(context, entry->command, entry->arg);
    if (context.exitRequested) pullDown.exitConfirmed = true;
}

}  // namespace zib
