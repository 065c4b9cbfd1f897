// The chart-editing tools and commands the main loop and the menus start: drawing a
// line, placing and deleting symbols, the Delete box, editing a line, display type,
// the special stitches and grid-line deletion.  Each runs modally to completion.
#pragma once

#include "core/program.h"
#include "platform/gx/host.h"

namespace zib {

// Left press on the grid in lines mode with a line style chosen: rubber band to the
// end point, overlap resolution, append, redraw.  The caller has checked capacity.
void drawLineTool(Program& program, gx::Point press);

// Left press on the grid in symbols mode with a symbol type chosen: a symbol on the
// nearest interior crossing (bell when one is already there).
void placeSymbolTool(Program& program, gx::Point press);

// Left press on the grid with the Delete box chosen: in lines mode every line and
// special stitch near the click, in symbols mode the symbol on the nearest crossing.
void deleteTool(Program& program, gx::Point press);

// The whole grid-press dispatch: deleteTool when currentEntry is the Delete box,
// otherwise drawLineTool or placeSymbolTool by drawMode.
void gridPressTool(Program& program, gx::Point press);

// Menu 3 item 6: move one end of existing lines, until the prompt is cancelled.
void editLineCommand(Program& program);

// Menu 2 item 4: report the style or symbol type of every element near a click.
void displayTypeCommand(Program& program);

// Menu 8: French knots (kind 4) or Picot stitches (kind 5).
void specialStitchCommand(Program& program, int kind);

// Menu 8: stitch (mode 3) or stitch pairs (mode 1).
void stitchCommand(Program& program, int mode);

// Menu 8 item 1: delete lines, delete rectangle or undelete lines.
void gridDeletionCommand(Program& program);

// Waits for a click on a panel entry (0..27, the Delete box counting as 27) and
// returns its number, or -1 when cancelled.
int chooseStyleFromPanel(Program& program);

}  // namespace zib
