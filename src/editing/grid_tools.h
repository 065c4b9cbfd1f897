// The chart-editing tools and commands the main loop and the menus start: drawing a
// line, placing and deleting symbols, the Delete box, editing a line, display type,
// the special stitches and grid-line deletion.  Each runs modally to completion.
// The grid tools take the press that started them from the context.
#pragma once

#include "screen/command.h"

namespace zib {

// Left press on the grid in lines mode with a line style chosen: rubber band to the
// end point, overlap resolution, append, redraw.  The caller has checked capacity.
DialogResult drawLineTool(CommandContext& context, int arg);

// Left press on the grid in symbols mode with a symbol type chosen: a symbol on the
// nearest interior crossing (bell when one is already there).
DialogResult placeSymbolTool(CommandContext& context, int arg);

// Left press on the grid with the Delete box chosen: in lines mode every line and
// special stitch near the click, in symbols mode the symbol on the nearest crossing.
DialogResult deleteTool(CommandContext& context, int arg);

// The whole grid-press dispatch: deleteTool when currentEntry is the Delete box,
// otherwise drawLineTool or placeSymbolTool by drawMode.
DialogResult gridPressTool(CommandContext& context, int arg);

// Menu 3 item 6: move one end of existing lines, until the prompt is cancelled.
DialogResult editLineCommand(CommandContext& context, int arg);

// Menu 2 item 4: report the style or symbol type of every element near a click.
DialogResult displayTypeCommand(CommandContext& context, int arg);

// Menu 8: French knots or Picot stitches; arg is the kind, KIND_FRENCH_KNOT or
// KIND_PICOT.
DialogResult specialStitchCommand(CommandContext& context, int kind);

// Menu 8: a stitch or stitch pairs; arg is the kind, KIND_STITCH or KIND_STITCH_PAIR.
DialogResult stitchCommand(CommandContext& context, int kind);

// Menu 8 item 1: delete lines, delete rectangle or undelete lines.
DialogResult gridDeletionCommand(CommandContext& context, int arg);

// Waits for a click on a panel entry (0..27, the Delete box counting as 27) and
// returns its number, or -1 when cancelled.
int chooseStyleFromPanel(Program& program);

}  // namespace zib
