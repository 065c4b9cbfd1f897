// The clipboard commands of menu 6: cut and copy a marked rectangle, and paste
// the piece where the user clicks after it has followed the pointer as a ghost.
#pragma once

#include "model/records.h"
#include "screen/command.h"

namespace zib {

// Menu 6, items 1 and 2; the argument is a ClipAction (Cut or Copy).
DialogResult copyToClipboardCommand(CommandContext& context, int arg);
// Menu 6, item 3.
DialogResult pasteClipboardCommand(CommandContext& context, int arg);

// Draws every clipboard entry with the piece's first corner on the view-relative
// square `anchor`, with exclusive-or in `colour` (drawing it twice removes it).
void drawClipboard(Program& program, GridPoint anchor, int colour);

}  // namespace zib
