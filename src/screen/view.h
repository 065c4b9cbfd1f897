// The blackboard view: the grid with its deleted segments, the lines and special
// records that fall into the view, the loop figure of a stitch, the status row
// with its fields, and scrolling the view by squares or whole views.
#pragma once

#include <string>

#include "model/model.h"
#include "state/program.h"
#include "model/grid_coords.h"

namespace zib {

// Sets the kit's line style for line style 0..26; any other value leaves it alone.
void setLineStyle(Program& program, int style);

// Draws the grid background, the grid lines and the erased deleted segments of the
// active blackboard.  Callers hide the mouse cursor around it.
void drawGrid(Program& program);

// Draws one line record with exclusive-or (drawing it twice removes it); hides and
// shows the cursor itself.
void drawLineRecord(Program& program, const LineRecord& line);

// Draws every line and special record of the active blackboard that may touch the
// view; figures, glyphs and symbols go to the hooks of screen/figures.h.  Callers
// hide the mouse cursor around it.
void drawBoardContents(Program& program);

// Draws the view again after the view moved or the board changed: the grid, the
// board contents and the view field, with the cursor hidden and the drawing state
// kept as it was.
void redrawView(Program& program);

// The loop figure between a stitch record's two points, in the current colour.
void drawLoop(Program& program, const SpecialRecord& record);

// Number of deleted grid segments (kind 7) on the active blackboard.
int countDeletedSegments(const Program& program);

// The status row and its fields.
void drawStatusRow(Program& program);
void drawCountsField(Program& program);
void drawViewField(Program& program);
void drawSizeField(Program& program);

// The texts of the status-row fields, already padded or cut to their widths.
std::string nameFieldText(const std::string& dataPath, const std::string& graphName);  // 73 chars
std::string countsFieldText(const Blackboard& board);  // 16 chars
std::string viewFieldText(const Blackboard& board);    // 10 chars
std::string sizeFieldText(const Blackboard& board);    // 11 chars

// Text columns (1-based) of the status-row fields for a row of `cols` columns.
constexpr int countsFieldColumn(int cols) { return cols - 38; }
constexpr int viewFieldColumn(int cols) { return cols - 22; }
constexpr int sizeFieldColumn(int cols) { return cols - 12; }

// The view origin of the active blackboard.
ViewOrigin viewOrigin(const Program& program);

// A view-relative point moved to board coordinates.
GridPoint toBoard(const Program& program, GridPoint viewRelative);

// Moves the view origin of the active blackboard to (top, left), kept where the
// whole view lies on the board.  Nothing is drawn.
void setView(Program& program, int top, int left);

// The new view origin (top row, left column) an arrow click gives; unchanged for a
// code that is no arrow or when no button is down.  The left button wins.
ViewOrigin scrolledOrigin(ViewOrigin origin, int buttons, int regionCode, int visibleRows, int visibleCols);

// Moves the view for an arrow click (buttons: bit 0 left, bit 1 right; code 995..998),
// redraws the view field, the grid and the board contents, then runs repeatWait.
void scrollView(Program& program, int buttons, int regionCode);

// The auto-repeat wait of a held scroll arrow: starts the kit's timer and returns
// when all buttons are up or 1000 ms have passed.
void repeatWait(Program& program);

}  // namespace zib
