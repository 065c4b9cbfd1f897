// The dispatch table of the menu items.  Every row names a command of the one
// command shape, with its argument; commands live in their subsystems' folders.
#include "menus/dispatch.h"

#include "areas/area_commands.h"
#include "areas/clipboard.h"
#include "areas/clipboard_commands.h"
#include "colours/colour_chart_commands.h"
#include "colours/colour_commands.h"
#include "colours/style_commands.h"
#include "editing/draw_mode_commands.h"
#include "editing/grid_tools.h"
#include "export/chart_pdf_commands.h"
#include "files/board_commands.h"
#include "files/file_commands.h"
#include "files/exit_commands.h"
#include "printing/print_commands.h"
#include "screen/dialogs.h"
#include "utilities/overview_commands.h"
#include "colours/screen_colour_commands.h"
#include "utilities/graph_commands.h"
#include "utilities/design_area_commands.h"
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
    {2, 1, changeStyleCommand, 0, E::Closed, false},
    {2, 2, deleteStyleCommand, 0, E::Closed, false},
    {2, 3, styleColourCommand, 0, E::Stays, false},
    {2, 4, displayTypeCommand, 0, E::Closed, false},
    {2, 5, addColourCommand, 0, E::Stays, false},     // asks for a redraw when done
    {2, 6, changeColourCommand, 0, E::Stays, false},  // the same
    {2, 7, deleteColoursCommand, 0, E::Stays, false},
    // 3: the whole graph.
    {3, 1, mirrorCommand, MIRROR_TOP_BOTTOM, E::Closed, false},  // upside down
    {3, 2, mirrorCommand, MIRROR_LEFT_RIGHT, E::Closed, false},
    {3, 3, rotateCommand, 0, E::Closed, false},
    {3, 4, clearBlackboardCommand, 0, E::Stays, false},  // closes the pull-down itself when confirmed
    {3, 5, transferGraphCommand, 0, E::Stays, false},
    {3, 6, editLineCommand, 0, E::Closed, LINES},
    // 4: moving the view.
    {4, 1, viewToDesignCommand, 0, E::Stays, false},  // closes the pull-down itself unless empty
    {4, 2, viewByRowColCommand, 0, E::Closed, false},
    {4, 3, viewByClickCommand, 0, E::Closed, false},
    {4, 4, viewToAreaCommand, 0, E::Stays, false},  // closes the pull-down itself once chosen
    // 5: printing and reports.
    {5, 1, printChartCommand, 0, E::Stays, false}, // print the chart
    {5, 2, colourChartCommand, 0, E::Redrawn, false},
    {5, 3, listAreasCommand, 0, E::Closed, false},
    {5, 4, overviewCommand, 0, E::Redrawn, false},
    {5, 5, designAreaCommand, 0, E::Closed, false},
    {5, 6, loadPaletteCommand, 0, E::Stays, false},
    {5, 7, chartPdfCommand, 0, E::Closed, false},
    // 6: the clipboard.
    {6, 1, copyToClipboardCommand, static_cast<int>(ClipAction::Cut), E::Closed, false},
    {6, 2, copyToClipboardCommand, static_cast<int>(ClipAction::Copy), E::Closed, false},
    {6, 3, pasteClipboardCommand, 0, E::Closed, false},
    // 7: areas.
    {7, 1, defineAreaCommand, 0, E::Closed, false},
    {7, 2, shiftAreaCommand, 0, E::Closed, false},
    {7, 3, deleteAreasCommand, 0, E::Stays, false},
    {7, 4, eraseRectangleCommand, 0, E::Closed, false},
    {7, 5, centreContentCommand, 0, E::Closed, false},
    {7, 6, transferAreaCommand, 0, E::Stays, false},
    {7, 7, recallAreaCommand, 0, E::Closed, false},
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
