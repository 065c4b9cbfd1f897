// The settings commands (data drive and path, printer type and port, view start,
// display type, capacities) and the two commands that move the view to a chosen
// square.
#pragma once

#include <string>

#include "core/program.h"

namespace zib {

// Changes the data drive; DIALOG_DONE (3) when completed (the caller then redraws
// the whole screen), DIALOG_CANCELLED (1) otherwise.
int dataDriveCommand(Program& program);
// Changes the data drive and directory to a typed path.
void dataPathCommand(Program& program);
// Chooses the printer type and, for dot-matrix printers, the carriage width.
void printerTypeCommand(Program& program);
// Edits the four view start values.
void viewStartCommand(Program& program);
// Chooses the printer port, or a disk file to print to.
void printerPortCommand(Program& program);
// Chooses the display type and sets the display up again; DIALOG_DONE when the
// display was set up again (the caller then redraws the whole screen).
int displayModeCommand(Program& program);
// Edits the four capacity settings for the next start.
void capacitiesCommand(Program& program);
// Moves the view so that a clicked square is top-left; the caller redraws the view.
void viewByClickCommand(Program& program);
// Moves the view to a typed row and column and redraws it.
void viewByRowColCommand(Program& program);

// One entry of the view-start list: the label followed by the value in the
// number form, the whole cut or padded with blanks to 21 characters.
std::string viewStartEntry(const std::string& label, int value);

// The print-to-disk file name rule: no "/", "\" or ":", at most 8 characters
// before the first dot (8 in all without one) and at most 3 after it.
bool validPrintFileName(const std::string& name);

}  // namespace zib
